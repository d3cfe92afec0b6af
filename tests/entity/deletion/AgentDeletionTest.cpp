/*
 * Sends agent deletion and reconfiguration requests to the onControlAppType handler and pins what
 * comes back: the status replies, the database rows that change, the audit and event records, and
 * the log. A test alters the fixture's world with seeds or SQL, takes a RowSnapshot, sends a
 * RequestItems list, takes a second snapshot and checks the difference. The sweeping tests hand a
 * whole request to a helper that repeats it with one database read or write failing at a time.
 * Cases looped over inside one test share a database, so their order and clean-up matter. One test
 * also covers the instance, backup set and subclient handlers, for transactions that cannot begin
 * or commit.
 */
#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "catalogue/messages/Reports.h"
#include "platform/event/MessageCatalogue.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/support/DeletionFixture.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace agent_deletion_test {

// Renders a catalogue message with an empty argument list, for expected replies that need no
// values filled in. Expectations built this way follow the catalogue when its wording changes; the
// texts spelled out in the long outcome literals do not and have to be edited by hand.
std::string text(unsigned long messageId) { return MessageCatalogue::render(messageId, ArgumentInfo()); }

// Builds the plain deletion request: client, agent type, then operation 2. The order matters,
// because the handler acts when it meets the operation item, using the ids it has read so far; the
// frame case that puts the operation first gets a failure and deletes nothing. No Halvorn item is
// sent, which the frame cases show to be accepted.
RequestItems deleteAgent(unsigned long client, unsigned long type) {
    RequestItems items;
    items.u32(itemId(Item::ClientEntry), client).u32(itemId(Item::AgentEntry), type).u32(itemId(Item::Operation), 2);
    return items;
}

// Adds a NAS agent to the shared fixture's world. It is seeded on request and not for every test,
// because an extra agent, subclient and property would shift the generated row ids and the row
// counts that the other tests pin.
class AgentDeletionTest : public DeletionFixture {
protected:
    // Beta's NAS agent (13), marked for deletion, with its default subclient 7000 and its NDMP host.
    static void seedNasAgentOfBeta() {
        // Client 6 is beta, the same client the tests address as kBeta. The fixture already holds
        // four agents, so this row gets id 5, and the mark written below becomes property 6; the
        // expected texts spell out both numbers. Seeding another agent or property before this one
        // would break them.
        seedAgent(6, 13);
        // Status 8 is what the fixture's own default subclients carry too, as the rows with
        // subclientName=default in the first test show. The subclient names backup set 700, which
        // is seeded right after it, and instance 1.
        seedSubclient(6, 13, 1, 700, "default").id(7000).status(8);
        seedBackupSet(700, "defaultBackupSet").status(8);
        // This row is there to be removed: the deletion of the NAS agent has to take the client's
        // NDMP host with it, and the tests look for its disappearance both in the changed rows and
        // in a count of the whole table.
        sql("INSERT INTO MMNDMPHostInfo (Login, ClientId) VALUES ('ndmp', 6)");
        // setDeleted marks the object and update writes the mark to the store; without the mark a
        // deletion request is refused. Both answer 0 on success. A gtest ASSERT needs a function
        // that returns void, and on failure it leaves only this helper, with the failure recorded
        // against the running test.
        KZApplicationType nas(kBeta, 13);
        ASSERT_EQ(nas.setDeleted(), 0);
        ASSERT_EQ(nas.update(), 0);
    }
};

// Deletes alpha's File System agent and checks the result from four sides: the reply, the full
// text of the outcome, the number of rows per table, and direct queries for what must still be
// there. The text shows which rows went, the queries show that similar rows of other agents did
// not.
TEST_F(AgentDeletionTest, RemovesExactlyTheAgentsRows) {
    RowSnapshot before = RowSnapshot::take();
    // The answer is kept whole, and not just its reply, because outcome also prints the result
    // code and the log lines of the call.
    const LegacyAnswer answer = controlAnswer("onControlAppType", deleteAgent(kAlpha, kFileSystem));
    const Reply& reply = answer.reply;
    // Success is a single status item with code 1 and an empty text. Refusals and failures
    // elsewhere in these tests come as code 0 with a message.
    EXPECT_EQ(statuses(reply), (std::vector<std::pair<uint32_t, std::string>>{{1, ""}}));
    RowChanges changes = before.changesTo(RowSnapshot::take());
    // A minus line is a row that is gone, a plus line a row that is new, and an updated row shows
    // as both. The two APP_JOVProp rows are such updates: modified goes from 0 to a time, printed
    // as <time> so that the text does not depend on the clock. Tasks 910 and 920 go together with
    // their associations, while task 900 loses only its association. The logged error belongs to a
    // successful run: the display name lookup answers 100 and the audit falls back to the client
    // name.
    EXPECT_EQ(outcome(answer, changes), R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=0
- APP_Application id=2000 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2010 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2011 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2020 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2021 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2030 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2031 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=1 ownerKind=4 ownerId=2000 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=3 ownerKind=4 ownerId=2010 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=2011 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=5 ownerKind=4 ownerId=2020 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=6 ownerKind=4 ownerId=2021 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=7 ownerKind=4 ownerId=2030 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=8 ownerKind=4 ownerId=2031 contentKind=0 contentType=1 path=/data modified=0
- APP_JOVName id=1 clientId=5 appTypeId=33 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=0 hjpId=0
- APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
- APP_SubClientProp id=1 componentNameId=2000 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=2001 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=2010 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=2011 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=2020 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=6 componentNameId=2021 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=7 componentNameId=2030 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=2031 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- JMJobStats jobId=1 halvornId=2 appId=2000 opType=0 status=0
- TM_AssocEntity taskId=900 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subclientId=0 clientGroupId=0
- TM_AssocEntity taskId=910 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subclientId=0 clientGroupId=0
- TM_AssocEntity taskId=920 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subclientId=0 clientGroupId=0
- TM_Task taskId=910 taskName=schedule taskType=2 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
- TM_Task taskId=920 taskName=restore taskType=3 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
- archFile id=2000 halvornId=2 appId=2000 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2001 halvornId=2 appId=2001 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2010 halvornId=2 appId=2010 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2011 halvornId=2 appId=2011 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2020 halvornId=2 appId=2020 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2021 halvornId=2 appId=2021 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2030 halvornId=2 appId=2030 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2031 halvornId=2 appId=2031 jobId=0 archGroupId=0 fileType=0 cTime=0
- patchInfo ClientId=5 AppTypeId=33
records:
audit operation=0x54000047 userId=1 entityType=4 entityId=33 text=0x54000047
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
event severity=1 messageId=0x2300001F detail2=256 text=Agent [Windows File System] deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)");
    // Each pair is rows removed, then rows added. The eights come from 2 instances with 2 backup
    // sets of 2 subclients each. APP_JOVProp has 2 on both sides because its two rows are updated,
    // not dropped. The three Ev tables appear here as added rows, whereas the outcome text lists
    // the same rows under its records heading.
    EXPECT_EQ(counts(changes),
              (Counts{{"APP_ActivityControl", {1, 0}},
                      {"APP_Application", {8, 0}},
                      {"APP_EntityContent", {8, 0}},
                      {"APP_JOVName", {1, 0}},
                      {"APP_JOVProp", {2, 2}},  // the agent's properties end, as the store keeps their history
                      {"APP_SubClientProp", {8, 0}},
                      {"EvEvents", {0, 1}},
                      {"EvGuiAuditParams", {0, 2}},
                      {"EvGuiAudits", {0, 1}},
                      {"JMJobStats", {1, 0}},
                      {"TM_AssocEntity", {3, 0}},
                      {"TM_Task", {2, 0}},
                      {"archFile", {8, 0}},
                      {"patchInfo", {1, 0}}}))
        << changes.describe();
    // The trailing space in the searched text keeps type 33 from matching a longer number that
    // begins with 33.
    for (const std::string& row : changes.removedFrom("APP_Application")) {
        EXPECT_NE(row.find("clientId=5 appTypeId=33 "), std::string::npos) << row;
    }
    // Counts the survivors straight from the table: 32 subclient rows before the deletion less the
    // 8 of this agent leave 24. A deletion that matched only the client or only the type would
    // take some of these.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE NOT (clientId = 5 AND appTypeId = 33)"), 24);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TM_Task WHERE taskId = 900"), 1);  // the shared schedule stays
    // The property rows are still in the table, but none of them is current: a live property has
    // modified 0, and the deletion gave both of them an end time.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_JOVProp WHERE componentNameId = 1 AND modified = 0"), 0);
    // Reads the audit back from its tables in raw form: operation, user, entity type and id, then
    // one line per parameter. Client and agent names are separate parameters, so either can be
    // lost without the other, as the test that fails each read shows.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000047 user 1 entity 4:33",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Windows File System)",
                                }));
    EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                    "1 2300001F 0 256 Agent [Windows File System] deleted.",
                                }));
}

