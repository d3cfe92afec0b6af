// The log marks of the older SQL Server agent: the marks of one database,
// of every database of the instance backed up by the browse time, or common
// to the databases the request names; the client's time zone read first.

#include "catalogue/items/Common.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/messages/AgentsSqlserver.h"
#include "platform/services/KZValidateClient.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WantedItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sql_log_marks_test {

using Want = WantedItem;

class SqlLogMarksTest : public SqlServerFixture {
protected:
    static constexpr uint32_t kHr = 90;

    void SetUp() override {
        SqlServerFixture::SetUp();
        seedOlderAgent();
        // Sales (86) marks nightly and salesOnly by its log at 1000 and late
        // at 3000; hr (90) marks nightly at 1100.
        sql("INSERT INTO sqlDatabase (databaseId, instanceId, databaseName) VALUES (90, 96, 'hr')");
        sql("INSERT INTO sqlNames2 (id, type, name) VALUES (1, 1, 'Sales'), (2, 1, 'hr')");
        sql("INSERT INTO sqlNames (id, type, sqlid) VALUES (10, 1, 1), (20, 1, 2)");
        sql("INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, type, backupFinishTime) VALUES "
            "(401, 96, 10, 'L', 1000), (402, 96, 20, 'L', 1100), (403, 96, 10, 'L', 3000)");
        sql("INSERT INTO sqlLogMarkInfo (id, sqlDBbackupinfoId, markName, markNumber, markTime) VALUES "
            "(1, 401, 'nightly', 500, 900), (2, 401, 'salesOnly', 501, 950), (3, 402, 'nightly', 600, 905), "
            "(4, 403, 'late', 700, 2900)");
    }

    static LegacyAnswer marks(const std::vector<uint32_t>& backupSets, uint32_t browseTime, bool ended = true) {
        RequestItems items;
        for (uint32_t backupSet : backupSets) {
            const uint32_t entity[6] = {2, kClient, kOlder, kOlderInstance, backupSet, 0};
            items.add(itemId(Item::AppIdentity), entity, sizeof entity);
        }
        items.u32(itemId(Item::BrowseTime), browseTime);
        if (ended) items.u32(itemId(Item::End), 0);
        return callLegacyItems("onMsgGetSQLDatabaseLogMarks", items, kAdmin, kOpenSession);
    }
    static std::vector<Want> mark(uint32_t number, const std::string& name, uint32_t time) {
        return {{6038, wantRecord(number, name)}, {6995, wantU32(time)}, {2052, wantU32(0)}};
    }
    static std::vector<Want> itemsOf(const Reply& reply) {
        std::vector<Want> out;
        for (const ReplyItem& item : reply.items()) out.push_back({item.id, item.data});
        return out;
    }
    // The client's machine answering its time zone.
    std::unique_ptr<ClientPeer> timeZoneClient() {
        auto peer = std::make_unique<ClientPeer>();
        peer->on(static_cast<uint32_t>(KZValidateClient::kTimeZoneRequest),
                 {ClientPeer::single(static_cast<uint32_t>(KZValidateClient::kTimeZoneRequest + 1),
                                     ClientPeer::be32(0) + ClientPeer::be32(static_cast<uint32_t>(-60)) +
                                         ClientPeer::be32(0) + ClientPeer::be32(static_cast<uint32_t>(-60)) +
                                         std::string("CET\0CEST\0", 9))});
        publish({{"alpha.lan", peer.get()}});
        return peer;
    }
};

