/*
 * Checks how a database status request for a MySQL instance is answered. Each test publishes a
 * scripted agent under the clients' host names, sends one request through the legacy handler and
 * reads back the status number. The fixture's rows decide which program is started, which
 * subclient is named in its arguments and which settings reach it. The peer keeps what it
 * received, so both ends of the exchange can be compared. An agent has to be published before a
 * request is sent, and has to stay alive until its messages are read.
 */
#include "catalogue/DbStatus.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace my_sql_status_test {

// kInit is the type of the message that carries the settings to the agent, the other two are types
// of its reply. In the expected logs kCompleted leads to "Received SQL_BROWSE_COMPLETED" and
// kFailed to "received error [...]" with the reply's third text.
constexpr uint32_t kInit = 0x57000001, kCompleted = 0x57000003, kFailed = 0x57000004;

// MySQL "my1" (67) on alpha (Windows) and "my2" (68) on beta (another
// system), each with its default subclient (607, 608); my1 keeps its
// settings but no SA password.
class MySqlStatusTest : public DatabaseInstanceFixture {
protected:
    // kMySql has to equal the type of the row inserted in SetUp, and kBeta the client of the
    // second agent and subclient; the seed calls spell both numbers out.
    static constexpr uint32_t kMySql = 104, kBeta = 6;

    // The record after the request value, which the console sends first.
    struct StatusRecord {
        // Eight uint32_t values, requestValue counting as two, so 32 bytes without padding. The
        // request below fills them by position: a member moved or added here shifts every later
        // value into another field.
        uint32_t requestValue[2], halvornId, clientId, appType, instanceId, backupSetId, refresh;
    };

    // The base fixture goes first, because the statements below insert into its tables. Ids are
    // given by hand where the tests need them: 607 and 608 come back in the agent's arguments as
    // 2:607 and 2:608.
    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (104, 'MySQL', 'MySQL')");
        seedAgent(5, 104);
        seedAgent(6, 104);
        seedInstance(67, "my1");
        seedInstance(68, "my2");
        seedBackupSet(77, "defaultBackupSet").status(8);
        seedBackupSet(78, "defaultBackupSet").status(8);
        seedSubclient(5, 104, 67, 77, "default").id(607).status(8);
        seedSubclient(6, 104, 68, 78, "default").id(608).status(8);
        // Attribute names and values for instance 67. As no SA password is among them, the logs
        // hold "Error [524289] returned from getSaPassword." and the fourth text sent to the agent
        // is empty, yet the run goes on to a normal completion.
        const char* settings[][2] = {
            {"MySQL Unix User", "mysql"},
            {"SA User", "root"},
            {"MySQL Binary File Path", "/usr/bin"},
            {"MySQL Data File Path", "/var/lib/mysql"},
            {"MySQL Archive Log Index File", "/var/lib/mysql/binlog.index"},
            {"MySQL Config File", "/etc/my.cnf"},
            {"MySQL Socket File", "/tmp/mysql.sock"},
            {"MySQL NT User", "svc"},
            {"MySQL NT Password", "stored-nt"},
        };
        // my2 gets no such rows, so the run on beta checks only the start command and the status.
        for (const auto& setting : settings)
            sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType, modified) VALUES "
                "(67, ?1, ?2, 1, 0)",
                {setting[0], setting[1]});
    }

    // Drops the handler's result code; tests that compare the whole outcome use the next method
    // instead.
    static Reply ask(uint32_t client, uint32_t instance) { return answered(client, instance).reply; }
    // The handler looks at the session and the user before anything else: in the denied reads
    // below, read 1 is the browser session, read 2 the user, and without either no agent is
    // started.
    static LegacyAnswer answered(uint32_t client, uint32_t instance) {
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = kOpenSession;
        // Only client, type and instance are set. The agent is still started with 2:607, so both
        // of those numbers are found by the handler and not taken from the record.
        env.record(StatusRecord{{0, 0}, 0, client, kMySql, instance, 0, 0});
        return callLegacy("onMsgGetDBStatus", env);
    }
    // The browse agent on alpha and beta; its settings message answered with `reply`.
    std::unique_ptr<ClientPeer> agent(const PeerReply& reply, uint32_t started = 0) {
        // A non-zero started makes the start itself fail, as the case with 1 shows ("no such
        // program"). The caller owns the peer and publish gets the bare pointer, so the returned
        // unique_ptr has to be kept while requests are sent.
        auto peer = browseAgent(kInit, reply, started);
        // One peer serves both hosts. A later publish replaces the table, so publishing
        // elsewhere.lan alone, as the failure test does at its end, leaves alpha without an agent.
        publish({{"alpha.lan", peer.get()}, {"beta.lan", peer.get()}});
        return peer;
    }
    // Returns a copy of the first payload of that type. With no such message the result is an
    // empty string and not an error, so the caller has to check what it decodes from it.
    static std::string payloadOf(const ClientPeer& peer, uint32_t type) {
        for (const PeerMessage& message : peer.received())
            if (message.messageType == type) return message.payload;
        return std::string();
    }
};

