/*
 * Checks what the onControlInstance request does when an instance of an agent is deleted,
 * deconfigured or configured again: the reply, the changed rows, the audits and events, and the
 * error lines. Apart from one test of message texts, each test seeds a database through the
 * fixture, builds request items with the two helpers below and sends them through the fixture's
 * calls. In the long expected texts a line with "-" is a row that went and one with "+" a row that
 * came, so an updated row shows as a pair. Cases looped over inside one test share its database
 * and run in order, so a later case stands on what earlier ones left. The tests that deny reads or
 * refuse writes in turn start every run from the same state instead.
 */
#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/ControlFrame.h"
#include "platform/event/MessageCatalogue.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/support/DeletionFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace instance_deletion_test {

using Statuses = std::vector<std::pair<uint32_t, std::string>>;

// Renders a catalogue message with an empty argument list, so an expected reply comes from the
// catalogue and does not repeat its wording here. It suits messages whose text takes no arguments.
std::string text(unsigned long messageId) { return MessageCatalogue::render(messageId, ArgumentInfo()); }

// Builds the four items that address an instance: client, agent type, instance and the operation
// wanted. Deleting, configuring and deconfiguring differ only in the last item, which is why all
// the requests of these tests come from here. No value is checked, so a test can also ask for
// instance 0.
RequestItems instanceOperation(unsigned long client, unsigned long type, unsigned long instance,
                               unsigned long operation) {
    RequestItems items;
    // Each u32 call hands back the items object, which lets the four entries be chained; they are
    // added in the order client, agent, instance, operation.
    items.u32(itemId(Item::ClientEntry), client)
        .u32(itemId(Item::AgentEntry), type)
        .u32(itemId(Item::InstanceEntry), instance)
        .u32(itemId(Item::Operation), operation);
    return items;
}

// Operation 2 is the deletion: the handler's log names it OPERATION_DELETE when such a request
// carries instance 0.
RequestItems deleteInstance(unsigned long client, unsigned long type, unsigned long instance) {
    return instanceOperation(client, type, instance, 2);
}

// alpha's Oracle agent: its own instance 102 holds backup sets 206 and 207
// (subclients 2060, 2061, 2070, 2071); its default instance holds 204 and 205.
const unsigned long kInstance = 102;

// Adds to the common deletion world the rows that make an instance deletion visible: job and
// Oracle records on both sides of the boundary between instance 102 and its default sibling, and
// reference times that can be seen to change. The data migrator is left to the tests that need it,
// as its rows would otherwise stand in every test's database.
class InstanceDeletionTest : public DeletionFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first. The UPDATE below changes rows that must already
        // exist; run earlier, it would match none and report nothing, and the later checks of
        // refTime would fail far from the cause.
        DeletionFixture::SetUp();
        // Ended jobs and Oracle records of the instance and of its default sibling.
        sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (80, 2, 2061), (81, 2, 2051)");
        // Objects 1 and 2 belong to instance 102, one under each of its backup sets (subclients
        // 2061 and 2071). Object 3 belongs to the default instance 1 and has to outlive the
        // deletion.
        sql("INSERT INTO OracleObjects (objId, instId, subClientId, type) VALUES (1, 102, 2061, 1), "
            "(2, 102, 2071, 5), (3, 1, 2051, 5)");
        // Both rows start from the same nonzero time, so a reset to 0 can be told from a row left
        // alone. Row 1 is the default instance, which alpha's Oracle agent uses; row 104 is an
        // instance of client 6 and serves as the control.
        sql("UPDATE APP_InstanceName SET refTime = 1700000000 WHERE id IN (1, 104)");
    }

    // alpha's data migrator (58) with its archive instance 141: backup set 310
    // holds the default subclient 3100 and 3101, both writing to policy 9.
    static constexpr unsigned long kMigrator = 58, kArchive = 141;
    // Seeds from the outside in: agent type, agent, instance, backup set, storage policy and then
    // the subclients that refer to them. The type's name is needed as well, as the expected audits
    // print "Data Migrator" for agent 58.
    void seedDataMigrator() {
        sql("INSERT INTO APP_jOVType (type, name) VALUES (58, 'Data Migrator')");
        seedAgent(kAlpha, kMigrator);
        seedInstance(kArchive, "archive");
        seedBackupSet(310, "defaultArchiveSet");
        seedStoragePolicy(9, "Archive Policy");
        // The default subclient starts with status 8 and the other with 0. Deconfiguring adds 4 to
        // each, giving 12 and 4, and configuring again takes the 4 away, so the pair shows that
        // the 8 is kept through both steps.
        seedSubclient(kAlpha, kMigrator, kArchive, 310, "default").id(3100).status(8).dataPolicy(9);
        // Both subclients need a policy from the start: one with dataArchGrpID 0 is enough to make
        // configuring the instance fail, and a later case clears it on 3100 for just that purpose.
        seedSubclient(kAlpha, kMigrator, kArchive, 310, "data").id(3101).dataPolicy(9);
    }

    // Sends the deletion of instance 102 and gives back the bare reply. The user can be changed so
    // that the same request can be tried without the rights for it.
    Reply deleteOwnInstance(uint32_t user = kAdmin) {
        return control("onControlInstance", deleteInstance(kAlpha, kOracle, kInstance), user);
    }
};

