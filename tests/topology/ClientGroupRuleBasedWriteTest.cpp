// Smart client groups created and changed through the client-group request:
// their owner and create-as accounts, the take-over of a group without
// creator, and the Brankel power management and pruning control that
// follow their members.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/media/KZMMmountPath.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/thread/KzThread.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace client_group_rule_based_write_test {

using Strings = std::vector<std::string>;

// One client-group request in short form. The tests fill it by position, so the field order is
// part of how it is used: {2, 21, "Windows", true, 13} reads as operation, id, name, smart,
// create-as user. A new field belongs at the end, or the existing braces would shift their meaning
// without an error where the types convert.
struct Group {
    // The tests send 1 to create, 2 to update and 3 to delete; an update is the default because
    // most checks change a group that already exists.
    long long operation = 2;
    // A create sends 0 here and takes the new id from the answer; updates and deletes name an
    // existing group.
    long long id = 0;
    std::string name{};
    // Decides whether request() writes the smart flag and the rule. When false, neither goes into
    // the message, and the rule text handed to request() is ignored.
    bool smart = false;
    // Two separate accounts, each sent only when it has a value. Skipping the user with {} and
    // giving 5 as the next value therefore means user group 5, not user 5.
    std::optional<long long> createAsUser{}, createAsGroup{};
    // An empty list is not sent at all, so with this struct a request cannot say "no members" as
    // opposed to saying nothing about members.
    std::vector<long long> clients{};
};

// Builds the message from the outside in: the operation, then the group info, then the entity,
// rule, owner and members below it. The accessors hand out pointers into the request, so setting a
// value through them fills the message directly and nothing has to be put back, except for the
// rule and the client list, which are built apart and then set.
App::PerformClientGroupReq request(const Group& g, const char* rule) {
    App::PerformClientGroupReq req;
    req.setint64(App::PerformClientGroupReqFields::operationType, g.operation);
    auto* info = req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    auto* entity =
        info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
    entity->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, g.id);
    entity->setstring(KzEntities::ClientGroupEntityFields::clientGroupName, g.name);
    // For a manual group the flag stays unset rather than 0. Tests that turn a smart group into
    // something else set the 0 themselves after this function returns.
    if (g.smart) {
        info->setint64(App::ClientGroupInfoFields::isSmartClientGroup, 1);
        App::SCGRuleGroup ruleGroup;
        // A non-fatal check, because the ASSERT macros need a function that returns void. A rule
        // that does not parse marks the test as failed, but the request is still sent.
        EXPECT_EQ(ruleGroup.unserialize(rule), 0);
        info->setObjectAccessor(App::ClientGroupInfoFields::scgRule, ruleGroup);
    }
    // The owner part is asked for even when neither account is given, so such a request carries an
    // owner without a user or a user group in it.
    auto* owner = info->getObjectAccessor<App::CreateAsAccountInfo>(true, App::ClientGroupInfoFields::owner);
    // The user id sits two levels down, in a user entity inside a record, while the user group's
    // id sits directly in its entity under the owner.
    if (g.createAsUser)
        owner->getObjectAccessor<KzEntities::Record72>(true, App::CreateAsAccountInfoFields::user)
            ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::Record72Fields::user)
            ->setint64(KzEntities::UserEntityFields::id, *g.createAsUser);
    if (g.createAsGroup)
        owner->getObjectAccessor<KzEntities::UserGroupEntity>(true, App::CreateAsAccountInfoFields::userGroup)
            ->setint64(KzEntities::UserGroupEntityFields::userGroupId, *g.createAsGroup);
    // Clients are sent by id alone; the names and host names that appear in the audit texts are
    // not part of the request built here.
    if (!g.clients.empty()) {
        std::vector<KzEntities::ClientEntity> list;
        for (long long client : g.clients) {
            KzEntities::ClientEntity member;
            member.setint64(KzEntities::ClientEntityFields::clientId, client);
            list.push_back(member);
        }
        info->setlistobject(App::ClientGroupInfoFields::associatedClients, list);
    }
    return req;
}

// Shared base of these tests. Requests go through call() or answer(), or through callXml()
// directly when a test must alter the message first; ownership() and members() then read back what
// was stored. The BrankelPowerManagement fixture below adds media servers and a listening peer to
// it.
class ClientGroupRuleBasedWrite : public ClientGroupFixture {
protected:
    void SetUp() override {
        ClientGroupFixture::SetUp();
        // Role 9 is the one ownership() looks for in its 'role' rows, so this id and the one in
        // that query must stay the same. The role goes in after the base set-up, next to the rows
        // that are already there.
        sql("INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) VALUES "
            "(9, 'Client Group Creator', 0, 0, '3')");
    }
    // A group, the smart group 21 unless named, turned into an automatic one by the administrator.
    XmlAnswer turnAutomatic(long long id = 21, const char* name = "Windows") {
        // The smart flag is left at its default of false, so the rule text passed here is not used
        // and the request carries no rule. The two flags are set on the finished message below.
        App::PerformClientGroupReq req = request({2, id, name}, kWindowsRule);
        auto* info =
            req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
        // Both flags are written out: request() leaves the smart flag unset for a group that is
        // not smart, and here the change away from smart has to be stated together with the
        // automatic membership.
        info->setint64(App::ClientGroupInfoFields::isSmartClientGroup, 0);
        info->setint64(App::ClientGroupInfoFields::automaticMembership, 1);
        Envelope envelope;
        envelope->userId = 1;
        envelope->browserSessionId = kOpenSession;
        return callXml("manageClientGroup", req, envelope);
    }
    void TearDown() override {
        // Updates can start threads that go on after the answer. They have to end before the
        // settings and the base fixture are taken away, or they would run on into the clean-up or
        // the next test.
        KzThread::waitForStartedThreads();
        // The settings file is set through a static call and not kept in the fixture, so it would
        // outlive the test if it were not put back here.
        KZPlatformInfo::setSettingsFile("");
        ClientGroupFixture::TearDown();
    }

