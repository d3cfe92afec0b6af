// The content-mining settings of a subclient (what to mine from, the SQL
// Server account to use, the mining backup set itself) and the archiving
// rules of the mailbox, document and file archivers: sizes, ages, stubbing,
// turbo subclients, PST folders, the OWA server, Notes options, folder lists
// and the retention of archived deleted items.

#include "catalogue/AppType.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/entity/classes/KZClient.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/DatabaseItemSupport.h"
#include "subclient/ItemWriters.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Content-mining and archiving items";
using Mailbox = MsXchg55MBoxDataMigratorSubclient;
using Notes = LotusNotesDMSubclient;

// The request's current configuration, found again and kept; null without
// the agent type.
SubclientConf* currentConf(SubclientEdit& edit) {
    if (!edit.sc.m_gotAppType) return nullptr;
    edit.sc.m_subclientConf = edit.sc.returnSubclientConfByApptype(edit.sc.m_appType, edit.sc.m_backupSetId);
    return edit.sc.m_subclientConf;
}
// The configuration an earlier item kept, or found and kept now.
SubclientConf* keptConf(SubclientEdit& edit) {
    if (!edit.sc.m_subclientConf)
        edit.sc.m_subclientConf = edit.sc.returnSubclientConfByApptype(edit.sc.m_appType, edit.sc.m_backupSetId);
    return edit.sc.m_subclientConf;
}

ItemEnd miningSourceItem(SubclientEdit& edit) {
    edit.sc.m_miningSourceAppId = edit.number();
    return ItemEnd::Next;
}

std::string clientName(unsigned long id, void* tran) {
    std::string name;
    KZClient(id).getName(name, tran);
    return name;
}
std::string subclientName(unsigned long id, void* tran) {
    Subclient subclient(id);
    return subclientNameOf(subclient, tran);
}
std::string backupSetName(unsigned long id, void* tran) {
    std::string name;
    BackupSet(id).getBackupSetName(name, tran);
    return name;
}

// 9457, 9460-9462: an entity the mining subclient mines from, recorded by the
// names of the old and the new entity and of the subclient.
class MiningReference : public ItemWriter {
public:
    using Getter = int (Subclient::*)(unsigned long&, void*);
    using Setter = int (Subclient::*)(unsigned long, void*);
    using Name = std::string (*)(unsigned long, void*);
    MiningReference(Getter get, Setter set, Name name, uint32_t messageId, const char* failure)
        : m_get(get), m_set(set), m_name(name), m_messageId(messageId), m_failure(failure) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        SubclientConf* conf = currentConf(edit);
        if (!conf) return ItemEnd::Next;
        unsigned long stored = 0;
        (conf->*m_get)(stored, edit.tran());
        const unsigned long value = edit.number();
        if (stored == value) return ItemEnd::Next;
        if (int rc = (conf->*m_set)(value, edit.tran())) {
            edit.event.Error(kTag, m_failure, rc);
            return ItemEnd::Fail;
        }
        edit.recordChange(m_messageId, m_name(stored, edit.tran()), m_name(value, edit.tran()),
                          subclientNameOf(*conf, edit.tran()));
        return ItemEnd::Next;
    }

private:
    Getter m_get;
    Setter m_set;
    Name m_name;
    uint32_t m_messageId;
    const char* m_failure;
};

const MiningReference kMiningClient{&Subclient::getMiningClient, &Subclient::setMiningClient, clientName, 0x53000381,
                                    ITEM_RETURNED_FROM(setMiningClient)};
const MiningReference kMiningProxy{&Subclient::getMiningProxyClient, &Subclient::setMiningProxyClient, clientName,
                                   0x53000384, "Error setting mining proxy client"};
const MiningReference kMiningSubclient{&Subclient::getMiningSubClient, &Subclient::setMiningSubClient, subclientName,
                                       0x53000383, ITEM_RETURNED_FROM(setMiningSubClient)};
const MiningReference kMiningBackupSet{&Subclient::getMiningBackupSet, &Subclient::setMiningBackupSet, backupSetName,
                                       0x53000382, ITEM_RETURNED_FROM(setMiningBackupSet)};

