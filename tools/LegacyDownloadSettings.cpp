// The software-update download settings as the older console's dialog reads
// them: every setting it shows (the FTP site's password sealed, no other
// password), the central server's cache, the appliance media of the patch
// directory and the cache's space.

#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DownloadSettings.h"
#include "framework/LegacyFrame.h"
#include "msg/EVGui.h"
#include "platform/base/FXFile.h"
#include "platform/db/PropertyNames.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"
#include "tools/DownloadSettingsTable.h"
#include "tools/ServerSoftwareCache.h"
#include "tools/ToolsHandlers.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "void EvAppMgr::onMsgGetAutoPatchUpdateInfo(MessageInfo*)";
constexpr const char* kApplianceTag = "int EvAppMgr::getKZAppliancePayload(std::string)";
constexpr auto kGetDownloadSettings =
    LegacyFrame<NoRecord>::tagged(kTag).replies(ReplyCode::DownloadSettings).checksSession();

// A sealed text is at most as long as the copy buffer of the dialog's set.
constexpr size_t kSealedLimit = LegacyCall::kCopyBufferSize;
constexpr unsigned long kPlainPasswordSize = 512;
constexpr size_t kHostNameSize = 5120;
constexpr int kWindowsMedia = 1, kUnixMedia = 2;

void wipe(std::string& text) { std::fill(text.begin(), text.end(), '\0'); }

// The line of a failed read: the first three name their property.
struct ReadFailureLine {
    const char* format = "Error [%d] returned from get%s.";
    const char* property = nullptr;
};

class SettingsReply {
public:
    explicit SettingsReply(LegacyCall& call) : m_call(call), m_items(call.items()) {}

    // The setting's item as its row's form says; false once the reply is
    // abandoned (the session closed before a user name was sealed).
    bool send(DownloadSetting setting, ReadFailureLine line = {}) {
        const DownloadSettingRow& row = downloadSetting(setting);
        DownloadValue value;
        if (const int rc = readDownloadSetting(row, value))
            EvDebug::Error(kTag, line.format, rc, line.property ? line.property : row.name);
        switch (row.form) {
        case DownloadItemForm::Text: m_items.addText(row.item, value.text); return true;
        case DownloadItemForm::SealedName:
            if (!m_call.sessionStillOpen(kTag)) {
                m_call.abandon();
                return false;
            }
            if (!m_items.addSealed(row.item, m_call.info(), value.text, kSealedLimit))
                EvDebug::Error(kTag, "%s", "Failed to EncryptData for username");
            return true;
        case DownloadItemForm::SealedPassword: sendPassword(row, value.text); return true;
        case DownloadItemForm::Number:
            m_items.addInt(row.item,
                           static_cast<uint32_t>(row.kind == DownloadKind::Flag ? value.number != 0 : value.number));
            return true;
        case DownloadItemForm::NumberedText:
            m_items.addRecord(row.item, static_cast<uint32_t>(value.number), value.text);
            return true;
        case DownloadItemForm::TrueFalse: m_items.addText(row.item, value.number != 0 ? "true" : "false"); return true;
        case DownloadItemForm::FlagBits:
        case DownloadItemForm::NotCarried: return true;
        }
        return true;
    }

    // The transfer flags: the operation type as stored, then the two passive bits.
    void sendTransferFlags() {
        uint32_t flags = 0;
        for (DownloadSetting setting :
             {DownloadSetting::FtpOperationType, DownloadSetting::PassiveFtp, DownloadSetting::PassiveFtpProxy}) {
            const DownloadSettingRow& row = downloadSetting(setting);
            DownloadValue value;
            if (const int rc = readDownloadSetting(row, value))
                EvDebug::Error(kTag, "Error [%d] returned from get%s.", rc, row.name);
            if (row.kind == DownloadKind::Number)
                flags = static_cast<uint32_t>(value.number);
            else if (value.number != 0)
                flags |= static_cast<uint32_t>(row.xml.bits);
        }
        m_items.addInt(Item::FtpTransferFlags, flags);
    }

    void sendServerCache() {
        const ServerCacheState state = readServerCacheState(kTag);
        m_items.addInt(Item::ServerCacheStatus, static_cast<uint32_t>(state.inSync));
        m_items.addInt(Item::ServerPackageStatus, static_cast<uint32_t>(state.packageStatus));
        m_items.addInt(Item::ServerCacheReserved11, 0);
        m_items.addInt(Item::ServerCacheReserved12, 0);
        std::string contents;
        if (const int rc = serverCacheContents().serialize(contents))
            EvDebug::Error(kTag, "Error [%d] returned from serialize.", rc);
        EvDebug::DebugLvl(kTag, 6, "serialized xml string to GUI %s", contents.c_str());
        m_items.addBig(Item::XmlText, contents);
    }

    // The Unix share's client: its number, then its name.
    void sendShareClient() {
        const DownloadSettingRow& row = downloadSetting(DownloadSetting::UnixShareClient);
        DownloadValue value;
        if (const int rc = readDownloadSetting(row, value))
            EvDebug::Error(kTag, "Error [%d] returned from get%s.", rc, row.name);
        char name[256] = {};
        EvExternal(0).getClientName(static_cast<int>(value.number), name, nullptr, nullptr);
        m_items.addRecord(row.item, static_cast<uint32_t>(value.number), name);
    }