    // Sends the request as the given user, the administrator (1) unless named, and returns the raw
    // answer. Tests that compare the whole XML text or decode another response type use this one;
    // the others use answer().
    XmlAnswer call(const Group& g, uint32_t user = 1, const char* rule = kWindowsRule) {
        Envelope envelope;
        envelope->userId = user;
        envelope->browserSessionId = kOpenSession;
        return callXml("manageClientGroup", request(g, rule), envelope);
    }
    // Reduces the reply to its error code and message. A refused request still has result 0, since
    // the refusal travels inside the response, so the expectation here holds for successes and
    // refusals alike. It has no rule parameter: smart groups sent this way carry kWindowsRule.
    GenericFailure answer(const Group& g, uint32_t user = 1) {
        XmlAnswer reply = call(g, user);
        EXPECT_EQ(reply.result, 0);
        return reply.failureAs<App::GenericResp>();
    }
    // The creator record, the group row's user and the owner rows of a group.
    static Strings ownership(long long group) {
        // The creator record keeps the user and the user group side by side: "creator 12:5" is
        // user 12 standing for user group 5, and "creator 10:0" is user 10 with no group.
        Strings rows = column(
            "SELECT 'creator ' || userId || ':' || userGroupId FROM UMEntityCreators WHERE type1 = "
            "28 AND id1 = ?1",
            {group});
        // The row's user is listed even when it is 0, while owner rows with user 0 are left out. A
        // group that nobody has taken yet therefore reads as just "row 0". Expected lists follow
        // the order of the query parts: creator, row, owner, role.
        for (const std::string& row :
             column("SELECT 'row ' || userid FROM APP_ClientGroup WHERE id = ?1 UNION ALL SELECT 'owner ' || "
                    "ownerUserId FROM UMUserandGroupEntityAssociation WHERE entityType = 2572 AND objectId = ?1 AND "
                    "ownerUserId <> 0 UNION ALL SELECT 'role ' || userId FROM UMRoleAssociations WHERE roleId = 9 "
                    "AND clientGroupId = ?1",
                    {group}))
            rows.push_back(row);
        return rows;
    }
    // A role of `permissions` for dave (13) on the group.
    void grant(int group, const char* permissions) {
        // Removes the earlier grant first, so that a loop may call this again with other
        // permissions or another group. Dave holds role 8 on one group at a time; roles he was
        // given by other statements stay.
        sql("DELETE FROM UMRoleAssociations WHERE userId = 13 AND roleId = 8");
        sql("DELETE FROM UMRoles WHERE id = 8");
        // The permissions are a comma-separated list in one text. The role has to be written anew
        // for each grant because the list belongs to the role and not to its association.
        sql("INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) VALUES (8, 'Case', 0, "
            "0, ?1)",
            {permissions});
        // The association names a client group and no client, so what it grants is tied to that
        // group. Tests that want Dave to see a client add a separate association with a clientId.
        sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId) VALUES (13, 0, 8, 2, "
            "?1)",
            {group});
    }
};

TEST_F(ClientGroupRuleBasedWrite, ASmartGroupIsCreatedWithItsCreateAsAccount) {
    // User 12 now stands in for user group 5. That is why the third case expects 12 in all four
    // places, with the 5 kept only in the creator record. User group 6 gets no such row, which the
    // refusal at the end depends on.
    sql("INSERT INTO UMGroupStandInUsers (groupId, userId) VALUES (5, 12)");
    const struct {
        const char* what;
        Group group;
        Strings ownership;
    } cases[] = {
        {"as its caller", {1, 0, "Rules of admin", true}, {"creator 1:0", "row 1", "owner 1", "role 1"}},
        {"as another user", {1, 0, "Rules of alice", true, 10}, {"creator 10:0", "row 10", "owner 10", "role 10"}},
        {"as a user group",
         {1, 0, "Rules of operators", true, {}, 5},
         {"creator 12:5", "row 12", "owner 12", "role 12"}},
    };
    // All three groups are created by the administrator, so a 10 or a 12 in the ownership can come
    // only from the create-as account in the request and not from the caller.
    for (const auto& c : cases) {
        XmlAnswer reply = call(c.group);
        // Fatal, because a failed call has no created group to read the id from and the checks
        // below would then be about group 0.
        ASSERT_EQ(reply.result, 0) << c.what;
        // A create answers with its own response type that holds the new group, unlike a refusal,
        // which answer() reads as a generic response.
        auto created = reply.decode<App::PerformClientGroupResp>();
        const long long id =
            created.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo)
                ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
                ->getint64(KzEntities::ClientGroupEntityFields::clientGroupId);
        // The tests work with groups up to id 23, so a greater id shows that a new row was made
        // and that no existing group was reused.
        ASSERT_GT(id, 23) << c.what << ": " << reply.xml;
        EXPECT_EQ(ownership(id), c.ownership) << c.what;
        // Clients 5 (db01) and 6 (o'brien) are the ones the Windows rule finds. The request lists
        // no clients, so these members come from the rule alone.
        EXPECT_EQ(members(static_cast<int>(id)), (Strings{"5", "6"})) << c.what;
    }
    // A user group that no user stands for owns nothing: nothing is created.
    const Strings before = column("SELECT id FROM APP_ClientGroup ORDER BY id");
    // The list of ids was read after the three creates, so it holds their groups too and the
    // comparison below sees nothing but what this request does.
    const GenericFailure refused = answer({1, 0, "Rules of master", true, {}, 6});
    EXPECT_EQ(refused.first, Msg::GUIMSG_SECURITYERR) << refused.second;
    EXPECT_NE(refused.second.find("no create-as user"), std::string::npos) << refused.second;
    EXPECT_EQ(column("SELECT id FROM APP_ClientGroup ORDER BY id"), before);
}

