// A deconfigured client brought back into service, with all its agents or
// the named ones: the install manager reconfigures its packages (never for
// a dummy client), then its agents, archive flags and the client itself
// come back in the handler's transaction, with a work item and the audit.

#include "Db/Proc/AppSetSpecialClientStates.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "framework/InstallRequestAnswers.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/KZInstallManager.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/rows/AgentTypeRows.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/InstallManagerService.h"

#include <algorithm>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Req = TMMsg::ClientReconfigurationReqFields;

constexpr const char* kTag = "::onMsgReconfigureClient";
constexpr const char* kLongTag = "long int EvAppMgr::onMsgReconfigureClient(MessageInfo*, std::string&)";
constexpr long kClientNotFound = 0x40000c0;
constexpr long kLocalHalvorn = 2;
constexpr unsigned long kNasAgent = 13, kVirtualServerAgent = 106;
constexpr int kClientUpdateToken = 4;  // WORK_TOKEN_OSC
constexpr int kAllAgentsOperation = 0x540002b9, kNamedAgentsOperation = 0x540002b8;
constexpr int kClientNameMessage = 0x550000ca, kAgentNamesMessage = 0x550000ce;
constexpr long kRefusalCondition = 12;
constexpr unsigned long kPseudoClientStatus = 0x4000000;
constexpr const char* kSinglePassExchangeClient = "Exchange Trindle Client";
constexpr const char* kDiscoveredVmSubclient = "VSA Subclient Id";
constexpr size_t kLongestText = 1024;
constexpr unsigned long kArchiveTypes[] = {1, 11, 17, 18, 19, 20, 21, 29, 33, 34, 36, 38, 42, 43, 63, 64, 74};

// The message layer and the decode answer with their own codes.
int reconfigurationFailure(const XmlFrame&, const XmlFailure& failure, std::string& xml) {
    const long code = failure.code == kXmlInitializeFailed    ? Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR
                      : failure.code == kXmlUnserializeFailed ? Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR
                                                              : failure.code;
    answerInstallRequest(
        kTag, code, failure.text.empty() ? EvEvent().evPrintf(static_cast<unsigned long>(code)) : failure.text, xml);
    return 0;
}

constexpr auto kReconfigureClient = XmlFrame::answeredBy(kTag, reconfigurationFailure)
                                        .sets(KZInstallManager::RegisterSubsystem)
                                        .owned()
                                        .failureLine(1, "sending xml error to gui");

// A dummy client: no operating system, a pseudo-client kind (DAG, RAC, DPF,
// Kestrum drive, cloud connector, non-NDMP, NAS), a pseudo-client status, a
// virtual-server pseudo agent, a discovered virtual machine indexing in
// version 2, or an Exchange single-pass client. Each failing check is logged
// and leaves the answer as it was.
bool isDummyClient(unsigned long clientId, KZClient& client, DBtran* tran) {
    unsigned long osId = 0;
    if (const int status = client.getOperatingSystemId(osId, tran))
        EvDebug::Error(kTag, "getOperatingSystemId failed: %s", client.getErrorString(status).c_str());
    if (osId == 0) {
        EvDebug::DebugLvl(kTag, 3, "client marked as dummy client as SimOsId = 0");
        return true;
    }
    using Test = int (KZClient::*)(bool&, void*);
    const std::pair<Test, const char*> tests[] = {
        {&KZClient::isDAGClient, "isDAGClient failed: %s"},
        {&KZClient::isRacClient, "isRacClient failed: %s"},
        {&KZClient::isDpfClient, "isDpfClient failed: %s"},
        {&KZClient::isKestrumDriveClient, "isKestrumDriveClient failed: %s"},
        {&KZClient::isCloudConnectorClient, "isCloudConnectorClient failed: %s"},
        {&KZClient::isNonNDMPClient, "isNonNDMPClient failed: %s"},
        {&KZClient::isNASClient, "isNasClient failed: %s"},
    };
    for (const auto& [test, line] : tests) {
        bool answer = false;
        if (const int status = (client.*test)(answer, tran); status && status != kEntityNotFound)
            EvDebug::Error(kTag, line, client.getErrorString(status).c_str());
        if (answer) return true;
    }
    std::optional<long long> status;
    std::string error;
    if (ClientRows::status(clientId, status, tran, &error))
        EvDebug::Error(kTag, "get client status failed: %s", error.c_str());
    else if (status && (static_cast<unsigned long>(*status) & kPseudoClientStatus))
        return true;
    KZApplicationType pseudoAgent(clientId, kVirtualServerAgent);
    if (pseudoAgent.lookup(tran) == 0) return true;
    ClientProperties* properties = client.getClientProperties(tran);
    // A virtual machine the virtual-server agent discovered (a live subclient
    // id of its own) that indexes in version 2; read without the transaction.
    bool indexingV2 = false;
    std::string discoveredBy;
    if (properties && properties->getUseIndexingV2ForVSA(indexingV2, nullptr) == kEntityOk && indexingV2 &&
        properties->getStrProperty(kDiscoveredVmSubclient, discoveredBy, nullptr) == kEntityOk)
        return true;
    // An Exchange single-pass pseudo client, by its client property.
    bool singlePass = false;
    if (properties) {
        std::string value;
        int status = properties->getStrProperty(kSinglePassExchangeClient, value, tran);
        if (status == kEntityOk && !EntityAccess::parse(value, singlePass)) status = kEntityBadValue;
        if (status != kEntityOk && status != kEntityNotFound)
            EvDebug::Error(kTag, "isExhcangeTrindleClient failed: %s", properties->getErrorString(status).c_str());
    }
    return singlePass;
}

