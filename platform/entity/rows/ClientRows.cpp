#include "platform/entity/rows/ClientRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace ClientRows {

using namespace RowQueries;

long status(unsigned long clientId, std::optional<long long>& stored, DBtran* tran, std::string* error) {
    return firstValue(tran, "SELECT status FROM APP_Client WHERE id = ?1", {clientId}, stored, error);
}

long name(unsigned long clientId, std::optional<std::string>& stored, DBtran* tran, std::string* error) {
    return firstValue(tran, "SELECT name FROM APP_Client WHERE id = ?1", {clientId}, stored, error);
}

long named(const std::string& clientName, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT id FROM APP_Client WHERE name = ?1", {clientName}, found, error);
}

long clients(std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT id, name FROM APP_Client WHERE id > ?1 ORDER BY id", {0UL}, found, error);
}

long firstNamed(const std::string& name, bool byHostName, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                byHostName ? "SELECT id FROM APP_Client WHERE net_hostname = ?1 ORDER BY id LIMIT 1"
                           : "SELECT id FROM APP_Client WHERE name = ?1 ORDER BY id LIMIT 1",
                {name}, found, error);
}

long addClient(const std::string& clientName, const std::string& hostName, long long osId, DBtran* tran,
               std::string* error) {
    return execute(tran,
                   "INSERT INTO APP_Client (name, displayName, net_hostname, simOperatingSystemId) VALUES "
                   "(?1, ?1, ?2, ?3)",
                   {clientName, hostName, osId}, error);
}

long updateNames(const ClientNames& names, DBtran* tran, std::string* error) {
    return execute(tran,
                   "UPDATE APP_Client SET name = ?1, net_hostname = ?2, oqHostName = ?3, "
                   "clientDescription = ?4, displayName = ?5, jobResultDir = ?7 WHERE id = ?6",
                   {names.name, names.netHostname, names.oqHostName, names.clientDescription, names.displayName,
                    names.id, names.jobResultDir},
                   error);
}

long setOperatingSystem(long long clientId, long long osId, DBtran* tran, std::string* error) {
    return execute(tran, "UPDATE APP_Client SET simOperatingSystemId = ?2 WHERE id = ?1", {clientId, osId}, error);
}

long operatingSystem(long long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT O.id, O.name, O.release, O.type FROM APP_Client C "
                "JOIN SimOperatingSystem O ON O.id = C.simOperatingSystemId WHERE C.id = ?1",
                {clientId}, found, error);
}

long removeClient(long long clientId, DBtran* tran, std::string* error) {
    for (const char* sql :
         {"DELETE FROM APP_ClientProp WHERE componentNameId = ?1", "DELETE FROM APP_Client WHERE id = ?1"})
        if (long status = execute(tran, sql, {clientId}, error)) return status;
    return 0;
}

long setHalvornAlias(long long clientId, const std::string& alias, DBtran* tran, std::string* error) {
    return execute(tran, "UPDATE APP_Halvorn SET aliasName = ?1 WHERE clientid = ?2", {alias, clientId}, error);
}

long platformDirectory(long long clientId, int platformType, std::vector<DbRow>& found, DBtran* tran,
                       std::string* error) {
    return rows(tran, "SELECT install_dir FROM APP_Platform WHERE clientId = ?1 AND platformType = ?2",
                {clientId, platformType}, found, error);
}

long platformTypes(long long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT platformType FROM APP_Platform WHERE clientId = ?1", {clientId}, found, error);
}

long setPlatformDirectory(long long clientId, int platformType, const std::string& directory, DBtran* tran,
                          std::string* error) {
    if (directory.empty())
        return execute(tran, "DELETE FROM APP_Platform WHERE clientId = ?1 AND platformType = ?2",
                       {clientId, platformType}, error);
    return execute(tran,
                   "INSERT INTO APP_Platform (clientId, platformType, install_dir) VALUES (?1, ?2, ?3) ON "
                   "CONFLICT (clientId, platformType) DO UPDATE SET install_dir = excluded.install_dir",
                   {clientId, platformType, directory}, error);
}

long exists(unsigned long clientId, bool& found, DBtran* tran, std::string* error) {
    return any(tran, "SELECT 1 FROM APP_Client WHERE id = ?1", {clientId}, found, error);
}

