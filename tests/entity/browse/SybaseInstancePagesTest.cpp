// The Sybase and Sybase IQ instance pages.

#include "tests/support/InstancePageFixture.h"

#include <cstring>

namespace sybase_instance_pages_test {

using Ids = std::vector<uint32_t>;

class SybaseInstancePages : public InstancePageFixture {};

TEST_F(SybaseInstancePages, ItemsAndBackupServerRows) {
    const std::string longName(70, 'n');
    // One server per line with six tab-separated fields; the third server leaves its third and
    // last fields empty and must still produce a row.
    const std::string servers =
        "1\t10\tfirst\t100\tbs-one\tx\n2\t20\tsecond\t200\t" + longName + "\ty\n3\t30\t\t300\tbs-three\t";
    databaseInstance(5, 140, {{"SA User", "sa"}, {"DB Auto Discovery", "2"}, {"Backup Servers", servers.c_str()}});
    databaseInstance(5, 150);
    const Ids head{2407,  14001, 14002, 14019, 14030, 14003, 14005, 14006, 14008,
                   14009, 14011, 14012, 14013, 14014, 14015, 14016, 14010, 14249};
    Reply reply = instancePage(5, 140);
    Ids expected = head;
    expected.insert(expected.end(), {14017, 14017, 14017, 14018});
    EXPECT_EQ(ids(reply), expected);
    EXPECT_EQ(lastResult, 1);
    EXPECT_EQ(opened(reply.item(14003)), "sa");
    EXPECT_EQ(reply.item(14010).u32(), 1u) << "a discovery value of 2";
    const auto rows = reply.items(14017);
    ASSERT_EQ(rows.size(), 3u);
    // The offsets below follow from this size: two numbers of 8 bytes at 0 and 8, a 64-byte text
    // at 16, a number at 80, then 64-byte texts at 88 and 152, and 152 + 64 = 216.
    for (const ReplyItem& row : rows) ASSERT_EQ(row.data.size(), 216u);
    uint64_t id = 0, fourth = 0;
    std::memcpy(&id, rows[1].data.data(), 8);
    std::memcpy(&fourth, rows[1].data.data() + 80, 8);
    EXPECT_EQ(id, 2u);
    EXPECT_EQ(fourth, 200u);
    EXPECT_EQ(std::string(rows[1].data.data() + 16), "second");
    // The 70-character name keeps 63 characters and a closing zero byte at offset 151; without
    // that zero this read would run on into the text at 152.
    EXPECT_EQ(std::string(rows[1].data.data() + 88), std::string(63, 'n')) << "a name of 64 bytes or more is cut";
    EXPECT_EQ(std::string(rows[0].data.data() + 152), "x");

    Ids none = head;
    none.push_back(14018);
    EXPECT_EQ(ids(instancePage(5, 150)), none) << "no backup servers";
}

TEST_F(SybaseInstancePages, SybaseIqMainStoreAndDefaultSubclient) {
    databaseInstance(126, 160, {{"Sybase IQ Main Store Path", "/iq/main"}, {"Sybase IQ NT User", "CORP\\iq"}});
    sql("UPDATE APP_Application SET logArchGrpID = 7 WHERE instance = 160 AND subclientName = 'default'");
    const Ids items{2407,  14301, 14229, 14230, 14231, 14302, 14304, 6020,
                    14234, 14232, 14014, 14233, 14235, 4012,  14321};
    Reply reply = instancePage(126, 160);
    EXPECT_EQ(ids(reply), items);
    EXPECT_EQ(reply.item(14014).data, "/iq/main");
    EXPECT_EQ(reply.item(14233).data, "/iq/main");
    EXPECT_EQ(opened(reply.item(6020)), "CORP\\iq");
    EXPECT_EQ(reply.item(4012).data, record(7, "Gold"));

    // With status 0 the default subclient no longer counts, so the last two items, 4012 and 14321,
    // drop out while the others and the result of 1 stay.
    sql("UPDATE APP_Application SET subclientStatus = 0 WHERE instance = 160");
    EXPECT_EQ(ids(instancePage(126, 160)), Ids(items.begin(), items.end() - 2)) << "no default subclient";
    EXPECT_EQ(lastResult, 1);
}

}  // namespace sybase_instance_pages_test
