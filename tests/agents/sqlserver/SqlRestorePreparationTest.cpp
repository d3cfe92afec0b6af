// The restore browse modes that prepare a restore: the chain from the
// backup catalogue, the step restore list and the database state asked of
// the destination's agent on a loopback peer, and the log marks.

#include "Db/Proc/AppGetSqlInstances.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/DoNotBackup.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlServer.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WantedItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sql_restore_preparation_test {

using Want = WantedItem;
// The browse handler's result: 0 when the mode browsed, 1 when it failed.
constexpr long kBrowsed = 0, kFailed = 1;

// Drives the legacy handler onMsgSQL61Browse through its restore modes and compares the reply
// items and the result with exact expectations. SetUp seeds a small backup catalogue for the
// databases Sales and hr; browse turns an Ask into request items, calls the handler and hands back
// its answer. Modes 2, 3, 4, 6 and 7 are checked against seeded rows, modes 5 and 8 against a
// loopback agent that must be published first and kept alive during the browse. The last test
// repeats three of the browses with their database reads denied one at a time.
class SqlRestorePreparationTest : public SqlServerFixture {
protected:
    void SetUp() override {
        SqlServerFixture::SetUp();
        seedPages();
        // Sales: full 301 at 1000 (a snapshot), logs 303 at 2000 and 304 at
        // 3000, full 309 at 4000; hr: full 302 at 1100. Marks on 303 and 302.
        sql("INSERT INTO sqlNames2 (id, type, name) VALUES (1, 1, 'Sales'), (2, 1, 'hr')");
        // Names are reached in two steps: a backup's sqlNameId points to sqlNames, whose sqlid
        // points to the text in sqlNames2. Backup 301 has sqlNameId 10, which has sqlid 1, which
        // is 'Sales'.
        sql("INSERT INTO sqlNames (id, type, sqlid) VALUES (10, 1, 1), (20, 1, 2)");
        sql("INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, dbId, type, jobId, backupFinishTime, "
            "backupKind) VALUES (301, 95, 10, 5, 'D', 41, 1000, 2), (302, 95, 20, 6, 'D', 42, 1100, 1), "
            "(303, 95, 10, 5, 'L', 43, 2000, 1), (304, 95, 10, 5, 'L', 44, 3000, 1), "
            "(309, 95, 10, 5, 'D', 49, 4000, 1)");
        sql("INSERT INTO sqlLogMarkInfo (sqlDBbackupinfoId, markName, markNumber) VALUES (303, 'before-upgrade', 7), "
            "(302, 'hr-close', 9)");
        // Major 15 is the source version that the destination rule compares with in the mode 2
        // test. A failed assertion here keeps the test body from running.
        ASSERT_EQ(
            Instance(kPageInstance).setProperty(ApplProperty("MSSQL Version", ApplProperty::kText, "15.0.2000", 0)), 0);
    }

