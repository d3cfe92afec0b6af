// The pages of the older SQL Server agent (type 4) through their
// dispatchers: the subclient pages of a database's default subclient and of
// its file subclients, their stops, and the agent page with the debug
// settings asked of the client's agent.

#include "catalogue/items/Browse.h"
#include "catalogue/messages/Subclient.h"
#include "platform/sqlagent/KZSQLValues.h"
#include "tests/agents/sqlserver/PageText.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WantedItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace sql_server_older_pages_test {

using Want = WantedItem;

class SqlServerOlderPagesTest : public SqlServerFixture {
protected:
    void SetUp() override {
        SqlServerFixture::SetUp();
        seedOlderAgent();
    }

    // Each subclient's items from 2014 up to the first 2052, or to the end
    // of the reply when it stopped.
    std::vector<std::vector<Want>> pages() {
        Reply reply = BrowseFixture::request("onMsgGetSubClients",
                                             {0, 0, kClient, kOlder, kOlderInstance, kOlderDatabase, 0, 0, 0, 0},
                                             kAdmin, kOpenSession, kProperties);
        return pagesOf(reply);
    }
    static std::string text(const std::string& value) { return value; }
    static bool has(const Reply& reply, uint32_t id) {
        const auto& items = reply.items();
        return std::any_of(items.begin(), items.end(), [&](const ReplyItem& item) { return item.id == id; });
    }

    LegacyAnswer agentPage() {
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = kOpenSession;
        env->secureSocket = &m_console;
        env->setRequestValue(MessageInfo::makeRequestValue(0, 61));
        return callLegacy("lookupAppTypeProperties", env, {2, kClient, kOlder});
    }
    // The agent on alpha answering the debug word and the VDI time-out.
    std::unique_ptr<ClientPeer> debugAgent(uint32_t word, uint32_t timeout) {
        auto peer = std::make_unique<ClientPeer>();
        peer->on(static_cast<uint32_t>(KZSQLDebugLevel::kDebugLevelRequest),
                 {ClientPeer::single(static_cast<uint32_t>(KZSQLDebugLevel::kDebugLevelRequest + 1),
                                     ClientPeer::be32(0) + ClientPeer::be32(word))});
        peer->on(static_cast<uint32_t>(KZSQLDebugLevel::kVdiTimeoutRequest),
                 {ClientPeer::single(static_cast<uint32_t>(KZSQLDebugLevel::kVdiTimeoutRequest + 1),
                                     ClientPeer::be32(0) + ClientPeer::be32(timeout))});
        publish({{"alpha.lan", peer.get()}});
        return peer;
    }
};

// The default subclient protects the database whole: its log streams before
// the database's streams, no layout; the file subclients list the files
// they hold, and their own streams.
TEST_F(SqlServerOlderPagesTest, SubclientPagesInThePagesOrder) {
    publish({});
    property(601, "BackupTime:1", "1700000100");
    property(601, "EncryptionFlag", "3");
    ASSERT_EQ(ApplicationId(2, 601).addPreCommand(KZ_PRECOMMAND_SNAP, ""), 0);
    ASSERT_EQ(ApplicationId(2, 601).addPostCommand(KZ_POSTCOMMAND_SNAP, "after.cmd"), 0);
    const std::vector<std::vector<Want>> all = pages();
    ASSERT_EQ(all.size(), 3u);

    const std::vector<Want>& page = all[0];
    const std::vector<uint32_t> head = {2014, 2015, 2392, 2393, 2387, 8524, 8525, 8526, 9055};
    const std::vector<uint32_t> ids = idsOf(page);
    ASSERT_GT(ids.size(), head.size());
    EXPECT_EQ(std::vector<uint32_t>(ids.begin(), ids.begin() + static_cast<long>(head.size())), head);
    EXPECT_EQ(page[0], (Want{2014, wantRecord(1, "Not Assigned")}));
    EXPECT_EQ(page[4], (Want{2387, wantRecord(1, "after.cmd")}));
    EXPECT_EQ(page[5], (Want{8524, wantRecord(1700000100, "Full Backup Time")}));
    EXPECT_EQ(page[8].data.size(), 8u);
    EXPECT_EQ(idsOf(after(page, 9061)), (std::vector<uint32_t>{6026, 6007, 6008, 8519, 2052}));
    const std::vector<Want> tail = after(page, 22010);
    EXPECT_EQ(tail[0], (Want{9061, wantU32(3)}));
    EXPECT_EQ(tail[1], (Want{6026, wantU32(1)}));
    EXPECT_EQ(tail[2], (Want{6007, wantU32(2)}));
    EXPECT_EQ(tail[3], (Want{6008, wantU32(4)}));
    EXPECT_EQ(tail[4], (Want{8519, wantRecord(1, "Default Flag")}));

    const std::vector<Want>& primary = all[1];
    EXPECT_EQ(primary[0], (Want{2014, wantRecord(7, "DataArchiveGroup7")}));
    const std::vector<Want> files = after(primary, 9061);
    EXPECT_EQ(idsOf(files),
              (std::vector<uint32_t>{6007, 6008, 8519, 2017, 6033, 6012, 6013, 6016, 6033, 6012, 6013, 6016, 2052}));
    EXPECT_EQ(files[0], (Want{6007, wantU32(3)}));
    EXPECT_EQ(files[2], (Want{8519, wantRecord(0, "Default Flag")}));
    EXPECT_EQ(files[3], (Want{2017, wantU32(1)}));
    EXPECT_EQ(files[4], (Want{6033, wantU32(1)}));
    EXPECT_EQ(files[5], (Want{6012, wantRecord(1, "PRIMARY")}));
    EXPECT_EQ(files[6], (Want{6013, wantRecord(11, "C:\\sales.mdf")}));
    EXPECT_EQ(files[7], (Want{6016, text("Sales")}));
    EXPECT_EQ(files[10], (Want{6013, wantRecord(12, "C:\\sales2.ndf")}));

    const std::vector<Want> data = after(all[2], 8519);
    EXPECT_EQ(idsOf(data), (std::vector<uint32_t>{2017, 6033, 6012, 6013, 6016, 2052}))
        << "file 22's client was removed";
    EXPECT_EQ(data[1], (Want{6033, wantU32(0)}));
    EXPECT_EQ(data[3], (Want{6013, wantRecord(21, "D:\\data1.ndf")}));
}

