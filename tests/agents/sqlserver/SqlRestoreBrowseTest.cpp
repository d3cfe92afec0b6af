// The restore browse of the current SQL Server agent, mode 1: the databases
// backed up up to the browse time, by server type, with the content filter
// and the "SQLNewBrowseAddInfo" setting; the rights check and the request's
// bad items; mode 4 of an Analysis Services instance.

#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/DoNotBackup.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlServer.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/SqlServerFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace sql_restore_browse_test {

// One database record of the reply: its three numbers, its name and its text.
struct Listed {
    // The words at offsets 0, 4 and 12 of the record. For an engine they are the dbId, the finish
    // time and the id of the row in sqldbbackupinfo, so Sales' full backup gives 5, 1000 and 301;
    // for Analysis Services they are expected to be 0.
    uint32_t first, second, third;
    std::string name, text;
    bool operator==(const Listed& o) const {
        return first == o.first && second == o.second && third == o.third && name == o.name && text == o.text;
    }
};
// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints the fields
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Listed& l) {
    return out << "{" << l.first << ", " << l.second << ", " << l.third << ", " << l.name << ", " << l.text << "}";
}

// The tests fill this positionally, as in {kPageInstance, 1, 0, 0}, so the order of the fields
// matters: a field inserted in the middle would silently shift the meaning of the cases. New ones
// belong at the end, with a default.
struct Ask {
    uint32_t instance;
    uint32_t mode = 1;
    // 0 sets no upper limit in practice: the case with 0 finds the log backup of 2000, the one
    // with 1500 does not.
    uint32_t toTime = 0;
    // 0 asks for the content filter, which drops Payroll on instance 95 but leaves the Aws and
    // Azure lists whole.
    uint32_t allDatabases = 1;
    uint32_t includeSecondNumber = 1;
    uint32_t user = 1;
    bool entity = true;
};

class SqlRestoreBrowseTest : public SqlServerFixture {
protected:
    // SetUp seeds these instances by their literal numbers and then sets their types through the
    // constants, so the two have to agree.
    static constexpr uint32_t kAws = 96, kAzure = 97, kAnalysis = 98, kOtherType = 99;

    void SetUp() override {
        SqlServerFixture::SetUp();
        seedPages();
        seedInstance(96, "AWS1");
        seedInstance(97, "AZ1");
        seedInstance(98, "OLAP");
        seedInstance(99, "ODD");
        const std::pair<uint32_t, const char*> types[] = {{kAws, "Aws DataBase Engine"},
                                                          {kAzure, "Azure Managed DataBase Engine"},
                                                          {kAnalysis, "Analysis Services"},
                                                          {kOtherType, "Reporting Services"}};
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no browse
        // runs against an instance without its type.
        for (const auto& [id, type] : types)
            ASSERT_EQ(Instance(id).setProperty(ApplProperty("Server Type", ApplProperty::kText, type, 0)), 0);
        // Sales (full at 1000, log at 2000), hr (1100), Payroll (1200, no
        // subclient protects it) on instance 95; Sales and Payroll on 96 and 97.
        sql("INSERT INTO sqlNames2 (id, type, name) VALUES (1, 1, 'Sales'), (2, 1, 'hr'), (3, 1, 'Payroll')");
        // Names resolve in two steps: a backup row's sqlNameId points here, and sqlid points on to
        // sqlNames2. Backup 303 has sqlNameId 10, which leads to sqlid 1 and so to Sales.
        sql("INSERT INTO sqlNames (id, type, sqlid) VALUES (10, 1, 1), (20, 1, 2), (30, 1, 3)");
        // Instance 96 holds backups 306 and 307, instance 97 just 308. The job numbers matter as
        // well: the copy precedence test ties its archive files to jobs 41, 42 and 44.
        sql("INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, dbId, type, jobId, backupFinishTime, appId) "
            "VALUES (301, 95, 10, 5, 'D', 41, 1000, 501), (302, 95, 20, 6, 'D', 42, 1100, 501), "
            "(303, 95, 10, 5, 'L', 43, 2000, 501), (305, 95, 30, 8, 'D', 44, 1200, 0), "
            "(306, 96, 10, 5, 'D', 45, 1000, 0), (307, 96, 30, 8, 'D', 46, 1000, 0), "
            "(308, 97, 30, 8, 'D', 47, 1000, 0)");
        // Cubes is there twice so that a browse has to choose: without a limit the row of 3000
        // wins, up to 2000 the row of 1000. The ids 1 to 3 are what the device rows of the mode 4
        // test refer to.
        sql("INSERT INTO sqlAnalysisDbBackupInfo (id, instanceId, appId, backup_finish_Date, databaseName) VALUES "
            "(1, 98, 0, 1000, 'Cubes'), (2, 98, 0, 3000, 'Cubes'), (3, 98, 0, 1000, 'Adventure')");
    }
    void TearDown() override {
        // browseLine puts the log back itself, but not if the function it runs throws; this covers
        // that case before the base fixture is torn down.
        EvDebug::configure("log/EvAppMgr.log", m_logLevel);
        SqlServerFixture::TearDown();
    }

