// The clients of a registered remote Halvorn that can be chosen for restores.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/HalvornRegistration.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/registration/HalvornRegistrationHandlers.h"
#include "halvorn/registration/NestedGenericAnswer.h"

#include "Db/Proc/HJMGetRemoteHJClientsForRestore.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/OnDemandServiceClient.h"

#include <string>

namespace {

constexpr long kLocalHalvorn = 2;

int remoteClientListFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    writeNestedGenericAnswer(frame, failure, xml, App::GetRemoteClientsForRestoreResp(),
                             App::GetRemoteClientsForRestoreRespFields::response, Msg::GUIMSG_XML_SERIAL_FAILED_ERR,
                             "Unserialize Failed.Input XML[%s]", 0);
    return 0;
}

constexpr auto kGetRemoteClientsForRestore =
    XmlFrame::answeredBy("EvAppMgr::onMsgGetRemoteClientsForRestore", remoteClientListFailure)
        .sets(App::RegisterSubsystem)
        .fromHeader();

}  // namespace

bool HalvornRegistrationHandlers::onMsgGetRemoteClientsForRestore(std::string& xml) {
    App::GetRemoteClientsForRestoreReq request;
    const long code = runXmlFrame(kGetRemoteClientsForRestore, nullptr, xml, &request, [&](XmlCall& call) -> long {
        if (call.security.canManageRarazize(call.userId, kLocalHalvorn) != 1) {
            call.text = call.security.getResponseString();
            EvDebug::Error(call.frame.tag, "User doesn't have permissions to get remote Halvorn clients. Error [%s].",
                           call.text.c_str());
            return Msg::RemoteClientsNotListed;
        }
        const auto* halvorn = request.getObjectAccessor<KzEntities::HalvornEntity>(
            false, App::GetRemoteClientsForRestoreReqFields::halvorn);
        const long long halvornId = halvorn ? halvorn->getint64(KzEntities::HalvornEntityFields::halvornId) : 0;
        const std::string halvornName =
            halvorn ? halvorn->getstring(KzEntities::HalvornEntityFields::halvornName) : std::string();
        const bool noFetch = request.getint64(App::GetRemoteClientsForRestoreReqFields::noRemoteFetch) != 0;
        std::string list;
        if (!noFetch &&
            ODSHJMClientForRemoteOQ::getRemoteHalvornClients(static_cast<uint64_t>(halvornId), list, true) != 1) {
            EvDebug::Error(call.frame.tag, ":%s:%d: Failed to get clients list xml from remote OQ [%d:%s].", __FILE__,
                           __LINE__, static_cast<int>(halvornId), halvornName.c_str());
            return Msg::RemoteClientsNotListed;
        }
        SprocWrapper<HJMGetRemoteHJClientsForRestore, HJMGetRemoteHJClientsForRestore_t> procedure(call.frame.tag,
                                                                                                   nullptr);
        procedure.getCursor()->setValues(static_cast<int>(halvornId), noFetch ? 1 : 0, list.c_str());
        std::string answer;
        if (const int status = procedure.getXMLFromCursor(answer, nullptr, false, true)) {
            EvDebug::Error(call.frame.tag,
                           ":%s:%d: Failed to get remote clients for restore. ErrorCode [%d] ErrorMessage[%s]",
                           __FILE__, __LINE__, status, procedure.getErrorString().c_str());
            return Msg::RemoteClientsNotListed;
        }
        call.xml = answer;
        return 0;
    });
    return code == 0;
}
