// The metrics settings reads through the host's table: defaults of a Halvorn
// that never configured metrics, the monitored groups, the next collection,
// the cloud services, the private metrics server and the rights of each read.

#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/HalvornCaller.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace metrics_settings_read_test {

namespace Config = EVGui::HalvornSurveyConfigurationFields;
namespace Cloud = EVGui::CloudConfigurationFields;
using halvorn_caller::kAdmin;
using halvorn_caller::kAlice;
constexpr uint32_t kReporter = 30;  // Report Management on the Halvorn, nothing else
constexpr const char* kHandler = "handleSurveyConfigurationInfoRequest";
constexpr const char* kNoAdministration =
    "User does not have required capability [Administrative Management] for this Halvorn and this operation";
constexpr const char* kNoReportManagement =
    "User does not have required capability [Report Management] for this Halvorn and this operation";
constexpr long long kDay = 86400;

class MetricsSettingsRead : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        seedUser(30, "Rita", "rita");
        sql("INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) "
            "VALUES (40, 'Reports', 0, 0, '88')");
        sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
            "instanceId, backupsetId) VALUES (30, 0, 40, 2, 0, 0, 0, 0, 0)");
        seedClient(2, "cs1");
        seedClient(8, "reports1");
        const std::string file = tempDir().file("platform.ini");
        std::ofstream(file) << "[Base]\nsClientName = cs1\n";
        KZPlatformInfo::setSettingsFile(file);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        RightsFixture::TearDown();
    }
    static XmlAnswer call(const std::string& text, uint32_t user = kAdmin) {
        Envelope env;
        halvorn_caller::asCaller(env, user);
        return callXmlText(kHandler, text, env);
    }
    static EVGui::HalvornSurveyConfiguration side(bool privateSide, uint32_t user = kAdmin) {
        const XmlAnswer answer = call(std::string("<EVGui_GetRarazizeSurveyConfigurationReq privateSide=\"") +
                                          (privateSide ? "1" : "0") + "\" />",
                                      user);
        auto response = answer.decode<EVGui::GetRarazizeSurveyConfigurationResp>();
        auto* config = response.getObjectAccessor<EVGui::HalvornSurveyConfiguration>(
            false, EVGui::GetRarazizeSurveyConfigurationRespFields::configuration);
        EXPECT_NE(config, nullptr) << answer.xml;
        return config ? *config : EVGui::HalvornSurveyConfiguration();
    }
    static std::vector<std::pair<int64_t, std::string>> groups(EVGui::HalvornSurveyConfiguration& config) {
        namespace Group = KzEntities::ClientGroupEntityFields;
        std::vector<std::pair<int64_t, std::string>> found;
        if (auto* list = config.getlistobject<KzEntities::ClientGroupEntity>(Config::clientGroups, false))
            for (const auto& entity : *list)
                found.emplace_back(entity.getint64(Group::clientGroupId), entity.getstring(Group::clientGroupName));
        return found;
    }
    static void set(const char* name, int value) { ASSERT_EQ(KZGlobalParam().set(name, value), 0); }
    static void set(const char* name, const std::string& value) { ASSERT_EQ(KZGlobalParam().set(name, value), 0); }
};

TEST_F(MetricsSettingsRead, NeverConfiguredHalvornReadsTheDefaults) {
    for (const bool privateSide : {false, true}) {
        SCOPED_TRACE(privateSide ? "private" : "public");
        EVGui::HalvornSurveyConfiguration config = side(privateSide);
        EXPECT_EQ(config.getint64(Config::enabled), 0);
        EXPECT_EQ(config.getint64(Config::nextCollectionTime), -1);
        EXPECT_EQ(config.getint64(Config::uploadFrequency), 7);
        EXPECT_EQ(config.getint64(Config::dataCollectionTime), -1);
        EXPECT_EQ(config.getint64(Config::lastCollectionTime), -1);
        EXPECT_EQ(config.getint64(Config::privateMetricsServer), 0);
        EXPECT_EQ(groups(config), (std::vector<std::pair<int64_t, std::string>>{{-1, ""}}));
    }
}

