// The iSeries options of a subclient: each item compares the request's value
// with the stored one on the request's subclient and writes and records it
// when it differs. No agent type is tested; policy subclients are edited too.

#include "entity/subclient/EditorItems.h"

#include <string>
#include <type_traits>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;

// The item's value as the setting's type.
bool itemValue(const SubclientEdit& edit, bool*) { return edit.flag(); }
std::size_t itemValue(const SubclientEdit& edit, std::size_t*) { return edit.number(); }
std::string itemValue(const SubclientEdit& edit, std::string*) { return edit.text(); }

// A setting of the request's subclient: compared, then set when it differs.
// Flags record their on or off id, numbers and texts their id with the old
// and the new value.
template <class T>
class SubclientSetting : public ItemWriter {
public:
    using Getter = int (Subclient::*)(T&, void*);
    using Setter = int (Subclient::*)(std::conditional_t<std::is_same_v<T, std::string>, const T&, T>, void*);

    SubclientSetting(Getter get, const char* getName, Setter set, const char* setName, uint32_t messageId,
                     uint32_t offMessageId = 0)
        : m_get(get),
          m_getName(getName),
          m_set(set),
          m_setName(setName),
          m_messageId(messageId),
          m_offMessageId(offMessageId) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        const T value = itemValue(edit, static_cast<T*>(nullptr));
        SubclientConf* subclient = edit.sc.m_appId.getSubclient();
        if (!subclient) return ItemEnd::Next;  // no subclient resolved: nothing to edit
        T stored{};
        if (int rc = (subclient->*m_get)(stored, edit.sc.tran())) {
            edit.event.Error(kTag, "Error [%d] returned from %s", rc, m_getName);
            return ItemEnd::Fail;
        }
        if (stored == value) return ItemEnd::Next;
        if (int rc = (subclient->*m_set)(value, edit.sc.tran())) {
            edit.event.Error(kTag, "Error [%d] returned from %s", rc, m_setName);
            return ItemEnd::Fail;
        }
        if constexpr (std::is_same_v<T, bool>)
            edit.recordChange(value ? m_messageId : m_offMessageId);
        else if constexpr (std::is_same_v<T, std::string>)
            edit.recordChange(m_messageId, stored, value);
        else
            edit.recordChange(m_messageId, static_cast<unsigned long>(stored), static_cast<unsigned long>(value));
        return ItemEnd::Next;
    }

private:
    Getter m_get;
    const char* m_getName;
    Setter m_set;
    const char* m_setName;
    uint32_t m_messageId, m_offMessageId;
};

#define SUBCLIENT_SETTING(NAME) &Subclient::get##NAME, "get" #NAME, &Subclient::set##NAME, "set" #NAME

const SubclientSetting<bool> kCustomContent{SUBCLIENT_SETTING(iSeriesSCCustomFlag), 0x53000587, 0x53000588};
const SubclientSetting<std::size_t> kContentSelection{SUBCLIENT_SETTING(iSeriesSCContentSelection), 0x53000589};
const SubclientSetting<bool> kSyncLibraries{SUBCLIENT_SETTING(iSeriesBackupSyncLibFlag), 0x5300058A, 0x5300058B};
const SubclientSetting<std::string> kTargetRelease{SUBCLIENT_SETTING(iSeriesBackupTargetRelease), 0x5300058C};
const SubclientSetting<std::size_t> kSaveActiveWait{SUBCLIENT_SETTING(iSeriesSaveActiveWaitTime), 0x5300058D};
const SubclientSetting<bool> kSaveFileData{SUBCLIENT_SETTING(iSeriesBackupLibSAVFDTAFlag), 0x5300058E, 0x5300058F};
const SubclientSetting<bool> kSpooledFileData{SUBCLIENT_SETTING(iSeriesBackupLibSPLFDTAFlag), 0x53000590, 0x53000591};
const SubclientSetting<bool> kDataQueueData{SUBCLIENT_SETTING(iSeriesBackupLibQDTAFlag), 0x53000592, 0x53000593};
const SubclientSetting<bool> kPrivateAuthorities{SUBCLIENT_SETTING(iSeriesBackupLibPVTAUTFlag), 0x53000594, 0x53000595};
const SubclientSetting<std::string> kSyncQueue{SUBCLIENT_SETTING(iSeriesBackupSyncQueue), 0x53000596};
const SubclientSetting<std::string> kSyncCheckpoint{SUBCLIENT_SETTING(iSeriesLibSyncCheckpoint), 0x53000597};

#undef SUBCLIENT_SETTING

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
