// The creator, owner, association and capability procedures on seeded users,
// groups and roles, run through their generated classes; their decisions are
// checked against the rights model.

#include "Db/Proc/sec_AssociatePseudoClient.h"
#include "Db/Proc/sec_BackWardCompatabilityForOwners.h"
#include "Db/Proc/sec_canAddClientToClientGroup.h"
#include "Db/Proc/sec_deleteSecurityAssociationsForEntity.h"
#include "Db/Proc/sec_getClientListDontHaveCap.h"
#include "Db/Proc/sec_getCreateAsUserId.h"
#include "Db/Proc/sec_getCreatorForEntity.h"
#include "Db/Proc/sec_getJovObjectsForUserWrapper.h"
#include "Db/Proc/sec_getOwnerPermissionsWrapper.h"
#include "Db/Proc/sec_getUserOrGroupNameForUserIdWrapper.h"
#include "Db/Proc/sec_getUsersEmailOfGroup.h"
#include "Db/Proc/sec_performCDUserAndGroupListOperation.h"
#include "Db/Proc/sec_populateCache_OneEntity.h"
#include "Db/Proc/sec_setClientGroupCreator.h"
#include "Db/Proc/sec_setCreatorForEntity.h"
#include "Db/Proc/sec_updateUserCredentials.h"
#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/EvSecurityMgr.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <algorithm>
#include <string>
#include <vector>

namespace security_procedures_test {

// Every row of a procedure through the layer's row fetch, and the end status.
template <class P, class Read>
int eachRow(P& procedure, Read read) {
    // Status 0 means a row was fetched and goes to read; the first other status ends the loop and
    // is returned. The callers compare it with 100, the normal end of the rows, so a procedure
    // that fails midway is not mistaken for one that merely has fewer rows.
    int status;
    while ((status = getNextRow(&procedure, nullptr, 0, 0)) == 0) read(*procedure.getDataPtr());
    return status;
}

// Builds the XML list argument for the client list procedure. A helper that returns a value cannot
// use ASSERT_EQ, so a failed serialize marks the test as failed but still returns whatever text
// there is.
std::string clientList(const std::vector<int64_t>& ids) {
    App::ClientList list;
    list.setlistint64(ids, 1, 1);
    std::string xml;
    EXPECT_EQ(list.serialize(xml, true), 0);
    return xml;
}

// Builds the XML for an owner permission change: the nested record takes the permission list as
// field 2 and the operation as field 3. The record is filled in place, so serializing the request
// writes it as well. In the cases below, operation 1 replaces the permissions, 2 adds to them and
// 3 removes from them.
std::string ownerChange(const std::vector<int64_t>& permissions, int64_t operation) {
    App::SetEntityOwnerCapabilitiesReq request;
    FkMessageBase* record = request.getObjectAccessor<App::EntityOwnerCapabilities>(true, 2, 2);
    record->setlistint64(permissions, 2, 2);
    record->setint64(operation, 3, 3);
    std::string xml;
    EXPECT_EQ(request.serialize(xml, true), 0);
    return xml;
}

// Besides the rights fixture: clients 5 alpha, 7 gamma, 20 delta, 31 a
// pseudo client; client group 9; owners hold permissions 2 and 3; 18 hank
// holds capability 0x2 on client 5 and 0x2002 on client 20; 19, a member of
// group 5, stands for it as a create-as user.
class SecurityProcedures : public RightsFixture {
protected:
    void SetUp() override {
        // The base fixture has to run first: the rows below refer to users such as 10, 11 and 12
        // and to group 5, which are not created here.
        RightsFixture::SetUp();
        seedClient(5, "alpha");
        seedClient(7, "gamma");
        seedClient(20, "delta");
        seedClient(31, "pseudo");
        seedClientGroup(9, "nine");
        sql("INSERT INTO UMOwnerPermissions (entityType, entityId, permissionId) VALUES (1, 2, 2), (1, 2, 3)");
        seedUser(18, "Hank", "hank");
        seedUser(19, "Operators stand-in", "operators-as");
        sql("UPDATE UMUsers SET email = 'carol@example.org' WHERE id = 12");
        // User 11 is disabled, and 19 gets no mail address, so in the mail test both are members
        // of group 5 that must not show up in the result.
        sql("INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (11, 5), (19, 5)");
        sql("INSERT INTO UMGroupStandInUsers (groupId, userId) VALUES (5, 19)");
        // The masks are sums of capability bits: 6 is 0x4 + 0x2, and 8194 is 0x2000 + 0x2. Only
        // role 9 carries bit 0x2000, which the capability checks rely on.
        sql("INSERT INTO UMRoles (id, name, capabilitiesBitMask) VALUES (7, 'Master', 6), (8, 'Adder', 2), "
            "(9, 'Strict Adder', 8194)");
        // Hank gets the weaker role on client 5 and the stronger one on client 20, so the same
        // user passes or fails on a client depending on whether 0x2000 is asked for.
        sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (18, 8, 2, 5), "
            "(18, 9, 2, 20)");
    }
};

