/*
 * Exercises the writer that adds, updates and deletes operation-window rules, along with the
 * helpers that turn times, dates and bit values into text. The fixture tests build a rule, send it
 * with a list of intervals through one shared write helper, and compare the stored rows, audit
 * parameters, alerts and the caller's text with what they expect. The writer hands a new rule's id
 * back in the rule object, and later updates and deletions depend on that id. Records pile up from
 * write to write, so a test that expects a single audit has to clear them first. Further cases
 * cover rights, store failures and the pruning requests sent to a peer.
 */
#include "catalogue/messages/EntityCommit.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "entity/commit/OperationWindowTexts.h"
#include "platform/entity/media/KZMMmountPath.h"
#include "platform/settings/KZPlatformInfo.h"
#include "subclient/OperationWindowsRuleItem.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/GlobalFilterFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace operation_window_writer_test {

using Strings = std::vector<std::string>;
using Numbers = std::list<unsigned long>;

constexpr uint32_t kAdmin = 1, kAlice = 10;  // alice manages client 5 only
constexpr int kAdd = 1, kDelete = 2, kUpdate = 3;
// One bit of a rule's operation mask, combined with others by OR. Setting it on an add, or
// dropping it in an update, is what makes the writer send a pruning request.
constexpr uint32_t kPruning = 0x20000;

// One interval: start and end time, days, weeks.
struct Interval {
    // The default for weeks has all 32 bits set and appears in stored rows as
    // weekOfTheMonth=4294967295. The default day matches the daysOfWeek value that ruleOf() puts
    // in the rule itself.
    unsigned long start, end, days = 1, weeks = 0xFFFFFFFF;
};

// Client 5 and client 6 are both members of group 9, which lets a case give a caller rights on one
// client and not the other, and lets a group rule concern more than one client. The static helpers
// hold no state; what carries over between two writes is in the database, the records and the
// rule's id.
class OperationWindowWriterTest : public GlobalFilterFixture {
protected:
    void SetUp() override {
        GlobalFilterFixture::SetUp();
        // Times and dates are rendered in local time, so the zone is pinned to keep the expected
        // texts the same on every machine. tzset() makes the C library pick up the changed
        // variable.
        setenv("TZ", "UTC", 1);
        tzset();
        seedClient(5, "alpha").host("alpha.lan");
        seedClient(6, "media").host("media.lan");
        // Only client 6 gets a platform row here, and it is the client that the pruning tests
        // address.
        sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (6, 2)");
        seedClientGroup(9, "servers");
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (9, 5), (9, 6)");
    }
    void TearDown() override {
        // The settings path is set through a static call, not held by the fixture, so a path left
        // by one test would still be in force in the next. It is replaced before the base fixture
        // tears down.
        KZPlatformInfo::setSettingsFile("");
        GlobalFilterFixture::TearDown();
    }