// Runs the plain deletion and looks at it twice: once as the full text of everything that changed,
// and once through separate checks that say which rule was broken when the text differs. The
// second half guards the borders of the deletion, towards the default instance of the same agent
// and towards another client.
TEST_F(InstanceDeletionTest, RemovesOnlyTheInstancesRows) {
    // The snapshot must be taken before the request, since changesTo compares it with a second one
    // taken afterwards.
    RowSnapshot before = RowSnapshot::take();
    const Ran run = ran("onControlInstance", deleteInstance(kAlpha, kOracle, kInstance));
    EXPECT_EQ(statuses(run.answer.reply), (Statuses{{1, ""}}));
    // Four subclients go, 2060, 2061, 2070 and 2071, each with its content, property and archive
    // file row; job 80 and Oracle objects 1 and 2 go with them. Two changes are not removals: the
    // default instance's refTime returns to 0, and one work queue item for client 5 is added. The
    // name row of instance 102 is not among the changes, so it stays. An extra or absent row
    // anywhere in the compared tables makes the text differ.
    EXPECT_EQ(run.outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2060 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2061 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2070 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2071 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=13 ownerKind=4 ownerId=2060 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=14 ownerKind=4 ownerId=2061 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=15 ownerKind=4 ownerId=2070 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=16 ownerKind=4 ownerId=2071 contentKind=0 contentType=1 path=/data modified=0
- APP_InstanceName id=1 name=<default> refTime=1700000000 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=1 name=<default> refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=13 componentNameId=2060 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=14 componentNameId=2061 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=15 componentNameId=2070 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=16 componentNameId=2071 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
- JMJobStats jobId=80 halvornId=2 appId=2061 opType=0 status=0
- OracleObjects objId=1 parentId=0 instId=102 subClientId=2061 type=1
- OracleObjects objId=2 parentId=0 instId=102 subClientId=2071 type=5
- archFile id=2060 halvornId=2 appId=2060 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2061 halvornId=2 appId=2061 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2070 halvornId=2 appId=2070 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2071 halvornId=2 appId=2071 jobId=0 archGroupId=0 fileType=0 cTime=0
records:
audit operation=0x540000E7 userId=1 entityType=5 entityId=102 text=0x540000E7
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (instance-1)
event severity=1 messageId=0x23000021 detail2=256 text=The instance [instance-1] was deleted.
)");
    RowChanges changes = before.changesTo(RowSnapshot::take());
    // Each table is paired with a mark that every row removed from it must contain. The rows of
    // the default instance carry other numbers: a removed job 81, for example, would read
    // appId=2051 and fail the search for 2061.
    const std::vector<std::pair<const char*, const char*>> removed = {
        {"APP_Application", "102"}, {"JMJobStats", "2061"}, {"OracleObjects", "102"}};
    for (const auto& [table, mark] : removed) {
        // Without this check the loop below would pass when nothing had been removed, as it would
        // have no rows to look at.
        EXPECT_FALSE(changes.removedFrom(table).empty()) << table << "\n" << changes.describe();
        for (const std::string& row : changes.removedFrom(table))
            EXPECT_NE(row.find(mark), std::string::npos) << table << ": " << row;
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE instance = 102"), 0);
    // Alpha's Oracle agent had eight subclients, four in each instance, so four must be left once
    // those of instance 102 are gone.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE clientId = 5 AND appTypeId = 22"), 4);
    // Instance 104 is on client 6 and uses the same fixture data; its four subclients show that
    // the deletion stays within the client named in the request.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE clientId = 6 AND instance = 104"), 4);
    EXPECT_EQ(number("SELECT COUNT(*) FROM JMJobStats WHERE appId = 2051"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM OracleObjects WHERE instId = 1"), 1);
    // The reference time starts again for alpha's Oracle instances only.
    EXPECT_EQ(number("SELECT refTime FROM APP_InstanceName WHERE id = 1"), 0);
    // Row 104 keeps the time given to it in SetUp, while row 1 above is back at 0.
    EXPECT_EQ(number("SELECT refTime FROM APP_InstanceName WHERE id = 104"), 1700000000);
    // The same audit as in the text above, in the short form: operation, user, then entity type
    // and id, so 5:102 is instance 102. The indented lines are its details in order, from the
    // client through the agent to the instance.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "540000E7 user 1 entity 5:102",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Oracle)",
                                    "  550000CF 0 0 0x550000CF (instance-1)",
                                }));
    EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                    "1 23000021 0 256 The instance [instance-1] was deleted.",
                                }));
}

// Each case puts one obstacle in the way of the same deletion and expects a refusal that leaves
// the database as it was. The first two let the work get under way before it fails, which tests
// the rollback; the others are refused for rights, for a running job or for a job manager that
// does not answer.
TEST_F(InstanceDeletionTest, FailuresAndRefusalsChangeNothing) {
    // A case is a set of statements that changes the world, the user who asks and the reply
    // expected. The rows are not independent: trigger "keep" is made by the first, replaced by the
    // second and dropped by the third, so moving or removing one means looking at the statements
    // of the next.
    struct Case {
        const char* what;
        // Run in order before the request. Job 50 needs both of its statements: a row in JMJobInfo
        // makes it a running job and the one in JMJobStats ties it to subclient 2070. Job 80 of
        // SetUp has only a JMJobStats row and does not stop a deletion.
        std::vector<const char*> setUp;
        uint32_t user;
        std::string reply;  // empty: the rights checker's own text
    } cases[] = {
        {"a subclient row cannot be removed late in the chain",
         {"CREATE TRIGGER keep BEFORE DELETE ON APP_Application WHEN OLD.id = 2071 BEGIN SELECT RAISE(ABORT, "
          "'kept'); END"},
         kAdmin,
         text(Msg::GUIMSG_DELETE_SOME_ARCH_DATA)},
        {"the client update cannot be queued",
         {"DROP TRIGGER keep",
          "CREATE TRIGGER keep BEFORE INSERT ON APP_WorkQueue BEGIN SELECT RAISE(ABORT, 'kept'); END"},
         kAdmin,
         text(Msg::GUIMSG_APPMGR_DEL_INSTANCE)},
        {"no rights", {"DROP TRIGGER keep"}, kAlice, ""},
        {"a job of the instance runs",
         {"INSERT INTO JMJobInfo (jobId, halvornId) VALUES (50, 2)",
          "INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (50, 2, 2070)"},
         kAdmin,
         text(Msg::GUIMSG_APPMGR_DEL_INSTANCE_JOBS)},
        {"the job manager cannot be reached",
         {"ALTER TABLE JMJobInfo RENAME TO JMJobInfoAside"},
         kAdmin,
         text(Msg::GUIMSG_APPMGR_DEL_INSTANCE_JM)},
    };
    // Nothing is put back between cases. Job 50 is still there when the last case renames
    // JMJobInfo, and the reply expected then is the one for the job manager, not the one for
    // running jobs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The statements run outside the call that watches for changes, so the obstacles
        // themselves do not count as changes made by the request.
        for (const char* statement : c.setUp) sql(statement);
        // The request is passed as a function so that the helper can look at the database on both
        // sides of it.
        expectRefusedUnchanged([&] { return deleteOwnInstance(c.user); }, c.reply);
    }
}

