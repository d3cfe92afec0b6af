// The client-group entity, its members and the component-property store on
// the server database.

#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/ClientGroupAssoc.h"
#include "platform/entity/classes/ComponentLookup.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "tests/support/ClientGroupFixture.h"

#include <list>
#include <string>
#include <vector>

namespace client_group_entity_test {

class ClientGroupEntity : public ClientGroupFixture {};

TEST_F(ClientGroupEntity, CreatedFoundByNameUpdatedAndRemoved) {
    KZClientGroup created(2, "Databases");
    created.setDescription("the database servers");
    created.setUserId(10);
    created.setorigHJId(2);
    created.setSmartClientGroup(true);
    ASSERT_EQ(created.create(nullptr), 0) << created.getErrorString();
    unsigned long id = 0;
    ASSERT_EQ(created.getClientGroupId(id), 0);
    // This name differs from the first in case alone, so the refusal shows that group names
    // compare without case.
    KZClientGroup duplicate(2, "databases");
    EXPECT_EQ(duplicate.create(nullptr), KZClientGroup::kDuplicateName);

    unsigned long found = 0;
    KZClientGroup byName(2, "Databases");
    ASSERT_EQ(byName.getClientGroupId(found), 0);
    EXPECT_EQ(found, id);
    // An unknown name is no error for this call: it answers 0 and writes id 0 over the one found
    // before. A caller has to test the id, not the status.
    KZClientGroup unknown(2, "Nobody");
    ASSERT_EQ(unknown.getClientGroupId(found), 0);
    EXPECT_EQ(found, 0u);

    KZClientGroup group(id);
    ASSERT_EQ(group.lookup(), 0);
    // smart and plan start as the opposite of what is expected, so a getter that answers 0 without
    // writing its output is caught.
    bool smart = false, plan = true, halvorn = false;
    EXPECT_EQ(group.isSmartClientGroup(smart), 0);
    EXPECT_EQ(group.isPlanClientGroup(plan), 0);
    EXPECT_TRUE(smart);
    EXPECT_FALSE(plan);
    group.enableHalvornGroup();
    group.setAutomaticMembershipGroup();
    // The refused rename must leave the staged flags in place: the second update, with a free
    // name, writes them together with that name.
    group.setName("Web servers");
    EXPECT_EQ(group.update(), KZClientGroup::kDuplicateName);
    group.setName("DB servers");
    ASSERT_EQ(group.update(), 0) << group.getErrorString();
    // kSmartGroup was stored by create and the other two bits come from this update. An update
    // that wrote just the newly set bits would lose the first.
    EXPECT_EQ(column("SELECT flag FROM APP_ClientGroup WHERE id = ?1", {id}),
              (std::vector<std::string>{std::to_string(KZClientGroup::kSmartGroup | KZClientGroup::kHalvornGroup |
                                                       KZClientGroup::kAutomaticMembers)}));
    KZClientGroup planned(22);
    ASSERT_EQ(planned.isPlanClientGroup(plan), 0);
    EXPECT_TRUE(plan);

    KZClientGroup web(20);
    ASSERT_EQ(web.remove(), 0);
    EXPECT_TRUE(members(20).empty());
    EXPECT_EQ(KZClientGroup(20).lookup(), kEntityNotFound);
    // The object that did the removal answers not found as well, and not with a flag it may still
    // hold.
    EXPECT_EQ(web.isSmartClientGroup(halvorn), kEntityNotFound);
}

// Group 23 ends with clients 3 and 5: the first list stores 5 and 6, the refused one changes
// nothing, client 3 joins from the client's side, and 6 is taken out.
TEST_F(ClientGroupEntity, MembersChangeWholeOrNotAtAll) {
    ClientGroupAssoc association;
    // Client 5 is given twice and stored once.
    EXPECT_EQ(association.setClientList(23, {5, 5, 6}, 0, nullptr), 0);
    EXPECT_EQ(members(23), (std::vector<std::string>{"5", "6"}));
    // Client 99 is refused, and client 3 from the same list must then stay out too. A write that
    // went client by client would leave 3 behind.
    EXPECT_EQ(association.setClientList(23, {3, 99}, 1, nullptr), kEntityNotFound);
    EXPECT_EQ(members(23), (std::vector<std::string>{"5", "6"}));
    // The same relation written from the other end: client 3 joins groups 21 and 23, and the
    // client list of 23 shows it below.
    EXPECT_EQ(association.setClientGroupList(3, {21, 23}, 1, nullptr), 0);
    EXPECT_EQ(association.removeClient(23, {6}, 1, nullptr), 0);
    EXPECT_EQ(association.removeClientGroup(3, {21}, 1, nullptr), 0);
    std::list<unsigned long> ids;
    std::list<std::string> names;
    // Ids and names are two lists read in step, so their order must agree: 3 is web01 and 5 is
    // db01.
    ASSERT_EQ(ClientApplicationList::getClientList(ids, names, 2, 23, nullptr, 4), 0);
    EXPECT_EQ(ids, (std::list<unsigned long>{3, 5}));
    EXPECT_EQ(names, (std::list<std::string>{"web01", "db01"}));
    ASSERT_EQ(ClientApplicationList::getClientGroupList(ids, names, 2, 3, nullptr, 4), 0);
    EXPECT_EQ(ids, (std::list<unsigned long>{20, 23}));
    // With nothing to list the status is 100, not 0, and the ids of the read before, 20 and 23,
    // are cleared.
    EXPECT_EQ(ClientApplicationList::getClientList(ids, names, 2, 99, nullptr, 4), 100);
    EXPECT_TRUE(ids.empty());
}

TEST_F(ClientGroupEntity, AComponentPropertyChangeRetiresTheLiveRow) {
    ComponentLookup store;
    unsigned long intValue = 0, flags = 0, row = 0;
    long long longValue = 0;
    std::string text, error;
    const auto type = static_cast<ComponentTypeEnum>(8);
    const auto kind = static_cast<PROPERTY_ENUM>(7);
    // A missing property fails the read, which keeps it apart from the stored 0 that is read with
    // status 0 below.
    EXPECT_EQ(store.getComponentProp(3318, type, 20, kind, intValue, longValue, text, flags, 0, error, nullptr),
              kEntityNotFound);
    // Three writes leave two rows. The first 1 inserts a row, the second 1 finds the same value
    // live and adds nothing, and the 0 retires that row and inserts its own. In the query below
    // the second number is 1 for the live row.
    for (unsigned long value : {1ul, 1ul, 0ul})
        ASSERT_EQ(store.setComponentProp(row, 3318, type, 20, kind, value, 0, "", error, false, nullptr), 0) << error;
    ASSERT_EQ(store.getComponentProp(3318, type, 20, kind, intValue, longValue, text, flags, 0, error, nullptr), 0);
    EXPECT_EQ(intValue, 0u);
    EXPECT_EQ(column("SELECT longVal || ':' || (modified = 0) FROM APP_ComponentProp WHERE componentId = 20 "
                     "AND propertyTypeId = 3318 ORDER BY id"),
              (std::vector<std::string>{"1:0", "0:1"}));
}

// The rows of other tables the group's requests read and write through it.
TEST_F(ClientGroupEntity, RowsThatHangOnTheGroup) {
    // No group 99 is there to give a name, yet its row keeps a place in the answer as an empty
    // text, so the names stay in line with the rows.
    sql("INSERT INTO App_SCGClientGroupDependency (ownerGrpId, associatedGrpId) VALUES (21, 20), (99, 20), (23, 20)");
    // A row with modified 0 is live; a time in that column, as for 3502, retires it.
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal, modified) VALUES "
        "(8, 20, 3501, 1, 0), (8, 20, 3502, 7, 1700000000)");
    // Policy 9 has the same entity id under another entity type. A search by id alone would bring
    // it in.
    sql("INSERT INTO APP_SubclientPolicyAssoc (scpId, entityType, entityId) VALUES (7, 28, 20), (5, 28, 20), "
        "(9, 3, 20)");
    sql("INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, capabilities, entityType, objectId, "
        "ownerUserId) VALUES (10, 0, 6, 2572, 20, 0), (10, 0, 6, 2572, 21, 0)");
    KZClientGroup group(20);
    std::vector<std::string> owners;
    ASSERT_EQ(group.getDependentGroupNames(owners), 0) << group.getErrorString();
    EXPECT_EQ(owners, (std::vector<std::string>{"Windows", "", "Empty"}));
    bool stored = false;
    long long value = 0;
    ASSERT_EQ(group.getComponentNumber(3501, stored, value), 0);
    EXPECT_TRUE(stored);
    EXPECT_EQ(value, 1);
    // The status is 0 whether or not a live value exists; stored tells the two apart. It is still
    // true from 3501 here, so the call has to reset it.
    ASSERT_EQ(group.getComponentNumber(3502, stored, value), 0);
    EXPECT_FALSE(stored) << "a retired row is not live";
    std::vector<long long> policies;
    ASSERT_EQ(group.getSubclientPolicyIds(policies), 0);
    // 7 before 5 shows that the ids are not sorted by number.
    EXPECT_EQ(policies, (std::vector<long long>{7, 5}));

    // Nothing to remove answers 100. The same call after the two writes below answers 0.
    EXPECT_EQ(group.removeHtmlDescription(), 100);
    ASSERT_EQ(group.setHtmlDescription(true), 0) << group.getErrorString();
    ASSERT_EQ(group.setHtmlDescription(false), 0) << group.getErrorString();
    // The query does not filter on modified, so the single 0 shows that the second write left no
    // retired row behind, unlike a change made through setComponentProp.
    EXPECT_EQ(column("SELECT longVal FROM APP_ComponentProp WHERE componentId = 20 AND propertyTypeId = 3311"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(group.removeHtmlDescription(), 0);

    ASSERT_EQ(group.setCreator(16), 0);
    EXPECT_EQ(column("SELECT userId FROM APP_ClientGroup WHERE id = 20"), std::vector<std::string>{"16"});
    ASSERT_EQ(group.removeUserAssociations(), 0);
    EXPECT_EQ(column("SELECT DISTINCT objectId FROM UMUserandGroupEntityAssociation WHERE entityType = 2572 ORDER BY "
                     "objectId"),
              std::vector<std::string>{"21"});
    ASSERT_EQ(group.removeAllClients(), 0);
    EXPECT_TRUE(members(20).empty());
    EXPECT_EQ(members(21), std::vector<std::string>{"5"}) << "another group keeps its members";
}

}  // namespace client_group_entity_test