TEST_F(SecurityProcedures, ACreatorIsSetAndReadBack) {
    struct Case {
        const char* name;
        int user, role;
        const char* permissions;
        // Five pairs of entity type and id, from the outermost entity inwards: {3, 7, 4, 33, 5, 1,
        // 6, 40, 7, 41} is client 7, application type 33, instance 1, backup set 40, subclient 41.
        // Numbers left out of an initializer become 0, which marks an unused pair.
        int pairs[10];
        int code;
    };
    const Case cases[] = {
        {"subclient with its role", 18, 7, "", {3, 7, 4, 33, 5, 1, 6, 40, 7, 41}, 0},
        {"table filter with a permission list", 10, 0, "31,107", {173, 9}, 0},
        {"unknown user", 99, 7, "", {3, 7}, 1},
        {"disabled user", 11, 7, "", {3, 7}, 1},
        {"unknown role", 18, 77, "", {3, 7}, 1},
        {"no entity", 18, 7, "", {}, 1},
    };
    for (const Case& c : cases) {
        const int* p = c.pairs;
        Sec_setCreatorForEntity set(nullptr);
        // A creator gets rights either through a role or through a permission list. The last
        // argument carries the user only when the role is 0, the permission list case.
        set.setValues(c.user, c.role, c.permissions, 0, "", p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9],
                      0, 1, c.role ? 0 : c.user);
        // A refusal is still a fetched row with status 0; the outcome is in errorCodeOutput, and
        // the error string is null exactly when that code is 0.
        ASSERT_EQ(getOneRow(&set, false, -1, 0), 0) << c.name;
        EXPECT_EQ(set.getDataPtr()->errorCodeOutput, c.code) << c.name;
        EXPECT_EQ(set.getDataPtr()->errorStringOutput != nullptr, c.code != 0) << c.name;
        Sec_getCreatorForEntity get(nullptr);
        // Reading back shows that a refused call recorded nothing. The refused cases name client 7
        // alone, while the first case has already stored a creator for a subclient below it;
        // expecting 0 here also shows that a creator belongs to the full path and not to its outer
        // client.
        get.setValues(0, 0, 1, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]);
        ASSERT_EQ(getOneRow(&get, false, -1, 0), 0) << c.name;
        EXPECT_EQ(get.getDataPtr()->creatorUserIdOutputSelect, c.code ? 0 : c.user) << c.name;
        EXPECT_EQ(get.getDataPtr()->creatorUserGroupIdOutputSelect, 0) << c.name;
    }
    // The creator holds the role on the subclient it created, and nothing beside it.
    EvCapabilitySet held = evCapabilitiesOf(nullptr, 18, EvEntityPath::of(0, 7, 33, 1, 40, 41));
    // 6 is the whole mask of role 7, so both of its bits must have arrived. Subclient 42 differs
    // from the created one only in the last id, which shows that the association does not spread
    // to its siblings.
    EXPECT_EQ(held.bits[0] & 6, 6u);
    EXPECT_FALSE(evCapabilitiesOf(nullptr, 18, EvEntityPath::of(0, 7, 33, 1, 40, 42)).visible);
    // Setting it again adds no second role association.
    Sec_setCreatorForEntity again(nullptr);
    again.setValues(18, 7, "", 0, "", 3, 7, 4, 33, 5, 1, 6, 40, 7, 41, 0, 1, 0);
    ASSERT_EQ(getOneRow(&again, false, -1, 0), 0);
    // The count also covers the refused case without an entity, which used the same user and role:
    // one row means that neither it nor the repeated call left an association behind.
    EXPECT_EQ(number("SELECT count(*) FROM UMRoleAssociations WHERE userId = 18 AND roleId = 7"), 1);
}

