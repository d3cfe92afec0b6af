// The older SQL Server agent's restore browse and file lists over the
// backup catalogue: each browse level, the file records with their backup
// set entries, the selective copy, and the failures that stop a request.

#include "catalogue/items/Common.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/messages/AgentsSqlserver.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WantedItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sql_older_restore_browse_test {

using Want = WantedItem;

// The fixture reseeds an older agent with its backups before each test, then sends the two legacy
// handlers raw item requests and compares the replies item by item. A test describes its request
// as an Ask, items() turns that into the item sequence, and browse() or files() runs the handler
// as a user with an open session. Expected replies are built from browsed() and listed(), one call
// per file, and streams() or itemsOf() brings the actual reply into the same form, so that item
// ids, bytes and order are all compared.
class SqlOlderRestoreBrowseTest : public SqlServerFixture {
protected:
    // The override replaces the base method, so the base set-up has to be called by name, and it
    // runs before the older agent and its catalogue are seeded. gtest calls this once per test, so
    // each test body makes its updates and deletes after a fresh round of seeding.
    void SetUp() override {
        SqlServerFixture::SetUp();
        seedOlderAgent();
        seedOlderCatalogue();
        publish({});
    }

    // The ids choose the level, with 0 meaning that the level is not named: {0, 0, 0} asks for
    // servers, an instance alone for its databases, and an instance with a backup set for the
    // files of that database. Cases fill the struct by position, so a fourth value is the browse
    // time and a fifth the selective copy; a new field belongs at the end, or those lists change
    // meaning.
    struct Ask {
        uint32_t instance, backupSet, subclient;
        // Left at 0, the time sets no limit: file 12 then shows its later backup 804, while a time
        // of 2000 brings back backup 801.
        uint32_t browseTime = 0;
        bool selectiveCopy = false;
    };
    // Everything that qualifies the request goes in ahead of the end item, because the handler
    // answers at the end item with what it has read up to then. An option added after it would
    // apply to a following end item and leave this answer unchanged.
    static RequestItems items(const Ask& ask) {
        RequestItems items;
        // The identity travels as six 32-bit words in this fixed order, 24 bytes in all, so the
        // position of a word is what tells an instance from a backup set or a subclient.
        const uint32_t entity[6] = {2, kClient, kOlder, ask.instance, ask.backupSet, ask.subclient};
        items.add(itemId(Item::AppIdentity), entity, sizeof entity);
        // The time is sent even when it is 0, so a request without a limit still carries the item.
        // EachEndItemAnswersItsStream covers the request that leaves it out.
        items.u32(itemId(Item::BrowseTime), ask.browseTime);
        // An ordinary request omits this item altogether instead of sending a zero precedence.
        if (ask.selectiveCopy) items.u32(itemId(Item::SqlCopyPrecedence), kSelectiveCopy);
        return items.u32(itemId(Item::End), 0);
    }
    // Tests run as the administrator unless they name another user, which the refusal test does.
    // The second parameter also gives this function a different pointer type from files(), default
    // or not, so a table of handlers has to wrap it in a lambda.
    static LegacyAnswer browse(const RequestItems& request, uint32_t user = kAdmin) {
        return callLegacyItems("onMsgSQLBrowse", request, user, kOpenSession);
    }
    // This handler is always called as the administrator here, and with its single parameter the
    // function can be stored directly as a handler pointer.
    static LegacyAnswer files(const RequestItems& request) {
        return callLegacyItems("onMsgSQLFiles", request, kAdmin, kOpenSession);
    }
    // The items of each reply stream, closed by its end frame.
    static std::vector<std::vector<Want>> streams(const Reply& reply) {
        // One stream is open from the start, so items that arrive before the first end frame have
        // somewhere to go.
        std::vector<std::vector<Want>> out(1);
        for (const ReplyFrame& frame : reply.frames) {
            // Items are appended to the stream that is still open, so a stream spread over several
            // item frames comes out as one list.
            for (const ReplyItem& item : frame.items) out.back().push_back({item.id, item.data});
            // An end frame closes the current stream by opening the next. Two end frames in a row
            // therefore give an empty stream between them, which is how an end item that found
            // nothing shows up in the expectations.
            if (frame.kind == 4) out.emplace_back();
        }
        // The last stream was opened by the final end frame and never filled, so it is dropped.
        // Frames of items, end, end give two streams, the second empty. A reply with no end frame
        // gives an empty list, which differs from one empty stream, and anything after the last
        // end frame goes with the dropped entry.
        out.pop_back();
        return out;
    }
    // This flat view loses the stream boundaries. It suits checks on a position or on the absence
    // of an item, but it cannot tell an empty stream from a missing one.
    static std::vector<Want> itemsOf(const Reply& reply) {
        std::vector<Want> out;
        for (const ReplyItem& item : reply.items()) out.push_back({item.id, item.data});
        return out;
    }
    // A browsed file: group, file, logical name, sizes, backup set entry, end.
    static std::vector<Want> browsed(uint32_t group, const std::string& groupName, uint32_t file,
                                     const std::string& physical, const std::string& logical, uint32_t size,
                                     uint32_t backup, uint32_t job) {
        // The item ids are plain numbers here, while the requests use itemId(), so a renumbered
        // reply item makes these tests fail. Two values are derived from the arguments and so rely
        // on the seeded data following the same pattern: the maximum size is 20 times the file id
        // (file 32 gives 640), and the archive file is 9000 plus the job (job 51 gives 9051). The
        // size is passed in because it differs between backups of the same file.
        return {{6012, wantRecord(group, groupName)},
                {6013, wantRecord(file, physical)},
                {6016, logical},
                {6014, wantU32(size)},
                {6015, wantU32(file * 20)},
                {6109, wantU32(backup)},
                {4201, wantU32(job)},
                {4202, wantU32(9000 + job)},
                {2052, wantU32(0)}};
    }
    // A listed file: database, file, logical name, sizes, system flags, end.
    static std::vector<Want> listed(uint32_t database, const std::string& name, uint32_t file,
                                    const std::string& physical, const std::string& logical, uint32_t size,
                                    uint32_t flags = 0) {
        // The leading record names the database instead of the file group, and the flags take the
        // place of the three backup set items, so a listed file has 7 items where a browsed one
        // has 9. The maximum size again relies on 20 times the file id. Flags default to 0, the
        // value the seeded database has until a test updates it.
        return {{2012, wantRecord(database, name)},
                {6013, wantRecord(file, physical)},
                {6016, logical},
                {6014, wantU32(size)},
                {6015, wantU32(file * 20)},
                {6027, wantU32(flags)},
                {2052, wantU32(0)}};
    }
    // The parts are appended in the order given, and that order matters, since the streams are
    // compared as sequences: files listed in another order would fail.
    static std::vector<Want> joined(std::initializer_list<std::vector<Want>> parts) {
        std::vector<Want> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
};

// Each level the ids name, a reply per end item: the servers of the client
// whatever else the ids say, the databases of a server (by browse time, or
// those on the selective copy, each once), the files of a database (the log
// group only its first log file, the latest record of each file), nothing
// for a system database or a subclient.
TEST_F(SqlOlderRestoreBrowseTest, BrowseLevels) {
    // Groups come in id order, and files in id order within a group. The log group contributes
    // file 32 alone, although the file lists show log file 31 as well. File 12 is the one entry
    // from the later backup: 99 from backup 804 and job 54, where the others come from backup 801
    // and job 51.
    const std::vector<Want> salesFiles =
        joined({browsed(0, "DatabaseLogs", 32, "L:\\sales2.ldf", "Sales_log2", 320, 801, 51),
                browsed(1, "PRIMARY", 11, "C:\\sales.mdf", "Sales", 110, 801, 51),
                browsed(1, "PRIMARY", 12, "C:\\sales2.ndf", "Sales2", 99, 804, 54),
                browsed(2, "DATA", 21, "D:\\data1.ndf", "data1", 210, 801, 51)});
    // An empty item list means that one empty stream is expected, with result 1, and not a
    // refusal. Databases are expected in name order, not id order: master, model, msdb and Sales
    // have the ids 87, 89, 88 and 86. The case at time 2000 differs from salesFiles in file 12
    // alone, which falls back from 99 in backup 804 to 120 in backup 801.
    const struct {
        const char* name;
        Ask ask;
        std::vector<Want> items;
    } cases[] = {
        {"servers", {0, 0, 0}, {{2011, wantRecord(kOlderInstance, "SQLOLD")}}},
        {"servers whatever the other ids", {0, kOlderDatabase, 603}, {{2011, wantRecord(kOlderInstance, "SQLOLD")}}},
        {"no server backed up by then", {0, 0, 0, 10}, {}},
        {"databases",
         {kOlderInstance, 0, 0},
         {{2012, wantRecord(kMaster, "master")},
          {2012, wantRecord(kModel, "model")},
          {2012, wantRecord(kMsdb, "msdb")},
          {2012, wantRecord(kOlderDatabase, "Sales")}}},
        {"databases on the selective copy",
         {kOlderInstance, 0, 0, 0, true},
         {{2012, wantRecord(kMaster, "master")}, {2012, wantRecord(kOlderDatabase, "Sales")}}},
        {"files", {kOlderInstance, kOlderDatabase, 0}, salesFiles},
        {"files by an earlier time",
         {kOlderInstance, kOlderDatabase, 0, 2000},
         joined({browsed(0, "DatabaseLogs", 32, "L:\\sales2.ldf", "Sales_log2", 320, 801, 51),
                 browsed(1, "PRIMARY", 11, "C:\\sales.mdf", "Sales", 110, 801, 51),
                 browsed(1, "PRIMARY", 12, "C:\\sales2.ndf", "Sales2", 120, 801, 51),
                 browsed(2, "DATA", 21, "D:\\data1.ndf", "data1", 210, 801, 51)})},
        {"a system database", {kOlderInstance, kMaster, 0}, {}},
        {"a subclient", {kOlderInstance, kOlderDatabase, 603}, {}},
        {"an unknown database", {kOlderInstance, 999, 0}, {}},
    };
    for (const auto& c : cases) {
        // The cases share the assertions below, so the trace is what names the failing case in the
        // output.
        SCOPED_TRACE(c.name);
        const LegacyAnswer answer = browse(items(c.ask));
        // The result is 1 for the empty answers too: finding nothing at a level is not a failure.
        EXPECT_EQ(answer.result, 1);
        // The single inner list also checks that one end item gave exactly one stream, as a second
        // stream would make the outer lists differ in length.
        EXPECT_EQ(streams(answer.reply), (std::vector<std::vector<Want>>{c.items}));
    }
}

// Items after an end item apply to the next one: two end items answer two
// streams, the second with the ids it kept and the new browse time. An end
// item without an entity answers an empty stream.
TEST_F(SqlOlderRestoreBrowseTest, EachEndItemAnswersItsStream) {
    RequestItems request;
    // This end item comes before any identity, so there is no entity to browse. Its empty stream
    // must still be sent, or the two later streams would move up by one place.
    request.u32(itemId(Item::End), 0);
    // With the last three ids at 0 the request is at the server level, so the second stream holds
    // the one older instance. No browse time has been sent at this point, and the server is still
    // listed.
    const uint32_t entity[6] = {2, kClient, kOlder, 0, 0, 0};
    request.add(itemId(Item::AppIdentity), entity, sizeof entity).u32(itemId(Item::End), 0);
    // The time is all that changes here; the identity is not sent again. At time 10 the server had
    // no backup yet, so this stream is empty, as in the matching case of BrowseLevels.
    request.u32(itemId(Item::BrowseTime), 10).u32(itemId(Item::End), 0);
    const LegacyAnswer answer = browse(request);
    EXPECT_EQ(answer.result, 1);
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping,
    // and the commas inside the list would otherwise split it into several macro arguments.
    EXPECT_EQ(streams(answer.reply),
              (std::vector<std::vector<Want>>{{}, {{2011, wantRecord(kOlderInstance, "SQLOLD")}}, {}}));
}

// What stops the browse: a refused user gets the status and nothing else; a
// file group whose files outnumber their backup set entries ends the stream
// without that group's files and stops the request; a client below release
// 4.1 skips the log group and browses the next.
TEST_F(SqlOlderRestoreBrowseTest, RefusalsAndFailingGroups) {
    // The ids are the ones that list four files for the administrator, so the user is the one
    // thing that differs from a browse that succeeds.
    const LegacyAnswer refused = browse(items({kOlderInstance, kOlderDatabase, 0}), kAlice);
    EXPECT_EQ(refused.result, 0);
    // This is an assertion and not an expectation, so the test ends here when there is no status,
    // before the code and text are read.
    ASSERT_TRUE(refused.reply.hasStatus());
    EXPECT_EQ(refused.reply.status(), 0u);
    // The text is checked for being present and not for its wording, which may change without
    // breaking this test.
    EXPECT_FALSE(refused.reply.statusText().empty());
    EXPECT_TRUE(refused.reply.items().empty());

    // The release is changed after the refused call and stays at 4 for the rest of this test, so
    // the failing browse further down runs against the older client as well.
    sql("UPDATE APP_Client SET releaseId = 4 WHERE id = ?1", {kClient});
    const LegacyAnswer older = browse(items({kOlderInstance, kOlderDatabase, 0}));
    // Skipping the log group is not an error: the result stays 1 and the other groups are still
    // answered.
    EXPECT_EQ(older.result, 1);
    const std::vector<std::vector<Want>> olderStreams = streams(older.reply);
    // Both size checks must stop the test when they fail, since the lines after them index the
    // first stream and take its front item.
    ASSERT_EQ(olderStreams.size(), 1u);
    ASSERT_FALSE(olderStreams[0].empty());
    // Groups are answered in id order, so a first item for group 1 shows that group 0,
    // DatabaseLogs, was passed over.
    EXPECT_EQ(olderStreams[0].front(), (Want{6012, wantRecord(1, "PRIMARY")}));

    // File 12's backup lost its archive file: three listed... two entries.
    sql("DELETE FROM archFileCopy WHERE archFileId = 9054");
    // Archive file 9054 belongs to job 54, whose backup 804 holds the latest record of file 12.
    // Without it that file has no backup set entry to send, while its file record is still there,
    // which makes the counts of the PRIMARY group disagree.
    sql("DELETE FROM archFile WHERE id = 9054");
    RequestItems twice = items({kOlderInstance, kOlderDatabase, 0});
    // The second end item repeats the same request, since the ids carry over. A handler that
    // carried on after the failure would answer it with a second stream.
    twice.u32(itemId(Item::End), 0);
    const LegacyAnswer stopped = browse(twice);
    // A count that does not match is a failure, with result 0, unlike a level that merely has
    // nothing to list.
    EXPECT_EQ(stopped.result, 0);
    const std::vector<std::vector<Want>> stoppedStreams = streams(stopped.reply);
    ASSERT_EQ(stoppedStreams.size(), 1u) << "the second end item is not read";
    // The group record opens the entry of each file, so finding none for PRIMARY shows that not
    // even file 11, whose own backup is untouched, was sent.
    for (const Want& item : stoppedStreams[0])
        EXPECT_FALSE(item == (Want{6012, wantRecord(1, "PRIMARY")})) << "no file of the failing group";
    // The client still gets its end frame after the failure, so it is not left waiting for the
    // stream to close.
    EXPECT_TRUE(stopped.reply.ended());
}

// A backup whose job's data has no valid copy left is dropped from the
// catalogue before the browse: its database no longer lists.
TEST_F(SqlOlderRestoreBrowseTest, PrunedBackupsAreRemoved) {
    // The archive file row stays and its copy is merely marked invalid. That is enough for the
    // browse to drop the backup that depends on it, number 812 of msdb.
    sql("UPDATE archFileCopy SET isValid = 0 WHERE archFileId = 9062");
    const LegacyAnswer answer = browse(items({kOlderInstance, 0, 0}));
    // Absence is checked item by item over the flat list, so the other databases do not matter to
    // this check.
    for (const Want& item : itemsOf(answer.reply)) EXPECT_FALSE(item == (Want{2012, wantRecord(kMsdb, "msdb")}));
    // The browse itself removes the row, so the catalogue has to be queried after the call. A
    // browse is therefore not a pure read: it can delete backup records.
    EXPECT_EQ(number("SELECT COUNT(*) FROM sqldbbackupinfo WHERE id = 812"), 0);
    // The total guards against removing too much: it would fall below 6 if backups that still have
    // valid copies were dropped as well.
    EXPECT_EQ(number("SELECT COUNT(*) FROM sqldbbackupinfo"), 6);
}

// The file lists: one database or all of the server's, each file with its
// database record and system flags; on the selective copy the files its
// backups recorded; nothing for a subclient; one stream for the request.
TEST_F(SqlOlderRestoreBrowseTest, FileLists) {
    // Unlike the browse, the file list gives both log files, 31 and 32. They come first because
    // they belong to group 0, ahead of groups 1 and 2, and file 12 has the size 99 of its latest
    // record.
    const std::vector<Want> sales = joined({listed(kOlderDatabase, "Sales", 31, "L:\\sales.ldf", "Sales_log", 310),
                                            listed(kOlderDatabase, "Sales", 32, "L:\\sales2.ldf", "Sales_log2", 320),
                                            listed(kOlderDatabase, "Sales", 11, "C:\\sales.mdf", "Sales", 110),
                                            listed(kOlderDatabase, "Sales", 12, "C:\\sales2.ndf", "Sales2", 99),
                                            listed(kOlderDatabase, "Sales", 21, "D:\\data1.ndf", "data1", 210)});
    // The selective copy cannot share the sales list. Its files come in plain id order, 11, 12,
    // 21, 31, 32, with the logs last, and file 12 has size 120, as recorded by the backup on that
    // copy, not the later 99.
    const struct {
        const char* name;
        Ask ask;
        std::vector<Want> items;
    } cases[] = {
        {"one database", {kOlderInstance, kOlderDatabase, 0}, sales},
        // The system databases recorded no files.
        {"the server's databases", {kOlderInstance, 0, 0}, sales},
        {"the selective copy's backups",
         {kOlderInstance, kOlderDatabase, 0, 0, true},
         joined({listed(kOlderDatabase, "Sales", 11, "C:\\sales.mdf", "Sales", 110),
                 listed(kOlderDatabase, "Sales", 12, "C:\\sales2.ndf", "Sales2", 120),
                 listed(kOlderDatabase, "Sales", 21, "D:\\data1.ndf", "data1", 210),
                 listed(kOlderDatabase, "Sales", 31, "L:\\sales.ldf", "Sales_log", 310),
                 listed(kOlderDatabase, "Sales", 32, "L:\\sales2.ldf", "Sales_log2", 320)})},
        {"a subclient", {kOlderInstance, kOlderDatabase, 603}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LegacyAnswer answer = files(items(c.ask));
        EXPECT_EQ(answer.result, 1);
        // Listing a whole server walks four databases but must still close a single stream, so the
        // expected items are wrapped once whatever the level.
        EXPECT_EQ(streams(answer.reply), (std::vector<std::vector<Want>>{c.items}));
    }
}

// The system flags come from the database; a time zone that cannot be read
// still lists, with the info event naming the client's host.
TEST_F(SqlOlderRestoreBrowseTest, FileListsCarryTheDatabaseFlags) {
    // The flag is set on the database row and not on its files, so the listing has to look it up
    // there for each file it sends.
    sql("UPDATE sqlDatabase SET systemFlags = 64 WHERE databaseId = ?1", {kOlderDatabase});
    const LegacyAnswer flagged = files(items({kOlderInstance, kOlderDatabase, 0}));
    // The five files of Sales have 7 items each, which makes 35. The assertion stops the test
    // before the index below could run past a shorter list.
    ASSERT_EQ(itemsOf(flagged.reply).size(), 35u);
    // Index 5 is the flags item of the first file, counting database, file, logical name, size and
    // maximum size as 0 to 4. A change to the item order in listed() would move it.
    EXPECT_EQ(itemsOf(flagged.reply)[5], (Want{6027, wantU32(64)}));
    // The count must be exactly 1 for five listed files, so the event belongs to the request and
    // is not repeated per file.
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvEvents WHERE messageId = ?1 AND text LIKE '%alpha.lan%'",
                     {Msg::ClientTimeZoneNotRead}),
              1);
}

