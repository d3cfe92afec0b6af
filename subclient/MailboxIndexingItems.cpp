// The mailbox, archiving and content-indexing items: the PST options and
// quota warnings of the Exchange mailbox agents, single instancing of mail,
// retention of archived items and of deleted stubs, the file-selection rules
// of archiving, the archiving class of a file-system backup set with its DM
// rule flags, the classification rule query, the content-indexing word count
// and the search-engine index.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "subclient/ItemWriters.h"

#include <iterator>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr uint32_t kArchivingClassBit = 0x1, kArchivingClassRule = 0x800, kStoredRuleBit = 0x2;
constexpr uint32_t kSingleInstancingChanged = 0x53000302, kUnknownOption = 1;
constexpr uint32_t kStubDaysChanged = 0x53000586, kStubsKeptForever = 0x5300047C, kStubsKeptDays = 0x5300047D;
constexpr uint32_t kKeepPastExpiryChanged = 0x530003EA, kDaysPastExpiryChanged = 0x530003EB;

bool notPolicyAssociated(const SubclientEdit& edit) { return edit.subclientPolicyId == 0; }
bool mailboxClassic(const SubclientEdit& edit) { return edit.sc.m_appType == AppType::ExchangeMailboxClassic; }

// The slot of the Exchange mailbox agents, whatever agent the request edits.
MsExchangeSubclient* mailboxSlot(SubclientEdit& edit) {
    return loadedOrSkipped(edit, dynamic_cast<MsExchangeSubclient*>(edit.sc.returnSubclientConfByApptype(
                                     AppType::ExchangeMailboxClassic, edit.sc.m_backupSetId)));
}
// The configuration of the request's agent type as an Exchange subclient.
MsExchangeSubclient* exchangeConf(SubclientEdit& edit) {
    return loadedOrSkipped(edit, agentSlot<MsExchangeSubclient>(edit));
}

template <SettingKind Kind, class Stored>
using SubclientSetting = CompareAndSet<Kind, Subclient, Stored>;
template <SettingKind Kind, class Stored>
using ExchangeSetting = CompareAndSet<Kind, MsExchangeSubclient, Stored>;

#define SUBCLIENT_SETTING(GET, SET) requestSubclient, &Subclient::GET, &Subclient::SET
#define SETTER_FAILURE(SET) \
    SettingFailures { nullptr, ITEM_RETURNED_FROM(SET) }

const SubclientSetting<SettingKind::NormalisedFlag, bool> kNoSingleInstance{
    SUBCLIENT_SETTING(isDonotSingleInstanceEmailEnabled, setDonotSingleInstanceEmailEnabled),
    {0x530002AE, 0x530002AF, true},
    SETTER_FAILURE(setDonotSingleInstanceEmailEnabled)};
const SubclientSetting<SettingKind::Number, int> kDaysPastExpiryType{
    SUBCLIENT_SETTING(getItemPastExpiryDaysType, setItemPastExpiryDaysType),
    {0x53000544},
    SETTER_FAILURE(setItemPastExpiryDaysType)};
const SubclientSetting<SettingKind::NormalisedFlag, bool> kOnlyFilesChangedSince{
    SUBCLIENT_SETTING(isOnlyBackupFileCreatedOrModifiedOnAndAfter, setOnlyBackupFileCreatedOrModifiedOnAndAfter),
    {0x53000559, 0x5300055A, false},
    SETTER_FAILURE(setOnlyBackupFileCreatedOrModifiedOnAndAfter)};
const SubclientSetting<SettingKind::Number, long> kOnlyFilesChangedSinceDate{
    SUBCLIENT_SETTING(getOnlyBackupFileCreatedOrModifiedOnAndAfterDate,
                      setOnlyBackupFileCreatedOrModifiedOnAndAfterDate),
    {0x5300055B},
    SETTER_FAILURE(setOnlyBackupFileCreatedOrModifiedOnAndAfterDate)};
const SubclientSetting<SettingKind::Number, int> kUseIncremental{
    SUBCLIENT_SETTING(getUseIncremental, setUseIncremental), {0x5300055E}, SETTER_FAILURE(setUseIncremental)};