TEST_F(SecurityProcedures, AClientGroupCreatorIsRecordedAsItsOwner) {
    EvSecurityMgr security(0);
    // Checked before the creator is set, so that the same check turning true further down can only
    // come from the new owner row.
    EXPECT_FALSE(security.canManageClientGroup(10, 2, 9));
    Sec_setClientGroupCreator creator(nullptr);
    creator.setValues(10, 9);
    // This procedure yields no row, so success shows as 100, the end of the rows, and not as 0.
    EXPECT_EQ(getOneRow(&creator, false, -1, 0), 100);
    // The association table has its own type numbers: the client group is stored here as 2572,
    // while the type and id pairs of the procedures call it 28.
    const std::vector<DbRow> owner = rows(
        "SELECT userId, groupId, providerId, capabilities, ownerUserId FROM UMUserandGroupEntityAssociation "
        "WHERE entityType = 2572 AND objectId = 9");
    ASSERT_EQ(owner.size(), 1u);
    // The owner stands only in ownerUserId. The user, group and provider columns stay 0, so the
    // row is not also an ordinary association for user 10.
    EXPECT_EQ(owner[0][0].asInt64() + owner[0][1].asInt64() + owner[0][2].asInt64(), 0);
    EXPECT_EQ(owner[0][3].asInt64(), (1 << 2) | (1 << 3));  // the owners' permissions as capability bits
    EXPECT_EQ(owner[0][4].asInt64(), 10);
    EXPECT_TRUE(security.canManageClientGroup(10, 2, 9));  // permission 3 through the owner row
    Sec_getCreatorForEntity get(nullptr);
    get.setValues(0, 0, 1, 28, 9, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(getOneRow(&get, false, -1, 0), 0);
    EXPECT_EQ(get.getDataPtr()->creatorUserIdOutputSelect, 10);

    // A disabled user, an unknown user and an unknown group. Having neither rows nor an error code
    // column, the procedure can refuse only through its status, which must differ from both 100
    // (done) and 0 (a row).
    for (auto [user, group] : {std::pair{11, 9}, std::pair{99, 9}, std::pair{10, 77}}) {
        Sec_setClientGroupCreator refused(nullptr);
        refused.setValues(user, group);
        const int status = getOneRow(&refused, false, -1, 0);
        EXPECT_NE(status, 100) << user << " " << group;
        EXPECT_NE(status, 0) << user << " " << group;
    }
    EXPECT_EQ(number("SELECT count(*) FROM UMUserandGroupEntityAssociation WHERE ownerUserId IN (11, 99)"), 0);
}

TEST_F(SecurityProcedures, AnEntitysAssociationsAreDeleted) {
    // Two associations that differ only in the backup set, and one on Halvorn 5 without a client,
    // give the narrow cases below something to delete and a close neighbour to keep.
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId, appTypeId, instanceId, backupsetId) "
        "VALUES (10, 3, 2, 2, 1030, 1, 40), (10, 3, 2, 2, 1030, 1, 41), (10, 1, 5, 0, 0, 0, 0)");
    // The first creator is on an application type below client 20, the second on client 5 itself.
    // Deleting client 20 must take the first along, since its path starts there, and leave the
    // second.
    sql("INSERT INTO UMEntityCreators (type1, id1, type2, id2, userId) VALUES (3, 20, 4, 33, 18), (3, 5, 0, 0, 18)");
    struct Case {
        const char* name;
        int pairs[10];
        const char* gone;  // a count that drops to 0
        const char* kept;  // a count that stays
    };
    // The cases share one database and run in order, so a kept count must survive the earlier
    // deletions too. In the unsigned case, -1 has the same 32 bits as 4294967295 (2^32 - 1), so a
    // client id written in either form has to be matched.
    const Case cases[] = {
        {"client", {3, 20}, "clientId = 20", "clientId = 5"},
        {"client id stored unsigned", {3, -1}, "clientId = 4294967295", "clientId = 5"},
        {"client group", {28, 9}, "clientGroupId = 9", "clientId = 5"},
        {"subclient policy",
         {3, 2, 4, 1030, 5, 1, 6, 40},
         "clientId = 2 AND backupsetId = 40",
         "clientId = 2 AND backupsetId = 41"},
        {"registered Halvorn", {194, 5}, "halvornId = 5", "halvornId = 2"},
    };
    for (const Case& c : cases) {
        const int* p = c.pairs;
        Sec_deleteSecurityAssociationsForEntity remove(nullptr);
        remove.setValues(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]);
        EXPECT_EQ(getOneRow(&remove, false, -1, 0), 100) << c.name << ": " << remove.getErrorStr(100);
        EXPECT_EQ(number(std::string("SELECT count(*) FROM UMRoleAssociations WHERE ") + c.gone), 0) << c.name;
        // A gone count of 0 alone would also pass if the procedure emptied the table; the kept
        // count catches a deletion that reaches too far.
        EXPECT_GT(number(std::string("SELECT count(*) FROM UMRoleAssociations WHERE ") + c.kept), 0) << c.name;
    }
    EXPECT_EQ(number("SELECT count(*) FROM UMEntityCreators WHERE id1 = 20"), 0);
    EXPECT_EQ(number("SELECT count(*) FROM UMEntityCreators WHERE id1 = 5"), 1);

    Sec_deleteSecurityAssociationsForEntity owner(nullptr);
    // Client 7 is held through an owner row and not a role. Deleting the client must remove that
    // row, after which user 13, its owner, no longer sees the client.
    owner.setValues(3, 7, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(getOneRow(&owner, false, -1, 0), 100);
    EXPECT_EQ(number("SELECT count(*) FROM UMUserandGroupEntityAssociation WHERE objectId = 7"), 0);
    EXPECT_FALSE(evCapabilitiesOf(nullptr, 13, EvEntityPath::of(0, 7)).visible);

    // What names no association of the rights model is refused, and changes nothing.
    const long long before = number("SELECT count(*) FROM UMRoleAssociations");
    // Halvorn 2 is refused although role associations carry that id, whereas 5 was accepted above.
    // Type 173 can have a creator but no association here, {0, 0} names nothing, and {4, 1030} is
    // an application type without the client it belongs to.
    for (std::pair<int, int> entity : {std::pair{194, 2}, std::pair{173, 9}, std::pair{0, 0}, std::pair{4, 1030}}) {
        Sec_deleteSecurityAssociationsForEntity refused(nullptr);
        refused.setValues(entity.first, entity.second, 0, 0, 0, 0, 0, 0, 0, 0);
        const int status = getOneRow(&refused, false, -1, 0);
        EXPECT_NE(status, 100) << entity.first;
        EXPECT_NE(status, 0) << entity.first;
    }
    EXPECT_EQ(number("SELECT count(*) FROM UMRoleAssociations"), before);
}

