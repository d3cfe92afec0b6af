// The query of a smart-group rule tree: the exact texts of the generator,
// the refusals, and what the database's query selects.

#include "Db/Proc/APPSCGV2GenerateQuery.h"
#include "Db/Proc/AppSCGHandleReq.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/Seeds.h"
#include "topology/SmartGroupQueryGenerator.h"

#include <string>
#include <vector>

namespace smart_group_query_test {

// A leaf: property, comparison, value (and second value).
App::SCGRuleGroup leaf(int property, int filter, const std::string& value, const std::string& second = "") {
    // The property id is set on the node itself, while the comparison and its values go on an
    // inner rule object. A generator or decoder therefore has to look at both objects to read one
    // condition.
    App::SCGRuleGroup node;
    node.setint64(App::SCGRuleGroupFields::propId, property);
    auto* rule = node.getObjectAccessor<App::SCGRule>(true, App::SCGRuleGroupFields::rule);
    rule->setint64(App::SCGRuleFields::filter, filter);
    rule->setstring(App::SCGRuleFields::value, value);
    // An empty second value leaves the field unset, so single-value comparisons carry no trace of
    // it. Ranges pass it: leaf(7, 107, "-1.5", "12") becomes NOT BETWEEN -1.5 and 12.
    if (!second.empty()) rule->setstring(App::SCGRuleFields::secondValue, second);
    return node;
}

// A group node whose op chooses the joiner between its children. The expected texts below show 0
// giving AND, 1 giving OR and 2 giving just a blank.
App::SCGRuleGroup group(int op, const std::vector<App::SCGRuleGroup>& children) {
    App::SCGRuleGroup node;
    node.setint64(App::SCGRuleGroupFields::op, op);
    std::vector<App::SCGGroupRuleWraper> slots;
    for (const App::SCGRuleGroup& child : children) {
        App::SCGGroupRuleWraper slot;
        // The rules list holds wrapper objects, not groups, so each child is placed in a slot of
        // its own. This also makes every level of grouping cost two levels of nesting.
        slot.setObjectAccessor(App::SCGGroupRuleWraperFields::rule, child);
        slots.push_back(slot);
    }
    node.setlistobject(App::SCGRuleGroupFields::rules, slots);
    return node;
}

// Common start of the expected texts. It leaves client 1 out and opens a bracket that the " )" at
// the end of each text closes.
const std::string kHead = "select id from app_client where (id != 1) and ( ";

class SmartGroupQuery : public ClientGroupFixture {};

// Blanks count here, because the whole text is compared. A leaf's condition begins and ends with a
// blank, and a group puts "( " before and ") " after its children.
TEST_F(SmartGroupQuery, TreesGiveTheirExactTexts) {
    // Properties of the catalogue: 1 client name (text), 4 installed agent
    // (multi-valued), 7 release (number).
    const struct {
        const char* what;
        App::SCGRuleGroup tree;
        // Each condition is its own string piece, so its borders stay visible. Text values are
        // written as N'...', numbers stay bare, and a multi-valued property hands operator and
        // value to its function and compares the result with 1.
        std::string text;
    } cases[] = {
        {"a single rule", leaf(1, 12, "web01"), kHead + " (scgClientName(id)  = N'web01' ) " + " )"},
        {"one child, no joiner", group(0, {leaf(1, 10, "web")}),
         kHead + "( " + " (scgClientName(id)  LIKE N'%web%'  ESCAPE('\\') ) " + ") " + " )"},
        {"operation 2 joins with a blank", group(2, {leaf(7, 102, "10"), leaf(7, 103, "12")}),
         kHead + "( " + " (scgClientRelease(id)  > 10 ) " + " " + " (scgClientRelease(id)  < 12 ) " + ") " + " )"},
        {"an apostrophe doubled", leaf(1, 13, "o'brien"), kHead + " (scgClientName(id)  != N'o''brien' ) " + " )"},
        {"code 1 ignores the value", leaf(7, 1, "x"), kHead + " (scgClientRelease(id)  = 1  ) " + " )"},
        {"code 2 on a multi-value property passes it", leaf(4, 2, "Oracle"),
         kHead + " (scgClientAgents(id,  'false', 'Oracle' ) = 1) " + " )"},
        {"code 1 multi", leaf(4, 1, "Oracle"), kHead + " (scgClientAgents(id,  'true', 'Oracle' ) = 1) " + " )"},
        {"100 and 108 alike", group(1, {leaf(7, 100, "11"), leaf(7, 108, "11")}),
         kHead + "( " + " (scgClientRelease(id)  = 11 ) " + " OR " + " (scgClientRelease(id)  = 11 ) " + ") " + " )"},
        {"a range", leaf(7, 107, "-1.5", "12"), kHead + " (scgClientRelease(id)  NOT BETWEEN -1.5 and 12 ) " + " )"},
        {"a code without a text", leaf(7, 111, "1"), kHead + " (scgClientRelease(id) ) " + " )"},
        {"a nested group", group(0, {leaf(1, 14, "web"), group(1, {leaf(7, 104, "11"), leaf(4, 12, "Oracle")})}),
         kHead + "( " + " (scgClientName(id)  LIKE N'web%'  ESCAPE('\\') ) " + " AND " + "( " +
             " (scgClientRelease(id)  >= 11 ) " + " OR " + " (scgClientAgents(id,  '=', N'Oracle' ) = 1) " + ") " +
             ") " + " )"},
    };
    // The case is copied because the array is const and the generator takes a pointer to a tree it
    // may change.
    for (auto c : cases) EXPECT_EQ(CreateSCGRulesQuery(1, 0, &c.tree, 0), c.text) << c.what;
}

TEST_F(SmartGroupQuery, UnsafeOrIncompleteRulesRaise) {
    App::SCGRuleGroup emptySlot;
    // Resizing the list to 1 makes one slot in which no child was ever set.
    emptySlot.getlistobject<App::SCGGroupRuleWraper>(App::SCGRuleGroupFields::rules, true)->resize(1);
    // The quotes keep the whole of x); DROP TABLE t; -- inside the functionName column, so the
    // insert itself is one plain row and the generator is the first to use that text as a name.
    sql("INSERT INTO App_SCGPropertyCatalogue (id, name, functionName) VALUES (90, 'bad', 'x); DROP TABLE t; --')");
    App::SCGRuleGroup cases[] = {
        emptySlot,                       // a slot without a child is a leaf without a property
        leaf(0, 12, "x"),                // no property
        leaf(99, 12, "x"),               // a property the catalogue has not
        leaf(7, 100, "1 OR 1=1"),        // a number that is no plain number
        leaf(7, 106, "1", "2; DELETE"),  // nor is the range's end
        leaf(90, 12, "x"),               // a function name that is no identifier
    };
    for (auto& tree : cases) {
        // EXPECT_THROW checks the type of the exception but swallows the object, so the call is
        // made a second time below to get at its text.
        EXPECT_THROW(CreateSCGRulesQuery(1, 0, &tree, 0), QueryGenException) << tree.logXML();
        try {
            CreateSCGRulesQuery(1, 0, &tree, 0);
        } catch (const QueryGenException& e) {
            // All of these causes give the same text, so a caller cannot tell from it which rule
            // was refused.
            EXPECT_STREQ(e.what(), "Generation of Rule Query Failed");
        }
    }
}

TEST_F(SmartGroupQuery, TheDeepestTreeTheDecoderAcceptsStillGenerates) {
    // The decoder nests 64 levels; a group is two levels (group, slot).
    App::SCGRuleGroup tree = leaf(1, 12, "web01");
    // Thirty wraps make 60 levels, with the leaf and its rule object below them. The right-hand
    // side copies the old tree into a slot before the assignment replaces it.
    for (int depth = 0; depth < 30; ++depth) tree = group(0, {tree});
    std::string xml;
    tree.serialize(xml, true);
    App::SCGRuleGroup decoded;
    // The tree goes through text and back, so the generator gets what the decoder really built and
    // not the tree made in memory.
    ASSERT_EQ(decoded.unserialize(xml), 0);
    const std::string query = CreateSCGRulesQuery(1, 0, &decoded, 0);
    // The groups only add brackets around the leaf, so finding its condition shows that the
    // generator reached the innermost level.
    EXPECT_NE(query.find("scgClientName(id)  = N'web01'"), std::string::npos);
}

// The members the database's query selects for `user`, through the preview
// of AppSCGHandleReq.
std::string preview(const App::SCGRuleGroup& rule, int user) {
    App::PerformClientGroupReq request;
    auto* info =
        request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    info->setObjectAccessor(App::ClientGroupInfoFields::scgRule, rule);
    std::string text;
    request.serialize(text, true);
    SprocWrapper<AppSCGHandleReq, AppSCGHandleReq_t> procedure("test", nullptr);
    // The operation is an argument of the procedure here; the request itself carries no
    // operationType.
    procedure.getCursor()->setValues(user, 6, text.c_str(), "");
    std::string xml;
    // This has to be EXPECT and not ASSERT, since a fatal assertion returns without a value and
    // this function returns a string.
    EXPECT_EQ(procedure.getXMLFromCursor(xml, nullptr, false, true), 0);
    App::PerformClientGroupResp response;
    // An answer of another type is returned as text, so the comparison in the test fails and
    // prints what came back.
    if (response.unserialize(xml) != 0) return "answer: " + xml;
    auto* members =
        response.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo)
            ->getlistobject<KzEntities::ClientEntity>(App::ClientGroupInfoFields::associatedClients, true);
    std::string ids;
    // A blank follows each id, so two members read "3 4 " and no members read as an empty string.
    // The order is that of the answer.
    for (auto& member : *members)
        ids += std::to_string(member.getint64(KzEntities::ClientEntityFields::clientId)) + " ";
    return ids;
}