TEST_F(MetricsSettingsRead, MonitoredGroupsStopAtTheFirstTextThatIsNoNumber) {
    seedClientGroup(5, "finance");
    seedClientGroup(7, "sales");
    struct Case {
        const char* stored;
        std::vector<std::pair<int64_t, std::string>> groups;
    };
    for (const Case& c : {Case{"5,x,7", {{5, "finance"}}}, Case{"7,5", {{7, "sales"}, {5, "finance"}}},
                          Case{"0,-1,5", {{5, "finance"}}}, Case{"99,7", {{7, "sales"}}}, Case{"99", {{-1, ""}}},
                          Case{"", {{-1, ""}}}}) {
        SCOPED_TRACE(c.stored);
        set(OSTRAND_SURVEY_SPECIAL_CLIENTGROUP, std::string(c.stored));
        set(OSTRAND_SURVEY_PRIVATE_SPECIAL_CLIENTGROUP, std::string(c.stored));
        for (const bool privateSide : {false, true}) {
            EVGui::HalvornSurveyConfiguration config = side(privateSide);
            EXPECT_EQ(groups(config), c.groups);
        }
    }
}

TEST_F(MetricsSettingsRead, NextCollectionOfAnEnabledSide) {
    const long long now = std::time(nullptr);
    struct Case {
        const char* name;
        bool privateSide;
        std::vector<std::pair<const char*, int>> stored;
        long long expected;  // 0: a window time, at least now and within a day of it
    };
    const int last = static_cast<int>(now - 3 * kDay);
    for (const Case& c : {
             Case{"disabled", false, {{OSTRAND_SURVEY_LASTCOLLECTIONTIME, last}}, -1},
             Case{"no time, no upload", true, {{OSTRAND_SURVEY_PRIVATE_ENABLED, 1}}, -1},
             Case{"no time, collected and uploaded",
                  true,
                  {{OSTRAND_SURVEY_PRIVATE_ENABLED, 1},
                   {OSTRAND_SURVEY_PRIVATE_LASTCOLLECTIONTIME, last},
                   {OSTRAND_SURVEY_PRIVATE_LASTUPLOADTIME, last},
                   {OSTRAND_SURVEY_PRIVATE_UPLOAD_FREQ_DAYS, 30000}},
                  30000 * kDay + last},
             Case{"randomized after the script download",
                  false,
                  {{OSTRAND_SURVEY_ENABLED, 1},
                   {OSTRAND_SURVEY_RANDOMIZATION, 30},
                   {OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME, 1000}},
                  1000 + 1800},
             Case{"window of a collection time",
                  false,
                  {{OSTRAND_SURVEY_ENABLED, 1}, {OSTRAND_SURVEY_DATACOLLECTION_TIME, 7200}},
                  0},
         }) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam WHERE name LIKE 'OstrandSurvey%'");
        for (const auto& [name, value] : c.stored) set(name, value);
        EVGui::HalvornSurveyConfiguration config = side(c.privateSide);
        const long long next = config.getint64(Config::nextCollectionTime);
        if (c.expected)
            EXPECT_EQ(next, c.expected);
        else
            EXPECT_TRUE(next >= now && next <= now + kDay) << next;
    }
}

TEST_F(MetricsSettingsRead, CloudServicesOfEachSide) {
    sql("INSERT INTO CloudMonitoringService (id, displayName, flags, isEnabled) VALUES "
        "(0, 'hidden', 0, 3), (1, 'Health', 0, 1), (2, 'Chargeback', 1, 3), (3, 'Audit', 8, 2)");
    using Service = std::tuple<int64_t, std::string, int64_t, int64_t>;  // id, name, enabled, flags
    for (const auto& [privateSide, expected] :
         {std::pair{false, std::vector<Service>{{1, "Health", 1, 0}, {2, "Chargeback", 1, 1}, {3, "Audit", 0, 8}}},
          std::pair{true, std::vector<Service>{{1, "Health", 0, 0}, {3, "Audit", 1, 8}}}}) {
        SCOPED_TRACE(privateSide ? "private" : "public");
        EVGui::HalvornSurveyConfiguration config = side(privateSide);
        auto* cloud = config.getObjectAccessor(false, Config::cloudConfiguration);
        ASSERT_NE(cloud, nullptr);
        std::vector<Service> found;
        if (auto* list = cloud->getlistobject<EVGui::CloudServices>(Cloud::services, false))
            for (auto& service : *list) {
                const FkMessageBase* idName = service.getObjectAccessor(false, EVGui::CloudServicesFields::service);
                found.emplace_back(idName->getint64(EVGui::IdNameFields::id),
                                   idName->getstring(EVGui::IdNameFields::name),
                                   service.getint64(EVGui::CloudServicesFields::enabled),
                                   service.getint64(EVGui::CloudServicesFields::flags));
            }
        EXPECT_EQ(found, expected);
    }
}

