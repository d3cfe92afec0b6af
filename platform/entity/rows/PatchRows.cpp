#include "platform/entity/rows/PatchRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace PatchRows {

using namespace RowQueries;

long cacheSource(int clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT CAST(p.attrVal AS INTEGER), a.clientId FROM APP_ClientProp p LEFT JOIN PatchUpdateAgentInfo a "
                "ON a.id = CAST(p.attrVal AS INTEGER) WHERE p.componentNameId = ?1 AND p.attrName = 'UPDATE CACHE "
                "AGENT ID' AND p.modified = 0",
                {clientId}, found, error);
}

long setCacheStatus(const CacheStatus& status, std::string* error) {
    return execute(nullptr,
                   "UPDATE PatchUpdateAgentInfo SET inSyncWithOQ = CASE WHEN ?4 THEN ?2 ELSE inSyncWithOQ "
                   "END, packageStatus = CASE WHEN ?5 THEN ?3 ELSE packageStatus END WHERE clientId = ?1 "
                   "AND isDeleted = 0",
                   {status.clientId, status.inSync, status.packageStatus, status.setInSync ? 1 : 0,
                    status.setPackageStatus ? 1 : 0},
                   error);
}

long agentCachePaths(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT cachePath FROM PatchUpdateAgentInfo WHERE clientId = ?1 ORDER BY id", {clientId}, found,
                error);
}

long removeAgents(unsigned long clientId, DBtran* tran, std::string* error) {
    return execute(tran, "DELETE FROM PatchUpdateAgentInfo WHERE clientId = ?1", {clientId}, error);
}

long removePatchInfo(unsigned long clientId, unsigned long appType, DBtran* tran, std::string* error) {
    return execute(tran, "DELETE FROM patchInfo WHERE ClientId = ?1 AND (?2 = 0 OR AppTypeId = ?2)",
                   {clientId, appType}, error);
}

long virtualMachinesOn(unsigned long physicalClientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT VMClientId FROM APP_VMToPMMap WHERE PMClientId = ?1 ORDER BY 1", {physicalClientId},
                found, error);
}

long physicalMachinesOf(long long virtualClientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT PMClientId FROM APP_VMToPMMap WHERE VMClientId = ?1 ORDER BY 1", {virtualClientId}, found,
                error);
}

long removeMappings(unsigned long clientId, bool asVirtual, DBtran* tran, std::string* error) {
    return execute(tran,
                   asVirtual ? "DELETE FROM APP_VMToPMMap WHERE VMClientId = ?1"
                             : "DELETE FROM APP_VMToPMMap WHERE PMClientId = ?1",
                   {clientId}, error);
}

long addMapping(unsigned long virtualClientId, unsigned long physicalClientId, DBtran* tran, std::string* error) {
    return execute(tran,
                   "INSERT INTO APP_VMToPMMap (VMClientId, PMClientId) SELECT ?1, ?2 WHERE NOT "
                   "EXISTS (SELECT 1 FROM APP_VMToPMMap WHERE VMClientId = ?1 AND PMClientId = ?2)",
                   {virtualClientId, physicalClientId}, error);
}

long currentProperty(unsigned long clientId, const char* name, std::vector<DbRow>& found, DBtran* tran,
                     std::string* error) {
    return rows(tran,
                "SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0",
                {static_cast<long long>(clientId), name}, found, error);
}

long clientsFlagged(const char* name, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr,
                "SELECT DISTINCT componentNameId FROM APP_ClientProp WHERE attrName = ?1 AND modified = 0 "
                "AND CAST(attrVal AS INTEGER) <> 0 ORDER BY componentNameId",
                {name}, found, error);
}

}  // namespace PatchRows