TEST_F(SecurityProcedures, CapabilityChecksWithAndWithoutBit0x2000) {
    struct Case {
        const char* name;
        int user, group;
        int code, checkNeeded;
        std::vector<int64_t> clients;
        std::vector<int> lacking;  // with the mask the membership check asks for
    };
    // Take the second case: hank needs 0x2002. Client 5 gives him only 0x2, client 20 gives both
    // bits and client 7 nothing, so {5, 20, 7, 7} yields {5, 7}. Missing clients come in the order
    // of the list, a repeated id comes once, and the administrator lacks nothing on the unknown id
    // 99 but does on 0.
    const Case cases[] = {
        {"group manager: capability 2 only", 14, 9, 0, 0, {5, 20, 7}, {5, 20, 7}},
        {"no group right: 0x2000 as well", 18, 9, 0, 1, {5, 20, 7, 7}, {5, 7}},
        {"administrator", 1, 9, 0, 0, {5, 20, 7, 99}, {}},
        {"administrator: id 0 names no client", 1, 9, 0, 0, {5, 0, 0}, {0}},
        {"disabled user", 11, 9, Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, 0, {5}, {5}},
        {"unknown group", 18, 77, Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, 0, {20}, {}},
        {"empty list", 18, 9, 0, 1, {}, {}},
    };
    for (const Case& c : cases) {
        Sec_canAddClientToClientGroup check(nullptr);
        check.setValues(c.user, c.group, 0, "<App_PerformClientGroupReq />", 1, 0, 0, "");
        ASSERT_EQ(getOneRow(&check, false, -1, 0), 0) << c.name;
        EXPECT_EQ(check.getDataPtr()->errorCode, c.code) << c.name;
        EXPECT_EQ(check.getDataPtr()->isSecurityCheckNeeded, c.checkNeeded) << c.name;
        EXPECT_EQ(check.getDataPtr()->errorMessage != nullptr, c.code != 0) << c.name;
        Sec_getClientListDontHaveCap lacking(nullptr);
        // The first procedure's answer selects the mask for the second: 0x2 alone when the group
        // right suffices, 0x2002 when the stricter check is needed. The refused cases report 0 as
        // well and so go on with 0x2, which is why hank lacks nothing on client 20 under an
        // unknown group.
        lacking.setValues(c.user, check.getDataPtr()->isSecurityCheckNeeded ? 0x2002 : 0x2,
                          clientList(c.clients).c_str());
        std::vector<int> got;
        std::vector<std::string> names;
        EXPECT_EQ(eachRow(lacking,
                          [&](Sec_getClientListDontHaveCap_t& r) {
                              got.push_back(r.o_clientIdList);
                              // The name can be null, as for id 0, which names no client, and a
                              // std::string must not be built from a null pointer.
                              names.push_back(r.o_clientName ? r.o_clientName : "");
                          }),
                  100)
            << c.name;
        EXPECT_EQ(got, c.lacking) << c.name;
        // Cases that lack nothing collect no names, so names[0] may be read only behind this
        // check.
        if (!got.empty()) {
            EXPECT_EQ(names[0], got[0] == 5 ? "alpha" : got[0] == 0 ? "" : "delta") << c.name;
        }
    }
    // Without bit 0x2000 hank holds capability 2 on both of his clients.
    Sec_getClientListDontHaveCap plain(nullptr);
    plain.setValues(18, 2, clientList({5, 20}).c_str());
    EXPECT_EQ(getOneRow(&plain, false, -1, 0), 100);
    // A disabled user or role grants nothing; an unreadable list is an error, never "none lacking".
    sql("UPDATE UMRoles SET disabled = 1 WHERE id = 8");
    Sec_getClientListDontHaveCap disabledRole(nullptr);
    // Role 8 was hank's only source of 0x2 on client 5. With the role disabled, the client that
    // was missing from the previous result is reported as lacking.
    disabledRole.setValues(18, 2, clientList({5}).c_str());
    ASSERT_EQ(getOneRow(&disabledRole, false, -1, 0), 0);
    EXPECT_EQ(disabledRole.getDataPtr()->o_clientIdList, 5);
    // An empty text, a tag that is cut off, and well-formed XML of another message type. Status
    // 100 would read as "no client lacks the capability", so none of them may end that way.
    for (const char* text : {"", "<App_ClientList", "<App_GenericResp />"}) {
        Sec_getClientListDontHaveCap unreadable(nullptr);
        unreadable.setValues(18, 2, text);
        const int status = getOneRow(&unreadable, false, -1, 0);
        EXPECT_NE(status, 0) << text;
        EXPECT_NE(status, 100) << text;
    }
}

