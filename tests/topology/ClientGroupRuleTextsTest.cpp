// The readable texts of smart-group rules.

#include "msg/App.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/WholeApp.h"
#include "topology/ClientGroupRuleTexts.h"
#include "topology/TopologyHandlers.h"

#include <string>

namespace client_group_rule_texts_test {

class ClientGroupRuleTexts : public ClientGroupFixture {};

TEST_F(ClientGroupRuleTexts, EachRuleReadsAsItsPropertyAndComparison) {
    const struct {
        int filter;
        const char* value;
        const char* second;
        std::string text;
    } cases[] = {
        {3, "x", nullptr, "Client Name  "},
        {1, "x", nullptr, "Client Name is true "},
        {10, "o''brien", nullptr, "Client Name  contains o''''brien  "},
        {106, "1", "5", "Client Name  between 1 and 5  "},
        {107, "o'b", "9", "Client Name  not in o''b and 9  "},
        {12, "ignored", "taken", "Client Name  is taken  "},
    };
    for (const auto& c : cases) {
        App::SCGRuleGroup node;
        node.setint64(App::SCGRuleGroupFields::propId, 1);
        auto* rule = node.getObjectAccessor<App::SCGRule>(true, App::SCGRuleGroupFields::rule);
        rule->setint64(App::SCGRuleFields::filter, c.filter);
        rule->setstring(App::SCGRuleFields::value, c.value);
        if (c.second) rule->setstring(App::SCGRuleFields::secondValue, c.second);
        WholeApp whole;
        TopologyHandlers& manager = TopologyHandlers::of(whole.app());
        manager.ComputeScgRuleString(&node, 0, 0, nullptr);
        EXPECT_EQ(node.getstring(App::SCGRuleGroupFields::ruleString), c.text) << c.filter;
    }
}

TEST_F(ClientGroupRuleTexts, ATreeGetsIndexesAndAFailingRuleStopsOnlyItsSubtree) {
    App::SCGRuleGroup tree;
    ASSERT_EQ(tree.unserialize("<App_SCGRuleGroup><rules><rule propId=\"99\"><rule filter=\"12\" /></rule></rules>"
                               "<rules><rule propId=\"3\"><rule filter=\"12\" value=\"Windows\" /></rule></rules>"
                               "</App_SCGRuleGroup>"),
              0);
    WholeApp whole;
    TopologyHandlers& manager = TopologyHandlers::of(whole.app());
    manager.ComputeScgRuleString(&tree, 0, 0, nullptr);
    auto* children = tree.getlistobject<App::SCGGroupRuleWraper>(App::SCGRuleGroupFields::rules, false);
    ASSERT_EQ(children->size(), 2u);
    auto* failing = (*children)[0].getObjectAccessor<App::SCGRuleGroup>(true, App::SCGGroupRuleWraperFields::rule);
    auto* second = (*children)[1].getObjectAccessor<App::SCGRuleGroup>(true, App::SCGGroupRuleWraperFields::rule);
    EXPECT_FALSE(failing->isSet(App::SCGRuleGroupFields::ruleString));
    EXPECT_EQ(second->getint64(App::SCGRuleGroupFields::index), 1);
    EXPECT_EQ(second->getstring(App::SCGRuleGroupFields::ruleString), "Operating System  is Windows  ");
    EXPECT_EQ(tree.getint64(App::SCGRuleGroupFields::index), 0);
}

}  // namespace client_group_rule_texts_test
