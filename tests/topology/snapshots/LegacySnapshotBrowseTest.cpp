// The older console's browse of quick-recovery snapshots.
//
// World: users 1 (admin) and 7 (no rights); browser sessions 7 (open) and 8
// (closed); client 5 without agent 53, client 6 with it; application
// directories of client 5 at time 1000 and of client 6 at time 2000;
// replication volumes 70 (destination 80, state 3) and 71 (no destination).

#include "tests/support/AdminAndOperatorFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace legacy_snapshot_browse_test {

constexpr uint32_t kEntry = 2098, kEnd = 2052, kBrowseReply = 1098;

struct BrowseWords {
    uint32_t requestValue[2];
    uint32_t referenceTime, unused, clientId, appType;
};

// What one 2098 item says.
struct Entry {
    uint32_t source, dest;
    int32_t refTime;
    int64_t job;
    int32_t parent, ready, attributes;
    std::string path;
    bool operator==(const Entry& o) const {
        return source == o.source && dest == o.dest && refTime == o.refTime && job == o.job && parent == o.parent &&
               ready == o.ready && attributes == o.attributes && path == o.path;
    }
};

Entry entryOf(const std::string& data) {
    Entry e{};
    EXPECT_GE(data.size(), 40u);
    std::memcpy(&e.source, data.data(), 4);
    std::memcpy(&e.dest, data.data() + 4, 4);
    std::memcpy(&e.refTime, data.data() + 8, 4);
    std::memcpy(&e.job, data.data() + 16, 8);
    std::memcpy(&e.parent, data.data() + 24, 4);
    std::memcpy(&e.ready, data.data() + 28, 4);
    std::memcpy(&e.attributes, data.data() + 32, 4);
    e.path = data.substr(36, data.size() - 40);
    EXPECT_EQ(data.substr(data.size() - 4), std::string(4, '\0'));
    return e;
}

class LegacySnapshotBrowse : public AdminAndOperatorFixture {
protected:
    void SetUp() override {
        AdminAndOperatorFixture::SetUp();
        seedSession(7, 1);
        seedSession(8, 1).closed();
        seedClient(5, "db1");
        seedClient(6, "dag1");
        seedAgent(6, 53);
        sql("INSERT INTO QRReplicationVolume (Id, ParentId, SourceVolumeId, DestVolumeId, RefTime, JobId, Attributes) "
            "VALUES (70, 9, 60, 80, 1001, 4242, 5), (71, 9, 61, 0, 1002, 4243, 6)");
        sql("INSERT INTO QRPhysicalVolume (Id, State) VALUES (80, 3)");
        sql("INSERT INTO QRApplicationDirs (ClientId, RefTime, Kind, AppPath, SecondPath, ReplicationVolumeId) VALUES "
            "(5, 1000, 167772161, 'C:\\oradata', 'x', 70), "  // 0x0A000001, Oracle
            "(5, 1000, 100663296, 'E:\\sql', 'x', 70), "      // 0x06000000, SQL Server
            "(5, 1000, 100663296, 'E:\\sql', 'x', 70), "      // the same path and volume again
            "(5, 1000, 100663296, 'E:\\sql', 'x', 71), "      // the same path, another volume
            "(5, 1000, 100663296, 'F:\\gone', 'x', 99), "     // a replication volume not recorded
            "(6, 2000, 201326592, 'dag-db', 'x', 71), "       // 0x0C000000
            "(6, 2000, 33554432, 'dag-log', 'x', 71)");       // 0x02000000
    }
    static LegacyAnswer browse(uint32_t client, uint32_t appType, uint32_t time, uint32_t user = 1,
                               uint32_t session = 7) {
        Envelope envelope;
        envelope.console(user, session);
        envelope.record(BrowseWords{{}, time, 0, client, appType});
        return callLegacy("onMsgBrowseContentForSnapshot", envelope);
    }
    static std::vector<Entry> entries(const LegacyAnswer& answer) {
        std::vector<Entry> out;
        for (const ReplyItem& item : answer.reply.items())
            if (item.id == kEntry) out.push_back(entryOf(item.data));
        return out;
    }
};