// The databases and the files of a browse, and the file lists of a server
// and of its selective copy, each with its reads denied in turn: what each
// stream answers when a read fails, whole.
TEST_F(SqlOlderRestoreBrowseTest, EachReadDeniedInTurn) {
    // A case pairs one request with the complete text expected from running it normally and then
    // once for each denied read.
    struct Case {
        const char* name;
        // This is a plain function pointer, so a handler here must be a static function or a
        // lambda without captures.
        LegacyAnswer (*handler)(const RequestItems&);
        Ask ask;
        const char* outcome;
    };
    // Each text gives the number of reads and the whole run, then one section per read with that
    // table denied, written out in full, as differences (- and +), or as equal to an earlier
    // section. Reads are numbered in the order the handler makes them, so adding, removing or
    // moving a query shifts the sections. The server's file lists make 13: the client, the
    // database list, a name and a file group read for each of four databases, then three groups of
    // Sales. Numbers show low byte first: !\x03 is 33 + 3 * 256 = 801.
    const Case cases[] = {
        {"the databases", [](const RequestItems& r) { return browse(r); }, {kOlderInstance, 0, 0}, R"(whole, 4 reads:
answer: legacy, result 1
items type 6854 request 0x4D
  2012 BackupSetEntry: W\x00\x00\x00master
  2012 BackupSetEntry: Y\x00\x00\x00model
  2012 BackupSetEntry: X\x00\x00\x00msdb
  2012 BackupSetEntry: V\x00\x00\x00Sales
end type 6854 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSQLBrowse: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert condition=12 halvornId=2 clientId=5 appTypeId=4 instanceId=96 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited msgString=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [0] condition [12] client [5] agent [4] user [0] []
error EvAppMgr::onMsgSQLBrowse: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_Client: the whole run but
  - event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
  + event severity=1 messageId=0x23000123 text=The time zone of client [] could not be read; times are shown as the client gives them.
read 4 sqlDatabase:
answer: legacy, result 1
end type 6854 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
log:
error EvAppMgr::onMsgSQLBrowse: Error : [The databases of instance 96 could not be read: access to sqlDatabase.databaseId is prohibited]
)"},
        {"the files of a database",
         [](const RequestItems& r) { return browse(r); },
         {kOlderInstance, kOlderDatabase, 0},
         R"(whole, 9 reads:
answer: legacy, result 1
items type 6854 request 0x4D
  6012 SqlLayoutFileGroup: \x00\x00\x00\x00DatabaseLogs
  6013 SqlLayoutFile:  \x00\x00\x00L:\\sales2.ldf
  6016 SqlLayoutLogicalName: Sales_log2
  6014 SqlFileSize: @\x01\x00\x00 (320)
  6015 SqlFileMaxSize: \x80\x02\x00\x00 (640)
  6109 SqlFileBackupRecord: !\x03\x00\x00 (801)
  4201 SqlFileBackupJob: 3\x00\x00\x00 (51)
  4202 SqlFileBackupArchiveFile: [#\x00\x00 (9051)
  2052 End: \x00\x00\x00\x00 (0)
  6012 SqlLayoutFileGroup: \x01\x00\x00\x00PRIMARY
  6013 SqlLayoutFile: \x0B\x00\x00\x00C:\\sales.mdf
  6016 SqlLayoutLogicalName: Sales
  6014 SqlFileSize: n\x00\x00\x00 (110)
  6015 SqlFileMaxSize: \xDC\x00\x00\x00 (220)
  6109 SqlFileBackupRecord: !\x03\x00\x00 (801)
  4201 SqlFileBackupJob: 3\x00\x00\x00 (51)
  4202 SqlFileBackupArchiveFile: [#\x00\x00 (9051)
  2052 End: \x00\x00\x00\x00 (0)
  6012 SqlLayoutFileGroup: \x01\x00\x00\x00PRIMARY
  6013 SqlLayoutFile: \x0C\x00\x00\x00C:\\sales2.ndf
  6016 SqlLayoutLogicalName: Sales2
  6014 SqlFileSize: c\x00\x00\x00 (99)
  6015 SqlFileMaxSize: \xF0\x00\x00\x00 (240)
  6109 SqlFileBackupRecord: $\x03\x00\x00 (804)
  4201 SqlFileBackupJob: 6\x00\x00\x00 (54)
  4202 SqlFileBackupArchiveFile: ^#\x00\x00 (9054)
  2052 End: \x00\x00\x00\x00 (0)
  6012 SqlLayoutFileGroup: \x02\x00\x00\x00DATA
  6013 SqlLayoutFile: \x15\x00\x00\x00D:\\data1.ndf
  6016 SqlLayoutLogicalName: data1
  6014 SqlFileSize: \xD2\x00\x00\x00 (210)
  6015 SqlFileMaxSize: \xA4\x01\x00\x00 (420)
  6109 SqlFileBackupRecord: !\x03\x00\x00 (801)
  4201 SqlFileBackupJob: 3\x00\x00\x00 (51)
  4202 SqlFileBackupArchiveFile: [#\x00\x00 (9051)
  2052 End: \x00\x00\x00\x00 (0)
end type 6854 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSQLBrowse: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert condition=12 halvornId=2 clientId=5 appTypeId=4 instanceId=96 backupsetId=86 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited msgString=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [0] condition [12] client [5] agent [4] user [0] []
error EvAppMgr::onMsgSQLBrowse: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_Client: the whole run but
  - event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
  + event severity=1 messageId=0x23000123 text=The time zone of client [] could not be read; times are shown as the client gives them.
read 4 sqlDatabase:
answer: legacy, result 1
end type 6854 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
log:
error EvAppMgr::onMsgSQLBrowse: Error : [access to sqlDatabase.databaseName is prohibited]
read 5 sqldbbackupinfo:
answer: legacy, result 0
end type 6854 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
log:
error EvAppMgr::onMsgSQLBrowse: Error : [The file groups of database 86 could not be read: access to sqldbbackupinfo.id is prohibited]
read 6 APP_Client: as the whole run
read 7 sqldbbackupinfo:
answer: legacy, result 0
end type 6854 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
log:
error EvAppMgr::onMsgSQLBrowse: Error : [The files of file group 0 of database 86 could not be read: access to sqldbbackupinfo.id is prohibited]
read 8 sqldbbackupinfo:
answer: legacy, result 0
items type 6854 request 0x4D
  6012 SqlLayoutFileGroup: \x00\x00\x00\x00DatabaseLogs
  6013 SqlLayoutFile:  \x00\x00\x00L:\\sales2.ldf
  6016 SqlLayoutLogicalName: Sales_log2
  6014 SqlFileSize: @\x01\x00\x00 (320)
  6015 SqlFileMaxSize: \x80\x02\x00\x00 (640)
  6109 SqlFileBackupRecord: !\x03\x00\x00 (801)
  4201 SqlFileBackupJob: 3\x00\x00\x00 (51)
  4202 SqlFileBackupArchiveFile: [#\x00\x00 (9051)
  2052 End: \x00\x00\x00\x00 (0)
end type 6854 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
log:
error EvAppMgr::onMsgSQLBrowse: Error : [The files of file group 1 of database 86 could not be read: access to sqldbbackupinfo.id is prohibited]
read 9 sqldbbackupinfo: the whole run but
  - answer: legacy, result 1
  + answer: legacy, result 0
  -   6012 SqlLayoutFileGroup: \x02\x00\x00\x00DATA
  -   6013 SqlLayoutFile: \x15\x00\x00\x00D:\\data1.ndf
  -   6016 SqlLayoutLogicalName: data1
  -   6014 SqlFileSize: \xD2\x00\x00\x00 (210)
  -   6015 SqlFileMaxSize: \xA4\x01\x00\x00 (420)
  -   6109 SqlFileBackupRecord: !\x03\x00\x00 (801)
  -   4201 SqlFileBackupJob: 3\x00\x00\x00 (51)
  -   4202 SqlFileBackupArchiveFile: [#\x00\x00 (9051)
  -   2052 End: \x00\x00\x00\x00 (0)
  + log:
  + error EvAppMgr::onMsgSQLBrowse: Error : [The files of file group 2 of database 86 could not be read: access to sqldbbackupinfo.id is prohibited]
)"},
        {"the file lists of the server", files, {kOlderInstance, 0, 0}, R"(whole, 13 reads:
answer: legacy, result 1
items type 6855 request 0x4D
  2012 BackupSetEntry: V\x00\x00\x00Sales
  6013 SqlLayoutFile: \x1F\x00\x00\x00L:\\sales.ldf
  6016 SqlLayoutLogicalName: Sales_log
  6014 SqlFileSize: 6\x01\x00\x00 (310)
  6015 SqlFileMaxSize: l\x02\x00\x00 (620)
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
  2012 BackupSetEntry: V\x00\x00\x00Sales
  6013 SqlLayoutFile:  \x00\x00\x00L:\\sales2.ldf
  6016 SqlLayoutLogicalName: Sales_log2
  6014 SqlFileSize: @\x01\x00\x00 (320)
  6015 SqlFileMaxSize: \x80\x02\x00\x00 (640)
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
  2012 BackupSetEntry: V\x00\x00\x00Sales
  6013 SqlLayoutFile: \x0B\x00\x00\x00C:\\sales.mdf
  6016 SqlLayoutLogicalName: Sales
  6014 SqlFileSize: n\x00\x00\x00 (110)
  6015 SqlFileMaxSize: \xDC\x00\x00\x00 (220)
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
  2012 BackupSetEntry: V\x00\x00\x00Sales
  6013 SqlLayoutFile: \x0C\x00\x00\x00C:\\sales2.ndf
  6016 SqlLayoutLogicalName: Sales2
  6014 SqlFileSize: c\x00\x00\x00 (99)
  6015 SqlFileMaxSize: \xF0\x00\x00\x00 (240)
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
  2012 BackupSetEntry: V\x00\x00\x00Sales
  6013 SqlLayoutFile: \x15\x00\x00\x00D:\\data1.ndf
  6016 SqlLayoutLogicalName: data1
  6014 SqlFileSize: \xD2\x00\x00\x00 (210)
  6015 SqlFileMaxSize: \xA4\x01\x00\x00 (420)
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
end type 6855 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
read 1 APP_Client: the whole run but
  - event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
  + event severity=1 messageId=0x23000123 text=The time zone of client [] could not be read; times are shown as the client gives them.
read 2 sqlDatabase:
answer: legacy, result 1
end type 6855 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
log:
error EvAppMgr::onMsgSQLFiles: Error : [The databases of instance 96 could not be read: access to sqlDatabase.databaseId is prohibited]
read 3 sqlDatabase: the whole run but
  + log:
  + error EvAppMgr::lookupSQLFiles: Error : [access to sqlDatabase.databaseName is prohibited]
read 4 sqldbbackupinfo: the whole run but
  + log:
  + error EvAppMgr::lookupSQLFiles: Error : [The file groups of database 87 could not be read: access to sqldbbackupinfo.id is prohibited]
read 5 sqlDatabase: as read 3 sqlDatabase
read 6 sqldbbackupinfo: the whole run but
  + log:
  + error EvAppMgr::lookupSQLFiles: Error : [The file groups of database 89 could not be read: access to sqldbbackupinfo.id is prohibited]
read 7 sqlDatabase: as read 3 sqlDatabase
read 8 sqldbbackupinfo: the whole run but
  + log:
  + error EvAppMgr::lookupSQLFiles: Error : [The file groups of database 88 could not be read: access to sqldbbackupinfo.id is prohibited]
read 9 sqlDatabase: as read 3 sqlDatabase
read 10 sqldbbackupinfo:
answer: legacy, result 1
end type 6855 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
log:
error EvAppMgr::lookupSQLFiles: Error : [The file groups of database 86 could not be read: access to sqldbbackupinfo.id is prohibited]
read 11 sqldbbackupinfo:
answer: legacy, result 1
end type 6855 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
log:
error EvAppMgr::lookupSQLFiles: Error : [The files of file group 0 of database 86 could not be read: access to sqldbbackupinfo.id is prohibited]
read 12 sqldbbackupinfo:
answer: legacy, result 1
items type 6855 request 0x4D
  2012 BackupSetEntry: V\x00\x00\x00Sales
  6013 SqlLayoutFile: \x1F\x00\x00\x00L:\\sales.ldf
  6016 SqlLayoutLogicalName: Sales_log
  6014 SqlFileSize: 6\x01\x00\x00 (310)
  6015 SqlFileMaxSize: l\x02\x00\x00 (620)
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
  2012 BackupSetEntry: V\x00\x00\x00Sales
  6013 SqlLayoutFile:  \x00\x00\x00L:\\sales2.ldf
  6016 SqlLayoutLogicalName: Sales_log2
  6014 SqlFileSize: @\x01\x00\x00 (320)
  6015 SqlFileMaxSize: \x80\x02\x00\x00 (640)
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
end type 6855 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
log:
error EvAppMgr::lookupSQLFiles: Error : [The files of file group 1 of database 86 could not be read: access to sqldbbackupinfo.id is prohibited]
read 13 sqldbbackupinfo: the whole run but
  -   2012 BackupSetEntry: V\x00\x00\x00Sales
  -   6013 SqlLayoutFile: \x15\x00\x00\x00D:\\data1.ndf
  -   6016 SqlLayoutLogicalName: data1
  -   6014 SqlFileSize: \xD2\x00\x00\x00 (210)
  -   6015 SqlFileMaxSize: \xA4\x01\x00\x00 (420)
  -   6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  -   2052 End: \x00\x00\x00\x00 (0)
  + log:
  + error EvAppMgr::lookupSQLFiles: Error : [The files of file group 2 of database 86 could not be read: access to sqldbbackupinfo.id is prohibited]
)"},
        {"the file lists of the selective copy", files, {kOlderInstance, kOlderDatabase, 0, 0, true}, R"(whole, 4 reads:
answer: legacy, result 1
items type 6855 request 0x4D
  2012 BackupSetEntry: V\x00\x00\x00Sales
  6013 SqlLayoutFile: \x0B\x00\x00\x00C:\\sales.mdf
  6016 SqlLayoutLogicalName: Sales
  6014 SqlFileSize: n\x00\x00\x00 (110)
  6015 SqlFileMaxSize: \xDC\x00\x00\x00 (220)
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
  2012 BackupSetEntry: V\x00\x00\x00Sales
  6013 SqlLayoutFile: \x0C\x00\x00\x00C:\\sales2.ndf
  6016 SqlLayoutLogicalName: Sales2
  6014 SqlFileSize: x\x00\x00\x00 (120)
  6015 SqlFileMaxSize: \xF0\x00\x00\x00 (240)
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
  2012 BackupSetEntry: V\x00\x00\x00Sales
  6013 SqlLayoutFile: \x15\x00\x00\x00D:\\data1.ndf
  6016 SqlLayoutLogicalName: data1
  6014 SqlFileSize: \xD2\x00\x00\x00 (210)
  6015 SqlFileMaxSize: \xA4\x01\x00\x00 (420)
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
  2012 BackupSetEntry: V\x00\x00\x00Sales
  6013 SqlLayoutFile: \x1F\x00\x00\x00L:\\sales.ldf
  6016 SqlLayoutLogicalName: Sales_log
  6014 SqlFileSize: 6\x01\x00\x00 (310)
  6015 SqlFileMaxSize: l\x02\x00\x00 (620)
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
  2012 BackupSetEntry: V\x00\x00\x00Sales
  6013 SqlLayoutFile:  \x00\x00\x00L:\\sales2.ldf
  6016 SqlLayoutLogicalName: Sales_log2
  6014 SqlFileSize: @\x01\x00\x00 (320)
  6015 SqlFileMaxSize: \x80\x02\x00\x00 (640)
  6027 SqlSystemFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
end type 6855 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
read 1 APP_Client: the whole run but
  - event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
  + event severity=1 messageId=0x23000123 text=The time zone of client [] could not be read; times are shown as the client gives them.
read 2 sqlDatabase:
answer: legacy, result 1
end type 6855 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
log:
error EvAppMgr::onMsgSQLFiles: Error : [access to sqlDatabase.databaseName is prohibited]
read 3 sqlDatabase:
answer: legacy, result 1
end type 6855 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
log:
error EvAppMgr::lookupSQLFiles: Error : [The database backups of instance 96 on copy 7 could not be read: access to sqlDatabase.databaseId is prohibited]
read 4 sqlFile:
answer: legacy, result 1
end type 6855 request 0x4D
rows: none
records:
event severity=1 messageId=0x23000123 text=The time zone of client [alpha.lan] could not be read; times are shown as the client gives them.
log:
error EvAppMgr::lookupSQLFiles: Error : [The database backups of instance 96 on copy 7 could not be read: access to sqlFile.fileId is prohibited]
)"},
    };
    // The sections pin how far each failure reaches. A browse that cannot read file groups or
    // files ends with result 0 and keeps the groups already sent. The file lists log the error and
    // keep result 1, and a failure on one database does not stop the next, so a denied file group
    // read for master leaves the Sales files whole.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The request is built once, outside the sweep, so each run gets identical bytes and the
        // runs can differ only through the denied read.
        const RequestItems request = items(c.ask);
        // Each case gets its own sweep, and the read numbers in each text start again at 1.
        DeniedReadsSweep sweep;
        // The callback runs the whole handler and returns its result and reply as text, so a
        // change in either shows up in the section of the read that caused it. It has to stay
        // repeatable, as the sweep needs a run for the normal outcome and one for each read.
        EXPECT_EQ(sweep.everyRead([&] {
            const LegacyAnswer answer = c.handler(request);
            return legacyAnswerText(answer.result, answer.reply);
        }),
                  c.outcome);
    }
}

}  // namespace sql_older_restore_browse_test
