// Client groups created and changed through the client-group request:
// the row, the members by list operation, the creator, the refusals, and
// every failure leaving the rows as they were: a write that fails, a held
// lock, a process killed half way.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/msg/GenericResponse.h"
#include "platform/thread/KzThread.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"
#include "topology/TopologyHandlers.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace client_group_write_test {

// One client-group request in short form, which request() turns into the message. Tests fill it by
// position, so the order of the members is part of its use: {2, 20, "Web servers", "Renamed", {5},
// 1} reads operation 2, group 20, its name, the new name, the member list, the list operation. A
// member inserted before the end would shift the values in the case tables. Trailing members can
// be left out, as in {3, 20}, because each has a default.
struct Group {
    // 1 creates, 2 updates and 3 deletes, as the answers in the tests show. An update can end as a
    // creation too: with id 0 and a name no group has, the group is made and the answer is that of
    // a create.
    long long operation = 2;
    // 0 stands for a group not named by its number. A create sends it, and so does an update that
    // finds its group by name; when a number is given, it decides which group is meant even if the
    // name beside it is out of date.
    long long id = 0;
    // An empty name is not sent at all. Tests use that to name a group by its number alone, which
    // matters for the rights check, where the same request with and without the name is refused at
    // different points.
    std::string name{};
    // Optional because absent and empty are different requests. Absent leaves the field out, while
    // std::string() sends an empty new name; the rename test expects that empty one to leave the
    // group's name as it is.
    std::optional<std::string> newName{};
    std::vector<long long> clients{};
    // How the client list is to be applied to the members. Unset differs from 0: without an
    // operation the list replaces the members, while operation 0 changes nothing. The test of the
    // list operations goes through the values one by one.
    std::optional<long long> listOperation{};
    // Whether the request says the group is smart. Left unset the field is not sent; 0 asks for a
    // manual group, which is refused for the plan's and the company's smart groups.
    std::optional<long long> smart{};
};

// Carries over what the short form has set and leaves the other fields of the message out, since
// the handler treats an absent field differently from one holding 0 or an empty text. Tests that
// need more, such as flags, security or SQL settings, take the result and add to it through the
// same accessors before they send it.
App::PerformClientGroupReq request(const Group& g) {
    App::PerformClientGroupReq req;
    req.setint64(App::PerformClientGroupReqFields::operationType, g.operation);
    auto* info = req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    auto* entity =
        info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
    // The id is sent even when it is 0. In the read-denial test the echoed create shows this as
    // clientGroupId="0" beside the name.
    entity->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, g.id);
    if (!g.name.empty()) entity->setstring(KzEntities::ClientGroupEntityFields::clientGroupName, g.name);
    if (g.newName) entity->setstring(KzEntities::ClientGroupEntityFields::newName, *g.newName);
    // The members are first collected as entities carrying a client id and nothing else, since the
    // message takes the whole list in one call. Names and host names are not needed: the audit
    // texts show them filled in from the stored clients.
    std::vector<KzEntities::ClientEntity> list;
    for (long long client : g.clients) {
        KzEntities::ClientEntity member;
        member.setint64(KzEntities::ClientEntityFields::clientId, client);
        list.push_back(member);
    }
    // An empty list is left out of the message, not sent as an empty one. The case "operation 1
    // with an empty list" therefore sends the operation alone, and the expected result is still
    // that the members are removed.
    if (!g.clients.empty()) info->setlistobject(App::ClientGroupInfoFields::associatedClients, list);
    // Tests whether a value is present, not whether it is non-zero, so an operation of 0 does
    // reach the handler. Testing the value itself would turn the case "operation 0 changes
    // nothing" into a replacement of the members. The same holds for the smart flag on the next
    // line, where 0 is the request to turn a group manual.
    if (g.listOperation) info->setint64(App::ClientGroupInfoFields::associatedClientsOperationType, *g.listOperation);
    if (g.smart) info->setint64(App::ClientGroupInfoFields::isSmartClientGroup, *g.smart);
    return req;
}

class ClientGroupWrite : public ClientGroupFixture {
protected:
    // Sealing a password needs the passwords' key: made in the test's folder.
    void SetUp() override {
        // The base comes first because tempDir() belongs to the fixture it sets up. The key folder
        // is given through the environment, with 1 as the last argument so that a value already
        // set there is replaced for the length of the test.
        ClientGroupFixture::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
    }
    // Undoes SetUp in the opposite order. The environment belongs to the whole test process, so a
    // variable left set would hand the path of this test's folder to whichever test runs next.
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ClientGroupFixture::TearDown();
    }
    // Returns the answer undecoded, because a successful create answers with a different message
    // from an update or a deletion. Tests that expect a generic response use answer() instead.
    XmlAnswer call(const Group& g, uint32_t user = 1) { return send(request(g), user); }
    // `req` sent by `user` on the open session, the envelope naming `userName`.
    XmlAnswer send(const App::PerformClientGroupReq& req, uint32_t user = 1, const char* userName = "") {
        // Sends the request as the given user on the open session. The user number is what the
        // rights are checked for, while the user name is text for messages: the security test
        // passes a name with conversion characters and finds it again in the refusal.
        Envelope envelope;
        envelope->userId = user;
        envelope->browserSessionId = kOpenSession;
        // The name is passed as an argument of the fixed format "%s", so a name such as "%s%n" is
        // copied as it stands. snprintf cuts a name that is too long for the envelope's array and
        // ends it with a null character; sizeof gives the size of that array, which would not work
        // for a pointer.
        std::snprintf(envelope->userName, sizeof envelope->userName, "%s", userName);
        return callXml("manageClientGroup", req, envelope);
    }
    // Sends a request and takes its generic response apart into code and text, 0 being success.
    // The checks inside are EXPECT and not ASSERT because the method returns a value, and ASSERT
    // can only be used where returning nothing is allowed. If the decoding fails, the raw answer
    // is printed with the failure.
    GenericFailure answer(const Group& g, uint32_t user = 1) {
        XmlAnswer reply = call(g, user);
        EXPECT_EQ(reply.result, 0);
        App::GenericResp response;
        EXPECT_EQ(response.unserialize(reply.xml), 0) << reply.xml;
        std::string text;
        const long code = genericResponseCode(response, &text);
        return {code, text};
    }
    // Gives each group as "id:name", for example "20:Web servers", in id order. Taken before and
    // after a request, two equal lists show that no group was added, removed or renamed; other
    // columns are not covered, so tests that care about them compare row snapshots.
    std::vector<std::string> groups() { return column("SELECT id || ':' || name FROM APP_ClientGroup ORDER BY id"); }
    // Whether the answer is a failure: a generic response with a code.
    bool failed(const Group& g) {
        // Used where a request is run again and again under faults and just success or failure
        // matters. A create that succeeds answers with its own message, so both conditions are
        // needed: the text has to decode as a generic response and its code has to differ from 0.
        // The text of the failure is not wanted, hence the null pointer.
        const XmlAnswer reply = call(g);
        App::GenericResp response;
        return response.unserialize(reply.xml) == 0 && genericResponseCode(response, nullptr) != 0;
    }
};

// A group with members, whose registry work items are queued for them.
const Group kBuildHosts{1, 0, "Build hosts", {}, {3, 4}};

// Follows a create through its answer, the members stored and the creator recorded. The list {5,
// 0, 6} holds a 0 on purpose: it names no client and has to be dropped without failing the
// request, so the members are 5 and 6.
TEST_F(ClientGroupWrite, AManualGroupIsCreatedWithItsMembersAndCreator) {
    XmlAnswer reply = call({1, 0, "Databases", {}, {5, 0, 6}});
    // ASSERT stops the test here, as decoding an answer that did not come from a working request
    // would only add misleading failures.
    ASSERT_EQ(reply.result, 0);
    // A create answers with the group block holding the new group's id and name, not with a
    // generic response. The id is the one thing the caller cannot know beforehand, so the checks
    // below take it from here.
    auto created = reply.decode<App::PerformClientGroupResp>();
    auto* entity =
        created.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo)
            ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
    const long long id = entity->getint64(KzEntities::ClientGroupEntityFields::clientGroupId);
    // The groups the fixture seeds go up to 23, so a higher number shows a new row was made and no
    // seeded group was reused. The exact number is left open here; tests that compare whole
    // outcomes do spell out 24.
    EXPECT_GT(id, 23);
    EXPECT_EQ(entity->getstring(KzEntities::ClientGroupEntityFields::clientGroupName), "Databases");
    EXPECT_EQ(members(static_cast<int>(id)), (std::vector<std::string>{"5", "6"}));
    // Entity type 28 is that of client groups in the creator table, and the value is the number of
    // the user who sent the request. The same type and id pair is what a later deletion has to
    // remove.
    EXPECT_EQ(column("SELECT userId FROM UMEntityCreators WHERE type1 = 28 AND id1 = ?1", {id}),
              (std::vector<std::string>{"1"}));
}

// Goes through refusals of different kinds on one database: missing or taken names, an unknown
// group, smart groups that may not turn manual, and a user without rights. The cases run one after
// another without a reset, which works because a case that changed something fails its own
// comparison with the rows as they were.
TEST_F(ClientGroupWrite, RefusedOrFailingWritesLeaveTheRowsAsTheyWere) {
    // Group 21 is a company's smart group.
    sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (1, 28, 21)");
    // Taken after the company row is planted and before the first case. A later case that finds a
    // different list points at itself or at the one just before it.
    const std::vector<std::string> before = groups();
    // An empty expected text means that the text is not compared, only the code. Several cases
    // carry members beside the refused part: the rename onto a taken name also sends client 5, so
    // the check of group 20's members shows that the member change is undone together with the
    // rename. The last case names group 20 by its number alone, yet the message is expected to
    // carry the stored name "Web servers".
    const struct {
        const char* what;
        Group group;
        uint32_t user;
        GenericFailure expected;
    } cases[] = {
        {"a create without a name", {1, 0, "", {}, {3}}, 1, {1000, ""}},
        {"a duplicate name", {1, 0, "Windows", {}, {3}}, 1, {50209, "Client group [Windows] already exists."}},
        {"an unknown group", {2, 99, "Nowhere"}, 1, {Msg::GUIMSG_GENERIC_FAILURE, ""}},
        {"an empty name and an empty new name", {2, 20, "", std::string()}, 1, {1000, ""}},
        {"a plan smart group turned manual",
         {2, 22, "Plan group", {}, {}, {}, 0},
         1,
         {Msg::GUIMSG_CANNOT_EDIT_PLAN_SCG, "Cannot edit system created plan client group."}},
        {"a company smart group turned manual",
         {2, 21, "Windows", {}, {}, {}, 0},
         1,
         {Msg::GUIMSG_CANNOT_EDIT_COMPANY_SCG, "Cannot edit system created company client group."}},
        {"a rename onto a taken name rolls the members back", {2, 20, "Web servers", "Empty", {5}}, 1, {50209, ""}},
        {"no right to create", {1, 0, "Mine", {}, {3}}, 13, {Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, ""}},
        {"no right to edit nor to change members",
         {2, 20, "Web servers", "Renamed", {5}, 1},
         13,
         {Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, ""}},
        {"no right, the group named by its number only",
         {2, 20, "", {}, {5}, 1},
         13,
         {Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION,
          "Failed to set [Client Group] properties as user [Dave] does not have [Agent Management] rights on "
          "[Client Group]:[Web servers]."}},
    };
    for (const auto& c : cases) {
        // Sent as the user of the case: 1 for the refusals that have nothing to do with rights, 13
        // for the three where the missing right is the reason.
        const GenericFailure got = answer(c.group, c.user);
        EXPECT_EQ(got.first, c.expected.first) << c.what << ": " << got.second;
        // Texts that are not pinned in the table are skipped here, but the check below still
        // demands that a refusal has some text, so that a code without an explanation fails the
        // case.
        if (!c.expected.second.empty()) {
            EXPECT_EQ(got.second, c.expected.second) << c.what;
        }
        EXPECT_FALSE(got.second.empty()) << c.what;
        EXPECT_EQ(groups(), before) << c.what;
        // Group 20 starts with clients 3 and 4. It is checked after each case, also after those
        // that aim at another group, because a wrong target would be as bad as a missing rollback.
        EXPECT_EQ(members(20), (std::vector<std::string>{"3", "4"})) << c.what;
    }
}

// The members an update leaves depend on the list operation, and each row of the table gives the
// clients sent, the operation and the members expected from a start of 3 and 4. For example
// operation 2 with {5, 5, 3} gives 3, 4 and 5: the repeated 5 counts once and the 3 already there
// is kept without an error.
TEST_F(ClientGroupWrite, AnUpdateAppliesItsListOperation) {
    const struct {
        const char* what;
        std::vector<long long> clients;
        // Braces leave the operation unset, a number sets it, and the first two cases depend on
        // this difference. Value 9 is there for an operation outside the named ones: it takes the
        // listed clients out, as 3 does, so {3} leaves 4.
        std::optional<long long> operation;
        std::vector<std::string> members;
    } cases[] = {
        {"a list without an operation replaces the members", {4, 5}, {}, {"4", "5"}},
        {"operation 0 changes nothing", {5}, 0, {"3", "4"}},
        {"operation 1 with an empty list removes every member", {}, 1, {}},
        {"operation 2 adds, duplicates once", {5, 5, 3}, 2, {"3", "4", "5"}},
        {"operation 3 removes the listed clients", {4, 6}, 3, {"3"}},
        {"operation 4 ignores the list and removes every member", {5}, 4, {}},
        {"another operation removes the listed clients", {3}, 9, {"4"}},
    };
    for (const auto& c : cases) {
        // Puts the members back to 3 and 4 before each case, past the handler, so that no case
        // depends on what the one before it left. Without this the removal cases would start from
        // an empty group or from other clients.
        sql("DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId = 20");
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 3), (20, 4)");
        // Success is expected even where nothing changes, as with operation 0, or where a listed
        // client is no member, as with client 6 in {4, 6} under operation 3. The member list below
        // is what tells the cases apart.
        EXPECT_EQ(answer({2, 20, "Web servers", {}, c.clients, c.operation}),
                  (GenericFailure{0, "Client group updated successfully"}))
            << c.what;
        EXPECT_EQ(members(20), c.members) << c.what;
    }
}

