#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "platform/net/CKzNetwork.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/thread/KzThread.h"
#include "reports/mail/JobResultsPoll.h"
#include "reports/mail/ReportsMailHandlers.h"
#include "tests/reports/mail/ProgramRuns.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace office365_job_results_test {

constexpr uint32_t kBob = 11;  // no rights
// The Office 365 pseudo client 20 of agent type `appType`, whose instance 60
// has alpha (5) as its member server; alpha has that agent too.
constexpr uint32_t kPseudoClient = 20, kInstance = 60, kBackupSet = 61;

std::atomic<int> g_polls{0};

// Each poll waits for the move thread to end, so that it reads what the
// thread left.
void threadsEnded(int, int) {
    ++g_polls;
    KzThread::waitForStartedThreads();
}

class Office365JobResultsTest : public BrowseFixture {
protected:
    void SetUp() override {
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        BrowseFixture::SetUp();
        g_polls = 0;
        setJobResultsPollWait(threadsEnded);
        sql("INSERT INTO APP_Client (id, name, net_hostname, jobResultDir) VALUES (?1, 'o365', '', "
            "'C:\\Old\\JobResults')",
            {kPseudoClient});
        seedInstance(kInstance, "o365-instance");
        seedBackupSet(kBackupSet, "defaultBackupSet");
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(?1, 'VS Member Servers', 1, '<App_MemberServers><servers><entity clientId=\"5\"/></servers>"
            "</App_MemberServers>', 0, 0)",
            {kInstance});
    }
    void TearDown() override {
        KzThread::waitForStartedThreads();
        KzThread::failCreateThread(false);
        setJobResultsPollWait(nullptr);
        m_proxy.reset();
        KZPlatformInfo::setSettingsFile("");
        BrowseFixture::TearDown();
        unsetenv("KZ_KEY_DIR");
    }

    void pseudoClientOf(uint32_t appType) {
        seedAgent(kPseudoClient, appType);
        seedAgent(5, appType);
        seedSubclient(kPseudoClient, appType, kInstance, kBackupSet, "default");
    }
    // alpha's machine, whose "moveDir.exe" answers with `reply`.
    void proxyAnswers(PeerReply reply) {
        m_proxy = std::make_unique<ClientPeer>();
        m_proxy->on(CKzNetwork::kRemoteExecuteType, {reply});
        m_proxy->publish("alpha.lan", tempDir().file("platform.ini"));
    }
    static PeerReply exits(uint32_t code) {
        return ClientPeer::single(CKzNetwork::kRemoteExecuteReplyType, ClientPeer::be32(code));
    }

    struct Move {
        uint32_t appType = 137;
        std::string directory = "D:\\Mail";
        std::string password;  // "": no admin account
        bool clientGiven = true;
        uint32_t user = kAdmin;
    };
    static XmlAnswer move(const Move& m) {
        namespace Request = App::Office365JobResultDirectoryUpdateReqFields;
        App::Office365JobResultDirectoryUpdateReq request;
        if (m.clientGiven) request.setint64(Request::clientId, kPseudoClient);
        request.setint64(Request::appType, m.appType);
        request.setstring(Request::jobResultDirectory, m.directory);
        if (!m.password.empty()) {
            auto* account = request.getObjectAccessor<App::Office365ServiceAccount>(true, Request::adminAccount);
            auto* credentials =
                account->getObjectAccessor<Common::UserPassword>(true, App::Office365ServiceAccountFields::credentials);
            credentials->setstring(Common::UserPasswordFields::userName, "svc@example.com");
            credentials->setpstringobject(Common::UserPasswordFields::password, FkProtectedText{m.password, 1});
            account->setstring(App::Office365ServiceAccountFields::serviceName, "Exchange Online");
            account->setint64(App::Office365ServiceAccountFields::serviceType, 2);
            account->setint64(App::Office365ServiceAccountFields::accountFlags, 8);
        }
        Envelope env;
        env.console(m.user, kOpenSession);
        return callXml("jobResultDirUpdateO365", request, env);
    }
    static std::string storedDirectory() {
        return column("SELECT jobResultDir FROM APP_Client WHERE id = ?1", {kPseudoClient}).at(0);
    }
    static std::string storedAccount(uint32_t appType) {
        const auto rows = column(
            "SELECT account FROM APP_Office365ServiceAccount WHERE clientId = ?1 AND "
            "appType = ?2",
            {kPseudoClient, appType});
        return rows.empty() ? "" : rows[0];
    }
    std::vector<std::string> runs() const { return m_proxy ? programRuns(*m_proxy) : std::vector<std::string>(); }

