#include "platform/entity/rows/AgentTypeRows.h"

#include "platform/db/DbIdList.h"
#include "platform/entity/rows/RowQueries.h"

namespace AgentTypeRows {

using namespace RowQueries;

long displayName(unsigned long appType, std::optional<std::string>& name, std::string* error) {
    return firstValue(nullptr, "SELECT displayName FROM APP_jOVType WHERE type = ?1", {appType}, name, error);
}

long name(unsigned long appType, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT name FROM APP_jOVType WHERE type = ?1", {static_cast<long long>(appType)}, found, error);
}

long displayNames(const std::vector<unsigned long>& appTypes, std::vector<std::string>& names, std::string* error) {
    std::vector<DbRow> found;
    if (long status =
            rows(nullptr, "SELECT displayName FROM APP_jOVType WHERE type IN (SELECT value FROM json_each(?1))",
                 {dbIdList(appTypes)}, found, error))
        return status;
    for (const DbRow& row : found) names.push_back(row[0].asText());
    return 0;
}

long shownAgentsOf(unsigned long clientId, std::vector<ShownAgent>& agents, std::string* error) {
    std::vector<DbRow> found;
    if (long status = rows(nullptr,
                           "select jovtype.type,"
                           "\tcase (client.status & 0x80) | (client.status & 0x8000000)"
                           "\twhen 0x0 then jovtype.displayName"
                           "\telse jovtype.name"
                           "\tend"
                           "  FROM App_jovtype jovtype JOIN App_Jovname jovname ON jovname.apptypeid = jovtype.type"
                           "  JOIN APP_CLIENT client on jovname.clientId = client.id"
                           "  where clientId = ?",
                           {clientId}, found, error))
        return status;
    for (const DbRow& row : found) agents.push_back({static_cast<unsigned long>(row[0].asInt64()), row[1].asText()});
    return 0;
}

long groupOf(unsigned long appType, std::optional<unsigned long>& group, std::string* error) {
    return firstValue(nullptr, "SELECT appGroupId FROM APP_AppTypeGroupAssoc WHERE appTypeId = ?1 LIMIT 1", {appType},
                      group, error);
}

long packageFor(unsigned long appType, unsigned long osId, std::optional<unsigned long>& package, DBtran* tran,
                std::string* error) {
    return firstValue(tran,
                      "SELECT simPackageID FROM simPackageAppType WHERE appTypeId = ?1 AND simOperatingSystemId = ?2",
                      {appType, osId}, package, error);
}

}  // namespace AgentTypeRows