// Deletes one of two instances of agent type 4 and expects its backup records to go with it, down
// to the file records that know their instance only through a parent row.
TEST_F(InstanceDeletionTest, SqlServerInstanceTakesItsBackupRecords) {
    seedAgent(5, 4);
    seedInstance(110, "sql-a");
    seedInstance(111, "sql-b");
    // Both subclients are placed in backup set 0. The run logs twice that it could not tell
    // whether this is the default set, and still deletes the instance and answers 1; the log lines
    // are part of the expected text.
    seedSubclient(5, 4, 110, 0, "default").id(1100).status(8);
    seedSubclient(5, 4, 111, 0, "default").id(1110).status(8);
    // One backup record for each instance, so that the removal of the first can be told from a
    // clearing of the whole table.
    sql("INSERT INTO sqldbbackupinfo (id, instanceId, type) VALUES (1, 110, 'D'), (2, 111, 'D')");
    // A file record names no instance, only its backup record: file 1 leads to backup 1 and so to
    // instance 110, file 2 to backup 2 and instance 111. The deletion has to follow that link, and
    // has to use it while backup 1 can still be found.
    sql("INSERT INTO sqlfileBackupinfo (id, sqlDBbackupinfoId) VALUES (1, 1), (2, 2)");
    const Ran run = ran("onControlInstance", deleteInstance(kAlpha, 4, 110));
    EXPECT_EQ(statuses(run.answer.reply), (Statuses{{1, ""}}));
    // The audit here is on the agent, entity 4:4, with an empty agent name and no instance line,
    // unlike the Oracle deletion, whose audit is on the instance. The event still names the
    // instance, sql-a. One subclient, one backup record and its file record go, and one work queue
    // item is added.
    EXPECT_EQ(run.outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=1100 clientId=5 appTypeId=4 instance=110 backupSet=0 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
- sqldbbackupinfo id=1 instanceId=110 sqlNameId=0 dbId=0 type=D jobId=0 backupFinishTime=0 backupKind=1 appId=0
- sqlfileBackupinfo id=1 sqlDBbackupinfoId=1 sqlNameFgId=0 sqlNamePhyId=0 sqlNameLogId=0 type=0 pageSize=0
records:
audit operation=0x540000E7 userId=1 entityType=4 entityId=4 text=0x540000E7
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
event severity=1 messageId=0x23000021 detail2=256 text=The instance [sql-a] was deleted.
log:
error removeAllAppIds: Failed to determine if the backupset is default for appId [2:5:4:110:0:1100] ErrorString [entity error -1]
error removeAllAppIds: Failed to determine if the backupset is default for appId [2:5:4:110:0:1100] ErrorString [entity error -1]
)");
    // When one row is left, group_concat gives just its id, so one comparison shows both that
    // record 1 went and that record 2 stayed.
    EXPECT_EQ(number("SELECT group_concat(id) FROM sqldbbackupinfo"), 2);
    EXPECT_EQ(number("SELECT group_concat(id) FROM sqlfileBackupinfo"), 2);
    // Subclient 1110 of the sibling instance 111 is what remains of agent type 4.
    EXPECT_EQ(number("SELECT group_concat(id) FROM APP_Application WHERE appTypeId = 4"), 1110);
}