TEST_F(MetricsSettingsRead, PrivateMetricsServerByItsPackages) {
    struct Case {
        const char* name;
        const char* packages;  // rows of (ClientId, simPackageID, IsActive), or empty
        int serverEnabled;     // -1: not stored
        int64_t expected;
    };
    for (const Case& c : {Case{"none", "", -1, 0}, Case{"on another client", "(8, 855, 1)", 0, 1},
                          Case{"on the server, not stored", "(2, 809, 1)", -1, 1},
                          Case{"on the server, switched off", "(2, 809, 1)", 0, 0},
                          Case{"another package only", "(8, 713, 1)", -1, 0}}) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM simInstalledPackages");
        sql("DELETE FROM QZGlobalParam WHERE name = 'OstrandMetricsReportingServerEnabled'");
        if (*c.packages)
            sql(std::string("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES ") +
                c.packages);
        if (c.serverEnabled >= 0) set(OSTRAND_METRICS_REPORTING_SERVER_ENABLED, c.serverEnabled);
        EXPECT_EQ(side(true).getint64(Config::privateMetricsServer), c.expected);
    }
}

TEST_F(MetricsSettingsRead, PrivateSideSitesAndForwarding) {
    set(OSTRAND_SURVEY_PRIVATE_DOWNLOADSITE, std::string("http://metrics.lan/download"));
    set(OSTRAND_SURVEY_PRIVATE_UPLOADSITE, std::string("http://metrics.lan/upload"));
    set(OSTRAND_SURVEY_PRIVATE_USE_UPLOAD_URL_FOR_REPORT_LINKS, 5);
    EVGui::HttpServerConfig target;
    auto* address = target.getObjectAccessor<EVGui::HttpServerAddress>(true, EVGui::HttpServerConfigFields::address);
    address->setstring(EVGui::HttpServerAddressFields::text, "tier2.lan");
    set(OSTRAND_SURVEY_FORWARD, target.getSerializedXMLString(true));
    EVGui::HalvornSurveyConfiguration config = side(true);
    const FkMessageBase* cloud = config.getObjectAccessor(false, Config::cloudConfiguration);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->getstring(Cloud::downloadSite), "http://metrics.lan/download");
    EXPECT_EQ(cloud->getstring(Cloud::uploadSite), "http://metrics.lan/upload");
    EXPECT_EQ(cloud->getint64(Cloud::useUploadUrlForReportLinks), 1);
    EXPECT_EQ(config.getint64(Config::forwarding), 1);
    const FkMessageBase* forwarded = config.getObjectAccessor(false, Config::forwardingTarget);
    ASSERT_NE(forwarded, nullptr);
    EXPECT_EQ(*forwarded, target);
    set(OSTRAND_SURVEY_FORWARD, std::string());
    EXPECT_EQ(side(true).getint64(Config::forwarding), 0);
    // A stored target that does not decode leaves both fields out, as an unread one.
    set(OSTRAND_SURVEY_FORWARD, std::string("<EVGui_HttpServerConfig"));
    const EVGui::HalvornSurveyConfiguration undecoded = side(true);
    EXPECT_FALSE(undecoded.isSet(Config::forwarding.pos));
    EXPECT_FALSE(undecoded.isSet(Config::forwardingTarget.pos));
    EXPECT_EQ(undecoded.getint64(Config::enabled), config.getint64(Config::enabled)) << "the rest is read";
}