TEST_F(ClientGroupRuleBasedWrite, AManualGroupTurnedSmartKeepsItsCreatorOrIsTakenOver) {
    // Here `text` is a part to look for in the message and not the whole message, and `ownership`
    // is what must be stored after the call, whether it succeeded or was refused.
    const struct {
        const char* what;
        int group;
        bool withCreator;
        const char* permissions;
        int64_t code;
        const char* text;
        Strings ownership;
    } cases[] = {
        {"a creator stays the owner", 20, true, "1,2,181", 0, "", {"creator 1:0", "row 13", "owner 1", "role 1"}},
        {"no right to change members",
         20,
         true,
         "1,2",
         Msg::GUIMSG_SECURITY_USER_NO_DUAL_CAPABILITIES,
         "does not have required capabilities [Change Client Associations] and [Agent Management] on client "
         "group[Web servers]",
         {"creator 1:0", "row 0"}},
        {"a group without creator, taken over",
         23,
         false,
         "1,2,107,181",
         0,
         "",
         {"creator 13:0", "row 13", "owner 13", "role 13"}},
        {"a group without creator, no user management",
         23,
         false,
         "1,2,181",
         Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION,
         "",
         {"row 0"}},
        {"a group without creator, no administration",
         23,
         false,
         "2,107,181",
         Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION,
         "",
         {"row 0"}},
    };
    // Dave (13) is the caller throughout. With a creator on record the group row takes Dave while
    // the owner and the role go to the creator, user 1. Without one, Dave becomes all four, but
    // needs more rights: "1,2,107,181" is enough, and leaving out either the 107 or the 1 gets the
    // request refused.
    for (const auto& c : cases) {
        // Groups 20 and 23 are used by several cases, so each case first wipes the traces of the
        // one before: creator, owner rows and creator roles. Otherwise a take-over that worked
        // would leave a creator for the next case, which expects none.
        sql("DELETE FROM UMEntityCreators WHERE type1 = 28 AND id1 = ?1", {c.group});
        sql("DELETE FROM UMUserandGroupEntityAssociation WHERE entityType = 2572 AND objectId = ?1", {c.group});
        // This clears role 9 on all groups, not just on the one of this case; the cases look at a
        // single group, so nothing they check is lost.
        sql("DELETE FROM UMRoleAssociations WHERE roleId = 9");
        // The creator is user 1 and not the caller, which makes it visible whose id ends up in the
        // owner and role rows.
        if (c.withCreator) sql("INSERT INTO UMEntityCreators (type1, id1, userId) VALUES (28, ?1, 1)", {c.group});
        // Flag 0 makes the group manual again, since a case that succeeds leaves it smart, and
        // user 0 makes the "row 0" of a refused request mean that the row was not touched.
        sql("UPDATE APP_ClientGroup SET userid = 0, flag = 0 WHERE id = ?1", {c.group});
        grant(c.group, c.permissions);
        // The name is sent with each update, so it has to be the group's own: "Web servers" for 20
        // and "Empty" for 23.
        const GenericFailure got = answer({2, c.group, c.group == 20 ? "Web servers" : "Empty", true}, 13);
        EXPECT_EQ(got.first, c.code) << c.what << ": " << got.second;
        EXPECT_NE(got.second.find(c.text), std::string::npos) << c.what << ": " << got.second;
        EXPECT_EQ(ownership(c.group), c.ownership) << c.what;
    }
}

TEST_F(ClientGroupRuleBasedWrite, NewCreateAsAccountsDropTheMembersAndRunTheRulesAsTheCreator) {
    // The same accounts: nothing changes hands, the rules run as the caller.
    EXPECT_EQ(answer({2, 21, "Windows", true, 1}).first, 0);
    // No owner or role row appears, in contrast to the hand-over below: naming the account that
    // already is the creator writes the caller into the group row and stops there.
    EXPECT_EQ(ownership(21), (Strings{"creator 1:0", "row 1"}));
    // The rules ran with the administrator's view, which covers both Windows clients. This is the
    // state the hand-over starts from.
    EXPECT_EQ(members(21), (Strings{"5", "6"}));
    // Dave sees client 5 only: his rules make the members.
    sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientId) VALUES (13, 0, 1, 2, 5)");
    // The caller is still the administrator, who sees both clients. That client 6 goes all the
    // same shows that the rule is run for the new creator and not for the caller.
    EXPECT_EQ(answer({2, 21, "Windows", true, 13}).first, 0);
    const Strings daveOwns{"creator 13:0", "row 13", "owner 13", "role 13"};
    EXPECT_EQ(ownership(21), daveOwns);
    // The old members 5 and 6 are dropped and the rule fills the group again; for Dave it finds
    // just 5.
    EXPECT_EQ(members(21), (Strings{"5"}));
    // Without the right to change members the accounts stay.
    grant(21, "1,2");
    // Now Dave is the caller and tries to hand the group back to user 1. He is its creator and has
    // "1,2" on it, yet that does not replace the right to change members.
    const GenericFailure refused = answer({2, 21, "Windows", true, 1}, 13);
    EXPECT_EQ(refused.first, Msg::GUIMSG_SECURITY_USER_NO_CAPABILITIES_ON_OBJECT) << refused.second;
    EXPECT_NE(refused.second.find("[Change Client Associations] on client group[Windows]"), std::string::npos)
        << refused.second;
    // Both halves are checked, as a hand-over touches the accounts and the members: a refusal must
    // leave the two together as they were.
    EXPECT_EQ(ownership(21), daveOwns);
    EXPECT_EQ(members(21), (Strings{"5"}));
}