    std::unique_ptr<ClientPeer> m_proxy;
};

TEST_F(Office365JobResultsTest, TheDirectoryMovesOnTheProxyAndIsRecorded) {
    struct Case {
        const char* name;
        std::string directory;
        std::string moved;
        std::string sent;  // the directory's argument as the line carries it; "": the moved one quoted
    };
    const Case cases[] = {
        {"JobResults appended", "D:\\Mail", "D:\\Mail\\JobResults", ""},
        {"already JobResults", "D:\\Mail\\JobResults", "D:\\Mail\\JobResults", ""},
        {"JobResults in another case", "D:\\Mail\\jobresults", "D:\\Mail\\jobresults\\JobResults", ""},
        {"characters a shell would read", "D:\\a;b & c\\`d`", "D:\\a;b & c\\`d`\\JobResults", ""},
        // The client reads a backslash before a quote as escaping it.
        {"a separator after JobResults", "D:\\Mail\\JobResults\\", "D:\\Mail\\JobResults\\",
         "\"D:\\Mail\\JobResults\\\\\""},
    };
    pseudoClientOf(137);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        proxyAnswers(exits(0));
        Move request;
        request.directory = c.directory;
        const XmlAnswer answer = move(request);
        EXPECT_EQ(answer.failure(), (GenericFailure{0, ""})) << answer.xml;
        EXPECT_EQ(storedDirectory(), c.moved);
        const std::string sent = c.sent.empty() ? "\"" + c.moved + "\"" : c.sent;
        EXPECT_EQ(runs(), (std::vector<std::string>{"moveDir.exe alpha " + sent + " 4 20 500"}));
    }
}

TEST_F(Office365JobResultsTest, TheProgramsErrorIsAnsweredWithItsTextInTheHalvornsLocale) {
    pseudoClientOf(137);
    proxyAnswers(exits(Msg::JobResultsDirectoryNotSet));
    const XmlAnswer answer = move({});
    EXPECT_EQ(answer.failure(),
              (GenericFailure{Msg::JobResultsDirectoryNotSet, "Failed to set new Job Results directory on Client."}));
    EXPECT_EQ(storedDirectory(), "C:\\Old\\JobResults");
    EXPECT_EQ(g_polls, 1);
}

TEST_F(Office365JobResultsTest, FivePollsWithoutTheNewPathAnswerOne) {
    pseudoClientOf(137);
    proxyAnswers(ClientPeer::hangUp());  // the program never reports
    EXPECT_EQ(move({}).failure(), (GenericFailure{1, ""}));
    EXPECT_EQ(g_polls, 5);
    EXPECT_EQ(storedDirectory(), "C:\\Old\\JobResults");
}

