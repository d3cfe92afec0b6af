// The older agent-type items: Exchange restore messages and journal
// threshold, description and time zone, content-index flags, Lotus Notes
// document names, the credentials of the NAS, NetWare, directory,
// replication, SharePoint, Exchange and data-migrator agents, the storage
// policy of the content-indexing subclient and the backup level of every
// subclient of the agent.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/MailAgentPages.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/AppTypeItemSupport.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/FrameTransaction.h"
#include "framework/ReleaseCheck.h"
#include "platform/base/TimeZoneRecords.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/BackupContent.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/ContentRecords.h"
#include "subclient/EvSubClient.h"

#include <strings.h>

#include <cstring>

namespace {

using namespace app_type_items;

constexpr unsigned long kEightZeroRelease = 13;
constexpr int kSubclientLimitReached = 50241;
constexpr int kFullBackupTime = 1, kIncrementalBackupTime = 2, kBackupLevelReason = 5;

// The request's Exchange mailbox instance (its database instance when not
// `mailbox`), looked up.
std::unique_ptr<MsExchangeMBoxInstance> lookedUpExchange(R& r, bool mailbox = true) {
    if (mailbox) return exchangeInstance(r);
    return exchangeInstance<MsExchangeDbInstance>(r);
}

// A restore-in-progress message of the Exchange instance.
template <Getter<MsExchangeMBoxInstance, std::string> Get, Setter<MsExchangeMBoxInstance, std::string> Set,
          uint32_t Comment>
ItemEnd restoreMessage(R& r) {
    static constexpr const char* kNames[] = {"RESTORE_PROGRESS_MSG_MAG_LIB_ITEM", "RESTORE_PROGRESS_MSG_TAPE_LIB_ITEM",
                                             "RESTORE_PROGRESS_MSG_MEDIA_OUT_LIB_ITEM"};
    static constexpr const char* kGetters[] = {"getRestoreInProgressMessage_Magnetic",
                                               "getRestoreInProgressMessage_Tape",
                                               "getRestoreInProgressMessage_Offline"};
    const size_t which = Comment - 0x530000FA;
    if (!AppTypeSet::restoreMessageAgents(r.appType)) {
        r.event.DebugLvl(kTag, 7, "Received unexpected [%s] for appType[%ld].", kNames[which],
                         static_cast<long>(r.appType));
        return ItemEnd::Next;
    }
    const std::unique_ptr<MsExchangeMBoxInstance> owned = lookedUpExchange(r);
    MsExchangeMBoxInstance& instance = *owned;
    const std::string wanted = r.text();
    std::string stored;
    if (int rc = (instance.*Get)(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from %s.", rc, kGetters[which]);
        return ItemEnd::Next;
    }
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = (instance.*Set)(wanted, nullptr)) return notStored(r, nullptr, rc);
    r.recordChange(Comment, stored, wanted);
    return ItemEnd::Next;
}

ItemEnd description(R& r) {
    KZApplicationType& agent = *newAgent<KZApplicationType, true>(r);
    const std::string wanted = r.text();
    std::string stored;
    agent.getUserDescription(stored, nullptr);
    if (strcasecmp(stored.c_str(), wanted.c_str()) == 0) return ItemEnd::Next;
    agent.setUserDescription(wanted, nullptr);
    r.auditContainer.SetMessageID(0x55000201, true);
    r.auditContainer << stored << wanted;
    r.audit.addGUIAuditParam(r.auditContainer, 0, 0, nullptr, nullptr);
    return ItemEnd::Next;
}

ItemEnd journalThreshold(R& r) {
    const std::unique_ptr<MsExchangeMBoxInstance> owned = lookedUpExchange(r);
    MsExchangeMBoxInstance& instance = *owned;
    const int wanted = static_cast<int>(r.number());
    int stored = 0;
    if (int rc = instance.getJournalMailBoxThreshold(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from getJournalMailBoxThreshold.", rc);
        return ItemEnd::Next;
    }
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = instance.setJournalMailBoxThreshold(wanted, nullptr))
        return notStored(r, "Error [%d] returned from setJournalMailBoxThreshold.", rc);
    r.recordChange(0x530000F3, stored, wanted);
    return ItemEnd::Next;
}

// The zone is written in every case; a change of a named zone is commented.
ItemEnd timeZone(R& r) {
    TimeZoneItem item;
    std::memcpy(&item, r.value, std::min<size_t>(r.itemLength, sizeof item));
    item.text[sizeof item.text - 1] = '\0';
    TimeZoneData wanted;
    tziTOtzd(&item, &wanted);
    KZApplicationType& agent = *newAgent<KZApplicationType, true>(r);
    TimeZoneData stored;
    agent.getTimeZone(stored, nullptr);
    if (stored.name[0] != '\0' && std::strcmp(stored.name, wanted.name) != 0)
        r.comment(0x530000CE, std::string(stored.name), std::string(wanted.name));
    agent.setTimeZone(wanted, nullptr);
    return ItemEnd::Next;
}

ItemEnd stubsLocation(R& r) {
    if (r.appType != AppType::NetAppDataMigrator) return ItemEnd::Next;
    ApplicationTypeNTAPDataMigrator& agent = *r.agent<ApplicationTypeNTAPDataMigrator>(true);
    const std::string wanted = r.text();
    return changeSetting<ApplicationTypeNTAPDataMigrator, std::string>(
        r, agent, &ApplicationTypeNTAPDataMigrator::getStubsLocation,
        &ApplicationTypeNTAPDataMigrator::setStubsLocation, wanted, "Error [%d] returned from getStubsLocation.",
        nullptr, [&](const std::string& stored) { r.recordChange(0x530000EC, stored, wanted); });
}

// Recorded even when unchanged; written only when different.
ItemEnd maxSnapshotCache(R& r) {
    ApplicationTypeImageWindowFS& agent = *r.agent<ApplicationTypeImageWindowFS>(true);
    const unsigned long wanted = r.number();
    unsigned long stored = 0;
    agent.getMaxSnapshotCacheSize(stored, nullptr);
    if (stored != wanted)
        if (int rc = agent.setMaxSnapshotCacheSize(wanted, nullptr))
            return notStored(r, "Error [%d] returned from setMaxSnapshotCacheSize.", rc);
    r.recordChange(0x530001E5, stored, wanted);
    return ItemEnd::Next;
}

// A content-index flag of the frame file-system agent.
template <int (ApplicationTypeFS::*Get)(bool&, void*), int (ApplicationTypeFS::*Set)(bool, void*), uint32_t OnId>
ItemEnd contentIndexFlag(R& r) {
    static constexpr const char* kGetter = OnId == 0x530001E6 ? "isCreateNewIndex" : "isNewIndexIfFail";
    const bool wanted = r.flag();
    bool stored = false;
    if (int rc = (r.fileSystem.*Get)(stored, nullptr); rc && !R::readsAsDefault(rc))
        r.event.Error(kTag, "Error [%d] returned from %s.", rc, kGetter);
    if (stored == wanted) return ItemEnd::Next;
    (r.fileSystem.*Set)(wanted, nullptr);
    r.staged = &r.fileSystem;
    r.recordFlag(wanted ? OnId : OnId + 1, true);
    return ItemEnd::Next;
}

// The names replace those the header item emptied, on every document instance.
template <int (LotusNotesDocInstance::*Add)(BackupContent&, void*)>
ItemEnd documentName(R& r) {
    BackupContent content;
    content.addToContent(r.text());
    for (unsigned long id : r.documentInstances) {
        LotusNotesDocInstance instance(id);
        (instance.*Add)(content, nullptr);
        if (int rc = instance.update(nullptr)) return notStored(r, "Error [%d] returned from update.", rc);
    }
    if (Add == &LotusNotesDocInstance::addToDefaultViewNames)
        r.event.DebugLvl(kTag, 5, "Default view name [%s]", r.text().c_str());
    return ItemEnd::Next;
}

void setFailed(R& r, const std::string& name) {
    r.event.Error(kTag, "Unable to set [%d] [%s] = [%s]", static_cast<int>(r.itemId),
                  getMessageName(static_cast<int>(r.itemId)), name.c_str());
}

// A user name of an agent object: compared, written and recorded; a change
// adds `bit` to the change mask.
template <class Agent>
ItemEnd agentUserName(R& r, Agent& agent, Getter<Agent, std::string> get, Setter<Agent, std::string> set,
                      const char* getFailure, const std::string& name, uint64_t bit = 0) {
    std::string stored;
    if (int rc = (agent.*get)(stored, nullptr); rc && !R::readsAsDefault(rc)) r.event.Error(kTag, getFailure, rc);
    if (stored == name) return ItemEnd::Next;
    if ((agent.*set)(name, nullptr) || agent.update(nullptr)) {
        setFailed(r, name);
        return ItemEnd::Fail;
    }
    r.changeMask |= bit;
    r.recordChange(0x530000F9, stored, name);
    r.event.DebugLvl(kTag, 7, "recvd and set user name [%s]", name.c_str());
    return ItemEnd::Next;
}

ItemEnd userName(R& r) {
    std::string name;
    if (!decrypted(r, EvExternal::kUserName, name)) return ItemEnd::Next;
    const unsigned long type = r.appType;
    if (AppTypeSet::fileReplicationAgents(type)) {
        ApplicationTypeFileReplication agent(r.clientId, type);
        return agentUserName(r, agent, &ApplicationTypeFileReplication::getDestMachineUserId,
                             &ApplicationTypeFileReplication::setDestMachineUserId,
                             "Error [%d] returned from getDestMachineUserId.", name, 0x100000000000ULL);
    }
    if (type == 69) {
        ApplicationTypeMsSharePointV2DB agent(r.clientId, type);
        return agentUserName<ApplicationTypeSharePointV2Doc>(r, agent,
                                                             &ApplicationTypeSharePointV2Doc::getRemoteSQLSrvUserName,
                                                             &ApplicationTypeSharePointV2Doc::setRemoteSQLSrvUserName,
                                                             "Error [%d] returned from getRemoteSQLSrvUserName.", name);
    }
    if (type == 78) {
        if (!isClientAtOrAboveRelease(r.clientId, kEightZeroRelease, nullptr)) return ItemEnd::Next;
        const std::unique_ptr<MsExchangeMBoxInstance> owned = lookedUpExchange(r);
        MsExchangeMBoxInstance& instance = *owned;
        std::string stored;
        if (int rc = instance.getUserName(stored, nullptr); rc && !R::readsAsDefault(rc)) {
            r.event.Error(kTag, "Error [%d] returned from getUserName.", rc);
            return ItemEnd::Next;
        }
        if (stored == name) return ItemEnd::Next;
        if (int rc = instance.setUserName(name, nullptr))
            return notStored(r, "Error [%d] returned from setUserName.", rc);
        r.recordChange(0x530000E7, stored, name);
        return ItemEnd::Next;
    }
    if (type == 41) {
        ApplicationTypeGranAD& agent = *newAgent<ApplicationTypeGranAD>(r);
        return agentUserName(r, agent, &ApplicationTypeGranAD::getADUserName, &ApplicationTypeGranAD::setADUserName,
                             "Error [%d] returned from getADUserName.", name);
    }
    if (type == AppType::NetwareFileSystem || type == 86 || type == 71 || type == 83 || type == 10) {
        std::unique_ptr<ApplicationTypeNetwareFS> agent =
            type == 10 ? std::make_unique<ApplicationTypeNDS>(r.clientId, type)
                       : std::make_unique<ApplicationTypeNetwareFS>(r.clientId, type);
        return agentUserName(r, *agent, &ApplicationTypeNetwareFS::getFsUserId, &ApplicationTypeNetwareFS::setFsUserId,
                             "Error [%d] returned from getFsUserId.", name);
    }
    if (type == AppType::Nas) r.nasLogin = name;
    return ItemEnd::Next;
}

// A password's stored form, written without comparison.
template <class Agent>
ItemEnd writePassword(R& r, Agent& agent, Setter<Agent, std::string> set, const std::string& storedForm,
                      uint64_t bit = 0) {
    if ((agent.*set)(storedForm, nullptr) || agent.update(nullptr)) {
        r.event.Error(kTag, "Unable to set [%d] [%s]", static_cast<int>(r.itemId),
                      getMessageName(static_cast<int>(r.itemId)));
        return ItemEnd::Fail;
    }
    r.changeMask |= bit;
    return ItemEnd::Next;
}

ItemEnd userPassword(R& r) {
    const unsigned long type = r.appType;
    const int kind = AppTypeSet::agentPasswordAgents(type) ? EvExternal::kAgentPassword : EvExternal::kPassword;
    if (type == 78) {
        if (!isClientAtOrAboveRelease(r.clientId, kEightZeroRelease, nullptr)) return ItemEnd::Next;
        const std::unique_ptr<MsExchangeMBoxInstance> owned = lookedUpExchange(r);
        MsExchangeMBoxInstance& instance = *owned;
        return changePassword<MsExchangeMBoxInstance>(
            r, instance, &MsExchangeMBoxInstance::getUserPassword, &MsExchangeMBoxInstance::setUserPassword,
            "Error [%d] returned from getUserPassword.", nullptr, [&] { r.comment(0x530000E9, 0); });
    }
    std::string plain, storedForm;
    if (!decrypted(r, kind, plain, &storedForm)) return ItemEnd::Next;
    OPENSSL_cleanse(plain.data(), plain.size());
    if (type == AppType::NetwareFileSystem || type == 71 || type == 83 || type == 86 || type == 10) {
        std::unique_ptr<ApplicationTypeNetwareFS> agent =
            type == 10 ? std::make_unique<ApplicationTypeNDS>(r.clientId, type)
                       : std::make_unique<ApplicationTypeNetwareFS>(r.clientId, type);
        return writePassword(r, *agent, &ApplicationTypeNetwareFS::setFsUserPassword, storedForm);
    }
    if (AppTypeSet::fileReplicationAgents(type)) {
        ApplicationTypeFileReplication agent(r.clientId, type);
        return writePassword(r, agent, &ApplicationTypeFileReplication::setDestMachineUserPassword, storedForm,
                             0x200000000000ULL);
    }
    if (type == 69) {
        ApplicationTypeMsSharePointV2DB agent(r.clientId, type);
        return writePassword<ApplicationTypeSharePointV2Doc>(
            r, agent, &ApplicationTypeSharePointV2Doc::setRemoteSQLSrvUserPassword, storedForm);
    }
    if (type == 41) {
        ApplicationTypeGranAD agent(r.clientId, type);
        return writePassword(r, agent, &ApplicationTypeGranAD::setADUserPassword, storedForm);
    }
    if (type == AppType::Nas) r.nasPassword = storedForm;
    return ItemEnd::Next;
}

// The account name of the data migrator, SharePoint or Exchange agent.
ItemEnd accountName(R& r) {
    std::string name;
    if (!decrypted(r, EvExternal::kUserName, name)) return ItemEnd::Next;
    const unsigned long type = r.appType;
    if (type == AppType::NetAppDataMigrator) {
        ApplicationTypeNTAPDataMigrator& agent = *r.agent<ApplicationTypeNTAPDataMigrator>(true);
        return changeSetting<ApplicationTypeNTAPDataMigrator, std::string>(
            r, agent, &ApplicationTypeNTAPDataMigrator::getUserName, &ApplicationTypeNTAPDataMigrator::setUserName,
            name, "Error [%d] returned from getUserName.", nullptr,
            [&](const std::string& stored) { r.recordChange(0x530000E6, stored, name); });
    }
    if (type == 78 || type == 89) {
        ApplicationTypeSharePointV2Doc& agent = *newAgent<ApplicationTypeSharePointV2Doc, true>(r);
        agent.lookup(nullptr);
        std::string stored;
        if (int rc = agent.getRemoteSQLSrvUserName(stored, nullptr); rc && !R::readsAsDefault(rc)) {
            r.event.Error(kTag, "Error [%d] returned from getRemoteSQLSrvUserName.", rc);
            return ItemEnd::Next;
        }
        if (stored != name) {
            agent.setRemoteSQLSrvUserName(name, nullptr);
            if (!r.writeStaged()) return ItemEnd::Fail;
            r.recordChange(0x530000E6, stored, name);
        }
        checkInstall(r);
        return ItemEnd::Next;
    }
    const std::unique_ptr<MsExchangeMBoxInstance> owned = lookedUpExchange(r, AppTypeSet::exchangeAccountAgents(type));
    MsExchangeMBoxInstance& instance = *owned;
    std::string stored;
    if (int rc = instance.getUserName(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from getUserName.", rc);
        return ItemEnd::Next;
    }
    if (int rc = instance.setUserName(name, nullptr)) return notStored(r, "Error [%d] returned from setUserName.", rc);
    if (stored != name) r.recordChange(0x530000E7, stored, name);
    checkInstall(r);
    return ItemEnd::Next;
}

ItemEnd accountPassword(R& r) {
    const unsigned long type = r.appType;
    if (type == AppType::NetAppDataMigrator) {
        ApplicationTypeNTAPDataMigrator& agent = *r.agent<ApplicationTypeNTAPDataMigrator>(true);
        return changePassword<ApplicationTypeNTAPDataMigrator>(
            r, agent, &ApplicationTypeNTAPDataMigrator::getUserPassword,
            &ApplicationTypeNTAPDataMigrator::setUserPassword, "Error [%d] returned from getUserPassword.", nullptr,
            [&] { r.recordFlag(0x530000E8, true); });
    }
    if (type == 78 || type == 89) {
        ApplicationTypeSharePointV2Doc& agent = *newAgent<ApplicationTypeSharePointV2Doc, true>(r);
        agent.lookup(nullptr);
        return changePassword<ApplicationTypeSharePointV2Doc>(
            r, agent, &ApplicationTypeSharePointV2Doc::getRemoteSQLSrvUserPassword,
            &ApplicationTypeSharePointV2Doc::setRemoteSQLSrvUserPassword,
            "Error [%d] returned from getRemoteSQLSrvUserPassword.", nullptr, [&] {
                if (!r.writeStaged()) return;
                r.recordFlag(0x530000E8, true);
                checkInstall(r);
            });
    }
    const bool mailbox = AppTypeSet::exchangeAccountAgents(type);
    const std::unique_ptr<MsExchangeMBoxInstance> owned = lookedUpExchange(r, mailbox);
    MsExchangeMBoxInstance& instance = *owned;
    return changePassword<MsExchangeMBoxInstance>(r, instance, &MsExchangeMBoxInstance::getUserPassword,
                                                  &MsExchangeMBoxInstance::setUserPassword,
                                                  "Error [%d] returned from getUserPassword.", nullptr, [&] {
                                                      r.recordFlag(mailbox ? 0x530000E9 : 0x530000E8, true);
                                                      checkInstall(r);
                                                  });
}

// The content-indexing subclient, created in the agent's default backup set.
ItemEnd createIndexingSubclient(R& r, unsigned long halvorn, unsigned long client, unsigned long type,
                                unsigned long& subclientId) {
    unsigned long defaultSubclient = 0;
    if (ClientApplicationList::getDefaultSubclient(client, type, defaultSubclient, nullptr)) {
        r.event.DebugLvl(kTag, 5,
                         "Unable to get instance and buset in order to create Indexing subclient for client [%d] "
                         "apptype [%d]",
                         static_cast<int>(client), static_cast<int>(type));
        return r.answerAndEnd(Msg::AgentPropertiesNotSet);
    }
    AppIdInfo info;
    {
        ApplicationId defaults(halvorn, defaultSubclient);
        defaults.getAppIdInfo(info);
    }
    r.event.DebugLvl(kTag, 5,
                     "creating Indexing subclient for client [%d] apptypeid [%d], instance[%ld], backupset[%ld]",
                     static_cast<int>(client), static_cast<int>(type), static_cast<long>(info.instanceId),
                     static_cast<long>(info.backupSetId));
    AppIdInfo created;
    created.halvornId = halvorn;
    created.clientId = client;
    created.appTypeId = type;
    created.instanceId = info.instanceId;
    created.backupSetId = info.backupSetId;
    created.subclientName = IndexingSubclientName;
    ApplicationId app;
    app.setAppIdInfo(created);
    const int rc = app.createApplicationId(nullptr);
    if (rc == kSubclientLimitReached) {
        r.event.Error(kTag, "Maximum number of subClients for this Rarazize has been reached.");
        return r.answerAndEnd(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
    }
    if (rc != 0 && rc != ApplicationId::kApplicationExists) {
        r.event.Error(kTag, "Failed to create ApplicationId; error [%d]", rc);
        return r.answerAndEnd(Msg::AgentPropertiesNotSet);
    }
    if (SubclientConf* subclient = app.getSubclient()) {
        subclient->lookup(nullptr);
        subclient->setEraseBackupSubclient(nullptr);
        subclient->setDummy(nullptr);
        subclient->setDefaultSubclient(nullptr);
        if (int failed = subclient->update(nullptr)) {
            r.event.Error(kTag, "Failed to mark the Indexing subclient; error [%d]", failed);
            return r.answerAndEnd(Msg::AgentPropertiesNotSet);
        }
    }
    if (int failed = app.getAppId(subclientId)) {
        r.event.Error(kTag, "Failed to getAppId; error [%d]", failed);
        return r.answerAndEnd(Msg::AgentPropertiesNotSet);
    }
    return ItemEnd::Next;
}

// The storage policy of the content-indexing subclient. The association
// answers a refusal itself or leaves it pending for the dispatcher: only
// one of the two reaches the caller.
ItemEnd indexingStoragePolicy(R& r) {
    if (!AppTypeSet::indexingSubclientAgents(r.appType)) return ItemEnd::Next;
    const int policy = static_cast<int>(r.number());
    const unsigned long halvorn = r.header[0], client = r.header[1], type = r.header[2];
    r.event.DebugLvl(kTag, 3, "Processing [ARCHIVE_GROUP_ITEM][%d][%s] for client[%ld], appType[%ld]", policy, "",
                     static_cast<long>(r.clientId), static_cast<long>(r.appType));
    unsigned long subclientId = 0;
    const int rc = ClientApplicationList::getIndexingSubclient(client, type, subclientId, 0, nullptr);
    if (rc == ClientApplicationList::kNoIndexingSubclient) {
        if (createIndexingSubclient(r, halvorn, client, type, subclientId) == ItemEnd::Return) return ItemEnd::Return;
    } else if (rc != 0) {
        r.event.Error(kTag, "Error [%d] returned from getIndexingSubclient", rc);
        return ItemEnd::Next;
    }
    ApplicationId app(halvorn, subclientId);
    int oldPolicy = 0;
    const int result = r.subclient.addStoragePoliciesForSubclient(r.request, halvorn, &app, policy, 0,
                                                                  r.resetArchiveGroup, &oldPolicy, nullptr, true);
    r.event.DebugLvl(
        kTag, 3, "addStoragePoliciesForSubclient(sc[%ld], pol[%d]) (client[%ld], appType[%ld]) returns [%d]",
        static_cast<long>(subclientId), policy, static_cast<long>(client), static_cast<long>(type), result);
    if (result == EvSubClient::kPoliciesRefused && r.result != 100)
        r.result = r.subclient.returnResponse()[0] != '\0' ? 0 : 100;
    return ItemEnd::Next;
}

// The text of a backup level.
std::string levelText(R& r, int level) {
    const unsigned long id = level == 1   ? Msg::FullBackup
                             : level == 2 ? Msg::IncrementalBackup
                             : level == 4 ? Msg::DifferentialBackup
                                          : 0;
    char text[1024] = {};
    if (id) r.event.evPrintf(id, text, sizeof text, 0);
    return text;
}

// The next backup of a subclient is a full one.
ItemEnd forceFull(R& r, SubclientConf& subclient) {
    PropertiesList properties;
    if (subclient.getProperties(properties, nullptr)) {
        r.event.Error(kTag, "Subclient configuration lookup failed.");
        return ItemEnd::Next;
    }
    for (const ApplProperty* property : properties) {
        if (property->getType() != ExchangeDBProperty::kTypeCode) continue;
        ExchangeDBProperty database(*property);
        database.setForceFullOnNextBackup(true);
        if (int rc = subclient.setProperty(database, nullptr))
            return notStored(r, "Error [%d] returned from setProperty.", rc);
    }
    if (int rc = subclient.removeBackupTime(kFullBackupTime, kBackupLevelReason, nullptr))
        return notStored(r, "Failed to remove full backup reference time for ApplicationId, error [%d]", rc);
    r.event.DebugLvl(kTag, 3, "Forcing next backup to a full for apptype[%ld], reason[%s]",
                     static_cast<long>(r.appType), "[BACKUP_LEVEL_SET_ITEM] has changed");
    if (int rc = subclient.removeBackupTime(kIncrementalBackupTime, kBackupLevelReason, nullptr))
        return notStored(r, "Failed to remove incr backup reference time for ApplicationId, error [%d]", rc);
    return ItemEnd::Next;
}

// Every subclient's level, its forced full and its records go in one
// transaction: each write stays whole on its own (a savepoint), and the
// reads between them take no lock of their own.
ItemEnd backupLevel(R& r) {
    const int wanted = static_cast<int>(r.number());
    FrameTransaction& tran = r.call.transaction();
    const TransactionScope scope(tran);
    if (const long rc = tran.start()) {
        r.event.Error(kTag, "Failed to start transaction [%ld]", rc);
        return r.answerAndEnd(Msg::AgentPropertiesNotSet);
    }
    std::list<unsigned long> sets, flags;
    std::list<std::string> setNames;
    if (int rc = ClientApplicationList::getBackupSetList(sets, setNames, flags, r.clientId, r.appType,
                                                         r.exchangeInstance, nullptr, 1))
        r.event.Error(kTag, "Error [%d] returned from getBackupSetList.", rc);
    bool changed = false;
    int lastStored = 0;
    auto setName = setNames.begin();
    for (unsigned long set : sets) {
        const std::string name = setName != setNames.end() ? *setName++ : "";
        r.event.Error(kTag, "provisioned backup item in backup set %ld apptype layer set to %d", static_cast<long>(set),
                      wanted);
        std::list<unsigned long> ids;
        std::list<std::string> names;
        if (ClientApplicationList::getSubclientList(ids, names, r.appType, set, nullptr, 1)) {
            r.event.Error(kTag, "Get Sub Client List Failed\n");
            continue;
        }
        for (unsigned long id : ids) {
            ApplicationId app(r.halvornId, r.clientId, r.appType, r.exchangeInstance, set, id);
            unsigned long resolved = 0;
            if (app.getAppId(resolved)) {
                r.event.Error(kTag,
                              "Failed to get ApplicationId; halvorn=%ld client=%ld appType=%ld instance=%d "
                              "backupSet=%ld subClient=%ld.",
                              static_cast<long>(r.halvornId), static_cast<long>(r.clientId),
                              static_cast<long>(r.appType), static_cast<int>(r.exchangeInstance),
                              static_cast<long>(set), static_cast<long>(id));
                continue;
            }
            // One lookup serves the deletion mark, the stored level and the writes.
            MsExchangeSubclient exchange(id);
            if (exchange.lookup(nullptr)) {
                r.event.DebugLvl(kTag, 5, "[%s]: lookup in subclient %ld backup set %ld %s apptype layer failed.", kTag,
                                 static_cast<long>(id), static_cast<long>(set), name.c_str());
                continue;
            }
            bool deleted = false;
            if (int rc = exchange.isDeleted(deleted, nullptr))
                r.event.Error(kTag, "Error [%d] returned from isDeleted.", rc);
            if (deleted) continue;
            int stored = 0;
            if (int rc = exchange.getBackupLevel(stored, nullptr); rc && !R::readsAsDefault(rc))
                r.event.Error(kTag, "Error [%d] returned from getBackupLevel.", rc);
            lastStored = stored;
            const bool toFull = wanted == 1 || (wanted == 2 && stored == 4) || (wanted == 4 && stored == 2);
            if (toFull && forceFull(r, exchange) == ItemEnd::Fail) return ItemEnd::Fail;  // the levels roll back
            if (stored != wanted) {
                if (int rc = exchange.setBackupLevel(wanted, nullptr))
                    return notStored(r, "Error [%d] returned from setBackupLevel.", rc);  // the levels roll back
                changed = true;
            }
        }
    }
    if (const long rc = tran.commit()) {
        r.event.Error(kTag, "Could not commit the backup levels [%ld]: %s", rc, tran.errorText().c_str());
        return r.answerAndEnd(Msg::AgentPropertiesNotSet);
    }
    if (changed) r.recordChange(0x53000312, levelText(r, lastStored), levelText(r, wanted));
    return ItemEnd::Next;
}

using Mbox = MsExchangeMBoxInstance;

}  // namespace

std::vector<AppTypeItem> agentAppTypeItemRows() {
    return {
        {Item::RestoreMessageMagnetic, body<restoreMessage<&Mbox::getRestoreInProgressMessage_Magnetic,
                                                           &Mbox::setRestoreInProgressMessage_Magnetic, 0x530000FA>>()},
        {Item::RestoreMessageTape, body<restoreMessage<&Mbox::getRestoreInProgressMessage_Tape,
                                                       &Mbox::setRestoreInProgressMessage_Tape, 0x530000FB>>()},
        {Item::RestoreMessageOffline, body<restoreMessage<&Mbox::getRestoreInProgressMessage_Offline,
                                                          &Mbox::setRestoreInProgressMessage_Offline, 0x530000FC>>()},
        {Item::Description, body<description>()},
        {Item::JobResultsThreshold, body<journalThreshold>()},
        {Item::AgentTimeZone, body<timeZone>()},
        {Item::StubsLocation, body<stubsLocation>()},
        {Item::MaxSnapshotCacheSize, body<maxSnapshotCache>()},
        {Item::CreateNewIndex, body<contentIndexFlag<&ApplicationTypeFS::isCreateNewIndex,
                                                     &ApplicationTypeFS::setCreateNewIndex, 0x530001E6>>()},
        {Item::NewIndexIfFail, body<contentIndexFlag<&ApplicationTypeFS::isNewIndexIfFail,
                                                     &ApplicationTypeFS::setNewIndexIfFail, 0x530001E8>>()},
        {Item::NotesViewName, body<documentName<&LotusNotesDocInstance::addToDefaultViewNames>>()},
        {Item::ProfileDocumentName, body<documentName<&LotusNotesDocInstance::addToProfileDocumentNames>>()},
        {Item::FsUserCredential, body<userName>()},
        {Item::AgentUserPassword, body<userPassword>()},
        {Item::FilerUserCredential, body<accountName>()},
        {Item::AgentSecondPassword, body<accountPassword>()},
        {Item::StoragePolicy, body<indexingStoragePolicy>()},
        {Item::AgentBackupLevel, body<backupLevel>()},
    };
}