    // The name overwrites as many zero bytes as it has characters, so the record keeps its 1296
    // bytes and the zeros behind the name end it. A name has to stay shorter than the 1280 bytes
    // after offset 16.
    static std::string databaseRecord(const std::string& name) {
        std::string record(1296, '\0');
        record.replace(16, name.size(), name);
        return record;
    }
    // Cases fill this by position, as in {3, {"Sales"}, 4500, true, {}, {}, -1, 301}, so a new
    // field belongs at the end; inserting one earlier would shift the values of existing cases.
    struct Ask {
        uint32_t mode;
        std::vector<std::string> databases;
        uint32_t toTime = 0;
        bool destination = true;
        std::vector<std::string> groups = {}, files = {};  // names of file-group and logical file items
        int64_t restoreFlags = -1;                         // -1: no restore-type item
        int64_t chainStart = 0;                            // 0: no chain-start item
    };
    // Builds the whole request anew on each call, with its own Envelope, so calls share no request
    // state and differ just by the Ask and by what the database and the published peers hold at
    // that moment.
    static LegacyAnswer browse(const Ask& a) {
        RequestItems items;
        const uint32_t entity[6] = {2, kClient, kSqlServer, kPageInstance, kPageBackupSet, 0};
        items.add(itemId(Item::AppIdentity), entity, sizeof entity)
            .u32(itemId(Item::Operation), a.mode)
            .u32(itemId(Item::BrowseTime), a.toTime)
            .u32(itemId(Item::SourceClient), kClient);
        if (a.destination) items.numbered(itemId(Item::InstanceEntry), 97, "TARGET");
        // The field is wider than the item, so -1 can mean "leave the item out" while 0 is still
        // sent as a real value.
        if (a.restoreFlags >= 0) items.u32(itemId(Item::SqlSystemFlags), static_cast<uint32_t>(a.restoreFlags));
        // Here 0 leaves the item out, while -1 is sent and arrives as the 32-bit value 0xFFFFFFFF.
        // That is how the case of a chain start below 0 gets its input.
        if (a.chainStart != 0) items.u32(itemId(Item::SqlChainStart), static_cast<uint32_t>(a.chainStart));
        for (const std::string& name : a.databases) {
            const std::string record = databaseRecord(name);
            items.add(itemId(Item::SqlDatabaseRecord), record.data(), static_cast<uint32_t>(record.size()));
        }
        for (const std::string& name : a.groups) {
            // File-group records hold the name at offset 8 and logical file records hold it at
            // 1044. The other bytes stay zero, so the handler can select by name alone.
            std::string record(1288, '\0');
            record.replace(8, name.size(), name);
            items.add(itemId(Item::SqlPageFileGroup), record.data(), static_cast<uint32_t>(record.size()));
        }
        for (const std::string& name : a.files) {
            std::string record(2324, '\0');
            record.replace(1044, name.size(), name);
            items.add(itemId(Item::SqlPageFile), record.data(), static_cast<uint32_t>(record.size()));
        }
        items.u32(itemId(Item::End), 0);
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = kOpenSession;
        // 52 is the 0x34 that the reply texts of the denied-read test show as the request.
        env->setRequestValue(MessageInfo::makeRequestValue(0, 52));
        items.writeTo(env.info());
        return callLegacy("onMsgSQL61Browse", env);
    }
    // One browse per case: the items after the mode item and the result.
    struct Case {
        const char* name;
        Ask ask;
        std::vector<Want> items;
        long result;
    };
    static void expectCases(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const LegacyAnswer answer = browse(c.ask);
            EXPECT_EQ(itemsAfterMode(answer.reply), c.items);
            EXPECT_EQ(answer.result, c.result);
        }
    }
    // Skips the first item, the echoed mode. A reply with no items and one with just the mode both
    // give an empty list, so callers that must tell success from failure check the result too.
    static std::vector<Want> itemsAfterMode(const Reply& reply) {
        std::vector<Want> out;
        const std::vector<ReplyItem> all = reply.items();
        for (size_t i = 1; i < all.size(); ++i) out.push_back({all[i].id, all[i].data});
        return out;
    }
    // Packs backup id, job id and finish time into 12 bytes in the machine's own byte order, the
    // layout of the 6023 and 6025 items.
    static std::string numbers(uint32_t a, uint32_t b, uint32_t c) {
        const uint32_t values[3] = {a, b, c};
        return std::string(reinterpret_cast<const char*>(values), sizeof values);
    }
    // The destination's agent answering `type` with `body` after status 0.
    std::unique_ptr<ClientPeer> agent(unsigned long type, const std::string& body) {
        // The caller has to hold the returned peer while it browses, because publish receives just
        // the raw pointer. A further call publishes a new peer for the same host.
        auto peer = std::make_unique<ClientPeer>();
        peer->on(static_cast<uint32_t>(type),
                 {ClientPeer::single(static_cast<uint32_t>(type + 1), ClientPeer::be32(0) + body)});
        publish({{"alpha.lan", peer.get()}});
        return peer;
    }
};

TEST_F(SqlRestorePreparationTest, RestoreChainOfTheLastDatabase) {
    // The chain belongs to the last database named, so {"hr", "Sales"} answers for Sales. At time
    // 2500 it holds full 301, log 303 at 2000, and log 304 at 3000, the first one past the time.
    // At 4500 the full 309 replaces them all, unless 301 is chosen as the start; then 309 is left
    // out. The 6500 item after each backup is 1 for the snapshot 301 and 0 for the others. At 900
    // nothing qualifies, which is still a success with a bare end item.
    const std::vector<Case> cases = {
        {"up to the first log past the time",
         {3, {"hr", "Sales"}, 2500},
         {{6023, numbers(301, 41, 1000)},
          {6500, wantU32(1)},
          {6023, numbers(303, 43, 2000)},
          {6500, wantU32(0)},
          {6023, numbers(304, 44, 3000)},
          {6500, wantU32(0)},
          {2052, wantU32(0)}},
         kBrowsed},
        {"a later full starts anew",
         {3, {"Sales"}, 4500},
         {{6023, numbers(309, 49, 4000)}, {6500, wantU32(0)}, {2052, wantU32(0)}},
         kBrowsed},
        {"the chain starts at a chosen full",
         {3, {"Sales"}, 4500, true, {}, {}, -1, 301},
         {{6023, numbers(301, 41, 1000)},
          {6500, wantU32(1)},
          {6023, numbers(303, 43, 2000)},
          {6500, wantU32(0)},
          {6023, numbers(304, 44, 3000)},
          {6500, wantU32(0)},
          {2052, wantU32(0)}},
         kBrowsed},
        {"a chain start below 0 chooses none",
         {3, {"Sales"}, 4500, true, {}, {}, -1, -1},
         {{6023, numbers(309, 49, 4000)}, {6500, wantU32(0)}, {2052, wantU32(0)}},
         kBrowsed},
        {"before any backup", {3, {"Sales"}, 900}, {{2052, wantU32(0)}}, kBrowsed},
        {"no database", {3, {}, 2500}, {}, kFailed},
    };
    expectCases(cases);
}