long setRelease(unsigned long clientId, unsigned long releaseId, bool& found, DBtran* tran, std::string* error) {
    return any(tran, "UPDATE APP_Client SET releaseId = ?2 WHERE id = ?1 RETURNING id", {clientId, releaseId}, found,
               error);
}

long agentTypes(unsigned long clientId, AgentOrder order, std::vector<unsigned long>& types, DBtran* tran,
                std::string* error) {
    return numbers(tran,
                   order == AgentOrder::ByType
                       ? "SELECT appTypeId FROM APP_JOVName WHERE clientId = ?1 ORDER BY appTypeId"
                       : "SELECT appTypeId FROM APP_JOVName WHERE clientId = ?1 ORDER BY rowid",
                   {clientId}, types, error);
}

long agentsNamed(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT DISTINCT j.appTypeId, ifnull(t.name, '') FROM APP_JOVName j LEFT JOIN APP_jOVType t "
                "ON t.type = j.appTypeId WHERE j.clientId = ?1 ORDER BY j.appTypeId",
                {clientId}, found, error);
}

long clientsWithAgent(unsigned long appType, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT c.id, c.name FROM APP_Client c WHERE c.id > 0 AND EXISTS (SELECT 1 FROM APP_JOVName j "
                "WHERE j.clientId = c.id AND j.appTypeId = ?1) ORDER BY c.name COLLATE NOCASE, c.id",
                {appType}, found, error);
}

long addAgent(long long clientId, long long appType, DBtran* tran, std::string* error) {
    return execute(tran,
                   "INSERT INTO APP_JOVName (clientId, appTypeId) SELECT ?1, ?2 WHERE NOT EXISTS "
                   "(SELECT 1 FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = ?2)",
                   {clientId, appType}, error);
}

long removeAgent(long long clientId, long long appType, DBtran* tran, std::string* error) {
    return execute(tran, "DELETE FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = ?2", {clientId, appType}, error);
}

long agentEnableArchive(unsigned long clientId, unsigned long appType, std::optional<std::string>& value, DBtran* tran,
                        std::string* error) {
    return firstValue(tran,
                      "SELECT attrVal FROM APP_JOVProp WHERE componentNameId IN (SELECT id FROM APP_JOVName "
                      "WHERE clientId = ?1 AND appTypeId = ?2) AND attrName = 'Enable Archive' AND modified = 0 "
                      "LIMIT 1",
                      {clientId, appType}, value, error);
}

long agentOrigins(unsigned long clientId, std::vector<AgentOrigin>& origins, DBtran* tran, std::string* error) {
    std::vector<DbRow> found;
    if (long status =
            rows(tran,
                 "SELECT B.id, H.id, H.type FROM APP_Application A LEFT JOIN APP_BackupSetName B ON B.id = "
                 "A.backupSet LEFT JOIN APP_Halvorn H ON H.id = B.origHJId WHERE A.clientId = ?1 ORDER BY A.id",
                 {clientId}, found, error))
        return status;
    for (const DbRow& row : found) origins.push_back({!row[0].isNull(), !row[1].isNull(), row[2].asInt64()});
    return 0;
}

long webSearchClients(unsigned long serverClientId, std::vector<unsigned long>& clients, std::string* error) {
    return numbers(nullptr,
                   "SELECT id FROM APP_Client WHERE id in (select componentNameId from APP_ClientProp where "
                   "attrName='WebSearchClient Web Server Client' and attrVal= ?1)",
                   {std::to_string(serverClientId)}, clients, error);
}

long sourceHalvorn(unsigned long clientId, std::optional<std::string>& halvorn, DBtran* tran, std::string* error) {
    std::vector<DbRow> found;
    long status = rows(nullptr,
                       "SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = "
                       "'OwnerHalvornId' AND modified = 0",
                       {clientId}, found, error);
    if (status == 0 && found.empty())
        status = rows(tran,
                      "SELECT id FROM APP_Halvorn WHERE clientId IN (SELECT id FROM APP_Client WHERE oqHostName = "
                      "(SELECT oqHostName FROM APP_Client WHERE id = ?1))",
                      {clientId}, found, error);
    if (status == 0 && !found.empty()) halvorn = found.front()[0].asText();
    return status;
}

