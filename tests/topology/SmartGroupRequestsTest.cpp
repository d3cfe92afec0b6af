// The smart-group side of the client-group requests called on the library:
// the changed-rule checks of an update, the dependency rows, and the refresh
// with its alerts.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/msg/GenericResponse.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"
#include "topology/TopologyHandlers.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace smart_group_requests_test {

using each_read_denied::expectEachReadDenied;

// Builds a smart-group request of the given kind for one group. A null ruleXml gives a request
// with no rule object at all, which the tests for a missing rule and for a rule's removal rely on.
App::PerformClientGroupReq update(long long kind, long long groupId, const char* ruleXml) {
    App::PerformClientGroupReq req;
    req.setint64(App::PerformClientGroupReqFields::operationType, kind);
    auto* info = req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
        ->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, groupId);
    // The flag is set whatever the group is in the database, so sending this for the manual group
    // 20 asks for it to become a smart one.
    info->setint64(App::ClientGroupInfoFields::isSmartClientGroup, 1);
    if (!ruleXml) return req;
    App::SCGRuleGroup rule;
    // A rule text that does not decode is reported but does not stop the helper, because ASSERT
    // cannot be used in a function that returns a value.
    EXPECT_EQ(rule.unserialize(ruleXml), 0);
    info->setObjectAccessor(App::ClientGroupInfoFields::scgRule, rule);
    return req;
}

// One rule on property 5 that has a comparison but no value. Its two uses expect the update to end
// before a new rule is stored, so it only has to differ from the rule the group already has.
const char* kGroupRule =
    "<App_SCGRuleGroup op=\"1\"><rules><rule propId=\"5\"><rule filter=\"100\" /></rule></rules></App_SCGRuleGroup>";

// A rule naming groups 20 and 23.
const char* kTwoGroupsRule =
    "<App_SCGRuleGroup op=\"1\"><rules><rule propId=\"5\" value=\"20\"><rule filter=\"100\" value=\"20\" "
    "/></rule></rules><rules><rule propId=\"5\" value=\"23\"><rule filter=\"100\" value=\"23\" /></rule></rules>"
    "</App_SCGRuleGroup>";

// Both helpers send a request straight to the library's handler and differ in what they keep: run
// gives the two codes for a short comparison, while answerOf gives the whole answer as text for
// the tests that also compare changed rows.
class SmartGroupRequests : public ClientGroupFixture {
protected:
    // The status and the answer's code.
    std::pair<int, long> run(App::PerformClientGroupReq req, long user = 1) {
        // The manager is a reference obtained through this object, so it has to stay in scope
        // until the call has returned. Each request gets a new one, and only the database carries
        // state from one request to the next.
        WholeApp whole;
        TopologyHandlers& manager = TopologyHandlers::of(whole.app());
        std::string xml;
        req.serialize(xml, true);
        // The xml string works both ways: it goes in as the serialized request and comes back
        // holding the answer, so it must not be read as the request after this call.
        const int status = manager.scgHandleRequest(user, 0, xml, req, nullptr);
        App::GenericResp generic;
        // An answer that does not decode as a generic response, such as the list of members after
        // a successful update, counts as code 0. The pair {0, 0} therefore covers both a generic
        // answer without an error and an answer of another type.
        const long code = generic.unserialize(xml) == 0 ? genericResponseCode(generic, nullptr) : 0;
        return {status, code};
    }

    // The answer to `req` sent by `user`, as text.
    std::string answerOf(App::PerformClientGroupReq req, long user = 1) {
        // The request is taken by value because the handler may amend the object it is given, as
        // it does when it fills in a scope. The caller's copy stays as it was.
        WholeApp whole;
        std::string xml;
        req.serialize(xml, true);
        const int status = TopologyHandlers::of(whole.app()).scgHandleRequest(user, 0, xml, req, nullptr);
        return xmlAnswerText(status, xml);
    }
};