// The step list and the state come from the destination's agent; without
// the destination item or the agent the mode fails.
TEST_F(SqlRestorePreparationTest, StepRestoreAndStateFromTheDestination) {
    {
        // The body is a count of 2 followed by two triples of backup id, job id and finish time;
        // each triple comes back as one 6025 item.
        auto peer = agent(CSQLServerDll::kStepRestoreList,
                          ClientPeer::be32(2) + ClientPeer::be32(301) + ClientPeer::be32(41) + ClientPeer::be32(1000) +
                              ClientPeer::be32(303) + ClientPeer::be32(43) + ClientPeer::be32(2000));
        const LegacyAnswer answer = browse({8, {"Sales"}, 0});
        EXPECT_EQ(
            itemsAfterMode(answer.reply),
            (std::vector<Want>{{6025, numbers(301, 41, 1000)}, {6025, numbers(303, 43, 2000)}, {2052, wantU32(0)}}));
        const std::vector<PeerMessage> asked = peer->received();
        ASSERT_EQ(asked.size(), 1u);
        // The request opens with three 64-bit numbers: source instance 95, destination instance 97
        // and the time. Together they fill the 24 bytes compared.
        EXPECT_EQ(asked[0].payload.substr(0, 24), SqlServerFixture::be64(95) + be64(97) + be64(0)) << "time 0 as sent";
        // The explicit length 13 keeps the embedded zero bytes: 6 + 1 for TARGET and 5 + 1 for
        // Sales. Without it the string would end at the first zero.
        EXPECT_NE(asked[0].payload.find(std::string("TARGET\0Sales\0", 13)), std::string::npos);
    }
    {
        auto peer = agent(CSQLServerDll::kDatabaseState, ClientPeer::be32(1) + lengthText("RESTORING"));
        const LegacyAnswer answer = browse({5, {"Sales"}});
        EXPECT_EQ(itemsAfterMode(answer.reply),
                  (std::vector<Want>{{14026, wantRecord(1, "RESTORING")}, {2052, wantU32(0)}}));
        EXPECT_EQ(answer.result, kBrowsed);
        Ask unnamed{5, {"Sales"}};
        unnamed.destination = false;
        EXPECT_EQ(browse(unnamed).result, kFailed);
        // The count is still 1 from the first browse, which shows that the handler gives up before
        // it contacts the agent.
        EXPECT_EQ(peer->received().size(), 1u) << "no destination, nothing asked";
    }
    // An empty list removes the peer published above, so both modes have a destination item but no
    // agent to ask.
    publish({});
    for (uint32_t mode : {5u, 8u}) {
        const LegacyAnswer answer = browse({mode, {"Sales"}});
        EXPECT_EQ(answer.result, kFailed) << mode;
        EXPECT_TRUE(itemsAfterMode(answer.reply).empty()) << mode;
    }
}

TEST_F(SqlRestorePreparationTest, LogMarksOfEveryDatabase) {
    // The marks follow the order of the databases in the request: mark 7 of Sales, then mark 9 of
    // hr. Unlike the chain, this mode closes with no 2052 item, so an empty answer has nothing
    // after the mode.
    const LegacyAnswer answer = browse({7, {"Sales", "hr"}, 5000});
    EXPECT_EQ(itemsAfterMode(answer.reply),
              (std::vector<Want>{{6038, wantRecord(7, "before-upgrade")}, {6038, wantRecord(9, "hr-close")}}));
    EXPECT_EQ(answer.result, kBrowsed);
    EXPECT_TRUE(itemsAfterMode(browse({7, {}, 5000}).reply).empty());

    // Major version 7 answers no marks but still succeeds, although Sales has one. The version
    // ".." below, with no number in it, makes the mode fail instead.
    ASSERT_EQ(Instance(kPageInstance).setProperty(ApplProperty("MSSQL Version", ApplProperty::kText, "7.0.623", 0)), 0);
    const LegacyAnswer seven = browse({7, {"Sales"}, 5000});
    EXPECT_TRUE(itemsAfterMode(seven.reply).empty());
    EXPECT_EQ(seven.result, kBrowsed);
    ASSERT_EQ(Instance(kPageInstance).setProperty(ApplProperty("MSSQL Version", ApplProperty::kText, "..", 0)), 0);
    EXPECT_EQ(browse({7, {"Sales"}, 5000}).result, kFailed);
}