TEST_F(MetricsSettingsRead, MetricsConfigurationCarriesBothSides) {
    namespace Fields = EVGui::GetMetricsConfigurationRespFields;
    set(OSTRAND_SURVEY_ENABLED, 3);
    set(OSTRAND_SURVEY_UPLOADSITE, std::string("https://cloud.example/upload"));
    set(OSTRAND_SURVEY_PRIVATE_DOWNLOADSITE, std::string("http://metrics.lan/download"));
    auto response = call("<EVGui_GetMetricsConfigurationReq />").decode<EVGui::GetMetricsConfigurationResp>();
    EXPECT_EQ(response.getint64(Fields::publicEnabled), 1);
    EXPECT_EQ(response.getint64(Fields::privateEnabled), 0);
    const FkMessageBase* publicCloud = response.getObjectAccessor(false, Fields::publicCloud);
    const FkMessageBase* privateCloud = response.getObjectAccessor(false, Fields::privateCloud);
    ASSERT_TRUE(publicCloud && privateCloud);
    EXPECT_EQ(publicCloud->getstring(Cloud::uploadSite), "https://cloud.example/upload");
    EXPECT_EQ(privateCloud->getstring(Cloud::downloadSite), "http://metrics.lan/download");
    EXPECT_EQ(privateCloud->getint64(Cloud::useUploadUrlForReportLinks), 0);
}

