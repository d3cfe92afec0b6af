// The settings of the apply request with rules of their own.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tests/support/HalvornApplyFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/WriteFaults.h"

#include <string>
#include <vector>

namespace rule_items_test {

class RuleItems : public HalvornApplyFixture {
protected:
    // Item 7142: the priority, the application type, its name.
    static RequestItems priority(uint32_t priority, uint32_t type, const std::string& name) {
        std::string record(8, '\0');
        record.replace(0, 4, reinterpret_cast<const char*>(&priority), 4);
        record.replace(4, 4, reinterpret_cast<const char*>(&type), 4);
        record += name;
        return RequestItems().add(7142, record.data(), static_cast<uint32_t>(record.size()));
    }
    void seedEvents(int count) {
        for (int i = 0; i < count; ++i) sql("INSERT INTO EvEvents (created, messageId) VALUES (?1, 1)", {i + 1});
    }
    // The events of seedEvents still stored, `count` of them, as recordedEvents() reads them.
    static std::vector<std::string> seeded(int count) { return std::vector<std::string>(count, "0 1 0 0"); }
};

TEST_F(RuleItems, LoweredEventLimitPrunes) {
    struct Case {
        const char* name;
        const char* stored;
        uint32_t wanted;
        int eventsLeft;
        std::vector<std::string> audits, alerts;
    } cases[] = {
        {"lowered",
         "10",
         5,
         5,
         {"54000142 user 1 entity 0:0", "  550002D4 0 0 Largest number of events changed from [10] to [5]"},
         {"alert 1020 condition 7 user 1 halvorn 2", "  53000022 [10] [5]"}},
        {"raised",
         "10",
         20,
         12,
         {"54000142 user 1 entity 0:0", "  550002D4 0 0 Largest number of events changed from [10] to [20]"},
         {"alert 1020 condition 7 user 1 halvorn 2", "  53000022 [10] [20]"}},
        {"kept", "10", 10, 12, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        forgetRecords();
        seedEvents(12);
        storeParameter("MaxEvents", c.stored);
        EXPECT_EQ(apply(RequestItems().u32(7109, c.wanted)).reply.status(), 1u);
        EXPECT_EQ(parameter("MaxEvents"), std::to_string(c.wanted));
        EXPECT_EQ(recordedEvents(), seeded(c.eventsLeft));
        EXPECT_EQ(recordedAudits(), c.audits);
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
}

// A store that fails is answered with its text and audits nothing; the
// event limit still prunes, to the limit left stored, when the new one is
// below the limit at the start.
TEST_F(RuleItems, AFailedStoreIsAnsweredAndAuditsNothing) {
    struct Case {
        const char* name;
        RequestItems items;
        const char* parameter;
        const char* left;
        unsigned long failure;
        int eventsLeft;
        const char* line;
    } cases[] = {
        {"the event limit lowered", RequestItems().u32(7109, 5), "MaxEvents", "10", Msg::GUIMSG_HJPROP_FAIL_MAXEV, 10,
         "Unable to set [7109] [MaxEvents] = [5]"},
        {"the event limit raised", RequestItems().u32(7109, 20), "MaxEvents", "10", Msg::GUIMSG_HJPROP_FAIL_MAXEV, 12,
         "Unable to set [7109] [MaxEvents] = [20]"},
        {"the administrators' access to user data", RequestItems().u32(9652, 1), "PreventAdminAccessToUserData", "",
         Msg::GUIMSG_HJPROP_FAIL_SAVE, 12, "Unable to set PREVENT_ADMIN_USER_DATA_ACCESS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        forgetRecords();
        seedEvents(12);
        storeParameter("MaxEvents", "10");
        EvLogCapture log;
        LegacyAnswer answer;
        {
            FailingWrite fault("QZGlobalParam", 1);
            answer = apply(c.items);
        }
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(c.failure));
        EXPECT_EQ(parameter(c.parameter), c.left);
        EXPECT_EQ(recordedEvents(), seeded(c.eventsLeft));
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_TRUE(log.contains(c.line));
    }
}

TEST_F(RuleItems, RefusedRetentionChangeEndsTheRequest) {
    storeParameter("MaxEventsRetentionDays", "30");
    const LegacyAnswer answer = apply(RequestItems().u32(9496, 7).u32(7805, 4), kAlice);
    // The request's own rights check refuses alice first.
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(parameter("MaxEventsRetentionDays"), "30");
    EXPECT_EQ(parameter("JobAliveRetry"), "");
}

TEST_F(RuleItems, ItemsAndWhatTheyStore) {
    expectStored({
        {"the survey with 0xFFFFFFFF",
         {},
         RequestItems().u32(9586, 0xFFFFFFFF),
         "OstrandSurveyLastCollectionTime",
         "0",
         1,
         {"0x550003D7"}},
        {"the precedence 1 against 2",
         {{"JobPriorityPrecedence", "2"}},
         RequestItems().u32(7116, 1),
         "JobPriorityPrecedence",
         "2",
         1,
         {}},
        {"the precedence 2 is refused",
         {{"JobPriorityPrecedence", "1"}},
         RequestItems().u32(7116, 2),
         "JobPriorityPrecedence",
         "1",
         0,
         {}},
        {"the console timeout from 0",
         {{"GuiTimeout", "0"}},
         RequestItems().u32(9113, 30),
         "GuiTimeout",
         "30",
         1,
         {"0x550002D5"}},
        {"a console timeout never stored", {}, RequestItems().u32(9113, 15), "GuiTimeout", "15", 1, {"0x550002D5"}},
        {"the job priority of a supported type",
         {{"AppPriority.33", "2"}},
         priority(3, 33, "File System"),
         "AppPriority.33",
         "3",
         1,
         {"0x550002E2"}},
        {"two-factor authentication turned on",
         {},
         RequestItems().u32(9641, 1),
         "EnableTwoFactorAuthentication",
         "1",
         1,
         {"0x55000405"}},
        {"two-factor authentication of group inclusion",
         {{"EnableTwoFactorAuthentication", "2"}},
         RequestItems().u32(9641, 1),
         "EnableTwoFactorAuthentication",
         "2",
         1,
         {}},
        {"the express check with 2",
         {{"ExpressPasswordCheckEnabled", "1"}},
         RequestItems().u32(9365, 2),
         "ExpressPasswordCheckEnabled",
         "0",
         1,
         {"0x550002FE"}},
        {"an MSP Halvorn", {{"KZSaaSOQ", "0"}}, RequestItems().u32(16066, 1), "KZSaaSOQ", "1", 1, {"0x2300080B"}},
        {"an MSP Halvorn no more",
         {{"KZSaaSOQ", "1"}},
         RequestItems().u32(16066, 0),
         "KZSaaSOQ",
         "0",
         1,
         {"0x2300080C"}},
    });
    EXPECT_EQ(number("SELECT count(*) FROM UMGroups WHERE groupFlags & 1024"), 2) << "every group";
}

TEST_F(RuleItems, SecuritySettingsNeverStoredReadAsZero) {
    struct Case {
        RequestItems items;
        const char* line;
    } cases[] = {
        {RequestItems().u32(9641, 0), "EnableTwoFactorAuthentication setting not found"},
        {RequestItems().u32(9799, 0), "Password History Count not found"},
    };
    for (const Case& c : cases) {
        EvLogCapture log;
        EXPECT_EQ(apply(c.items).reply.status(), 1u) << c.line;
        EXPECT_TRUE(log.contains(c.line)) << c.line;
        EXPECT_EQ(auditMessages(), std::vector<std::string>{}) << c.line;
    }
}

TEST_F(RuleItems, PriorityOfAnUnknownTypeIsRefused) {
    const LegacyAnswer answer = apply(priority(3, 99999, "Nothing"));
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(), "Failed to save Job Priority for unsupported Morvane [99999] [Nothing].");
    EXPECT_EQ(parameter("AppPriority.99999"), "");
}

}  // namespace rule_items_test