// A smart group passed to new create-as accounts whose change cannot be
// written keeps its members, its creator and its accounts: each write of
// the hand-over refused in turn.
TEST_F(ClientGroupRuleBasedWrite, AHandOverThatCannotBeWrittenKeepsTheGroupAsItWas) {
    // Dave sees client 5 alone, so a hand-over that went through would change the members as well
    // as the accounts, and any part of it left behind would show in the row comparison.
    sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientId) VALUES (13, 0, 1, 2, 5)");
    // The cases follow the hand-over from step to step. APP_ClientGroup appears twice because the
    // group row is written first with its properties and then again with its creator, and `nth`
    // picks between the two. The log line in each expected text tells which step failed, since
    // several steps give the same answer.
    const struct {
        const char* what;
        const char* table;
        int nth;  // the write of the table refused
        const char* outcome;
    } cases[] = {
        {"the members dropped", "APP_ClientGroupAssoc", 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
error EvAppMgr::SetClientGroup: Failed to drop the clients of client group [21]: write refused
)"},
        {"the creator's credentials", "UMUsers", 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
error EvAppMgr::SetClientGroup: DB Error[19]. Could not update user credentials for user[1] after creating clientGroup.
)"},
        {"the group row", "APP_ClientGroup", 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="19" errorMessage="write refused" />
rows: none
records: none
log:
error EvAppMgr::SetClientGroup: Error. Failed to update clientGroup [Windows]. DB error during updating. Error [19]
)"},
        {"the group row's creator", "APP_ClientGroup", 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
error EvAppMgr::SetClientGroup: DB Error[19]. Could not update user [13] as creator in APP_ClientGroup table.
)"},
        {"the creator record", "UMEntityCreators", 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="19" errorMessage="write refused" />
rows: none
records: none
log:
error EvAppMgr::SetClientGroup: Cannot configure CreateAs for smart client group. Failed with error string [write refused]
)"},
        {"the creator's role", "UMRoleAssociations", 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="19" errorMessage="write refused" />
rows: none
records: none
log:
error EvAppMgr::SetClientGroup: Cannot configure CreateAs for smart client group. Failed with error string [write refused]
)"},
    };
    // Nothing is reset between the cases. Each one must end with "rows: none", so the next finds
    // the same group 21; if one case leaves something behind, those after it may fail as well.
    for (const auto& c : cases) {
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer reply;
        {
            // The fault lives in its own block, so that it is gone before the rows are read and
            // before the next case sets up its own. The reply is declared outside for that reason.
            FailingWrite fault(c.table, c.nth);
            reply = call({2, 21, "Windows", true, 13});
        }
        // Waiting comes before the second snapshot: a thread that was still writing could
        // otherwise add rows after the comparison and show up in the next case.
        KzThread::waitForStartedThreads();
        EXPECT_EQ(outcomeText(xmlAnswerText(reply.result, reply.xml), before.changesTo(RowSnapshot::take())), c.outcome)
            << c.what;
    }
}

