/*
 * Checks that a LegacyRequest opens or refuses according to the browser session in the envelope,
 * and that an opened one hands out the request's items in order. Rows in UMBrowserSessions decide
 * the outcome, so the fixture inserts them before a test body runs, and open() comes before the
 * items are read.
 */
#include "framework/LegacyRequest.h"

#include "platform/db/DbSql.h"
#include "tests/support/Envelope.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

namespace {

class LegacyRequestTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        std::string error;
        // Session 4 is open and session 5 is closed; the id 99 used by the tests has no row here.
        ASSERT_EQ(dbExecute(nullptr, "INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (4, 1, 0), (5, 1, 1)",
                            {}, &error),
                  0)
            << error;
    }
};

}  // namespace

TEST_F(LegacyRequestTest, ClosedSessionGetsNoReplyAndOneLogLine) {
    // A closed row and a missing one are expected to give the same outcome: open() fails, nothing
    // is sent and the log line names the id.
    for (uint32_t session : {5u, 99u}) {
        Envelope env;
        env->browserSessionId = session;
        EvLogCapture capture;
        Reply reply = env.run([](MessageInfo* info) {
            LegacyRequest request("lookupTest", info);
            EXPECT_FALSE(request.open());
        });
        EXPECT_TRUE(reply.empty());
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].text, "Browser session id [" + std::to_string(session) + "] has been closed.");
    }
}

TEST_F(LegacyRequestTest, OpenSessionWalksTheItems) {
    for (uint32_t type : {0u, 16u}) {
        Envelope env;
        env->browserSessionId = type == 16 ? 99 : 4;  // type 16 needs no session
        env->messageType = type;
        // The 9 packed in here is read back below as the event's locale id.
        env->setRequestValue(MessageInfo::makeRequestValue(9, 3125));
        RequestItems().text(100, "client one").u32(2052, 2052).writeTo(env.info());
        LegacyRequest request("lookupTest", &env.info());
        ASSERT_TRUE(request.open());
        EXPECT_EQ(request.event().getLocaleId(), 9);
        EXPECT_EQ(request.userName(), "admin");
        unsigned int id = 0, length = 0;
        char* item = request.first(&id, &length);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(id, 100u);
        EXPECT_STREQ(item, "client one");
        ASSERT_NE(request.next(&id, &length), nullptr);
        EXPECT_EQ(id, 2052u);
        EXPECT_EQ(request.next(&id, &length), nullptr);
    }
}