    // The end item is left out on purpose, so that a test can append further items; browse() adds
    // it last.
    static RequestItems items(const Ask& a) {
        RequestItems items;
        // Six 32-bit words. The alert expected for the refused user shows the first five as
        // halvorn 2, client 5, agent 81, instance 95 and backup set 85.
        const uint32_t entity[6] = {2, kClient, kSqlServer, a.instance, kPageBackupSet, 0};
        if (a.entity) items.add(itemId(Item::AppIdentity), entity, sizeof entity);
        items.u32(itemId(Item::Operation), a.mode)
            .u32(itemId(Item::BrowseTime), a.toTime)
            .u32(itemId(Item::SqlAllDatabases), a.allDatabases)
            .u32(itemId(Item::SqlIncludeSecondNumber), a.includeSecondNumber);
        return items;
    }
    static LegacyAnswer browse(const RequestItems& request, uint32_t user = kAdmin, uint32_t session = kOpenSession) {
        // Works on a copy, because the end item is appended here and the caller's request must
        // stay as it was.
        RequestItems items = request;
        items.u32(itemId(Item::End), 0);
        Envelope env;
        env->userId = user;
        env->browserSessionId = session;
        // 52 is the 0x34 that the expected texts of the mode 4 test show as "request 0x34".
        env->setRequestValue(MessageInfo::makeRequestValue(0, 52));
        items.writeTo(env.info());
        return callLegacy("onMsgSQL61Browse", env);
    }
    static LegacyAnswer browse(const Ask& a) { return browse(items(a), a.user); }

    // The databases of a mode-1 reply, after its mode item; each record is
    // followed by an end item.
    static std::vector<Listed> listed(const Reply& reply, uint32_t mode = 1) {
        // Checks the framing of the reply as well as decoding it, so a caller comparing against an
        // empty list still proves that the stream was ended and opens with the mode item.
        const std::vector<ReplyItem> all = reply.items();
        EXPECT_TRUE(reply.ended());
        std::vector<Listed> out;
        // Without this return, all[0] below would read past the end of an empty vector; the EXPECT
        // checks do not stop the function.
        if (all.empty()) {
            ADD_FAILURE() << "no items";
            return out;
        }
        EXPECT_EQ(all[0].id, itemId(Item::Operation));
        EXPECT_EQ(all[0].u32(), mode);
        // Steps by two because a record and its end item form a pair: records sit at 1, 3, 5 and
        // their end items at 2, 4, 6.
        for (size_t i = 1; i < all.size(); i += 2) {
            const std::string& r = all[i].data;
            EXPECT_EQ(all[i].id, itemId(Item::SqlDatabaseRecord));
            EXPECT_EQ(r.size(), 1296u);
            // The fixed offsets read below need the full record, so decoding stops at one of
            // another size. The failure is already recorded by the check above.
            if (r.size() != 1296u) break;
            EXPECT_TRUE(i + 1 < all.size() && all[i + 1].id == itemId(Item::End));
            uint32_t n[4];
            std::memcpy(n, r.data(), sizeof n);
            EXPECT_EQ(n[2], 0u);
            // The layout is four words (16 bytes), a name field of 1024 bytes at 16 and a text
            // field of 256 bytes at 1040, 1296 in total. c_str() cuts both texts at their first
            // zero byte. The third word is not kept, as it was just checked to be 0.
            out.push_back({n[0], n[1], n[3], std::string(r.c_str() + 16), std::string(r.c_str() + 1040)});
        }
        return out;
    }