// Each read of each request denied in turn, on a Halvorn with every setting
// stored: a setting that cannot be read is left out or answered at its
// default, and the read still answers. Each run is held against the whole.
TEST_F(MetricsSettingsRead, EachReadDeniedLeavesOutWhatItCouldNotRead) {
    seedClientGroup(5, "finance");
    sql("INSERT INTO CloudMonitoringService (id, displayName, flags, isEnabled) VALUES (1, 'Health', 0, 3)");
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (2, 809, 1)");
    set(OSTRAND_SURVEY_ENABLED, 1);
    set(OSTRAND_SURVEY_PRIVATE_ENABLED, 1);
    set(OSTRAND_SURVEY_DATACOLLECTION_TIME, 3600);
    set(OSTRAND_SURVEY_PRIVATE_DATACOLLECTION_TIME, 7200);
    set(OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME, 1000);
    set(OSTRAND_SURVEY_PRIVATE_LASTSCRIPTDOWNLOADTIME, 2000);
    set(OSTRAND_SURVEY_RANDOMIZATION, 30);
    set(OSTRAND_SURVEY_LASTCOLLECTIONTIME, 5000);
    set(OSTRAND_SURVEY_PRIVATE_LASTCOLLECTIONTIME, 6000);
    set(OSTRAND_SURVEY_LASTUPLOADTIME, 5100);
    set(OSTRAND_SURVEY_PRIVATE_LASTUPLOADTIME, 6100);
    set(OSTRAND_SURVEY_UPLOAD_FREQ_DAYS, 3);
    set(OSTRAND_SURVEY_PRIVATE_UPLOAD_FREQ_DAYS, 5);
    set(OSTRAND_SURVEY_SPECIAL_CLIENTGROUP, std::string("5"));
    set(OSTRAND_SURVEY_PRIVATE_SPECIAL_CLIENTGROUP, std::string("5"));
    set(OSTRAND_SURVEY_DOWNLOADSITE, std::string("https://cloud.example/download"));
    set(OSTRAND_SURVEY_UPLOADSITE, std::string("https://cloud.example/upload"));
    set(OSTRAND_SURVEY_PRIVATE_DOWNLOADSITE, std::string("http://metrics.lan/download"));
    set(OSTRAND_SURVEY_PRIVATE_UPLOADSITE, std::string("http://metrics.lan/upload"));
    set(OSTRAND_SURVEY_PRIVATE_USE_UPLOAD_URL_FOR_REPORT_LINKS, 1);
    set(OSTRAND_METRICS_REPORTING_SERVER_ENABLED, 1);
    EVGui::HttpServerConfig target;
    auto* address = target.getObjectAccessor<EVGui::HttpServerAddress>(true, EVGui::HttpServerConfigFields::address);
    address->setstring(EVGui::HttpServerAddressFields::text, "tier2.lan");
    set(OSTRAND_SURVEY_FORWARD, target.getSerializedXMLString(true));
    struct Case {
        const char* name;
        const char* request;
        const char* whole;
        // What each denied read changes of the whole outcome, by read.
        std::vector<std::string> denied;
    };
    const Case cases[] = {
        {"the public side",
         "<EVGui_GetRarazizeSurveyConfigurationReq privateSide=\"0\" />",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetRarazizeSurveyConfigurationResp>
  <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
    <cloudConfiguration>
      <services enabled="1" flags="0">
        <service id="1" name="Health" />
      </services>
    </cloudConfiguration>
    <clientGroups clientGroupId="5" clientGroupName="finance" />
  </configuration>
</EVGui_GetRarazizeSurveyConfigurationResp>
rows: none
records: none
)",
         {
             // 1: UMUsers
             R"(- <EVGui_GetRarazizeSurveyConfigurationResp>
- (9 more)
+ <KZGui_GenericResp errorCode="-1" errorMessage="User does not have required capability [Administrative Management] for this Halvorn and this operation" />
- records: none
+ records:
+ alert alertId=1020 condition=12 halvornId=2 whomId=1 comments=Permission denied for [Halvorn Metrics Reporting GET/SET Operation] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=Halvorn Metrics Reporting GET/SET Operation
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ log:
+ error EvSecurityMgr: Rights check [canManageRarazize] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: User [admin] does not have [Manager Application] permissions for Rarazize
+ error EvAlertEx: Alert [1020] condition [12] client [0] agent [0] user [1] [Permission denied for [Halvorn Metrics Reporting GET/SET Operation] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: User does not have required capability [Administrative Management] for this Halvorn and this operation
)",
             // 2: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+   <configuration enabled="0" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="-1" lastScriptDownloadTime="1000" randomization="30">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyEnabled]: access to QZGlobalParam.value is prohibited
)",
             // 3: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+   <configuration enabled="1" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyDataCollectionTime]: access to QZGlobalParam.value is prohibited
)",
             // 4: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" randomization="30">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyLastScriptDownloadTime]: access to QZGlobalParam.value is prohibited
)",
             // 5: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyRandomization]: access to QZGlobalParam.value is prohibited
)",
             // 6: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyLastCollectionTime]: access to QZGlobalParam.value is prohibited
)",
             // 7: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyLastUploadTime]: access to QZGlobalParam.value is prohibited
)",
             // 8: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyUploadFreqDays]: access to QZGlobalParam.value is prohibited
)",
             // 9: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="<time>" lastScriptDownloadTime="1000" randomization="30">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyRandomization]: access to QZGlobalParam.value is prohibited
)",
             // 10: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="1800" lastScriptDownloadTime="1000" randomization="30">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyLastScriptDownloadTime]: access to QZGlobalParam.value is prohibited
)",
             // 11: QZGlobalParam
             R"(-     <clientGroups clientGroupId="5" clientGroupName="finance" />
+     <clientGroups clientGroupId="-1" />
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveySpecialClientGroup]: access to QZGlobalParam.value is prohibited
)",
             // 12: APP_ClientGroup
             R"(-     <clientGroups clientGroupId="5" clientGroupName="finance" />
+     <clientGroups clientGroupId="-1" />
)",
             // 13: CloudMonitoringService
             R"(-     <cloudConfiguration>
- (4 more)
+     <cloudConfiguration services="" />
)",
             // 14: APP_Client
             R"()",
             // 15: simInstalledPackages
             R"()",
             // 16: simInstalledPackages
             R"(-   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="1" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