const SubclientSetting<SettingKind::Text, std::string> kTimeZoneName{
    SUBCLIENT_SETTING(getBackupFileTimezoneName, setBackupFileTimezoneName),
    {0x5300055F},
    SETTER_FAILURE(setBackupFileTimezoneName)};
const SubclientSetting<SettingKind::Number, bool> kHonorArchiverRetention{
    SUBCLIENT_SETTING(isHonorArchiverAgentRetention, setHonorArchiverAgentRetention),
    {0x53000566},
    SETTER_FAILURE(setHonorArchiverAgentRetention)};

#undef SUBCLIENT_SETTING

// The PST folders of the agent's configuration.
const ExchangeSetting<SettingKind::Text, std::string> kPstSpecificFolder{
    exchangeConf,
    &MsExchangeSubclient::getPSTSpecificFolder,
    &MsExchangeSubclient::setPSTSpecificFolder,
    {0x53000375},
    {nullptr, "Error [%d] returned from setPSTSpecificFolder"}};
const ExchangeSetting<SettingKind::Text, std::string> kPstWithNoOwners{
    exchangeConf,
    &MsExchangeSubclient::getPSTWithNoOwners,
    &MsExchangeSubclient::setPSTWithNoOwners,
    {0x53000461},
    {nullptr, "Error [%d] returned from setPSTWithNoOwners"}};

#undef SETTER_FAILURE

// The quota size of the mailbox slot.
const ExchangeSetting<SettingKind::Number, int> kMailboxQuotaSize{mailboxSlot,
                                                                  &MsExchangeSubclient::getMBQuotaSizeBasedOnDiskUsage,
                                                                  &MsExchangeSubclient::setMBQuotaSizeBasedOnDiskUsage,
                                                                  {0x53000565},
                                                                  {},
                                                                  mailboxClassic};

// A text of the mailbox slot: the PST paths of the classic mailbox agent,
// recorded with the subclient's name, and the quota warnings, recorded by
// their message alone.
class MailboxText : public ItemWriter {
public:
    using Getter = int (MsExchangeSubclient::*)(std::string&, void*);
    using Setter = int (MsExchangeSubclient::*)(const std::string&, void*);

    MailboxText(Getter get, Setter set, uint32_t messageId, const char* failure, bool pstPath)
        : m_get(get), m_set(set), m_messageId(messageId), m_failure(failure), m_pstPath(pstPath) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        if (m_pstPath && !mailboxClassic(edit)) return ItemEnd::Next;
        MsExchangeSubclient* slot = mailboxSlot(edit);
        if (!slot) return ItemEnd::Next;
        std::string stored;
        (slot->*m_get)(stored, edit.tran());
        const std::string wanted = edit.text();
        if (stored == wanted) return ItemEnd::Next;
        std::string name;
        slot->getSubclientName(name);
        if (int rc = (slot->*m_set)(wanted, edit.tran())) {
            edit.event.Error(kTag, m_failure, rc);
            return ItemEnd::Fail;
        }
        if (!m_pstPath) {
            edit.recordChange(m_messageId);
            return ItemEnd::Next;
        }
        edit.recordChange(m_messageId, stored, wanted, name);
        return ItemEnd::Next;
    }

private:
    Getter m_get;
    Setter m_set;
    uint32_t m_messageId;
    const char* m_failure;
    bool m_pstPath;
};

#define MAILBOX_TEXT(NAME) &MsExchangeSubclient::get##NAME, &MsExchangeSubclient::set##NAME

const MailboxText kPstStartingFolder{MAILBOX_TEXT(PSTStartingFolderPath), 0x53000553,
                                     ITEM_RETURNED_FROM(setPSTStartingFolderPath), true};
const MailboxText kPstAdProperty{MAILBOX_TEXT(PSTAdProperty), 0x53000554, ITEM_RETURNED_FROM(setPSTAdProperty), true};
const MailboxText kQuotaNearWarningSubject{MAILBOX_TEXT(QuotaNearWarningSubject), 0x53000574,
                                           ITEM_RETURNED_FROM(setQuotaNearWarningSubject), false};
const MailboxText kQuotaNearWarningBody{MAILBOX_TEXT(QuotaNearWarningBody), 0x53000575,
                                        ITEM_RETURNED_FROM(setQuotaNearWarningBody), false};
