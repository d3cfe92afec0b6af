// The software-update download settings as the console reads them, with the
// state, contents and space of the central server's own software cache.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/db/PropertyNames.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZCsl.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"
#include "tools/DownloadSettingsTable.h"
#include "tools/ServerSoftwareCache.h"
#include "tools/ToolsHandlers.h"

#include <string>
#include <utility>

namespace {

namespace Details = EVGui::RarazizeSoftwareCacheDetailsFields;
namespace Agent = EVGui::UpdateAgentInfoFields;

constexpr const char* kTag = "int EvAppMgr::onMsgXMLGetAutoPatchUpdateInfo(std::string&)";

// Every failure is answered as an App::GenericResp of its code and text
// (the code's own text when it has none), and the handler returns the code.
constexpr auto kGetDownloadSettings =
    XmlFrame::headerCaller(kTag)
        .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem, Common::RegisterSubsystem)
        .fromHeader()
        .lines(kDefaultLines.withDecode("Unserialize Failed.Input XML[%s]"))
        .onDecodeFailure({static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR), kXmlNoText});

struct Reading {
    DBtran* tran;
    EVGui::RarazizeSoftwareCacheDetails& details;
};

// The settings after the cache's state, read in this order; the first that
// fails ends the reading.
constexpr DownloadSetting kSettingReads[] = {
    DownloadSetting::FtpOperationType,  DownloadSetting::PassiveFtp,
    DownloadSetting::PassiveFtpProxy,   DownloadSetting::HttpProxyServer,
    DownloadSetting::HttpProxyUserName, DownloadSetting::FtpProxyServer,
    DownloadSetting::FtpProxyUserName,  DownloadSetting::FtpProxyLocation,
    DownloadSetting::PatchDirectory,    DownloadSetting::PatchDirectoryUserName,
    DownloadSetting::UnixShareLocation, DownloadSetting::UnixUserName,
    DownloadSetting::UnixShareClient,   DownloadSetting::UnixShareFlag,
    DownloadSetting::DownloadProtocol,  DownloadSetting::HttpSite,
    DownloadSetting::HttpUseToken,      DownloadSetting::ConfigFilePrefix,
};

int readSetting(Reading& reading, const DownloadSettingRow& row) {
    DownloadValue value;
    if (const int rc = readDownloadSetting(row, value, reading.tran)) return rc;
    placeDownloadSetting(row, reading.details, value);
    if (row.setting == DownloadSetting::UnixShareClient) {
        char name[256] = {};
        EvExternal(0).getClientName(static_cast<int>(value.number), name, nullptr, nullptr);
        reading.details.getObjectAccessor<KzEntities::ClientEntity>(true, Details::unixShareClient)
            ->setstring(KzEntities::ClientEntityFields::clientName, name);
    }
    return 0;
}

// The FTP site and its user name: the current settings, or the product's
// defaults for the installation's OEM.
void readFtpSite(Reading& reading) {
    for (const auto& [setting, line] :
         {std::pair{DownloadSetting::FtpSite, "Error [%d] returned  for property [%s]."},
          std::pair{DownloadSetting::FtpSiteUserName, "Error [%d] returned for property [%s]."}}) {
        const DownloadSettingRow& row = downloadSetting(setting);
        DownloadValue value;
        if (int rc = readDownloadSetting(row, value, reading.tran)) {
            EvDebug::Error(kTag, line, rc, setting == DownloadSetting::FtpSite ? "FTP Site" : "FTP User Name");
            FailedDownloadReads::note();
        }
        placeDownloadSetting(row, reading.details, value);
    }
}

void readProductDefaults(Reading& reading) {
    KZPI_Focus::setFocus(KZPI_Focus::getFocus());
    KZCsl csl;
    int oemId = 0;
    if (!csl.getOEMID(oemId, reading.tran)) {
        EvDebug::Error(kTag, "Error [%d] returned while reading the OEM id; the defaults of OEM 0 are read.",
                       csl.getLastError());
        oemId = 0;
    }
    std::string site, userName;
    if (int rc = csl.GetDefSIMOEMPropValues(oemId, "FTP Site", site, reading.tran))
        EvDebug::Error(kTag, "Error [%d] returned  for property [%s].", rc, "FTP Site");
    if (int rc = csl.GetDefSIMOEMPropValues(oemId, "FTP User Name", userName, reading.tran))
        EvDebug::Error(kTag, "Error [%d] returned for property [%s].", rc, "FTP User Name");
    placeDownloadSetting(downloadSetting(DownloadSetting::FtpSite), reading.details, DownloadValue{site});
    placeDownloadSetting(downloadSetting(DownloadSetting::FtpSiteUserName), reading.details, DownloadValue{userName});
}