+   <configuration enabled="1" dataCollectionTime="3600" privateMetricsServer="0" lastCollectionTime="5000" lastUploadTime="5100" uploadFrequency="3" nextCollectionTime="2800" lastScriptDownloadTime="1000" randomization="30">
)",
             // 17: QZGlobalParam
             R"(+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandMetricsReportingServerEnabled]: access to QZGlobalParam.value is prohibited
)",
         }},
        {"the private side",
         "<EVGui_GetRarazizeSurveyConfigurationReq privateSide=\"1\" />",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetRarazizeSurveyConfigurationResp>
  <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="<time>" forwarding="1" lastScriptDownloadTime="2000">
    <cloudConfiguration downloadSite="http://metrics.lan/download" uploadSite="http://metrics.lan/upload" useUploadUrlForReportLinks="1">
      <services enabled="1" flags="0">
        <service id="1" name="Health" />
      </services>
    </cloudConfiguration>
    <clientGroups clientGroupId="5" clientGroupName="finance" />
    <forwardingTarget>
      <address text="tier2.lan" />
    </forwardingTarget>
  </configuration>
</EVGui_GetRarazizeSurveyConfigurationResp>
rows: none
records: none
)",
         {
             // 1: UMUsers
             R"(- <EVGui_GetRarazizeSurveyConfigurationResp>
- (12 more)
+ <KZGui_GenericResp errorCode="-1" errorMessage="User does not have required capability [Administrative Management] for this Halvorn and this operation" />
- records: none
+ records:
+ alert alertId=1020 condition=12 halvornId=2 whomId=1 comments=Permission denied for [Halvorn Metrics Reporting GET/SET Operation] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=Halvorn Metrics Reporting GET/SET Operation
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ log:
+ error EvSecurityMgr: Rights check [canManageRarazize] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: User [admin] does not have [Manager Application] permissions for Rarazize
+ error EvAlertEx: Alert [1020] condition [12] client [0] agent [0] user [1] [Permission denied for [Halvorn Metrics Reporting GET/SET Operation] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: User does not have required capability [Administrative Management] for this Halvorn and this operation
)",
             // 2: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="<time>" forwarding="1" lastScriptDownloadTime="2000">
+   <configuration enabled="0" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="-1" forwarding="1" lastScriptDownloadTime="2000">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateEnabled]: access to QZGlobalParam.value is prohibited
)",
             // 3: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="<time>" forwarding="1" lastScriptDownloadTime="2000">
+   <configuration enabled="1" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="438000" forwarding="1" lastScriptDownloadTime="2000">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateDataCollectionTime]: access to QZGlobalParam.value is prohibited
)",
             // 4: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="<time>" forwarding="1" lastScriptDownloadTime="2000">
+   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="<time>" forwarding="1">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateLastScriptDownloadTime]: access to QZGlobalParam.value is prohibited
)",
             // 5: QZGlobalParam
             R"(-     <cloudConfiguration downloadSite="http://metrics.lan/download" uploadSite="http://metrics.lan/upload" useUploadUrlForReportLinks="1">
+     <cloudConfiguration uploadSite="http://metrics.lan/upload" useUploadUrlForReportLinks="1">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateDownloadSite]: access to QZGlobalParam.value is prohibited
)",
             // 6: QZGlobalParam
             R"(-     <cloudConfiguration downloadSite="http://metrics.lan/download" uploadSite="http://metrics.lan/upload" useUploadUrlForReportLinks="1">
+     <cloudConfiguration downloadSite="http://metrics.lan/download" useUploadUrlForReportLinks="1">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateUploadSite]: access to QZGlobalParam.value is prohibited
)",
             // 7: QZGlobalParam
             R"(-     <cloudConfiguration downloadSite="http://metrics.lan/download" uploadSite="http://metrics.lan/upload" useUploadUrlForReportLinks="1">
+     <cloudConfiguration downloadSite="http://metrics.lan/download" uploadSite="http://metrics.lan/upload">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateUseUploadUrlForReportLinks]: access to QZGlobalParam.value is prohibited
)",
             // 8: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="<time>" forwarding="1" lastScriptDownloadTime="2000">
+   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="<time>" forwarding="1" lastScriptDownloadTime="2000">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateLastCollectionTime]: access to QZGlobalParam.value is prohibited
)",
             // 9: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="<time>" forwarding="1" lastScriptDownloadTime="2000">
