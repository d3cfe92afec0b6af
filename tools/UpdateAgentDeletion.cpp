// Update agents taken out of service: whether an agent's software cache may
// be deleted now, and the agents marked deleted with what points at them
// cleared.

#include "Db/Cursor/getPatchUpdateAgentInfo.h"
#include "Db/Proc/GetClientsForUA.h"
#include "Db/Proc/SetPatchApplianceOS.h"
#include "Db/Proc/SetPatchUAContentConfig.h"
#include "Db/Proc/SetPatchUpdateAgentInfo.h"
#include "Db/Tbl/APP_ComponentProp.h"
#include "catalogue/messages/Tools.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLEncoder.h"
#include "platform/msg/XMLSerializationSupport.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"
#include "tools/ToolsHandlers.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kConfirmTag[] = "EvAppMgr::onMsgConfirmUADeleteReq";
constexpr char kDeleteTag[] = "EvAppMgr::onMsgSetDeletedUA";

// A client group's update agent is its component property 1300.
constexpr int kClientGroupComponent = 8, kClientGroupUpdateAgent = 1300;
// The appliance record operation that clears a client's operating systems.
constexpr int kClearApplianceOS = 2;
// The content configuration operation that removes what is stored.
constexpr int kRemoveContentConfig = 3;

constexpr auto kConfirmDelete =
    XmlFrame::evGuiConsole(kConfirmTag)
        .lines(kErrorLines.withInitialize("Error [%d] return from FkMessageBase::Initialize.")
                   .withEncode("Error [%d] return from KZGui::GenericResp::serialize."));

// Retiring agents changes the server's software updates: the caller must
// manage the server, as for the other update-agent writes.
bool mayManageServer(XmlCall& call) {
    return call.security.canManageRarazize(call.userId, static_cast<long>(KZHalvornInfo::kLocalHalvornId)) == 1;
}

constexpr auto kSetDeleted = XmlFrame::console(kDeleteTag).rights(mayManageServer);

// Gives up a lock the confirmation took.
void releaseLock(const std::string& lockFile) {
    if (lockFile.empty() || ::access(lockFile.c_str(), F_OK) != 0) return;
    if (::unlink(lockFile.c_str()) != 0)
        EvDebug::Error(kConfirmTag, "Cannot delete file %s, Error [%s]", lockFile.c_str(), std::strerror(errno));
}

// The content configuration of the agent's client removed; failures are logged only.
void clearContentConfig(int clientId) {
    EVGui::PatchUAContentConfig config;
    config.setint64(EVGui::PatchUAContentConfigFields::clientId, clientId);
    EVGui::PatchUAContentConfigs configs;
    configs.setlistobject(EVGui::PatchUAContentConfigsFields::configs,
                          std::vector<EVGui::PatchUAContentConfig>{config});
    if (const int code = XMLSerializationSupport::initialize())
        EvDebug::Error(kDeleteTag, "ErrorCode [%d] returned from initializing XMLEncoder for PatchUAContentConfigs.",
                       code);
    std::string text;
    if (const int code = XMLEncoder().serialize(configs, text, true))
        EvDebug::Error(kDeleteTag, "ErrorCode [%d] returned while serializing PatchUAContentConfigs.", code);
    EvDebug::DebugLvl(kDeleteTag, 7, "Serialized PatchUAContentConfigs to Database : %s", text.c_str());
    SetPatchUAContentConfig store(nullptr);
    store.setValues(kRemoveContentConfig, text.c_str(), 0);
    if (const int status = getOneRow(&store, false, -1, 0))
        EvDebug::Error(kDeleteTag, "ErrorCode [%d] Failed to Modify/Insert from PatchUAContentConfigs", status);
}

// The agent row's id of the client, deleted or not; 0 without one.
int agentIdOfClient(int clientId) {
    GetPatchUpdateAgentInfo rows(nullptr);
    rows.setValues(clientId, 1);
    return getOneRow(&rows, false, -1, 0) == 0 ? rows.getDataPtr()->id : 0;
}

