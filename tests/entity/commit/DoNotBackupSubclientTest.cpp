// The special subclient of a backup set: found by its fixed name or created
// hidden, only by a user who may manage the backup set, and answered with its
// id, name, the backup set's time of change and, for Notes, its databases.

#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <array>
#include <cstring>
#include <map>

namespace do_not_backup_subclient_test {

using Ids = std::vector<uint32_t>;

// What an end item carries depends on the agent: a newly created file-system subclient sends its
// own id, such as 504, while the list of Notes databases ends with the item's own number, 2052.
constexpr uint32_t kSubclientItem = 2013, kModifiedItem = 15978, kEnd = 2052;
constexpr uint32_t kNotesPath = 2154, kNotesTitle = 2152, kNotesInstance = 2153;
// In the expected texts this appears as \xF4\xF2Se: 1700000500 is 0x6553F2F4, sent low byte first,
// and the bytes 0x53 and 0x65 print as the letters S and e.
constexpr uint32_t kModified = 1700000500;

// Client alpha (5): a file-system agent (1) with backup set 401, an archiving
// agent (67) with backup set 402, and a Notes agent (6) whose backup set 403
// already holds the special subclient 503 with one database.
class DoNotBackupSubclient : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        seedAgent(5, 1);
        seedAgent(5, 67);
        seedAgent(5, 6);
        seedInstance(301, "fs");
        seedInstance(302, "archiver");
        seedInstance(303, "notes");
        seedBackupSet(401, "fsSet").status(8);
        seedBackupSet(402, "archSet").status(8);
        seedBackupSet(403, "notesSet").status(8);
        seedSubclient(5, 1, 301, 401, "default").id(501).status(8);
        seedSubclient(5, 67, 302, 402, "default").id(502).status(8);
        // This is the highest subclient id seeded here, so the first subclient a test creates gets
        // 504 and the next 505. The expected texts spell these ids out, and one more subclient
        // seeded here would shift them.
        seedSubclient(5, 6, 303, 403, KZ_DO_NOT_BACKUP).id(503);
        Subclient notes(503);
        // This property takes the first id in APP_SubClientProp, which is why the Hidden property
        // of the first created subclient is expected as id 2. The four numbers are answered joined
        // by colons, as 1:2:3:4.
        ASSERT_EQ(notes.setProperty(LotusNotesDBProperty("mail db", "Mail", std::array<long long, 4>{1, 2, 3, 4},
                                                         "\\mail\\a.nsf", true, 0)),
                  0);
        // Has no WHERE clause and runs last, so that the three backup sets above share one known
        // time of change. A test that seeds further backup sets has to run it again.
        sql("UPDATE APP_BackupSetName SET modified = ?1", {DbValue(static_cast<long long>(kModified))});
    }

    Reply special(uint32_t halvorn, uint32_t type, uint32_t instance, uint32_t backupSet, uint32_t user = kAdmin,
                  uint32_t session = kOpenSession) {
        // The client is fixed at 5, so the cases vary the other four numbers; their order here is
        // the order in which the request carries them.
        return request("onMsgGetDoNotBackupSubClient", {halvorn, 5, type, instance, backupSet}, user, session);
    }

    // The request's reply with its whole outcome.
    struct Ran {
        Reply reply;
        std::string outcome;
    };
    // Takes no session argument and so runs in the open session; a test of a closed session calls
    // special directly.
    Ran ran(uint32_t halvorn, uint32_t type, uint32_t instance, uint32_t backupSet, uint32_t user = kAdmin) {
        // Must come before the request: the outcome lists the rows that differ between this
        // snapshot and the one taken afterwards, so a later first snapshot would hide a created
        // subclient.
        const RowSnapshot before = RowSnapshot::take();
        Ran ran{special(halvorn, type, instance, backupSet, user), ""};
        // lastResult belongs to the latest request, so it is read in a statement of its own, after
        // special has returned.
        ran.outcome = outcomeText(legacyAnswerText(lastResult, ran.reply), before.changesTo(RowSnapshot::take()));
        return ran;
    }

    static long long count(uint32_t backupSet, const std::string& name) {
        // Counts rows whatever their status, so a second special subclient made by mistake would
        // show as 2 even if it were hidden or marked in some other way.
        return number("SELECT COUNT(*) FROM APP_Application WHERE backupSet = " + std::to_string(backupSet) +
                      " AND subclientName = '" + name + "'");
    }
};

