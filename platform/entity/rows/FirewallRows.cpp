#include "platform/entity/rows/FirewallRows.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"

#include <limits>
#include <memory>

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
    DbConnection* connection = dbConnection(nullptr, &error);
    if (!connection) return -1;
    // The clients' own options and the groups' members, each in option order,
    // merged here by option: a compound statement that merges them costs more
    // per row, and one join that serves both asks more of every row.
    int status = 0;
    const std::unique_ptr<DbResult> own = connection->query(
        "SELECT o.id, o.clientId, c.name FROM App_FirewallOptions o LEFT JOIN APP_Client c ON c.id = o.clientId "
        "WHERE o.isDMZ = 1 AND o.clientId <> 0 ORDER BY o.id",
        {}, &status);
    const std::unique_ptr<DbResult> members =
        own ? connection->query(
                  "SELECT a.clientId, c.name, o.id FROM App_FirewallOptions o "
                  "JOIN APP_ClientGroupAssoc a ON a.clientGroupId = o.clientGroupId "
                  "LEFT JOIN APP_Client c ON c.id = a.clientId "
                  "WHERE o.isDMZ = 1 AND o.clientId = 0 AND o.clientGroupId <> 0 ORDER BY o.id, a.clientId",
                  {}, &status)
            : nullptr;
    if (!members) {
        error = connection->errorText();
        return status;
    }
    int ownStatus = own->next();
    // Hands on the own options that come before option `before`.
    const auto ownUpTo = [&](long long before) {
        while (ownStatus == 0 && own->int64At(0) < before) {
            each(own->int64At(1), 0, own->textAt(2));
            ownStatus = own->next();
        }
    };
    while ((status = members->next()) == 0) {
        if (ownStatus == 0) ownUpTo(members->int64At(2));
        each(0, members->int64At(0), members->textAt(1));
    }
    if (status == 100) ownUpTo(std::numeric_limits<long long>::max());
    const DbResult* failed = status != 100 ? members.get() : ownStatus != 100 ? own.get() : nullptr;
    if (!failed) return 0;
    error = failed->errorText();
    return failed == members.get() ? status : ownStatus;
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

long clientGroups(int clientId, std::vector<DbRow>& found, std::string& error) {
    return dbQuery(nullptr,
                   "SELECT DISTINCT clientGroupId FROM APP_ClientGroupAssoc WHERE clientId = ?1 AND "
                   "clientGroupId <> 0 ORDER BY clientGroupId",
                   {clientId}, &found, &error);
}

namespace {

// The condition on the owner's rows, and on those of the tables with a flag column.
std::string ownerCondition(Owner owner) {
    return owner == Owner::Client ? " WHERE clientId = ?1" : " WHERE clientGroupId = ?1";
}
std::string flaggedCondition(Owner owner) {
    return ownerCondition(owner) + (owner == Owner::Client ? "" : " AND flag <> 4");
}

}  // namespace

long restrictions(Owner owner, long long id, std::vector<DbRow>& found, std::string& error) {
    return dbQuery(nullptr,
                   "SELECT forClientId, forClientGroupId, restrictionType FROM APP_Firewall" + flaggedCondition(owner) +
                       " ORDER BY id",
                   {id}, &found, &error);
}

long portRanges(Owner owner, long long id, std::vector<DbRow>& found, std::string& error) {
    return dbQuery(nullptr, "SELECT startPort, endPort FROM APP_FWPortRange" + ownerCondition(owner) + " ORDER BY id",
                   {id}, &found, &error);
}

long routes(Owner owner, long long id, std::vector<DbRow>& found, std::string& error) {
    return dbQuery(
        nullptr,
        "SELECT forClientId, forClientGroupId FROM App_FWOutGoingRoutes" + flaggedCondition(owner) + " ORDER BY id",
        {id}, &found, &error);
}

long options(Owner owner, long long id, std::vector<DbRow>& found, std::string& error) {
    return dbQuery(nullptr,
                   "SELECT isDMZ, tunnelconnectionPort, keepAliveSeconds, tunnelInitSeconds, foreceSSL, lockDown, "
                   "bindOpenPortsOnly FROM App_FirewallOptions" +
                       flaggedCondition(owner) + " ORDER BY id",
                   {id}, &found, &error);
}

}  // namespace FirewallRows
