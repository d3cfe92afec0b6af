/*
 * Drives the server's instance setter with legacy requests for an Oracle RAC database and checks
 * the answer, the stored rows, the audit and alert records and the commands sent to agents. Most
 * tests first create the pseudo client "racdb", then add, change or remove nodes that hang on its
 * instance. Requests are built from an item list in which selector flag 1 or 2 picks the setter
 * and operation 1, 2 or 3 adds, removes or changes. Larger tests compare a whole outcome text, or
 * its differences from an undisturbed run, so a new row, log line or database read in the setter
 * shows up as a changed text. Several expected texts carry fixed ids (client 10, instance 14,
 * subclients 6 to 8), which depend on the rows the fixture seeds and on the order of creation.
 */
#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/OracleInstances.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "platform/event/EvEvent.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace oracle_rac_instance_setter_test {

// An Oracle RAC database: its pseudo client "racdb" made by the Oracle
// setter (selector flag 1), its nodes on alpha (5, release 16) and beta (6,
// release 15) added by the RAC setter (selector flag 2).
class OracleRacInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    // 80 is the value that the expected rows show as appTypeId of the RAC subclients, and 6 is the
    // client id that the expected node rows show for beta. The literal 6 also appears in SQL and
    // in expected texts below, so changing the constant alone is not enough.
    static constexpr uint32_t kRac = 80, kBeta = 6;

    // Starts a request with the header fields only. For flag 1 the client is the one the request
    // is sent for and the instance is 0. For flag 2 the client is the RAC pseudo client and the
    // instance is the id of the node's row in APP_OracleRacInstance, with 0 for an add. Callers
    // append their property items and then End; the removals in this file send the header as it
    // stands.
    static RequestItems rac(uint32_t flag, uint32_t operation, uint32_t client, uint32_t instance,
                            const std::string& name) {
        // The order of arguments changes here: the flag comes first in the helper and last in the
        // request, and the client and instance trade places. All the numbers share one type, so a
        // swap would still compile.
        return request(kRac, operation, instance, name, client, flag);
    }
    // The pseudo client "racdb" with its instance "orcl"; its id.
    uint32_t racClient() {
        // Flag 1 and operation 1 ask the Oracle setter for a create. The client in the header is
        // kClient, an existing one, and the pseudo client's name travels in its own item.
        RequestItems items = rac(1, 1, kClient, 0, "orcl");
        items.text(itemId(Item::PseudoClientName), "racdb").u32(itemId(Item::End), 0);
        const LegacyAnswer answer = send(items);
        // A non-fatal check is used because the fatal ASSERT macros of GoogleTest can only stand
        // in a function returning void. After a failure the helper runs on, and callers that
        // depend on the id check it for 0 themselves.
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        // With no row of that name max(id) is NULL, which coalesce turns into 0, so 0 means that
        // no pseudo client was made. The lookup goes by name, so a test that calls the helper
        // twice has to rename the first client in between.
        return static_cast<uint32_t>(number("SELECT coalesce(max(id), 0) FROM APP_Client WHERE name = 'racdb'"));
    }
    // An Oracle agent on alpha ending every status command with `code`.
    std::unique_ptr<ClientPeer> nodeAgent(int32_t code) { return statusAgent(code, {"alpha.lan", "server.lan"}); }
    // Sends the add of one node: the RAC client goes into the header, the client the node runs on
    // goes into SourceClient. The Oracle home is derived from the name, so "orcl1" gives
    // "/u01/orcl1", which the expected rows repeat. Nothing is asserted here, because some callers
    // expect a refusal.
    LegacyAnswer addNode(uint32_t racClientId, uint32_t nodeClient, const std::string& name) {
        RequestItems items = rac(2, 1, racClientId, 0, name);
        items.u32(itemId(Item::SourceClient), nodeClient).text(itemId(Item::OracleHome), "/u01/" + name);
        // The password goes in sealed form. Its plain text "node-secret" is what a later query
        // looks for in the stored column, so the two literals have to stay alike.
        sealedItem(items, Item::OracleSqlConnectPassword, "node-secret");
        items.u32(itemId(Item::End), 0);
        return send(items);
    }
    // Folds each node row into one string such as "5:orcl1:/u01/orcl1:90", that is client, name,
    // home and status. Ordering by id gives the order of the adds, so whole vectors can be
    // compared. In SQL a NULL in any of the joined columns would make the whole string NULL.
    static std::vector<std::string> nodes() {
        return column(
            "SELECT clientId || ':' || name || ':' || oracleHome || ':' || status FROM "
            "APP_OracleRacInstance ORDER BY id");
    }
    // Gives one entry for each message the agent received, with an empty string for a message that
    // holds no DBSTATUS. The size of the result therefore counts all messages, and a test that
    // expects 1 also fails when some other command reaches the agent.
    static std::vector<std::string> statusCommands(const ClientPeer& peer) {
        std::vector<std::string> commands;
        for (const PeerMessage& message : peer.received()) {
            // The command stands in a quoted XML attribute, as in arguments="DBSTATUS -a 2:6
            // -racins orcl1 -version". The cut runs from DBSTATUS to the next quote, which leaves
            // the bare argument text without the quote itself.
            const size_t at = message.payload.find("DBSTATUS");
            commands.push_back(
                at == std::string::npos ? "" : message.payload.substr(at, message.payload.find('"', at) - at));
        }
        return commands;
    }
};