// The agent starts by the client's system, gets the instance's settings in
// record order (a setting not stored is empty) and its completion's status
// is the answer.
TEST_F(MySqlStatusTest, CompletionStatusIsTheAnswer) {
    struct Case {
        const char* what;
        uint32_t client, instance;
        // The text for beta ends in a quotation mark, so the program name must end there too. A
        // search for the bare name would also accept MySqlBrowseAgent.exe.
        const char* program;
        const char* arguments;
    } cases[] = {
        {"a Windows client", kClient, 67, "MySqlBrowseAgent.exe", "-DBSTATUS -a 2:607"},
        {"another system", kBeta, 68, "MySqlBrowseAgent\"", "-DBSTATUS -a 2:608"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new peer for each case, so its first message is this case's start command. Of the
        // reply's three texts the second is the status, here 3.
        auto peer = agent(agentRecord(kCompleted, {"", "3", ""}));
        EXPECT_EQ(statusOf(ask(c.client, c.instance)), 3);
        const std::vector<PeerMessage> received = peer->received();
        // ASSERT rather than EXPECT, since front() on an empty vector is undefined behaviour.
        ASSERT_FALSE(received.empty());
        const std::string& start = received.front().payload;
        EXPECT_NE(start.find(c.program), std::string::npos) << start;
        EXPECT_NE(start.find(c.arguments), std::string::npos) << start;
    }
    // Status 0 has to come back as 0 too, and not turn into the unknown answer 90.
    auto peer = agent(agentRecord(kCompleted, {"", "0", ""}));
    EXPECT_EQ(statusOf(ask(kClient, 67)), 0);
    const std::vector<std::string> texts = recordTexts(payloadOf(*peer, kInit));
    // Guards the begin() + 12 below, which would run past the end of a shorter list. The record
    // holds more than these twelve: the sweep's expected text shows fourteen, the last two empty
    // as well.
    ASSERT_GE(texts.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 12),
              (std::vector<std::string>{"my1", "mysql", "root", "", "/usr/bin", "/var/lib/mysql",
                                        "/var/lib/mysql/binlog.index", "/etc/my.cnf", "/tmp/mysql.sock", "svc",
                                        "stored-nt", ""}));
}

