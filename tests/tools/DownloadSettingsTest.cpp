#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/DownloadSettingsFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <fstream>

namespace download_settings_test {

// The whole outcome of the last request: its answer, changed rows and records.
std::string lastOutcome;

namespace Details = EVGui::RarazizeSoftwareCacheDetailsFields;
namespace Agent = EVGui::UpdateAgentInfoFields;
namespace Account = Common::UserPasswordFields;

class DownloadSettings : public DownloadSettingsFixture {
protected:
    // The request, its header naming `headerUser`, from session user `sessionUser`.
    XmlAnswer get(uint32_t sessionUser, long long headerUser = 1, long long productDefaults = -1) {
        EVGui::GetRarazizeSoftwareCacheDetailsReq request;
        auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
            true, EVGui::GetRarazizeSoftwareCacheDetailsReqFields::header);
        header->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, headerUser);
        if (productDefaults >= 0)
            request.setint64(EVGui::GetRarazizeSoftwareCacheDetailsReqFields::productDefaults, productDefaults);
        envelope.console(sessionUser);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgXMLGetAutoPatchUpdateInfo", request, envelope);
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return answer;
    }
    static EVGui::RarazizeSoftwareCacheDetails details(const XmlAnswer& answer) {
        auto response = answer.decode<EVGui::GetRarazizeSoftwareCacheDetailsResp>();
        auto* found = response.getObjectAccessor<EVGui::RarazizeSoftwareCacheDetails>(
            false, EVGui::GetRarazizeSoftwareCacheDetailsRespFields::details);
        EXPECT_NE(found, nullptr) << answer.xml;
        return found ? *found : EVGui::RarazizeSoftwareCacheDetails();
    }
    static std::string userName(EVGui::RarazizeSoftwareCacheDetails& record, const FkField& field) {
        auto* account = record.getObjectAccessor<Common::UserPassword>(false, field);
        return account ? account->getstring(Account::userName) : "<none>";
    }

    Envelope envelope;
};

TEST_F(DownloadSettings, EverySettingIsReadAndNoPasswordAnswered) {
    storeEverySetting();
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES "
        "(2, 'Software Cache Current Space', '1048576', 0), (2, 'Software Cache Expected Space', '0', 0), "
        "(2, 'Software Cache Free Space', '999', 1700000000)");
    const XmlAnswer answer = get(1);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetRarazizeSoftwareCacheDetailsResp>
  <details ftpSite="ftp.updates.lan" ftpFlags="26" httpProxyHost="http-proxy.lan" httpProxyPort="3128" ftpProxyHost="ftp-proxy.lan" ftpProxyPort="2121" ftpProxyLocation="site-proxy" cacheDirectory="/var/cache/updates" unixShareLocation="/net/server/cache" unixUserName="unixuser" unixShareFlag="1" downloadProtocol="HTTPS" httpSite="https://updates.lan" httpUseToken="1" configFilePrefix="cfg" currentSpace="1048576" expectedSpace="0">
    <ftpAccount userName="ftpuser" />
    <httpProxyAccount userName="httpuser" />
    <ftpProxyAccount userName="proxyuser" />
    <cacheDirectoryAccount userName="cacheuser" />
    <unixShareClient clientId="5" clientName="alpha" />
    <serverCache inSyncWithOQ="1" failoverRemoteCacheSync="1" reserved11="0" reserved12="0">
      <cacheContents release="11.0.0">
        <servicePacks osName="" version="11.0.0.24.3" />
      </cacheContents>
      <contentConfigs>
        <configs clientId="2" />
      </contentConfigs>
    </serverCache>
  </details>
