// The registered ports of a service, asked by the Farvik server: the two
// ports the network library knows for the name on this machine, or an error
// record. No rights or session check: the ports are no secret of the caller's.

#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/FkBrowser.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"

#include <string>

namespace {

constexpr const char* kTag = "int EvAppMgr::onMsgServerPortReq(MessageInfo*, std::string&)";
constexpr const char* kLookupFailed =
    " Registered Port Lookup for FarvikServer failed, Check if Farvik service is stopped";
constexpr int kAnyWait = -1;

constexpr auto kServerPort =
    XmlFrame::ownCode(kTag, encodeCodeAnswer<FkBrowser::ErrorInfo>)
        .sets(FkBrowser::RegisterSubsystem)
        .onLayerFailure({kXmlFailureCode, kXmlStepText})
        .lines({"Error [%d] returned from FkMessageBase::Initialize", "Error [%d] returned from unserialize",
                "Error [%d] returned from errorResponse::serialize"});

}  // namespace

int HalvornHandlers::onMsgServerPortReq(MessageInfo* info, std::string& xml) {
    FkBrowser::ServicePortReq request;
    return static_cast<int>(runXmlFrame(kServerPort, info, xml, &request, [&](XmlCall& call) -> long {
        const std::string service = request.getstring(FkBrowser::ServicePortReqFields::serviceName);
        CSessionPort port(0, 0);
        if (!port.setName(service)) {
            EvDebug::Error(kTag, " LookupRegisteredPortLocally returned error[%d] - [%s].", 1,
                           "the service name does not fit the port record");
            return call.fail(kLookupFailed);
        }
        bool found = false, remote = false;
        const CYulError error =
            CKzNetwork::LookupRegisteredPorts(nullptr, port.name, false, port, &found, kAnyWait, remote);
        if (error.IsError()) {
            EvDebug::Error(kTag, " LookupRegisteredPortLocally returned error[%d] - [%s].",
                           static_cast<int>(error.GetErrorCode()), error.GetErrorText().c_str());
            return call.fail(kLookupFailed);
        }
        FkBrowser::ServicePortResp response;
        response.setint64(FkBrowser::ServicePortRespFields::firstPort, static_cast<int32_t>(port.first));
        response.setint64(FkBrowser::ServicePortRespFields::secondPort, static_cast<int32_t>(port.second));
        xml.clear();
        return call.respond(response);
    }));
}