    static OperationWindowsRuleItem ruleOf(uint32_t clientId, uint32_t groupId, uint32_t operations,
                                           uint32_t ruleId = 0) {
        // Braces value-initialise the rule, so a field not assigned below, such as
        // schedulePolicyId, has no leftover content. A ruleId of 0 goes with an add; an update or
        // delete passes the stored id.
        OperationWindowsRuleItem rule{};
        rule.halvornId = 2;
        rule.clientId = clientId;
        rule.clientGroupId = groupId;
        rule.opType = operations;
        rule.ruleId = ruleId;
        rule.daysOfWeek = 1;
        return rule;
    }
    // The writer's result, with the rule's id afterwards in `rule`.
    static int write(OperationWindowsRuleItem& rule, const std::string& name, int operation,
                     const std::vector<Interval>& intervals, std::string* text = nullptr, uint32_t user = kAdmin) {
        // The writer takes parallel lists: element n of each list describes interval n, so they
        // must stay equally long and in the same order. An empty interval vector gives five empty
        // lists, which the failure tests use on purpose.
        Numbers starts, ends, days, values, weeks;
        for (const Interval& i : intervals) {
            starts.push_back(i.start), ends.push_back(i.end), days.push_back(i.days), values.push_back(0),
                weeks.push_back(i.weeks);
        }
        std::string ignored;
        // A new application is built for each call and lives until the call returns, so no write
        // can rely on state an earlier one kept in memory. The rule goes in by pointer because the
        // writer fills in its id and, for a deletion, its entity.
        return EntityCommitHandlers::of(WholeApp().app())
            .SetOperationRules(&rule, name, user, 0, starts, ends, days, values, weeks, operation,
                               text ? *text : ignored);
    }
    // The audit parameters after the entity ones (the rule, the Halvorn, the client or group).
    static Strings changes() {
        // Expects exactly one audit, so callers clear the records between writes. The size check
        // does not stop the test, hence the guard: back() on an empty vector would be undefined.
        Strings all = audits();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? Strings{} : split(all.back());
    }
    // Collects what stands between each " [" and the next "]": "rule [a] [b]" gives {"a", "b"}.
    // Without a closing bracket the rest of the text becomes the last part, and the search then
    // ends because it starts past the end.
    static Strings split(const std::string& audit) {
        Strings parts;
        for (size_t at = audit.find(" ["); at != std::string::npos;) {
            const size_t end = audit.find(']', at);
            parts.push_back(audit.substr(at + 2, end - at - 2));
            at = audit.find(" [", end);
        }
        return parts;
    }
};

TEST(OperationWindowTexts, TimesOnATwelveHourClockAndDatesInLocalTime) {
    struct Case {
        long seconds;
        const char* text;
    };
    // The argument is seconds since midnight. For example 45000 is 12 * 3600 + 1800, half past
    // twelve, and 86399 is the last second of the day. Hours 0 and 12 are both shown as 12.
    for (const Case& c : {Case{0, "12:00 AM"}, Case{3600, "01:00 AM"}, Case{43200, "12:00 PM"}, Case{45000, "12:30 PM"},
                          Case{46800, "01:00 PM"}, Case{86399, "11:59 PM"}})
        EXPECT_EQ(GetTime(c.seconds), c.text) << c.seconds;
    setenv("TZ", "UTC", 1);
    tzset();
    // 86400 * 31 seconds is midnight UTC at the start of the 32nd day of 1970, so 1 February. New
    // York is five hours behind, where it is still 19:00 on 31 January.
    EXPECT_EQ(GetDate(0, 86400 * 31), "01 February 1970") << "the month's message in the catalogue's text";
    setenv("TZ", "America/New_York", 1);
    tzset();
    EXPECT_EQ(GetDate(0, 86400 * 31), "31 January 1970") << "local time";
    // The environment belongs to the whole process, so the zone is put back for the tests that run
    // after this one.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(GetOperationName(0x40000), 0x23000638u);
    // A name exists only for certain single bits: 0x2000 and 0x80000 are single bits without one,
    // 0x3 is a combination, and 0 has no bit at all. Each yields message id 0.
    for (unsigned int none : {0x2000u, 0x80000u, 0x3u, 0u}) EXPECT_EQ(GetOperationName(none), 0u) << none;
    EXPECT_EQ(GetWeekDaysName(64), 0x5500000Du);
    // Weekdays are bits as well, so 3 means two days and has no single name, whereas months below
    // are plain numbers ending at 12.
    EXPECT_EQ(GetWeekDaysName(3), 0u);
    EXPECT_EQ(GetMonthName(12), 0x23000360u);
    EXPECT_EQ(GetMonthName(13), 0u);
}

