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
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbConnection.h"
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
#include <string>
#include <string_view>
#include <type_traits>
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

// The columns of the agents' query and of the candidates' procedure.
enum AgentColumn {
    kAgentClient = 1,
    kLocalDrive,
    kCachePath,
    kUsername,
    kEnabled = 6,
    kAutoSync,
    kInSync,
    kDeleted,
    kSwShare = 11
};
enum CandidateColumn { kCandidateClient, kCandidateName, kPatchLocalPath, kNetworkSharePath };

// Column `column` of `row` as the record's field `Field` keeps it: a number
// cut to 32 bits, a text cut between two characters within the field.
int rowInt(const DbResult& row, int column) { return static_cast<int>(row.int64At(column)); }
template <class Field>
std::string_view rowText(const DbResult& row, int column) {
    const char* value = row.textAt(column);
    return utf8PrefixWithin(value ? value : "", std::extent_v<Field> - 1);
}

// What an agent's record shows of its row: never the password, the
// settings only with details.
struct AgentRow {
    int clientId = 0;
    long long flags = 0;
    int inSyncWithOQ = 0;
    std::string cachePath, username, swShare;

    AgentRow(const DbResult& row, bool details)
        : clientId(rowInt(row, kAgentClient)),
          flags((rowInt(row, kEnabled) ? kEnabledFlag : 0) + (rowInt(row, kAutoSync) ? kAutoSyncFlag : 0) +
                (rowInt(row, kLocalDrive) ? kLocalDriveFlag : 0)),
          inSyncWithOQ(rowInt(row, kInSync)) {
        if (!details) return;
        using Record = GetPatchUpdateAgentInfo_t;
        cachePath = rowText<decltype(Record::cachePath)>(row, kCachePath);
        username = rowText<decltype(Record::username)>(row, kUsername);
        swShare = rowText<decltype(Record::swShare)>(row, kSwShare);
    }
};

// One agent's record: its client, flags and, with `details`, its settings
// and content configuration; set in their order, each message with room for
// just its fields.
void fillAgent(EVGui::UpdateAgentInfo& agent, const AgentRow& row, bool details,
               const UpdateAgentRows::AgentClient& client) {
    const int clientId = row.clientId;
    const std::string_view shortName = std::string_view(client.name).substr(0, client.name.find('.'));
    std::string netShare;
    if (details && row.swShare.empty()) netShare = "/net" + client.netHostname + "/SoftwareShare";
    if (details)
        agent.reserveFields(netShare.empty() ? 11 : 12,
                            row.cachePath.size() + row.swShare.size() + (netShare.empty() ? 2 : netShare.size() + 3));
    else
        agent.reserveFields(3, 0);
    EVGui::utf8IdName* identity = agent.getObjectAccessor<EVGui::utf8IdName>(true, Agent::client);
    identity->reserveFields(2, shortName.size() + 1);
    identity->setint64(EVGui::utf8IdNameFields::id, clientId);
    identity->setstring(EVGui::utf8IdNameFields::name, shortName);
    agent.setint64(Agent::flags, row.flags);
    if (details) {
        agent.setstring(Agent::cachePath, row.cachePath);
        Common::UserPassword* account = agent.getObjectAccessor<Common::UserPassword>(true, Agent::account);
        account->reserveFields(1, row.username.size() + 1);
        account->setstring(Common::UserPasswordFields::userName, row.username);
        agent.setint64(Agent::inSyncWithOQ, row.inSyncWithOQ);
        agent.setint64(Agent::failoverRemoteCacheSync, client.failoverSync);
        agent.setint64(Agent::reserved10, 0);
        agent.setint64(Agent::reserved12, 0);
        agent.setstring(Agent::swSharePath, row.swShare);
        if (!netShare.empty()) agent.setstring(Agent::netSharePath, netShare);
        auto* configs = agent.getObjectAccessor<EVGui::PatchUAContentConfigs>(true, Agent::contentConfigs);
        if (client.contentXml) *configs = agentsOwnConfigs(*client.contentXml, clientId);
    }
    KzEntities::ClientEntity* entity = agent.getObjectAccessor<KzEntities::ClientEntity>(true, Agent::clientEntity);
    entity->reserveFields(4, shortName.size() + client.displayName.size() + 2);
    entity->setint64(KzEntities::ClientEntityFields::clientId, clientId);
    entity->setstring(KzEntities::ClientEntityFields::clientName, shortName);
    entity->setint64(KzEntities::ClientEntityFields::entityType, EvEntityPath::Client);
    entity->setstring(KzEntities::ClientEntityFields::displayName, client.displayName);
}