// Every failure answers 90: another reply, an agent that does not start,
// cannot be reached or fails in place of its reply, an instance without a default subclient (nothing runs).
// Read whole beside a completion, with the lines each logs.
TEST_F(MySqlStatusTest, FailuresAnswerUnknown) {
    // In the expected texts this value shows as Z\x00\x00\x00, four bytes with the lowest first,
    // because 90 is 0x5A, the letter Z.
    const int32_t unknown = static_cast<int32_t>(DbStatus::Unknown);
    struct Case {
        const char* what;
        PeerReply reply;
        uint32_t started;
        // 67 has a default subclient. 99 has no rows at all, so its lookup ends with 524289 before
        // any program name is logged.
        uint32_t instance;
        // Whether the peer received anything, not whether the agent ran: the case whose start is
        // refused has true as well, because the start command itself reached the peer.
        bool starts;
        const char* outcome;
        // Last and with a default, so only the case that succeeds has to give a status.
        int32_t status = static_cast<int32_t>(DbStatus::Unknown);
    } cases[] = {
        {"a completion", agentRecord(kCompleted, {"", "3", ""}), 0, 67, true, R"(answer: legacy, result 0
items type 10000
  10001 RacNodeStatus: \x03\x00\x00\x00 (3)
end type 10000
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Attaching to remoteexename = MySqlBrowseAgent.exe
error EvAppMgr::onMsgGetDBStatus: Error [524289] returned from getSaPassword.
error EvAppMgr::onMsgGetDBStatus: sending DBSTATUS msg to [alpha]
error EvAppMgr::onMsgGetDBStatus: Waiting to recv msg from [alpha]
error EvAppMgr::onMsgGetDBStatus: Recved msg from [alpha]
error EvAppMgr::onMsgGetDBStatus: Received SQL_BROWSE_COMPLETED
)",
         3},
        {"a failure reply with a status", agentRecord(kFailed, {"", "7", "no server"}), 0, 67, true,
         R"(answer: legacy, result 0
items type 10000
  10001 RacNodeStatus: Z\x00\x00\x00 (90)
end type 10000
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Attaching to remoteexename = MySqlBrowseAgent.exe
error EvAppMgr::onMsgGetDBStatus: Error [524289] returned from getSaPassword.
error EvAppMgr::onMsgGetDBStatus: sending DBSTATUS msg to [alpha]
error EvAppMgr::onMsgGetDBStatus: Waiting to recv msg from [alpha]
error EvAppMgr::onMsgGetDBStatus: Recved msg from [alpha]
error EvAppMgr::onMsgGetDBStatus: received error [no server] Message from remote Exe : [MySqlBrowseAgent.exe] from client [alpha]
)"},
        {"a completion without a number", agentRecord(kCompleted, {"", "up", ""}), 0, 67, true,
         R"(answer: legacy, result 0
items type 10000
  10001 RacNodeStatus: Z\x00\x00\x00 (90)
end type 10000
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Attaching to remoteexename = MySqlBrowseAgent.exe
error EvAppMgr::onMsgGetDBStatus: Error [524289] returned from getSaPassword.
error EvAppMgr::onMsgGetDBStatus: sending DBSTATUS msg to [alpha]
error EvAppMgr::onMsgGetDBStatus: Waiting to recv msg from [alpha]
error EvAppMgr::onMsgGetDBStatus: Recved msg from [alpha]
error EvAppMgr::onMsgGetDBStatus: Received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgGetDBStatus: The completion's status [up] is not a number.
)"},
        {"the agent does not start", agentRecord(kCompleted, {"", "3", ""}), 1, 67, true, R"(answer: legacy, result 0
items type 10000
  10001 RacNodeStatus: Z\x00\x00\x00 (90)
end type 10000
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Attaching to remoteexename = MySqlBrowseAgent.exe
error EvAppMgr::onMsgGetDBStatus: CKzNetwork::Attach_RemoteCommand() to [alpha] returned error 0x80070001 the machine 'alpha.lan*alpha*0*0' refused the attach: no such program [Attach_RemoteCommand at CKzNetwork:110]
)"},
        {"no default subclient", agentRecord(kCompleted, {"", "3", ""}), 0, 99, false, R"(answer: legacy, result 0
items type 10000
  10001 RacNodeStatus: Z\x00\x00\x00 (90)
end type 10000
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Error [524289] returned from ClientApplicationList::getDefaultSubclient.
)"},
        {describe(PeerFailure::HangUp), ClientPeer::hangUp(), 0, 67, true, R"(answer: legacy, result 0
items type 10000
  10001 RacNodeStatus: Z\x00\x00\x00 (90)
end type 10000
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Attaching to remoteexename = MySqlBrowseAgent.exe
error EvAppMgr::onMsgGetDBStatus: Error [524289] returned from getSaPassword.
error EvAppMgr::onMsgGetDBStatus: sending DBSTATUS msg to [alpha]
error EvAppMgr::onMsgGetDBStatus: Waiting to recv msg from [alpha]
error EvAppMgr::onMsgGetDBStatus: ReceiveMessage from MySqlBrowseAgent Failed.SessionError[0x80072746 the client machine closed the session [ReceiveXDRMessage at CKzNetwork:110]]
)"},
        {describe(PeerFailure::Malformed), ClientPeer::failing(PeerFailure::Malformed).front(), 0, 67, true,
         R"(answer: legacy, result 0
items type 10000
  10001 RacNodeStatus: Z\x00\x00\x00 (90)
end type 10000
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Attaching to remoteexename = MySqlBrowseAgent.exe
error EvAppMgr::onMsgGetDBStatus: Error [524289] returned from getSaPassword.
error EvAppMgr::onMsgGetDBStatus: sending DBSTATUS msg to [alpha]
error EvAppMgr::onMsgGetDBStatus: Waiting to recv msg from [alpha]
error EvAppMgr::onMsgGetDBStatus: ReceiveMessage from MySqlBrowseAgent Failed.SessionError[0x8007000D not a session message [ReceiveXDRMessage at CKzNetwork:110]]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto peer = agent(c.reply, c.started);
        // Taken after the agent is published and right before the request, so the changes and log
        // lines are those of this request alone.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = answered(kClient, c.instance);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_EQ(statusOf(answer.reply), c.status);
        // For instance 99 this proves that nothing runs: the peer is published and would have
        // answered 3, yet it receives nothing.
        EXPECT_EQ(peer->received().empty(), !c.starts);
    }
    // Made with browseAgent directly, because agent() would publish the peer for alpha again. This
    // peer would answer; only its host name is one nobody asks for.
    auto elsewhere = browseAgent(kInit, agentRecord(kCompleted, {"", "3", ""}));
    publish({{"elsewhere.lan", elsewhere.get()}});
    EXPECT_EQ(statusOf(ask(kClient, 67)), unknown) << "no agent reached";
}

