#include "platform/entity/EntityStatus.h"
#include "platform/entity/OpWindowRuleRecords.h"
#include "platform/entity/classes/Adapters.h"
#include "tests/support/ServerDb.h"

#include <list>
#include <string>
#include <vector>

namespace op_window_rule_store_test {

class OpWindowRuleStoreTest : public ServerDbTest {
protected:
    // One interval row: scope, rule id, the numbers and the name.
    static void interval(const OpWindowRuleScope& s, long long id, long long days, long long start, long long end,
                         const std::string& name, long long weeks = 0) {
        sql("INSERT INTO APP_OpWindowRule (id, clientId, appTypeId, instanceId, backupsetId, subclientId, "
            "clientGroupId, schedulePolicyId, opType, daysOfWeek, startDate, endDate, startTime, endTime, "
            "utilization, weekOfTheMonth, enable, doNotSubmitJob, description) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 5, ?9, 100, 200, ?10, ?11, 7, ?12, 1, 1, ?13)",
            {id, s.clientId, s.appTypeId, s.instanceId, s.backupSetId, s.subclientId, s.clientGroupId,
             s.schedulePolicyId, days, start, end, weeks, name});
    }
    static std::list<OpWindowRuleEntry> read(const OpWindowRuleScope& s) {
        std::list<OpWindowRuleEntry> rules;
        EXPECT_EQ(AdaptersInterfaceDB().getOpRules(s.clientId, s.appTypeId, s.instanceId, s.backupSetId, s.subclientId,
                                                   s.clientGroupId, rules, nullptr, s.schedulePolicyId),
                  kEntityOk);
        return rules;
    }
};

TEST_F(OpWindowRuleStoreTest, ReadsTheIntervalsOfOneEntityRuleByRule) {
    const OpWindowRuleScope agent{4, 84};
    interval(agent, 9, 2, 3600, 7200, "second rule");
    interval(agent, 3, 1, 0, 60, "first rule", -1);
    interval(agent, 9, 4, 10, 20, "second rule");
    interval({4}, 11, 1, 0, 60, "the client's rule");
    interval({4, 84, 6}, 12, 1, 0, 60, "an instance's rule");

    struct Want {
        unsigned long long id, days, start;
        const char* name;
    };
    const std::vector<Want> want{{3, 1, 0, "first rule"}, {9, 2, 3600, "second rule"}, {9, 4, 10, "second rule"}};
    const std::list<OpWindowRuleEntry> rules = read(agent);
    ASSERT_EQ(rules.size(), want.size());
    auto rule = rules.begin();
    for (const Want& w : want) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(rule->ruleId, w.id);
        EXPECT_EQ(rule->daysOfWeek, w.days);
        EXPECT_EQ(rule->startTime, w.start);
        EXPECT_EQ(rule->name, w.name);
        EXPECT_EQ(rule->operations, 5u);
        EXPECT_EQ(rule->startDate, 100u);
        EXPECT_EQ(rule->endDate, 200u);
        EXPECT_EQ(rule->intervalValue, 7u);
        EXPECT_EQ(rule->firstRuleFlag, 1u);
        EXPECT_TRUE(rule->secondRuleFlag);
        EXPECT_EQ(rule->level, OpWindowRuleLevel::Agent);
        EXPECT_EQ(rule->scope.appTypeId, 84u);
        ++rule;
    }
    // Every week, stored as the 32-bit word it is.
    EXPECT_EQ(rules.front().weeksOfMonth, 0xFFFFFFFFu);
}

TEST_F(OpWindowRuleStoreTest, LevelFollowsTheIdsOfTheRow) {
    struct Case {
        OpWindowRuleScope scope;
        OpWindowRuleLevel level;
    };
    const Case cases[] = {
        {{2, kHalvornRuleAppType}, OpWindowRuleLevel::Halvorn},
        {{0, 0, 0, 0, 0, 7}, OpWindowRuleLevel::ClientGroup},
        {{4}, OpWindowRuleLevel::Client},
        {{4, 84}, OpWindowRuleLevel::Agent},
        {{4, 84, 6}, OpWindowRuleLevel::Instance},
        {{4, 84, 6, 8}, OpWindowRuleLevel::BackupSet},
        {{4, 84, 6, 8, 10}, OpWindowRuleLevel::Subclient},
        {{0, 0, 0, 0, 0, 0, 3}, OpWindowRuleLevel::SchedulePolicy},
    };
    for (const Case& c : cases) {
        interval(c.scope, 1, 1, 0, 1, std::string(2000, 'n'));
        const std::list<OpWindowRuleEntry> rules = read(c.scope);
        ASSERT_EQ(rules.size(), 1u);
        EXPECT_EQ(rules.front().level, c.level);
        EXPECT_EQ(rules.front().name.size(), 2000u);
        sql("DELETE FROM APP_OpWindowRule");
    }
    EXPECT_TRUE(read({4, 84}).empty());
}

TEST_F(OpWindowRuleStoreTest, AFailedReadIsAnError) {
    sql("DROP TABLE APP_OpWindowRule");
    std::list<OpWindowRuleEntry> rules(1);
    EXPECT_NE(AdaptersInterfaceDB().getOpRules(4, 84, 0, 0, 0, 0, rules), kEntityOk);
}

}  // namespace op_window_rule_store_test