// The default subclient's page read whole, its mining links set: after the
// shared flags the reference-copy flags and the links, then the snapshot
// streams and the encryption.
TEST_F(SqlServerOlderPagesTest, TheDefaultPageWholeWithItsMiningLinks) {
    publish({});
    property(601, "MiningClient", "6");
    property(601, "MiningBackupSet", "86");
    property(601, "MiningSubClient", "603");
    property(601, "MiningProxyClient", "9");
    const std::vector<std::vector<Want>> all = pages();
    ASSERT_FALSE(all.empty());
    const std::string page = pageText(all[0]);
    EXPECT_EQ(page, R"(2014: \x01\x00\x00\x00Not Assigned
2015: \x01\x00\x00\x00Not Assigned
2392: \x01\x00\x00\x00
2393: \x01\x00\x00\x00
8524: \x00\x00\x00\x00Full Backup Time
8525: \x00\x00\x00\x00Incre Backup Time
8526: \x00\x00\x00\x00Diff Backup Time
9055: \x00\x00\x00\x00\x00\x00\x80\x00
9523: \x00\x00\x00\x00\x00\x00\x00\x00
9457: \x06\x00\x00\x00
9462: V\x00\x00\x00
9461: [\x02\x00\x00
9460: \t\x00\x00\x00
9467: \x00\x00\x00\x00\x05\x00\x00\x00alpha\x00*251\x04\x00\x00\x00SQL Server\x00*246`\x00\x00\x00SQLOLD\x00*250V\x00\x00\x00Sales\x00*251[\x02\x00\x00data\x00*252
22010: \x00\x00\x00\x00
9061: \x00\x00\x00\x00
6026: \x01\x00\x00\x00
6007: \x02\x00\x00\x00
6008: \x04\x00\x00\x00
8519: \x01\x00\x00\x00Default Flag
2052: \x04\x08\x00\x00
)");
}

// A failed read stops the page: the items before it stay, no 2052 follows.
TEST_F(SqlServerOlderPagesTest, StopsKeepWhatWasAdded) {
    publish({});
    struct Case {
        const char* name;
        const char* change;
        const char* undo;
        size_t page;
        uint32_t last;
    } cases[] = {
        {"incremental time",
         "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal) VALUES (601, 'BackupTime:2', 'soon')",
         "DELETE FROM APP_SubClientProp WHERE attrName = 'BackupTime:2'", 0, 8524},
        {"no file subclient", "UPDATE sqlFileSubClient SET fileSubClientId = 9 WHERE fileSubClientId = 2",
         "UPDATE sqlFileSubClient SET fileSubClientId = 2 WHERE fileSubClientId = 9", 2, 9061},
        {"no database", "UPDATE sqlDatabase SET databaseId = 99", "UPDATE sqlDatabase SET databaseId = 86", 0, 9061},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql(c.change);
        const std::vector<std::vector<Want>> all = pages();
        sql(c.undo);
        ASSERT_GT(all.size(), c.page);
        EXPECT_EQ(all[c.page].back().id, c.last);
        EXPECT_EQ(pages().size(), 3u);
    }
}

TEST_F(SqlServerOlderPagesTest, AgentPageDebugRecordAndVdiTimeout) {
    auto agent = debugAgent(KZSQLDebugLevel::kNetwork | 2, 300);
    const Reply reply = agentPage().reply;
    std::vector<uint32_t> ids;
    for (const ReplyItem& item : reply.items()) ids.push_back(item.id);
    const std::vector<uint32_t> own{8510, 8511, 6018, 6122};
    EXPECT_NE(std::search(ids.begin(), ids.end(), own.begin(), own.end()), ids.end()) << ::testing::PrintToString(ids);
    uint32_t record[3] = {};
    ASSERT_EQ(reply.item(6018).data.size(), sizeof record);
    std::memcpy(record, reply.item(6018).data.data(), sizeof record);
    EXPECT_EQ(std::vector<uint32_t>(record, record + 3), (std::vector<uint32_t>{2, 0, 1}));
    EXPECT_EQ(reply.item(6122).u32(), 300u);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvEvents WHERE messageId = ?1", {Msg::SqlAgentSettingsNotRead}), 0);
}

// Without the client's agent the page goes on without the debug items and
// raises the agent's error as a major event.
TEST_F(SqlServerOlderPagesTest, AgentPageWithoutTheAgent) {
    publish({});
    const Reply reply = agentPage().reply;
    EXPECT_FALSE(has(reply, 6018));
    EXPECT_FALSE(has(reply, 6122));
    EXPECT_TRUE(has(reply, itemId(Item::ActivityFlags)));
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM EvEvents WHERE messageId = ?1 AND severity = 3", {Msg::SqlAgentSettingsNotRead}),
        1);
}

}  // namespace sql_server_older_pages_test