// Instances of agents with rows of their own: each goes with those rows
// only, its sibling instance stays, and the event names an instance or a
// partition.
TEST_F(InstanceDeletionTest, AgentKinds) {
    // One row for each kind of agent, giving the agent type, two instance ids and what must be
    // seen afterwards. The endpoint row points its instance at client group 9 while the table of
    // groups stays empty, so the deletion must succeed without finding the group. The partition
    // row differs in its event: message 2300017C in place of 23000021.
    struct Case {
        const char* what;
        unsigned long type;
        const char* typeName;
        // The first is deleted and the second must stay. The ids differ from case to case because
        // all cases fill the same database, and because the subclient ids are derived from them.
        unsigned long own, sibling;
        // Null when the agent kind has no rows of its own to seed; the field after it is then null
        // too, and the check of what is left is skipped.
        const char* setUp;
        const char* left;  // what must be left of the agent's own rows
        // Compared with the number that the query above gives. For Oracle RAC it is the id of the
        // node row left, 2, and for the endpoint a count of client groups, 0. It is not read when
        // there is no query.
        long long expected;
        // Compared whole and in order, so an additional audit or event fails the case as much as
        // an absent one.
        std::vector<std::string> audits, events;
    } cases[] = {
        {"an Oracle RAC instance takes its nodes",
         80,
         "Oracle RAC",
         120,
         121,
         "INSERT INTO APP_OracleRacInstance (id, instaceId, clientId) VALUES (1, 120, 5), (2, 121, 5)",
         "SELECT group_concat(id) FROM APP_OracleRacInstance",
         2,
         {
             "540000E7 user 1 entity 5:120",
             "  550000CA 0 0 0x550000CA (alpha)",
             "  550000CE 0 0 0x550000CE (Oracle RAC)",
             "  550000CF 0 0 0x550000CF (own)",
         },
         {
             "1 23000021 0 256 The instance [own] was deleted.",
         }},
        {"an endpoint instance whose client group is gone",
         127,
         "Endpoint",
         130,
         131,
         "INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal) VALUES (130, 'Associated "
         "Client Group', 7, '9')",
         "SELECT COUNT(*) FROM APP_ClientGroup",
         0,
         {
             "540000E7 user 1 entity 5:130",
             "  550000CA 0 0 0x550000CA (alpha)",
             "  550000CE 0 0 0x550000CE (Endpoint)",
             "  550000CF 0 0 0x550000CF (own)",
         },
         {
             "1 23000021 0 256 The instance [own] was deleted.",
         }},
        {"a partition",
         51,
         "Partitioned Database",
         140,
         141,
         nullptr,
         nullptr,
         0,
         {
             "540000E7 user 1 entity 5:140",
             "  550000CA 0 0 0x550000CA (alpha)",
             "  550000CE 0 0 0x550000CE (Partitioned Database)",
             "  550000CF 0 0 0x550000CF (own)",
         },
         {
             "1 2300017C 0 256 The partition [own] was deleted.",
         }},
        {"an instance of the agent whose clients join availability groups",
         53,
         "Availability Group",
         150,
         151,
         nullptr,
         nullptr,
         0,
         {
             "540000E7 user 1 entity 5:150",
             "  550000CA 0 0 0x550000CA (alpha)",
             "  550000CE 0 0 0x550000CE (Availability Group)",
             "  550000CF 0 0 0x550000CF (own)",
         },
         {
             "1 23000021 0 256 The instance [own] was deleted.",
         }},
    };
    // Every case seeds its agent and two instances, deletes one of them and then looks at the
    // subclients, the agent's own rows and the records. The seeding has to be finished before the
    // records are forgotten and the request sent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seedAgent(5, c.type);
        // The second parameter is bound once and used for both name and displayName. The expected
        // audits print this name in their agent line.
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (?1, ?2, ?2)", {c.type, c.typeName});
        seedInstance(c.own, "own");
        seedInstance(c.sibling, "sibling");
        // Subclient ids are ten times the instance id, so instance 120 gets subclient 1200 and its
        // sibling 121 gets 1210. This keeps them apart between cases as long as the instance ids
        // differ. Each instance has a single default subclient, in backup set 0.
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (?2 * 10, 5, ?1, ?2, 0, 'default', 8), (?3 * 10, 5, ?1, ?3, 0, 'default', 8)",
            {c.type, c.own, c.sibling});
        if (c.setUp) sql(c.setUp);
        // Audits and events add up over the cases of the loop. Clearing them here leaves just
        // those of the request below for the exact comparisons at the end.
        forgetRecords();
        EXPECT_EQ(statuses(control("onControlInstance", deleteInstance(kAlpha, c.type, c.own))), (Statuses{{1, ""}}));
        // Each instance has one subclient, so the list of instances left for this agent type is a
        // single number, the sibling's id. If the sibling's subclient had gone too, or the deleted
        // one had stayed, the list would not be that number.
        EXPECT_EQ(number("SELECT group_concat(instance) FROM APP_Application WHERE appTypeId = ?1", {c.type}),
                  static_cast<long long>(c.sibling));
        // The partition and the availability group agent have no rows of their own and so no query
        // to run.
        if (c.left) {
            EXPECT_EQ(number(c.left), c.expected);
        }
        EXPECT_EQ(recordedAudits(), c.audits);
        EXPECT_EQ(recordedEvents(), c.events);
    }
}

// Looks the ids up directly and needs no database, hence a plain TEST without the fixture. A
// lookup that finds no entry returns null, which here fails the test and prints the id in
// hexadecimal.
TEST(InstanceControlTexts, EveryReplyAndEventHasItsText) {
    // The last two ids are the events of a deleted instance and a deleted partition, which the
    // tests above compare as text. An id for a new reply or event of the instance request belongs
    // in this list too.
    for (unsigned long id : {0x23000096ul, 0x23000097ul, 0x23000098ul, 0x2300009Ful, 0x2300050Bul, 0x230004F6ul,
                             0x230004F7ul, 0x23000021ul, 0x2300017Cul})
        EXPECT_NE(MessageCatalogue::find(id), nullptr) << std::hex << id;
}

// An instance of an agent that is one instance goes as that agent, with the
// agent deletion's own replies.
TEST_F(InstanceDeletionTest, AgentOfOneInstanceGoesAsTheAgent) {
    // Agent type 601 is seeded with one subclient under instance 1, the default instance. The
    // request below is the ordinary deletion of an instance; the agent type decides that the whole
    // agent goes.
    seedAgent(5, 601);
    seedSubclient(5, 601, 1, 0, "default").id(6010).status(8);
    Reply asInstance = control("onControlInstance", deleteInstance(kAlpha, 601, 1));
    EXPECT_EQ(statuses(asInstance), (Statuses{{1, ""}}));
    // Deleting an ordinary instance leaves its agent in place. Here the agent's own row must go
    // along with its subclients.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_JOVName WHERE appTypeId = 601"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE appTypeId = 601"), 0);
    // The event is the agent's, 2300001F, not the instance's 23000021. This test gives type 601 no
    // name, and the brackets of the expected text are empty.
    EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                    "1 2300001F 0 256 Agent [] deleted.",
                                }));
    // Two other agents of client 5 remain, which shows that the removal was limited to type 601
    // and did not take in the whole client.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_JOVName WHERE clientId = 5"), 2);
}

