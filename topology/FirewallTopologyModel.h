#pragma once
// Roles of the client groups of a firewall topology, and the special groups:
// negative group ids that stand for clients rather than a stored group.

#include "msg/App.h"
#include "msg/KzEntities.h"

#include <vector>

namespace App {
// A group's role in a topology (APP_FirewallTopologyAssoc.fwGroupType);
// special groups take effect in the first two roles only.
enum FWGroupType : int {
    FWGroupTypeInternal = 1,
    // In a topology of type 1 this group's options carry the wildcard-proxy switch.
    FWGroupTypeProxy = 2,
};
}  // namespace App

namespace FirewallTopology {

// The central server's own client.
constexpr int kCentralServerClient = 2;
constexpr int kCentralServerGroup = -1;
constexpr int kBrankelsGroup = -2;
constexpr int kCentralServerAndBrankelsGroup = -3;
// The topology type whose proxy group carries the wildcard-proxy switch.
constexpr long long kProxyTopologyType = 1;
// Bits of APP_FirewallTopology.flag.
constexpr int kSmartTopology = 0x1;
constexpr int kCentralServerFailoverTopology = 0x2;

// The group's client group id, 0 without one.
inline long long groupIdOf(const App::FirewallGroup& group) {
    const auto* entity = const_cast<App::FirewallGroup&>(group).getObjectAccessor<KzEntities::ClientGroupEntity>(
        false, App::FirewallGroupFields::clientGroup);
    return entity ? entity->getint64(KzEntities::ClientGroupEntityFields::clientGroupId) : 0;
}

// Adds the details of an ordinary group (id 1 and up) of the topology
// details; false after a failure that ends the read (logged).
using GroupDetails = bool (*)(App::FirewallGroup& group, int groupId);

// Reads the stored topology into `topology`; false after a failure (logged
// under `tag`), with what was read so far. With `details` (the topology
// details), the smart and failover marks only when set, no flag, the
// special-group mark and the details of each ordinary group.
bool readTopology(int topologyId, App::FirewallTopologyInfo& topology, const char* tag, GroupDetails details);

// The record's groups (field 7), empty without a list.
std::vector<App::FirewallGroup> groupsOf(const App::FirewallTopologyInfo& topology);

}  // namespace FirewallTopology

// The stored topology as a record: without field 1 when it does not exist,
// without field 7 after a read failure (logged). Reads outside any
// transaction of the caller.
App::FirewallTopologyInfo getFirewalltopoInfo(int topologyId);
// True with a copy of the first group of role `type` in `found`.
bool getFWGroupOfType(std::vector<App::FirewallGroup>& groups, App::FWGroupType type, App::FirewallGroup& found);
// Appends the clients that the topology's special group stands for (each
// once; with `skipExisting`, none that `clients` holds): 0, or the
// database's code with `clients` unchanged.
int getClientsForMnemonicInTopology(int topologyId, std::vector<int>& clients, bool skipExisting);
