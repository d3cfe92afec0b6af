#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "framework/LegacyFrame.h"

#include "catalogue/messages/Common.h"
#include "platform/db/DbSql.h"
#include "platform/net/EvReturnData.h"
#include "tests/support/Envelope.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace legacy_frame_test {

struct TestRecord {
    uint32_t requestValue[2];
    uint32_t halvornId, clientId;
};

void defaultHalvorn(TestRecord& r) { r.halvornId = r.halvornId ? r.halvornId : 2; }

constexpr auto kChecked =
    LegacyFrame<TestRecord>::tagged("lookupTest").replies(1007).checksSession().defaults(defaultHalvorn);
constexpr auto kNoRecord = LegacyFrame<NoRecord>::tagged("lookupTest").replies(1008).checksSession();

class LegacyFrameTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        std::string error;
        ASSERT_EQ(dbExecute(nullptr, "INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (4, 1, 0), (5, 1, 1)",
                            {}, &error),
                  0)
            << error;
    }

    // Runs the frame with a worker that sends the record's fields and ends.
    Reply run(Envelope& env, long* result = nullptr) {
        return env.run([&](MessageInfo* info) {
            EvReturnData reply;
            long r = runLegacyFrame(reply, kChecked, info, [](LegacyCall& call, const TestRecord& record) {
                call.items().addInt(Item::ClientEntry, record.halvornId);
                call.items().addEnd(record.clientId);
                return 7L;
            });
            if (result) *result = r;
        });
    }
};

TEST_F(LegacyFrameTest, ClosedSessionGetsNoReplyAndOneLogLine) {
    for (uint32_t session : {5u, 99u}) {
        Envelope env;
        env->browserSessionId = session;
        env.record(TestRecord{{}, 0, 9});
        EvLogCapture capture;
        EXPECT_TRUE(run(env).empty());
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].text, "Browser session id [" + std::to_string(session) + "] has been closed.");
    }
}

TEST_F(LegacyFrameTest, RecordWithDefaultsReachesTheWorkerAndTheReplyEnds) {
    for (uint32_t type : {0u, 16u}) {
        Envelope env;
        env->browserSessionId = type == 16 ? 99 : 4;  // type 16 needs no session
        env->messageType = type;
        env.record(TestRecord{{}, 0, 9});
        long result = 0;
        Reply reply = run(env, &result);
        EXPECT_EQ(result, 7);
        ASSERT_EQ(reply.items().size(), 2u);
        EXPECT_EQ(reply.item(itemId(Item::ClientEntry)).u32(), 2u) << "the default is applied";
        EXPECT_EQ(reply.item(itemId(Item::End)).u32(), 9u);
        EXPECT_TRUE(reply.ended());
        EXPECT_EQ(readRecord<TestRecord>(&env.info()).halvornId, 2u) << "the default is written into the body";
    }
}

TEST_F(LegacyFrameTest, ShortRecordIsRefusedWithAStatus) {
    Envelope env;
    env->browserSessionId = 4;
    env.record(TestRecord{{}, 0, 9});
    env->bodyLength = sizeof(TestRecord) - 1;
    long result = -1;
    Reply reply = run(env, &result);
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.statusText(), "The request is not complete");
    EXPECT_TRUE(reply.items().empty());
}

constexpr auto kStatusOnly = LegacyFrame<NoRecord>::tagged("onMsgStatusOnly").checksSession();

// A status instead of the reply: a failed request, and a request whose
// answer is a plain status with no stream.
TEST_F(LegacyFrameTest, AStatusGoesOutInsteadOfTheReply) {
    struct Case {
        const LegacyFrame<NoRecord>& frame;
        void (*answer)(LegacyCall& call);
        const char* text;
    } cases[] = {
        {kNoRecord,
         [](LegacyCall& call) {
             call.items().addInt(Item::ClientEntry, 1);
             call.fail(Msg::GUIMSG_GENERIC_FAILURE);
         },
         "OPERATION FAILED: Please check logs for more details."},
        {kStatusOnly, [](LegacyCall& call) { call.answerStatus(1, "done"); }, "done"},
    };
    for (const Case& c : cases) {
        Envelope env;
        env->browserSessionId = 4;
        Reply reply = env.run([&](MessageInfo* info) {
            EvReturnData data;
            runLegacyFrame(data, c.frame, info, [&](LegacyCall& call, const NoRecord&) {
                c.answer(call);
                return 0L;
            });
        });
        ASSERT_TRUE(reply.hasStatus()) << c.text;
        EXPECT_EQ(reply.statusText(), c.text);
        EXPECT_TRUE(reply.items().empty()) << c.text;
        EXPECT_FALSE(reply.ended()) << c.text;
    }
}