// An add stores one row per interval; an update replaces them and audits
// what changed; a delete removes them and lists each interval as removed.
TEST_F(OperationWindowWriterTest, AuditsWhatTheChangeChanged) {
    OperationWindowsRuleItem rule = ruleOf(5, 0, 0x1);
    ASSERT_EQ(write(rule, "nightly", kAdd, {{3600, 7200}, {0, 60}}), 0);
    ASSERT_NE(rule.ruleId, 0u);
    // Both rows carry the same id: a rule is the set of rows sharing an id, one for each interval.
    EXPECT_EQ(count("APP_OpWindowRule", "id = " + std::to_string(rule.ruleId) + " AND clientId = 5"), 2);
    EXPECT_EQ(alerts(), Strings{"3021/7 53000088"});
    const Strings added = changes();
    // The first three parameters are the rule, the Halvorn and the client; the changes follow
    // them. Parameters 3 and 6 are left unchecked.
    ASSERT_EQ(added.size(), 7u);
    EXPECT_EQ(added[0], "0x550001CD (nightly)");
    EXPECT_EQ(added[2], "0x550000CA (alpha)");
    // A changed value is written as old, then new. An add has no old value, so the part before the
    // comma is empty.
    EXPECT_EQ(added[4], "0x550004DA (, Sunday)");
    EXPECT_EQ(added[5], "0x550004DD (01:00 AM, 02:00 AM)");

    struct Case {
        const char* name;
        std::string ruleName;
        std::vector<Interval> intervals;
        Strings changes;  // after the entity parameters
    };
    // The cases build on one another: the first renames the rule to "late", so the later ones see
    // no name change. The second passes the same intervals in another order, which counts as no
    // change. In the third, 7200 becomes 7260, and the interval is audited as one added (02:01 AM)
    // and one removed (02:00 AM).
    const Case cases[] = {
        {"only the name", "late", {{3600, 7200}, {0, 60}}, {"0x550004D8 (nightly, late)"}},
        {"equal intervals", "late", {{0, 60}, {3600, 7200}}, {}},
        {"one changed end time",
         "late",
         {{3600, 7260}, {0, 60}},
         {"0x550004DD (01:00 AM, 02:01 AM)", "0x550004DE (01:00 AM, 02:00 AM)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        OperationWindowsRuleItem update = ruleOf(5, 0, 0x1, rule.ruleId);
        ASSERT_EQ(write(update, c.ruleName, kUpdate, c.intervals), 0);
        Strings after = changes();
        // Drops the three entity parameters, so that the comparison covers only what changed.
        after.erase(after.begin(), after.begin() + 3);
        EXPECT_EQ(after, c.changes);
        // The count stays at two because an update replaces the rule's rows rather than adding to
        // them.
        EXPECT_EQ(count("APP_OpWindowRule", "id = " + std::to_string(rule.ruleId)), 2);
    }

    forgetRecords();
    // Only the rule id and the Halvorn are given; the writer fills in the entity from the stored
    // rule, as the clientId check below shows.
    OperationWindowsRuleItem removal{};
    removal.ruleId = rule.ruleId;
    removal.halvornId = 2;
    ASSERT_EQ(write(removal, "", kDelete, {}), 0);
    EXPECT_EQ(removal.clientId, 5u) << "the stored rule's entity";
    EXPECT_EQ(count("APP_OpWindowRule"), 0);
    Strings removed = changes();
    removed.erase(removed.begin(), removed.begin() + 3);
    // In a deletion the new half of each pair is empty. The first interval ends at 02:01 AM
    // because the last update above stored 7260.
    EXPECT_EQ(removed, (Strings{"0x550004D9 (0x3D00089A, )", "0x550004DA (Sunday, )", "0x550004DE (01:00 AM, 02:01 AM)",
                                "0x550004DE (12:00 AM, 12:01 AM)"}));
}

// A rule of a subclient names its whole branch in the audit; a rule of a client group or of a
// schedule policy is updated against the intervals stored for its own entity.
TEST_F(OperationWindowWriterTest, RulesOfASubclientAGroupAndASchedulePolicy) {
    // The audit shows the type's name, "Windows File System", and not its displayName.
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'Windows File System', 'File System')");
    seedAgent(5, 33);
    seedInstance(1, "<default>");
    seedBackupSet(21, "defaultBackupSet");
    seedSubclient(5, 33, 1, 21, "docs").id(101);
    sql("INSERT INTO TM_Task (taskId, taskName) VALUES (4, 'weekly')");
    OperationWindowsRuleItem subclient = ruleOf(5, 0, 0x1);
    subclient.appTypeId = 33, subclient.instanceId = 1, subclient.backupsetId = 21, subclient.subclientId = 101;
    OperationWindowsRuleItem group = ruleOf(0, 9, 0x1);
    OperationWindowsRuleItem policy = ruleOf(0, 0, 0x1);
    policy.schedulePolicyId = 4;
    struct Case {
        const char* name;
        // A pointer, because the add writes the new id into the rule and both the update and the
        // later removal loop read it from there.
        OperationWindowsRuleItem* rule;
        const char* expected;
    };
    // Rule ids 1, 2 and 3 follow from the order of the cases. In every case the row differs only
    // in endTime, 7200 against 7260, while the audit's entity lines and the alert's fields change
    // with the kind of entity.
    const Case cases[] = {
        {"subclient", &subclient, R"(answer: 0 
rows:
- APP_OpWindowRule id=1 clientId=5 appTypeId=33 opType=1 daysOfWeek=1 startTime=3600 endTime=7200 enable=0 description=nightly utilization=0 clientGroupId=0 instanceId=1 backupsetId=21 subclientId=101 startDate=0 endDate=0 schedulePolicyId=0 weekOfTheMonth=4294967295 doNotSubmitJob=0
+ APP_OpWindowRule id=1 clientId=5 appTypeId=33 opType=1 daysOfWeek=1 startTime=3600 endTime=7260 enable=0 description=nightly utilization=0 clientGroupId=0 instanceId=1 backupsetId=21 subclientId=101 startDate=0 endDate=0 schedulePolicyId=0 weekOfTheMonth=4294967295 doNotSubmitJob=0
records:
audit operation=0x54000080 userId=1 text=0x54000080
  messageId=0x550001CD text=0x550001CD (nightly)
  messageId=0x550000C9 text=0x550000C9 ()
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000CF text=0x550000CF (<default>)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x550004DD text=0x550004DD (01:00 AM, 02:01 AM)
  messageId=0x550004DE text=0x550004DE (01:00 AM, 02:00 AM)
alert alertId=3021 condition=7 clientId=5 appTypeId=33 whomId=1 comments=0x53000089
  eventMessageId=0x4A00003F commentMessageId=0x53000089 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000089]
)"},
        {"client group", &group, R"(answer: 0 
rows:
- APP_OpWindowRule id=2 clientId=0 appTypeId=0 opType=1 daysOfWeek=1 startTime=3600 endTime=7200 enable=0 description=nightly utilization=0 clientGroupId=9 instanceId=0 backupsetId=0 subclientId=0 startDate=0 endDate=0 schedulePolicyId=0 weekOfTheMonth=4294967295 doNotSubmitJob=0
+ APP_OpWindowRule id=2 clientId=0 appTypeId=0 opType=1 daysOfWeek=1 startTime=3600 endTime=7260 enable=0 description=nightly utilization=0 clientGroupId=9 instanceId=0 backupsetId=0 subclientId=0 startDate=0 endDate=0 schedulePolicyId=0 weekOfTheMonth=4294967295 doNotSubmitJob=0
records:
audit operation=0x54000080 userId=1 text=0x54000080
  messageId=0x550001CD text=0x550001CD (nightly)
  messageId=0x550000C9 text=0x550000C9 ()
  messageId=0x550000DE text=Client group [servers]
  messageId=0x550004DD text=0x550004DD (01:00 AM, 02:01 AM)
  messageId=0x550004DE text=0x550004DE (01:00 AM, 02:00 AM)
alert alertType=59 alertCriteria=16 condition=7 clientGroupId=9 whomId=1 comments=0x53000089
  eventMessageId=0x4A00003F commentMessageId=0x53000089 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [0] condition [7] client [0] agent [0] user [1] [0x53000089]
)"},
        {"schedule policy", &policy, R"(answer: 0 
rows:
- APP_OpWindowRule id=3 clientId=0 appTypeId=0 opType=1 daysOfWeek=1 startTime=3600 endTime=7200 enable=0 description=nightly utilization=0 clientGroupId=0 instanceId=0 backupsetId=0 subclientId=0 startDate=0 endDate=0 schedulePolicyId=4 weekOfTheMonth=4294967295 doNotSubmitJob=0
+ APP_OpWindowRule id=3 clientId=0 appTypeId=0 opType=1 daysOfWeek=1 startTime=3600 endTime=7260 enable=0 description=nightly utilization=0 clientGroupId=0 instanceId=0 backupsetId=0 subclientId=0 startDate=0 endDate=0 schedulePolicyId=4 weekOfTheMonth=4294967295 doNotSubmitJob=0
records:
audit operation=0x54000080 userId=1 text=0x54000080
  messageId=0x550001CD text=0x550001CD (nightly)
  messageId=0x550000C9 text=0x550000C9 ()
  messageId=0x550000DA text=Task [weekly]
  messageId=0x550004DD text=0x550004DD (01:00 AM, 02:01 AM)
  messageId=0x550004DE text=0x550004DE (01:00 AM, 02:00 AM)
alert alertType=14 alertCriteria=21 alertStatus=7 condition=7 whomId=1 schedPolicyId=4 comments=0x53000089
  eventMessageId=0x4A00003F commentMessageId=0x53000089 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [0] condition [7] client [0] agent [0] user [1] [0x53000089]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(write(*c.rule, "nightly", kAdd, {{3600, 7200}}), 0);
        // Taken after the add, so the comparison shows the update's rows and records alone.
        const RowSnapshot before = RowSnapshot::take();
        std::string text;
        const int result = write(*c.rule, "nightly", kUpdate, {{3600, 7260}}, &text);
        // The text stays empty on success, which is why the expected answer line ends in a space
        // after the 0.
        EXPECT_EQ(
            outcomeText("answer: " + std::to_string(result) + " " + text + "\n", before.changesTo(RowSnapshot::take())),
            c.expected);
    }
    // A removal that names the rule alone takes its entity, every level of it, from the stored rule.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " removed");
        OperationWindowsRuleItem removal{};
        removal.ruleId = c.rule->ruleId;
        removal.halvornId = 2;
        ASSERT_EQ(write(removal, "", kDelete, {}), 0);
        const OperationWindowsRuleItem& rule = *c.rule;
        EXPECT_EQ(
            (std::vector<uint32_t>{removal.clientId, removal.clientGroupId, removal.schedulePolicyId, removal.appTypeId,
                                   removal.instanceId, removal.backupsetId, removal.subclientId, removal.opType}),
            (std::vector<uint32_t>{rule.clientId, rule.clientGroupId, rule.schedulePolicyId, rule.appTypeId,
                                   rule.instanceId, rule.backupsetId, rule.subclientId, rule.opType}));
    }
    EXPECT_EQ(count("APP_OpWindowRule"), 0);
}