// Groups by name, files by logical name with their latest record; the
// time 0 reaches the library as 0 and means every backup.
TEST_F(SqlRestorePreparationTest, FileGroupsAndFilesOfTheFirstDatabase) {
    // Type 2 rows are file-group names, type 3 physical names and type 4 logical names. The
    // doubled quote is SQL escaping for O'Brien, whose quote the handler's own queries have to
    // survive as well.
    sql("INSERT INTO sqlNames2 (id, type, name) VALUES (3, 2, 'PRIMARY'), (4, 2, 'O''Brien'), "
        "(5, 3, 'D:\\sales.mdf'), (6, 3, 'E:\\obrien.ndf'), (7, 4, 'sales_data'), (8, 4, 'obrien_data'), "
        "(9, 3, 'D:\\sales2.mdf')");
    sql("INSERT INTO sqlNames (id, type, sqlid) VALUES (30, 2, 3), (40, 2, 4), (50, 3, 5), (60, 3, 6), (70, 4, 7), "
        "(80, 4, 8), (90, 3, 9)");
    // Rows 1 and 3 describe the same logical file sales_data in backups 301 and 309, under
    // different physical names. Row 4 is the later record of obrien_data, but with type 100 and
    // size 0 it is not answered; row 2 stays the expected one.
    sql("INSERT INTO sqlfileBackupinfo (id, sqlDBbackupinfoId, sqlNameFgId, sqlNamePhyId, sqlNameLogId, type, "
        "pageSize) VALUES (1, 301, 30, 50, 70, 2, 8192), (2, 301, 40, 60, 80, 2, 4096), "
        "(3, 309, 30, 90, 70, 2, 16384), (4, 309, 40, 60, 80, 100, 0)");
    auto group = [](const std::string& name) {
        std::string record(1288, '\0');
        return record.replace(8, name.size(), name);
    };
    // Four 32-bit numbers fill bytes 0 to 15, the physical name starts at 20 and the logical name
    // at 1044; bytes 16 to 19 stay zero. The lambda returns a string by value, so returning the
    // result of replace does not leave a reference to the local record.
    auto file = [](uint32_t row, uint32_t type, uint32_t pages, uint32_t backup, const std::string& physical,
                   const std::string& logical) {
        std::string record(2324, '\0');
        const uint32_t values[4] = {row, type, pages, backup};
        record.replace(0, sizeof values, reinterpret_cast<const char*>(values), sizeof values);
        record.replace(20, physical.size(), physical);
        return record.replace(1044, logical.size(), logical);
    };
    // This mode takes the first database, not the last: {"Sales", "hr"} answers for Sales, and
    // {"hr", "Sales"} answers nothing because hr has no file rows. Groups come in name order, each
    // followed by its files and its own end item. With time 0 the latest record of sales_data is
    // row 3 from backup 309; with 1500 just the full at 1000 counts, so row 1 answers.
    const std::vector<Case> cases = {
        {"every backup",
         {6, {"Sales", "hr"}, 0},
         {{15265, group("O'Brien")},
          {15264, file(2, 2, 4096, 301, "E:\\obrien.ndf", "obrien_data")},
          {2052, wantU32(0)},
          {15265, group("PRIMARY")},
          {15264, file(3, 2, 16384, 309, "D:\\sales2.mdf", "sales_data")},
          {2052, wantU32(0)}},
         kBrowsed},
        {"up to the first full",
         {6, {"Sales"}, 1500},
         {{15265, group("O'Brien")},
          {15264, file(2, 2, 4096, 301, "E:\\obrien.ndf", "obrien_data")},
          {2052, wantU32(0)},
          {15265, group("PRIMARY")},
          {15264, file(1, 2, 8192, 301, "D:\\sales.mdf", "sales_data")},
          {2052, wantU32(0)}},
         kBrowsed},
        {"a database without file records", {6, {"hr", "Sales"}, 0}, {}, kBrowsed},
        {"no database: nothing asked", {6, {}, 0}, {}, kFailed},
    };
    expectCases(cases);
}