</EVGui_GetRarazizeSoftwareCacheDetailsResp>
rows: none
records: none
)");
    EXPECT_EQ(answer.result, 0) << answer.xml;
    for (const char* secret : {"secret", "stored", "password="}) EXPECT_EQ(answer.xml.find(secret), std::string::npos);
    EVGui::RarazizeSoftwareCacheDetails record = details(answer);
    const struct {
        const FkField& field;
        const char* text;
    } texts[] = {{Details::ftpSite, "ftp.updates.lan"},
                 {Details::httpProxyHost, "http-proxy.lan"},
                 {Details::ftpProxyHost, "ftp-proxy.lan"},
                 {Details::ftpProxyLocation, "site-proxy"},
                 {Details::cacheDirectory, "/var/cache/updates"},
                 {Details::unixShareLocation, "/net/server/cache"},
                 {Details::unixUserName, "unixuser"},
                 {Details::downloadProtocol, "HTTPS"},
                 {Details::httpSite, "https://updates.lan"},
                 {Details::configFilePrefix, "cfg"}};
    for (const auto& t : texts) EXPECT_EQ(record.getstring(t.field), t.text) << t.text;
    const struct {
        const FkField& field;
        long long number;
    } numbers[] = {{Details::ftpFlags, 26},     {Details::httpProxyPort, 3128}, {Details::ftpProxyPort, 2121},
                   {Details::unixShareFlag, 1}, {Details::httpUseToken, 1},     {Details::currentSpace, 1048576},
                   {Details::expectedSpace, 0}};
    for (const auto& n : numbers) EXPECT_EQ(record.getint64(n.field), n.number) << n.number;
    EXPECT_FALSE(record.isSet(Details::freeSpace.pos));
    const struct {
        const FkField& field;
        const char* user;
    } accounts[] = {{Details::ftpAccount, "ftpuser"},
                    {Details::httpProxyAccount, "httpuser"},
                    {Details::ftpProxyAccount, "proxyuser"},
                    {Details::cacheDirectoryAccount, "cacheuser"}};
    for (const auto& a : accounts) {
        EXPECT_EQ(userName(record, a.field), a.user);
        auto* account = record.getObjectAccessor<Common::UserPassword>(false, a.field);
        EXPECT_FALSE(account && account->isSet(Account::password.pos)) << a.user;
    }
    auto* shareClient = record.getObjectAccessor<KzEntities::ClientEntity>(false, Details::unixShareClient);
    ASSERT_NE(shareClient, nullptr);
    EXPECT_EQ(shareClient->getint64(KzEntities::ClientEntityFields::clientId), 5);
    EXPECT_EQ(shareClient->getstring(KzEntities::ClientEntityFields::clientName), "alpha");

    auto* cache = record.getObjectAccessor<EVGui::UpdateAgentInfo>(false, Details::serverCache);
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->getint64(Agent::inSyncWithOQ), 1);
    EXPECT_EQ(cache->getint64(Agent::failoverRemoteCacheSync), 1);
    EXPECT_TRUE(cache->isSet(Agent::reserved11.pos) && cache->isSet(Agent::reserved12.pos));
    EXPECT_EQ(cache->getint64(Agent::reserved11), 0);
    auto* contents = cache->getlistobject<EVGui::CacheContents>(Agent::cacheContents, false);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->size(), 1u);
    auto* configs = cache->getObjectAccessor<EVGui::PatchUAContentConfigs>(false, Agent::contentConfigs);
    ASSERT_NE(configs, nullptr);
    auto* configList =
        configs->getlistobject<EVGui::PatchUAContentConfig>(EVGui::PatchUAContentConfigsFields::configs, false);
    EXPECT_EQ(configList ? configList->size() : 0u, 1u);

    // A stored space that is not a number is left out.
    sql("UPDATE APP_ClientProp SET attrVal = '12ab' WHERE attrName = 'Software Cache Current Space'");
    EXPECT_FALSE(details(get(1)).isSet(Details::currentSpace.pos));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetRarazizeSoftwareCacheDetailsResp>
  <details ftpSite="ftp.updates.lan" ftpFlags="26" httpProxyHost="http-proxy.lan" httpProxyPort="3128" ftpProxyHost="ftp-proxy.lan" ftpProxyPort="2121" ftpProxyLocation="site-proxy" cacheDirectory="/var/cache/updates" unixShareLocation="/net/server/cache" unixUserName="unixuser" unixShareFlag="1" downloadProtocol="HTTPS" httpSite="https://updates.lan" httpUseToken="1" configFilePrefix="cfg" expectedSpace="0">
    <ftpAccount userName="ftpuser" />
    <httpProxyAccount userName="httpuser" />
    <ftpProxyAccount userName="proxyuser" />
    <cacheDirectoryAccount userName="cacheuser" />
    <unixShareClient clientId="5" clientName="alpha" />
    <serverCache inSyncWithOQ="1" failoverRemoteCacheSync="1" reserved11="0" reserved12="0">
      <cacheContents release="11.0.0">
        <servicePacks osName="" version="11.0.0.24.3" />
      </cacheContents>
      <contentConfigs>
        <configs clientId="2" />
      </contentConfigs>
    </serverCache>
  </details>
