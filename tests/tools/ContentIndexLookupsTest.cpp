#include "catalogue/ReplyCode.h"
#include "catalogue/items/ConsoleLookups.h"
#include "catalogue/items/MailAgentPages.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace content_index_lookups_test {

struct SearchCriteriaRecord {
    uint32_t requestValue[2], firstNumber, clientId, appTypeId;
};
struct IndexTimeRecord {
    uint32_t requestValue[2], appId, time;
};

// Session 7 open, 8 closed. Agent 45 of client 3 keeps two search criteria.
// Subclient 60's index files: 100 (aged), 200 and 300 with a valid copy;
// 250 a data file.
class ContentIndexLookupsTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedSession(7, 1);
        seedSession(8, 1).closed();
        seedClient(3, "mail1");
        seedAgent(3, 45);
        sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal, created, modified) SELECT id, "
            "'SearchString', 1, 'from:legal' || char(10) || 'subject:contract' || char(10), 1, 0 FROM APP_JOVName "
            "WHERE clientId = 3 AND appTypeId = 45");
        sql("INSERT INTO archFile (id, halvornId, appId, jobId, fileType, cTime) VALUES (1, 2, 60, 11, 2, 100), "
            "(2, 2, 60, 12, 2, 200), (3, 2, 60, 13, 2, 300), (4, 2, 60, 14, 1, 250)");
        sql("INSERT INTO archFileCopy (archFileId, halvornId, archCopyId, isValid, flags) VALUES (1, 2, 5, 1, 256), "
            "(2, 2, 5, 1, 0), (3, 2, 5, 1, 0), (4, 2, 5, 1, 0)");
    }

    template <class Record>
    static Reply ask(const char* handler, const Record& record, uint32_t session = 7) {
        Envelope envelope;
        envelope.console(1, session);
        envelope.record(record);
        return callLegacy(handler, envelope).reply;
    }
    static std::vector<std::string> texts(const Reply& reply) {
        std::vector<std::string> found;
        for (const ReplyItem& item : reply.items())
            if (item.id == itemId(Item::SearchCriterion)) found.push_back(item.data);
        return found;
    }
};

TEST_F(ContentIndexLookupsTest, SearchCriteriaComeOneItemEachWithTheirTerminator) {
    const struct {
        const char* name;
        uint32_t clientId, appTypeId;
        std::vector<std::string> strings;
    } cases[] = {
        {"stored", 3, 45, {std::string("from:legal", 11), std::string("subject:contract", 17)}},
        {"agent type 0", 3, 0, {}},
        {"client 0", 0, 45, {}},
        {"nothing stored", 3, 46, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Reply reply =
            ask("onMsgGetContentIndexSearchCriteria", SearchCriteriaRecord{{}, 0, c.clientId, c.appTypeId});
        ASSERT_FALSE(reply.empty());
        EXPECT_EQ(reply.frames[0].messageType, static_cast<uint32_t>(ReplyCode::ContentIndexSearchCriteria));
        EXPECT_TRUE(reply.ended());
        EXPECT_EQ(texts(reply), c.strings);
    }
}

TEST_F(ContentIndexLookupsTest, MostRecentIndexTimeIsTheNewestUsableIndexAtOrBeforeTheTime) {
    const struct {
        const char* name;
        uint32_t appId, time;
        bool found;
        uint32_t indexTime;
    } cases[] = {
        {"any time", 60, 0, true, 300},
        {"before the newest", 60, 250, true, 200},
        {"exactly at a file", 60, 200, true, 200},
        {"only an aged copy before", 60, 150, false, 0},
        {"no such subclient", 61, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Reply reply = ask("onMsgGetMostRecentIndexTime", IndexTimeRecord{{}, c.appId, c.time});
        ASSERT_FALSE(reply.empty());
        EXPECT_EQ(reply.frames[0].messageType, static_cast<uint32_t>(ReplyCode::MostRecentIndexTime));
        EXPECT_TRUE(reply.ended());
        const std::vector<ReplyItem> items = reply.items();
        const bool hasTime = !items.empty() && items[0].id == itemId(Item::MostRecentIndexTime);
        ASSERT_EQ(hasTime, c.found);
        if (c.found) {
            EXPECT_EQ(items[0].u32(), c.indexTime);
        }
    }
}

TEST_F(ContentIndexLookupsTest, AFailedArchiveQueryEndsTheReplyWithoutATime) {
    sql("DROP TABLE archFileCopy");
    EvLogCapture capture;
    const Reply reply = ask("onMsgGetMostRecentIndexTime", IndexTimeRecord{{}, 60, 0});
    EXPECT_TRUE(reply.ended());
    for (const ReplyItem& item : reply.items()) EXPECT_NE(item.id, itemId(Item::MostRecentIndexTime));
    EXPECT_TRUE(capture.contains("getArchFileByTime returned error ["));
}

TEST_F(ContentIndexLookupsTest, AClosedSessionGetsNoReply) {
    EvLogCapture capture;
    EXPECT_TRUE(ask("onMsgGetContentIndexSearchCriteria", SearchCriteriaRecord{{}, 0, 3, 45}, 8).empty());
    EXPECT_TRUE(ask("onMsgGetMostRecentIndexTime", IndexTimeRecord{{}, 60, 0}, 8).empty());
    EXPECT_TRUE(capture.contains("Browser session id [8] has been closed."));
}

}  // namespace content_index_lookups_test
