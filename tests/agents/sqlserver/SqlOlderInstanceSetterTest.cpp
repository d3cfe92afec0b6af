// The older SQL Server agent's instance setter through the property request:
// a change of the configured instance SQLOLD (undo path, account, discovery
// and snapshot settings) with its alert, the configuration of a server with
// the databases listed or found by the scripted agent, and the failures,
// which change nothing.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Subclient.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/net/ClientStatusExchange.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/SqlServerFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sql_older_instance_setter_test {

using namespace KZSQLAgentRequest;

// Drives the instance setter from the outside: a test builds a property request item by item,
// sends it through the fixture and then compares the reply, the stored rows, the recorded alerts
// and the messages a scripted client received. The request builders leave out the end item, so a
// test can add its own items first and must add the end itself. Tests that configure a server
// publish a scripted agent before sending and keep the returned peer alive until the last check.
// The closing test repeats three typical requests with one database read denied at a time and
// compares complete transcripts.
class SqlOlderInstanceSetterTest : public SqlServerFixture {
protected:
    void SetUp() override {
        SqlServerFixture::SetUp();
        seedOlderAgent();
        sql("UPDATE sqlInstance SET undoFilePath = 'U:\\undo' WHERE instanceId = 96");
        // Policy 4 is the one the requests below use to tell a policy of their own from policy 1.
        // The conflict clause lets a row that already exists stand instead of failing the set-up.
        sql("INSERT INTO archGroup (id, name) VALUES (4, 'Four') ON CONFLICT DO NOTHING");
        // No client machine is reachable by default, so the tests that change the configured
        // instance run without any agent. The configuration tests replace this through
        // configAgent.
        publish({});
    }

    // Builds the opening items in the order the setter needs them: the item that names the kind of
    // properties, the header with the identity, then the operation. The operation is 3 for a
    // change, 1 for a server with listed databases and 46 for all databases not yet configured. No
    // end item is added, so callers append their items and then Item::End.
    static RequestItems instanceRequest(uint32_t operation, uint32_t instance = kOlderInstance) {
        // Four numbers, 16 bytes in all: the leading 2, the client, the agent type and the
        // instance. An instance of 0 stands in the header when the server is given by name, as
        // configuration() does.
        const uint32_t ids[4] = {2, kClient, kOlder, instance};
        RequestItems items;
        items.u32(itemId(Item::SqlInstanceProperties), 0)
            .add(itemId(Item::InstanceHeader), ids, sizeof ids)
            .u32(itemId(Item::Operation), operation);
        return items;
    }
    // Appends one database to configure. The value is two policies of 4 bytes each followed by the
    // name without a terminator, so "Orders" with 1 and 4 takes 4 + 4 + 6 = 14 bytes. The same
    // request comes back, which lets calls be chained.
    static RequestItems& database(RequestItems& items, const std::string& name, uint32_t data, uint32_t index) {
        // The numbers are copied as they lie in memory, in the byte order of the machine running
        // the test. The agent's answers further down are built with be32 instead, so the two must
        // not be mixed.
        std::string value(reinterpret_cast<const char*>(&data), 4);
        value.append(reinterpret_cast<const char*>(&index), 4);
        value += name;
        return items.add(itemId(Item::SqlDatabaseToConfigure), value.data(), static_cast<uint32_t>(value.size()));
    }
    // A configuration of server `server` with the account `user`.
    RequestItems configuration(uint32_t operation, const std::string& server, const std::string& user) {
        // Instance 0 goes into the header because the server is identified by its name item. That
        // holds for a new server such as SQLNEW and also for SQLOLD, which already has the id 96.
        RequestItems items = instanceRequest(operation, 0);
        items.text(itemId(Item::SqlServerName), server)
            .text(itemId(Item::SqlUndoFilePath), "N:\\undo")
            .u32(itemId(Item::SubclientDataPolicy), 1);
        // The account comes after the server items, and the password is the same for every
        // configuration, so the tests can look for "nt-secret" both in the stored row and in the
        // messages to the client. The end item is still to be added.
        return account(items, user, "nt-secret");
    }

    // The agent answering the login check, the Windows account check, the
    // data source and the unconfigured databases (`found`, or `listStatus`
    // alone) with the statuses given.
    struct AgentAnswers {
        // Zero means success for each of the four. The tests fill this by position, so the order
        // of the fields matters: {0, 5, 0, 0, {}} lets the login pass and refuses the Windows
        // account with 5, and {0, 0, 3, 0, {}} fails at the data source.
        uint32_t login = 0, windows = 0, dsn = 0, listStatus = 0;
        std::vector<std::string> found;
    };
    // Scripts one client machine for the four requests a configuration can send and publishes it
    // under the host name of client alpha. The caller has to hold the returned pointer while
    // requests are sent, since only the raw pointer is handed to publish. A test that drops the
    // result would leave the published address pointing to a destroyed peer.
    std::unique_ptr<ClientPeer> configAgent(const AgentAnswers& answers) {
        auto peer = std::make_unique<ClientPeer>();
        // An answer has the type of its request plus one, and its body is a single status number.
        // The login check, the Windows account check and the data source share this form.
        auto status = [](unsigned long type, uint32_t value) {
            return ClientPeer::single(static_cast<uint32_t>(type + 1), ClientPeer::be32(value));
        };
        peer->on(static_cast<uint32_t>(CSQLServerDll::kVerifyUser),
                 {status(CSQLServerDll::kVerifyUser, answers.login)});
        peer->on(static_cast<uint32_t>(kVerifyNtUser), {status(kVerifyNtUser, answers.windows)});
        peer->on(static_cast<uint32_t>(kCreateDsn), {status(kCreateDsn, answers.dsn)});
        // The body of the listing starts with its status. Only a status of 0 is followed by the
        // count and the names, so a failed listing such as 0x1E000032 is 4 bytes long and carries
        // no count.
        std::string list = ClientPeer::be32(answers.listStatus);
        if (answers.listStatus == 0) {
            list += ClientPeer::be32(static_cast<uint32_t>(answers.found.size()));
            // Each name is written with its length and followed by a zero number. For Sales,
            // Orders and Stock the body is therefore status 0, count 3 and three such pairs. The
            // count is taken from the same vector, so it cannot disagree with the entries.
            for (const std::string& name : answers.found) list += lengthText(name) + ClientPeer::be32(0);
        }
        peer->on(static_cast<uint32_t>(kUnconfiguredDatabases),
                 {ClientPeer::single(static_cast<uint32_t>(kUnconfiguredDatabases + 1), list)});
        // Done last, when all four answers are in place, so no request can reach a peer that is
        // scripted only in part.
        publish({{"alpha.lan", peer.get()}});
        return peer;
    }
    // Keeps the order in which the messages arrived and any repeats. Comparing the whole list
    // therefore proves the order of the checks and also that no further message was sent.
    static std::vector<uint32_t> typesOf(const ClientPeer& peer) {
        std::vector<uint32_t> types;
        for (const PeerMessage& message : peer.received()) types.push_back(message.messageType);
        return types;
    }

