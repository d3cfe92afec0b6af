// Update agents as the console lists them.

#include "Db/Cursor/getPatchUpdateAgentInfo.h"
#include "Db/Proc/GetAssociatedAndQualifiedClientsForUA.h"
#include "Db/Proc/GetClientListForUAConfig.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/ClientShortName.h"
#include "platform/entity/rows/UpdateAgentRows.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"
#include "platform/security/EvSecurityCheck.h"
#include "tools/SoftwareCacheLookups.h"
#include "tools/ToolsHandlers.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

namespace Agent = EVGui::UpdateAgentInfoFields;

// A row of this state is passed over.
constexpr long long kHiddenAgentState = 2;
constexpr long long kEnabledFlag = 1, kAutoSyncFlag = 2, kLocalDriveFlag = 4;

const char* text(const char* value) { return value ? value : ""; }

// The console requests of update agents: no transaction, no rights check.
constexpr XmlFrame updateAgentFrame(const char* tag, const char* encodeFailureLine) {
    return XmlFrame::console(tag).lines(
        kErrorLines.withInitialize("Error [%d] return from FkMessageBase::Initialize.").withEncode(encodeFailureLine));
}
constexpr XmlFrame kGetUpdateAgentInfo = updateAgentFrame(
    "EvAppMgr::onMsgGetUpdateAgentInfo", "Error [%d] return from EVGui::GetUpdateAgentInfoRsp::serialize.");
constexpr XmlFrame kGetClientListForUA =
    updateAgentFrame("EvAppMgr::onMsgGetClientListForUA", "Error [%d] return from KZGui::GenericResp::serialize.");

// The cache details answer in their own response, whose error part carries
// the message number as code and the message as text.
void setErrorPart(EVGui::GetUpdateAgentCacheDetailsRsp& response, long code, const std::string& text) {
    App::GenericEntityResponse error;
    error.setstring(App::GenericEntityResponseFields::errorString, text);
    error.setint64(App::GenericEntityResponseFields::errorCode, code);
    response.setObjectAccessor(EVGui::GetUpdateAgentCacheDetailsRspFields::error, error);
}
int encodeCacheDetailsAnswer(long code, const std::string& text, std::string& xml) {
    EVGui::GetUpdateAgentCacheDetailsRsp response;
    setErrorPart(response, code, text);
    return response.serialize(xml, false);
}
constexpr XmlFrame kGetUpdateCacheDetails =
    XmlFrame::ownResponse("EvAppMgr::onMsgGetUpdateCacheDetails", encodeCacheDetailsAnswer)
        .onLayerFailure(kXmlAnsweredMessageIds)
        .lines(kErrorLines.withInitialize("Error [%d] return from FkMessageBase::Initialize.")
                   .withEncode("Error [%d] return from EVGui::GetUpdateAgentCacheDetailsRsp::serialize."));

// The caller's number for the procedures that leave out what the caller
// does not see; 0 when the caller sees everything.
long long hidingUser(EvVisibilityCheck& visibility, unsigned long userId) {
    return visibility.isHideEnabled(userId) ? static_cast<long long>(userId) : 0;
}

// The configurations of an agent's stored content configuration that name
// the agent (or no client); none when it does not decode.
EVGui::PatchUAContentConfigs agentsOwnConfigs(const std::string& xml, int clientId) {
    namespace Config = EVGui::PatchUAContentConfigFields;
    EVGui::PatchUAContentConfigs configs;
    if (configs.unserialize(xml) != 0) {
        EvDebug::DebugLvl(kGetUpdateAgentInfo.tag, 1, "%s", "Failed to unserialize UAContent xml string.");
        return EVGui::PatchUAContentConfigs();
    }
    if (auto* list =
            configs.getlistobject<EVGui::PatchUAContentConfig>(EVGui::PatchUAContentConfigsFields::configs, false))
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [clientId](EVGui::PatchUAContentConfig& config) {
                                       return config.isSet(Config::clientId.pos) &&
                                              config.getint64(Config::clientId) != clientId;
                                   }),
                    list->end());
    return configs;
}

// What an agent's record shows of its row: never the password, the
// settings only with details.
struct AgentRow {
    int clientId = 0;
    long long flags = 0;
    int inSyncWithOQ = 0;
    std::string cachePath, username, swShare;

    AgentRow(const GetPatchUpdateAgentInfo_t& row, bool details)
        : clientId(row.clientId),
          flags((row.isEnabled ? kEnabledFlag : 0) + (row.autoSyncWithOQ ? kAutoSyncFlag : 0) +
                (row.isLocalDrive ? kLocalDriveFlag : 0)),
          inSyncWithOQ(row.inSyncWithOQ) {
        if (!details) return;
        cachePath = row.cachePath;
        username = row.username;
        swShare = row.swShare;
    }
};