// A late step fails for real: everything stays as it was.
TEST_F(AgentDeletionTest, FailureHalfWayLeavesEverythingAsItWas) {
    // Each case makes a different step of the same deletion fail and gives the reply and the log
    // lines that step must produce. The table is not const, because replies left empty are filled
    // in afterwards. The cases run in order against one database, and some of them build on rows
    // an earlier case put there.
    struct Case {
        const char* what;
        // SQL run before the request to make one step fail. An empty string means the case reuses
        // the state left by the case before it, as the second WORM case does with the archFileCopy
        // row of the first.
        const char* setUp;
        // The exact refusal text. Empty marks a case whose message has to be rendered with the
        // client text as its argument, which the loop after the table does.
        std::string reply;
        const char* log;               // the error lines the refusal logs
        // This text also appears in the log line of the WORM refusal, between the brackets after
        // "as client:". The cases that leave it out expect empty brackets there, and the long name
        // must come through uncut.
        std::string clientItemName{};  // the text the client item carries after the id
    } cases[] = {
        {"the agent row cannot be deleted",
         "CREATE TRIGGER keep_agent BEFORE DELETE ON APP_JOVName BEGIN SELECT RAISE(ABORT, 'kept'); END",
         text(Msg::GUIMSG_DELETE_SOME_ARCH_DATA), R"(error ::onControlAppType: Error [19] removing apptype platform 
)"},
        {"a snapshot of the default subclient is mounted",
         "INSERT INTO archSnapMount (appId, mountPath) VALUES (2000, '/mnt/snap')",
         text(Msg::GUIMSG_ARCHMGR_SNAPS_ARE_STILL_MOUNTED),
         R"(error ArchiveManagerOQ: Application [2000] has [1] snapshots mounted, first at [/mnt/snap]
error deleteArchStuffForAppId: Error deleting ArchStuffForAppId [85]
error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
error ::onControlAppType: Failed to removeAllAppIds for appType [33] for clientId: [5].
)"},
        {"valid data of a subclient is on WORM storage",
         "INSERT INTO archFileCopy (archFileId, halvornId, archCopyId, isValid) VALUES (2000, 2, 41, 1)", "",
         R"(error ArchiveManagerOQ: Application [2000] has valid data on WORM storage
error deleteArchStuffForAppId: Error deleting ArchStuffForAppId [92]
error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
error ::onControlAppType: Failed to removeAllAppIds for appType [33] as client: [] has valid data in worm storage.
)"},
        {"valid data on WORM storage, the client item's name text filling its 128-byte field", "", "",
         R"(error ArchiveManagerOQ: Application [2000] has valid data on WORM storage
error deleteArchStuffForAppId: Error deleting ArchStuffForAppId [92]
error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
error ::onControlAppType: Failed to removeAllAppIds for appType [33] as client: [nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn] has valid data in worm storage.
)",
         std::string(124, 'n')},
        {"valid data of a subclient is on a storage policy without data aging",
         "UPDATE archGroupCopy SET flags = 0 WHERE id = 41", text(Msg::DataAgingDisabled),
         R"(error ArchiveManagerOQ: Application [2000] has valid data on a storage policy without data aging
error deleteArchStuffForAppId: Error deleting ArchStuffForAppId [-1000]
error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
error ::onControlAppType: Failed to removeAllAppIds for appType [33] as client: []. Reason - Data Aging disabled.
)"},
        {"a content row cannot be deleted late in the chain",
         "CREATE TRIGGER keep_content BEFORE DELETE ON APP_EntityContent WHEN OLD.ownerId = 2000 "
         "BEGIN SELECT RAISE(ABORT, 'kept'); END",
         text(Msg::GUIMSG_DELETE_SOME_ARCH_DATA), R"(error removeAllAppIds: Error(4) removing applicationId [19].
error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
error ::onControlAppType: Failed to removeAllAppIds for appType [33] for clientId: [5].
)"},
    };
    // Fills in the replies of the WORM cases. Their message takes an argument, the text sent in
    // the client item, so it cannot be built by the text helper. The first of them renders it with
    // an empty name, the second with 124 letters.
    for (Case& c : cases) {
        if (c.reply.empty()) {
            ArgumentInfo client;
            client << c.clientItemName;
            c.reply = MessageCatalogue::render(Msg::GUIMSG_VALID_DATA_EXISTS_ON_WORM_STORAGE, client);
        }
    }
    // Storage policy 40 and its copy 41 exist during all the cases, but they matter only once an
    // archFileCopy row ties file 2000 to copy 41. The later case that sets the flags of copy 41 to
    // 0 turns the WORM refusal into the data aging one, with the same file row in place.
    seedStoragePolicy(40, "worm policy").flags(16777216);
    sql("INSERT INTO archGroupCopy (id, archGroupId, copy, flags) VALUES (41, 40, 1, 16777216)");
    for (const Case& c : cases) {
        // The trace adds the case's description to a failure message, since all cases fail on the
        // same lines.
        SCOPED_TRACE(c.what);
        // Tests the first character, so an empty setup string runs no SQL.
        if (*c.setUp) sql(c.setUp);
        // Taken after the setup, so the rows the setup adds or alters count as the state to be
        // kept and do not show up as changes.
        RowSnapshot before = RowSnapshot::take();
        RequestItems items;
        // Uses a client item with an id and a text, unlike deleteAgent, because the WORM cases
        // need the name text. For the other cases the text is empty. The client and agent still
        // come before the operation.
        items.numbered(itemId(Item::ClientEntry), kAlpha, c.clientItemName)
            .u32(itemId(Item::AgentEntry), kFileSystem)
            .u32(itemId(Item::Operation), 2);
        const LegacyAnswer answer = controlAnswer("onControlAppType", items);
        const Reply& reply = answer.reply;
        // The triggers abort with SQLite's constraint error, number 19, which is the number in
        // their log lines; "removing applicationId [19]" therefore shows the error code and not a
        // subclient. The reply carries no number, only the handler's message.
        EXPECT_EQ(statuses(reply), (std::vector<std::pair<uint32_t, std::string>>{{0, c.reply}}));
        RowChanges changes = before.changesTo(RowSnapshot::take());
        // Apart from the reply and the log, the outcome is the same for all the cases: no row
        // changed, and no audit or event written. Steps that ran before the failing one, such as
        // clearing the schedules, must have been rolled back for this to hold.
        EXPECT_EQ(outcome(answer, changes), "answer: legacy, result 0\nstatus code 0 request 0x4D: " + c.reply +
                                                "\nrows: none\nrecords: none\nlog:\n" + c.log);
        EXPECT_TRUE(changes.empty()) << changes.describe();
        // Undoes the setup of the trigger and snapshot cases, whichever of them just ran. IF
        // EXISTS lets the two drops run after the cases that made no trigger.
        sql("DROP TRIGGER IF EXISTS keep_agent");
        sql("DROP TRIGGER IF EXISTS keep_content");
        sql("DELETE FROM archSnapMount");
        // The file copy row has to outlive the two WORM cases and the data aging case, which all
        // refuse because of it, so it goes only after the last of these. If it stayed, the content
        // row case would be stopped by the archive check before reaching the trigger it is about.
        if (c.reply == text(Msg::DataAgingDisabled)) sql("DELETE FROM archFileCopy");
    }
}

