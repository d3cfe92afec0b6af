#pragma once
// What a committed client-group change hands to the registry push thread:
// the handler allocates the block and its three lists, and gives them up
// when KzThread::createThread starts the thread (which frees them); a
// failed start leaves them with the handler.

#include <cstdint>
#include <list>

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