// A data-migrator instance is deconfigured, configured again and deleted
// through the instance's control request: a deconfigured instance and its
// subclients read as deleted, configured again they do not, a subclient
// without a storage policy keeps the instance from being configured, and a
// deletion deconfigures the instance first. Configuring another agent's
// instance is not available; a deletion that names no instance is refused.
TEST_F(InstanceDeletionTest, ADataMigratorInstanceIsConfiguredDeconfiguredAndDeleted) {
    // The whole life of instance 141 is told by the cases below, so the seeding happens once and
    // each case takes up the state that the one before it left.
    seedDataMigrator();
    // One step of the story: a change made to the database beforehand, the request, and the full
    // text of the outcome. A step that is refused expects "rows: none", which also means that the
    // next step starts from the same state.
    struct Case {
        const char* name;
        // Brings about the condition the step is about, or undoes that of an earlier step; empty
        // when the state already fits.
        std::function<void()> world;
        RequestItems items;
        const char* outcome;
    };
    // The Deleted property keeps a history: a row with modified=0 holds the value in force.
    // Deconfiguring adds row 1 with value 1; configuring stamps row 1 as modified and adds row 2
    // with 0; the deletion stamps row 2 and adds row 3 with 1. Configuring leaves the Deleted Time
    // properties 33 and 34 alone, and the deletion removes them. The ids in the texts follow from
    // this order, so a case added in between can shift those that come after it.
    const Case cases[] = {
        {"configuring another agent's instance", [] {},
         instanceOperation(kAlpha, kOracle, kInstance, OPERATION_CONFIGURE), R"(answer: legacy, result 0
status code 0 request 0x4D: The operation OPERATION_CONFIGURE is not available for this entity on this server.
rows: none
records: none
log:
error ::onControlInstance: Operation [OPERATION_CONFIGURE] is not available
)"},
        {"deconfigured", [] {}, instanceOperation(kAlpha, kMigrator, kArchive, OPERATION_DECONFIGURE),
         R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=3100 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=3101 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=3100 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=12 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=3101 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=1 componentNameId=141 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=33 componentNameId=3100 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=34 componentNameId=3101 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E6 userId=1 entityType=4 entityId=58 text=0x540000E6
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Migrator)
)"},
        {"not configured again while a subclient has no storage policy",
         [] { sql("UPDATE APP_Application SET dataArchGrpID = 0 WHERE id = 3100"); },
         instanceOperation(kAlpha, kMigrator, kArchive, OPERATION_CONFIGURE), R"(answer: legacy, result 0
status code 0 request 0x4D: The instance could not be configured.
rows: none
records: none
log:
error EvAppMgr::FSDMInstanceConfigDeconfig: SetStoragePolicy(5, 58, 141) failed, errCode[524289]
error ::onControlInstance: Error Reconfiguring Instance[141]
)"},
        {"configured again", [] { sql("UPDATE APP_Application SET dataArchGrpID = 9 WHERE id = 3100"); },
         instanceOperation(kAlpha, kMigrator, kArchive, OPERATION_CONFIGURE), R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=3100 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=12 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=3101 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=3100 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=3101 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=1 componentNameId=141 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=1 componentNameId=141 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=2 componentNameId=141 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
        {"a deletion that names no instance", [] {}, deleteInstance(kAlpha, kMigrator, 0), R"(answer: legacy, result 0
status code 0 request 0x4D: The instance could not be deleted.
rows: none
records: none
log:
error ::onControlInstance: Operation [OPERATION_DELETE] names no instance
)"},
        {"not deleted when it cannot be deconfigured",
         [] {
             // The trigger acts on updates and not on deletes, so what it stops is the
             // deconfiguring that a deletion of this kind begins with. The expected reply says
             // that the instance was therefore not deleted, and no row is changed, not even those
             // of subclient 3100. The next case drops the trigger, as it would be stopped in the
             // same way.
             sql("CREATE TRIGGER refused BEFORE UPDATE ON APP_Application WHEN NEW.id = 3101 BEGIN SELECT "
                 "RAISE(ABORT, 'kept'); END");
         },
         deleteInstance(kAlpha, kMigrator, kArchive), R"(answer: legacy, result 0
status code 0 request 0x4D: The instance could not be deconfigured, so it was not deleted.
rows: none
records: none
log:
error EvAppMgr::FSDMInstanceConfigDeconfig: De-ConfigInstance(141) failed, errCode[19]
error ::onControlInstance: Errorcode [0] returned from FSDM Instance Deconfigure. Aborting Delete.
)"},
        {"deleted, deconfigured first", [] { sql("DROP TRIGGER refused"); },
         deleteInstance(kAlpha, kMigrator, kArchive), R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=3100 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=3101 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=2 componentNameId=141 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=141 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=3 componentNameId=141 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=33 componentNameId=3100 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
- APP_SubClientProp id=34 componentNameId=3101 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540000E7 userId=1 entityType=4 entityId=58 text=0x540000E7
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Migrator)
event severity=1 messageId=0x23000021 detail2=256 text=The instance [archive] was deleted.
)"},
    };
    // In the last case the removed subclients are listed with status 8 and 0, although they were
    // deconfigured on the way. The outcome compares the state before the request with the state
    // after it and does not show the 12 and 4 in between.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to run before the request is made, and outside it: ran describes what the request
        // itself changes. In the case that restores policy 9, the old and the new rows both read
        // dataArchGrpID=9 for this reason.
        c.world();
        const Ran run = ran("onControlInstance", c.items);
        EXPECT_EQ(run.outcome, c.outcome);
    }
}

