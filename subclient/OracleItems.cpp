// The Oracle options of a subclient, kept in its Oracle backpack: backup mode
// and level, archive logs, control and parameter files, streams, image
// copies, the lights-out script and its times, section sizes, and the RAC
// stream lists and archive-log option.

#include "catalogue/AppType.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "subclient/DatabaseItemSupport.h"

namespace {

using database_items::slot;
using Oracle = OracleBackpack;

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Oracle subclient items";

// Fixes CompareAndSet to the Oracle backpack, so that a setting below is no more than its kind,
// its stored type, its accessors and its record ids. Passed falls back to Stored, as it does for
// the settings declared here.
template <SettingKind Kind, class Stored, class Passed = Stored>
using OracleSetting = CompareAndSet<Kind, Oracle, Stored, Passed>;

// Expands to the first three constructor arguments of a setting: the function that finds the
// backpack, the getter and the setter. It is undefined again after the last setting that uses it;
// the RAC settings further down write these arguments out because they add error texts and a
// condition.
#define ORACLE(GET, SET) slot<Oracle>, &Oracle::GET, &Oracle::SET

const OracleSetting<SettingKind::Number, int> kBackupMode{ORACLE(getBackupMode, setBackupMode), {0x53000269}};
// A yes/no setting carries two record ids, the one for on first and the one for off second:
// 0x5300026A when archive log backup is switched on, 0x5300026B when it is switched off. A number
// or a text has a single id.
const OracleSetting<SettingKind::Flag, bool> kBackupArchiveLog{ORACLE(getBackupArchiveLog, setBackupArchiveLog),
                                                               {0x5300026A, 0x5300026B}};
const OracleSetting<SettingKind::Number, int> kArchPerBfs{ORACLE(getArchPerBfs, setArchPerBfs), {0x5300026C}};
const OracleSetting<SettingKind::Flag, bool> kArchLogDelete{ORACLE(getArchLogDelete, setArchLogDelete),
                                                            {0x5300026D, 0x5300026E}};
const OracleSetting<SettingKind::Text, std::string> kTagText{ORACLE(getTag, setTag), {0x5300028E}};
const OracleSetting<SettingKind::IntegerFlag, int> kDataFps{ORACLE(getDataFPS, setDataFPS), {0x5300028A, 0x5300028B}};
const OracleSetting<SettingKind::Flag, bool> kResyncCatalog{ORACLE(getResyncCatalog, setResyncCatalog),
                                                            {0x5300026F, 0x53000270}};
const OracleSetting<SettingKind::Flag, bool> kStartupPFile{ORACLE(getStartupPFile, setStartupPFile),
                                                           {0x53000271, 0x53000272}};
// The path is an item of its own beside the kStartupPFile flag. Neither setting refers to the
// other, so a request that changes both has to carry both items.
const OracleSetting<SettingKind::Text, std::string> kStartupPFilePath{ORACLE(getStartupPFilePath, setStartupPFilePath),
                                                                      {0x53000273}};
const OracleSetting<SettingKind::Flag, bool> kLightsOutScript{ORACLE(getLightOutScript, setLightOutScript),
                                                              {0x53000274, 0x53000275}};
const OracleSetting<SettingKind::Flag, bool> kBackupControlFiles{ORACLE(getBackupControlFiles, setBackupControlFiles),
                                                                 {0x53000276, 0x53000277}};
const OracleSetting<SettingKind::IntegerFlag, int> kSkipReadOnly{ORACLE(getSkipReadOnly, setSkipReadOnly),
                                                                 {0x5300028C, 0x5300028D}};
const OracleSetting<SettingKind::IntegerFlag, int> kSkipOffline{ORACLE(getSkipOffline, setSkipOffline),
                                                                {0x5300028F, 0x53000290}};
const OracleSetting<SettingKind::IntegerFlag, int> kSkipInaccessible{ORACLE(getSkipInAccess, setSkipInAccess),
                                                                     {0x53000291, 0x53000292}};
const OracleSetting<SettingKind::Number, int> kBackupLevel{ORACLE(getBackupLevel, setBackupLevel), {0x53000286}};
const OracleSetting<SettingKind::NormalisedFlag, bool> kCumulative{ORACLE(getCumulative, setCumulativebool),
                                                                   {0x53000287, 0x53000288}};
// Uses the same accessors and the same record id as kRacDataStreams below, so both items change
// one stored number. This one has no agent condition and no error texts of its own.
const OracleSetting<SettingKind::Number, int> kDataStreams{ORACLE(getDataBackupStreams, setDataBackupStreams),
                                                           {0x53000259}};
const OracleSetting<SettingKind::WideFlag, int> kBackupSpFile{ORACLE(GetBackupSPFile, setBackupSPFile),
                                                              {0x53000278, 0x53000279}};
const OracleSetting<SettingKind::WideFlag, int> kValidate{ORACLE(GetValidate, SetValidate), {0x5300027A, 0x5300027B}};
const OracleSetting<SettingKind::Number, int> kMaxOpenFiles{ORACLE(GetMaxOpenFiles, SetMaxOpenFiles), {0x5300027E}};
// Held as long long, as the section size is, so that a size above the 32-bit range is not cut off.
// Which of the two sizes applies is a separate choice, made by sizeSelectionItem.
const OracleSetting<SettingKind::Number, long long> kMaxBackupSetSize{ORACLE(GetMaxBackupSetSize, SetMaxBackupSetSize),
                                                                      {0x5300027F}};
const OracleSetting<SettingKind::Number, int> kLosDelayMin{ORACLE(GetBackupLOSDelayMin, SetBackupLOSDelayMin),
                                                           {0x53000280}};
const OracleSetting<SettingKind::Number, int> kLosSleepTimeMin{
    ORACLE(GetBackupLOSSleepTimeMin, SetBackupLOSSleepTimeMin), {0x53000281}};
const OracleSetting<SettingKind::Number, int> kLosSleepTimeSec{
    ORACLE(GetBackupLOSSleepTimeSec, SetBackupLOSSleepTimeSec), {0x53000282}};
const OracleSetting<SettingKind::Number, int> kLosMaxTriesSec{ORACLE(GetBackupLOSMaxTriesSec, SetBackupLOSMaxTriesSec),
                                                              {0x53000285}};
const OracleSetting<SettingKind::Number, int> kLosWarning{ORACLE(GetBackupLOSWarning, SetBackupLOSWarning),
                                                          {0x53000284}};
const OracleSetting<SettingKind::Flag, bool> kProtectRecoveryArea{
    ORACLE(getProtectBkupRecoveryArea, setProtectBkupRecoveryArea), {0x5300027C, 0x5300027D}};
const OracleSetting<SettingKind::Flag, bool> kArchLogSecondCopy{ORACLE(getArchLogSecondCopy, setArchLogSecondCopy),
                                                                {0x530003D0, 0x530003D1}};
const OracleSetting<SettingKind::Flag, bool> kMergeIncrementals{
    ORACLE(getMergeIncrementalsImageCopy, setMergeIncrementalsImageCopy), {0x53000422, 0x53000423}};
const OracleSetting<SettingKind::Number, long long> kSectionSize{ORACLE(GetSectionSize, SetSectionSize), {0x53000548}};
const OracleSetting<SettingKind::WideFlag, long long> kDisableSwitch{ORACLE(getDisableSwitch, setDisableSwitch),
                                                                     {0x530005F7, 0x530005F8}};
const OracleSetting<SettingKind::NormalisedFlag, bool> kRmanForLogBackup{
    ORACLE(getUseRmanForLogBackup, setUseRmanForLogBackup), {0x53000432, 0x53000433}};
// Stored apart from kArchLogDelete, with its own accessors and ids; switching one of the two
// leaves the other as it was.
const OracleSetting<SettingKind::Flag, bool> kArchLogDeleteAll{ORACLE(getArchLogDeleteAll, setArchLogDeleteAll),
                                                               {0x530005B8, 0x530005B9}};
const OracleSetting<SettingKind::Flag, bool> kDataExport{ORACLE(getDataExport, setDataExport),
                                                         {0x530005E3, 0x530005E4}};
// the higher id means on
const OracleSetting<SettingKind::Flag, bool> kSnapImageCopy{ORACLE(getSnapImageCopy, setSnapImageCopy),
                                                            {0x530005FB, 0x530005FA}};
const OracleSetting<SettingKind::Text, std::string> kImageCopyDir{ORACLE(getImageCopyDir, setImageCopyDir),
                                                                  {0x530005F9}};

#undef ORACLE

// The backup device, named differently on its two sides of the record.
const char* storedDeviceName(int device) {
    // Indexed by the device number, and spelled as the old side of the record has it: device 1 is
    // Util_File here but Util_file in newDeviceName. Keep the two tables separate and in the same
    // order.
    static const char* const kNames[] = {"Rman_util", "Util_File", "Util_file_online", "Util_Vol", "Util_Vol_online"};
    // The stored number is signed, so negative values need their own test before it can serve as
    // an index. Anything outside 0 to 4 gives an empty name.
    return device >= 0 && device < 5 ? kNames[device] : "";
}
const char* newDeviceName(uint32_t device) {
    static const char* const kNames[] = {"Rman_util", "Util_file", "Util_file_online", "Util_vol", "Util_vol_online"};
    // An unsigned number needs the upper limit alone. A device of 5 or more is still stored by
    // backupDeviceItem, but it is recorded with an empty name.
    return device < 5 ? kNames[device] : "";
}

// Changes the backup device by hand instead of through a CompareAndSet setting, because a change
// has to be recorded by name and also removes the reference time of the last full backup. Without
// a backpack the item is passed over and processing goes on.
ItemEnd backupDeviceItem(SubclientEdit& edit) {
    Oracle* oracle = slot<Oracle>(edit);
    if (!oracle) return ItemEnd::Next;
    int stored = 0;
    oracle->getBackupDevice(stored, edit.tran());
    // Both sides are widened to 64 bits so that no signed value is converted to unsigned: a stored
    // -1 stays -1 and does not equal 4294967295. An unchanged device ends here, which keeps the
    // full backup time in place when a request merely repeats the current value.
    if (static_cast<int64_t>(stored) == static_cast<int64_t>(edit.number())) return ItemEnd::Next;
    oracle->setBackupDevice(static_cast<int>(edit.number()), edit.tran());
    edit.recordChange(0x53000604, storedDeviceName(stored), newDeviceName(edit.number()));
    constexpr int kFull = 1, kDeviceChanged = 31;
    // Reached after a real change only, so that the next backup does not build on a full one taken
    // through the old device. A failure here fails the whole item, even though the setter has
    // already been called in this transaction.
    if (int rc = edit.sc.m_appId.removeBackupTime(kFull, kDeviceChanged, edit.sc.m_backupTimeFlag, edit.tran())) {
        edit.event.Error(kTag,
                         "Backup device of SAP for oracle is changed from GUI, Failed to remove FULL Backup time, "
                         "error [%d]",
                         rc);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

// Three flags in one value: SQL connect, backup and delete destinations.
ItemEnd connectOptionsItem(SubclientEdit& edit) {
    // Each row gives the bit, the getter, the setter, the error text and the ids for on and off.
    // The value 5 (binary 101) asks for SQL connect and the delete destinations on and the backup
    // destinations off. The ids of bits 1 and 2 are those of kBackupArchiveLog and kArchLogDelete.
    static const database_items::FlagBit<Oracle> kBits[] = {
        {0, &Oracle::getUseSQLConnect, &Oracle::setUseSQLConnect, "Error [%d] returned from setUseSqlConnect",
         0x530002D0, 0x530002D1},
        {1, &Oracle::getUseBackupArchiveLogDests, &Oracle::setUseBackupArchiveLogDests,
         ITEM_RETURNED_FROM(setUseBackupArchiveLogDests), 0x5300026A, 0x5300026B},
        {2, &Oracle::getUseDeleteArchiveLogDests, &Oracle::setUseDeleteArchiveLogDests,
         ITEM_RETURNED_FROM(setUseDeleteArchiveLogDests), 0x5300026D, 0x5300026E},
    };
    Oracle* oracle = slot<Oracle>(edit);
    // A subclient without an Oracle backpack has nowhere to keep these flags, so the item counts
    // as done and not as failed.
    return oracle ? database_items::flagBitsItem(edit, *oracle, kBits) : ItemEnd::Next;
}

// Serves both as the early exit of the RAC items and as the condition handed to the two RAC stream
// settings, so that a RAC item sent for another agent changes nothing.
bool isRac(const SubclientEdit& edit) { return edit.sc.m_appType == AppType::OracleRac; }

// One body for the data and the log entries; the template argument picks the list of the subclient
// that receives them. The entry is gathered in memory and nothing is written to the backpack here.
template <RacStreamLists EvSubClient::*Lists>
ItemEnd racEntryItem(SubclientEdit& edit) {
    if (!isRac(edit)) return ItemEnd::Next;
    (edit.sc.*Lists).add(database_items::numberAt<uint32_t>(edit, 0), database_items::numberAt<uint32_t>(edit, 4));
    return ItemEnd::Next;
}

// Stores two things in order: first whether archive logs are backed up at all, then the option
// itself. The flag is written for every request that gets this far, even when the option turns out
// to be unchanged.
ItemEnd racArchiveLogOptionItem(SubclientEdit& edit) {
    if (!isRac(edit)) return ItemEnd::Next;
    Oracle* oracle = slot<Oracle>(edit);
    if (!oracle) return ItemEnd::Next;
    const uint32_t option = edit.number();
    if (int rc = oracle->setBackupArchiveLog(option != 0, edit.tran())) {
        edit.event.Error(kTag, "Unable to setBackupArchiveLog, error [%d]", rc);
        return ItemEnd::Fail;
    }
    // Option 0 skips the comparison and goes straight to the setter, so switching off is written
    // each time. A nonzero option is compared with the stored one first.
    if (option != 0) {
        int stored = 0;
        // Result codes that readsAsDefault accepts are no failure: stored then keeps its initial
        // 0, unless the getter changed it, so a nonzero option differs from it and is written.
        if (int rc = oracle->getBackupArchiveLogOption(stored, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc)) {
            edit.event.Error(kTag, "Unable to getBackupArchiveLogOption, error [%d]", rc);
            return ItemEnd::Fail;
        }
        // An equal option ends the item without a second write and without a record.
        if (static_cast<uint32_t>(stored) == option) return ItemEnd::Next;
    }
    if (int rc = oracle->setBackupArchiveLogOption(static_cast<int>(option), edit.tran())) {
        edit.event.Error(kTag, "Unable to setBackupArchiveLogOption, error [%d]", rc);
        return ItemEnd::Fail;
    }
    // Reached when the option was written. Option 0 is written too but leaves no record.
    if (option != 0) edit.recordFlag(0x5300026D, true);
    return ItemEnd::Next;
}

// The RAC streams: getter and setter results are tested.
const OracleSetting<SettingKind::Number, int> kRacDataStreams{
    slot<Oracle>,
    &Oracle::getDataBackupStreams,
    &Oracle::setDataBackupStreams,
    {0x53000259},
    {"Unable to getDataBackupStreams, error [%d]", "Unable to setDataBackupStreams, error [%d]"},
    isRac};
// Mirrors kRacDataStreams for the log streams. The two texts are for a failing getter and a
// failing setter, in that order, and each takes the error code as its one number.
const OracleSetting<SettingKind::Number, int> kRacLogStreams{
    slot<Oracle>,
    &Oracle::getLogBackupStreams,
    &Oracle::setLogBackupStreams,
    {0x5300025A},
    {"Unable to getLogBackupStreams, error [%d]", "Unable to setLogBackupStreams, error [%d]"},
    isRac};

// 1 selects the maximum backup-set size, any other number the section size.
ItemEnd sizeSelectionItem(SubclientEdit& edit) {
    // Decides which of the two size limits applies and reports the change twice, once to the alert
    // and once to the audit. The sizes themselves belong to kMaxBackupSetSize and kSectionSize and
    // are not touched here.
    Oracle* oracle = slot<Oracle>(edit);
    if (!oracle) return ItemEnd::Next;
    int stored = 0;
    oracle->GetIsMaxBackupSetOrSectionSizeSelected(stored, edit.tran());
    if (static_cast<int64_t>(stored) == static_cast<int64_t>(edit.number())) return ItemEnd::Next;
    oracle->SetIsMaxBackupSetOrSectionSizeSelected(static_cast<int>(edit.number()), edit.tran());
    constexpr const char* kMaxSize = "Max BackupSet Size";
    constexpr const char* kSectionSize = "Section Size";
    // Both texts are worked out from the new number, not from the stored one. For 1 they are
    // Section Size, then Max BackupSet Size; for 0 the reverse. Any other number, such as 2, gives
    // Section Size twice.
    const char* first = edit.number() == 0 ? kMaxSize : kSectionSize;
    const char* second = edit.number() == 1 ? kMaxSize : kSectionSize;
    // The comment id is set before each text is streamed, so the order of these four lines pairs
    // 0x53000549 with the first text and 0x5300054A with the second. The audit entries below use
    // the same pairs.
    edit.sc.m_alert.SetComments(0x53000549);
    edit.sc.m_alert << first;
    edit.sc.m_alert.SetComments(0x5300054A);
    edit.sc.m_alert << second;
    edit.auditName(0x53000549, first);
    edit.auditName(0x5300054A, second);
    return ItemEnd::Next;
}

// Each item brings one destination, which is added at the end of the chosen list. Order and
// duplicates are kept, an empty text is added like any other, and nothing is compared or recorded
// at this point.
template <std::list<std::string> EvSubClient::*List>
ItemEnd archiveLogDestinationItem(SubclientEdit& edit) {
    (edit.sc.*List).push_back(edit.text());
    return ItemEnd::Next;
}

// Wraps the hand-written bodies so that the rows below can point to them just as they point to the
// settings. The template arguments decide here which list of the subclient an entry or a
// destination goes to.
const ItemBody kBackupDevice{backupDeviceItem}, kConnectOptions{connectOptionsItem},
    kRacData{racEntryItem<&EvSubClient::m_racDataLists>}, kRacLog{racEntryItem<&EvSubClient::m_racLogLists>},
    kRacArchiveLogOption{racArchiveLogOptionItem}, kTableBrowse{database_items::tableBrowseItem<Oracle>},
    kSizeSelection{sizeSelectionItem},
    kBackupDestination{archiveLogDestinationItem<&EvSubClient::m_backupArchiveLogDests>},
    kDeleteDestination{archiveLogDestinationItem<&EvSubClient::m_deleteArchiveLogDests>};

}  // namespace

// The one function of the file that can be reached from outside. It ties each item to its name for
// the log, its family and the address of its handler. The handlers have static storage, so the
// pointers stay valid after the vector is copied or destroyed. A new setting has no effect until
// it has a row here.
std::vector<EditorItem> oracleItemRows() {
    return {
        {Item::OracleBackupMode, "ORACLE_BACKUP_MODE_ITEM", kFamily, &kBackupMode},
        {Item::OracleBackupDevice, "ORACLE_BACKUP_DEVICE_ITEM", kFamily, &kBackupDevice},
        {Item::OracleBackupArchiveLog, "ORACLE_BACKUP_ARCHIVE_LOG_ITEM", kFamily, &kBackupArchiveLog},
        {Item::OracleArchivePerBfs, "ORACLE_ARCH_PER_BFS_ITEM", kFamily, &kArchPerBfs},
        {Item::OracleArchiveLogDelete, "ORACLE_ARCH_LOG_DELETE_ITEM", kFamily, &kArchLogDelete},
        {Item::OracleBackupTag, "ORACLE_TAG_ITEM", kFamily, &kTagText},
        {Item::OracleDataFps, "ORACLE_DATA_FPS_ITEM", kFamily, &kDataFps},
        {Item::OracleResyncCatalog, "ORACLE_RESYNC_CATALOG_ITEM", kFamily, &kResyncCatalog},
        {Item::OracleStartupPFile, "ORACLE_STARTUP_PFILE_ITEM", kFamily, &kStartupPFile},
        {Item::OracleStartupPFilePath, "ORACLE_STARTUP_PFILE_PATH_ITEM", kFamily, &kStartupPFilePath},
        {Item::OracleLightsOutScript, "ORACLE_LIGHTS_OUT_SCRIPT_ITEM", kFamily, &kLightsOutScript},
        {Item::OracleBackupControlFiles, "ORACLE_BACKUP_CONTROL_FILES_ITEM", kFamily, &kBackupControlFiles},
        {Item::OracleSkipReadOnly, "ORACLE_SKIP_READ_ONLY_ITEM", kFamily, &kSkipReadOnly},
        {Item::OracleSkipOffline, "ORACLE_SKIP_OFFLINE_ITEM", kFamily, &kSkipOffline},
        {Item::OracleSkipInaccessible, "ORACLE_SKIP_INACCESSIBLE_ITEM", kFamily, &kSkipInaccessible},
        {Item::OracleBackupLevel, "ORACLE_BACKUP_LEVEL_ITEM", kFamily, &kBackupLevel},
        {Item::OracleCumulative, "ORACLE_CUMULATIVE_ITEM", kFamily, &kCumulative},
        {Item::OracleDataBackupStreams, "ORACLE_DATA_BACKUP_STREAMS_ITEM", kFamily, &kDataStreams},
        {Item::OracleConnectOptions, "ORACLE_CONNECT_OPTIONS_ITEM", kFamily, &kConnectOptions},
        {Item::OracleBackupSPFile, "ORACLE_BACKUP_SPFILE_ITEM", kFamily, &kBackupSpFile},
        {Item::RacDataNode, "ORACLE_RAC_DATA_STREAMS_ENTRY_ITEM", kFamily, &kRacData},
        {Item::RacLogNode, "ORACLE_RAC_LOG_STREAMS_ENTRY_ITEM", kFamily, &kRacLog},
        {Item::RacArchiveLogOption, "ORACLE_RAC_ARCHIVE_LOG_OPTION_ITEM", kFamily, &kRacArchiveLogOption},
        {Item::RacDataStreams, "ORACLE_RAC_DATA_STREAMS_ITEM", kFamily, &kRacDataStreams},
        {Item::RacLogStreams, "ORACLE_RAC_LOG_STREAMS_ITEM", kFamily, &kRacLogStreams},
        {Item::OracleValidate, "ORACLE_VALIDATE_ITEM", kFamily, &kValidate},
        {Item::OracleMaxOpenFiles, "ORACLE_MAX_OPEN_FILES_ITEM", kFamily, &kMaxOpenFiles},
        {Item::OracleMaxBackupSetSize, "ORACLE_MAX_BACKUPSET_SIZE_ITEM", kFamily, &kMaxBackupSetSize},
        {Item::OracleLosDelayMin, "ORACLE_LOS_DELAY_MIN_ITEM", kFamily, &kLosDelayMin},
        {Item::OracleLosSleepTimeMin, "ORACLE_LOS_SLEEP_TIME_MIN_ITEM", kFamily, &kLosSleepTimeMin},
        {Item::OracleLosSleepTimeSec, "ORACLE_LOS_SLEEP_TIME_SEC_ITEM", kFamily, &kLosSleepTimeSec},
        {Item::OracleLosMaxTriesSec, "ORACLE_LOS_MAX_TRIES_SEC_ITEM", kFamily, &kLosMaxTriesSec},
        {Item::OracleLosWarning, "ORACLE_LOS_WARNING_ITEM", kFamily, &kLosWarning},
        {Item::OracleProtectRecoveryArea, "ORACLE_PROTECT_RECOVERY_AREA_ITEM", kFamily, &kProtectRecoveryArea},
        {Item::OracleTableBrowse, "ORACLE_TABLE_BROWSE_ITEM", kFamily, &kTableBrowse},
        {Item::OracleArchiveLogSecondCopy, "ORACLE_ARCH_LOG_SECOND_COPY_ITEM", kFamily, &kArchLogSecondCopy},
        {Item::OracleMergeIncrementalsImageCopy, "ORACLE_MERGE_INCREMENTALS_ITEM", kFamily, &kMergeIncrementals},
        {Item::OracleSectionSize, "ORACLE_SECTION_SIZE_ITEM", kFamily, &kSectionSize},
        {Item::OracleSizeLimitSelected, "ORACLE_SIZE_SELECTION_ITEM", kFamily, &kSizeSelection},
        {Item::BackupArchiveLogDestination, "ORACLE_BACKUP_ARCHIVE_LOG_DEST_ITEM", kFamily, &kBackupDestination},
        {Item::DeleteArchiveLogDestination, "ORACLE_DELETE_ARCHIVE_LOG_DEST_ITEM", kFamily, &kDeleteDestination},
        {Item::OracleDisableSwitch, "ORACLE_DISABLE_SWITCH_ITEM", kFamily, &kDisableSwitch},
        {Item::OracleRmanForLogBackup, "ORACLE_RMAN_FOR_LOG_BACKUP_ITEM", kFamily, &kRmanForLogBackup},
        {Item::OracleArchiveLogDeleteAll, "ORACLE_ARCH_LOG_DELETE_ALL_ITEM", kFamily, &kArchLogDeleteAll},
        {Item::OracleDataExport, "ORACLE_DATA_EXPORT_ITEM", kFamily, &kDataExport},
        {Item::OracleSnapImageCopy, "ORACLE_SNAP_IMAGE_COPY_ITEM", kFamily, &kSnapImageCopy},
        {Item::OracleImageCopyDir, "ORACLE_IMAGE_COPY_DIR_ITEM", kFamily, &kImageCopyDir},
    };
}
