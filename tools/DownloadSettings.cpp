// The software-update download settings as the console reads them, with the
// state, contents and space of the central server's own software cache.

#include "Db/Cursor/getPatchUpdateAgentInfo.h"
#include "Db/Tbl/APP_ClientProp.h"
#include "catalogue/Msg.h"
#include "framework/EvAppMgr.h"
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
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"
#include "tools/SoftwareCacheLookups.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace Details = EVGui::RarazizeSoftwareCacheDetailsFields;
namespace Agent = EVGui::UpdateAgentInfoFields;
namespace Account = Common::UserPasswordFields;

constexpr const char* kTag = "int EvAppMgr::onMsgXMLGetAutoPatchUpdateInfo(std::string&)";
// The central server's own client, whose cache this is.
constexpr int kServerClient = 2;
constexpr long long kPassiveFtp = 8, kPassiveFtpProxy = 16;

// Every failure is answered as an App::GenericResp of its code and text
// (the code's own text when it has none), and the handler returns the code.
constexpr auto kGetDownloadSettings =
    XmlFrame::headerCaller(kTag)
        .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem, Common::RegisterSubsystem)
        .fromHeader()
        .decodeLine("Unserialize Failed.Input XML[%s]")
        .decodeFailure(static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR), "");

// A setting that is not stored reads as its default.
int stored(int rc) { return rc == KZGP_NOT_FOUND ? 0 : rc; }

// The settings read into the record, with the FTP flags word they build.
struct Reading {
    KZGlobalParam params;
    DBtran* tran;
    EVGui::RarazizeSoftwareCacheDetails& details;
    long long ftpFlags = 0;
};

using TextGetter = int (KZGlobalParam::*)(std::string&, void*);
using ServerGetter = int (KZGlobalParam::*)(std::string&, int&, void*);

int readText(Reading& reading, TextGetter getter, const FkField& field) {
    std::string value;
    const int rc = stored((reading.params.*getter)(value, reading.tran));
    if (rc == 0) reading.details.setstring(field, value);
    return rc;
}

// A user name into the account record of `account`, whose password stays unset.
int readUserName(Reading& reading, TextGetter getter, const FkField& account) {
    std::string value;
    const int rc = stored((reading.params.*getter)(value, reading.tran));
    if (rc == 0)
        reading.details.getObjectAccessor<Common::UserPassword>(true, account)->setstring(Account::userName, value);
    return rc;
}

int readServer(Reading& reading, ServerGetter getter, const FkField& host, const FkField& port) {
    std::string hostName;
    int portNumber = 0;
    const int rc = stored((reading.params.*getter)(hostName, portNumber, reading.tran));
    if (rc != 0) return rc;
    reading.details.setint64(port, portNumber);
    reading.details.setstring(host, hostName);
    return 0;
}

// A flag setting whose value, when not 0, sets `bit` of the FTP flags word.
int readFtpFlag(Reading& reading, int (KZGlobalParam::*getter)(int&, void*), long long bit) {
    int value = 0;
    const int rc = stored((reading.params.*getter)(value, reading.tran));
    if (rc == 0 && value != 0) reading.ftpFlags |= bit;
    return rc;
}

int readShareClient(Reading& reading) {
    int clientId = 0;
    const int rc = stored(reading.params.getRarazizePatchUnixShareClient(clientId, reading.tran));
    if (rc != 0) return rc;
    char name[256] = {};
    EvExternal(0).getClientName(clientId, name, nullptr, nullptr);
    auto* client = reading.details.getObjectAccessor<KzEntities::ClientEntity>(true, Details::unixShareClient);
    client->setint64(KzEntities::ClientEntityFields::clientId, clientId);
    client->setstring(KzEntities::ClientEntityFields::clientName, name);
    return 0;
}