// Mode 4 of a database engine: the backups of the chain, of the devices
// question or of the chosen files, then each new file once.
TEST_F(SqlRestorePreparationTest, RestoreDevicesFromTheChosenBackups) {
    sql("INSERT INTO sqlNames2 (id, type, name) VALUES (3, 2, 'PRIMARY'), (4, 2, 'O''Brien'), (5, 3, 'D:\\s.mdf'), "
        "(6, 3, 'E:\\o.ndf'), (7, 4, 's_data'), (8, 4, 'o_data'), (9, 3, 'D:\\copy.mdf'), (13, 3, 'F:\\hr.mdf'), "
        "(14, 4, 'hr_data'), (20, 1, 'Snap')");
    sql("INSERT INTO sqlNames (id, type, sqlid) VALUES (30, 2, 3), (40, 2, 4), (50, 3, 5), (60, 3, 6), (70, 4, 7), "
        "(80, 4, 8), (90, 3, 9), (130, 3, 13), (140, 4, 14), (200, 1, 20)");
    sql("INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, dbId, type, jobId, backupFinishTime, backupKind) "
        "VALUES (401, 95, 200, 7, 'D', 68, 1000, 2)");
    // 303 repeats a physical name of 301, then gives a new one to the same logical name.
    sql("INSERT INTO sqlfileBackupinfo (id, sqlDBbackupinfoId, sqlNameFgId, sqlNamePhyId, sqlNameLogId, type, "
        "pageSize) VALUES (1, 301, 30, 50, 70, 1, 8192), (2, 301, 40, 60, 80, 1, 4096), (3, 303, 30, 50, 70, 1, 8192), "
        "(4, 303, 30, 90, 70, 1, 8192), (5, 302, 30, 130, 140, 1, 1024), (6, 309, 40, 60, 80, 1, 4096)");
    // The database id is at 0 and the 64-bit size at 8, with bytes 4 to 7 left zero. Physical,
    // logical and database names start at 16, 1040 and 2064, so each has 1024 bytes and the last
    // ends at 3088.
    auto device = [](uint32_t db, uint64_t pages, const std::string& physical, const std::string& logical,
                     const std::string& database) {
        std::string record(3088, '\0');
        record.replace(0, 4, reinterpret_cast<const char*>(&db), 4);
        record.replace(8, 8, reinterpret_cast<const char*>(&pages), 8);
        record.replace(16, physical.size(), physical);
        record.replace(1040, logical.size(), logical);
        return record.replace(2064, database.size(), database);
    };
    // Both expected files come from backup 301, rows 1 and 2, and several cases below share them.
    const Want sales{15269, device(5, 8192, "D:\\s.mdf", "s_data", "Sales")};
    const Want obrien{15269, device(5, 4096, "E:\\o.ndf", "o_data", "Sales")};
    // For Sales at 2500 the chain is 301, 303 and 304, hence three 6550 items. Row 3 is dropped
    // because its physical name was already seen in row 1, and row 4 because its logical name
    // s_data was. Naming a file skips the chain: o_data is in 301 and 309 under one physical name
    // and so answers once, with no 6550 item. Before any backup the outcome depends on the number
    // of databases: two succeed with nothing, one fails.
    const std::vector<Case> cases = {
        {"one database: the chain's backups, a physical name once, a logical name once",
         {4, {"Sales"}, 2500},
         {{6550, wantU32(0)}, {6550, wantU32(0)}, {6550, wantU32(0)}, sales, obrien, {2052, wantU32(0)}},
         kBrowsed},
        {"a chain backup of second number 68 and a snapshot",
         {4, {"Snap"}, 2500},
         {{6550, wantU32(1)}, {2052, wantU32(0)}},
         kBrowsed},
        {"the chosen file's backups, not the chain's; a quoted group name",
         {4, {"Sales"}, 4500, true, {"O'Brien"}, {"o_data"}},
         {obrien, {2052, wantU32(0)}},
         kBrowsed},
        {"two databases: the devices question's backups",
         {4, {"Sales", "hr"}, 1500},
         {{6550, wantU32(1)},
          {6550, wantU32(0)},
          sales,
          obrien,
          {15269, device(6, 1024, "F:\\hr.mdf", "hr_data", "hr")},
          {2052, wantU32(0)}},
         kBrowsed},
        {"two databases before any backup: ends silently", {4, {"Sales", "hr"}, 500}, {}, kBrowsed},
        {"no database", {4, {}, 2500}, {}, kBrowsed},
        {"no backup at all: the devices query refuses the empty list", {4, {"Sales"}, 500}, {}, kFailed},
    };
    expectCases(cases);
    // The analysis branch answers its own server type only.
    for (const char* type : {"Analysis Services", "SQLAnalysis Services"}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(Instance(kPageInstance).setProperty(ApplProperty("Server Type", ApplProperty::kText, type, 0)), 0);
        // Two databases at 2500 would give backups and devices for a database engine. With either
        // analysis type none of those items appear; "SQLAnalysis Services" still gets the end item
        // and "Analysis Services" gets nothing after the mode.
        const LegacyAnswer answer = browse({4, {"Sales", "hr"}, 2500});
        const std::vector<Want> analysed = {{2052, wantU32(0)}};
        EXPECT_EQ(itemsAfterMode(answer.reply),
                  std::string(type) == "Analysis Services" ? std::vector<Want>{} : analysed);
        EXPECT_EQ(answer.result, kBrowsed);
    }
}

