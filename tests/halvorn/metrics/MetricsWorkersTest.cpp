// The metrics workers on the embedded database: the public switch, the
// metrics service reached through the event library loaded at run time, a
// collection run now and the switch notice against a scripted metrics web
// server, and the running mark emptied after every run.

#include "framework/DirectEntries.h"
#include "halvorn/metrics/HalvornMetricsHandlers.h"
#include "platform/log/EvDebug.h"
#include "platform/services/EvOstrandSurvey.h"
#include "platform/services/KZMetricsService.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/metrics/MetricsParams.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/MetricsServerPeer.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace metrics_workers_test {

using metrics_params::logged;
using metrics_params::set;
using metrics_params::stored;
constexpr uint32_t kServiceRequest = KZMetricsService::kRequest;

class MetricsWorkers : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        settings(libraryFolder(), true);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }
    // The test program sits in tests/ of the build, the libraries in lib/.
    static std::string libraryFolder() {
        return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib").string();
    }
    void settings(const std::string& libraries, bool withService, const std::string& reports = {},
                  bool withTemp = true) {
        std::ofstream file(tempDir().file("platform.ini"));
        file << "[Base]\ndLIBDIR = " << libraries << "\n";
        if (withTemp) file << "dOMBRELTEMPDIR = " << tempDir().path().string() << "\n";
        if (withService)
            file << "[ClientMachines]\n" << KZMetricsService::kServiceName << " = 127.0.0.1:" << service.port() << "\n";
        file << "[Reports]\n" << reports;
        file.close();
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
    }
    void serviceAnswers(uint32_t status) {
        service.on(kServiceRequest, {ClientPeer::single(kServiceRequest + 1, ClientPeer::be32(status))});
    }
    // The message types the metrics service received.
    std::vector<uint64_t> serviceTypes() const {
        std::vector<uint64_t> types;
        for (const PeerMessage& message : service.received()) {
            if (message.messageType != kServiceRequest || message.payload.size() < 8) continue;
            uint64_t type = 0;
            for (size_t i = message.payload.size() - 8; i < message.payload.size(); ++i)
                type = type << 8 | static_cast<unsigned char>(message.payload[i]);
            types.push_back(type);
        }
        return types;
    }

    ClientPeer service;
};

TEST_F(MetricsWorkers, PublicReportingIsOnUnlessItsSettingIsZeroOrMissing) {
    struct Case {
        std::optional<std::string> enabled;
        bool on;
    };
    for (const Case& c :
         {Case{std::nullopt, false}, Case{"0", false}, Case{"", true}, Case{"1", true}, Case{"00", true}}) {
        SCOPED_TRACE(c.enabled.value_or("(not set)"));
        sql("DELETE FROM QZGlobalParam");
        if (c.enabled) set(OSTRAND_SURVEY_ENABLED, *c.enabled);
        EvLogCapture log;
        EXPECT_EQ(HalvornMetricsHandlers::of(WholeApp().app()).isSurveyEnabled(), c.on);
        EXPECT_EQ(logged(log, "Rarazize survey not enabled. Disconnect KZMetricsService registration..."), !c.on);
    }
}

TEST_F(MetricsWorkers, MetricsServiceConnectsOrDisconnectsThePublicSide) {
    struct Case {
        const char* name;
        void* argument;
        const char* enabled;
        bool serviceConfigured;
        uint32_t serviceStatus;
        std::vector<uint64_t> sent;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"connect",
         nullptr,
         "1",
         true,
         0,
         {4},
         {"Sending msg to connect to kzmetricsService", "Successfully called the function.Return value [0]"}},
        {"empty text is on", nullptr, "", true, 0, {4}, {"Sending msg to connect to kzmetricsService"}},
        {"disconnect",
         nullptr,
         "0",
         true,
         0,
         {2},
         {"Sending msg to disconnect from kzmetricsService", "Successfully called the function.Return value [0]"}},
        {"service refuses",
         nullptr,
         "1",
         true,
         9,
         {4},
         {"Function [HandleKZMetricsServiceRequest] failed.", "Error Sending message to kzmetricsService"}},
        {"no service",
         nullptr,
         "0",
         false,
         0,
         {},
         {"Function [HandleKZMetricsServiceRequest] failed.", "Error disconnecting from kzmetricsService"}},
        {"private side", reinterpret_cast<void*>(1), "1", true, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set(OSTRAND_SURVEY_ENABLED, c.enabled);
        settings(libraryFolder(), c.serviceConfigured);
        serviceAnswers(c.serviceStatus);
        const size_t before = serviceTypes().size();
        EvLogCapture log;
        EXPECT_EQ(pushKZMetricsServiceAsync(c.argument), nullptr);
        std::vector<uint64_t> sent = serviceTypes();
        sent.erase(sent.begin(), sent.begin() + static_cast<long>(before));
        EXPECT_EQ(sent, c.sent);
        for (const std::string& line : c.lines) EXPECT_TRUE(logged(log, line)) << line;
        if (c.lines.empty()) {
            EXPECT_TRUE(log.lines().empty());
        }
    }
}

