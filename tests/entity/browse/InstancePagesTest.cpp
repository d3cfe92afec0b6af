// The instance property page: the dispatch, the Oracle, Oracle RAC, SAP,
// Db2 and Lotus Notes pages and their edge cases.

#include "platform/log/EvDebug.h"
#include "tests/support/InstancePageFixture.h"
#include "tests/support/ItemIds.h"
#include "tests/support/ReadFaults.h"

#include <algorithm>
#include <cstring>

namespace instance_pages_test {

using Ids = ItemIds;

// The Oracle page up to its connection block.
const Ids kOracleHead =
    cat({{10604, 10056, 10010, 10612, 10616, 10120, 10122, 10016, 10017, 10018, 10019, 10020, 10021},
         Ids(10, 10603),
         {10022, 10048, 10049, 10187, 10605, 2231, 9061, 4102, 4165, 15971}});
const Ids kOracleMiddle{10045, 10046, 10602, 15947};
const Ids kBlock{10011, 10012, 10040, 10042, 10013};

class InstancePages : public InstancePageFixture {
protected:
    static uint64_t u64(const ReplyItem& item) {
        uint64_t value = 0;
        std::memcpy(&value, item.data.data(), std::min<size_t>(8, item.data.size()));
        return value;
    }
};

TEST_F(InstancePages, DispatchByApplicationType) {
    databaseInstance(22, 50, {{"UserDescription", "the sales database"}});
    databaseInstance(61, 60);
    databaseInstance(79, 70);
    databaseInstance(37, 80);
    databaseInstance(7, 90, {{"Profile Document Names", "a\nb"}, {"Default View Names", "v"}});
    databaseInstance(90, 95, {{"LN Version", "9.0"}});
    commandLineSubclient(80, 14, 21);
    sql("INSERT INTO sqlInstance (instanceId, majorVersion, minorVersion, buildNumber, undoFilePath, sqlUser) "
        "VALUES (40, 15, 0, 2000, 'D:\\undo', 'sa')");
    struct Case {
        const char* what;
        uint32_t type, instance;
        Ids expected;
        long result;
    } cases[] = {
        {"Oracle", 22, 50, cat({{2407}, kOracleHead, {2015}, kOracleMiddle, kBlock, {22010}}), 1},
        {"SAP for Oracle", 61, 60, cat({{2407}, kOracleHead, {2015}, kOracleMiddle, kBlock, {22010, 10500, 10057}}), 1},
        {"SAP for MaxDB", 79, 70, cat({{2407}, kOracleHead, {4012}, kOracleMiddle, kBlock, {22010, 10500}}), 1},
        {"Oracle RAC, its own page", 80, 14, cat({{2407}, kOracleHead, {2015}, kOracleMiddle, {22010}}), 1},
        {"Db2",
         37,
         80,
         {2407, 13012, 13119, 13013, 13163, 13014, 2231, 15947, 4165, 15971, 4102, 9061, 2015, 13019, 4011, 13016},
         1},
        {"Lotus Notes", 7, 90, {2407, 2113, 2113, 2112}, 1},
        {"Lotus Notes data migrator", 90, 95, {2407, 15946}, 1},
        {"no page: 603", 603, 50, {2407}, 0},
        {"storage resource management, no page", 601, 50, {2407}, 0},
        {"no page: 2", 2, 50, {2407}, 0},
        {"SQL Server, result 0 when complete", 4, 40, {2407, 6000, 6001, 6002, 6020, 6036, 6037, 6042, 6500}, 0},
        {"SQL Server instance the agent has not reported", 16, 41, {2407}, 0},
        {"SQL Server, current agent: no application, no modified time",
         81,
         50,
         {2407, 6000, 16006, 6602, 16003, 6020, 6500, 6122},
         1},
    };
    for (const Case& c : cases) {
        Reply reply = instancePage(c.type, c.instance);
        EXPECT_EQ(ids(reply), c.expected) << c.what;
        EXPECT_EQ(lastResult, c.result) << c.what;
        EXPECT_TRUE(reply.ended()) << c.what;
    }
    EXPECT_EQ(instancePage(22, 50).item(2407).data, "the sales database");
    EXPECT_EQ(instancePage(90, 95).item(15946).data, "9.0");
    Reply sql = instancePage(4, 40);
    const uint32_t version[3] = {15, 0, 2000};
    EXPECT_EQ(sql.item(6000).data, std::string(reinterpret_cast<const char*>(version), 12));
    EXPECT_EQ(sql.item(6001).data, "D:\\undo");
    EXPECT_EQ(opened(sql.item(6002)), "sa");
    EXPECT_EQ(opened(sql.item(6020)), "sa") << "the login and the Windows account are one credential";
    EXPECT_EQ(ids(instancePage(4, 40, kClosedSession)), (Ids{2407, 6000, 6001}));
}

TEST_F(InstancePages, RacFlagsChooseTheShape) {
    databaseInstance(22, 50);
    commandLineSubclient(80, 14, 21);
    sql("UPDATE APP_OracleRacInstance SET oracleUser = 'ora-a', InstanceOraUser = 'conn-a', instanceNumber = 1, "
        "status = 3 WHERE name = 'node-a'");
    sql("UPDATE APP_OracleRacInstance SET oracleUser = 'ora-b', InstanceOraUser = 'conn-b', instanceNumber = 2, "
        "status = 4, oracleHome = '/u01/b' WHERE name = 'node-b'");
    Reply rows = dispatch(80, 14, 2);
    const Ids row{2009, 9667, 10011, 10012, 10040, 10042, 10013, 10001, 10610, 2052};
    EXPECT_EQ(ids(rows), cat({{2407}, row, row, {4102, 4165, 15971}}));
    EXPECT_EQ(lastResult, 1);
    const auto users = rows.items(10012), connects = rows.items(10040), ends = rows.items(2052);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(opened(users[0]), "ora-a");
    EXPECT_EQ(opened(users[1]), "ora-b") << "the second row carries the second node's values";
    EXPECT_EQ(opened(connects[1]), "conn-b");
    EXPECT_EQ(ends[1].data, std::string(4, '\0'));
    EXPECT_EQ(rows.items(2009)[1].data, record(9, "delta"));
    EXPECT_EQ(rows.items(10001)[1].u32(), 4u);
    EXPECT_EQ(rows.items(10610)[1].u32(), 2u);
    EXPECT_EQ(rows.items(10011)[1].data, "/u01/b");
    EXPECT_EQ(rows.item(4102).u32(), 3u);

    sql("DELETE FROM APP_OracleRacInstance");
    EXPECT_EQ(ids(dispatch(80, 14, 2)), (Ids{2407, 4102, 4165, 15971})) << "no nodes";
    for (unsigned long flag : {0ul, 3ul}) {
        EXPECT_EQ(ids(dispatch(80, 14, flag)), Ids{2407}) << flag;
        EXPECT_EQ(lastResult, 0) << flag;
    }
    for (unsigned long flag : {1ul, 2ul}) {
        EXPECT_EQ(ids(dispatch(22, 50, flag)), cat({{2407}, kOracleHead, {2015}, kOracleMiddle, kBlock, {22010}}))
            << "type 22 is always the plain page";
    }
}

TEST_F(InstancePages, OracleValuesFlagsAndConnectionBlock) {
    databaseInstance(22, 50,
                     {{"Archive Dest 3", "/arch3"},
                      {"Use Catalog Connect", "1"},
                      {"Wallet Authentication", "1"},
                      {"Catalog Connect", "rman/cat@rcat"},
                      {"Oracle DB Role", "P"},
                      {"Domain Name", "CORP"},
                      {"Oracle User", "oracle"},
                      {"SQL Connect", "sys@orcl"}});
    databaseInstance(79, 70, {{"Oracle User", "sapora"}});
    sql("INSERT INTO archGroup (id, name) VALUES (9, 'Index Gold')");
    Subclient(kCommandLineOffset + 50).setProperty(ApplProperty("FailOverToSPdataPaths", ApplProperty::kText, "1", 0));
    Reply reply = instancePage(22, 50);
    EXPECT_EQ(opened(reply.item(10120)), "rman/cat@rcat") << "the catalog connect string sealed bare";
    EXPECT_EQ(reply.item(10019).data, "/arch3");
    EXPECT_EQ(reply.item(10616).u32(), 1u) << "impersonation preset true";
    EXPECT_EQ(reply.item(2231).data, record(7, "Gold"));
    EXPECT_EQ(reply.item(2015).data, record(9, "Index Gold"));
    EXPECT_EQ(reply.item(10046).u32(), 1u | 2u | 32u);
    EXPECT_EQ(reply.item(10602).data, "Not Assigned") << "a role of one byte";
    EXPECT_EQ(opened(reply.item(10012)), "CORP/oracle");
    EXPECT_EQ(opened(reply.item(10040)), "sys@orcl");

    Reply maxDb = instancePage(79, 70);
    EXPECT_EQ(opened(maxDb.item(10012)), "sapora") << "no domain, no slash";
    sql("DELETE FROM archGroup WHERE id = 9");
    EXPECT_EQ(instancePage(79, 70).item(4012).data, record(9, "IndexArchiveGroup9"));
}

TEST_F(InstancePages, OracleStops) {
    databaseInstance(22, 50);
    databaseInstance(61, 60);
    sql("DELETE FROM APP_Application WHERE id = ?1", {kCommandLineOffset + 60});
    struct Case {
        const char* what;
        uint32_t type, instance, session;
        Ids expected;
    } cases[] = {
        {"a closed session before 10120", 22, 50, kClosedSession, {2407, 10604, 10056, 10010, 10612, 10616}},
        {"no command-line subclient", 61, 60, kOpenSession,
         cat({{2407}, Ids(kOracleHead.begin(), kOracleHead.end() - 5)})},
        {"no such instance", 22, 77, kOpenSession, {2407}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(instancePage(c.type, c.instance, c.session)), c.expected) << c.what;
        EXPECT_EQ(lastResult, 0) << c.what;
    }
}

TEST_F(InstancePages, Db2ImpersonationPoliciesAndPartitions) {
    databaseInstance(37, 80,
                     {{"Partition Clients", "0,12 1,15"},
                      {"Domain Name", "CORP"},
                      {"User Id", "db2inst"},
                      {"pureScale Instance", "1"},
                      {"Default Index SP", "0"},
                      {"Default Data SP", "1"}});
    databaseInstance(62, 85, {{"Local System Account Override", "0"}, {"Partition Clients", "3 4,x  5,6 "}});
    Reply reply = instancePage(37, 80);
    EXPECT_EQ(opened(reply.item(13014)), "CORP/db2inst");
    EXPECT_EQ(reply.item(13060).u32(), 1u);
    EXPECT_EQ(reply.item(2015).data, record(0, "IndexArchiveGroup0")) << "id 0 is looked up";
    EXPECT_EQ(reply.item(4011).data, record(1, "Not Assigned"));
    EXPECT_EQ(reply.item(13019).data.size(), 8u);
    const auto parts = reply.items(13017);
    ASSERT_EQ(parts.size(), 2u);
    const uint32_t first[2] = {12, 0}, second[2] = {15, 1};
    EXPECT_EQ(parts[0].data, std::string(reinterpret_cast<const char*>(first), 8));
    EXPECT_EQ(parts[1].data, std::string(reinterpret_cast<const char*>(second), 8));

    Reply plain = instancePage(62, 85);
    const Ids got = ids(plain);
    EXPECT_EQ(std::count(got.begin(), got.end(), 13014u), 0) << "no impersonation, no account";
    EXPECT_EQ(std::count(got.begin(), got.end(), 13060u), 0) << "not pureScale";
    const auto strict = plain.items(13017);
    ASSERT_EQ(strict.size(), 2u) << "the entry without a comma and the empty ones are skipped";
    const uint32_t noNumber[2] = {0, 4}, last[2] = {6, 5};
    EXPECT_EQ(strict[0].data, std::string(reinterpret_cast<const char*>(noNumber), 8));
    EXPECT_EQ(strict[1].data, std::string(reinterpret_cast<const char*>(last), 8));
    EXPECT_EQ(ids(instancePage(37, 80, kClosedSession)), (Ids{2407, 13012, 13119, 13060, 13013, 13163}));
    EXPECT_EQ(lastResult, 0);
}

// Each number and flag item carries what its getter read, not the value its
// variable held before the read.
TEST_F(InstancePages, GetterItemsCarryTheStoredValues) {
    databaseInstance(
        22, 50,
        {{"CDB Instance", "1"}, {"Delete Expired", "1"}, {"Block Size", "8192"}, {"Autobackup Control File", "2"}});
    databaseInstance(37, 80, {{"DB2 Word Width", "64"}, {"Auto Detect", "1"}});
    const Reply oracle = instancePage(22, 50), db2 = instancePage(37, 80);
    const struct Case {
        const Reply& page;
        uint32_t item, value;
    } cases[] = {
        {oracle, 10612, 1}, {oracle, 10048, 1}, {oracle, 10049, 8192},
        {oracle, 10187, 2}, {db2, 13119, 64},   {db2, 13016, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.page.item(c.item).u32(), c.value) << "item " << c.item;
}

// The default subclient that cannot be found is logged once, by the reason:
// a list that cannot be read, or no default subclient. The backup sets'
// list reads a column that the command-line subclient's names do not, so
// only the list fails.
TEST_F(InstancePages, AMissingDefaultSubclientIsLoggedOnce) {
    databaseInstance(22, 50);
    databaseInstance(37, 80);
    constexpr const char* kNoList = "failed to get default backupset and subclient";
    constexpr const char* kNoSubclient = "Unable to get isFailOverToSPdataPaths as default subclient is NULL";
    struct Case {
        const char* what;
        const char* change;
        const char* logged;
        const char* notLogged;
    } cases[] = {
        {"no default subclient", "DELETE FROM APP_Application WHERE subclientName = 'default'", kNoSubclient, kNoList},
        {"backup sets that cannot be listed", "ALTER TABLE APP_BackupSetName DROP COLUMN GUID", kNoList, kNoSubclient},
    };
    for (const Case& c : cases) {
        sql(c.change);
        for (uint32_t type : {22u, 37u}) {
            EvLogCapture capture;
            const Reply reply = instancePage(type, type == 22 ? 50 : 80);
            EXPECT_EQ(lastResult, 1) << c.what << " " << type;
            EXPECT_TRUE(capture.contains(c.logged)) << c.what << " " << type;
            EXPECT_FALSE(capture.contains(c.notLogged)) << c.what << " " << type;
        }
    }
}

// A command-line subclient whose backup set cannot be read is not found: the
// page ends there, before the default subclient is looked for.
TEST_F(InstancePages, ACommandLineSubclientThatCannotBeResolvedEndsThePage) {
    databaseInstance(22, 50);
    databaseInstance(37, 80);
    // Oracle's head up to the command-line subclient's storage policy.
    const Ids oracle(kOracleHead.begin(), std::find(kOracleHead.begin(), kOracleHead.end(), 2231u));
    const struct Case {
        uint32_t type, instance;
        Ids expected;
    } cases[] = {
        {22, 50, cat({{2407}, oracle})},
        {37, 80, {2407, 13012, 13119, 13013, 13163, 13014, 2231}},
    };
    FailingRead fault("APP_BackupSetName", FailingRead::kNoTable);
    for (const Case& c : cases) {
        EvLogCapture capture;
        const Reply reply = instancePage(c.type, c.instance);
        EXPECT_EQ(ids(reply), c.expected) << c.type;
        EXPECT_EQ(lastResult, 0) << c.type;
        EXPECT_TRUE(reply.ended()) << c.type;
        EXPECT_TRUE(capture.contains("Unable to get appid for command line subclient.")) << c.type;
        EXPECT_FALSE(capture.contains("failed to get default backupset and subclient")) << c.type;
    }
}

TEST_F(InstancePages, TheInstanceListEmbedsThePages) {
    databaseInstance(22, 50);
    Reply list = request("onMsgGetInstances", instancesOf(5, 22), kAdmin, kOpenSession, kProperties,
                         [this](MessageInfo& info) { info.secureSocket = &m_secure; });
    const Ids got = ids(list);
    const auto entry = std::find(got.begin(), got.end(), 2011u);
    ASSERT_NE(entry, got.end());
    EXPECT_EQ(Ids(entry, entry + 4), (Ids{2011, 7501, 2407, 10604}));
}

}  // namespace instance_pages_test