TEST_F(LegacyFrameTest, WorkerWalksTheRequestItems) {
    Envelope env;
    env->browserSessionId = 4;
    env->setRequestValue(MessageInfo::makeRequestValue(9, 3125));
    RequestItems().text(100, "client one").u32(2052, 2052).writeTo(env.info());
    env.run([](MessageInfo* info) {
        EvReturnData data;
        runLegacyFrame(data, kNoRecord, info, [](LegacyCall& call, const NoRecord&) {
            EXPECT_EQ(call.event().getLocaleId(), 9);
            EXPECT_EQ(call.userName(), "admin");
            unsigned int id = 0, length = 0;
            char* item = call.firstItem(&id, &length);
            EXPECT_EQ(id, 100u);
            EXPECT_STREQ(item ? item : "", "client one");
            EXPECT_NE(call.nextItem(&id, &length), nullptr);
            EXPECT_EQ(id, 2052u);
            EXPECT_EQ(call.nextItem(&id, &length), nullptr);
            return 0L;
        });
    });
}

constexpr auto kRecordLookup = LegacyLookup<TestRecord>::tagged("lookupRecord").replies(1012).checksSession();
constexpr auto kPageLookup = LegacyLookup<>::tagged("lookupPage").replies(1012).checksSession().scratch(8);
constexpr auto kEntry = LegacyFrame<TestRecord>::tagged("onMsgEntry").replies(1007);

// A lookup that sends its record's Halvorn and one record item of its own
// scratch size.
long recordLookup(EvReturnData& reply, MessageInfo* info) {
    return runLegacyLookup(reply, kRecordLookup, info, [](LegacyCall& call, const TestRecord& record) {
        call.items().addInt(Item::HalvornEntry, record.halvornId);
        return 1L;
    });
}
long pageLookup(EvReturnData& reply, MessageInfo* info) {
    return runLegacyLookup(reply, kPageLookup, info, [](LegacyCall& call, const NoRecord&) {
        call.items().addRecord(Item::ClientEntry, 3, "a name longer than the scratch");
        return 2L;
    });
}

// Lookups inside an entry share its call: one reply, one session check,
// the record with the entry's defaults; alone, a lookup answers in a reply
// of its own.
TEST_F(LegacyFrameTest, LookupsRunOnTheirEntrysCallOrAlone) {
    struct Case {
        const char* what;
        uint32_t session;
        bool alone;
        std::vector<uint32_t> replyCodes;
        size_t items;
        size_t sessionLines;
    } cases[] = {
        {"inside the entry", 4, false, {1007}, 3, 0},
        {"inside the entry, session closed", 5, false, {1007}, 1, 1},
        {"alone", 4, true, {1012}, 1, 0},
        {"alone, session closed", 5, true, {1012}, 0, 1},
    };
    for (const Case& c : cases) {
        Envelope env;
        env->browserSessionId = c.session;
        env.record(TestRecord{{}, 0, 9});
        EvLogCapture capture;
        long results = 0;
        Reply reply = env.run([&](MessageInfo* info) {
            EvReturnData data;
            if (c.alone) {
                results = recordLookup(data, info);
                return;
            }
            runLegacyFrame(data, kEntry, info, [&](LegacyCall& call, const TestRecord&) {
                results = recordLookup(data, info) + pageLookup(data, info);
                call.items().addEnd(0);
                return results;
            });
        });
        std::vector<uint32_t> codes;
        for (const auto& frame : reply.frames)
            if (codes.empty() || codes.back() != frame.messageType) codes.push_back(frame.messageType);
        EXPECT_EQ(codes, c.replyCodes) << c.what;
        EXPECT_TRUE(reply.ended()) << c.what;
        EXPECT_EQ(reply.items().size(), c.items) << c.what;
        size_t sessionLines = 0;
        for (const auto& line : capture.lines()) sessionLines += line.text.find("has been closed") != std::string::npos;
        EXPECT_EQ(sessionLines, c.sessionLines) << c.what;
        if (c.sessionLines != 0) continue;
        EXPECT_EQ(reply.item(itemId(Item::HalvornEntry)).u32(), 0u) << c.what;
        if (c.alone) continue;
        EXPECT_EQ(reply.item(itemId(Item::ClientEntry)).data.size(), 7u) << "cut to the lookup's own scratch";
        EXPECT_EQ(results, 3);
    }
}

constexpr auto kOwned = LegacyFrame<NoRecord>::tagged("onMsgOwned").checksSession().owned();