// The package that serves `appType` on the operating system (0 for none);
// 0 or the read's code, its text in `error`.
long packageFor(unsigned long appType, unsigned long osId, DBtran* tran, int& packageId, std::string& error) {
    std::optional<unsigned long> package;
    if (const long status = AgentTypeRows::packageFor(appType, osId, package, tran, &error)) return status;
    packageId = package ? static_cast<int>(*package) : 0;
    return 0;
}

// The client's agents: all of them, or (after the install manager ran) only
// those no package covers; a package that cannot be read fails the list.
long agentsOfClient(unsigned long clientId, unsigned long osId, bool packagedOnly, DBtran* tran,
                    std::vector<unsigned long>& agents, std::string& error) {
    std::vector<unsigned long> types;
    if (const long status = ClientRows::agentTypes(clientId, ClientRows::AgentOrder::AsAdded, types, tran, &error))
        return status;
    for (const unsigned long type : types) {
        std::optional<unsigned long> package;
        if (packagedOnly)
            if (const long status = AgentTypeRows::packageFor(type, osId, package, tran, &error)) return status;
        if (!package || *package == 0) agents.push_back(type);
    }
    return 0;
}

// Agents whose "Enable Archive" still holds "0" get it set; 0 or the code. A
// flag that cannot be read fails, rather than leave the agent unarchived.
long restoreArchiveFlags(EvEvent& event, unsigned long clientId, const std::vector<unsigned long>& types,
                         DBtran* tran) {
    for (const unsigned long type : types) {
        if (std::find(std::begin(kArchiveTypes), std::end(kArchiveTypes), type) == std::end(kArchiveTypes)) continue;
        std::optional<std::string> enabled;
        std::string error;
        if (const long status = ClientRows::agentEnableArchive(clientId, type, enabled, tran, &error)) {
            event.Error(kTag,
                        "ErrorCode :: [%ld], could not read [Enable Archive] flag for client :: [%lu], appType :: "
                        "[%lu]: %s",
                        status, clientId, type, error.c_str());
            return Msg::ClientNotReconfigured;
        }
        if (!enabled || *enabled != "0") continue;
        ApplicationTypeFS agent(clientId, type);
        int status = agent.setEnableArchiveProperties(true, tran);
        if (status == 0) status = agent.update(tran);
        if (status) {
            event.Error(kTag,
                        "ErrorCode :: [%d], could not set [TRUE] for [Enable Archive] flag for client :: [%lu], "
                        "appType :: [%lu].",
                        status, clientId, type);
            return Msg::ClientNotReconfigured;
        }
        event.Debug(kTag, "Successfully set [TRUE] for [Enable Archive] flag for client :: [%lu], appType :: [%lu].",
                    clientId, type);
    }
    return 0;
}

std::string agentNames(const std::vector<unsigned long>& types) {
    std::vector<std::string> displayNames;
    std::string names;
    if (AgentTypeRows::displayNames(types, displayNames, nullptr) == 0)
        for (const std::string& name : displayNames) names += (names.empty() ? "" : ",") + name;
    return names;
}