// Runs each request twice. The first run has to create the subclient, hide it and send the end
// item; the second has to find the same row, send its id again without an end item, and leave a
// single row in the backup set.
TEST_F(DoNotBackupSubclient, CreatedHiddenOnceThenFound) {
    // A request of Halvorn 0 works on the server's; alice's role on alpha lets her create it too.
    struct Case {
        uint32_t halvorn, type, instance, backupSet, user;
        const char* name;
        const char* outcome;
    };
    // The order of the cases matters, because they share one database: the first takes subclient
    // id 504 and property id 2, the second 505 and 3. In the texts 504 is \xF8\x01\x00\x00, since
    // 0x1F8 is 504, low byte first.
    const Case cases[] = {
        {2, 1, 301, 401, kAdmin, KZ_DO_NOT_BACKUP, R"(answer: legacy, result 0
items type 8551 request 0x29
  2013 SubclientEntry: \xF8\x01\x00\x00Do Not Backup
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  2052 End: \xF8\x01\x00\x00 (504)
end type 8551 request 0x29
rows:
+ APP_Application id=504 clientId=5 appTypeId=1 instance=301 backupSet=401 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Do Not Backup subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=2 componentNameId=504 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
        {0, 67, 302, 402, kAlice, KZ_DO_NOT_ARCHIVE, R"(answer: legacy, result 0
items type 8551 request 0x29
  2013 SubclientEntry: \xF9\x01\x00\x00Do Not Archive
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  2052 End: \xF9\x01\x00\x00 (505)
end type 8551 request 0x29
rows:
+ APP_Application id=505 clientId=5 appTypeId=67 instance=302 backupSet=402 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Do Not Archive subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=505 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes through ran so that the rows written are compared as well; this is the run that
        // creates the subclient.
        const Ran firstRun = ran(c.halvorn, c.type, c.instance, c.backupSet, c.user);
        const Reply& first = firstRun.reply;
        EXPECT_EQ(firstRun.outcome, c.outcome);
        ASSERT_TRUE(first.ended());
        EXPECT_EQ(ids(first), (Ids{kSubclientItem, kModifiedItem, kEnd}));
        // The item is a four-byte id followed directly by the name, so \xF8\x01\x00\x00Do Not
        // Backup splits into 504 and the name.
        const auto [id, name] = record(first.item(kSubclientItem));
        EXPECT_EQ(name, c.name);
        // Looks the id up by backup set and name, so the id sent to the caller is checked against
        // the stored row and not just against the expected text.
        EXPECT_EQ(number("SELECT id FROM APP_Application WHERE backupSet = " + std::to_string(c.backupSet) +
                         " AND subclientName = '" + c.name + "'"),
                  id);
        uint32_t modified = 0, end = 0;
        // The item's data is plain bytes, so the number is copied out rather than read through a
        // cast pointer, which could be misaligned.
        std::memcpy(&modified, first.item(kModifiedItem).data.data(), 4);
        std::memcpy(&end, first.item(kEnd).data.data(), 4);
        EXPECT_EQ(modified, kModified);
        EXPECT_EQ(end, id);
        bool hidden = false;
        // A fresh object looked up by id sees what was stored. The flag starts out false, so the
        // check passes only if isHidden turns it to true.
        Subclient created(id);
        ASSERT_EQ(created.lookup(), 0);
        created.isHidden(hidden);
        EXPECT_TRUE(hidden);

        // The same request again, now with the subclient in place. ended() is true for this reply
        // although it has no 2052 item, so it tells of the end of the reply and not of that item.
        const Reply again = special(c.halvorn, c.type, c.instance, c.backupSet, c.user);
        ASSERT_TRUE(again.ended());
        EXPECT_EQ(ids(again), (Ids{kSubclientItem, kModifiedItem}));
        EXPECT_EQ(record(again.item(kSubclientItem)).first, id);
        EXPECT_EQ(count(c.backupSet, c.name), 1);
    }
}

// Only Halvorn 0 stands for the server's: alice, whose role is on the
// server's Halvorn, is refused on another, and nothing is made.
TEST_F(DoNotBackupSubclient, AnotherHalvornIsNotTheServers) {
    // Backup set 401 has no special subclient yet, so this request would have to create one, and
    // that is where the right is checked. The refusal names the client, agent, instance and backup
    // set of the request, and the log repeats the same text.
    EXPECT_EQ(ran(7, 1, 301, 401, kAlice).outcome, R"(answer: legacy, result 0
status code 0 request 0x29: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [1] Instance [301] Backup set [401]]
rows: none
records: none
log:
error EvAppMgr::onMsgGetDoNotBackupSubClient: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [1] Instance [301] Backup set [401]]
)");
    EXPECT_EQ(count(401, KZ_DO_NOT_BACKUP), 0);
}

