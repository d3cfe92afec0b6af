// The iSeries options of a subclient: each item compares the request's value
// with the stored one on the request's subclient and writes and records it
// when it differs. No agent type is tested; policy subclients are edited too.

#include "catalogue/items/SubclientEdit.h"
#include "subclient/ItemWriters.h"

#include <string>

namespace {

// A flag records its on or off id without arguments; getter and setter
// failures take the failure exit.
template <SettingKind Kind, class Stored>
using ISeriesSetting = CompareAndSet<Kind, Subclient, Stored>;

#define ISERIES_SETTING(NAME) requestSubclient, &Subclient::get##NAME, &Subclient::set##NAME
#define ISERIES_FAILURES(NAME) \
    SettingFailures { ITEM_RETURNED_FROM(get##NAME), ITEM_RETURNED_FROM(set##NAME) }

const ISeriesSetting<SettingKind::NormalisedFlag, bool> kCustomContent{
    ISERIES_SETTING(iSeriesSCCustomFlag), {0x53000587, 0x53000588, false}, ISERIES_FAILURES(iSeriesSCCustomFlag)};
const ISeriesSetting<SettingKind::Number, std::size_t> kContentSelection{
    ISERIES_SETTING(iSeriesSCContentSelection), {0x53000589}, ISERIES_FAILURES(iSeriesSCContentSelection)};
const ISeriesSetting<SettingKind::NormalisedFlag, bool> kSyncLibraries{ISERIES_SETTING(iSeriesBackupSyncLibFlag),
                                                                       {0x5300058A, 0x5300058B, false},
                                                                       ISERIES_FAILURES(iSeriesBackupSyncLibFlag)};
const ISeriesSetting<SettingKind::Text, std::string> kTargetRelease{
    ISERIES_SETTING(iSeriesBackupTargetRelease), {0x5300058C}, ISERIES_FAILURES(iSeriesBackupTargetRelease)};
const ISeriesSetting<SettingKind::Number, std::size_t> kSaveActiveWait{
    ISERIES_SETTING(iSeriesSaveActiveWaitTime), {0x5300058D}, ISERIES_FAILURES(iSeriesSaveActiveWaitTime)};
const ISeriesSetting<SettingKind::NormalisedFlag, bool> kSaveFileData{ISERIES_SETTING(iSeriesBackupLibSAVFDTAFlag),
                                                                      {0x5300058E, 0x5300058F, false},
                                                                      ISERIES_FAILURES(iSeriesBackupLibSAVFDTAFlag)};
const ISeriesSetting<SettingKind::NormalisedFlag, bool> kSpooledFileData{ISERIES_SETTING(iSeriesBackupLibSPLFDTAFlag),
                                                                         {0x53000590, 0x53000591, false},
                                                                         ISERIES_FAILURES(iSeriesBackupLibSPLFDTAFlag)};
const ISeriesSetting<SettingKind::NormalisedFlag, bool> kDataQueueData{ISERIES_SETTING(iSeriesBackupLibQDTAFlag),
                                                                       {0x53000592, 0x53000593, false},
                                                                       ISERIES_FAILURES(iSeriesBackupLibQDTAFlag)};
const ISeriesSetting<SettingKind::NormalisedFlag, bool> kPrivateAuthorities{
    ISERIES_SETTING(iSeriesBackupLibPVTAUTFlag),
    {0x53000594, 0x53000595, false},
    ISERIES_FAILURES(iSeriesBackupLibPVTAUTFlag)};
const ISeriesSetting<SettingKind::Text, std::string> kSyncQueue{
    ISERIES_SETTING(iSeriesBackupSyncQueue), {0x53000596}, ISERIES_FAILURES(iSeriesBackupSyncQueue)};
const ISeriesSetting<SettingKind::Text, std::string> kSyncCheckpoint{
    ISERIES_SETTING(iSeriesLibSyncCheckpoint), {0x53000597}, ISERIES_FAILURES(iSeriesLibSyncCheckpoint)};

#undef ISERIES_FAILURES
#undef ISERIES_SETTING

constexpr const char* kFamily = "iSeries subclient items";

}  // namespace

std::vector<EditorItem> iSeriesItemRows() {
    return {
        {Item::ISeriesCustomFlag, "ISERIES_SC_CUSTOM_FLAG_ITEM", kFamily, &kCustomContent},
        {Item::ISeriesContentSelection, "ISERIES_SC_CONTENT_SELECTION_ITEM", kFamily, &kContentSelection},
        {Item::ISeriesSyncLibFlag, "ISERIES_BACKUP_SYNC_LIB_FLAG_ITEM", kFamily, &kSyncLibraries},
        {Item::ISeriesTargetRelease, "ISERIES_BACKUP_TARGET_RELEASE_ITEM", kFamily, &kTargetRelease},
        {Item::ISeriesSaveActiveWaitTime, "ISERIES_SAVE_ACTIVE_WAIT_TIME_ITEM", kFamily, &kSaveActiveWait},
        {Item::ISeriesSavfDataFlag, "ISERIES_BACKUP_LIB_SAVF_DTA_ITEM", kFamily, &kSaveFileData},
        {Item::ISeriesSplfDataFlag, "ISERIES_BACKUP_LIB_SPLF_DTA_ITEM", kFamily, &kSpooledFileData},
        {Item::ISeriesQueueDataFlag, "ISERIES_BACKUP_LIB_QDTA_ITEM", kFamily, &kDataQueueData},
        {Item::ISeriesPrivateAuthorityFlag, "ISERIES_BACKUP_LIB_PVTAUT_ITEM", kFamily, &kPrivateAuthorities},
        {Item::ISeriesSyncQueue, "ISERIES_BACKUP_SYNC_QUEUE_ITEM", kFamily, &kSyncQueue},
        {Item::ISeriesSyncCheckpoint, "ISERIES_LIB_SYNC_CHECKPOINT_ITEM", kFamily, &kSyncCheckpoint},
    };
}