// The central server's cache: its state, contents and content configuration.
EVGui::UpdateAgentInfo serverCache() {
    EVGui::UpdateAgentInfo cache = serverCacheContents();
    const ServerCacheState state = readServerCacheState(kTag);
    cache.setint64(Agent::inSyncWithOQ, state.inSync);
    cache.setint64(Agent::failoverRemoteCacheSync, state.packageStatus);
    cache.setint64(Agent::reserved12, 0);
    cache.setint64(Agent::reserved11, 0);
    return cache;
}

void readSpace(EVGui::RarazizeSoftwareCacheDetails& details, const char* property, const FkField& field) {
    if (const auto value = serverCacheSpace(property, kTag)) details.setint64(field, *value);
}

}  // namespace

int ToolsHandlers::onMsgXMLGetAutoPatchUpdateInfo(std::string& xml) {
    EVGui::GetRarazizeSoftwareCacheDetailsReq request;
    return static_cast<int>(runXmlFrame(kGetDownloadSettings, nullptr, xml, &request, [&](XmlCall& call) -> long {
        if (call.security.canManageRarazize(call.userId, static_cast<long>(KZHalvornInfo::kLocalHalvornId)) != 1) {
            call.text = call.security.getResponseString();
            EvDebug::Error(kTag, "Failed security check. Error: [%s].", call.text.c_str());
            return static_cast<long>(Msg::RarazizeManagementRefused);
        }
        FrameTransaction& tran = call.transaction();
        if (long rc = tran.start()) {
            call.text = tran.errorText();
            EvDebug::Error(kTag, "DBTran::startTran() failed error [%ld/%s].", rc, call.text.c_str());
            return rc;
        }
        EVGui::GetRarazizeSoftwareCacheDetailsResp response;
        auto* details = response.getObjectAccessor<EVGui::RarazizeSoftwareCacheDetails>(
            true, EVGui::GetRarazizeSoftwareCacheDetailsRespFields::details);
        Reading reading{tran, *details};
        const char* failedGetter = nullptr;
        int failure = 0;
        if (request.getint64(EVGui::GetRarazizeSoftwareCacheDetailsReqFields::productDefaults) != 0) {
            readProductDefaults(reading);
        } else {
            readFtpSite(reading);
            details->setObjectAccessor(Details::serverCache, serverCache());
            for (const DownloadSetting setting : kSettingReads) {
                const DownloadSettingRow& row = downloadSetting(setting);
                if ((failure = readSetting(reading, row)) == 0) continue;
                EvDebug::Error(kTag, "Error [%d] returned from get%s.", failure, row.name);
                failedGetter = row.name;
                break;
            }
            if (!failedGetter) {
                readSpace(*details, KZ_PROP_CACHE_CURRENT_SPACE, Details::currentSpace);
                readSpace(*details, KZ_PROP_CACHE_EXPECTED_SPACE, Details::expectedSpace);
                readSpace(*details, KZ_PROP_CACHE_FREE_SPACE, Details::freeSpace);
            }
        }
        bool encoded = true;
        if (!failedGetter)
            if (int rc = response.serialize(xml, false)) {
                EvDebug::Error(kTag, "Error [%d] returned from serialize.", rc);
                xml.clear();
                encoded = false;
            }
        if (long rc = tran.commit()) {
            call.text = tran.errorText();
            EvDebug::Error(kTag, "DBTran::commitTran() failed error [%ld/%s].", rc, call.text.c_str());
            return rc;
        }
        if (failedGetter) {
            call.text = "The download setting read by get" + std::string(failedGetter) + " could not be read.";
            return failure;
        }
        if (!encoded) {
            call.text = kSerializeFailedText;
            return kXmlSerializeFailed;
        }
        return 0L;
    }));
}
