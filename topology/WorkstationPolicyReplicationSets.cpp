// Replication sets from workstation policies. The creation checks the right
// to manage the client's agent (a refusal raises the alert) and creates the
// set through the server's database interface; the association hands the
// workstation document unchanged to the database's procedure, in a
// transaction committed only when the procedure succeeded, and answers its
// document. The association's rights are those of the creation, on the
// client the document names, or on the Halvorn when it names none.

#include "Db/Proc/AppAssocWBAPolicy.h"
#include "catalogue/messages/Topology.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/stores/ServerInterfaceDB.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/TopologyHandlers.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr const char* kCreateTag = "EvAppMgr::CreateRepsetFromWBP";
constexpr const char* kAssociateTag = "EvAppMgr::CreateRepsetFromWBAPolicy";
constexpr long kHalvorn = 2;
constexpr long kAlertId = 3021, kChangeCondition = 7, kRefusalCondition = 12;
constexpr unsigned long kRefusalComment = 0x5300014E;

namespace Request = EVGui::CreateRepsetFromWorkstationPolicyReqFields;
namespace Response = EVGui::CreateRepsetFromWorkstationPolicyRespFields;
namespace Document = EVGui::SyncWorkstationWithRepsetFields;

// The association's caller manages the agent of the client the document
// names, or the Halvorn when it names no client.
bool mayAssociate(XmlCall& call) {
    const auto& document = call.requestAs<EVGui::SyncWorkstationWithRepset>();
    const long client = static_cast<long>(document.getint64(Document::clientId));
    if (client == 0) return call.security.canManageRarazize(call.userId, kHalvorn) == 1;
    return call.security.canManageApplication(call.userId, kHalvorn, client,
                                              static_cast<long>(document.getint64(Document::appTypeId)),
                                              KZ_DEFAULT_INSTANCE_ID, 0, 0) == 1;
}

constexpr XmlFrame kCreateFromPolicy = XmlFrame::console(kCreateTag)
                                           .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                                           .lines(kErrorLines.withEncode("Error [%d] returned from serialize."));
constexpr auto kAssociate = XmlFrame::console(kAssociateTag)
                                .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                                .owned()
                                .rights(mayAssociate);

// The envelope of a worker's caller: the session's user and the request value.
std::unique_ptr<MessageInfo> envelopeOf(int userId, const std::string& userName, long long requestValue) {
    auto envelope = std::make_unique<MessageInfo>();
    envelope->userId = static_cast<uint32_t>(userId);
    std::strncpy(envelope->userName, userName.c_str(), sizeof envelope->userName - 1);
    envelope->setRequestValue(static_cast<uint64_t>(requestValue));
    return envelope;
}

long callWorker(long (TopologyHandlers::*worker)(int, std::string, long long, std::string&), TopologyHandlers& manager,
                MessageInfo* info, std::string& xml) {
    return (manager.*worker)(static_cast<int>(info->userId), info->userName,
                             static_cast<long long>(info->requestValue()), xml);
}

}  // namespace

long TopologyHandlers::onMsgCreateRepsetFromWBP(MessageInfo* info, std::string& xml) {
    return callWorker(&TopologyHandlers::CreateRepsetFromWBP, *this, info, xml);
}

long TopologyHandlers::onMsgCreateRepsetFromWBAPolicy(MessageInfo* info, std::string& xml) {
    return callWorker(&TopologyHandlers::CreateRepsetFromWBAPolicy, *this, info, xml);
}

long TopologyHandlers::CreateRepsetFromWBP(int userId, std::string userName, long long requestValue, std::string& xml) {
    const auto envelope = envelopeOf(userId, userName, requestValue);
    EvAlertEx alert;
    alert.setWhomId(userId, nullptr);
    alert.setHalvornId(kHalvorn, nullptr);
    alert.setAlert(kAlertId, nullptr);
    alert.setCondition(kChangeCondition);
    EVGui::CreateRepsetFromWorkstationPolicyReq request;
    return runXmlFrame(kCreateFromPolicy, envelope.get(), xml, &request, [&](XmlCall& call) -> long {
        unsigned long policy = static_cast<unsigned long>(request.getint64(Request::policyId));
        unsigned long client = static_cast<unsigned long>(request.getint64(Request::clientId));
        unsigned long agentType = static_cast<unsigned long>(request.getint64(Request::appTypeId));
        const std::string name = request.getstring(Request::repSetName);
        if (call.security.canManageApplication(call.userId, kHalvorn, static_cast<long>(client),
                                               static_cast<long>(agentType), KZ_DEFAULT_INSTANCE_ID, 0, 0) != 1) {
            EvDebug::Error(kCreateTag, "User [%s] does not have [Manager Application] permissions for Rarazize",
                           userName.c_str());
            const long result = call.fail(call.security.getResponseString());
            alert.setCondition(kRefusalCondition);
            alert.SetComments(kRefusalComment);
            alert << call.text;
            alert.sendAlert(0, 0, 0);
            return result;
        }
        EVGui::CreateRepsetFromWorkstationPolicyResp response;
        unsigned long repSetId = static_cast<unsigned long>(response.getint64(Response::repSetId));
        unsigned long secondResult = 0;
        std::string error;
        if (int rc = ServerInterfaceDB().createRepsetFromPolicy(policy, client, agentType, name, repSetId, secondResult,
                                                                error, nullptr, 0)) {
            EvDebug::Error(kCreateTag, "Error [%d, %s] returned from createRepsetFromPolicy for clientId [%lu].", rc,
                           error.c_str(), client);
            call.event << name.c_str();
            return call.fail(Msg::WorkstationReplicationSetNotCreated);
        }
        response.setint64(Response::repSetId, static_cast<int64_t>(repSetId));
        return call.respond(response);
    });
}

long TopologyHandlers::CreateRepsetFromWBAPolicy(int userId, std::string userName, long long requestValue,
                                                 std::string& xml) {
    const auto envelope = envelopeOf(userId, userName, requestValue);
    EvDebug::DebugLvl(kAssociateTag, 1, "%s", "Received request create Repset from WBA policy");
    EvDebug::DebugLvl(kAssociateTag, 3, "Input request [%s]", xml.c_str());
    EVGui::SyncWorkstationWithRepset request;
    return runXmlFrame(kAssociate, envelope.get(), xml, &request, [&](XmlCall& call) -> long {
        SprocWrapper<AppAssocWBAPolicy, AppAssocWBAPolicy_t> procedure(kAssociateTag, call.tran);
        procedure.getCursor()->setValues(xml.c_str(), static_cast<int>(call.userId),
                                         static_cast<int>(call.event.getLocaleId()));
        std::string document;
        if (int rc = procedure.getXMLFromCursor(document, nullptr, false, true)) {
            EvDebug::Error(kAssociateTag, "Request completed with error [%s]", document.c_str());
            EvDebug::Error(kAssociateTag, "Error [%d] returned from AppAssocWBAPolicy: %s", rc,
                           procedure.getErrorString().c_str());
            return call.fail(std::string("The workstation policy could not be associated with the replication set."));
        }
        EvDebug::DebugLvl(kAssociateTag, 3, "Output response [%s]", document.c_str());
        xml = document;
        return 0;
    });
}