TEST_F(SecurityProcedures, ObjectsOfAUserAreTheRightsModelsVisibleOnes) {
    // Subclients 41 and 42 share backup set 40 on client 7, so the backup set level must fold them
    // into one row while the subclient level lists both. Subclient 43 is on client 5, which user
    // 13 does not own, and must stay out of his lists.
    sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientStatus) VALUES "
        "(41, 7, 33, 1, 40, 0), (42, 7, 33, 1, 40, 0), (43, 5, 33, 1, 44, 0)");
    struct Case {
        const char* name;
        // The level uses the same type numbers as the entity pairs: 3 lists clients, 6 backup sets
        // and 7 subclients. Columns below the requested level are 0, as in {7, 33, 1, 40, 0} for a
        // backup set.
        int user, level;
        std::vector<std::vector<int>> objects;
    };
    const Case cases[] = {
        {"owner of client 7", 13, 3, {{7, 0, 0, 0, 0}}},
        {"owner's backup sets", 13, 6, {{7, 33, 1, 40, 0}}},
        {"owner's subclients", 13, 7, {{7, 33, 1, 40, 41}, {7, 33, 1, 40, 42}}},
        {"administrator's clients", 1, 3, {{5, 0, 0, 0, 0}, {7, 0, 0, 0, 0}, {20, 0, 0, 0, 0}, {31, 0, 0, 0, 0}}},
        {"disabled user", 11, 3, {}},
        {"nobody", 16, 3, {}},
    };
    EvVisibilityCheck visibility(0);
    for (const Case& c : cases) {
        Sec_getJovObjectsForUserWrapper objects(nullptr);
        objects.setValues(c.user, c.level, 0, 1);
        std::vector<std::vector<int>> got;
        EXPECT_EQ(eachRow(objects,
                          [&](Sec_getJovObjectsForUserWrapper_t& r) {
                              got.push_back({r.entityId1, r.entityId2, r.entityId3, r.entityId4, r.entityId5});
                          }),
                  100)
            << c.name;
        // The comparison includes the order, so rows are expected by ascending id.
        EXPECT_EQ(got, c.objects) << c.name;
        // Each returned client is put to the separate visibility check as well, so the listing and
        // the single check cannot drift apart unnoticed.
        for (const std::vector<int>& o : got) EXPECT_TRUE(visibility.canSeeClient(c.user, o[0])) << c.name;
    }
    Sec_getJovObjectsForUserWrapper wrongLevel(nullptr);
    // Level 28, the client group type, is not one this listing accepts. The administrator asks, so
    // a lack of rights cannot be the reason for the refusal.
    wrongLevel.setValues(1, 28, 0, 1);
    EXPECT_NE(getOneRow(&wrongLevel, false, -1, 0), 100);
}

