#pragma once
// The work items of the discovered client groups: what a group worker hands
// one discovery or host-check worker of its pools.

#include <string>
#include <vector>

class KzCriticalSection;
namespace VirtualServer {
class VMSubClientEntity;
}

struct RequestVMXMLString {
    std::string* requestXml = nullptr;  // owned; freed with the item by its worker
    std::vector<int>* foundClients = nullptr;
    std::vector<int>* successfulInstances = nullptr;
    int instanceId = 0;
    KzCriticalSection* lock = nullptr;  // guards the four lists
    std::vector<int>* unreachableInstances = nullptr;
    std::vector<int>* deletedClients = nullptr;
};

// The inventory preview that discovers `content` on the virtualization
// instance of `clientId`: the item's request text and instance id, status 0.
void getDiscoveryRequest(VirtualServer::VMSubClientEntity content, int clientId, RequestVMXMLString* item, int& status);

// The pool workers; each takes and frees a RequestVMXMLString. Always 0.
long processVMDiscoveredClientGroupVirtualClient(void* item);
long processVirtualGuestHostList(void* item);