// A rule counts as changed when the query generated from it differs from the stored one, so the
// test first has to bring real query texts into the database.
TEST_F(SmartGroupRequests, AnUpdateChecksOnlyAChangedRule) {
    App::SCGRuleGroup windows;
    // Checks that the shared rule text decodes at all, so a broken constant stops the test here
    // and not as a confusing outcome further down.
    ASSERT_EQ(windows.unserialize(kWindowsRule), 0);
    // The stored query of the plan group becomes the one its rule gives.
    App::PerformClientGroupReq first = update(2, 21, kWindowsRule);
    ASSERT_EQ(run(first), (std::pair<int, long>{0, 0}));
    const std::vector<std::string> query = column("SELECT ruleQuery FROM App_SCGRule WHERE scgId = 21");
    // Group 22 now holds exactly the query that the Windows rule generates. Without this step the
    // first case would count as a change to a plan group and be refused like the second.
    sql("UPDATE App_SCGRule SET ruleQuery = ?1 WHERE scgId = 22", {query[0]});
    // The Windows rule selects clients 5 and 6, so the update has also refreshed the members of
    // group 21, which began with client 5 alone.
    EXPECT_EQ(members(21), (std::vector<std::string>{"5", "6"}));
    const struct {
        const char* what;
        App::PerformClientGroupReq req;
        long user;
        // The status of the call, then the code within the answer. The two can differ: the
        // unhandled kind returns status 0 and reports its refusal only through code 2 in the
        // answer.
        std::pair<int, long> outcome;
        const char* unreadable = nullptr;  // a table that cannot be read
    } cases[] = {
        {"an unchanged rule of a plan group skips the checks", update(2, 22, kWindowsRule), 1, {0, 0}},
        {"a changed rule of a plan group is refused",
         update(2, 22, kGroupRule),
         1,
         {Msg::GUIMSG_CANNOT_EDIT_PLAN_SCG, Msg::GUIMSG_CANNOT_EDIT_PLAN_SCG}},
        {"a manual group becoming smart needs the right",
         update(2, 20, kWindowsRule),
         13,
         {Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION}},
        {"an unhandled kind", update(7, 20, kWindowsRule), 1, {0, 2}},
        {"whether the group is a plan's cannot be read", update(2, 20, kWindowsRule), 1, {1, 1}, "App_PlanEntityAssoc"},
    };
    // The cases run one after the other on the same rows, with nothing restored in between, so a
    // new case has to allow for what the earlier ones left behind.
    for (const auto& c : cases) {
        // The optional ties the read fault to one pass of the loop. It is set up before the
        // request is sent and ends with the pass, so the next case can read the table again.
        std::optional<FailingRead> unread;
        if (c.unreadable) unread.emplace(c.unreadable, FailingRead::kNoTable);
        EXPECT_EQ(run(c.req, c.user), c.outcome) << c.what;
    }
}