// 9472, 9473: a text of the mining account, recorded with the subclient's name.
class MiningText : public ItemWriter {
public:
    using Getter = int (Subclient::*)(std::string&, void*);
    using Setter = int (Subclient::*)(const std::string&, void*);
    MiningText(Getter get, Setter set, uint32_t messageId, const char* failure)
        : m_get(get), m_set(set), m_messageId(messageId), m_failure(failure) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        SubclientConf* conf = currentConf(edit);
        if (!conf) return ItemEnd::Next;
        std::string stored;
        (conf->*m_get)(stored, edit.tran());
        const std::string text = edit.text();
        if (stored == text) return ItemEnd::Next;
        if ((conf->*m_set)(text, edit.tran())) {
            edit.event.Error(kTag, "%s", m_failure);
            return ItemEnd::Fail;
        }
        edit.recordChange(m_messageId, stored, text, subclientNameOf(*conf, edit.tran()));
        return ItemEnd::Next;
    }

private:
    Getter m_get;
    Setter m_set;
    uint32_t m_messageId;
    const char* m_failure;
};

const MiningText kSqlInstance{&Subclient::getSqlInstanceName, &Subclient::setSqlInstanceName, 0x530003B3,
                              "Error setting mining Sql Instance Name"};
const MiningText kMiningUser{&Subclient::getMiningUserName, &Subclient::setMiningUserName, 0x530003B1,
                             "Error setting mining User Name"};

// 9474: the password works on the configuration an earlier item kept; it is
// recorded by placeholders only.
ItemEnd miningPasswordItem(SubclientEdit& edit) {
    constexpr uint32_t kPasswordChanged = 0x530003B2;
    if (!edit.sc.m_gotAppType) return ItemEnd::Next;
    database_items::PreparedPassword password(edit, "failed to decrypt er password");
    if (!password.prepared) return ItemEnd::Fail;
    SubclientConf* conf = edit.sc.m_subclientConf;
    if (!conf) return ItemEnd::Next;
    std::string stored;
    conf->getMiningUserPassword(stored, edit.tran());
    bool same = false;
    if (!edit.names.compareToOldPassword(stored, password.clear, same) || same) return ItemEnd::Next;
    if (conf->setMiningUserPassword(password.storedForm, edit.tran())) return ItemEnd::Fail;
    edit.recordChange(kPasswordChanged, "xxxx", "yyyyyyy", subclientNameOf(*conf, edit.tran()));
    return ItemEnd::Next;
}

// 9458: the mining backup set, made once per request.
ItemEnd miningBackupSetItem(SubclientEdit& edit) {
    constexpr uint32_t kMiningBackupSetFlag = 0x1000;
    EvSubClient& sc = edit.sc;
    if (!sc.m_gotBackupSetName || !(edit.backupSetFlags & kMiningBackupSetFlag)) return ItemEnd::Next;
    if (!sc.tran() && !sc.startTransaction(edit.event, kTag))
        edit.event.Error(kTag, "Failed to start transaction to do mining stuff. Error [%d]", -1);
    if (edit.subclientCreated) return ItemEnd::Next;
    if (!sc.EvMiningSubClientCreate(edit.request)) {
        edit.event.Error(kTag, "Failed to create mining backupset");
        return ItemEnd::Fail;
    }
    edit.subclientCreated = true;
    return ItemEnd::Next;
}

ItemEnd skipMetafileItem(SubclientEdit& edit) {
    constexpr uint32_t kSkipMetafileChanged = 0x53000352;
    SubclientConf* conf = currentConf(edit);
    if (!conf) return ItemEnd::Next;
    bool stored = false;
    conf->isSkipMetaFileCreation(stored, edit.tran());
    if (stored == edit.flag()) return ItemEnd::Next;
    if (conf->setSkipMetaFileCreation(edit.flag(), edit.tran())) {
        edit.event.Error(kTag, "Error setting Skip Metafile Flag creation");
        return ItemEnd::Fail;
    }
    edit.recordChange(kSkipMetafileChanged, stored ? "true" : "false", edit.flag() ? "true" : "false");
    return ItemEnd::Next;
}

ItemEnd folderToMigrateItem(SubclientEdit& edit) {
    edit.sc.m_foldersToMigrate.push_back(edit.text());
    return ItemEnd::Next;
}
ItemEnd folderToExcludeItem(SubclientEdit& edit) {
    edit.sc.m_foldersToExclude.push_back(edit.text());
    return ItemEnd::Next;
}

