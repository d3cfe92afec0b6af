/*
 * Runs the rights checks for agents, clients and the Halvorn as several users and looks at the
 * effects of a refusal: the return value, the status frame sent to the console, the security alert
 * stored in EvAlerts and the log line. SetUp gives the request a browser session and fills the
 * alert with the ids that the checks are asked about; the tests then pick a user through asUser. A
 * closed session stops the agent and client checks too, and a caller may take the refusal as text
 * instead of a frame. The last test covers the sums of GetCapabilityBits.
 */
#include "catalogue/messages/ReportsSearch.h"
#include "catalogue/messages/Topology.h"
#include "framework/RightsChecks.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvAlertEx.h"
#include "platform/log/EvDebug.h"
#include "tests/support/Envelope.h"
#include "tests/support/RightsFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace rights_checks_test {

constexpr uint32_t kOpenSession = 7;
constexpr uint32_t kClosedSession = 8;

class RightsChecksTest : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        std::string error;
        // Both sessions belong to user 10 and differ in the closed flag, so a changed outcome
        // comes from that flag.
        ASSERT_EQ(
            dbExecute(nullptr, "INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (?1, 10, 0), (?2, 10, 1)",
                      {kOpenSession, kClosedSession}, &error),
            0)
            << error;
        env->setRequestValue(MessageInfo::makeRequestValue(0, 3125));
        env->browserSessionId = kOpenSession;
        alert.setHalvornId(2, nullptr);
        alert.setClientId(6, "client6");
        alert.setappTypeId(33, nullptr);
        alert.setAlert(0x1234, nullptr);
    }

    void asUser(uint32_t id, const char* name) {
        env->userId = id;
        // strncpy pads with zeros, so a shorter name leaves nothing of a longer one before it. It
        // copies at most one byte less than the array holds and does not touch the last byte.
        std::strncpy(env->userName, name, sizeof env->userName - 1);
    }

    std::vector<DbRow> alerts() {
        // Called as ::rows because the local variable of the same name hides the function. The
        // tests read the columns by position, in the order of this SELECT.
        std::vector<DbRow> rows = ::rows("SELECT condition, alertId, clientId, comments, recordKey FROM EvAlerts");
        return rows;
    }

    Envelope env;
    EvAlertEx alert;
};

TEST_F(RightsChecksTest, RefusedAgentChangeAnswersStatusZeroAndRaisesTheSecurityAlert) {
    asUser(10, "alice");
    EvLogCapture capture;
    int result = -1;
    Reply reply = env.run([&](MessageInfo* info) {
        result = appTypeSetSecurityCheck(info, &alert, "onSetAgentProps", "Change agent properties", nullptr);
    });
    const std::string refusal = "User [alice] does not have the right to [Agent Management] on [Client [6] Agent [33]]";
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.status(), 0u);
    EXPECT_EQ(reply.statusText(), refusal);
    EXPECT_TRUE(capture.contains(refusal));

    EXPECT_EQ(alert.getCondition(), 12);
    // The three parts are the message id, the operation and the refusal; the comments column below
    // shows them joined into one sentence.
    ASSERT_EQ(alert.getEventMsgList().size(), 3u);
    EXPECT_EQ(alert.getEventMsgList()[0].m_commentMessageId, Msg::PermissionDenied);
    EXPECT_EQ(alert.getEventMsgList()[1].m_text, "Change agent properties");
    EXPECT_EQ(alert.getEventMsgList()[2].m_text, refusal);
    auto rows = alerts();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].asInt64(), 12);
    EXPECT_EQ(rows[0][1].asInt64(), 0x1234);
    EXPECT_EQ(rows[0][2].asInt64(), 6);
    EXPECT_EQ(rows[0][3].asText(), "Permission denied for [Change agent properties]: " + refusal);
}