// One agent's record: its client, flags and, with `details`, its settings
// and content configuration; set in their order.
void fillAgent(EVGui::UpdateAgentInfo& agent, const AgentRow& row, bool details,
               const UpdateAgentRows::AgentClient& client) {
    const int clientId = row.clientId;
    const std::string shortName = clientShortName(client.name);
    EVGui::utf8IdName* identity = agent.getObjectAccessor<EVGui::utf8IdName>(true, Agent::client);
    identity->setint64(EVGui::utf8IdNameFields::id, clientId);
    identity->setstring(EVGui::utf8IdNameFields::name, shortName);
    agent.setint64(Agent::flags, row.flags);
    if (details) {
        agent.setstring(Agent::cachePath, row.cachePath);
        agent.getObjectAccessor<Common::UserPassword>(true, Agent::account)
            ->setstring(Common::UserPasswordFields::userName, row.username);
        agent.setint64(Agent::inSyncWithOQ, row.inSyncWithOQ);
        agent.setint64(Agent::failoverRemoteCacheSync, client.failoverSync);
        agent.setint64(Agent::reserved10, 0);
        agent.setint64(Agent::reserved12, 0);
        agent.setstring(Agent::swSharePath, row.swShare);
        if (row.swShare.empty()) agent.setstring(Agent::netSharePath, "/net" + client.netHostname + "/SoftwareShare");
        auto* configs = agent.getObjectAccessor<EVGui::PatchUAContentConfigs>(true, Agent::contentConfigs);
        if (client.contentXml) *configs = agentsOwnConfigs(*client.contentXml, clientId);
    }
    KzEntities::ClientEntity* entity = agent.getObjectAccessor<KzEntities::ClientEntity>(true, Agent::clientEntity);
    entity->setint64(KzEntities::ClientEntityFields::clientId, clientId);
    entity->setstring(KzEntities::ClientEntityFields::clientName, shortName);
    entity->setint64(KzEntities::ClientEntityFields::entityType, EvEntityPath::Client);
    entity->setstring(KzEntities::ClientEntityFields::displayName, client.displayName);
}

// The agents the caller sees, in the query's order (which leaves out the
// deleted ones and the central server's own cache); the caller's rights are
// read once for the list, and what the records show of the agents' clients
// once for the agents seen. A failed read of the rows ends the list; false
// when the caller's rights or the agents' clients cannot be read.
bool visibleAgents(XmlCall& call, bool details, std::vector<EVGui::UpdateAgentInfo>& agents) {
    const char* tag = call.frame.tag;
    EvCallerFacts caller(nullptr, static_cast<long long>(call.userId));
    GetPatchUpdateAgentInfo rows(nullptr);
    rows.setValues(0, 0);
    std::vector<AgentRow> seenRows;
    int count = 0;
    while (getNextRow(&rows, &count, -1, 0) == 0) {
        const GetPatchUpdateAgentInfo_t& row = *rows.getDataPtr();
        if (row.isDeleted == kHiddenAgentState) continue;
        bool seen = false;
        std::string error;
        if (evSeesClient(caller, row.clientId, &seen, &error) != 0) {
            EvDebug::Error(tag, "The rights of user [%lu] cannot be read: [%s]", call.userId, error.c_str());
            return false;
        }
        if (!seen) {
            EvDebug::DebugLvl(tag, 8, "User[Id:%lu] doesn't have the required capability to see client[Id:%d].",
                              call.userId, row.clientId);
            continue;
        }
        seenRows.emplace_back(row, details);
    }
    std::vector<int> clientIds;
    for (const AgentRow& row : seenRows) clientIds.push_back(row.clientId);
    std::map<int, UpdateAgentRows::AgentClient> clients;
    std::string error;
    if (UpdateAgentRows::agentClients(clientIds, details ? newestReleaseId() : 0, clients, &error) != 0) {
        EvDebug::Error(tag, "The clients of the update agents cannot be read: [%s]", error.c_str());
        return false;
    }
    agents.resize(seenRows.size());
    for (size_t k = 0; k < seenRows.size(); ++k)
        fillAgent(agents[k], seenRows[k], details, clients[seenRows[k].clientId]);
    return true;
}

// The clients that could become update agents, each made in place; a failed
// read ends the list.
void candidateClients(long long user, std::vector<EVGui::ClientInfo>& candidates) {
    GetClientListForUAConfig rows(nullptr);
    rows.setValues(static_cast<int>(user));
    int count = 0;
    while (getNextRow(&rows, &count, -1, 0) == 0) {
        const GetClientListForUAConfig_t& row = *rows.getDataPtr();
        EVGui::ClientInfo& candidate = candidates.emplace_back();
        candidate.reserveFields(3, std::strlen(row.PatchLocalPath) + std::strlen(row.NetworkSharePath) + 2);
        EVGui::utf8IdName* identity =
            candidate.getObjectAccessor<EVGui::utf8IdName>(true, EVGui::ClientInfoFields::client);
        identity->reserveFields(2, std::strlen(row.name) + 1);
        identity->setint64(EVGui::utf8IdNameFields::id, row.ClientId);
        identity->setstring(EVGui::utf8IdNameFields::name, row.name);
        candidate.setstring(EVGui::ClientInfoFields::patchLocalPath, row.PatchLocalPath);
        candidate.setstring(EVGui::ClientInfoFields::networkSharePath, row.NetworkSharePath);
    }
}

}  // namespace

