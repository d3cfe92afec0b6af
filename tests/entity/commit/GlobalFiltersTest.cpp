/*
 * Drives the global filter handlers against a test database and compares what they answer, store
 * and record with expected values. The first three tests call modifyGlobalFilters directly with
 * their own FrameTransaction. The rest build a RequestItems or a small record, send it as a legacy
 * message and read the reply. For writes, outcome() renders the answer and the row changes since a
 * RowSnapshot as one text. The snapshot therefore has to be taken after the lists are seeded and
 * before the request is sent. Cases within a test share one database, so they either clear it
 * first or deliberately build on each other.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/GlobalFilters.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityCommit.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "framework/FrameTransaction.h"
#include "msg/Api.h"
#include "platform/db/DbDatabase.h"
#include "subclient/FilterListOperation.h"
#include "tests/support/GlobalFilterFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace global_filters_test {

using Strings = std::vector<std::string>;

// kAdmin is the default sender in setFilters and comes back as userId=1 in the expected audit
// records. kAlice sends the one request that is refused for want of a right.
constexpr uint32_t kAdmin = 1, kAlice = 10;  // alice manages client 5 only

class GlobalFiltersTest : public GlobalFilterFixture {
protected:
    // A run's whole outcome since `before`: its answer, the rows and the records.
    static std::string outcome(const LegacyAnswer& answer, const RowSnapshot& before) {
        // The second snapshot is taken here, at the moment of the call. A test that wrote rows
        // between its request and this call would see them reported as changes made by the
        // request. A changed row appears twice, with a minus as it was and a plus as it is now.
        return outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take()));
    }
    // Builds a new envelope for each call, so one RequestItems can be sent several times, as the
    // failure test does when it repeats its request after the faults. The defaults describe a
    // request that passes both the session and the rights check; a test overrides just the one it
    // wants to fail.
    static LegacyAnswer setFilters(const RequestItems& items, uint32_t user = kAdmin, uint32_t session = kOpenSession) {
        Envelope env;
        env->userId = user;
        env->browserSessionId = session;
        // The 7 returns in the reply, where the expected texts show it as "request 0x7". Changing
        // it here means changing those texts too.
        env->setRequestValue(MessageInfo::makeRequestValue(0, 7));
        items.writeTo(env.info());
        return callLegacy("onMsgSetGlobalFilters", env);
    }
    // A section of the write: its code, its entries (type, text) and its end.
    static void section(RequestItems& items, uint32_t code,
                        const std::vector<std::pair<uint32_t, std::string>>& entries) {
        // The code item opens the section and the end item at the bottom closes it, with the
        // entries in between. A test that needs an unclosed section writes the code item by itself
        // instead of calling this helper.
        items.u32(itemId(Item::OperatingSystem), code);
        for (const auto& [type, text] : entries) {
            // An entry is four bytes of type in the machine's byte order, then the text, then a
            // terminating zero. For {3, "*.tmp"} that is 4 + 5 + 1 = 10 bytes. The zero is
            // appended by hand because size() does not count the string's own terminator, and
            // without it the text would be sent unterminated. The read test unpacks filter items
            // by the same layout.
            std::string payload(4, '\0');
            std::memcpy(payload.data(), &type, 4);
            payload += text;
            payload += '\0';
            items.add(itemId(Item::SubclientContent), payload.data(), static_cast<uint32_t>(payload.size()));
        }
        items.u32(itemId(Item::End), 0);
    }
};

// The list operation on the lists of sections 21, 20 and 16, with its alert
// comment and its audit record.
TEST_F(GlobalFiltersTest, ListOperationsChangeTheListAndRecordTheChange) {
    // One call and its effects: the list before, the operation with its entries, the returned
    // code, and the list, audit records and alerts afterwards. An audit text of just "0" is a
    // record without a change detail; a detail in brackets gives the old list and then the new
    // one. The alert text carries the resulting list alone.
    struct Case {
        const char* name;
        int section;
        Strings storedBefore;
        int operation;
        Strings entries;
        unsigned long code;
        Strings after;
        Strings audits, alerts;
    };
    // In "add of a new entry" the stored /tmp meets the request /var, /tmp: the entry already
    // present is not doubled and the new one goes to the end, giving /tmp;/var. An add, delete or
    // overwrite that changes nothing still leaves a bare audit record and an alert, while a clear
    // leaves neither. A clear also needs at least one entry, whatever its text, or it is refused
    // with RequiredEntryMissing and the list stays.
    const Case cases[] = {
        {"add of entries all present",
         21,
         {"*.tmp", "*.bak"},
         App::Add,
         {"*.tmp"},
         0,
         {"*.tmp", "*.bak"},
         {"0"},
         {"0/0 530001A8:*.tmp;*.bak"}},
        {"add of a new entry",
         20,
         {"/tmp"},
         App::Add,
         {"/var", "/tmp"},
         0,
         {"/tmp", "/var"},
         {"0 [0x530005EF (/tmp, /tmp;/var)]"},
         {"0/0 530001A9:/tmp;/var"}},
        {"clear with one dummy entry", 21, {"*.tmp"}, App::Clear, {"x"}, 0, {}, {}, {}},
        {"clear with none", 21, {"*.tmp"}, App::Clear, {}, Msg::RequiredEntryMissing, {"*.tmp"}, {}, {}},
        {"delete of absent entries",
         16,
         {"/vol0"},
         App::Delete,
         {"/vol9"},
         0,
         {"/vol0"},
         {"0"},
         {"0/0 530005DC:/vol0"}},
        {"overwrite equal to the stored list",
         21,
         {"a", "b"},
         App::OverWrite,
         {"a", "b"},
         0,
         {"a", "b"},
         {"0"},
         {"0/0 530001A8:a;b"}},
        {"a section outside 21, 20 and 16", 12, {}, App::OverWrite, {"a"}, 0, {}, {}, {}},
        {"an operation outside the four", 21, {"a"}, 7, {"b"}, Msg::UnknownListOperation, {"a"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last name serves the section 12 case. The operation answers 0 for that section
        // without storing anything, so the check is that this list is still empty afterwards.
        const std::string list = c.section == 21   ? "WindowsFSExcludeFilters"
                                 : c.section == 20 ? "UnixFSExcludeFilters"
                                 : c.section == 16 ? "NASAgentExcludeFilters"
                                                   : "ExchangeMBExcludeFilters";
        // The cases share one database, so the rows and records of the previous case are removed
        // before the next list is stored. Otherwise an earlier list or alert would be counted for
        // this case.
        sql("DELETE FROM APP_HalvornSetting");
        forgetRecords();
        store(list, c.storedBefore);
        WholeApp whole;
        EntityCommitHandlers& app = EntityCommitHandlers::of(whole.app());
        std::vector<std::string> entries = c.entries;
        std::vector<std::string>* given = &entries;
        std::string text;
        // The transaction is handed over not yet started; the operation starts it itself. Being
        // declared inside the loop, it ends with its case and cannot carry state into the next
        // one.
        FrameTransaction tran("modifyGlobalFilters");
        EXPECT_EQ(app.modifyGlobalFilters(given, c.section, c.operation, 0, text, tran), c.code);
        // The text is filled for an unknown operation alone. The missing entry case returns a
        // nonzero code with an empty text, so a caller has to go by the code and not by whether
        // there is a message.
        EXPECT_EQ(text.empty(), c.code != Msg::UnknownListOperation) << text;
        EXPECT_EQ(stored(list), c.after);
        EXPECT_EQ(audits(), c.audits);
        EXPECT_EQ(alerts(), c.alerts);
    }
}

// A list the database refuses to store stays as it was, the status and the
// text say why, no alert or audit record names the change, and no
// transaction is left open.
TEST_F(GlobalFiltersTest, AListThatCannotBeStoredStaysAndRecordsNothing) {
    // The trigger refuses one value only, so seeding "*.tmp" and the later add of "*.bak" pass
    // while the trigger stays in place. RAISE(ABORT) undoes the failing statement but leaves the
    // surrounding SQLite transaction open, which is why the test checks that the operation itself
    // has rolled back.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON APP_HalvornSetting WHEN NEW.value = 'refused' "
        "BEGIN SELECT RAISE(ABORT, 'entry refused'); END");
    store("WindowsFSExcludeFilters", {"*.tmp"});
    WholeApp whole;
    EntityCommitHandlers& app = EntityCommitHandlers::of(whole.app());
    std::vector<std::string> entries = {"refused"};
    std::vector<std::string>* given = &entries;
    std::string text;
    // This one transaction object serves both the refused and the following successful call, so
    // the test also covers starting it again after a rollback.
    FrameTransaction tran("modifyGlobalFilters");
    EXPECT_NE(app.modifyGlobalFilters(given, 21, App::Add, 0, text, tran), 0u);
    EXPECT_FALSE(tran.isStarted()) << "the refused write rolls its transaction back";
    EXPECT_NE(text.find("entry refused"), std::string::npos) << text;
    EXPECT_EQ(stored("WindowsFSExcludeFilters"), Strings{"*.tmp"});
    EXPECT_TRUE(audits().empty());
    EXPECT_TRUE(alerts().empty());
    EXPECT_FALSE(DbDatabase::threadHoldsSnapshot());
    // The second add goes through the same handlers and transaction. The result "*.tmp", "*.bak"
    // shows that the failed attempt left neither its entry in the list nor a state that blocks the
    // next change.
    entries = {"*.bak"};
    EXPECT_EQ(app.modifyGlobalFilters(given, 21, App::Add, 0, text, tran), 0u);
    EXPECT_EQ(stored("WindowsFSExcludeFilters"), (Strings{"*.tmp", "*.bak"}));
}

// A change whose transaction cannot start under a held database lock, or
// whose commit is refused, fails with the store's text: the list stays as
// stored and nothing is recorded.
TEST_F(GlobalFiltersTest, AChangeThatCannotStartOrCommitStaysAndRecordsNothing) {
    store("WindowsFSExcludeFilters", {"*.tmp"});
    WholeApp whole;
    EntityCommitHandlers& app = EntityCommitHandlers::of(whole.app());
    // The text is what the caller receives, and logged is the matching error line with its
    // newline. The log names the step and the section, while the returned text is the database's
    // message alone.
    struct Case {
        WriteFault fault;
        const char* text;
        const char* logged;
    };
    // The two faults strike at opposite ends of the change. With the lock held the transaction
    // does not start, and the log reports SQLite's code 5 for "starting the change". With the
    // commit refused the start succeeds, and code 19, a constraint failure, is reported for
    // "storing".
    const Case cases[] = {
        {WriteFault::heldLock(), "database is locked",
         "Error [5] starting the change of the global filters of section [21]: database is locked\n"},
        {WriteFault::refusedCommit(), "constraint failed",
         "Error [19] storing the global filters of section [21]: constraint failed\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault.name);
        std::vector<std::string> entries = {"*.bak"};
        std::vector<std::string>* given = &entries;
        std::string text;
        // The capture is set up before the call it has to observe and lives for one case, so each
        // comparison deals with the lines of its own fault.
        const EvLogCapture capture;
        const unsigned long result = underFault(c.fault, dbPath(), [&] {
            // The transaction is local to the lambda, so it has ended by the time underFault
            // returns. The checks below then read the list with no transaction of this change
            // still around.
            FrameTransaction tran("modifyGlobalFilters");
            return app.modifyGlobalFilters(given, 21, App::Add, 0, text, tran);
        });
        EXPECT_NE(result, 0u);
        EXPECT_EQ(text, c.text);
        std::string logged;
        // Lines of level 1 are compared and other levels are ignored, so additional output at
        // another level does not break the test.
        for (const EvLogLine& line : capture.lines())
            if (line.level == 1) logged += line.text + "\n";
        EXPECT_EQ(logged, c.logged);
        EXPECT_EQ(stored("WindowsFSExcludeFilters"), Strings{"*.tmp"});
        EXPECT_TRUE(audits().empty());
        EXPECT_TRUE(alerts().empty());
    }
}

// The write walks its sections with one pending filter type: a paired
// section takes the type of its last entry, an empty one the type the
// previous paired section left. The write is whole or not at all.
TEST_F(GlobalFiltersTest, TheWriteAppliesEachSectionByThePendingFilterType) {
    using Entries = std::vector<std::pair<uint32_t, std::string>>;
    // One section as it is sent: the code, then pairs of filter type and text. An empty entries
    // vector still sends the code and the end item, which is how a list gets emptied.
    struct Section {
        uint32_t code;
        Entries entries;
    };
    // A list that is missing from lists is expected to keep "old", so a case states its changes
    // alone and still checks the other seeded lists. audits and alerts repeat part of outcome in
    // short form, which makes a mismatch easier to read.
    struct Case {
        const char* name;
        std::vector<Section> sections;
        uint32_t status;
        // The lists afterwards, each "name=entries;..."; before the request
        // every list named here held "old".
        Strings lists;
        Strings audits, alerts;
        const char* outcome;
    };
    // These lists are seeded in this order before every case, and the row ids in the expected
    // texts depend on it. Seven rows per case give ids 1 to 7 for the first case and 8 to 14 for
    // the second. The third starts at 15 and adds 22 and 23, so in the fourth
    // NetwareFSExcludeFilters, the seventh list, has id 30 and its new row 31. Adding or moving a
    // list or an earlier case shifts these ids.
    const Strings written = {"ExchangeMBExcludeFilters", "ExchangeMBNoFilesFilters", "ExchangeDAExcludeFilters",
                             "ExchangeDANoFilesFilters", "WindowsFSExcludeFilters",  "UnixFSExcludeFilters",
                             "NetwareFSExcludeFilters"};
    // Replaced entries are not deleted: the old row gets a modified time and new rows are added
    // with modified=0, with positions counted from 0. A list that is merely emptied therefore
    // shows a closed row and no new one, and adds no detail to the audit record or the alert. In
    // the last case section 21 is valid by itself, yet its list keeps "old" because the type 7 in
    // the following section fails the whole request.
    const Case cases[] = {
        {"a write with no items", {}, 1, {}, {"54000154"}, {"1020/7 53000086"}, R"(answer: legacy, result 1
status code 1 request 0x7: 
rows: none
records:
audit operation=0x54000154 userId=1 text=0x54000154
alert alertId=1020 condition=7 halvornId=2 comments=0x53000086 ()
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=11 sequence=1
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [0] [0x53000086 ()]
)"},
        {"an empty first section 12 empties both lists",
         {{12, {}}},
         1,
         {"ExchangeMBExcludeFilters=", "ExchangeMBNoFilesFilters="},
         {"54000154"},
         {"1020/7 53000086"},
         R"(answer: legacy, result 1
status code 1 request 0x7: 
rows:
- APP_HalvornSetting id=8 halvornId=2 name=ExchangeMBExcludeFilters position=0 value=old created=0 modified=0
- APP_HalvornSetting id=9 halvornId=2 name=ExchangeMBNoFilesFilters position=0 value=old created=0 modified=0
+ APP_HalvornSetting id=8 halvornId=2 name=ExchangeMBExcludeFilters position=0 value=old created=0 modified=<time>
+ APP_HalvornSetting id=9 halvornId=2 name=ExchangeMBNoFilesFilters position=0 value=old created=0 modified=<time>
records:
audit operation=0x54000154 userId=1 text=0x54000154
alert alertId=1020 condition=7 halvornId=2 comments=0x53000086 ()
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=11 sequence=1
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [0] [0x53000086 ()]
)"},
        {"12, then an empty 12, then an empty 473",
         {{12, {{3, "*.pst"}, {3, "*.ost"}}}, {12, {}}, {473, {}}},
         1,
         {"ExchangeMBExcludeFilters=*.pst;*.ost",
          "ExchangeMBNoFilesFilters=", "ExchangeDAExcludeFilters=", "ExchangeDANoFilesFilters=old"},
         {"54000154 [0x530005F1 (old, *.pst;*.ost)]"},
         {"1020/7 53000086 530001AB:*.pst;*.ost"},
         R"(answer: legacy, result 1
status code 1 request 0x7: 
rows:
- APP_HalvornSetting id=15 halvornId=2 name=ExchangeMBExcludeFilters position=0 value=old created=0 modified=0
- APP_HalvornSetting id=16 halvornId=2 name=ExchangeMBNoFilesFilters position=0 value=old created=0 modified=0
- APP_HalvornSetting id=17 halvornId=2 name=ExchangeDAExcludeFilters position=0 value=old created=0 modified=0
+ APP_HalvornSetting id=15 halvornId=2 name=ExchangeMBExcludeFilters position=0 value=old created=0 modified=<time>
+ APP_HalvornSetting id=16 halvornId=2 name=ExchangeMBNoFilesFilters position=0 value=old created=0 modified=<time>
+ APP_HalvornSetting id=17 halvornId=2 name=ExchangeDAExcludeFilters position=0 value=old created=0 modified=<time>
+ APP_HalvornSetting id=22 halvornId=2 name=ExchangeMBExcludeFilters position=0 value=*.pst created=<time> modified=0
+ APP_HalvornSetting id=23 halvornId=2 name=ExchangeMBExcludeFilters position=1 value=*.ost created=<time> modified=0
records:
audit operation=0x54000154 userId=1 text=0x54000154
  messageId=0x530005F1 text=0x530005F1 (old, *.pst;*.ost)
alert alertId=1020 condition=7 halvornId=2 comments=0x53000086 ()\n0x530001AB (*.pst;*.ost)
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001AB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001AB argumentType=11 sequence=2 text=*.pst;*.ost
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [0] [0x53000086 (); 0x530001AB (*.pst;*.ost)]
)"},
        {"a section 99 writes the NetWare list",
         {{99, {{3, "SYS:/tmp"}}}},
         1,
         {"NetwareFSExcludeFilters=SYS:/tmp"},
         {"54000154 [0x530005F0 (old, SYS:/tmp)]"},
         {"1020/7 53000086 530001AA:SYS:/tmp"},
         R"(answer: legacy, result 1
status code 1 request 0x7: 
rows:
- APP_HalvornSetting id=30 halvornId=2 name=NetwareFSExcludeFilters position=0 value=old created=0 modified=0
+ APP_HalvornSetting id=30 halvornId=2 name=NetwareFSExcludeFilters position=0 value=old created=0 modified=<time>
+ APP_HalvornSetting id=31 halvornId=2 name=NetwareFSExcludeFilters position=0 value=SYS:/tmp created=<time> modified=0
records:
audit operation=0x54000154 userId=1 text=0x54000154
  messageId=0x530005F0 text=0x530005F0 (old, SYS:/tmp)
alert alertId=1020 condition=7 halvornId=2 comments=0x53000086 ()\n0x530001AA (SYS:/tmp)
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001AA argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001AA argumentType=11 sequence=2 text=SYS:/tmp
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [0] [0x53000086 (); 0x530001AA (SYS:/tmp)]
)"},
        {"an invalid pending type writes nothing",
         {{21, {{3, "C:\\x"}}}, {12, {{7, "*.eml"}}}},
         0,
         {},
         {},
         {},
         R"(answer: legacy, result 0
status code 0 request 0x7: Invalid filter type[7] for WIN2K MB Global filter
rows: none
records: none
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAppMgr::onMsgSetGlobalFilters: Invalid filter type[7] for WIN2K MB Global filter
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Deleting the rows does not restart their ids, which keep rising from case to case as the
        // expected texts assume. Seeding comes before the snapshot, so the "old" rows are not
        // reported as additions made by the request.
        sql("DELETE FROM APP_HalvornSetting");
        forgetRecords();
        for (const std::string& list : written) store(list, {"old"});
        RequestItems items;
        for (const Section& s : c.sections) section(items, s.code, s.entries);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = setFilters(items);
        EXPECT_EQ(outcome(answer, before), c.outcome);
        EXPECT_EQ(answer.reply.status(), c.status) << answer.reply.statusText();
        for (const std::string& list : written) {
            // Starts from the unchanged list and replaces it if the case names one. The comparison
            // includes the equals sign, so a list whose name merely begins with another list's
            // name is not taken for it.
            std::string expected = list + "=old";
            for (const std::string& changed : c.lists)
                if (changed.rfind(list + "=", 0) == 0) expected = changed;
            // Joins the stored entries in the notation of the cases: "*.pst" and "*.ost" become
            // "name=*.pst;*.ost", and an empty list becomes "name=" with nothing after it, which
            // is how an emptied list is written there.
            std::string actual = list + "=";
            const Strings entries = stored(list);
            for (size_t i = 0; i < entries.size(); ++i) actual += (i ? ";" : "") + entries[i];
            EXPECT_EQ(actual, expected);
        }
        EXPECT_EQ(audits(), c.audits);
        EXPECT_EQ(alerts(), c.alerts);
    }
}

// An item 8501 inside an open section opens a new one: the entries gathered
// for the first are dropped.
TEST_F(GlobalFiltersTest, ASectionOpenedInsideAnotherDropsTheFirst) {
    RequestItems items;
    // This section 21 gets neither entries nor an end item. If it were applied anyway, it would
    // count as an empty section and clear the Windows list, so the "*.tmp" stored below is what
    // shows that it was dropped.
    items.u32(itemId(Item::OperatingSystem), 21);
    section(items, 20, {{3, "/var/tmp"}});
    // Stored before the snapshot, so this row, the first in its table, stays out of the reported
    // changes. The Unix entry written by the request then follows with id 2.
    store("WindowsFSExcludeFilters", {"*.tmp"});
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer = setFilters(items);
    EXPECT_EQ(answer.reply.status(), 1u);
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 1
status code 1 request 0x7: 
rows:
+ APP_HalvornSetting id=2 halvornId=2 name=UnixFSExcludeFilters position=0 value=/var/tmp created=<time> modified=0
records:
audit operation=0x54000154 userId=1 text=0x54000154
  messageId=0x530005EF text=0x530005EF (, /var/tmp)
alert alertId=1020 condition=7 halvornId=2 comments=0x53000086 ()\n0x530001A9 (/var/tmp)
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001A9 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001A9 argumentType=11 sequence=2 text=/var/tmp
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [0] [0x53000086 (); 0x530001A9 (/var/tmp)]
)");
    EXPECT_EQ(stored("WindowsFSExcludeFilters"), Strings{"*.tmp"});
    EXPECT_EQ(stored("UnixFSExcludeFilters"), Strings{"/var/tmp"});
}

// The switches change only when the request gives another value.
TEST_F(GlobalFiltersTest, TheSwitchesChangeWithTheirComments) {
    RequestItems items;
    // Both switches are sent, but neither has been set before, so the 0 for the Sarrowen switch is
    // no change. Just the first one produces a row and the comment 530001B2.
    items.u32(itemId(Item::UseGlobalFiltersForAll), 1).u32(itemId(Item::UseSarrowenGlobalFilters), 0);
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer = setFilters(items);
    EXPECT_EQ(answer.reply.status(), 1u);
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 1
status code 1 request 0x7: 
rows:
+ QZGlobalParam id=3 name=UseGlobalFiltersForAllSC value=1 created=<time> modified=<time>
records:
audit operation=0x54000154 userId=1 text=0x54000154
alert alertId=1020 condition=7 halvornId=2 comments=0x53000086 ()\n0x530001B2 ()
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B2 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B2 argumentType=11 sequence=2
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [0] [0x53000086 (); 0x530001B2 ()]
)");
    EXPECT_EQ(alerts(), Strings{"1020/7 53000086 530001B2"});
    // The all-subclients switch is kept in QZGlobalParam, whereas the Sarrowen switch is a row of
    // APP_HalvornSetting beside the filter lists. The two are stored in different ways, which the
    // switch tests further down bring out.
    EXPECT_EQ(number("SELECT value FROM QZGlobalParam WHERE name = 'UseGlobalFiltersForAllSC'"), 1);
}

// The write is its frame's transaction: a lock held elsewhere, a failing
// write and a commit that fails each answer a failure with the database's
// text and leave no filter, audit record or alert.
TEST_F(GlobalFiltersTest, AWriteThatCannotBeStoredWholeIsAnsweredAsAFailureAndRecordsNothing) {
    // The request touches two tables, a switch in QZGlobalParam and a list in APP_HalvornSetting.
    // A write that was kept in part would show up in one of them.
    RequestItems items;
    items.u32(itemId(Item::UseGlobalFiltersForAll), 1);
    section(items, 21, {{3, "*.tmp"}, {3, "*.bak"}});
    const auto failCommit = [&] {
        // The guard lives until the lambda returns, so the failing commit covers this one request
        // and is lifted before the checks and the final repeat.
        const FailingCommit failing;
        return setFilters(items);
    };
    const auto failWrite = [&](const WriteFault& fault) {
        return underFault(fault, dbPath(), [&] { return setFilters(items); });
    };
    // The three requests run while this array is being filled, in the order written. In the loop
    // the status and text belong to the named case, but the checks on rows, audits and alerts see
    // the database after all three failures.
    const std::pair<const char*, LegacyAnswer> cases[] = {
        {"a held lock", failWrite(WriteFault::heldLock())},
        {"a failing write", failWrite(WriteFault::at(FaultAt::Middle, 3))},
        {"a failing commit", failCommit()},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_FALSE(answer.reply.statusText().empty());
        EXPECT_TRUE(stored("WindowsFSExcludeFilters").empty());
        EXPECT_EQ(number("SELECT count(*) FROM QZGlobalParam WHERE name = 'UseGlobalFiltersForAllSC'"), 0);
        EXPECT_TRUE(audits().empty());
        EXPECT_TRUE(alerts().empty());
    }
    // The same request succeeds once the faults are gone. This shows that the failures came from
    // the faults and not from the items, and that no earlier attempt left a lock or half a list
    // behind.
    EXPECT_EQ(setFilters(items).reply.status(), 1u);
    EXPECT_EQ(stored("WindowsFSExcludeFilters"), (Strings{"*.tmp", "*.bak"}));
}

TEST_F(GlobalFiltersTest, AClosedSessionGetsNoReply) {
    RequestItems items;
    section(items, 21, {{3, "*.tmp"}});
    const RowSnapshot before = RowSnapshot::take();
    // The session is checked before anything else is reported: the expected log lacks the
    // "Received request" line that the other requests produce. An empty reply also differs from a
    // failure, which would carry status 0 and a text.
    const LegacyAnswer answer = setFilters(items, kAdmin, kClosedSession);
    EXPECT_TRUE(answer.reply.empty());
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvAppMgr::onMsgSetGlobalFilters: Browser session id [8] has been closed.
)");
    EXPECT_TRUE(stored("WindowsFSExcludeFilters").empty());
}

TEST_F(GlobalFiltersTest, AUserWithoutTheRightChangesNothing) {
    RequestItems items;
    section(items, 21, {{3, "*.tmp"}});
    const RowSnapshot before = RowSnapshot::take();
    // The session is open, so the request gets as far as the rights check. A refusal raises the
    // alert with condition 12, where a completed write raises condition 7, and it leaves no audit
    // record.
    const LegacyAnswer answer = setFilters(items, kAlice);
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 0
status code 0 request 0x7: User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]
rows: none
records:
alert alertId=1020 condition=12 halvornId=2 comments=0x53000085\nUser [alice] does not have the right to [Administrative Management] on [Halvorn [2]]
  eventMessageId=0x4A00003F commentMessageId=0x53000085 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B3 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000B3 argumentType=11 sequence=2 text=User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAppMgr::onMsgSetGlobalFilters: User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]
error EvAlertEx: Alert [1020] condition [12] client [0] agent [0] user [0] [0x53000085; User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]]
)");
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_FALSE(answer.reply.statusText().empty());
    EXPECT_TRUE(stored("WindowsFSExcludeFilters").empty());
    EXPECT_TRUE(audits().empty());
    const Strings raised = alerts();
    // The count is asserted, not merely expected, because the next line reads the first element.
    // That line compares just the beginning; the message after the colon is already covered by the
    // full outcome above.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].rfind("1020/12 53000085 530000B3:", 0), 0u) << raised[0];
}

// The read sends every section of the catalogue in its fixed order, each
// with its current and its Sarrowen list.
TEST_F(GlobalFiltersTest, TheReadSendsEighteenSections) {
    // A code that occurs twice stands for two sections in a row. For 12 these are separate lists,
    // as the "*.msg" entry below shows: stored in ExchangeMBNoFilesFilters, it is sent once, with
    // type 5, and not in both sections.
    const uint32_t codes[] = {21,  20,  118,   49,    32,    12,    12,    473,   473,
                              472, 472, 10001, 10001, 20000, 20001, 20002, 20003, 16};
    auto read = [] {
        Envelope env;
        // The fourth number is the client, as the company test below uses it. With 0 no company is
        // looked up.
        const uint32_t record[4] = {0, 0, 0, 0};
        env.record(record);
        return callLegacy("onMsgGetGlobalFilters", env).reply.items();
    };
    // A Halvorn without filters: the switches, the company set, then each
    // section's code, two list kinds and its end.
    std::vector<ReplyItem> items = read();
    // Three leading items and four for each of 18 sections make 75. The size is asserted because
    // the loop below indexes into the reply without further checks.
    ASSERT_EQ(items.size(), 3u + 18u * 4u);
    EXPECT_EQ(items[0].id, itemId(Item::UseGlobalFiltersForAll));
    EXPECT_EQ(items[1].id, itemId(Item::CompanyGlobalFilters));
    EXPECT_EQ(items[2].id, itemId(Item::UseSarrowenGlobalFilters));
    for (size_t s = 0; s < 18; ++s) {
        // Section s begins at index 3 + 4s, so the first starts at 3 and the last, s = 17, at 71
        // with its end item at 74. This holds only while the lists are empty, since filter items
        // would come in between and move everything after them.
        const ReplyItem* at = &items[3 + 4 * s];
        EXPECT_EQ(at[0].id, itemId(Item::OperatingSystem));
        EXPECT_EQ(at[0].u32(), codes[s]);
        EXPECT_EQ(at[1].id, itemId(Item::FilterListKind));
        // Kind 0 introduces the current list and kind 1 the Sarrowen list. Both markers are sent
        // even when no entries follow them.
        EXPECT_EQ(at[1].u32(), 0u);
        EXPECT_EQ(at[2].u32(), 1u);
        EXPECT_EQ(at[3].id, itemId(Item::End));
        EXPECT_EQ(at[3].data, std::string(4, '\0'));
    }

    // Stored after the first read, whose item positions rely on empty lists. One current list and
    // one Sarrowen list are used, so the second read covers both kinds.
    store("ExchangeMBNoFilesFilters", {"*.msg"});
    store("Sarrowen.UnixFSExcludeFilters", {"/proc"});
    Strings entries;
    for (const ReplyItem& item : read())
        if (item.id == itemId(Item::Filter)) {
            // The type is copied out because the bytes of a string need not be aligned for a
            // 32-bit read. The text starts at offset 4 and runs to its terminator, so a Filter
            // item of type 5 with "*.msg" becomes "5 *.msg".
            uint32_t type = 0;
            std::memcpy(&type, item.data.data(), sizeof type);
            entries.push_back(std::to_string(type) + " " + std::string(item.data.c_str() + 4));
        }
    // The Sarrowen Unix list serves sections 20, 118 and 49.
    EXPECT_EQ(entries, (Strings{"3 /proc", "3 /proc", "3 /proc", "5 *.msg"}));
}

// The company set of the client's company: decoded (a plus and a 1 stand
// for a blank) and handed on unchanged; a company without filters sends
// the empty set.
TEST_F(GlobalFiltersTest, TheReadSendsTheCompanySetOfTheClient) {
    // Clients 5 and 6 belong to different companies, 40 and 41, and just company 40 is given
    // filters below. The same request therefore gives a filled set for one client and an empty one
    // for the other.
    sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId, entityName, flags) VALUES (40, 3, 5, "
        "'alpha', 0), (41, 3, 6, 'beta', 0)");
    sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal, modified) VALUES (40, 'Global Filters', "
        "'<Api_GetGlobalFiltersResp><companyFilters f1_1_s=\"My+1Documents\"/></Api_GetGlobalFiltersResp>', 0)");
    // Asks for one client and decodes the company item of the reply. The decoding has to return 0
    // even for an empty set, so an absent field means no filters and not unreadable data. EXPECT
    // is used because a GoogleTest ASSERT cannot return from a lambda that yields a value.
    auto companySet = [](uint32_t client) {
        Envelope env;
        const uint32_t record[4] = {0, 0, 2, client};
        env.record(record);
        Api::GetGlobalFiltersResp set;
        EXPECT_EQ(set.unserialize(
                      callLegacy("onMsgGetGlobalFilters", env).reply.item(itemId(Item::CompanyGlobalFilters)).data),
                  0);
        return set;
    };
    namespace F = Api::GetGlobalFiltersRespFields;
    Api::GetGlobalFiltersResp ofAlpha = companySet(5);
    // Asserted first because the pointer returned by getlistobject is dereferenced on the next
    // line without a check of its own. The size is asserted for the same reason before the first
    // element is read.
    ASSERT_TRUE(ofAlpha.isSet(F::companyFilters));
    const auto& filters = *ofAlpha.getlistobject<FkMessageBase>(F::companyFilters, false);
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].getstring(1, 1), "My Documents");
    EXPECT_FALSE(companySet(6).isSet(F::companyFilters)) << "a company without filters";
    EXPECT_FALSE(companySet(0).isSet(F::companyFilters)) << "no company lookup";
}

// Each switch changes only to another value, its comment named by the value
// it had: the all-subclients switch on and back off, the Sarrowen switch on
// and off again; a request that gives a switch its value changes no row and
// adds no switch comment to the request's own.
TEST_F(GlobalFiltersTest, EachSwitchChangeIsCommentedByTheValueItHad) {
    const uint32_t all = itemId(Item::UseGlobalFiltersForAll), sarrowen = itemId(Item::UseSarrowenGlobalFilters);
    // The cases form a sequence, each starting from the values the previous one left, so they
    // cannot be reordered or run singly. Turning the all-subclients switch off rewrites row 3 in
    // place, while turning the Sarrowen switch off closes row 1 and adds row 2. The comments
    // follow the old value: 530001B2 and 530001B4 when a switch was off, 530001B1 and 530001B3
    // when it was on.
    const struct {
        const char* what;
        uint32_t item, value;
        std::string expected;
    } cases[] = {
        {"all subclients on", all, 1, R"(answer: legacy, result 1
status code 1 request 0x7: 
rows:
+ QZGlobalParam id=3 name=UseGlobalFiltersForAllSC value=1 created=<time> modified=<time>
records:
audit operation=0x54000154 userId=1 text=0x54000154
alert alertId=1020 condition=7 halvornId=2 comments=0x53000086 ()\n0x530001B2 ()
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B2 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B2 argumentType=11 sequence=2
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [0] [0x53000086 (); 0x530001B2 ()]
)"},
        {"all subclients off", all, 0, R"(answer: legacy, result 1
status code 1 request 0x7: 
rows:
- QZGlobalParam id=3 name=UseGlobalFiltersForAllSC value=1 created=<time> modified=<time>
+ QZGlobalParam id=3 name=UseGlobalFiltersForAllSC value=0 created=<time> modified=<time>
records:
audit operation=0x54000154 userId=1 text=0x54000154
alert alertId=1020 condition=7 halvornId=2 comments=0x53000086 ()\n0x530001B1 ()
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B1 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B1 argumentType=11 sequence=2
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [0] [0x53000086 (); 0x530001B1 ()]
)"},
        {"all subclients off again", all, 0, R"(answer: legacy, result 1
status code 1 request 0x7: 
rows: none
records:
audit operation=0x54000154 userId=1 text=0x54000154
alert alertId=1020 condition=7 halvornId=2 comments=0x53000086 ()
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=11 sequence=1
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [0] [0x53000086 ()]
)"},
        {"Sarrowen on", sarrowen, 1, R"(answer: legacy, result 1
status code 1 request 0x7: 
rows:
+ APP_HalvornSetting id=1 halvornId=2 name=UseSarrowenGlobalFilters position=0 value=1 created=<time> modified=0
records:
audit operation=0x54000154 userId=1 text=0x54000154
alert alertId=1020 condition=7 halvornId=2 comments=0x53000086 ()\n0x530001B4 ()
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B4 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B4 argumentType=11 sequence=2
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [0] [0x53000086 (); 0x530001B4 ()]
)"},
        {"Sarrowen on again", sarrowen, 1, R"(answer: legacy, result 1
status code 1 request 0x7: 
rows: none
records:
audit operation=0x54000154 userId=1 text=0x54000154
alert alertId=1020 condition=7 halvornId=2 comments=0x53000086 ()
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=11 sequence=1
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [0] [0x53000086 ()]
)"},
        {"Sarrowen off", sarrowen, 0, R"(answer: legacy, result 1
status code 1 request 0x7: 
rows:
- APP_HalvornSetting id=1 halvornId=2 name=UseSarrowenGlobalFilters position=0 value=1 created=<time> modified=0
+ APP_HalvornSetting id=1 halvornId=2 name=UseSarrowenGlobalFilters position=0 value=1 created=<time> modified=<time>
+ APP_HalvornSetting id=2 halvornId=2 name=UseSarrowenGlobalFilters position=0 value=0 created=<time> modified=0
records:
audit operation=0x54000154 userId=1 text=0x54000154
alert alertId=1020 condition=7 halvornId=2 comments=0x53000086 ()\n0x530001B3 ()
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000086 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B3 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B3 argumentType=11 sequence=2
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [0] [0x53000086 (); 0x530001B3 ()]
)"},
    };
    for (const auto& c : cases) {
        RequestItems items;
        items.u32(c.item, c.value);
        // A new snapshot per request limits the reported rows to that request's own change,
        // although the database is deliberately not cleared between the cases.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = setFilters(items);
        EXPECT_EQ(outcome(answer, before), c.expected) << c.what;
    }
}

// A switch that cannot be read or written fails the write: a failure
// answered with what failed, and nothing kept or recorded.
TEST_F(GlobalFiltersTest, ASwitchThatCannotBeReadOrWrittenFailsTheWrite) {
    const uint32_t all = itemId(Item::UseGlobalFiltersForAll), sarrowen = itemId(Item::UseSarrowenGlobalFilters);
    // The two switches report differently. For the all-subclients switch the database's message
    // appears in a separate KZGlobalParam log line, and the answer ends after the code with an
    // empty text. For the Sarrowen switch the message is part of the answer itself. A failed read
    // gives -1 and a refused insert gives 19.
    const struct {
        const char* what;
        uint32_t item;
        const char* table;
        bool read;  // the table's read fails, else its new row is refused
        std::string expected;
    } cases[] = {
        {"the all-subclients switch unread", all, "QZGlobalParam", true, R"(answer: legacy, result 0
status code 0 request 0x7: Reading the all-subclients switch failed [-1]: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error KZGlobalParam: Failed to read parameter [UseGlobalFiltersForAllSC]: no such table: QZGlobalParam
error EvAppMgr::onMsgSetGlobalFilters: Reading the all-subclients switch failed [-1]: 
)"},
        {"the all-subclients switch unwritten", all, "QZGlobalParam", false, R"(answer: legacy, result 0
status code 0 request 0x7: Writing the all-subclients switch failed [19]: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error KZGlobalParam: Failed to store parameter [UseGlobalFiltersForAllSC]: refused
error EvAppMgr::onMsgSetGlobalFilters: Writing the all-subclients switch failed [19]: 
)"},
        {"the Sarrowen switch unread", sarrowen, "APP_HalvornSetting", true, R"(answer: legacy, result 0
status code 0 request 0x7: Reading the Sarrowen switch failed [-1]: no such table: APP_HalvornSetting
rows: none
records: none
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAppMgr::onMsgSetGlobalFilters: Reading the Sarrowen switch failed [-1]: no such table: APP_HalvornSetting
)"},
        {"the Sarrowen switch unwritten", sarrowen, "APP_HalvornSetting", false, R"(answer: legacy, result 0
status code 0 request 0x7: Writing the Sarrowen switch failed [19]: refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetGlobalFilters: Received request to Set Global filters.
error EvAppMgr::onMsgSetGlobalFilters: Writing the Sarrowen switch failed [19]: refused
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RequestItems items;
        // The value has to be 1. The switches are unset, so a 0 would count as no change, no row
        // would be inserted and the refusing trigger would not fire.
        items.u32(c.item, 1);
        const RowSnapshot before = RowSnapshot::take();
        LegacyAnswer answer;
        if (c.read) {
            // The read fault is confined to this block, while the answer is declared outside it.
            // Both snapshots, the one above and the one inside outcome(), thus fall outside the
            // fault and can read the table.
            const FailingRead gone(c.table, FailingRead::kNoTable);
            answer = setFilters(items);
        } else {
            // The trigger acts on inserts alone, so the switch can still be read and the failure
            // comes from the write. It is dropped straight after the request because the next such
            // case creates a trigger of the same name on another table.
            sql(std::string("CREATE TRIGGER refuse_switch BEFORE INSERT ON ") + c.table +
                " BEGIN SELECT RAISE(ABORT, 'refused'); END");
            answer = setFilters(items);
            sql("DROP TRIGGER refuse_switch");
        }
        EXPECT_EQ(outcome(answer, before), c.expected);
    }
}

}  // namespace global_filters_test