// Subclient 503 is already seeded, so the request has nothing to create and the outcome must show
// no row changes. Its id is 0x1F7, hence \xF7\x01 at the start of the entry.
TEST_F(DoNotBackupSubclient, ExistingNotesSubclientSendsItsDatabases) {
    const Ran run = ran(2, 6, 303, 403);
    const Reply& reply = run.reply;
    EXPECT_EQ(run.outcome, R"(answer: legacy, result 0
items type 8551 request 0x29
  2013 SubclientEntry: \xF7\x01\x00\x00Do Not Backup
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  2154 NotesDatabasePath: mail\\a.nsf
  2152 NotesDatabaseTitle: Mail (<time>)
  2153 NotesDatabaseInstanceId: 1:2:3:4
  2052 End: \x04\x08\x00\x00 (2052)
end type 8551 request 0x29
rows: none
records: none
)");
    ASSERT_TRUE(reply.ended());
    EXPECT_EQ(ids(reply), (Ids{kSubclientItem, kModifiedItem, kNotesPath, kNotesTitle, kNotesInstance, kEnd}));
    EXPECT_EQ(record(reply.item(kSubclientItem)), std::make_pair(503u, std::string(KZ_DO_NOT_BACKUP)));
    // The path was stored with a leading backslash, which the answer drops. The outcome text above
    // shows the remaining one doubled because it escapes the bytes it prints; the item itself
    // holds a single backslash.
    EXPECT_EQ(reply.item(kNotesPath).data, "mail\\a.nsf");
    EXPECT_EQ(count(403, KZ_DO_NOT_BACKUP), 1);
}

TEST_F(DoNotBackupSubclient, RefusedOrClosedCreatesNothing) {
    // User 11 is the one the refusal names as bob. The request is otherwise the one that creates
    // subclient 504 for the administrator in the first creation case, so the refusal comes from
    // the user alone.
    const Ran refusedRun = ran(2, 1, 301, 401, 11);
    EXPECT_EQ(refusedRun.outcome, R"(answer: legacy, result 0
status code 0 request 0x29: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [1] Instance [301] Backup set [401]]
rows: none
records: none
log:
error EvAppMgr::onMsgGetDoNotBackupSubClient: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [1] Instance [301] Backup set [401]]
)");
    const Reply& refused = refusedRun.reply;
    ASSERT_TRUE(refused.hasStatus());
    // A refusal carries status code 0, and the legacy result is 0 for granted and refused requests
    // alike, so the presence of a status and its text are what tell them apart.
    EXPECT_EQ(refused.status(), 0u);
    EXPECT_FALSE(refused.statusText().empty());
    EXPECT_TRUE(refused.items().empty());
    // In a closed session even the administrator gets an empty reply, without a status text. The
    // count below comes after both requests and so covers the two of them.
    EXPECT_TRUE(special(2, 1, 301, 401, kAdmin, kClosedSession).empty());
    EXPECT_EQ(count(401, KZ_DO_NOT_BACKUP), 0);
}

// The outcome line of one SQL Server database record: its id, twelve zero bytes, its name and zeros.
std::string sqlRecordLine(int32_t id, const std::string& name) {
    // Starts from a record of full size, all zeros, so the bytes not written below need no further
    // care. For id 5 and Sales, byte 0 is 5, bytes 16 to 20 hold the name and the rest stay zero.
    std::string record(1296, '\0');
    std::memcpy(&record[0], &id, 4);
    // Replaces as many bytes as it puts in, so the record keeps its 1296 bytes; inserting the name
    // would lengthen it and the line would no longer match.
    record.replace(16, name.size(), name);
    return "  15260 SqlDatabaseRecord: " + escapedBytes(record) + "\n";
}

