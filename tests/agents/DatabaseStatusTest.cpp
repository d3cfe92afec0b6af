#include "agents/AgentsHandlers.h"
#include "catalogue/DbStatus.h"
#include "catalogue/ReplyCode.h"
#include "platform/entity/agents/OraTableSpace.h"
#include "platform/event/EvEvent.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace database_status_test {

// The instances whose status is asked, each with its default backup set and
// subclient: Informix "ifx1" (61) and Oracle "ora1" (62) on alpha (release
// 16), Oracle "ora2" (63) on beta (release 15), Windows file system "fs1"
// (64) on alpha, which has no status program.
class DatabaseStatusTest : public DatabaseInstanceFixture {
protected:
    static constexpr uint32_t kOracle = 22, kFileSystem = 33, kBeta = 6, kNobody = 11;

    // The record after the request value, which the console sends first.
    struct StatusRecord {
        uint32_t requestValue[2], halvornId, clientId, appType, instanceId, backupSetId, refresh;
    };
    static constexpr uint32_t kSequence = 4711;

    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (22, 'Oracle', 'Oracle')");
        seedAgent(5, 3);
        seedAgent(5, 22);
        seedAgent(6, 22);
        seedInstance(61, "ifx1");
        seedInstance(62, "ora1");
        seedInstance(63, "ora2");
        seedInstance(64, "fs1");
        seedBackupSet(71, "defaultBackupSet").status(8);
        seedBackupSet(72, "defaultBackupSet").status(8);
        seedBackupSet(73, "defaultBackupSet").status(8);
        seedBackupSet(74, "defaultBackupSet").status(8);
        seedSubclient(5, 3, 61, 71, "default").id(601).status(8);
        seedSubclient(5, 22, 62, 72, "default").id(602).status(8);
        seedSubclient(6, 22, 63, 73, "default").id(603).status(8);
        seedSubclient(5, 33, 64, 74, "default").id(604).status(8);
    }

    static Reply ask(uint32_t client, uint32_t appType, uint32_t instance, uint32_t backupSet, uint32_t user = kAdmin,
                     const std::string& racText = "") {
        return answered(client, appType, instance, backupSet, user, racText).reply;
    }
    static LegacyAnswer answered(uint32_t client, uint32_t appType, uint32_t instance, uint32_t backupSet,
                                 uint32_t user = kAdmin, const std::string& racText = "") {
        Envelope env;
        env->userId = user;
        env->browserSessionId = kOpenSession;
        env.record(StatusRecord{{kSequence, 0}, 0, client, appType, instance, backupSet, racText.empty() ? 0u : 1u});
        if (!racText.empty()) {
            std::memcpy(env->body + sizeof(StatusRecord), racText.c_str(), racText.size() + 1);
            env->bodyLength = static_cast<uint32_t>(sizeof(StatusRecord) + racText.size() + 1);
        }
        return callLegacy("onMsgGetDBStatus", env);
    }
    static std::string failureText() { return EvEvent().evPrintf(DbStatus::Failure); }
    static std::string commandOf(const ClientPeer& agent) {
        return agent.received().empty() ? std::string() : agent.received().front().payload;
    }
};

