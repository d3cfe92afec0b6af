// The settings of the apply request with rules of their own.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tests/halvorn/ApplyOutcome.h"
#include "tests/support/HalvornApplyFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/WriteFaults.h"

#include <string>
#include <vector>

namespace rule_items_test {

// Sends apply requests with one or more settings to a Halvorn and checks what each setting's own
// rule makes of them: the answer, the stored parameters, the events left, and the audits, alerts
// and log lines. Most tests walk a table of cases, and the loops that seed parameters first clear
// what an earlier case left, then store the starting values, and apply the items last. That order
// matters because the rules compare the wanted value with the stored one. Failures come from a
// refused write, an unreadable table or a replaced procedure, set up after the starting values are
// in place.
class RuleItems : public HalvornApplyFixture {
protected:
    // Item 7142: the priority, the application type, its name.
    static RequestItems priority(uint32_t priority, uint32_t type, const std::string& name) {
        // The eight zero bytes are the fixed head of the record, two fields of four bytes each.
        // They have to exist before the replace calls below, since replace at position 4 throws
        // when the string is shorter than that.
        std::string record(8, '\0');
        // Inside this function the name priority means the parameter, which hides the function of
        // the same name, so the address taken is that of the number. Passing the length 4 matters:
        // without it the bytes would be read as a C string and end at the first zero byte. The
        // bytes go in as the machine holds them, so 3 becomes 03 00 00 00 on a little-endian host.
        record.replace(0, 4, reinterpret_cast<const char*>(&priority), 4);
        record.replace(4, 4, reinterpret_cast<const char*>(&type), 4);
        // The name follows the head with no terminator and no length of its own; its end is the
        // end of the item. For priority(3, 33, "File System") that gives 8 + 11 = 19 bytes.
        record += name;
        // The size is passed explicitly because the head holds zero bytes. The record is a local
        // string, so the pointer given to add() is valid no longer than this statement.
        return RequestItems().add(7142, record.data(), static_cast<uint32_t>(record.size()));
    }
    void seedEvents(int count) {
        // Each event gets its own creation time, 1 for the first up to count for the last, so the
        // events have a definite age order. The rows are added to whatever the table already
        // holds, which is why the loops call forgetRecords() before seeding again.
        for (int i = 0; i < count; ++i) sql("INSERT INTO EvEvents (created, messageId) VALUES (?1, 1)", {i + 1});
    }
    // The events of seedEvents still stored, `count` of them, as recordedEvents() reads them.
    static std::vector<std::string> seeded(int count) { return std::vector<std::string>(count, "0 1 0 0"); }
};

// Twelve events are more than the stored limit of 10 in each case, so the number left tells
// whether pruning ran at all. A drop from 10 to 5 leaves 5. A rise to 20 and an unchanged 10 both
// leave all 12, which shows that merely being over the limit does not prune; lowering it does.
TEST_F(RuleItems, LoweredEventLimitPrunes) {
    struct Case {
        const char* name;
        const char* stored;
        uint32_t wanted;
        // For the unchanged limit this is 12 and not 10: sending the value already stored is no
        // change, so the surplus of two events stays.
        int eventsLeft;
        // An audit is the operation line followed by its indented detail, and an alert likewise
        // has an indented line with its old and new value. Both lists are empty when the limit is
        // kept, because a setting that does not change leaves no record.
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
        // Has to come before seedEvents(): the first case leaves 5 events and its audit and alert,
        // and the second expects exactly 12 events and its own records.
        forgetRecords();
        seedEvents(12);
        // Stored after the table was emptied and before the request, so the rule finds this as the
        // old value, the [10] that the audit and the alert name.
        storeParameter("MaxEvents", c.stored);
        EXPECT_EQ(apply(RequestItems().u32(7109, c.wanted)).reply.status(), 1u);
        EXPECT_EQ(parameter("MaxEvents"), std::to_string(c.wanted));
        // The seeded events all read the same, so this compares how many are left and that their
        // fields are untouched. An event written by the request itself would also show up here as
        // an extra or different entry.
        EXPECT_EQ(recordedEvents(), seeded(c.eventsLeft));
        EXPECT_EQ(recordedAudits(), c.audits);
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
}

// A store that fails is answered with its text and audits nothing; the
// event limit still prunes, to the limit left stored, when the new one is
// below the limit at the start.
TEST_F(RuleItems, AFailedStoreIsAnsweredAndAuditsNothing) {
    // The first two cases fail the same store on either side of the limit 10, to hold apart the
    // pruning that follows a lowered limit from the one that does not happen on a raise. The third
    // fails the store of another setting and shows that the event limit is then left out of it:
    // all 12 events stay.
    struct Case {
        const char* name;
        RequestItems items;
        const char* parameter;
        // The value read back after the failure. It is 10 for the event limit, as seeded, and an
        // empty string for a parameter that had no row and must not have gained one.
        const char* left;
        unsigned long failure;
        // With the wanted limit 5 refused, 12 events go down to 10, the limit still stored, and
        // not to 5. With 20 refused nothing is pruned and 12 remain.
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
        // Opened after the seeding, and anew for each case, so a line found in it was logged by
        // this case's request and not by an earlier one.
        EvLogCapture log;
        // Declared outside the block below so that the answer outlives the fault and can be
        // checked once writes work again.
        LegacyAnswer answer;
        {
            // Fails the first write of the parameter table counted from here. The seeded MaxEvents
            // row is written before this line, so the write that fails is the store of the item
            // under test. The fault ends with the block.
            FailingWrite fault("QZGlobalParam", 1);
            answer = apply(c.items);
        }
        EXPECT_EQ(answer.reply.status(), 0u);
        // The expected text is built from the message id, so the test ties the answer to the
        // message and not to its wording. The two event limit cases share one message, while the
        // user data setting is answered with the general one for saving properties.
        EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(c.failure));
        EXPECT_EQ(parameter(c.parameter), c.left);
        // Checked although the store failed, because the pruning is not tied to the store's
        // success: a lowered limit that could not be saved still brings the events down to the old
        // limit.
        EXPECT_EQ(recordedEvents(), seeded(c.eventsLeft));
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_TRUE(log.contains(c.line));
    }
}

TEST_F(RuleItems, RefusedRetentionChangeEndsTheRequest) {
    storeParameter("MaxEventsRetentionDays", "30");
    // Two items travel in one request so that the test can tell a refused item from a refused
    // request: 7805 has nothing to do with retention, and it too must stay unstored.
    const LegacyAnswer answer = apply(RequestItems().u32(9496, 7).u32(7805, 4), kAlice);
    // The request's own rights check refuses alice first.
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(parameter("MaxEventsRetentionDays"), "30");
    // An empty string means the parameter has no row. Had the request gone on after the refusal,
    // the second item would have stored 4 here.
    EXPECT_EQ(parameter("JobAliveRetry"), "");
}

TEST_F(RuleItems, ItemsAndWhatTheyStore) {
    // Each row gives a name, the parameters stored beforehand, the items sent, the parameter to
    // read back with its expected value, the answer's status and the audit messages. The value
    // stored is often not the one sent. The precedence is stored one higher, so 1 becomes 2 and
    // equals what is there, with no audit, while 2 is refused. The express check sent as 2 is
    // stored as 0. A survey value of 0xFFFFFFFF resets the collection time to 0 and is audited as
    // the survey turned off.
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
    // Runs once after all the cases, so it reads the group flags that they left together. The rows
    // above look at parameters and audits; this is the check that a request also reached the
    // groups, and that it reached both of them and not just one.
    EXPECT_EQ(number("SELECT count(*) FROM UMGroups WHERE groupFlags & 1024"), 2) << "every group";
}

// A missing row counts as 0, so a request for 0 is no change: it succeeds and audits nothing. The
// difference from a stored 0 is visible in the log, which says that the setting was not found. No
// parameter is stored first because the missing row is the condition under test.
TEST_F(RuleItems, SecuritySettingsNeverStoredReadAsZero) {
    struct Case {
        RequestItems items;
        const char* line;
    } cases[] = {
        {RequestItems().u32(9641, 0), "EnableTwoFactorAuthentication setting not found"},
        {RequestItems().u32(9799, 0), "Password History Count not found"},
    };
    for (const Case& c : cases) {
        // One capture per case, so the line logged for the first setting cannot satisfy the check
        // for the second.
        EvLogCapture log;
        EXPECT_EQ(apply(c.items).reply.status(), 1u) << c.line;
        EXPECT_TRUE(log.contains(c.line)) << c.line;
        // The case's line is added to each failure message because these cases carry no name and
        // no trace of their own.
        EXPECT_EQ(auditMessages(), std::vector<std::string>{}) << c.line;
    }
}

// The type is part of the parameter's name, as in AppPriority.33, so a type that is not supported
// has to be refused before the store or it would leave a row under a name of its own making.
TEST_F(RuleItems, PriorityOfAnUnknownTypeIsRefused) {
    const LegacyAnswer answer = apply(priority(3, 99999, "Nothing"));
    EXPECT_EQ(answer.reply.status(), 0u);
    // The answer repeats both the type number and the name from the item, which also shows that
    // the record built by priority() was split at its eighth byte as intended.
    EXPECT_EQ(answer.reply.statusText(), "Failed to save Job Priority for unsupported Morvane [99999] [Nothing].\n");
    EXPECT_EQ(parameter("AppPriority.99999"), "");
}

// Each rule item's run held whole: the answer, the parameters it changed and
// its records, with its store (the nth write of the parameters) or every read
// of the parameters failing where the case says.
TEST_F(RuleItems, EachRuleRunWhole) {
    struct Case {
        const char* name;
        // Rows put in before the request. They show up in the outcome with created=0 and
        // modified=0, which tells them from rows the request wrote. An empty list stands for a
        // setting never stored, and that can change the result: a first value for the retention
        // days is stored but not audited, while a first value for the express check is.
        std::vector<std::pair<const char*, const char*>> stored;
        RequestItems items;
        // Turning the survey off makes three writes in this order: the switch, the last script
        // download time, the last collection time. Failing write 2 therefore leaves the switch
        // stored as 0 and audited, and failing write 3 leaves the download time reset as well.
        // What was written before the failure stays, though the answer's status is 0.
        int failingWrite;  // the nth write of QZGlobalParam that fails; 0: none
        // What fails depends on whether a row was stored. With none, the read finds nothing and
        // the first error is the store's. With one, the read itself fails, and the log also has a
        // failed read of MaxEvents even when the item is another one, because the event limit is
        // read for every such request before its items.
        bool unreadable;   // no row of QZGlobalParam can be read
        // The whole run as text, compared to the letter. Times set during the run are written as
        // <time> so the text does not depend on the clock. The literals are raw strings, so a \n
        // inside an answer is a backslash and an n, while real line breaks part the lines. The
        // space after "request 0x29:" belongs to the text even when no message follows, so
        // trimming line ends breaks the comparison.
        std::string outcome;
    };
    // The express check's failures answer and end the request before any row is kept.
    const char* const kSqlAuthenticationStops = R"(answer: legacy, result 0
status code 0 request 0x29: Failed to change SQL authentication settings at [Halvorn] level.
rows: none
records: none
)";
    // The order of these cases is part of what they expect. Row ids go on counting from case to
    // case although the rows are deleted, so a case added, removed or moved shifts the ids of
    // those after it. The retention cases use parameter ids 3 to 5, the failed store seeds 6
    // without showing it, and the survey's row is then 7. Cases in which the express check ends
    // the request use no APP_WorkQueue id: the numbers go from 29 straight to 30 across two of
    // them. New cases are simplest to add at the end.
    const Case cases[] = {
        {"the retention days lowered",
         {{"MaxEventsRetentionDays", "30"}},
         RequestItems().u32(9496, 7),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=3 name=MaxEventsRetentionDays value=30 created=0 modified=0
+ QZGlobalParam id=3 name=MaxEventsRetentionDays value=7 created=0 modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x55000695 text=Event retention days changed from [30] to [7]
)"},
        {"the retention days raised",
         {{"MaxEventsRetentionDays", "30"}},
         RequestItems().u32(9496, 60),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=2 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=4 name=MaxEventsRetentionDays value=30 created=0 modified=0
+ QZGlobalParam id=4 name=MaxEventsRetentionDays value=60 created=0 modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x55000695 text=Event retention days changed from [30] to [60]
)"},
        {"the retention days never stored", {}, RequestItems().u32(9496, 7), 0, false, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=3 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=5 name=MaxEventsRetentionDays value=7 created=<time> modified=<time>
records: none
)"},
        {"the retention days whose store fails",
         {{"MaxEventsRetentionDays", "30"}},
         RequestItems().u32(9496, 7),
         1,
         false,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=4 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [MaxEventsRetentionDays]: write refused
error ::onHalvornParametersReturn: Unable to set [9496] [EventRetentionDays] = [7]
)"},
        {"the survey turned on", {}, RequestItems().u32(9586, 1), 0, false, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=5 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=7 name=OstrandSurveyEnabled value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003D6 text=Product survey enabled
)"},
        {"the survey whose switch cannot be stored",
         {},
         RequestItems().u32(9586, 1),
         1,
         false,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=6 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [OstrandSurveyEnabled]: write refused
error ::onHalvornParametersReturn: Unable to set [9586] [SurveySetting] = [1]
)"},
        {"the survey turned off, its download time not reset",
         {},
         RequestItems().u32(9586, 0),
         2,
         false,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=7 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=8 name=OstrandSurveyEnabled value=0 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003D7 text=Product survey disabled
log:
error KZGlobalParam: Failed to store parameter [OstrandSurveyLastScriptDownloadTime]: write refused
error ::onHalvornParametersReturn: Unable to reset OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME
)"},
        {"the survey turned off, its collection time not reset",
         {},
         RequestItems().u32(9586, 0),
         3,
         false,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=8 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=10 name=OstrandSurveyLastScriptDownloadTime value=0 created=<time> modified=<time>
+ QZGlobalParam id=9 name=OstrandSurveyEnabled value=0 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550003D7 text=Product survey disabled
log:
error KZGlobalParam: Failed to store parameter [OstrandSurveyLastCollectionTime]: write refused
error ::onHalvornParametersReturn: Unable to reset OSTRAND_SURVEY_LASTCOLLECTIONTIME
)"},
        {"new survey mail addresses",
         {{"OstrandSurveyMailIds", "a@x.lan"}},
         RequestItems().text(9587, "b@x.lan"),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=9 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=11 name=OstrandSurveyMailIds value=a@x.lan created=0 modified=0
+ QZGlobalParam id=11 name=OstrandSurveyMailIds value=b@x.lan created=0 modified=<time>
records: none
)"},
        {"the same survey mail addresses",
         {{"OstrandSurveyMailIds", "a@x.lan"}},
         RequestItems().text(9587, "a@x.lan"),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=10 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"survey mail addresses that cannot be stored",
         {},
         RequestItems().text(9587, "b@x.lan"),
         1,
         false,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=11 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [OstrandSurveyMailIds]: write refused
)"},
        {"survey mail addresses that cannot be read",
         {},
         RequestItems().text(9587, "b@x.lan"),
         0,
         true,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=12 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [OstrandSurveyMailIds]: cannot modify QZGlobalParam because it is a view
)"},
        {"the console timeout kept",
         {{"GuiTimeout", "30"}},
         RequestItems().u32(9113, 30),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=13 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"the console timeout turned off",
         {{"GuiTimeout", "30"}},
         RequestItems().u32(9113, 0),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=14 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=14 name=GuiTimeout value=30 created=0 modified=0
+ QZGlobalParam id=14 name=GuiTimeout value=0 created=0 modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002D5 text=Console timeout changed from [30] to [0]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The console timeout is off [0].
  eventMessageId=0x4A00003F commentMessageId=0x53000025 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000025 argumentType=6 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The console timeout is off [0].]
)"},
        {"the console timeout changed",
         {{"GuiTimeout", "30"}},
         RequestItems().u32(9113, 45),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=15 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=15 name=GuiTimeout value=30 created=0 modified=0
+ QZGlobalParam id=15 name=GuiTimeout value=45 created=0 modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002D5 text=Console timeout changed from [30] to [45]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The console timeout changed from [30] to [45] minutes.
  eventMessageId=0x4A00003F commentMessageId=0x53000026 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000026 argumentType=6 sequence=1 text=30
  eventMessageId=0x4A00003F commentMessageId=0x53000026 argumentType=6 sequence=1 text=45
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The console timeout changed from [30] to [45] minutes.]
)"},
        {"the console timeout whose store fails",
         {{"GuiTimeout", "30"}},
         RequestItems().u32(9113, 45),
         1,
         false,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save GUI Timeout settings in Rarazize database.\n
rows:
+ APP_WorkQueue id=16 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [GuiTimeout]: write refused
error ::onHalvornParametersReturn: Unable to set [9113] [ConsoleTimeout] = [45]
)"},
        {"the precedence changed to the client",
         {{"JobPriorityPrecedence", "2"}},
         RequestItems().u32(7116, 0),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=17 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=17 name=JobPriorityPrecedence value=2 created=0 modified=0
+ QZGlobalParam id=17 name=JobPriorityPrecedence value=1 created=0 modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002DA text=Job priority precedence changed
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The job priority precedence changed.
  eventMessageId=0x4A00003F commentMessageId=0x5300002B argumentType=14 sequence=1
event severity=1 messageId=0x23000106 text=Job Priority Precedence has been changed to [Client].
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The job priority precedence changed.]
)"},
        {"the precedence whose store fails",
         {{"JobPriorityPrecedence", "2"}},
         RequestItems().u32(7116, 0),
         1,
         false,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Job Precedence in Rarazize database.\n
rows:
+ APP_WorkQueue id=18 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [JobPriorityPrecedence]: write refused
error ::onHalvornParametersReturn: Unable to set [7116] [JobPriorityPrecedence] = [1]
)"},
        {"the job priority kept",
         {{"AppPriority.33", "3"}},
         priority(3, 33, "File System"),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=19 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"the job priority whose store fails",
         {{"AppPriority.33", "2"}},
         priority(3, 33, "File System"),
         1,
         false,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save [File System] Job Priority in Rarazize database.\n
rows:
+ APP_WorkQueue id=20 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [AppPriority.33]: write refused
error ::onHalvornParametersReturn: Unable to set [7142] [AppTypePriority] = [3] for [33] [File System]
)"},
        {"two-factor authentication whose store fails",
         {},
         RequestItems().u32(9641, 1),
         1,
         false,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save EnableTwoFactorAuthentication setting in Rarazize database.\n
rows:
+ APP_WorkQueue id=21 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [EnableTwoFactorAuthentication]: write refused
error ::onHalvornParametersReturn: Unable to set [9641] [TwoFactorAuthentication] = [1]
)"},
        {"two-factor authentication turned off",
         {{"EnableTwoFactorAuthentication", "1"}},
         RequestItems().u32(9641, 0),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=22 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=21 name=EnableTwoFactorAuthentication value=1 created=0 modified=0
+ QZGlobalParam id=21 name=EnableTwoFactorAuthentication value=0 created=0 modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x55000405 text=Two-factor authentication changed from [1] to [0]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=Two-factor authentication changed from [1] to [0].
  eventMessageId=0x4A00003F commentMessageId=0x53000545 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000545 argumentType=5 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x53000545 argumentType=6 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Two-factor authentication changed from [1] to [0].]
)"},
        {"the password history changed",
         {{"Password History Count", "3"}},
         RequestItems().u32(9799, 5),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=23 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=22 name=Password History Count value=3 created=0 modified=0
+ QZGlobalParam id=22 name=Password History Count value=5 created=0 modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x55000694 text=Password history count changed from [3] to [5]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The password history count changed from [3] to [5].
  eventMessageId=0x4A00003F commentMessageId=0x53000636 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000636 argumentType=5 sequence=1 text=3
  eventMessageId=0x4A00003F commentMessageId=0x53000636 argumentType=6 sequence=1 text=5
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The password history count changed from [3] to [5].]
)"},
        {"the password history kept",
         {{"Password History Count", "3"}},
         RequestItems().u32(9799, 3),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=24 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"the password history whose store fails",
         {{"Password History Count", "3"}},
         RequestItems().u32(9799, 5),
         1,
         false,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Password History Count in Rarazize database.
rows:
+ APP_WorkQueue id=25 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [Password History Count]: write refused
error ::onHalvornParametersReturn: Unable to set [9799] [PasswordHistoryCount] = [5]
)"},
        {"the administrators kept from user data",
         {},
         RequestItems().u32(9652, 1),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=26 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=25 name=PreventAdminAccessToUserData value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x230008F1 text=Prevent admin access to user data enabled.
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=Prevent admin access to user data enabled.
  eventMessageId=0x4A00003F commentMessageId=0x230008F1 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Prevent admin access to user data enabled.]
)"},
        {"the administrators let to user data again",
         {{"PreventAdminAccessToUserData", "1"}},
         RequestItems().u32(9652, 0),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=27 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
- QZGlobalParam id=26 name=PreventAdminAccessToUserData value=1 created=0 modified=0
+ QZGlobalParam id=26 name=PreventAdminAccessToUserData value=0 created=0 modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x230008FE text=Prevent admin access to user data disabled.
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=Prevent admin access to user data disabled.
  eventMessageId=0x4A00003F commentMessageId=0x230008FE argumentType=14 sequence=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Prevent admin access to user data disabled.]
)"},
        {"the express check turned on", {}, RequestItems().u32(9365, 1), 0, false, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=28 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=27 name=ExpressPasswordCheckEnabled value=1 created=<time> modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002FE text=Express password check changed
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The express password check is enabled.
  eventMessageId=0x4A00003F commentMessageId=0x5300015E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300015E argumentType=11 sequence=1 text=enabled
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The express password check is enabled.]
)"},
        {"the express check kept",
         {{"ExpressPasswordCheckEnabled", "1"}},
         RequestItems().u32(9365, 1),
         0,
         false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=29 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"the express check whose store fails",
         {},
         RequestItems().u32(9365, 1).u32(9799, 5),
         1,
         false,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to change SQL authentication settings at [Halvorn] level.
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [ExpressPasswordCheckEnabled]: write refused
error ::onHalvornParametersReturn: Unable to setExpressPasswordCheckEnabled, error [19]
)"},
        {"the express check that cannot be read",
         {},
         RequestItems().u32(9365, 1).u32(9799, 5),
         0,
         true,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to change SQL authentication settings at [Halvorn] level.
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [ExpressPasswordCheckEnabled]: cannot modify QZGlobalParam because it is a view
error ::onHalvornParametersReturn: Unable to setExpressPasswordCheckEnabled, error [1]
)"},
        {"an MSP Halvorn that cannot be stored",
         {{"KZSaaSOQ", "0"}},
         RequestItems().u32(16066, 1),
         1,
         false,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=30 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [KZSaaSOQ]: write refused
error ::onHalvornParametersReturn: Unable to set [16066] [MspHalvorn] = [1]
)"},
        {"the event limit that cannot be read", {}, RequestItems().u32(7109, 50), 0, true, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Max Events in Rarazize database.\n
rows:
+ APP_WorkQueue id=31 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to store parameter [MaxEvents]: cannot modify QZGlobalParam because it is a view
error ::onHalvornParametersReturn: Unable to set [7109] [MaxEvents] = [50]
)"},
        // Reads that fail on a stored row; item 7805 after each shows whether the request goes on.
        {"stored survey mail addresses that cannot be read",
         {{"OstrandSurveyMailIds", "a@x.lan"}},
         RequestItems().text(9587, "b@x.lan").u32(7805, 4),
         0,
         true,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\nFailed to save properties to Halvorn table.\nFailed to save Job Alive Check in Rarazize database.\n
rows:
+ APP_WorkQueue id=32 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to read parameter [MaxEvents]: integer overflow
error KZGlobalParam: Failed to read parameter [OstrandSurveyMailIds]: integer overflow
error KZGlobalParam: Failed to store parameter [OstrandSurveyMailIds]: integer overflow
error KZGlobalParam: Failed to read parameter [JobAliveRetry]: integer overflow
error KZGlobalParam: Failed to store parameter [JobAliveRetry]: integer overflow
error ::onHalvornParametersReturn: Unable to set [7805] [JobAliveRetry] = [4]
)"},
        {"a stored console timeout that cannot be read",
         {{"GuiTimeout", "30"}},
         RequestItems().u32(9113, 45).u32(7805, 4),
         0,
         true,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Job Alive Check in Rarazize database.\n
rows:
+ APP_WorkQueue id=33 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to read parameter [MaxEvents]: integer overflow
error KZGlobalParam: Failed to read parameter [GuiTimeout]: integer overflow
error KZGlobalParam: Failed to read parameter [JobAliveRetry]: integer overflow
error KZGlobalParam: Failed to store parameter [JobAliveRetry]: integer overflow
error ::onHalvornParametersReturn: Unable to set [7805] [JobAliveRetry] = [4]
)"},
        {"a stored job priority that cannot be read",
         {{"AppPriority.33", "3"}},
         priority(5, 33, "File System").u32(7805, 4),
         0,
         true,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save Job Alive Check in Rarazize database.\n
rows:
+ APP_WorkQueue id=34 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZGlobalParam: Failed to read parameter [MaxEvents]: integer overflow
error KZGlobalParam: Failed to read parameter [AppPriority.33]: integer overflow
error KZGlobalParam: Failed to read parameter [JobAliveRetry]: integer overflow
error KZGlobalParam: Failed to store parameter [JobAliveRetry]: integer overflow
error ::onHalvornParametersReturn: Unable to set [7805] [JobAliveRetry] = [4]
)"},
        {"a stored express check that cannot be read",
         {{"ExpressPasswordCheckEnabled", "0"}},
         RequestItems().u32(9365, 1).u32(7805, 4),
         0,
         true,
         kSqlAuthenticationStops + std::string(R"(log:
error KZGlobalParam: Failed to read parameter [MaxEvents]: integer overflow
error KZGlobalParam: Failed to read parameter [ExpressPasswordCheckEnabled]: integer overflow
)")},
        {"the express check whose store fails after its read",
         {{"ExpressPasswordCheckEnabled", "0"}},
         RequestItems().u32(9365, 1).u32(7805, 4),
         1,
         false,
         kSqlAuthenticationStops + std::string(R"(log:
error KZGlobalParam: Failed to store parameter [ExpressPasswordCheckEnabled]: write refused
error ::onHalvornParametersReturn: Unable to setExpressPasswordCheckEnabled, error [19]
)")},
    };
    // A failed item does not as a rule end the request. After unreadable mail addresses, console
    // timeout or job priority, item 7805 is still tried and adds its own failure. A failed read of
    // the timeout or the priority adds no text to the answer, so the status 0 there comes from
    // 7805. The express check is the exception: its failure is the whole answer, and neither
    // JobAliveRetry nor the password history appears in the log.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a value stored by the case before would be the old value of this one. It
        // would turn a first store into a change, or a change into no change, and so alter the
        // audits and alerts.
        sql("DELETE FROM QZGlobalParam");
        sql("DELETE FROM APP_WorkQueue");
        // Done before outcomeOf() so that the seeding is not counted as a write and does not hit
        // the unreadable table: write number 1 is the first one the request makes.
        for (const auto& [name, value] : c.stored) storeParameter(name, value);
        // The request is handed over as a function so that it runs inside outcomeOf(), with the
        // fault in force and the rows compared before and after. A null table name stands for no
        // fault, so a case with failingWrite 0 and unreadable false runs undisturbed. At most one
        // of the two faults is set in a case.
        const std::string got = apply_outcome::outcomeOf(
            [&] { return apply(c.items); },
            {c.failingWrite ? "QZGlobalParam" : nullptr, c.failingWrite, c.unreadable ? "QZGlobalParam" : nullptr});
        // One comparison covers the answer, rows, records and log together, so an extra audit, a
        // missing alert or an unexpected log line fails the case just as a wrong value does.
        EXPECT_EQ(got, c.outcome);
    }
}