// The pseudo client gets its instance, its owner in either security model
// (one owner row, never two), the client-group refresh of token 29.
TEST_F(OracleRacInstanceSetterTest, ThePseudoClientGetsItsOwnerInBothModels) {
    // One round per value of the security model parameter. A capabilities value of 0 or more is
    // compared exactly; a negative one says that only certain bits are checked.
    struct Case {
        const char* model;
        long long capabilities;
    };
    const Case cases[] = {{"0", 3}, {"1", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // The parameter is deleted before it is inserted so that one row of that name is left.
        // Without the delete the second round would leave both "0" and "1" stored, and the model
        // in force would depend on which row is read.
        sql("DELETE FROM QZGlobalParam WHERE name = 'Use New Security Model'");
        sql("INSERT INTO QZGlobalParam (name, value, created, modified) VALUES ('Use New Security Model', ?1, 0, 0)",
            {std::string(c.model)});
        const uint32_t client = racClient();
        // The id goes into all the queries below. With 0 they would run against no client and fail
        // with misleading counts, so the test stops here.
        ASSERT_NE(client, 0u);
        // The instance id is reached through the subclients of the new client. They share one
        // instance, so max() merely reduces several equal values to one, and coalesce gives 0 if
        // there are none.
        const uint64_t instance = static_cast<uint64_t>(
            number("SELECT coalesce(max(instance), 0) FROM APP_Application WHERE clientId = ?1", {client}));
        EXPECT_EQ(column("SELECT name FROM APP_InstanceName WHERE id = " + std::to_string(instance)),
                  std::vector<std::string>{"orcl"});
        // The three subclients are "default", "(command line)" and "ArchiveLog", as the full row
        // list in EachReadDeniedInTurn shows.
        EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE clientId = ?1", {client}), 3);
        // The count is tied to the owner kAdmin, the user the request is sent as. A second owner
        // row for the same user gives 2 and fails, which is how a double write by the association
        // and the setter would show.
        EXPECT_EQ(number("SELECT count(*) FROM UMUserandGroupEntityAssociation WHERE entityType = 2009 AND "
                         "objectId = ?1 AND ownerUserId = ?2",
                         {client, kAdmin}),
                  1);
        // This query has no filter on the owner, so it relies on the count above having found the
        // single row.
        const long long capabilities =
            number("SELECT capabilities FROM UMUserandGroupEntityAssociation WHERE entityType = 2009 AND objectId = ?1",
                   {client});
        // In the older model the value is exactly 3. In the newer one two bits are looked at: 6 is
        // 2 + 4, that is bit 1 and bit 2, so a value such as 7 would pass here as well. The exact
        // value 6 is pinned down by EachStepOfTheOwnersRights.
        if (c.capabilities >= 0)
            EXPECT_EQ(capabilities, c.capabilities);
        else
            EXPECT_EQ(capabilities & 6, 6) << "capabilities 1 and 2 given to the owner";
        // The filter on the client matters in the second round, when the queue may still hold the
        // item queued for the first round's client.
        EXPECT_EQ(number("SELECT count(*) FROM APP_WorkQueue WHERE token = 29 AND clientId = ?1", {client}), 1);
        // Frees the name "racdb" for the next round, since a create is refused when a client of
        // that name exists. The id is added to the new name so that renamed clients stay distinct.
        sql("UPDATE APP_Client SET name = 'old-racdb-' || id WHERE id = ?1", {client});
    }
}

// A refused client-group refresh does not stop the pseudo client.
TEST_F(OracleRacInstanceSetterTest, ARefusedRefreshStillCreatesThePseudoClient) {
    // RAISE(ABORT) in an SQLite trigger undoes the failing statement only and leaves the
    // surrounding transaction open. That is why the rows written earlier in the same create can
    // still be committed after the queue insert has failed.
    sql("CREATE TRIGGER refuseWork BEFORE INSERT ON APP_WorkQueue BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const uint32_t client = racClient();
    ASSERT_NE(client, 0u);
    // Proves that the trigger did its work. If the item had been queued, the test would say
    // nothing about a refused refresh.
    EXPECT_EQ(number("SELECT count(*) FROM APP_WorkQueue"), 0);
    // The owner row is checked as well as the client, because both belong to the same create and
    // neither may be lost with the queue item.
    EXPECT_EQ(number("SELECT count(*) FROM UMUserandGroupEntityAssociation WHERE objectId = ?1", {client}), 1);
}

// Each step of the owner's rights on the new pseudo client, taking its other
// road or failing: a failed step fails the create and keeps nothing, a
// refused client-group refresh is logged and passes, an association answered
// with a message but code 0 passes, an owner row of the older model is
// updated or written. Read whole, as the lines that differ from the run in
// the new model.
TEST_F(OracleRacInstanceSetterTest, EachStepOfTheOwnersRights) {
    // Sets the security model for the run in progress. It can be called twice in one run, first
    // with "1" by the loop and then with "0" by a case, and the later call wins because the
    // earlier row is deleted. The expected texts show this as parameter row 3 replaced by row 4.
    const auto model = [](const char* value) {
        sql("DELETE FROM QZGlobalParam WHERE name = 'Use New Security Model'");
        sql("INSERT INTO QZGlobalParam (name, value, created, modified) VALUES ('Use New Security Model', ?1, 0, 0)",
            {std::string(value)});
    };
    const auto associationAnswers = [](std::vector<DbRow> rows, int code) {
        return std::make_unique<ReplacedProcedure>("sec_AssociatePseudoClient",
                                                   [rows, code](ProcedureCall& call, std::string* error) {
                                                       // Rows and code are captured by value, because the
                                                       // procedure is called after associationAnswers has
                                                       // returned. The error text is set only with a
                                                       // non-zero code, so a case with code 0 reports
                                                       // success in both ways.
                                                       call.result = rows;
                                                       if (code != 0) *error = "association refused";
                                                       return code;
                                                   });
    };
    // A case is a change to the run's database or procedures plus the lines by which its outcome
    // differs from the undisturbed run. Lines marked "-" are missing from the case's outcome,
    // lines marked "+" are new in it, and "(n more)" stands for further lines left out of the
    // text.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ReplacedProcedure>()> setUp;  // in the run's world
        const char* changed;
    } cases[] = {
        {"code 0 with a message",
         [&] {
             // The first column 0 is success and the second is a message that must not be taken
             // for a failure. The only difference expected is the missing owner row with
             // capabilities 6: in the newer model that row comes from the procedure, which is
             // replaced here.
             return associationAnswers({{DbValue(0), DbValue("a note")}}, 0);
         },
         R"(- + UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=6 entityType=2009 objectId=10 ownerUserId=1
)"},
        {"the association fails", [&] { return associationAnswers({}, 5); },
         R"(- answer: legacy, result 0
- (1 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The instance properties could not be set.
- + APP_Application id=6 clientId=10 appTypeId=80 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- (16 more)
- + UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=6 entityType=2009 objectId=10 ownerUserId=1
- (2 more)
+ log:
+ error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to execute sec_AssociatePseudoClient [5].
)"},
        {"the client-group refresh refused",
         [] {
             // Same trigger as in the previous test, but here the complete effect is read: the
             // queue row is gone, two log lines are added, and the answer and all the other rows
             // stay as they were.
             sql("CREATE TRIGGER refuseWork BEFORE INSERT ON APP_WorkQueue BEGIN SELECT RAISE(ABORT, 'refused'); "
                 "END");
             // No procedure is replaced in this case. The empty pointer is held like any other and
             // its destruction does nothing.
             return nullptr;
         },
         R"(- + APP_WorkQueue id=1 token=29 clientId=10 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessSCGUpdate><header><user id="1" /></header></App_ProcessSCGUpdate> flags=0 queued=<time>
+ log:
+ error CWorkQueueRequest: Work item [29] for client [10] not queued: refused
+ error onMsgSetOracleInstanceProperties: Failed to push work token [WORK_TOKEN_SCG_UPDATE_CLIENT] to refresh smart client group for the client [10]
)"},
        {"the older model",
         [&] {
             // Runs after the loop has already set the model to "1" and overrides it. The
             // procedure is the real one here, and the owner row ends with capabilities 3 instead
             // of 6.
             model("0");
             return nullptr;
         },
         R"(- + QZGlobalParam id=3 name=Use New Security Model value=1 created=0 modified=0
- (1 more)
+ + QZGlobalParam id=4 name=Use New Security Model value=0 created=0 modified=0
+ + UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=3 entityType=2009 objectId=10 ownerUserId=1
)"},
        {"the older model, an owner row there",
         [&] {
             model("0");
             // The row is written before the client exists, so it names object 10, the id the new
             // pseudo client gets in this run. It starts with capabilities 1 and owner 7.
             // Afterwards both this row and the one of owner 1 hold 3, which shows that the update
             // goes by the object and not by the owner.
             sql("INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, providerId, capabilities, entityType, "
                 "objectId, ownerUserId) VALUES (0, 0, 0, 1, 2009, 10, 7)");
             return nullptr;
         },
         R"(- + QZGlobalParam id=3 name=Use New Security Model value=1 created=0 modified=0
- (1 more)
+ + QZGlobalParam id=4 name=Use New Security Model value=0 created=0 modified=0
+ + UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=3 entityType=2009 objectId=10 ownerUserId=1
+ + UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=3 entityType=2009 objectId=10 ownerUserId=7
)"},
        {"the older model, the owner row's update refused",
         [&] {
             model("0");
             // Only updates are refused, so the association can still insert its row and the
             // failure falls on the setter's own step after it. The logged 19 is SQLite's code for
             // a constraint failure, which RAISE(ABORT) produces. The client and its subclients
             // disappear with the failed create.
             sql("CREATE TRIGGER refuseOwner BEFORE UPDATE ON UMUserandGroupEntityAssociation BEGIN SELECT "
                 "RAISE(ABORT, 'refused'); END");
             return nullptr;
         },
         R"(- answer: legacy, result 0
- (1 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The instance properties could not be set.
- + APP_Application id=6 clientId=10 appTypeId=80 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- (20 more)
+ + QZGlobalParam id=4 name=Use New Security Model value=0 created=0 modified=0
+ log:
+ error onMsgSetOracleInstanceProperties: Failed to update the table UMUserandGroupEntityAssociation with error [19]
)"},
        {"the older model, no owner row from the association",
         [&] {
             model("0");
             // The procedure reports success but leaves no owner row, so there is nothing to
             // update. The setter then writes the row itself, with owner 1 and capabilities 3, and
             // the outcome matches the plain run in the older model.
             return associationAnswers({{DbValue(0), DbValue("")}}, 0);
         },
         R"(- + QZGlobalParam id=3 name=Use New Security Model value=1 created=0 modified=0
- (1 more)
+ + QZGlobalParam id=4 name=Use New Security Model value=0 created=0 modified=0
+ + UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=3 entityType=2009 objectId=10 ownerUserId=1
)"},
        {"the older model, the owner row's insert refused",
         [&] {
             model("0");
             // Refuses inserts where the case before last refused updates. The expected lines are
             // the same in both, so the answer and the log do not tell which of the two statements
             // failed.
             sql("CREATE TRIGGER refuseOwner BEFORE INSERT ON UMUserandGroupEntityAssociation BEGIN SELECT "
                 "RAISE(ABORT, 'refused'); END");
             // The replaced procedure is needed here: the real one would run into the trigger with
             // its own insert and fail one step too early. With it, the first insert to be refused
             // is the setter's.
             return associationAnswers({{DbValue(0), DbValue("")}}, 0);
         },
         R"(- answer: legacy, result 0
- (1 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The instance properties could not be set.
- + APP_Application id=6 clientId=10 appTypeId=80 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- (20 more)
+ + QZGlobalParam id=4 name=Use New Security Model value=0 created=0 modified=0
+ log:
+ error onMsgSetOracleInstanceProperties: Failed to update the table UMUserandGroupEntityAssociation with error [19]
)"},
    };
    // One request serves every run. It holds no ids of earlier results, so it can be sent again
    // unchanged as long as the run starts without a client "racdb".
    RequestItems items = rac(1, 1, kClient, 0, "orcl");
    items.text(itemId(Item::PseudoClientName), "racdb").u32(itemId(Item::End), 0);
    // The runs have to start from the same rows. The expected texts rely on it: each case creates
    // "racdb" anew and again gets client 10 and instance 14.
    WorldCopies world;
    // Prepares the run, sends the create and returns its outcome as text. The preparation happens
    // inside the run, so its own writes, such as the model parameter, are part of the outcome as
    // well.
    const auto create = [&](const std::function<std::unique_ptr<ReplacedProcedure>()>& setUp) {
        return world
            .run(
                0,
                [&] {
                    // The local variable keeps the replaced procedure in place until the answer
                    // has been turned into text. Calling setUp() without keeping its result would
                    // destroy the replacement before the request is sent.
                    const std::unique_ptr<ReplacedProcedure> replaced = setUp();
                    const LegacyAnswer answer = send(items);
                    return legacyAnswerText(answer.result, answer.reply);
                },
                outcomeText)
            .outcome;
    };
    // The undisturbed run in the newer model, against which each case is compared. It is made
    // once, before the loop.
    const std::string whole = create([&] {
        model("1");
        return nullptr;
    });
    // Guards the comparison itself. If the undisturbed run had failed, the cases would be measured
    // against a failure and their differences would mean nothing; the whole text is printed in
    // that case.
    EXPECT_NE(whole.find("+ UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=6"),
              std::string::npos)
        << whole;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is set to "1" before the case's own setup, exactly as in the undisturbed run,
        // so that the remaining differences come from the setup alone. For a case of the older
        // model this leaves the pair of parameter rows 3 and 4 in the text.
        EXPECT_EQ(linesChanged(whole, create([&] {
                                   model("1");
                                   return c.setUp();
                               })),
                  c.changed);
    }
}

// The status command runs on the nodes of the name in turn: the first node
// client that answers ends the search.
TEST_F(OracleRacInstanceSetterTest, TheFirstNodeThatAnswersDecides) {
    // A third client at the release of the RAC client, so that the add is not refused for its
    // version. No agent is started for gamma.lan, which makes this node the one that cannot be
    // reached.
    seedClient(7, "gamma").host("gamma.lan").release(16);
    const uint32_t client = racClient();
    // A new pseudo client has release 0. At 16 the status command goes to the agents of the nodes'
    // own clients; below that it would go to the server's agent, and gamma would not be asked at
    // all.
    sql("UPDATE APP_Client SET releaseId = 16 WHERE id = ?1", {client});
    // The agent answers for alpha.lan and server.lan but not for gamma.lan. With code 92 the
    // setter answers status 1.
    auto peer = nodeAgent(92);
    // Status 4444 marks a node that was stored but could not be checked, unlike status 0, which
    // the refusals in this file give. That is why the row count right after it is 1.
    const LegacyAnswer unreachable = addNode(client, 7, "orcl1");
    EXPECT_EQ(unreachable.reply.status(), 4444u) << "gamma has no agent";
    EXPECT_EQ(nodes().size(), 1u) << "the node stays stored";
    // A second node with the same name "orcl1", this time on alpha. The search covers both nodes
    // of the name, so alpha's answer is enough although gamma is still silent.
    const LegacyAnswer second = addNode(client, kClient, "orcl1");
    EXPECT_EQ(second.reply.status(), 1u) << second.reply.statusText();
    // One command in total: the first add reached no agent, and the second reached alpha once.
    EXPECT_EQ(statusCommands(*peer).size(), 1u) << "alpha answered for both nodes of orcl1";
}

// Nodes: an add stores the node and asks its client's agent; a node at
// another release is refused; a change rewrites the row; a remove deletes it.
TEST_F(OracleRacInstanceSetterTest, NodesAreAddedChangedAndRemoved) {
    const uint32_t client = racClient();
    // Release 16 equals alpha's, so the first add is accepted, and differs from beta's 15, so the
    // later one is refused.
    sql("UPDATE APP_Client SET releaseId = 16 WHERE id = ?1", {client});
    auto peer = nodeAgent(92);
    const LegacyAnswer added = addNode(client, kClient, "orcl1");
    EXPECT_EQ(added.reply.status(), 1u) << added.reply.statusText();
    // Reads as client 5, name, home and status 90. The whole vector is compared, so a second row
    // would fail as well.
    EXPECT_EQ(nodes(), std::vector<std::string>{"5:orcl1:/u01/orcl1:90"});
    // The password must not be found in clear in the stored column; the expected texts further
    // down show it as a sealed value instead.
    EXPECT_EQ(number("SELECT count(*) FROM APP_OracleRacInstance WHERE InstanceOraPasswd LIKE '%node-secret%'"), 0);
    // Has to be a fatal check, because the next line takes element 0 of the list.
    ASSERT_EQ(statusCommands(*peer).size(), 1u);
    // An add asks for the version too. The command for a change ends after the name, as the
    // expected log of EachWriteOfANodeRefusedInTurn shows: "DBSTATUS -a 2:6 -racins orcl1".
    EXPECT_NE(statusCommands(*peer)[0].find(" -racins orcl1 -version"), std::string::npos);
    // The result of the status command is kept as a subclient property. Exactly one row is
    // expected although the instance has three subclients, because the property is stored for the
    // default subclient only.
    EXPECT_EQ(number("SELECT count(*) FROM APP_SubClientProp WHERE attrName = 'KZ_ORACLE_RAC_DATA_PROPERTIES' AND "
                     "modified = 0"),
              1);

    // The version is compared before anything is stored: the answer has status 0 and the count
    // below stays at 1.
    const LegacyAnswer other = addNode(client, kBeta, "orcl2");
    EXPECT_EQ(other.reply.status(), 0u);
    EXPECT_EQ(other.reply.statusText(), "Velquist version of the client is different.");
    EXPECT_EQ(nodes().size(), 1u);

    // The row id takes the place of the instance in the header of a change or a removal. There is
    // one node at this point, so max(id) is its id.
    const uint32_t row = static_cast<uint32_t>(number("SELECT max(id) FROM APP_OracleRacInstance"));
    // The change sends only the client and the home. Items left out keep their stored values,
    // which the full rows in the next test show with the sealed password unchanged.
    RequestItems change = rac(2, 3, client, row, "orcl1");
    change.u32(itemId(Item::SourceClient), kClient).text(itemId(Item::OracleHome), "/u02").u32(itemId(Item::End), 0);
    EXPECT_EQ(send(change).reply.status(), 1u);
    // The same row with a new home: the client, the name and the status 90 stay, and no second row
    // appears.
    EXPECT_EQ(nodes(), std::vector<std::string>{"5:orcl1:/u02:90"});

    // A removal needs no property items; the header with the RAC client and the row id is enough.
    EXPECT_EQ(send(rac(2, 2, client, row, "orcl1")).reply.status(), 1u);
    EXPECT_TRUE(nodes().empty());
}

// A node's change and its removal, each with its writes refused in turn:
// the failure answered and nothing kept, with the line each logs; a node
// not stored keeps the record of the log streams its subclients took.
TEST_F(OracleRacInstanceSetterTest, EachWriteOfANodeRefusedInTurn) {
    const uint32_t client = racClient();
    // Release 16 makes the node's own agent, ClOraAgent in the logs, run the status command, and
    // it matches the release of alpha.
    sql("UPDATE APP_Client SET releaseId = 16 WHERE id = ?1", {client});
    auto peer = nodeAgent(92);
    // The cases below change or remove this one node, so without it the test ends here.
    ASSERT_EQ(addNode(client, kClient, "orcl1").reply.status(), 1u);
    const uint32_t row = static_cast<uint32_t>(number("SELECT max(id) FROM APP_OracleRacInstance"));
    // Makes a single write, the update of the node row. If that is refused, no status command is
    // sent: the expected log goes from "Updating RAC instance" straight to the error.
    RequestItems change = rac(2, 3, client, row, "orcl1");
    change.u32(itemId(Item::SourceClient), kClient).text(itemId(Item::OracleHome), "/u02").u32(itemId(Item::End), 0);
    // Adds the log streams to the same change and thereby makes four writes: one property row for
    // each of the three subclients and then the node row. A refused write ends the work but keeps
    // the property rows stored before it, so refusing write 3 leaves two of them. Refusing write 4
    // leaves all three, and their change from 0 to 3 is still audited and raises an alert.
    RequestItems withStreams = rac(2, 3, client, row, "orcl1");
    withStreams.u32(itemId(Item::SourceClient), kClient)
        .text(itemId(Item::OracleHome), "/u02")
        .u32(itemId(Item::LogBackupStreams), 3)
        .u32(itemId(Item::End), 0);
    // The outcome text begins with the whole run and its number of writes, followed by one section
    // for each write refused. A new write in the setter changes the number and shifts the sections
    // after it.
    const struct {
        const char* name;
        RequestItems items;
        const char* outcome;
    } cases[] = {
        {"a change", change, R"(whole, 1 writes:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_OracleRacInstance id=1 instaceId=14 clientId=5 name=orcl1 oracleHome=/u01/orcl1 oracleUser= parellelInstance= InstanceOraUser= InstanceOraPasswd=<sealed#1> InstanceOraService= tnsAdmin= threadId=0 instanceNumber=0 flag=0 status=90 sbtLibName= ntPassword=
+ APP_OracleRacInstance id=1 instaceId=14 clientId=5 name=orcl1 oracleHome=/u02 oracleUser= parellelInstance= InstanceOraUser= InstanceOraPasswd=<sealed#1> InstanceOraService= tnsAdmin= threadId=0 instanceNumber=0 flag=0 status=90 sbtLibName= ntPassword=
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (racdb)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (orcl1)
  messageId=0x53000215 text=Oracle home changed from [/u01/orcl1] to [/u02]
alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [/u01/orcl1] to [/u02]
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u01/orcl1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u02
log:
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Updating RAC instance [1].
error EvAppMgr::onMsgSetOracleRacInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleRacInstanceProperties: commandLineArgs = DBSTATUS -a 2:6 -racins orcl1
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [/u01/orcl1] to [/u02]]
writes 1:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Updating RAC instance [1].
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Error [19] storing RAC instance [orcl1].
)"},
        {"a change with the log streams", withStreams, R"(whole, 4 writes:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_OracleRacInstance id=1 instaceId=14 clientId=5 name=orcl1 oracleHome=/u01/orcl1 oracleUser= parellelInstance= InstanceOraUser= InstanceOraPasswd=<sealed#1> InstanceOraService= tnsAdmin= threadId=0 instanceNumber=0 flag=0 status=90 sbtLibName= ntPassword=
+ APP_OracleRacInstance id=1 instaceId=14 clientId=5 name=orcl1 oracleHome=/u02 oracleUser= parellelInstance= InstanceOraUser= InstanceOraPasswd=<sealed#1> InstanceOraService= tnsAdmin= threadId=0 instanceNumber=0 flag=0 status=90 sbtLibName= ntPassword=
+ APP_SubClientProp id=10 componentNameId=7 attrName=Log Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=8 attrName=Log Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (racdb)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (orcl1)
  messageId=0x53000215 text=Oracle home changed from [/u01/orcl1] to [/u02]
  messageId=0x5300020B text=Log backup streams changed from [0] to [3]
alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [/u01/orcl1] to [/u02]\nLog backup streams changed from [0] to [3]
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u01/orcl1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u02
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=2 text=3
log:
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Updating RAC instance [1].
error EvAppMgr::onMsgSetOracleRacInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleRacInstanceProperties: commandLineArgs = DBSTATUS -a 2:6 -racins orcl1
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [/u01/orcl1] to [/u02]; Log backup streams changed from [0] to [3]]
writes 1:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Updating RAC instance [1].
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Errorcode [19] returned from setLogBackupStreams.
writes 2:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows:
+ APP_SubClientProp id=9 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Updating RAC instance [1].
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Errorcode [19] returned from setLogBackupStreams.
writes 3:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows:
+ APP_SubClientProp id=10 componentNameId=7 attrName=Log Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Updating RAC instance [1].
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Errorcode [19] returned from setLogBackupStreams.
writes 4:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows:
+ APP_SubClientProp id=10 componentNameId=7 attrName=Log Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=8 attrName=Log Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (racdb)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (orcl1)
  messageId=0x5300020B text=Log backup streams changed from [0] to [3]
alert alertId=3021 condition=7 whomId=1 comments=Log backup streams changed from [0] to [3]
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=1 text=3
log:
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Updating RAC instance [1].
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Error [19] storing RAC instance [orcl1].
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Log backup streams changed from [0] to [3]]
)"},
        {"a removal", rac(2, 2, client, row, "orcl1"), R"(whole, 1 writes:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_OracleRacInstance id=1 instaceId=14 clientId=5 name=orcl1 oracleHome=/u01/orcl1 oracleUser= parellelInstance= InstanceOraUser= InstanceOraPasswd=<sealed#1> InstanceOraService= tnsAdmin= threadId=0 instanceNumber=0 flag=0 status=90 sbtLibName= ntPassword=
records: none
log:
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Removing RAC instance [1].
writes 1:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Removing RAC instance [1].
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Error [19] removing RAC instance [1].
)"},
    };
    // The cases share the node added above. Each one expects to find the home "/u01/orcl1" at its
    // start, so a run must leave nothing behind for the next, not even a completed removal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeniedReadsSweep sweep;
        // The request is sent once undisturbed and once more for each counted write, so the lambda
        // must do the same work every time it is called. It returns the answer only; the sweep
        // adds the rows, records and log.
        EXPECT_EQ(sweep.everyWrite([&] {
            const LegacyAnswer answer = send(c.items);
            return legacyAnswerText(answer.result, answer.reply);
        }),
                  c.outcome);
    }
}