// The rules of a smart group's update make its members: the registry keys
// go to those they add and are withdrawn from those they drop, no other.
TEST_F(ClientGroupRuleBasedWrite, ASmartGroupsRulesPushTheKeysOfTheMembersTheyChange) {
    // Each outcome is compared as one text: the answer, the rows removed (-) and added (+), the
    // audit and alert records and the log. A changed row shows as a pair of both signs, and times
    // are written as <time> so that the text stays the same from run to run.
    const struct {
        const char* what;
        const char* rule;
        std::string outcome;
    } cases[] = {
        {"a rule that adds o'brien", kWindowsRule, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=21 name=Windows description=NULL flag=1 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=21 name=Windows description= flag=1 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ClientGroupAssoc clientGroupId=21 clientId=6
+ APP_ComponentProp id=1 componentType=8 componentId=21 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_WorkQueue id=1 token=11 clientId=6 secondId=21 details=receive flags=0 queued=<time>
- App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=stored ownerId=1 created=0 modified=0 flag=0
+ App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule rules="" propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=select id from app_client where (id != 1) and ( (  (scgClientOperatingSystem(id)  = N'Windows' ) )  ) ownerId=1 created=0 modified=<time> flag=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=21 text=0x5400015D
  messageId=0x550000DE text=Client group [Windows]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="1" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="21" clientGroupName="Windows" /><associatedClients clientId="5" clientName="db01" hostName="db01.example" /><activityControl options=""><entity entityType="28" clientGroupId="21" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><scgRule op="0" index="0"><rules><rule propId="3" ruleString="Operating System  is Windows  " index="0"><rule filter="12" value="Windows" /></rule></rules></scgRule><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="1" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="21" clientGroupName="Windows" /><associatedClients clientId="5" clientName="db01" hostName="db01.example" /><associatedClients clientId="6" clientName="o&apos;brien" hostName="obrien.example" /><activityControl options=""><entity entityType="28" clientGroupId="21" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><scgRule op="0" index="0"><rules><rule rules="" propId="3" ruleString="Operating System  is Windows  " index="0"><rule filter="12" value="Windows" /></rule></rules></scgRule><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=21 clientGroupName=Windows whomId=1 comment=The properties changed.
log:
error EvAppMgr::SetClientGroup: Pruning Control - Unable to update pruning control registry for client addition or deletion from the client group[21].
error EvAppMgr::SetClientGroup: Pruning Control - none of the 1 clients is a Brankel
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
        {"a rule that takes the Linux clients instead",
         "<App_SCGRuleGroup op=\"0\"><rules><rule propId=\"3\"><rule filter=\"12\" value=\"Linux\" "
         "/></rule></rules></App_SCGRuleGroup>",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=21 name=Windows description=NULL flag=1 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=21 name=Windows description= flag=1 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ClientGroupAssoc clientGroupId=21 clientId=5
+ APP_ClientGroupAssoc clientGroupId=21 clientId=3
+ APP_ClientGroupAssoc clientGroupId=21 clientId=4
+ APP_ComponentProp id=2 componentType=8 componentId=21 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_WorkQueue id=2 token=11 clientId=3 secondId=21 details=receive flags=0 queued=<time>
+ APP_WorkQueue id=3 token=11 clientId=4 secondId=21 details=receive flags=0 queued=<time>
+ APP_WorkQueue id=4 token=11 clientId=5 secondId=21 details=withdraw flags=0 queued=<time>
- App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup> ruleQuery=stored ownerId=1 created=0 modified=0 flag=0
+ App_SCGRule id=1 scgId=21 ruleXml=<App_SCGRuleGroup op="0"><rules><rule rules="" propId="3"><rule filter="12" value="Linux" /></rule></rules></App_SCGRuleGroup> ruleQuery=select id from app_client where (id != 1) and ( (  (scgClientOperatingSystem(id)  = N'Linux' ) )  ) ownerId=1 created=0 modified=<time> flag=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=21 text=0x5400015D
  messageId=0x550000DE text=Client group [Windows]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="1" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="21" clientGroupName="Windows" /><associatedClients clientId="5" clientName="db01" hostName="db01.example" /><activityControl options=""><entity entityType="28" clientGroupId="21" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><scgRule op="0" index="0"><rules><rule propId="3" ruleString="Operating System  is Windows  " index="0"><rule filter="12" value="Windows" /></rule></rules></scgRule><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="1" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="21" clientGroupName="Windows" /><associatedClients clientId="3" clientName="web01" hostName="web01.example" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="21" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><scgRule op="0" index="0"><rules><rule rules="" propId="3" ruleString="Operating System  is Linux  " index="0"><rule filter="12" value="Linux" /></rule></rules></scgRule><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=21 clientGroupName=Windows whomId=1 comment=The properties changed.
log:
error EvAppMgr::SetClientGroup: Pruning Control - Unable to update pruning control registry for client addition or deletion from the client group[21].
error EvAppMgr::SetClientGroup: Pruning Control - none of the 3 clients is a Brankel
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)"},
    };
    // The group starts with client 5 alone. The Windows rule finds 5 and 6, so one "receive" is
    // queued, for 6, and 5 gets nothing. The Linux rule finds 3 and 4, so both receive and 5 is
    // withdrawn. The log counts the same changes: 1 client in the first case, 3 in the second.
    for (const auto& c : cases) {
        // Puts the membership back to client 5 whatever the last case made of it; the keys queued
        // depend on the difference between old and new members.
        sql("DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId = 21");
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (21, 5)");
        // Emptying the queue does not restart its ids: the first case queues id 1, the second 2 to
        // 4. The expected texts hold these numbers, so a case put in between or a change of order
        // shifts them.
        sql("DELETE FROM APP_WorkQueue");
        // The update writes this property for the group. Deleting it makes it appear as a new row
        // in both cases, with ids 1 and 2, instead of as a change to an old one.
        sql("DELETE FROM APP_ComponentProp WHERE propertyTypeId = 3200");
        // The word 'stored' takes the place of a real query, so the expected text shows that the
        // update builds the query again from the rule, even in the first case, where the rule
        // itself is the same.
        sql("UPDATE App_SCGRule SET ruleXml = ?1, ruleQuery = 'stored', modified = 0 WHERE scgId = 21", {kWindowsRule});
        // Restores the columns that an update fills in, so that both cases can expect the same old
        // row of group 21.
        sql("UPDATE APP_ClientGroup SET description = NULL, userId = 0, modified = 0, origHJId = 0 WHERE id = 21");
        // Taken after all the resets, which would otherwise be reported as part of the update.
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer reply = call({2, 21, "Windows", true}, 1, c.rule);
        // The queue entries, the alert and the log lines are all part of the compared text, so
        // threads still at work have to finish first.
        KzThread::waitForStartedThreads();
        EXPECT_EQ(outcomeText(xmlAnswerText(reply.result, reply.xml), before.changesTo(RowSnapshot::take())), c.outcome)
            << c.what;
    }
}

TEST_F(ClientGroupRuleBasedWrite, ASmartGroupTurnedManualAsksTheRightsOnEveryListedClient) {
    // Dave may edit group 21 and change its members; its member db01 (5) stays listed.
    grant(21, "1,2,181");
    // Not smart, no accounts, and client 5 listed by hand. The rule text is passed because the
    // parameter has no default, but it is not sent.
    App::PerformClientGroupReq req = request({2, 21, "Windows", false, {}, {}, {5}}, kWindowsRule);
    // The smart flag has to be sent as 0, as request() would leave it out; this is what asks for
    // the turn to a manual group.
    req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
        ->setint64(App::ClientGroupInfoFields::isSmartClientGroup, 0);
    Envelope envelope;
    envelope->userId = 13;
    envelope->browserSessionId = kOpenSession;
    // Dave's rights are on the group and he has none on the client itself. The refusal names
    // Client[db01], although db01 is already a member and is not being added.
    const GenericFailure refused = callXml("manageClientGroup", req, envelope).failureAs<App::GenericResp>();
    EXPECT_EQ(refused.first, Msg::GUIMSG_SECURITY_USER_NO_CAPABILITIES_ON_OBJECT) << refused.second;
    EXPECT_NE(refused.second.find("[User Management] on Client[db01]"), std::string::npos) << refused.second;
    // Flag 1 marks the group as smart, so it is still what it was before the refused request.
    EXPECT_EQ(column("SELECT flag FROM APP_ClientGroup WHERE id = 21"), (Strings{"1"}));
    // The administrator holds the rights on db01: the group turns manual and keeps it.
    envelope->userId = 1;
    // The very same request is sent again with another user in the envelope, so the different
    // answer can come only from the caller's rights.
    EXPECT_EQ(callXml("manageClientGroup", req, envelope).failureAs<App::GenericResp>().first, 0);
    EXPECT_EQ(members(21), (Strings{"5"}));
}

TEST_F(ClientGroupRuleBasedWrite, ASmartGroupTurnedAutomaticLosesTheMembersItsRulesMade) {
    // Compares code and message together, so an answer with code 0 but with a warning as its text
    // would fail here.
    EXPECT_EQ(turnAutomatic().failureAs<App::GenericResp>(), (GenericFailure{0, "Client group updated successfully"}));
    EXPECT_TRUE(members(21).empty());
    // 67108864 is one bit, 2 to the power 26, that stands for the automatic membership. It is
    // tested with a mask because the same column holds other flags too, such as the 1 of a smart
    // group.
    EXPECT_EQ(column("SELECT (flag & 67108864) != 0 FROM APP_ClientGroup WHERE id = 21"), (Strings{"1"}));
    // The rule has to go with the members: a rule left behind would belong to a group that is no
    // longer smart.
    EXPECT_TRUE(column("SELECT 1 FROM App_SCGRule WHERE scgId = 21").empty());
    // There is no owner or role row, so this change of kind is no hand-over: the creator stays and
    // the row takes the caller.
    EXPECT_EQ(ownership(21), (Strings{"creator 1:0", "row 1"}));
    // A manual group's members came by hand: they stay.
    EXPECT_EQ(turnAutomatic(20, "Web servers").failureAs<App::GenericResp>().first, 0);
    // Group 20 was never smart, so there are no rule-made members to drop, and web01 and web02
    // stay although the same flags were sent.
    EXPECT_EQ(members(20), (Strings{"3", "4"}));
}

// A rule-made member that cannot be removed fails the change: the group
// keeps its members, its flags and its rule.
TEST_F(ClientGroupRuleBasedWrite, AMemberThatCannotBeRemovedFailsTheTurnToAutomatic) {
    const Strings before = members(21);
    // With no members to begin with, nothing would have to be removed, the fault would never
    // strike and the test would prove nothing.
    ASSERT_FALSE(before.empty());
    // The fault stays in place to the end of the test. That does not disturb the checks below, as
    // they only read.
    FailingWrite fault("APP_ClientGroupAssoc", 1);
    EXPECT_EQ(turnAutomatic().failureAs<App::GenericResp>(),
              (GenericFailure{Msg::GUIMSG_DBERROR, "DB error: please refer to logs for more details."}));
    EXPECT_EQ(members(21), before);
    // The bit and the rule are checked apart from the members, because they are stored in other
    // tables and could be changed even though the removal failed.
    EXPECT_EQ(column("SELECT (flag & 67108864) != 0 FROM APP_ClientGroup WHERE id = 21"), (Strings{"0"}));
    EXPECT_FALSE(column("SELECT 1 FROM App_SCGRule WHERE scgId = 21").empty());
}

// Adds three media servers and a peer that plays the client db01. Power management is switched per
// group by a property, and pruning control is a message sent to the Brankels among the changed
// clients, so a test can look at the one in the tables and at the other in what the peer received.
class BrankelPowerManagement : public ClientGroupRuleBasedWrite {
protected:
    void SetUp() override {
        ClientGroupRuleBasedWrite::SetUp();
        // Client 4 gets no row on purpose. It is a member of group 20 in these tests but no media
        // server, so it must not turn up among the managed hosts.
        sql("INSERT INTO MMHost (ClientId) VALUES (3), (5), (6)");
        // db01 (5) is a Brankel whose pruning control the peer takes.
        sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (5, 2)");
        // The peer answers a pruning request with a four-byte zero. Client 5 is the one given the
        // platform type of a Brankel, so of the three media servers it alone should be asked.
        peer.on(KZMMmountPath::kPruningControlRequest,
                {ClientPeer::single(KZMMmountPath::kPruningControlReply, ClientPeer::be32(0))});
        // Points the host name db01.example to the peer by way of a settings file in the test's
        // own folder; TearDown() resets the settings file afterwards.
        peer.publish("db01.example", tempDir().file("platform.ini"));
    }
    // Adds a property row without looking for an old one. A test that sets the same group again
    // has to delete property 3501 first, as the loops below do.
    static void powerManaged(int group, int on) {
        sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal, modified) VALUES "
            "(8, ?1, 3501, ?2, 0)",
            {group, on});
    }
    static Strings managedHosts() {
        // A host reads as host, enabled and group: "5:1:20" is client 5 managed through group 20,
        // and "3:0:0" is a row that remained after client 3 left power management.
        return column("SELECT HostId || ':' || isEnabled || ':' || ClientGroupId FROM MMPowerMgmtHost ORDER BY HostId");
    }
    // As a member of the fixture the peer is destroyed after TearDown(), so it still answers while
    // TearDown() waits for the threads that may be talking to it.
    ClientPeer peer;
};