const MailboxText kQuotaOverWarningSubject{MAILBOX_TEXT(QuotaOverWarningSubject), 0x53000576,
                                           ITEM_RETURNED_FROM(setQuotaOverWarningSubject), false};
const MailboxText kQuotaOverWarningBody{MAILBOX_TEXT(QuotaOverWarningBody), 0x53000577,
                                        ITEM_RETURNED_FROM(setQuotaOverWarningBody), false};

#undef MAILBOX_TEXT

std::string singleInstancingText(SubclientEdit& edit, unsigned long option) {
    constexpr uint32_t kTexts[] = {0x53000305, 0x53000303, 0x53000304};
    return edit.event.evPrintf(option < std::size(kTexts) ? kTexts[option] : kUnknownOption);
}

ItemEnd singleInstancing(SubclientEdit& edit) {
    if (!notPolicyAssociated(edit)) return ItemEnd::Next;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) {
        edit.event.Error(kTag,
                         "Unable to get subclient object and complete subclient update for item [%d], apptype [%d]",
                         static_cast<int>(edit.itemId), static_cast<int>(edit.sc.m_appType));
        return ItemEnd::Fail;
    }
    int stored = 0;
    subclient->getSingleInstancingOption(stored, edit.tran());
    const uint32_t wanted = edit.number();
    if (static_cast<uint32_t>(stored) == wanted) return ItemEnd::Next;
    if (int rc = subclient->setSingleInstancingOption(static_cast<int>(wanted), edit.tran())) {
        edit.event.Error(kTag, ITEM_RETURNED_FROM(setSingleInstancingOption), rc);
        return ItemEnd::Fail;
    }
    edit.recordChange(kSingleInstancingChanged, singleInstancingText(edit, static_cast<uint32_t>(stored)),
                      singleInstancingText(edit, wanted));
    return ItemEnd::Next;
}

std::string stubDaysText(SubclientEdit& edit, int days) {
    if (days < 0) return edit.event.evPrintf(kStubsKeptForever);
    edit.event << days;
    return edit.event.evPrintf(kStubsKeptDays);
}

ItemEnd deletedStubDays(SubclientEdit& edit) {
    if (!edit.sc.m_gotAppType) return ItemEnd::Next;
    Subclient* conf = agentSlot<SubclientConf>(edit);
    if (!conf) return ItemEnd::Next;
    int stored = 0;
    conf->getUserDeletedStubsExpirationDays(stored, edit.tran());
    const int wanted = static_cast<int>(edit.number());
    if (stored == wanted) return ItemEnd::Next;
    if (conf->setUserDeletedStubsExpirationDays(wanted, edit.tran())) {
        edit.event.Error(kTag, "Error setting Number Of Days for Archive deleted items.");
        return ItemEnd::Fail;
    }
    edit.recordChange(kStubDaysChanged, stubDaysText(edit, stored), stubDaysText(edit, wanted));
    return ItemEnd::Next;
}

ItemEnd keepPastExpiry(SubclientEdit& edit) {
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    bool stored = false;
    subclient->getIsKeepItemPastExpiryTime(stored, edit.tran());
    // The raw value is compared: 2 over a stored true is a change.
    if ((stored ? 1u : 0u) == edit.number()) return ItemEnd::Next;
    if (int rc = subclient->setIsKeepItemPastExpiryTime(edit.flag(), edit.tran())) {
        edit.event.Error(kTag, ITEM_RETURNED_FROM(setIsKeepItemPastExpiryTime), rc);
        return ItemEnd::Fail;
    }
    if (edit.sc.m_gotSubclientId || edit.number() != 0) edit.recordChange(kKeepPastExpiryChanged);
    return ItemEnd::Next;
}

ItemEnd daysPastExpiry(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    int stored = 0;
    subclient->getItemPastExpiryDays(stored, edit.tran());
    const int wanted = static_cast<int>(edit.number());
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = subclient->setItemPastExpiryDays(wanted, edit.tran())) {
        edit.event.Error(kTag, ITEM_RETURNED_FROM(setItemPastExpiryDays), rc);
        return ItemEnd::Fail;
    }
    if (!sc.m_gotSubclientId) {
        if (!sc.m_archivingEnabled) return ItemEnd::Next;
        int ruleFlag = 0;
        if (SubclientConf* conf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId))
            conf->getDMRuleFlag(ruleFlag, edit.tran());
        if (!(static_cast<uint32_t>(ruleFlag) & kArchivingClassRule) && wanted == 0) return ItemEnd::Next;
    }
    edit.recordChange(kDaysPastExpiryChanged, stored, wanted);
    return ItemEnd::Next;
}

