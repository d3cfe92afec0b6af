#include "platform/entity/EntityStatus.h"
#include "platform/entity/OpWindowRuleRecords.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/stores/OperationWindowRule.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace operation_window_rule_test {

using Numbers = std::list<unsigned long>;

class OperationWindowRuleTest : public ServerDbTest {
protected:
    // A client-level rule of client 4 with the given start times (each an hour long).
    static int put(unsigned long& ruleId, const Numbers& starts, const std::string& ruleName = "rule") {
        Numbers ends, ones(starts.size(), 1), zeros(starts.size(), 0);
        for (unsigned long start : starts) ends.push_back(start + 3600);
        std::string name = ruleName;
        return OperationWindowRule().setOpRule(4, 0, 0, 0, 0, 0, 0x3, ones, 10, 20, starts, ends, zeros, ones, true,
                                               name, ruleId, false, nullptr);
    }
    static Numbers startsOf(unsigned long clientId) {
        Numbers ids, ops, days, from, to, starts, ends, values;
        std::list<bool> flags;
        std::list<std::string> names;
        EXPECT_EQ(OperationWindowRule().getOpRules(clientId, 0, 0, 0, 0, 0, ids, ops, days, from, to, starts, ends,
                                                   values, flags, names, nullptr),
                  kEntityOk);
        return starts;
    }
};

TEST_F(OperationWindowRuleTest, ARuleIsWrittenWholeOrNotAtAll) {
    unsigned long first = 0, second = 0;
    ASSERT_EQ(put(first, {0, 7200}), kEntityOk);
    ASSERT_EQ(put(second, {3600}), kEntityOk);
    EXPECT_NE(first, second);
    EXPECT_EQ(startsOf(4), (Numbers{0, 7200, 3600}));

    ASSERT_EQ(put(first, {600}), kEntityOk) << "replaced";
    EXPECT_EQ(startsOf(4), (Numbers{600, 3600}));

    unsigned long unknown = 99;
    EXPECT_EQ(put(unknown, {0}), kEntityNotFound);
    unsigned long none = 0;
    EXPECT_EQ(put(none, {}), kEntityBadValue) << "a rule needs an interval";
    EXPECT_EQ(none, 0u);

    EXPECT_EQ(OperationWindowRule().deleteOpRules(first, nullptr), kEntityOk);
    EXPECT_EQ(startsOf(4), Numbers{3600});

    EXPECT_EQ(OperationWindowRule().deleteOpRules(second, nullptr), kEntityOk);
    unsigned long next = 0;
    ASSERT_EQ(put(next, {0}), kEntityOk);
    EXPECT_GT(next, second) << "the id of a deleted rule is not handed out again";
}

// The first rule flag (do not submit jobs) is kept in `doNotSubmitJob`, the
// second (the rule is enabled) in `enable`, and both readers read them back so.
TEST_F(OperationWindowRuleTest, EachRuleFlagKeepsItsOwnColumn) {
    const struct { bool doNotSubmit, enabled; } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doNotSubmit);
        sql("DELETE FROM APP_OpWindowRule");
        Numbers one{1}, start{0}, end{60}, zero{0};
        std::string name = "flags";
        unsigned long ruleId = 0;
        ASSERT_EQ(OperationWindowRule().setOpRule(4, 0, 0, 0, 0, 0, 0x1, one, 0, 0, start, end, zero, one,
                                                  c.doNotSubmit, name, ruleId, c.enabled, nullptr),
                  kEntityOk);
        EXPECT_EQ(number("SELECT doNotSubmitJob FROM APP_OpWindowRule"), c.doNotSubmit ? 1 : 0);
        EXPECT_EQ(number("SELECT enable FROM APP_OpWindowRule"), c.enabled ? 1 : 0);

        std::list<OpWindowRuleEntry> entries;
        ASSERT_EQ(AdaptersInterfaceDB().getOpRules(4, 0, 0, 0, 0, 0, entries), kEntityOk);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries.front().firstRuleFlag, c.doNotSubmit ? 1u : 0u);
        EXPECT_EQ(entries.front().secondRuleFlag, c.enabled);

        std::list<OperationWindowsRulesListItem> rows;
        ASSERT_EQ(AdaptersInterfaceDB().getOpRules(4, 0, 0, 0, 0, 0, rows, nullptr, 0, 0), kEntityOk);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().doNotSubmitJob, c.doNotSubmit ? 1 : 0);
        EXPECT_EQ(rows.front().enable, c.enabled);
    }
}

}  // namespace operation_window_rule_test
