// An update agent's (software cache's) settings stored, or an operation run on
// its cache.

#include "Db/Cursor/getPatchUpdateAgentInfo.h"
#include "Db/Proc/GetPatchMultiCacheInfo.h"
#include "Db/Proc/SetPatchUAContentConfig.h"
#include "Db/Proc/SetPatchUpdateAgentInfo.h"
#include "Db/Tbl/PatchUpdateAgentInfo.h"
#include "catalogue/AuditAlert.h"
#include "catalogue/AuditCondition.h"
#include "catalogue/CacheStatus.h"
#include "catalogue/SoftwareCacheOperation.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "framework/FrameTransaction.h"
#include "framework/StoredInput.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/UpdatePatches.h"
#include "platform/entity/ServiceRecords.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLEncoder.h"
#include "platform/msg/XMLSerializationSupport.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"
#include "tools/ToolsHandlers.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char kTag[] = "EvAppMgr::onMsgSetUpdateAgentInfo";
namespace Request = EVGui::SetUpdateAgentInfoReqFields;
namespace Agent = EVGui::UpdateAgentInfoFields;
namespace Account = Common::UserPasswordFields;

constexpr long long kEnabledFlag = 1, kAutoSyncFlag = 2, kLocalDriveFlag = 4;
// The longest password text the agent's row takes, as the request carries it.
constexpr size_t kMaxPasswordLength = 4103;
// The buffer of the central server's host name.
constexpr unsigned long kHostNameSize = 5120;
// The central server's own client, whose cache the other caches follow.
constexpr int kServerClient = 2;
// The isolation of the read of the central cache's contents (read uncommitted).
constexpr unsigned int kReadUncommitted = 4;
constexpr int kNoRow = 100, kMoreRows = 1004;

// The caller must manage the server's software updates, as the sibling
// settings requests ask.
bool mayManageServer(XmlCall& call) {
    return call.security.canManageRarazize(call.userId, static_cast<long>(KZHalvornInfo::kLocalHalvornId)) == 1;
}

constexpr auto kSetUpdateAgentInfo = XmlFrame::console(kTag).rights(mayManageServer);

// The optimal-sync setting as stored (0 when absent) and whether the mode is
// on: it is unless the setting is present and 0.
struct OptimalSync {
    int raw = 0;
    bool on = true;
};

OptimalSync readOptimalSync() {
    KZPlatformInfo platform;
    platform.setFocus(KZPI_Focus::getFocus());
    int value = 0;
    OptimalSync sync;
    if (platform.getNumber("UpdateFlags", "nPerformOptimalSyncup", &value)) sync = {value, value != 0};
    return sync;
}

struct OperationKind {
    long long operation;
    const char* label;
    unsigned long comment;
};
constexpr OperationKind kOperations[] = {
    {SoftwareCacheOperation::DeleteContents, "Delete Software Cache", Msg::SoftwareCacheDeleteOperation},
    {SoftwareCacheOperation::Sync, "Sync Software Cache", Msg::SoftwareCacheSyncOperation},
    {SoftwareCacheOperation::Test, "Test Software Cache", Msg::SoftwareCacheTestOperation},
    {SoftwareCacheOperation::ServerInfoSync, "OQ Sync Software Cache Info", Msg::SoftwareCacheInfoSyncOperation},
};

const OperationKind* operationKind(long long operation) {
    for (const OperationKind& kind : kOperations)
        if (kind.operation == operation) return &kind;
    return nullptr;
}