TEST_F(MetricsWorkers, MetricsServiceLibraryThatCannotBeLoadedIsNotCalled) {
    settings(tempDir().path().string(), true);
    serviceAnswers(0);
    EvLogCapture log;
    EXPECT_FALSE(HalvornMetricsHandlers::of(WholeApp().app()).sendMessageToKZD(KZGui::kMetricServiceConnect));
    EXPECT_TRUE(logged(log, "Failed to load library [" + tempDir().file("libEvExternal.so") + "].."));
    settings("", true);
    EXPECT_FALSE(HalvornMetricsHandlers::of(WholeApp().app()).sendMessageToKZD(KZGui::kMetricServiceConnect));
    EXPECT_TRUE(logged(log, "Failed to load library [].."));
    EXPECT_TRUE(serviceTypes().empty());
}

class SurveyRuns : public MetricsWorkers {
protected:
    void sites(bool privateSide, const std::string& download, const std::string& upload) {
        set(privateSide ? OSTRAND_SURVEY_PRIVATE_DOWNLOADSITE : OSTRAND_SURVEY_DOWNLOADSITE, download);
        set(privateSide ? OSTRAND_SURVEY_PRIVATE_UPLOADSITE : OSTRAND_SURVEY_UPLOADSITE, upload);
    }
    // Runs the run-now worker for the side, the running mark set before.
    static void runNow(bool privateSide) {
        set(OSTRAND_SURVEY_RUNNING, "1");
        EXPECT_EQ(pushSurveyRunNowAsync(new int(privateSide ? 1 : 0)), nullptr);
        EXPECT_EQ(stored(OSTRAND_SURVEY_RUNNING), "") << "the running mark is emptied after every run";
    }

    MetricsServerPeer metrics;
};

TEST_F(SurveyRuns, CollectsWhatTheDescriptionNamesAndUploadsIt) {
    seedClient(2, "cs1");
    seedClient(3, "c3");
    seedClient(4, "c4");
    metrics.on("/script", {200, "# the facts of this Halvorn\ncollect clients\r\n\ncollect clientGroups\n"});
    metrics.on("/upload", {200, ""});
    for (const bool privateSide : {false, true}) {
        SCOPED_TRACE(privateSide ? "private" : "public");
        sites(privateSide, metrics.site("/script"), metrics.site("/upload"));
        EvLogCapture log;
        runNow(privateSide);
        EXPECT_TRUE(logged(log, privateSide ? "Call to procedure getOstrandSurvey Completed. Private Metrics process "
                                              "completed successfully"
                                            : "Call to procedure getOstrandSurvey Completed. Rarazize Survey process "
                                              "completed successfully"));
        const MetricsServerRequest upload = metrics.received().back();
        EXPECT_EQ(upload.method, "POST");
        EXPECT_EQ(upload.path, "/upload");
        const std::string expected = std::string("<OstrandSurvey privateSide=\"") + (privateSide ? "1" : "0") +
                                     "\"><Value name=\"clients\">3</Value><Value name=\"clientGroups\">0</Value>"
                                     "</OstrandSurvey>";
        EXPECT_EQ(upload.body, expected);
        const std::string file = tempDir().file(privateSide ? "OstrandSurveyPrivate.xml" : "OstrandSurvey.xml");
        std::stringstream written;
        written << std::ifstream(file).rdbuf();
        EXPECT_EQ(written.str(), expected);
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        const char* uploadTime = privateSide ? OSTRAND_SURVEY_PRIVATE_LASTUPLOADTIME : OSTRAND_SURVEY_LASTUPLOADTIME;
        EXPECT_TRUE(stored(uploadTime).has_value());
    }
}

