#include "msg/VirtualServer.h"
#include "virtualization/ContentRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace content_rules_test {

using Entity = VirtualServer::VMSubClientEntity;
namespace Fields = VirtualServer::VMSubClientEntityFields;

Entity rule(int type, int sense, const std::string& value, int allOf = 0) {
    Entity entry;
    entry.setint64(Fields::type, type);
    entry.setint64(Fields::equalsOrNotEquals, sense);
    entry.setstring(Fields::displayName, value);
    if (allOf) entry.setint64(Fields::allOrAnyChildren, allOf);
    return entry;
}

Entity group(int allOf, const std::vector<Entity>& members) {
    Entity entry;
    entry.setint64(Fields::allOrAnyChildren, allOf);
    entry.setlistobject(Fields::children, members);
    return entry;
}

Entity content(const std::vector<Entity>& entries) {
    Entity whole;
    whole.setlistobject(Fields::children, entries);
    return whole;
}

std::string text(const Entity& whole) {
    std::string line = "before";
    EXPECT_EQ(getStringFormatOfContent(whole, line), 0);
    return line;
}

std::set<VSAContentNode> expanded(const Entity& whole) {
    std::set<VSAContentNode> nodes;
    getExpandedSetofContent(whole, nodes);
    return nodes;
}

TEST(ContentRules, OperatorTextsByStarsAndSense) {
    struct Case {
        int sense;
        std::string value, text;
    };
    const Case cases[] = {
        {1, "*ssd*", " CONTAINS ssd"},
        {1, "*log", " ENDS WITH log"},
        {1, "web*", " STARTS WITH web"},
        {1, "db01", " EQUAL TO db01"},
        {1, "", " EQUAL TO "},
        {1, "*", " CONTAINS "},
        {0, "*", " NOT CONTAINS "},
        {0, "*abc*", " NOT CONTAINS abc"},
        {0, "abc*", " NOT EQUAL TO abc*"},
        {0, "*abc", " NOT EQUAL TO *abc"},
        {0, "abc", " NOT EQUAL TO abc"},
        {0, "", " NOT EQUAL TO "},
        {1, "**", " CONTAINS "},
        {1, std::string(5000, 'v'), " EQUAL TO " + std::string(5000, 'v')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(getOperatorString(c.sense, c.value), c.text);
    }
}

TEST(ContentRules, TypeTextsKeepTheirSpellingAndGapsAreEmpty) {
    EXPECT_EQ(getTypeString(1), "Server Host");
    EXPECT_EQ(getTypeString(10), "VirtualMachine Name");
    EXPECT_EQ(getTypeString(33), "Virual Machine Template");
    for (int none : {0, 16, 34, -1}) EXPECT_EQ(getTypeString(none), "") << none;
    EXPECT_EQ(text(content({rule(16, 1, "x"), rule(34, 0, "y")})), "[   EQUAL TO x ], [   NOT EQUAL TO y ]");
}

TEST(ContentRules, TheTextFormKeepsOrderGroupsAndDuplicates) {
    EXPECT_EQ(text(content({})), "");
    EXPECT_EQ(text(content({rule(10, 1, "web*")})), "[  VirtualMachine Name STARTS WITH web ]");
    const Entity mixed = content({rule(10, 0, "test"), group(0, {rule(7, 1, "*ssd*"), rule(10, 1, "db01")})});
    EXPECT_EQ(text(mixed),
              "[  VirtualMachine Name NOT EQUAL TO test ], ANY OF ( [  Datastore CONTAINS ssd ], [  "
              "VirtualMachine Name EQUAL TO db01 ] )");
    EXPECT_EQ(text(content({group(1, {rule(9, 1, "a")}), rule(9, 1, "a"), rule(9, 1, "a")})),
              "ALL OF ( [  VirtualMachine EQUAL TO a ] ), [  VirtualMachine EQUAL TO a ], [  VirtualMachine EQUAL "
              "TO a ]");
}

// The expanded set: distinct rules in the comparison's order, a member's
// own all-of flag, and only two levels.
TEST(ContentRules, TheExpandedSetComparesRulesNotLists) {
    const Entity ordered = content({rule(10, 1, "b"), rule(10, 1, "a"), rule(7, 0, "a")});
    const Entity reordered = content({rule(7, 0, "a"), rule(10, 1, "a"), rule(10, 1, "b"), rule(10, 1, "a")});
    EXPECT_EQ(expanded(ordered), expanded(reordered));
    EXPECT_NE(text(ordered), text(reordered));

    const std::set<VSAContentNode> nodes = expanded(ordered);
    std::vector<std::string> values;
    for (const VSAContentNode& node : nodes) values.push_back(std::to_string(node.ruleType) + node.value);
    EXPECT_EQ(values, (std::vector<std::string>{"7a", "10a", "10b"}));

    const Entity anyOf = content({group(0, {rule(9, 1, "a", 1)})});
    const Entity allOf = content({group(1, {rule(9, 1, "a", 1)})});
    EXPECT_EQ(expanded(anyOf), expanded(allOf));
    EXPECT_NE(text(anyOf), text(allOf));
    EXPECT_NE(expanded(content({group(1, {rule(9, 1, "a", 0)})})), expanded(allOf));

    EXPECT_EQ(expanded(content({rule(9, 1, "a"), group(1, {rule(9, 1, "a")})})).size(), 2u);
    Entity parent = rule(9, 1, "outer");
    parent.setlistobject(Fields::children, std::vector<Entity>{rule(5, 1, "inner")});
    const std::set<VSAContentNode> nested = expanded(content({group(0, {parent})}));
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_EQ(nested.begin()->value, "outer");
    EXPECT_EQ(nested.begin()->level, 2);
    EXPECT_TRUE(expanded(content({})).empty());
}

// Every field of each expanded node: its level, all-of flag, sense (any
// non-zero sense is equal), type and value.
TEST(ContentRules, TheExpandedNodesCarryEachRulesFields) {
    const Entity whole =
        content({rule(10, 0, "web"), rule(7, 2, "ssd"), group(0, {rule(9, 1, "a", 1), rule(9, 0, "b")})});
    std::string fields;
    for (const VSAContentNode& n : expanded(whole))
        fields += std::to_string(n.level) + (n.allOf ? " all " : " any ") + (n.isEqual ? "eq " : "ne ") +
                  std::to_string(n.ruleType) + " " + n.value + "\n";
    EXPECT_EQ(fields, "1 all eq 7 ssd\n2 all eq 9 a\n2 any ne 9 b\n1 all ne 10 web\n");
}

TEST(ContentRules, NodesOrderByTypeValueLevelFlagsThenSense) {
    const auto node = [](int32_t level, bool allOf, bool isEqual, int32_t type, const char* value) {
        VSAContentNode n;
        n.level = level;
        n.allOf = allOf;
        n.isEqual = isEqual;
        n.ruleType = type;
        n.value = value;
        return n;
    };
    EXPECT_EQ(compareVSAContentNode(node(2, true, true, 1, "z"), node(1, false, false, 2, "a")), -1);
    EXPECT_EQ(compareVSAContentNode(node(2, true, true, 1, "a"), node(1, false, false, 1, "b")), -1);
    EXPECT_EQ(compareVSAContentNode(node(2, false, false, 1, "a"), node(1, true, true, 1, "a")), 1);
    EXPECT_EQ(compareVSAContentNode(node(1, false, true, 1, "a"), node(1, true, false, 1, "a")), -1);
    EXPECT_EQ(compareVSAContentNode(node(1, true, false, 1, "a"), node(1, true, true, 1, "a")), -1);
    EXPECT_EQ(compareVSAContentNode(node(1, true, true, 1, "a"), node(1, true, true, 1, "a")), 0);
    EXPECT_TRUE(node(1, true, true, 1, "a") == node(1, true, true, 1, "a"));
}

}  // namespace content_rules_test
