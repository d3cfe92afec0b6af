// The software-update download settings as the older console's dialog
// changes them: item by item, each setting whose value differs from the
// stored one is written on its own, audited in one alert; the patch location
// is mirrored into the local settings and shared by the central server's
// update service, whose share name is stored only once the share exists.

#include "catalogue/AuditAlert.h"
#include "catalogue/AuditCondition.h"
#include "catalogue/items/DownloadSettings.h"
#include "catalogue/messages/Tools.h"
#include "framework/LegacyFrame.h"
#include "framework/RightsChecks.h"
#include "msg/UpdatePatches.h"
#include "platform/entity/install/KZUpdates.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"
#include "tools/DownloadSettingsTable.h"
#include "tools/ToolsHandlers.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

namespace Share = UpdatePatches::ShareSoftwareCacheFields;

constexpr const char* kTag = "onMsgSetAutoPatchUpdateInfo";
constexpr auto kSetDownloadSettings = LegacyFrame<NoRecord>::tagged(kTag).checksSession();
constexpr size_t kHostNameSize = 5120;

void wipe(std::string& text) { std::fill(text.begin(), text.end(), '\0'); }

uint32_t numberOf(const char* value, unsigned length) {
    uint32_t number = 0;
    std::memcpy(&number, value, std::min<size_t>(length, sizeof number));
    return number;
}

std::string textOf(const char* value, unsigned length) { return std::string(value, strnlen(value, length)); }

// How a value shows in an audit comment.
std::string shown(const DownloadSettingRow& row, const DownloadValue& value) {
    if (row.setting == DownloadSetting::UnixShareFlag) return value.number != 0 ? "Enabled" : "Disabled";
    if (row.setting == DownloadSetting::HttpUseToken) return value.number != 0 ? "true" : "false";
    return row.kind == DownloadKind::Text ? value.text : std::to_string(value.number);
}

class SettingsChange {
public:
    SettingsChange(LegacyCall& call, EvAlertEx& alert) : m_call(call), m_alert(alert) {}

    void item(unsigned id, const char* value, unsigned length) {
        if (id == itemId(Item::FtpTransferFlags)) return transferFlags(numberOf(value, length));
        if (id == itemId(Item::SoftwareShare)) {
            m_newShare = textOf(value, length);
            m_share.setstring(Share::shareName, m_newShare);
            return;
        }
        const DownloadSettingRow* row = downloadSettingOfItem(id);
        if (!row) return;
        DownloadValue wanted;
        std::string received;  // the text the audit shows of a "true" or "false" item, as it came
        switch (row->form) {
        case DownloadItemForm::Text: wanted.text = textOf(value, length); break;
        case DownloadItemForm::SealedName:
            if (!EvExternal(0).decryptAndPrepForStorage(m_call.info(), value, length, EvExternal::kText, wanted.text)) {
                EvDebug::Error(kTag, "%s", "failed to decrypt user name");
                return;
            }
            break;
        case DownloadItemForm::SealedPassword: return password(*row, value, length);
        case DownloadItemForm::Number:
            wanted.number = numberOf(value, length);
            if (row->kind == DownloadKind::Flag) wanted.number &= 1;
            break;
        case DownloadItemForm::NumberedText:
            if (length < sizeof(uint32_t)) return;
            wanted.number = numberOf(value, length);
            wanted.text = textOf(value + sizeof(uint32_t), length - static_cast<unsigned>(sizeof(uint32_t)));
            break;
        case DownloadItemForm::TrueFalse:
            received = textOf(value, length);
            wanted.number = received == "true" ? 1 : 0;
            break;
        case DownloadItemForm::FlagBits:
        case DownloadItemForm::NotCarried: return;
        }
        if (!change(*row, wanted, received)) return;
        if (row->setting == DownloadSetting::PatchDirectory && !wanted.text.empty() && wanted.text.front() != '\\')
            m_share.setstring(Share::cacheFolder, wanted.text);
        mirrorDownloadSetting(*row, wanted.text, kTag);
    }

    // The share of the patch location, asked of the central server's update
    // service; the share name is stored once the share exists.
    void shareCache() {
        const std::string folder = m_share.getstring(Share::cacheFolder);
        if (folder.empty() || m_newShare.empty()) return;
        EvDebug::Debug(kTag, "Sending request to create share [%s] for local path [%s]", m_newShare.c_str(),
                       folder.c_str());
        KZPI_Rarazizer platform;
        platform.setFocus(KZPI_Focus::getFocus());
        std::vector<char> host(kHostNameSize, '\0');
        platform.getRarazizeHostName(host.data(), kHostNameSize);
        CKZPatchesUpdateDBServer updates(host.data(), 1, host.data(), 1, nullptr, 0, 0, false);
        UpdatePatches::GenericResponse response;
        if (!updates.SendAndReceiveXMLMsg(&m_share, &response)) {
            EvDebug::Error(kTag, "Failed to create/assign permissions to [%s]", m_newShare.c_str());
            return addFailure(Msg::SoftwareShareNotCreated);
        }
        change(downloadSetting(DownloadSetting::SoftwareShare), DownloadValue{m_newShare}, std::string());
    }