TEST_F(SurveyRuns, EveryFailedStageIsLoggedByItsStatus) {
    metrics.on("/script", {200, "collect clients\n"});
    metrics.on("/empty", {200, "# nothing to collect\n"});
    metrics.on("/run", {200, "collect clients\nrm -rf /\n"});
    metrics.on("/upload", {200, ""});
    metrics.on("/refused", {500, ""});
    const std::string closedSite = [] {
        MetricsServerPeer closed;
        return closed.site("/script");
    }();
    struct Case {
        const char* name;
        std::string download;
        std::string upload;
        bool withTemp;
        const char* publicLine;
        const char* privateLine;
    };
    const std::vector<Case> cases{
        {"no server", closedSite, metrics.site("/upload"), true,
         "Rarazize Survey process failed during Download Script in EvOstrandSurvey::downloadScript()",
         "Private Metrics process failed during Download Script in EvOstrandSurvey::downloadScript()"},
        {"no description", metrics.site("/missing"), metrics.site("/upload"), true,
         "Rarazize Survey process failed during Download Script in EvOstrandSurvey::downloadScript()",
         "Private Metrics process failed during Download Script in EvOstrandSurvey::downloadScript()"},
        {"a command is not run", metrics.site("/run"), metrics.site("/upload"), true,
         "Rarazize Survey process failed during XML generation in EvOstrandSurvey::generateSurveyXML()",
         "Private Metrics process failed during XML generation in EvOstrandSurvey::generateSurveyXML()"},
        {"nothing to collect", metrics.site("/empty"), metrics.site("/upload"), true,
         "Rarazize Survey process completed without uploading the XML in EvOstrandSurvey::upload()",
         "Private Metrics process completed without uploading the XML in EvOstrandSurvey::upload()"},
        {"no temporary folder", metrics.site("/script"), metrics.site("/upload"), false,
         "Rarazize Survey process failed in EvOstrandSurvey::writeXMLIntoFile()",
         "Private Metrics process failed in EvOstrandSurvey::writeXMLIntoFile()"},
        {"no site", "", metrics.site("/upload"), true, "Rarazize Survey process failed in EvOstrandSurvey::initHTTP()",
         "Private Metrics process failed in EvOstrandSurvey::initHTTP()"},
        {"https site", metrics.site("/script"), "https://127.0.0.1/upload", true,
         "Rarazize Survey process failed in EvOstrandSurvey::initHTTP()",
         "Private Metrics process failed in EvOstrandSurvey::initHTTP()"},
        {"upload refused", metrics.site("/script"), metrics.site("/refused"), true,
         "Rarazize Survey process failed in EvOstrandSurvey::upload()",
         "Private Metrics process failed in EvOstrandSurvey::upload()"},
    };
    for (const Case& c : cases)
        for (const bool privateSide : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (privateSide ? ", private" : ", public"));
            settings(libraryFolder(), false, {}, c.withTemp);
            sites(privateSide, c.download, c.upload);
            const size_t before = metrics.received().size();
            EvLogCapture log;
            runNow(privateSide);
            EXPECT_TRUE(logged(log, privateSide ? c.privateLine : c.publicLine));
            for (size_t i = before; i < metrics.received().size(); ++i)
                EXPECT_NE(metrics.received()[i].path, "/upload") << "nothing is uploaded";
        }
}

TEST_F(SurveyRuns, OtherStatusesLogNoOutcomeButEmptyTheRunningMark) {
    set(OSTRAND_SURVEY_RUNNING, "1");
    EvLogCapture log;
    HalvornMetricsHandlers::of(WholeApp().app()).executeRunNow(static_cast<eOstrandSurveyStatus>(7), 0);
    EXPECT_EQ(stored(OSTRAND_SURVEY_RUNNING), "");
    for (const EvLogLine& line : log.lines()) EXPECT_NE(line.tag, "EvAppMgr::executeRunNow") << line.text;
}