// An existing special subclient is answered with the content its agent keeps: the SQL Server
// databases of its properties, a virtual server's dynamic content and disk filters, and for the
// others what their content lookups send (none here but the end item where the agent sends one).
TEST_F(DoNotBackupSubclient, AnExistingSpecialSubclientSendsItsAgentsContent) {
    // The id also fixes the parents of each subclient: its instance is id - 200 and its backup set
    // id - 100, so 504 belongs to instance 304 and backup set 404. Ids must therefore differ
    // between cases.
    struct Case {
        uint32_t type, id;
        std::string expected;
    };
    // The end item is the main difference between agents without content: type 69 sends one with
    // the subclient's id, while 71, 7 and 2 send none. Type 78 sends one holding 2052 after each
    // of its two entries and then one more with the subclient's id.
    const Case cases[] = {
        {81, 504,
         std::string(R"(answer: legacy, result 0
items type 8551 request 0x29
  2013 SubclientEntry: \xF8\x01\x00\x00Do Not Backup
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
)") + sqlRecordLine(5, "Sales") +
             sqlRecordLine(6, "hr") +
             R"(  2052 End: \xF8\x01\x00\x00 (504)
end type 8551 request 0x29
rows: none
records: none
)"},
        {106, 505, R"(answer: legacy, result 0
items type 8551 request 0x29
  2013 SubclientEntry: \xF9\x01\x00\x00Do Not Backup
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  9804 VmDynamicContent: <rule name="web*"/>
  9605 VmDiskFilters: <filter disk="D:"/>
  2052 End: \xF9\x01\x00\x00 (505)
end type 8551 request 0x29
rows: none
records: none
log:
error EvAppMgr::onMsgGetDoNotBackupSubClient: Sending VS Do not backup Subclient[505] Data.
error EvAppMgr::onMsgGetDoNotBackupSubClient: Sending VS Do not backup VM_DYNAMIC_CONTENT_ITEM Data:[<rule name="web*"/>]
error EvAppMgr::onMsgGetDoNotBackupSubClient: Sending VS Do not backup VM_DISKFILTER_ITEM Data:[<filter disk="D:"/>].
)"},
        {71, 506, R"(answer: legacy, result 0
items type 8551 request 0x29
  2013 SubclientEntry: \xFA\x01\x00\x00Do Not Backup
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
end type 8551 request 0x29
rows: none
records: none
)"},
        {69, 507, R"(answer: legacy, result 0
items type 8551 request 0x29
  2013 SubclientEntry: \xFB\x01\x00\x00Do Not Backup
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  2052 End: \xFB\x01\x00\x00 (507)
end type 8551 request 0x29
rows: none
records: none
)"},
        {7, 508, R"(answer: legacy, result 0
items type 8551 request 0x29
  2013 SubclientEntry: \xFC\x01\x00\x00Do Not Backup
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  9610 ProxyClient: \x00\x00\x00\x00 (0)
end type 8551 request 0x29
rows: none
records: none
)"},
        {78, 510, R"(answer: legacy, result 0
items type 8551 request 0x29
  2013 SubclientEntry: \xFE\x01\x00\x00Do Not Backup
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  15912 SharePointDatabase: \x01\x00\x00\x00 (1)
  8539 AgentContentEntry: \x00\x00\x00\x00Database\\WSS_Content
  2052 End: \x04\x08\x00\x00 (2052)
  8539 AgentContentEntry: \x01\x00\x00\x00Service\\WSS_Search
  2052 End: \x04\x08\x00\x00 (2052)
  2052 End: \xFE\x01\x00\x00 (510)
end type 8551 request 0x29
rows: none
records: none
)"},
        {2, 509, R"(answer: legacy, result 0
items type 8551 request 0x29
  2013 SubclientEntry: \xFD\x01\x00\x00Do Not Backup
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
end type 8551 request 0x29
rows: none
records: none
)"},
    };
    // Seeds every case before the first request runs, so that the single time update further down
    // reaches all of these backup sets.
    for (const Case& c : cases) {
        seedAgent(5, c.type);
        seedInstance(c.id - 200, "inst" + std::to_string(c.type));
        seedBackupSet(c.id - 100, "set" + std::to_string(c.type)).status(8);
        seedSubclient(5, c.type, c.id - 200, c.id - 100, KZ_DO_NOT_BACKUP).id(c.id);
    }
    // The two databases are answered in the order they are stored, with the second argument as the
    // record's id: 5 for Sales, then 6 for hr.
    Subclient databases(504);
    ASSERT_EQ(databases.setProperty(MSSQLDBProperty("Sales", 5, 1)), 0);
    ASSERT_EQ(databases.setProperty(MSSQLDBProperty("hr", 6, 0)), 0);
    // A property of another kind on the same subclient. It must not turn up in the answer, so the
    // expected text has two database records and not three.
    ASSERT_EQ(databases.setProperty(ApplProperty("note", ApplProperty::kText, "not a database", 0)), 0);
    // Each entry is answered as the third argument, a backslash and the second, such as
    // Database\WSS_Content; the first and fourth arguments do not appear in the answer. The
    // properties are stored before the lookup, so that it can find them.
    MsExchangeSubclient sites(510);
    ASSERT_EQ(sites.setProperty(SharePointV2DBProperty("content", "WSS_Content", "Database", "sql1", true)), 0);
    ASSERT_EQ(sites.setProperty(SharePointV2DBProperty("search", "WSS_Search", "Service", "sql2", false)), 0);
    ASSERT_EQ(sites.lookup(), 0);
    ASSERT_EQ(sites.setSPDB(), 0);
    ASSERT_EQ(sites.update(), 0);
    // Both texts come back unchanged, as items 9804 and 9605. This agent also logs what it sends,
    // so they appear a second time in the log part of its expected outcome.
    VirtualServerSubclientConfiguration machines(505);
    ASSERT_EQ(machines.lookup(), 0);
    ASSERT_EQ(machines.setVMDynamicContent("<rule name=\"web*\"/>"), 0);
    ASSERT_EQ(machines.setVMDiskFilters("<filter disk=\"D:\"/>"), 0);
    ASSERT_EQ(machines.update(), 0);
    // The backup sets seeded in the loop above came after the update in SetUp, so it is repeated
    // here; the expected texts of all cases contain this one time.
    sql("UPDATE APP_BackupSetName SET modified = ?1", {DbValue(static_cast<long long>(kModified))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The subclients exist already, so each outcome must also show that the request wrote no
        // rows. With the default user, the administrator, rights play no part.
        const Ran run = ran(2, c.type, c.id - 200, c.id - 100);
        EXPECT_TRUE(run.reply.ended());
        EXPECT_EQ(run.outcome, c.expected);
    }
}

// At the server's subclient limit the special subclient cannot be made: the caller gets the
// failure text and no row is written. A special subclient whose backup set is gone cannot be
// answered with its time of change.
TEST_F(DoNotBackupSubclient, FailuresAnswerTheirTextAndStoreNothing) {
    // Backup set 499 is not seeded, so this subclient has no parent row. It is there for the
    // second request, which has to find a special subclient and then fail on the backup set's time
    // of change.
    seedSubclient(5, 1, 301, 499, KZ_DO_NOT_BACKUP).id(599);
    // A maximum of 0 means the limit is reached whatever the server holds, so no subclients have
    // to be seeded to fill it.
    ASSERT_EQ(KZGlobalParam().setMaximumSubclients(0), 0);
    // Backup set 401 has no special subclient, so the request has to create one and meets the
    // limit. The status says subclients where the log says subClients, and the comparison is exact
    // for both.
    const Ran atLimit = ran(2, 1, 301, 401);
    EXPECT_EQ(atLimit.outcome, R"(answer: legacy, result 0
status code 0 request 0x29: Maximum number of subclients for this Rarazize has been reached.
rows: none
records: none
log:
error EvAppMgr::onMsgGetDoNotBackupSubClient: Maximum number of subClients for this Rarazize has been reached.
)");
    // The limit of 0 still stands, yet this request does not meet it: the subclient is found and
    // not created, so it gets as far as the time of change and fails there.
    const Ran noBackupSet = ran(2, 1, 301, 499);
    EXPECT_EQ(noBackupSet.outcome, R"(answer: legacy, result 0
status code 0 request 0x29: ErrorCode [524289] returned from getmodifiedTime.
rows: none
records: none
log:
error EvAppMgr::onMsgGetDoNotBackupSubClient: ErrorCode [524289] returned from getmodifiedTime.
)");
}

// Each read failing in turn, on the world's copy of its own: finding the
// special subclient of a SQL Server backup set and sending its databases,
// and creating the one of a file-system backup set. A read the request
// needs fails it with its text and nothing created.
TEST_F(DoNotBackupSubclient, EachReadFailingInTurn) {
    // These seeds also fix the ids in the creation case: subclient 504 is taken here, so the
    // created one is 505, and with one property each from Notes and Sales its Hidden property is
    // expected as id 3.
    seedAgent(5, 81);
    seedInstance(304, "sql");
    seedBackupSet(404, "sqlSet").status(8);
    seedSubclient(5, 81, 304, 404, KZ_DO_NOT_BACKUP).id(504);
    Subclient databases(504);
    ASSERT_EQ(databases.setProperty(MSSQLDBProperty("Sales", 5, 1)), 0);
    sql("UPDATE APP_BackupSetName SET modified = ?1", {DbValue(static_cast<long long>(kModified))});
    // Each text is listed under the reads it applies to: 0 is the whole outcome, the others are
    // the lines that change when that read fails, and an empty text means that nothing changes. In
    // the creation case "(7 more)" takes in the two new rows, so none were written, while the "(4
    // more)" of reads 18 to 20 covers answer lines alone: the rows stay and just the answer fails.
    const struct {
        const char* what;
        uint32_t type, instance, backupSet;
        std::map<int, std::string> expected;
    } cases[] = {
        {"the SQL Server databases", 81, 304, 404,
         byRead({{{0}, R"(answer: legacy, result 0
items type 8551 request 0x29
  2013 SubclientEntry: \xF8\x01\x00\x00Do Not Backup
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  15260 SqlDatabaseRecord: \x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00Sales\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \xF8\x01\x00\x00 (504)
end type 8551 request 0x29
rows: none
records: none
)"},
                 {{1}, R"(- items type 8551 request 0x29
- (5 more)
+ no reply
)"},
                 {{2, 3}, R"(- items type 8551 request 0x29
- (5 more)
+ status code 0 request 0x29: Get Sub Client List Failed
)"},
                 {{4, 5}, R"()"},
                 {{6, 7}, R"(- items type 8551 request 0x29
- (5 more)
+ status code 0 request 0x29: ErrorCode [524289] returned from getmodifiedTime.
)"},
                 {{8}, R"(- items type 8551 request 0x29
- (5 more)
+ status code 0 request 0x29: ErrorCode [-1] returned from getmodifiedTime.
)"},
                 {{9, 10}, R"(- items type 8551 request 0x29
- (5 more)
+ status code 0 request 0x29: Subclient configuration lookup failed.
)"}})},
        {"a creation", 1, 301, 401,
         byRead({{{0}, R"(answer: legacy, result 0
items type 8551 request 0x29
  2013 SubclientEntry: \xF9\x01\x00\x00Do Not Backup
  15978 BackupSetModifiedTime: \xF4\xF2Se (1700000500)
  2052 End: \xF9\x01\x00\x00 (505)
end type 8551 request 0x29
rows:
+ APP_Application id=505 clientId=5 appTypeId=1 instance=301 backupSet=401 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Do Not Backup subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=505 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
                 {{1}, R"(- items type 8551 request 0x29
- (7 more)
+ no reply
+ rows: none
)"},
                 {{2, 3}, R"(- items type 8551 request 0x29
- (7 more)
+ status code 0 request 0x29: Get Sub Client List Failed
+ rows: none
)"},
                 {{4}, R"(- items type 8551 request 0x29
- (7 more)
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
)"},
                 {{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, R"(- items type 8551 request 0x29
- (7 more)
+ status code 0 request 0x29: Could not create subclient named [Do Not Backup].
+ rows: none
)"},
                 {{16, 17}, R"()"},
                 {{18, 19}, R"(- items type 8551 request 0x29
- (4 more)
+ status code 0 request 0x29: ErrorCode [524289] returned from getmodifiedTime.
)"},
                 {{20}, R"(- items type 8551 request 0x29
- (4 more)
+ status code 0 request 0x29: ErrorCode [23] returned from getmodifiedTime.
)"}})},
    };
    for (const auto& c : cases) {
        // Each run needs a database without the effects of the others. If the creation of run 0
        // were still there, the later runs would find the subclient and never reach the reads that
        // create it.
        WorldCopies world;
        const AnswerText answer = [&] {
            // The reply gets a statement of its own because the request sets lastResult. Within
            // one call the arguments may be evaluated in any order, and the old result could be
            // read first.
            const Reply reply = special(2, c.type, c.instance, c.backupSet);
            return legacyAnswerText(lastResult, reply);
        };
        // Run 0 denies nothing. It gives the outcome the others are compared with and the number
        // of reads, which sets how far the loop below goes.
        const DeniedRun whole = world.run(0, answer);
        std::map<int, std::string> outcomes{{0, whole.outcome}};
        // Reads are numbered from 1, so the last one, whole.reads, is included.
        for (int nth = 1; nth <= whole.reads; ++nth)
            outcomes[nth] = linesChanged(whole.outcome, world.run(nth, answer).outcome);
        // Compares whole maps, so the number of reads is checked too: a request that makes one
        // read more or fewer fails here even if its answer is the same, and the read numbers in
        // the table then have to be worked out again.
        EXPECT_EQ(outcomes, c.expected) << c.what;
    }
}

}  // namespace do_not_backup_subclient_test
