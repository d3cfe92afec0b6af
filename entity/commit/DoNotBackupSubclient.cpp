// The special subclient of a backup set whose content is what its agent
// leaves out (of backup, migration, archiving or content indexing): found by
// its fixed name, created hidden when missing, and answered with its id and
// name, the backup set's time of change and, for the agents whose content is
// a list of agent properties, that content.

#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/DoNotBackup.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/security/EvSecurityCheck.h"
#include "subclient/ReservedSubclient.h"

#include <cstdint>
#include <cstring>
#include <list>
#include <string>

namespace {

struct MsgGetDoNotBackupSubClient {
    uint32_t requestValue[2];
    uint32_t halvornId, clientId, appType, instanceId, backupSetId;
};

constexpr const char* kTag = "EvAppMgr::onMsgGetDoNotBackupSubClient";
constexpr unsigned long kServerHalvorn = 2;
constexpr int kSubclientLimitReached = 50241;
constexpr size_t kNameBufferSize = 1024;
constexpr size_t kSqlDatabaseRecordSize = 1296;
constexpr size_t kSqlDatabaseNameOffset = 16;
const char* const kListFailure = "Get Sub Client List Failed";
const char* const kLookupFailure = "Subclient configuration lookup failed.";

void serverHalvornForZero(MsgGetDoNotBackupSubClient& r) {
    if (r.halvornId == 0) r.halvornId = kServerHalvorn;
}

constexpr auto kGetDoNotBackupSubClient = LegacyFrame<MsgGetDoNotBackupSubClient>::tagged(kTag)
                                              .replies(ReplyCode::DoNotBackupSubclient)
                                              .checksSession()
                                              .defaults(serverHalvornForZero);

// The fixed name of the agent's special subclient, as it fits a name buffer.
std::string specialName(unsigned long appType) {
    return std::string(reservedSubclientName(appType)).substr(0, kNameBufferSize - 1);
}

// The id of the subclient named exactly `name`, or 0.
unsigned long findByName(const std::list<unsigned long>& ids, const std::list<std::string>& names,
                         const std::string& name) {
    auto id = ids.begin();
    for (auto entry = names.begin(); entry != names.end() && id != ids.end(); ++entry, ++id) {
        EvDebug::DebugLvl(kTag, 7, "subclient name [%s], id [%lu]", entry->c_str(), *id);
        if (*entry == name) return *id;
    }
    return 0;
}

// Fails the request with `text` after its error line.
long refuse(LegacyCall& call, const std::string& text) {
    call.event().Error(kTag, "%s", text.c_str());
    call.fail(text);
    return 0;
}

// The SQL Server databases of the subclient, one record each, then the end item; false when unread.
bool sendSqlDatabases(LegacyItems& items, Subclient& subclient, uint32_t subclientId) {
    PropertiesList properties;
    // The list is the stored one only once the subclient is read.
    if (subclient.lookup() != 0 || subclient.getProperties(properties) != 0) return false;
    for (const ApplProperty* property : properties) {
        if (property->getType() != MSSQLDBProperty::kTypeCode) continue;
        const MSSQLDBProperty database(*property);
        char record[kSqlDatabaseRecordSize] = {};
        const int32_t dbId = static_cast<int32_t>(database.getDBId());
        std::memcpy(record, &dbId, sizeof dbId);
        const std::string& name = database.getDBName();
        std::memcpy(record + kSqlDatabaseNameOffset, name.data(),
                    std::min(name.size(), kSqlDatabaseRecordSize - kSqlDatabaseNameOffset - 1));
        items.addBytes(Item::SqlDatabaseRecord, record, sizeof record);
    }
    items.addEnd(subclientId);
    return true;
}

void sendVirtualMachineContent(LegacyItems& items, VirtualServerSubclientConfiguration& conf, uint32_t subclientId) {
    EvDebug::DebugLvl(kTag, 1, "Sending VS Do not backup Subclient[%lu] Data.",
                      static_cast<unsigned long>(subclientId));
    std::string dynamicContent, diskFilters;
    conf.getVMDynamicContent(dynamicContent);
    items.addBig(Item::VmDynamicContent, dynamicContent);
    EvDebug::DebugLvl(kTag, 1, "Sending VS Do not backup VM_DYNAMIC_CONTENT_ITEM Data:[%s]", dynamicContent.c_str());
    conf.getVMDiskFilters(diskFilters);
    items.addBig(Item::VmDiskFilters, diskFilters);
    EvDebug::DebugLvl(kTag, 1, "Sending VS Do not backup VM_DISKFILTER_ITEM Data:[%s].", diskFilters.c_str());
    items.addEnd(subclientId);
}

// Creates the special subclient, hidden, in one transaction; false after the
// failure answer, with nothing created.
bool createSpecialSubclient(LegacyCall& call, const MsgGetDoNotBackupSubClient& r, const std::string& name,
                            unsigned long& subclientId) {
    EvDebug::DebugLvl(kTag, 7, "Creating subclient named [%s]", name.c_str());
    EvSecurityCheck security(call.requestValue());
    if (security.canManageApplication(call.userId(), r.halvornId, r.clientId, r.appType, r.instanceId, r.backupSetId,
                                      0) != 1)
        return refuse(call, security.getResponseString()) != 0;
    const std::string failure = "Could not create subclient named [" + name + "].";
    FrameTransaction& tran = call.transaction();
    const TransactionScope scope(tran);
    if (tran.start() != 0) return refuse(call, failure) != 0;
    AppIdInfo ids;
    ids.halvornId = r.halvornId;
    ids.clientId = r.clientId;
    ids.appTypeId = r.appType;
    ids.instanceId = r.instanceId;
    ids.backupSetId = r.backupSetId;
    ids.subclientName = name;
    ApplicationId identity;
    identity.setAppIdInfo(ids);
    const int status = identity.createApplicationId(tran);
    if (status == kSubclientLimitReached) {
        EvDebug::Error(kTag, "%s", "Maximum number of subClients for this Rarazize has been reached.");
        call.fail(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
        return false;
    }
    SubclientConf* subclient = status == 0 ? identity.getSubclient() : nullptr;
    if (!subclient || subclient->lookup(tran) != 0 || subclient->setHidden(tran) != 0 || subclient->update(tran) != 0 ||
        tran.commit() != 0) {
        tran.rollback();
        return refuse(call, failure) != 0;
    }
    identity.getAppIdInfo(ids);
    subclientId = static_cast<unsigned long>(ids.subclientId);
    return true;
}

// The viewed configuration, or null after the lookup failure line.
template <class Conf>
Conf* configuration(SubclientConf* subclient) {
    auto* conf = dynamic_cast<Conf*>(subclient);
    if (!conf) EvDebug::Error(kTag, "%s", kLookupFailure);
    return conf;
}

// The content of an existing special subclient by its agent, each group with
// its end item; false when the SQL Server databases cannot be read.
bool sendSpecialContent(EntityCommitHandlers& manager, LegacyItems& items, unsigned long halvornId,
                        unsigned long appType, ApplicationId& identity, uint32_t subclientId) {
    SubclientConf* subclient = identity.getSubclient();
    if (AppTypeSet::sqlDatabaseContentAgents(appType))
        return subclient && sendSqlDatabases(items, *subclient, subclientId);
    if (!subclient || subclient->lookup() != 0) {
        EvDebug::Error(kTag, "%s", kLookupFailure);
        return true;
    }
    if (AppTypeSet::lotusNotesDbAgents(appType)) {
        EntityLookupHandlers::of(manager.app())
            .lookupLotusNotesDbSubClients(halvornId, appType, identity, *subclient, true);
    } else if (AppTypeSet::lotusNotesDocAgents(appType)) {
        EntityLookupHandlers::of(manager.app())
            .lookupLotusNotesDocSubClients(halvornId, appType, identity, *subclient, true);
    } else if (AppTypeSet::groupwiseAgents(appType)) {
        if (auto* conf = configuration<GroupwiseSubclient>(subclient))
            EntityLookupHandlers::of(manager.app())
                .lookupNetwareGroupwiseContent(halvornId, appType, identity, *conf, true);
    } else if (AppTypeSet::sharePointV2ContentAgents(appType)) {
        if (auto* conf = configuration<MsExchangeSubclient>(subclient)) {
            EntityLookupHandlers::of(manager.app())
                .lookupSharepointV2DBContent(halvornId, appType, identity, *conf, true);
            items.addEnd(subclientId);
        }
    } else if (appType == AppType::VirtualServer) {
        if (auto* conf = configuration<VirtualServerSubclientConfiguration>(subclient))
            sendVirtualMachineContent(items, *conf, subclientId);
    } else if (auto* conf = dynamic_cast<MsExchangeSubclient*>(subclient)) {
        EntityLookupHandlers::of(manager.app()).lookupMailboxContent(halvornId, appType, identity, *conf, true);
    }
    return true;
}

}  // namespace

long EntityCommitHandlers::onMsgGetDoNotBackupSubClient(MessageInfo* info) {
    return runLegacyFrame(
        *this, kGetDoNotBackupSubClient, info, [&](LegacyCall& call, const MsgGetDoNotBackupSubClient& r) -> long {
            const std::string name = specialName(r.appType);
            std::list<unsigned long> ids;
            std::list<std::string> names;
            if (ClientApplicationList::getSubclientList(ids, names, r.appType, r.backupSetId, nullptr, 0) != 0)
                return refuse(call, kListFailure);
            unsigned long subclientId = findByName(ids, names, name);
            const bool created = subclientId == 0;
            if (created && !createSpecialSubclient(call, r, name, subclientId)) return 0;

            LegacyItems& items = call.items();
            items.addRecord(Item::SubclientEntry, static_cast<uint32_t>(subclientId), name);
            ApplicationId identity(r.halvornId, r.clientId, r.appType, r.instanceId, r.backupSetId, subclientId);
            identity.getApplicationId();
            BackupSet* backupSet = identity.getBackupSet();
            long modified = 0;
            const int timeStatus = backupSet ? backupSet->getmodifiedTime(modified) : kEntityNotFound;
            if (timeStatus != 0)
                return refuse(call, "ErrorCode [" + std::to_string(timeStatus) + "] returned from getmodifiedTime.");
            items.addInt(Item::BackupSetModifiedTime, static_cast<uint32_t>(modified));
            EvDebug::Debug(kTag, "returned timestamp [%u] to GUI", static_cast<unsigned>(modified));
            const uint32_t endPayload = static_cast<uint32_t>(subclientId);
            if (created) {
                items.addEnd(endPayload);
                return 0;
            }
            if (!sendSpecialContent(*this, items, r.halvornId, r.appType, identity, endPayload))
                return refuse(call, kLookupFailure);
            return 0;
        });
}
