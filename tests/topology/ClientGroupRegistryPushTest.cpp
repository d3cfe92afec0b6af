// The registry push after a client-group change, run as the thread runs it,
// and the work items it leaves on the real work queue; a deleted group's
// keys.

#include "framework/DirectEntries.h"
#include "framework/FrameTransaction.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/msg/GenericResponse.h"
#include "platform/settings/KzRegistryManagerSvr.h"
#include "platform/settings/RegDiff.h"
#include "platform/thread/KzThread.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"
#include "topology/ClientGroupRegistryPush.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <list>
#include <string>

namespace client_group_registry_push_test {

class ClientGroupRegistryPush : public ClientGroupFixture {
protected:
    void SetUp() override {
        ClientGroupFixture::SetUp();
        // The group's two keys; client 3 holds one of them itself.
        sql("INSERT INTO KzEntityRegistryKeys (entityType, entityId, keyPath, keyName, value) VALUES "
            "(28, 20, 'Morvane', 'nDebug', '3'), (28, 20, 'Morvane', 'nTrace', '1'), (3, 3, 'Morvane', 'nDebug', '9')");
    }

    // The work items of a group, "client:first line of details:keys" each.
    static std::string items(long long group = 20) {
        std::string text;
        for (const std::string& item :
             column("SELECT clientId || ':' || replace(replace(details, char(10), ' '), char(9), '/') FROM "
                    "APP_WorkQueue WHERE token = 11 AND secondId = ?1 ORDER BY id",
                    {group}))
            text += (text.empty() ? "" : ", ") + item;
        return text;
    }
};

ClientGroupAssocChangeData* block(uint64_t group, bool keys, bool deleted, std::list<unsigned long> removed,
                                  std::list<unsigned long> added, std::list<unsigned long> requested) {
    auto* change = new ClientGroupAssocChangeData;
    change->clientGroupId = group;
    change->registryKeysChanged = keys;
    change->deleted = deleted;
    change->removedClients = new std::list<unsigned long>(removed);
    change->addedClients = new std::list<unsigned long>(added);
    change->requestedClients = new std::list<unsigned long>(requested);
    return change;
}

TEST_F(ClientGroupRegistryPush, TheClientsConcernedReceiveOrWithdrawTheGroupsKeys) {
    const struct {
        const char* what;
        ClientGroupAssocChangeData* change;
        const char* items;
    } cases[] = {
        {"keys only: every member", block(20, true, false, {}, {}, {}),
         "3:receive Morvane/nDebug Morvane/nTrace, 4:receive Morvane/nDebug Morvane/nTrace"},
        {"members only: who joined and who left", block(20, false, false, {3}, {5}, {4, 5}),
         "5:receive Morvane/nDebug Morvane/nTrace, 3:withdraw Morvane/nTrace"},
        {"both: the whole requested list", block(20, true, false, {6}, {5}, {4, 5}),
         "4:receive Morvane/nDebug Morvane/nTrace, 5:receive Morvane/nDebug Morvane/nTrace, 6:withdraw "
         "Morvane/nDebug Morvane/nTrace"},
        {"deleted: the former members withdraw", block(20, false, true, {3, 4}, {}, {}),
         "3:withdraw Morvane/nTrace, 4:withdraw Morvane/nDebug Morvane/nTrace"},
        {"nothing changed", block(20, false, false, {}, {}, {4}), ""},
        {"group 0", block(0, true, true, {3}, {4}, {4}), ""},
        {"no block", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(manageClientGroupAssociationAndRegPush(c.change), 0);
        EXPECT_EQ(items(), c.items);
        sql("DELETE FROM APP_WorkQueue");
    }
}

// A key removed from the group is withdrawn from its clients by the next
// push, once (client 3 keeps its own nDebug); a key given again is not.
TEST_F(ClientGroupRegistryPush, AKeyRemovedFromTheGroupIsWithdrawnFromItsClients) {
    auto save = [](const char* name, bool deleted) {
        App::RegistryKeyInfo key;
        key.setstring(App::RegistryKeyInfoFields::path, "Morvane");
        key.setstring(App::RegistryKeyInfoFields::keyName, name);
        key.setstring(App::RegistryKeyInfoFields::value, "1");
        key.setint64(App::RegistryKeyInfoFields::deleted, deleted ? 1 : 0);
        std::vector<App::RegistryKeyInfo> keys{key};
        KzEntities::GenericEntity group;
        group.setint64(KzEntities::GenericEntityFields::entityType, 28);
        group.setint64(KzEntities::GenericEntityFields::clientGroupId, 20);
        std::list<KzRegistryManagerSvr::registryKeyDiff> diffs;
        RegGuiDiff diff(diffs);
        bool changed = false;
        ASSERT_EQ(KzRegistryManagerSvr().saveRegistryKeysFromCLI(group, keys, diff, changed), 0);
        ASSERT_TRUE(changed);
    };
    const struct {
        const char* what;
        std::function<void()> change;
        ClientGroupAssocChangeData* push;
        const char* items;
    } cases[] = {
        {"keys changed: the members withdraw it", [&] { save("nDebug", true); }, block(20, true, false, {}, {}, {}),
         "3:receive Morvane/nTrace, 4:receive Morvane/nTrace, 3:withdraw, 4:withdraw Morvane/nDebug"},
        {"the next push: nothing more to withdraw", nullptr, block(20, true, false, {}, {}, {}),
         "3:receive Morvane/nTrace, 4:receive Morvane/nTrace"},
        {"keys and members: who stays and who leaves", [&] { save("nTrace", true); },
         block(20, true, false, {4}, {}, {3}), "3:receive, 4:withdraw Morvane/nTrace, 3:withdraw Morvane/nTrace"},
        {"removed, then given again",
         [&] {
             save("nLevel", false);
             save("nLevel", true);
             save("nLevel", false);
         },
         block(20, true, false, {}, {}, {}), "3:receive Morvane/nLevel, 4:receive Morvane/nLevel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.change) c.change();
        EXPECT_EQ(manageClientGroupAssociationAndRegPush(c.push), 0);
        EXPECT_EQ(items(), c.items);
        sql("DELETE FROM APP_WorkQueue");
    }
}

// A deleted group's keys and removed-key records go with it once their
// withdrawal from its former members is queued: a group id used again gives
// its new members none of them.
TEST_F(ClientGroupRegistryPush, ADeletedGroupLeavesNoKeysAfterQueueingTheirWithdrawal) {
    sql("INSERT INTO KzEntityRegistryKeys (entityType, entityId, keyPath, keyName, value) VALUES "
        "(28, 23, 'Morvane', 'nDebug', '3')");
    sql("INSERT INTO KzClientGroupRemovedRegistryKeys (clientGroupId, keyPath, keyName) VALUES "
        "(20, 'Morvane', 'nOld'), (23, 'Morvane', 'nOld')");
    const struct {
        const char* what;
        long long group;
        size_t keys;
        const char* items;
    } cases[] = {
        {"with members", 20, 2,
         "3:withdraw Morvane/nTrace Morvane/nOld, 4:withdraw Morvane/nDebug Morvane/nTrace Morvane/nOld"},
        {"without members", 23, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        App::PerformClientGroupReq request;
        request.setint64(App::PerformClientGroupReqFields::operationType, 3);
        request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
            ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
            ->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, c.group);
        std::string xml;
        const RowChanges changes = changesBy([&] {
            FrameTransaction tran("deleteClientGroup");
            ASSERT_EQ(TopologyHandlers::of(WholeApp().app()).deleteClientGroup(0, 1, xml, request, tran, false), 0);
            EXPECT_FALSE(tran.isStarted()) << "its own transaction ends with the deletion";
        });
        App::GenericResp response;
        ASSERT_EQ(response.unserialize(xml), 0) << xml;
        EXPECT_EQ(genericResponseCode(response, nullptr), 0) << xml;
        EXPECT_EQ(changes.removedFrom("KzEntityRegistryKeys").size(), c.keys) << changes.describe();
        EXPECT_EQ(changes.removedFrom("KzClientGroupRemovedRegistryKeys").size(), 1u) << changes.describe();
        EXPECT_TRUE(
            column("SELECT 1 FROM KzEntityRegistryKeys WHERE entityType = 28 AND entityId = ?1", {c.group}).empty());
        EXPECT_TRUE(
            column("SELECT 1 FROM KzClientGroupRemovedRegistryKeys WHERE clientGroupId = ?1", {c.group}).empty());
        EXPECT_EQ(items(c.group), c.items);
    }
    EXPECT_EQ(column("SELECT entityId FROM KzEntityRegistryKeys"), (std::vector<std::string>{"3"}))
        << "the client's own key stays";
}

TEST_F(ClientGroupRegistryPush, ThePushRunsOnAThreadOfItsOwn) {
    static std::promise<void> done;
    done = std::promise<void>();
    ASSERT_EQ(KzThread::createThread(
                  [](void* change) {
                      manageClientGroupAssociationAndRegPush(change);
                      done.set_value();
                      return 0;
                  },
                  block(20, true, false, {}, {}, {})),
              0);
    done.get_future().wait();
    EXPECT_EQ(items(), "3:receive Morvane/nDebug Morvane/nTrace, 4:receive Morvane/nDebug Morvane/nTrace");
}

}  // namespace client_group_registry_push_test