TEST_F(SmartGroupRequests, AGroupWithoutItsCreatorTakesNoNewRule) {
    // Removing this row is what makes the creator of group 21 count as deleted. The group and its
    // stored rule stay in place.
    sql("DELETE FROM UMEntityCreators WHERE id1 = 21 AND type2 = 0");
    const std::vector<std::string> query = column("SELECT ruleQuery FROM App_SCGRule WHERE scgId = 21");
    // An update only refreshes the group and is answered so; the rule stays.
    EXPECT_EQ(run(update(2, 21, kGroupRule)), (std::pair<int, long>{Msg::GUIMSG_CLIENTGROUP_CREATOR_DELETED_ADD, 1}));
    // The query is compared with the one read before the update, which shows that the rule sent in
    // the request was not stored although the group itself was refreshed.
    EXPECT_EQ(column("SELECT ruleQuery FROM App_SCGRule WHERE scgId = 21"), query);
    // The same update whole, with each of its reads denied in turn: a creator
    // that cannot be read reads as deleted, a refresh that fails answers the
    // database error, a name that cannot be read leaves it empty.
    const std::string kRefused = R"(answer: xml, result 587204662
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="Cannot add new clients since the creator of client group[Windows] has been deleted and all associated clients has been removed." />
rows: none
records: none
)";
    // Each entry gives a first read, a last read and the outcome they share. Number 0 is the run
    // with no read denied, so {0, 1} says that losing the first read changes nothing: the creator
    // already counts as deleted. Reads 2 to 10 belong to the refresh, and read 11 supplies the
    // group name, which is why the brackets in its message are empty.
    expectEachReadDenied("an update of a group without its creator",
                         [&] { return answerOf(update(2, 21, kGroupRule)); },
                         {{0, 1, kRefused},
                          {2, 10, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="Database Error: Could not process the request" />
rows: none
records: none
)"},
                          {11, 11, R"(answer: xml, result 587204662
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="Cannot add new clients since the creator of client group[] has been deleted and all associated clients has been removed." />
rows: none
records: none
)"}});
}

TEST_F(SmartGroupRequests, DependenciesFollowTheGroupsTheRuleNames) {
    const char* twice = kTwoGroupsRule;
    // The rule joins its two conditions with OR, so a client in either group qualifies, and each
    // group it names should leave one dependency row owned by group 21.
    ASSERT_EQ(run(update(2, 21, twice)), (std::pair<int, long>{0, 0}));
    EXPECT_EQ(column("SELECT associatedGrpId FROM App_SCGClientGroupDependency WHERE ownerGrpId = 21 ORDER BY 1"),
              (std::vector<std::string>{"20", "23"}));
    // Clients 3 and 4 come from group 20. Group 23 adds no member here and yet has its dependency
    // row, so the rows follow the text of the rule and not the clients it selects.
    EXPECT_EQ(members(21), (std::vector<std::string>{"3", "4"}));
    // Going back to a rule that names no group must delete the earlier rows as well. An update
    // that only added dependencies would pass the checks above and fail on the next one.
    ASSERT_EQ(run(update(2, 21, kWindowsRule)), (std::pair<int, long>{0, 0}));
    EXPECT_TRUE(column("SELECT 1 FROM App_SCGClientGroupDependency WHERE ownerGrpId = 21").empty());
}

// A rule on the group-list property (6): its value's list names the groups
// it depends on; a value that is no list names none.
std::string groupListRule(const std::string& value) {
    App::SCGRuleGroup node;
    node.setint64(App::SCGRuleGroupFields::propId, 6);
    // The value stands twice, on the node and on its inner rule, in the same way as in
    // kTwoGroupsRule.
    node.setstring(App::SCGRuleGroupFields::value, value);
    auto* rule = node.getObjectAccessor<App::SCGRule>(true, App::SCGRuleGroupFields::rule);
    rule->setint64(App::SCGRuleFields::filter, 108);
    rule->setstring(App::SCGRuleFields::value, value);
    App::SCGGroupRuleWraper slot;
    slot.setObjectAccessor(App::SCGGroupRuleWraperFields::rule, node);
    App::SCGRuleGroup top;
    // With a single child the joiner never shows: the expected queries hold one condition inside
    // the group's brackets and no OR.
    top.setint64(App::SCGRuleGroupFields::op, 1);
    top.setlistobject(App::SCGRuleGroupFields::rules, std::vector<App::SCGGroupRuleWraper>{slot});
    std::string xml;
    top.serialize(xml, true);
    return xml;
}

// The two cases differ only in the value. A proper list gives members and two dependency rows. The
// text "20,23" is still stored and its query still runs, but it selects no client, so client 5
// leaves the group, no dependency row appears and an error is logged.
TEST_F(SmartGroupRequests, AGroupListRuleDependsOnTheGroupsOfItsList) {
    App::SCGRuleValueList list;
    list.setlistint64(App::SCGRuleValueListFields::values, {20, 23});
    std::string listXml;
    // The list travels as XML text within the value of a rule that is itself serialized to XML.
    // That is why its angle brackets appear escaped in the stored ruleXml but plain in the
    // ruleQuery.
    list.serialize(listXml, true);
    const struct {
        const char* what;
        std::string rule;
        std::string outcome;
    } cases[] = {
        {"a list of groups 20 and 23", groupListRule(listXml), R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<App_PerformClientGroupResp>
  <clientGroupInfo isSmartClientGroup="1">
    <clientGroup clientGroupId="21" clientGroupName="Windows" />
    <associatedClients clientId="3" />
    <associatedClients clientId="4" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows:
- APP_ClientGroupAssoc clientGroupId=21 clientId=5
+ APP_ClientGroupAssoc clientGroupId=21 clientId=3
+ APP_ClientGroupAssoc clientGroupId=21 clientId=4
+ App_SCGClientGroupDependency associatedGrpId=20 ownerGrpId=21
+ App_SCGClientGroupDependency associatedGrpId=23 ownerGrpId=21
- App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=stored ownerId=1 created=0 modified=0 flag=0
+ App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="1"><rules><rule rules="" propId="6" value="&lt;App_SCGRuleValueList&gt;&lt;values&gt;20&lt;/values&gt;&lt;values&gt;23&lt;/values&gt;&lt;/App_SCGRuleValueList&gt;"><rule filter="108" value="&lt;App_SCGRuleValueList&gt;&lt;values&gt;20&lt;/values&gt;&lt;values&gt;23&lt;/values&gt;&lt;/App_SCGRuleValueList&gt;" /></rule></rules></App_SCGRuleGroup> ruleQuery=select id from app_client where (id != 1) and ( (  (scgClientInGroupList(id,  '=', '<App_SCGRuleValueList><values>20</values><values>23</values></App_SCGRuleValueList>' ) = 1) )  ) ownerId=1 created=0 modified=<time> flag=0
records: none
)"},
        {"a value that is no list", groupListRule("20,23"), R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<App_PerformClientGroupResp>
  <clientGroupInfo isSmartClientGroup="1" associatedClients="">
    <clientGroup clientGroupId="21" clientGroupName="Windows" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows:
- APP_ClientGroupAssoc clientGroupId=21 clientId=5
- App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=stored ownerId=1 created=0 modified=0 flag=0
+ App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="1"><rules><rule rules="" propId="6" value="20,23"><rule filter="108" value="20,23" /></rule></rules></App_SCGRuleGroup> ruleQuery=select id from app_client where (id != 1) and ( (  (scgClientInGroupList(id,  '=', '20,23' ) = 1) )  ) ownerId=1 created=0 modified=<time> flag=0
records: none
log:
error getAssociatedGroupsList: Error. Failed to unserialize App::SCGRuleValueList XML object. PropID[6] XML[20,23]
)"},
    };
    for (const auto& c : cases) {
        // Taken before the request so that the second case starts from the original rule and
        // members of group 21 again. Its expected text lists the stored Windows rule as the
        // removed row, which holds only if the first case has been undone.
        const SavedRows saved;
        // The outcome reports differences, so this snapshot has to come before the request, and
        // the one it is compared with has to come before the rows are restored.
        const RowSnapshot before = RowSnapshot::take();
        const std::string answer = answerOf(update(2, 21, c.rule.c_str()));
        EXPECT_EQ(outcomeText(answer, before.changesTo(RowSnapshot::take())), c.outcome) << c.what;
        saved.restore();
    }
}

// The refresh runs twice. The first run brings new members into both groups and raises an alert
// for each, and the second finds the members already right and must raise none.
TEST_F(SmartGroupRequests, TheRefreshRaisesAnAlertForAGroupWhoseMembersChanged) {
    WholeApp whole;
    TopologyHandlers& manager = TopologyHandlers::of(whole.app());
    ASSERT_EQ(manager.refreshSmartClientGroupLists(), 0);
    // Group 21 gains o'brien; the plan group's owner alice sees 5 and 6.
    EXPECT_EQ(members(21), (std::vector<std::string>{"5", "6"}));
    // One alert is expected for each group that gained members, however many clients it gained:
    // group 22 takes in two clients and still has a single alert.
    EXPECT_EQ(column("SELECT clientGroupId FROM EvAlerts WHERE alertType = 59 ORDER BY clientGroupId"),
              (std::vector<std::string>{"21", "22"}));
    const std::vector<std::string> comments = column("SELECT text FROM EvAlertComments ORDER BY rowid");
    ASSERT_FALSE(comments.empty());
    // The alerts of the first run are cleared so that a row found after the second run can only
    // come from that run.
    sql("DELETE FROM EvAlerts");
    ASSERT_EQ(manager.refreshSmartClientGroupLists(), 0);
    EXPECT_TRUE(column("SELECT 1 FROM EvAlerts").empty());
}

// The refresh of every smart group with each of its reads denied: a read
// of an association procedure or of the refresh ends it with its status,
// the refresh's own reads as they left it.
TEST_F(SmartGroupRequests, ARefreshWithEachReadDenied) {
    WholeApp whole;
    TopologyHandlers& manager = TopologyHandlers::of(whole.app());
    // The lambda reports just the status of the refresh. The rows and records in the expected
    // texts are added by runWithReadDenied, which is why the text ends with a line break.
    const auto answer = [&] { return "result " + std::to_string(manager.refreshSmartClientGroupLists()) + "\n"; };
    // Spreads each outcome over the read numbers listed with it, giving one entry per read. With
    // reads 1 to 23 denied nothing is written. From 24 on the new members are already in place and
    // only the alerts are lost. In the full run group 22 gains clients 5 and 6, and its alert
    // names both in one argument, "db01,o'brien".
    const std::map<int, std::string> expected = byRead({
        {{0}, R"(result 0
rows:
+ APP_ClientGroupAssoc clientGroupId=21 clientId=6
+ APP_ClientGroupAssoc clientGroupId=22 clientId=5
+ APP_ClientGroupAssoc clientGroupId=22 clientId=6
records:
alert alertType=59 alertCriteria=16 clientGroupId=21 comments=Clients added by the rules of the smart client group: 
  eventMessageId=0x4A00003F commentMessageId=0x550004E4 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x550004E4 argumentType=11 sequence=1 text=o'brien
alert alertType=59 alertCriteria=16 clientGroupId=22 comments=Clients added by the rules of the smart client group: 
  eventMessageId=0x4A00003F commentMessageId=0x550004E4 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x550004E4 argumentType=11 sequence=1 text=db01,o'brien
)"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, R"(result -1
rows: none
records: none
)"},
        {{24, 25, 26, 27}, R"(result -1
rows:
+ APP_ClientGroupAssoc clientGroupId=21 clientId=6
+ APP_ClientGroupAssoc clientGroupId=22 clientId=5
+ APP_ClientGroupAssoc clientGroupId=22 clientId=6
records: none
)"},
    });
    const SavedRows saved;
    // Run 0 denies nothing and just counts the reads. A refresh that reads more or less often
    // fails here first, which is the sign that the read numbers in the map above have to be worked
    // out again.
    EXPECT_EQ(runWithReadDenied(0, answer).reads, 27);
    for (const auto& [nth, outcome] : expected) {
        // Restoring comes before each run and not after it, because the counting run above has
        // already added members. Without this the run for entry 0 would find nothing left to
        // change.
        saved.restore();
        EXPECT_EQ(runWithReadDenied(nth, answer).outcome, outcome) << "read " << nth << " denied";
    }
}

// A kind-8 request of a smart group without a scope takes one from its
// owner: the user it names, else the user group; a scope it holds stays.
TEST_F(SmartGroupRequests, AGroupWithoutAScopeTakesItsOwnerAsScope) {
    struct Owner {
        // A part that is not set is left out of the owner altogether, so a case can name a user, a
        // user group, both or neither.
        std::optional<long long> user, userGroup;
        // The default lets the cases that start without a scope leave this member out of their
        // initializer.
        std::optional<long long> scopeUser{};  // a scope already given
    };
    const struct {
        const char* what;
        Owner owner;
        // The same in all five cases: no request has a rule, so each is answered with status 0 and
        // error code 1 and changes no row. What tells the cases apart is the request text below.
        std::string outcome;
        // The request object as the handler leaves it. An owner user 10 becomes a scope entity of
        // type 13 with userId 10, and an owner user group 4 becomes type 15 with userId 4, so the
        // group's id also goes into the userId field. An owner naming neither leaves the scope
        // list present but empty.
        std::string request;
    } cases[] = {
        {"an owner user",
         {10, {}},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<App_GenericResp errorCode="1" errorMessage="The request has no rule." />
rows: none
records: none
)",
         R"(<App_PerformClientGroupReq operationType="8">
  <clientGroupInfo isSmartClientGroup="1">
    <clientGroup clientGroupId="21" />
    <owner>
      <user>
        <user id="10" />
      </user>
    </owner>
    <scope>
      <entity entityType="13" userId="10" />
    </scope>
  </clientGroupInfo>
</App_PerformClientGroupReq>
)"},
        {"an owner user group",
         {{}, 4},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<App_GenericResp errorCode="1" errorMessage="The request has no rule." />
rows: none
records: none
)",
         R"(<App_PerformClientGroupReq operationType="8">
  <clientGroupInfo isSmartClientGroup="1">
    <clientGroup clientGroupId="21" />
    <owner>
      <userGroup userGroupId="4" />
    </owner>
    <scope>
      <entity entityType="15" userId="4" />
    </scope>
  </clientGroupInfo>
</App_PerformClientGroupReq>
)"},
        {"a user and a user group: the user",
         {10, 4},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<App_GenericResp errorCode="1" errorMessage="The request has no rule." />
rows: none
records: none
)",
         R"(<App_PerformClientGroupReq operationType="8">
  <clientGroupInfo isSmartClientGroup="1">
    <clientGroup clientGroupId="21" />
    <owner>
      <user>
        <user id="10" />
      </user>
      <userGroup userGroupId="4" />
    </owner>
    <scope>
      <entity entityType="13" userId="10" />
    </scope>
  </clientGroupInfo>
</App_PerformClientGroupReq>
)"},
        {"an owner naming neither",
         {{}, {}},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<App_GenericResp errorCode="1" errorMessage="The request has no rule." />
rows: none
records: none
)",
         R"(<App_PerformClientGroupReq operationType="8">
  <clientGroupInfo isSmartClientGroup="1" scope="">
    <clientGroup clientGroupId="21" />
    <owner />
  </clientGroupInfo>