std::string notesOptionText(long long options) {
    constexpr uint32_t kOptionTexts[] = {0x5300031F, 0x53000320, 0x53000321};
    return EvEvent().evPrintf(options >= 0 && options <= 2 ? kOptionTexts[options] : 0);
}

// 9284: the Notes archiver's backup options (bytes 0-3) and backfill cut-off (bytes 4-7).
ItemEnd notesOptionsItem(SubclientEdit& edit) {
    constexpr uint32_t kOptionsChanged = 0x5300029A, kCutoffChanged = 0x5300029B;
    constexpr long long kIncrementalOnly = 2, kFull = 1;
    constexpr int kFullTime = 1, kIncrementalTime = 2, kNotesReason = 12;
    Notes* notes = agentSlot<Notes>(edit);
    if (!notes) return ItemEnd::Next;
    EvSubClient& sc = edit.sc;
    const long long options = edit.number();
    uint32_t cutoff = 0;
    if (edit.itemLength > 4) std::memcpy(&cutoff, sc.m_itemBuffer.data() + 4, std::min(edit.itemLength - 4, 4u));
    long long stored = 0;
    if (int rc = notes->getBackupOptions(stored, edit.tran()); rc && rc != kEntityNotFound) {
        edit.event.Error(kTag, "Error [%d] returned while retriveing the backupoptions for lotusnotes", rc);
        return ItemEnd::Fail;
    }
    if (stored != options) {
        if (!(stored & kIncrementalOnly) && (options & kIncrementalOnly)) {
            if (int rc = sc.m_appId.removeBackupTime(kFullTime, kNotesReason, false, edit.tran()))
                edit.event.Error(kTag, "Failed to remove full backup reference time for ApplicationId, error [%d]", rc);
            if (int rc = sc.m_appId.removeBackupTime(kIncrementalTime, kNotesReason, false, edit.tran()))
                edit.event.Error(kTag, "Failed to remove incr backup reference time for ApplicationId, error [%d]", rc);
        } else if ((stored & kIncrementalOnly) && (options & kFull)) {
            SubclientConf* subclient = sc.m_appId.getSubclient();
            if (int rc = subclient ? subclient->setReasonForClearBackupTime(0, edit.tran()) : kEntityNotFound)
                edit.event.Error(kTag, "Failed to clear backup time reason for ApplicationId, error [%d]", rc);
        }
        if (int rc = notes->setBackupOptions(options, edit.tran())) {
            edit.event.Error(kTag, "Error [%d] returned while setting the backupoptions for lotusnotes", rc);
            return ItemEnd::Fail;
        }
        const std::string oldText = notesOptionText(stored), newText = notesOptionText(options);
        edit.recordChange(kOptionsChanged, oldText.c_str(), newText.c_str());
    }
    long storedCutoff = 0;
    notes->getBackfillCutoffDate(storedCutoff, edit.tran());
    if (storedCutoff != static_cast<long>(cutoff)) {
        notes->setBackfillCutoffDate(static_cast<long>(cutoff), edit.tran());
        edit.recordFlag(kCutoffChanged, true);
    }
    return ItemEnd::Next;
}

