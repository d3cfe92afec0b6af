// The registry push after a client-group change, run as the thread runs it,
// and the work items it leaves on the real work queue.

#include "framework/DirectEntries.h"
#include "platform/thread/KzThread.h"
#include "tests/support/ClientGroupFixture.h"
#include "topology/ClientGroupRegistryPush.h"

#include <gtest/gtest.h>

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

    // The work items, "client:first line of details:keys" each.
    static std::string items() {
        std::string text;
        for (const std::string& item :
             column("SELECT clientId || ':' || replace(replace(details, char(10), ' '), char(9), '/') FROM "
                    "APP_WorkQueue WHERE token = 11 AND secondId = 20 ORDER BY id"))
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