    // The browse line of the log while `run` runs.
    std::string browseLine(const std::function<void()>& run) {
        // The log is redirected to a file of its own at level 1 for the length of the run. The
        // flush has to come before the file is read, or the line might still be buffered.
        const std::string path = tempDir().file("browse.log");
        EvDebug::configure(path, 1);
        run();
        EvDebug::flush();
        EvDebug::configure("log/EvAppMgr.log", m_logLevel);
        std::ifstream in(path);
        std::string line, found;
        // The last match wins, so a line left in browse.log by an earlier case cannot hide the
        // newer one. The part before "Browsing" is cut off, and the result is empty if no line
        // matched.
        while (std::getline(in, line))
            if (line.find("with additional information") != std::string::npos)
                found = line.substr(line.find("Browsing"));
        return found;
    }

    // Taken when the fixture object is built, thus before SetUp and before browseLine changes the
    // level.
    int m_logLevel = EvDebug::level();
};

// The text is the finish time in UTC: 1100 seconds are 18 minutes 20 seconds. The expected lists
// run hr, Payroll, Sales, an order by name that ignores case.
const Listed kHr{6, 1100, 302, "hr", "1970-01-01 00:18:20"};
const Listed kSalesFull{5, 1000, 301, "Sales", "1970-01-01 00:16:40"};
const Listed kSalesLog{5, 2000, 303, "Sales", "1970-01-01 00:33:20"};
const Listed kPayroll{8, 1200, 305, "Payroll", "1970-01-01 00:20:00"};
// Only the number is cleared. The text still carries the time, so a request without the second
// number is expected to keep the readable date.
Listed withoutSecond(Listed l) {
    l.second = 0;
    return l;
}

