#include "platform/entity/EntityStatus.h"
#include "platform/entity/OperationWindowRule.h"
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
}

}  // namespace operation_window_rule_test