// Covers three effects of an update beside its members: the new name, the record of who changed
// the group, and the removal of a rule that a group without the smart flag still has. Group 23
// gets an empty new name, and its stored name has to survive that.
TEST_F(ClientGroupWrite, AnUpdateRenamesAndRecordsItsUser) {
    EXPECT_EQ(answer({2, 20, "Web servers", std::string("Front ends")}).first, 0);
    EXPECT_EQ(answer({2, 23, "Empty", std::string()}).first, 0);
    EXPECT_EQ(column("SELECT name FROM APP_ClientGroup WHERE id IN (20, 23) ORDER BY id"),
              (std::vector<std::string>{"Front ends", "Empty"}));
    // Property 3200 of the group holds the number of the user who last changed it. The condition
    // on modified picks the live row, since replaced values can remain in this table with the time
    // of their replacement.
    EXPECT_EQ(column("SELECT longVal FROM APP_ComponentProp WHERE componentType = 8 AND componentId = 20 AND "
                     "propertyTypeId = 3200 AND modified = 0"),
              (std::vector<std::string>{"1"}));
    // A group that is no longer smart keeps no rule.
    sql("INSERT INTO App_SCGRule (scgId, ruleXml, ruleQuery, ownerId) VALUES (23, ?1, 'stored', 1)", {kWindowsRule});
    // The rule was planted directly for a group that is not smart. This update asks for nothing
    // about rules, yet it is expected to clear the leftover one.
    EXPECT_EQ(answer({2, 23, "Empty"}).first, 0);
    EXPECT_TRUE(column("SELECT id FROM App_SCGRule WHERE scgId = 23").empty());
}

// The last modifier is only logged when it cannot be recorded: the update
// is stored and answered without it.
TEST_F(ClientGroupWrite, AnUpdateWhoseModifierCannotBeRecordedIsStoredWithoutIt) {
    // The trigger refuses just the row of property 3200. RAISE(ABORT) undoes the failing statement
    // and leaves the surrounding transaction usable, so the rest of the update can still be
    // committed. That is the situation the test needs: one write fails while the others are good.
    sql("CREATE TRIGGER fault BEFORE INSERT ON APP_ComponentProp WHEN NEW.propertyTypeId = 3200 BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");
    // The request changes the name and replaces the members as well, so that the checks below can
    // show both were stored in spite of the failed write. The answer does not mention it.
    EXPECT_EQ(answer({2, 20, "Web servers", "Renamed", {5}, 1}),
              (GenericFailure{0, "Client group updated successfully"}));
    EXPECT_EQ(column("SELECT name FROM APP_ClientGroup WHERE id = 20"), (std::vector<std::string>{"Renamed"}));
    EXPECT_EQ(members(20), (std::vector<std::string>{"5"}));
    // Looks for property 3200 without the condition on modified: neither a live nor a replaced row
    // may exist. It shows the trigger did strike, without which the test would prove nothing.
    EXPECT_TRUE(column("SELECT longVal FROM APP_ComponentProp WHERE componentType = 8 AND componentId = 20 AND "
                       "propertyTypeId = 3200")
                    .empty());
}

}  // namespace client_group_write_test

namespace client_group_write_test {

// Two halves share one world. First come deletions that have to be refused, each leaving the list
// of groups as it was; then rows that hang on group 20 are planted and the group is deleted for
// real. The records are compared at the end as whole lists, so a refusal that had left an audit,
// an event or an alert would show up there too.
TEST_F(ClientGroupWrite, ADeletionRemovesTheGroupWithItsRowsAfterTheRefusals) {
    // Groups 24 and 25 are smart, and the dependency rows below say that their rules name group
    // 23. The refusal has to list both owners, in the form "Rules on web, More rules".
    seedClientGroup(24, "Rules on web").flag(1);
    seedClientGroup(25, "More rules").flag(1);
    sql("INSERT INTO App_SCGClientGroupDependency (associatedGrpId, ownerGrpId) VALUES (23, 24), (23, 25)");
    sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (1, 28, 21)");
    // The expected text is left empty where just the code counts. A group that does not exist is
    // answered as a missing permission, not as unknown, so the answer for 99 has the same code as
    // that for user 13.
    const struct {
        const char* what;
        long long id;
        uint32_t user;
        GenericFailure expected;
    } refusals[] = {
        {"a plan group",
         22,
         1,
         {Msg::GUIMSG_CLIENTGROUP_CANNOT_DELETE_PLAN_ASSOCIATED_GROUP,
          "Cannot delete the group [Plan group], it is created by a plan []."}},
        {"groups whose rules name it",
         23,
         1,
         {Msg::GUIMSG_CLIENTGROUP_CANNOT_DELETE_ASSOC_WITH_LIST,
          "Can't delete the group, as it is associated to client group(s) [Rules on web, More rules]"}},
        {"no right", 20, 13, {Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, ""}},
        {"an unknown group",
         99,
         1,
         {Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, "OPERATION FAILED: User does not have permission."}},
    };
    const std::vector<std::string> before = groups();
    for (const auto& c : refusals) {
        // The short form gives operation 3 and the id and leaves the name out. The refusals that
        // quote a name therefore take it from the stored rows.
        const GenericFailure got = answer({3, c.id}, c.user);
        EXPECT_EQ(got.first, c.expected.first) << c.what << ": " << got.second;
        if (!c.expected.second.empty()) {
            EXPECT_EQ(got.second, c.expected.second) << c.what;
        }
        EXPECT_EQ(groups(), before) << c.what;
    }
    // The company's group is checked for its code alone. It stands outside the table because
    // neither its text nor the unchanged groups are looked at here.
    EXPECT_EQ(answer({3, 21}).first, Msg::GUIMSG_CLIENTGROUP_CANNOT_DELETE_ASSOC_WITH_COMPANY);

    // From here on rows are planted that belong to group 20 in other tables, next to rows that
    // look similar but must stay. The policy table gets both kinds: row 1 is the group's own,
    // entity type 28 and id 20, and row 2 is client 5's, with another type.
    sql("INSERT INTO APP_ActivityControl (clientGroupId, activityType, enabled) VALUES (20, 1, 0)");
    sql("INSERT INTO APP_SubclientPolicyAssoc (id, scpId, halvornId, entityType, entityId) VALUES (1, 7, 2, 28, 20), "
        "(2, 7, 2, 3, 5)");
    // Task 50 is tied to group 20 alone and has to go with it. Task 51 names the group and also
    // client 5, so it loses its tie to the group but has to live on for the client.
    sql("INSERT INTO TM_Task (taskId, taskType) VALUES (50, 2), (51, 2)");
    sql("INSERT INTO TM_AssocEntity (taskId, clientGroupId, clientId) VALUES (50, 20, 0), (51, 20, 0), (51, 0, 5)");
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal, modified) VALUES "
        "(8, 20, 3311, 1, 0)");
    // The answer is checked before the rows, so a failure message is seen first if the deletion
    // did not work. It is the same group whose deletion user 13 was refused in the table above.
    EXPECT_EQ(answer({3, 20}), (GenericFailure{0, "Client group deleted successfully"}));
    EXPECT_TRUE(column("SELECT id FROM APP_ClientGroup WHERE id = 20").empty());
    EXPECT_TRUE(members(20).empty());
    // Each query selects what would be left of the group in one table, and an empty result is the
    // pass. A new table that refers to client groups is covered by adding its query here. The
    // query itself is printed on failure, as it names the table at fault.
    for (const char* query :
         {"SELECT 1 FROM APP_ActivityControl WHERE clientGroupId = 20",
          "SELECT 1 FROM APP_SubclientPolicyAssoc WHERE entityType = 28 AND entityId = 20",
          "SELECT 1 FROM TM_AssocEntity WHERE clientGroupId = 20", "SELECT 1 FROM TM_Task WHERE taskId = 50",
          "SELECT 1 FROM UMEntityCreators WHERE type1 = 28 AND id1 = 20",
          "SELECT 1 FROM APP_ComponentProp WHERE componentId = 20 AND propertyTypeId = 3311"})
        EXPECT_TRUE(column(query).empty()) << query;
    // What is not the group's stays: the client's policy row and the schedule that names a client too.
    EXPECT_EQ(column("SELECT taskId FROM TM_Task ORDER BY taskId"), (std::vector<std::string>{"51"}));
    // Removing policy rows by the id alone, without the entity type, could also hit rows of other
    // entities. Row 2 belongs to type 3 and is expected to be the single one left.
    EXPECT_EQ(column("SELECT id FROM APP_SubclientPolicyAssoc"), (std::vector<std::string>{"2"}));
    // The deletion's audit names the group in its detail line, as type 28, id 20 and the stored
    // name, while its head line has entity 0:0. The name has to be read before the row is gone.
    // One event is written too, and no alert.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"540000B3 user 1 entity 0:0", "  550000DE 28 20 Client group [Web servers]"}));
    EXPECT_EQ(recordedEvents(),
              (std::vector<std::string>{"1 230004C1 0 0 Client Group [Web servers] has been deleted."}));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// Lets a create, an update and a deletion run to their end and then has the commit refused. This
// is the latest point of failure: the work is done, so an audit, alert, event or work item sent
// out too early would be found here.
TEST_F(ClientGroupWrite, ARefusedCommitAnswersAFailureAndRecordsNothing) {
    const std::vector<std::string> before = groups();
    // The update carries a new name and a new member, and the create has two members, so each has
    // several rows to lose. 19 is SQLite's code for a constraint failure; the deletion answers a
    // fixed code and text of its own instead.
    const struct {
        const char* what;
        Group group;
        GenericFailure expected;
    } cases[] = {
        // A create or update answers the database's code.
        {"a create", kBuildHosts, {19, ""}},
        {"an update", {2, 20, "Web servers", "Renamed", {5}}, {19, ""}},
        {"a deletion", {3, 20}, {1000, "The operation could not be completed: please refer to logs for more details."}},
    };
    for (const auto& c : cases) {
        XmlAnswer reply;
        {
            // The fault is in force just for the inner block. Once the object goes out of scope
            // commits work again, so the queries below and the next case run against a normal
            // database. The answer is declared outside so that it outlives the block.
            FailingCommit failing;
            reply = call(c.group);
        }
        EXPECT_EQ(reply.result, 0) << c.what;
        // The pair of code and text is compared at once, and for the create and the update the
        // expected text is empty, so that no database wording is passed on to the caller.
        EXPECT_EQ(reply.failureAs<App::GenericResp>(), c.expected) << c.what << ": " << reply.xml;
        EXPECT_EQ(groups(), before) << c.what;
        EXPECT_EQ(members(20), (std::vector<std::string>{"3", "4"})) << c.what;
    }
    // These are checked once after the three cases, since nothing may have piled up over any of
    // them. The work queue is part of it because members were added and removed in each request,
    // which queues registry items when the commit succeeds.
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    EXPECT_TRUE(column("SELECT 1 FROM APP_WorkQueue").empty());
}

// Calls the handler directly with a transaction the test itself has started. The deletion may do
// its work in it but may neither commit nor roll it back; whoever started it decides. Here the
// test rolls back and finds the group and its members again.
TEST_F(ClientGroupWrite, ADeletionInsideTheCallersTransactionIsTheCallersToUndo) {
    App::PerformClientGroupReq req = request({3, 20});
    std::string xml;
    {
        // The inner block bounds the life of the transaction, so the checks after it read the
        // state once the transaction is over and not from within.
        FrameTransaction tran("caller");
        ASSERT_EQ(tran.start(), 0);
        // The last argument is true here, where the transaction is already running, and false in
        // the next test, where it has not been started. The return value 0 says that the deletion
        // was done, not that it is final.
        EXPECT_EQ(TopologyHandlers::of(WholeApp().app()).deleteClientGroup(0, 1, xml, req, tran, true), 0);
        EXPECT_TRUE(tran.isStarted()) << "the caller's transaction is left open";
        // Seen from inside the open transaction the row is already gone. This shows that the
        // rollback below really has something to undo.
        EXPECT_TRUE(column("SELECT id FROM APP_ClientGroup WHERE id = 20").empty());
        ASSERT_EQ(tran.rollback(), 0);
    }
    // The members live in a table of their own, so they are checked beside the group's row: the
    // rollback has to bring back both.
    EXPECT_EQ(members(20), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(column("SELECT name FROM APP_ClientGroup WHERE id = 20"), (std::vector<std::string>{"Web servers"}));
}

// A deletion whose answer cannot be encoded answers the encoder's failure
// with no text at all: the request text it was given is not sent back.
TEST_F(ClientGroupWrite, ADeletionWhoseAnswerCannotBeEncodedLeavesNoRequestText) {
    // xml is used in both directions: it goes in holding the request's text and is meant to come
    // back holding the answer. If the answer cannot be built, a string left untouched would look
    // like an answer that repeats the request.
    App::PerformClientGroupReq req = request({3, 20});
    std::string xml;
    ASSERT_EQ(req.serialize(xml, false), 0);
    // Makes sure the string starts with content. If it were empty from the start, the final
    // comparison with an empty text would pass without showing anything.
    ASSERT_FALSE(xml.empty());
    FrameTransaction tran("deleteClientGroup");
    // The switch is turned on after the request has been serialised above, which itself needs a
    // working encoder, and turned off right after the call. No check that could end the test
    // stands between the two, so the fault does not reach later tests.
    FkMessageTestHooks::failSerialize(true);
    const long result = TopologyHandlers::of(WholeApp().app()).deleteClientGroup(0, 1, xml, req, tran, false);
    FkMessageTestHooks::failSerialize(false);
    // The handler's own return value has to tell the failure, as there is no text left to carry
    // it. The test says nothing about the rows: it looks at the return value and the string.
    EXPECT_EQ(result, kXmlSerializeFailed);
    EXPECT_EQ(xml, "");
}

}  // namespace client_group_write_test