// Refusals change nothing.
TEST_F(AgentDeletionTest, RefusalsChangeNothing) {
    // Refusals decided before any work is done: missing rights, a missing deletion mark, and a
    // running job. Unlike the cases of the previous test, these carry the user who sends the
    // request.
    struct Case {
        const char* what;
        const char* setUp;
        unsigned long client, type;
        uint32_t user;
        // An empty reply stands for a refusal whose wording is not pinned: the test then asks only
        // that some text comes back.
        std::string reply;
    } cases[] = {
        {"no rights", "", kAlpha, kFileSystem, kAlice, ""},
        {"not marked for deletion", "", kAlpha, kOracle, kAdmin, text(Msg::GUIMSG_APPMGR_DEL_APPTYPE_MARK)},
        {"a job runs", "INSERT INTO JMJobInfo (jobId, halvornId) VALUES (1, 2)", kAlpha, kFileSystem, kAdmin,
         text(Msg::GUIMSG_APPMGR_DEL_APPTYPE_JOBS)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.setUp) sql(c.setUp);
        RowSnapshot before = RowSnapshot::take();
        std::vector<std::pair<uint32_t, std::string>> replies =
            statuses(control("onControlAppType", deleteAgent(c.client, c.type), c.user));
        // An ASSERT and not an EXPECT, because the lines below index the first reply and must not
        // run on an empty list.
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].first, 0u);
        if (c.reply.empty())
            EXPECT_FALSE(replies[0].second.empty());
        else
            EXPECT_EQ(replies[0].second, c.reply);
        RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changes.empty()) << changes.describe();
        // Takes the running job away again, since a job left behind would refuse any later case
        // added to the table for that reason. For the cases without a job it deletes nothing.
        sql("DELETE FROM JMJobInfo");
    }
}

// A virtual-server agent whose instance is the admin account of a tenant
// client's instance is refused, naming the client and its tenant; nothing
// changes. Without the tenant it goes.
TEST_F(AgentDeletionTest, AVirtualServerAgentOfATenantIsRefused) {
    // Two clients get a virtual server agent of type 106: alpha with agent 50 and instance 60, and
    // the tenant client 7 with agent 51 and instance 61. The properties further down link instance
    // 61 to instance 60, and that link is what protects alpha's agent.
    seedClient(7, "tenant");
    seedAgent(kAlpha, 106).id(50);
    seedAgent(7, 106).id(51);
    seedInstance(60, "admin");
    seedInstance(61, "tenant-vms");
    seedBackupSet(600, "defaultBackupSet").status(8);
    seedBackupSet(610, "defaultBackupSet").status(8);
    // Each agent has one default subclient, 6000 for alpha and 6100 for the tenant. The tenant's
    // is there to show that a deletion of alpha's agent leaves it alone.
    seedSubclient(kAlpha, 106, 60, 600, "default").id(6000).status(8);
    seedSubclient(7, 106, 61, 610, "default").id(6100).status(8);
    // Marks agent 50 by a direct insert and not through KZApplicationType. The insert gives no
    // creation time, which is why the expected row below shows created=0 where other tests show
    // <time>. The mark must be there, or the request would be refused for lacking it and the
    // tenant check would go untested.
    sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(50, 'Deleted', 7, '1', 0)");
    // The properties sit on the tenant's instance, 61, and not on the agent being deleted. One
    // names instance 60 as its admin instance, the other switches the admin account on. Both have
    // modified 0, which makes them current.
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(61, 'Amazon Admin Instance Id', 7, '60', 0), (61, 'Amazon Enable Admin Account', 7, '1', 0)");
    // The reply names the serving client and the tenant clients, so an administrator can see what
    // holds the agent. It is refused although the agent is marked for deletion and no job runs.
    const Ran refused = ran("onControlAppType", deleteAgent(kAlpha, 106));
    EXPECT_EQ(refused.outcome, R"(answer: legacy, result 0
status code 0 request 0x4D: Client [alpha] serves the administrator account of tenant clients [tenant].
rows: none
records: none
log:
error ::onControlAppType: Client [alpha] is associated with tenant clients [tenant]
)");

    // Only the switch is turned off; the property that names instance 60 stays. The same request
    // now succeeds, so it is the switched-on account, and not the bare reference, that refuses.
    sql("UPDATE APP_InstanceProp SET attrVal = '0' WHERE attrName = 'Amazon Enable Admin Account'");
    const Ran deleted = ran("onControlAppType", deleteAgent(kAlpha, 106));
    // Just the rows of client 5 go: subclient 6000, agent 50 and its mark, which gets an end time.
    // Agent 51, subclient 6100 and the instance properties do not appear among the changes. The
    // agent's name is empty in both the audit parameter and the event for type 106, and the
    // deletion still counts as a success.
    EXPECT_EQ(deleted.outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=6000 clientId=5 appTypeId=106 instance=60 backupSet=600 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_JOVName id=50 clientId=5 appTypeId=106 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=6 componentNameId=50 attrName=Deleted attrType=7 attrVal=1 created=0 modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=50 attrName=Deleted attrType=7 attrVal=1 created=0 modified=<time> hjpId=0
records:
audit operation=0x54000047 userId=1 entityType=4 entityId=106 text=0x54000047
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
event severity=1 messageId=0x2300001F detail2=256 text=Agent [] deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)");
}