TEST_F(Office365JobResultsTest, RefusedRequestsRunNothing) {
    struct Case {
        const char* name;
        Move request;
        long code;
        const char* outcome;  // the answer with the rows and records of the run
    };
    Move noClient, quoted, tooLong, bob, otherType, noProxy;
    noClient.clientGiven = false;
    otherType.appType = 33;
    otherType.password = "Pa55word";
    noProxy.appType = 134;  // the pseudo client has no OneDrive member server
    quoted.directory = "D:\\a\"b";
    tooLong.directory = "D:\\" + std::string(1020, 'x');
    bob.user = kBob;
    const Case cases[] = {
        {"no client id", noClient, Msg::JobResultsDirectoryNotSet, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587202741" errorMessage="" />
rows: none
records: none
log:
error EvAppMgr::jobResultDirUpdateO365: Client Id, application type or Job Result Directory not set
)"},
        {"a quote in the directory", quoted, Msg::JobResultsDirectoryNotSet, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587202741" errorMessage="" />
rows: none
records: none
log:
error getPhysicalClientForO365: Using client [5/alpha] for discovery
error EvAppMgr::jobResultDirUpdateO365: Proxy Client ID 5
error EvAppMgr::jobResultDirUpdateO365: Proxy client name[alpha] mangled name[alpha.lan*alpha*0*0]
error EvAppMgr::jobResultDirUpdateO365: The directory [D:\\a"b\\JobResults] cannot be passed to moveDir.exe.
)"},
        {"an argument line over 1023 characters", tooLong, Msg::JobResultsDirectoryNotSet, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587202741" errorMessage="" />
rows: none
records: none
log:
error getPhysicalClientForO365: Using client [5/alpha] for discovery
error EvAppMgr::jobResultDirUpdateO365: Proxy Client ID 5
error EvAppMgr::jobResultDirUpdateO365: Proxy client name[alpha] mangled name[alpha.lan*alpha*0*0]
error EvAppMgr::jobResultDirUpdateO365: The directory [D:\\xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\\JobResults] cannot be passed to moveDir.exe.
)"},
        {"no management of the pseudo client", bob, -1, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="User [bob] does not have the right to [Agent Management] on [Client [20]]" />
rows: none
records: none
log:
error EvAppMgr::jobResultDirUpdateO365: User [11] may not make this request: User [bob] does not have the right to [Agent Management] on [Client [20]]
error EvAppMgr::jobResultDirUpdateO365: User [bob] does not have the right to [Agent Management] on [Client [20]]
)"},
        {"an account of an agent type without accounts", otherType, 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="" />
rows: none
records: none
log:
error EvAppMgr::addO365AdminAccount: Unknown AppType : 33
error EvAppMgr::jobResultDirUpdateO365: Failed to add directory admin to client [Errocode 1]
)"},
        {"no member server for the agent type", noProxy, 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="" />
rows: none
records: none
log:
error getPhysicalClientForO365: No proxy member servers found
error EvAppMgr::jobResultDirUpdateO365: Failed to get member server for exchange pseudoclient 20
)"},
    };
    pseudoClientOf(137);
    proxyAnswers(exits(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = move(c.request);
        EXPECT_EQ(answer.failure().first, c.code);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_TRUE(runs().empty());
        EXPECT_EQ(storedDirectory(), "C:\\Old\\JobResults");
    }
}

TEST_F(Office365JobResultsTest, AThreadThatCannotStartAnswersOne) {
    pseudoClientOf(137);
    proxyAnswers(exits(0));
    KzThread::failCreateThread(true);
    EXPECT_EQ(move({}).failure(), (GenericFailure{1, ""}));
    EXPECT_EQ(g_polls, 0);
    EXPECT_TRUE(runs().empty());
    EXPECT_EQ(storedDirectory(), "C:\\Old\\JobResults");
}

TEST_F(Office365JobResultsTest, TheAdminAccountIsStoredInTheFormOfItsAgentType) {
    struct Case {
        const char* name;
        uint32_t appType;
        const char* root;  // of the stored record
    };
    const Case cases[] = {
        {"Exchange", 137,
         "<App_ExchangeAdminAccount serviceType=\"2\" serviceName=\"Exchange Online\" accountFlags=\"8\">"},
        {"OneDrive", 134,
         "<App_Office365ServiceAccount serviceName=\"Exchange Online\" serviceType=\"2\" accountFlags=\"8\">"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pseudoClientOf(c.appType);
        proxyAnswers(exits(0));
        Move request;
        request.appType = c.appType;
        request.password = "Pa55word";
        EXPECT_EQ(move(request).failure(), (GenericFailure{0, ""}));
        const std::string account = storedAccount(c.appType);
        EXPECT_EQ(account.rfind(c.root, 0), 0u) << account;
        EXPECT_EQ(account.find("Pa55word"), std::string::npos) << account;
        EXPECT_NE(account.find("svc@example.com"), std::string::npos) << account;
    }
}

TEST_F(Office365JobResultsTest, AnAccountWithoutPasswordIsNotStored) {
    pseudoClientOf(137);
    proxyAnswers(exits(0));
    EXPECT_EQ(move({}).failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(storedAccount(137), "");
}

TEST_F(Office365JobResultsTest, AnotherAgentTypeStoresNoAccount) {
    WholeApp whole;
    ReportsMailHandlers& manager = ReportsMailHandlers::of(whole.app());
    App::Office365ServiceAccount account;
    EXPECT_EQ(manager.addO365AdminAccount(kPseudoClient, 33, &account), 1);
}

}  // namespace office365_job_results_test