TEST_F(SmartGroupQuery, TheDatabaseQuerySelectsTheMatchingClientsInView) {
    // This client adds the 7 to the expected lists, among them the Windows ones.
    seedClient(7, "dave-pc").os(2);
    App::SCGRuleValueList list;
    list.setlistint64(App::SCGRuleValueListFields::values, {20, 21});
    std::string listXml;
    list.serialize(listXml, true);
    // The lists can be checked against each other: group 20 gives 3 and 4, and the list of 20 and
    // 21 adds 5. In the OR case Windows brings 5, 6 and 7, and the name web02 brings 4.
    const struct {
        const char* what;
        App::SCGRuleGroup rule;
        int user;
        std::string members;
    } cases[] = {
        {"a name with a wildcard", leaf(1, 14, "web"), 1, "3 4 "},
        {"a quoted name", leaf(1, 12, "o'brien"), 1, "6 "},
        {"an agent", leaf(4, 12, "oracle"), 1, "3 "},
        {"no agent of the name", leaf(4, 13, "SQL Server"), 1, "3 4 6 7 "},
        {"release range", leaf(7, 106, "10", "13"), 1, "3 4 5 "},
        {"in a group", leaf(5, 100, "20"), 1, "3 4 "},
        {"in a group list", leaf(6, 108, listXml), 1, "3 4 5 "},
        {"either", group(1, {leaf(3, 12, "Windows"), leaf(1, 12, "web02")}), 1, "4 5 6 7 "},
        {"only what dave sees: the client he owns", leaf(3, 12, "Windows"), 13, "7 "},
    };
    for (const auto& c : cases) EXPECT_EQ(preview(c.rule, c.user), c.members) << c.what;
}

