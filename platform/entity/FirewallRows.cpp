#include "platform/entity/FirewallRows.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"

namespace FirewallRows {

namespace {

// The source that firewalls group `group` (a column or a parameter).
std::string groupFirewalledBy(const std::string& group, int otherWritersFlag) {
    const std::string owned = " WHERE clientGroupId = " + group;
    const std::string ours = owned + " AND flag <> " + std::to_string(otherWritersFlag);
    return "CASE WHEN EXISTS (SELECT 1 FROM APP_Firewall" + ours + ") THEN 1 " +
           "WHEN EXISTS (SELECT 1 FROM App_FWTrivialConfig" + owned +
           " AND isTrivialConfig = 1 AND networkWithOQ > 1) THEN 2 " +
           "WHEN EXISTS (SELECT 1 FROM App_FWOutGoingRoutes" + ours + ") THEN 3 " +
           "WHEN EXISTS (SELECT 1 FROM App_FirewallOptions" + ours + ") THEN 4 " +
           "WHEN EXISTS (SELECT 1 FROM APP_FWPortRange" + owned + ") THEN 5 ELSE 0 END";
}

}  // namespace

long groupSource(unsigned long clientGroupId, int otherWritersFlag, int& source, std::string& error) {
    return dbEachRow(
        nullptr, "SELECT " + groupFirewalledBy("?1", otherWritersFlag), {static_cast<long long>(clientGroupId)},
        [&](const DbResult& row) { source = static_cast<int>(row.int64At(0)); }, &error);
}

long eachGroupSource(int otherWritersFlag,
                     const std::function<void(unsigned long groupId, const char* name, int source)>& each,
                     std::string& error) {
    return dbEachRow(
        nullptr,
        "SELECT g.id, g.name, " + groupFirewalledBy("g.id", otherWritersFlag) + " FROM APP_ClientGroup g ORDER BY g.id",
        {},
        [&](const DbResult& row) {
            each(static_cast<unsigned long>(row.int64At(0)), row.textAt(1), static_cast<int>(row.int64At(2)));
        },
        &error);
}

long eachDmzProxy(const std::function<void(long long clientId, long long memberId, const char* name)>& each,
                  std::string& error) {
    return dbEachRow(
        nullptr,
        "SELECT o.clientId, a.clientId, c.name FROM App_FirewallOptions o "
        "LEFT JOIN APP_ClientGroupAssoc a ON o.clientId = 0 AND a.clientGroupId = o.clientGroupId "
        "LEFT JOIN APP_Client c ON c.id = CASE WHEN o.clientId <> 0 THEN o.clientId ELSE a.clientId END "
        "WHERE o.isDMZ = 1 AND (o.clientId <> 0 OR (o.clientGroupId <> 0 AND a.clientId IS NOT NULL)) "
        "ORDER BY o.id, a.clientId",
        {}, [&](const DbResult& row) { each(row.int64At(0), row.int64At(1), row.textAt(2)); }, &error);
}

long eachPackageClient(int package, int otherPackage, const std::function<void(int clientId, const char* name)>& each,
                       std::string& error) {
    return dbEachRow(
        nullptr,
        "SELECT p.ClientId, c.name FROM simInstalledPackages p LEFT JOIN APP_Client c "
        "ON c.id = p.ClientId WHERE p.simPackageID IN (?1, ?2) ORDER BY p.ClientId, p.simPackageID",
        {package, otherPackage}, [&](const DbResult& row) { each(static_cast<int>(row.int64At(0)), row.textAt(1)); },
        &error);
}

}  // namespace FirewallRows
