#include "platform/entity/services/ReadinessResults.h"
#include "platform/db/DbIdList.h"

#include "platform/db/DbSql.h"

namespace {

long read(const std::string& sql, const std::vector<DbValue>& params, std::vector<StoredReadiness>& rows,
          std::string& error) {
    std::vector<DbRow> found;
    const long rc = dbQuery(nullptr, sql, params, &found, &error);
    if (rc != 0) return rc;
    for (const DbRow& row : found) rows.push_back({row[0].asInt64(), row[1].isNull() ? "" : row[1].asText()});
    return 0;
}

}  // namespace

namespace ReadinessResults {

long ofClient(const std::string& attribute, unsigned long clientId, std::vector<StoredReadiness>& rows,
              std::string& error) {
    return read(
        "SELECT componentNameId, attrVal FROM APP_ClientProp "
        "WHERE attrName = ?1 AND modified = 0 AND componentNameId = ?2 ORDER BY id",
        {attribute, clientId}, rows, error);
}

long ofAgent(const std::string& attribute, unsigned long clientId, unsigned long appType,
             std::vector<StoredReadiness>& rows, std::string& error) {
    return read(
        "SELECT componentNameId, attrVal FROM APP_JOVProp WHERE attrName = ?1 AND modified = 0 AND "
        "componentNameId IN (SELECT id FROM APP_JOVName WHERE clientId = ?2 AND appTypeId = ?3) ORDER BY id",
        {attribute, clientId, appType}, rows, error);
}

long ofAgentsOf(const std::string& attribute, const std::vector<unsigned long>& clientIds,
                std::vector<StoredReadiness>& rows, std::string& error) {
    return read(
        "SELECT componentNameId, attrVal FROM APP_JOVProp WHERE attrName = ?1 AND modified = 0 AND "
        "componentNameId IN (SELECT id FROM APP_JOVName WHERE clientId IN (SELECT value FROM json_each(?2))) "
        "ORDER BY id",
        {attribute, dbIdList(clientIds)}, rows, error);
}

}  // namespace ReadinessResults
