// The ROMS settings request: a read of the stored texts with the agent's
// monitoring status, a change stored through the setter and reloaded by the
// agent only once the setter stored it, records that differ in the
// monitoring status alone, and the agent missing or failing.

#include "halvorn/HalvornHandlers.h"
#include "msg/EVGui.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPI_Focus.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/InstallationHome.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace roms_settings_test {

using Arguments = std::vector<std::string>;
using Runs = std::vector<Arguments>;
using Values = std::array<long long, 4>;  // status, heartbeat interval, McAfee flag, monitoring status
namespace Settings = EVGui::ROMSSettingsFields;

constexpr uint32_t kAdmin = 1, kAlice = 10, kSession = 7, kAliceSession = 9;
const char* const kAgent = "ROMSAgent.exe";
const Arguments kRead = {"/I:Instance001"};
const Arguments kReload = {"/I:Instance001", "/R"};

struct RomsAnswer {
    long result = 0;
    long long code = -1;
    std::string text;
    std::optional<Values> settings;
};

class RomsSettings : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        seedSession(7, 1);
        seedSession(9, 10);
        KZPI_Focus::setFocus("Instance001");
    }

    static EVGui::ROMSSettings record(const Values& values) {
        EVGui::ROMSSettings record;
        const FkField* fields[] = {&Settings::status, &Settings::heartBeatInterval, &Settings::mcAfeeEnabled,
                                   &Settings::monitoringStatus};
        for (size_t k = 0; k < values.size(); ++k) record.setint64(*fields[k], values[k]);
        return record;
    }
    static std::string request(const Values& current, const Values& wanted, long long readOnly = 0) {
        EVGui::ROMSPropReq request;
        request.setObjectAccessor(EVGui::ROMSPropReqFields::current, record(current));
        request.setObjectAccessor(EVGui::ROMSPropReqFields::settings, record(wanted));
        if (readOnly) request.setint64(EVGui::ROMSPropReqFields::readOnly, readOnly);
        return request.getSerializedXMLString();
    }
    static RomsAnswer answerOf(const XmlAnswer& answer) {
        RomsAnswer read{answer.result, -1, "", std::nullopt};
        auto response = answer.decode<EVGui::ROMSPropResp>();
        if (auto* status = response.getObjectAccessor<EVGui::ErrorInfo>(false, EVGui::ROMSPropRespFields::status)) {
            read.code = status->getint64(EVGui::ErrorInfoFields::errorCode);
            read.text = status->getstring(EVGui::ErrorInfoFields::errorString);
        }
        if (auto* settings = response.getObjectAccessor(false, EVGui::ROMSPropRespFields::settings))
            read.settings =
                Values{settings->getint64(Settings::status), settings->getint64(Settings::heartBeatInterval),
                       settings->getint64(Settings::mcAfeeEnabled), settings->getint64(Settings::monitoringStatus)};
        return read;
    }
    RomsAnswer control(const std::string& text, uint32_t user = kAdmin, uint32_t session = kSession) {
        Envelope env;
        env->userId = user;
        env->browserSessionId = session;
        return answerOf(callXmlText("onMsgROMSSettingsControl", text, env));
    }
    static void store(const char* name, const std::string& value) { ASSERT_EQ(KZGlobalParam().set(name, value), 0); }
    static std::string stored(const char* name) {
        std::string value = "none";
        KZGlobalParam().get(name, value);
        return value;
    }
    std::vector<std::string> storedSettings() const {
        return {stored(ROMS_STATUS), stored(ROMS_HEART_BEAT_INTERVAL), stored(ROMS_MCAFEE_ENABLED),
                stored(ROMS_MONITORING_STATUS)};
    }

    InstallationHome home{tempDir()};
};