TEST_F(SecurityProcedures, APseudoClientGetsItsCreatorAsOwner) {
    Sec_AssociatePseudoClient associate(nullptr);
    associate.setValues(10, 31);
    ASSERT_EQ(getOneRow(&associate, false, -1, 0), 0);
    EXPECT_EQ(associate.getDataPtr()->errorCode, 0);
    // The association table stores clients under type 2009. The 12 is the seeded owner permissions
    // 2 and 3 as bits: (1 << 2) + (1 << 3) = 4 + 8.
    EXPECT_EQ(number("SELECT capabilities FROM UMUserandGroupEntityAssociation WHERE entityType = 2009 AND "
                     "objectId = 31 AND ownerUserId = 10"),
              12);
    Sec_populateCache_OneEntity cache(nullptr);
    cache.setValues(10, 3, 31, 0, 0, 0, 0, 1);
    EXPECT_EQ(getOneRow(&cache, false, -1, 0), 100);
    // The owner's bits must still be granted by the rights model after the cache call for the same
    // user and client.
    EXPECT_EQ(evCapabilitiesOf(nullptr, 10, EvEntityPath::of(0, 31)).bits[0] & 12, 12u);

    // An unknown user, a disabled user and an unknown client. This procedure refuses with a row
    // that holds code 1 and a message, unlike the cache procedure below, which refuses through its
    // status.
    for (auto [user, client] : {std::pair{99, 31}, std::pair{11, 31}, std::pair{10, 77}}) {
        Sec_AssociatePseudoClient refused(nullptr);
        refused.setValues(user, client);
        ASSERT_EQ(getOneRow(&refused, false, -1, 0), 0);
        EXPECT_EQ(refused.getDataPtr()->errorCode, 1) << user;
        EXPECT_STRNE(refused.getDataPtr()->errorMsg, "") << user;
    }
    for (auto [user, type] : {std::pair{99, 3}, std::pair{10, 173}}) {
        Sec_populateCache_OneEntity refused(nullptr);
        refused.setValues(user, type, 31, 0, 0, 0, 0, 1);
        const int status = getOneRow(&refused, false, -1, 0);
        EXPECT_NE(status, 100) << user;
        EXPECT_NE(status, 0) << user;
    }
}