// The settings after the cache's state, read in this order; the first that
// fails ends the reading.
struct SettingRead {
    const char* getter;
    int (*read)(Reading& reading);
};
constexpr SettingRead kSettingReads[] = {
    {"getRarazizePatchFTPOperationType",
     [](Reading& r) {
         int type = 0;
         const int rc = stored(r.params.getRarazizePatchFTPOperationType(type, r.tran));
         if (rc == 0) r.ftpFlags = type;
         return rc;
     }},
    {"getRarazizePatchShouldUsePassiveFTP",
     [](Reading& r) { return readFtpFlag(r, &KZGlobalParam::getRarazizePatchShouldUsePassiveFTP, kPassiveFtp); }},
    {"getRarazizePatchShouldUsePassiveFTPProxy",
     [](Reading& r) {
         const int rc = readFtpFlag(r, &KZGlobalParam::getRarazizePatchShouldUsePassiveFTPProxy, kPassiveFtpProxy);
         if (rc == 0) r.details.setint64(Details::ftpFlags, r.ftpFlags);
         return rc;
     }},
    {"getRarazizePatchHTTPProxyServer",
     [](Reading& r) {
         return readServer(r, &KZGlobalParam::getRarazizePatchHTTPProxyServer, Details::httpProxyHost,
                           Details::httpProxyPort);
     }},
    {"getRarazizePatchHTTPProxyUsername",
     [](Reading& r) {
         return readUserName(r, &KZGlobalParam::getRarazizePatchHTTPProxyUsername, Details::httpProxyAccount);
     }},
    {"getRarazizePatchFTPProxyServer",
     [](Reading& r) {
         return readServer(r, &KZGlobalParam::getRarazizePatchFTPProxyServer, Details::ftpProxyHost,
                           Details::ftpProxyPort);
     }},
    {"getRarazizePatchFTPProxyUsername",
     [](Reading& r) {
         return readUserName(r, &KZGlobalParam::getRarazizePatchFTPProxyUsername, Details::ftpProxyAccount);
     }},
    {"getRarazizePatchFTPProxyLocation",
     [](Reading& r) {
         return readText(r, &KZGlobalParam::getRarazizePatchFTPProxyLocation, Details::ftpProxyLocation);
     }},
    {"getRarazizePatchDirectory",
     [](Reading& r) { return readText(r, &KZGlobalParam::getRarazizePatchDirectory, Details::cacheDirectory); }},
    {"getRarazizePatchDirectoryUserName",
     [](Reading& r) {
         return readUserName(r, &KZGlobalParam::getRarazizePatchDirectoryUserName, Details::cacheDirectoryAccount);
     }},
    {"getRarazizePatchUnixShareLocation",
     [](Reading& r) {
         return readText(r, &KZGlobalParam::getRarazizePatchUnixShareLocation, Details::unixShareLocation);
     }},
    {"getRarazizePatchUnixUserName",
     [](Reading& r) { return readText(r, &KZGlobalParam::getRarazizePatchUnixUserName, Details::unixUserName); }},
    {"getRarazizePatchUnixShareClient", readShareClient},
    {"getRarazizePatchUnixShareFlag",
     [](Reading& r) {
         unsigned long long flag = 0;
         const int rc = stored(r.params.getRarazizePatchUnixShareFlag(flag, r.tran));
         if (rc == 0) r.details.setint64(Details::unixShareFlag, flag != 0 ? 1 : 0);
         return rc;
     }},
    {"getRarazizePatchDownloadProtocol",
     [](Reading& r) {
         return readText(r, &KZGlobalParam::getRarazizePatchDownloadProtocol, Details::downloadProtocol);
     }},
    {"getRarazizeHTTPSite",
     [](Reading& r) { return readText(r, &KZGlobalParam::getRarazizeHTTPSite, Details::httpSite); }},
    {"getRarazizeHTTPUseToken",
     [](Reading& r) {
         bool useToken = false;
         const int rc = stored(r.params.getRarazizeHTTPUseToken(useToken, r.tran));
         if (rc == 0) r.details.setint64(Details::httpUseToken, useToken ? 1 : 0);
         return rc;
     }},
    {"getRarazizeConfigFilePrefix",
     [](Reading& r) { return readText(r, &KZGlobalParam::getRarazizeConfigFilePrefix, Details::configFilePrefix); }},
};

// The FTP site and its user name: the current settings, or the product's
// defaults for the installation's OEM.
void readFtpSite(Reading& reading) {
    std::string site, userName;
    if (int rc = stored(reading.params.getRarazizeFTPSite(site, reading.tran)))
        EvDebug::Error(kTag, "Error [%d] returned  for property [%s].", rc, "FTP Site");
    if (int rc = stored(reading.params.getRarazizeFTPSiteUserName(userName, reading.tran)))
        EvDebug::Error(kTag, "Error [%d] returned for property [%s].", rc, "FTP User Name");
    reading.details.setstring(Details::ftpSite, site);
    reading.details.getObjectAccessor<Common::UserPassword>(true, Details::ftpAccount)
        ->setstring(Account::userName, userName);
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
    reading.details.setstring(Details::ftpSite, site);
    reading.details.getObjectAccessor<Common::UserPassword>(true, Details::ftpAccount)
        ->setstring(Account::userName, userName);
}