// One reconfiguration: what the request names and what the reply says.
struct Reconfiguration {
    Reconfiguration(XmlCall& frameCall, unsigned long caller) : call(frameCall), userId(caller) {}

    XmlCall& call;
    unsigned long userId;
    std::optional<unsigned long> headerUser;
    int64_t localeId = 0;
    int64_t requestedId = 0;
    std::string requestedName;
    bool allAgents = true;
    std::vector<unsigned long> namedTypes;
    unsigned long clientId = 0, osId = 0;
    std::string detail, replyText;
    bool ndmpWarning = false;
};

// The request's user, locale, client and named agents; no agent named means all of them.
void readRequest(Reconfiguration& r, TMMsg::ClientReconfigurationReq& request) {
    namespace Header = KzEntities::ProcessingInstructionInfoFields;
    if (auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(false, Req::header)) {
        if (const auto* user = header->getObjectAccessor<KzEntities::UserEntity>(false, Header::user))
            r.headerUser = static_cast<unsigned long>(user->getint64(KzEntities::UserEntityFields::id));
        if (const auto* locale = header->getObjectAccessor<KzEntities::LocaleEntity>(false, Header::locale))
            r.localeId = locale->getint64(KzEntities::LocaleEntityFields::locale);
    }
    if (const auto* entity = request.getObjectAccessor<KzEntities::ClientEntity>(false, Req::client)) {
        r.requestedId = entity->getint64(KzEntities::ClientEntityFields::clientId);
        r.requestedName = entity->getstring(KzEntities::ClientEntityFields::clientName);
    }
    const auto* named = request.getlistobject<KzEntities::JOVEntity>(Req::agents, false);
    r.allAgents = !named || named->empty();
    if (!r.allAgents)
        for (const KzEntities::JOVEntity& agent : *named)
            r.namedTypes.push_back(static_cast<unsigned long>(agent.getint64(KzEntities::JOVEntityFields::appTypeId)));
}

// The client's ids, and the caller's right to manage it.
long admitClient(Reconfiguration& r, KZClient& client) {
    XmlCall& call = r.call;
    if (client.lookup(call.tran)) {
        call.event.Error(kTag, "client lookup failed for client [%s]", r.requestedName.c_str());
        return kClientNotFound;
    }
    client.getClientId(r.clientId, call.tran);
    client.getOperatingSystemId(r.osId, call.tran);
    if (call.security.canManageClient(r.userId, kLocalHalvorn, static_cast<long>(r.clientId)) == 1) return 0;
    r.replyText = call.security.getResponseString();
    call.event.Error(kTag, "%s", r.replyText.c_str());
    EvAlertEx alert;
    alert.setCondition(kRefusalCondition);
    alert.setComment(r.replyText);
    alert.sendAlert(0, 0, 0);
    return Msg::ClientNotReconfigured;
}

// The install manager reconfigures the client's packages, all or the named agent's; never a
// dummy client's. `reconfigured` tells whether a package was.
long reconfigurePackages(Reconfiguration& r, KZClient& client, bool& reconfigured) {
    XmlCall& call = r.call;
    const bool dummy = isDummyClient(r.clientId, client, call.tran);
    int packageId = 0;
    std::string error;
    if (!r.allAgents && packageFor(r.namedTypes.front(), r.osId, call.tran, packageId, error)) {
        call.event.Error(kTag, "GetPackageIDFromApptypeAndsimOSID failed: %s", error.c_str());
        return Msg::ClientNotReconfigured;
    }
    if (dummy || (!r.allAgents && packageId <= 0)) return 0;
    if (r.allAgents) {
        const int result = ReconfigureExchApptypesOnClient(r.userId, r.localeId, 0, r.clientId, nullptr);
        call.event.Debug(kTag, "ReconfigureExchApptypesOnClient returned [%d]", result);
        if (result) return Msg::ClientNotReconfigured;
    }
    const int result = ReconfigureClient(r.userId, r.localeId, 0, r.clientId, packageId, call.tran, r.detail);
    if (result == 0)
        reconfigured = true;
    else if (result != Msg::NoPackageToReconfigure)
        return Msg::ClientNotReconfigured;
    else
        r.detail.clear();
    return 0;
}