// Mode 2: the instances the destination rule accepts, in client and
// instance order, the source among them; a version of dots is skipped.
TEST_F(SqlRestorePreparationTest, DestinationInstancesByTheRule) {
    seedInstance(110, "OLD14");
    seedInstance(111, "NEW15");
    seedInstance(112, "NEW16");
    seedInstance(113, "DOTS");
    seedInstance(114, "CUBES");
    seedSubclient(5, 81, 110, 0, "default").id(610);
    seedSubclient(5, 81, 111, 0, "default").id(611);
    seedSubclient(5, 81, 112, 0, "default").id(612);
    seedSubclient(5, 81, 113, 0, "default").id(613);
    seedSubclient(5, 81, 114, 0, "default").id(614);
    // The source 95 has major 15, so each row tests one outcome: 14 is older and refused, 15 and
    // 16 are accepted, and "." has no major to compare. Instance 114 would pass by version but is
    // an analysis server, so it is left out by its type.
    const std::pair<unsigned long, const char*> versions[] = {
        {110, "14.0.1"}, {111, "15.0.4"}, {112, "16.0.1"}, {113, "."}, {114, "15.0.1"}};
    for (const auto& [id, version] : versions) {
        Instance instance(id);
        ASSERT_EQ(instance.setProperty(ApplProperty("MSSQL Version", ApplProperty::kText, version, 0)), 0);
        ASSERT_EQ(instance.setProperty(ApplProperty("Server Type", ApplProperty::kText,
                                                    id == 114 ? "Analysis Services" : "DataBase Engine", 0)),
                  0);
    }
    auto destination = [](uint32_t instance, const std::string& name) {
        const uint32_t numbers[2] = {kClient, instance};
        // The client id and the instance id take eight bytes, and the name follows without
        // padding, so the item's length varies with the name.
        return Want{14024, std::string(reinterpret_cast<const char*>(numbers), sizeof numbers) + name};
    };
    Ask ask{2, {}};
    ask.restoreFlags = 0;
    const LegacyAnswer answer = browse(ask);
    EXPECT_EQ(
        itemsAfterMode(answer.reply),
        (std::vector<Want>{
            destination(95, "SQLPROD"), destination(111, "NEW15"), destination(112, "NEW16"), {2052, wantU32(0)}}));
    EXPECT_EQ(answer.result, kBrowsed);
    // Of the majors 15, 15 and 16 accepted before, 112 with 16 now drops out.
    ask.restoreFlags = 2;  // the same major version only
    EXPECT_EQ(itemsAfterMode(browse(ask).reply),
              (std::vector<Want>{destination(95, "SQLPROD"), destination(111, "NEW15"), {2052, wantU32(0)}}));

    // Leaves the restore-type item out of the request. The mode then fails, whereas a flags value
    // of 0 lists the instances.
    ask.restoreFlags = -1;
    const LegacyAnswer unflagged = browse(ask);
    EXPECT_TRUE(itemsAfterMode(unflagged.reply).empty());
    EXPECT_EQ(unflagged.result, kFailed);
    // Puts the flags item back, so the failures that follow come from the source's version and not
    // from the missing item.
    ask.restoreFlags = 0;
    ASSERT_EQ(Instance(kPageInstance).setProperty(ApplProperty("MSSQL Version", ApplProperty::kText, "..", 0)), 0);
    EXPECT_EQ(browse(ask).result, kFailed);
    // Removes the version row altogether, a different state from the ".." set above, which is a
    // row without a usable number.
    sql("DELETE FROM APP_InstanceProp WHERE componentNameId = ?1 AND attrName = 'MSSQL Version'", {kPageInstance});
    const LegacyAnswer unversioned = browse(ask);
    EXPECT_TRUE(itemsAfterMode(unversioned.reply).empty()) << "a source without its version lists nothing";
    EXPECT_EQ(unversioned.result, kFailed);

    // The instance list itself: every type for an empty type text; a user
    // with no rights read sees nothing.
    struct Listing {
        const char* name;
        int user;
        const char* type;
        std::vector<int> instances;
    } listings[] = {
        {"administrator, every type", static_cast<int>(kAdmin), "", {95, 110, 111, 112, 113, 114}},
        {"administrator, analysis", static_cast<int>(kAdmin), "analysis services", {114}},
        {"an unknown user", 999, "", {}},
    };
    for (const Listing& l : listings) {
        SCOPED_TRACE(l.name);
        AppGetSqlInstances list(nullptr);
        // The type text is compared without regard to case: "analysis services" finds instance
        // 114, stored as "Analysis Services".
        list.setValues(l.user, 0, -1, l.type, 0);
        std::vector<int> seen;
        // Both openCursor and fetchCursor report success as 0; the loop ends at the first other
        // value, and the cursor is closed just when it was opened.
        if (list.openCursor() == 0) {
            while (list.fetchCursor() == 0) seen.push_back(list.getDataPtr()->instanceId);
            list.closeCursor();
        }
        EXPECT_EQ(seen, l.instances);
    }
}