TEST_F(OperationWindowWriterTest, FailuresChangeAndRecordNothing) {
    std::string text;
    OperationWindowsRuleItem missing = ruleOf(5, 0, 0x1, 77);
    EXPECT_EQ(write(missing, "x", kUpdate, {{0, 60}}, &text), Msg::OperationWindowRuleMissing);
    EXPECT_FALSE(text.empty());

    // A group-level store call that fails: its code, no alert, no audit.
    OperationWindowsRuleItem group = ruleOf(0, 9, 0x1);
    // An add without intervals reaches the store and fails there with the store's own code, unlike
    // the refusal below, which returns 12.
    EXPECT_EQ(write(group, "no intervals", kAdd, {}), 0x80003);

    OperationWindowsRuleItem refused = ruleOf(6, 0, 0x1);
    text.clear();
    EXPECT_EQ(write(refused, "x", kAdd, {{0, 60}}, &text, kAlice), 12);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(count("APP_OpWindowRule"), 0);
    // Checked after three failed writes: none of them left a row or an audit.
    EXPECT_TRUE(audits().empty());
    const Strings raised = alerts();
    ASSERT_EQ(raised.size(), 1u) << "only the refusal";
    // rfind with position 0 tests for a prefix: the alert has id 0 and condition 12, the same
    // number as the returned code.
    EXPECT_EQ(raised[0].rfind("0/12", 0), 0u) << raised[0];

    // An update checks the stored rule's entity too: alice may not take
    // another client's rule to her client.
    OperationWindowsRuleItem media = ruleOf(6, 0, 0x1);
    ASSERT_EQ(write(media, "media", kAdd, {{0, 60}}), 0);
    // The record names client 5, which alice manages, but its rule id belongs to client 6.
    // Checking the record's entity alone would let this update through.
    OperationWindowsRuleItem moved = ruleOf(5, 0, 0x1, media.ruleId);
    EXPECT_EQ(write(moved, "mine now", kUpdate, {{0, 60}}, nullptr, kAlice), 12);
    EXPECT_EQ(count("APP_OpWindowRule", "clientId = 6"), 1);
}