TEST_F(SqlRestoreBrowseTest, BackedUpDatabasesByServerTypeAndContent) {
    struct Case {
        const char* what;
        Ask ask;
        std::vector<Listed> databases;
    };
    // Sales shows the effect of the browse time: up to 1500 the log backup of 2000 is out of reach
    // and full backup 301 is listed, without a limit it is 303. Up to 500 no backup qualifies,
    // which is still a success with result 0.
    const Case cases[] = {
        {"engine up to 1500: the full backups", {kPageInstance, 1, 1500}, {kHr, kPayroll, kSalesFull}},
        {"engine now: the latest backup of each", {kPageInstance, 1, 0}, {kHr, kPayroll, kSalesLog}},
        {"without the second number",
         {kPageInstance, 1, 0, 1, 0},
         {withoutSecond(kHr), withoutSecond(kPayroll), withoutSecond(kSalesLog)}},
        {"part of the databases: Payroll is in no subclient", {kPageInstance, 1, 0, 0}, {kHr, kSalesLog}},
        {"Aws hides nothing",
         {kAws, 1, 0, 0},
         {{8, 1000, 307, "Payroll", kSalesFull.text}, {5, 1000, 306, "Sales", kSalesFull.text}}},
        {"Azure hides nothing", {kAzure, 1, 0, 0}, {{8, 1000, 308, "Payroll", kSalesFull.text}}},
        {"Analysis Services: numbers 0",
         {kAnalysis, 1, 0},
         {{0, 0, 0, "Adventure", "1970-01-01 00:16:40"}, {0, 0, 0, "Cubes", "1970-01-01 00:50:00"}}},
        {"another server type: the mode item alone", {kOtherType, 1, 0}, {}},
        {"nothing backed up by then", {kPageInstance, 1, 500}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LegacyAnswer answer = browse(c.ask);
        EXPECT_EQ(answer.result, 0);
        // The vectors are compared element by element, so the order of the databases is part of
        // what is tested.
        EXPECT_EQ(listed(answer.reply), c.databases);
    }
}

// A catalogue that cannot be read lists nothing after the mode item and
// fails the request; the engines' and Analysis Services' browses alike.
TEST_F(SqlRestoreBrowseTest, AnUnreadableCatalogueListsNothingAndFails) {
    const struct {
        uint32_t instance;
        const char* table;
    } cases[] = {
        {kPageInstance, "sqldbbackupinfo"}, {kAzure, "sqldbbackupinfo"}, {kAnalysis, "sqlAnalysisDbBackupInfo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instance);
        // The table is renamed rather than dropped so that its rows survive. The name is restored
        // right after the browse and before the checks, since the next case may need the same
        // table.
        sql(std::string("ALTER TABLE ") + c.table + " RENAME TO keptCatalogue");
        const LegacyAnswer answer = browse(Ask{c.instance, 1, 0});
        sql(std::string("ALTER TABLE keptCatalogue RENAME TO ") + c.table);
        EXPECT_EQ(answer.result, 1);
        // listed() also requires the mode item and a properly ended stream, so the failure shows
        // in the result and not in a cut-off reply.
        EXPECT_EQ(listed(answer.reply), std::vector<Listed>{});
    }
}

// A copy precedence keeps the backups whose data a valid, unaged copy of
// that number holds (-1: the storage policy's default copy); transitive
// copies hold nothing.
TEST_F(SqlRestoreBrowseTest, CopyPrecedenceKeepsTheBackupsOfThatCopy) {
    // Copy 11, which has number 1, is the default copy, so precedence -1 has to give the same list
    // as precedence 1.
    seedStoragePolicy(40, "Gold").defaultCopy(11);
    sql("INSERT INTO archGroupCopy (id, archGroupId, copy, type) VALUES (11, 40, 1, 0), (12, 40, 2, 0), "
        "(13, 40, 3, 5)");
    // Jobs 41, 42 and 44 are the backups 301 of Sales, 302 of hr and 305 of Payroll. Payroll's
    // file has fileType 2 where the others have 1, so it does not count as data and Payroll drops
    // out under precedence 1 although copy 11 holds the file.
    sql("INSERT INTO archFile (id, halvornId, jobId, archGroupId, fileType) VALUES (1, 2, 41, 40, 1), "
        "(2, 2, 42, 40, 1), (3, 2, 44, 40, 2)");
    // File 1 (Sales) lies in copies 12 and 13, file 2 (hr) in 11 and, with flag 256 for aged, in
    // 12. Number 2 therefore keeps Sales alone, and number 3 keeps nothing because copy 13 is
    // transitive.
    sql("INSERT INTO archFileCopy (archFileId, halvornId, archCopyId, isValid, flags) VALUES (1, 2, 12, 1, 0), "
        "(1, 2, 13, 1, 0), (2, 2, 11, 1, 0), (2, 2, 12, 1, 256), (3, 2, 11, 1, 0)");
    const struct {
        uint32_t precedence;
        std::vector<Listed> databases;
    } cases[] = {
        {0, {kHr, kPayroll, kSalesFull}}, {1, {kHr}}, {2, {kSalesFull}}, {3, {}}, {0xFFFFFFFFu, {kHr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.precedence);
        // The limit of 1500 makes 301 the candidate for Sales. Its log backup belongs to job 43,
        // which has no archive file here.
        RequestItems request = items(Ask{kPageInstance, 1, 1500});
        request.u32(itemId(Item::SqlCopyPrecedence), c.precedence);
        EXPECT_EQ(listed(browse(request).reply), c.databases);
    }
}

// A content list that cannot be read, or that is empty, hides nothing.
TEST_F(SqlRestoreBrowseTest, UnreadableOrEmptyContentHidesNothing) {
    const std::vector<Listed> all{kHr, kPayroll, kSalesLog};
    // The empty list has to be tried first, as the table is gone after the drop. Both requests ask
    // for the content filter, so Payroll appearing shows that the filter had no effect.
    sql("DELETE FROM APP_SubclientProp");
    EXPECT_EQ(listed(browse(Ask{kPageInstance, 1, 0, 0}).reply), all);
    sql("DROP TABLE APP_SubclientProp");
    EXPECT_EQ(listed(browse(Ask{kPageInstance, 1, 0, 0}).reply), all);
}

// The setting, trimmed, picks the browse; without it the engines take the
// browse with additional information and the Azure types the plain one.
TEST_F(SqlRestoreBrowseTest, SettingPicksTheBrowse) {
    struct Case {
        const char* setting;  // null: absent
        uint32_t instance;
        const char* browse;
    };
    // A setting overrides the default of the server type in both directions: "1" gives Azure the
    // additional information and "0" takes it from the engines. Another number such as 7 counts as
    // yes, a text that is no number as no.
    const Case cases[] = {
        {nullptr, kPageInstance, "yes"}, {nullptr, kAws, "yes"},        {nullptr, kAzure, "no"},
        {" 0\t\n", kPageInstance, "no"}, {" 0 ", kAws, "no"},           {"\r1 ", kAzure, "yes"},
        {"7", kPageInstance, "yes"},     {"none", kPageInstance, "no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting ? c.setting : "absent") + " on " + std::to_string(c.instance));
        // Clears the value of the case before, so that a null setting really means an absent row.
        sql("DELETE FROM QZGlobalParam WHERE name = 'SQLNewBrowseAddInfo'");
        if (c.setting) {
            ASSERT_EQ(KZGlobalParam().set("SQLNewBrowseAddInfo", std::string(c.setting)), 0);
        }
        // The result is checked inside the lambda, because browseLine hands back only the log
        // line.
        const std::string line = browseLine([&] { EXPECT_EQ(browse(Ask{c.instance}).result, 0); });
        EXPECT_EQ(line, "Browsing the backed-up databases of instance [" + std::to_string(c.instance) +
                            "] with additional information: [" + c.browse + "].");
    }
}

// Refusals browse nothing: a user without the browse right gets one failure
// status and an alert of condition 12; a request without the entity item
// one failure status; a closed session nothing at all.
TEST_F(SqlRestoreBrowseTest, RefusalsBrowseNothing) {
    const LegacyAnswer refused = browse(Ask{kPageInstance, 1, 0, 1, 1, kAlice});
    EXPECT_EQ(refused.result, 1);
    ASSERT_TRUE(refused.reply.hasStatus());
    EXPECT_EQ(refused.reply.status(), 0u);
    EXPECT_FALSE(refused.reply.statusText().empty());
    EXPECT_TRUE(refused.reply.items().empty());
    // Comparing the whole list also proves that the refusal raised exactly one alert.
    EXPECT_EQ(
        recordedAlerts(),
        (std::vector<std::string>{
            "alert 0 condition 12 halvorn 2 client 5 agent 81 instance 95 backup set 85 comment [User [alice] does not "
            "have the right to [Browse] on [Client [5] Agent [81] Instance [95] Backup set [85]]] message [User "
            "[alice] does not have the right to [Browse] on [Client [5] Agent [81] Instance [95] Backup set [85]]]",
        }));

    Ask noEntity{kPageInstance};
    noEntity.entity = false;
    const LegacyAnswer unnamed = browse(noEntity);
    EXPECT_EQ(unnamed.result, 1);
    EXPECT_EQ(unnamed.reply.status(), 0u);
    EXPECT_EQ(unnamed.reply.statusText(), "The browse request names no entity to browse, so nothing is browsed.");

    // The user is the administrator and the request is complete, so the closed session alone
    // causes the refusal.
    const LegacyAnswer closed = browse(items(Ask{kPageInstance}), kAdmin, kClosedSession);
    EXPECT_EQ(closed.result, 1);
    EXPECT_TRUE(closed.reply.empty());
}

// Unknown items are skipped and short ones refused without reading past
// them; an instance without a server type fails after no reply was begun;
// a mode without its worker answers the mode item alone.
TEST_F(SqlRestoreBrowseTest, BadItemsAndModes) {
    // The bad items follow a complete, valid request, so the answer must equal that of the plain
    // browse up to 1500.
    RequestItems request = items(Ask{kPageInstance, 1, 1500});
    // Two bytes where the item holds a 32-bit number.
    const uint16_t shortNumber = 7;
    request.u32(9999, 1).add(itemId(Item::SqlAllDatabases), &shortNumber, sizeof shortNumber);
    request.add(itemId(Item::SqlDatabaseRecord), "short", 5);
    EXPECT_EQ(listed(browse(request).reply), (std::vector<Listed>{kHr, kPayroll, kSalesFull}));

    // The reply echoes the mode it was asked for, even one it has no worker for, which is why the
    // mode is passed on to listed().
    for (uint32_t mode : {42u}) {
        SCOPED_TRACE(mode);
        const LegacyAnswer answer = browse(Ask{kPageInstance, mode});
        EXPECT_EQ(answer.result, 0);
        EXPECT_TRUE(listed(answer.reply, mode).empty());
    }

    // Seeded without the "Server Type" property that SetUp gives the other instances it adds.
    seedInstance(90, "UNTYPED");
    const LegacyAnswer untyped = browse(Ask{90});
    EXPECT_EQ(untyped.result, 1);
    EXPECT_TRUE(untyped.reply.items().empty());
    // With neither items nor a status, the result is the only sign of this failure.
    EXPECT_FALSE(untyped.reply.hasStatus());
}

// Mode 4 of an instance of type "SQLAnalysis Services": one device record
// per row of the latest backup of the databases asked, in the query's
// order, then the end item; without a database nothing but the mode;
// device rows that cannot be read fail the browse (its result alone: the
// stream ends with the mode). Read whole, each record's fields decoded.
TEST_F(SqlRestoreBrowseTest, AnalysisDevicesOfTheDatabasesAsked) {
    // Replaces the "Analysis Services" type set in SetUp, which the mode 1 cases rely on.
    ASSERT_EQ(
        Instance(kAnalysis).setProperty(ApplProperty("Server Type", ApplProperty::kText, "SQLAnalysis Services", 0)),
        0);
    sql("INSERT INTO archGroupCopy (id, archGroupId, copy, type) VALUES (21, 1, 1, 1)");
    sql("INSERT INTO archFile (id, halvornId, appId, archGroupId, fileType, cTime) VALUES (61, 2, 0, 1, 1, 1000), "
        "(62, 2, 0, 1, 1, 3000)");
    sql("INSERT INTO archFileCopy (archFileId, halvornId, archCopyId, isValid, flags) VALUES (61, 2, 21, 1, 0), "
        "(62, 2, 21, 1, 0)");
    // Ties the archive files to the backups: file 61 holds backups 1 and 3, both of 1000, and file
    // 62 holds backup 2 of 3000.
    sql("INSERT INTO sqlAnalysisArchiveInfo (aFileId, halvornId, sqlAnalysisDbBackupFileId) VALUES (61, 2, 1), "
        "(61, 2, 3), (62, 2, 2)");
    // The size 5000000007 does not fit in 32 bits, so it would come back wrong if it were cut
    // short on the way. The row of backup 2 lies beyond the browse time of 2000 and must not
    // appear.
    sql("INSERT INTO sqlAnalysisFileBackupInfo (sqlAnalysisDbBackupInfoId, cube_name, measure_group, partition, "
        "original_location, size) VALUES (1, 'Sales', 'Orders', 'p2020', 'C:\\olap\\p2020', 5000000007), "
        "(1, 'Sales', 'Orders', 'p2021', 'C:\\olap\\p2021', 7), (3, 'Bikes', 'Rides', 'all', 'D:\\bikes', 0), "
        "(2, 'Sales', 'Orders', 'p2022', 'E:\\late', 9)");
    // A reply's text with each device record's bytes read as its fields.
    const auto withDevices = [](const LegacyAnswer& answer, const RowChanges& changes) {
        std::istringstream in(outcomeText(legacyAnswerText(answer.result, answer.reply), changes));
        const std::vector<ReplyItem> devices = answer.reply.items(itemId(Item::SqlAnalysisRestoreDevice));
        size_t next = 0;
        std::string line, out;
        while (std::getline(in, line)) {
            // The text lines and the decoded items come from the same reply in the same order, so
            // the nth line with this item number belongs to the nth device.
            if (line.rfind("  15270 ", 0) == 0 && next < devices.size()) {
                const std::string& r = devices[next++].data;
                line = "  15270 (" + std::to_string(r.size()) + " bytes)";
                // A record of another size keeps just its byte count, so the comparison fails on
                // that instead of reading out of bounds.
                if (r.size() == 5136) {
                    uint32_t head = 0, gap = 0;
                    uint64_t size = 0;
                    std::memcpy(&head, r.data(), 4);
                    std::memcpy(&gap, r.data() + 5124, 4);
                    std::memcpy(&size, r.data() + 5128, 8);
                    line += " " + std::to_string(head);
                    // Five texts of 1024 bytes start after the first word and end at 5124. The
                    // word there brings the 64-bit size to 5128, a multiple of 8, and is printed
                    // so that a stray value in it would show.
                    for (size_t at : {4, 1028, 2052, 3076, 4100}) line += " [" + std::string(r.c_str() + at) + "]";
                    line += " " + std::to_string(gap) + " " + std::to_string(size);
                }
            }
            out += line + "\n";
        }
        return out;
    };
    struct Case {
        const char* name;
        std::vector<std::string> databases;
        long long brokenFrom;  // the first device row that cannot be read; 0: none
        const char* outcome;
    };
    // Up to 2000, Cubes means backup 1 with its two device rows. Asked together with Adventure,
    // whose backup also finished at 1000, only Adventure's single row is expected. "rows: none"
    // states that a browse changes no table.
    const Case cases[] = {
        {"one database up to 2000", {"Cubes"}, 0, R"(answer: legacy, result 0
items type 6854 request 0x34
  4001 Operation: \x04\x00\x00\x00 (4)
  15270 (5136 bytes) 0 [Sales] [Orders] [p2020] [C:\olap\p2020] [Cubes] 0 5000000007
  15270 (5136 bytes) 0 [Sales] [Orders] [p2021] [C:\olap\p2021] [Cubes] 0 7
  2052 End: \x00\x00\x00\x00 (0)
end type 6854 request 0x34
rows: none
records: none
)"},
        {"two databases: the latest backup of either", {"Cubes", "Adventure"}, 0, R"(answer: legacy, result 0
items type 6854 request 0x34
  4001 Operation: \x04\x00\x00\x00 (4)
  15270 (5136 bytes) 0 [Bikes] [Rides] [all] [D:\bikes] [Adventure] 0 0
  2052 End: \x00\x00\x00\x00 (0)
end type 6854 request 0x34
rows: none
records: none
)"},
        {"no database", {}, 0, R"(answer: legacy, result 0
items type 6854 request 0x34
  4001 Operation: \x04\x00\x00\x00 (4)
end type 6854 request 0x34
rows: none
records: none
)"},
        {"device rows that cannot be read", {"Cubes"}, 2, R"(answer: legacy, result 1
items type 6854 request 0x34
  4001 Operation: \x04\x00\x00\x00 (4)
end type 6854 request 0x34
rows: none
records: none
log:
error onMsgSQL61Browse: SqlGetDbDevices openCursor() failed.
error onMsgSQL61Browse: The browse failed: Failed to get Advance Restore options for Sql Restore.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems request = items(Ask{kAnalysis, 4, 2000});
        for (const std::string& database : c.databases) {
            // Uses the layout of the mode 1 records, with the name at offset 16. The zero fill
            // terminates the name and leaves the numbers 0.
            std::string record(1296, '\0');
            database.copy(&record[16], database.size());
            request.add(itemId(Item::SqlDatabaseRecord), record.data(), static_cast<uint32_t>(record.size()));
        }
        // Taken after the seeding, so that only changes made by the browse itself are counted.
        const RowSnapshot before = RowSnapshot::take();
        LegacyAnswer answer;
        if (c.brokenFrom) {
            // The failure ends with this block, before the second snapshot reads the tables. It
            // starts at the second row, so p2020 could still be read, yet the expected reply holds
            // no device: a partial list is not sent.
            const FailingRead broken("sqlAnalysisFileBackupInfo", c.brokenFrom);
            answer = browse(request);
        } else {
            answer = browse(request);
        }
        EXPECT_EQ(withDevices(answer, before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

}  // namespace sql_restore_browse_test