// A frame that owns a transaction commits what its worker wrote when the
// answer is no failure, and rolls it back otherwise; the status waits for
// the end, so a commit that fails answers the database's text instead.
TEST_F(LegacyFrameTest, AnOwnedTransactionEndsAsTheAnswerSays) {
    struct Case {
        const char* name;
        void (*answer)(LegacyCall& call);
        bool failCommit;
        uint32_t status;
        long long rows;
    } cases[] = {
        {"a success commits", [](LegacyCall& call) { call.answerStatus(5, ""); }, false, 5, 1},
        {"a failure status rolls back", [](LegacyCall& call) { call.answerStatus(0, "no"); }, false, 0, 0},
        {"a failed call rolls back", [](LegacyCall& call) { call.fail(std::string("no")); }, false, 0, 0},
        {"a failed commit answers a failure", [](LegacyCall& call) { call.answerStatus(5, ""); }, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam WHERE name = 'owned'");
        Envelope env;
        env->browserSessionId = 4;
        const Reply reply = env.run([&](MessageInfo* info) {
            EvReturnData data;
            std::optional<FailingCommit> failing;
            if (c.failCommit) failing.emplace();
            runLegacyFrame(data, kOwned, info, [&](LegacyCall& call, const NoRecord&) {
                std::string error;
                EXPECT_EQ(
                    dbExecute(call.tran(), "INSERT INTO QZGlobalParam (name, value) VALUES ('owned', '1')", {}, &error),
                    0)
                    << error;
                c.answer(call);
                return 0L;
            });
        });
        ASSERT_TRUE(reply.hasStatus());
        EXPECT_EQ(reply.status(), c.status);
        EXPECT_EQ(count("QZGlobalParam", "name = 'owned'"), c.rows);
    }
}

TEST_F(LegacyFrameTest, AnOwnedTransactionThatCannotStartFailsTheRequest) {
    Envelope env;
    env->browserSessionId = 4;
    bool ran = false;
    const Reply reply = env.run([&](MessageInfo* info) {
        HeldDatabaseLock lock(dbPath());
        EvReturnData data;
        runLegacyFrame(data, kOwned, info, [&](LegacyCall&, const NoRecord&) { return ran = true, 0L; });
    });
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.status(), 0u);
    EXPECT_FALSE(reply.statusText().empty());
    EXPECT_FALSE(ran);
}

// A descriptor names what differs from the defaults: a status reply, no
// session check, no record defaults, the reply begun by the frame, no
// transaction; each modifier sets its field alone.
TEST(LegacyDescriptor, AFrameKeepsTheDefaultsItDoesNotName) {
    constexpr auto plain = LegacyFrame<TestRecord>::tagged("onMsgPlain");
    EXPECT_STREQ(plain.tag, "onMsgPlain");
    EXPECT_EQ(plain.replyCode, kStatusReply);
    EXPECT_EQ(plain.session, LegacySession::NotChecked);
    EXPECT_EQ(plain.recordDefaults, nullptr);
    EXPECT_EQ(plain.start, LegacyReplyStart::ByFrame);
    EXPECT_EQ(plain.transaction, LegacyTransaction::None);

    EXPECT_EQ(plain.replies(1007).replyCode, 1007u);
    EXPECT_EQ(plain.checksSession().session, LegacySession::Checked);
    EXPECT_EQ(plain.checksSession(LegacySession::Always).session, LegacySession::Always);
    EXPECT_EQ(plain.defaults(defaultHalvorn).recordDefaults, &defaultHalvorn);
    EXPECT_EQ(plain.beginsReplyOnCall().start, LegacyReplyStart::ByWorker);
    EXPECT_EQ(plain.owned().transaction, LegacyTransaction::Owned);

    constexpr auto named = plain.owned().replies(1007);
    EXPECT_STREQ(named.tag, "onMsgPlain");
    EXPECT_EQ(named.session, LegacySession::NotChecked);
    EXPECT_EQ(named.transaction, LegacyTransaction::Owned);
}

TEST(LegacyDescriptor, ALookupKeepsTheDefaultsItDoesNotName) {
    constexpr auto plain = LegacyLookup<>::tagged("lookupPlain");
    EXPECT_STREQ(plain.tag, "lookupPlain");
    EXPECT_EQ(plain.replyCode, kStatusReply);
    EXPECT_EQ(plain.session, LegacySession::NotChecked);
    EXPECT_EQ(plain.scratchSize, LegacyItems::kScratchSize);

    EXPECT_EQ(plain.replies(1012).replyCode, 1012u);
    EXPECT_EQ(plain.checksSession().session, LegacySession::Checked);
    EXPECT_EQ(plain.scratch(8).scratchSize, 8u);

    constexpr auto named = plain.scratch(8).replies(1012);
    EXPECT_EQ(named.session, LegacySession::NotChecked);
    EXPECT_EQ(named.scratchSize, 8u);
}

}  // namespace legacy_frame_test