// The program runs where the client's release puts it and its return code
// is the answer, under reply 10000.
TEST_F(DatabaseStatusTest, StatusProgramRunsWhereTheReleasePutsIt) {
    struct Case {
        const char* what;
        uint32_t client, appType, instance, backupSet;
        const char* host;
        const char* program;
        const char* arguments;
    } cases[] = {
        {"Informix: the server's agent", kClient, kInformix, 61, 71, "server.lan", "SrvIfxAgent.exe",
         "DBSTATUS -a 2:601"},
        {"Oracle from release 16: the client's agent", kClient, kOracle, 62, 72, "alpha.lan", "ClOraAgent",
         "DBSTATUS -a 2:602"},
        {"Oracle below release 16: the server's agent", kBeta, kOracle, 63, 73, "server.lan", "SrvOraAgent.exe",
         "DBSTATUS -a 2:603"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto agent = statusAgent(7, {c.host});
        const Reply reply = ask(c.client, c.appType, c.instance, c.backupSet);
        EXPECT_EQ(reply.frames.empty() ? 0u : reply.frames.back().messageType,
                  static_cast<uint32_t>(ReplyCode::DatabaseStatus));
        EXPECT_TRUE(reply.ended());
        EXPECT_EQ(reply.frames.empty() ? 0u : reply.frames.back().requestValue, kSequence) << "the request value kept";
        EXPECT_EQ(statusOf(reply), 7);
        ASSERT_EQ(agent->received().size(), 1u);
        EXPECT_NE(commandOf(*agent).find(c.program), std::string::npos);
        EXPECT_NE(commandOf(*agent).find(c.arguments), std::string::npos);
    }
}

// A cloud database client runs its programs on its proxy client.
TEST_F(DatabaseStatusTest, CloudDatabaseRunsOnItsProxy) {
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, attrType, modified) VALUES (5, 'Cloud "
        "Database Proxy', '6', 1, 0)");
    auto agent = statusAgent(4, {"beta.lan"});
    const Reply reply = ask(kClient, kOracle, 62, 72);
    EXPECT_EQ(statusOf(reply), 4);
    ASSERT_EQ(agent->received().size(), 1u);
    EXPECT_NE(commandOf(*agent).find("ClOraAgent"), std::string::npos);
}

// A program that did not run, or whose agent fails in place of its return
// code, answers 90; the refusals answer a failure and
// run nothing.
TEST_F(DatabaseStatusTest, UnreachedAgentAnswersUnknownAndRefusalsRunNothing) {
    {
        auto agent = statusAgent(7, {"elsewhere.lan"});
        EXPECT_EQ(statusOf(ask(kClient, kInformix, 61, 71)), static_cast<int32_t>(DbStatus::Unknown));
    }
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed}) {
        auto agent = statusAgent(7, {"server.lan"});
        agent->fail(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteType), failure);
        EXPECT_EQ(statusOf(ask(kClient, kInformix, 61, 71)), static_cast<int32_t>(DbStatus::Unknown))
            << describe(failure);
        EXPECT_EQ(agent->received().size(), 1u);
    }
    struct Case {
        const char* what;
        uint32_t appType, instance, backupSet, user;
        bool rightsText;
    } cases[] = {
        {"no status program", kFileSystem, 64, 74, kAdmin, false},
        {"no default subclient", kInformix, 99, 0, kAdmin, false},
        {"no browse right", kInformix, 61, 71, kNobody, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto agent = statusAgent(7, {"alpha.lan", "server.lan"});
        const Reply reply = ask(kClient, c.appType, c.instance, c.backupSet, c.user);
        ASSERT_TRUE(reply.hasStatus());
        EXPECT_EQ(reply.status(), 0u);
        if (!c.rightsText)
            EXPECT_EQ(reply.statusText(), failureText());
        else
            EXPECT_NE(reply.statusText(), failureText());
        EXPECT_TRUE(agent->received().empty());
    }
}

// Db2: the server's agent refreshes the stored status, which is the answer;
// a failed run answers 90, not the stored status; a backup set that cannot
// be read answers the failure.
TEST_F(DatabaseStatusTest, Db2AnswersTheStoredStatusAfterARun) {
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (62, 'DB2', 'DB2')");
    seedInstance(66, "db2inst");
    seedBackupSet(76, "SAMPLE").status(8);
    seedSubclient(5, 62, 66, 76, "default").id(606).status(8);
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (76, 'DB2 "
        "Database Status', 2, '5', 0)");
    {
        auto agent = statusAgent(1, {"server.lan"});
        EXPECT_EQ(statusOf(ask(kClient, 62, 66, 76)), 5);
        ASSERT_EQ(agent->received().size(), 1u);
        EXPECT_NE(commandOf(*agent).find("SrvDb2Agent.exe"), std::string::npos);
        EXPECT_NE(commandOf(*agent).find("DBSTATUS -a 2:606"), std::string::npos);
    }
    auto unreached = statusAgent(1, {"elsewhere.lan"});
    EXPECT_EQ(statusOf(ask(kClient, 62, 66, 76)), static_cast<int32_t>(DbStatus::Unknown));
    const Reply missing = ask(kClient, 62, 66, 99);
    ASSERT_TRUE(missing.hasStatus());
    EXPECT_EQ(missing.statusText(), failureText());
}

