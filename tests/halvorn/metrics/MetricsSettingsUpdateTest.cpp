// The change of one side's metrics settings through the host's table: what is
// stored and audited, the cloud services with their chargeback time bits, the
// resets of the collection bookkeeping, the workers started after the commit,
// and a failed store that rolls the whole request back.

#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/thread/KzThread.h"
#include "tests/halvorn/HalvornCaller.h"
#include "tests/halvorn/metrics/MetricsParams.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace metrics_settings_update_test {

using metrics_params::set;
using metrics_params::stored;
namespace Config = EVGui::HalvornSurveyConfigurationFields;
namespace Cloud = EVGui::CloudConfigurationFields;
namespace Service = EVGui::CloudServicesFields;
using halvorn_caller::kAdmin;
using halvorn_caller::kAlice;
constexpr const char* kHandler = "handleSurveyConfigurationInfoRequest";

struct ServiceEntry {
    int id;
    bool enabled;
    int flags = 0;
};

// One side's requested settings.
struct Change {
    bool privateSide = false;
    bool enabled = true;
    int collectionTime = 7200;
    int frequency = 7;
    bool runNow = false;
    std::vector<int> groups{-1};
    std::vector<ServiceEntry> services;
    std::string downloadSite, uploadSite;
    bool forwarding = false;
    std::string forwardingServer;
};