TEST_F(SecurityProcedures, CredentialsRunAsNamesAndGroupMails) {
    Sec_updateUserCredentials credentials(nullptr);
    credentials.setValues(10, 1);
    EXPECT_EQ(getOneRow(&credentials, false, -1, 0), 100);
    EXPECT_GT(number("SELECT credSetTime FROM UMUsers WHERE id = 10"), 0);
    Sec_updateUserCredentials unknown(nullptr);
    unknown.setValues(99, 1);
    EXPECT_NE(getOneRow(&unknown, false, -1, 0), 100);

    Sec_getCreateAsUserId createAs(nullptr);
    createAs.setValues(0, 0, 77, 1, 1, 5);
    ASSERT_EQ(getOneRow(&createAs, false, -1, 0), 0);
    EXPECT_EQ(createAs.getDataPtr()->outputVariable, 19);
    Sec_getCreateAsUserId noStandIn(nullptr);
    noStandIn.setValues(0, 0, 77, 1, 1, 6);
    EXPECT_NE(getOneRow(&noStandIn, false, -1, 0), 0);

    struct Name {
        int runAs;
        const char* name;
        int id, isUser;
    };
    // User 19 runs as the group it stands for, so the name and id are those of group 5 and isUser
    // is 0. User 10 stands for no group and is returned as itself.
    for (const Name& n : {Name{19, "operators", 5, 0}, Name{10, "alice", 10, 1}}) {
        Sec_getUserOrGroupNameForUserIdWrapper runAs(nullptr);
        runAs.setValues(n.runAs);
        ASSERT_EQ(getOneRow(&runAs, false, -1, 0), 0) << n.runAs;
        EXPECT_STREQ(runAs.getDataPtr()->createAsName, n.name);
        EXPECT_EQ(runAs.getDataPtr()->createAsId, n.id);
        EXPECT_EQ(runAs.getDataPtr()->isUser, n.isUser);
    }
    // The login is made longer than the name result holds: of 600 characters the first 500 come
    // back, and the call still succeeds instead of failing on the length.
    sql("UPDATE UMUsers SET login = ?1 WHERE id = 18", {std::string(600, 'h')});
    Sec_getUserOrGroupNameForUserIdWrapper longName(nullptr);
    longName.setValues(18);
    ASSERT_EQ(getOneRow(&longName, false, -1, 0), 0);
    EXPECT_EQ(std::string(longName.getDataPtr()->createAsName), std::string(500, 'h'));
    Sec_getUserOrGroupNameForUserIdWrapper nobody(nullptr);
    nobody.setValues(99);
    EXPECT_NE(getOneRow(&nobody, false, -1, 0), 0);

    // Group 5: carol with an address, bob disabled, the stand-in without one.
    Sec_getUsersEmailOfGroup mails(nullptr);
    mails.setValues(5);
    std::vector<std::string> got;
    EXPECT_EQ(eachRow(mails, [&](Sec_getUsersEmailOfGroup_t& r) { got.push_back(r.userEmail); }), 100);
    EXPECT_EQ(got, std::vector<std::string>{"carol@example.org"});
}