namespace client_group_write_test {

// The right to change members and the right to edit are separate, and a member change also needs a
// right on the client concerned. User 16 has the first alone, so both requests of the test end in
// a refusal, but at different points and with different codes.
TEST_F(ClientGroupWrite, ACallerWithoutTheEditRightChangesMembersOnly) {
    // User 16 may change the members of group 20 (181) but not edit it, and holds no right on its clients.
    sql("INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) VALUES "
        "(7, 'Members only', 0, 0, '181')");
    // Ties role 7 to user 16 for client group 20 and no other. The handlers look the right up for
    // each request, so planting the rows is enough.
    sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId) VALUES (16, 0, 7, 2, 20)");
    // Asks for a new name and for client 3 to be taken out with list operation 3. The name is the
    // part the user may not change, the client is the part where the missing right on the client
    // itself counts.
    Group renamed{2, 20, "Web servers", std::string("Renamed"), {3}, 3};
    // The same request as the one below except that the group is given by its number alone. It is
    // refused as a whole, with the message about the group's properties.
    const GenericFailure refusedByName = answer({2, 20, "", std::string("Renamed"), {3}, 3}, 16);
    EXPECT_EQ(refusedByName.first, Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION);
    EXPECT_NE(refusedByName.second.find("Failed to set [Client Group] properties"), std::string::npos)
        << refusedByName.second;
    EXPECT_EQ(members(20), (std::vector<std::string>{"3", "4"}));
    // With the name sent, the request gets further: it is cut down to what the user may change,
    // the members. Then client 3, web01, is checked, and since user 16 holds no right on it the
    // answer names that client and has the code for missing capabilities on an object.
    const GenericFailure got = answer(renamed, 16);
    EXPECT_EQ(got.first, Msg::GUIMSG_SECURITY_USER_NO_CAPABILITIES_ON_OBJECT) << got.second;
    EXPECT_NE(got.second.find("web01"), std::string::npos) << got.second;
    EXPECT_EQ(members(20), (std::vector<std::string>{"3", "4"}));
    // The name is checked last because the cut-down request must not have carried the rename
    // along. Neither the name nor the members have moved after the two requests.
    EXPECT_EQ(column("SELECT name FROM APP_ClientGroup WHERE id = 20"), (std::vector<std::string>{"Web servers"}));
}

// A write refused at one step of a create or an update: the step's failure
// answered, nothing of the request kept, nothing recorded.
TEST_F(ClientGroupWrite, AWriteRefusedAtItsStepKeepsNothing) {
    namespace Info = App::ClientGroupInfoFields;
    // Each case plants a trigger that refuses one write and compares the whole outcome, log
    // included. A refused member removal answers the database's code 19 and its text "refused".
    // The two marks answer a general database error, and the 19 is found in the log. The log of
    // the third case names group 24, so the new group had its number when the step failed, and
    // "rows: none" shows it was taken back.
    const struct {
        const char* what;
        const char* trigger;  // what the planted trigger refuses
        Group group;
        // Adds the field that leads to the refused write. It is null where the short form is
        // enough; a null std::function tests as false, so the loop skips it and does not call it.
        std::function<void(App::ClientGroupInfo&)> fill;
        std::string outcome;
    } cases[] = {
        {"a member's removal",
         "BEFORE DELETE ON APP_ClientGroupAssoc",
         {2, 20, "Web servers", {}, {3}},
         nullptr,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="19" errorMessage="refused" />
rows: none
records: none
log:
error EvAppMgr::SetClientGroup: Error. Failed to remove the client association list for the group [Web servers]. Error [refused]
)"},
        {"the HTML-description mark",
         "BEFORE INSERT ON APP_ComponentProp WHEN NEW.propertyTypeId = 3311",
         {2, 20, "Web servers"},
         [](App::ClientGroupInfo& info) { info.setint64(Info::isHtmlDescription, 1); },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
error EvAppMgr::SetClientGroup: Failed to insert row into app_componentProp table. DB error code [19]
)"},
        {"the test-failover mark of a new group",
         "BEFORE INSERT ON APP_ComponentProp WHEN NEW.propertyTypeId = 1306",
         {1, 0, "Failover"},
         [](App::ClientGroupInfo& info) { info.setint64(Info::systemCreatedForTestFailover, 1); },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
error EvAppMgr::SetClientGroup: Error [19] setting system created for test failover property for client group [24]
)"},
    };
    for (const auto& c : cases) {
        // The trigger has the same name for each case and is dropped at the end of the loop body.
        // RAISE(ABORT) makes the statement fail with SQLite's constraint code 19 and the text
        // "refused", the two values that the expected outcomes repeat.
        sql(std::string("CREATE TRIGGER refused ") + c.trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        App::PerformClientGroupReq req = request(c.group);
        if (c.fill)
            c.fill(
                *req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo));
        // Taken after the trigger is in place and right before the request, so the changes listed
        // are those of the request alone.
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer reply = send(req);
        KzThread::waitForStartedThreads();
        EXPECT_EQ(outcomeText(xmlAnswerText(reply.result, reply.xml), before.changesTo(RowSnapshot::take())), c.outcome)
            << c.what;
        // Has to be reached in each round, or the next CREATE TRIGGER would fail because the name
        // is taken. The comparison above is an EXPECT, which lets the loop body go on after a
        // mismatch.
        sql("DROP TRIGGER refused");
    }
}

// An editor of the group without the user-management rights asks to change
// its security: the composed refusal with its alert, nothing stored.
TEST_F(ClientGroupWrite, AnEditorWithoutUserRightsCannotChangeTheGroupsSecurity) {
    // Role 7 gives user 16 a single permission, 2, on group 20 through the association below. It
    // is enough to get past the check for editing the group, so the request reaches the security
    // step and is stopped there.
    sql("INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) VALUES "
        "(7, 'Group editor', 0, 0, '2')");
    sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId) VALUES (16, 0, 7, 2, 20)");
    // The rename is something this user may do. It is sent along to show that the refused security
    // change takes the allowed part with it: the expected outcome has no changed row.
    App::PerformClientGroupReq req = request({2, 20, "Web servers", std::string("Renamed")});
    // One role association, role 6 for user 15, is the whole security change. Its content does not
    // matter for the test, since the refusal comes before it is looked at for storing.
    App::EntityRoleAssociation role;
    role.setint64(App::EntityRoleAssociationFields::userId, 15);
    role.setint64(App::EntityRoleAssociationFields::roleId, 6);
    req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
        ->getObjectAccessor<App::EntitySecurity>(true, App::ClientGroupInfoFields::securityDifference)
        ->setlistobject(App::EntitySecurityFields::roles, std::vector<App::EntityRoleAssociation>{role});
    const RowSnapshot before = RowSnapshot::take();
    // The user name consists of conversion specifiers of printf. The answer, the alert and the log
    // are built from text that contains it, so it has to be handed over as an argument; used as a
    // format it would be undefined behaviour. The expected texts show it unchanged as [%s%n].
    const XmlAnswer reply = send(req, 16, "%s%n");
    KzThread::waitForStartedThreads();
    // The message calls the group by the new name, "Renamed", although the rename is not kept. The
    // alert repeats the answer's text word for word and names user 16, and the log shows the
    // refusal from the inner step outwards.
    EXPECT_EQ(outcomeText(xmlAnswerText(reply.result, reply.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204333" errorMessage="User [%s%n] does not have required capabilities [Administrative Management] and [User Management] on Client Group[Renamed] for this operation." />
rows: none
records:
alert alertId=7 condition=12 whomId=16 comment=User [%s%n] does not have required capabilities [Administrative Management] and [User Management] on Client Group[Renamed] for this operation.
log:
error SetClientGroupCommonProperties: Error. Failed to set Security for clientGroup
error SetClientGroupCommonProperties: User does not have User Management rights on the clientGroup to change userGroups.
error EvAppMgr::SetClientGroup: User does not have required rights[Administrative Mgmt and User Mgmt] on clientGroup to edit the associated user groups.
error EvAlertEx: Alert [7] condition [12] client [0] agent [0] user [16] []
)");
}

// Calls the validation step directly and looks at what it leaves of the request. For a user who
// may change members but not edit the group, the request is not refused but reduced in place: the
// header, the group's identity and the member operation stay, while the new name and the
// description are taken out.
TEST_F(ClientGroupWrite, ARestrictedUpdateKeepsTheHeaderAndTheGroupIdentityOnly) {
    App::PerformClientGroupReq req = request({2, 20, "Web servers", std::string("Renamed"), {3}, 1});
    // The header names a user of its own. It is filled so that the test can tell a header that was
    // kept from one that was made empty.
    req.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, App::PerformClientGroupReqFields::header)
        ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, 16);
    auto* info = req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    info->setstring(App::ClientGroupInfoFields::description, "changed");
    // A field of the identity that the reduction has no special reason to know. It has to stay, as
    // the identity is kept whole apart from the new name.
    info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
        ->setstring(KzEntities::ClientGroupEntityFields::clientGroupText, "carried");
    App::GenericResp refusal;
    // 1 is the return value for a request that goes on in reduced form. ASSERT is used because the
    // checks that follow make sense just for such a request. User 16 comes from the fixture and
    // has no edit right on group 20.
    ASSERT_EQ(TopologyHandlers::of(WholeApp().app()).validateUpdateClientGrpReq(16, 0, req, refusal), 1);
    // Asked for with false, so that a missing header comes back as a null pointer. With true an
    // empty header would be made on the spot, and the check for null could not fail.
    auto* header =
        req.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(false, App::PerformClientGroupReqFields::header);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
                  ->getint64(KzEntities::UserEntityFields::id),
              16);
    // The pointer is fetched again, because the call rewrote the request it pointed into and the
    // old one may no longer be valid.
    info = req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    auto* entity =
        info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
    EXPECT_EQ(entity->getstring(KzEntities::ClientGroupEntityFields::clientGroupText), "carried");
    // isSet tells an absent field from an empty one. That matters here: an empty new name left in
    // the request would not be the same as having taken it out.
    EXPECT_FALSE(entity->isSet(KzEntities::ClientGroupEntityFields::newName));
    EXPECT_FALSE(info->isSet(App::ClientGroupInfoFields::description));
    // The operation is kept next to the list it applies to. Losing it would turn the request into
    // a plain replacement of the members, which is what a list without an operation means.
    EXPECT_EQ(info->getint64(App::ClientGroupInfoFields::associatedClientsOperationType), 1);
}

}  // namespace client_group_write_test