// Puts four obstacles in the way of the NAS agent one after the other, each refused with its own
// reply, then deletes the agent once all are gone. The success at the end proves that the refusals
// came from the obstacles and not from the way the agent was seeded.
TEST_F(AgentDeletionTest, NasAgentRefusedByEachProblemThenDeleted) {
    seedNasAgentOfBeta();
    struct Case {
        // A row for client 6 in a table that ties the NAS client to storage in use. The two SM
        // tables give the same reply, so they are told apart only by the trace, which prints this
        // SQL.
        const char* problem;
        const char* clear;
        std::string reply;
    } cases[] = {
        {"INSERT INTO MMDrivePool (ClientId) VALUES (6)", "DELETE FROM MMDrivePool", text(Msg::NasClientHasDrivePools)},
        {"INSERT INTO MMLibraryController (ClientId) VALUES (6)", "DELETE FROM MMLibraryController",
         text(Msg::NasClientIsLibraryController)},
        {"INSERT INTO SMControlHost (ClientId) VALUES (6)", "DELETE FROM SMControlHost",
         text(Msg::NasClientUsedAsArray)},
        {"INSERT INTO SMArray (ClientId) VALUES (6)", "DELETE FROM SMArray", text(Msg::NasClientUsedAsArray)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // The obstacle is inserted before the snapshot and cleared after the comparison, so
        // neither step counts as a change. Clearing it matters: a leftover row would refuse the
        // next case with the wrong message.
        sql(c.problem);
        RowSnapshot before = RowSnapshot::take();
        EXPECT_EQ(statuses(control("onControlAppType", deleteAgent(kBeta, 13))),
                  (std::vector<std::pair<uint32_t, std::string>>{{0, c.reply}}));
        EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
        sql(c.clear);
    }
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer = controlAnswer("onControlAppType", deleteAgent(kBeta, 13));
    EXPECT_EQ(statuses(answer.reply), (std::vector<std::pair<uint32_t, std::string>>{{1, ""}}));
    // Besides the agent, its mark and its subclient, the NDMP host row goes in the same deletion.
    // The agent name is empty in the audit and the event, as for type 106.
    EXPECT_EQ(outcome(answer, before.changesTo(RowSnapshot::take())), R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=7000 clientId=6 appTypeId=13 instance=1 backupSet=700 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_JOVName id=5 clientId=6 appTypeId=13 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
- MMNDMPHostInfo NDMPHostId=1 Login=ndmp Password= ListenPort=0 FirmwareRevision= OSType=0 AuthenticationScheme=0 ProtocolType=0 ProtocolRevision= CapabilityFlags=0 ClientId=6
records:
audit operation=0x54000047 userId=1 entityType=4 entityId=13 text=0x54000047
  messageId=0x550000CA text=0x550000CA (beta)
  messageId=0x550000CE text=0x550000CE ()
event severity=1 messageId=0x2300001F detail2=256 text=Agent [] deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [beta], errorCode :: [100]. Passing client name to audit trail report.
)");
    // Both counts cover whole tables, which works because the only NDMP host and the only type 13
    // subclient are the ones seeded at the start.
    EXPECT_EQ(number("SELECT COUNT(*) FROM MMNDMPHostInfo"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE appTypeId = 13"), 0);
}

// One request sent as raw items, with the session it is sent under, the full list of replies in
// order, and the number of agents that must remain. It tests how the handler walks through a
// request, more than what a deletion removes.
struct FrameCase {
    const char* what;
    RequestItems items;
    // Session 7 is the open one in the fixture's world; 8 is used for a session the handler treats
    // as closed.
    uint32_t session;
    std::vector<std::pair<uint32_t, std::string>> replies;
    // Rows left in APP_JOVName for all clients together. The fixture starts with 4, so 4 means
    // nothing was deleted and 3 means the agent went exactly once.
    long long agentsLeft;
};

// These have to stand above the table that uses them. They shorten the item lists below, where
// order and repetition of the items are the point.
const uint32_t kClientItem = itemId(Item::ClientEntry), kAgentItem = itemId(Item::AgentEntry),
               kOperationItem = itemId(Item::Operation), kHalvornItem = itemId(Item::HalvornEntry),
               kBackupSetItem = itemId(Item::BackupSetEntry);

// Builds the table anew at each call. gtest calls it once while it registers the tests, when no
// fixture exists yet, so it must not touch the database or anything else a fixture sets up. This
// is also why the ids are plain numbers: 5 is alpha and 33 its File System agent type.
std::vector<FrameCase> frameCases() {
    const std::string failed = text(Msg::GUIMSG_APPMGR_DEL_APPTYPE);
    // An item the handler does not accept gets a failure reply, but the request goes on and the
    // deletion still happens. A failing operation ends the request instead: of three operation
    // items the first deletes, the second finds no marked agent, and the third is not answered,
    // which makes two replies. A closed session gets no reply at all. The Halvorn item may be
    // missing or 0 without effect.
    return {
        {"operation before the ids",
         RequestItems().u32(kOperationItem, 2).u32(kClientItem, 5).u32(kAgentItem, 33),
         7,
         {{0, failed}},
         4},
        {"no Halvorn item", deleteAgent(5, 33), 7, {{1, ""}}, 3},
        {"Halvorn item 0",
         RequestItems().u32(kHalvornItem, 0).u32(kClientItem, 5).u32(kAgentItem, 33).u32(kOperationItem, 2),
         7,
         {{1, ""}},
         3},
        {"two operation items, the second finds the agent gone and ends the request",
         RequestItems()
             .u32(kClientItem, 5)
             .u32(kAgentItem, 33)
             .u32(kOperationItem, 2)
             .u32(kOperationItem, 2)
             .u32(kOperationItem, 2),
         7,
         {{1, ""}, {0, text(Msg::GUIMSG_APPMGR_DEL_APPTYPE_MARK)}},
         3},
        {"an unaccepted item, then the request goes on",
         RequestItems().u32(kBackupSetItem, 7).u32(kClientItem, 5).u32(kAgentItem, 33).u32(kOperationItem, 2),
         7,
         {{0, failed}, {1, ""}},
         3},
        {"an unaccepted operation",
         RequestItems().u32(kClientItem, 5).u32(kAgentItem, 33).u32(kOperationItem, 99),
         7,
         {{0, failed}},
         4},
        {"a closed session", deleteAgent(5, 33), 8, {}, 4},
    };
}

// The parameter is an index into the table, so each case is a test of its own with its own
// fixture. Deletions therefore do not carry over from case to case, and the count of 4 agents
// holds at the start of each.
class ControlFrameTest : public DeletionFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(ControlFrameTest, EdgeCase) {
    // A copy and not a reference, because the vector is a temporary that ends with this statement.
    const FrameCase c = frameCases()[GetParam()];
    SCOPED_TRACE(c.what);
    // Compares the whole list, so a reply too many, a missing one or a changed order fails as well
    // as a wrong text.
    EXPECT_EQ(statuses(control("onControlAppType", c.items, kAdmin, c.session)), c.replies);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_JOVName"), c.agentsLeft);
}

// Range leaves out its end value, so the 7 cases give the parameters 0 to 6. A case added to the
// table is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, ControlFrameTest, ::testing::Range<size_t>(0, frameCases().size()));

// A transaction that cannot start, or a deletion whose commit fails, answers
// A NAS agent deleted with each write refused in turn, each run on the world
// as it was: the deletion is one transaction, so a write that fails answers
// its step's failure and keeps nothing.
TEST_F(AgentDeletionTest, ANasAgentWithEachWriteRefused) {
    seedNasAgentOfBeta();
    // Wrapped in a lambda because the helper needs to send the same request several times: once
    // undisturbed, then once for each write it refuses.
    const auto remove = [&] { return controlAnswer("onControlAppType", deleteAgent(kBeta, 13)); };
    // Key 0 holds the outcome of the undisturbed run, key n the lines that differ from it when
    // write n is refused, and byRead spreads a list of keys over one text. "(11 more)" stands for
    // the rest of the lost success text: the rows heading, 5 row lines, the records heading and 4
    // record lines. Write 1 fails with the general message, writes 2 to 4 with the one about the
    // agent's data. Log lines are not part of these texts.
    EXPECT_EQ(deletionWritesRefusedInTurn(remove), byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=7000 clientId=6 appTypeId=13 instance=1 backupSet=700 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_JOVName id=5 clientId=6 appTypeId=13 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
- MMNDMPHostInfo NDMPHostId=1 Login=ndmp Password= ListenPort=0 FirmwareRevision= OSType=0 AuthenticationScheme=0 ProtocolType=0 ProtocolRevision= CapabilityFlags=0 ClientId=6
records:
audit operation=0x54000047 userId=1 entityType=4 entityId=13 text=0x54000047
  messageId=0x550000CA text=0x550000CA (beta)
  messageId=0x550000CE text=0x550000CE ()
event severity=1 messageId=0x2300001F detail2=256 text=Agent [] deleted.
)"},
                                                           {{1}, R"(- status code 1 request 0x4D: 
- (11 more)
+ status code 0 request 0x4D: The agent could not be deleted.
+ rows: none
+ records: none
)"},
                                                           {{2, 3, 4}, R"(- status code 1 request 0x4D: 
- (11 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
)"}}));
}

// each handler's own message once, and nothing changes.
TEST_F(AgentDeletionTest, TransactionFailuresAnswerTheHandlersMessage) {
    // Sends a deletion to four handlers, first with a transaction that cannot begin, then with a
    // commit that fails. Each time there must be one reply with the message that handler uses for
    // that failure, and no changed row. This lambda builds the requests and appends operation 2
    // last, after the ids it needs.
    const auto items = [](std::vector<std::pair<ItemId, uint32_t>> ids) {
        RequestItems request;
        for (const auto& [item, value] : ids) request.u32(itemId(item), value);
        return request.u32(kOperationItem, 2);
    };
    struct Case {
        const char* handler;
        RequestItems request;
        // The message expected when the transaction cannot begin, and the one when it cannot
        // commit. The agent, instance and backup set handlers share the first and differ in the
        // second; the subclient handler answers the same message to both.
        unsigned long notStarted, notCommitted;
    } cases[] = {
        {"onControlAppType", deleteAgent(kAlpha, kFileSystem), Msg::GUIMSG_APPMGR_DEL_APPTYPE_ACT,
         Msg::GUIMSG_APPMGR_DEL_APPTYPE},
        {"onControlInstance", items({{Item::ClientEntry, 5}, {Item::AgentEntry, 33}, {Item::InstanceEntry, 101}}),
         Msg::GUIMSG_APPMGR_DEL_APPTYPE_ACT, Msg::GUIMSG_APPMGR_DEL_INSTANCE},
        {"onControlBackupSet",
         items({{Item::ClientEntry, 5}, {Item::AgentEntry, 33}, {Item::InstanceEntry, 1}, {Item::BackupSetEntry, 201}}),
         Msg::GUIMSG_APPMGR_DEL_APPTYPE_ACT, Msg::GUIMSG_APPMGR_DEL_BACKUPSET},
        {"onControlSubClient",
         items({{Item::ClientEntry, 5},
                {Item::AgentEntry, 33},
                {Item::InstanceEntry, 1},
                {Item::BackupSetEntry, 201},
                {Item::SubclientEntry, 2011}}),
         Msg::GUIMSG_APPMGR_DEL_SUBCLIENT, Msg::GUIMSG_APPMGR_DEL_SUBCLIENT},
    };
    // All eight runs use the same database without reseeding. That works because a correct run
    // changes nothing, so the agent, instance 101, backup set 201 and subclient 2011 are still
    // there for the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        for (const bool commitFails : {false, true}) {
            SCOPED_TRACE(commitFails ? "the commit fails" : "the transaction cannot start");
            RowSnapshot before = RowSnapshot::take();
            std::vector<std::pair<uint32_t, std::string>> replies;
            if (commitFails) {
                // The commit fails for as long as this object lives, so the request has to be sent
                // inside the same block. It needs a name: an unnamed temporary would be gone
                // before the request is sent.
                const FailingCommit failing;
                replies = statuses(control(c.handler, c.request));
            } else {
                sql("BEGIN");  // the handler's transaction cannot begin inside this one
                replies = statuses(control(c.handler, c.request));
                // Ends the outer transaction before the second snapshot. If it stayed open, the
                // next run could not begin its transaction either, and the commit case would get
                // the wrong message.
                sql("ROLLBACK");
            }
            EXPECT_EQ(replies, (std::vector<std::pair<uint32_t, std::string>>{
                                   {0, text(commitFails ? c.notCommitted : c.notStarted)}}));
            RowChanges changes = before.changesTo(RowSnapshot::take());
            EXPECT_TRUE(changes.empty()) << changes.describe();
        }
    }
}

// The frame cases send operation 99 with rights and get the plain failure text. Here a user
// without rights sends the same items, and the reply must be some other, non-empty text, which
// shows that the rights refusal comes before the operation is looked at. The wording of that
// refusal is not pinned.
TEST_F(AgentDeletionTest, RightsAreCheckedBeforeAnUnacceptedOperation) {
    std::vector<std::pair<uint32_t, std::string>> replies = statuses(control("onControlAppType",
                                                                             RequestItems()
                                                                                 .u32(itemId(Item::ClientEntry), 5)
                                                                                 .u32(itemId(Item::AgentEntry), 33)
                                                                                 .u32(itemId(Item::Operation), 99),
                                                                             kAlice));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].first, 0u);
    EXPECT_NE(replies[0].second, text(Msg::GUIMSG_APPMGR_DEL_APPTYPE));
    EXPECT_FALSE(replies[0].second.empty());
}