// Brings the agents back that no package reconfiguration did: all the client's, or the named
// ones; `undeleted` lists them.
long undeleteAgents(Reconfiguration& r, bool reconfigured, App_InstallHelper& helper,
                    std::vector<unsigned long>& undeleted) {
    XmlCall& call = r.call;
    std::vector<unsigned long> agents;
    if (r.allAgents) {
        if (agentsOfClient(r.clientId, r.osId, reconfigured, call.tran, agents, r.detail)) {
            call.event.Error(kTag, "GetClientNonPackageNodesFromJOVNameTbl failed");
            r.detail = "Failed to get client non package nodes from APP_JovName table";
            return Msg::ClientNotReconfigured;
        }
    } else if (!reconfigured) {
        agents = r.namedTypes;
    }
    for (const unsigned long type : agents) {
        call.event.Debug(kTag, "Configuring apptype %d", static_cast<int>(type));
        if (const int result =
                helper.UndeleteAgent(static_cast<unsigned>(r.clientId), static_cast<unsigned>(type), true, call.tran)) {
            call.event.Error(kTag, "UndeleteAgent failed for client [%lu] apptype [%d]", r.clientId,
                             static_cast<int>(type));
            r.detail = helper.getErrorString();
            return result;
        }
        undeleted.push_back(type);
    }
    return 0;
}

// The archive flags of the named agents, or of every agent the client has.
long restoreAgentArchiveFlags(Reconfiguration& r) {
    XmlCall& call = r.call;
    std::vector<unsigned long> archiveTypes = r.namedTypes;
    if (r.allAgents) {
        std::list<unsigned long> types;
        if (const int result = ClientApplicationList::getApplicationTypes(r.clientId, types, call.tran))
            call.event.Error(kTag, "ERROR: Failed to get list of all AppTypes under client [%lu]. Error [%d]",
                             r.clientId, result);
        archiveTypes.assign(types.begin(), types.end());
    }
    return restoreArchiveFlags(call.event, r.clientId, archiveTypes, call.tran);
}

// The client itself comes back; with its NAS agent, its special states too.
long undeleteClient(Reconfiguration& r, App_InstallHelper& helper, bool nasAgentBack) {
    XmlCall& call = r.call;
    if (helper.UndeleteClient(static_cast<unsigned>(r.clientId), call.tran)) {
        call.event.Error(kTag, "UndeleteClient failed for client [%lu]", r.clientId);
        r.detail = helper.getErrorString();
        return Msg::ClientNotReconfigured;
    }
    if (!nasAgentBack) return 0;
    call.event.DebugLvl(kLongTag, 7, "Calling AppSetSpecialClientStates");
    AppSetSpecialClientStates states(call.tran);
    states.setValues(static_cast<int>(r.clientId));
    const int result = getOneRow(&states, false, -1, 0);
    if (result == 0 || result == 100) return 0;
    call.event.Error(kTag, "AppSetSpecialClientStates failed");
    r.detail = "AppSetSpecialClientStates failed";
    return Msg::ClientNotReconfigured;
}

// A work item tells the client's services of the change; it is a row of the
// reconfiguration, so a failed submit fails it.
long submitClientUpdate(Reconfiguration& r) {
    XmlCall& call = r.call;
    if (CWorkQueueRequest::SubmitWorkQueueRequest(kClientUpdateToken, r.clientId, 0, "", call.tran, false, false,
                                                  false)) {
        call.event.Debug(kTag, "Sent workqueue WORK_TOKEN_OSC for client [%lu] as part of reconfigure operation.",
                         r.clientId);
        return 0;
    }
    call.event.Error(kTag,
                     "Failed to send workqueue WORK_TOKEN_OSC for client [%lu] as part of reconfigure "
                     "operation.",
                     r.clientId);
    return Msg::ClientNotReconfigured;
}

// A NAS client whose NAS agent came back without an NDMP host is answered with a warning.
long checkNdmpHost(Reconfiguration& r, KZClient& client, bool nasAgentBack) {
    XmlCall& call = r.call;
    bool nas = false;
    // A property never stored reads as false.
    if (const int result = client.isNASClient(nas, call.tran); result && result != kEntityNotFound) {
        call.event.Error(kTag, "isNASClient failed: %s", client.getErrorString(result).c_str());
        return result;
    }
    if (!nas || !nasAgentBack) return 0;
    bool ndmpHost = false;
    if (ClientRows::hasNdmpHost(r.clientId, ndmpHost, call.tran, nullptr) == 0 && !ndmpHost) {
        r.replyText = call.event.evPrintf(Msg::NasClientLacksNdmpHost);
        r.ndmpWarning = true;
    }
    return 0;
}