</EVGui_GetRarazizeSoftwareCacheDetailsResp>
rows: none
records: none
log:
error int EvAppMgr::onMsgXMLGetAutoPatchUpdateInfo(std::string&): The value [12ab] of property [Software Cache Current Space] is not a number.
)");
}

// Settings never stored read as their defaults; the cache's statuses follow
// its row: none gives both 0, a cache out of sync a package status of 0.
TEST_F(DownloadSettings, TheCacheStatusFollowsTheServersRow) {
    const struct {
        const char* row;  // the update of client 2's row, or null to delete it
        long long cacheStatus, packageStatus;
    } cases[] = {{"inSyncWithOQ = 1, packageStatus = 3", 1, 1},
                 {"inSyncWithOQ = 0, packageStatus = 3", 0, 0},
                 {"inSyncWithOQ = 3, packageStatus = 2", 3, 2},
                 {nullptr, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row ? c.row : "no row");
        if (c.row)
            sql(std::string("UPDATE PatchUpdateAgentInfo SET ") + c.row + " WHERE clientId = 2");
        else
            sql("DELETE FROM PatchUpdateAgentInfo WHERE clientId = 2");
        const XmlAnswer answer = get(1, 1, 0);
        EXPECT_EQ(answer.result, 0);
        EVGui::RarazizeSoftwareCacheDetails record = details(answer);
        EXPECT_EQ(record.getstring(Details::ftpSite), "");
        EXPECT_EQ(record.getint64(Details::ftpFlags), 0);
        auto* cache = record.getObjectAccessor<EVGui::UpdateAgentInfo>(false, Details::serverCache);
        ASSERT_NE(cache, nullptr);
        EXPECT_EQ(cache->getint64(Agent::inSyncWithOQ), c.cacheStatus);
        EXPECT_EQ(cache->getint64(Agent::failoverRemoteCacheSync), c.packageStatus);
        auto* contents = cache->getlistobject<EVGui::CacheContents>(Agent::cacheContents, false);
        EXPECT_EQ(contents ? contents->size() : 0u, 1u);
        EXPECT_NE(cache->getObjectAccessor<EVGui::PatchUAContentConfigs>(false, Agent::contentConfigs), nullptr);
    }
}

// The session's user decides, whatever the request header names; a refused
// request and one that does not decode are answered with their codes.
TEST_F(DownloadSettings, TheSessionsUserMustManageTheServer) {
    const struct {
        uint32_t sessionUser;
        long long headerUser;
        long result;
    } cases[] = {{1, 1, 0},
                 {1, 10, 0},
                 {10, 1, static_cast<long>(Msg::RarazizeManagementRefused)},
                 {16, 1, static_cast<long>(Msg::RarazizeManagementRefused)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sessionUser);
        const XmlAnswer answer = get(c.sessionUser, c.headerUser);
        EXPECT_EQ(answer.result, c.result);
        if (c.result == 0) continue;
        const GenericFailure failure = answer.failureAs<App::GenericResp>();
        EXPECT_EQ(failure.first, c.result);
        EXPECT_FALSE(failure.second.empty());
    }
    envelope.console(1);
    const XmlAnswer garbled = callXmlText("onMsgXMLGetAutoPatchUpdateInfo", "<not xml", envelope);
    EXPECT_EQ(garbled.result, static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR));
    EXPECT_EQ(garbled.failureAs<App::GenericResp>().first, static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR));
}