// A node is reached through the RAC client the header names only; a name
// that is not one word and an unknown operation store nothing.
TEST_F(OracleRacInstanceSetterTest, RefusalsStoreNothing) {
    // The release of the RAC client is left as created here, since a node's add brings it to the
    // release of the node's client by itself.
    const uint32_t client = racClient();
    auto peer = nodeAgent(92);
    ASSERT_EQ(addNode(client, kClient, "orcl1").reply.status(), 1u);
    // The id of a node that really exists, so that the refusal that follows is due to the client
    // in the header and not to an unknown row.
    const uint32_t row = static_cast<uint32_t>(number("SELECT max(id) FROM APP_OracleRacInstance"));

    // The row id is right but the header names beta instead of the pseudo client. The node is
    // looked up within the client in the header, so it is not found there and stays.
    const LegacyAnswer foreign = send(rac(2, 2, kBeta, row, "orcl1"));
    EXPECT_EQ(foreign.reply.status(), 0u);
    EXPECT_EQ(nodes().size(), 1u) << "a node of another client's RAC stays";

    // The name becomes an argument of the status command, after -racins, and the command itself
    // stands in quotes. A name with a quote, spaces, a semicolon or an ampersand would not stay
    // one argument, and it is refused before a row is stored.
    const LegacyAnswer shell = addNode(client, kClient, "\" ; &");
    EXPECT_EQ(shell.reply.status(), 0u);
    EXPECT_EQ(nodes().size(), 1u);

    // 7 is none of the operations used in this file (1 add, 2 remove, 3 change). The row id and
    // the client are valid, so only the operation can be the reason for the refusal.
    RequestItems unknown = rac(2, 7, client, row, "orcl1");
    unknown.u32(itemId(Item::SourceClient), kClient).u32(itemId(Item::End), 0);
    EXPECT_EQ(send(unknown).reply.status(), 0u);
    EXPECT_EQ(nodes().size(), 1u);

    // A node without the client it runs on.
    RequestItems clientless = rac(2, 1, client, 0, "orcl2");
    // The home is given but SourceClient is left out, so the setter has no client to run the node
    // on and ends before it writes. The row id 0 marks an add.
    clientless.text(itemId(Item::OracleHome), "/u01/orcl2").u32(itemId(Item::End), 0);
    // Taken after all the earlier requests, so that the changes compared below are those of this
    // one request.
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer nowhere = send(clientless);
    EXPECT_EQ(outcomeText(legacyAnswerText(nowhere.result, nowhere.reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Unable to continue: CLIENT_ID_ITEM not received from GUI.
)");
    // Still the node from the beginning, after four refused requests.
    EXPECT_EQ(nodes().size(), 1u);
}

// A create of the pseudo client refuses a name of item 9004 over 256 bytes,
// and any create whose transaction cannot start; neither leaves anything.
TEST_F(OracleRacInstanceSetterTest, CreatesThatCannotStartLeaveNothing) {
    // Taken before the loop and compared after each round, so a client left over from the first
    // round would also show in the second.
    const long long clientsBefore = number("SELECT count(*) FROM APP_Client");
    struct Case {
        const char* name;
        std::string pseudoClient;
        bool locked;
    };
    // The first name is one byte longer than the 256 that are allowed. The second is a valid name,
    // so that only the lock can make its create fail.
    const Case cases[] = {
        {"257 bytes", std::string(257, 'r'), false},
        {"a held database", "racdb", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems items = rac(1, 1, kClient, 0, "orcl");
        items.text(itemId(Item::PseudoClientName), c.pseudoClient).u32(itemId(Item::End), 0);
        // Declared outside the if statement, because the lock has to last beyond it and cover the
        // request.
        std::unique_ptr<HeldDatabaseLock> lock;
        if (c.locked) lock = std::make_unique<HeldDatabaseLock>(dbPath());
        const LegacyAnswer answer = send(items);
        // The lock is given up before the checks, so the counting queries below run on a free
        // database. Where no lock was taken this does nothing.
        lock.reset();
        // Exactly one answer must come back, also when the transaction cannot start. The check is
        // fatal because the status and the text are read from that answer.
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        EXPECT_EQ(answer.reply.status(), 0u);
        // Both failures get the same text, the general one for an instance that was not created.
        // The expectation is formatted from the same message id, so rewording the message does not
        // break the test.
        EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(Msg::InstanceNotCreated));
        EXPECT_EQ(number("SELECT count(*) FROM APP_Client"), clientsBefore);
        // The instance name is written in the same create as the client, so it is checked
        // separately from the client count.
        EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceName WHERE name = 'orcl'"), 0);
    }
    // Shows that the name "racdb" is still free and that nothing but the lock stood in the way of
    // the second case.
    EXPECT_NE(racClient(), 0u) << "the same create once the database is free";
}

// A pseudo client whose owner association is refused by its procedure (a
// failure code, or no row) leaves nothing. Read whole.
TEST_F(OracleRacInstanceSetterTest, APseudoClientWhoseOwnerIsRefusedLeavesNothing) {
    // The rows the procedure gives back, and the outcome expected for them.
    struct Case {
        const char* name;
        std::vector<DbRow> answer;
        const char* outcome;
    } cases[] = {
        {"a failure code", {{DbValue(3), DbValue("not allowed")}}, R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
)"},
        {"no row", {}, R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The procedure itself returns 0 in both cases; the refusal lies in its rows, where the
        // first column is 3 or the row is missing altogether. A row with 0 in the first column
        // passes, as EachStepOfTheOwnersRights shows, and so does a message beside it. Capturing
        // the case by reference works because the replacement is destroyed at the end of the same
        // round.
        const ReplacedProcedure refusing("sec_AssociatePseudoClient", [&c](ProcedureCall& call, std::string*) {
            call.result = c.answer;
            return 0;
        });
        RequestItems items = rac(1, 1, kClient, 0, "orcl");
        items.text(itemId(Item::PseudoClientName), "racdb").u32(itemId(Item::End), 0);
        // Taken before the request, so "rows: none" says that the client, its instance and its
        // subclients, written before the owner is associated, were all rolled back.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        // The log is left out of this comparison, so these cases fix the answer, the rows and the
        // records but not the wording of the logged error.
        EXPECT_EQ(
            outcomeWithoutLogText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
            c.outcome);
    }
}

// A user with rights on the RAC client and on alpha only adds a node on
// alpha, never on beta, nor removes beta's node: nothing is written.
TEST_F(OracleRacInstanceSetterTest, NodesNeedTheRightsOnTheirClient) {
    const uint32_t client = racClient();
    // Both the RAC client and beta, id 6, are set to release 16. Otherwise the adds on beta could
    // be refused for the version, and the test would not show that the rights decide.
    sql("UPDATE APP_Client SET releaseId = 16 WHERE id IN (?1, 6)", {client});
    // Gives alice the role on the new RAC client. Only this right is added here, because the
    // pseudo client did not exist before; there is none for beta.
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (?1, 1, 2, ?2)",
        {static_cast<long long>(kAlice), client});
    // Session 20 belongs to alice and is the one sendAs passes along. The setter checks the
    // session before the rights, so without it the requests would fail for another reason.
    seedSession(20, static_cast<long long>(kAlice));
    // The agent answers for beta too, so none of the refusals below can come from a host that is
    // not reached.
    auto peer = statusAgent(92, {"alpha.lan", "beta.lan", "server.lan"});
    // The same kind of request on beta succeeds for the administrator. This rules out other
    // reasons for alice's refusal and provides the node that she then tries to remove and change.
    ASSERT_EQ(addNode(client, kBeta, "orclb").reply.status(), 1u) << "the administrator may";
    const uint32_t betaRow = static_cast<uint32_t>(number("SELECT max(id) FROM APP_OracleRacInstance"));
    auto asAlice = [&](const RequestItems& items) { return sendAs(items, kAlice, 20); };
    // Builds a node request for any of the three operations with the same items, so alice's
    // requests differ only in the operation, the row, the client and the name. It captures by
    // reference and is used only within this test.
    auto node = [&](uint32_t operation, uint32_t row, uint32_t nodeClient, const std::string& name) {
        RequestItems items = rac(2, operation, client, row, name);
        items.u32(itemId(Item::SourceClient), nodeClient).text(itemId(Item::OracleHome), "/u01/" + name);
        items.u32(itemId(Item::End), 0);
        return items;
    };
    // Holds the one node of beta with its home and status. The whole rows are compared later, so a
    // change that was refused in the answer but still written would be noticed.
    const std::vector<std::string> before = nodes();

    // Alice has the right on the RAC client in the header, but the node would run on beta. The
    // refusal names client 6, which shows that the node's client is checked as well.
    const LegacyAnswer onBeta = asAlice(node(1, 0, kBeta, "orclx"));
    ASSERT_EQ(onBeta.reply.frames.size(), 1u);
    EXPECT_EQ(onBeta.reply.status(), 0u);
    EXPECT_EQ(onBeta.reply.statusText(), "User [alice] does not have the right to [Agent Management] on [Client [6]]");
    // For a removal too the right on the client of the node counts, not just the right on the RAC
    // client.
    const LegacyAnswer removeBeta = asAlice(node(2, betaRow, kBeta, "orclb"));
    ASSERT_EQ(removeBeta.reply.frames.size(), 1u);
    EXPECT_EQ(removeBeta.reply.status(), 0u);
    // The node already runs on beta, so the change moves nothing; it still needs the right on
    // beta.
    const LegacyAnswer changeToBeta = asAlice(node(3, betaRow, kBeta, "orclb"));
    EXPECT_EQ(changeToBeta.reply.status(), 0u);
    EXPECT_EQ(nodes(), before);

    // The counterpart to the refusals: the same user, session and operation succeed on alpha. One
    // more row than before is expected.
    const LegacyAnswer onAlpha = asAlice(node(1, 0, kClient, "orcla"));
    EXPECT_EQ(onAlpha.reply.status(), 1u) << onAlpha.reply.statusText();
    EXPECT_EQ(nodes().size(), before.size() + 1);
}

// The RAC client follows the release of a node at another release than
// 16; 10045 sets the log streams of the RAC instance's subclients; at
// release 16 a node's short code is answered with the browse error's text.
TEST_F(OracleRacInstanceSetterTest, ReleaseFollowLogStreamsAndBrowseErrors) {
    // The release is deliberately not set here. The new client has 0, and the add below brings it
    // to 15, the release of beta.
    const uint32_t client = racClient();
    auto peer = statusAgent(92, {"alpha.lan", "beta.lan", "server.lan"});
    // Drops what the create of the pseudo client may have recorded, so that the alerts compared
    // below are those of the add alone.
    forgetAuditsAndAlerts();
    // The add carries the log streams but no home and no password. The alert therefore has a
    // single parameter line, the streams going from 0 to 3.
    RequestItems add = rac(2, 1, client, 0, "orcl1");
    add.u32(itemId(Item::SourceClient), kBeta).u32(itemId(Item::LogBackupStreams), 3).u32(itemId(Item::End), 0);
    const LegacyAnswer added = send(add);
    ASSERT_EQ(added.reply.frames.size(), 1u);
    EXPECT_EQ(added.reply.status(), 1u) << added.reply.statusText();
    EXPECT_EQ(number("SELECT releaseId FROM APP_Client WHERE id = ?1", {client}), 15) << "beta's release";
    // The property rows belong to subclients, so they are joined to APP_Application to pick those
    // of the RAC client. The rows with modified = 0 are the ones taken as current here.
    const std::vector<std::string> streams = column(
        "SELECT p.attrVal FROM APP_SubClientProp p JOIN APP_Application a ON a.id = p.componentNameId WHERE "
        "a.clientId = " +
        std::to_string(client) + " AND p.attrName = 'Log Backup Streams' AND p.modified = 0");
    // The loop below would pass without checking anything if no row were found.
    EXPECT_FALSE(streams.empty());
    for (const std::string& value : streams) EXPECT_EQ(value, "3");
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300020B [0] [3]",
                                }));

    // Back to 16, because the text of the browse error is given at that release. Beta is still at
    // 15, yet the change goes through to the agent: differing releases refuse an add, as with
    // "orcl2" in NodesAreAddedChangedAndRemoved, but not this change.
    sql("UPDATE APP_Client SET releaseId = 16 WHERE id = ?1", {client});
    const uint32_t row = static_cast<uint32_t>(number("SELECT max(id) FROM APP_OracleRacInstance"));
    // A second agent for the same hosts, now ending with code 100. The failure expected below can
    // only come from this one, since the first answers 92 and is still there.
    auto refusing = statusAgent(100, {"alpha.lan", "beta.lan", "server.lan"});
    RequestItems change = rac(2, 3, client, row, "orcl1");
    change.u32(itemId(Item::SourceClient), kBeta).text(itemId(Item::OracleHome), "/u03").u32(itemId(Item::End), 0);
    const LegacyAnswer refused = send(change);
    ASSERT_EQ(refused.reply.frames.size(), 1u);
    // A node that the agent could not confirm is answered with 4444, the same status as for an
    // agent that cannot be reached. The text tells the two apart.
    EXPECT_EQ(refused.reply.status(), 4444u);
    EvEvent event;
    // The arguments are put in the order the message needs: first the instance name, then the text
    // of the error. The message text itself comes from the message id.
    event << "orcl1"
          << "ORA-01017: invalid username/password; logon denied";
    EXPECT_EQ(refused.reply.statusText(), event.evPrintf(Msg::OracleRacInstanceNotReached));
}