// The agents the caller sees, in the query's order (which leaves out the
// deleted ones and the central server's own cache), each read from its row
// where the cursor holds it; the caller's rights are read once for the list,
// and what the records show of the agents' clients once for the agents seen.
// A failed read of the rows ends the list; false when the caller's rights or
// the agents' clients cannot be read.
bool visibleAgents(XmlCall& call, bool details, std::vector<EVGui::UpdateAgentInfo>& agents) {
    const char* tag = call.frame.tag;
    EvCallerFacts caller(nullptr, static_cast<long long>(call.userId));
    GetPatchUpdateAgentInfo rows(nullptr);
    rows.setValues(0, 0);
    std::vector<AgentRow> seenRows;
    const DbResult* row = nullptr;
    while (getNextResult(&rows, &row) == 0) {
        if (rowInt(*row, kDeleted) == kHiddenAgentState) continue;
        const int clientId = rowInt(*row, kAgentClient);
        bool seen = false;
        std::string error;
        if (evSeesClient(caller, clientId, &seen, &error) != 0) {
            EvDebug::Error(tag, "The rights of user [%lu] cannot be read: [%s]", call.userId, error.c_str());
            return false;
        }
        if (!seen) {
            EvDebug::DebugLvl(tag, 8, "User[Id:%lu] doesn't have the required capability to see client[Id:%d].",
                              call.userId, clientId);
            continue;
        }
        seenRows.emplace_back(*row, details);
    }
    std::vector<int> clientIds;
    clientIds.reserve(seenRows.size());
    for (const AgentRow& seenRow : seenRows) clientIds.push_back(seenRow.clientId);
    std::sort(clientIds.begin(), clientIds.end());
    clientIds.erase(std::unique(clientIds.begin(), clientIds.end()), clientIds.end());
    std::vector<UpdateAgentRows::AgentClient> clients;
    std::string error;
    if (UpdateAgentRows::agentClients(clientIds, details ? newestReleaseId() : 0, clients, &error) != 0) {
        EvDebug::Error(tag, "The clients of the update agents cannot be read: [%s]", error.c_str());
        return false;
    }
    agents.resize(seenRows.size());
    for (size_t k = 0; k < seenRows.size(); ++k) {
        const auto at = std::lower_bound(clientIds.begin(), clientIds.end(), seenRows[k].clientId);
        fillAgent(agents[k], seenRows[k], details, clients[static_cast<size_t>(at - clientIds.begin())]);
    }
    return true;
}

// The clients that could become update agents, each made in place from its
// row where the cursor holds it; a failed read ends the list.
void candidateClients(long long user, std::vector<EVGui::ClientInfo>& candidates) {
    using Record = GetClientListForUAConfig_t;
    GetClientListForUAConfig rows(nullptr);
    rows.setValues(static_cast<int>(user));
    const DbResult* row = nullptr;
    while (getNextResult(&rows, &row) == 0) {
        const std::string_view name = rowText<decltype(Record::name)>(*row, kCandidateName),
                               localPath = rowText<decltype(Record::PatchLocalPath)>(*row, kPatchLocalPath),
                               sharePath = rowText<decltype(Record::NetworkSharePath)>(*row, kNetworkSharePath);
        EVGui::ClientInfo& candidate = candidates.emplace_back();
        candidate.reserveFields(3, localPath.size() + sharePath.size() + 2);
        EVGui::utf8IdName* identity =
            candidate.getObjectAccessor<EVGui::utf8IdName>(true, EVGui::ClientInfoFields::client);
        identity->reserveFields(2, name.size() + 1);
        identity->setint64(EVGui::utf8IdNameFields::id, rowInt(*row, kCandidateClient));
        identity->setstring(EVGui::utf8IdNameFields::name, name);
        candidate.setstring(EVGui::ClientInfoFields::patchLocalPath, localPath);
        candidate.setstring(EVGui::ClientInfoFields::networkSharePath, sharePath);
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