</App_PerformClientGroupReq>
)"},
        {"a scope already given stays",
         {10, 4, 13},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<App_GenericResp errorCode="1" errorMessage="The request has no rule." />
rows: none
records: none
)",
         R"(<App_PerformClientGroupReq operationType="8">
  <clientGroupInfo isSmartClientGroup="1">
    <clientGroup clientGroupId="21" />
    <owner>
      <user>
        <user id="10" />
      </user>
      <userGroup userGroupId="4" />
    </owner>
    <scope>
      <entity entityType="13" userId="13" />
    </scope>
  </clientGroupInfo>
</App_PerformClientGroupReq>
)"},
    };
    for (const auto& c : cases) {
        App::PerformClientGroupReq req;
        req.setint64(App::PerformClientGroupReqFields::operationType, 8);
        auto* info =
            req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
        info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
            ->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, 21);
        info->setint64(App::ClientGroupInfoFields::isSmartClientGroup, 1);
        // The owner object is made even when neither part is set, so the fourth case sends an
        // empty owner element and not a request without an owner.
        auto* owner = info->getObjectAccessor<App::CreateAsAccountInfo>(true, App::ClientGroupInfoFields::owner);
        // A user sits one object deeper than a user group: the owner's user field holds a
        // Record72, whose own user field holds the entity with the id.
        if (c.owner.user)
            owner->getObjectAccessor<KzEntities::Record72>(true, App::CreateAsAccountInfoFields::user)
                ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::Record72Fields::user)
                ->setint64(KzEntities::UserEntityFields::id, *c.owner.user);
        if (c.owner.userGroup)
            owner->getObjectAccessor<KzEntities::UserGroupEntity>(true, App::CreateAsAccountInfoFields::userGroup)
                ->setint64(KzEntities::UserGroupEntityFields::userGroupId, *c.owner.userGroup);
        // The scope names user 13 while the owner is user 10, so a handler that replaced the given
        // scope would show up in the request text.
        if (c.owner.scopeUser) {
            App::SCGScopeEntity given;
            auto* entity = given.getObjectAccessor<KzEntities::GenericEntity>(true, App::SCGScopeEntityFields::entity);
            entity->setint64(KzEntities::GenericEntityFields::entityType, 13);
            entity->setint64(KzEntities::GenericEntityFields::userId, *c.owner.scopeUser);
            // The scope is a list field, so even a single entity has to be wrapped in a vector.
            info->setlistobject(App::ClientGroupInfoFields::scope, std::vector<App::SCGScopeEntity>{given});
        }
        WholeApp whole;
        std::string xml;
        req.serialize(xml, true);
        const RowSnapshot before = RowSnapshot::take();
        // The handler is called directly and not through answerOf, because that helper works on a
        // copy of the request and the changes made to it would be lost.
        const int status = TopologyHandlers::of(whole.app()).scgHandleRequest(1, 0, xml, req, nullptr);
        EXPECT_EQ(outcomeText(xmlAnswerText(status, xml), before.changesTo(RowSnapshot::take())), c.outcome) << c.what;
        std::string amended;
        // Serialized again only after the call, into a string of its own, since xml holds the
        // answer by now.
        req.serialize(amended, true);
        EXPECT_EQ(xmlLines(amended), c.request) << c.what;
    }
}