long ToolsHandlers::onMsgGetUpdateAgentInfo(MessageInfo* info, std::string& xml) {
    EVGui::GetUpdateAgentInfoReq request;
    return runXmlFrame(kGetUpdateAgentInfo, info, xml, &request, [&](XmlCall& call) {
        const char* tag = kGetUpdateAgentInfo.tag;
        const bool details = request.getint64(EVGui::GetUpdateAgentInfoReqFields::identitiesOnly) == 0;
        EVGui::GetUpdateAgentInfoRsp response;
        EvDebug::DebugLvl(tag, 2, "%s", "Getting software cache agents list ... START");
        if (!visibleAgents(
                call, details,
                *response.getlistobject<EVGui::UpdateAgentInfo>(EVGui::GetUpdateAgentInfoRspFields::agents, true)))
            return call.fail(Msg::GUIMSG_DBERROR);
        EvDebug::DebugLvl(tag, 2, "%s", "Getting software cache agents list ... END");
        if (details) {
            EvVisibilityCheck visibility(static_cast<long long>(info->requestValue()));
            EvDebug::DebugLvl(tag, 2, "%s", "Getting potential software cache agents list . . . START");
            candidateClients(
                hidingUser(visibility, call.userId),
                *response.getlistobject<EVGui::ClientInfo>(EVGui::GetUpdateAgentInfoRspFields::candidates, true));
            EvDebug::DebugLvl(tag, 2, "%s", "Getting potential software cache agents list . . . END");
        }
        return call.respond(response);
    });
}

long ToolsHandlers::onMsgGetUpdateCacheDetails(MessageInfo* info, std::string& xml) {
    EVGui::GetUpdateAgentCacheDetailsReq request;
    return runXmlFrame(kGetUpdateCacheDetails, info, xml, &request, [&](XmlCall& call) {
        const char* tag = kGetUpdateCacheDetails.tag;
        KzEntities::ClientEntity* client = request.getObjectAccessor<KzEntities::ClientEntity>(
            true, EVGui::GetUpdateAgentCacheDetailsReqFields::client);
        // The unsigned form of a negative number names no client either.
        const int clientId = static_cast<int>(client->getint64(KzEntities::ClientEntityFields::clientId));
        if (clientId <= 0) {
            EvDebug::Error(tag, "%s", "Client id in the request message is invalid");
            call.fail(Msg::RequiredEntryMissing);
            return call.answerFailure(static_cast<long>(Msg::RequiredEntryMissing), call.text);
        }
        EvDebug::DebugLvl(tag, 2, "Getting cache details of remote cache client id [%d] ... START", clientId);
        std::vector<EVGui::CacheContents> contents;
        getSoftwareCacheContents(clientId, contents);
        EvDebug::DebugLvl(tag, 2, "Getting cache details of remote cache client id [%d] . . . END", clientId);
        EVGui::GetUpdateAgentCacheDetailsRsp response;
        response.setlistobject(EVGui::GetUpdateAgentCacheDetailsRspFields::contents, contents);
        setErrorPart(response, 0, std::string());
        return call.respond(response);
    });
}

long ToolsHandlers::onMsgGetClientListForUA(MessageInfo* info, std::string& xml) {
    EVGui::GetClientListForUAReq request;
    return runXmlFrame(kGetClientListForUA, info, xml, &request, [&](XmlCall& call) {
        const char* tag = kGetClientListForUA.tag;
        EvVisibilityCheck visibility(static_cast<long long>(info->requestValue()));
        const long long agentClient =
            request.getObjectAccessor<EVGui::utf8IdName>(true, EVGui::GetClientListForUAReqFields::client)
                ->getint64(EVGui::utf8IdNameFields::id);
        GetAssociatedAndQualifiedClientsForUA clients(nullptr);
        clients.setValues(static_cast<int>(hidingUser(visibility, call.userId)), static_cast<int>(agentClient));
        const int status = getOneRow(&clients, false, -1, 0);
        if (status != 0) {
            EvDebug::Error(tag, "Error [%d] returned from GetAssociatedAndQualifiedClientsForUA: [%s]", status,
                           clients.getErrorStr(status).c_str());
            return call.fail(Msg::GUIMSG_GENERIC_FAILURE);
        }
        xml = text(clients.getDataPtr()->xmlText);
        EvDebug::Debug(tag, "xml String returned from SP %s", xml.c_str());
        return 0L;
    });
}