+   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" uploadFrequency="5" nextCollectionTime="<time>" forwarding="1" lastScriptDownloadTime="2000">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateLastUploadTime]: access to QZGlobalParam.value is prohibited
)",
             // 10: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="<time>" forwarding="1" lastScriptDownloadTime="2000">
+   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" nextCollectionTime="<time>" forwarding="1" lastScriptDownloadTime="2000">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateUploadFreqDays]: access to QZGlobalParam.value is prohibited
)",
             // 11: QZGlobalParam
             R"(-   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="<time>" forwarding="1" lastScriptDownloadTime="2000">
+   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="<time>" lastScriptDownloadTime="2000">
-     <forwardingTarget>
- (2 more)
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyForward]: access to QZGlobalParam.value is prohibited
)",
             // 12: QZGlobalParam
             R"(-     <clientGroups clientGroupId="5" clientGroupName="finance" />
+     <clientGroups clientGroupId="-1" />
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateSpecialClientGroup]: access to QZGlobalParam.value is prohibited
)",
             // 13: APP_ClientGroup
             R"(-     <clientGroups clientGroupId="5" clientGroupName="finance" />
+     <clientGroups clientGroupId="-1" />
)",
             // 14: CloudMonitoringService
             R"(-     <cloudConfiguration downloadSite="http://metrics.lan/download" uploadSite="http://metrics.lan/upload" useUploadUrlForReportLinks="1">
- (4 more)
+     <cloudConfiguration services="" downloadSite="http://metrics.lan/download" uploadSite="http://metrics.lan/upload" useUploadUrlForReportLinks="1" />
)",
             // 15: APP_Client
             R"()",
             // 16: simInstalledPackages
             R"()",
             // 17: simInstalledPackages
             R"(-   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="1" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="<time>" forwarding="1" lastScriptDownloadTime="2000">
+   <configuration enabled="1" dataCollectionTime="7200" privateMetricsServer="0" lastCollectionTime="6000" lastUploadTime="6100" uploadFrequency="5" nextCollectionTime="<time>" forwarding="1" lastScriptDownloadTime="2000">
)",
             // 18: QZGlobalParam
             R"(+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandMetricsReportingServerEnabled]: access to QZGlobalParam.value is prohibited
)",
         }},
        {"both sides for the reports",
         "<EVGui_GetMetricsConfigurationReq />",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetMetricsConfigurationResp publicEnabled="1" privateEnabled="1">
  <publicCloud downloadSite="https://cloud.example/download" uploadSite="https://cloud.example/upload" />
  <privateCloud downloadSite="http://metrics.lan/download" uploadSite="http://metrics.lan/upload" useUploadUrlForReportLinks="1" />
</EVGui_GetMetricsConfigurationResp>
rows: none
records: none
)",
         {
             // 1: UMUsers
             R"(- records: none
+ records:
+ alert alertId=1020 condition=12 halvornId=2 whomId=1 comments=Permission denied for [Halvorn Metrics Reporting GET/SET Operation] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=Halvorn Metrics Reporting GET/SET Operation
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ log:
+ error EvSecurityMgr: Rights check [canManageRarazize] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: User [admin] does not have [Manager Application] permissions for Rarazize
+ error EvAlertEx: Alert [1020] condition [12] client [0] agent [0] user [1] [Permission denied for [Halvorn Metrics Reporting GET/SET Operation] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
)",
             // 2: QZGlobalParam
             R"(- <EVGui_GetMetricsConfigurationResp publicEnabled="1" privateEnabled="1">
+ <EVGui_GetMetricsConfigurationResp privateEnabled="1">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyEnabled]: access to QZGlobalParam.value is prohibited
)",
             // 3: QZGlobalParam
             R"(-   <publicCloud downloadSite="https://cloud.example/download" uploadSite="https://cloud.example/upload" />
+   <publicCloud uploadSite="https://cloud.example/upload" />
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyDownloadSite]: access to QZGlobalParam.value is prohibited
)",
             // 4: QZGlobalParam
             R"(-   <publicCloud downloadSite="https://cloud.example/download" uploadSite="https://cloud.example/upload" />
