// The older SQL Server agent's backup-set and agent setters through the
// property request: a database configured with its commands and index
// policy, the switches with their alert, the debug settings carried to the
// scripted agent, the time zone, and the refusals that change nothing.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Subclient.h"
#include "platform/base/TimeZoneRecords.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/SqlServerFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace sql_older_setters_test {

// Sends property requests to the older agent's setters and checks the status, the catalogue rows,
// the alerts and the messages that reach a scripted agent. backupSet() and agent() open a request
// with its identity and operation; a test appends the items to set, usually closes it with an end
// item, and sends it. Operation 1 configures a database and 3 changes properties. Unlike the
// restore options, these setters return 0 when they succeed and 1 when they fail, and a single
// status frame tells the caller which. The fixture's database holds one SQL database, 86, whose
// application is 601.
class SqlOlderSettersTest : public SqlServerFixture {
protected:
    // The base fixture and the agent's seed come first, since the UPDATE needs database 86 to
    // exist. Linking it to application 601 lets the tests follow a policy from the database to its
    // subclient.
    void SetUp() override {
        SqlServerFixture::SetUp();
        seedOlderAgent();
        sql("UPDATE sqlDatabase SET applicationNumber = 601 WHERE databaseId = 86");
        // A time zone is found by its name in this table and stored by its id, so Paris ends up as
        // the value 41. A name without a row here is refused as not known.
        sql("INSERT INTO SchedTimeZone (TimeZoneID, TimeZoneName, Bias) VALUES (41, '(UTC+01:00) Paris', -60), "
            "(42, '(UTC+02:00) Athens', -120)");
        // No client has a peer at this point. Tests that need an agent to answer publish one
        // through debugAgent().
        publish({});
    }
    // Opens a request on one database and leaves it open: the caller adds its items and the end
    // item. The identity is five words, 20 bytes, ending with the instance and the database. A
    // test can add a second identity item later in the request, and that one then counts.
    static RequestItems backupSet(uint32_t operation, uint32_t database = kOlderDatabase) {
        const uint32_t ids[5] = {2, kClient, kOlder, kOlderInstance, database};
        RequestItems items;
        items.u32(itemId(Item::SqlBackupSetProperties), 0)
            .add(itemId(Item::BackupSetIdentity), ids, sizeof ids)
            .u32(itemId(Item::Operation), operation);
        return items;
    }
    // A command item is four zero bytes followed by the text, with no terminating NUL, so
    // "snap.cmd" makes 12 bytes. An empty command still sends the four bytes, which is different
    // from sending no item at all. The request is returned so that calls can be chained.
    static RequestItems& command(RequestItems& items, ItemId id, const std::string& text) {
        std::string value(4, '\0');
        value += text;
        return items.add(itemId(id), value.data(), static_cast<uint32_t>(value.size()));
    }
    // The agent's identity stops after three words, since its properties belong to no instance or
    // database.
    static RequestItems agent(uint32_t operation) {
        const uint32_t ids[3] = {2, kClient, kOlder};
        RequestItems items;
        items.u32(itemId(Item::SqlAppTypeProperties), 0)
            .add(itemId(Item::AppTypeHeader), ids, sizeof ids)
            .u32(itemId(Item::Operation), operation);
        return items;
    }
    // The name decides which zone is stored. The offset stays at 60 whatever name is given, also
    // for Athens, whose row has a bias of -120.
    static RequestItems& zone(RequestItems& items, const char* name) {
        TimeZoneItem item;
        item.offset = 60;
        // strncpy fills the space after a short name with zeros, which ends the text and keeps
        // stray bytes out of it.
        std::strncpy(item.text, name, sizeof item.text - 1);
        // The record's own length is sent, not sizeof, so the item is as long as the record says
        // it is.
        return items.add(itemId(Item::AgentTimeZone), &item, static_cast<uint32_t>(item.length()));
    }
    // Reads the zone back through the entity class, not from the row, so the stored id has to lead
    // to a name again. An agent without a zone gives an empty name.
    static std::string storedZone() {
        TimeZoneData data;
        KZApplicationType(kClient, kOlder).getTimeZone(data, nullptr);
        return data.name;
    }
    // The scripted agent answering both set requests with `status`.
    std::unique_ptr<ClientPeer> debugAgent(uint32_t status) {
        // Requests 0x0900E041 (debug word) and 0x0900E043 (VDI time-out) are each answered by the
        // next number with the bare status. A status other than 0 plays an agent that refuses. The
        // caller has to keep the returned peer for as long as it sends.
        auto peer = std::make_unique<ClientPeer>();
        for (unsigned long type : {KZSQLDebugLevel::kSetDebugLevelRequest, KZSQLDebugLevel::kSetVdiTimeoutRequest})
            peer->on(static_cast<uint32_t>(type),
                     {ClientPeer::single(static_cast<uint32_t>(type + 1), ClientPeer::be32(status))});
        publish({{"alpha.lan", peer.get()}});
        return peer;
    }
    // The value a set request carried: its first 64-bit number.
    static uint64_t valueOf(const PeerMessage& message) {
        // Bytes are folded in from the most significant end, and a payload shorter than eight
        // gives the number made by what is there. For seven zero bytes, 0A and a trailing 00, the
        // loop stops before the ninth byte and returns 10. The cast to unsigned char keeps bytes
        // from 0x80 up from spreading their sign over the result.
        uint64_t value = 0;
        for (size_t at = 0; at < 8 && at < message.payload.size(); ++at)
            value = value << 8 | static_cast<unsigned char>(message.payload[at]);
        return value;
    }
};