void auditReconfiguration(Reconfiguration& r, KZClient& client) {
    XmlCall& call = r.call;
    std::string clientName;
    client.getName(clientName, call.tran);
    EvGuiAudit audit(call.tran);
    audit.setGUIAuditOperation(r.allAgents ? kAllAgentsOperation : kNamedAgentsOperation, static_cast<int>(r.userId));
    EvMessageContainer clientEntry;
    clientEntry.SetMessageID(kClientNameMessage, true);
    clientEntry << clientName.c_str();
    audit.addGUIAuditParam(clientEntry, 0, 0, nullptr, nullptr);
    if (!r.allAgents) {
        EvMessageContainer agentsEntry;
        agentsEntry.SetMessageID(kAgentNamesMessage, true);
        agentsEntry << agentNames(r.namedTypes).c_str();
        audit.addGUIAuditParam(agentsEntry, 0, 0, nullptr, nullptr);
    }
    audit.guiAudit(0);
}

// Every step in the handler's transaction; the first failure's status ends it. A request that
// names no client does nothing.
long reconfigure(Reconfiguration& r) {
    if (r.requestedId <= 0 && r.requestedName.empty()) return 0;
    KZClient client =
        r.requestedId > 0 ? KZClient(static_cast<unsigned long>(r.requestedId)) : KZClient(r.requestedName, false, 0);
    if (const long status = admitClient(r, client)) return status;
    bool reconfigured = false;
    if (const long status = reconfigurePackages(r, client, reconfigured)) return status;
    App_InstallHelper helper;
    std::vector<unsigned long> undeleted;
    if (const long status = undeleteAgents(r, reconfigured, helper, undeleted)) return status;
    if (const long status = restoreAgentArchiveFlags(r)) return status;
    const bool nasAgentBack = std::find(undeleted.begin(), undeleted.end(), kNasAgent) != undeleted.end();
    if (const long status = undeleteClient(r, helper, nasAgentBack)) return status;
    if (const long status = submitClientUpdate(r)) return status;
    if (const long status = checkNdmpHost(r, client, nasAgentBack)) return status;
    auditReconfiguration(r, client);
    return 0;
}

}  // namespace

long EntityDeletionHandlers::onMsgReconfigureClient(MessageInfo* info, std::string& xml) {
    TMMsg::ClientReconfigurationReq request;
    // Other server code may call without an envelope: one of the handler's
    // own, whose request value the request's locale gives.
    std::unique_ptr<MessageInfo> ownEnvelope;
    if (info == nullptr) {
        ownEnvelope = std::make_unique<MessageInfo>();
        info = ownEnvelope.get();
    }
    runXmlFrame(kReconfigureClient, info, xml, &request, [&](XmlCall& call) -> long {
        Reconfiguration r(call, call.userId);
        readRequest(r, request);
        // The session's user stands: only a call without an envelope takes
        // its caller from the request's header.
        if (ownEnvelope) {
            if (r.headerUser) r.userId = *r.headerUser;
            const auto requestValue = static_cast<long long>((static_cast<uint64_t>(r.localeId) << 48) + 1);
            call.info->setRequestValue(static_cast<uint64_t>(requestValue));
            call.event.setLocaleId(requestValue);
            call.security.setLocaleID(static_cast<int>(EvSecurityCheck::returnLocaleId(requestValue)));
        }
        if (const long status = reconfigure(r)) {
            // The status's message with the detail is bounded; a refusal's text goes whole.
            if (!r.replyText.empty()) return call.answerFailure(status, r.replyText);
            std::string text = call.event.evPrintf(static_cast<unsigned long>(status)) + r.detail;
            if (text.size() > kLongestText) text.resize(kLongestText);
            return call.answerFailure(status, text);
        }
        answerInstallRequest(kTag, r.ndmpWarning ? 1 : 0,
                             r.ndmpWarning ? r.replyText : call.event.evPrintf(Msg::ClientReconfigured), xml);
        return 0;
    });
    return 0;
}