+   <publicCloud downloadSite="https://cloud.example/download" />
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyUploadSite]: access to QZGlobalParam.value is prohibited
)",
             // 5: QZGlobalParam
             R"(- <EVGui_GetMetricsConfigurationResp publicEnabled="1" privateEnabled="1">
+ <EVGui_GetMetricsConfigurationResp publicEnabled="1">
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateEnabled]: access to QZGlobalParam.value is prohibited
)",
             // 6: QZGlobalParam
             R"(-   <privateCloud downloadSite="http://metrics.lan/download" uploadSite="http://metrics.lan/upload" useUploadUrlForReportLinks="1" />
+   <privateCloud uploadSite="http://metrics.lan/upload" useUploadUrlForReportLinks="1" />
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateDownloadSite]: access to QZGlobalParam.value is prohibited
)",
             // 7: QZGlobalParam
             R"(-   <privateCloud downloadSite="http://metrics.lan/download" uploadSite="http://metrics.lan/upload" useUploadUrlForReportLinks="1" />
+   <privateCloud downloadSite="http://metrics.lan/download" useUploadUrlForReportLinks="1" />
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateUploadSite]: access to QZGlobalParam.value is prohibited
)",
             // 8: QZGlobalParam
             R"(-   <privateCloud downloadSite="http://metrics.lan/download" uploadSite="http://metrics.lan/upload" useUploadUrlForReportLinks="1" />
+   <privateCloud downloadSite="http://metrics.lan/download" uploadSite="http://metrics.lan/upload" />
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateUseUploadUrlForReportLinks]: access to QZGlobalParam.value is prohibited
)",
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnswerText request = [&] {
            const XmlAnswer answer = call(c.request);
            return xmlAnswerText(answer.result, answer.xml);
        };
        WorldCopies world;
        const DeniedRun whole = world.run(0, request, outcomeText);
        EXPECT_EQ(whole.outcome, c.whole);
        ASSERT_EQ(whole.reads, static_cast<int>(c.denied.size()));
        for (int nth = 1; nth <= whole.reads; ++nth) {
            SCOPED_TRACE("read " + std::to_string(nth) + " denied");
            EXPECT_EQ(linesChanged(c.whole, world.run(nth, request, outcomeText).outcome), c.denied[nth - 1]);
        }
    }
}

TEST_F(MetricsSettingsRead, RightsOfEachRead) {
    struct Case {
        const char* name;
        uint32_t user;
        const char* request;
        GenericFailure refusal;  // code 0: answered
    };
    for (const Case& c : {
             Case{"administrator, settings", kAdmin, "<EVGui_GetRarazizeSurveyConfigurationReq />", {0, ""}},
             Case{"report rights only, metrics configuration",
                  kReporter,
                  "<EVGui_GetMetricsConfigurationReq />",
                  {0, ""}},
             Case{"report rights only, settings",
                  kReporter,
                  "<EVGui_GetRarazizeSurveyConfigurationReq />",
                  {-1, kNoAdministration}},
             Case{"no rights, metrics configuration",
                  kAlice,
                  "<EVGui_GetMetricsConfigurationReq />",
                  {-1, kNoReportManagement}},
             Case{"no rights, undecodable settings",
                  kAlice,
                  "<EVGui_GetRarazizeSurveyConfigurationReq privateSide",
                  {-1, kNoAdministration}},
             Case{"administrator, undecodable settings",
                  kAdmin,
                  "<EVGui_GetRarazizeSurveyConfigurationReq privateSide=\"many\" />",
                  {0xB0002, "XML Message unserilization failed"}},
         }) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = call(c.request, c.user);
        if (c.refusal.first == 0)
            EXPECT_EQ(answer.xml.find("GenericResp"), std::string::npos) << answer.xml;
        else
            EXPECT_EQ(answer.failure(), c.refusal);
    }
}

TEST_F(MetricsSettingsRead, OtherKeysLeaveTheRequestAsItCame) {
    const std::string request = "<EVGui_GetWebServerListReq />";
    EXPECT_EQ(call(request).xml, request);
}

}  // namespace metrics_settings_read_test
