#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/entity/services/KzRemoteExecuteProcess.h"
#include "platform/event/EvEvent.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace tool_execution_test {

const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.1", 1);

namespace Tool = App::ToolInfoFields;
namespace Run = App::ExecuteToolReqFields;
namespace Result = App::ExecuteToolRespFields;
namespace Command = App::ExecuteCommandReqFields;
namespace Entity = KzEntities::GenericEntityFields;

// The whole outcome of the last call: its answer, changed rows and records.
std::string lastOutcome;

constexpr uint32_t kAdmin = 1, kAlice = 10, kDave = 13;

// RightsFixture's users; the server's client (2) and client alpha (5, Unix,
// installed in /opt/x), each a scripted runner peer. Alice manages alpha;
// Dave holds nothing on it until a test grants him a role.
class ToolExecution : public RightsFixture {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        RightsFixture::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        App::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        Common::RegisterSubsystem();
        sql("INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId) VALUES "
            "(2, 'server', 'server.lan', 2), (5, 'alpha', 'alpha.lan', 2), (6, 'beta', 'beta.lan', 2)");
        sql("INSERT INTO APP_Platform (clientId, platformType, install_dir) VALUES (5, 4, '/opt/x'), "
            "(2, 4, '/opt/server'), (2, 1, '/opt/server')");
        settings("");
        for (ClientPeer* machine : {&server, &alpha})
            machine->answerWith(KzRemoteExecuteProcess::kExecuteToolType, [](const PeerMessage&) {
                App::ExecuteToolResp done;
                done.setstring(Result::command, "ran");
                done.setint64(Result::errorCode, 0);
                done.setint64(Result::resultNumber, 4);
                done.setstring(Result::resultText, "fine");
                done.setint64(Result::resultType, 0);
                return std::vector<PeerReply>{ClientPeer::single(KzRemoteExecuteProcess::kExecuteToolReplyType,
                                                                 ClientPeer::be32(0) + done.getSerializedXMLString())};
            });
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }

    // The server's settings: both peers and the lines of [EventManager].
    void settings(const std::string& eventManager) {
        std::ofstream out(tempDir().file("platform.ini"));
        out << "[ClientMachines]\nserver.lan = 127.0.0.1:" << server.port()
            << "\nalpha.lan = 127.0.0.1:" << alpha.port() << "\n[EventManager]\n"
            << eventManager;
        out.close();
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
    }

    static App::ToolInfo tool(int64_t location) {
        App::ToolInfo t;
        t.setstring(Tool::name, "show");
        t.setstring(Tool::command, "/usr/bin/printf");
        t.setstring(Tool::arguments, "$%CLIENT_NAME%$ \"$word$\" caf\xC3\xA9");
        t.setstring(Tool::startupDirectory, "$%CLIENT_INSTALL_DIR%$/Base");
        t.setint64(Tool::location, location);
        t.setint64(Tool::enabled, 1);
        return t;
    }
    // Stores `info` as Alice's tool; its id.
    static int64_t store(const App::ToolInfo& info, uint32_t owner = kAlice) {
        std::string record;
        EXPECT_EQ(info.serialize(record, true), 0);
        sql("INSERT INTO APP_QuickRunTools (userId, commandInfo, aliasName, isPublic) VALUES (?1, ?2, 'show', 0)",
            {static_cast<long long>(owner), record});
        return number("SELECT MAX(id) FROM APP_QuickRunTools");
    }
    static App::ExecuteToolReq run(int64_t toolId, int64_t type = 3, int64_t id = 5) {
        App::ExecuteToolReq r;
        r.setint64(Run::toolId, toolId);
        KzEntities::GenericEntity e;
        e.setint64(Entity::entityType, type);
        e.setint64(type == 11 ? Entity::mediaAgentId : Entity::clientId, id);
        r.setObjectAccessor(Run::entity, e);
        App::ArgNameValue word;
        word.setstring(App::ArgNameValueFields::name, "word");
        word.setstring(App::ArgNameValueFields::value, "C:\\dir\\");
        r.setlistobject(Run::arguments, std::vector<App::ArgNameValue>{word});
        return r;
    }
    static void withCredentials(FkMessageBase& request, const FkField& field, const std::string& userName = "root") {
        Common::UserPassword account;
        account.setstring(Common::UserPasswordFields::userName, userName);
        account.setpstringobject(Common::UserPasswordFields::password, FkProtectedText{"hunter2", 1});
        request.setObjectAccessor(field, account);
    }
    static XmlAnswer call(const char* handler, const FkMessageBase& request, uint32_t caller = kAlice) {
        Envelope envelope;
        envelope.console(caller);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml(handler, request, envelope);
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        EXPECT_EQ(answer.result, 0);
        return answer;
    }
    static GenericFailure refusal(unsigned long messageId) {
        return {static_cast<int64_t>(messageId), EvEvent().evPrintf(messageId)};
    }
    // The execute-command requests a peer received.
    static std::vector<App::ExecuteCommandReq> received(const ClientPeer& machine) {
        std::vector<App::ExecuteCommandReq> requests;
        for (const PeerMessage& message : machine.received()) {
            App::ExecuteCommandReq r;
            EXPECT_EQ(r.unserialize(message.payload.substr(message.payload.find('\0') + 1)), 0);
            requests.push_back(r);
        }
        return requests;
    }

    // The audit of a run whose runner answered "fine", by `user`.
    static std::vector<std::string> ranFine(uint32_t user) {
        return {"54000158 user " + std::to_string(user) + " entity 0:0",
                "  5500034F 0 0 Command: ran",
                "  55000354 0 0 Arguments: ",
                "  550003A1 0 0 Error code: 0",
                "  550003A2 0 0 Error text: ",
                "  550003A3 0 0 Result: 4",
                "  550003A4 0 0 Result text: fine",
                "  550003A5 0 0 Exit code: 0"};
    }

    ClientPeer server, alpha;
};

