/*
 * Drives the handler that creates and modifies SAP for MaxDB instances and checks what it stores,
 * answers, audits, alerts and logs. A test builds a request with maxdb, adds items, closes it with
 * end and passes it to send; the effect is then read back from the database by instance name or
 * subclient id. Modifies need an instance first, which createdMax1 stores before clearing its
 * audits and alerts. The last test sends one create and one modify again and again with single
 * reads denied, and the modify also with writes refused, and compares complete transcripts.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientDataPaths.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/classes/SubclientDataPaths.h"
#include "platform/event/EvEvent.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sap_maxdb_instance_setter_test {

// SAP for MaxDB instances of alpha; no agent is ever published.
class SapMaxDbInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    // The same 79 is written out in the SQL and the seeding below and shows up in the expected
    // texts as agent 79 and appTypeId=79, so it cannot be changed here alone.
    static constexpr uint32_t kMaxDb = 79;

    void SetUp() override {
        // The database that sql and seedAgent write to comes from the base set-up, so this call
        // has to stay first.
        DatabaseInstanceFixture::SetUp();
        // The name ends up in the audit details as 0x550000CE (SAP for MaxDB). It is only a label
        // there: when the sweep denies the APP_jOVType read, the detail reads () and the request
        // still succeeds.
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (79, 'SAP for MaxDB', 'SAP for MaxDB')");
        // Puts the agent on client 5, the client that the audit details call alpha and that the
        // stored subclient rows carry as clientId=5.
        seedAgent(5, 79);
    }
    // Starts a request but does not close it, so the caller can still add items and must then call
    // end. Operation 1 creates and 3 modifies. The instance is given by name with a 0 before it,
    // and a modify looks the id up itself: in the sweep, denying its first APP_InstanceName read
    // logs a failed lookup for instance=0, while denying the next one logs instance=14.
    static RequestItems maxdb(uint32_t operation, const std::string& name = "max1") {
        return request(kMaxDb, operation, 0, name);
    }
    // Sends a create with no items beyond the name, so the instance starts without a storage
    // policy, a data home or an APP_ArchConfig row. The tests that modify rely on that bare start;
    // the sweep's modify, for example, shows dataArchGrpID going from 0 to 3.
    uint64_t createdMax1() {
        RequestItems items = maxdb(1);
        // Closes the item list. Items belong between maxdb and this call, and here there are none
        // to add.
        end(items);
        const LegacyAnswer answer = send(items);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so does not
        // compile in a function that returns one. A failed create therefore goes on to the lines
        // below, and the status text in the message tells why it failed.
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        // Without this, what the create recorded would be counted with the request under test.
        // AMissingCommandLineSubclient depends on it most plainly, as it expects no alert whatever
        // at its end.
        forgetAuditsAndAlerts();
        // The id is looked up by name because the handler's answer is checked for its status
        // alone. In the sweep's transcripts this instance is number 14.
        return instanceNamed("max1");
    }
    // Finds the subclient by its name and not by the CommandLineSubclient property that marks it.
    // That is why it still works in AMissingCommandLineSubclient after the mark has been deleted,
    // when the handler itself no longer finds the subclient.
    static uint64_t commandLineOf(uint64_t instance) { return subclientNamed(instance, "(command line)"); }
    // Joins the three settings into one text so that a single comparison covers the whole row:
    // compression location 2, value 0 and throttle 7 read as "2,0,7". A column that changes
    // unexpectedly therefore fails the check as well.
    static std::string archConfigOf(uint64_t subclient) {
        // appId holds the subclient's id, not the instance's, so callers pass the result of
        // commandLineOf.
        const std::vector<std::string> rows = column(
            "SELECT compressionLocation || ',' || value || ',' || networkThrottle FROM APP_ArchConfig "
            "WHERE appId = " +
            std::to_string(subclient));
        // No row gives an empty text instead of an index past the end of the vector. The
        // difference matters to the callers: an empty text means that nothing was ever stored,
        // while a stored row has its two commas even when its values are 0.
        return rows.empty() ? std::string() : rows[0];
    }
};

// A create makes "(command line)" alone, marked, in "default", and asks no
// agent; the same name again fails with 0x230000F0.
TEST_F(SapMaxDbInstanceSetterTest, CreatesTheCommandLineSubclientAlone) {
    // The name defaults to max1, which is free in a fresh database. The same list is sent a second
    // time further down to provoke the name clash.
    RequestItems items = maxdb(1);
    // The policy comes first on purpose, for the data home behind it is stored only if handling
    // the policy does not end the loop over the items. Both items are applied after the instance
    // has been created: in the sweep, a read that fails while the policy is being set leaves the
    // instance and its subclient in the database, with dataArchGrpID=0 and no data home, although
    // the answer is a failure.
    items.u32(itemId(Item::StoragePolicy), 3).text(itemId(Item::SapDataHome), "/sapdb/data");
    // Called once for both sends. The list is complete from here on, and the second send repeats
    // it unchanged.
    end(items);
    const LegacyAnswer answer = send(items);
    // A request is answered with exactly one frame. The ASSERT stops the test here, since the
    // status checks that follow would say nothing about a reply with no frame or with several.
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    // Status and result run in opposite directions: a request that succeeds has status 1 and
    // result 0, one that fails has status 0 and result 1, as the transcripts in the last test
    // show.
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    const uint64_t instance = instanceNamed("max1");
    // Each entry is the backup set's name, a colon and the subclient's name. Comparing the whole
    // vector also proves that no second subclient was made, which a search for the expected entry
    // would miss.
    EXPECT_EQ(subclientsOf(instance), std::vector<std::string>{"default:(command line)"});
    // This property is what the handler goes by when a later request concerns the command-line
    // subclient. Without it a policy change fails and the compression location is passed over, as
    // AMissingCommandLineSubclient shows, so the create has to store it.
    EXPECT_EQ(subclientProperty(commandLineOf(instance), "CommandLineSubclient"), "1");
    EXPECT_EQ(instanceProperty(instance, "SAP Data Home"), "/sapdb/data") << "the walk goes on after 2231";
    // The policy's id lands in the subclient's row, not in the instance's. The query has no filter
    // on the subclient's name, which is enough because the check above found that the instance has
    // just one.
    EXPECT_EQ(number("SELECT dataArchGrpID FROM APP_Application WHERE instance = " + std::to_string(instance)), 3);
    // The create raises one alert, for the data home, whose old value is blank and so prints as
    // []. The policy raises none here, although the same item does so in a modify. The vector is
    // compared whole, so an added alert or a changed argument order fails the test.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300020A [] [/sapdb/data]",
                                }));

    // Everything in the request is as before, so the existing name is the one thing that can make
    // the answer differ. The first create must have been stored for this to work, which the checks
    // above have established.
    const LegacyAnswer again = send(items);
    ASSERT_EQ(again.reply.frames.size(), 1u);
    // The status alone would not tell this refusal from any other failure; the text compared on
    // the line after it names the cause. textOf takes it from the message table, so a reworded
    // message needs no change here.
    EXPECT_EQ(again.reply.status(), 0u);
    EXPECT_EQ(again.reply.statusText(), textOf(Msg::InstanceNameExists));
}

// While another connection holds the database's write lock, a create and a
// modify fail at the start of their transaction: nothing written, the start
// logged with the database's text.
TEST_F(SapMaxDbInstanceSetterTest, AHeldLockFailsAtTheTransactionsStart) {
    // The modify needs an existing instance, and it must be stored before the lock is taken, since
    // a create under the lock fails. The returned id is not needed, as the modify goes by name.
    createdMax1();
    // The request is held by value, so each case owns a complete copy of its item list.
    struct Case {
        const char* name;
        RequestItems items;
        const char* outcome;
    };
    // The create uses max2 because max1 exists by now; with max1 the name clash could answer in
    // place of the lock. The modify keeps the default name so that it finds the stored instance.
    RequestItems create = maxdb(1, "max2"), modify = maxdb(3);
    // Gives the modify something to write. Without the lock, policy 3 would be stored in the
    // subclient's row, so an empty row difference is a real result here.
    modify.u32(itemId(Item::StoragePolicy), 3);
    // Both lists have to be closed before the table below is built, because the table copies them.
    // An item or an end added afterwards would reach the local variable and not the request that
    // is sent.
    end(create);
    end(modify);
    // Both failures log the same Error [5] with the database's own text, but the client sees a
    // different message: the create says that the instance could not be created, the modify that
    // its properties could not be set. The modify has one more log line, about the blank SAP
    // version, in front of the error, so that step runs before the transaction is opened. Neither
    // leaves an audit or an alert, hence records: none.
    const Case cases[] = {
        {"a create", create, R"(answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Error [5] starting the transaction: database is locked
)"},
        {"a modify", modify, R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Error [5] starting the transaction: database is locked
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case and before the lock, so the difference computed at the end
        // covers this request alone.
        const RowSnapshot before = RowSnapshot::take();
        // Declared outside the block so that the text outlives both the lock and the answer it is
        // made from.
        std::string answer;
        {
            // The lock lasts as long as this object, and the braces end it right after the
            // request. It opens the database by its path to get a connection of its own, because a
            // lock held by the handler's own connection would not stand in that connection's way.
            const HeldDatabaseLock lock(dbPath());
            const LegacyAnswer sent = send(c.items);
            // Turned into text inside the block, as the answer object goes away with it.
            answer = legacyAnswerText(sent.result, sent.reply);
        }
        // The second snapshot is taken after the lock is gone and must equal the first, which
        // prints as rows: none. The comparison also covers the audits, the alerts and the log, so
        // a request that failed correctly but recorded a change would be caught too.
        EXPECT_EQ(outcomeText(answer, before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

// The items of a modify, one table: 4102 compares only the values that
// came before it; 10046 = 4; 2231 records like 4012; the Oracle items and
// the SAP executable folder change nothing; a kind-2 data path records.
TEST_F(SapMaxDbInstanceSetterTest, ModifyItems) {
    // All rows of the table below work on this one instance, whose state carries over from row to
    // row.
    const uint64_t instance = createdMax1();
    // Looked up once, before the cases, since the checks and both inserts below need the
    // subclient's id and none of the modifies replaces the subclient.
    const uint64_t commandLine = commandLineOf(instance);
    // Starting values that differ from each other and from what the first case leaves. That case
    // sends compression location 2 alone and expects "2,0,-1": the 5 becomes 0 and the 9 becomes
    // -1. So the row is written whole, with defaults for what the request has not given so far,
    // and not merged with the stored one.
    sql("INSERT INTO APP_ArchConfig (appId, compressionLocation, value, networkThrottle) VALUES (?1, 1, 5, 9)",
        {static_cast<long long>(commandLine)});
    // Stored as 1 so that the 10046 case can be seen to turn it off. Were it missing, an expected
    // 0 could not be told apart as easily from a property that the request had created.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(?1, 'FailOverToSPdataPaths:1', 1, '1', 0, 0)",
        {static_cast<long long>(commandLine)});
    // One record shared by the data-path case, which captures it by reference and sends its bytes
    // with sizeof as the length. It therefore has to stay alive and unchanged until expectModifies
    // returns.
    AppToDataPathItem path;
    path.dataPathId = 78;
    // The kind sent, which is not the kind stored: the check at the end of the table finds 1 in
    // the row for a request that said 2.
    path.kind = 2;
    // The first argument makes a new request for each row; a row then adds its items, lists the
    // alert it expects and checks what was stored. The order of the rows counts. The first one
    // leaves "2,0,-1", so the second finds compression location 2 unchanged and reports the
    // throttle alone, from -1 to 7. Run by itself it would start from 1 and 9 and give another
    // alert. In that second row the throttle is sent before the compression location, since an
    // item that comes after 4102 is too late for it.
    expectModifies(
        [] { return maxdb(3); },
        {
            {"4102 alone compares the mode",
             [](RequestItems& r) { r.u32(itemId(Item::CompressionLocation), 2); },
             {
                 "alert 3021 condition 7 user 1",
                 "  530002F8 [Brankel] [Storage Policy]",
             },
             [&] { EXPECT_EQ(archConfigOf(commandLine), "2,0,-1"); }},
            {"15971 before 4102",
             [](RequestItems& r) { r.u32(itemId(Item::NetworkThrottle), 7).u32(itemId(Item::CompressionLocation), 2); },
             {
                 "alert 3021 condition 7 user 1",
                 "  530002FB [-1] [7]",
             },
             [&] { EXPECT_EQ(archConfigOf(commandLine), "2,0,7"); }},
            {"10046 = 4",
             [](RequestItems& r) { r.u32(itemId(Item::OracleOptionFlags), 4); },
             {
                 "alert 3021 condition 7 user 1",
                 "  5300020E [0]",
                 "  5300020D [0]",
             },
             [&] {
                 // The value 4 switches two settings in opposite directions, and the alert carries
                 // one line for each. The property for the log paths did not exist before and is
                 // created as 1.
                 EXPECT_EQ(subclientProperty(commandLine, "FailOverToSPLogPaths"), "1");
                 // The seeded 1 must now read 0, so the request turns this setting off and does
                 // not merely leave it alone. The property is written as 0 and not removed, for a
                 // missing one would not give that text.
                 EXPECT_EQ(subclientProperty(commandLine, "FailOverToSPdataPaths:1"), "0");
             }},
            {"2231 changes the policy",
             [](RequestItems& r) { r.u32(itemId(Item::StoragePolicy), 3); },
             {
                 "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 79",
                 "  530001FB [Gold Policy]",
             },
             [] {}},
            {"10045 the log backup streams",
             [](RequestItems& r) { r.u32(itemId(Item::LogBackupStreams), 4); },
             {
                 "alert 3021 condition 7 user 1",
                 "  5300020B [0] [4]",
             },
             [&] { EXPECT_EQ(subclientProperty(commandLine, "Log Backup Streams"), "4"); }},
            {"10011 and 10057 change nothing",
             [](RequestItems& r) { r.text(itemId(Item::OracleHome), "/ora").text(itemId(Item::SapExeFolder), "/exe"); },
             {},
             [&] {
                 // The expected alert list is empty as well, so these items are neither stored nor
                 // reported. The request itself is still a valid one: items that this handler has
                 // no use for do not make it fail.
                 EXPECT_EQ(instanceProperty(instance, "Oracle Home"), "");
                 // Looks at the instance's properties, the place where the create test finds the
                 // data home, so a value stored in the usual way would be seen here.
                 EXPECT_EQ(instanceProperty(instance, "SAP Exe Folder"), "");
             }},
            {"a kind-2 data path",
             [&](RequestItems& r) { r.add(itemId(Item::SubclientDataPath), &path, sizeof path); },
             {
                 "alert 3021 condition 7 user 1",
                 "  53000210 [0]",
             },
             [&] {
                 // The query fixes both the data path and the subclient, so it returns the row
                 // that this request made. The sweep shows the same row in full: kind=1, with
                 // copyId, archGroupId and flags all 0.
                 EXPECT_EQ(number("SELECT kind FROM APP_SubclientDataPath WHERE dataPathId = 78 AND subclientId = " +
                                  std::to_string(commandLine)),
                           1);
             }},
        });
}

// An instance without its command-line subclient: 2231 fails the request,
// 9061 and 4102 pass it over.
TEST_F(SapMaxDbInstanceSetterTest, AMissingCommandLineSubclient) {
    // A complete instance first; the next statement then takes away just the one thing under test.
    const uint64_t instance = createdMax1();
    // Removes the mark and leaves the subclient's row in place, so "missing" here means that the
    // handler cannot recognise it. The statement names no subclient and clears the mark
    // everywhere, which does no harm as max1 is the only instance that the test creates.
    sql("DELETE FROM APP_SubClientProp WHERE attrName = 'CommandLineSubclient'");
    // Items are held as a function because a request has to be started by maxdb before anything
    // can be added to it.
    struct Case {
        const char* name;
        std::function<void(RequestItems&)> items;
        uint32_t status;
    };
    // The policy cannot be set without a subclient to carry it, so its case answers status 0.
    // Encryption and compression location are skipped and the answer is still 1, so a client
    // cannot tell from the status that nothing was stored. The last test meets the same split when
    // it denies the reads that find the subclient: for the policy the whole request is undone, for
    // the other two the rest of the request goes on.
    const std::vector<Case> cases = {
        {"2231", [](RequestItems& r) { r.u32(itemId(Item::StoragePolicy), 3); }, 0},
        {"9061", [](RequestItems& r) { r.u32(itemId(Item::SubclientEncryption), 2); }, 1},
        {"4102", [](RequestItems& r) { r.u32(itemId(Item::CompressionLocation), 2); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new request for each case, so that no item is carried over. The failing policy item in
        // particular must not reach the two cases that are expected to succeed.
        RequestItems items = maxdb(3);
        c.items(items);
        // Must follow the case's own items, which sit between the start made by maxdb and this
        // end.
        end(items);
        const LegacyAnswer answer = send(items);
        // The failing request and the two that pass the subclient over are all answered with one
        // frame, so the client gets a reply in either case.
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        EXPECT_EQ(answer.reply.status(), c.status);
    }
    // Status 1 for 4102 does not mean that a row was written, so this looks for one. The subclient
    // is found by name, which works without the mark, and the empty text says that it has no
    // APP_ArchConfig row.
    EXPECT_EQ(archConfigOf(commandLineOf(instance)), "");
    // Covers all three requests at once. The create's own alerts were cleared in createdMax1, so
    // whatever stood here would come from a change reported but not made.
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// A create with its policy and data home, and a modify of the command-line
// subclient's items, each with its reads denied in turn: the failure
// answered and nothing kept, or the read passed over where the setter goes
// on without it.
TEST_F(SapMaxDbInstanceSetterTest, EachReadDeniedInTurn) {
    // The same data path as in ModifyItems, again sent as kind 2; the transcripts show the stored
    // row with kind=1.
    AppToDataPathItem path;
    path.dataPathId = 78;
    path.kind = 2;
    // A create for max1, sent again for every denied read. It can succeed as a whole run only
    // while no max1 exists, so each run has to start from the database as it was before the sweep.
    RequestItems create = maxdb(1);
    // The transcript falls into three parts. Denied reads 6 to 23 undo everything, as the instance
    // and its subclient are still being created. From read 24 on the instance stays: a failure
    // while the policy is set, such as read 27, answers status 0 but keeps the new rows. Read 37
    // belongs to the data home, and its failure is only logged, so the answer is status 1 with the
    // policy stored and the data home missing.
    create.u32(itemId(Item::StoragePolicy), 3).text(itemId(Item::SapDataHome), "/sapdb/data");
    end(create);
    // Puts six items into one request so that the transcript shows how a failure in one affects
    // the others. In a modify all items share one fate where a failure is fatal: rows: none then
    // holds for the items before it as well.
    RequestItems modify = maxdb(3);
    // The throttle has to come before the compression location, or the row would be stored without
    // the 7. Which item a read serves decides what its failure does. Read 11 serves the
    // compression location: its APP_ArchConfig row is left out and the rest is stored. Read 19
    // serves 10046 and read 34 the policy, and both undo the whole request. Reads 48 and 56 serve
    // encryption and the data path, and again only that one item is lost.
    modify.u32(itemId(Item::NetworkThrottle), 7)
        .u32(itemId(Item::CompressionLocation), 2)
        .u32(itemId(Item::OracleOptionFlags), 4)
        .u32(itemId(Item::StoragePolicy), 3)
        .u32(itemId(Item::SubclientEncryption), 2)
        .add(itemId(Item::SubclientDataPath), &path, sizeof path);
    // Closes the list before the sweep starts; the cases refer to this object and send it as it
    // stands.
    end(modify);
    // One scenario for the sweep, with the transcripts expected from it. The texts are compared
    // exactly, so a new, dropped or reordered read in the handler changes the numbering and needs
    // a new transcript.
    struct Case {
        const char* name;
        bool created;  // max1 stored first
        // A reference, not a copy: create and modify are locals of the test that are declared
        // before the table and live longer than it does. A temporary request must not be put here.
        const RequestItems& items;
        // Times are written as <time>, since they differ from run to run. Ids are not masked, so
        // 14 for the instance, 6 for the subclient and 32 for the backup set depend on what the
        // fixture has stored before the test.
        const char* outcome;
        // Null unless a case gives it, which leaves the write pass out. The modify has such a
        // text; the create has none and is swept for reads alone.
        const char* writes = nullptr;  // with each write refused in turn, where kept
    };
    // A line with + is a row that the request added and one with - a row that it removed, so a
    // changed row appears as a pair. Each denied read is listed with its table and then given in
    // full, as a difference from the whole run, or as equal to another entry. "As the whole run"
    // means that the failure left no trace at all, not even in the log. Reads 4 and 5 of both
    // cases just blank the client's or agent type's name in the audit.
    const Case cases[] = {
        {"a create", false, create, R"(whole, 37 reads:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=max1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=SAP Data Home attrType=1 attrVal=/sapdb/data created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for MaxDB)
  messageId=0x550000CF text=0x550000CF (max1)
  messageId=0x5300020A text=SAP data home changed from [] to [/sapdb/data]
alert alertId=3021 condition=7 whomId=1 comments=SAP data home changed from [] to [/sapdb/data]
  eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=11 sequence=1 text=/sapdb/data
log:
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [SAP data home changed from [] to [/sapdb/data]]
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
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (SAP for MaxDB)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 7 APP_JOVName: as read 6 APP_Client
read 8 APP_Application: as read 6 APP_Client
read 9 APP_Application: as read 6 APP_Client
read 10 APP_Application: as read 6 APP_Client
read 11 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 12 APP_Application: as read 6 APP_Client
read 13 APP_InstanceName: as read 6 APP_Client
read 14 APP_BackupSetName: as read 6 APP_Client
read 15 APP_BackupSetName: as read 6 APP_Client
read 16 APP_Application: as read 6 APP_Client
read 17 APP_BackupSetProp: as read 6 APP_Client
read 18 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [-1]
read 19 APP_SubClientProp: as read 18 APP_Application
read 20 APP_SubClientProp: as read 18 APP_Application
read 21 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Failed lookup; instance=14
read 22 APP_Application: as read 21 APP_InstanceName
read 23 APP_InstanceProp: as read 21 APP_InstanceName
read 24 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows:
+ APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=max1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: commandline subclient doesn't exists
read 25 APP_Application: as the whole run
read 26 APP_InstanceName: as the whole run
read 27 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows:
+ APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=max1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: commandline subclient doesn't exists
read 28 APP_InstanceName: as read 27 APP_Application
read 29 APP_Application: as read 27 APP_Application
read 30 APP_SubClientProp: as read 27 APP_Application
read 31 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows:
+ APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=max1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[0]
read 32 SMDataSetToSubClientMap: as the whole run
read 33 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 34 APP_AdvanceSettings: as the whole run
read 35 archGroup: as the whole run
read 36 archGroup: as the whole run
read 37 APP_InstanceProp:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=max1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Errorcode [-1] returned from setSAPDataHome
)"},
        {"a modify", true, modify, R"(whole, 62 reads:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=6 compressionLocation=2 value=0 networkThrottle=7
+ APP_SubClientProp id=2 componentNameId=6 attrName=FailOverToSPLogPaths attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=78 kind=1 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for MaxDB)
  messageId=0x550000CF text=0x550000CF (max1)
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [7]
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  messageId=0x530002FD text=Encryption changed from [None] to [Network and media]
  messageId=0x53000210 text=Data paths of the command-line subclient set
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]\nData paths of the command-line subclient set
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=4 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=Network and media
  eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=8 sequence=6
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]; Data paths of the command-line subclient set]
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
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (SAP for MaxDB)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Failed lookup; instance=0
read 7 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Error [-1] reading the instance: access to APP_Application.clientId is prohibited
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Failed lookup; instance=14
read 8 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Failed lookup; instance=14
read 9 APP_Application: as read 8 APP_InstanceName
read 10 APP_InstanceProp: as read 8 APP_InstanceName
read 11 APP_Application:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=2 componentNameId=6 attrName=FailOverToSPLogPaths attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=78 kind=1 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for MaxDB)
  messageId=0x550000CF text=0x550000CF (max1)
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  messageId=0x530002FD text=Encryption changed from [None] to [Network and media]
  messageId=0x53000210 text=Data paths of the command-line subclient set
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Fail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]\nData paths of the command-line subclient set
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=2 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=3 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=3 text=Network and media
  eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Unable to get appid for command line subclient.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]; Data paths of the command-line subclient set]
read 12 APP_Application: as the whole run
read 13 APP_InstanceName: as the whole run
read 14 APP_Application:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=2 componentNameId=6 attrName=FailOverToSPLogPaths attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=78 kind=1 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for MaxDB)
  messageId=0x550000CF text=0x550000CF (max1)
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  messageId=0x530002FD text=Encryption changed from [None] to [Network and media]
  messageId=0x53000210 text=Data paths of the command-line subclient set
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Fail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]\nData paths of the command-line subclient set
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=2 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=3 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=3 text=Network and media
  eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Unable to get appid for command line subclient.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]; Data paths of the command-line subclient set]
read 15 APP_InstanceName: as read 14 APP_Application
read 16 APP_Application: as read 14 APP_Application
read 17 APP_SubClientProp: as read 14 APP_Application
read 18 APP_ArchConfig: as the whole run
read 19 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Error getting applications: [-1].
read 20 APP_Application: as the whole run
read 21 APP_InstanceName: as the whole run
read 22 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Failed to get ApplicationId.
read 23 APP_InstanceName: as read 22 APP_Application
read 24 APP_Application: as read 22 APP_Application
read 25 APP_SubClientProp: as read 22 APP_Application
read 26 APP_SubClientProp:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=6 compressionLocation=2 value=0 networkThrottle=7
+ APP_SubClientProp id=2 componentNameId=6 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=78 kind=1 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for MaxDB)
  messageId=0x550000CF text=0x550000CF (max1)
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [7]
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  messageId=0x530002FD text=Encryption changed from [None] to [Network and media]
  messageId=0x53000210 text=Data paths of the command-line subclient set
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]\nData paths of the command-line subclient set
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=3 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=4 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=4 text=Network and media
  eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=8 sequence=5
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Unable to setFailOverToSPlogPaths for subclient 6 with error code -1
error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]; Data paths of the command-line subclient set]
read 27 APP_Application: the whole run but
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Unable to get appid for command line subclient.
read 28 APP_Application: as the whole run
read 29 APP_InstanceName: as the whole run
read 30 APP_Application: the whole run but
  + error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Unable to get appid for command line subclient.
read 31 APP_InstanceName: as read 30 APP_Application
read 32 APP_Application: as read 30 APP_Application
read 33 APP_SubClientProp: as read 30 APP_Application
read 34 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: commandline subclient doesn't exists
read 35 APP_Application: as the whole run
read 36 APP_InstanceName: as the whole run
read 37 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: commandline subclient doesn't exists
read 38 APP_InstanceName: as read 37 APP_Application
read 39 APP_Application: as read 37 APP_Application
read 40 APP_SubClientProp: as read 37 APP_Application
read 41 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[0]
read 42 SMDataSetToSubClientMap: as the whole run
read 43 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 44 APP_AdvanceSettings: as the whole run
read 45 archGroup: as the whole run
read 46 archGroup: as the whole run
read 47 archGroup: the whole run but
  -   messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  +   messageId=0x530001FB text=Log storage policy set to []
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]\nData paths of the command-line subclient set
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to []\nEncryption changed from [None] to [Network and media]\nData paths of the command-line subclient set
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=4 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=4
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]; Data paths of the command-line subclient set]
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to []; Encryption changed from [None] to [Network and media]; Data paths of the command-line subclient set]
read 48 APP_Application: the whole run but
  - + APP_SubClientProp id=3 componentNameId=6 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  -   messageId=0x530002FD text=Encryption changed from [None] to [Network and media]
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]\nData paths of the command-line subclient set
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nData paths of the command-line subclient set
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=None
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=Network and media
  -   eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=8 sequence=6
  +   eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=8 sequence=5
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]; Data paths of the command-line subclient set]
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Unable to get appid for command line subclient.
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Data paths of the command-line subclient set]
read 49 APP_Application: as the whole run
read 50 APP_InstanceName: as the whole run
read 51 APP_Application: the whole run but
  - + APP_SubClientProp id=3 componentNameId=6 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  -   messageId=0x530002FD text=Encryption changed from [None] to [Network and media]
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]\nData paths of the command-line subclient set
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nData paths of the command-line subclient set
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=None
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=Network and media
  -   eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=8 sequence=6
  +   eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=8 sequence=5
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]; Data paths of the command-line subclient set]
  + error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Unable to get appid for command line subclient.
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Data paths of the command-line subclient set]
read 52 APP_InstanceName: as read 51 APP_Application
read 53 APP_Application: as read 51 APP_Application
read 54 APP_SubClientProp: as read 51 APP_Application
read 55 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=3 componentNameId=6 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
read 56 APP_Application: the whole run but
  - + APP_SubclientDataPath id=1 subclientId=6 dataPathId=78 kind=1 copyId=0 archGroupId=0 flags=0
  -   messageId=0x53000210 text=Data paths of the command-line subclient set
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]\nData paths of the command-line subclient set
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]
  -   eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=8 sequence=6
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]; Data paths of the command-line subclient set]
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]]
read 57 APP_Application: as the whole run
read 58 APP_InstanceName: as the whole run
read 59 APP_Application: the whole run but
  - + APP_SubclientDataPath id=1 subclientId=6 dataPathId=78 kind=1 copyId=0 archGroupId=0 flags=0
  -   messageId=0x53000210 text=Data paths of the command-line subclient set
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]\nData paths of the command-line subclient set
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]
  -   eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=8 sequence=6
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]; Data paths of the command-line subclient set]
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]]
read 60 APP_InstanceName: as read 59 APP_Application
read 61 APP_Application: as read 59 APP_Application
read 62 APP_SubClientProp: as read 59 APP_Application
)",
         R"(whole, 6 writes:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=6 compressionLocation=2 value=0 networkThrottle=7
+ APP_SubClientProp id=2 componentNameId=6 attrName=FailOverToSPLogPaths attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=78 kind=1 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for MaxDB)
  messageId=0x550000CF text=0x550000CF (max1)
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [7]
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  messageId=0x530002FD text=Encryption changed from [None] to [Network and media]
  messageId=0x53000210 text=Data paths of the command-line subclient set
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]\nData paths of the command-line subclient set
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=4 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=Network and media
  eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x53000210 argumentType=8 sequence=6
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]; Data paths of the command-line subclient set]
writes 1:
answer: legacy, result 1
status code 0 request 0x29: 0x00000013
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error ArchiveManagerOQ: write refused
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Errorcode [19] returned from createArchConfig.
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Unable to setFailOverToSPlogPaths for subclient 6 with error code 19
error EvSubClient::addStoragePoliciesForSubclient: Failed to set data archive group for ApplicationId, error [19]
writes 2:
answer: legacy, result 1
status code 0 request 0x29: 0x00000013
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Unable to setFailOverToSPlogPaths for subclient 6 with error code 19
error EvSubClient::addStoragePoliciesForSubclient: Failed to set data archive group for ApplicationId, error [19]
writes 3:
answer: legacy, result 1
status code 0 request 0x29: 0x00000013
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvSubClient::addStoragePoliciesForSubclient: Failed to set data archive group for ApplicationId, error [19]
writes 4:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=6 compressionLocation=2 value=0 networkThrottle=7
+ APP_SubClientProp id=2 componentNameId=6 attrName=FailOverToSPLogPaths attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for MaxDB)
  messageId=0x550000CF text=0x550000CF (max1)
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [7]
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  messageId=0x530002FD text=Encryption changed from [None] to [Network and media]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=4 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=Network and media
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error CWorkQueueRequest: Work item [5] for client [5] not queued: write refused
error EvSubClient::addStoragePoliciesForSubclient: Unable to push firewall config to client[5]
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Unable to updateSCdataPaths for cmdline subclient 6
error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]]
writes 5:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=6 compressionLocation=2 value=0 networkThrottle=7
+ APP_SubClientProp id=2 componentNameId=6 attrName=FailOverToSPLogPaths attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for MaxDB)
  messageId=0x550000CF text=0x550000CF (max1)
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [7]
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  messageId=0x530002FD text=Encryption changed from [None] to [Network and media]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=4 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=Network and media
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Unable to updateSCdataPaths for cmdline subclient 6
error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]]
writes 6:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=79 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=6 compressionLocation=2 value=0 networkThrottle=7
+ APP_SubClientProp id=2 componentNameId=6 attrName=FailOverToSPLogPaths attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for MaxDB)
  messageId=0x550000CF text=0x550000CF (max1)
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [7]
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  messageId=0x530002FD text=Encryption changed from [None] to [Network and media]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=79 whomId=1 comments=Compression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [7]\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Gold Policy]\nEncryption changed from [None] to [Network and media]
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=4 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=5 text=Network and media
log:
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPforMAXDBInstanceProperties: Unable to updateSCdataPaths for cmdline subclient 6
error EvAlertEx: Alert [3021] condition [7] client [5] agent [79] user [1] [Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [7]; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Gold Policy]; Encryption changed from [None] to [Network and media]]
)"},
    };
    // The create is run first and must leave no max1 behind, or the create inside createdMax1
    // would be refused for the modify case. Both transcripts show instance 14 and subclient 6, so
    // the second case starts from the same database as the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Done before the sweep object exists and outside the function that is swept, so none of
        // the reads counted for the modify belong to this create. The difference in rows then
        // starts from a stored max1, which is why the subclient appears as a changed row and not
        // as a new one.
        if (c.created) createdMax1();
        // A sweep of its own for each case, as the numbering starts again at read 1 and the state
        // to return to differs: without max1 for the create, with it for the modify.
        DeniedReadsSweep sweep;
        // The part that is repeated. It gives back the text of the answer alone; the rows, records
        // and log in the transcripts are added by the sweep. Everything it changes must lie in
        // what the sweep can restore, because each run has to begin where the first one did.
        const auto run = [&] {
            // The same closed list goes out each time, so the denied access is the one thing that
            // differs between two runs.
            const LegacyAnswer answer = send(c.items);
            return legacyAnswerText(answer.result, answer.reply);
        };
        // Compares the undisturbed run and all denied ones in a single text: 37 reads for the
        // create and 62 for the modify. The undisturbed part is a check in its own right, since it
        // fixes the complete set of rows, audit details and alert lines that the request produces
        // when nothing goes wrong.
        EXPECT_EQ(sweep.everyRead(run), c.outcome);
        // Skips the second pass for a case without a text, which would otherwise hand a null
        // pointer to the comparison.
        if (c.writes) {
            // Entry N refuses write N and the ones after it. With writes 1 refused, the
            // APP_ArchConfig row, the fail-over property and the policy all report error 19; with
            // writes 2 the last two do, with writes 3 the policy alone. The policy's failure ends
            // the request, so the first three entries keep nothing. From writes 4 on the policy is
            // stored and the answer is status 1, and just the later rows are lost: the queued work
            // item, the encryption property and the data path, then one fewer with each entry.
            EXPECT_EQ(sweep.everyWrite(run), c.writes);
        }
    }
}

}  // namespace sap_maxdb_instance_setter_test