long recordOwnerHalvorn(unsigned long clientId, unsigned long halvornId, DBtran* tran, std::string* error) {
    if (long status = execute(tran,
                              "UPDATE APP_ClientProp SET modified = CAST(strftime('%s','now') AS INTEGER) WHERE "
                              "componentNameId = ?1 AND attrName = 'OwnerHalvornId' AND modified = 0",
                              {clientId}, error))
        return status;
    return execute(tran,
                   "INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (?1, "
                   "'OwnerHalvornId', ?2, 0)",
                   {clientId, std::to_string(halvornId)}, error);
}

long isVirtualClient(unsigned long clientId, bool& isVirtual, std::string* error) {
    return any(nullptr,
               "SELECT 1 FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = 'Virtual Client' AND "
               "attrVal = '1' AND modified = 0",
               {clientId}, isVirtual, error);
}

long tenantAdminInstances(unsigned long clientId, unsigned long appType, std::vector<unsigned long>& instances,
                          std::string* error) {
    return numbers(nullptr,
                   "SELECT P.componentNameId FROM APP_InstanceProp P WHERE P.attrName = 'Amazon Admin Instance Id' "
                   "AND P.modified = 0 AND P.attrVal IN (SELECT CAST(instance AS TEXT) FROM APP_Application WHERE "
                   "clientId = ?1 AND appTypeId = ?2) AND P.componentNameId IN (SELECT componentNameId FROM "
                   "APP_InstanceProp WHERE attrName = 'Amazon Enable Admin Account' AND attrVal = '1' AND modified = "
                   "0) ORDER BY P.id",
                   {clientId, appType}, instances, error);
}

long enabledOwners(unsigned long clientId, int ownerType, std::vector<std::string>& logins, std::string* error) {
    std::vector<DbRow> found;
    if (long status = rows(nullptr,
                           "SELECT login FROM UMUsers WHERE enabled = 1 AND id IN ( SELECT userid FROM "
                           "UMUserandGroupEntityAssociation WHERE entityType=?1 and objectId=?2 ) ORDER BY id",
                           {ownerType, clientId}, found, error))
        return status;
    for (const DbRow& row : found) logins.push_back(row[0].asText());
    return 0;
}

long removeGroupAssociations(unsigned long clientId, long long nodeType, DBtran* tran, std::string* error) {
    return execute(tran, "DELETE FROM UMGroupAssociation WHERE type1 = ?1 AND id1 = ?2", {nodeType, clientId}, error);
}

long hasNdmpHost(unsigned long clientId, bool& has, DBtran* tran, std::string* error) {
    return any(tran, "SELECT 1 FROM MMNDMPHostInfo WHERE ClientId = ?1", {clientId}, has, error);
}

long isMediaHost(unsigned long clientId, bool& is, DBtran* tran, std::string* error) {
    return any(tran, "SELECT ClientId FROM MMHost WHERE ClientId = ?1", {clientId}, is, error);
}

long activePackageCount(unsigned long clientId, unsigned long package, std::vector<DbRow>& found, DBtran* tran,
                        std::string* error) {
    return rows(tran,
                "SELECT COUNT(*) FROM simInstalledPackages WHERE ClientId = ?1 AND simPackageID = ?2 AND IsActive = 1",
                {clientId, package}, found, error);
}

long deactivatePackage(unsigned long clientId, unsigned long package, DBtran* tran, std::string* error) {
    return execute(tran, "UPDATE simInstalledPackages SET IsActive = 0 WHERE ClientId = ?1 AND simPackageID = ?2",
                   {clientId, package}, error);
}

long serverClient(std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT clientId FROM APP_platform WHERE platformType = 1 LIMIT 1", {}, found, error);
}

long hasPlatform(unsigned long clientId, int platformType, std::vector<DbRow>& found, DBtran* tran,
                 std::string* error) {
    return rows(tran, "SELECT 1 FROM APP_Platform WHERE clientId = ?1 AND platformType = ?2 LIMIT 1",
                {clientId, platformType}, found, error);
}

long migratedAppTypes(unsigned long clientId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT appTypeId FROM HJMMigratedClientAppTypes WHERE clientId = ?1 ORDER BY appTypeId",
                {static_cast<long long>(clientId)}, found, error);
}

long netHostName(unsigned long clientId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT net_hostname FROM APP_Client WHERE id = ?1", {clientId}, found, error);
}

}  // namespace ClientRows