TEST_F(ToolExecution, AConsoleToolHandsBackItsExpandedCommandLine) {
    const int64_t id = store(tool(0));
    auto response = call("onMsgExecuteToolReq", run(id)).decode<App::ExecuteToolResp>();
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ExecuteToolResp command="/usr/bin/printf" arguments="alpha &quot;C:\\dir\\\\&quot; caf\xC3\xA9" />
rows: none
records: none
)");
    EXPECT_EQ(response.getstring(Result::command), "/usr/bin/printf");
    EXPECT_EQ(response.getstring(Result::arguments), "alpha \"C:\\dir\\\\\" caf\xC3\xA9");
    EXPECT_FALSE(response.isSet(Result::startupDirectory));

    App::ExecuteToolReq expandOnly = run(store(tool(2)));
    expandOnly.setint64(Run::expandOnly, 1);
    response = call("onMsgExecuteToolReq", expandOnly).decode<App::ExecuteToolResp>();
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ExecuteToolResp command="/usr/bin/printf" arguments="alpha &quot;C:\\dir\\\\&quot; caf\xC3\xA9" startupDirectory="/opt/x/Base" />
rows: none
records: none
)");
    EXPECT_EQ(response.getstring(Result::startupDirectory), "/opt/x/Base");
    EXPECT_TRUE(alpha.received().empty());
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

TEST_F(ToolExecution, AClientToolRunsThroughTheRunnerAndIsAudited) {
    const XmlAnswer answer = call("onMsgExecuteToolReq", run(store(tool(2))));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ExecuteToolResp command="ran" errorCode="0" resultType="0" resultNumber="4" resultText="fine" />
rows: none
records:
audit operation=0x54000158 userId=10 text=Quick-run tool run
  messageId=0x5500034F text=Command: ran
  messageId=0x55000354 text=Arguments: 
  messageId=0x550003A1 text=Error code: 0
  messageId=0x550003A2 text=Error text: 
  messageId=0x550003A3 text=Result: 4
  messageId=0x550003A4 text=Result text: fine
  messageId=0x550003A5 text=Exit code: 0
)");
    EXPECT_EQ(answer.decode<App::ExecuteToolResp>().getstring(Result::resultText), "fine");
    const std::vector<App::ExecuteCommandReq> sent = received(alpha);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getstring(Command::executable), "/usr/bin/printf");
    EXPECT_EQ(sent[0].getstring(Command::arguments), "alpha \"C:\\dir\\\\\" caf\xC3\xA9");
    EXPECT_EQ(sent[0].getstring(Command::programPath), "/opt/x/Base");
    EXPECT_EQ(sent[0].getint64(Command::timeout), -1);
    EXPECT_FALSE(sent[0].isSet(Command::credentials));
    EXPECT_EQ(recordedAudits(), ranFine(kAlice));
    forgetRecords();

    // On the server: the server's own client, whatever the entity.
    const XmlAnswer onServer = call("onMsgExecuteToolReq", run(store(tool(1), kAdmin), 1, 0), kAdmin);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ExecuteToolResp command="ran" errorCode="0" resultType="0" resultNumber="4" resultText="fine" />