// Below release 16 the server's agent checks the node: when the server
// cannot be reached the node's add is answered with the failure, its
// changes still recorded; read whole.
TEST_F(OracleRacInstanceSetterTest, AServerCheckThatCannotRunIsAnswered) {
    const uint32_t client = racClient();
    // Empties the client directory, so that looking up server.lan fails; the expected text quotes
    // exactly that error. It is done after the pseudo client has been created.
    publish({});
    forgetAuditsAndAlerts();
    // Beta is at release 15 and the RAC client follows it from 0 to 15, which is below 16, so the
    // check goes to the server's agent. The expected rows show the client, its version property
    // and the node all stored although the check fails.
    RequestItems add = rac(2, 1, client, 0, "orcl1");
    add.u32(itemId(Item::SourceClient), kBeta).text(itemId(Item::OracleHome), "/u01/orcl1").u32(itemId(Item::End), 0);
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer = send(add);
    // The network library's error names its source line; the outcome names its place alone.
    const std::string outcome =
        outcomeWithoutLogText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take()));
    // A line number in another source file would break this text with every edit there. The
    // expression keeps "[Connect at CKzNetwork" as its first group, drops the colon and the
    // digits, and puts the closing bracket back, so "[Connect at CKzNetwork:123]" becomes
    // "[Connect at CKzNetwork]".
    EXPECT_EQ(std::regex_replace(outcome, std::regex("(\\[Connect at CKzNetwork):[0-9]+\\]"), "$1]"),
              R"(answer: legacy, result 1
status code 4444 request 0x29: The Oracle RAC instance [orcl1] could not be reached: 0x80070057 client machine 'server.lan' has no entry in the client directory [Connect at CKzNetwork]
rows:
- APP_Client id=10 name=racdb simOperatingSystemId=56 net_hostname=racdb client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=racdb
+ APP_Client id=10 name=racdb simOperatingSystemId=56 net_hostname=racdb client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=15 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=racdb
+ APP_ClientProp id=3 componentNameId=10 attrName=Version Info attrType=1 attrVal=15 created=<time> modified=0 hjpId=0
+ APP_OracleRacInstance id=1 instaceId=14 clientId=6 name=orcl1 oracleHome=/u01/orcl1 oracleUser= parellelInstance= InstanceOraUser= InstanceOraPasswd= InstanceOraService= tnsAdmin= threadId=0 instanceNumber=0 flag=0 status=90 sbtLibName= ntPassword=
+ APP_SubClientProp id=7 componentNameId=6 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA (racdb)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (orcl1)
  messageId=0x53000215 text=Oracle home changed from [] to [/u01/orcl1]
alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [/u01/orcl1]
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u01/orcl1
)");
}