// A data-migrator instance deconfigured, and configured again, each with
// its reads denied in turn, each run on the world as it was: a read the
// operation needs that fails answers a failure and keeps nothing.
TEST_F(InstanceDeletionTest, ADataMigratorInstanceWithEachReadDenied) {
    // Takes two requests through the same procedure: first the deconfiguring of a configured
    // instance, then the configuring of a deconfigured one. The results are collected first and
    // compared at the end.
    seedDataMigrator();
    const RequestItems deconfigure = instanceOperation(kAlpha, kMigrator, kArchive, OPERATION_DECONFIGURE);
    const RequestItems configure = instanceOperation(kAlpha, kMigrator, kArchive, OPERATION_CONFIGURE);
    // Sends the request once undisturbed, kept under 0, and then again with one read after another
    // denied, and gives an outcome for each number. The database is as before when this is over,
    // which the next statement relies on.
    const std::map<int, std::string> deconfigured =
        deletionReadsDeniedInTurn([&] { return controlAnswer("onControlInstance", deconfigure); });
    // This run is the one that keeps its changes. Configuring is tested on an instance that is
    // deconfigured, so the step must stand between the two series. It is an ASSERT because the
    // second series would mean nothing if it failed.
    ASSERT_EQ(statuses(control("onControlInstance", deconfigure)), (Statuses{{1, ""}}));
    const std::map<int, std::string> configured =
        deletionReadsDeniedInTurn([&] { return controlAnswer("onControlInstance", configure); });
    // byRead spreads one text over all the read numbers listed with it. Under 0 is the full
    // outcome; the others hold the difference from it, and an empty text means that the denied
    // read changed nothing. The full text has 13 lines after the "answer" line; the status line is
    // written out and the other 12 are summed up as "(12 more)". Read 7 is the one for the user's
    // rights: if they cannot be read the request is refused. Reads 8 to 16 make the deconfiguring
    // fail, while 17 to 19 no longer affect the result.
    EXPECT_EQ(deconfigured, byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=3100 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=3101 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=3100 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=12 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=3101 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=1 componentNameId=141 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=33 componentNameId=3100 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=34 componentNameId=3101 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E6 userId=1 entityType=4 entityId=58 text=0x540000E6
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Migrator)
)"},
                                    {{1}, R"(- status code 1 request 0x4D: 
- (12 more)
+ no reply
+ rows: none
+ records: none
)"},
                                    {{2, 3, 4, 5, 6, 17, 18, 19}, R"()"},
                                    {{7}, R"(- status code 1 request 0x4D: 
- (12 more)
+ status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
+ records: none
)"},
                                    {{8, 9, 10, 11, 12, 13, 14, 15, 16}, R"(- status code 1 request 0x4D: 
- (12 more)
+ status code 0 request 0x4D: The instance [141] could not be deconfigured.
+ rows: none
+ records: none
)"}}));
    // Here every read from 8 to 21 is needed, and any of them failing leaves the instance
    // unconfigured. The line "records: none" appears in the full outcome as well as in the
    // failures, so it is not part of the differences: those count 9 further lines, the "rows:"
    // heading and eight rows.
    EXPECT_EQ(configured,
              byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=3100 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=12 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=3101 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=3100 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=3101 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=1 componentNameId=141 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=1 componentNameId=141 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=2 componentNameId=141 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
                      {{1}, R"(- status code 1 request 0x4D: 
- (9 more)
+ no reply
+ rows: none
)"},
                      {{2, 3, 4, 5, 6}, R"()"},
                      {{7}, R"(- status code 1 request 0x4D: 
- (9 more)
+ status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
)"},
                      {{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, R"(- status code 1 request 0x4D: 
- (9 more)
+ status code 0 request 0x4D: The instance could not be configured.
+ rows: none
)"}}));
}

// The data-migrator instance deconfigured, and configured again, each with
// its writes refused in turn, each run on the world as it was, its error
// lines kept: a write that fails answers a failure and keeps nothing.
TEST_F(InstanceDeletionTest, ADataMigratorInstanceWithEachWriteRefused) {
    // Follows the same path as the test of the reads, with writes that are refused in place of
    // reads that are denied, to show that a half-done operation is rolled back.
    seedDataMigrator();
    const RequestItems deconfigure = instanceOperation(kAlpha, kMigrator, kArchive, OPERATION_DECONFIGURE);
    const RequestItems configure = instanceOperation(kAlpha, kMigrator, kArchive, OPERATION_CONFIGURE);
    // Passing outcomeText keeps the error lines in the outcome. They tell which step met the
    // refusal, where the reply alone is the same for every write.
    const std::map<int, std::string> deconfigured =
        deletionWritesRefusedInTurn([&] { return controlAnswer("onControlInstance", deconfigure); }, outcomeText);
    // Carried out for good, so that the second series configures an instance that has been
    // deconfigured; the first series left it configured.
    ASSERT_EQ(statuses(control("onControlInstance", deconfigure)), (Statuses{{1, ""}}));
    const std::map<int, std::string> configured =
        deletionWritesRefusedInTurn([&] { return controlAnswer("onControlInstance", configure); }, outcomeText);
    // Deconfiguring makes five writes. The first fails with the message about writing changes back
    // for instance 141, the other four with De-ConfigInstance. Whichever is refused, the reply is
    // the same and no row or audit is kept, so earlier writes of the same request are undone as
    // well.
    EXPECT_EQ(deconfigured, byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=3100 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=3101 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=3100 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=12 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=3101 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=1 componentNameId=141 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=33 componentNameId=3100 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=34 componentNameId=3101 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E6 userId=1 entityType=4 entityId=58 text=0x540000E6
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Migrator)
)"},
                                    {{1}, R"(- status code 1 request 0x4D: 
- (12 more)
+ status code 0 request 0x4D: The instance [141] could not be deconfigured.
+ rows: none
+ records: none
+ log:
+ error EvAppMgr::FSDMInstanceConfigDeconfig: Could not write changes back to DB for instance[141]
+ error ::onControlInstance: Error Deconfiguring Instance[141]
)"},
                                    {{2, 3, 4, 5}, R"(- status code 1 request 0x4D: 
- (12 more)
+ status code 0 request 0x4D: The instance [141] could not be deconfigured.
+ rows: none
+ records: none
+ log:
+ error EvAppMgr::FSDMInstanceConfigDeconfig: De-ConfigInstance(141) failed, errCode[19]
+ error ::onControlInstance: Error Deconfiguring Instance[141]
)"}}));
    // Configuring makes five writes too, and the log tells three steps apart: 1 and 2 fail on the
    // instance's changes, 3 on an update for agent type 58, and 4 and 5 in ConfigInstance. A write
    // added to or taken from the operation shifts these numbers even when the behaviour stays the
    // same.
    EXPECT_EQ(configured, byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=3100 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=12 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=3101 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=3100 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=3101 clientId=5 appTypeId=58 instance=141 backupSet=310 appNumber=0 dataArchGrpID=9 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=1 componentNameId=141 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=1 componentNameId=141 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=2 componentNameId=141 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
                                  {{1, 2}, R"(- status code 1 request 0x4D: 
- (9 more)
+ status code 0 request 0x4D: The instance could not be configured.
+ rows: none
+ log:
+ error EvAppMgr::FSDMInstanceConfigDeconfig: Could not write changes back to DB for instance[141]
+ error ::onControlInstance: Error Reconfiguring Instance[141]
)"},
                                  {{3}, R"(- status code 1 request 0x4D: 
- (9 more)
+ status code 0 request 0x4D: The instance could not be configured.
+ rows: none
+ log:
+ error EvAppMgr::FSDMInstanceConfigDeconfig: update() Failed; appid[58]
+ error ::onControlInstance: Error Reconfiguring Instance[141]
)"},
                                  {{4, 5}, R"(- status code 1 request 0x4D: 
- (9 more)
+ status code 0 request 0x4D: The instance could not be configured.
+ rows: none
+ log:
+ error EvAppMgr::FSDMInstanceConfigDeconfig: ConfigInstance(141) failed, errCode[19]
+ error ::onControlInstance: Error Reconfiguring Instance[141]
)"}}));
}

// Each read of the deletion failing in turn, each run on the world as it
// was: a read the deletion needs that fails answers a failure and keeps
// nothing; the run whole is under 0.
TEST_F(InstanceDeletionTest, EachReadFailingInTurn) {
    // The table holds one case, the deletion of instance 102, followed through 110 reads. Not
    // every denied read stops it: 4, 5 and 6 cost the event the instance's name, and 109 turns the
    // audit into one on the agent, 4:22, without the instance line. Denying 8 or 10 gives the
    // reply about running jobs although none is running here, so the instance is kept when these
    // reads fail. "(29 more)" is the "rows:" heading, 22 rows and the six lines of the records.
    struct Case {
        const char* what;
        // The name of the request handler, so that a case can send a request other than the one
        // for instances.
        const char* handler;
        RequestItems request;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"an instance", "onControlInstance", deleteInstance(kAlpha, kOracle, kInstance),
         byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2060 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2061 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2070 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2071 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=13 ownerKind=4 ownerId=2060 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=14 ownerKind=4 ownerId=2061 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=15 ownerKind=4 ownerId=2070 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=16 ownerKind=4 ownerId=2071 contentKind=0 contentType=1 path=/data modified=0
- APP_InstanceName id=1 name=<default> refTime=1700000000 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=1 name=<default> refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=13 componentNameId=2060 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=14 componentNameId=2061 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=15 componentNameId=2070 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=16 componentNameId=2071 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
- JMJobStats jobId=80 halvornId=2 appId=2061 opType=0 status=0
- OracleObjects objId=1 parentId=0 instId=102 subClientId=2061 type=1
- OracleObjects objId=2 parentId=0 instId=102 subClientId=2071 type=5
- archFile id=2060 halvornId=2 appId=2060 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2061 halvornId=2 appId=2061 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2070 halvornId=2 appId=2070 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2071 halvornId=2 appId=2071 jobId=0 archGroupId=0 fileType=0 cTime=0
records:
audit operation=0x540000E7 userId=1 entityType=5 entityId=102 text=0x540000E7
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (instance-1)
event severity=1 messageId=0x23000021 detail2=256 text=The instance [instance-1] was deleted.
)"},
                 {{1}, R"(- status code 1 request 0x4D: 
- (29 more)
+ no reply
+ rows: none
+ records: none
)"},
                 {{2,  3,  17, 18, 21, 22, 25, 26, 29, 30, 33, 34, 37, 38, 39, 40,  41,  42,  45, 46,
                   47, 48, 49, 50, 53, 54, 55, 56, 57, 58, 61, 62, 63, 64, 67, 68,  71,  72,  73, 74,
                   75, 78, 79, 80, 81, 82, 85, 86, 87, 90, 91, 94, 95, 96, 99, 102, 103, 108, 110},
                  R"()"},
                 {{4, 5, 6},
                  R"(- event severity=1 messageId=0x23000021 detail2=256 text=The instance [instance-1] was deleted.
+ event severity=1 messageId=0x23000021 detail2=256 text=The instance [] was deleted.
)"},
                 {{7}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
+ records: none
)"},
                 {{8, 10}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The instance cannot be deleted while its jobs are running.
+ rows: none
+ records: none
)"},
                 {{9, 11, 12, 13}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The instance could not be deleted.
+ rows: none
+ records: none
)"},
                 {{14, 15, 16, 19, 20, 23, 24, 27, 28, 31, 32, 35, 36, 43,  44,  51,  52,  59,  60, 65,
                   66, 69, 70, 76, 77, 83, 84, 88, 89, 92, 93, 97, 98, 100, 101, 104, 105, 106, 107},
                  R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
)"},
                 {{109}, R"(- audit operation=0x540000E7 userId=1 entityType=5 entityId=102 text=0x540000E7
+ audit operation=0x540000E7 userId=1 entityType=4 entityId=22 text=0x540000E7
-   messageId=0x550000CF text=0x550000CF (instance-1)
)"}})},
    };
    // The map is compared as a whole, numbers included. One read more or less in the deletion
    // changes the keys, and the expected lists then have to be worked out again.
    for (const Case& c : cases)
        EXPECT_EQ(deletionReadsDeniedInTurn([&] { return controlAnswer(c.handler, c.request); }), c.expected) << c.what;
}