rows: none
records:
audit operation=0x54000158 userId=1 text=Quick-run tool run
  messageId=0x5500034F text=Command: ran
  messageId=0x55000354 text=Arguments: 
  messageId=0x550003A1 text=Error code: 0
  messageId=0x550003A2 text=Error text: 
  messageId=0x550003A3 text=Result: 4
  messageId=0x550003A4 text=Result text: fine
  messageId=0x550003A5 text=Exit code: 0
)");
    EXPECT_EQ(onServer.decode<App::ExecuteToolResp>().getstring(Result::resultText), "fine");
    EXPECT_EQ(received(server).size(), 1u);
    EXPECT_EQ(recordedAudits(), ranFine(kAdmin));
}

// The runner's request whole (after the requester's name): the expanded command, its folder, the tool's
// runner flag as the wait for its end and its time-out (-1 when it names none).
TEST_F(ToolExecution, TheRunnerIsAskedWithTheToolsFlagAndTimeOut) {
    App::ToolInfo waits = tool(2);
    waits.setint64(Tool::runnerFlag, 1);
    waits.setint64(Tool::timeout, 30);
    App::ToolInfo noWait = tool(2);
    noWait.setint64(Tool::runnerFlag, 0);
    const struct {
        const char* what;
        App::ToolInfo info;
        const char* sent;
    } cases[] = {
        {"no flag, no time-out", tool(2),
         R"(<App_ExecuteCommandReq programPath="/opt/x/Base" executable="/usr/bin/printf" arguments="alpha &quot;C:\\dir\\\\&quot; caf\xC3\xA9" wait="0" timeout="-1" requireAuthentication="0">
  <client clientId="5" />
</App_ExecuteCommandReq>
)"},
        {"the flag cleared", noWait,
         R"(<App_ExecuteCommandReq programPath="/opt/x/Base" executable="/usr/bin/printf" arguments="alpha &quot;C:\\dir\\\\&quot; caf\xC3\xA9" wait="0" timeout="-1" requireAuthentication="0">
  <client clientId="5" />
</App_ExecuteCommandReq>
)"},
        {"the flag and a time-out", waits,
         R"(<App_ExecuteCommandReq programPath="/opt/x/Base" executable="/usr/bin/printf" arguments="alpha &quot;C:\\dir\\\\&quot; caf\xC3\xA9" wait="1" timeout="30" requireAuthentication="0">
  <client clientId="5" />
</App_ExecuteCommandReq>
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t earlier = alpha.received().size();
        call("onMsgExecuteToolReq", run(store(c.info)));
        const std::vector<PeerMessage> got = alpha.received();
        ASSERT_EQ(got.size(), earlier + 1);
        const std::string& payload = got.back().payload;
        EXPECT_EQ(xmlLines(payload.substr(payload.find('\0') + 1)), c.sent);
    }
}

// A stored record that does not decode is answered as such, and a server
// tool needs the caller's right on the Halvorn: nothing is run or audited.
TEST_F(ToolExecution, AStoredRecordThatDoesNotDecodeOrAServerToolWithoutTheRight) {
    sql("INSERT INTO APP_QuickRunTools (userId, commandInfo, aliasName, isPublic) VALUES (10, '<App_ToolInfo', "
        "'broken', 0)");
    const int64_t broken = number("SELECT MAX(id) FROM APP_QuickRunTools");
    const struct {
        const char* what;
        int64_t toolId;
        uint32_t caller;
        const char* outcome;
    } cases[] = {
        {"a record that does not decode", broken, kAlice, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587203666" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error EvAppMgr::onMsgExecuteToolReq: XML Message unserialization failed.
)"},
        {"a server tool without the right", store(tool(1), kDave), kDave, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587204438" errorMessage="User [dave] does not have the right to [Permission 170] on [Halvorn [2]]" />
rows: none
records: none
log:
error EvAppMgr::canUserExecuteToolOrCommand: User [13] does not have required permission to run tool. Error String [User [dave] does not have the right to [Permission 170] on [Halvorn [2]]]
error EvAppMgr::onMsgExecuteToolReq: User [13] does not have required permission to run tool [/usr/bin/printf] on halvorn. Error String [User [dave] does not have the right to [Permission 170] on [Halvorn [2]]]
error EvAppMgr::onMsgExecuteToolReq: User [dave] does not have the right to [Permission 170] on [Halvorn [2]]
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        call("onMsgExecuteToolReq", run(c.toolId, 1, 0), c.caller);
        EXPECT_EQ(lastOutcome, c.outcome);
    }
    EXPECT_TRUE(server.received().empty());
    EXPECT_TRUE(alpha.received().empty());
}

TEST_F(ToolExecution, WithoutAPeerTheRunnersFailureIsTheAnswer) {
    sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
        "instanceId, backupsetId) VALUES (10, 0, 1, 2, 0, 6, 0, 0, 0)");
    const auto response = call("onMsgExecuteToolReq", run(store(tool(2)), 3, 6)).decode<App::ExecuteToolResp>();
    EXPECT_NE(response.getint64(Result::errorCode), 0);
    EXPECT_FALSE(response.getstring(Result::errorText).empty());
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// A runner that refuses the tool, or fails in place of its reply (silence
// within the tool's time-out of 10 s, scaled), answers the reason in the
// tool result; nothing is audited.
TEST_F(ToolExecution, ARunnerThatRefusesOrFailsAnswersItsReasonUnaudited) {
    struct Case {
        std::string name;
        std::vector<PeerReply> replies;
        int64_t code;  // 0: any failure code
        std::string text;
    };
    std::vector<Case> cases = {
        {"refused",
         {ClientPeer::single(KzRemoteExecuteProcess::kExecuteToolReplyType, ClientPeer::be32(7) + "access denied")},
         7,
         "access denied"}};
    for (PeerFailure failure : kPeerFailures) cases.push_back({describe(failure), ClientPeer::failing(failure), 0, ""});
    App::ToolInfo timed = tool(2);
    timed.setint64(Tool::timeout, 10);
    const int64_t id = store(timed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alpha.on(KzRemoteExecuteProcess::kExecuteToolType, c.replies);
        const auto response = call("onMsgExecuteToolReq", run(id)).decode<App::ExecuteToolResp>();
        if (c.code) {
            EXPECT_EQ(response.getint64(Result::errorCode), c.code);
            EXPECT_EQ(response.getstring(Result::errorText), c.text);
        } else {
            EXPECT_NE(response.getint64(Result::errorCode), 0);
            EXPECT_FALSE(response.getstring(Result::errorText).empty());
        }
    }
    EXPECT_EQ(received(alpha).size(), cases.size());
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// Credentials lift the location bits, never the rights check, and reach the
// runner in their stored form only; a tool that requires them takes the
// request's user name and password as they came, an empty name too.
TEST_F(ToolExecution, RunTimeCredentialsReachTheRunnerSealed) {
    settings("allowToolsToExecuteOnServerOrClient = 1\n");
    App::ToolInfo needsAccount = tool(2);
    needsAccount.setint64(Tool::credentialsRequired, 1);
    const int64_t toolId = store(needsAccount);
    const std::vector<std::string> userNames = {"root", ""};
    for (size_t k = 0; k < userNames.size(); ++k) {
        const std::string& userName = userNames[k];
        SCOPED_TRACE("user name '" + userName + "'");
        App::ExecuteToolReq request = run(toolId);
        withCredentials(request, Run::credentials, userName);
        call("onMsgExecuteToolReq", request);
        std::vector<App::ExecuteCommandReq> sent = received(alpha);
        ASSERT_EQ(sent.size(), k + 1);
        auto* account = sent.back().getObjectAccessor<Common::UserPassword>(false, Command::credentials);
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(account->getstring(Common::UserPasswordFields::userName), userName);
        const std::string password = account->getpstringobjectByRef(Common::UserPasswordFields::password).value;
        EXPECT_TRUE(KZPassword::isStoredForm(password.c_str())) << password;
        EXPECT_EQ(sent.back().getint64(Command::requireAuthentication), 1);
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAuditParams WHERE text LIKE '%hunter2%'"), 0);
}

// The account the runner is asked to run as: the stored one (its password as
// the store sealed it) when it names a user, the request's when the tool
// requires one; none otherwise.
TEST_F(ToolExecution, TheAccountAToolRunsAs) {
    const std::string sealed = sealPassword("hunter2");
    const auto storedAccount = [](const std::string& userName, const std::string& password) {
        App::ToolInfo info = tool(2);
        Common::UserPassword account;
        account.setstring(Common::UserPasswordFields::userName, userName);
        if (!password.empty())
            account.setpstringobject(Common::UserPasswordFields::password, FkProtectedText{password, 1});
        info.setObjectAccessor(Tool::credentials, account);
        return info;
    };
    App::ToolInfo replaced = storedAccount("keeper", sealed);
    replaced.setint64(Tool::credentialsRequired, 1);
    const struct {
        const char* what;
        App::ToolInfo info;
        bool given;
        const char* sent;  // the runner's account, its password, whether it must authenticate
    } cases[] = {
        {"no account", tool(2), false, "none auth=0"},
        {"the stored account", storedAccount("keeper", sealed), false, "keeper as stored auth=0"},
        {"the stored account without a password", storedAccount("keeper", ""), false, "keeper empty auth=0"},
        {"a stored account without a user name", storedAccount("", sealed), false, "none auth=0"},
        {"the request's account replaces the stored one", replaced, true, "root sealed auth=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t earlier = received(alpha).size();
        App::ExecuteToolReq request = run(store(c.info));
        if (c.given) withCredentials(request, Run::credentials);
        call("onMsgExecuteToolReq", request);
        const std::vector<App::ExecuteCommandReq> sent = received(alpha);
        ASSERT_EQ(sent.size(), earlier + 1);
        App::ExecuteCommandReq command = sent.back();
        std::string account = "none";
        if (auto* given = command.getObjectAccessor<Common::UserPassword>(false, Command::credentials)) {
            const std::string password = given->getpstringobjectByRef(Common::UserPasswordFields::password).value;
            account = given->getstring(Common::UserPasswordFields::userName) +
                      (password.empty()                             ? " empty"
                       : password == sealed                         ? " as stored"
                       : KZPassword::isStoredForm(password.c_str()) ? " sealed"
                                                                    : " clear");
        }
        EXPECT_EQ(account + " auth=" + std::to_string(command.getint64(Command::requireAuthentication)), c.sent);
    }
}

// The machine a tool runs on: the client of a client entity, the Brankel of
// a Brankel entity, the client of any other entity; the server's own client
// for a server tool.
TEST_F(ToolExecution, TheMachineAToolRunsOn) {
    const struct {
        const char* what;
        int64_t location;
        int64_t type;
        uint32_t caller;
        const char* ranOn;
    } cases[] = {
        {"a client", 2, 3, kAlice, "alpha"},
        {"a Brankel", 2, 11, kAlice, "alpha"},
        {"another entity", 2, 4, kAlice, "alpha"},
        {"a server tool", 1, 3, kAdmin, "server"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t onServer = received(server).size(), onAlpha = received(alpha).size();
        const XmlAnswer answer = call("onMsgExecuteToolReq", run(store(tool(c.location), c.caller), c.type), c.caller);
        EXPECT_EQ(answer.decode<App::ExecuteToolResp>().getstring(Result::resultText), "fine") << answer.xml;
        const std::string ranOn = std::string(received(server).size() > onServer ? "server" : "") +
                                  (received(alpha).size() > onAlpha ? "alpha" : "");
        EXPECT_EQ(ranOn, c.ranOn);
    }
}

TEST_F(ToolExecution, WhereAToolMayRun) {
    struct Case {
        const char* what;
        const char* settings;
        App::ToolInfo info;
        uint32_t caller;
        bool credentials;
        GenericFailure expected;  // code 0: it ran
    };
    App::ToolInfo disabled = tool(2);
    disabled.setint64(Tool::enabled, 0);
    App::ToolInfo needsAccount = tool(2);
    needsAccount.setint64(Tool::credentialsRequired, 1);
    App::ToolInfo storedAccount = tool(2);
    withCredentials(storedAccount, Tool::credentials);
    App::ToolInfo storedButRequired = storedAccount;
    storedButRequired.setint64(Tool::credentialsRequired, 1);
    const GenericFailure ran{0, ""};
    const Case cases[] = {
        {"a stored 0 allows everything", "allowToolsToExecuteOnServerOrClient = 0\n", tool(2), kAlice, false, ran},
        {"clients not allowed", "allowToolsToExecuteOnServerOrClient = 3\n", tool(2), kAlice, false,
         refusal(Msg::ToolNotAllowedOnClient)},
        {"the server not allowed", "allowToolsToExecuteOnServerOrClient = 5\n", tool(1), kAdmin, false,
         refusal(Msg::ToolNotAllowedOnServer)},
        {"the console not allowed", "allowToolsToExecuteOnServerOrClient = 6\n", tool(0), kAlice, false,
         refusal(Msg::ToolNotAllowedOnConsole)},
        {"stored credentials lift the bits", "allowToolsToExecuteOnServerOrClient = 3\n", storedAccount, kAlice, false,
         ran},
        {"required credentials lift the bits", "allowToolsToExecuteOnServerOrClient = 3\n", needsAccount, kAlice, true,
         ran},
        {"credentials required and missing, stored ones too", "", storedButRequired, kAlice, false,
         refusal(Msg::ToolCredentialsMissing)},
        {"a disabled tool after the location check", "allowToolsToExecuteOnServerOrClient = 3\n", disabled, kAlice,
         false, refusal(Msg::ToolNotAllowedOnClient)},
        {"a disabled tool", "", disabled, kAlice, false, refusal(Msg::ToolDisabled)},
        {"no right on the client",
         "",
         tool(2),
         kDave,
         false,
         {static_cast<int64_t>(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION), ""}},
        {"a location the console does not write, checked as a client's",
         "",
         tool(5),
         kDave,
         false,
         {static_cast<int64_t>(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION), ""}},
        {"clients not allowed, for a location the console does not write", "allowToolsToExecuteOnServerOrClient = 3\n",
         tool(-1), kAlice, false, refusal(Msg::ToolNotAllowedOnClient)},
        {"credentials never lift the rights check",
         "",
         needsAccount,
         kDave,
         true,
         {static_cast<int64_t>(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION), ""}},
    };
    for (const Case& c : cases) {
        settings(c.settings);
        App::ExecuteToolReq request = run(store(c.info, c.caller));
        if (c.credentials) withCredentials(request, Run::credentials);
        const XmlAnswer answer = call("onMsgExecuteToolReq", request, c.caller);
        App::ExecuteToolResp result;
        if (c.expected.first == 0) {
            EXPECT_EQ(result.unserialize(answer.xml), 0) << c.what << ": " << answer.xml;
            continue;
        }
        const GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, c.expected.first) << c.what;
        if (!c.expected.second.empty()) {
            EXPECT_EQ(failure.second, c.expected.second) << c.what;
        }
    }
}

// Dave runs on alpha through the run permissions of a role: 170 without
// credentials, 171 with them; the restriction to servers and Brankels
// holds for "true" only.
TEST_F(ToolExecution, RunPermissionsAndTheRestriction) {
    sql("INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) VALUES "
        "(20, 'Runner', 0, 0, '170')");
    sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
        "instanceId, backupsetId) VALUES (13, 0, 20, 2, 0, 5, 0, 0, 0)");
    const int64_t id = store(tool(2), kDave);
    EXPECT_NO_THROW(call("onMsgExecuteToolReq", run(id), kDave).decode<App::ExecuteToolResp>());
    App::ToolInfo needsAccount = tool(2);
    needsAccount.setint64(Tool::credentialsRequired, 1);
    App::ExecuteToolReq asRoot = run(store(needsAccount, kDave));
    withCredentials(asRoot, Run::credentials);
    EXPECT_EQ(call("onMsgExecuteToolReq", asRoot, kDave).failure().first,
              static_cast<int64_t>(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION));

    ASSERT_EQ(KZGlobalParam().set("RestrictCommandsToOQandBZ", "True"), 0);
    EXPECT_EQ(call("onMsgExecuteToolReq", run(id), kDave).decode<App::ExecuteToolResp>().getstring(Result::resultText),
              "fine");
    ASSERT_EQ(KZGlobalParam().set("RestrictCommandsToOQandBZ", "true"), 0);
    EXPECT_EQ(call("onMsgExecuteToolReq", run(id), kDave).failure(),
              (GenericFailure{static_cast<int64_t>(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION),
                              "Tool cannot be executed on client, it is restricted on OQ and BZ."}));
    // A client that is a server or a brankel stays allowed.
    sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (5, 2)");
    EXPECT_EQ(call("onMsgExecuteToolReq", run(id), kDave).decode<App::ExecuteToolResp>().getstring(Result::resultText),
              "fine");
    // Never on the server's own runs.
    EXPECT_EQ(call("onMsgExecuteToolReq", run(store(tool(1), kAdmin), 1, 0), kAdmin)
                  .decode<App::ExecuteToolResp>()
                  .getstring(Result::resultText),
              "fine");
}

TEST_F(ToolExecution, ACommandRunsFromTheBaseFolderOrWithTheBit) {
    auto command = [](const std::string& executable, const std::vector<std::string>& script = {}) {
        App::ExecuteCommandReq r;
        KzEntities::ClientEntity client;
        client.setint64(KzEntities::ClientEntityFields::clientId, 5);
        r.setObjectAccessor(Command::client, client);
        r.setstring(Command::executable, executable);
        if (!script.empty()) {
            *r.getliststring(Command::scriptLines, true) = script;
            r.setint64(Command::scriptType, 2);
        }
        return r;
    };
    struct Case {
        const char* settings;
        App::ExecuteCommandReq request;
        bool runs;
    };
    App::ExecuteCommandReq asRoot = command("sh");
    withCredentials(asRoot, Command::credentials);
    const char* noClients = "allowToolsToExecuteOnServerOrClient = 3\n";
    const Case cases[] = {
        {noClients, command("/opt/x/Base/status"), true},
        {noClients, command("/opt/x/Base/../../../bin/sh"), false},
        {noClients, command("/opt/x/Based/sh"), false},
        {"allowToolsToExecuteOnServerOrClient = 3\nbDisablePathRegCheckCommandActivity = 1\n",
         command("/opt/x/Base/status"), false},
        {noClients, command("status"), false},
        {noClients, command("sh", {"/opt/x/Base/run.sh", "exit 0"}), true},
        {noClients, asRoot, true},
        {"", command("status"), true},
    };
    for (const Case& c : cases) {
        settings(c.settings);
        const XmlAnswer answer = call("onMsgExecuteCommandReq", c.request);
        App::ExecuteToolResp result;
        if (c.runs)
            EXPECT_EQ(result.unserialize(answer.xml), 0) << c.request.getstring(Command::executable) << answer.xml;
        else
            EXPECT_EQ(answer.failure(), refusal(Msg::ToolNotAllowedOnClient))
                << c.request.getstring(Command::executable);
    }
    const std::vector<App::ExecuteCommandReq> sent = received(alpha);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1].getstring(Command::script), "/opt/x/Base/run.sh\nexit 0");
    EXPECT_EQ(sent[1].getint64(Command::scriptType), 2);
    EXPECT_EQ(sent[1].getint64(Command::wait), 1);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});

    App::ExecuteCommandReq unknown = command("/opt/x/Base/status");
    unknown.getObjectAccessor<KzEntities::ClientEntity>(false, Command::client)
        ->setint64(KzEntities::ClientEntityFields::clientId, 99);
    const GenericFailure failure = call("onMsgExecuteCommandReq", unknown).failure();
    EXPECT_NE(failure.first, 0);
    EXPECT_EQ(failure.second, "Client id [99] was not found.");
}

}  // namespace tool_execution_test