// A create or an update without a rule is answered at once, nothing run.
TEST_F(SmartGroupRequests, ACreateOrAnUpdateWithoutARuleChangesNothing) {
    // Both kinds expect error code 0 with an empty message, so a missing rule is not reported as
    // an error here. The kind-8 requests above answer the same lack with code 1 and a message.
    for (long long kind : {1, 2}) {
        App::PerformClientGroupReq req = update(kind, 21, nullptr);
        WholeApp whole;
        std::string xml;
        req.serialize(xml, true);
        // The snapshot is what proves that nothing was written, as the answer alone looks like
        // that of a request that did its work.
        const RowSnapshot before = RowSnapshot::take();
        const int status = TopologyHandlers::of(whole.app()).scgHandleRequest(1, 0, xml, req, nullptr);
        EXPECT_EQ(outcomeText(xmlAnswerText(status, xml), before.changesTo(RowSnapshot::take())),
                  R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="" />
rows: none
records: none
)") << "kind "
    << kind;
    }
}

// A rule's removal: the rule deleted, the group made a manual one and the
// groups it depended on let go; a delete that fails answers the database
// error and keeps the rule; dependencies that cannot be let go answer their
// failure (called without a transaction, the procedure's own writes stay:
// the group deletion that sends it holds them in its own).
TEST_F(SmartGroupRequests, ARuleRemovalAndItsFailingWrites) {
    // Gives group 21 a dependency on group 20, so that the removal has a row to let go and the
    // third case has a delete that can fail.
    sql("INSERT INTO App_SCGClientGroupDependency (associatedGrpId, ownerGrpId) VALUES (20, 21)");
    const struct {
        const char* what;
        const char* failingTable;  // nullptr: none fails
        // The three texts show the order of the writes. When the rule's delete fails nothing has
        // changed yet. When the dependencies fail, the rule is already gone and the group's flag
        // has already turned from 1 to 0. The members of the group are untouched in each case, as
        // no association row is listed.
        std::string outcome;
    } cases[] = {
        {"the rule removed", nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<App_GenericResp errorCode="0" errorMessage="" />
rows:
- APP_ClientGroup id=21 name=Windows description=NULL flag=1 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=21 name=Windows description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
- App_SCGClientGroupDependency associatedGrpId=20 ownerGrpId=21
- App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=stored ownerId=1 created=0 modified=0 flag=0
records: none
)"},
        {"its delete fails", "App_SCGRule", R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
error scgHandleRequest: AppSCGHandleReqProc failed to execute.
)"},
        {"the dependencies cannot be let go", "App_SCGClientGroupDependency", R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="2" errorMessage="Database Error: Could not process the request" />
rows:
- APP_ClientGroup id=21 name=Windows description=NULL flag=1 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=21 name=Windows description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
- App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=stored ownerId=1 created=0 modified=0 flag=0
records: none
)"},
    };
    for (const auto& c : cases) {
        const SavedRows saved;
        std::optional<FailingWrite> failing;
        // The fault is set up only for the cases that name a table, and it has to be in place
        // before the request is sent.
        if (c.failingTable) failing.emplace(c.failingTable, 1);
        const RowSnapshot before = RowSnapshot::take();
        const std::string answer = answerOf(update(3, 21, nullptr));
        // Lifted before the rows are put back, since restoring may have to write the very table
        // whose writes were made to fail.
        failing.reset();
        EXPECT_EQ(outcomeText(answer, before.changesTo(RowSnapshot::take())), c.outcome) << c.what;
        saved.restore();
    }
}