TEST_F(SmartGroupQuery, TheDatabaseGeneratorAnswersItsExitCodes) {
    const struct {
        std::string xml;
        // 0 means a query was generated, 1 that the text is no XML, 2 that the generator refused
        // the rule, and 3 that the XML has another root element.
        int exitCode;
    } cases[] = {
        {"<App_SCGRuleGroup propId=\"1\"><rule filter=\"12\" value=\"x\" /></App_SCGRuleGroup>", 0},
        {"<App_SCGRule filter=\"12\" />", 3},
        {"not xml", 1},
        {"<App_SCGRuleGroup propId=\"7\"><rule filter=\"100\" value=\"1;\" /></App_SCGRuleGroup>", 2},
    };
    for (const auto& c : cases) {
        SprocWrapper<APPSCGV2GenerateQuery, APPSCGV2GenerateQuery_t> procedure("test", nullptr);
        procedure.getCursor()->setValues(c.xml.c_str());
        // The row must be fetched before o_exitCode is read, so a failed fetch ends the test here.
        ASSERT_EQ(getOneRow(procedure.getCursor(), false, -1, 0), 0);
        EXPECT_EQ(procedure.getCursor()->getDataPtr()->o_exitCode, c.exitCode) << c.xml;
    }
}

}  // namespace smart_group_query_test
