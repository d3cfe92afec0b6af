// The ROMS settings and the VM discovery options: the writes, their events,
// the physical delete, and what a refusal, a closed session and a request
// that does not decode leave.

#include "msg/EVGui.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace roms_and_vm_discovery_test {

constexpr uint32_t kAdmin = 1, kAlice = 10;
constexpr uint32_t kOpenSession = 7, kClosedSession = 8;
constexpr long kXmlUnserializeFailed = 0xB0002;

class RomsAndVmDiscovery : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        seedSession(7, 1);
        seedSession(8, 1).closed();
        seedSession(9, 10);
    }
    static void caller(Envelope& env, uint32_t user, uint32_t session) {
        env->userId = user;
        std::snprintf(env->userName, sizeof env->userName, "%s", user == kAlice ? "alice" : "admin");
        env->browserSessionId = session;
    }
    struct RomsAnswer {
        long result;
        long long code;
        std::string text;
    };
    RomsAnswer roms(const std::string& text, uint32_t user = kAdmin, uint32_t session = kOpenSession) {
        Envelope env;
        caller(env, user, session);
        const XmlAnswer answer = callXmlText("onMsgSetROMSSettingsOption", text, env);
        auto response = answer.decode<EVGui::ROMSPropResp>();
        auto* status = response.getObjectAccessor<EVGui::ErrorInfo>(false, EVGui::ROMSPropRespFields::status);
        if (!status) return {answer.result, -1, ""};
        return {answer.result, status->getint64(EVGui::ErrorInfoFields::errorCode),
                status->getstring(EVGui::ErrorInfoFields::errorString)};
    }
    static std::string romsRequest(long long status, long long heartBeat, long long mcAfee) {
        EVGui::ROMSPropReq request;
        auto* settings = request.getObjectAccessor<EVGui::ROMSSettings>(true, EVGui::ROMSPropReqFields::settings);
        settings->setint64(EVGui::ROMSSettingsFields::status, status);
        settings->setint64(EVGui::ROMSSettingsFields::heartBeatInterval, heartBeat);
        settings->setint64(EVGui::ROMSSettingsFields::mcAfeeEnabled, mcAfee);
        return request.getSerializedXMLString();
    }
    XmlAnswer vm(long long createGroup, long long mode, long long deleteClients, long long deleteGroups,
                 uint32_t user = kAdmin, uint32_t session = kOpenSession) {
        EVGui::SetVMDiscoveryOptions request;
        auto* options =
            request.getObjectAccessor<EVGui::VMDiscoveryOptions>(true, EVGui::SetVMDiscoveryOptionsFields::options);
        namespace O = EVGui::VMDiscoveryOptionsFields;
        options->setint64(O::createClientGroup, createGroup);
        options->setint64(O::discoveryMode, mode);
        options->setint64(O::deleteDiscoveredClients, deleteClients);
        options->setint64(O::deleteEsxServerGroups, deleteGroups);
        Envelope env;
        caller(env, user, session);
        return callXml("onMsgSetVMDiscoveryOptions", request, env);
    }
    static std::string stored(const char* name) {
        std::string value = "none";
        KZGlobalParam().get(name, value);
        return value;
    }
    // A discovered VM client (with its "Deleted" mark when `deleted`) and a discovered group.
    void seedDiscovered(int client, bool deleted, int group, int groupStatus) {
        sql("INSERT INTO APP_Client (id, name) VALUES (?1, 'vm' || ?1)", {client});
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (?1, 'VSA Subclient Id', "
            "'40', 0)",
            {client});
        if (deleted)
            sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (?1, 'Deleted', '1', "
                "0)",
                {client});
        sql("INSERT INTO APP_ClientGroup (id, name, flag, status) VALUES (?1, 'esx' || ?1, 134217728, ?2)",
            {group, groupStatus});
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (?1, ?2)", {group, client});
    }
};