// A RAC instance's status runs on the node its text names ("node:instance",
// the node by its client's short name) with the instance as an argument; the
// agent's short code is translated. Without the refresh flag no node matches
// and the answer is 90; a text that is no instance name runs nothing.
TEST_F(DatabaseStatusTest, RacStatusRunsOnTheNamedNode) {
    seedInstance(65, "rac1");
    seedBackupSet(75, "defaultBackupSet").status(8);
    seedSubclient(5, 80, 65, 75, "default").id(605).status(8);
    sql("INSERT INTO APP_OracleRacInstance (instaceId, clientId, name, status) VALUES (65, 6, 'orcl1', 0), "
        "(65, 5, 'orcl1', 0), (65, 5, 'orcl2', 0)");
    {
        auto beta = statusAgent(3, {"beta.lan"});
        auto alpha = std::make_unique<ClientPeer>();
        alpha->on(
            static_cast<uint32_t>(CKzNetwork::kRemoteExecuteType),
            {ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteReplyType), ClientPeer::be32(3))});
        publish({{"alpha.lan", alpha.get()}, {"beta.lan", beta.get()}});
        const Reply reply = ask(kClient, 80, 65, 75, kAdmin, "alpha:orcl1");
        EXPECT_EQ(statusOf(reply), static_cast<int32_t>(OraTableSpace::GetBrowseErrorCodeFromShortCode(3)));
        EXPECT_TRUE(beta->received().empty());
        ASSERT_EQ(alpha->received().size(), 1u);
        EXPECT_NE(commandOf(*alpha).find("RAC_DBSTATUS -a 2:605 -racins orcl1"), std::string::npos);
    }
    auto agent = statusAgent(3, {"alpha.lan", "beta.lan"});
    EXPECT_EQ(statusOf(ask(kClient, 80, 65, 75)), static_cast<int32_t>(DbStatus::Unknown))
        << "without the refresh flag the empty text matches no node";
    EXPECT_TRUE(agent->received().empty());
    const Reply reply = ask(kClient, 80, 65, 75, kAdmin, "alpha:orcl1 -x");
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.statusText(), failureText());
    EXPECT_TRUE(agent->received().empty());

    // An instance name of 255 characters runs; one longer is no instance name.
    const std::string longest(255, 'o');
    sql("INSERT INTO APP_OracleRacInstance (instaceId, clientId, name, status) VALUES (65, 5, ?1, 0)", {longest});
    for (const std::string& instance : {longest, longest + "o"}) {
        SCOPED_TRACE(instance.size());
        const bool runs = instance == longest;
        ClientPeer alpha;
        alpha.on(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteType),
                 {ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteReplyType), ClientPeer::be32(3))});
        publish({{"alpha.lan", &alpha}});
        const Reply answer = ask(kClient, 80, 65, 75, kAdmin, "alpha:" + instance);
        if (runs) {
            EXPECT_EQ(statusOf(answer), static_cast<int32_t>(OraTableSpace::GetBrowseErrorCodeFromShortCode(3)));
        } else {
            ASSERT_TRUE(answer.hasStatus());
            EXPECT_EQ(answer.statusText(), failureText());
        }
        EXPECT_EQ(alpha.received().size(), runs ? 1u : 0u);
    }
}