// A new database Orders becomes a backup set with its default subclient on
// policy 1, its commands and its index policy; no alert is sent.
TEST_F(SqlOlderSettersTest, ConfiguresADatabaseWithItsCommandsAndIndexPolicy) {
    // The identity still names database 86, but under operation 1 the name item decides. No
    // database is called Orders yet, so a new one is made and 86 is left alone.
    RequestItems items = backupSet(1);
    items.text(itemId(Item::SubclientBackupSetName), "Orders").u32(itemId(Item::SqlStoragePolicy), 1);
    items.u32(itemId(Item::Db2ArchiveGroup), 1);
    command(items, Item::SetPreBackupCommand, "pre.cmd");
    command(items, Item::PreSnapCommand, "snap.cmd");
    // The empty post-snap command is accepted without storing anything: it reads back as empty
    // below, and the rows of this same request in the sweep show the two pre-commands only.
    command(items, Item::PostSnapCommand, "").u32(itemId(Item::End), 0);
    const LegacyAnswer answer = send(items);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    const long long set = number("SELECT databaseId FROM sqlDatabase WHERE databaseName = 'Orders'");
    // The id is used in the queries below, so the test stops here when no row was made.
    ASSERT_GT(set, 0);
    // The backup set and the SQL database share one id, so the lookup by databaseId has to find
    // the name in both tables.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_BackupSetName WHERE id = ?1 AND name = 'Orders'", {set}), 1);
    // applicationNumber leads from the database to its default subclient, which holds the storage
    // policy and the commands.
    const long long subclient = number("SELECT applicationNumber FROM sqlDatabase WHERE databaseId = ?1", {set});
    EXPECT_EQ(number("SELECT dataArchGrpID FROM APP_Application WHERE id = ?1", {subclient}), 1);
    ApplicationId id(2, static_cast<unsigned long>(subclient));
    std::string pre, snap, postSnap;
    ASSERT_EQ(id.getPreCommand(KZ_PRECOMMAND_BACKUP, pre), 0);
    ASSERT_EQ(id.getPreCommand(KZ_PRECOMMAND_SNAP, snap), 0);
    // The return value is left unchecked since no such command is stored. The text staying empty
    // is what counts.
    id.getPostCommand(KZ_POSTCOMMAND_SNAP, postSnap);
    EXPECT_EQ(pre, "pre.cmd");
    EXPECT_EQ(snap, "snap.cmd");
    EXPECT_EQ(postSnap, "");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// A system database takes its storage policy (the later of 4011 and 6011)
// as its index policy, whatever 4012 says.
TEST_F(SqlOlderSettersTest, ASystemDatabaseIndexesOnItsStoragePolicy) {
    // A non-zero systemFlags makes 86 a system database. Policy 4 is created so that the index
    // policy asked for exists, and its being passed over cannot be put down to a missing policy.
    sql("UPDATE sqlDatabase SET systemFlags = 1 WHERE databaseId = 86");
    sql("INSERT INTO archGroup (id, name) VALUES (4, 'Four') ON CONFLICT DO NOTHING");
    RequestItems items = backupSet(1);
    // Two storage policies are sent, 7 and then 1, and the later one wins. The index policy 4 is
    // set aside, so the subclient ends with 1 for its data and 1 for its index.
    items.text(itemId(Item::SubclientBackupSetName), "Sales")
        .u32(itemId(Item::SqlStoragePolicy), 7)
        .u32(itemId(Item::SubclientDataPolicy), 1)
        .u32(itemId(Item::Db2ArchiveGroup), 4)
        .u32(itemId(Item::End), 0);
    const LegacyAnswer answer = send(items);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    EXPECT_EQ(number("SELECT dataArchGrpID FROM APP_Application WHERE id = 601"), 1);
    unsigned long index = 0;
    // Read through ApplicationId, the way the index policy is looked up elsewhere, after the data
    // policy was checked in the row.
    ASSERT_EQ(ApplicationId(2, 601).getIndexArchiveGroup(index), 0);
    EXPECT_EQ(index, 1u);
}

// The switches are written in the agent's transaction; the alert lists the
// ones set, each text on its line, and 6041 only when it came.
TEST_F(SqlOlderSettersTest, SwitchesAreWrittenAndListedInTheAlert) {
    struct Case {
        const char* name;
        bool withFileFull;
        // The three columns written one after the other. The first case sends 5 and 0: any
        // non-zero switch is stored as 1, and the third column keeps the 1 it was given before the
        // request, hence "101". The second case also sends 0 for the third switch, hence "100".
        std::string stored;  // next full, file full, next file full
        std::vector<std::string> alerts;
    } cases[] = {
        {"two switches",
         false,
         "101",
         {"alert 3020 condition 7 user 1 halvorn 2 client 5 agent 4 instance 96 backup set 86 comment [Switch to Full "
          "Backup is on.\nSwitch to Full Backup if New File or File Group Added is off.\n] message [Switch to Full "
          "Backup is on.\nSwitch to Full Backup if New File or File Group Added is off.\n]"}},
        {"three switches",
         true,
         "100",
         {"alert 3020 condition 7 user 1 halvorn 2 client 5 agent 4 instance 96 backup set 86 comment [Switch to Full "
          "Backup is on.\nSwitch to Full Backup if New File or File Group Added is off.\nSwitch to File Full Backup "
          "off.\n] message [Switch to Full Backup is on.\nSwitch to Full Backup if New File or File Group Added is "
          "off.\nSwitch to File Full Backup off.\n]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Alerts pile up in the record, and each case expects exactly its own.
        forgetRecords();
        // Gives the third switch a 1 before each case, so that a switch left alone can be told
        // from one set to 0. The conflict branch serves the second case, where the row of the
        // first is still present.
        sql("INSERT INTO sqlDatabaseBackupSet (backupSetId, nextFileFullAllowed) VALUES (86, 1) "
            "ON CONFLICT (backupSetId) DO UPDATE SET nextFileFullAllowed = 1");
        RequestItems items = backupSet(3);
        items.u32(itemId(Item::NextFullAllowed), 5).u32(itemId(Item::FileFullOn), 0);
        // Left out in the first case, which therefore has neither the third line in its alert nor
        // a change of that column.
        if (c.withFileFull) items.u32(itemId(Item::NextFileFullAllowed), 0);
        const LegacyAnswer answer = send(items.u32(itemId(Item::End), 0));
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        EXPECT_EQ(queryText("SELECT nextFullAllowed || fileFullOn || nextFileFullAllowed FROM sqlDatabaseBackupSet "
                            "WHERE backupSetId = 86"),
                  c.stored);
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
}

// Each refusal or failure answers status 0 with the setter's message and
// changes nothing.
TEST_F(SqlOlderSettersTest, BackupSetFailuresAnswerOnceAndChangeNothing) {
    // The end item arrives before any identity, so there is nothing whose rights could be checked
    // and the request is refused.
    RequestItems endFirst;
    endFirst.u32(itemId(Item::SqlBackupSetProperties), 0).u32(itemId(Item::Operation), 3).u32(itemId(Item::End), 0);
    RequestItems unknownInstance = backupSet(1);
    const uint32_t ids[5] = {2, kClient, kOlder, 999, kOlderDatabase};
    // backupSet() has already put a good identity into the request. This second one, with instance
    // 999, replaces it, so the refusal names 999.
    unknownInstance.add(itemId(Item::BackupSetIdentity), ids, sizeof ids)
        .text(itemId(Item::SubclientBackupSetName), "Orders")
        .u32(itemId(Item::End), 0);
    // The requests are held by value because some of them are built as temporaries in the table.
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
        std::string text;
    } cases[] = {
        {"end before the identity", endFirst, kAdmin,
         textOf(Msg::SqlSnapshotCommandNotSet,
                {"The request names no backup set identity (item 8521) to check, so nothing is changed."})},
        {"an invalid operation", backupSet(2).u32(itemId(Item::End), 0), kAdmin,
         textOf(Msg::SqlSnapshotCommandNotSet, {"Received invalid operation type"})},
        {"an unknown instance", unknownInstance, kAdmin,
         textOf(Msg::SqlSnapshotCommandNotSet, {"The SQL Server instance 999 is not known"})},
        {"an unknown database", backupSet(3, 999).u32(itemId(Item::End), 0), kAdmin,
         textOf(Msg::SqlSnapshotCommandNotSet, {"The SQL Server database 999 is not known"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LegacyAnswer answer = sendAs(c.items, c.user);
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        // The counts are those of the seed, one database and no switches row. The cases share one
        // catalogue, so a row left behind by one of them would also show in those after it.
        EXPECT_EQ(number("SELECT COUNT(*) FROM sqlDatabase"), 1);
        EXPECT_EQ(number("SELECT COUNT(*) FROM sqlDatabaseBackupSet"), 0);
    }
    // The refused user is taken by itself because its alert is what matters. Earlier records are
    // dropped first so that the list holds this one alone.
    forgetRecords();
    const LegacyAnswer refused =
        sendAs(backupSet(3).u32(itemId(Item::NextFullAllowed), 1).u32(itemId(Item::End), 0), 99);
    EXPECT_EQ(refused.reply.status(), 0u);
    EXPECT_EQ(number("SELECT COUNT(*) FROM sqlDatabaseBackupSet"), 0);
    // A refusal is reported under condition 12, while a change that went through uses condition 7.
    // The alert names the refused user, 99, and the database it aimed at.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3020 condition 12 user 99 halvorn 2 client 5 agent 4 instance 96 backup set "
                                    "86 comment [User [99] is not known]",
                                }));
}

// An identity item shorter than its numbers ends the walk answered as a
// failure, nothing written; an item of no setter's row is passed over, the
// walk going on. Read whole.
TEST_F(SqlOlderSettersTest, ShortIdentitiesAndItemsOfNoRow) {
    // One array serves both identities: its five words are a whole backup set identity, and its
    // first three a whole agent header.
    const uint32_t ids[5] = {2, kClient, kOlder, kOlderInstance, kOlderDatabase};
    RequestItems shortBackupSet;
    // 16 bytes are four of the five words, so the database number is missing. The item is refused
    // by its size, and the items after it have no effect.
    shortBackupSet.u32(itemId(Item::SqlBackupSetProperties), 0)
        .add(itemId(Item::BackupSetIdentity), ids, 16)
        .u32(itemId(Item::Operation), 3)
        .u32(itemId(Item::NextFullAllowed), 1)
        .u32(itemId(Item::End), 0);
    RequestItems shortHeader;
    // 8 bytes are two of the three words, which leaves out the agent's own number.
    shortHeader.u32(itemId(Item::SqlAppTypeProperties), 0)
        .add(itemId(Item::AppTypeHeader), ids, 8)
        .u32(itemId(Item::Operation), 3)
        .u32(itemId(Item::End), 0);
    // 9999 stands before the zone, so the zone being stored shows that the walk went on past the
    // unknown item.
    RequestItems agentZone = agent(3).u32(9999, 7);
    zone(agentZone, "(UTC+01:00) Paris").u32(itemId(Item::End), 0);
    struct Case {
        const char* name;
        RequestItems items;
        // The first two outcomes log the refused size and write nothing. The last two log the
        // unknown item, and still end with status 1, their row and their alert.
        const char* outcome;
    } cases[] = {
        {"a backup set identity too short", shortBackupSet, R"(answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: The request names no backup set identity (item 8521) to check, so nothing is changed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLBackupSetProperties: Refused the identity item of [16] bytes
)"},
        {"an agent header too short", shortHeader, R"(answer: legacy, result 1
status code 0 request 0x29: The SQL Server agent properties could not be set: The request names no agent identity (item 8515) to check, so nothing is changed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLAppTypeProperties: Refused the identity item of [8] bytes
)"},
        {"an item of no row before the backup set's",
         backupSet(3).u32(9999, 7).u32(itemId(Item::NextFullAllowed), 1).u32(itemId(Item::End), 0),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ sqlDatabaseBackupSet backupSetId=86 nextFullAllowed=1 fileFullOn=0 nextFileFullAllowed=0 systemFlags=0 nextFullOn=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 backupsetId=86 whomId=1 comment=Switch to Full Backup is on.\nSwitch to Full Backup if New File or File Group Added is off.\n msgString=Switch to Full Backup is on.\nSwitch to Full Backup if New File or File Group Added is off.\n
log:
error EvAppMgr::onMsgSetSQLBackupSetProperties: Has received an unprocessed element type [9999-]
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] []
)"},
        {"an item of no row before the agent's time zone", agentZone, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=6 attrName=TimeZone attrType=7 attrVal=41 created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 whomId=1 comments=0x530000BC (, (UTC+01:00) Paris)
  eventMessageId=0x4A00003F commentMessageId=0x530000BC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000BC argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000BC argumentType=11 sequence=1 text=(UTC+01:00) Paris
log:
error EvAppMgr::onMsgSetSQLAppTypeProperties: Has received an unprocessed element type [9999-]
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] [0x530000BC (, (UTC+01:00) Paris)]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows are taken before each request and compared afterwards, so a change in a table
        // the test did not think of would show up as well.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(c.items);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// A client whose name cannot be read is logged and answered as a failure,
// by either operation, and nothing is written.
TEST_F(SqlOlderSettersTest, AClientWithoutANameIsAnsweredAsAFailure) {
    // Client 77 takes the place of the known client. The other numbers are valid, so the name
    // lookup of the client is the one thing that can fail.
    const uint32_t ids[5] = {2, 77, kOlder, kOlderInstance, kOlderDatabase};
    for (uint32_t operation : {1u, 3u}) {
        SCOPED_TRACE(operation);
        RequestItems items = backupSet(operation);
        // The name serves operation 1 and the switch operation 3, so one request does for both
        // turns of the loop.
        items.add(itemId(Item::BackupSetIdentity), ids, sizeof ids)
            .text(itemId(Item::SubclientBackupSetName), "Orders")
            .u32(itemId(Item::NextFullAllowed), 1)
            .u32(itemId(Item::End), 0);
        // The capture has to exist before the request is sent, or the line logged during the
        // request would be missed.
        EvLogCapture capture;
        const LegacyAnswer answer = send(items);
        // One frame means one answer: the failure is not followed by a second status from a later
        // step. The check also has to pass before the status is read.
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(),
                  textOf(Msg::SqlSnapshotCommandNotSet, {"The client of the request cannot be read."}));
        EXPECT_TRUE(capture.contains("Failed to get client Name for client [77] ErrorString ["));
        // The seeded database is still the only one, so operation 1 made no Orders, and no
        // switches row came from operation 3.
        EXPECT_EQ(number("SELECT COUNT(*) FROM sqlDatabase"), 1);
        EXPECT_EQ(number("SELECT COUNT(*) FROM sqlDatabaseBackupSet"), 0);
    }
}

// A failing command takes back the database that configuring had made.
TEST_F(SqlOlderSettersTest, AFailedConfigurationLeavesNothing) {
    // Storage policy 1 is good, so the database can be made; index policy 424242, set after that,
    // is the step that fails. Both the database and its backup set name have to be gone again,
    // which shows that the whole configuration is one transaction.
    RequestItems items = backupSet(1);
    items.text(itemId(Item::SubclientBackupSetName), "Orders").u32(itemId(Item::SqlStoragePolicy), 1);
    items.u32(itemId(Item::Db2ArchiveGroup), 424242).u32(itemId(Item::End), 0);
    const LegacyAnswer answer = send(items);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(number("SELECT COUNT(*) FROM sqlDatabase WHERE databaseName = 'Orders'"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_BackupSetName WHERE name = 'Orders'"), 0);
}

// An application id that cannot be read is not answered; a policy with
// much data pending copy raises its event before the index policy is set,
// and the event stays when the set then fails.
TEST_F(SqlOlderSettersTest, TheIndexPolicyStepsOfAConfiguration) {
    // The policy warns from 10 GB and has 25 GB pending, so choosing it raises the event. Its
    // name, Four, is what the event text is searched for below.
    sql("INSERT INTO archGroup (id, name, AuxCopyAlertGB) VALUES (4, 'Four', 10) ON CONFLICT (id) DO UPDATE SET "
        "AuxCopyAlertGB = 10");
    sql("INSERT INTO archGroupPendingCopy (archGroupId, pendingGB) VALUES (4, 25)");
    struct Case {
        const char* what;
        // A trigger makes one step of the setter fail without touching its code. The first deletes
        // application 601 as soon as its data policy is written, so the read that follows finds
        // nothing. The second aborts the write of the index policy. A null trigger leaves the
        // request to succeed.
        const char* trigger;
        size_t frames;
        uint32_t status;
        std::string text;
        // The count shows how far the setter came: 0 when it stopped before the index policy, and
        // 1 once the pending data had been checked, whether or not the policy was then written.
        long long events;
    } cases[] = {
        {"the application id cannot be read",
         "CREATE TRIGGER keep AFTER UPDATE OF dataArchGrpID ON APP_Application WHEN NEW.id = 601 BEGIN DELETE FROM "
         "APP_Application WHERE id = 601; END",
         1, 0, textOf(Msg::SqlSnapshotCommandNotSet, {"The configured database cannot be read."}), 0},
        {"the index policy cannot be set",
         "CREATE TRIGGER keep BEFORE UPDATE OF logArchGrpID ON APP_Application BEGIN SELECT RAISE(ABORT, 'kept'); "
         "END",
         1, 0,
         textOf(Msg::SqlServerSubclientPropertiesNotSet,
                {"Failed to set index archive group for ApplicationId error."}),
         1},
        {"the index policy is set", nullptr, 1, 1, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The event outlives a failed request, so the one from the case before has to be removed
        // for the count to be this case's own.
        sql("DELETE FROM EvEvents");
        if (c.trigger) sql(c.trigger);
        // Sales is the seeded database, so this configures an existing one and writes to
        // application 601, the row the first trigger watches.
        RequestItems items = backupSet(1);
        items.text(itemId(Item::SubclientBackupSetName), "Sales")
            .u32(itemId(Item::SqlStoragePolicy), 1)
            .u32(itemId(Item::Db2ArchiveGroup), 4)
            .u32(itemId(Item::End), 0);
        const LegacyAnswer answer = send(items);
        ASSERT_EQ(answer.reply.frames.size(), c.frames);
        if (c.frames) {
            EXPECT_EQ(answer.reply.status(), c.status);
            EXPECT_EQ(answer.reply.statusText(), c.text);
        }
        // In the first case the trigger deleted this very row inside the transaction. Finding it
        // again means that the delete was undone along with the setter's own changes.
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE id = 601"), 1) << "rolled back";
        // The brackets are plain characters here: SQLite's LIKE knows % and _ as its only
        // wildcards.
        EXPECT_EQ(number("SELECT COUNT(*) FROM EvEvents WHERE messageId = 0x500000CA AND text LIKE '%[Four]%'"),
                  c.events);
        // Both triggers are called keep, so the first must be dropped before the second can be
        // created, and neither may act on a later case.
        if (c.trigger) sql("DROP TRIGGER keep");
    }
}

// The debug word is replaced by the level, then the two bits are set; the
// VDI time-out goes to a client of release 4.2 or later only.
TEST_F(SqlOlderSettersTest, DebugSettingsReachTheAgent) {
    struct Case {
        const char* name;
        uint32_t release;
        // The level goes into the word as it is, and the two flags add 8 and 4: {2, 1, 0} gives 2
        // | 8 = 10, and {3, 0, 1} gives 3 | 4 = 7.
        std::vector<uint32_t> settings;  // level, data statistics, network
        // The message types in the order they must arrive, the debug word before the time-out. The
        // third case has a single one because of the client's release, the fourth because the
        // debug item was refused.
        std::vector<uint32_t> sent;
        uint64_t word;   // of the first message sent
        uint32_t bytes;  // of the debug item
    } cases[] = {
        {"level 2 with data statistics", 16, {2, 1, 0}, {0x0900E041, 0x0900E043}, 0x2 | 0x8, 12},
        {"level 3 with the network", 16, {3, 0, 1}, {0x0900E041, 0x0900E043}, 0x3 | 0x4, 12},
        {"a client below 4.2", 5, {1, 0, 0}, {0x0900E041}, 0x1, 12},
        {"a debug item short of its three numbers, refused", 16, {2, 1, 0}, {0x0900E043}, 90, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The release is set again for each case, or the 5 of the third would also hold back the
        // time-out of the fourth.
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = ?2", {c.release, kClient});
        auto peer = debugAgent(0);
        RequestItems items = agent(3);
        // The item's length is given apart from the data. With 8 bytes the third number is cut
        // off, the debug item is passed over, and the request still succeeds with the time-out
        // alone.
        items.add(itemId(Item::SqlDebugSettings), c.settings.data(), c.bytes)
            .u32(itemId(Item::VdiTimeout), 90)
            .u32(itemId(Item::End), 0);
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        const std::vector<PeerMessage> received = peer->received();
        std::vector<uint32_t> types;
        for (const PeerMessage& message : received) types.push_back(message.messageType);
        EXPECT_EQ(types, c.sent);
        // Guards the call of front() below, which must not be made on an empty vector.
        ASSERT_FALSE(received.empty());
        EXPECT_EQ(valueOf(received.front()), c.word);
        // With two messages the time-out is the second. In the short-item case it is the first,
        // and its 90 is checked as the case's word instead.
        if (received.size() > 1) {
            EXPECT_EQ(valueOf(received[1]), 90u);
        }
    }
}

// A changed zone is commented with the old name before the new; the same
// name is written again without a comment, and no alert is sent for it.
TEST_F(SqlOlderSettersTest, TheTimeZoneIsWrittenAfterTheWalk) {
    // The agent has no zone yet, so the comment in the alert has an empty old name before Paris.
    RequestItems first = agent(3);
    zone(first, "(UTC+01:00) Paris").u32(itemId(Item::End), 0);
    EXPECT_EQ(send(first).reply.status(), 1u);
    EXPECT_EQ(storedZone(), "(UTC+01:00) Paris");
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3020 condition 7 user 1 halvorn 2 client 5 agent 4",
                                    "  530000BC [] [(UTC+01:00) Paris]",
                                }));
    forgetRecords();
    // This request has no end item. The zone is kept aside during the walk and written once the
    // items run out, so it does not depend on one.
    RequestItems again = agent(3);
    zone(again, "(UTC+01:00) Paris");
    EXPECT_EQ(send(again).reply.status(), 1u) << "no end item: the zone is still written";
    // Old and new name are equal, so there is nothing to report and the alert is left out
    // altogether.
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// Each failure gives one status of 0 and leaves the agent without a zone, whether it comes from
// the rights check, the request's shape, its operation or the agent's answer.
TEST_F(SqlOlderSettersTest, AgentFailuresAnswerOnceAndWriteNoZone) {
    // The zone comes before the identity and is therefore read when no rights have been checked.
    // It may only be kept aside: once user 99 is refused, it must not have been stored.
    RequestItems zoneFirst;
    zoneFirst.u32(itemId(Item::SqlAppTypeProperties), 0);
    zone(zoneFirst, "(UTC+02:00) Athens");
    const uint32_t ids[3] = {2, kClient, kOlder};
    zoneFirst.add(itemId(Item::AppTypeHeader), ids, sizeof ids).u32(itemId(Item::End), 0);
    RequestItems endFirst;
    endFirst.u32(itemId(Item::SqlAppTypeProperties), 0).u32(itemId(Item::End), 0);
    // This request is well formed and comes from an allowed user, so the agent's own status is the
    // cause of its failure.
    RequestItems debug = agent(3);
    const uint32_t settings[3] = {1, 0, 0};
    debug.add(itemId(Item::SqlDebugSettings), settings, sizeof settings).u32(itemId(Item::End), 0);
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
        uint32_t agentStatus;
        std::string text;  // empty: any text
    } cases[] = {
        {"a refused user", zoneFirst, 99, 0, ""},
        {"end before the identity", endFirst, kAdmin, 0,
         textOf(Msg::SqlAgentPropertiesNotSet,
                {"The request names no agent identity (item 8515) to check, so nothing is changed."})},
        {"an invalid operation", agent(1).u32(itemId(Item::End), 0), kAdmin, 0,
         textOf(Msg::SqlAgentPropertiesNotSet, {"Received invalid operation type"})},
        {"the agent refuses", debug, kAdmin, 7,
         textOf(Msg::SqlAgentPropertiesNotSet, {"The SQL Server agent of [alpha.lan] answered status 7"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The peer is published for every case, also where no message is expected, so that a
        // missing agent cannot be the reason for a failure. Status 7 has to appear in the answer
        // text of the last one.
        auto peer = debugAgent(c.agentStatus);
        const LegacyAnswer answer = sendAs(c.items, c.user);
        EXPECT_EQ(answer.reply.status(), 0u);
        if (!c.text.empty()) {
            EXPECT_EQ(answer.reply.statusText(), c.text);
        }
        // None of the cases stores a zone, so the empty name holds throughout the loop and a zone
        // kept by one case would fail the following ones too.
        EXPECT_EQ(storedZone(), "");
    }
}

// A database configured with its commands and policies, a change of a
// backup set's switches and policy, and a change of the agent's debug
// settings, timeout and zone, each with its reads denied in turn: the
// failure answered and nothing kept, or the read passed over where the
// setter goes on without it.
TEST_F(SqlOlderSettersTest, EachReadDeniedInTurn) {
    // The same request as in the test of a full configuration above, so its whole run also shows
    // the rows that test reads singly: database 87, its subclient 604 and two commands.
    RequestItems configured = backupSet(1);
    configured.text(itemId(Item::SubclientBackupSetName), "Orders").u32(itemId(Item::SqlStoragePolicy), 1);
    configured.u32(itemId(Item::Db2ArchiveGroup), 1);
    command(configured, Item::SetPreBackupCommand, "pre.cmd");
    command(configured, Item::PreSnapCommand, "snap.cmd");
    command(configured, Item::PostSnapCommand, "").u32(itemId(Item::End), 0);
    // Besides the three switches this carries a storage policy and an index policy. Under
    // operation 3 the whole run shows the switches row as the one row changed.
    RequestItems switches = backupSet(3);
    switches.u32(itemId(Item::NextFullAllowed), 5)
        .u32(itemId(Item::FileFullOn), 0)
        .u32(itemId(Item::NextFileFullAllowed), 0)
        .u32(itemId(Item::SqlStoragePolicy), 3)
        .u32(itemId(Item::Db2ArchiveGroup), 1)
        .u32(itemId(Item::End), 0);
    // Level 2 with data statistics makes the word 10, which the outcome prints as \n in the last
    // of its eight bytes. The time-out 90 is printed as Z.
    const uint32_t settings[3] = {2, 1, 0};
    RequestItems debug = agent(3);
    debug.add(itemId(Item::SqlDebugSettings), settings, sizeof settings).u32(itemId(Item::VdiTimeout), 90);
    zone(debug, "(UTC+01:00) Paris").u32(itemId(Item::End), 0);
    // The third switch starts at 1, so that its being set to 0 shows as a changed row.
    sql("INSERT INTO sqlDatabaseBackupSet (backupSetId, nextFileFullAllowed) VALUES (86, 1)");
    // One peer serves the three cases and their many runs, so what it has received keeps growing.
    // The run below has to pick out its own part.
    auto peer = debugAgent(0);
    struct Case {
        const char* name;
        // A reference, so the requests built above must outlive the table. They do, as locals of
        // the same test.
        const RequestItems& items;
        // The undisturbed run comes first and then what each denied read changes. With read 1, the
        // session, there is no reply at all; with read 2, the user, there is a refusal and its
        // alert. Most later failures answer status 0 and leave no rows, and the reads marked "as
        // the whole run" are those the setter can do without.
        const char* outcome;
        const char* writes = nullptr;  // with each write refused in turn, where kept
    };
    // In the agent's case a failure of the zone comes after both messages have gone out. The
    // "sent" lines therefore stay in the outcome while no row is kept: the catalogue's change can
    // be taken back, but a message to the agent cannot. In the second case the policies are absent
    // from the rows, and in the first no alert is recorded.
    const Case cases[] = {
        {"a database configured", configured, R"(whole, 32 reads:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=604 clientId=5 appTypeId=4 instance=96 backupSet=87 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=87 name=Orders refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=604 attrName=PreCommand:2 attrType=1 attrVal=pre.cmd created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=604 attrName=PreCommand:4 attrType=1 attrVal=snap.cmd created=<time> modified=0 hjpId=0
+ sqlDatabase databaseId=87 instanceId=96 databaseName=Orders applicationNumber=604 streams=0 maxStreams=0 logStreams=0 systemFlags=0 allowFlags=0
records: none
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetSQLBackupSetProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 appTypeId=4 instanceId=96 backupsetId=86 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [4] user [1] []
error EvAppMgr::onMsgSetSQLBackupSetProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 sqlInstance:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: access to sqlInstance.serverName is prohibited
rows: none
records: none
read 4 APP_InstanceName: as the whole run
read 5 APP_Application: as the whole run
read 6 APP_InstanceProp: as the whole run
read 7 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: The client of the request cannot be read.
rows: none
records: none
read 8 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: access to APP_Application.clientId is prohibited
rows: none
records: none
read 9 sqlDatabase: as the whole run
read 10 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: reading the client failed
rows: none
records: none
read 11 APP_JOVName:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: access to APP_JOVName.id is prohibited
rows: none
records: none
read 12 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: reading the instance failed
rows: none
records: none
read 13 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: access to APP_Application.id is prohibited
rows: none
records: none
read 14 APP_Application: as read 13 APP_Application
read 15 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: reading the maximum number of subclients failed
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
read 16 APP_Application: as read 13 APP_Application
read 17 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: access to APP_InstanceName.name is prohibited
rows: none
records: none
read 18 sqlDatabase:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: access to sqlDatabase.databaseId is prohibited
rows: none
records: none
read 19 sqlDatabase:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: access to sqlDatabase.databaseName is prohibited
rows: none
records: none
read 20 sqlDatabaseBackupSet:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: access to sqlDatabaseBackupSet.nextFullAllowed is prohibited
rows: none
records: none
read 21 sqlDatabase: as read 18 sqlDatabase
read 22 sqlDatabase: as read 19 sqlDatabase
read 23 sqlDatabaseBackupSet: as read 20 sqlDatabaseBackupSet
read 24 APP_Application: as the whole run
read 25 APP_InstanceName: as the whole run
read 26 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: The configured database cannot be read.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLBackupSetProperties: Failed to get ApplicationId
read 27 APP_InstanceName: as read 26 APP_Application
read 28 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: Add PreBackup Command Failed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLBackupSetProperties: Add PreBackup Command Failed.
read 29 APP_SubClientProp: as read 28 APP_Application
read 30 APP_SubClientProp: as read 28 APP_Application
read 31 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: Add PreSnap Command Failed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLBackupSetProperties: Add PreSnap Command Failed.
read 32 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
)"},
        {"a backup set changed", switches, R"(whole, 11 reads:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- sqlDatabaseBackupSet backupSetId=86 nextFullAllowed=0 fileFullOn=0 nextFileFullAllowed=1 systemFlags=0 nextFullOn=0
+ sqlDatabaseBackupSet backupSetId=86 nextFullAllowed=1 fileFullOn=0 nextFileFullAllowed=0 systemFlags=0 nextFullOn=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 backupsetId=86 whomId=1 comment=Switch to Full Backup is on.\nSwitch to Full Backup if New File or File Group Added is off.\nSwitch to File Full Backup off.\n msgString=Switch to Full Backup is on.\nSwitch to Full Backup if New File or File Group Added is off.\nSwitch to File Full Backup off.\n
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] []
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetSQLBackupSetProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 appTypeId=4 instanceId=96 backupsetId=86 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [4] user [1] []
error EvAppMgr::onMsgSetSQLBackupSetProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 sqlInstance:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: access to sqlInstance.serverName is prohibited
rows: none
records: none
read 4 APP_InstanceName: as the whole run
read 5 APP_Application: as the whole run
read 6 APP_InstanceProp: as the whole run
read 7 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: The client of the request cannot be read.
rows: none
records: none
read 8 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: The client [alpha] is not known: the client 0 does not exist
rows: none
records: none
read 9 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: The client [alpha] is not known: access to APP_Client.id is prohibited
rows: none
records: none
read 10 sqlDatabase:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: access to sqlDatabase.databaseName is prohibited
rows: none
records: none
read 11 sqlDatabaseBackupSet:
answer: legacy, result 1
status code 0 request 0x29: The snapshot command of the SQL Server subclient could not be set: access to sqlDatabaseBackupSet.nextFullAllowed is prohibited
rows: none
records: none
)"},
        {"the agent's settings", debug, R"(whole, 11 reads:
answer: legacy, result 0
status code 1 request 0x29: 
sent 151052353: \x00\x00\x00\x00\x00\x00\x00\n\x00
sent 151052355: \x00\x00\x00\x00\x00\x00\x00Z\x00
rows:
+ APP_JOVProp id=1 componentNameId=6 attrName=TimeZone attrType=7 attrVal=41 created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 whomId=1 comments=0x530000BC (, (UTC+01:00) Paris)
  eventMessageId=0x4A00003F commentMessageId=0x530000BC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000BC argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000BC argumentType=11 sequence=1 text=(UTC+01:00) Paris
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] [0x530000BC (, (UTC+01:00) Paris)]
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetSQLAppTypeProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server agent properties could not be set: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 appTypeId=4 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [4] user [1] []
error EvAppMgr::onMsgSetSQLAppTypeProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server agent properties could not be set: access to APP_Client.id is prohibited
rows: none
records: none
read 4 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server agent properties could not be set: The client [alpha] is not known: the client 0 does not exist
rows: none
records: none
read 5 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server agent properties could not be set: The client [alpha] is not known: access to APP_Client.id is prohibited
rows: none
records: none
read 6 APP_Client: as the whole run
read 7 APP_JOVName: as the whole run
read 8 APP_jOVType: as the whole run
read 9 APP_JOVProp: as the whole run
read 10 SchedTimeZone:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server agent properties could not be set: Failed to set the agent's time zone: the time zone [(UTC+01:00) Paris] is not known
sent 151052353: \x00\x00\x00\x00\x00\x00\x00\n\x00
sent 151052355: \x00\x00\x00\x00\x00\x00\x00Z\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLAppTypeProperties: Failed to set the agent's time zone: the time zone [(UTC+01:00) Paris] is not known
read 11 APP_JOVProp:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server agent properties could not be set: Failed to set the agent's time zone: access to APP_JOVProp.attrType is prohibited
sent 151052353: \x00\x00\x00\x00\x00\x00\x00\n\x00
sent 151052355: \x00\x00\x00\x00\x00\x00\x00Z\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLAppTypeProperties: Failed to set the agent's time zone: access to APP_JOVProp.attrType is prohibited
)",
         R"(whole, 1 writes:
answer: legacy, result 0
status code 1 request 0x29: 
sent 151052353: \x00\x00\x00\x00\x00\x00\x00\n\x00
sent 151052355: \x00\x00\x00\x00\x00\x00\x00Z\x00
rows:
+ APP_JOVProp id=1 componentNameId=6 attrName=TimeZone attrType=7 attrVal=41 created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 whomId=1 comments=0x530000BC (, (UTC+01:00) Paris)
  eventMessageId=0x4A00003F commentMessageId=0x530000BC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000BC argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000BC argumentType=11 sequence=1 text=(UTC+01:00) Paris
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] [0x530000BC (, (UTC+01:00) Paris)]
writes 1:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server agent properties could not be set: Failed to set the agent's time zone: write refused
sent 151052353: \x00\x00\x00\x00\x00\x00\x00\n\x00
sent 151052355: \x00\x00\x00\x00\x00\x00\x00Z\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLAppTypeProperties: Failed to set the agent's time zone: write refused
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeniedReadsSweep sweep;
        // One run sends the request and gives back its answer together with the messages the agent
        // got. The sweep calls it many times over, and each entry equal to the whole run adds the
        // same ids again, so the rows of one run are gone before the next begins.
        const auto run = [&] {
            // The count is taken before sending, so messages from earlier runs on the same peer
            // stay out of this run's text.
            const size_t from = peer->received().size();
            const LegacyAnswer answer = send(c.items);
            return legacyAnswerText(answer.result, answer.reply) + receivedSince(*peer, from);
        };
        EXPECT_EQ(sweep.everyRead(run), c.outcome);
        // The writes are swept for the agent's settings alone, where the zone is the single write.
        // Refusing it gives status 0 with no row, after the messages have been sent.
        if (c.writes) {
            EXPECT_EQ(sweep.everyWrite(run), c.writes);
        }
    }
}

}  // namespace sql_older_setters_test