TEST_F(RomsAndVmDiscovery, EveryRomsSettingIsWrittenWithItsEvent) {
    const RomsAnswer answer = roms(romsRequest(1, 45, 0));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(stored(ROMS_STATUS), "1");
    EXPECT_EQ(stored(ROMS_HEART_BEAT_INTERVAL), "45");
    EXPECT_EQ(stored(ROMS_MCAFEE_ENABLED), "0");
    EXPECT_EQ(stored(ROMS_MONITORING_STATUS), "none");
    EXPECT_EQ(recordedEvents(),
              (std::vector<std::string>{"1 23000529 0 0 Report Selection FTP Location has been set to [1], [].",
                                        "1 23000529 0 0 Report Selection FTP Location has been set to [45], [].",
                                        "1 23000529 0 0 Report Selection FTP Location has been set to [0], []."}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

TEST_F(RomsAndVmDiscovery, RomsRefusalsAndFailuresWriteNothing) {
    const RomsAnswer refused = roms(romsRequest(1, 45, 0), kAlice, 9);
    EXPECT_EQ(refused.code, 1);
    EXPECT_FALSE(refused.text.empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvAlerts WHERE alertId = 1020 AND condition = 12"), 1);

    const RomsAnswer closed = roms(romsRequest(1, 45, 0), kAdmin, kClosedSession);
    EXPECT_EQ(closed.result, 0);
    EXPECT_EQ(closed.code, 1);
    EXPECT_EQ(closed.text, "");

    const RomsAnswer broken = roms("<broken");
    EXPECT_EQ(broken.result, kXmlUnserializeFailed);
    EXPECT_EQ(broken.code, 1);
    EXPECT_EQ(broken.text, "XML Message unserialization failed.");
    EXPECT_EQ(stored(ROMS_STATUS), "none");
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// A caller who may not manage the central server: the line at level 6, the
// checker's text answered; the ROMS request raises one alert whose message
// names what was refused, the VM discovery request none.
TEST_F(RomsAndVmDiscovery, ARefusalIsLoggedAtTheSettingsLevelAndOnlyTheRomsOneRaisesItsAlert) {
    const std::string refusal = "User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]";
    const EvLogLine line{6, "", "User [alice] does not have [Manager Application] permissions for Rarazize"};
    struct Case {
        const char* tag;
        std::function<GenericFailure()> send;
        std::vector<std::string> alerts;
        std::vector<std::string> tables;  // the tables whose rows changed
    };
    const Case cases[] = {
        {"onMsgSetROMSSettingsOption",
         [&] {
             const RomsAnswer answer = roms(romsRequest(1, 45, 0), kAlice, 9);
             EXPECT_EQ(answer.result, 0);
             return GenericFailure{answer.code, answer.text};
         },
         {"alert 1020 condition 12 user 10 halvorn 2 message [Attempt to modify ROMS Property Settings denied.\n\n" +
          refusal + "\n]"},
         {"EvAlerts"}},
        {"EvAppMgr::onMsgSetVMDiscoveryOptions",
         [&] {
             const XmlAnswer answer = vm(1, 1, 0, 0, kAlice, 9);
             EXPECT_EQ(answer.result, 0);
             return answer.failureAs<EVGui::GenericResp>();
         },
         {},
         {}},
    };
    for (const Case& c : cases) {
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        EvLogCapture log;
        EXPECT_EQ(c.send(), (GenericFailure{1, refusal})) << c.tag;
        std::vector<EvLogLine> refusals;
        for (const EvLogLine& logged : log.lines())
            if (logged.text.find("permissions for Rarazize") != std::string::npos) refusals.push_back(logged);
        ASSERT_EQ(refusals.size(), 1u) << c.tag;
        EXPECT_EQ(refusals[0].level, line.level) << c.tag;
        EXPECT_EQ(refusals[0].tag, c.tag);
        EXPECT_EQ(refusals[0].text, line.text) << c.tag;
        EXPECT_EQ(recordedAlerts(), c.alerts) << c.tag;
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_EQ(changes.tables(), c.tables) << c.tag << "\n" << changes.describe();
    }
}

TEST_F(RomsAndVmDiscovery, VmDiscoveryOptionsAreStoredAsDecimalTexts) {
    seedDiscovered(30, true, 50, 1);
    const XmlAnswer answer = vm(5, -1, 0, 0);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{0, ""}));
    EXPECT_EQ(stored(VM_CLIENT_DISCOVERY_MODE), "-1");
    EXPECT_EQ(stored(CREATE_ESXSERVER_CLIENTGROUP), "1");
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client WHERE id = 30"), 1);  // flags 0: no delete
}

TEST_F(RomsAndVmDiscovery, ThePhysicalDeleteRemovesOnlyWhatIsMarkedDeleted) {
    seedDiscovered(30, true, 50, 1);
    seedDiscovered(31, false, 51, 0);
    EXPECT_EQ(vm(0, 2, 1, 1).failureAs<EVGui::GenericResp>(), (GenericFailure{0, ""}));
    EXPECT_EQ(column("SELECT id FROM APP_Client WHERE id IN (30, 31)"), (std::vector<std::string>{"31"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientProp WHERE componentNameId = 30"), 0);
    EXPECT_EQ(column("SELECT id FROM APP_ClientGroup WHERE id IN (50, 51)"), (std::vector<std::string>{"51"}));
    EXPECT_EQ(column("SELECT clientId FROM APP_ClientGroupAssoc"), (std::vector<std::string>{"31"}));
    EXPECT_EQ(stored(CREATE_ESXSERVER_CLIENTGROUP), "0");
}

TEST_F(RomsAndVmDiscovery, VmDiscoveryRefusalsAndFailuresStillAnswer) {
    const XmlAnswer refused = vm(1, 1, 0, 0, kAlice, 9);
    EXPECT_EQ(refused.result, 0);
    EXPECT_EQ(refused.failureAs<EVGui::GenericResp>().first, 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvAlerts"), 0);

    EXPECT_EQ(vm(1, 1, 0, 0, kAdmin, kClosedSession).failureAs<EVGui::GenericResp>(), (GenericFailure{1, ""}));

    Envelope env;
    caller(env, kAdmin, kOpenSession);
    const XmlAnswer broken = callXmlText("onMsgSetVMDiscoveryOptions", "<broken", env);
    EXPECT_EQ(broken.result, 0);
    EXPECT_EQ(broken.failureAs<EVGui::GenericResp>(), (GenericFailure{1, "XML Message unserialization failed."}));

    sql("DROP TABLE APP_ClientGroup");  // the delete fails: no option is written
    const XmlAnswer failed = vm(1, 1, 0, 1);
    EXPECT_EQ(failed.failureAs<EVGui::GenericResp>(),
              (GenericFailure{1, "Failed to save properties to Halvorn table.\n"}));
    EXPECT_EQ(stored(VM_CLIENT_DISCOVERY_MODE), "none");
}

// The rights come before the decode: a refused caller's request that does
// not decode is answered as a refusal, the ROMS one with its alert.
TEST_F(RomsAndVmDiscovery, ARefusedCallerIsRefusedEvenWhenTheRequestDoesNotDecode) {
    const RomsAnswer roms = this->roms("<broken", kAlice, 9);
    EXPECT_EQ(roms.result, 0);
    EXPECT_EQ(roms.code, 1);
    EXPECT_NE(roms.text, "XML Message unserialization failed.");
    EXPECT_FALSE(roms.text.empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvAlerts WHERE alertId = 1020 AND condition = 12"), 1);

    Envelope env;
    caller(env, kAlice, 9);
    const GenericFailure vm = callXmlText("onMsgSetVMDiscoveryOptions", "<broken", env).failureAs<EVGui::GenericResp>();
    EXPECT_EQ(vm.first, 1);
    EXPECT_EQ(vm.second, roms.text);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvAlerts"), 1);
}

// A message library that cannot start: both answer code 1 with the text of
// 0xB0001 and write nothing.
TEST_F(RomsAndVmDiscovery, AMessageLibraryThatCannotStartAnswersItsOwnText) {
    const std::string notStarted = "The XML message library could not be started.";
    FkMessageTestHooks::failInitialize(true);
    const RomsAnswer roms = this->roms(romsRequest(1, 45, 0));
    const XmlAnswer vm = this->vm(1, 2, 0, 0);
    FkMessageTestHooks::failInitialize(false);
    EXPECT_EQ(roms.code, 1);
    EXPECT_EQ(roms.text, notStarted);
    EXPECT_EQ(vm.result, 0);
    EXPECT_EQ(vm.failureAs<EVGui::GenericResp>(), (GenericFailure{1, notStarted}));
    EXPECT_EQ(stored(ROMS_STATUS), "none");
    EXPECT_EQ(stored(VM_CLIENT_DISCOVERY_MODE), "none");
}

}  // namespace roms_and_vm_discovery_test