TEST_F(SecurityProcedures, OwnerPermissionsAreReplacedAddedAndRemoved) {
    struct Case {
        std::vector<int64_t> permissions;
        int64_t operation;
        int code;
        std::vector<int> held;
    };
    // Each case starts from what the previous one left, beginning with the seeded {2, 3}.
    // Replacing with {5, 2} gives {2, 5}, adding 7 gives {2, 5, 7}, and removing 5 gives {2, 7}.
    // The unknown operation 4 and the permission -1 are refused and keep {2, 7}; replacing with an
    // empty list is valid and clears everything. Reordering the cases changes the expected sets.
    const Case cases[] = {
        {{5, 2}, 1, 0, {2, 5}}, {{7}, 2, 0, {2, 5, 7}}, {{5}, 3, 0, {2, 7}},
        {{9}, 4, 1, {2, 7}},    {{-1}, 2, 1, {2, 7}},   {{}, 1, 0, {}},
    };
    // An existing owner of client 5, inserted without capabilities. A change of the owner
    // permissions must reach rows like this one too, not just the permission table.
    sql("INSERT INTO UMUserandGroupEntityAssociation (entityType, objectId, ownerUserId) VALUES (2009, 5, 10)");
    for (const Case& c : cases) {
        Sec_BackWardCompatabilityForOwners change(nullptr);
        const std::string xml = ownerChange(c.permissions, c.operation);
        change.setValues(xml.c_str(), 1, 1, 2, 0, 1, 0, 0, "");
        ASSERT_EQ(getOneRow(&change, false, -1, 0), 0) << xml;
        EXPECT_EQ(change.getDataPtr()->o_errorCode, c.code) << xml;
        // The first character is read without a null check, so success has to give an empty string
        // and not a null pointer.
        EXPECT_EQ(change.getDataPtr()->o_errorString[0] != '\0', c.code != 0) << xml;
        Sec_getOwnerPermissionsWrapper read(nullptr);
        read.setValues(1, 2, 1);
        std::vector<int> held;
        EXPECT_EQ(eachRow(read, [&](Sec_getOwnerPermissionsWrapper_t& r) { held.push_back(r.permissionId); }), 100);
        EXPECT_EQ(held, c.held) << xml;
        long long bits = 0;
        // Turns the expected permissions into the mask stored in the owner row: {2, 5} becomes 4 +
        // 32 = 36, {2, 7} becomes 4 + 128 = 132, and an empty set becomes 0. After a refused
        // change the mask must equal the previous one.
        for (int permission : c.held) bits |= 1LL << permission;
        EXPECT_EQ(number("SELECT capabilities FROM UMUserandGroupEntityAssociation WHERE objectId = 5"), bits) << xml;
    }
    Sec_BackWardCompatabilityForOwners unreadable(nullptr);
    // Text that cannot be parsed is reported as a row with code 1, the same way as a refused
    // operation, so the status of the fetch stays 0.
    unreadable.setValues("<nothing", 1, 1, 2, 0, 1, 0, 0, "");
    ASSERT_EQ(getOneRow(&unreadable, false, -1, 0), 0);
    EXPECT_EQ(unreadable.getDataPtr()->o_errorCode, 1);
}

TEST_F(SecurityProcedures, CustodianListNamesUsersAndGroups) {
    Sec_performCDUserAndGroupListOperation list(nullptr);
    list.setValues(4, 1, "placeholder", "placeholder", 0);
    std::vector<std::string> users, groups;
    EXPECT_EQ(eachRow(list,
                      [&](Sec_performCDUserAndGroupListOperation_t& r) {
                          EXPECT_EQ(r.o_errorCode, 0);
                          // Users and groups arrive in the same result set, and a name that does
                          // not apply to a row is an empty string, so each list takes only the
                          // names that are filled.
                          if (r.userName[0]) users.push_back(r.userName);
                          if (r.groupName[0]) groups.push_back(r.groupName);
                      }),
              100);
    // Users are checked one by one because the fixture may hold others, while the groups must
    // match completely and in order.
    EXPECT_NE(std::find(users.begin(), users.end(), "alice"), users.end());
    EXPECT_EQ(std::find(users.begin(), users.end(), "bob"), users.end());  // disabled
    EXPECT_EQ(groups, (std::vector<std::string>{"operators", "master"}));
    Sec_performCDUserAndGroupListOperation other(nullptr);
    // Operation 1 is not supported by this procedure, which answers with an error row instead of
    // an empty list.
    other.setValues(1, 1, "x", "y", 0);
    ASSERT_EQ(getOneRow(&other, false, -1, 0), 0);
    EXPECT_EQ(other.getDataPtr()->o_errorCode, 1);
}

}  // namespace security_procedures_test