// Walks a reconfiguration through its refusals in the order the handler makes its checks, then
// lets it succeed. The steps build on one another: the agent starts without a deletion mark, gets
// one half way, and loses it again in the last request.
TEST_F(AgentDeletionTest, ReconfiguresADeconfiguredNasAgent) {
    seedAgent(6, 13);
    // Builds a request with operation 37. A client id of 0 leaves the client item out altogether,
    // which is how the missing client is tested, and is not sent as a client numbered 0.
    const auto reconfigure = [](unsigned long clientId, unsigned long type) {
        RequestItems items;
        if (clientId) items.u32(itemId(Item::ClientEntry), clientId);
        items.u32(itemId(Item::AgentEntry), type).u32(itemId(Item::Operation), 37);
        return items;
    };
    const std::string failed = text(Msg::GUIMSG_FAILED_TO_RECONFIGURE_WITH_REASON);
    // The type is checked first: a File System agent is refused as not being NAS. The reply is a
    // fixed opening followed by the reason, and the other reasons below use the same opening.
    EXPECT_EQ(statuses(control("onControlAppType", reconfigure(kBeta, kFileSystem))),
              (std::vector<std::pair<uint32_t, std::string>>{
                  {0, "The agent could not be reconfigured: " + text(Msg::GUIMSG_REASON_NOT_NAS)}}));
    // Without a client the reply is a message of its own, with no opening and no reason.
    EXPECT_EQ(statuses(control("onControlAppType", reconfigure(0, 13))),
              (std::vector<std::pair<uint32_t, std::string>>{{0, text(Msg::GUIMSG_APPMGR_DEL_CLIENT)}}));
    // Beta's NAS agent exists but has no deletion mark yet, so there is nothing to reconfigure.
    EXPECT_EQ(statuses(control("onControlAppType", reconfigure(kBeta, 13))),
              (std::vector<std::pair<uint32_t, std::string>>{
                  {0, "The agent could not be reconfigured: " + text(Msg::GUIMSG_REASON_JOV_NOT_DELETED)}}));
    // From here on the agent is marked, which takes away the last refusal and leaves only the
    // database failures to test.
    KZApplicationType nas(kBeta, 13);
    ASSERT_EQ(nas.setDeleted(), 0);
    ASSERT_EQ(nas.update(), 0);
    // A NAS agent whose client row is gone: its mark is asked first, then the client lookup fails.
    seedAgent(9, 13);
    // Client 9 has an agent row but no client row. While the agent lacks the mark, the reply
    // speaks of the mark and not of the client, so the mark is looked at first.
    EXPECT_EQ(statuses(control("onControlAppType", reconfigure(9, 13))),
              (std::vector<std::pair<uint32_t, std::string>>{
                  {0, "The agent could not be reconfigured: " + text(Msg::GUIMSG_REASON_JOV_NOT_DELETED)}}));
    KZApplicationType orphan(9, 13);
    ASSERT_EQ(orphan.setDeleted(), 0);
    ASSERT_EQ(orphan.update(), 0);
    // With the mark in place the request gets as far as looking up client 9, and the missing row
    // is answered as a database that could not be read.
    EXPECT_EQ(statuses(control("onControlAppType", reconfigure(9, 13))),
              (std::vector<std::pair<uint32_t, std::string>>{
                  {0, "The agent could not be reconfigured: " + text(Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE)}}));
    // The NAS library cannot take the mark away: its reason is the reply's, and nothing changes.
    sql("CREATE TRIGGER keep_mark BEFORE UPDATE ON APP_JOVProp BEGIN SELECT RAISE(ABORT, 'mark kept'); END");
    // The mark could be taken away by updating its row or by deleting it. With both triggers in
    // place the refusal does not depend on which way is used.
    sql("CREATE TRIGGER keep_mark_rows BEFORE DELETE ON APP_JOVProp BEGIN SELECT RAISE(ABORT, 'mark kept'); END");
    {
        RowSnapshot untouched = RowSnapshot::take();
        std::vector<std::pair<uint32_t, std::string>> replies =
            statuses(control("onControlAppType", reconfigure(kBeta, 13)));
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].first, 0u);
        // rfind with position 0 finds the text only at the very start, so this is a test for a
        // prefix. What follows the prefix is the reason handed up from the failed write, and its
        // wording is left open.
        EXPECT_EQ(
            replies[0].second.rfind("The agent could not be reconfigured: The NAS client could not be undeleted: ", 0),
            0u)
            << replies[0].second;
        EXPECT_TRUE(untouched.changesTo(RowSnapshot::take()).empty());
    }
    // The triggers have to go before the last request, which sends the same items as the refused
    // one and must now succeed.
    sql("DROP TRIGGER keep_mark");
    sql("DROP TRIGGER keep_mark_rows");
    RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(statuses(control("onControlAppType", reconfigure(kBeta, 13))),
              (std::vector<std::pair<uint32_t, std::string>>{{1, ""}}));
    RowChanges changes = before.changesTo(RowSnapshot::take());
    // Only the properties and the events change. In contrast to a deletion, a reconfiguration
    // writes no audit, and the agent's own row stays as it is.
    EXPECT_EQ(changes.tables(), (std::vector<std::string>{"APP_JOVProp", "EvEvents"})) << changes.describe();
    // A new object reads the mark from the store. The object used to set the mark would still hold
    // what it was told earlier.
    KZApplicationType after(kBeta, 13);
    // Starts as true, so that a call which answered 0 without setting the flag would fail the
    // check below.
    bool deleted = true;
    ASSERT_EQ(after.isDeleted(deleted), 0);
    EXPECT_FALSE(deleted);
}