ItemEnd pstFolderItem(SubclientEdit& edit) {
    constexpr uint32_t kOn = 0x5300037F, kOff = 0x53000380;
    Mailbox* mailbox = agentSlot<Mailbox>(edit);
    if (!mailbox) {
        edit.event.Error(kTag, "Unable to get conf object and complete subclient update for item [%d], apptype [%d]",
                         static_cast<int>(edit.itemId), static_cast<int>(edit.sc.m_appType));
        return ItemEnd::Fail;
    }
    bool stored = false;
    mailbox->isCreatePSTSpecificFolder(stored, edit.tran());
    if (stored == edit.flag()) return ItemEnd::Next;
    if (int rc = mailbox->setCreatePSTSpecificFolder(edit.flag(), edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setCreatePSTSpecificFolder", rc);
        return ItemEnd::Fail;
    }
    edit.recordFlag(edit.flag() ? kOn : kOff, true);
    return ItemEnd::Next;
}

ItemEnd owaServerItem(SubclientEdit& edit) {
    constexpr uint32_t kOwaChanged = 0x530003C3;
    if (!AppTypeSet::owaServerAgents(edit.sc.m_appType)) return ItemEnd::Next;
    auto* subclient = dynamic_cast<MsExchangeSubclient*>(edit.sc.m_appId.getSubclient());
    if (!subclient) return ItemEnd::Next;
    std::string stored;
    subclient->getOWAServerName(stored, nullptr);
    const std::string name = edit.text();
    if (stored == name) return ItemEnd::Next;
    const std::string own = subclientNameOf(*subclient, edit.tran());
    if (int rc = subclient->setOWAServerName(name, edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setOWAServerName", rc);
        return ItemEnd::Fail;
    }
    edit.recordChange(kOwaChanged, stored, name, own);
    return ItemEnd::Next;
}

// 9477, 9520: a number of the agent's configuration, recorded when written.
template <class Stored>
class ArchivingNumber : public ItemWriter {
public:
    using Getter = int (SubclientConf::*)(Stored&, void*);
    using Setter = int (SubclientConf::*)(Stored, void*);
    ArchivingNumber(bool (*applies)(unsigned long), Getter get, Setter set, uint32_t messageId, const char* failure)
        : m_applies(applies), m_get(get), m_set(set), m_messageId(messageId), m_failure(failure) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        const bool sharePoint = edit.sc.m_appType == AppType::SharePointArchiver && m_messageId == kDaysCreated;
        if (!m_applies(edit.sc.m_appType) && !sharePoint) return ItemEnd::Next;
        SubclientConf* conf = agentSlot<SubclientConf>(edit);
        if (!conf) return ItemEnd::Next;
        Stored stored{};
        (conf->*m_get)(stored, edit.tran());
        const uint32_t value = edit.number();
        if (static_cast<uint64_t>(stored) == value) return ItemEnd::Next;
        if (int rc = (conf->*m_set)(static_cast<Stored>(value), edit.tran())) {
            if (m_failure) edit.event.Error(kTag, m_failure, rc);
            return ItemEnd::Fail;
        }
        edit.recordChange(m_messageId, static_cast<uint64_t>(stored), value);
        return ItemEnd::Next;
    }

    static constexpr uint32_t kDaysCreated = 0x53000404;

private:
    bool (*m_applies)(unsigned long);
    Getter m_get;
    Setter m_set;
    uint32_t m_messageId;
    const char* m_failure;
};

const ArchivingNumber<long> kMaxFileSize{AppTypeSet::maxFileSizeAgents, &SubclientConf::getMaxFileSize,
                                         &SubclientConf::setMaxFileSize, 0x530003CA,
                                         ITEM_RETURNED_FROM(setMaxFileSize)};
const ArchivingNumber<int> kDaysCreated{AppTypeSet::daysCreatedAgents, &SubclientConf::getNumDaysOldCreated,
                                        &SubclientConf::setNumDaysOldCreated, ArchivingNumber<int>::kDaysCreated,
                                        nullptr};

// 9497, 9519: flags of the kept configuration, recorded without arguments.
using KeptFlag = CompareAndSet<SettingKind::NormalisedFlag, SubclientConf, bool>;
const KeptFlag kStubbing{keptConf,
                         &SubclientConf::getEnableStubbing,
                         &SubclientConf::setEnableStubbing,
                         {0x530003F1, 0x530003F2, false},
                         {nullptr, ITEM_RETURNED_FROM(setEnableStubbing)},
                         [](const SubclientEdit& e) { return AppTypeSet::stubbingAgents(e.sc.m_appType); }};
const KeptFlag kTurbo{keptConf,
                      &SubclientConf::isSubClientTurbo,
                      &SubclientConf::setSubClientTurbo,
                      {0x53000560, 0x53000561, false},
                      {nullptr, ITEM_RETURNED_FROM(setSubClientTurbo)},
                      [](const SubclientEdit& e) { return AppTypeSet::turboSubclientAgents(e.sc.m_appType); }};

std::string expirationText(int days) {
    constexpr uint32_t kNoLimit = 0x5300047C, kDays = 0x5300047D;
    EvEvent texts;
    if (days < 0) return texts.evPrintf(kNoLimit);
    texts << days;
    return texts.evPrintf(kDays);
}

ItemEnd archivedExpirationItem(SubclientEdit& edit) {
    constexpr uint32_t kExpirationChanged = 0x53000537;
    if (edit.subclientPolicyId != 0) return ItemEnd::Next;
    SubclientConf* conf = currentConf(edit);
    if (!conf) return ItemEnd::Next;
    int stored = 0;
    conf->getArchivedExpirationDays(stored, edit.tran());
    const int days = static_cast<int>(edit.number());
    if (stored == days) return ItemEnd::Next;
    if (conf->setArchivedExpirationDays(days, edit.tran())) {
        edit.event.Error(kTag, "Error setting Number Of Days for Archive deleted items.");
        return ItemEnd::Fail;
    }
    const std::string oldText = expirationText(stored), newText = expirationText(days);
    edit.recordChange(kExpirationChanged, oldText.c_str(), newText.c_str());
    return ItemEnd::Next;
}

const ItemBody kMiningSource{miningSourceItem}, kMiningPassword{miningPasswordItem},
    kMiningBackupSetItem{miningBackupSetItem}, kSkipMetafile{skipMetafileItem}, kFolderToMigrate{folderToMigrateItem},
    kFolderToExclude{folderToExcludeItem}, kNotesOptions{notesOptionsItem}, kPstFolder{pstFolderItem},
    kOwaServer{owaServerItem}, kArchivedExpiration{archivedExpirationItem};

}  // namespace