ItemEnd archivingClass(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (!AppTypeSet::archivingClassAgents(sc.m_appType)) return ItemEnd::Next;
    SubclientConf* conf = loadedOrSkipped(edit, sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId));
    if (!conf) return ItemEnd::Next;
    FsBackupSet backupSet(sc.m_backupSetId);
    backupSet.lookup(edit.tran());
    backupSet.setILMClass(true, edit.tran());
    const std::string newName(sc.m_newName.data() + 4);
    if (!newName.empty()) backupSet.setBackupSetName(newName);
    backupSet.update(edit.tran());
    sc.m_ilmClassSet = true;
    conf->setILMClassSubclient(edit.tran());
    uint32_t rule = edit.backupSetFlags;
    if (edit.number() & kArchivingClassBit) rule |= kArchivingClassRule;
    if (AppTypeSet::archivingClassRuleAgents(sc.m_appType)) {
        int stored = 0;
        if (int rc = conf->getDMRuleFlag(stored, edit.tran()); rc && rc != kEntityNotFound) {
            edit.event.Error(kTag, ITEM_RETURNED_FROM(getDMRuleFlag), rc);
            return ItemEnd::Fail;
        }
        if (static_cast<uint32_t>(stored) & kStoredRuleBit) rule |= kStoredRuleBit;
    }
    if (int rc = conf->setDMRuleFlag(static_cast<int>(rule), edit.tran())) {
        edit.event.Error(kTag, ITEM_RETURNED_FROM(setDMRuleFlag), rc);
        return ItemEnd::Fail;
    }
    edit.backupSetFlags = rule;
    return ItemEnd::Next;
}

ItemEnd ruleQueryChunk(SubclientEdit& edit) {
    edit.event.DebugLvl(kTag, 7, "size of RULE_QUERY_ITEM = [%d]", static_cast<int>(edit.itemLength));
    if (AppTypeSet::ruleQueryAgents(edit.sc.m_appType)) edit.sc.m_classificationQuery += edit.text();
    return ItemEnd::Next;
}

ItemEnd wordCount(SubclientEdit& edit) {
    if (!notPolicyAssociated(edit)) return ItemEnd::Next;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    int stored = 0;
    if (int rc = subclient->getContentIndexingWordCount(stored, edit.tran()); rc && rc != kEntityNotFound) {
        edit.event.Error(kTag, "Unable to getContentIndexingWordCount, error [%d]", rc);
        return ItemEnd::Fail;
    }
    const uint32_t wanted = edit.number();
    if (static_cast<uint32_t>(stored) == wanted) return ItemEnd::Next;
    if (int rc = subclient->setContentIndexingWordCount(static_cast<int>(wanted), edit.tran())) {
        edit.event.Error(kTag, "Unable to setContentIndexingWordCount, error [%d]", rc);
        return ItemEnd::Fail;
    }
    edit.recordChange(0x530002B7, stored, wanted);
    return ItemEnd::Next;
}

ItemEnd searchEngineIndex(SubclientEdit& edit) {
    if (!notPolicyAssociated(edit)) return ItemEnd::Next;
    SubclientConf* conf = agentSlot<SubclientConf>(edit);
    if (!conf) {
        edit.event.Error(kTag, "Unable to get conf object and complete subclient update for item [%d], apptype [%d]",
                         static_cast<int>(edit.itemId), static_cast<int>(edit.sc.m_appType));
        return ItemEnd::Fail;
    }
    unsigned long stored = 0;
    conf->getFastContentIndexId(stored, edit.tran());
    if (stored == edit.number()) return ItemEnd::Next;
    if (int rc = conf->setFastContentIndexId(edit.number(), edit.tran())) {
        edit.event.Error(kTag, ITEM_RETURNED_FROM(setFastContentIndexId), rc);
        return ItemEnd::Fail;
    }
    edit.recordChange(0x530002B1, stored, edit.number());
    return ItemEnd::Next;
}