// The stored texts as the console last read them: status 1, heartbeat 30,
// McAfee off, monitoring 2.
TEST_F(RomsSettings, ARequestStoresAndReloadsOnlyWhatChanged) {
    struct Case {
        const char* name;
        Values current, wanted;
        long long readOnly;
        std::vector<std::string> storedAfter;
        Runs agentRuns;
        std::optional<Values> answered;
    };
    const std::vector<std::string> unchanged = {"1", "30", "0", "2"};
    const Case cases[] = {
        {"a read whatever the records hold", {1, 30, 0, 2}, {0, 99, 1, 0}, 1, unchanged, {kRead}, Values{1, 30, 0, 0}},
        {"a heartbeat change alone", {1, 30, 0, 2}, {1, 45, 0, 2}, 0, {"1", "45", "0", "2"}, {kReload}, std::nullopt},
        {"every setting changed", {1, 30, 0, 2}, {0, 60, 1, 2}, 0, {"0", "60", "1", "2"}, {kReload}, std::nullopt},
        {"a monitoring-status difference", {1, 30, 0, 2}, {1, 30, 0, 5}, 0, unchanged, {}, std::nullopt},
        {"equal records", {1, 30, 0, 2}, {1, 30, 0, 2}, 0, unchanged, {}, std::nullopt},
        {"field 3 other than 1 is no read", {1, 30, 0, 2}, {1, 30, 0, 2}, 2, unchanged, {}, std::nullopt},
    };
    home.install(kAgent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto [name, value] : {std::pair{ROMS_STATUS, "1"},
                                   {ROMS_HEART_BEAT_INTERVAL, "30"},
                                   {ROMS_MCAFEE_ENABLED, "0"},
                                   {ROMS_MONITORING_STATUS, "2"}})
            store(name, value);
        std::remove((home.folder() + "/" + kAgent + ".args").c_str());
        const RomsAnswer answer = control(request(c.current, c.wanted, c.readOnly));
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.code, 0);
        EXPECT_EQ(answer.text, "");
        EXPECT_EQ(answer.settings, c.answered);
        EXPECT_EQ(storedSettings(), c.storedAfter);
        EXPECT_EQ(home.runs(kAgent), c.agentRuns);
    }
}

// The stored texts read as their leading numbers; a setting never stored
// reads 0 and is logged, the code staying 0.
TEST_F(RomsSettings, AReadAnswersTheLeadingNumbers) {
    struct Case {
        const char* status;
        const char* heartBeat;
        const char* mcAfee;
        Values answered;
    };
    const Case cases[] = {
        {"1", "45", "1", {1, 45, 1, 0}},
        {"2", "45s", "yes", {2, 45, 0, 0}},
        {"", "-5", "  7", {0, -5, 7, 0}},
    };
    home.install(kAgent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heartBeat);
        store(ROMS_STATUS, c.status);
        store(ROMS_HEART_BEAT_INTERVAL, c.heartBeat);
        store(ROMS_MCAFEE_ENABLED, c.mcAfee);
        const RomsAnswer answer = control(request({}, {}, 1));
        EXPECT_EQ(answer.code, 0);
        EXPECT_EQ(answer.settings, c.answered);
    }
    sql("DELETE FROM QZGlobalParam WHERE name = ?1", {std::string(ROMS_HEART_BEAT_INTERVAL)});
    EvLogCapture log;
    const RomsAnswer answer = control(request({}, {}, 1));
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.settings, (Values{0, 0, 7, 0}));
    EXPECT_TRUE(log.contains("Failed to get ROMS Heart Beat Interval for ROMS Settings."));
    EXPECT_TRUE(log.contains("Failed to get ROMS Monitoring Status for ROMS Settings."));
}

// Without the agent a read still answers monitoring status 0 and code 0, and
// a change is stored; the start's failure is logged. An agent that fails
// counts as run: its exit code is not read.
TEST_F(RomsSettings, AMissingOrFailingAgentIsNoFailure) {
    store(ROMS_MONITORING_STATUS, "3");
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "failing agent" : "no agent");
        if (installed) home.script(kAgent, "exit 4");
        EvLogCapture log;
        const RomsAnswer read = control(request({}, {}, 1));
        EXPECT_EQ(read.code, 0);
        EXPECT_EQ(read.settings, (installed ? Values{1, 40, 0, 0} : Values{0, 0, 0, 0}));
        EXPECT_EQ(log.contains("Failed to start [" + home.folder() + "/ROMSAgent.exe /I:Instance001]"), !installed);
        const RomsAnswer change = control(request({1, 30, 0, 0}, {1, installed ? 50 : 40, 0, 0}));
        EXPECT_EQ(change.code, 0);
        EXPECT_EQ(stored(ROMS_HEART_BEAT_INTERVAL), installed ? "50" : "40");
    }
}