// Below release 16 the Oracle status program runs on the server's own
// client: when that client is not known the request fails and runs nothing;
// read whole.
TEST_F(DatabaseStatusTest, AnOracleStatusWithoutTheServersClientRunsNothing) {
    auto agent = statusAgent(7, {"alpha.lan", "beta.lan", "server.lan"});
    sql("DELETE FROM APP_Client WHERE id = ?1", {kServerClient});
    Envelope env;
    env->userId = kAdmin;
    env->browserSessionId = kOpenSession;
    env.record(StatusRecord{{kSequence, 0}, 0, kBeta, kOracle, 63, 73, 0});
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer = callLegacy("onMsgGetDBStatus", env);
    EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 0
status code 0 request 0x1267: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: The server's own client is not known.
)");
    EXPECT_TRUE(agent->received().empty());
}

// The status of an Informix instance on the server's agent, of an Oracle
// one on its client, and of a RAC node named by the refresh text, each with
// its reads denied in turn: what each answers when a read fails.
TEST_F(DatabaseStatusTest, EachReadDeniedInTurn) {
    seedInstance(65, "rac1");
    seedBackupSet(75, "defaultBackupSet").status(8);
    seedSubclient(5, 80, 65, 75, "default").id(605).status(8);
    sql("INSERT INTO APP_OracleRacInstance (instaceId, clientId, name, status) VALUES (65, 6, 'orcl1', 0), "
        "(65, 5, 'orcl1', 0), (65, 5, 'orcl2', 0)");
    auto agent = statusAgent(7, {"server.lan", "alpha.lan", "beta.lan"});
    struct Case {
        const char* name;
        uint32_t appType, instance, backupSet;
        const char* racText;
        const char* outcome;
    };
    const Case cases[] = {
        {"Informix", kInformix, 61, 71, "", R"(whole, 11 reads:
answer: legacy, result 0
items type 10000 request 0x1267
  10001 RacNodeStatus: \x07\x00\x00\x00 (7)
end type 10000 request 0x1267
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: remoteexename = SrvIfxAgent.exe
error EvAppMgr::onMsgGetDBStatus: commandLineArgs = DBSTATUS -a 2:601
error EvAppMgr::onMsgGetDBStatus: Got process rcode [7]
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgGetDBStatus: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x1267: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canPerformLiveBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
read 3 APP_Application:
answer: legacy, result 0
status code 0 request 0x1267: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::returnDefaults: Error getting default backupset [-1].
error EvAppMgr::onMsgGetDBStatus: No default subclient for instance [61].
read 4 APP_BackupSetName: as read 3 APP_Application
read 5 APP_Application:
answer: legacy, result 0
status code 0 request 0x1267: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::returnDefaults: Error getting default subclient [-1].
error EvAppMgr::onMsgGetDBStatus: No default subclient for instance [61].
read 6 APP_Application: as the whole run
read 7 APP_InstanceName: as the whole run
read 8 APP_Application:
answer: legacy, result 0
status code 0 request 0x1267: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Failed to get ApplicationId; halvorn=2 client=5 appType=3 instance=61 backupSet=71 subClient=601.
read 9 APP_InstanceName: as read 8 APP_Application
read 10 APP_Client: the whole run but
  -   10001 RacNodeStatus: \x07\x00\x00\x00 (7)
  +   10001 RacNodeStatus: Z\x00\x00\x00 (90)
  - error EvAppMgr::onMsgGetDBStatus: Got process rcode [7]
  + error EvAppMgr::onMsgGetDBStatus: Error [0x80000404 the server's own client server is not known: the client 0 does not exist [runOnServer at <src>/agents/DatabaseStatus.cpp]] returned from executeRemoteCommand [SrvIfxAgent.exe]
read 11 APP_Client: the whole run but
  -   10001 RacNodeStatus: \x07\x00\x00\x00 (7)
  +   10001 RacNodeStatus: Z\x00\x00\x00 (90)
  - error EvAppMgr::onMsgGetDBStatus: Got process rcode [7]
  + error EvAppMgr::onMsgGetDBStatus: Error [0x80000404 the server's own client server is not known: access to APP_Client.id is prohibited [runOnServer at <src>/agents/DatabaseStatus.cpp]] returned from executeRemoteCommand [SrvIfxAgent.exe]
)"},
        {"Oracle", kOracle, 62, 72, "", R"(whole, 12 reads:
answer: legacy, result 0
items type 10000 request 0x1267
  10001 RacNodeStatus: \x07\x00\x00\x00 (7)
end type 10000 request 0x1267
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: remoteexename = ClOraAgent
error EvAppMgr::onMsgGetDBStatus: commandLineArgs = DBSTATUS -a 2:602
error EvAppMgr::onMsgGetDBStatus: Got process rcode [7]
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgGetDBStatus: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x1267: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canPerformLiveBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
read 3 APP_Application:
answer: legacy, result 0
status code 0 request 0x1267: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::returnDefaults: Error getting default backupset [-1].
error EvAppMgr::onMsgGetDBStatus: No default subclient for instance [62].
read 4 APP_BackupSetName: as read 3 APP_Application
read 5 APP_Application:
answer: legacy, result 0
status code 0 request 0x1267: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::returnDefaults: Error getting default subclient [-1].
error EvAppMgr::onMsgGetDBStatus: No default subclient for instance [62].
read 6 APP_Application: as the whole run
read 7 APP_InstanceName: as the whole run
read 8 APP_Application:
answer: legacy, result 0
status code 0 request 0x1267: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Failed to get ApplicationId; halvorn=2 client=5 appType=22 instance=62 backupSet=72 subClient=602.
read 9 APP_InstanceName: as read 8 APP_Application
read 10 APP_Client: the whole run but
  - error EvAppMgr::onMsgGetDBStatus: remoteexename = ClOraAgent
  + error isClientAtOrAboveRelease: Unable to determine releaseId of client [5]
  + error EvAppMgr::onMsgGetDBStatus: remoteexename = SrvOraAgent.exe
read 11 APP_ClientProp: as the whole run
read 12 APP_Client: the whole run but
  -   10001 RacNodeStatus: \x07\x00\x00\x00 (7)
  +   10001 RacNodeStatus: Z\x00\x00\x00 (90)
  - error EvAppMgr::onMsgGetDBStatus: Got process rcode [7]
  + error EvAppMgr::onMsgGetDBStatus: Error [0x80000404 The client 5 has no network host name [DbRemoteExecUtil::Run at <src>/platform/entity/services/DbRemoteExecUtil.cpp]] returned from executeRemoteCommand [ClOraAgent]
)"},
        {"a RAC node", 80, 65, 75, "alpha:orcl1", R"(whole, 14 reads:
answer: legacy, result 0
items type 10000 request 0x1267
  10001 RacNodeStatus: \x07\x00\x00\x00 (7)
end type 10000 request 0x1267
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: remoteexename = ClOraAgent
error EvAppMgr::onMsgGetDBStatus: commandLineArgs = RAC_DBSTATUS -a 2:605 -racins orcl1
error EvAppMgr::onMsgGetDBStatus: Got process rcode [7]
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgGetDBStatus: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x1267: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canPerformLiveBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
read 3 APP_Application:
answer: legacy, result 0
status code 0 request 0x1267: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::returnDefaults: Error getting default backupset [-1].
error EvAppMgr::onMsgGetDBStatus: No default subclient for instance [65].
read 4 APP_BackupSetName: as read 3 APP_Application
read 5 APP_Application:
answer: legacy, result 0
status code 0 request 0x1267: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::returnDefaults: Error getting default subclient [-1].
error EvAppMgr::onMsgGetDBStatus: No default subclient for instance [65].
read 6 APP_Application: as the whole run
read 7 APP_InstanceName: as the whole run
read 8 APP_Application:
answer: legacy, result 0
status code 0 request 0x1267: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: Failed to get ApplicationId; halvorn=2 client=5 appType=80 instance=65 backupSet=75 subClient=605.
read 9 APP_InstanceName: as read 8 APP_Application
read 10 APP_Client: the whole run but
  - error EvAppMgr::onMsgGetDBStatus: remoteexename = ClOraAgent
  + error isClientAtOrAboveRelease: Unable to determine releaseId of client [5]
  + error EvAppMgr::onMsgGetDBStatus: remoteexename = SrvOraAgent.exe
read 11 APP_OracleRacInstance:
answer: legacy, result 0
items type 10000 request 0x1267
  10001 RacNodeStatus: Z\x00\x00\x00 (90)
end type 10000 request 0x1267
rows: none
records: none
log:
error EvAppMgr::onMsgGetDBStatus: RAC status could not be obtained from any client,setting UNKNOWN status 
read 12 APP_Client: as the whole run
read 13 APP_Client: as read 11 APP_OracleRacInstance
read 14 APP_Client: the whole run but
  -   10001 RacNodeStatus: \x07\x00\x00\x00 (7)
  +   10001 RacNodeStatus: Z\x00\x00\x00 (90)
  - error EvAppMgr::onMsgGetDBStatus: Got process rcode [7]
  + error EvAppMgr::onMsgGetDBStatus: RAC status fetch on client :5 failed, trying other clients if any
  + error EvAppMgr::onMsgGetDBStatus: Error [0x80000404 access to APP_Client.id is prohibited [racNodes at <src>/agents/DatabaseStatus.cpp]] returned from executeRemoteCommand [ClOraAgent]
  + error EvAppMgr::onMsgGetDBStatus: RAC status could not be obtained from any client,setting UNKNOWN status 
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeniedReadsSweep sweep;
        EXPECT_EQ(sweep.everyRead([&] {
            const LegacyAnswer answer = answered(kClient, c.appType, c.instance, c.backupSet, kAdmin, c.racText);
            return legacyAnswerText(answer.result, answer.reply);
        }),
                  c.outcome);
    }
}

// The node list of a RAC instance goes into the reply its caller began, in
// row order: each node's row number and instance name, then its stored
// status; another instance's nodes are not listed and nothing is written.
TEST_F(DatabaseStatusTest, RacNodeStatusesJoinTheReplyBegun) {
    seedInstance(65, "rac1");
    seedInstance(66, "rac2");
    const std::string widest(511, 'n');
    sql("INSERT INTO APP_OracleRacInstance (id, instaceId, clientId, name, status) VALUES (7, 65, 6, 'orcl1', 3), "
        "(4, 65, 5, ?1, 0), (5, 66, 5, 'other', 9), (9, 65, 5, '', -2)",
        {widest});
    struct Case {
        const char* what;
        uint32_t instance;
        std::string outcome;
    } cases[] = {
        {"three nodes", 65,
         "answer: legacy, result 0\nitems type 10000 request 0x1267\n  2011 InstanceEntry: "
         "\\x04\\x00\\x00\\x00" +
             widest +
             "\n  10001 RacNodeStatus: \\x00\\x00\\x00\\x00 (0)\n"
             R"(  2011 InstanceEntry: \x07\x00\x00\x00orcl1
  10001 RacNodeStatus: \x03\x00\x00\x00 (3)
  2011 InstanceEntry: \t\x00\x00\x00 (9)
  10001 RacNodeStatus: \xFE\xFF\xFF\xFF (4294967294)
end type 10000 request 0x1267
rows: none
records: none
)"},
        {"none", 61, R"(answer: legacy, result 0
end type 10000 request 0x1267
rows: none
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WholeApp whole;
        AgentsHandlers& manager = AgentsHandlers::of(whole.app());
        const RowSnapshot before = RowSnapshot::take();
        Envelope env;
        const Reply reply = env.run([&](MessageInfo* info) {
            manager.begin(static_cast<unsigned long>(ReplyCode::DatabaseStatus), kSequence, &info->socket, true);
            manager.sendStatusForRacInstances(c.instance);
            manager.end(0);
        });
        EXPECT_EQ(outcomeText(legacyAnswerText(0, reply), before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

}  // namespace database_status_test