namespace client_group_write_test {

// Sends a create, an update that renames and an update that changes nothing, and compares the
// audits and alerts of the three as lists. The third leaves no trace in either, so both lists hold
// entries for two requests.
TEST_F(ClientGroupWrite, ACreateAndAnUpdateAreAuditedWithTheirAlert) {
    // Checked by its result alone, since a create answers with its own message, which answer()
    // does not read.
    ASSERT_EQ(call({1, 0, "Audited", {}, {3}}).result, 0);
    // Each audit is written by a thread of its request: wait so they stand in order.
    KzThread::waitForStartedThreads();
    // The rename is what makes the text before and the text after differ. Its audit quotes both in
    // full, first with "Web servers" and then with "Front ends".
    EXPECT_EQ(answer({2, 20, "Web servers", std::string("Front ends")}).first, 0);
    // Nothing changed: the snapshots are equal and nothing is audited.
    EXPECT_EQ(answer({2, 23, "Empty"}).first, 0);
    // The second wait is for the threads of the two updates. Without it the audit of the rename
    // might not be written yet, and the absence of one for group 23 would show nothing.
    KzThread::waitForStartedThreads();
    // The detail line has the form [before|after]. A create has nothing before the bar; the update
    // has both texts. They are built from the stored group, so they name the members with their
    // host names and carry fields that the request did not send.
    EXPECT_EQ(
        recordedAudits(),
        (std::vector<std::string>{
            "5400015E user 1 entity 28:24", "  550000DE 0 0 Client group [Audited]",
            "  0 0 0 [|<App_PerformClientGroupReq><clientGroupInfo description=\"\" isSmartClientGroup=\"0\" "
            "isHalvornGroup=\"0\" automaticMembership=\"0\" isDistributedSystem=\"0\"><clientGroup "
            "clientGroupId=\"24\" clientGroupName=\"Audited\" /><associatedClients clientId=\"3\" clientName=\"web01\" "
            "hostName=\"web01.example\" /><activityControl options=\"\"><entity entityType=\"28\" clientGroupId=\"24\" "
            "/></activityControl><securityAssociations associations=\"\" /><firewallConfiguration restrictions=\"\" "
            "/><networkThrottle destinations=\"\" enabled=\"1\" /><owner><user><user id=\"1\" name=\"admin\" "
            "/></user></owner></clientGroupInfo></App_PerformClientGroupReq>] 0x00000000",
            "5400015D user 1 entity 28:20", "  550000DE 0 0 Client group [Web servers]",
            "  0 0 0 [<App_PerformClientGroupReq><clientGroupInfo description=\"\" isSmartClientGroup=\"0\" "
            "isHalvornGroup=\"0\" automaticMembership=\"0\" isDistributedSystem=\"0\"><clientGroup "
            "clientGroupId=\"20\" clientGroupName=\"Web servers\" /><associatedClients clientId=\"3\" "
            "clientName=\"web01\" hostName=\"web01.example\" /><associatedClients clientId=\"4\" clientName=\"web02\" "
            "hostName=\"web02.example\" /><activityControl options=\"\"><entity entityType=\"28\" clientGroupId=\"20\" "
            "/></activityControl><securityAssociations associations=\"\" /><firewallConfiguration restrictions=\"\" "
            "/><networkThrottle destinations=\"\" enabled=\"1\" /><owner><user><user id=\"1\" name=\"admin\" "
            "/></user></owner></clientGroupInfo></"
            "App_PerformClientGroupReq>|<App_PerformClientGroupReq><clientGroupInfo description=\"\" "
            "isSmartClientGroup=\"0\" isHalvornGroup=\"0\" automaticMembership=\"0\" "
            "isDistributedSystem=\"0\"><clientGroup clientGroupId=\"20\" clientGroupName=\"Front ends\" "
            "/><associatedClients clientId=\"3\" clientName=\"web01\" hostName=\"web01.example\" /><associatedClients "
            "clientId=\"4\" clientName=\"web02\" hostName=\"web02.example\" /><activityControl options=\"\"><entity "
            "entityType=\"28\" clientGroupId=\"20\" /></activityControl><securityAssociations associations=\"\" "
            "/><firewallConfiguration restrictions=\"\" /><networkThrottle destinations=\"\" enabled=\"1\" "
            "/><owner><user><user id=\"1\" name=\"admin\" "
            "/></user></owner></clientGroupInfo></App_PerformClientGroupReq>] 0x00000000"}));
    // Status 11 goes with the comment on a creation and 9 with the one on changed properties. The
    // alert on the rename still calls group 20 by its old name, "Web servers", as the audit's
    // title does.
    EXPECT_EQ(
        recordedAlerts(),
        (std::vector<std::string>{
            "alert 0 condition 0 type 59 criteria 16 status 11 user 1 halvorn 2 group 24 [Audited] comment [Created.]",
            "alert 0 condition 0 type 59 criteria 16 status 9 user 1 halvorn 2 group 20 [Web servers] comment [The "
            "properties changed.]"}));
}

// An update that changes only the group's SQL Server settings stores them
// and audits the change: the snapshots before and after carry them.
TEST_F(ClientGroupWrite, AnUpdateOfItsSqlServerSettingsAloneIsAudited) {
    // Four rows as SQL tuples of property, number and text, with the modified time added by the
    // insert below. The user and the password are in the text column, the two switches in the
    // number column. Two cases start from this account and change one part of it each.
    const char* const kStoredAccount = "(3955, 1, NULL), (3956, 0, NULL), (3957, 0, 'sa'), (3958, 0, 'stored-form')";
    // The table goes through the ways such a block can change the group: first storage, a switch
    // to Windows authentication, a new password, a password in clear, and two refusals. In the
    // second and third the three settings that stay the same must not be written again, so one
    // property is retired and added, beside the modifier row.
    const struct {
        const char* what;
        const char* stored;  // the rows of properties 3955 to 3958 of group 23 before the update
        bool windows;
        const char* user;
        const char* password;
        const char* outcome;
        // Placed last with a default so that just the one case that sends a password in clear has
        // to give it. There the expected rows hold a sealed value in place of the text sent, and
        // the audit quotes the sealed form as well, with encryption 5.
        int encryption = 5;  // the password's: 5 its stored form, 0 in clear
    } cases[] = {
        {"an account where none was stored", nullptr, false, "sa", "sealed", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=23 name=Empty description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=23 name=Empty description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ComponentProp id=1 componentType=8 componentId=23 propertyTypeId=3955 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=23 propertyTypeId=3956 dataType=7 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=3 componentType=8 componentId=23 propertyTypeId=3957 dataType=1 longVal=0 longlongVal=0 stringVal=sa created=<time> modified=0
+ APP_ComponentProp id=4 componentType=8 componentId=23 propertyTypeId=3958 dataType=1 longVal=0 longlongVal=0 stringVal=sealed created=<time> modified=0
+ APP_ComponentProp id=5 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=23 text=0x5400015D
  messageId=0x550000DE text=Client group [Empty]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Empty" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Empty" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><sqlServerAuthentication overrideGlobalAuth="1" useWindowsAuth="0"><account userName="sa" password="sealed" password_enc="5" /></sqlServerAuthentication><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=23 clientGroupName=Empty whomId=1 comment=The properties changed.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
        {"Windows authentication over a stored account", kStoredAccount, true, nullptr, nullptr,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ComponentProp id=7 componentType=8 componentId=23 propertyTypeId=3956 dataType=0 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=10 componentType=8 componentId=23 propertyTypeId=3956 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=11 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=7 componentType=8 componentId=23 propertyTypeId=3956 dataType=0 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=<time>
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=23 text=0x5400015D
  messageId=0x550000DE text=Client group [Empty]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Empty" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><sqlServerAuthentication overrideGlobalAuth="1" useWindowsAuth="0"><account userName="sa" password="stored-form" password_enc="5" /></sqlServerAuthentication><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Empty" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><sqlServerAuthentication overrideGlobalAuth="1" useWindowsAuth="1"><account userName="sa" password="stored-form" password_enc="5" /></sqlServerAuthentication><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=23 clientGroupName=Empty whomId=1 comment=The properties changed.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
        {"a new password of the stored account", kStoredAccount, false, "sa", "other-form", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ComponentProp id=15 componentType=8 componentId=23 propertyTypeId=3958 dataType=0 longVal=0 longlongVal=0 stringVal=stored-form created=0 modified=0
+ APP_ComponentProp id=15 componentType=8 componentId=23 propertyTypeId=3958 dataType=0 longVal=0 longlongVal=0 stringVal=stored-form created=0 modified=<time>
+ APP_ComponentProp id=16 componentType=8 componentId=23 propertyTypeId=3958 dataType=1 longVal=0 longlongVal=0 stringVal=other-form created=<time> modified=0
+ APP_ComponentProp id=17 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=23 text=0x5400015D
  messageId=0x550000DE text=Client group [Empty]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Empty" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><sqlServerAuthentication overrideGlobalAuth="1" useWindowsAuth="0"><account userName="sa" password="stored-form" password_enc="5" /></sqlServerAuthentication><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Empty" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><sqlServerAuthentication overrideGlobalAuth="1" useWindowsAuth="0"><account userName="sa" password="other-form" password_enc="5" /></sqlServerAuthentication><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=23 clientGroupName=Empty whomId=1 comment=The properties changed.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
        {"a password in clear is sealed", nullptr, false, "sa", "in-clear", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
+ APP_ComponentProp id=18 componentType=8 componentId=23 propertyTypeId=3955 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=19 componentType=8 componentId=23 propertyTypeId=3956 dataType=7 longVal=0 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=20 componentType=8 componentId=23 propertyTypeId=3957 dataType=1 longVal=0 longlongVal=0 stringVal=sa created=<time> modified=0
+ APP_ComponentProp id=21 componentType=8 componentId=23 propertyTypeId=3958 dataType=1 longVal=0 longlongVal=0 stringVal=<sealed#1> created=<time> modified=0
+ APP_ComponentProp id=22 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=23 text=0x5400015D
  messageId=0x550000DE text=Client group [Empty]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Empty" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Empty" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><sqlServerAuthentication overrideGlobalAuth="1" useWindowsAuth="0"><account userName="sa" password="<sealed#1>" password_enc="5" /></sqlServerAuthentication><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=23 clientGroupName=Empty whomId=1 comment=The properties changed.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)",
         0},
        {"an empty user name is refused", nullptr, false, "", "sealed", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204514" errorMessage="Failed to set [the SQL authentication] for [client group] with error [Invalid user name or password.]." />
rows: none
records: none
log:
error SetClientGroupCommonProperties: Can not set empty UserName
error SetClientGroupCommonProperties: Error. Failed to set sqlAuthentication for clientGroup
)"},
        {"an empty password is refused", nullptr, false, "sa", "", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204514" errorMessage="Failed to set [the SQL authentication] for [client group] with error [Invalid user name or password.]." />
rows: none
records: none
log:
error SetClientGroupCommonProperties: Can not set empty EncryptedPassword
error SetClientGroupCommonProperties: Error. Failed to set sqlAuthentication for clientGroup
)"},
    };
    for (const auto& c : cases) {
        // Clears the properties of group 23, the last modifier among them, so each case starts
        // from what its own line asks for. Row ids go on counting across the cases: the first uses
        // 1 to 5, the second plants 6 to 9 and adds 10 and 11, the third plants 12 to 15. A case
        // put in between therefore changes the ids of the later ones.
        sql("DELETE FROM APP_ComponentProp WHERE componentType = 8 AND componentId = 23");
        if (c.stored) {
            // SQLite names the columns of a VALUES list column1, column2 and so on, which lets the
            // insert add the fixed type, group and modified time to each tuple. The planted rows
            // leave dataType at its default 0, while rows the update writes have 7 or 1, so the
            // two can be told apart in the expected texts.
            sql(std::string("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal, "
                            "stringVal, modified) SELECT 8, 23, column1, column2, column3, 0 FROM (VALUES ") +
                c.stored + ")");
        }
        App::PerformClientGroupReq req = request({2, 23, "Empty"});
        App::ClientGroupSqlAuthentication block;
        block.setint64(App::ClientGroupSqlAuthenticationFields::overrideGlobalAuth, 1);
        // The block carries both switches whatever the case. The first is set to 1 throughout, and
        // 0 is sent for the second when an account is to be used, so that a stored 1 would be
        // replaced and not just left.
        block.setint64(App::ClientGroupSqlAuthenticationFields::useWindowsAuth, c.windows ? 1 : 0);
        // With a null user no account is sent at all. That is the Windows authentication case: the
        // stored user name and password have to stay in their rows, and the audit's second text
        // still shows them beside the changed switch. An empty user name is a different thing; it
        // is sent and refused.
        if (c.user) {
            auto* account =
                block.getObjectAccessor<Common::UserPassword>(true, App::ClientGroupSqlAuthenticationFields::account);
            account->setstring(Common::UserPasswordFields::userName, c.user);
            // The password travels together with the number that says which form it is in. With 5
            // it is taken as already sealed and stored as given, as the value "sealed" in the
            // first case shows; with 0 it is sealed on the way in, using the key folder set in
            // SetUp.
            account->setpstringobject(Common::UserPasswordFields::password, FkProtectedText{c.password, c.encryption});
        }
        req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
            ->setObjectAccessor(App::ClientGroupInfoFields::sqlServerAuthentication, block);
        // Taken after the account of the case is planted, so those rows count as the state before.
        // The group's own row shows in the first case and not in the later ones, where the update
        // writes the same values again and the times are masked.
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer reply = send(req);
        KzThread::waitForStartedThreads();
        EXPECT_EQ(outcomeText(xmlAnswerText(reply.result, reply.xml), before.changesTo(RowSnapshot::take())), c.outcome)
            << c.what;
    }
}

// A create writes the group, its members, its creator and a registry work item for each member.
// The helper repeats the request under faults and checks that the rows are either as after a full
// run or as before. The work items have to be part of the same commit: an item without its group,
// or members that were never told, would be the result otherwise.
TEST_F(ClientGroupWrite, ACreationCommitsWithItsRegistryWorkItemsOrNotAtAll) {
    // The callable sends the request and returns true when it was answered as a failure. That lets
    // the helper check that what the caller was told agrees with what is in the rows.
    RequestFaults faults([&] { return failed(kBuildHosts); });
    const RequestRun whole = expectWholeOrNothing(faults);
    // Makes sure the undisturbed run really touches these tables. If one of them were no longer
    // written, the comparison of whole or nothing would still hold but would say less. The full
    // list of changes is printed to show what was written instead.
    for (const char* table : {"APP_ClientGroup", "APP_ClientGroupAssoc", "APP_WorkQueue", "UMEntityCreators"})
        EXPECT_FALSE(whole.changes.addedTo(table).empty()) << table << "\n" << whole.changes.describe();
    // kBuildHosts has clients 3 and 4, which makes two items. The u keeps both sides of the
    // comparison unsigned, as size() is.
    EXPECT_EQ(whole.changes.addedTo("APP_WorkQueue").size(), 2u) << "a registry item per member";
}

TEST_F(ClientGroupWrite, ADeletionCommitsWithItsRegistryWorkItemsOrNotAtAll) {
    // Gives group 20 a registry key of its own, so that the deletion has a key to remove as well
    // as items to queue. Without it the last check would have no row to count.
    sql("INSERT INTO KzEntityRegistryKeys (entityType, entityId, keyPath, keyName, value) VALUES "
        "(28, 20, 'Morvane', 'nDebug', '3')");
    // The name is sent beside the number here, unlike in most deletions of these tests. The number
    // alone would do as well.
    RequestFaults faults([&] { return failed({3, 20, "Web servers"}); });
    const RequestRun whole = expectWholeOrNothing(faults);
    EXPECT_EQ(whole.changes.removedFrom("APP_ClientGroup").size(), 1u) << whole.changes.describe();
    // The group's clients 3 and 4 have to be told that its keys no longer apply. Their membership
    // rows go in the same transaction, so the list of clients has to be read before those rows are
    // removed.
    EXPECT_EQ(whole.changes.addedTo("APP_WorkQueue").size(), 2u) << "a withdrawal per former member";
    EXPECT_EQ(whole.changes.removedFrom("KzEntityRegistryKeys").size(), 1u) << "the group's key";
}

}  // namespace client_group_write_test

namespace client_group_write_test {

// The flags and options a create or an update carries beside its name, each
// set or cleared as the request gives it, seen in the whole outcome.
TEST_F(ClientGroupWrite, TheFlagsAndOptionsOfTheRequestAreStoredAsGiven) {
    // The fields beside the name that a case may set. Each is optional so that a case can tell
    // "not sent" from "sent as 0": turning a flag off needs the 0, and leaving it out keeps what
    // is stored. The order matters, as the cases fill it by position, for example {"Front ends of
    // the shop", 1, 1, 1, {}, {}}.
    struct Flags {
        std::optional<std::string> description{};
        // In one declaration, so the order is halvorn, distributed, html, automatic, testFailover.
        // Each name needs its own braces to have an initialiser; these apply to one name, not to
        // the whole line.
        std::optional<long long> halvorn{}, distributed{}, html{}, automatic{}, testFailover{};
        std::function<void(App::PerformClientGroupReq&)> more{};  // further fields of the request
    };
    // Sets two things the short form does not cover and that live in different places: the
    // discovery rules inside the group block and the revision at the top of the request. The rules
    // are stored as their XML text under property 3313, the revision text under 3316. Two updates
    // and a create use it.
    const auto discoveryAndRevision = [](App::PerformClientGroupReq& req) {
        req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
            ->getObjectAccessor<App::DiscoveryRules>(true, App::ClientGroupInfoFields::discoveryRules)
            ->setint64(App::DiscoveryRulesFields::syncStatus, 1);
        // This text has to differ from the one a create stores when none is sent, so that the rows
        // tell whose revision was used. An update without a revision then keeps this text and adds
        // a mark with the time behind it.
        req.getObjectAccessor<App::ClientGroupRevision>(true, App::PerformClientGroupReqFields::revision)
            ->setstring(App::ClientGroupRevisionFields::revisionText, "$Revision: 2.7 $");
    };
    // Region 3 does not end up in the group's row or its properties but as a row of
    // APP_AdvanceSettings for entity 28, with the key "Region Id" and the value 3.
    const auto region = [](App::PerformClientGroupReq& req) {
        req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
            ->getObjectAccessor<KzEntities::RegionEntity>(true, App::ClientGroupInfoFields::region)
            ->setint64(KzEntities::RegionEntityFields::regionId, 3);
    };
    // The cases build on each other. The first sets two flags of the group, giving flag 6, and the
    // HTML mark; the second starts from that 6 and gets to 0 again. Group 23 is made automatic,
    // flag 67108864 or 2 to the 26th, then plain, then renamed by name. Ids of groups and
    // properties keep counting, so a case moved, added or taken out changes the expected texts
    // after it.
    const struct {
        const char* what;
        Group group;
        Flags flags;
        std::string outcome;
    } cases[] = {
        {"an update turns every flag on",
         {2, 20, "Web servers"},
         {"Front ends of the shop", 1, 1, 1, {}, {}},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description=Front ends of the shop flag=6 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3311 dataType=2 longVal=1 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=20 text=0x5400015D
  messageId=0x550000DE text=Client group [Web servers]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="20" clientGroupName="Web servers" /><associatedClients clientId="3" clientName="web01" hostName="web01.example" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="20" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="Front ends of the shop" isSmartClientGroup="0" isHalvornGroup="1" automaticMembership="0" isDistributedSystem="1"><clientGroup clientGroupId="20" clientGroupName="Web servers" /><associatedClients clientId="3" clientName="web01" hostName="web01.example" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="20" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=20 clientGroupName=Web servers whomId=1 comment=The properties changed.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
        {"an update turns them off again", {2, 20, "Web servers"}, {{}, 0, 0, 0, {}, {}}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=20 name=Web servers description=Front ends of the shop flag=6 status=0 userId=1 refTime=0 modified=0 fwPorts= origHJId=2 GUID=
+ APP_ClientGroup id=20 name=Web servers description=Front ends of the shop flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3311 dataType=2 longVal=1 longlongVal=0 stringVal=NULL created=0 modified=0
- APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=3 componentType=8 componentId=20 propertyTypeId=3311 dataType=2 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=4 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=20 text=0x5400015D
  messageId=0x550000DE text=Client group [Web servers]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="Front ends of the shop" isSmartClientGroup="0" isHalvornGroup="1" automaticMembership="0" isDistributedSystem="1"><clientGroup clientGroupId="20" clientGroupName="Web servers" /><associatedClients clientId="3" clientName="web01" hostName="web01.example" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="20" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="Front ends of the shop" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="20" clientGroupName="Web servers" /><associatedClients clientId="3" clientName="web01" hostName="web01.example" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="20" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=20 clientGroupName=Web servers whomId=1 comment=The properties changed.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
        {"an update asks for automatic membership", {2, 23, "Empty"}, {{}, {}, {}, {}, 1, {}}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=23 name=Empty description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=23 name=Empty description= flag=67108864 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ComponentProp id=5 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
- UMEntityCreators type1=28 id1=23 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=0
+ UMEntityCreators type1=28 id1=23 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=0 entityType=2572 objectId=23 ownerUserId=1
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=23 text=0x5400015D
  messageId=0x550000DE text=Client group [Empty]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Empty" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="1" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Empty" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=23 clientGroupName=Empty whomId=1 comment=The properties changed.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
        {"an update gives automatic membership up", {2, 23, "Empty"}, {{}, {}, {}, {}, 0, {}}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=23 name=Empty description= flag=67108864 status=0 userId=1 refTime=0 modified=0 fwPorts= origHJId=2 GUID=
+ APP_ClientGroup id=23 name=Empty description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ComponentProp id=5 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=6 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=23 text=0x5400015D
  messageId=0x550000DE text=Client group [Empty]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="1" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Empty" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Empty" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=23 clientGroupName=Empty whomId=1 comment=The properties changed.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
        {"a create for test failover with an HTML description",
         {1, 0, "Failover", {}, {3}},
         {"<b>test</b>", {}, {}, 1, {}, 1},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupResp>
  <clientGroupInfo>
    <clientGroup clientGroupId="24" clientGroupName="Failover" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows:
+ APP_ClientGroup id=24 name=Failover description=<b>test</b> flag=0 status=0 userId=1 refTime=<time> modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ClientGroupAssoc clientGroupId=24 clientId=3
+ APP_ComponentProp id=7 componentType=8 componentId=24 propertyTypeId=3311 dataType=2 longVal=1 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=8 componentType=8 componentId=24 propertyTypeId=1306 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=9 componentType=8 componentId=24 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 1.163.2.120 $ created=<time> modified=0
+ APP_WorkQueue id=1 token=11 clientId=3 secondId=24 details=receive flags=0 queued=<time>
+ UMEntityCreators type1=28 id1=24 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=0 entityType=2572 objectId=24 ownerUserId=1
- UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
+ UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=<time> umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
records:
audit operation=0x5400015E userId=1 entityType=28 entityId=24 text=0x5400015E
  messageId=0x550000DE text=Client group [Failover]
  text2=<App_PerformClientGroupReq><clientGroupInfo description="&lt;b&gt;test&lt;/b&gt;" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="24" clientGroupName="Failover" /><associatedClients clientId="3" clientName="web01" hostName="web01.example" /><activityControl options=""><entity entityType="28" clientGroupId="24" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=11 halvornId=2 clientGroupId=24 clientGroupName=Failover whomId=1 comment=Created.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
        {"a create of an automatic group names no creator",
         {1, 0, "Automatic"},
         {{}, {}, {}, {}, 1, {}},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupResp>
  <clientGroupInfo>
    <clientGroup clientGroupId="25" clientGroupName="Automatic" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows:
+ APP_ClientGroup id=25 name=Automatic description= flag=67108864 status=0 userId=1 refTime=<time> modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ComponentProp id=10 componentType=8 componentId=25 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 1.163.2.120 $ created=<time> modified=0
+ UMEntityCreators type1=28 id1=25 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=0 entityType=2572 objectId=25 ownerUserId=1
- UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
+ UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=<time> umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
records:
audit operation=0x5400015E userId=1 entityType=28 entityId=25 text=0x5400015E
  messageId=0x550000DE text=Client group [Automatic]
  text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="1" isDistributedSystem="0"><clientGroup clientGroupId="25" clientGroupName="Automatic" /><activityControl options=""><entity entityType="28" clientGroupId="25" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=11 halvornId=2 clientGroupId=25 clientGroupName=Automatic whomId=1 comment=Created.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
        {"an update naming its group by its name only",
         {2, 0, "Empty", std::string("Renamed by name")},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=23 name=Empty description= flag=0 status=0 userId=1 refTime=0 modified=0 fwPorts= origHJId=2 GUID=
+ APP_ClientGroup id=23 name=Renamed by name description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ComponentProp id=6 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=11 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=23 text=0x5400015D
  messageId=0x550000DE text=Client group [Empty]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Empty" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" associatedClients="" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="23" clientGroupName="Renamed by name" /><activityControl options=""><entity entityType="28" clientGroupId="23" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=23 clientGroupName=Empty whomId=1 comment=The properties changed.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
        {"an update naming an unknown group by name creates it",
         {2, 0, "Brand new", {}, {6}},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupResp>
  <clientGroupInfo>
    <clientGroup clientGroupId="26" clientGroupName="Brand new" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows:
+ APP_ClientGroup id=26 name=Brand new description= flag=0 status=0 userId=1 refTime=<time> modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ClientGroupAssoc clientGroupId=26 clientId=6
+ APP_ComponentProp id=12 componentType=8 componentId=26 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 1.163.2.120 $ created=<time> modified=0
+ APP_WorkQueue id=2 token=11 clientId=6 secondId=26 details=receive flags=0 queued=<time>
+ UMEntityCreators type1=28 id1=26 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=0 entityType=2572 objectId=26 ownerUserId=1
- UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
+ UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=<time> umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
records:
audit operation=0x5400015E userId=1 entityType=28 entityId=26 text=0x5400015E
  messageId=0x550000DE text=Client group [Brand new]
  text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="26" clientGroupName="Brand new" /><associatedClients clientId="6" clientName="o&apos;brien" hostName="obrien.example" /><activityControl options=""><entity entityType="28" clientGroupId="26" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=11 halvornId=2 clientGroupId=26 clientGroupName=Brand new whomId=1 comment=Created.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
        {"an update with discovery rules and a revision",
         {2, 23, "Empty"},
         {{}, {}, {}, {}, {}, {}, discoveryAndRevision},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=23 name=Renamed by name description= flag=0 status=0 userId=1 refTime=0 modified=0 fwPorts= origHJId=2 GUID=
+ APP_ClientGroup id=23 name=Renamed by name description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ComponentProp id=11 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=13 componentType=8 componentId=23 propertyTypeId=3313 dataType=1 longVal=0 longlongVal=0 stringVal=<App_DiscoveryRules syncStatus="1" /> created=<time> modified=0
+ APP_ComponentProp id=14 componentType=8 componentId=23 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 2.7 $ created=<time> modified=0
+ APP_ComponentProp id=15 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records: none
)"},
        {"an update without a revision marks the stored one", {2, 23, "Empty"}, {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=23 name=Renamed by name description= flag=0 status=0 userId=1 refTime=0 modified=0 fwPorts= origHJId=2 GUID=
+ APP_ClientGroup id=23 name=Renamed by name description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ComponentProp id=14 componentType=8 componentId=23 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 2.7 $ created=<time> modified=0
- APP_ComponentProp id=15 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=14 componentType=8 componentId=23 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 2.7 $ created=<time> modified=<time>
+ APP_ComponentProp id=16 componentType=8 componentId=23 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 2.7 $ M<<time>> created=<time> modified=0
+ APP_ComponentProp id=17 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records: none
)"},
        {"a create in a region", {1, 0, "Regional", {}, {4}}, {{}, {}, {}, {}, {}, {}, region}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupResp>
  <clientGroupInfo>
    <clientGroup clientGroupId="27" clientGroupName="Regional" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows:
+ APP_AdvanceSettings id=1 entityId=27 keyName=Region Id type=INTEGER relativePath=OstrandDB.Client value=3 enabled=1 deleted=0 entityType=28 sourceId=0 sourceEntityType=0
+ APP_ClientGroup id=27 name=Regional description= flag=0 status=0 userId=1 refTime=<time> modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ClientGroupAssoc clientGroupId=27 clientId=4
+ APP_ComponentProp id=18 componentType=8 componentId=27 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 1.163.2.120 $ created=<time> modified=0
+ APP_WorkQueue id=3 token=11 clientId=4 secondId=27 details=receive flags=0 queued=<time>
+ UMEntityCreators type1=28 id1=27 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=0 entityType=2572 objectId=27 ownerUserId=1
- UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
+ UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=<time> umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
records:
audit operation=0x5400015E userId=1 entityType=28 entityId=27 text=0x5400015E
  messageId=0x550000DE text=Client group [Regional]
  text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="27" clientGroupName="Regional" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="27" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=11 halvornId=2 clientGroupId=27 clientGroupName=Regional whomId=1 comment=Created.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
        {"the same discovery rules again",
         {2, 23, "Renamed by name"},
         {{}, {}, {}, {}, {}, {}, discoveryAndRevision},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=23 name=Renamed by name description= flag=0 status=0 userId=1 refTime=0 modified=0 fwPorts= origHJId=2 GUID=
+ APP_ClientGroup id=23 name=Renamed by name description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ComponentProp id=16 componentType=8 componentId=23 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 2.7 $ M<<time>> created=<time> modified=0
- APP_ComponentProp id=17 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=16 componentType=8 componentId=23 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 2.7 $ M<<time>> created=<time> modified=<time>
+ APP_ComponentProp id=19 componentType=8 componentId=23 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 2.7 $ created=<time> modified=0
+ APP_ComponentProp id=20 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records: none
)"},
        {"a create with discovery rules and a revision",
         {1, 0, "Discovered", {}, {4}},
         {{}, {}, {}, {}, {}, {}, discoveryAndRevision},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupResp>
  <clientGroupInfo>
    <clientGroup clientGroupId="28" clientGroupName="Discovered" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows:
+ APP_ClientGroup id=28 name=Discovered description= flag=0 status=0 userId=1 refTime=<time> modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ClientGroupAssoc clientGroupId=28 clientId=4
+ APP_ComponentProp id=21 componentType=8 componentId=28 propertyTypeId=3313 dataType=1 longVal=0 longlongVal=0 stringVal=<App_DiscoveryRules syncStatus="1" /> created=<time> modified=0
+ APP_ComponentProp id=22 componentType=8 componentId=28 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 2.7 $ created=<time> modified=0
+ APP_WorkQueue id=4 token=11 clientId=4 secondId=28 details=receive flags=0 queued=<time>
+ UMEntityCreators type1=28 id1=28 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=0 entityType=2572 objectId=28 ownerUserId=1
- UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
+ UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=<time> umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
records:
audit operation=0x5400015E userId=1 entityType=28 entityId=28 text=0x5400015E
  messageId=0x550000DE text=Client group [Discovered]
  text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="28" clientGroupName="Discovered" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="28" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=11 halvornId=2 clientGroupId=28 clientGroupName=Discovered whomId=1 comment=Created.
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
    };
    // Each round builds the request from the short form, adds the flags of the case, settles old
    // times, and then compares the whole outcome. Later cases still send "Empty" for group 23
    // after it was renamed by name; the number finds the group and the stored name stays "Renamed
    // by name".
    for (const auto& c : cases) {
        App::PerformClientGroupReq req = request(c.group);
        auto* info =
            req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
        // Not sent unless the case gives one. The second case relies on it: it turns flags off and
        // expects the description of the first to be still there.
        if (c.flags.description) info->setstring(App::ClientGroupInfoFields::description, *c.flags.description);
        // Pairs each field of the message with the value of the case, so that one loop can deal
        // with them alike. The fields are held as pointers because the array should refer to the
        // message's own field objects. A new flag needs a line here and a member in Flags.
        const std::pair<const FkField*, std::optional<long long>> flags[] = {
            {&App::ClientGroupInfoFields::isHalvornGroup, c.flags.halvorn},
            {&App::ClientGroupInfoFields::isDistributedSystem, c.flags.distributed},
            {&App::ClientGroupInfoFields::isHtmlDescription, c.flags.html},
            {&App::ClientGroupInfoFields::automaticMembership, c.flags.automatic},
            {&App::ClientGroupInfoFields::systemCreatedForTestFailover, c.flags.testFailover},
        };
        // The test is for a value being present, so a 0 is sent. Those zeros are what the cases
        // that turn flags off are made of.
        for (const auto& [field, value] : flags)
            if (value) info->setint64(*field, *value);
        // Runs last and gets the whole request, not just the group block, since the revision lies
        // outside that block. An empty function is skipped, as calling it would throw.
        if (c.flags.more) c.flags.more(req);
        Envelope envelope;
        envelope->userId = 1;
        // Built here instead of through call(), because the request has been extended and call()
        // would build a fresh one from the short form.
        envelope->browserSessionId = kOpenSession;
        // The times an earlier case set, settled so that this run's show.
        sql("UPDATE UMUsers SET credSetTime = 0");
        // Sets the group times back to 0 in all groups. Times come out masked in the comparison,
        // so a row that held an earlier time would look the same as one with a new time, and the
        // expected pair of lines for it would be missing.
        sql("UPDATE APP_ClientGroup SET modified = 0");
        // Has to come after the two statements above, or their own changes would be listed as the
        // request's.
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer reply = callXml("manageClientGroup", req, envelope);
        // Audit and alert are written by threads of the request. They are part of the expected
        // text, and the next round would otherwise start while they may still be running.
        KzThread::waitForStartedThreads();
        EXPECT_EQ(outcomeText(xmlAnswerText(reply.result, reply.xml), before.changesTo(RowSnapshot::take())), c.outcome)
            << c.what;
    }
}

}  // namespace client_group_write_test

namespace client_group_write_test {

// Deletions of groups that carry more than their rows: a Kestrum drive
// group that stays, a power management switched off or on (its media
// servers then taken out of it), and a smart group whose rule data goes.
TEST_F(ClientGroupWrite, ADeletionTakesWhatTheGroupCarriesAlongOrRefusesASystemGroup) {
    // Each case adds its own world and deletes one group on a database shared by the table. The
    // groups differ from case to case, so no case needs what another has removed. Ids of work
    // items run on: 1 and 2 for the members of group 20, 3 for client 5 of group 21, 4 for client
    // 6 of group 26.
    const struct {
        const char* what;
        // Statements run just before the case. In the power management case client 3 has attribute
        // 32769 and its host belongs to group 20: the deletion takes 32768 off, which leaves 1,
        // and disables the host. Client 4 has 32768 too, but its host belongs to group 21, so its
        // rows have to stay as they are and the log says it was skipped.
        std::vector<std::string> world;
        long long group;
        // Compared whole, so rows that must stay count as much as those that go. The refused group
        // has flag 9 and keeps everything. For the group with a member in the endpoint case,
        // client 6 itself is not removed but gets two properties marking it as deleted.
        std::string outcome;
    } cases[] = {
        {"a Kestrum drive group is refused",
         {"INSERT INTO APP_ClientGroup (id, name, flag) VALUES (24, 'Drives', 9)"},
         24,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587205941" errorMessage="System created Kestrum drive client group cannot be deleted." />
rows: none
records: none
log:
error EvAppMgr::deleteClientGroup: System created Kestrum drive client group [24] cannot be deleted.
)"},
        {"a group whose power management is off",
         {"INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal, modified) VALUES "
          "(8, 23, 3501, 0, 0)"},
         23,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group deleted successfully" />
rows:
- APP_ClientGroup id=23 name=Empty description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
- APP_ComponentProp id=1 componentType=8 componentId=23 propertyTypeId=3501 dataType=0 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
- UMEntityCreators type1=28 id1=23 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=0
records:
audit operation=0x540000B3 userId=1 text=Client group deleted
  messageId=0x550000DE value1=28 value2=23 text=Client group [Empty]
event severity=1 messageId=0x230004C1 text=Client Group [Empty] has been deleted.
)"},
        {"a power-managed group takes its media servers out of management",
         {"INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal, modified) VALUES "
          "(8, 20, 3501, 1, 0)",
          "INSERT INTO MMHost (ClientId, Attribute) VALUES (3, 32769), (4, 32768)",
          "INSERT INTO MMPowerMgmtHost (HostId, isEnabled, ControllerNode, ClientGroupId) VALUES (3, 1, 6, 20), "
          "(4, 1, 6, 21)"},
         20,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group deleted successfully" />
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
- APP_ClientGroupAssoc clientGroupId=20 clientId=3
- APP_ClientGroupAssoc clientGroupId=20 clientId=4
- APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3501 dataType=0 longVal=1 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_WorkQueue id=1 token=11 clientId=3 secondId=20 details=withdraw flags=0 queued=<time>
+ APP_WorkQueue id=2 token=11 clientId=4 secondId=20 details=withdraw flags=0 queued=<time>
- MMHost ClientId=3 MmHostType=0 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=32769 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=3 MmHostType=0 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=1 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
- MMPowerMgmtHost HostId=3 isEnabled=1 LastPowerMgmtUpdateTime=0 ControllerNode=6 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=20 PowerStateTransitTime=0
+ MMPowerMgmtHost HostId=3 isEnabled=0 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=0 PowerStateTransitTime=0
- UMEntityCreators type1=28 id1=20 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=0
records:
audit operation=0x540000B3 userId=1 text=Client group deleted
  messageId=0x550000DE value1=28 value2=20 text=Client group [Web servers]
event severity=1 messageId=0x230004C1 text=Client Group [Web servers] has been deleted.
log:
error EvAppMgr::sendPowerManagementRegistryUpdateRequest: Cloud VM Management - CG[20] : Warning : Power Management option not changed for this VM[4]. So skipping to send power management registry update request.
error EvAppMgr::sendPowerManagementRegistryUpdateRequest: Cloud VM Management - Warning : Failed to send power management registry update request to all the VMs for the ClientGroup[20].
)"},
        {"a smart group goes with its rule", {}, 21, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group deleted successfully" />
rows:
- APP_ClientGroup id=21 name=Windows description=NULL flag=1 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
- APP_ClientGroupAssoc clientGroupId=21 clientId=5
+ APP_WorkQueue id=3 token=11 clientId=5 secondId=21 details=withdraw flags=0 queued=<time>
- App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=stored ownerId=1 created=0 modified=0 flag=0
- UMEntityCreators type1=28 id1=21 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=0
records:
audit operation=0x540000B3 userId=1 text=Client group deleted
  messageId=0x550000DE value1=28 value2=21 text=Client group [Windows]
event severity=1 messageId=0x230004C1 text=Client Group [Windows] has been deleted.
)"},
        {"an endpoint group without members goes",
         {"INSERT INTO APP_ClientGroup (id, name, flag) VALUES (25, 'Endpoints', 0)",
          "INSERT INTO APP_ClientGroupProp (componentNameId, attrName, attrVal, modified) VALUES (25, 'EDC Instance "
          "Association', '1', 0), (25, 'EDC Instance Type', '1', 0)"},
         25,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group deleted successfully" />
rows:
- APP_ClientGroup id=25 name=Endpoints description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
- APP_ClientGroupProp id=1 componentNameId=25 attrName=EDC Instance Association attrVal=1 created=0 modified=0
- APP_ClientGroupProp id=2 componentNameId=25 attrName=EDC Instance Type attrVal=1 created=0 modified=0
records:
audit operation=0x540000B3 userId=1 text=Client group deleted
  messageId=0x550000DE value1=28 value2=25 text=Client group [Endpoints]
event severity=1 messageId=0x230004C1 text=Client Group [Endpoints] has been deleted.
)"},
        {"an endpoint group's members are cleaned with it",
         {"INSERT INTO APP_ClientGroup (id, name, flag) VALUES (26, 'Laptops', 0)",
          "INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (26, 6)",
          "INSERT INTO APP_ClientGroupProp (componentNameId, attrName, attrVal, modified) VALUES (26, 'EDC Instance "
          "Association', '1', 0)"},
         26,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group deleted successfully" />
rows:
- APP_ClientGroup id=26 name=Laptops description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
- APP_ClientGroupAssoc clientGroupId=26 clientId=6
- APP_ClientGroupProp id=3 componentNameId=26 attrName=EDC Instance Association attrVal=1 created=0 modified=0
+ APP_ClientProp id=1 componentNameId=6 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=6 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=4 token=11 clientId=6 secondId=26 details=withdraw flags=0 queued=<time>
records:
audit operation=0x540000B3 userId=1 text=Client group deleted
  messageId=0x550000DE value1=28 value2=26 text=Client group [Laptops]
event severity=1 messageId=0x230004C1 text=Client Group [Laptops] has been deleted.
)"},
    };
    for (const auto& c : cases) {
        // The statements add up from case to case, and nothing is cleared in between. New cases
        // need group numbers that are still free. Groups 24 to 26 are inserted directly and have
        // no creator row, which is why the deletions of 25 and 26 list none.
        for (const std::string& statement : c.world) sql(statement);
        // Taken after the world of the case is in place; the planted rows then appear with a minus
        // when the deletion removes them.
        const RowSnapshot before = RowSnapshot::take();
        // Sent as user 1 with the number alone. The names in the answers' records, such as
        // "Endpoints", are read from the rows before they are deleted.
        const XmlAnswer reply = call({3, c.group});
        KzThread::waitForStartedThreads();
        EXPECT_EQ(outcomeText(xmlAnswerText(reply.result, reply.xml), before.changesTo(RowSnapshot::take())), c.outcome)
            << c.what;
    }
}

// A restricted update keeps a smart group's flag and rule, or a manual
// group's members and their list operation, and the automatic-membership
// flag as a flag; nothing else of the group.
TEST_F(ClientGroupWrite, ARestrictedUpdateKeepsTheRuleOrTheMembersAndTheMembershipFlag) {
    // Gives the full text of what is left of each request. In the first case the group is smart:
    // its rule stays, while the new name, the list {5} and its operation are dropped. In the third
    // the group is manual, and the list {3, 5} stays together with operation 2. The description is
    // dropped in each.
    const struct {
        const char* what;
        Group group;
        // The first case sends 7 and expects 1 in the reduced text: the value is turned into a
        // plain flag and not passed on as it came. A 0 stays 0, and when it is not sent the field
        // does not appear.
        std::optional<long long> automatic;
        // Whether the request carries a rule. The second case is a smart group without one, and
        // the reduced text must not contain an empty rule block in its place.
        bool rule;
        std::string reduced;
    } cases[] = {
        {"a smart group with its rule",
         {2, 21, "Windows", std::string("Renamed"), {5}, 1, 1},
         7,
         true,
         R"(<App_PerformClientGroupReq operationType="2">
  <clientGroupInfo isSmartClientGroup="1" automaticMembership="1">
    <clientGroup clientGroupId="21" clientGroupName="Windows" />
    <scgRule op="0">
      <rules>
        <rule propId="3">
          <rule filter="12" value="Windows" />
        </rule>
      </rules>
    </scgRule>
  </clientGroupInfo>
</App_PerformClientGroupReq>
)"},
        {"a smart group without a rule",
         {2, 21, "Windows", {}, {}, {}, 1},
         {},
         false,
         R"(<App_PerformClientGroupReq operationType="2">
  <clientGroupInfo isSmartClientGroup="1">
    <clientGroup clientGroupId="21" clientGroupName="Windows" />
  </clientGroupInfo>
</App_PerformClientGroupReq>
)"},
        {"a manual group with its members",
         {2, 20, "Web servers", {}, {3, 5}, 2, 0},
         0,
         false,
         R"(<App_PerformClientGroupReq operationType="2">
  <clientGroupInfo isSmartClientGroup="0" associatedClientsOperationType="2" automaticMembership="0">
    <clientGroup clientGroupId="20" clientGroupName="Web servers" />
    <associatedClients clientId="3" />
    <associatedClients clientId="5" />
  </clientGroupInfo>
</App_PerformClientGroupReq>
)"},
    };
    for (const auto& c : cases) {
        App::PerformClientGroupReq req = request(c.group);
        auto* info =
            req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
        // Set for each case as the field that must not survive. The expected texts have no
        // description, so one left over would fail the comparison.
        info->setstring(App::ClientGroupInfoFields::description, "dropped");
        if (c.automatic) info->setint64(App::ClientGroupInfoFields::automaticMembership, *c.automatic);
        if (c.rule) {
            App::SCGRuleGroup rule;
            // The rule is read from the same text that the fixture stores for its smart group.
            // ASSERT stops the test if that text does not parse, as an empty rule would lead to a
            // mismatch that says little about the reduction.
            ASSERT_EQ(rule.unserialize(kWindowsRule), 0);
            info->setObjectAccessor(App::ClientGroupInfoFields::scgRule, rule);
        }
        App::GenericResp refusal;
        // Works on req itself, so the same object is serialised below. The return value 1 is the
        // sign of a reduced request that may go on; refusal is there for the other results and is
        // not looked at.
        EXPECT_EQ(TopologyHandlers::of(WholeApp().app()).validateUpdateClientGrpReq(16, 0, req, refusal), 1) << c.what;
        std::string text;
        // Comparing the serialised text finds fields that should have been removed without asking
        // for each by name. That is the difference from the earlier test of the restricted update,
        // which looks at single fields.
        ASSERT_EQ(req.serialize(text, true), 0);
        EXPECT_EQ(xmlLines(text), c.reduced) << c.what;
    }
}

// The SLA settings of an update: the exclusion with its re-enable interval
// and reason, a copy redundancy set or reset. Stored with the update, or,
// when one of their writes fails, the update answered as failed with
// nothing kept.
TEST_F(ClientGroupWrite, TheSlaSettingsAreStoredWholeOrTheUpdateFails) {
    // Gives group 23 a stored copy redundancy of 2, which the reset cases need: asking for 0
    // retires this row, with its time set, and writes no new one. Group 20 has none, so there a
    // redundancy is a first write.
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, modified) "
        "VALUES (8, 23, 3304, 7, 2, 0)");
    // Sets three fields that are written as three rows, in the order flag, interval, reason:
    // properties 3952, 3953 and 3954. The first three cases let write 1, 2 and 3 fail in turn. In
    // the second and third, rows already written have to be undone with the rest.
    const auto excluded = [](App::ClientGroupInfo& info) {
        info.setint64(App::ClientGroupInfoFields::excludeFromSla, 1);
        info.setint64(App::ClientGroupInfoFields::slaReEnableInterval, 7);
        info.setstring(App::ClientGroupInfoFields::slaExcludeReason, "maintenance");
    };
    // Returns a function that sets the given number of copies. The number is captured by value
    // because the returned function is called long after this one has ended; a reference to the
    // parameter would then be dangling.
    const auto redundancy = [](long long copies) {
        return [copies](App::ClientGroupInfo& info) {
            info.setint64(App::ClientGroupInfoFields::slaCopyRedundancy, copies);
        };
    };
    const struct {
        const char* what;
        long long group;
        std::function<void(App::ClientGroupInfo&)> settings;
        // Counts writes to that one table from the start of the request. The answer is the same
        // for the three parts of the exclusion, but the log names the part that failed, so a
        // shifted count is noticed.
        int failing;  // the write of APP_ComponentProp that fails; 0: none
        std::string outcome;
    } cases[] = {
        {"the exclusion flag cannot be written", 20, excluded, 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the SLA exclusion] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error SetClientGroupCommonProperties: Error. Failed to set  Exclude from SLA for clientGroup [20]
)"},
        {"the re-enable interval cannot be written", 20, excluded, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the SLA exclusion] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error SetClientGroupCommonProperties: Error. Failed to set  Include SLA Interval for clientGroup [20]
)"},
        {"the reason cannot be written", 20, excluded, 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the SLA exclusion] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error SetClientGroupCommonProperties: Error. Failed to set  Exclude SLA Reason for clientGroup [20]
)"},
        {"the exclusion stored", 20, excluded, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3952 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=3 componentType=8 componentId=20 propertyTypeId=3953 dataType=7 longVal=7 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=4 componentType=8 componentId=20 propertyTypeId=3954 dataType=1 longVal=0 longlongVal=0 stringVal=maintenance created=<time> modified=0
+ APP_ComponentProp id=5 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records: none
)"},
        {"a copy redundancy that cannot be written", 20, redundancy(3), 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the SLA copy redundancy] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error SetClientGroupCommonProperties: Error. Failed to set SLA CopyRedundancy for clientGroup [20]
)"},
        {"a reset of the copy redundancy that cannot be written", 23, redundancy(0), 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the SLA copy redundancy] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error SetClientGroupCommonProperties: Error. Failed to reset SLA CopyRedundancy for clientGroup [23]
)"},
        {"the copy redundancy reset", 23, redundancy(0), 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=23 name=Empty description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=23 name=Empty description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ComponentProp id=1 componentType=8 componentId=23 propertyTypeId=3304 dataType=7 longVal=2 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=1 componentType=8 componentId=23 propertyTypeId=3304 dataType=7 longVal=2 longlongVal=0 stringVal=NULL created=0 modified=<time>
+ APP_ComponentProp id=6 componentType=8 componentId=23 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records: none
)"},
    };
    // The failing cases come before the successful one on the same group, and each of them leaves
    // nothing behind. That is why the stored exclusion gets the ids 2 to 4 and the modifier 5,
    // right after the seeded row 1.
    for (const auto& c : cases) {
        // An update needs the group's name beside its number here, and the table uses just two
        // groups, so the name is derived from the number. A case with a third group would be given
        // the wrong name.
        App::PerformClientGroupReq req = request({2, c.group, c.group == 20 ? "Web servers" : "Empty"});
        c.settings(
            *req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo));
        Envelope envelope;
        envelope->userId = 1;
        envelope->browserSessionId = kOpenSession;
        // Puts the time back to 0 in all groups, so that the time this update writes shows as a
        // change and is not hidden by one from an earlier round.
        sql("UPDATE APP_ClientGroup SET modified = 0");
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer reply;
        {
            // When nothing is to fail, 1000 is passed: a request of this size does not come near
            // that many writes, so the fault never strikes and the loop needs no second branch.
            // The inner block ends the fault before the threads are waited for and the rows are
            // read.
            FailingWrite fault("APP_ComponentProp", c.failing == 0 ? 1000 : c.failing);
            reply = callXml("manageClientGroup", req, envelope);
        }
        // The fault is over by now. Whatever the request's threads still write is waited for, so
        // that "records: none" means that none came and not that none had come yet.
        KzThread::waitForStartedThreads();
        EXPECT_EQ(outcomeText(xmlAnswerText(reply.result, reply.xml), before.changesTo(RowSnapshot::take())), c.outcome)
            << c.what;
    }
}

// A deletion whose step cannot write answers that step's failure and keeps
// the group whole: its media server's power management, its activity
// control, its policy, its HTML option, its row, its schedules, its creator
// and its registry keys.
TEST_F(ClientGroupWrite, ADeletionWhoseStepCannotWriteKeepsTheGroupWhole) {
    // From here to the table, group 20 is given something in each area a deletion touches, since a
    // step with nothing to remove might not write and could then not fail. The media server, the
    // policy, the task, the registry key and the user association all serve that purpose.
    sql("INSERT INTO APP_ActivityControl (clientGroupId, activityType, enabled) VALUES (20, 1, 0)");
    sql("INSERT INTO APP_SubclientPolicyAssoc (id, scpId, halvornId, entityType, entityId) VALUES (1, 7, 2, 28, 20)");
    sql("INSERT INTO TM_Task (taskId, taskType) VALUES (50, 2)");
    sql("INSERT INTO TM_AssocEntity (taskId, clientGroupId, clientId) VALUES (50, 20, 0)");
    // This table gets two rows for the group: the HTML option here and the power management switch
    // further down. The failing case for the table is expected to stop at the HTML option, as its
    // log line says.
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal, modified) VALUES "
        "(8, 20, 3311, 1, 0)");
    sql("INSERT INTO KzEntityRegistryKeys (entityType, entityId, keyPath, keyName, value) VALUES "
        "(28, 20, 'Morvane', 'nDebug', '3')");
    // Power-managed: its media server is taken out of management first.
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal, modified) VALUES "
        "(8, 20, 3501, 1, 0)");
    // Client 3 is a member of group 20 and its host is managed for this group, so the deletion has
    // to release it. That touches two tables, and each of them has a case of its own.
    sql("INSERT INTO MMHost (ClientId, Attribute) VALUES (3, 32769)");
    sql("INSERT INTO MMPowerMgmtHost (HostId, isEnabled, ControllerNode, ClientGroupId) VALUES (3, 1, 6, 20)");
    sql("INSERT INTO UMUserandGroupEntityAssociation (userId, capabilities, entityType, objectId) VALUES (10, 1, 2572, "
        "20)");
    // Eleven tables, each refusing its first write. The answers fall into groups: releasing the
    // media servers passes on the database's own text, the creator and the users' associations
    // answer a general database error, and the others name what could not be deleted. The log line
    // is what tells steps with the same answer apart.
    const struct {
        const char* what;
        const char* table;
        std::string outcome;
    } cases[] = {
        // The database's own text where the media servers cannot be released.
        {"the media server's attribute", "MMHost", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="write refused" />
rows: none
records: none
log:
error EvAppMgr::deleteClientGroup: Failed to update CloudControllers for cloud BZ's for ClientGroup [20]. Error[write refused]
)"},
        {"the power management of the host", "MMPowerMgmtHost", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="write refused" />
rows: none
records: none
log:
error EvAppMgr::deleteClientGroup: Failed to update CloudControllers for cloud BZ's for ClientGroup [20]. Error[write refused]
)"},
        {"the activity control", "APP_ActivityControl", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to delete [the activity control] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error JMActivityCtrl::deleteClientGroupEntries: write refused
error EvAppMgr::deleteClientGroup: JMActivityCtrl::deleteClientGroupEntries() failed for groupId [20] from the database.
)"},
        {"the policy association", "APP_SubclientPolicyAssoc", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to delete [DB error: please refer to logs for more details.] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error EvAppMgr::deleteClientGroup: Failed to remove client group [20] association from subclient policy [7]
)"},
        {"the HTML option", "APP_ComponentProp", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to delete [DB error: please refer to logs for more details.] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error EvAppMgr::deleteClientGroup: Error. Failed to delete row from APP_ComponentProp table for isHtmlDescription attribute for clientGroup [20]
)"},
        {"the group's row", "APP_ClientGroup", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to delete [Server Group] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error EvAppMgr::deleteClientGroup: Failed to delete the server group with id [20] from the database. Error [write refused]
)"},
        {"the schedules", "TM_Task", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to delete [the schedules] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error JobManager: write refused
error EvAppMgr::deleteClientGroup: Failed to delete the schedules for client group with id [20] from the database.
)"},
        {"the creator", "UMEntityCreators", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
error EvAppMgr::deleteClientGroup: Failed to delete creator entry from DB for clientGroup[20]
)"},
        {"the users' associations", "UMUserandGroupEntityAssociation", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
error EvAppMgr::deleteClientGroup: Failed to delete creator entry from DB for clientGroup[20]
)"},
        {"the withdrawal of the keys", "APP_WorkQueue", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to delete [DB error: please refer to logs for more details.] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error CWorkQueueRequest: Work item [11] for client [3] not queued: write refused
error KzRegistryManagerSvr: Registry work item for client [3] of group [20] not queued
error CWorkQueueRequest: Work item [11] for client [4] not queued: write refused
error KzRegistryManagerSvr: Registry work item for client [4] of group [20] not queued
error EvAppMgr::deleteClientGroup: Failed to queue the deletion of the Registry entries of the group
)"},
        {"the registry keys", "KzEntityRegistryKeys", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to delete [DB error: please refer to logs for more details.] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
log:
error KzRegistryManagerSvr: The registry keys of client group [20] cannot be deleted: write refused
error EvAppMgr::deleteClientGroup: Failed to delete the registry keys of client group [20]
)"},
    };
    // All rounds delete the same group 20. That works just because a failed deletion keeps it
    // whole, so a round that lost something would show in its own comparison and usually upset the
    // following ones too.
    for (const auto& c : cases) {
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer reply;
        {
            // Refuses the first write to the table, whether that is an insert, an update or a
            // delete: the work queue is written by an insert, the host by an update, the group's
            // row by a delete. For the work queue the log shows both members' items refused, not
            // just the first.
            FailingWrite fault(c.table, 1);
            reply = call({3, 20});
        }
        KzThread::waitForStartedThreads();
        // "rows: none" is the point of each case. For the steps near the end, such as the registry
        // keys, it means that the group, its members and its schedules had already been deleted
        // and have come back.
        EXPECT_EQ(outcomeText(xmlAnswerText(reply.result, reply.xml), before.changesTo(RowSnapshot::take())), c.outcome)
            << c.what;
    }
}

}  // namespace client_group_write_test

namespace client_group_write_test {

using each_read_denied::expectEachReadDenied;

// A create, an update and a deletion with each of their reads denied in turn.
// A read the change itself needs fails the request and keeps nothing; the
// reads of the audit's before and after texts and of the answer do not undo
// the stored change.
TEST_F(ClientGroupWrite, EachReadDeniedInTurn) {
    // The full outcome of the create, used for the run without a denied read. The same rows
    // without the records are expected for reads 16 to 30, which serve the audit: the group stays,
    // and the audit and its alert are missing.
    const std::string kOutcome1 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupResp>
  <clientGroupInfo>
    <clientGroup clientGroupId="24" clientGroupName="Build hosts" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows:
+ APP_ClientGroup id=24 name=Build hosts description= flag=0 status=0 userId=1 refTime=<time> modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ClientGroupAssoc clientGroupId=24 clientId=3
+ APP_ClientGroupAssoc clientGroupId=24 clientId=4
+ APP_ComponentProp id=1 componentType=8 componentId=24 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 1.163.2.120 $ created=<time> modified=0
+ APP_WorkQueue id=1 token=11 clientId=3 secondId=24 details=receive flags=0 queued=<time>
+ APP_WorkQueue id=2 token=11 clientId=4 secondId=24 details=receive flags=0 queued=<time>
+ UMEntityCreators type1=28 id1=24 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=0 entityType=2572 objectId=24 ownerUserId=1
- UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
+ UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=<time> umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
records:
audit operation=0x5400015E userId=1 entityType=28 entityId=24 text=0x5400015E
  messageId=0x550000DE text=Client group [Build hosts]
  text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="24" clientGroupName="Build hosts" /><associatedClients clientId="3" clientName="web01" hostName="web01.example" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="24" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=11 halvornId=2 clientGroupId=24 clientGroupName=Build hosts whomId=1 comment=Created.
)";
    // The column name in the message is SQLite's wording for a read its authorizer has denied. It
    // is passed on here with code -1. The create expects it for read 3 and the update for read 22.
    const std::string kOutcome2 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="access to APP_ClientGroup.id is prohibited" />
rows: none
records: none
)";
    // The general database error, without any hint at which read failed. The create has it for
    // reads 4 to 6 and 9 to 11, the update for 23 to 25.
    const std::string kOutcome3 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
)";
    // Expected at several separate points of the create and of the update, early as well as late.
    // Read 52 of the update comes after its name and members were dealt with, so "rows: none"
    // shows these being undone.
    const std::string kOutcome4 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the client group] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)";
    // json_each is the SQLite function that turns a JSON array into rows. Its appearance here
    // shows that the client list is handed to the database as one JSON value, so a denied read of
    // it stops the member change for the create and the update alike.
    const std::string kOutcome5 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="access to json_each.key is prohibited" />