// Two-factor authentication turned on for every group: a procedure that
// fails or answers an error code keeps the stored setting, answers the
// failure and audits nothing.
TEST_F(RuleItems, TwoFactorForEveryGroupThatTheProcedureRefuses) {
    // The two cases are the two ways a procedure can say no: through its own result, or through a
    // row with a code while its result is 0. The second has to be looked for in the row, since the
    // result alone reads as success.
    struct Case {
        const char* name;
        int status;     // the procedure's own result
        int errorCode;  // the code of its row
        // In both outcomes the row with value 1 is there although the answer's status is 0: the
        // setting is stored before the procedure is called, and the refusal does not take it back.
        // The audit and the alert come after the procedure, so there are none.
        std::string outcome;
    };
    // The logged lines differ in their source. A failing procedure gives no row, so its result -1
    // is logged as the code, with no text. An answered error logs the row's code 5 and the text
    // beside it. Both lines hold the full signature of the method that logs them, so a change to
    // that signature changes the expected text.
    const Case cases[] = {
        {"the procedure fails", -1, 0, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save EnableTwoFactorAuthentication setting in Rarazize database.\n
rows:
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=3 name=EnableTwoFactorAuthentication value=1 created=<time> modified=<time>
records: none
log:
error void EvHalvornParams::onHalvornParametersReturn(MessageInfo*): Failed to set enable two factor authentication for all groups in this Halvorn with Error Code[-1].
)"},
        {"the procedure answers an error code", 0, 5, R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save EnableTwoFactorAuthentication setting in Rarazize database.\n
rows:
+ APP_WorkQueue id=2 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ QZGlobalParam id=4 name=EnableTwoFactorAuthentication value=1 created=<time> modified=<time>
records: none
log:
error void EvHalvornParams::onHalvornParametersReturn(MessageInfo*): Failed to set enable two factor authentication for all groups in this Halvorn with Error Code[5] [no group may change]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the setting stored as 1. Without this the second would ask for the
        // value already there and would not show a new row. APP_WorkQueue is not cleared; its
        // earlier row does not appear in the second outcome because rows that did not change
        // during the run are not listed.
        sql("DELETE FROM QZGlobalParam WHERE name = 'EnableTwoFactorAuthentication'");
        // Stands in for the procedure until the end of this pass of the loop. The lambda holds the
        // case by reference, which is sound because the replacement is destroyed before the loop
        // moves on.
        ReplacedProcedure refusing("AppSetTFAForUserGroups", [&c](ProcedureCall& call, std::string*) {
            // The row's first column is the error code and the second its text, the order in which
            // the logged line shows them. A case whose status is not 0 adds no row, as a procedure
            // that failed has nothing to report.
            if (c.status == 0) call.result.push_back({DbValue(c.errorCode), DbValue("no group may change")});
            // This becomes the procedure's own result, separate from the code in the row: 0 with
            // code 5 in one case, -1 without a row in the other.
            return c.status;
        });
        // No fault is passed, so reads and writes of the parameters work and the refusal can come
        // from nothing but the replaced procedure.
        EXPECT_EQ(apply_outcome::outcomeOf([&] { return apply(RequestItems().u32(9641, 1)); }), c.outcome);
    }
}

}  // namespace rule_items_test