TEST_F(BrankelPowerManagement, TheProceduresLearnTheChangedMembersInsideTheTransaction) {
    // Having no property and having one with value 0 are separate cases that must end the same
    // way: the members change and no host is managed. `hosts` lists the managed hosts of all
    // groups, so a host taken by the wrong group would show.
    const struct {
        const char* what;
        int power;  // -1: no property
        std::vector<long long> members;
        GenericFailure expected;
        Strings hosts;
    } cases[] = {
        {"no property", -1, {3, 4, 5}, {0, "Client group updated successfully"}, {}},
        {"switched off", 0, {3, 4, 5}, {0, "Client group updated successfully"}, {}},
        {"an added media server", 1, {3, 4, 5}, {0, "Client group updated successfully"}, {"5:1:20"}},
        {"a media server of another managed group is left out",
         1,
         {3, 4, 5, 6},
         {0,
          "Power management configuration at client group level was not applied on certain Brankels. Please check "
          "logs for further details."},
         {"5:1:20"}},
    };
    // With the property on, host 5 comes under group 20 but host 3 does not, since it was a member
    // before and just the added ones are handled. Client 6 belongs to group 23, which is managed
    // too, so it is left out with a warning while the answer keeps code 0.
    for (const auto& c : cases) {
        sql("DELETE FROM APP_ComponentProp WHERE propertyTypeId = 3501");
        sql("DELETE FROM MMPowerMgmtHost");
        sql("DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId IN (20, 23)");
        // Group 20 starts with 3 and 4 each time, so which clients count as added is the same for
        // a given list. Client 6 is put in group 23 for the case where two managed groups share
        // it.
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 3), (20, 4), (23, 6)");
        powerManaged(23, 1);
        // For -1 no row is written at all, which is not the same as a row with the value 0.
        if (c.power >= 0) powerManaged(20, c.power);
        EXPECT_EQ(answer({2, 20, "Web servers", false, {}, {}, c.members}), c.expected) << c.what;
        EXPECT_EQ(managedHosts(), c.hosts) << c.what;
        // A media server that is left out of power management still becomes a member: the last
        // case ends with four members and one managed host.
        EXPECT_EQ(members(20).size(), c.members.size()) << c.what;
    }
}

