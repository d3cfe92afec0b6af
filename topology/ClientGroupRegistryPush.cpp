// The registry push after a committed client-group change: by what changed
// (the keys, the members, the group deleted), the registry manager brings
// the group's keys to the clients that must receive them and withdraws them
// from those that left.

#include "topology/ClientGroupRegistryPush.h"

#include "framework/DirectEntries.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KzRegistryManagerSvr.h"

#include <memory>

namespace {

constexpr const char* kTag = "manageClientGroupAssociationAndRegPush";

void push(const ClientGroupAssocChangeData& change) {
    KzRegistryManagerSvr registry;
    const auto group = change.clientGroupId;
    const bool listsGiven = change.addedClients && change.removedClients;
    if (change.deleted) {
        if (listsGiven)
            registry.modifyClientGroupAssociation(group, *change.addedClients, *change.removedClients, true);
        else
            EvDebug::Debug(kTag, "Failed delete the Registry entries for Group [%lu]",
                           static_cast<unsigned long>(group));
        return;
    }
    const bool membersChanged = (change.addedClients && !change.addedClients->empty()) ||
                                (change.removedClients && !change.removedClients->empty());
    if (change.registryKeysChanged && !membersChanged) {
        registry.pushRegistryKeysToClientGroup(group);
    } else if (!change.registryKeysChanged && membersChanged) {
        if (listsGiven)
            registry.modifyClientGroupAssociation(group, *change.addedClients, *change.removedClients, false);
        else
            EvDebug::Debug(kTag,
                           "Failed to modify the Registry Entries for the Group [%lu] when the Group Association is "
                           "changed",
                           static_cast<unsigned long>(group));
    } else if (change.registryKeysChanged && membersChanged) {
        // Every requested member receives the changed keys, not only those that joined.
        if (change.requestedClients && change.removedClients)
            registry.modifyClientGroupAssociation(group, *change.requestedClients, *change.removedClients, false);
        else
            EvDebug::Debug(kTag,
                           "Failed to modify the Registry Entries for the Group [%lu] when the Registry key values "
                           "and Group Association are changed",
                           static_cast<unsigned long>(group));
    }
}

}  // namespace

int manageClientGroupAssociationAndRegPush(void* block) {
    if (!block) {
        EvDebug::Debug(kTag, "%s",
                       "Failed to Populate the Registry Information for Client as the Information is Empty");
        return 0;
    }
    std::unique_ptr<ClientGroupAssocChangeData> change(static_cast<ClientGroupAssocChangeData*>(block));
    std::unique_ptr<std::list<unsigned long>> removed(change->removedClients), added(change->addedClients),
        requested(change->requestedClients);
    if (change->clientGroupId != 0) push(*change);
    return 0;
}