// The text argument is the caller's own but for a refusal or a rule id
// without a row: a write that succeeds or that the store fails leaves it as
// it came, a name as long as the rule's description included.
TEST_F(OperationWindowWriterTest, TheTextIsWrittenOnlyForARefusal) {
    OperationWindowsRuleItem stored = ruleOf(5, 0, 0x1);
    ASSERT_EQ(write(stored, "nightly", kAdd, {{0, 60}}), 0);
    // Exactly the longest name accepted; one more character is refused with code 12.
    const std::string longest(2048, 'n');
    struct Case {
        const char* name;
        OperationWindowsRuleItem rule;
        std::string ruleName;
        int operation;
        std::vector<Interval> intervals;
        int code;
        std::string text;
    };
    const Case cases[] = {
        {"an add", ruleOf(5, 0, 0x1), longest, kAdd, {{0, 60}}, 0, "the caller's"},
        {"an update", ruleOf(5, 0, 0x2, stored.ruleId), longest, kUpdate, {{0, 60}}, 0, "the caller's"},
        {"an add the store fails", ruleOf(0, 9, 0x1), "no intervals", kAdd, {}, 0x80003, "the caller's"},
        {"a name over the description",
         ruleOf(5, 0, 0x1),
         longest + "n",
         kAdd,
         {{0, 60}},
         12,
         "The operation window's name is longer than 2048 characters."},
        {"an update to a name over the description",
         ruleOf(5, 0, 0x2, stored.ruleId),
         longest + "n",
         kUpdate,
         {{0, 60}},
         12,
         "The operation window's name is longer than 2048 characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, since the cases are const and the writer stores an id in the rule it is given.
        OperationWindowsRuleItem rule = c.rule;
        std::string text = "the caller's";
        EXPECT_EQ(write(rule, c.ruleName, c.operation, c.intervals, &text), c.code);
        EXPECT_EQ(text, c.text);
    }
    // One row comes from the add and one from the update that renamed "nightly". The refused
    // update to 2049 characters left the latter as it was.
    EXPECT_EQ(count("APP_OpWindowRule", "description = '" + longest + "'"), 2);
}

// A rule id without a stored row is answered only to a caller who may
// change the record's own entity.
TEST_F(OperationWindowWriterTest, AnUnknownRuleIdIsAnsweredAfterTheRightsCheck) {
    struct Case {
        uint32_t clientId;
        int operation, code;
    };
    // No rule 77 exists in any case. For client 5 alice learns that it is missing; for client 6
    // she gets the refusal 12 first, for updates and deletions alike.
    for (const Case& c :
         {Case{5, kUpdate, Msg::OperationWindowRuleMissing}, Case{5, kDelete, Msg::OperationWindowRuleMissing},
          Case{6, kUpdate, 12}, Case{6, kDelete, 12}}) {
        OperationWindowsRuleItem unknown = ruleOf(c.clientId, 0, 0x1, 77);
        EXPECT_EQ(write(unknown, "x", c.operation, {{0, 60}}, nullptr, kAlice), c.code)
            << "client " << c.clientId << ", operation " << c.operation;
    }
    EXPECT_TRUE(audits().empty());
}

// A rule of a schedule policy needs the right on the policy: a right on the
// whole Halvorn covers it, a right on one client does not.
TEST_F(OperationWindowWriterTest, ASchedulePolicyRuleNeedsTheRightOnThePolicy) {
    OperationWindowsRuleItem policy = ruleOf(0, 0, 0x1);
    policy.schedulePolicyId = 4;
    std::string text;
    EXPECT_EQ(write(policy, "nightly", kAdd, {{0, 60}}, &text), 0) << text;
    EXPECT_EQ(count("APP_OpWindowRule", "schedulePolicyId = 4"), 1);

    // A new rule object, because the first one now carries the id of the stored rule.
    OperationWindowsRuleItem refused = ruleOf(0, 0, 0x1);
    refused.schedulePolicyId = 4;
    text.clear();
    EXPECT_EQ(write(refused, "alice's", kAdd, {{0, 60}}, &text, kAlice), 12);
    EXPECT_NE(text.find("Schedule policy [4]"), std::string::npos) << text;
    EXPECT_EQ(count("APP_OpWindowRule", "schedulePolicyId = 4"), 1);
}

// A rule with data pruning is pushed to the Brankels it concerns: start
// after an add, stop when an update takes the bit away.
TEST_F(OperationWindowWriterTest, PruningChangesArePushedToTheBrankel) {
    ClientPeer peer;
    // The peer answers each pruning request with a single reply holding a 32-bit zero.
    peer.on(KZMMmountPath::kPruningControlRequest,
            {ClientPeer::single(KZMMmountPath::kPruningControlReply, ClientPeer::be32(0))});
    peer.publish("media.lan", tempDir().file("platform.ini"));
    OperationWindowsRuleItem rule = ruleOf(6, 0, kPruning | 0x1);
    ASSERT_EQ(write(rule, "prune", kAdd, {{0, 60}}), 0);
    OperationWindowsRuleItem group = ruleOf(0, 9, kPruning);
    ASSERT_EQ(write(group, "group prune", kAdd, {{0, 60}}), 0);
    // Same rule id without the pruning bit. The remaining 0x1 keeps it a valid rule, so the push
    // comes from the dropped bit alone.
    OperationWindowsRuleItem dropped = ruleOf(6, 0, 0x1, rule.ruleId);
    ASSERT_EQ(write(dropped, "prune", kUpdate, {{0, 60}}), 0);

    struct Pushed {
        uint32_t kind, operation, brankel, ruleId, group;
    };
    std::vector<Pushed> pushed;
    for (const PeerMessage& m : peer.received()) {
        // 104 bytes are 26 words of four bytes. They are copied out with memcpy because the
        // payload need not be aligned, and are read in host byte order; word 8, for example,
        // starts at byte 32.
        ASSERT_EQ(m.payload.size(), 104u);
        uint32_t words[26];
        std::memcpy(words, m.payload.data(), sizeof words);
        pushed.push_back({words[8], words[9], words[11], words[13], words[14]});
    }
    // One push for each of the three writes, in order. Operation 2 starts pruning after an add and
    // 1 stops it after the update.
    ASSERT_EQ(pushed.size(), 3u);
    EXPECT_EQ(pushed[0].kind, 2u);
    EXPECT_EQ(pushed[0].operation, 2u);
    EXPECT_EQ(pushed[0].brankel, 6u);
    EXPECT_EQ(pushed[0].ruleId, rule.ruleId);
    EXPECT_EQ(pushed[1].brankel, 0u) << "the group's Brankel, named by the group";
    EXPECT_EQ(pushed[1].group, 9u);
    EXPECT_EQ(pushed[2].operation, 1u);
}

TEST_F(OperationWindowWriterTest, APushWithoutABrankelPeerFailsClearly) {
    MMStartStopOnGoingPruningReq request;
    request.requestKind = 2;
    request.brankelId = 6;
    KZMMmountPath mountPath(1);
    EXPECT_NE(mountPath.performStartStopPruningConfig(request), 0);
    // No peer is published here, so the request cannot be delivered, and the error has to name the
    // host seeded for client 6.
    EXPECT_NE(mountPath.getErrorString().find("media.lan"), std::string::npos) << mountPath.getErrorString();
    // The writer logs it and keeps its result.
    OperationWindowsRuleItem rule = ruleOf(6, 0, kPruning);
    EXPECT_EQ(write(rule, "prune", kAdd, {{0, 60}}), 0);
}

}  // namespace operation_window_writer_test