// Which marks each request gets: one database alone; the databases the
// instance backed up by the browse time (common marks of several, or the
// one database's); the common marks of the databases named, a repeated one
// too; an empty list and a request without entity as a begun, empty reply.
TEST_F(SqlLogMarksTest, MarksByRequest) {
    const std::vector<Want> salesMarks = [] {
        std::vector<Want> all = mark(500, "nightly", 900);
        const std::vector<Want> second = mark(501, "salesOnly", 950);
        all.insert(all.end(), second.begin(), second.end());
        return all;
    }();
    const struct {
        const char* name;
        std::vector<uint32_t> backupSets;
        uint32_t browseTime;
        std::vector<Want> items;
    } cases[] = {
        {"one database", {kOlderDatabase}, 2000, salesMarks},
        {"one database, every backup",
         {kOlderDatabase},
         0,
         [&] {
             std::vector<Want> all = salesMarks;
             const std::vector<Want> late = mark(700, "late", 2900);
             all.insert(all.end(), late.begin(), late.end());
             return all;
         }()},
        {"the instance's databases", {0}, 2000, mark(600, "nightly", 905)},
        {"the instance's one database by then", {0}, 1050, salesMarks},
        {"three named", {kOlderDatabase, kHr, kOlderDatabase}, 2000, mark(500, "nightly", 900)},
        {"one named twice", {kOlderDatabase, kOlderDatabase}, 2000, salesMarks},
        {"no marks by then", {kOlderDatabase}, 10, {}},
        {"no database by then", {0}, 10, {}},
        {"no entity", {}, 2000, {}},
    };
    publish({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LegacyAnswer answer = marks(c.backupSets, c.browseTime);
        EXPECT_EQ(answer.result, 1);
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_EQ(itemsOf(answer.reply), c.items);
    }
}

// The time zone is asked of the client's machine; one that cannot be read
// raises the info event and the marks still come. A request without its
// end item gets no reply at all.
TEST_F(SqlLogMarksTest, TimeZoneAndNoEndItem) {
    publish({});
    EXPECT_EQ(itemsOf(marks({kOlderDatabase}, 2000).reply).size(), 6u);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvEvents WHERE messageId = ?1", {Msg::ClientTimeZoneNotRead}), 1);

    auto client = timeZoneClient();
    EXPECT_EQ(itemsOf(marks({kOlderDatabase}, 2000).reply).size(), 6u);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvEvents WHERE messageId = ?1", {Msg::ClientTimeZoneNotRead}), 1);
    ASSERT_EQ(client->received().size(), 1u);
    EXPECT_EQ(client->received()[0].payload, ClientPeer::be32(4));

    const LegacyAnswer unended = marks({kOlderDatabase}, 2000, false);
    EXPECT_EQ(unended.result, 1);
    EXPECT_FALSE(unended.reply.ended());
    EXPECT_TRUE(unended.reply.items().empty());
}

// Each end item answers in a stream of its own, begun and ended there.
TEST_F(SqlLogMarksTest, EachEndItemAnswersItsStream) {
    publish({});
    RequestItems items;
    const uint32_t entity[6] = {2, kClient, kOlder, kOlderInstance, kOlderDatabase, 0};
    items.add(itemId(Item::AppIdentity), entity, sizeof entity).u32(itemId(Item::BrowseTime), 2000);
    items.u32(itemId(Item::End), 0).u32(itemId(Item::End), 0);
    const LegacyAnswer answer = callLegacyItems("onMsgGetSQLDatabaseLogMarks", items, kAdmin, kOpenSession);
    EXPECT_EQ(answer.result, 1);
    std::vector<size_t> streamSizes(1);
    for (const ReplyFrame& frame : answer.reply.frames) {
        streamSizes.back() += frame.items.size();
        if (frame.kind == 4) streamSizes.push_back(0);
    }
    EXPECT_EQ(streamSizes, (std::vector<size_t>{6, 6, 0}));
}

// The marks of one database, of those the instance backed up by the browse
// time, and the common ones of two databases, with the client's time zone,
// each with its reads denied in turn: what each answers when a read fails.
TEST_F(SqlLogMarksTest, EachReadDeniedInTurn) {
    auto peer = timeZoneClient();
    struct Case {
        const char* name;
        std::vector<uint32_t> backupSets;
        uint32_t browseTime;
        const char* outcome;
    };
    const Case cases[] = {
        {"one database", {kOlderDatabase}, 2000, R"(whole, 2 reads:
answer: legacy, result 1
items type 6040 request 0x4D
  6038 SqlLogMark: \xF4\x01\x00\x00nightly
  6995 BrowseTime: \x84\x03\x00\x00 (900)
  2052 End: \x00\x00\x00\x00 (0)
  6038 SqlLogMark: \xF5\x01\x00\x00salesOnly
  6995 BrowseTime: \xB6\x03\x00\x00 (950)
  2052 End: \x00\x00\x00\x00 (0)
end type 6040 request 0x4D
rows: none
records: none
read 1 APP_Client: the whole run but
  - records: none
  + records:
  + event severity=1 messageId=0x23000123 text=The time zone of client [] could not be read; times are shown as the client gives them.
read 2 sqlLogMarkInfo:
answer: legacy, result 1
end type 6040 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLDatabaseLogMarks: Error : [The log marks of database 86 could not be read: access to sqlLogMarkInfo.markNumber is prohibited]
)"},
        {"the instance's databases", {0}, 2000, R"(whole, 4 reads:
answer: legacy, result 1
items type 6040 request 0x4D
  6038 SqlLogMark: X\x02\x00\x00nightly
  6995 BrowseTime: \x89\x03\x00\x00 (905)
  2052 End: \x00\x00\x00\x00 (0)
end type 6040 request 0x4D
rows: none
records: none
read 1 APP_Client: the whole run but
  - records: none
  + records:
  + event severity=1 messageId=0x23000123 text=The time zone of client [] could not be read; times are shown as the client gives them.
read 2 sqlDatabase:
answer: legacy, result 1
end type 6040 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLDatabaseLogMarks: Error : [The databases of instance 96 could not be read: access to sqlDatabase.databaseId is prohibited]
read 3 sqlLogMarkInfo:
answer: legacy, result 1
end type 6040 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLDatabaseLogMarks: Error : [The log marks of database 90 could not be read: access to sqlLogMarkInfo.markNumber is prohibited]
read 4 sqlLogMarkInfo:
answer: legacy, result 1
end type 6040 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLDatabaseLogMarks: Error : [The log marks of database 86 could not be read: access to sqlLogMarkInfo.markNumber is prohibited]
)"},
        {"two databases", {kOlderDatabase, kHr}, 5000, R"(whole, 3 reads:
answer: legacy, result 1
items type 6040 request 0x4D
  6038 SqlLogMark: \xF4\x01\x00\x00nightly
  6995 BrowseTime: \x84\x03\x00\x00 (900)
  2052 End: \x00\x00\x00\x00 (0)
end type 6040 request 0x4D
rows: none
records: none
read 1 APP_Client: the whole run but
  - records: none
  + records:
  + event severity=1 messageId=0x23000123 text=The time zone of client [] could not be read; times are shown as the client gives them.
read 2 sqlLogMarkInfo:
answer: legacy, result 1
end type 6040 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLDatabaseLogMarks: Error : [The log marks of database 86 could not be read: access to sqlLogMarkInfo.markNumber is prohibited]
read 3 sqlLogMarkInfo:
answer: legacy, result 1
end type 6040 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLDatabaseLogMarks: Error : [The log marks of database 90 could not be read: access to sqlLogMarkInfo.markNumber is prohibited]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeniedReadsSweep sweep;
        EXPECT_EQ(sweep.everyRead([&] {
            const LegacyAnswer answer = marks(c.backupSets, c.browseTime);
            return legacyAnswerText(answer.result, answer.reply);
        }),
                  c.outcome);
    }
}

}  // namespace sql_log_marks_test
