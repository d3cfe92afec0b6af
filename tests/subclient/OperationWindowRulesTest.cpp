/*
 * Pins down what SubclientHandlers answers about an operation-window rule: the level it derives
 * from the rule's entity ids, whether the ids fit a given level, and which operation bits apply at
 * a level. Each case is a short list of ids that ids() turns into an Ids and ruleFor() copies into
 * a zeroed rule item, which then goes to the handlers of a WholeApp. The first two tests look at
 * the rule alone. The third needs the database fixture, because at client level some answers
 * depend on the platform rows stored for the client.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Subclient.h"
#include "platform/db/DbSql.h"
#include "subclient/OperationWindowsRuleItem.h"
#include "subclient/SubclientHandlers.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

namespace operation_window_rules_test {

struct Ids {
    uint32_t halvorn = 0, schedulePolicy = 0, clientGroup = 0, client = 0, appType = 0, instance = 0, backupSet = 0,
             subclient = 0;
};

// The ids named, the others 0: ids({{&Ids::client, 5}, {&Ids::appType, 33}}).
Ids ids(std::initializer_list<std::pair<uint32_t Ids::*, uint32_t>> named) {
    Ids out;
    for (const auto& [field, value] : named) out.*field = value;
    return out;
}

// Builds a rule from the ids, with unnamed ones left at 0, and with whatever level the test wants
// to start from or to check.
OperationWindowsRuleItem ruleFor(const Ids& ids, uint32_t level = 0) {
    OperationWindowsRuleItem rule;
    // Zeroing comes first, so a field of the item that is not assigned below reaches the handlers
    // as 0 and not as stack garbage.
    std::memset(&rule, 0, sizeof rule);
    rule.halvornId = ids.halvorn;
    rule.schedulePolicyId = ids.schedulePolicy;
    rule.clientGroupId = ids.clientGroup;
    rule.clientId = ids.client;
    rule.appTypeId = ids.appType;
    rule.instanceId = ids.instance;
    rule.backupsetId = ids.backupSet;
    rule.subclientId = ids.subclient;
    rule.level = level;
    return rule;
}

// The narrowest entity wins: client 5 with agent 33 and subclient 9 gives 6, and without the
// subclient it gives 3. A schedule policy alone gives 7. A rule with halvorn 2 stays at 0 even
// when it also names a client, an agent and a subclient.
TEST(OperationWindowRules, TheMostSpecificEntityGivesTheLevel) {
    struct Case {
        Ids ids;
        uint32_t level;
    };
    const Case cases[] = {
        {ids({{&Ids::client, 5}, {&Ids::appType, 33}, {&Ids::subclient, 9}}), 6},
        {ids({{&Ids::backupSet, 4}}), 5},
        {ids({{&Ids::client, 5}, {&Ids::instance, 3}}), 4},
        {ids({{&Ids::client, 5}, {&Ids::appType, 33}}), 3},
        {ids({{&Ids::client, 5}}), 2},
        {ids({{&Ids::clientGroup, 7}}), 1},
        {ids({{&Ids::schedulePolicy, 8}}), 7},
        {{}, 0},
        {ids({{&Ids::halvorn, 2}}), 0},
        {ids({{&Ids::halvorn, 2}, {&Ids::client, 5}, {&Ids::appType, 1000}, {&Ids::subclient, 9}}), 0},
        {ids({{&Ids::client, 5}, {&Ids::appType, 1000}}), 3},
    };
    WholeApp whole;
    SubclientHandlers& app = SubclientHandlers::of(whole.app());
    for (const Case& c : cases) {
        // 99 is not an expected level in the table, so a call that left the level untouched would
        // fail, also in the rows that expect 0.
        OperationWindowsRuleItem rule = ruleFor(c.ids, 99);
        app.deriveOpWinRuleLevel(rule);
        EXPECT_EQ(rule.level, c.level) << "client " << c.ids.client << " subclient " << c.ids.subclient;
    }
}

// The level is given here, not derived. A rule naming only client 5 passes at level 2 but fails at
// 3, where an agent is required. Level 8 passes with no ids at all, and 9 is rejected as unknown.
TEST(OperationWindowRules, ARuleMustNameTheEntityOfItsLevel) {
    struct Case {
        Ids ids;
        uint32_t level;
        // 0 means the rule is accepted; otherwise it is the id of the message that says what is
        // lacking.
        uint32_t answer;
    };
    const Case cases[] = {
        {ids({{&Ids::halvorn, 2}}), 0, 0},
        {{}, 0, Msg::RuleWithoutHalvorn},
        {ids({{&Ids::client, 5}}), 1, Msg::RuleWithoutClientGroup},
        {ids({{&Ids::client, 5}}), 2, 0},
        {ids({{&Ids::client, 5}}), 3, Msg::RuleWithoutAgent},
        {ids({{&Ids::client, 5}, {&Ids::appType, 33}}), 3, 0},
        {ids({{&Ids::client, 5}}), 4, Msg::RuleWithoutInstance},
        {ids({{&Ids::client, 5}}), 5, Msg::RuleWithoutBackupSet},
        {ids({{&Ids::client, 5}}), 6, Msg::RuleWithoutSubclient},
        {ids({{&Ids::client, 5}}), 7, Msg::RuleWithoutSchedulePolicy},
        {ids({{&Ids::schedulePolicy, 8}}), 7, 0},
        {{}, 8, 0},
        {ids({{&Ids::client, 5}}), 9, Msg::RuleLevelUnknown},
    };
    WholeApp whole;
    SubclientHandlers& app = SubclientHandlers::of(whole.app());
    for (const Case& c : cases)
        EXPECT_EQ(app.isValidOpWinRuleParams(ruleFor(c.ids, c.level)), c.answer) << "level " << c.level;
}

class OperationWindowRulesTest : public ServerDbTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the inserts below need its database.
        ServerDbTest::SetUp();
        sql("INSERT INTO APP_Client (id, name) VALUES (5, 'media'), (6, 'plain')");
        sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (5, 2), (6, 4)");
    }
};

TEST_F(OperationWindowRulesTest, EachLevelGovernsItsOperations) {
    // levels at which each operation applies; the client rows name a media
    // server (5), a plain client (6) and no client
    struct Case {
        unsigned long operation;
        const char* levels;  // level 0 .. 8, then level 2 for clients 6 and 0
    };
    // Adjacent literals join into one string of 11 answers, split only to show the runs. For 0x10
    // it reads 11100000000: yes at levels 0 to 2 for client 5, no at level 2 for clients 6 and 0.
    // 0x3 expects no everywhere, although 0x1 alone applies at levels 0 to 7.
    const Case cases[] = {
        {0x1,
         "11111111"
         "0"
         "11"},
        {0x8,
         "11111111"
         "0"
         "11"},
        {0x10,
         "111"
         "00000"
         "0"
         "00"},
        {0x20,
         "1"
         "0000000"
         "0"
         "00"},
        {0x100,
         "00000000"
         "0"
         "00"},
        {0x800,
         "11111"
         "000"
         "0"
         "11"},
        {0x1000,
         "00000000"
         "0"
         "00"},
        {0x4000,
         "1111111"
         "0"
         "0"
         "11"},
        {0x8000,
         "1"
         "0000000"
         "0"
         "00"},
        {0x10000,
         "11111"
         "000"
         "0"
         "11"},
        {0x20000,
         "011"
         "00000"
         "0"
         "00"},
        {0x40000,
         "11111111"
         "0"
         "11"},
        {0x80000,
         "11"
         "000000"
         "0"
         "00"},
        {0x3,
         "00000000"
         "0"
         "00"},
        {0x100000,
         "00000000"
         "0"
         "00"},
    };
    WholeApp whole;
    SubclientHandlers& app = SubclientHandlers::of(whole.app());
    for (const Case& c : cases) {
        std::string answers;
        // The rule names client 5 at every level, even where the level calls for another entity,
        // so only the level and the operation vary in these nine answers.
        for (uint32_t level = 0; level <= 8; ++level)
            answers +=
                app.isApplicableOpWinRuleOperation(ruleFor(ids({{&Ids::client, 5}}), level), c.operation) ? '1' : '0';
        // Level 2 again, with a client of another platform type and with no client, to show where
        // the answer depends on the client.
        for (uint32_t client : {6u, 0u})
            answers +=
                app.isApplicableOpWinRuleOperation(ruleFor(ids({{&Ids::client, client}}), 2), c.operation) ? '1' : '0';
        // Comparing the joined string shows all eleven answers of an operation in one failure.
        EXPECT_EQ(answers, c.levels) << std::hex << "operation 0x" << c.operation;
    }
}

}  // namespace operation_window_rules_test
