// When a client and when a client group count as firewalled. The two
// differ: a client's rows count whatever their flag and a trivial
// configuration does not; a group's rows of flag 4 (other writers') do not
// count and its trivial configuration does when it sets a network toward the
// central server. Database errors are logged and count as nothing found.

#include "Db/Tbl/APP_ClientGroupAssoc.h"
#include "Db/Tbl/APP_FWPortRange.h"
#include "Db/Tbl/APP_Firewall.h"
#include "Db/Tbl/App_FWOutGoingRoutes.h"
#include "Db/Tbl/App_FWTrivialConfig.h"
#include "Db/Tbl/App_FirewallOptions.h"
#include "framework/EvAppMgr.h"
#include "platform/log/EvDebug.h"
#include "topology/FirewallOwner.h"

#include <initializer_list>

namespace {

constexpr const char* kClientTag = "EvAppMgr::isClientFirewallSet";
constexpr const char* kGroupTag = "EvAppMgr::isClientGroupFirewallSet";

// A trivial configuration firewalls its group when it is one (1) and its
// network toward the central server is more than a direct one.
bool firewallsItsGroup(DBtable& table) {
    const App_FWTrivialConfig_t& row = *static_cast<App_FWTrivialConfig&>(table).getDataPtr();
    return row.isTrivialConfig == 1 && row.networkWithOQ > 1;
}

// One source of a decision: its table, the name its error line gives, the
// line logged when it decides, whether the owner's rows of flag 4 are left
// out, and the rows that count (every row without a test).
struct Source {
    DBtable& table;
    const char* name;
    const char* line;
    bool flagged;
    bool (*counts)(DBtable&);
};

// Whether the first source that holds a counting row exists (its line
// logged); an error is logged with `failed` and counts as none.
bool anySource(const FirewallOwner& owner, std::initializer_list<Source> sources, const char* tag, const char* failed) {
    const unsigned long id = static_cast<unsigned long>(owner.id);
    for (const Source& source : sources) {
        source.flagged ? owner.selectFlagged(source.table) : owner.selectAll(source.table);
        int rows = 0, rc;
        while ((rc = getNextRow(&source.table, &rows, -1, 0)) == 0)
            if (!source.counts || source.counts(source.table)) {
                EvDebug::DebugLvl(tag, 6, source.line, id);
                return true;
            }
        if (rc != 100) EvDebug::Error(tag, failed, id, source.name, rc, source.table.getErrorStr(rc).c_str());
    }
    return false;
}

}  // namespace

bool EvAppMgr::isClientFirewallSet(unsigned long clientId) {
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
                      {restrictions, "APP_Firewall", "APP_firewall table has entries for client [%lu]", false, nullptr},
                      {routes, "App_FWOutGoingRoutes", "App_FWOutGoingRoutes table has entries for client [%lu]", false,
                       nullptr},
                      {options, "App_FirewallOptions", "App_FirewallOptions table has entries for client [%lu]", false,
                       nullptr},
                      {ports, "APP_FWPortRange", "APP_FWPortRange table has entries for client [%lu]", false, nullptr},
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

bool EvAppMgr::isClientGroupFirewallSet(unsigned long clientGroupId) {
    if (clientGroupId == 0) {
        EvDebug::Error(kGroupTag, "Invalid client group Id [%lu] is passed.", clientGroupId);
        return false;
    }
    APP_Firewall restrictions(nullptr);
    App_FWTrivialConfig trivial(nullptr);
    App_FWOutGoingRoutes routes(nullptr);
    App_FirewallOptions options(nullptr);
    APP_FWPortRange ports(nullptr);
    return anySource(
        {false, static_cast<int>(clientGroupId)},
        {
            {restrictions, "APP_Firewall", "APP_firewall table has entries for client group [%lu]", true, nullptr},
            {trivial, "APP_FWTrivialConfig", "Firewall Trivial Config is set for client group [%lu]", false,
             firewallsItsGroup},
            {routes, "App_FWOutGoingRoutes", "App_FWOutGoingRoutes table has entries for client group [%lu]", true,
             nullptr},
            {options, "App_FirewallOptions", "App_FirewallOptions table has entries for client group [%lu]", true,
             nullptr},
            {ports, "APP_FWPortRange", "APP_FWPortRange table has entries for client group [%lu]", false, nullptr},
        },
        kGroupTag, "Failed to get firewall settings for Client group [%lu] from table [%s]. Error [%d ...\n%s].");
}