const ItemBody kSingleInstancing{singleInstancing}, kDeletedStubDays{deletedStubDays}, kKeepPastExpiry{keepPastExpiry},
    kDaysPastExpiry{daysPastExpiry}, kArchivingClass{archivingClass}, kRuleQueryChunk{ruleQueryChunk},
    kWordCount{wordCount}, kSearchEngineIndex{searchEngineIndex};

constexpr const char* kFamily = "Mailbox, archiving and content-indexing items";

}  // namespace

std::vector<EditorItem> mailboxIndexingItemRows() {
    return {
        {Item::PstSpecificFolder, "PST_SPECIFIC_FOLDER_ITEM", kFamily, &kPstSpecificFolder},
        {Item::PstWithNoOwners, "PST_WITH_NO_OWNERS_ITEM", kFamily, &kPstWithNoOwners},
        {Item::PstStartingFolderPath, "PST_STARTING_FOLDER_PATH_ITEM", kFamily, &kPstStartingFolder},
        {Item::PstAdProperty, "PST_AD_PROPERTY_ITEM", kFamily, &kPstAdProperty},
        {Item::QuotaNearWarningSubject, "QUOTA_NEAR_WARNING_SUBJECT_ITEM", kFamily, &kQuotaNearWarningSubject},
        {Item::QuotaNearWarningBody, "QUOTA_NEAR_WARNING_BODY_ITEM", kFamily, &kQuotaNearWarningBody},
        {Item::QuotaOverWarningSubject, "QUOTA_OVER_WARNING_SUBJECT_ITEM", kFamily, &kQuotaOverWarningSubject},
        {Item::QuotaOverWarningBody, "QUOTA_OVER_WARNING_BODY_ITEM", kFamily, &kQuotaOverWarningBody},
        {Item::MailboxQuotaSize, "MB_QUOTA_SIZE_BASED_ON_DISK_USAGE_ITEM", kFamily, &kMailboxQuotaSize},
        {Item::NoSingleInstance, "DONOT_SINGLE_INSTANCE_EMAIL_ITEM", kFamily, &kNoSingleInstance},
        {Item::SingleInstancing, "SINGLE_INSTANCING_OPTION_ITEM", kFamily, &kSingleInstancing},
        {Item::UserDeletedStubsExpirationDays, "USER_DELETED_STUBS_EXPIRATION_DAYS_ITEM", kFamily, &kDeletedStubDays},
        {Item::KeepItemPastExpiry, "KEEP_ITEM_PAST_EXPIRY_TIME_ITEM", kFamily, &kKeepPastExpiry},
        {Item::ItemPastExpiryDays, "ITEM_PAST_EXPIRY_DAYS_ITEM", kFamily, &kDaysPastExpiry},
        {Item::ItemPastExpiryDaysType, "ITEM_PAST_EXPIRY_DAYS_TYPE_ITEM", kFamily, &kDaysPastExpiryType},
        {Item::OnlyFilesChangedSince, "ONLY_BACKUP_FILES_CREATED_OR_MODIFIED_ITEM", kFamily, &kOnlyFilesChangedSince},
        {Item::OnlyFilesChangedSinceDate, "ONLY_BACKUP_FILES_CREATED_OR_MODIFIED_DATE_ITEM", kFamily,
         &kOnlyFilesChangedSinceDate},
        {Item::UseIncremental, "USE_INCREMENTAL_ITEM", kFamily, &kUseIncremental},
        {Item::BackupFileTimeZone, "BACKUP_FILE_TIMEZONE_NAME_ITEM", kFamily, &kTimeZoneName},
        {Item::HonorArchiverRetention, "HONOR_ARCHIVER_AGENT_RETENTION_ITEM", kFamily, &kHonorArchiverRetention},
        {Item::ArchivingClassOptions, "ILM_CLASS_ITEM", kFamily, &kArchivingClass},
        {Item::ClassificationRuleQuery, "RULE_QUERY_ITEM", kFamily, &kRuleQueryChunk},
        {Item::ContentIndexWordCount, "CONTENT_INDEXING_WORD_COUNT_ITEM", kFamily, &kWordCount},
        {Item::ContentIndexCloud, "FAST_CONTENT_INDEX_ID_ITEM", kFamily, &kSearchEngineIndex},
    };
}