TEST_F(LegacySnapshotBrowse, TheRecordsOfTheRequestedAgentType) {
    const Entry sql70{60, 80, 1001, 4242, 9, 1, 5, "E:\\sql"};
    const Entry sql71{61, 0, 1002, 4243, 9, 0, 6, "E:\\sql"};
    const Entry gone{0, 0, 1000, 0, 0, 0, 0, "F:\\gone"};
    struct Case {
        const char* what;
        uint32_t client, appType, time;
        std::vector<Entry> expected;
    } cases[] = {
        {"SQL Server: a repeated record once, another volume twice, an unknown volume with its path",
         5,
         81,
         1000,
         {sql70, sql71, gone}},
        {"Oracle: the drive letter alone", 5, 22, 1000, {{60, 80, 1001, 4242, 9, 1, 5, "C"}}},
        {"agent 53 on a client that has it",
         6,
         53,
         2000,
         {{61, 0, 1002, 4243, 9, 0, 6, "dag-db"}, {61, 0, 1002, 4243, 9, 0, 6, "dag-log"}}},
        {"agent 53 on a client without it", 5, 53, 1000, {}},
        {"no data at that time", 5, 81, 999, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LegacyAnswer answer = browse(c.client, c.appType, c.time);
        EXPECT_EQ(answer.result, 1);
        EXPECT_EQ(entries(answer), c.expected);
        ASSERT_FALSE(answer.reply.items().empty());
        EXPECT_EQ(answer.reply.items().back().id, kEnd);
        EXPECT_EQ(answer.reply.items().back().data, std::string(4, '\0'));
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_EQ(answer.reply.frames.front().messageType, kBrowseReply);
    }
    sql("UPDATE QRApplicationDirs SET ClientId = 6 WHERE ClientId = 5");
    EXPECT_EQ(entries(browse(6, 53, 1000)).size(), 0u);
}

// Each agent type takes the records of its own kind: the SQL Server types
// alike, the two query-browse agents their kinds 0 and 2, both Oracle types
// the drive letter, any other type none.
TEST_F(LegacySnapshotBrowse, EachAgentTypeTakesTheRecordsOfItsKind) {
    sql("INSERT INTO QRApplicationDirs (ClientId, RefTime, Kind, AppPath, SecondPath, ReplicationVolumeId) VALUES "
        "(5, 3000, 1, 'K:\\zero', 'x', 70), "         // 0x00000001
        "(5, 3000, 33554433, 'K:\\two', 'x', 70), "   // 0x02000001
        "(5, 3000, 100663296, 'K:\\sql', 'x', 70)");  // 0x06000000
    const Entry sql70{60, 80, 1001, 4242, 9, 1, 5, "E:\\sql"};
    const Entry sql71{61, 0, 1002, 4243, 9, 0, 6, "E:\\sql"};
    const Entry gone{0, 0, 1000, 0, 0, 0, 0, "F:\\gone"};
    const struct {
        const char* what;
        uint32_t appType, time;
        std::vector<Entry> expected;
    } cases[] = {
        {"SQL Server 4", 4, 1000, {sql70, sql71, gone}},
        {"SQL Server 2000", 16, 1000, {sql70, sql71, gone}},
        {"SQL Server 7.0", 70, 1000, {sql70, sql71, gone}},
        {"the kind-zero agent", 9, 3000, {{60, 80, 1001, 4242, 9, 1, 5, "K:\\zero"}}},
        {"the kind-two agent", 15, 3000, {{60, 80, 1001, 4242, 9, 1, 5, "K:\\two"}}},
        {"SAP for Oracle", 61, 1000, {{60, 80, 1001, 4242, 9, 1, 5, "C"}}},
        {"another agent type", 33, 1000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LegacyAnswer answer = browse(5, c.appType, c.time);
        EXPECT_EQ(answer.result, 1);
        EXPECT_EQ(entries(answer), c.expected);
        EXPECT_TRUE(answer.reply.ended());
    }
}

TEST_F(LegacySnapshotBrowse, ALongPathIsSkipped) {
    sql("INSERT INTO QRApplicationDirs (ClientId, RefTime, Kind, AppPath, SecondPath, ReplicationVolumeId) VALUES "
        "(5, 3000, 100663296, ?1, '', 70), (5, 3000, 100663296, 'G:\\ok', '', 70)",
        {std::string(2009, 'p')});
    const std::vector<Entry> sent = entries(browse(5, 81, 3000));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "G:\\ok");
}

TEST_F(LegacySnapshotBrowse, TheSessionAndTheClientRight) {
    const LegacyAnswer closed = browse(5, 81, 1000, 1, 8);
    EXPECT_TRUE(closed.reply.empty());
    const LegacyAnswer refused = browse(5, 81, 1000, 7);
    EXPECT_TRUE(refused.reply.hasStatus());
    EXPECT_EQ(refused.reply.status(), 0u);
    EXPECT_NE(refused.reply.statusText(), "");
    EXPECT_TRUE(entries(refused).empty());
    // The refusal is the whole reply: no browse reply was begun before it.
    EXPECT_EQ(legacyAnswerText(refused.result, refused.reply), R"(answer: legacy, result 1
status code 0: User [op] does not have the right to [Agent Management] on [Client [5]]
)");
}

}  // namespace legacy_snapshot_browse_test