// A node added through the RAC client's name (header client 0) with every
// property item, then changed: each differing item is one comment and one
// parameter (no password shown), stored sealed; the same values again
// change nothing and run no status command; a user name that cannot be
// opened is passed over, the walk going on. Read whole.
TEST_F(OracleRacInstanceSetterTest, EveryPropertyItemOfANode) {
    const uint32_t client = racClient();
    // The RAC client is found by its name, which is not its host name.
    sql("UPDATE APP_Client SET net_hostname = 'racdb.lan' WHERE id = ?1", {client});
    // Code 92 in all the rounds, so the differences between them come from the items sent and not
    // from the agent.
    auto peer = nodeAgent(92);
    // One request with all its property values and the outcome expected for it. The outcome writes
    // a sealed value as "<sealed#n>": the same number before and after means an unchanged value,
    // as in the last case, and new numbers mean new ones, as with 3 and 4 after 1 and 2.
    struct Case {
        const char* what;
        uint32_t operation;
        const char *home, *user, *osPassword, *connectUser, *connectPassword, *service, *tns;
        const char* outcome;
    } cases[] = {
        {"added by the client's name", 1, "/u01/orcl1", "oracle", "os-secret", "system", "db-secret", "orclsvc", "/tns",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=10 name=racdb simOperatingSystemId=56 net_hostname=racdb.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=racdb
+ APP_Client id=10 name=racdb simOperatingSystemId=56 net_hostname=racdb.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=racdb
+ APP_ClientProp id=3 componentNameId=10 attrName=Version Info attrType=1 attrVal=16 created=<time> modified=0 hjpId=0
+ APP_OracleRacInstance id=1 instaceId=14 clientId=5 name=orcl1 oracleHome=/u01/orcl1 oracleUser=oracle parellelInstance= InstanceOraUser=system InstanceOraPasswd=<sealed#1> InstanceOraService=orclsvc tnsAdmin=/tns threadId=0 instanceNumber=0 flag=0 status=90 sbtLibName= ntPassword=<sealed#2>
+ APP_SubClientProp id=7 componentNameId=6 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (orcl1)
  messageId=0x53000215 text=Oracle home changed from [] to [/u01/orcl1]
  messageId=0x53000228 text=Oracle user changed from [] to [oracle]
  messageId=0x53000229 text=Oracle user's password changed
  messageId=0x5300021C text=Database connect string changed from [] to [system]
  messageId=0x5300021D text=Database connect password changed
  messageId=0x5300021E text=Database connect machine changed from [] to [orclsvc]
  messageId=0x5300021F text=TNS admin folder changed from [] to [/tns]
alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [/u01/orcl1]\nOracle user changed from [] to [oracle]\nOracle user's password changed\nDatabase connect string changed from [] to [system]\nDatabase connect password changed\nDatabase connect machine changed from [] to [orclsvc]\nTNS admin folder changed from [] to [/tns]
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u01/orcl1
  eventMessageId=0x4A00003F commentMessageId=0x53000228 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000228 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000228 argumentType=11 sequence=2 text=oracle
  eventMessageId=0x4A00003F commentMessageId=0x53000229 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000229 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=4 text=system
  eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=8 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300021E argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x5300021E argumentType=11 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x5300021E argumentType=11 sequence=6 text=orclsvc
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=14 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=11 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=11 sequence=7 text=/tns
)"},
        {"every item changed", 3, "/u02/orcl1", "grid", "os-secret2", "sys", "db-secret2", "orclsvc2", "/tns2",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_OracleRacInstance id=1 instaceId=14 clientId=5 name=orcl1 oracleHome=/u01/orcl1 oracleUser=oracle parellelInstance= InstanceOraUser=system InstanceOraPasswd=<sealed#1> InstanceOraService=orclsvc tnsAdmin=/tns threadId=0 instanceNumber=0 flag=0 status=90 sbtLibName= ntPassword=<sealed#2>
+ APP_OracleRacInstance id=1 instaceId=14 clientId=5 name=orcl1 oracleHome=/u02/orcl1 oracleUser=grid parellelInstance= InstanceOraUser=sys InstanceOraPasswd=<sealed#3> InstanceOraService=orclsvc2 tnsAdmin=/tns2 threadId=0 instanceNumber=0 flag=0 status=90 sbtLibName= ntPassword=<sealed#4>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (racdb)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (orcl1)
  messageId=0x53000215 text=Oracle home changed from [/u01/orcl1] to [/u02/orcl1]
  messageId=0x53000228 text=Oracle user changed from [oracle] to [grid]
  messageId=0x53000229 text=Oracle user's password changed
  messageId=0x5300021C text=Database connect string changed from [system] to [sys]
  messageId=0x5300021D text=Database connect password changed
  messageId=0x5300021E text=Database connect machine changed from [orclsvc] to [orclsvc2]
  messageId=0x5300021F text=TNS admin folder changed from [/tns] to [/tns2]
alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [/u01/orcl1] to [/u02/orcl1]\nOracle user changed from [oracle] to [grid]\nOracle user's password changed\nDatabase connect string changed from [system] to [sys]\nDatabase connect password changed\nDatabase connect machine changed from [orclsvc] to [orclsvc2]\nTNS admin folder changed from [/tns] to [/tns2]
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u01/orcl1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u02/orcl1
  eventMessageId=0x4A00003F commentMessageId=0x53000228 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000228 argumentType=11 sequence=2 text=oracle
  eventMessageId=0x4A00003F commentMessageId=0x53000228 argumentType=11 sequence=2 text=grid
  eventMessageId=0x4A00003F commentMessageId=0x53000229 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000229 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=4 text=system
  eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=4 text=sys
  eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=8 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300021E argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x5300021E argumentType=11 sequence=6 text=orclsvc
  eventMessageId=0x4A00003F commentMessageId=0x5300021E argumentType=11 sequence=6 text=orclsvc2
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=14 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=11 sequence=7 text=/tns
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=11 sequence=7 text=/tns2
)"},
        {"the same values again", 3, "/u02/orcl1", "grid", "os-secret2", "sys", "db-secret2", "orclsvc2", "/tns2",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"a user name that cannot be opened", 3, "/u03/orcl1", nullptr, "os-secret2", "sys", "db-secret2", "orclsvc2",
         "/tns2", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_OracleRacInstance id=1 instaceId=14 clientId=5 name=orcl1 oracleHome=/u02/orcl1 oracleUser=grid parellelInstance= InstanceOraUser=sys InstanceOraPasswd=<sealed#1> InstanceOraService=orclsvc2 tnsAdmin=/tns2 threadId=0 instanceNumber=0 flag=0 status=90 sbtLibName= ntPassword=<sealed#2>
+ APP_OracleRacInstance id=1 instaceId=14 clientId=5 name=orcl1 oracleHome=/u03/orcl1 oracleUser=grid parellelInstance= InstanceOraUser=sys InstanceOraPasswd=<sealed#1> InstanceOraService=orclsvc2 tnsAdmin=/tns2 threadId=0 instanceNumber=0 flag=0 status=90 sbtLibName= ntPassword=<sealed#2>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (racdb)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (orcl1)
  messageId=0x53000215 text=Oracle home changed from [/u02/orcl1] to [/u03/orcl1]
alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [/u02/orcl1] to [/u03/orcl1]
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u02/orcl1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u03/orcl1
)"},
    };
    // The order of the cases matters: each starts from the row the one before has left. The second
    // changes what the first added, the third repeats the second's values, and the last changes
    // only the home.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the first case adds. It leaves the client in the header at 0 and names the client
        // by an item instead; its audit shows an empty client name, whereas the later changes,
        // which send the id, show "racdb".
        const bool add = c.operation == 1;
        // Gives 0 before the first node exists. From the second case on it is the id of the one
        // node.
        const uint32_t row = static_cast<uint32_t>(number("SELECT coalesce(max(id), 0) FROM APP_OracleRacInstance"));
        RequestItems items = rac(2, c.operation, add ? 0 : client, add ? 0 : row, "orcl1");
        if (add) items.text(itemId(Item::PseudoClientName), "racdb");
        items.u32(itemId(Item::SourceClient), kClient).text(itemId(Item::OracleHome), c.home);
        // A null user means that a plain text is sent where a sealed one is expected. It cannot be
        // opened, so the stored user "grid" stays, while the items after it are still handled and
        // the home changes to "/u03/orcl1".
        if (c.user)
            sealedItem(items, Item::OracleUserCredential, c.user);
        else
            items.text(itemId(Item::OracleUserCredential), "not sealed");
        // The two passwords and the connect user are sealed anew in each round. The third case
        // still has to change nothing, so the setter cannot go by the sealed bytes looking
        // different; equal contents count as equal.
        sealedItem(items, Item::AgentUserPassword, c.osPassword);
        sealedItem(items, Item::SqlConnectCredential, c.connectUser);
        sealedItem(items, Item::OracleSqlConnectPassword, c.connectPassword);
        items.text(itemId(Item::SqlConnectMachine), c.service).text(itemId(Item::TnsAdmin), c.tns);
        items.u32(itemId(Item::End), 0);
        // The agent keeps all the messages of the test, so the number before the request is noted
        // and only the difference is checked.
        const size_t commands = peer->received().size();
        // Taken anew in each round, so the outcome holds the changes of one request and not those
        // of the rounds before.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(
            outcomeWithoutLogText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
            c.outcome);
        // Repeating the stored values must not bother the agent, while the other cases, the one
        // with the unreadable user included, send one command each. The name is made a std::string
        // because == on two character pointers would compare addresses.
        EXPECT_EQ(peer->received().size() - commands, std::string(c.what) == "the same values again" ? 0u : 1u);
    }
}