    static std::string stored(const char* name) {
        const std::vector<std::string> values =
            column(std::string("SELECT ") + name + " FROM sqlInstance WHERE instanceId = 96");
        return values.empty() ? "<none>" : values[0];
    }
    // Finds the databases through the server's name and not its id, because the id of a newly
    // configured server is not known beforehand. Sorting makes the comparison independent of the
    // order in which they were stored. An unknown server gives an empty list, the same as a server
    // without databases.
    static std::vector<std::string> databasesOf(const std::string& server) {
        return column(
            "SELECT d.databaseName FROM sqlDatabase d JOIN sqlInstance s ON s.instanceId = d.instanceId "
            "WHERE s.serverName = '" +
            server + "' ORDER BY d.databaseName");
    }
    // Goes from the database row to its subclient through applicationNumber and asks that
    // subclient for its policy. The search is by database name alone, so a test must use names
    // that occur on one server only.
    static unsigned long indexPolicyOf(const std::string& databaseName) {
        const long long application =
            number("SELECT applicationNumber FROM sqlDatabase WHERE databaseName = ?1", {databaseName});
        // Starts at 0, which differs from the policies 1 and 4 the tests expect, so a read that
        // leaves it untouched shows up as a mismatch.
        unsigned long policy = 0;
        ApplicationId(2, static_cast<unsigned long>(application)).getIndexArchiveGroup(policy);
        return policy;
    }
};

// Each change of the configured instance, its rows and its alert comments
// (none: no alert).
TEST_F(SqlOlderInstanceSetterTest, ChangesTheConfiguredInstance) {
    // Turned on beforehand for the two snapshot writer cases near the end of the table: one
    // repeats the stored value and the other switches it off. Without it the first would be a real
    // change and the second would have nothing to switch.
    ASSERT_EQ(MsSqlInstance(kOlderInstance).setUseSnapshotWriter(true), 0);
    struct Case {
        const char* name;
        std::function<void(RequestItems&)> items;
        std::vector<std::string> comments;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a new undo path",
         [](RequestItems& r) { r.text(itemId(Item::SqlUndoFilePath), "V:\\undo"); },
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 4 instance 96",
             "  530000B5 [U:\\undo] [V:\\undo]",
         },
         [] { EXPECT_EQ(stored("undoFilePath"), "V:\\undo"); }},
        {"an undo path differing in case only",
         [](RequestItems& r) { r.text(itemId(Item::SqlUndoFilePath), "v:\\UNDO"); },
         {},
         [] { EXPECT_EQ(stored("undoFilePath"), "v:\\UNDO"); }},
        {"an empty undo path is not received",
         [](RequestItems& r) { r.text(itemId(Item::SqlUndoFilePath), ""); },
         {},
         [] { EXPECT_EQ(stored("undoFilePath"), "v:\\UNDO"); }},
        {"the account",
         [this](RequestItems& r) { account(r, "CORP\\svc", "nt-secret"); },
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 4 instance 96",
             "  530000B6 [sa] [CORP\\svc]",
             "  530000B7",
         },
         [] {
             // The user was sa before, so the alert has two comments: 530000B6 with the old and
             // the new name, and 530000B7 for the account being set. When the same user is sent
             // again only 530000B7 is left, although the password changes. Neither comment shows a
             // password.
             EXPECT_EQ(stored("sqlUser"), "CORP\\svc");
             // The column holds the password in its sealed form, so it has to be opened before it
             // can be compared with the text that was sent.
             EXPECT_EQ(clearOf(stored("sqlPassword")), "nt-secret");
         }},
        {"the same account again",
         [this](RequestItems& r) { account(r, "CORP\\svc", "other"); },
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 4 instance 96",
             "  530000B7",
         },
         [] { EXPECT_EQ(clearOf(stored("sqlPassword")), "other"); }},
        {"a user name without its password",
         [this](RequestItems& r) { sealedItem(r, Item::SqlWindowsAccountCredential, "nobody"); },
         {},
         [] { EXPECT_EQ(stored("sqlUser"), "CORP\\svc"); }},
        {"a password that does not decrypt",
         [this](RequestItems& r) {
             // Puts five unsealed bytes where a sealed password belongs. The user name beside it
             // is sealed properly, yet it must not be stored alone: the request still answers
             // status 1, and the account stays CORP\svc.
             sealedItem(r, Item::SqlWindowsAccountCredential, "nobody").add(itemId(Item::NtPassword), "plain", 5);
         },
         {},
         [] { EXPECT_EQ(stored("sqlUser"), "CORP\\svc"); }},
        {"only the log policy of discovered databases",
         [](RequestItems& r) { r.u32(itemId(Item::SqlDiscoveredDbLogPolicy), 9); },
         {},
         [] {
             // The two policies for discovered databases are separate properties. Sending only the
             // log policy stores 9 for it and leaves the other one empty, so neither may be filled
             // in from the other.
             EXPECT_EQ(instanceProperty(kOlderInstance, "Default Log SP For Discovered DB"), "9");
             EXPECT_EQ(instanceProperty(kOlderInstance, "Default SP For Discovered DB"), "");
         }},
        {"discovery, its policy and the server type",
         [](RequestItems& r) {
             // Three settings in one request, each with its own item, and all three are checked
             // below. None of them belongs to the alert, so the case expects no alert comments.
             r.u32(itemId(Item::SqlEnableDiscovery), 1).u32(itemId(Item::SqlDiscoveredDbPolicy), 4);
             r.text(itemId(Item::SqlServerType), "DataBase Engine");
         },
         {},
         [] {
             // Starts as the opposite of the expected value, so the check fails if the read
             // returns 0 without writing the flag. The cases that expect false start from true for
             // the same reason.
             bool enabled = false;
             EXPECT_EQ(MsSqlInstance(kOlderInstance).isEnableDiscovery(enabled), 0);
             EXPECT_TRUE(enabled);
             EXPECT_EQ(instanceProperty(kOlderInstance, "Default SP For Discovered DB"), "4");
             EXPECT_EQ(instanceProperty(kOlderInstance, "Server Type"), "DataBase Engine");
         }},
        {"a discovery switch other than 1 disables it",
         [](RequestItems& r) { r.u32(itemId(Item::SqlEnableDiscovery), 2); },
         {},
         [] {
             // The case before left discovery enabled, so false here proves that the value 2
             // really switched it off. A test for "not zero" in the setter would take 2 as enabled
             // and fail here.
             bool enabled = true;
             EXPECT_EQ(MsSqlInstance(kOlderInstance).isEnableDiscovery(enabled), 0);
             EXPECT_FALSE(enabled);
         }},
        {"the snapshot writer as it is writes nothing",
         [](RequestItems& r) { r.u32(itemId(Item::SqlInstanceFlags), 0x3); },
         {},
         [] {
             // Counts the rows and does not read the value, because a second row with the same
             // value would go unnoticed otherwise. The one row is that of the call at the start of
             // the test, and the flags 0x3 ask for the state it already holds.
             EXPECT_EQ(number("SELECT COUNT(*) FROM APP_InstanceProp WHERE componentNameId = 96 AND "
                              "attrName = 'Use Snapshot Writer'"),
                       1);
         }},
        {"the snapshot writer off",
         [](RequestItems& r) { r.u32(itemId(Item::SqlInstanceFlags), 0x2); },
         {},
         [] {
             // The flags went from 0x3 to 0x2, so the lowest bit alone makes the difference
             // between the writer being used and not used. The other bit is set in both cases.
             bool used = true;
             EXPECT_EQ(MsSqlInstance(kOlderInstance).isUseSnapshotWriter(used), 0);
             EXPECT_FALSE(used);
         }},
        {"no change item", [](RequestItems&) {}, {}, [] { EXPECT_EQ(stored("undoFilePath"), "v:\\UNDO"); }},
    };
    // One change per round: clear the records, build a request for operation 3, let the case add
    // its items, close it with the end item and compare. The account cases need the fixture to
    // seal their text, which is why their lambdas capture this.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Alerts of earlier rounds would otherwise still be recorded, and a case that expects none
        // could not be told from one that raised an alert.
        forgetAuditsAndAlerts();
        RequestItems items = instanceRequest(3);
        c.items(items);
        const LegacyAnswer answer = send(items.u32(itemId(Item::End), 0));
        // Status 1 is expected for all cases, also for those whose items are passed over, such as
        // an empty undo path or a password that cannot be opened. The caller is not told of an
        // ignored item, so the stored values have to be checked as well.
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        EXPECT_EQ(recordedAlerts(), c.comments);
        // Runs after the reply is checked and reads the database afresh, so it sees what the
        // setter stored and not what the reply claims.
        c.check();
    }
}