TEST_F(RightsChecksTest, AllowedChecksAnswerOneAndSendNothing) {
    asUser(10, "alice");
    // alice is refused on client 6 in the test above and allowed on client 5, so the client
    // decides.
    alert.setClientId(5, nullptr);
    Reply reply = env.run([&](MessageInfo* info) {
        EXPECT_EQ(appTypeSetSecurityCheck(info, &alert, "tag", "op", nullptr), 1);
        EXPECT_EQ(clientSetSecurityCheck(info, &alert, "tag", "op"), 1);
        // alice lacks the Halvorn right, so the user changes to carol before the third check.
        asUser(12, "carol");
        EXPECT_EQ(HalvornPropSecurityCheck(info, &alert, "tag", "op", nullptr, true), 1);
    });
    EXPECT_TRUE(reply.empty());
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(alert.getEventMsgCount(), 0);
}

TEST_F(RightsChecksTest, ResponseTextTakesTheRefusalInsteadOfTheConsole) {
    asUser(10, "alice");
    std::string agentText, halvornText;
    Reply reply = env.run([&](MessageInfo* info) {
        // A text to fill replaces the status frame but not the alert: the two refusals still leave
        // two rows in EvAlerts.
        EXPECT_EQ(appTypeSetSecurityCheck(info, &alert, "tag", "op", &agentText), 0);
        EXPECT_EQ(HalvornPropSecurityCheck(info, &alert, "tag", "op", &halvornText, true), 0);
    });
    EXPECT_TRUE(reply.empty());
    EXPECT_EQ(agentText, "User [alice] does not have the right to [Agent Management] on [Client [6] Agent [33]]");
    EXPECT_EQ(halvornText, "User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]");
    // The Halvorn check empties the earlier comment before adding its own.
    ASSERT_EQ(alert.getEventMsgList().size(), 3u);
    EXPECT_EQ(alert.getEventMsgList()[0].m_commentMessageId, Msg::PermissionDeniedHalvorn);
    EXPECT_EQ(alerts().size(), 2u);
}

TEST_F(RightsChecksTest, ClosedBrowserSession) {
    asUser(10, "alice");
    env->browserSessionId = kClosedSession;
    EvLogCapture capture;
    Reply closedReply = env.run([&](MessageInfo* info) {
        // A closed session makes both checks return 0 without the usual refusal: no frame and no
        // alert, just a log line.
        EXPECT_EQ(appTypeSetSecurityCheck(info, &alert, "tag", "op", nullptr), 0);
        EXPECT_EQ(clientSetSecurityCheck(info, &alert, "tag", "op"), 0);
    });
    EXPECT_TRUE(closedReply.empty());
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(capture.contains("Browser session id [8] has been closed."));

    // Requests without a browser session skip the check on agents only.
    env->messageType = MessageInfo::kNoBrowserSessionType;
    // With this message type the agent check goes on to the right itself, which alice lacks on
    // client 6, and so it sends a frame and raises an alert. The client check still stops at the
    // closed session and stays silent, so two refusals give one frame.
    Reply reply = env.run([&](MessageInfo* info) {
        EXPECT_EQ(appTypeSetSecurityCheck(info, &alert, "tag", "op", nullptr), 0);
        EXPECT_EQ(clientSetSecurityCheck(info, &alert, "tag", "op"), 0);
    });
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.frames.size(), 1u) << "only the agent check asked and answered";
    EXPECT_EQ(alerts().size(), 1u);
}

TEST_F(RightsChecksTest, RefusedClientChangeIsAlwaysAnswered) {
    asUser(13, "dave");
    Reply reply = env.run([&](MessageInfo* info) { EXPECT_EQ(clientSetSecurityCheck(info, &alert, "tag", "op"), 0); });
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.statusText(), "User [dave] does not have the right to [Agent Management] on [Client [6]]");
    EXPECT_EQ(alerts().size(), 1u);
}