// The central server's cache: its state (both 0 without a row), contents
// and content configuration.
EVGui::UpdateAgentInfo serverCache() {
    EVGui::UpdateAgentInfo cache;
    GetPatchUpdateAgentInfo rows(nullptr);
    rows.setValues(kServerClient, 1);
    long long inSync = 0, packageStatus = 0;
    if (const int status = getOneRow(&rows, false, -1, 0); status == 0) {
        inSync = rows.getDataPtr()->inSyncWithOQ;
        packageStatus = rows.getDataPtr()->packageStatus & rows.getDataPtr()->inSyncWithOQ;
    } else {
        const std::string error = rows.getErrorStr(status);
        EvDebug::Error(kTag, "Unable to read cache status from PatchUpdateAgentInfo table with error %s",
                       error.c_str());
        EvDebug::Error(kTag, "Unable to read package cache status from PatchUpdateAgentInfo table with error %s",
                       error.c_str());
    }
    cache.setint64(Agent::inSyncWithOQ, inSync);
    cache.setint64(Agent::failoverRemoteCacheSync, packageStatus);
    cache.setint64(Agent::reserved12, 0);
    cache.setint64(Agent::reserved11, 0);
    std::vector<EVGui::CacheContents> contents;
    getSoftwareCacheContents(kServerClient, contents);
    cache.setlistobject(Agent::cacheContents, contents);
    EVGui::PatchUAContentConfigs configs;
    getPatchUaConfigs(kServerClient, configs);
    cache.setObjectAccessor(Agent::contentConfigs, configs);
    return cache;
}

// One space value of the central server's cache into `field`; left out when
// no row holds it or its text is no decimal number.
void readSpace(EVGui::RarazizeSoftwareCacheDetails& details, const char* property, const FkField& field) {
    APP_ClientProp rows(nullptr);
    rows.setWhere(
        "attrName = N'%s' AND componentNameId in (select clientId from APP_platform where platformType = 1) AND "
        "modified = 0",
        property);
    if (getOneRow(&rows, false, -1, 0) != 0) return;
    const char* text = rows.getDataPtr()->attrVal;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0') {
        EvDebug::Error(kTag, "The value [%s] of property [%s] is not a number.", text, property);
        return;
    }
    details.setint64(field, value);
}

}  // namespace

int EvAppMgr::onMsgXMLGetAutoPatchUpdateInfo(std::string& xml) {
    EVGui::GetRarazizeSoftwareCacheDetailsReq request;
    return static_cast<int>(runXmlFrame(kGetDownloadSettings, nullptr, xml, &request, [&](XmlCall& call) -> long {
        if (call.security.canManageRarazize(call.userId, static_cast<long>(KZHalvornInfo::kLocalHalvornId)) != 1) {
            call.text = call.security.getResponseString();
            EvDebug::Error(kTag, "Failed security check. Error: [%s].", call.text.c_str());
            return static_cast<long>(Msg::RarazizeManagementRefused);
        }
        DBtran tran;
        if (long rc = tran.startTran()) {
            call.text = tran.errorText();
            EvDebug::Error(kTag, "DBTran::startTran() failed error [%ld/%s].", rc, call.text.c_str());
            return rc;
        }
        EVGui::GetRarazizeSoftwareCacheDetailsResp response;
        auto* details = response.getObjectAccessor<EVGui::RarazizeSoftwareCacheDetails>(
            true, EVGui::GetRarazizeSoftwareCacheDetailsRespFields::details);
        Reading reading{KZGlobalParam(), &tran, *details};
        const char* failedGetter = nullptr;
        int failure = 0;
        if (request.getint64(EVGui::GetRarazizeSoftwareCacheDetailsReqFields::productDefaults) != 0) {
            readProductDefaults(reading);
        } else {
            readFtpSite(reading);
            details->setObjectAccessor(Details::serverCache, serverCache());
            for (const SettingRead& setting : kSettingReads) {
                if ((failure = setting.read(reading)) == 0) continue;
                EvDebug::Error(kTag, "Error [%d] returned from %s.", failure, setting.getter);
                failedGetter = setting.getter;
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
        if (long rc = tran.commitTran()) {
            call.text = tran.errorText();
            EvDebug::Error(kTag, "DBTran::commitTran() failed error [%ld/%s].", rc, call.text.c_str());
            return rc;
        }
        if (failedGetter) {
            call.text = "The download setting read by " + std::string(failedGetter) + " could not be read.";
            return failure;
        }
        if (!encoded) {
            call.text = kSerializeFailedText;
            return kXmlSerializeFailed;
        }
        return 0L;
    }));
}