class MetricsSettingsUpdate : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        const std::string file = tempDir().file("platform.ini");
        std::ofstream(file) << "[Base]\nsClientName = cs1\n";
        KZPlatformInfo::setSettingsFile(file);
        sql("INSERT INTO CloudMonitoringService (id, name, displayName, flags, isEnabled) VALUES "
            "(5, 'health', 'Health', 0, 0), (6, 'chargeback', 'Chargeback', 0, 0), (7, 'cloud', 'Cloud', 0, 0)");
        seedClientGroup(5, "finance");
    }
    void TearDown() override {
        KzThread::waitForStartedThreads();
        KZPlatformInfo::setSettingsFile("");
        RightsFixture::TearDown();
    }
    static EVGui::SetRarazizeSurveyConfigurationReq request(const Change& c) {
        EVGui::HalvornSurveyConfiguration config;
        config.setint64(Config::enabled, c.enabled);
        config.setint64(Config::dataCollectionTime, c.collectionTime);
        config.setint64(Config::uploadFrequency, c.frequency);
        config.setint64(Config::runNow, c.runNow);
        auto& groups = *config.getlistobject<KzEntities::ClientGroupEntity>(Config::clientGroups, true);
        for (const int id : c.groups) {
            KzEntities::ClientGroupEntity group;
            group.setint64(KzEntities::ClientGroupEntityFields::clientGroupId, id);
            groups.push_back(group);
        }
        EVGui::CloudConfiguration cloud;
        auto& services = *cloud.getlistobject<EVGui::CloudServices>(Cloud::services, true);
        for (const ServiceEntry& entry : c.services) {
            EVGui::CloudServices service;
            service.getObjectAccessor<EVGui::IdName>(true, Service::service)
                ->setint64(EVGui::IdNameFields::id, entry.id);
            service.setint64(Service::enabled, entry.enabled);
            service.setint64(Service::flags, entry.flags);
            services.push_back(service);
        }
        cloud.setstring(Cloud::downloadSite, c.downloadSite);
        cloud.setstring(Cloud::uploadSite, c.uploadSite);
        config.setObjectAccessor(Config::cloudConfiguration, cloud);
        config.setint64(Config::forwarding, c.forwarding);
        if (c.forwarding) {
            EVGui::HttpServerConfig target;
            auto& servers =
                *target.getlistobject<EVGui::MetricsTieringHttpServer>(EVGui::HttpServerConfigFields::servers, true);
            EVGui::MetricsTieringHttpServer server;
            server.setstring(EVGui::MetricsTieringHttpServerFields::server, c.forwardingServer);
            servers.push_back(server);
            config.setObjectAccessor(Config::forwardingTarget, target);
        }
        EVGui::SetRarazizeSurveyConfigurationReq req;
        req.setObjectAccessor(EVGui::SetRarazizeSurveyConfigurationReqFields::configuration, config);
        req.setint64(EVGui::SetRarazizeSurveyConfigurationReqFields::privateSide, c.privateSide);
        return req;
    }
    // Sends the change and waits for the workers it started.
    static GenericFailure send(const Change& c, uint32_t user = kAdmin) {
        Envelope env;
        halvorn_caller::asCaller(env, user);
        const XmlAnswer answer = callXml(kHandler, request(c), env);
        KzThread::waitForStartedThreads();
        return answer.failureAs<KZGui::GenericResp>();
    }
    // The audit records: the operation in hexadecimal and the rendered text.
    static std::vector<std::string> audits() {
        return column(
            "SELECT printf('%X ', a.operation) || p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p ON "
            "p.auditKey = a.recordKey ORDER BY a.id, p.position");
    }
    // The public side as stored by a change of `c`, its times set apart from 0.
    static void storedAsRequested(const Change& c) {
        set(c.privateSide ? OSTRAND_SURVEY_PRIVATE_ENABLED : OSTRAND_SURVEY_ENABLED, c.enabled ? 1 : 0);
        set(c.privateSide ? OSTRAND_SURVEY_PRIVATE_DATACOLLECTION_TIME : OSTRAND_SURVEY_DATACOLLECTION_TIME,
            c.collectionTime);
        set(c.privateSide ? OSTRAND_SURVEY_PRIVATE_UPLOAD_FREQ_DAYS : OSTRAND_SURVEY_UPLOAD_FREQ_DAYS, c.frequency);
        set(c.privateSide ? OSTRAND_SURVEY_PRIVATE_SPECIAL_CLIENTGROUP : OSTRAND_SURVEY_SPECIAL_CLIENTGROUP,
            std::string("-1"));
        if (c.privateSide) {
            set(OSTRAND_SURVEY_PRIVATE_DOWNLOADSITE, c.downloadSite);
            set(OSTRAND_SURVEY_PRIVATE_UPLOADSITE, c.uploadSite);
            set(OSTRAND_SURVEY_PRIVATE_USE_UPLOAD_URL_FOR_REPORT_LINKS, 0);
        }
        set(c.privateSide ? OSTRAND_SURVEY_PRIVATE_LASTSCRIPTDOWNLOADTIME : OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME, 500);
        set(c.privateSide ? OSTRAND_SURVEY_PRIVATE_LASTCOLLECTIONTIME : OSTRAND_SURVEY_LASTCOLLECTIONTIME, 600);
    }
    static std::vector<std::string> startedWorkers(const EvLogCapture& log) {
        std::vector<std::string> started;
        for (const EvLogLine& line : log.lines())
            if (line.text.rfind("Successfully started the thread", 0) == 0) started.push_back(line.text);
        return started;
    }
};

const GenericFailure kSuccess{0, "Success"};
constexpr const char* kDisableWorker = "Successfully started the thread for sending disable survey message";
constexpr const char* kRunNowWorker = "Successfully started the thread for run Now";
constexpr const char* kServiceWorker = "Successfully started the thread to call kzd for kzMetricsService.";