// An item to delete must stay inside the cache: no absolute name (a root, a
// drive or a share) and no ".." component.
bool insideCache(const std::string& item) {
    if (item.empty() || item[0] == '/' || item[0] == '\\' || (item.size() > 1 && item[1] == ':')) return false;
    size_t start = 0;
    while (start <= item.size()) {
        const size_t end = item.find_first_of("/\\", start);
        const std::string component = item.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (component == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

SWCacheOperation operationRecord(EVGui::SetUpdateAgentInfoReq& request, EVGui::UpdateAgentInfo& agent) {
    SWCacheOperation record;
    if (auto* client = agent.getObjectAccessor<EVGui::utf8IdName>(false, Agent::client)) {
        if (client->isSet(EVGui::utf8IdNameFields::id))
            record.clientId = static_cast<int>(client->getint64(EVGui::utf8IdNameFields::id));
        record.clientName = client->getstring(EVGui::utf8IdNameFields::name);
    }
    record.operation = static_cast<int>(agent.getint64(Agent::operation));
    record.option1 = agent.getint64(Agent::option1) != 0;
    record.option2 = agent.getint64(Agent::option2) != 0;
    record.cachePath = agent.getstring(Agent::cachePath);
    if (auto* account = agent.getObjectAccessor<Common::UserPassword>(false, Agent::account))
        record.credentials = *account;
    if (record.operation == SoftwareCacheOperation::DeleteContents)
        if (const std::vector<std::string>* items = request.getliststring(Request::items, false))
            record.items.assign(items->begin(), items->end());
    return record;
}

// The operation steps: the operation handed to the update library, its
// answer, and the alert's comment once a target is named.
long runOperation(XmlCall& call, EVGui::SetUpdateAgentInfoReq& request, EVGui::UpdateAgentInfo& agent,
                  EvAlertEx& alert) {
    SWCacheOperation record = operationRecord(request, agent);
    // Chosen on the number as carried: one beyond 32 bits is no operation.
    const OperationKind* kind = operationKind(agent.getint64(Agent::operation));
    if (!kind) {
        EvDebug::Error(kTag, "%s", "Unrecognized software cache operation");
        return call.fail(std::string());
    }
    if (!record.clientName.empty()) {
        EvDebug::Debug(kTag, "Performing [%s] operation on software agent [%s].", kind->label,
                       record.clientName.c_str());
    } else if (record.clientId == kServerClient) {
        EvDebug::Debug(kTag, "Performing [%s] operation on Ostrand Cache.", kind->label);
    } else {
        EvDebug::Error(kTag, "No software agent passed. [%s] operation requires software agent selection.",
                       kind->label);
        return call.fail(std::string());
    }
    for (const std::string& item : record.items)
        if (!insideCache(item)) {
            EvDebug::Error(kTag, "The item [%s] is not inside the software cache.", item.c_str());
            return call.fail(Msg::SoftwareCacheItemRefused);
        }
    alert.SetComments(kind->comment);
    CKZPatchesUpdateDBServer updates;
    std::string scratch;
    unsigned long messageId = 0;
    if (!updates.PerformOperationOnSWAgentCache(record, scratch, messageId)) {
        EvDebug::Error(kTag, "%s", "Selected software cache operation failed.");
        return messageId ? call.fail(messageId) : call.fail(std::string());
    }
    EvDebug::DebugLvl(kTag, 2, "[%s] operation succeeded.", kind->label);
    return messageId == 0 ? call.respondGeneric() : call.respondGeneric(call.event.evPrintf(messageId));
}

// The stored form of the password the request carries, refused when longer
// than the agent's row takes; every password field of the request is then
// in its stored form.
long sealPassword(XmlCall& call, EVGui::SetUpdateAgentInfoReq& request) {
    auto* account = request.getObjectAccessor<EVGui::UpdateAgentInfo>(true, Request::agent)
                        ->getObjectAccessor<Common::UserPassword>(false, Agent::account);
    if (!account || !account->isSet(Account::password)) return 0;
    if (account->getpstringobjectByRef(Account::password).value.size() > kMaxPasswordLength) {
        EvDebug::Error(kTag, "%s", "The password is longer than the update agent's row takes.");
        return call.fail(Msg::UpdateAgentPasswordTooLong);
    }
    if (!EvExternal(0).preProcessXMLStringForPassword(call.info, request, call.xml)) {
        EvDebug::Error(kTag, "%s", "The password could not be sealed for storage.");
        return call.fail(Msg::UpdateAgentPasswordNotSealed);
    }
    return 0;
}

// The first id of the request that its field takes but that names no entity
// (the agent's client, an entity associated or dissociated): which one it is,
// null when none.
const char* idNamingNothing(EVGui::UpdateAgentInfo& agent, EVGui::UpdateAgentAssociations* associations,
                            long long& id) {
    id = agent.getObjectAccessor<EVGui::utf8IdName>(true, Agent::client)->getint64(EVGui::utf8IdNameFields::id);
    if (!isEntityId(id)) return "client";
    namespace Lists = EVGui::UpdateAgentAssociationsFields;
    for (const FkField* field : {&Lists::associate, &Lists::dissociate}) {
        auto* list = associations ? associations->getlistobject<EVGui::utf8IdTypeName>(*field, false) : nullptr;
        for (size_t k = 0; list && k < list->size(); ++k)
            if (!isEntityId(id = (*list)[k].getint64(EVGui::utf8IdTypeNameFields::id))) return "associated entity";
    }
    return nullptr;
}

// The refusal of the first text of the agent that its row cannot hold (the
// password as it is stored, sealed); empty when every one fits.
std::string wideAgentText(EVGui::UpdateAgentInfo& agent) {
    auto* account = agent.getObjectAccessor<Common::UserPassword>(false, Agent::account);
    const std::string userName = account ? account->getstring(Account::userName) : std::string();
    const std::string_view password = account && account->isSet(Account::password)
                                          ? std::string_view(account->getpstringobjectByRef(Account::password).value)
                                          : std::string_view();
    return widthRefusal({
        {"cache path", agent.getstring(Agent::cachePath), sizeof PatchUpdateAgentInfo_t::cachePath},
        {"user name", userName, sizeof PatchUpdateAgentInfo_t::username},
        {"password's stored form", password, sizeof PatchUpdateAgentInfo_t::passwd},
        {"share name", agent.getstring(Agent::swSharePath), sizeof PatchUpdateAgentInfo_t::SWSharePath},
    });
}

// The storing steps.
class AgentStore {
public:
    AgentStore(XmlCall& call, EVGui::UpdateAgentInfo& agent, const OptimalSync& sync)
        : m_call(call), m_agent(agent), m_sync(sync) {
        const long long flags = agent.getint64(Agent::flags);
        m_enabled = (flags & kEnabledFlag) != 0;
        m_autoSync = (flags & kAutoSyncFlag) != 0;
        m_localDrive = (flags & kLocalDriveFlag) != 0;
        m_clientId = static_cast<int>(
            agent.getObjectAccessor<EVGui::utf8IdName>(true, Agent::client)->getint64(EVGui::utf8IdNameFields::id));
    }

    long store(EVGui::UpdateAgentAssociations* associations) {
        KZPI_Rarazizer platform;
        platform.setFocus(KZPI_Focus::getFocus());
        std::vector<char> serverHost(kHostNameSize, '\0');
        platform.getRarazizeHostName(serverHost.data(), kHostNameSize);
        shareLocalCache(serverHost.data());
        // The agent, its content configuration, its mark and its associations: all or none.
        FrameTransaction& tran = m_call.transaction();
        std::string error;
        long status = tran.startOwned(&error, kTag);
        if (status == 0) {
            if (long failed = storeRows(associations)) {
                tran.rollback();
                return failed;
            }
            status = tran.commitOwned(&error, kTag);
        }
        if (status != 0) {
            EvDebug::Error(kTag, "The update agent of client [%d] cannot be stored: %s", m_clientId, error.c_str());
            return m_call.fail(std::string());
        }
        return m_call.respondGeneric();
    }

private:
    // 0 when every row was written, else the failure's answer.
    long storeRows(EVGui::UpdateAgentAssociations* associations) {
        int modified = 0;
        if (!storeAgent(modified)) return m_call.fail(std::string());
        if (long failed = storeContentConfig()) return failed;
        EvDebug::DebugLvl(kTag, 7, "PatchUAContentConfigs updated for remote cache in client: %d", m_clientId);
        const int agentId = agentIdOfClient();
        bool written = true;
        if (agentId != 0) written = pointClientAt(m_clientId, agentId);
        if (modified == 0) written = markNewAgentInSync(agentId) && written;
        if (associations) written = associate(*associations, agentIdOfClient()) && written;
        return written ? 0 : m_call.fail(Msg::GUIMSG_GENERIC_FAILURE);
    }

    // A local-drive cache is shared by the client's update service; a failed
    // share drops the share name and the store goes on.
    void shareLocalCache(const char* serverHost) {
        const std::string shareName = m_agent.getstring(Agent::swSharePath);
        if (!m_localDrive || shareName.empty()) return;
        UpdatePatches::ShareSoftwareCache share;
        share.setstring(UpdatePatches::ShareSoftwareCacheFields::shareName, shareName);
        share.setstring(UpdatePatches::ShareSoftwareCacheFields::cacheFolder, m_agent.getstring(Agent::cachePath));
        KZClient client(static_cast<unsigned long>(m_clientId));
        std::string clientHost;
        client.getNetworkHostnameMangled(clientHost, nullptr);
        unsigned long platformTypes = 0;
        client.getORdPlatformTypes(platformTypes, false, nullptr);
        const bool typed = platformTypes != 0;
        CKZPatchesUpdateDBServer service(serverHost, 1, clientHost.c_str(), typed ? 2 : 4, nullptr, 0, typed ? 4 : 2,
                                         false);
        UpdatePatches::GenericResponse answer;
        if (service.SendAndReceiveXMLMsg(&share, &answer)) return;
        EvDebug::Error(kTag, "Failed to create/assign permissions to [%s]", shareName.c_str());
        EvDebug::Error(kTag, "%s", service.lastError().c_str());
        m_agent.setstring(Agent::swSharePath, std::string());
    }

    bool storeAgent(int& modified) {
        std::string userName, password;
        if (auto* account = m_agent.getObjectAccessor<Common::UserPassword>(false, Agent::account)) {
            userName = account->getstring(Account::userName);
            if (account->isSet(Account::password)) password = account->getpstringobjectByRef(Account::password).value;
        }
        SetPatchUpdateAgentInfo agentRow(nullptr);
        agentRow.setValues(m_clientId, m_localDrive, m_enabled, m_autoSync, m_agent.getstring(Agent::cachePath).c_str(),
                           userName.c_str(), password.c_str(), 0, m_agent.getstring(Agent::swSharePath).c_str());
        if (const int status = getOneRow(&agentRow, false, -1, 0)) {
            EvDebug::Error(kTag, "ErrorCode [%d] Failed to Modify/Insert from PatchUpdateAgentInfo", status);
            return false;
        }
        modified = agentRow.getDataPtr()->oModified;
        return true;
    }

    long storeContentConfig() {
        if (const int code = XMLSerializationSupport::initialize())
            EvDebug::Error(kTag, "ErrorCode [%d] in initializing serializer for PatchUAContentConfigs.", code);
        EvDebug::DebugLvl(kTag, 7, "Before serializing incoming request for Client: %d", m_clientId);
        std::string configs;
        const auto* content = m_agent.getObjectAccessor<EVGui::PatchUAContentConfigs>(true, Agent::contentConfigs);
        if (const int code = XMLEncoder().serialize(*content, configs, true)) {
            EvDebug::Error(kTag, "ErrorCode [%d] returned from serializing PatctUAContentConfigs.", code);
            return m_call.fail(Msg::GUIMSG_XML_SERIAL_FAILED_ERR);
        }
        EvDebug::DebugLvl(kTag, 7, "Serialized PatchUAContentConfigs to Database : %s", configs.c_str());
        SetPatchUAContentConfig config(nullptr);
        config.setValues(1, configs.c_str(), m_sync.raw);
        EvDebug::DebugLvl(kTag, 7, "%s", "Before calling stored procedure");
        if (const int status = getOneRow(&config, false, -1, 0)) {
            EvDebug::Error(kTag, "ErrorCode [%d] Failed to Modify/Insert from PatchUAContentConfigs", status);
            return m_call.fail(std::string());
        }
        return 0;
    }

    // The id of the client's agent row, deleted or not; 0 without one.
    int agentIdOfClient() {
        GetPatchUpdateAgentInfo rows(nullptr);
        rows.setValues(m_clientId, 1);
        return getOneRow(&rows, false, -1, 0) == 0 ? rows.getDataPtr()->id : 0;
    }

    static bool pointClientAt(int clientId, int agentId) {
        if (ClientProperties(static_cast<unsigned long>(clientId))
                .setUpdateCacheAgentId(static_cast<unsigned long>(agentId)) == 0)
            return true;
        EvDebug::Error(kTag, "The update agent of client [%d] cannot be set to [%d].", clientId, agentId);
        return false;
    }

    static bool pointGroupAt(int groupId, int agentId) {
        if (ClientGroupUpdateAgent(static_cast<unsigned long>(groupId))
                .setClientGroupUA(static_cast<unsigned long>(agentId), nullptr) == 0)
            return true;
        EvDebug::Error(kTag, "The update agent of client group [%d] cannot be set to [%d].", groupId, agentId);
        return false;
    }

    // A new agent starts in sync while the central server's cache holds
    // nothing of its release and operating system; false when that cannot
    // be read or the mark cannot be stored.
    bool markNewAgentInSync(int agentId) {
        KZClient server(static_cast<unsigned long>(kServerClient));
        unsigned long release = 0, osId = 0;
        server.getReleaseId(release, nullptr);
        server.getOperatingSystemId(osId, nullptr);
        GetPatchMultiCacheInfo cache(nullptr);
        cache.setIsolationType(kReadUncommitted);
        cache.setValues(kServerClient, static_cast<int>(release), static_cast<int>(osId), 0, 0);
        const int status = getOneRow(&cache, false, -1, 0);
        if (status == 0 || status == kMoreRows) return true;
        if (status != kNoRow) {
            EvDebug::Error(kTag, "ErrorCode [%d] reading the contents of the central cache", status);
            return false;
        }
        PatchUpdateAgentInfo agents(nullptr);
        agents.setWhere("id = %d", agentId);
        if (const int failed = agents.rowUpdate("InSyncWithOQ = %d", 1)) {
            EvDebug::Error(kTag, "ErrorCode [%d] Failed to update cache status for updateAgent with ID[%d]", failed,
                           agentId);
            return false;
        }
        return true;
    }

    bool associate(EVGui::UpdateAgentAssociations& lists, int agentId) {
        namespace Lists = EVGui::UpdateAgentAssociationsFields;
        namespace Entity = EVGui::utf8IdTypeNameFields;
        bool written = true, associated = false;
        const auto point = [&](EVGui::utf8IdTypeName& entity, int agent) {
            const int id = static_cast<int>(entity.getint64(Entity::id));
            written =
                (entity.getint64(Entity::type) != 0 ? pointGroupAt(id, agent) : pointClientAt(id, agent)) && written;
        };
        if (auto* list = lists.getlistobject<EVGui::utf8IdTypeName>(Lists::associate, false))
            for (EVGui::utf8IdTypeName& entity : *list) {
                if (m_sync.on) {
                    EvDebug::DebugLvl(kTag, 2, "%s",
                                      "Few clients are associated with the remote cache. Cache status will be set as "
                                      "invalid so that the sync will be performed on optimal sync mode.");
                    associated = true;
                }
                point(entity, agentId);
            }
        if (auto* list = lists.getlistobject<EVGui::utf8IdTypeName>(Lists::dissociate, false))
            for (EVGui::utf8IdTypeName& entity : *list) point(entity, 0);
        if (m_sync.on && associated) {
            EvDebug::DebugLvl(kTag, 2, "%s",
                              "Setting the remote cache status to invalid so that the sync will be performed.");
            written = CKZPatchesUpdateDBServer().SetUpdateAgentCacheStatus(m_clientId, 0, CacheStatus::Invalid, true,
                                                                           true) == 0 &&
                      written;
        }
        return written;
    }

    XmlCall& m_call;
    EVGui::UpdateAgentInfo& m_agent;
    const OptimalSync& m_sync;
    bool m_enabled = false, m_autoSync = false, m_localDrive = false;
    int m_clientId = 0;
};

}  // namespace

long ToolsHandlers::onMsgSetUpdateAgentInfo(MessageInfo* info, std::string& xml) {
    const OptimalSync sync = readOptimalSync();
    EVGui::SetUpdateAgentInfoReq request;
    EvAlertEx alert;
    runXmlFrame(kSetUpdateAgentInfo, info, xml, &request, [&](XmlCall& call) -> long {
        alert.setWhomId(static_cast<long>(call.userId), nullptr);
        alert.setAlert(AuditAlert::ServerSettingsChanged, nullptr);
        alert.setCondition(AuditCondition::SettingsChanged);
        if (long refused = sealPassword(call, request)) return refused;
        auto* agent = request.getObjectAccessor<EVGui::UpdateAgentInfo>(true, Request::agent);
        auto* associations = request.getObjectAccessor<EVGui::UpdateAgentAssociations>(false, Request::associations);
        long long id = 0;
        if (const char* what = idNamingNothing(*agent, associations, id)) {
            EvDebug::Error(kTag, "The %s id [%lld] names no entity.", what, id);
            return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
        }
        if (agent->getint64(Agent::operation) != SoftwareCacheOperation::StoreSettings)
            return runOperation(call, request, *agent, alert);
        if (const std::string refusal = wideAgentText(*agent); !refusal.empty()) {
            EvDebug::Error(kTag, "%s", refusal.c_str());
            return call.fail(refusal);
        }
        return AgentStore(call, *agent, sync).store(associations);
    });
    if (alert.getEventMsgCount() > 0) alert.sendAlert(0, 0, 0);
    return 0;
}