// The status of my1 with its settings sent to the agent, with its reads
// denied in turn: the answer and the settings the agent got, each time.
TEST_F(MySqlStatusTest, EachReadDeniedInTurn) {
    // One peer for the whole sweep. Its messages pile up over the runs, so each run counts from
    // where it started.
    auto peer = agent(agentRecord(kCompleted, {"", "3", ""}));
    // The sweep keeps a failed read and an absent row apart: a denied read of the default
    // subclient logs -1, where an instance without one logs 524289.
    DeniedReadsSweep sweep;
    // The run is made once undisturbed and then once for each read, with that read denied. The
    // text gives the first run whole; a later one is whole too, or only the lines that differ
    // ("the whole run but"), or a pointer to an equal one ("as read 7").
    EXPECT_EQ(sweep.everyRead([&] {
        const size_t before = peer->received().size();
        const LegacyAnswer answer = answered(kClient, 67);
        // Stays empty when a run ends before the settings go out, as for reads 1, 2, 4 and 6 to 9.
        // Reads 3 and 5 cost only the .exe of the program name and the client's name in the log,
        // so the agent still gets everything.
        std::string sent;
        const std::vector<PeerMessage> received = peer->received();
        // Takes only the settings messages of this run, so the start command does not mix with
        // them. The brackets keep empty texts visible.
        for (size_t n = before; n < received.size(); ++n)
            if (received[n].messageType == kInit)
                for (const std::string& text : recordTexts(received[n].payload)) sent += "[" + text + "]";
        return legacyAnswerText(answer.result, answer.reply) + "agent got " + sent + "\n";
    }),
              R"(whole, 9 reads:
answer: legacy, result 0
items type 10000
  10001 RacNodeStatus: \x03\x00\x00\x00 (3)
end type 10000
agent got [my1][mysql][root][][/usr/bin][/var/lib/mysql][/var/lib/mysql/binlog.index][/etc/my.cnf][/tmp/mysql.sock][svc][stored-nt][][][]
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Attaching to remoteexename = MySqlBrowseAgent.exe
error EvAppMgr::onMsgGetDBStatus: Error [524289] returned from getSaPassword.
error EvAppMgr::onMsgGetDBStatus: sending DBSTATUS msg to [alpha]
error EvAppMgr::onMsgGetDBStatus: Waiting to recv msg from [alpha]
error EvAppMgr::onMsgGetDBStatus: Recved msg from [alpha]
error EvAppMgr::onMsgGetDBStatus: Received SQL_BROWSE_COMPLETED
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
agent got 
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgGetDBStatus: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
agent got 
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canPerformLiveBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
read 3 APP_Client: the whole run but
  - error EvAppMgr::onMsgGetDBStatus: Attaching to remoteexename = MySqlBrowseAgent.exe
  + error EvAppMgr::onMsgGetDBStatus: Attaching to remoteexename = MySqlBrowseAgent
read 4 APP_Application:
answer: legacy, result 0
items type 10000
  10001 RacNodeStatus: Z\x00\x00\x00 (90)
end type 10000
agent got 
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Error [-1] returned from ClientApplicationList::getDefaultSubclient.
read 5 APP_Client: the whole run but
  - error EvAppMgr::onMsgGetDBStatus: sending DBSTATUS msg to [alpha]
  - error EvAppMgr::onMsgGetDBStatus: Waiting to recv msg from [alpha]
  - error EvAppMgr::onMsgGetDBStatus: Recved msg from [alpha]
  + error EvAppMgr::onMsgGetDBStatus: sending DBSTATUS msg to []
  + error EvAppMgr::onMsgGetDBStatus: Waiting to recv msg from []
  + error EvAppMgr::onMsgGetDBStatus: Recved msg from []
read 6 APP_Client:
answer: legacy, result 0
items type 10000
  10001 RacNodeStatus: Z\x00\x00\x00 (90)
end type 10000
agent got 
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Attaching to remoteexename = MySqlBrowseAgent.exe
error EvAppMgr::onMsgGetDBStatus: CKzNetwork::Attach_RemoteCommand() to [alpha] returned error 0x80000404 access to APP_Client.id is prohibited [mySqlStatus at <src>/agents/MySqlStatus.cpp]
read 7 APP_InstanceName:
answer: legacy, result 0
items type 10000
  10001 RacNodeStatus: Z\x00\x00\x00 (90)
end type 10000
agent got 
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Attaching to remoteexename = MySqlBrowseAgent.exe
error EvAppMgr::onMsgGetDBStatus: Failed lookup; instance=67
read 8 APP_Application: as read 7 APP_InstanceName
read 9 APP_InstanceProp: as read 7 APP_InstanceName
)");
}

}  // namespace my_sql_status_test