// The RAC pseudo client created, and a node added to it, each with its
// reads denied in turn: the failure answered and nothing kept, or the read
// passed over where the setter goes on without it.
TEST_F(OracleRacInstanceSetterTest, EachReadDeniedInTurn) {
    {
        // The block ends the first sweep and its trace before the second part begins, so a failure
        // there is not reported under "the pseudo client".
        SCOPED_TRACE("the pseudo client");
        RequestItems items = rac(1, 1, kClient, 0, "orcl");
        items.text(itemId(Item::PseudoClientName), "racdb").u32(itemId(Item::End), 0);
        DeniedReadsSweep sweep;
        // Runs the create once undisturbed and then once for each of its 69 reads with that read
        // denied. To keep the text short a section may say "as read 13" or list only its
        // differences from the whole run. The numbers follow the order of the reads, so a read
        // added to the setter changes the total and renumbers those after it. A read that the
        // setter can do without, such as read 35 of the global parameters, gives the result of the
        // whole run.
        EXPECT_EQ(sweep.everyRead([&] {
            // The same request is sent in each run, so the runs must not leave a client "racdb"
            // behind, not even the one that succeeds.
            const LegacyAnswer answer = send(items);
            return legacyAnswerText(answer.result, answer.reply);
        }),
                  R"(whole, 69 reads:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=10 appTypeId=80 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=10 appTypeId=80 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=10 appTypeId=80 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Client id=10 name=racdb simOperatingSystemId=56 net_hostname=racdb client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=racdb
+ APP_ClientProp id=1 componentNameId=10 attrName=RAC Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=10 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=14 name=orcl refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=5 clientId=10 appTypeId=80 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=10 platformType=4 install_dir=N/A refTime=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=8 attrName=BackupMode attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=8 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=8 attrName=ArchLogDelete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=8 attrName=DisableSwitch attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=8 attrName=LogOnlySubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=29 clientId=10 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessSCGUpdate><header><user id="1" /></header></App_ProcessSCGUpdate> flags=0 queued=<time>
+ UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=6 entityType=2009 objectId=10 ownerUserId=1
+ simClientApps id=1 clientId=10 simOperatingSystemId=56 release= kind=4 appTypeId=0 flags=0 simPackageID=0
+ simClientApps id=2 clientId=10 simOperatingSystemId=56 release= kind=0 appTypeId=80 flags=0 simPackageID=170
records: none
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetInstanceProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [1] []
error EvAppMgr::onMsgSetInstanceProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetOracleInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: as the whole run
read 5 APP_jOVType: as the whole run
read 6 APP_Client: the whole run but
  + log:
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to get releaseID for client [5]
read 7 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: A client with that name already exists.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Error [-1] looking up data
read 8 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Error [23] updating client data
read 9 APP_Client: as read 8 APP_Client
read 10 APP_ClientProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Error [-1] updating client data
read 11 APP_Application: as the whole run
read 12 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Failed to create subclient: 23
read 13 APP_JOVName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Failed to create subclient: -1
read 14 APP_Application: as read 13 APP_JOVName
read 15 APP_Application: as read 13 APP_JOVName
read 16 APP_Application: as read 13 APP_JOVName
read 17 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::createPseudoClient: Failed to create subclient: -1
read 18 APP_Application: as read 13 APP_JOVName
read 19 APP_InstanceName: as read 13 APP_JOVName
read 20 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: AppSetSpecialClientStates failed
read 21 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: setOmbrelBuild failed with error [access to APP_Client.id is prohibited].
read 22 APP_ClientProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: setOmbrelBuild failed with error [access to APP_ClientProp.attrType is prohibited].
read 23 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed lookup; instance=0
read 24 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed lookup; instance=14
read 25 APP_Application: as read 24 APP_InstanceName
read 26 APP_InstanceProp: as read 24 APP_InstanceName
read 27 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to get ApplicationId.
read 28 APP_InstanceName: as read 27 APP_Application
read 29 APP_BackupSetName: as read 27 APP_Application
read 30 APP_BackupSetName: as read 27 APP_Application
read 31 APP_Application: as read 27 APP_Application
read 32 APP_BackupSetProp: as read 27 APP_Application
read 33 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to execute sec_AssociatePseudoClient [-1].
read 34 APP_Client: as read 33 UMUsers
read 35 QZGlobalParam: as the whole run
read 36 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error onMsgSetOracleInstanceProperties: Could not refresh the capabilities of the user
read 37 UMUsers: as read 36 UMUsers
read 38 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 39 APP_SubClientProp: as read 38 APP_Application
read 40 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed lookup; instance=14
read 41 APP_Application: as read 40 APP_InstanceName
read 42 APP_InstanceProp: as read 40 APP_InstanceName
read 43 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 44 APP_JOVName: as read 43 APP_Client
read 45 APP_InstanceName: as read 43 APP_Client
read 46 APP_BackupSetName: as read 43 APP_Client
read 47 APP_Application: as read 43 APP_Client
read 48 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 49 APP_Application: as read 43 APP_Client
read 50 APP_InstanceName: as read 43 APP_Client
read 51 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [0]
read 52 APP_SubClientProp: as read 51 APP_Application
read 53 APP_SubClientProp: as read 51 APP_Application
read 54 QZGlobalParam: the whole run but
  + log:
  + error KZGlobalParam: Failed to read parameter [Enable Log Only Subclient Creation]: access to QZGlobalParam.value is prohibited
read 55 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error onMsgSetOracleInstanceProperties: Failed to create ApplicationId for archive log subclient, error [23]
read 56 APP_JOVName: as read 55 APP_Client
read 57 APP_InstanceName: as read 55 APP_Client
read 58 APP_BackupSetName: as read 55 APP_Client
read 59 APP_Application: as read 55 APP_Client
read 60 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error onMsgSetOracleInstanceProperties: Failed to create ApplicationId for archive log subclient, error [23]
read 61 APP_Application: as read 55 APP_Client
read 62 APP_InstanceName: as read 55 APP_Client
read 63 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error onMsgSetOracleInstanceProperties: Failed to get backpack for creating archive log subclient
read 64 APP_SubClientProp: as read 63 APP_Application
read 65 APP_SubClientProp: as read 63 APP_Application
read 66 APP_SubClientProp: as read 63 APP_Application
read 67 APP_SubClientProp: as read 63 APP_Application
read 68 APP_SubClientProp: as read 63 APP_Application
read 69 APP_SubClientProp: as read 63 APP_Application
)");
    }
    // Creates the pseudo client for good, after the sweep. This works only because the sweep has
    // left the name "racdb" unused.
    const uint32_t client = racClient();
    // At release 16 the command goes to ClOraAgent on the node's client. What happens without a
    // readable release is shown by read 24: the setter falls back to SrvOraAgent.exe with option
    // 1.
    sql("UPDATE APP_Client SET releaseId = 16 WHERE id = ?1", {client});
    auto peer = nodeAgent(92);
    SCOPED_TRACE("a node");
    DeniedReadsSweep sweep;
    // The add of a node keeps more than the create above does. Once the node row is stored, a
    // denied read no longer takes it back: from read 12 on, the differences list no missing node
    // row even where the answer is a failure. Reads 20 to 23 lose only the properties taken from
    // the status command, and the answer stays a success.
    EXPECT_EQ(sweep.everyRead([&] {
        // Measured inside the lambda because the agent's list grows from run to run. Taken once
        // outside, each run would also report the commands of those before it.
        const size_t from = peer->received().size();
        const LegacyAnswer answer = addNode(client, kClient, "orcl1");
        // Adding the commands to the answer makes it visible whether the agent was asked at all.
        // The failure at read 12 drops the "sent" line, while the one at read 19 keeps it and
        // differs in the code that comes back.
        return legacyAnswerText(answer.result, answer.reply) + receivedSince(*peer, from);
    }),
              R"(whole, 25 reads:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6 -racins orcl1 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
+ APP_OracleRacInstance id=1 instaceId=14 clientId=5 name=orcl1 oracleHome=/u01/orcl1 oracleUser= parellelInstance= InstanceOraUser= InstanceOraPasswd=<sealed#1> InstanceOraService= tnsAdmin= threadId=0 instanceNumber=0 flag=0 status=90 sbtLibName= ntPassword=
+ APP_SubClientProp id=7 componentNameId=6 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA (racdb)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (orcl1)
  messageId=0x53000215 text=Oracle home changed from [] to [/u01/orcl1]
  messageId=0x5300021D text=Database connect password changed
alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [/u01/orcl1]\nDatabase connect password changed
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u01/orcl1
  eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=8 sequence=2
log:
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Adding RAC instance.
error EvAppMgr::onMsgSetOracleRacInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleRacInstanceProperties: commandLineArgs = DBSTATUS -a 2:6 -racins orcl1 -version
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [] to [/u01/orcl1]; Database connect password changed]
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetInstanceProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [1] []
error EvAppMgr::onMsgSetInstanceProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (racdb)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Oracle RAC)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_Client: the whole run but
  + error EvAppMgr::onMsgSetOracleRacInstanceProperties: Failed to get releaseID for client [5]: [-1]
