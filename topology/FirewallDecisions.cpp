// When a client and when a client group count as firewalled. The two
// differ: a client's rows count whatever their flag and a trivial
// configuration does not; a group's rows of flag 4 (other writers') do not
// count and its trivial configuration does when it sets a network toward the
// central server. A decision's database errors are logged and count as
// nothing found; the list of firewalled groups fails on them.

#include "topology/FirewallDecisions.h"
#include "platform/entity/rows/FirewallRows.h"

#include "Db/Tbl/APP_ClientGroup.h"
#include "Db/Tbl/APP_ClientGroupAssoc.h"
#include "Db/Tbl/APP_FWPortRange.h"
#include "Db/Tbl/APP_Firewall.h"
#include "Db/Tbl/App_FWOutGoingRoutes.h"
#include "Db/Tbl/App_FirewallOptions.h"
#include "platform/db/DBsupport.h"
#include "platform/log/EvDebug.h"
#include "topology/FirewallOwner.h"
#include "topology/TopologyHandlers.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kClientTag = "EvAppMgr::isClientFirewallSet";
constexpr const char* kGroupTag = "EvAppMgr::isClientGroupFirewallSet";

// One source of a client's decision: its table, the name its error line
// gives and the line logged when it decides.
struct Source {
    DBtable& table;
    const char* name;
    const char* line;
};

// Whether the first source that holds a row of the client exists (its line
// logged); an error is logged with `failed` and counts as none.
bool anySource(const FirewallOwner& owner, std::initializer_list<Source> sources, const char* tag, const char* failed) {
    const unsigned long id = static_cast<unsigned long>(owner.id);
    for (const Source& source : sources) {
        owner.selectAll(source.table);
        int rows = 0;
        const int rc = getNextRow(&source.table, &rows, -1, 0);
        if (rc == 0) {
            EvDebug::DebugLvl(tag, 6, source.line, id);
            return true;
        }
        if (rc != 100) EvDebug::Error(tag, failed, id, source.name, rc, source.table.getErrorStr(rc).c_str());
    }
    return false;
}

// The line each source logs when it decides, by its number.
constexpr const char* kGroupSources[] = {
    nullptr,
    "APP_firewall table has entries for client group [%lu]",
    "Firewall Trivial Config is set for client group [%lu]",
    "App_FWOutGoingRoutes table has entries for client group [%lu]",
    "App_FirewallOptions table has entries for client group [%lu]",
    "APP_FWPortRange table has entries for client group [%lu]",
};

// Whether source `source` firewalls group `id`, its line logged when it does.
bool decidedBy(int source, unsigned long id) {
    if (source <= 0 || source >= static_cast<int>(std::size(kGroupSources))) return false;
    EvDebug::DebugLvl(kGroupTag, 6, kGroupSources[source], id);
    return true;
}

}  // namespace

bool TopologyHandlers::isClientFirewallSet(unsigned long clientId) {
    if (clientId == 0) {
        EvDebug::Error(kClientTag, "Invalid clientId [%lu] is passed.", clientId);
        return false;
    }
    const int id = static_cast<int>(clientId);
    APP_Firewall restrictions(nullptr);
    App_FWOutGoingRoutes routes(nullptr);
    App_FirewallOptions options(nullptr);
    APP_FWPortRange ports(nullptr);
    // A client's rows count whatever their flag.
    if (anySource({true, id},
                  {
                      {restrictions, "APP_Firewall", "APP_firewall table has entries for client [%lu]"},
                      {routes, "App_FWOutGoingRoutes", "App_FWOutGoingRoutes table has entries for client [%lu]"},
                      {options, "App_FirewallOptions", "App_FirewallOptions table has entries for client [%lu]"},
                      {ports, "APP_FWPortRange", "APP_FWPortRange table has entries for client [%lu]"},
                  },
                  kClientTag, "Failed to get firewall settings for Client [%lu] from table [%s]. Error [%d ...\n%s]."))
        return true;
    APP_ClientGroupAssoc memberships(nullptr);
    memberships.setWhere("clientId = %d", id);
    int rows = 0, rc;
    while ((rc = getNextRow(&memberships, &rows, -1, 0)) == 0) {
        const int group = memberships.getDataPtr()->clientGroupId;
        if (group != 0 && isClientGroupFirewallSet(static_cast<unsigned long>(group))) return true;
    }
    if (rc != 100)
        EvDebug::Error(kClientTag, "Failed to get Client Group for Client  [%lu]. Error [%d ...\n%s].", clientId, rc,
                       memberships.getErrorStr(rc).c_str());
    return false;
}

bool TopologyHandlers::isClientGroupFirewallSet(unsigned long clientGroupId) {
    if (clientGroupId == 0) {
        EvDebug::Error(kGroupTag, "Invalid client group Id [%lu] is passed.", clientGroupId);
        return false;
    }
    std::string error;
    int source = 0;
    const long rc = FirewallRows::groupSource(clientGroupId, FirewallOwner::kOtherWritersFlag, source, error);
    if (rc != 0) {
        EvDebug::Error(kGroupTag, "Failed to get firewall settings for Client group [%lu]. Error [%ld ...\n%s].",
                       clientGroupId, rc, error.c_str());
        return false;
    }
    return decidedBy(source, clientGroupId);
}

bool firewalledClientGroups(const char* tag, std::vector<FirewalledGroup>& groups) {
    std::string error;
    const long rc = FirewallRows::eachGroupSource(
        FirewallOwner::kOtherWritersFlag,
        [&](unsigned long id, const char* storedName, int source) {
            if (id == 0) EvDebug::Error(kGroupTag, "Invalid client group Id [%lu] is passed.", id);
            if (id == 0 || !decidedBy(source, id)) return;
            // The name as the group's record keeps it.
            char name[sizeof APP_ClientGroup_t::name];
            groups.push_back({static_cast<int>(id), kzstrcpy(name, storedName ? storedName : "", sizeof name)});
        },
        error);
    if (rc == 0) return true;
    EvDebug::Error(tag, "Failed to get entries from client group table. Error [%ld ...\n%s].", rc, error.c_str());
    return false;
}