// Each write of the instance deletion refused in turn, each run on the world as it
// was, its error lines kept: a write that fails answers a failure, keeps
// nothing and writes no audit or event of the deletion.
TEST_F(InstanceDeletionTest, EachWriteRefusedInTurn) {
    // Builds the request anew for every run and keeps the error lines, which the expected texts
    // use to show how far the deletion got.
    const auto outcomes = deletionWritesRefusedInTurn(
        [&] { return controlAnswer("onControlInstance", deleteInstance(kAlpha, kOracle, kInstance)); }, outcomeText);
    // The 22 writes show the order of the work. Up to 5 come the reference time, the job history
    // and the Oracle records; then four writes for each of the four subclients, 6 to 21; and at 22
    // the queued client update. For a subclient the first write concerns its archive files and the
    // next three its removal, so 10 to 13 belong to the second and log Error(2). A failed
    // reference time or Oracle step is logged and the work goes on, so in those runs the reply
    // comes from a later step that failed too.
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2060 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2061 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2070 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2071 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=13 ownerKind=4 ownerId=2060 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=14 ownerKind=4 ownerId=2061 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=15 ownerKind=4 ownerId=2070 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=16 ownerKind=4 ownerId=2071 contentKind=0 contentType=1 path=/data modified=0
- APP_InstanceName id=1 name=<default> refTime=1700000000 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=1 name=<default> refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=13 componentNameId=2060 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=14 componentNameId=2061 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=15 componentNameId=2070 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=16 componentNameId=2071 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
- JMJobStats jobId=80 halvornId=2 appId=2061 opType=0 status=0
- OracleObjects objId=1 parentId=0 instId=102 subClientId=2061 type=1
- OracleObjects objId=2 parentId=0 instId=102 subClientId=2071 type=5
- archFile id=2060 halvornId=2 appId=2060 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2061 halvornId=2 appId=2061 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2070 halvornId=2 appId=2070 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2071 halvornId=2 appId=2071 jobId=0 archGroupId=0 fileType=0 cTime=0
records:
audit operation=0x540000E7 userId=1 entityType=5 entityId=102 text=0x540000E7
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (instance-1)
event severity=1 messageId=0x23000021 detail2=256 text=The instance [instance-1] was deleted.
)"},
                                {{1}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The instance could not be deleted.
+ rows: none
+ records: none
+ log:
+ error ::onControlInstance: Error[-1] executing APPResetEDCInstanceReferenceTime clientId[5], appType[22].
+ error ::onControlInstance: XML Resp:[]
+ error ::onControlInstance: Could not delete reference time for clientId[5], appType[22].
+ error JobManager: write refused
+ error ::onControlInstance: Failed to deleteRstHistory for instance [102] for clientId: [5].
)"},
                                {{2}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error ::onControlInstance: Error[-1] executing APPResetEDCInstanceReferenceTime clientId[5], appType[22].
+ error ::onControlInstance: XML Resp:[]
+ error ::onControlInstance: Could not delete reference time for clientId[5], appType[22].
+ error OraDataFile::DeleteByInstanceId: Instance [102], clientId [5]: write refused
+ error OraTableSpace::DeleteByInstanceId: Instance [102], clientId [5]: write refused
+ error ArchiveManagerOQ: write refused
+ error deleteArchStuffForAppId: Error deleting ArchStuffForAppId [19]
+ error removeAllAppIds: Roll back transaction to delete appType [22] for clientId: [5].
+ error ::onControlInstance: Failed to removeAllAppIds for instance [102] for clientId: [5].
)"},
                                {{3}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The instance could not be deleted.
+ rows: none
+ records: none
+ log:
+ error JobManager: write refused
+ error ::onControlInstance: Failed to deleteRstHistory for instance [102] for clientId: [5].
)"},
                                {{4}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error OraDataFile::DeleteByInstanceId: Instance [102], clientId [5]: write refused
+ error OraTableSpace::DeleteByInstanceId: Instance [102], clientId [5]: write refused
+ error ArchiveManagerOQ: write refused
+ error deleteArchStuffForAppId: Error deleting ArchStuffForAppId [19]
+ error removeAllAppIds: Roll back transaction to delete appType [22] for clientId: [5].
+ error ::onControlInstance: Failed to removeAllAppIds for instance [102] for clientId: [5].
)"},
                                {{5}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error OraTableSpace::DeleteByInstanceId: Instance [102], clientId [5]: write refused
+ error ArchiveManagerOQ: write refused
+ error deleteArchStuffForAppId: Error deleting ArchStuffForAppId [19]
+ error removeAllAppIds: Roll back transaction to delete appType [22] for clientId: [5].
+ error ::onControlInstance: Failed to removeAllAppIds for instance [102] for clientId: [5].
)"},
                                {{6, 10, 14, 18}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error ArchiveManagerOQ: write refused
+ error deleteArchStuffForAppId: Error deleting ArchStuffForAppId [19]
+ error removeAllAppIds: Roll back transaction to delete appType [22] for clientId: [5].
+ error ::onControlInstance: Failed to removeAllAppIds for instance [102] for clientId: [5].
)"},
                                {{7, 8, 9}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error removeAllAppIds: Error(1) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [22] for clientId: [5].
+ error ::onControlInstance: Failed to removeAllAppIds for instance [102] for clientId: [5].
)"},
                                {{11, 12, 13}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error removeAllAppIds: Error(2) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [22] for clientId: [5].
+ error ::onControlInstance: Failed to removeAllAppIds for instance [102] for clientId: [5].
)"},
                                {{15, 16, 17}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error removeAllAppIds: Error(3) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [22] for clientId: [5].
+ error ::onControlInstance: Failed to removeAllAppIds for instance [102] for clientId: [5].
)"},
                                {{19, 20, 21}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error removeAllAppIds: Error(4) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [22] for clientId: [5].
+ error ::onControlInstance: Failed to removeAllAppIds for instance [102] for clientId: [5].
)"},
                                {{22}, R"(- status code 1 request 0x4D: 
- (29 more)
+ status code 0 request 0x4D: The instance could not be deleted.
+ rows: none
+ records: none
+ log:
+ error CWorkQueueRequest: Work item [4] for client [5] not queued: write refused
+ error ::onControlInstance: Failed to queue the client update for clientId: [5].
)"}}));
}

}  // namespace instance_deletion_test
