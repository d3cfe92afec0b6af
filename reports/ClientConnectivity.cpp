// The connectivity check of a client: the network test from the central
// server's host to the client's, answered by one status reply whose sentence
// tells the result. The caller must see the client; a client or server
// without a host name is answered with a text that says so.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Reports.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/NetworkCheckReasons.h"
#include "platform/net/CKZNetCheckAPI.h"
#include "platform/security/EvSecurityCheck.h"
#include "reports/ReportsHandlers.h"

#include <cstdint>
#include <string>

namespace {

// The frame hands this layout to the handler as r. The handler reads clientId from it and takes
// the request value from the call.
struct MsgCheckClientConnectivity {
    uint32_t requestValue[2];
    uint32_t clientId;
};

constexpr auto kCheckClientConnectivity =
    LegacyFrame<MsgCheckClientConnectivity>::tagged("onMsgCheckClientConnectivity");

// Client id 2 is the one whose host name serves as the starting end of the test, and platform 1 is
// passed for that end without a look-up, unlike the client's platform types.
constexpr unsigned long kCentralServerClient = 2;
constexpr unsigned long kCentralServerPlatform = 1;
constexpr int kNetworkTest = 4;
constexpr size_t kTextSize = 2048;

// The failed message needs its reason as an argument, so the reason is streamed into the event
// before evPrintf formats the text; the passed message gets none. The buffer starts zeroed, so a
// call that writes nothing yields an empty sentence.
std::string sentence(LegacyCall& call, int result) {
    char text[kTextSize] = {};
    if (result == CKZNetCheckAPI::kReached) {
        call.event().evPrintf(Msg::ClientConnectivityPassed, text, sizeof text, call.event().getLocaleId());
    } else {
        call.event() << networkCheckReason(result, call.event().getLocaleId());
        call.event().evPrintf(Msg::ClientConnectivityFailed, text, sizeof text, call.event().getLocaleId());
    }
    return text;
}

}  // namespace

void ReportsHandlers::onMsgCheckClientConnectivity(MessageInfo* info) {
    runLegacyFrame(*this, kCheckClientConnectivity, info, [&](LegacyCall& call, const MsgCheckClientConnectivity& r) {
        const char* tag = call.tag();
        EvVisibilityCheck visibility(call.requestValue());
        // Comes before the host name look-ups and the test, so a refused caller causes neither.
        // Here as on the other paths the status is 0 and the text alone tells the outcome.
        if (!visibility.canSeeClient(call.userId(), r.clientId)) {
            call.answerStatus(0, call.event().evPrintf(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION));
            return 0L;
        }
        KZClient client(r.clientId);
        std::string clientHost, serverHost;
        // The string starts empty, and staying empty is what counts as failure below.
        client.getNetworkHostnameMangled(clientHost, nullptr);
        if (clientHost.empty()) {
            call.event().Debug(tag, "Failed to get the mangled host name for client id %d",
                               static_cast<int>(r.clientId));
            call.answerStatus(0, call.event().evPrintf(Msg::ClientHostNameUnknown));
            return 0L;
        }
        unsigned long platformTypes = 0;
        client.getORdPlatformTypes(platformTypes, false, nullptr, nullptr);
        KZClient(kCentralServerClient).getNetworkHostnameMangled(serverHost, nullptr);
        if (serverHost.empty()) {
            call.event().Debug(tag, "Failed to get the mangled host name for OQ");
            call.answerStatus(0, call.event().evPrintf(Msg::ServerHostNameUnknown));
            return 0L;
        }
        call.event().DebugLvl(tag, 7, "Checking connectivity between [%s] and [%s]", serverHost.c_str(),
                              clientHost.c_str());
        // The first host and platform are the server's, the second pair the client's; swapping
        // them would test the opposite direction.
        const int result = CKZNetCheckAPI().RunNetworkConnectivityCheck(serverHost, kCentralServerPlatform, clientHost,
                                                                        platformTypes, kNetworkTest, nullptr, nullptr);
        call.event().DebugLvl(tag, 7, "Connectivity check returned %d", result);
        call.answerStatus(0, sentence(call, result));
        return 0L;
    });
}