// A refused or failed change answers 0x230000D6 once and leaves the
// instance as it was: a later failure takes back the undo path set before it.
TEST_F(SqlOlderInstanceSetterTest, AFailedChangeChangesNothing) {
    // Has the operation and the end item but no header between them, so the setter reaches the end
    // without knowing which instance is meant. It is built by hand because instanceRequest always
    // adds the header.
    RequestItems endFirst;
    endFirst.u32(itemId(Item::SqlInstanceProperties), 0).u32(itemId(Item::Operation), 3).u32(itemId(Item::End), 0);
    // Each case holds a finished request and a step that prepares the database for it. The
    // requests are all built when the table is, before any arrange step has run, so they cannot
    // depend on rows that a step inserts.
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
        std::string text;
        std::function<void()> arrange;
    } cases[] = {
        {"end before the identity", endFirst, kAdmin,
         textOf(Msg::SqlServerInstancePropertiesNotSet,
                {"The request names no SQL Server instance (item 6999) to check, so nothing is changed."}),
         [] {}},
        {"an unknown instance", instanceRequest(3, 999).u32(itemId(Item::End), 0), kAdmin,
         textOf(Msg::SqlServerInstancePropertiesNotSet, {"The SQL Server instance 999 is not known"}), [] {}},
        {"an instance of the name that the client holds under another id",
         instanceRequest(3, 97).text(itemId(Item::SqlUndoFilePath), "V:\\undo").u32(itemId(Item::End), 0), kAdmin,
         textOf(Msg::SqlServerInstancePropertiesNotSet, {"The SQL Server instance 97 is not one of client alpha"}),
         [] { sql("INSERT INTO sqlInstance (instanceId, serverName, sqlUser) VALUES (97, 'SQLOLD', 'sa')"); }},
        {"an instance of another client",
         account(instanceRequest(3).text(itemId(Item::SqlUndoFilePath), "V:\\undo"), "CORP\\svc", "nt-secret")
             .u32(itemId(Item::End), 0),
         kAdmin, textOf(Msg::SqlServerInstancePropertiesNotSet, {"The SQL Server SQLOLD of client alpha is not known"}),
         [] { sql("UPDATE APP_Application SET clientId = 6 WHERE instance = 96"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The steps add up, as nothing is undone between the rounds. The second server row named
        // SQLOLD, with id 97, is still there when the last case moves the subclients of instance
        // 96 to client 6. A new case has to allow for what those before it left.
        c.arrange();
        const LegacyAnswer answer = sendAs(c.items, c.user);
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        // Instance 96 is examined even where the request names 999 or 97, so a setter that fell
        // back to the instance with the same server name would be caught. In the last case the
        // request carries both a new path and a new account, and neither may remain.
        EXPECT_EQ(stored("undoFilePath"), "U:\\undo");
        EXPECT_EQ(stored("sqlUser"), "sa");
        // These failures raise no alert at all. This is unlike a caller without rights, whose
        // refusal is recorded under condition 12 in the test that follows.
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
}

// The request is a valid change of the undo path, so the caller is the only reason left for
// refusing it. User 99 does not exist in the database.
TEST_F(SqlOlderInstanceSetterTest, ARefusedCallerChangesNothing) {
    RequestItems items = instanceRequest(3);
    items.text(itemId(Item::SqlUndoFilePath), "V:\\undo").u32(itemId(Item::End), 0);
    const LegacyAnswer answer = sendAs(items, 99);
    EXPECT_EQ(answer.reply.status(), 0u);
    // Only the fixed part of the reply is compared here. The exact reason, that user 99 is not
    // known, is checked through the comment of the alert below.
    EXPECT_NE(answer.reply.statusText().find("could not be set"), std::string::npos) << answer.reply.statusText();
    EXPECT_EQ(stored("undoFilePath"), "U:\\undo");
    // A refusal raises the same alert 3021 as a change but under condition 12 instead of 7, and
    // with one plain comment instead of a list of changed values. It names the refused user and
    // the instance the request was aimed at.
    EXPECT_EQ(
        recordedAlerts(),
        (std::vector<std::string>{
            "alert 3021 condition 12 user 99 halvorn 2 client 5 agent 4 instance 96 comment [User [99] is not known]",
        }));
}

// Operation 1: the client's checks, then the instance with its account and
// each listed database with its own policies (a database item too short for
// its policies is passed over); the account's password is stored in its
// stored form only.
TEST_F(SqlOlderInstanceSetterTest, ConfiguresAServerWithTheListedDatabases) {
    // All statuses are zero and no database is offered, so each client check passes. The databases
    // stored below can only come from the items of the request.
    auto peer = configAgent({});
    RequestItems items = configuration(1, "SQLNEW", "CORP\\svc");
    // Orders gets policy 4 and Stock gets policy 1, while the policy item of the request as a
    // whole is 0. The differing numbers show that each database took the value from its own item.
    database(items, "Orders", 1, 4);
    // The third database item has 3 bytes, fewer than the 8 that its two policies need. It must
    // neither create a database nor stop the request, and the end item still has to be reached.
    database(items, "Stock", 1, 1).add(itemId(Item::SqlDatabaseToConfigure), "abc", 3);
    items.u32(itemId(Item::Db2ArchiveGroup), 0).u32(itemId(Item::End), 0);
    const LegacyAnswer answer = send(items);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    EXPECT_EQ(databasesOf("SQLNEW"), (std::vector<std::string>{"Orders", "Stock"}));
    EXPECT_EQ(indexPolicyOf("Orders"), 4u);
    EXPECT_EQ(indexPolicyOf("Stock"), 1u);
    const std::vector<std::string> account =
        column("SELECT undoFilePath || '|' || sqlUser FROM sqlInstance WHERE serverName = 'SQLNEW'");
    EXPECT_EQ(account, std::vector<std::string>{"N:\\undo|CORP\\svc"});
    // The password is sealed in the row and is opened for the comparison. Using at(0) makes the
    // test fail with an exception when the row is absent, where plain indexing would read past the
    // end of the vector.
    EXPECT_EQ(clearOf(column("SELECT sqlPassword FROM sqlInstance WHERE serverName = 'SQLNEW'").at(0)), "nt-secret");
    const uint64_t instance = instanceNamed("SQLNEW");
    // A server gets a default backup set of its own besides one for each listed database. Two
    // databases therefore make three subclients, a number that the limits in the failure test
    // below depend on.
    EXPECT_EQ(subclientsOf(instance),
              (std::vector<std::string>{"defaultBackupSet:default", "Orders:default", "Stock:default"}));
    // The login is checked first, then the Windows account, and the data source is created only
    // after both. The listing request must not appear, because operation 1 takes its databases
    // from the request.
    EXPECT_EQ(typesOf(*peer),
              (std::vector<uint32_t>{static_cast<uint32_t>(CSQLServerDll::kVerifyUser),
                                     static_cast<uint32_t>(kVerifyNtUser), static_cast<uint32_t>(kCreateDsn)}));
    const std::vector<PeerMessage> sent = peer->received();
    // The login check goes out with the user NotApplicable and an empty password. The account of
    // the request travels only with the Windows account check, as the next line shows.
    EXPECT_EQ(checkTexts(sent.at(0)), (std::vector<std::string>{"SQLNEW", "NotApplicable", ""}));
    EXPECT_EQ(checkTexts(sent.at(1)), (std::vector<std::string>{"SQLNEW", "CORP\\svc", "nt-secret"}));
}

// The built-in account, in any case, is not checked on the client.
TEST_F(SqlOlderInstanceSetterTest, TheBuiltInAccountIsNotVerified) {
    // The agent would accept a Windows account check if it were sent, so the request succeeds
    // either way. Only the list of received types can show that the check was left out.
    auto peer = configAgent({});
    const LegacyAnswer answer = send(configuration(1, "SQLNEW", "localsystem").u32(itemId(Item::End), 0));
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    // The login check and the data source remain, which shows that the built-in account skips one
    // step and not the whole exchange with the client.
    EXPECT_EQ(typesOf(*peer), (std::vector<uint32_t>{static_cast<uint32_t>(CSQLServerDll::kVerifyUser),
                                                     static_cast<uint32_t>(kCreateDsn)}));
    // No database was listed, and that is no failure: the server is configured without any. The
    // next check is needed because an unknown server would also give an empty list here.
    EXPECT_EQ(databasesOf("SQLNEW"), std::vector<std::string>{});
    EXPECT_NE(instanceNamed("SQLNEW"), 0u);
}

// Operation 46: every database the agent finds and the server database does
// not hold, with the request's policies.
TEST_F(SqlOlderInstanceSetterTest, ConfiguresEveryUnconfiguredDatabase) {
    // The agent reports three databases, one of which, Sales, the seeded server already holds.
    // Only Orders and Stock are left to configure.
    auto peer = configAgent({0, 0, 0, 0, {"Sales", "Orders", "Stock"}});
    RequestItems items = configuration(46, "SQLOLD", "CORP\\svc");
    // Under operation 46 the request has no policies for single databases, so this one value
    // applies to every database found. Orders is checked for it below; compare operation 1, where
    // each item brings its own.
    items.u32(itemId(Item::Db2ArchiveGroup), 4).u32(itemId(Item::End), 0);
    const LegacyAnswer answer = send(items);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    EXPECT_EQ(databasesOf("SQLOLD"), (std::vector<std::string>{"Orders", "Sales", "Stock"}));
    // The sorted list above would show a second Sales of this server, while this count covers the
    // whole table. A copy stored under another instance would be found here too.
    EXPECT_EQ(number("SELECT COUNT(*) FROM sqlDatabase WHERE databaseName = 'Sales'"), 1);
    EXPECT_EQ(indexPolicyOf("Orders"), 4u);
    EXPECT_EQ(stored("undoFilePath"), "N:\\undo");
    // The listing comes last, after the checks and the data source. Its body names the server, so
    // the agent knows which one to look into.
    EXPECT_EQ(typesOf(*peer).back(), static_cast<uint32_t>(kUnconfiguredDatabases));
    EXPECT_EQ(peer->received().back().payload, ClientStatusExchange::requestOf({}, {"SQLOLD"}));
}

// A failure of the client's checks, of the instance or of any database
// answers 0x230000FD and leaves nothing; when the agent cannot list the
// databases the instance stays configured, answered for a connection failure.
TEST_F(SqlOlderInstanceSetterTest, AFailedConfigurationLeavesNothing) {
    // The number of subclients before any case has run. The limit is set from it as an absolute
    // number, so the test does not depend on how many the fixture seeds.
    const unsigned long long subclients =
        static_cast<unsigned long long>(number("SELECT COUNT(*) FROM APP_Application"));
    // Covers failures in the order the setter can meet them: login, Windows account, data source,
    // storing the databases, listing them. The last two cases differ from the rest in that the
    // server itself stays configured, which instanceStays records.
    struct Case {
        const char* name;
        AgentAnswers agent;
        uint32_t operation;
        unsigned long long room;  // subclients that may still be made; 0: no limit
        std::string status;       // "" when the request succeeds without an answer
        bool instanceStays;
    } cases[] = {
        {"the login refused", {1, 0, 0, 0, {}}, 1, 0, "refused the account [NotApplicable]", false},
        {"the Windows account refused",
         {0, 5, 0, 0, {}},
         1,
         0,
         "The Windows account [CORP\\svc] was not verified",
         false},
        {"no data source", {0, 0, 3, 0, {}}, 1, 0, "The data source of SQL Server [SQLNEW] was not created", false},
        {"the second listed database", {}, 1, 2, "the maximum of", false},
        {"the second database found", {0, 0, 0, 0, {"Orders", "Stock"}}, 46, 2, "the maximum of", false},
        {"no connection to list them", {0, 0, 0, 0x1E000032, {}}, 46, 0, "Cannot connect to SQL Server SQLNEW", true},
        {"another listing error", {0, 0, 0, 7, {}}, 46, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.room) {
            // Leaves room for an exact number of new subclients. A server with Orders and Stock
            // needs three, counting its default one, so a room of 2 lets the default and Orders
            // through and refuses Stock. By then there are rows to take back, which is the point
            // of these cases.
            ASSERT_EQ(KZGlobalParam().setMaximumSubclients(subclients + c.room), 0);
        }
        // A new agent with its own statuses for each case, held here until the round ends because
        // the request is sent while it is published.
        auto peer = configAgent(c.agent);
        RequestItems items = configuration(c.operation, "SQLNEW", "CORP\\svc");
        // The two database items are sent under operation 46 as well. The two cases with a failed
        // listing then end without any database, which shows that operation 46 does not fall back
        // on the listed ones.
        database(items, "Orders", 1, 4);
        database(items, "Stock", 1, 4).u32(itemId(Item::End), 0);
        const LegacyAnswer answer = send(items);
        // An empty status has to be handled apart, since searching for an empty text succeeds in
        // any reply. Such a case must answer status 1: a listing error other than the lost
        // connection is not reported to the caller.
        if (c.status.empty()) {
            EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        } else {
            // The lost connection is reported as status 0 too, although the server was stored. A
            // status of 0 therefore does not by itself mean that nothing was kept, and the row
            // count below decides that.
            EXPECT_EQ(answer.reply.status(), 0u);
            EXPECT_NE(answer.reply.statusText().find(c.status), std::string::npos) << answer.reply.statusText();
        }
        EXPECT_EQ(databasesOf("SQLNEW"), std::vector<std::string>{});
        // An exact count, so that a server kept by mistake and a server stored twice both fail.
        EXPECT_EQ(number("SELECT COUNT(*) FROM sqlInstance WHERE serverName = 'SQLNEW'"), c.instanceStays ? 1 : 0);
        // Looks at the backup set names directly, because they are stored apart from the database
        // rows. A failure that removed the databases but left their names behind would not show in
        // the checks above.
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_BackupSetName WHERE name IN ('Orders', 'Stock')"), 0);
        // Removes the server a case may have left, so the next one starts without SQLNEW and its
        // expected count of 0 or 1 holds. The subclients are found through the instance name and
        // not through the row deleted here, so they can go second. Deleting them also brings their
        // number back to the one counted at the start.
        sql("DELETE FROM sqlInstance WHERE serverName = 'SQLNEW'");
        sql("DELETE FROM APP_Application WHERE instance IN (SELECT id FROM APP_InstanceName WHERE name = 'SQLNEW')");
        if (c.room) {
            // Lifts the limit again, as it is stored and would otherwise refuse the subclients of
            // the cases that follow.
            ASSERT_EQ(KZGlobalParam().setMaximumSubclients(1000000), 0);
        }
    }
}

// An operation other than 1, 3 and 46 does nothing.
TEST_F(SqlOlderInstanceSetterTest, AnotherOperationDoesNothing) {
    // The request is a complete configuration that would succeed under operation 1, and the agent
    // is ready to answer. The operation number is thus the only reason for nothing to happen.
    auto peer = configAgent({});
    RequestItems items = configuration(2, "SQLNEW", "CORP\\svc");
    const LegacyAnswer answer = send(items.u32(itemId(Item::End), 0));
    // An operation the setter does not handle is still answered with status 1, so the caller
    // cannot tell it from a success. The two checks below show that neither the client nor the
    // database was touched.
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    EXPECT_TRUE(peer->received().empty());
    EXPECT_EQ(instanceNamed("SQLNEW"), 0u);
}

// A server configured with its listed databases, every unconfigured
// database configured, and a change of the configured instance, each with
// its reads denied in turn: the failure answered and nothing kept, or the
// read passed over where the setter goes on without it.
TEST_F(SqlOlderInstanceSetterTest, EachReadDeniedInTurn) {
    // The three requests are built once, ahead of the table, and sent unchanged in every run.
    // Orders and Stock again have differing policies, which appear in the expected rows as
    // logArchGrpID=4 and logArchGrpID=1.
    RequestItems listed = configuration(1, "SQLNEW", "CORP\\svc");
    database(listed, "Orders", 1, 4);
    database(listed, "Stock", 1, 1);
    listed.u32(itemId(Item::Db2ArchiveGroup), 0).u32(itemId(Item::End), 0);
    // Aimed at the existing SQLOLD, so the expected rows show its sqlInstance row replaced under
    // the same id 96, where the listed case inserts a new server with id 97.
    RequestItems unconfigured = configuration(46, "SQLOLD", "CORP\\svc");
    unconfigured.u32(itemId(Item::Db2ArchiveGroup), 4).u32(itemId(Item::End), 0);
    // Also carries a data policy, which is an item of a configuration. The expected outcome
    // changes only the sqlInstance row, so the item has no effect on stored rows under operation
    // 3.
    RequestItems change = instanceRequest(3);
    change.text(itemId(Item::SqlUndoFilePath), "V:\\undo").u32(itemId(Item::SubclientDataPolicy), 4);
    account(change, "CORP\\other", "other-secret").u32(itemId(Item::End), 0);
    struct Case {
        const char* name;
        // Refers to the requests above and does not hold copies, so those have to be declared
        // before the table and live as long as it does.
        const RequestItems& items;
        const char* outcome;
        // Left null for the two configurations, which are swept for reads only. The change gives a
        // text, and its two refused writes share one outcome: an error reply, no row changed and
        // no alert recorded.
        const char* writes = nullptr;  // with each write refused in turn, where kept
    };
    // Each text starts with the undisturbed run, then lists every read by number and table with
    // what its denial leads to. Equal outcomes are shortened to "as the whole run" or "as read
    // 10". The sent lines show how far the exchange got: denying read 4 of the listed case sends
    // nothing, read 5 comes after one message and read 6 after two. From read 8 on a failure keeps
    // no rows, but the three messages have already gone out. A read added to the setter shifts all
    // numbers after it.
    const Case cases[] = {
        {"the listed databases", listed, R"(whole, 57 reads:
answer: legacy, result 0
status code 1 request 0x29: 
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows:
+ APP_Application id=604 clientId=5 appTypeId=4 instance=97 backupSet=87 appNumber=0 dataArchGrpID=1 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=605 clientId=5 appTypeId=4 instance=97 backupSet=88 appNumber=0 dataArchGrpID=1 logArchGrpID=4 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=606 clientId=5 appTypeId=4 instance=97 backupSet=89 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=87 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=88 name=Orders refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=89 name=Stock refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=97 name=SQLNEW refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ sqlDatabase databaseId=88 instanceId=97 databaseName=Orders applicationNumber=605 streams=0 maxStreams=0 logStreams=0 systemFlags=0 allowFlags=0
+ sqlDatabase databaseId=89 instanceId=97 databaseName=Stock applicationNumber=606 streams=0 maxStreams=0 logStreams=0 systemFlags=0 allowFlags=0
+ sqlInstance instanceId=97 serverName=SQLNEW majorVersion=0 minorVersion=0 buildNumber=0 undoFilePath=N:\\undo sqlUser=CORP\\svc sqlPassword=<sealed#1>
records: none
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetSQLInstanceProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance properties could not be set: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=4 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3021] condition [12] client [5] agent [4] user [1] []
error EvAppMgr::onMsgSetSQLInstanceProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to APP_Client.id is prohibited
rows: none
records: none
read 4 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: Client [5] has no host name
rows: none
records: none
read 5 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: The Windows account [CORP\\svc] was not verified: Client [5] has no host name
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
rows: none
records: none
read 6 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: The data source of SQL Server [SQLNEW] was not created: Client [5] has no host name
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 7 APP_Application: as the whole run
read 8 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: reading the client failed
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 9 APP_JOVName:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to APP_JOVName.id is prohibited
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 10 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to APP_Application.id is prohibited
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 11 APP_Application: as read 10 APP_Application
read 12 APP_Application: as read 10 APP_Application
read 13 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: reading the maximum number of subclients failed
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
read 14 APP_Application: as read 10 APP_Application
read 15 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to APP_InstanceName.name is prohibited
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 16 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to APP_Application.clientId is prohibited
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 17 sqlDatabase: as the whole run
read 18 APP_Client: as read 8 APP_Client
read 19 APP_JOVName: as read 9 APP_JOVName
read 20 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: reading the instance failed
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 21 APP_Application: as read 10 APP_Application
read 22 APP_Application: as read 10 APP_Application
read 23 QZGlobalParam: as read 13 QZGlobalParam
read 24 APP_Application: as read 10 APP_Application
read 25 APP_InstanceName: as read 15 APP_InstanceName
read 26 sqlDatabase:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to sqlDatabase.databaseId is prohibited
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 27 sqlDatabase:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to sqlDatabase.databaseName is prohibited
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 28 sqlDatabaseBackupSet:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to sqlDatabaseBackupSet.nextFullAllowed is prohibited
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 29 sqlInstance:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to sqlInstance.instanceId is prohibited
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 30 sqlDatabase: as read 26 sqlDatabase
read 31 sqlDatabase: as read 27 sqlDatabase
read 32 sqlDatabaseBackupSet: as read 28 sqlDatabaseBackupSet
read 33 APP_Application: as the whole run
read 34 APP_InstanceName: as the whole run
read 35 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: Failed to get ApplicationId
sent 151052289: SQLNEW\x00NotApplicable\x00\x00
sent 151052497: SQLNEW\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLNEW\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLInstanceProperties: Failed to get ApplicationId
read 36 APP_InstanceName: as read 35 APP_Application
read 37 APP_Application: as read 16 APP_Application
read 38 sqlDatabase: as the whole run
read 39 APP_Client: as read 8 APP_Client
read 40 APP_JOVName: as read 9 APP_JOVName
read 41 APP_InstanceName: as read 20 APP_InstanceName
read 42 APP_Application: as read 10 APP_Application
read 43 APP_Application: as read 10 APP_Application
read 44 QZGlobalParam: as read 13 QZGlobalParam
read 45 APP_Application: as read 10 APP_Application
read 46 APP_InstanceName: as read 15 APP_InstanceName
read 47 sqlDatabase: as read 26 sqlDatabase
read 48 sqlDatabase: as read 27 sqlDatabase
read 49 sqlDatabaseBackupSet: as read 28 sqlDatabaseBackupSet
read 50 sqlInstance: as read 29 sqlInstance
read 51 sqlDatabase: as read 26 sqlDatabase
read 52 sqlDatabase: as read 27 sqlDatabase
read 53 sqlDatabaseBackupSet: as read 28 sqlDatabaseBackupSet
read 54 APP_Application: as the whole run
read 55 APP_InstanceName: as the whole run
read 56 APP_Application: as read 35 APP_Application
read 57 APP_InstanceName: as read 35 APP_Application
)"},
        {"every unconfigured database", unconfigured, R"(whole, 65 reads:
answer: legacy, result 0
status code 1 request 0x29: 
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052417: SQLOLD\x00
rows:
+ APP_Application id=604 clientId=5 appTypeId=4 instance=96 backupSet=87 appNumber=0 dataArchGrpID=1 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=605 clientId=5 appTypeId=4 instance=96 backupSet=88 appNumber=0 dataArchGrpID=1 logArchGrpID=4 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=606 clientId=5 appTypeId=4 instance=96 backupSet=89 appNumber=0 dataArchGrpID=1 logArchGrpID=4 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=87 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=88 name=Orders refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=89 name=Stock refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ sqlDatabase databaseId=88 instanceId=96 databaseName=Orders applicationNumber=605 streams=0 maxStreams=0 logStreams=0 systemFlags=0 allowFlags=0
+ sqlDatabase databaseId=89 instanceId=96 databaseName=Stock applicationNumber=606 streams=0 maxStreams=0 logStreams=0 systemFlags=0 allowFlags=0
- sqlInstance instanceId=96 serverName=SQLOLD majorVersion=0 minorVersion=0 buildNumber=0 undoFilePath=U:\\undo sqlUser=sa sqlPassword=
+ sqlInstance instanceId=96 serverName=SQLOLD majorVersion=0 minorVersion=0 buildNumber=0 undoFilePath=N:\\undo sqlUser=CORP\\svc sqlPassword=<sealed#1>
records: none
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetSQLInstanceProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance properties could not be set: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=4 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3021] condition [12] client [5] agent [4] user [1] []
error EvAppMgr::onMsgSetSQLInstanceProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to APP_Client.id is prohibited
rows: none
records: none
read 4 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: Client [5] has no host name
rows: none
records: none
read 5 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: The Windows account [CORP\\svc] was not verified: Client [5] has no host name
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
rows: none
records: none
read 6 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: The data source of SQL Server [SQLOLD] was not created: Client [5] has no host name
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 7 APP_Application: as the whole run
read 8 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: reading the client failed
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 9 APP_JOVName:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to APP_JOVName.id is prohibited
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 10 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to APP_Application.id is prohibited
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 11 APP_Application: as read 10 APP_Application
read 12 APP_Application: as read 10 APP_Application
read 13 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: reading the maximum number of subclients failed
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
read 14 APP_Application: as read 10 APP_Application
read 15 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to APP_InstanceName.name is prohibited
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 16 sqlInstance:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to sqlInstance.instanceId is prohibited
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 17 sqlInstance:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to sqlInstance.serverName is prohibited
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
rows: none
records: none
read 18 APP_InstanceName: as the whole run
read 19 APP_Application: as the whole run
read 20 APP_InstanceProp: as the whole run
read 21 APP_Client:
answer: legacy, result 0
status code 1 request 0x29: 
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
rows:
+ APP_Application id=604 clientId=5 appTypeId=4 instance=96 backupSet=87 appNumber=0 dataArchGrpID=1 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=87 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- sqlInstance instanceId=96 serverName=SQLOLD majorVersion=0 minorVersion=0 buildNumber=0 undoFilePath=U:\\undo sqlUser=sa sqlPassword=
+ sqlInstance instanceId=96 serverName=SQLOLD majorVersion=0 minorVersion=0 buildNumber=0 undoFilePath=N:\\undo sqlUser=CORP\\svc sqlPassword=<sealed#1>
records: none
log:
error EvAppMgr::onMsgSetSQLInstanceProperties: Error : [The client [alpha] is not known]
read 22 sqlDatabase:
answer: legacy, result 0
status code 1 request 0x29: 
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
rows:
+ APP_Application id=604 clientId=5 appTypeId=4 instance=96 backupSet=87 appNumber=0 dataArchGrpID=1 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=87 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- sqlInstance instanceId=96 serverName=SQLOLD majorVersion=0 minorVersion=0 buildNumber=0 undoFilePath=U:\\undo sqlUser=sa sqlPassword=
+ sqlInstance instanceId=96 serverName=SQLOLD majorVersion=0 minorVersion=0 buildNumber=0 undoFilePath=N:\\undo sqlUser=CORP\\svc sqlPassword=<sealed#1>
records: none
log:
error EvAppMgr::onMsgSetSQLInstanceProperties: Error : [access to sqlDatabase.databaseName is prohibited]
read 23 APP_Client:
answer: legacy, result 0
status code 0 request 0x29: Cannot connect to SQL Server SQLOLD
status code 1 request 0x29: 
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
rows:
+ APP_Application id=604 clientId=5 appTypeId=4 instance=96 backupSet=87 appNumber=0 dataArchGrpID=1 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=87 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- sqlInstance instanceId=96 serverName=SQLOLD majorVersion=0 minorVersion=0 buildNumber=0 undoFilePath=U:\\undo sqlUser=sa sqlPassword=
+ sqlInstance instanceId=96 serverName=SQLOLD majorVersion=0 minorVersion=0 buildNumber=0 undoFilePath=N:\\undo sqlUser=CORP\\svc sqlPassword=<sealed#1>
records:
event severity=3 messageId=0x9000048 text=The SQL Server agent settings of the client could not be read: Client [5] has no host name
log:
error EvAppMgr::onMsgSetSQLInstanceProperties: Error : [Client [5] has no host name]
error EvEvent: Major event [0x09000048] [The SQL Server agent settings of the client could not be read: Client [5] has no host name]
read 24 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to APP_Application.clientId is prohibited
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052417: SQLOLD\x00
rows: none
records: none
read 25 sqlDatabase: as the whole run
read 26 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: reading the client failed
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052417: SQLOLD\x00
rows: none
records: none
read 27 APP_JOVName:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to APP_JOVName.id is prohibited
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052417: SQLOLD\x00
rows: none
records: none
read 28 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: reading the instance failed
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052417: SQLOLD\x00
rows: none
records: none
read 29 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to APP_Application.id is prohibited
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052417: SQLOLD\x00
rows: none
records: none
read 30 APP_Application: as read 29 APP_Application
read 31 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: reading the maximum number of subclients failed
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052417: SQLOLD\x00
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
read 32 APP_Application: as read 29 APP_Application
read 33 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to APP_InstanceName.name is prohibited
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052417: SQLOLD\x00
rows: none
records: none
read 34 sqlDatabase:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to sqlDatabase.databaseId is prohibited
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052417: SQLOLD\x00
rows: none
records: none
read 35 sqlDatabase:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to sqlDatabase.databaseName is prohibited
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052417: SQLOLD\x00
rows: none
records: none
read 36 sqlDatabaseBackupSet:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to sqlDatabaseBackupSet.nextFullAllowed is prohibited
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052417: SQLOLD\x00
rows: none
records: none
read 37 sqlInstance:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: access to sqlInstance.instanceId is prohibited
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052417: SQLOLD\x00
rows: none
records: none
read 38 sqlDatabase: as read 34 sqlDatabase
read 39 sqlDatabase: as read 35 sqlDatabase
read 40 sqlDatabaseBackupSet: as read 36 sqlDatabaseBackupSet
read 41 APP_Application: as the whole run
read 42 APP_InstanceName: as the whole run
read 43 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: Failed to get ApplicationId
sent 151052289: SQLOLD\x00NotApplicable\x00\x00
sent 151052497: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052421: SQLOLD\x00CORP\\svc\x00nt-secret\x00
sent 151052417: SQLOLD\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLInstanceProperties: Failed to get ApplicationId
read 44 APP_InstanceName: as read 43 APP_Application
read 45 APP_Application: as read 24 APP_Application
read 46 sqlDatabase: as the whole run
read 47 APP_Client: as read 26 APP_Client
read 48 APP_JOVName: as read 27 APP_JOVName
read 49 APP_InstanceName: as read 28 APP_InstanceName
read 50 APP_Application: as read 29 APP_Application
read 51 APP_Application: as read 29 APP_Application
read 52 QZGlobalParam: as read 31 QZGlobalParam
read 53 APP_Application: as read 29 APP_Application
read 54 APP_InstanceName: as read 33 APP_InstanceName
read 55 sqlDatabase: as read 34 sqlDatabase
read 56 sqlDatabase: as read 35 sqlDatabase
read 57 sqlDatabaseBackupSet: as read 36 sqlDatabaseBackupSet
read 58 sqlInstance: as read 37 sqlInstance
read 59 sqlDatabase: as read 34 sqlDatabase
read 60 sqlDatabase: as read 35 sqlDatabase
read 61 sqlDatabaseBackupSet: as read 36 sqlDatabaseBackupSet
read 62 APP_Application: as the whole run
read 63 APP_InstanceName: as the whole run
read 64 APP_Application: as read 43 APP_Application
read 65 APP_InstanceName: as read 43 APP_Application
)"},
        {"a change", change, R"(whole, 19 reads:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- sqlInstance instanceId=96 serverName=SQLOLD majorVersion=0 minorVersion=0 buildNumber=0 undoFilePath=U:\\undo sqlUser=sa sqlPassword=
+ sqlInstance instanceId=96 serverName=SQLOLD majorVersion=0 minorVersion=0 buildNumber=0 undoFilePath=V:\\undo sqlUser=CORP\\other sqlPassword=<sealed#1>
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comments=The undo file path was changed from [U:\\undo] to [V:\\undo].\nThe Windows account of the SQL Server instance was changed from [sa] to [CORP\\other].\nThe Windows account of the SQL Server instance was set.
  eventMessageId=0x4A00003F commentMessageId=0x530000B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B5 argumentType=11 sequence=1 text=U:\\undo
  eventMessageId=0x4A00003F commentMessageId=0x530000B5 argumentType=11 sequence=1 text=V:\\undo
  eventMessageId=0x4A00003F commentMessageId=0x530000B6 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000B6 argumentType=11 sequence=2 text=sa
  eventMessageId=0x4A00003F commentMessageId=0x530000B6 argumentType=11 sequence=2 text=CORP\\other
  eventMessageId=0x4A00003F commentMessageId=0x530000B7 argumentType=14 sequence=3
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [4] user [1] [The undo file path was changed from [U:\\undo] to [V:\\undo].; The Windows account of the SQL Server instance was changed from [sa] to [CORP\\other].; The Windows account of the SQL Server instance was set.]
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetSQLInstanceProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance properties could not be set: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3021] condition [12] client [5] agent [4] user [1] []
error EvAppMgr::onMsgSetSQLInstanceProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 sqlInstance:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance properties could not be set: access to sqlInstance.serverName is prohibited
rows: none
records: none
read 4 APP_InstanceName: as the whole run
read 5 APP_Application: as the whole run
read 6 APP_InstanceProp: as the whole run
read 7 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance properties could not be set: access to APP_Client.id is prohibited
rows: none
records: none
read 8 sqlInstance:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance properties could not be set: access to sqlInstance.instanceId is prohibited
rows: none
records: none
read 9 sqlInstance: as read 3 sqlInstance
read 10 APP_InstanceName: as the whole run
read 11 APP_Application: as the whole run
read 12 APP_InstanceProp: as the whole run
read 13 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance properties could not be set: The client [alpha] is not known: the client 0 does not exist
rows: none
records: none
read 14 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance properties could not be set: The client [alpha] is not known: access to APP_Client.id is prohibited
rows: none
records: none
read 15 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance properties could not be set: access to APP_Application.instance is prohibited
rows: none
records: none
read 16 sqlInstance: as read 3 sqlInstance
read 17 APP_InstanceName: as the whole run
read 18 APP_Application: as the whole run
read 19 APP_InstanceProp: as the whole run
)",
         R"(whole, 2 writes:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- sqlInstance instanceId=96 serverName=SQLOLD majorVersion=0 minorVersion=0 buildNumber=0 undoFilePath=U:\\undo sqlUser=sa sqlPassword=
+ sqlInstance instanceId=96 serverName=SQLOLD majorVersion=0 minorVersion=0 buildNumber=0 undoFilePath=V:\\undo sqlUser=CORP\\other sqlPassword=<sealed#1>
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comments=The undo file path was changed from [U:\\undo] to [V:\\undo].\nThe Windows account of the SQL Server instance was changed from [sa] to [CORP\\other].\nThe Windows account of the SQL Server instance was set.
  eventMessageId=0x4A00003F commentMessageId=0x530000B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B5 argumentType=11 sequence=1 text=U:\\undo
  eventMessageId=0x4A00003F commentMessageId=0x530000B5 argumentType=11 sequence=1 text=V:\\undo
  eventMessageId=0x4A00003F commentMessageId=0x530000B6 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000B6 argumentType=11 sequence=2 text=sa
  eventMessageId=0x4A00003F commentMessageId=0x530000B6 argumentType=11 sequence=2 text=CORP\\other
  eventMessageId=0x4A00003F commentMessageId=0x530000B7 argumentType=14 sequence=3
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [4] user [1] [The undo file path was changed from [U:\\undo] to [V:\\undo].; The Windows account of the SQL Server instance was changed from [sa] to [CORP\\other].; The Windows account of the SQL Server instance was set.]
writes 1 2:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance properties could not be set: write refused
rows: none
records: none
)"},
    };
    // One agent serves all three cases. The names it offers matter to operation 46 only, and the
    // change sends it nothing, as its expected text has no sent lines. It is declared outside the
    // loop because every run of every sweep may call it.
    auto peer = configAgent({0, 0, 0, 0, {"Sales", "Orders", "Stock"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeniedReadsSweep sweep;
        // One run as the sweep repeats it: send the request and return the answer and the messages
        // as text. It takes no part in the rows and records, which stand in the expected text
        // after what is returned here.
        const auto run = [&] {
            // The agent keeps the messages of all runs, so the number received so far marks where
            // this run begins. If an earlier run left three messages, this one reports from index
            // 3 on. Without the mark every transcript would repeat those before it and none would
            // match.
            const size_t from = peer->received().size();
            const LegacyAnswer answer = send(c.items);
            return legacyAnswerText(answer.result, answer.reply) + receivedSince(*peer, from);
        };
        // Compares the whole sweep as one text, so an added, dropped or reordered read fails even
        // when every single outcome is still acceptable. In the case of operation 46, reads 21 to
        // 23 stand out: they fail the listing, and the server is kept as it is after a listing
        // error.
        EXPECT_EQ(sweep.everyRead(run), c.outcome);
        if (c.writes) {
            EXPECT_EQ(sweep.everyWrite(run), c.writes);
        }
    }
}

}  // namespace sql_older_instance_setter_test
