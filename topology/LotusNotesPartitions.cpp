// The Lotus Notes partition request, relayed to the remote library of the
// client that runs the Notes server; the client's answer tells only that it
// answered, unless it is a generic response that names a failure.

#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/CKzNetwork.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZPlatformInfo.h"
#include "topology/TopologyHandlers.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

namespace Partition = App::LotusNotesPartitionReqFields;

constexpr const char* kTag = "EvAppMgr::AddorDeleteLotusNotesPartition";
constexpr XmlFrame kPartition =
    XmlFrame::console(kTag)
        .sets(App::RegisterSubsystem, KZGui::RegisterSubsystem)
        .lines({"ErrorCode [%d] return from FkMessageBase::Initialize.", "ErrorCode [%d] returned from unserialize",
                "ErrorCode [%d] returned from serialize."});
constexpr long kHalvornId = 2;
constexpr int kWaitSeconds = 120, kNoLimitOfItsOwn = -1;

// The client's answer when it is a generic response: its code, else 0.
long failureOf(const FkMessageBase& reply, std::string& text) {
    const uint32_t tag = reply.getTagID();
    if (tag != KZGui::GenericResp().getTagID() && tag != App::GenericResp().getTagID()) return 0;
    return genericResponseCode(reply, &text);
}

struct Relay {
    XmlCall& call;
    const App::LotusNotesPartitionReq& request;
    bool clientFailed = false;

    long run() {
        if (!request.isSet(Partition::clientId) || !request.isSet(Partition::partition) ||
            !request.isSet(Partition::operation)) {
            EvDebug::Error(kTag, "%s", "at least one of the required values is not set in input xml");
            return call.fail(std::string("Required input missing in received xml"));
        }
        const auto clientId = static_cast<unsigned long>(request.getint64(Partition::clientId));
        if (call.security.canManageClient(call.userId, kHalvornId, static_cast<long>(clientId)) != 1)
            return call.refused();
        std::string host;
        KZClient(clientId).getNetworkHostnameMangled(host);
        EvDebug::Error(kTag, "Using mangled hostname: [%s].", host.c_str());
        kzsExecuteRemoteDllType library;
        std::snprintf(library.libraryName, sizeof library.libraryName, "%s", "sLNCLIENTBROWSE");
        std::snprintf(library.entryName, sizeof library.entryName, "%s", "sLPADDORDELETEPARTITION");
        CKzNetwork network;
        if (CYulError attached =
                network.Attach_RemoteDLL(host, library, KZPlatformInfo().getLocalMachineName(), kWaitSeconds, 0);
            attached.IsError()) {
            EvDebug::Error(kTag,
                           "Error: unable to attach remote DLL to remote KZD service. attachPreInstall(...) returned: "
                           "[%s].",
                           attached.AsString().c_str());
            return call.fail(std::string("Unable to attach remote DLL to remote KZD service"));
        }
        bool timedOut = false;
        if (CYulError sent = network.SendXMLMessage(request, 0, kNoLimitOfItsOwn, timedOut); sent.IsError()) {
            EvDebug::Error(kTag, "Failed to send message to client [%d], returned: [%s].", static_cast<int>(clientId),
                           sent.AsString().c_str());
            return call.fail(std::string("Failed to send XML message to client"));
        }
        FkMessageBase* received = nullptr;
        const CYulError answered = network.ReceiveXMLMessage(nullptr, &received, nullptr, 0, kWaitSeconds, timedOut);
        const std::unique_ptr<FkMessageBase> reply(received);
        network.Disconnect(kWaitSeconds, timedOut);
        if (answered.IsError() || !reply) {
            EvDebug::Error(kTag, "Failed to receive message from client [%d],returned: [%s].",
                           static_cast<int>(clientId), answered.AsString().c_str());
            return call.fail(std::string("Failed to receive XML message from client"));
        }
        std::string text;
        if (long code = failureOf(*reply, text)) {
            EvDebug::Error(kTag, "Client [%d] refused the partition request: [%d] [%s]", static_cast<int>(clientId),
                           static_cast<int>(code), text.c_str());
            clientFailed = true;
            return call.answerFailure(code, text);
        }
        return call.respondGeneric();
    }
};

}  // namespace

int TopologyHandlers::AddorDeleteLotusNotesPartition(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kTag, 3, "%s", "Received lotus notes partition request msg");
    App::LotusNotesPartitionReq request;
    bool clientFailed = false;
    const long result = runXmlFrame(kPartition, info, xml, &request, [&](XmlCall& call) {
        EvDebug::DebugLvl(kTag, 6, "Input request [%s]", request.logXML().c_str());
        Relay relay{call, request};
        const long code = relay.run();
        clientFailed = relay.clientFailed;
        return code;
    });
    EvDebug::DebugLvl(kTag, 3, "Response XML = [%s]", xml.c_str());
    return result != 0 || clientFailed ? 1 : 0;
}
