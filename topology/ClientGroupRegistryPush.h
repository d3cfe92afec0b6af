#pragma once
// What a client-group change hands to the registry push: the handler
// allocates the block and its three lists. The push thread
// (manageClientGroupAssociationAndRegPush) frees the block it is given.

#include <cstdint>
#include <list>

class DBtran;

struct ClientGroupAssocChangeData {
    uint64_t clientGroupId = 0;
    bool registryKeysChanged = false;
    bool deleted = false;
    // Clients that left the group (for a deletion: every former member),
    // that joined it, and the member list as the request gave it.
    std::list<unsigned long>* removedClients = nullptr;
    std::list<unsigned long>* addedClients = nullptr;
    std::list<unsigned long>* requestedClients = nullptr;
};

// Queues the registry work items of `change` on `tran`, so that they commit
// with the change: 0, or KzRegistryManagerSvr::kFailed.
int queueClientGroupRegistryPush(const ClientGroupAssocChangeData& change, DBtran* tran);
