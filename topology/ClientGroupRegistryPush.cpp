// The registry push of a client-group change: by what changed (the keys,
// the members, the group deleted), the registry manager queues the group's
// keys for the clients that must receive them and their withdrawal for
// those that left.

#include "topology/ClientGroupRegistryPush.h"

#include "framework/DirectEntries.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KzRegistryManagerSvr.h"

#include <memory>

namespace {

constexpr const char* kTag = "manageClientGroupAssociationAndRegPush";

// Hands both lists to the registry manager, or logs `missing` (with the
// group) when one of them was not given.
int modify(KzRegistryManagerSvr& registry, uint64_t group, std::list<unsigned long>* receive,
           std::list<unsigned long>* lose, bool deleted, const char* missing) {
    if (receive && lose) return registry.modifyClientGroupAssociation(group, *receive, *lose, deleted);
    EvDebug::Debug(kTag, missing, static_cast<unsigned long>(group));
    return 0;
}

}  // namespace

int queueClientGroupRegistryPush(const ClientGroupAssocChangeData& change, DBtran* tran) {
    KzRegistryManagerSvr registry(tran);
    const auto group = change.clientGroupId;
    if (change.deleted)
        return modify(registry, group, change.addedClients, change.removedClients, true,
                      "Failed delete the Registry entries for Group [%lu]");
    const bool membersChanged = (change.addedClients && !change.addedClients->empty()) ||
                                (change.removedClients && !change.removedClients->empty());
    if (change.registryKeysChanged && !membersChanged) return registry.pushRegistryKeysToClientGroup(group);
    if (!change.registryKeysChanged && membersChanged)
        return modify(registry, group, change.addedClients, change.removedClients, false,
                      "Failed to modify the Registry Entries for the Group [%lu] when the Group Association is "
                      "changed");
    if (change.registryKeysChanged && membersChanged)
        // Every requested member receives the changed keys, not only those that joined.
        return modify(registry, group, change.requestedClients, change.removedClients, false,
                      "Failed to modify the Registry Entries for the Group [%lu] when the Registry key values and "
                      "Group Association are changed");
    return 0;
}

int manageClientGroupAssociationAndRegPush(void* block) {
    if (!block) {
        EvDebug::Debug(kTag, "%s",
                       "Failed to Populate the Registry Information for Client as the Information is Empty");
        return 0;
    }
    std::unique_ptr<ClientGroupAssocChangeData> change(static_cast<ClientGroupAssocChangeData*>(block));
    std::unique_ptr<std::list<unsigned long>> removed(change->removedClients), added(change->addedClients),
        requested(change->requestedClients);
    if (change->clientGroupId != 0) queueClientGroupRegistryPush(*change, nullptr);
    return 0;
}