TEST_F(MetricsSettingsUpdate, StoresAndAuditsEachChangeAndStartsItsWorkers) {
    struct Case {
        const char* name;
        Change stored;  // as the side was before
        Change change;
        std::vector<std::string> audits;
        std::vector<std::string> workers;
    };
    Change on;
    Change privateOn;
    privateOn.privateSide = true;
    privateOn.downloadSite = "http://ab/script";
    privateOn.uploadSite = "http://ab/upload";
    Change later = on;
    later.collectionTime = 46800;
    later.frequency = 3;
    later.groups = {5};
    Change blanks = privateOn;
    blanks.downloadSite = " http://a b/script";
    Change unknownService = on;
    unknownService.services = {{99, true}};
    Change off = on;
    off.enabled = false;
    const std::vector<Case> cases{
        {"nothing changed", on, on, {}, {}},
        {"nothing changed, private", privateOn, privateOn, {}, {}},
        {"switched on", off, on, {"54000198 Metrics reporting enabled"}, {kDisableWorker, kServiceWorker}},
        {"switched off", on, off, {"54000198 Metrics reporting disabled"}, {kDisableWorker, kServiceWorker}},
        {"time, frequency and groups",
         on,
         later,
         {"5400019D Metrics data collection time changed from [2:00 am] to [1:00 pm]",
          "5400019B Metrics upload frequency changed from [7] to [3] days",
          "5400019E Metrics client groups changed from [All Client Groups] to [finance]"},
         {}},
        {"unknown service id", on, unknownService, {}, {}},
        {"sites with blanks (last: its site is checked below)",
         privateOn,
         blanks,
         {"540001A1 Metrics download site changed from [http://ab/script] to [http://ab/script]"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        sql("DELETE FROM EvGuiAudits");
        sql("DELETE FROM EvGuiAuditParams");
        storedAsRequested(c.stored);
        EvLogCapture log;
        EXPECT_EQ(send(c.change), kSuccess);
        EXPECT_EQ(audits(), c.audits);
        EXPECT_EQ(startedWorkers(log), c.workers);
    }
    EXPECT_EQ(stored(OSTRAND_SURVEY_PRIVATE_DOWNLOADSITE), "http://ab/script") << "stored without its blanks";
}

TEST_F(MetricsSettingsUpdate, RunNowResetsTheBookkeeping) {
    struct Case {
        const char* name;
        bool enabled;
        std::vector<ServiceEntry> services;
        std::vector<std::string> audits;
        std::vector<std::string> workers;
        int settingsWrites;  // the enabled switch one, each reset two
    };
    const std::vector<Case> cases{
        {"run now", true, {}, {"5400019C Metrics collection started now"}, {kRunNowWorker}, 2},
        {"run now with a service change: one reset",
         true,
         {{5, true}},
         {"54000199 Metrics cloud service [Health] enabled", "5400019C Metrics collection started now"},
         {kRunNowWorker},
         2},
        {"run now while switching off: both resets",
         false,
         {},
         {"54000198 Metrics reporting disabled"},
         {kDisableWorker, kServiceWorker},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        sql("DELETE FROM EvGuiAudits");
        sql("DELETE FROM EvGuiAuditParams");
        sql("UPDATE CloudMonitoringService SET isEnabled = 0");
        Change before;
        storedAsRequested(before);
        Change change;
        change.enabled = c.enabled;
        change.runNow = true;
        change.services = c.services;
        EvLogCapture log;
        {
            // Counts the request's writes of settings; the workers write on connections of their own.
            FailingWrite counted("QZGlobalParam", 1000);
            EXPECT_EQ(send(change), kSuccess);
            EXPECT_EQ(counted.writes(), c.settingsWrites);
        }
        EXPECT_EQ(audits(), c.audits);
        EXPECT_EQ(startedWorkers(log), c.workers);
        EXPECT_EQ(stored(OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME), "0");
        EXPECT_EQ(stored(OSTRAND_SURVEY_LASTCOLLECTIONTIME), "0");
    }
}

TEST_F(MetricsSettingsUpdate, ChargebackTimeBitsOfEachSide) {
    struct Case {
        const char* name;
        bool privateSide;
        int storedFlags;
        int requested;
        std::vector<std::string> audits;
        int flagsAfter;
        std::optional<std::string> intervalOption;
    };
    const std::vector<Case> cases{
        {"private, bits 1 and 3",
         true,
         0,
         4 | 16,
         {"540001A0 Metrics cloud service [Chargeback (Daily,Monthly)] enabled"},
         4 | 16,
         "1"},
        {"public, bits 1 and 3 beside the private side's",
         false,
         8,
         32 | 128,
         {"54000199 Metrics cloud service [Chargeback (Daily,Monthly)] enabled"},
         8 | 32 | 128,
         "1"},
        {"public, bit 3 off and 2 on",
         false,
         32 | 128,
         32 | 64,
         {"54000199 Metrics cloud service [Chargeback (Weekly)] enabled",
          "54000199 Metrics cloud service [Chargeback (Monthly)] disabled"},
         32 | 64,
         std::nullopt},
        {"a row of flag 1 keeps its bits", false, 1, 32 | 64, {}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        sql("DELETE FROM EvGuiAudits");
        sql("DELETE FROM EvGuiAuditParams");
        sql("UPDATE CloudMonitoringService SET flags = ?1, isEnabled = ?2 WHERE id = 6",
            {c.storedFlags, c.privateSide ? 2 : 1});
        Change change;
        change.privateSide = c.privateSide;
        storedAsRequested(change);
        change.services = {{6, true, c.requested}};
        EXPECT_EQ(send(change), kSuccess);
        EXPECT_EQ(audits(), c.audits);
        EXPECT_EQ(number("SELECT flags FROM CloudMonitoringService WHERE id = 6"), c.flagsAfter);
        EXPECT_EQ(stored(OSTRAND_SURVEY_SCHEDULE_INTERVAL_OPTION), c.intervalOption);
        const char* download =
            c.privateSide ? OSTRAND_SURVEY_PRIVATE_LASTSCRIPTDOWNLOADTIME : OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME;
        EXPECT_EQ(stored(download), c.audits.empty() ? "500" : "0") << "a service change resets the bookkeeping";
    }
}

TEST_F(MetricsSettingsUpdate, ForwardingStoresTheTargetAndMarksTheChange) {
    Change change;
    change.privateSide = true;
    change.forwarding = true;
    change.forwardingServer = "tier1.example";
    EXPECT_EQ(send(change), kSuccess);
    const std::optional<std::string> target = stored(OSTRAND_SURVEY_FORWARD);
    ASSERT_TRUE(target.has_value());
    EVGui::HttpServerConfig decoded;
    ASSERT_EQ(decoded.unserialize(*target), 0) << *target;
    EXPECT_EQ(stored(OSTRAND_SURVEY_CHANGED), "1");
    const std::vector<std::string> recorded = audits();
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "540001A6 Forwarding of private metrics enabled"),
              recorded.end());
    EXPECT_NE(std::find(recorded.begin(), recorded.end(),
                        "540001A7 Metrics forwarding servers changed from [] to [tier1.example]"),
              recorded.end());
}

TEST_F(MetricsSettingsUpdate, FailedStoreFailsTheRequestAndRollsBack) {
    Change before;
    storedAsRequested(before);
    Change change;
    change.collectionTime = 46800;
    change.frequency = 3;
    change.groups = {5};
    change.services = {{5, true}};
    const std::pair<const char*, int> faults[] = {
        {"QZGlobalParam", 1}, {"QZGlobalParam", 2}, {"QZGlobalParam", 3}, {"CloudMonitoringService", 1}};
    for (const auto& [table, nth] : faults) {
        SCOPED_TRACE(std::string(table) + " " + std::to_string(nth));
        sql("DELETE FROM EvGuiAudits");
        sql("DELETE FROM EvGuiAuditParams");
        const std::vector<std::string> params = column("SELECT name || '=' || value FROM QZGlobalParam ORDER BY name");
        EvLogCapture log;
        GenericFailure answer;
        {
            FailingWrite fault(table, nth);
            answer = send(change);
        }
        EXPECT_NE(answer.first, 0);
        EXPECT_NE(answer.second, "Success");
        EXPECT_EQ(column("SELECT name || '=' || value FROM QZGlobalParam ORDER BY name"), params);
        EXPECT_EQ(number("SELECT isEnabled FROM CloudMonitoringService WHERE id = 5"), 0);
        EXPECT_TRUE(audits().empty());
        EXPECT_TRUE(startedWorkers(log).empty());
    }
}

TEST_F(MetricsSettingsUpdate, NeedsAdministrativeManagement) {
    EXPECT_EQ(send(Change{}, kAlice),
              (GenericFailure{-1,
                              "User does not have required capability [Administrative Management] for this "
                              "Halvorn and this operation"}));
    EXPECT_FALSE(stored(OSTRAND_SURVEY_ENABLED).has_value());
}

}  // namespace metrics_settings_update_test