// beta's deconfigured NAS agent reconfigured, with each read denied and
// then each write refused in turn, each run on the world as it was, its
// error lines kept: a step that fails answers a failure and keeps nothing.
TEST_F(AgentDeletionTest, ANasReconfigurationWithEachReadDeniedAndEachWriteRefused) {
    // The agent is seeded with its mark only, without the subclient and the NDMP host, because a
    // reconfiguration touches nothing but the properties.
    seedAgent(6, 13);
    KZApplicationType nas(kBeta, 13);
    ASSERT_EQ(nas.setDeleted(), 0);
    ASSERT_EQ(nas.update(), 0);
    const auto reconfigure = [] {
        RequestItems items;
        items.u32(itemId(Item::ClientEntry), kBeta).u32(itemId(Item::AgentEntry), 13).u32(itemId(Item::Operation), 37);
        return controlAnswer("onControlAppType", items);
    };
    // Passing outcomeText keeps the log lines in the compared texts, which tells apart failures
    // that give the same reply. The two sweeps run one after the other on the same marked agent,
    // which relies on the helper putting the world back after each run.
    const auto denied = deletionReadsDeniedInTurn(reconfigure, outcomeText);
    const auto refused = deletionWritesRefusedInTurn(reconfigure, outcomeText);
    // Without disturbance the old mark gets an end time and a new Deleted row with value 0 is
    // added. An empty text, as for reads 2 and 3, means the outcome did not change. Reads 5 to 8
    // answer that the database could not be read; 9 to 12 fail while the mark is being removed,
    // and the reply repeats the database's reason. Reads 13 and 14 cost only a log line and the
    // reconfiguration still succeeds. "(6 more)" is 2 headings, 3 row lines and 1 event.
    EXPECT_EQ(denied, byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=7 componentNameId=5 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
event severity=1 messageId=0x230002CD detail2=256 text=NAS client [beta] reconfigured.
)"},
                              {{1}, R"(- status code 1 request 0x4D: 
- (6 more)
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
+ error ::onControlAppType: Browser session id [7] has been closed.
)"},
                              {{2, 3}, R"()"},
                              {{4}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
+ records: none
+ log:
+ error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
+ error ::onControlAppType: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
                              {{5}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: the database could not be read.
+ rows: none
+ records: none
+ log:
+ error ::onControlAppType: Errorcode [-1] fetching appType properties [access to APP_JOVName.id is prohibited].
+ error ::onControlAppType: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                              {{6}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: the database could not be read.
+ rows: none
+ records: none
+ log:
+ error ::onControlAppType: Errorcode [23] fetching appType properties [access to APP_jOVType.type is prohibited].
+ error ::onControlAppType: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                              {{7}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: the database could not be read.
+ rows: none
+ records: none
+ log:
+ error ::onControlAppType: Errorcode [-1] fetching appType properties [access to APP_JOVProp.id is prohibited].
+ error ::onControlAppType: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                              {{8}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: the database could not be read.
+ rows: none
+ records: none
+ log:
+ error ::onControlAppType: Error looking up client Info
+ error ::onControlAppType: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                              {{9, 12}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: The NAS client could not be undeleted: access to APP_JOVName.id is prohibited
+ rows: none
+ records: none
+ log:
+ error ::onControlAppType: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                              {{10}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: The NAS client could not be undeleted: access to APP_jOVType.type is prohibited
+ rows: none
+ records: none
+ log:
+ error ::onControlAppType: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                              {{11}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: The NAS client could not be undeleted: access to APP_JOVProp.id is prohibited
+ rows: none
+ records: none
+ log:
+ error ::onControlAppType: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                              {{13}, R"(+ log:
+ error ::onControlAppType: Errorcode [23] fetching client properties properties [access to APP_Client.id is prohibited].
)"},
                              {{14}, R"(+ log:
+ error ::onControlAppType: Errorcode [-1] fetching client properties properties [access to APP_ClientProp.id is prohibited].
)"}}));
    // Two writes can be refused, matching the two property changes: ending the old row and adding
    // the new one. Either failure gives the same reply and leaves both undone, so the agent cannot
    // end up with its old mark closed and no new value.
    EXPECT_EQ(refused, byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=7 componentNameId=5 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
event severity=1 messageId=0x230002CD detail2=256 text=NAS client [beta] reconfigured.
)"},
                               {{1, 2}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: The NAS client could not be undeleted: write refused
+ rows: none
+ records: none
+ log:
+ error ::onControlAppType: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"}}));
}

// Each read of the deletion failing in turn, each run on the world as it
// was: a read the deletion needs that fails answers a failure and keeps
// nothing; the run whole is under 0.
TEST_F(AgentDeletionTest, EachReadFailingInTurn) {
    // A table with one entry so far; another handler or request can be added as a further entry
    // with its own expected map.
    struct Case {
        const char* what;
        // The handler's name is data and not fixed in the loop, so the same sweep can serve the
        // handlers of instances, backup sets or subclients.
        const char* handler;
        RequestItems request;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"an agent marked for deletion", "onControlAppType", deleteAgent(kAlpha, kFileSystem),
         byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=0
- APP_Application id=2000 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2010 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2011 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2020 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2021 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2030 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2031 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=1 ownerKind=4 ownerId=2000 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=3 ownerKind=4 ownerId=2010 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=2011 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=5 ownerKind=4 ownerId=2020 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=6 ownerKind=4 ownerId=2021 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=7 ownerKind=4 ownerId=2030 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=8 ownerKind=4 ownerId=2031 contentKind=0 contentType=1 path=/data modified=0
- APP_JOVName id=1 clientId=5 appTypeId=33 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=0 hjpId=0
- APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
- APP_SubClientProp id=1 componentNameId=2000 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=2001 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=2010 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=2011 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=2020 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=6 componentNameId=2021 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=7 componentNameId=2030 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=2031 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- JMJobStats jobId=1 halvornId=2 appId=2000 opType=0 status=0
- TM_AssocEntity taskId=900 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subclientId=0 clientGroupId=0
- TM_AssocEntity taskId=910 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subclientId=0 clientGroupId=0
- TM_AssocEntity taskId=920 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subclientId=0 clientGroupId=0
- TM_Task taskId=910 taskName=schedule taskType=2 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
- TM_Task taskId=920 taskName=restore taskType=3 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
- archFile id=2000 halvornId=2 appId=2000 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2001 halvornId=2 appId=2001 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2010 halvornId=2 appId=2010 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2011 halvornId=2 appId=2011 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2020 halvornId=2 appId=2020 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2021 halvornId=2 appId=2021 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2030 halvornId=2 appId=2030 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2031 halvornId=2 appId=2031 jobId=0 archGroupId=0 fileType=0 cTime=0
- patchInfo ClientId=5 AppTypeId=33
records:
audit operation=0x54000047 userId=1 entityType=4 entityId=33 text=0x54000047
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
event severity=1 messageId=0x2300001F detail2=256 text=Agent [Windows File System] deleted.
)"},
                 {{1}, R"(- status code 1 request 0x4D: 
- (51 more)
+ no reply
+ rows: none
+ records: none
)"},
                 {{2}, R"(-   messageId=0x550000CA text=0x550000CA (alpha)
)"},
                 {{3}, R"(- event severity=1 messageId=0x2300001F detail2=256 text=Agent [Windows File System] deleted.
+ event severity=1 messageId=0x2300001F detail2=256 text=Agent [] deleted.
)"},
                 {{4}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
+ records: none
)"},
                 {{5, 6, 7}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The agent must be marked for deletion before it can be deleted.
+ rows: none
+ records: none
)"},
                 {{8}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The agent cannot be deleted while jobs of the client are running.
+ rows: none
+ records: none
)"},
                 {{9, 10}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The agent could not be deleted.
+ rows: none
+ records: none
)"},
                 {{11,  12,  13,  16,  17,  20,  21,  24,  25,  28,  29,  32,  33,  36,  37,  40,  41,  44,  45,  48,
                   49,  56,  57,  64,  65,  72,  73,  78,  79,  82,  83,  90,  91,  98,  99,  106, 107, 112, 113, 116,
                   117, 123, 124, 130, 131, 135, 136, 139, 140, 146, 147, 153, 154, 158, 159, 162, 163, 167, 168, 170,
                   171, 174, 175, 179, 180, 182, 183, 186, 187, 188, 189, 192, 193, 194, 195, 196, 197, 198, 199},
                  R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
)"},
                 {{14,  15,  18,  19,  22,  23,  26,  27,  30,  31,  34,  35,  38,  39,  42,  43,  46,  47,  50,
                   51,  52,  53,  54,  55,  58,  59,  60,  61,  62,  63,  66,  67,  68,  69,  70,  71,  74,  75,
                   76,  77,  80,  81,  84,  85,  86,  87,  88,  89,  92,  93,  94,  95,  96,  97,  100, 101, 102,
                   103, 104, 105, 108, 109, 110, 111, 114, 115, 118, 119, 120, 121, 122, 125, 126, 127, 128, 129,
                   132, 133, 134, 137, 138, 141, 142, 143, 144, 145, 148, 149, 150, 151, 152, 155, 156, 157, 160,
                   161, 164, 165, 166, 169, 172, 173, 176, 177, 178, 181, 184, 185, 190, 191, 200, 201, 203, 204},
                  R"()"},
                 {{202}, R"(-   messageId=0x550000CE text=0x550000CE (Windows File System)
+   messageId=0x550000CE text=0x550000CE ()
)"}})},
    };
    // A failed read is taken as the cautious answer: reads 5 to 7 as an agent without its mark,
    // read 8 as a job still running. Reads 2, 3 and 202 cost only a name in the audit or the
    // event, and the long list with an empty text changes nothing in the outcome. "(51 more)" is
    // the rows heading, 45 row lines, the records heading and 4 record lines.
    for (const Case& c : cases)
        EXPECT_EQ(deletionReadsDeniedInTurn([&] { return controlAnswer(c.handler, c.request); }), c.expected) << c.what;
}

// The agent's job and schedule records that cannot be cleaned, each table in
// turn out of reach: the activity controls, the job statistics (whose
// running jobs then cannot be told apart from none), the schedules' entity
// associations and the tasks. Each stops the deletion, which answers its
// failure and keeps nothing.
TEST_F(AgentDeletionTest, JobRecordsThatCannotBeCleanedStopTheDeletion) {
    // Takes away a whole table where the sweep above denies single reads, and checks the log as
    // well. The outcome is a plain C string, since these texts hold no catalogue lookups.
    struct Case {
        const char* table;
        const char* outcome;
    };
    // The messages tell the steps apart: the activity step has its own, both schedule tables share
    // the general one and the same log line. For JMJobStats the deletion is refused as if jobs
    // were running, and the handler adds no log line of its own after the one from JobManager.
    const Case cases[] = {
        {"APP_ActivityControl", R"(answer: legacy, result 0
status code 0 request 0x4D: The activity of the agent could not be cleared.
rows: none
records: none
log:
error JobManager: no such table: APP_ActivityControl
error ::onControlAppType: Failed to cleanClientApptype for appType [33] for clientId: [5].
)"},
        {"JMJobStats", R"(answer: legacy, result 0
status code 0 request 0x4D: The agent cannot be deleted while jobs of the client are running.
rows: none
records: none
log:
error JobManager: no such table: JMJobStats
)"},
        {"TM_AssocEntity", R"(answer: legacy, result 0
status code 0 request 0x4D: The agent could not be deleted.
rows: none
records: none
log:
error JobManager: no such table: TM_AssocEntity
error ::onControlAppType: Failed to deleteScheduledEvent for appType [33] for clientId: [5].
)"},
        {"TM_Task", R"(answer: legacy, result 0
status code 0 request 0x4D: The agent could not be deleted.
rows: none
records: none
log:
error JobManager: no such table: TM_Task
error ::onControlAppType: Failed to deleteScheduledEvent for appType [33] for clientId: [5].
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const RowSnapshot before = RowSnapshot::take();
        // Declared outside the inner block so that the answer outlives the object that hides the
        // table.
        LegacyAnswer answer;
        {
            // The table is out of reach only while this object lives. The block ends before the
            // second snapshot is taken, so the comparison can read the table again and see that
            // its rows are all still there.
            const FailingRead absent(c.table, FailingRead::kNoTable);
            answer = controlAnswer("onControlAppType", deleteAgent(kAlpha, kFileSystem));
        }
        EXPECT_EQ(outcome(answer, before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

// Each write of the deletion of alpha's File System agent refused in turn,
// each run on the world as it was, its error lines kept: a write that fails answers a failure and
// keeps nothing, and no audit or event names the deletion.
TEST_F(AgentDeletionTest, EachWriteRefusedInTurn) {
    // Keeps the log, unlike the sweep over the reads, because many of these writes give the same
    // reply and only the log shows which step gave up.
    const auto outcomes = deletionWritesRefusedInTurn(
        [&] { return controlAnswer("onControlAppType", deleteAgent(kAlpha, kFileSystem)); }, outcomeText);
    // Writes 8 to 39 are 8 subclients with 4 writes each. The first of each four is the archive
    // step, so 8, 12 and so on up to 36 share one log text; the other three report Error(1) to
    // Error(4), the number rising after every second subclient. Writes 40 to 42 concern the agent
    // itself. Write 43 is the exception: if the patchInfo row cannot be deleted, the row stays and
    // one error is logged, but the agent is deleted and audited all the same.
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=0
- APP_Application id=2000 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2010 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2011 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2020 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2021 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2030 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2031 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=1 ownerKind=4 ownerId=2000 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=3 ownerKind=4 ownerId=2010 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=2011 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=5 ownerKind=4 ownerId=2020 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=6 ownerKind=4 ownerId=2021 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=7 ownerKind=4 ownerId=2030 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=8 ownerKind=4 ownerId=2031 contentKind=0 contentType=1 path=/data modified=0
- APP_JOVName id=1 clientId=5 appTypeId=33 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=0 hjpId=0
- APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
- APP_SubClientProp id=1 componentNameId=2000 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=2001 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=2010 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=2011 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=2020 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=6 componentNameId=2021 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=7 componentNameId=2030 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=2031 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- JMJobStats jobId=1 halvornId=2 appId=2000 opType=0 status=0
- TM_AssocEntity taskId=900 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subclientId=0 clientGroupId=0
- TM_AssocEntity taskId=910 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subclientId=0 clientGroupId=0
- TM_AssocEntity taskId=920 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subclientId=0 clientGroupId=0
- TM_Task taskId=910 taskName=schedule taskType=2 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
- TM_Task taskId=920 taskName=restore taskType=3 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
- archFile id=2000 halvornId=2 appId=2000 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2001 halvornId=2 appId=2001 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2010 halvornId=2 appId=2010 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2011 halvornId=2 appId=2011 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2020 halvornId=2 appId=2020 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2021 halvornId=2 appId=2021 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2030 halvornId=2 appId=2030 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2031 halvornId=2 appId=2031 jobId=0 archGroupId=0 fileType=0 cTime=0
- patchInfo ClientId=5 AppTypeId=33
records:
audit operation=0x54000047 userId=1 entityType=4 entityId=33 text=0x54000047
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
event severity=1 messageId=0x2300001F detail2=256 text=Agent [Windows File System] deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)"},
                                {{1}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The activity of the agent could not be cleared.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error JobManager: write refused
+ error ::onControlAppType: Failed to cleanClientApptype for appType [33] for clientId: [5].
)"},
                                {{2}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The agent could not be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error JobManager: write refused
+ error ::onControlAppType: Failed to deleteRstHistory for appType [33] for clientId: [5].
)"},
                                {{3, 4, 5}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The agent could not be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error JobManager: write refused
+ error ::onControlAppType: Failed to deleteScheduledEvent for appType [33] for clientId: [5].
)"},
                                {{6, 7}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The agent could not be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error JobManager: write refused
+ error ::onControlAppType: Failed to deleteRestoreTasks for appType [33] for clientId: [5].
)"},
                                {{8, 12, 16, 20, 24, 28, 32, 36}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error ArchiveManagerOQ: write refused
+ error deleteArchStuffForAppId: Error deleting ArchStuffForAppId [19]
+ error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
+ error ::onControlAppType: Failed to removeAllAppIds for appType [33] for clientId: [5].
)"},
                                {{9, 10, 11, 13, 14, 15}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error removeAllAppIds: Error(1) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
+ error ::onControlAppType: Failed to removeAllAppIds for appType [33] for clientId: [5].
)"},
                                {{17, 18, 19, 21, 22, 23}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error removeAllAppIds: Error(2) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
+ error ::onControlAppType: Failed to removeAllAppIds for appType [33] for clientId: [5].
)"},
                                {{25, 26, 27, 29, 30, 31}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error removeAllAppIds: Error(3) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
+ error ::onControlAppType: Failed to removeAllAppIds for appType [33] for clientId: [5].
)"},
                                {{33, 34, 35, 37, 38, 39}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error removeAllAppIds: Error(4) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
+ error ::onControlAppType: Failed to removeAllAppIds for appType [33] for clientId: [5].
)"},
                                {{40, 41, 42}, R"(- status code 1 request 0x4D: 
- (51 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error ::onControlAppType: Error [19] removing apptype platform 
)"},
                                {{43}, R"(- - patchInfo ClientId=5 AppTypeId=33
+ error ::onControlAppType: Failed to delete the entries from patchInfo table for client [5] and apptype [33]
)"}}));
}

}  // namespace agent_deletion_test