// A setting that cannot be read stops the reading: the answer and the
// result carry its code, the answer a text naming it, instead of a partial
// record.
TEST_F(DownloadSettings, AnUnreadableSettingIsAnsweredAsAFailure) {
    storeEverySetting();
    const struct {
        const char* parameter;
        const char* getter;
    } cases[] = {{"RarazizePatchFTPOperationType", "getRarazizePatchFTPOperationType"},
                 {"RarazizePatchFTPProxyServer.Port", "getRarazizePatchFTPProxyServer"},
                 {"RarazizePatchUnixShareFlag", "getRarazizePatchUnixShareFlag"},
                 {"RarazizeHTTPUseToken", "getRarazizeHTTPUseToken"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        std::string before;
        ASSERT_EQ(KZGlobalParam().get(c.parameter, before), 0);
        ASSERT_EQ(KZGlobalParam().set(c.parameter, "not a number"), 0);
        const XmlAnswer answer = get(1);
        EXPECT_EQ(answer.result, KZGP_BAD_VALUE);
        const GenericFailure failure = answer.failureAs<App::GenericResp>();
        EXPECT_EQ(failure.first, KZGP_BAD_VALUE);
        EXPECT_NE(failure.second.find(c.getter), std::string::npos) << failure.second;
        ASSERT_EQ(KZGlobalParam().set(c.parameter, before), 0);
    }
    EXPECT_EQ(get(1).result, 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetRarazizeSoftwareCacheDetailsResp>
  <details ftpSite="ftp.updates.lan" ftpFlags="26" httpProxyHost="http-proxy.lan" httpProxyPort="3128" ftpProxyHost="ftp-proxy.lan" ftpProxyPort="2121" ftpProxyLocation="site-proxy" cacheDirectory="/var/cache/updates" unixShareLocation="/net/server/cache" unixUserName="unixuser" unixShareFlag="1" downloadProtocol="HTTPS" httpSite="https://updates.lan" httpUseToken="1" configFilePrefix="cfg">
    <ftpAccount userName="ftpuser" />
    <httpProxyAccount userName="httpuser" />
    <ftpProxyAccount userName="proxyuser" />
    <cacheDirectoryAccount userName="cacheuser" />
    <unixShareClient clientId="5" clientName="alpha" />
    <serverCache inSyncWithOQ="1" failoverRemoteCacheSync="1" reserved11="0" reserved12="0">
      <cacheContents release="11.0.0">
        <servicePacks osName="" version="11.0.0.24.3" />
      </cacheContents>
      <contentConfigs>
        <configs clientId="2" />
      </contentConfigs>
    </serverCache>
  </details>
</EVGui_GetRarazizeSoftwareCacheDetailsResp>
rows: none
records: none
)");
}

// The product defaults: the OEM's FTP site and user name, nothing else.
TEST_F(DownloadSettings, TheDefaultsModeAnswersTheOemsDefaults) {
    storeEverySetting();
    const struct {
        const char* settings;
        const char *site, *user;
    } cases[] = {
        {"[Brand]\nnOEMID = 7\n[OEM 7]\nFTP Site = ftp.oem7.lan\nFTP User Name = oem7\n", "ftp.oem7.lan", "oem7"},
        {"[Brand]\nnOEMID = 7\n[OEM 7]\nFTP Site = ftp.oem7.lan\n", "ftp.oem7.lan", ""},
        {"[OEM 0]\nFTP Site = ftp.any.lan\n", "ftp.any.lan", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        const std::string file = tempDir().file("platform.ini");
        std::ofstream(file) << c.settings;
        KZPlatformInfo::setSettingsFile(file);
        const XmlAnswer answer = get(1, 1, 1);
        EXPECT_EQ(answer.result, 0);
        EVGui::RarazizeSoftwareCacheDetails record = details(answer);
        EXPECT_EQ(record.getstring(Details::ftpSite), c.site);
        EXPECT_EQ(userName(record, Details::ftpAccount), c.user);
        EXPECT_FALSE(record.isSet(Details::serverCache.pos) || record.isSet(Details::cacheDirectory.pos) ||
                     record.isSet(Details::ftpFlags.pos));
    }
}

// An answer that cannot be encoded is a failure: its code, and no answer
// (the failure's own cannot be encoded either).
TEST_F(DownloadSettings, AnAnswerThatCannotBeEncodedIsAFailure) {
    storeEverySetting();
    EVGui::GetRarazizeSoftwareCacheDetailsReq request;
    std::string text;
    ASSERT_EQ(request.serialize(text), 0);
    envelope.console(1);
    FkMessageTestHooks::failSerialize(true);
    const XmlAnswer answer = callXmlText("onMsgXMLGetAutoPatchUpdateInfo", text, envelope);
    FkMessageTestHooks::failSerialize(false);
    EXPECT_EQ(answer.result, kXmlSerializeFailed);
    EXPECT_EQ(answer.xml, "");
    EXPECT_EQ(get(1).result, 0);
}

}  // namespace download_settings_test