// The setter's refusal, a request that does not decode and a message layer
// that cannot start store nothing and leave the agent alone.
TEST_F(RomsSettings, RefusalsAndFailuresDoNotReloadTheAgent) {
    home.install(kAgent);
    const RomsAnswer refused = control(request({1, 30, 0, 0}, {1, 45, 0, 0}), kAlice, kAliceSession);
    EXPECT_EQ(refused.result, 0);
    EXPECT_EQ(refused.code, 1);
    EXPECT_FALSE(refused.text.empty());
    EXPECT_EQ(stored(ROMS_HEART_BEAT_INTERVAL), "none");

    const RomsAnswer broken = control("<EVGui_ROMSPropReq");
    EXPECT_EQ(broken.result, 0);
    EXPECT_EQ(broken.code, 1);
    EXPECT_EQ(broken.text, "XML Message unserialization failed.");

    Envelope env;
    env->userId = kAdmin;
    env->browserSessionId = kSession;
    for (bool failInitialize : {false, true}) {
        const MessageLayerFailure failure =
            callWithMessageLayerFailure("onMsgROMSSettingsControl", env, failInitialize);
        const RomsAnswer answer = answerOf(failure.answer);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.code, 1);
        EXPECT_EQ(answer.text, failInitialize ? "The XML message library could not be started."
                                              : "XML Message unserialization failed.");
        EXPECT_TRUE(failure.logged(
            "Error [", failInitialize ? "] returned from CNMessageBase::Initialize." : "] returned from unserialize."));
    }
    EXPECT_EQ(home.runs(kAgent), Runs{});
}

// The read on its own answers in the response it is given and returns the
// message layer's code when the layer cannot start.
TEST_F(RomsSettings, TheReadFillsTheGivenResponse) {
    home.install(kAgent);
    store(ROMS_STATUS, "1");
    Envelope env;
    env->userId = kAdmin;
    const RomsAnswer answer = answerOf(callXmlText("onMsgGetROMSSettingsOption", "", env));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.settings, (Values{1, 0, 0, 0}));
    EXPECT_EQ(home.runs(kAgent), Runs{kRead});

    const MessageLayerFailure failure = callWithMessageLayerFailure("onMsgGetROMSSettingsOption", env, true);
    const RomsAnswer failed = answerOf(failure.answer);
    EXPECT_NE(failed.result, 0);
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.text, "Failed to initialize Browse request. Please check VoVizU.log for more information.");
    EXPECT_EQ(failed.settings, std::nullopt);
}

// The program is the command line up to its first blank and the rest its
// arguments; true whether it ran to its end or did not start at all, false
// when the wait ran out.
TEST_F(RomsSettings, StartProcessRunsTheProgramOfTheLine) {
    home.install(kAgent);
    const std::string agent = home.folder() + "/" + kAgent;
    struct Case {
        std::string line;
        Runs runs;
    };
    const Case cases[] = {
        {agent, {{}}},
        {agent + " /I:A /R", {{}, {"/I:A", "/R"}}},
        {home.folder() + "/NoSuchAgent.exe /I:A", {{}, {"/I:A", "/R"}}},
        {"", {{}, {"/I:A", "/R"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_TRUE(HalvornHandlers::of(WholeApp().app()).StartProcess(c.line.c_str(), 0));
        EXPECT_EQ(home.runs(kAgent), c.runs);
    }
    home.script("SlowAgent.exe", "exec sleep 3");
    EXPECT_FALSE(
        HalvornHandlers::of(WholeApp().app()).StartProcess((home.folder() + "/SlowAgent.exe /I:A").c_str(), 1));
}

}  // namespace roms_settings_test