read 7 APP_Application: as the whole run
read 8 APP_InstanceName: as the whole run
read 9 APP_OracleRacInstance: as the whole run
read 10 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Adding RAC instance.
error EvAppMgr::onMsgSetOracleRacInstanceProperties: Error [23]
read 11 APP_InstanceName: as read 10 APP_Application
read 12 APP_Application: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6 -racins orcl1 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + answer: legacy, result 1
  + status code 0 request 0x29: The database agent on the server could not check the instance.
  - + APP_SubClientProp id=7 componentNameId=6 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
  - error EvAppMgr::onMsgSetOracleRacInstanceProperties: remoteexename = ClOraAgent
  - error EvAppMgr::onMsgSetOracleRacInstanceProperties: commandLineArgs = DBSTATUS -a 2:6 -racins orcl1 -version
  - error EvAppMgr::onMsgSetOracleRacInstanceProperties: Got process rcode: 92.
  + error EvAppMgr::returnDefaults: Error getting default backupset [-1].
  + error EvAppMgr::onMsgSetOracleRacInstanceProperties: failed to get default backupset and subclient for halvorn[2] client[10] apptype[80] instance[14]
read 13 APP_BackupSetName: as read 12 APP_Application
read 14 APP_Application: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6 -racins orcl1 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + answer: legacy, result 1
  + status code 0 request 0x29: The database agent on the server could not check the instance.
  - + APP_SubClientProp id=7 componentNameId=6 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
  - error EvAppMgr::onMsgSetOracleRacInstanceProperties: remoteexename = ClOraAgent
  - error EvAppMgr::onMsgSetOracleRacInstanceProperties: commandLineArgs = DBSTATUS -a 2:6 -racins orcl1 -version
  - error EvAppMgr::onMsgSetOracleRacInstanceProperties: Got process rcode: 92.
  + error EvAppMgr::returnDefaults: Error getting default subclient [-1].
  + error EvAppMgr::onMsgSetOracleRacInstanceProperties: failed to get default backupset and subclient for halvorn[2] client[10] apptype[80] instance[14]