    // The share as stored, and the share or its default path.
    void sendShare() {
        const DownloadSettingRow& row = downloadSetting(DownloadSetting::SoftwareShare);
        DownloadValue value;
        if (const int rc = readDownloadSetting(row, value))
            EvDebug::Error(kTag, "Error [%d] returned from get%s.", rc, row.name);
        m_items.addText(Item::SoftwareShare, value.text);
        if (value.text.empty()) {
            KZPI_Rarazizer platform;
            platform.setFocus(KZPI_Focus::getFocus());
            std::vector<char> host(kHostNameSize, '\0');
            platform.getRarazizeHostName(host.data(), kHostNameSize);
            value.text = "/net" + std::string(host.data()) + "/SoftwareShare";
        }
        m_items.addText(Item::SoftwareSharePath, value.text);
    }

private:
    // The FTP site's password opened and sealed for the caller; its plain
    // form lives only in one buffer, zeroed once sealed.
    void sendPassword(const DownloadSettingRow& row, const std::string& stored) {
        std::string plain(kPlainPasswordSize, '\0');
        unsigned long capacity = kPlainPasswordSize;
        if (!KZPassword().decrypt(stored.c_str(), plain.data(), &capacity)) {
            EvDebug::Error(kTag, "%s", "Failed to decrypt password");
        } else if (m_call.sessionStillOpen(kTag)) {
            plain.resize(strnlen(plain.data(), plain.size()));
            m_items.addSealed(row.item, m_call.info(), plain, kSealedLimit);
            plain.resize(kPlainPasswordSize);
        }
        wipe(plain);
    }

    LegacyCall& m_call;
    LegacyItems& m_items;
};

// Whether the folder holds an entry.
bool folderHoldsEntries(const std::string& folder) {
    FXFile::CFileData entry;
    DIR_Wrapper* search = FXFile::KZFindFirstFile(folder, entry);
    if (!search) return false;
    CloseDirAndChangeDir(search);
    return true;
}

bool fileExists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

void ToolsHandlers::onMsgGetAutoPatchUpdateInfo(MessageInfo* info) {
    runLegacyFrame(*this, kGetDownloadSettings, info, [&](LegacyCall& call, const NoRecord&) {
        SettingsReply reply(call);
        reply.send(DownloadSetting::FtpSite, {"Error [%d] returned  for property [%s].", "FTP Site"});
        if (!reply.send(DownloadSetting::FtpSiteUserName, {"Error [%d] returned for property [%s].", "FTP User Name"}))
            return 0L;
        reply.send(DownloadSetting::FtpSitePassword, {"Error [%d] returned  for property [%s].", "FTP User Password"});
        reply.sendServerCache();
        reply.sendTransferFlags();
        for (DownloadSetting setting :
             {DownloadSetting::HttpProxyServer, DownloadSetting::HttpProxyUserName, DownloadSetting::FtpProxyServer,
              DownloadSetting::FtpProxyUserName, DownloadSetting::FtpProxyLocation, DownloadSetting::PatchDirectory})
            reply.send(setting);
        DownloadValue directory;
        readDownloadSetting(downloadSetting(DownloadSetting::PatchDirectory), directory);
        call.items().addInt(Item::ApplianceMedia, static_cast<uint32_t>(getKZAppliancePayload(directory.text)));
        for (DownloadSetting setting : {DownloadSetting::PatchDirectoryUserName, DownloadSetting::UnixShareLocation,
                                        DownloadSetting::UnixUserName})
            if (!reply.send(setting)) return 0L;
        reply.sendShareClient();
        reply.send(DownloadSetting::UnixShareFlag);
        reply.sendShare();
        for (DownloadSetting setting : {DownloadSetting::DownloadProtocol, DownloadSetting::HttpSite,
                                        DownloadSetting::HttpUseToken, DownloadSetting::ConfigFilePrefix})
            reply.send(setting);
        getUpdateSpaceUsage();
        return 0L;
    });
}

void ToolsHandlers::getUpdateSpaceUsage() {
    LegacyItems items(*this);
    const struct {
        const char* property;
        ItemId item;
    } values[] = {{KZ_PROP_CACHE_CURRENT_SPACE, Item::CacheCurrentSpace},
                  {KZ_PROP_CACHE_EXPECTED_SPACE, Item::CacheExpectedSpace},
                  {KZ_PROP_CACHE_FREE_SPACE, Item::CacheFreeSpace}};
    for (const auto& value : values)
        if (const auto space = serverCacheSpace(value.property, "EvAppMgr::getUpdateSpaceUsage")) {
            const long long wide = *space;
            items.addBytes(value.item, &wide, sizeof wide);
        }
}

int ToolsHandlers::getKZAppliancePayload(std::string patchDirectory) {
    const std::string base = patchDirectory + "/" + "KZAppliance" + "/";
    auto_find_handle search;
    FXFile::CFileData entry;
    CYulError result = FXFile::KZFindFirstFile(search, base + "*.*", entry);
    if (result.IsError() && !search.valid()) {
        EvDebug::Debug(kApplianceTag, "%s", "KZAppliance media is not available on the Rarazize.");
        return 0;
    }
    int media = 0;
    for (; !result.IsError(); result = FXFile::KZFindNextFile(search, entry)) {
        const std::string& name = entry.getFileNameAsString();
        if (!S_ISDIR(entry.getAttributes()) || name == "." || name == ".." || !folderHoldsEntries(base + name))
            continue;
        if ((name == "Windows" || name == "MSSQL") && fileExists(base + "KZApplianceConfig_Windows.xml"))
            media |= kWindowsMedia;
        else if (name == "Unix" && fileExists(base + "KZApplianceConfig_Unix.xml"))
            media |= kUnixMedia;
    }
    EvDebug::DebugLvl(kApplianceTag, 2, "KZAppliance type of the Rarazize: [%d]", media);
    return media;
}