// The clients and client groups that take their updates from the agent
// point at no agent afterwards.
void clearAssociations(int agentId) {
    std::vector<int> clients;
    GetClientsForUA served(nullptr);
    served.setValues(agentId);
    while (getNextRow(&served, nullptr, -1, 0) == 0) clients.push_back(served.getDataPtr()->oclientId);
    for (int client : clients) ClientProperties(static_cast<unsigned long>(client)).setUpdateCacheAgentId(0);

    std::vector<int> groups;
    APP_ComponentProp rows(nullptr);
    rows.setWhere("componentType=%d AND propertyTypeId =%d AND longVal =%d", kClientGroupComponent,
                  kClientGroupUpdateAgent, agentId);
    // A retired row (modified set) keeps the agent a group named before it
    // changed: only the live row says the group takes its updates from it.
    while (getNextRow(&rows, nullptr, -1, 0) == 0)
        if (rows.getDataPtr()->modified == 0) groups.push_back(rows.getDataPtr()->componentId);
    for (int group : groups) ClientGroupUpdateAgent(static_cast<unsigned long>(group)).setClientGroupUA(0, nullptr);
}

// Marks one agent deleted and clears what points at it: false when it
// could not be marked (nothing else is then done).
bool retire(int clientId) {
    SetPatchUpdateAgentInfo agent(nullptr);
    agent.setValues(clientId, 0, 0, 0, "", "", "", 1, "");
    if (const int status = getOneRow(&agent, false, -1, 0)) {
        EvDebug::Error(kDeleteTag, "ErrorCode [%d] Failed to delete from PatchUpdateAgentInfo", status);
        return false;
    }
    EvDebug::Error(kDeleteTag, "Marked update agent [%lu] as deleted", static_cast<unsigned long>(clientId));
    clearContentConfig(clientId);
    clearAssociations(agentIdOfClient(clientId));
    SetPatchApplianceOS appliance(nullptr);
    appliance.setValues(clientId, kClearApplianceOS, "");
    if (getOneRow(&appliance, false, -1, 0) != 0)
        EvDebug::Error(kDeleteTag, "Failed to clear PatchApplianceOS for client [%lu]",
                       static_cast<unsigned long>(clientId));
    return true;
}

}  // namespace

long ToolsHandlers::onMsgConfirmUADeleteReq(MessageInfo* info, std::string& xml) {
    EVGui::DeleteSoftwareCacheConfirmReq request;
    std::string lockFile;
    runXmlFrame(kConfirmDelete, info, xml, &request, [&](XmlCall& call) -> long {
        const std::string cache =
            request
                .getObjectAccessor<KzEntities::ClientEntity>(true, EVGui::DeleteSoftwareCacheConfirmReqFields::client)
                ->getstring(KzEntities::ClientEntityFields::clientName);
        const int answer = CKZPatchesUpdateDBServer().getLockOnRemoteSwCache(QU_LOCK_CACHE_DELETE, cache, lockFile, 0);
        if (answer == CKZPatchesUpdateDBServer::kLockTaken) return call.respondGeneric();
        if (answer == CKZPatchesUpdateDBServer::kLockNotMade)
            EvDebug::Error(kConfirmTag, "Failed to get the lock on SoftwareCache [ %s]", cache.c_str());
        else
            EvDebug::Error(kConfirmTag,
                           "%s's Cache is locked because there is an update related job running. Cannot run this "
                           "operation on it.",
                           cache.c_str());
        return call.fail(Msg::SoftwareCacheLocked);
    });
    releaseLock(lockFile);
    return 0;
}

long ToolsHandlers::onMsgSetDeletedUA(MessageInfo* info, std::string& xml) {
    EVGui::SetDeletedUAsReq request;
    runXmlFrame(kSetDeleted, info, xml, &request, [&](XmlCall& call) -> long {
        const auto* agents = request.getlistobject<EVGui::utf8IdName>(EVGui::SetDeletedUAsReqFields::agents, false);
        if (!agents || agents->empty()) return call.fail(std::string());
        for (const EVGui::utf8IdName& agent : *agents) {
            if (retire(static_cast<int>(agent.getint64(EVGui::utf8IdNameFields::id)))) continue;
            call.event << agent.getstring(EVGui::utf8IdNameFields::name).c_str();
            return call.fail(call.event.evPrintf(Msg::UpdateAgentNotDeleted));
        }
        return call.respondGeneric();
    });
    return 0;
}