read 15 APP_Application: as the whole run
read 16 APP_InstanceName: as the whole run
read 17 APP_Application: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6 -racins orcl1 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + answer: legacy, result 1
  + status code 0 request 0x29: The instance properties could not be set.
  - + APP_SubClientProp id=7 componentNameId=6 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
  - error EvAppMgr::onMsgSetOracleRacInstanceProperties: remoteexename = ClOraAgent
  - error EvAppMgr::onMsgSetOracleRacInstanceProperties: commandLineArgs = DBSTATUS -a 2:6 -racins orcl1 -version
  - error EvAppMgr::onMsgSetOracleRacInstanceProperties: Got process rcode: 92.
  + error EvAppMgr::onMsgSetOracleRacInstanceProperties: Failed to get ApplicationId; halvorn=2 client=10 appType=80 instance=14 backupSet=32 subClient=6.
read 18 APP_InstanceName: as read 17 APP_Application
read 19 APP_OracleRacInstance: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6 -racins orcl1 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + answer: legacy, result 1
  + status code 4444 request 0x29: The Oracle database [orcl1] could not be reached with these properties.
  - + APP_SubClientProp id=7 componentNameId=6 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=6 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=8 componentNameId=6 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
  - error EvAppMgr::onMsgSetOracleRacInstanceProperties: Got process rcode: 92.
  + error EvAppMgr::onMsgSetOracleRacInstanceProperties: Got process rcode: 0.
read 20 APP_Application: the whole run but
  - + APP_SubClientProp id=7 componentNameId=6 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetOracleRacInstanceProperties: Error [23] storing the RAC properties of subclient 6.
read 21 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=7 componentNameId=6 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:11:11:11:1 created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetOracleRacInstanceProperties: Error [-1] storing the RAC properties of subclient 6.
read 22 APP_SubClientProp: as read 20 APP_Application
read 23 APP_SubClientProp: as read 20 APP_Application
read 24 APP_Client: the whole run but
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6 -racins orcl1 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvOraAgent.exe" arguments="DBSTATUS -a 2:6 -racins orcl1 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  - error EvAppMgr::onMsgSetOracleRacInstanceProperties: remoteexename = ClOraAgent
  + error isClientAtOrAboveRelease: Unable to determine releaseId of client [10]
  + error EvAppMgr::onMsgSetOracleRacInstanceProperties: remoteexename = SrvOraAgent.exe
read 25 APP_Client: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6 -racins orcl1 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + answer: legacy, result 1
  + status code 4444 request 0x29: The Oracle RAC instance [orcl1] could not be reached: Error [access to APP_Client.id is prohibited] returned from executeRemoteCommand [ClOraAgent] on 5 client
  - error EvAppMgr::onMsgSetOracleRacInstanceProperties: Got process rcode: 92.
  + error EvAppMgr::onMsgSetOracleRacInstanceProperties: Error [access to APP_Client.id is prohibited] returned from executeRemoteCommand [ClOraAgent] on 5 client
  + error EvAppMgr::onMsgSetOracleRacInstanceProperties: not able to reach any RAC client to get status
  + error EvAppMgr::onMsgSetOracleRacInstanceProperties: Error details [access to APP_Client.id is prohibited]
  + error EvAppMgr::onMsgSetOracleRacInstanceProperties: Error [] returned from executeRemoteCommand [ClOraAgent]
)");
}

}  // namespace oracle_rac_instance_setter_test
