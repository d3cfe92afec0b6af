#include "platform/entity/rows/ReadinessRows.h"

#include "platform/db/DbIdList.h"
#include "platform/entity/rows/RowQueries.h"

namespace ReadinessRows {

using namespace RowQueries;

long runClient(const DbValue& runId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT clientId FROM RptHJReadinessRun WHERE id = ?1", {runId}, found, error);
}

long ofClient(const std::string& attribute, unsigned long clientId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr,
                "SELECT componentNameId, attrVal FROM APP_ClientProp "
                "WHERE attrName = ?1 AND modified = 0 AND componentNameId = ?2 ORDER BY id",
                {attribute, clientId}, found, error);
}

long ofAgent(const std::string& attribute, unsigned long clientId, unsigned long appType, std::vector<DbRow>& found,
             std::string* error) {
    return rows(nullptr,
                "SELECT componentNameId, attrVal FROM APP_JOVProp WHERE attrName = ?1 AND modified = 0 AND "
                "componentNameId IN (SELECT id FROM APP_JOVName WHERE clientId = ?2 AND appTypeId = ?3) ORDER BY id",
                {attribute, clientId, appType}, found, error);
}

long ofAgentsOf(const std::string& attribute, const std::vector<unsigned long>& clientIds, std::vector<DbRow>& found,
                std::string* error) {
    return rows(nullptr,
                "SELECT componentNameId, attrVal FROM APP_JOVProp WHERE attrName = ?1 AND modified = 0 AND "
                "componentNameId IN (SELECT id FROM APP_JOVName WHERE clientId IN (SELECT value FROM json_each(?2))) "
                "ORDER BY id",
                {attribute, dbIdList(clientIds)}, found, error);
}

}  // namespace ReadinessRows