TEST_F(BrankelPowerManagement, AFailingRemovalRollsBackAndPushesNothing) {
    powerManaged(20, 1);
    // Host 3 is managed through group 20, so taking it out of the group has to change this row.
    sql("INSERT INTO MMPowerMgmtHost (HostId, isEnabled, ClientGroupId) VALUES (3, 1, 20)");
    // SQLite runs this trigger on updates alone. A host leaves power management by an update of
    // its row and not by a delete, so removals fail here while the insert of an added host could
    // still work.
    sql("CREATE TRIGGER refuse_removal BEFORE UPDATE ON MMPowerMgmtHost BEGIN SELECT RAISE(ABORT, 'media servers "
        "locked'); END");
    // Removes 3 and adds 5 in one request, so that the failing removal has an addition beside it
    // which must not survive.
    const GenericFailure got = answer({2, 20, "Web servers", false, {}, {}, {4, 5}});
    EXPECT_NE(got.first, 0) << got.second;
    // Client 5 is missing and 3 is still there: the whole change of members was undone, not only
    // the part that failed.
    EXPECT_EQ(members(20), (Strings{"3", "4"}));
    EXPECT_EQ(managedHosts(), (Strings{"3:1:20"}));
    // Without this wait an empty list from the peer could simply mean that the message had not
    // been sent yet.
    KzThread::waitForStartedThreads();
    EXPECT_TRUE(peer.received().empty()) << "no pruning control after a rollback";
}