std::vector<EditorItem> miningItemRows() {
    return {
        {Item::MiningSourceApplication, "SUB_CLIENT_MINING_SOURCE_APPID_ITEM", kFamily, &kMiningSource},
        {Item::SkipMetaFileCreation, "SUB_CLIENT_SKIP_METAFILE_CREATION_ITEM", kFamily, &kSkipMetafile},
        {Item::MiningClient, "SUB_CLIENT_MINING_CLIENT_ITEM", kFamily, &kMiningClient},
        {Item::CreateMiningBackupSet, "SUB_CLIENT_CREATE_MINING_BACKUPSET_ITEM", kFamily, &kMiningBackupSetItem},
        {Item::MiningProxyClient, "SUB_CLIENT_MINING_PROXY_CLIENT_ITEM", kFamily, &kMiningProxy},
        {Item::MiningSubclient, "SUB_CLIENT_MINING_SUBCLIENT_ITEM", kFamily, &kMiningSubclient},
        {Item::MiningBackupSet, "SUB_CLIENT_MINING_BACKUPSET_ITEM", kFamily, &kMiningBackupSet},
        {Item::SqlInstanceName, "SUB_CLIENT_MINING_SQL_INSTANCE_ITEM", kFamily, &kSqlInstance},
        {Item::MiningUserName, "SUB_CLIENT_MINING_USER_NAME_ITEM", kFamily, &kMiningUser},
        {Item::MiningUserPassword, "SUB_CLIENT_MINING_USER_PASSWORD_ITEM", kFamily, &kMiningPassword},
        {Item::FolderToMigrate, "SUB_CLIENT_FOLDER_TO_MIGRATE_ITEM", kFamily, &kFolderToMigrate},
        {Item::FolderToExclude, "SUB_CLIENT_FOLDER_TO_EXCLUDE_ITEM", kFamily, &kFolderToExclude},
        {Item::NotesDmOptions, "SUB_CLIENT_LNDM_BACKUP_OPTIONS_ITEM", kFamily, &kNotesOptions},
        {Item::CreatePstSpecificFolder, "SUB_CLIENT_CREATE_PST_SPECIFIC_FOLDER_ITEM", kFamily, &kPstFolder},
        {Item::OwaServerName, "SUB_CLIENT_OWA_SERVER_NAME_ITEM", kFamily, &kOwaServer},
        {Item::MaxFileSize, "SUB_CLIENT_MAX_FILE_SIZE_ITEM", kFamily, &kMaxFileSize},
        {Item::EnableStubbing, "SUB_CLIENT_ENABLE_STUBBING_ITEM", kFamily, &kStubbing},
        {Item::TurboSubclient, "SUB_CLIENT_TURBO_SUBCLIENT_ITEM", kFamily, &kTurbo},
        {Item::NumDaysOldCreated, "SUB_CLIENT_DAYS_OLD_CREATED_ITEM", kFamily, &kDaysCreated},
        {Item::ArchivedExpirationDays, "SUB_CLIENT_ARCHIVED_EXPIRATION_DAYS_ITEM", kFamily, &kArchivedExpiration},
    };
}