    void answer() {
        m_alert.setComment(m_alert.getMsgString());
        if (m_alert.getEventMsgCount() > 0 || !m_alert.getComment().empty()) m_alert.sendAlert(0, 0, 0);
        m_call.answerStatus(m_failed ? 0 : 1, m_failed ? m_failureText : std::string());
    }

private:
    // The stored value, empty (or 0) when it cannot be read.
    static DownloadValue stored(const DownloadSettingRow& row) {
        DownloadValue value;
        if (const int rc = readDownloadSetting(row, value))
            EvDebug::Error(kTag, "Errorcode [%d] returned from get%s.", rc, row.name);
        return value;
    }

    // Writes `wanted` when it differs from the stored value, auditing the
    // change; false when the write failed.
    bool change(const DownloadSettingRow& row, const DownloadValue& wanted, const std::string& received) {
        const DownloadValue old = stored(row);
        const DownloadValue current = row.kind == DownloadKind::Flag ? DownloadValue{"", old.number != 0 ? 1 : 0} : old;
        if (current == wanted) return true;
        if (!write(row, wanted)) return false;
        m_alert.SetComments(row.auditComment);
        if (row.kind == DownloadKind::Server) {
            m_alert << old.text << std::to_string(old.number) << wanted.text << std::to_string(wanted.number);
        } else {
            m_alert << shown(row, current) << (row.form == DownloadItemForm::TrueFalse ? received : shown(row, wanted));
        }
        if (row.setting == DownloadSetting::PatchDirectory) KZUpdates().UpdateCacheStatistics(false);
        return true;
    }

    bool write(const DownloadSettingRow& row, const DownloadValue& wanted) {
        const int rc = row.write(wanted, nullptr);
        if (rc == 0) return true;
        const bool share = row.setting == DownloadSetting::SoftwareShare;
        EvDebug::Error(kTag, share ? "ErrorCode [%d] returned from set%s." : "Errorcode [%d] returned from set%s.", rc,
                       row.name);
        if (row.form == DownloadItemForm::SealedName)
            EvDebug::Error(kTag, "Unable to set [%u] [%s] = [%s]", itemId(row.item), row.name, wanted.text.c_str());
        addFailure(row.failureMessage);
        return false;
    }

    // The three settings of the transfer flags, in order; a failed write ends them.
    void transferFlags(uint32_t flags) {
        for (DownloadSetting setting :
             {DownloadSetting::FtpOperationType, DownloadSetting::PassiveFtp, DownloadSetting::PassiveFtpProxy}) {
            const DownloadSettingRow& row = downloadSetting(setting);
            const long long part = flags & static_cast<uint32_t>(row.xml.bits);
            const DownloadValue wanted{"", row.kind == DownloadKind::Flag ? (part != 0 ? 1 : 0) : part};
            if (!change(row, wanted, std::string())) return;
        }
    }

    // A sealed password: written in its stored form when it is not the
    // stored password; no comment shows either.
    void password(const DownloadSettingRow& row, const char* value, unsigned length) {
        std::string clear;
        unsigned long capacity = LegacyCall::kCopyBufferSize;
        std::string prepared(capacity, '\0');
        if (!EvExternal(0).decryptAndPrepForStorage(m_call.info(), value, length, EvExternal::kPassword, clear, nullptr,
                                                    &capacity, prepared.data())) {
            EvDebug::Error(kTag, "%s", "failed to decrypt password");
            return;
        }
        prepared.resize(capacity);
        DownloadValue old;
        bool same = false;
        if (const int rc = readDownloadSetting(row, old)) {
            EvDebug::Error(kTag, "Errorcode [%d] returned from get%s.", rc, row.name);
        } else if (!EvExternal(0).compareToOldPassword(old.text, clear, same)) {
            EvDebug::Error(kTag, "%s", "Unable to compare passwords.");
        } else if (same || write(row, DownloadValue{prepared})) {
            if (!same) m_alert.SetComments(row.auditComment);
            mirrorDownloadSetting(row, prepared, kTag);
        }
        wipe(clear);
    }

    void addFailure(unsigned long messageId) {
        m_failed = true;
        m_failureText += m_call.event().evPrintf(messageId);
    }

    LegacyCall& m_call;
    EvAlertEx& m_alert;
    UpdatePatches::ShareSoftwareCache m_share;
    std::string m_newShare;
    bool m_failed = false;
    std::string m_failureText;
};

}  // namespace

void ToolsHandlers::onMsgSetAutoPatchUpdateInfo(MessageInfo* info) {
    runLegacyFrame(*this, kSetDownloadSettings, info, [&](LegacyCall& call, const NoRecord&) {
        EvAlertEx alert;
        alert.setAlert(AuditAlert::ServerSettingsChanged, nullptr);
        alert.setCondition(AuditCondition::SettingsChanged);
        alert.setWhomId(static_cast<long>(call.userId()), nullptr);
        alert.setHalvornId(static_cast<long>(KZHalvornInfo::kLocalHalvornId), nullptr);
        if (!HalvornPropSecurityCheck(info, &alert, kTag, "Auto Patch Update Properties", nullptr, true)) return 0L;
        SettingsChange request(call, alert);
        unsigned id = 0, length = 0;
        for (char* value = call.firstItem(&id, &length); value; value = call.nextItem(&id, &length))
            request.item(id, value, length);
        request.shareCache();
        request.answer();
        return 0L;
    });
}