TEST_F(SurveyRuns, RunNowWithoutAnArgumentEndsAtOnce) {
    set(OSTRAND_SURVEY_RUNNING, "1");
    EXPECT_EQ(pushSurveyRunNowAsync(nullptr), nullptr);
    EXPECT_EQ(stored(OSTRAND_SURVEY_RUNNING), "1");
    EXPECT_TRUE(metrics.received().empty());
}

TEST_F(SurveyRuns, SwitchNoticeDropsTheSidesRetryCountAndTellsTheUploadSite) {
    metrics.on("/upload", {200, ""});
    struct Case {
        const char* name;
        bool privateSide;
        const char* reports;
        const char* enabled;
        const char* missingLine;  // null: the value was there
        const char* notice;
    };
    const std::vector<Case> cases{
        {"public, value there", false, "nDisableMetricsRetryCount = 3\nnDisablePrivateMetricsRetryCount = 2\n", "1",
         nullptr, "<MetricsOQDisable privateSide=\"0\" enabled=\"1\" />"},
        {"private, value there", true, "nDisablePrivateMetricsRetryCount = 2\n", "0", nullptr,
         "<MetricsOQDisable privateSide=\"1\" enabled=\"0\" />"},
        {"private, value missing", true, "nDisableMetricsRetryCount = 3\n", "1",
         "Did not find registry value nDisablePrivateMetricsRetryCount.",
         "<MetricsOQDisable privateSide=\"1\" enabled=\"1\" />"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings(libraryFolder(), false, c.reports);
        sites(c.privateSide, "", metrics.site("/upload"));
        set(c.privateSide ? OSTRAND_SURVEY_PRIVATE_ENABLED : OSTRAND_SURVEY_ENABLED, c.enabled);
        set(OSTRAND_SURVEY_RUNNING, "1");
        EvLogCapture log;
        EXPECT_EQ(pushSurveyDisableAsync(reinterpret_cast<void*>(c.privateSide ? 1 : 0)), nullptr);
        const char* own = c.privateSide ? "nDisablePrivateMetricsRetryCount" : "nDisableMetricsRetryCount";
        const char* other = c.privateSide ? "nDisableMetricsRetryCount" : "nDisablePrivateMetricsRetryCount";
        std::string value;
        EXPECT_EQ(KZPlatformInfo().getString("Reports", own, value), 0);
        EXPECT_EQ(KZPlatformInfo().getString("Reports", other, value),
                  std::string(c.reports).find(other) != std::string::npos);
        if (c.missingLine) {
            EXPECT_TRUE(logged(log, c.missingLine));
        }
        EXPECT_TRUE(logged(
            log, std::string("Enable/disable changed for ") + (c.privateSide ? "Private" : "Public") + " metrics"));
        EXPECT_EQ(metrics.received().back().body, c.notice);
        EXPECT_TRUE(logged(log, c.privateSide ? "Call to procedure getOstrandSurvey Completed. Private Metrics "
                                                "process completed successfully"
                                              : "Call to procedure getOstrandSurvey Completed. Rarazize Survey "
                                                "process completed successfully"));
        EXPECT_EQ(stored(OSTRAND_SURVEY_RUNNING), "");
    }
}

TEST_F(SurveyRuns, SwitchNoticeWithoutAServerIsLoggedAsAFailedUpload) {
    const std::string closedSite = [] {
        MetricsServerPeer closed;
        return closed.site("/upload");
    }();
    sites(false, "", closedSite);
    set(OSTRAND_SURVEY_RUNNING, "1");
    EvLogCapture log;
    EXPECT_EQ(pushSurveyDisableAsync(nullptr), nullptr);
    EXPECT_TRUE(logged(log, "Did not find registry value nDisableMetricsRetryCount."));
    EXPECT_TRUE(logged(log, "Rarazize Survey process failed in EvOstrandSurvey::upload()"));
    EXPECT_EQ(stored(OSTRAND_SURVEY_RUNNING), "");
}

}  // namespace metrics_workers_test