// An update that changes the rule of group 21 to one naming two groups, with
// each of its reads denied in turn.
TEST_F(SmartGroupRequests, AnUpdateWithEachReadDenied) {
    // The outcome of a read denied before anything was written: the database error with code 1,
    // and the old rule and members still in place.
    const std::string kOutcome1 = R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
)";
    // The outcome of a read denied once the new rule and its members are written but before any
    // dependency row is. Client 5 has made way for 3 and 4, and the answer carries error code 2,
    // unlike the code 1 of the outcome above.
    const std::string kOutcome2 = R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="2" errorMessage="Database Error: Could not process the request" />
rows:
- APP_ClientGroupAssoc clientGroupId=21 clientId=5
+ APP_ClientGroupAssoc clientGroupId=21 clientId=3
+ APP_ClientGroupAssoc clientGroupId=21 clientId=4
- App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=stored ownerId=1 created=0 modified=0 flag=0
+ App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="1"><rules><rule rules="" propId="5" value="20"><rule filter="100" value="20" /></rule></rules><rules><rule rules="" propId="5" value="23"><rule filter="100" value="23" /></rule></rules></App_SCGRuleGroup> ruleQuery=select id from app_client where (id != 1) and ( (  (scgClientGroups(id,  '=', '20' ) = 1)  OR  (scgClientGroups(id,  '=', '23' ) = 1) )  ) ownerId=1 created=0 modified=<time> flag=0
records: none
)";
    // The entries follow the update from its first read to its last. With read 1 denied the
    // creator counts as deleted, so the group is only refreshed by its old rule and gains client
    // 6. Reads 2 to 22 end the update with nothing written. From read 23 on the rule and members
    // are stored, and the entries differ in which of the dependency rows for groups 20 and 23 were
    // added. A change in the number or order of the reads moves these ranges.
    expectEachReadDenied("smart-group update", [&] { return answerOf(update(2, 21, kTwoGroupsRule)); },
                         {{0, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<App_PerformClientGroupResp>
  <clientGroupInfo isSmartClientGroup="1">
    <clientGroup clientGroupId="21" clientGroupName="Windows" />
    <associatedClients clientId="3" />
    <associatedClients clientId="4" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows:
- APP_ClientGroupAssoc clientGroupId=21 clientId=5
+ APP_ClientGroupAssoc clientGroupId=21 clientId=3
+ APP_ClientGroupAssoc clientGroupId=21 clientId=4
+ App_SCGClientGroupDependency associatedGrpId=20 ownerGrpId=21
+ App_SCGClientGroupDependency associatedGrpId=23 ownerGrpId=21
- App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=stored ownerId=1 created=0 modified=0 flag=0
+ App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="1"><rules><rule rules="" propId="5" value="20"><rule filter="100" value="20" /></rule></rules><rules><rule rules="" propId="5" value="23"><rule filter="100" value="23" /></rule></rules></App_SCGRuleGroup> ruleQuery=select id from app_client where (id != 1) and ( (  (scgClientGroups(id,  '=', '20' ) = 1)  OR  (scgClientGroups(id,  '=', '23' ) = 1) )  ) ownerId=1 created=0 modified=<time> flag=0
records: none
)"},
                          {1, 1, R"(answer: xml, result 587204662
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="Cannot add new clients since the creator of client group[Windows] has been deleted and all associated clients has been removed." />
rows:
+ APP_ClientGroupAssoc clientGroupId=21 clientId=6
records: none
)"},
                          {2, 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="2" errorMessage="Rule query Generation returned error" />
rows: none
records: none
)"},
                          {4, 4, R"(answer: xml, result 2
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
)"},
                          {5, 5, R"(answer: xml, result 587204438
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204438" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)"},
                          {6, 8, kOutcome1},
                          {9, 10, R"(answer: xml, result 1
<?xml version='1.0' encoding='utf-8' ?>
<App_GenericResp errorCode="2" errorMessage="Generation of Rule Query Failed" />
rows: none
records: none
)"},
                          {11, 22, kOutcome1},
                          {23, 23, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows:
- APP_ClientGroupAssoc clientGroupId=21 clientId=5
+ APP_ClientGroupAssoc clientGroupId=21 clientId=3
+ APP_ClientGroupAssoc clientGroupId=21 clientId=4
- App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=stored ownerId=1 created=0 modified=0 flag=0
+ App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="1"><rules><rule rules="" propId="5" value="20"><rule filter="100" value="20" /></rule></rules><rules><rule rules="" propId="5" value="23"><rule filter="100" value="23" /></rule></rules></App_SCGRuleGroup> ruleQuery=select id from app_client where (id != 1) and ( (  (scgClientGroups(id,  '=', '20' ) = 1)  OR  (scgClientGroups(id,  '=', '23' ) = 1) )  ) ownerId=1 created=0 modified=<time> flag=0
records: none
)"},
                          {24, 24, kOutcome2},
                          {25, 25, R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<App_PerformClientGroupResp>
  <clientGroupInfo isSmartClientGroup="1">
    <clientGroup clientGroupId="21" clientGroupName="Windows" />
    <associatedClients clientId="3" />
    <associatedClients clientId="4" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows:
- APP_ClientGroupAssoc clientGroupId=21 clientId=5
+ APP_ClientGroupAssoc clientGroupId=21 clientId=3
+ APP_ClientGroupAssoc clientGroupId=21 clientId=4
+ App_SCGClientGroupDependency associatedGrpId=23 ownerGrpId=21
- App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=stored ownerId=1 created=0 modified=0 flag=0
+ App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="1"><rules><rule rules="" propId="5" value="20"><rule filter="100" value="20" /></rule></rules><rules><rule rules="" propId="5" value="23"><rule filter="100" value="23" /></rule></rules></App_SCGRuleGroup> ruleQuery=select id from app_client where (id != 1) and ( (  (scgClientGroups(id,  '=', '20' ) = 1)  OR  (scgClientGroups(id,  '=', '23' ) = 1) )  ) ownerId=1 created=0 modified=<time> flag=0
records: none
)"},
                          {26, 26, R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<App_PerformClientGroupResp>
  <clientGroupInfo isSmartClientGroup="1">
    <clientGroup clientGroupId="21" clientGroupName="Windows" />
    <associatedClients clientId="3" />
    <associatedClients clientId="4" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows:
- APP_ClientGroupAssoc clientGroupId=21 clientId=5
+ APP_ClientGroupAssoc clientGroupId=21 clientId=3
+ APP_ClientGroupAssoc clientGroupId=21 clientId=4
+ App_SCGClientGroupDependency associatedGrpId=20 ownerGrpId=21
- App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=stored ownerId=1 created=0 modified=0 flag=0
+ App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="1"><rules><rule rules="" propId="5" value="20"><rule filter="100" value="20" /></rule></rules><rules><rule rules="" propId="5" value="23"><rule filter="100" value="23" /></rule></rules></App_SCGRuleGroup> ruleQuery=select id from app_client where (id != 1) and ( (  (scgClientGroups(id,  '=', '20' ) = 1)  OR  (scgClientGroups(id,  '=', '23' ) = 1) )  ) ownerId=1 created=0 modified=<time> flag=0
records: none
)"},
                          {27, 27, kOutcome2},
                          {28, 28, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="2" errorMessage="Database Error: Could not process the request" />
rows:
- APP_ClientGroupAssoc clientGroupId=21 clientId=5
+ APP_ClientGroupAssoc clientGroupId=21 clientId=3
+ APP_ClientGroupAssoc clientGroupId=21 clientId=4
+ App_SCGClientGroupDependency associatedGrpId=20 ownerGrpId=21
- App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=stored ownerId=1 created=0 modified=0 flag=0
+ App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="1"><rules><rule rules="" propId="5" value="20"><rule filter="100" value="20" /></rule></rules><rules><rule rules="" propId="5" value="23"><rule filter="100" value="23" /></rule></rules></App_SCGRuleGroup> ruleQuery=select id from app_client where (id != 1) and ( (  (scgClientGroups(id,  '=', '20' ) = 1)  OR  (scgClientGroups(id,  '=', '23' ) = 1) )  ) ownerId=1 created=0 modified=<time> flag=0
records: none
)"}});
}

}  // namespace smart_group_requests_test
