// The firewall topology model: the reader of a stored topology, the lookup
// of a group by its role and the expansion of special groups into clients.
// Every read runs on its own, outside any transaction of the caller.

#include "topology/FirewallTopologyModel.h"

#include "Db/Proc/APPGetBrankelsForTopology.h"
#include "Db/Proc/AppGetProxyWildCardOption.h"
#include "Db/Tbl/APP_FirewallTopology.h"
#include "Db/Tbl/APP_FirewallTopologyAssoc.h"
#include "platform/log/EvDebug.h"

#include <algorithm>
#include <set>

namespace {

constexpr const char* kTag = "EvAppMgr::getFirewalltopoInfo";
constexpr const char* kExpandTag = "EvAppMgr::getClientsForMnemonicInTopology";

namespace Info = App::FirewallTopologyInfoFields;

}  // namespace

namespace FirewallTopology {

std::vector<App::FirewallGroup> groupsOf(const App::FirewallTopologyInfo& topology) {
    auto* groups =
        const_cast<App::FirewallTopologyInfo&>(topology).getlistobject<App::FirewallGroup>(Info::firewallGroups, false);
    return groups ? *groups : std::vector<App::FirewallGroup>();
}

}  // namespace FirewallTopology

namespace FirewallTopology {

bool readTopology(int topologyId, App::FirewallTopologyInfo& topology, const char* tag, GroupDetails details) {
    APP_FirewallTopology topologies(nullptr);
    topologies.setWhere("topologyId = %d", topologyId);
    int rows = 0, rc;
    while ((rc = getNextRow(&topologies, &rows, -1, 0)) == 0) {
        const APP_FirewallTopology_t& row = *topologies.getDataPtr();
        KzEntities::FWTopologyEntity entity;
        entity.setint64(KzEntities::FWTopologyEntityFields::topologyId, row.topologyId);
        entity.setstring(KzEntities::FWTopologyEntityFields::topologyName, row.topologyName);
        topology.setObjectAccessor(Info::topologyEntity, entity);
        const bool smart = row.flag & kSmartTopology, failover = row.flag & kCentralServerFailoverTopology;
        // The details carry the marks only when set, and no flag.
        if (!details || smart) topology.setint64(Info::isSmartTopology, smart ? 1 : 0);
        if (!details || failover) topology.setint64(Info::isTopologyForOQFailover, failover ? 1 : 0);
        if (!details) topology.setint64(Info::flags, row.flag);
        topology.setstring(Info::description, row.description ? row.description : "");
        topology.setint64(Info::topologyType, row.topologyType);
        if (row.extendedProperties) topology.setstring(Info::extendedProperties, row.extendedProperties);
    }
    if (rc != 100) {
        EvDebug::Error(tag, "Failed to get firewall topology Assoc. Error [%d ...\n%s].", rc,
                       topologies.getErrorStr(rc).c_str());
        return false;
    }

    std::vector<App::FirewallGroup> groups;
    int proxyGroup = 0;
    APP_FirewallTopologyAssoc associations(nullptr);
    associations.setWhere("topologyId = %d", topologyId);
    rows = 0;
    while ((rc = getNextRow(&associations, &rows, -1, 0)) == 0) {
        const APP_FirewallTopologyAssoc_t& row = *associations.getDataPtr();
        App::FirewallGroup group;
        KzEntities::ClientGroupEntity entity;
        entity.setint64(KzEntities::ClientGroupEntityFields::clientGroupId, row.groupId);
        group.setObjectAccessor(App::FirewallGroupFields::clientGroup, entity);
        if (details && row.groupId < 0) group.setint64(App::FirewallGroupFields::isSpecialGroup, 1);
        group.setint64(App::FirewallGroupFields::fwGroupType, row.fwGroupType);
        if (row.fwGroupType == App::FWGroupTypeProxy) proxyGroup = row.groupId;
        if (details && row.groupId >= 1 && !details(group, row.groupId)) return false;
        groups.push_back(group);
    }
    if (rc != 100) {
        EvDebug::Error(tag, "Failed to get firewall topology Assoc. Error [%d ...\n%s].", rc,
                       associations.getErrorStr(rc).c_str());
        return false;
    }
    topology.setlistobject(Info::firewallGroups, groups);

    if (topology.getint64(Info::topologyType) != kProxyTopologyType) return true;
    AppGetProxyWildCardOption option(nullptr);
    option.setValues(proxyGroup);
    rows = 0;
    while ((rc = getNextRow(&option, &rows, -1, 0)) == 0)
        topology.setint64(Info::useWildCardProxy, option.getDataPtr()->useWildCardProxy != 0 ? 1 : 0);
    if (rc != 100) {
        EvDebug::Error(tag, "Failed to get useWildcarProxy from firewall_options. Error [%d ...\n%s].", rc,
                       option.getErrorStr(rc).c_str());
        return false;
    }
    return true;
}

}  // namespace FirewallTopology

App::FirewallTopologyInfo getFirewalltopoInfo(int topologyId) {
    App::FirewallTopologyInfo topology;
    FirewallTopology::readTopology(topologyId, topology, kTag, nullptr);
    return topology;
}

bool getFWGroupOfType(std::vector<App::FirewallGroup>& groups, App::FWGroupType type, App::FirewallGroup& found) {
    for (const App::FirewallGroup& group : groups)
        if (group.getint64(App::FirewallGroupFields::fwGroupType) == type) {
            found = group;
            return true;
        }
    return false;
}

int getClientsForMnemonicInTopology(int topologyId, std::vector<int>& clients, bool skipExisting) {
    using namespace FirewallTopology;
    if (topologyId < 1) return 0;
    App::FirewallTopologyInfo topology = getFirewalltopoInfo(topologyId);
    if (!topology.isSet(Info::topologyEntity) || !topology.isSet(Info::firewallGroups)) return 0;
    long long special = 0;
    for (const App::FirewallGroup& group : groupsOf(topology)) {
        const long long role = group.getint64(App::FirewallGroupFields::fwGroupType);
        if (groupIdOf(group) < 0 && (role == App::FWGroupTypeInternal || role == App::FWGroupTypeProxy)) {
            special = groupIdOf(group);
            break;
        }
    }
    if (special == 0) return 0;

    std::set<int> found;
    if (special == kCentralServerGroup || special == kCentralServerAndBrankelsGroup) found.insert(kCentralServerClient);
    if (special == kBrankelsGroup || special == kCentralServerAndBrankelsGroup) {
        APPGetBrankelsForTopology brankels(nullptr);
        brankels.setValues(topologyId);
        int rows = 0, rc;
        while ((rc = getNextRow(&brankels, &rows, -1, 0)) == 0) found.insert(brankels.getDataPtr()->brankelId);
        if (rc != 100) {
            const auto* entity = topology.getObjectAccessor<KzEntities::FWTopologyEntity>(false, Info::topologyEntity);
            EvDebug::Error(kExpandTag, "Failed to get brankels for topology [%s]. Error : [%s].",
                           entity->getstring(KzEntities::FWTopologyEntityFields::topologyName).c_str(),
                           brankels.getErrorStr(rc).c_str());
            return rc;
        }
    }
    if (skipExisting)
        for (int client : clients) found.erase(client);
    clients.insert(clients.end(), found.begin(), found.end());
    return 0;
}