rows: none
records: none
)";
    // Has the same wording as kOutcome4 in its first half but another code and another reason. The
    // two are kept apart because the reads behind them, 14 and 15 in the create, 53 and 54 in the
    // update, fail in another step.
    const std::string kOutcome6 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="Failed to set [the client group] for [client group] with error [DB error: please refer to logs for more details.]." />
rows: none
records: none
)";
    // The deletion as it should go. It is also expected for several denied reads, among them 2, 3
    // and 5 to 7, and for the last one, 16: the deletion goes through without what those reads
    // would have given.
    const std::string kOutcome7 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group deleted successfully" />
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
- APP_ClientGroupAssoc clientGroupId=20 clientId=3
- APP_ClientGroupAssoc clientGroupId=20 clientId=4
+ APP_WorkQueue id=1 token=11 clientId=3 secondId=20 details=withdraw flags=0 queued=<time>
+ APP_WorkQueue id=2 token=11 clientId=4 secondId=20 details=withdraw flags=0 queued=<time>
- UMEntityCreators type1=28 id1=20 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=0
records:
audit operation=0x540000B3 userId=1 text=Client group deleted
  messageId=0x550000DE value1=28 value2=20 text=Client group [Web servers]
event severity=1 messageId=0x230004C1 text=Client Group [Web servers] has been deleted.
)";
    // The answer for reads in the middle of the deletion, 10 to 12, and again for 14 and 15. Read
    // 13 between them belongs to the schedules and has a message of its own, written out in the
    // table.
    const std::string kOutcome8 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to delete [DB error: please refer to logs for more details.] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)";
    // The update replaces members 3 and 4 by 5, so three work items are expected: one for the new
    // client to receive the group's keys and two for the former ones to withdraw them, in that
    // order of ids. The audit's two texts show the old and the new name and members.
    const std::string kOutcome9 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Renamed description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ClientGroupAssoc clientGroupId=20 clientId=3