// An added media server whose power management cannot be written fails
// the update: nothing kept, no pruning control asked.
TEST_F(BrankelPowerManagement, AFailingAdditionRollsBackAndPushesNothing) {
    powerManaged(20, 1);
    const RowSnapshot before = RowSnapshot::take();
    XmlAnswer reply;
    {
        FailingWrite fault("MMPowerMgmtHost", 1);
        // Client 5 is the one added, so the first write to the host table, the one refused, is the
        // row that would put it under power management. It is also the Brankel, so a pruning
        // request would reach the peer if one were sent.
        reply = call({2, 20, "Web servers", false, {}, {}, {3, 4, 5}});
    }
    KzThread::waitForStartedThreads();
    // "rows: none" covers the group row and the members together, so the client list is undone
    // along with the power management.
    EXPECT_EQ(outcomeText(xmlAnswerText(reply.result, reply.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587204332" errorMessage="Failed to set [the client group] for [client group] with error [DB error: please refer to logs for more details.]." />
rows: none
records: none
log:
error EvAppMgr::SetClientGroup: Failed to set the brankels associated to this client group.
)");
    EXPECT_TRUE(peer.received().empty()) << "no pruning control after a rollback";
}

TEST_F(BrankelPowerManagement, ADeletionTakesItsMediaServersOutOfPowerManagementWholeOrNot) {
    // The deletion is tried twice on the same data, first with the removal refused and then
    // without. Since the first try must leave everything in place, the second needs no new set-up.
    powerManaged(20, 1);
    sql("INSERT INTO MMPowerMgmtHost (HostId, isEnabled, ClientGroupId) VALUES (3, 1, 20)");
    sql("CREATE TRIGGER refuse_removal BEFORE UPDATE ON MMPowerMgmtHost BEGIN SELECT RAISE(ABORT, 'media servers "
        "locked'); END");
    const GenericFailure refused = answer({3, 20});
    // Deleting the group means taking host 3 out of power management, and if that fails the group
    // has to stay as well, with its members and its managed host.
    EXPECT_EQ(refused.first, Msg::GUIMSG_DBERROR) << refused.second;
    EXPECT_EQ(members(20), (Strings{"3", "4"}));
    EXPECT_EQ(managedHosts(), (Strings{"3:1:20"}));
    sql("DROP TRIGGER refuse_removal");
    EXPECT_EQ(answer({3, 20}), (GenericFailure{0, "Client group deleted successfully"}));
    // The host's row is not deleted: it stays, switched off and without a group, ready to be used
    // again if the host joins another managed group.
    EXPECT_EQ(managedHosts(), (Strings{"3:0:0"}));
    EXPECT_TRUE(members(20).empty());
}

TEST_F(BrankelPowerManagement, PruningControlGetsTheAddedClientsThenTheRemovedOnes) {
    // Group 20 holds 3 and 4, so this list adds 5 and 6, removes 3 and keeps 4. Power management
    // is not switched on for the group, so the message checked below does not depend on it.
    ASSERT_EQ(answer({2, 20, "Web servers", false, {}, {}, {6, 5, 4}}).first, 0);
    const std::vector<PeerMessage> sent = peer.receivedAtLeast(1);
    // One message is sent for the whole change. Fatal, because the lines below read the first
    // element.
    ASSERT_EQ(sent.size(), 1u) << "the one Brankel among the clients";
    // The message is a header of 26 four-byte values, 104 bytes, followed by one value for each
    // changed client, here 12 bytes more. The size must be right before the copies below, which
    // would read past the end of a shorter one.
    ASSERT_EQ(sent[0].payload.size(), 104u + 3 * 4);
    uint32_t header[26], clients[3];
    // Copied rather than cast, since the payload is plain bytes with no promise of the alignment
    // an integer needs.
    std::memcpy(header, sent[0].payload.data(), sizeof header);
    std::memcpy(clients, sent[0].payload.data() + 104, sizeof clients);
    EXPECT_EQ(header[15], 3u) << "the client count";
    // The added clients come in ascending order although the request listed 6 before 5, and the
    // removed client follows them. Client 4 is absent because nothing changed for it.
    EXPECT_EQ((std::vector<uint32_t>(clients, clients + 3)), (std::vector<uint32_t>{5, 6, 3}));
    // A create has no follow-up.
    XmlAnswer created = call({1, 0, "New", false, {}, {}, {5}});
    EXPECT_EQ(created.result, 0);
    // Gives a wrongly sent message the time to arrive. The count must stay at the one from the
    // update, even though the new group has the Brankel as its member.
    KzThread::waitForStartedThreads();
    EXPECT_EQ(peer.received().size(), 1u);
}

// Media servers that leave a power-managed group leave its power management
// (and lose their mark), those that join come under it, inside the update's
// transaction; the pruning control and the registry update follow the commit.
TEST_F(BrankelPowerManagement, MembersThatLeaveAPowerManagedGroupLeaveItsPowerManagement) {
    // Both cases start from members 3 and 4 with host 3 managed. Removing 3 alone touches no
    // Brankel, so the peer hears nothing; adding 5 in the same change brings one message. In both
    // cases the key of client 3 is withdrawn.
    const struct {
        const char* what;
        std::vector<long long> members;
        std::string outcome;
        size_t pruning;  // the pruning controls the Brankel's peer receives
    } cases[] = {
        {"a managed member removed",
         {4},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ClientGroupAssoc clientGroupId=20 clientId=3
+ APP_ComponentProp id=2 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_WorkQueue id=1 token=11 clientId=3 secondId=20 details=withdraw flags=0 queued=<time>
- MMHost ClientId=3 MmHostType=0 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=32769 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=3 MmHostType=0 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=1 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
- MMPowerMgmtHost HostId=3 isEnabled=1 LastPowerMgmtUpdateTime=0 ControllerNode=6 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=20 PowerStateTransitTime=0
+ MMPowerMgmtHost HostId=3 isEnabled=0 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=0 PowerStateTransitTime=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=20 text=0x5400015D
  messageId=0x550000DE text=Client group [Web servers]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="20" clientGroupName="Web servers" /><associatedClients clientId="3" clientName="web01" hostName="web01.example" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="20" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="20" clientGroupName="Web servers" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="20" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=20 clientGroupName=Web servers whomId=1 comment=The properties changed.
log:
error EvAppMgr::SetClientGroup: Pruning Control - Unable to update pruning control registry for client addition or deletion from the client group[20].
error EvAppMgr::SetClientGroup: Pruning Control - none of the 1 clients is a Brankel
error EvAppMgr::SetClientGroup: Power Management reg update2.
error EvAppMgr::sendPowerManagementRegistryUpdateRequest: Cloud VM Management - Warning : Failed to send power management registry update request to all the VMs for the ClientGroup[20].
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)",
         0},
        {"one removed and one added",
         {4, 5},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ClientGroupAssoc clientGroupId=20 clientId=3
+ APP_ClientGroupAssoc clientGroupId=20 clientId=5
+ APP_ComponentProp id=4 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_WorkQueue id=2 token=11 clientId=5 secondId=20 details=receive flags=0 queued=<time>
+ APP_WorkQueue id=3 token=11 clientId=3 secondId=20 details=withdraw flags=0 queued=<time>
- MMHost ClientId=3 MmHostType=0 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=32769 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
- MMHost ClientId=5 MmHostType=0 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=1 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=3 MmHostType=0 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=1 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=5 MmHostType=0 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=32769 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
- MMPowerMgmtHost HostId=3 isEnabled=1 LastPowerMgmtUpdateTime=0 ControllerNode=6 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=20 PowerStateTransitTime=0
+ MMPowerMgmtHost HostId=3 isEnabled=0 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=0 PowerStateTransitTime=0
+ MMPowerMgmtHost HostId=5 isEnabled=1 LastPowerMgmtUpdateTime=<time> ControllerNode=0 PowerStatus=0 Flags=0 NoPowerOff=0 LastAccessTime=0 UseCountForIndexServer=0 FailedPowerOperation=0 FailureReason=NULL ClientGroupId=20 PowerStateTransitTime=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=20 text=0x5400015D
  messageId=0x550000DE text=Client group [Web servers]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="20" clientGroupName="Web servers" /><associatedClients clientId="3" clientName="web01" hostName="web01.example" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="20" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text2=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="20" clientGroupName="Web servers" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><associatedClients clientId="5" clientName="db01" hostName="db01.example" /><activityControl options=""><entity entityType="28" clientGroupId="20" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=20 clientGroupName=Web servers whomId=1 comment=The properties changed.
log:
error EvAppMgr::SetClientGroup: Power Management reg update2.
error EvAppMgr::sendPowerManagementRegistryUpdateRequest: Cloud VM Management - Warning : Failed to send power management registry update request to all the VMs for the ClientGroup[20].
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [1] []
)",
         1},
    };
    // The ids in the expected texts go on from case to case. In each round powerManaged() takes
    // one property id and the update the next, so the update's row has id 2 and then 4; the order
    // of the cases therefore matters.
    for (const auto& c : cases) {
        sql("DELETE FROM APP_ComponentProp WHERE propertyTypeId IN (3501, 3200)");
        sql("DELETE FROM MMPowerMgmtHost");
        sql("DELETE FROM APP_WorkQueue");
        sql("DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId = 20");
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 3), (20, 4)");
        // Back to the values the expected texts show as the old row, because the update of the
        // first case has filled these columns.
        sql("UPDATE APP_ClientGroup SET description = NULL, userId = 0, modified = 0, origHJId = 0 WHERE id = 20");
        // 32769 is 32768 + 1, and the 32768 is the mark of a managed host. Host 3 starts with it
        // and must drop to 1 on leaving; host 5 starts at 1 and must reach 32769 on joining. The 1
        // has to survive both ways.
        sql("UPDATE MMHost SET Attribute = CASE ClientId WHEN 3 THEN 32769 ELSE 1 END");
        // The controller node 6 is there to be cleared: a host that leaves must lose it along with
        // its group, which a row that started at 0 could not show.
        sql("INSERT INTO MMPowerMgmtHost (HostId, isEnabled, ControllerNode, ClientGroupId) VALUES (3, 1, 6, 20)");
        // Runs after the old properties were deleted and before the snapshot, so the group has one
        // such row and the row is not reported as a change.
        powerManaged(20, 1);
        // The peer keeps its messages over the whole test, so the loop counts those of each case
        // from here.
        const size_t sent = peer.received().size();
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer reply = call({2, 20, "Web servers", false, {}, {}, c.members});
        // Needed for both checks below: pruning control and the registry update come after the
        // commit, and their log lines are part of the compared text.
        KzThread::waitForStartedThreads();
        EXPECT_EQ(outcomeText(xmlAnswerText(reply.result, reply.xml), before.changesTo(RowSnapshot::take())), c.outcome)
            << c.what;
        EXPECT_EQ(peer.received().size() - sent, c.pruning) << c.what;
    }
}

}  // namespace client_group_rule_based_write_test