TEST_F(RightsChecksTest, HalvornRefusalWithoutAlert) {
    // The name holds printf conversions, which must come out as they are; used as a format, the
    // text would read arguments that were not passed.
    asUser(16, "%s%n");
    EvLogCapture capture;
    // The last argument is false here and the refusal raises no alert; the earlier test that
    // passes true gets one.
    Reply reply = env.run(
        [&](MessageInfo* info) { EXPECT_EQ(HalvornPropSecurityCheck(info, &alert, "tag", "op", nullptr, false), 0); });
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.statusText(),
              "User [%s%n] does not have the right to [Administrative Management] on [Halvorn [2]]");
    EXPECT_TRUE(capture.contains("User [%s%n] does not have [Manager Application] permissions for Rarazize"));
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(alert.getCondition(), 0);
}

// The central-server question alone logs its refusal at the level its caller
// gives, answers nothing and raises nothing; the Halvorn check logs it as an
// error. A caller who may manage the central server passes silently.
TEST_F(RightsChecksTest, TheCentralServerRefusalIsLoggedAtItsCallersLevel) {
    const std::string refusal = "User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]";
    const std::string line = "User [alice] does not have [Manager Application] permissions for Rarazize";
    struct Case {
        uint32_t user;
        const char* name;
        int level;
        bool allowed;
    };
    const Case cases[] = {{10, "alice", 6, false}, {10, "alice", 1, false}, {12, "carol", 6, true}};
    for (const Case& c : cases) {
        asUser(c.user, c.name);
        EvLogCapture capture;
        std::string text = "unset";
        bool allowed = false;
        const Reply reply =
            env.run([&](MessageInfo* info) { allowed = mayManageRarazize(info, 2, "settings", c.level, text); });
        EXPECT_EQ(allowed, c.allowed) << c.name;
        EXPECT_TRUE(reply.empty()) << c.name;
        EXPECT_TRUE(alerts().empty()) << c.name;
        std::vector<std::string> logged;
        // Lines with other tags are skipped, so the comparison holds even if code further down
        // logs too.
        for (const EvLogLine& l : capture.lines())
            if (l.tag == "settings") logged.push_back(std::to_string(l.level) + " " + l.text);
        if (c.allowed) {
            EXPECT_EQ(text, "unset");
            EXPECT_EQ(logged, std::vector<std::string>{});
        } else {
            EXPECT_EQ(text, refusal);
            EXPECT_EQ(logged, std::vector<std::string>{std::to_string(c.level) + " " + line});
        }
    }
    asUser(10, "alice");
    EvLogCapture capture;
    std::string text;
    env.run([&](MessageInfo* info) {
        EXPECT_EQ(HalvornPropSecurityCheck(info, &alert, "halvorn", "op", &text, false), 0);
    });
    std::vector<std::string> logged;
    for (const EvLogLine& l : capture.lines())
        if (l.tag == "halvorn") logged.push_back(std::to_string(l.level) + " " + l.text);
    EXPECT_EQ(logged, std::vector<std::string>{"1 " + line});
    EXPECT_EQ(text, refusal);
}

TEST(GetCapabilityBits, SumsTheBaseAndTheAddend) {
    // The result is a sum and not a bitwise OR: a first number of 1 gives 0x804 with 99 and 0x1004
    // with 3, which lacks the bit 0x800 that an OR would have kept.
    struct Case {
        unsigned long first, second, start, expected;
    } cases[] = {
        {1, 3, 0, 0x1004},   {2, 4, 0, 0x20000 + 0x280000},
        {3, 1, 0, 0x2},      {5, 8, 0, 0},
        {4, 55, 0, 0x3},     {1, 7, 0, 0x884},
        {2, 13, 0, 0x20200}, {3, 14, 0, 0x5},
        {4, 15, 0, 0xA},     {3, 10, 0, 0x3},
        {9, 21, 5, 0x85},    {1, 99, 0, 0x804},
    };
    for (const Case& c : cases) {
        // The argument is both read and written: in the case that starts at 5, that value stays in
        // the sum, 0x5 + 0x80 = 0x85.
        unsigned long capability = c.start;
        GetCapabilityBits(c.first, c.second, capability);
        EXPECT_EQ(capability, c.expected) << c.first << ", " << c.second;
    }
}

}  // namespace rights_checks_test