// The restore chain of two databases, one from a chosen full, and the log
// marks of every database, each with its reads denied in turn: what each
// answers when a read fails.
TEST_F(SqlRestorePreparationTest, EachReadDeniedInTurn) {
    struct Case {
        const char* name;
        Ask ask;
        const char* outcome;
    };
    // The outcome text fixes the number and order of the reads, so a query added to the handler
    // shifts the numbering. Reads 1 to 5 stop the browse before any mode item: session, user
    // rights, then the source's instance type. Read 6 fails after the mode was echoed. In the
    // chain cases a denied read 7 turns the flag of 301 from 1 to 0 with result 0. For the log
    // marks, read 7 is that of hr, so the mark of Sales is already in the reply when the result
    // becomes 1.
    const Case cases[] = {
        {"the chain", {3, {"hr", "Sales"}, 2500}, R"(whole, 9 reads:
answer: legacy, result 0
items type 6854 request 0x34
  4001 Operation: \x03\x00\x00\x00 (3)
  6023 SqlChainBackup: -\x01\x00\x00)\x00\x00\x00\xE8\x03\x00\x00
  6500 SqlInstanceFlags: \x01\x00\x00\x00 (1)
  6023 SqlChainBackup: /\x01\x00\x00+\x00\x00\x00\xD0\x07\x00\x00
  6500 SqlInstanceFlags: \x00\x00\x00\x00 (0)
  6023 SqlChainBackup: 0\x01\x00\x00,\x00\x00\x00\xB8\x0B\x00\x00
  6500 SqlInstanceFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
end type 6854 request 0x34
rows: none
records: none
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error onMsgSQL61Browse: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x34: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert condition=12 halvornId=2 clientId=5 appTypeId=81 instanceId=95 backupsetId=85 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited msgString=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [0] condition [12] client [5] agent [81] user [0] []
error onMsgSQL61Browse: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_InstanceName:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error onMsgSQL61Browse: Failed to get the source instance type. Check instanceprop table for sql instance type.
error onMsgSQL61Browse: The browse failed: Failed to get the source instance type.
read 4 APP_Application: as read 3 APP_InstanceName
read 5 APP_InstanceProp: as read 3 APP_InstanceName
read 6 sqldbbackupinfo:
answer: legacy, result 1
items type 6854 request 0x34
  4001 Operation: \x03\x00\x00\x00 (3)
end type 6854 request 0x34
rows: none
records: none
log:
error onMsgSQL61Browse: getDatabaseChain() in SqlServerDll failed.
error onMsgSQL61Browse: The browse failed: Failed to get database chain for sql restore.
read 7 sqldbbackupinfo: the whole run but
  -   6500 SqlInstanceFlags: \x01\x00\x00\x00 (1)
  +   6500 SqlInstanceFlags: \x00\x00\x00\x00 (0)
read 8 sqldbbackupinfo: as the whole run
read 9 sqldbbackupinfo: as the whole run
)"},
        {"the chain from a chosen full", {3, {"Sales"}, 4500, true, {}, {}, -1, 301}, R"(whole, 9 reads:
answer: legacy, result 0
items type 6854 request 0x34
  4001 Operation: \x03\x00\x00\x00 (3)
  6023 SqlChainBackup: -\x01\x00\x00)\x00\x00\x00\xE8\x03\x00\x00
  6500 SqlInstanceFlags: \x01\x00\x00\x00 (1)
  6023 SqlChainBackup: /\x01\x00\x00+\x00\x00\x00\xD0\x07\x00\x00
  6500 SqlInstanceFlags: \x00\x00\x00\x00 (0)
  6023 SqlChainBackup: 0\x01\x00\x00,\x00\x00\x00\xB8\x0B\x00\x00
  6500 SqlInstanceFlags: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
end type 6854 request 0x34
rows: none
records: none
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error onMsgSQL61Browse: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x34: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert condition=12 halvornId=2 clientId=5 appTypeId=81 instanceId=95 backupsetId=85 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited msgString=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [0] condition [12] client [5] agent [81] user [0] []
error onMsgSQL61Browse: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_InstanceName:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error onMsgSQL61Browse: Failed to get the source instance type. Check instanceprop table for sql instance type.
error onMsgSQL61Browse: The browse failed: Failed to get the source instance type.
read 4 APP_Application: as read 3 APP_InstanceName
read 5 APP_InstanceProp: as read 3 APP_InstanceName
read 6 sqldbbackupinfo:
answer: legacy, result 1
items type 6854 request 0x34
  4001 Operation: \x03\x00\x00\x00 (3)
end type 6854 request 0x34
rows: none
records: none
log:
error onMsgSQL61Browse: getDatabaseChain() in SqlServerDll failed.
error onMsgSQL61Browse: The browse failed: Failed to get database chain for sql restore.
read 7 sqldbbackupinfo: the whole run but
  -   6500 SqlInstanceFlags: \x01\x00\x00\x00 (1)
  +   6500 SqlInstanceFlags: \x00\x00\x00\x00 (0)
read 8 sqldbbackupinfo: as the whole run
read 9 sqldbbackupinfo: as the whole run
)"},
        {"the log marks", {7, {"Sales", "hr"}, 5000}, R"(whole, 7 reads:
answer: legacy, result 0
items type 6854 request 0x34
  4001 Operation: \x07\x00\x00\x00 (7)
  6038 SqlLogMark: \x07\x00\x00\x00before-upgrade
  6038 SqlLogMark: \t\x00\x00\x00hr-close
end type 6854 request 0x34
rows: none
records: none
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error onMsgSQL61Browse: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x34: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert condition=12 halvornId=2 clientId=5 appTypeId=81 instanceId=95 backupsetId=85 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited msgString=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [0] condition [12] client [5] agent [81] user [0] []
error onMsgSQL61Browse: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_InstanceName:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error onMsgSQL61Browse: Failed to get the source instance type. Check instanceprop table for sql instance type.
error onMsgSQL61Browse: The browse failed: Failed to get the source instance type.
read 4 APP_Application: as read 3 APP_InstanceName
read 5 APP_InstanceProp: as read 3 APP_InstanceName
read 6 sqldbbackupinfo:
answer: legacy, result 1
items type 6854 request 0x34
  4001 Operation: \x07\x00\x00\x00 (7)
end type 6854 request 0x34
rows: none
records: none
log:
error onMsgSQL61Browse: getLogMarksForDatabaseRestore() in SqlServerDll failed
error onMsgSQL61Browse: The browse failed: Failed to get the log marks for the database restore.
read 7 sqldbbackupinfo: the whole run but
  - answer: legacy, result 0
  + answer: legacy, result 1
  -   6038 SqlLogMark: \t\x00\x00\x00hr-close
  + log:
  + error onMsgSQL61Browse: getLogMarksForDatabaseRestore() in SqlServerDll failed
  + error onMsgSQL61Browse: The browse failed: Failed to get the log marks for the database restore.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeniedReadsSweep sweep;
        // The sweep runs the lambda once whole and then once for each read denied, so the lambda
        // has to be repeatable. It is, since browse creates a new request each time and these
        // modes leave no changed rows, as "rows: none" shows.
        EXPECT_EQ(sweep.everyRead([&] {
            const LegacyAnswer answer = browse(c.ask);
            // Packed numbers appear as escaped bytes, lowest first: backup 301 is 0x12D and prints
            // as "-\x01\x00\x00", because 0x2D is the character "-". Mark 9 prints as "\t" for the
            // same reason.
            return legacyAnswerText(answer.result, answer.reply);
        }),
                  c.outcome);
    }
}

}  // namespace sql_restore_preparation_test
