#pragma once
// What the update service keeps of its update agents (PatchUpdateAgentInfo),
// the clients' patch rows (patchInfo), the virtual machines' physical hosts
// (APP_VMToPMMap) and the clients' current properties (APP_ClientProp), such
// as the mark of a node of the central server ("OQ Node"). Each call runs on `tran` (null: the thread's
// connection) and answers 0 or the database's code, with its text in
// `error` when one is given.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace PatchRows {

// The client's update cache agent ("UPDATE CACHE AGENT ID") and that
// agent's client, null when no agent has the id (no row when none is set).
long cacheSource(int clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// What a cache status change sets of the client's live update agent: the
// sync state when `setInSync`, the package status when `setPackageStatus`.
struct CacheStatus {
    int clientId = 0, inSync = 0, packageStatus = 0;
    bool setInSync = false, setPackageStatus = false;
};
long setCacheStatus(const CacheStatus& status, std::string* error);
// The cache paths of the client's update agents, by id.
long agentCachePaths(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
long removeAgents(unsigned long clientId, DBtran* tran, std::string* error);

// Removes the client's patch rows of the application type (0 all).
long removePatchInfo(unsigned long clientId, unsigned long appType, DBtran* tran, std::string* error);

// The virtual machines on the physical machine, by id: VMClientId.
long virtualMachinesOn(unsigned long physicalClientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The physical machines the virtual machine runs on, by id: PMClientId.
long physicalMachinesOf(long long virtualClientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// Removes the client's mappings as a virtual machine (`asVirtual`) or as a physical one.
long removeMappings(unsigned long clientId, bool asVirtual, DBtran* tran, std::string* error);
// Maps the virtual machine to the physical one, unless it is mapped.
long addMapping(unsigned long virtualClientId, unsigned long physicalClientId, DBtran* tran, std::string* error);

// The client's current values of the property `name`: attrVal.
long currentProperty(unsigned long clientId, const char* name, std::vector<DbRow>& found, DBtran* tran,
                     std::string* error);
// The clients whose current property `name` is a number other than 0, by id: componentNameId.
long clientsFlagged(const char* name, std::vector<DbRow>& found, std::string* error);

}  // namespace PatchRows