- APP_ClientGroupAssoc clientGroupId=20 clientId=4
+ APP_ClientGroupAssoc clientGroupId=20 clientId=5
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_WorkQueue id=1 token=11 clientId=5 secondId=20 details=receive flags=0 queued=<time>
+ APP_WorkQueue id=2 token=11 clientId=3 secondId=20 details=withdraw flags=0 queued=<time>
+ APP_WorkQueue id=3 token=11 clientId=4 secondId=20 details=withdraw flags=0 queued=<time>
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=20 text=0x5400015D
  messageId=0x550000DE text=Client group [Web servers]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="20" clientGroupName="Web servers" /><associatedClients clientId="3" clientName="web01" hostName="web01.example" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="20" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="20" clientGroupName="Renamed" /><associatedClients clientId="5" clientName="db01" hostName="db01.example" /><activityControl options=""><entity entityType="28" clientGroupId="20" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=20 clientGroupName=Web servers whomId=1 comment=The properties changed.
)";
    // The widest failure of the update, expected for reads 2 to 16, 29 to 37 and 39 to 42. These
    // are reads of the stored group, which the update needs before it can write its changes.
    const std::string kOutcome10 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the client group information] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)";
    // For each request the ranges join up without a gap: 0 to 30 for the create, 0 to 73 for the
    // update and 0 to 16 for the deletion. Read 1 is the session in each and echoes the request
    // with result -1. Read 17 of the update is a rights check: when it fails the request goes on
    // as a restricted one, so the name and the members stay and just the modifier is written, with
    // an alert about the check.
    const struct {
        const char* what;
        Group group;
        std::vector<each_read_denied::Denied> outcomes;
    } cases[] = {
        {"a create",
         kBuildHosts,
         {{0, 0, kOutcome1},
          {1, 1, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupReq operationType="1">
  <clientGroupInfo>
    <clientGroup clientGroupId="0" clientGroupName="Build hosts" />
    <associatedClients clientId="3" />
    <associatedClients clientId="4" />
  </clientGroupInfo>
</App_PerformClientGroupReq>
rows: none
records: none
)"},
          {2, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204438" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)"},
          {3, 3, kOutcome2},
          {4, 6, kOutcome3},
          {7, 7, kOutcome4},
          {8, 8, kOutcome5},
          {9, 11, kOutcome3},
          {12, 12, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupResp>
  <clientGroupInfo>
    <clientGroup clientGroupId="24" clientGroupName="Build hosts" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows:
+ APP_ClientGroup id=24 name=Build hosts description= flag=0 status=0 userId=1 refTime=<time> modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ClientGroupAssoc clientGroupId=24 clientId=3
+ APP_ClientGroupAssoc clientGroupId=24 clientId=4
+ APP_WorkQueue id=1 token=11 clientId=3 secondId=24 details=receive flags=0 queued=<time>
+ APP_WorkQueue id=2 token=11 clientId=4 secondId=24 details=receive flags=0 queued=<time>
+ UMEntityCreators type1=28 id1=24 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=0 entityType=2572 objectId=24 ownerUserId=1
- UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
+ UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=<time> umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
records:
audit operation=0x5400015E userId=1 entityType=28 entityId=24 text=0x5400015E
  messageId=0x550000DE text=Client group [Build hosts]
  text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="24" clientGroupName="Build hosts" /><associatedClients clientId="3" clientName="web01" hostName="web01.example" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="24" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=11 halvornId=2 clientGroupId=24 clientGroupName=Build hosts whomId=1 comment=Created.
)"},
          {13, 13, kOutcome4},
          {14, 15, kOutcome6},
          {16, 30, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupResp>
  <clientGroupInfo>
    <clientGroup clientGroupId="24" clientGroupName="Build hosts" />
  </clientGroupInfo>
</App_PerformClientGroupResp>
rows:
+ APP_ClientGroup id=24 name=Build hosts description= flag=0 status=0 userId=1 refTime=<time> modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ClientGroupAssoc clientGroupId=24 clientId=3
+ APP_ClientGroupAssoc clientGroupId=24 clientId=4
+ APP_ComponentProp id=1 componentType=8 componentId=24 propertyTypeId=3316 dataType=1 longVal=0 longlongVal=0 stringVal=$Revision: 1.163.2.120 $ created=<time> modified=0
+ APP_WorkQueue id=1 token=11 clientId=3 secondId=24 details=receive flags=0 queued=<time>
+ APP_WorkQueue id=2 token=11 clientId=4 secondId=24 details=receive flags=0 queued=<time>
+ UMEntityCreators type1=28 id1=24 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMUserandGroupEntityAssociation userId=0 groupId=0 providerId=0 capabilities=0 entityType=2572 objectId=24 ownerUserId=1
- UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
+ UMUsers id=1 name=Administrator description=NULL login=admin password=secret-admin email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=<time> umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=0
records: none
)"}}},
        {"an update",
         {2, 20, "Web servers", "Renamed", {5}},
         {{0, 0, kOutcome9},
          {1, 1, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupReq operationType="2">
  <clientGroupInfo>
    <clientGroup clientGroupId="20" clientGroupName="Web servers" newName="Renamed" />
    <associatedClients clientId="5" />
  </clientGroupInfo>
</App_PerformClientGroupReq>
rows: none
records: none
)"},
          {2, 16, kOutcome10},
          {17, 17, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
alert alertId=7 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
          {18, 18, kOutcome9},
          {19, 19, kOutcome4},
          {20, 21, kOutcome9},
          {22, 22, kOutcome2},
          {23, 25, kOutcome3},
          {26, 27, kOutcome4},
          {28, 28, kOutcome5},
          {29, 37, kOutcome10},
          {38, 38, kOutcome9},
          {39, 42, kOutcome10},
          {43, 43, kOutcome9},
          {44, 45, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the firewall configuration] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
          {46, 48, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the network throttle] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
          {49, 49, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the HTTP proxy settings] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
          {50, 51, kOutcome9},
          {52, 52, kOutcome4},
          {53, 54, kOutcome6},
          {55, 58, kOutcome9},
          {59, 73, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Renamed description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ClientGroupAssoc clientGroupId=20 clientId=3
- APP_ClientGroupAssoc clientGroupId=20 clientId=4
+ APP_ClientGroupAssoc clientGroupId=20 clientId=5
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_WorkQueue id=1 token=11 clientId=5 secondId=20 details=receive flags=0 queued=<time>
+ APP_WorkQueue id=2 token=11 clientId=3 secondId=20 details=withdraw flags=0 queued=<time>
+ APP_WorkQueue id=3 token=11 clientId=4 secondId=20 details=withdraw flags=0 queued=<time>
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=20 text=0x5400015D
  messageId=0x550000DE text=Client group [Web servers]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="20" clientGroupName="Web servers" /><associatedClients clientId="3" clientName="web01" hostName="web01.example" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="20" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=20 clientGroupName=Web servers whomId=1 comment=The properties changed.
)"}}},
        {"a deletion",
         {3, 20},
         {{0, 0, kOutcome7},
          {1, 1, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupReq operationType="3">
  <clientGroupInfo>
    <clientGroup clientGroupId="20" />
  </clientGroupInfo>
</App_PerformClientGroupReq>
rows: none
records: none
)"},
          {2, 3, kOutcome7},
          {4, 4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204438" errorMessage="OPERATION FAILED: User does not have permission." />
rows: none
records: none
)"},
          {5, 7, kOutcome7},
          {8, 8, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="access to APP_ClientGroup.name is prohibited" />
rows: none
records: none
)"},
          {9, 9, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="-1" errorMessage="access to APP_ComponentProp.longVal is prohibited" />
rows: none
records: none
)"},
          {10, 12, kOutcome8},
          {13, 13, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to delete [the schedules] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
          {14, 15, kOutcome8},
          {16, 16, kOutcome7}}},
    };
    // A read added to a handler shifts the ranges after it in the request concerned, while the
    // other two stay valid. The label in the table tells which of the three has moved.
    for (const auto& c : cases) {
        expectEachReadDenied(
            c.what,
            [&] {
                // The same request is sent once for each read denied, so the callable must not
                // keep anything from one run to the next. It builds the message anew from the
                // short form every time. The reference captures are good here because the helper
                // calls it before returning.
                const XmlAnswer reply = call(c.group);
                // The audit's reads happen in a thread of the request, and they are part of the
                // count: 16 to 30 in the create and 59 to 73 in the update. Without waiting, their
                // denial could fall outside the run and the numbering would not be stable.
                KzThread::waitForStartedThreads();
                // Just the answer's text is returned. The expected outcomes also hold rows and
                // records, which are compared around this call; they have no log section, unlike
                // the texts that the tests above compare through outcomeText.
                return xmlAnswerText(reply.result, reply.xml);
            },
            c.outcomes);
    }
}

}  // namespace client_group_write_test
