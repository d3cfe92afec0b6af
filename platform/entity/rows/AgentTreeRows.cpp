#include "platform/entity/rows/AgentTreeRows.h"

#include "platform/db/DbIdList.h"
#include "platform/db/DbSql.h"

namespace AgentTreeRows {

namespace {

// Where a level's entities live and which of them it holds: `ids` a
// subquery over `params`.
struct LevelQuery {
    const char* names;
    const char* properties;
    const char* ids;
    std::vector<DbValue> params;
};

LevelQuery queryOf(const Level& level) {
    if (level.kind == Level::Instances)
        return {"APP_InstanceName",
                "APP_InstanceProp",
                "SELECT instance FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2 "
                "AND (subclientStatus & 4) = 0",
                {static_cast<long long>(level.clientId), static_cast<long long>(level.appType)}};
    return {"APP_BackupSetName",
            "APP_BackupSetProp",
            "SELECT backupSet FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2 "
            "AND instance = ?3 AND (subclientStatus & 4) = 0",
            {static_cast<long long>(level.clientId), static_cast<long long>(level.appType),
             static_cast<long long>(level.instanceId)}};
}

}  // namespace

long eachEntity(const Level& level, const EachRow& each, std::string* error) {
    const LevelQuery query = queryOf(level);
    return dbEachRow(
        nullptr,
        std::string("SELECT id, name, status FROM ") + query.names + " WHERE id IN (" + query.ids + ") ORDER BY id",
        query.params, each, error);
}

long eachProperty(const Level& level, const std::vector<std::string>& attributes, const EachRow& each,
                  std::string* error) {
    LevelQuery query = queryOf(level);
    query.params.emplace_back(dbTextList(attributes));
    const std::string attributeParam = "?" + std::to_string(query.params.size());
    return dbEachRow(nullptr,
                     std::string("SELECT componentNameId, attrName, attrType, attrVal FROM ") + query.properties +
                         " WHERE componentNameId IN (" + query.ids +
                         ") AND modified = 0 AND attrName IN (SELECT value FROM json_each(" + attributeParam +
                         ")) ORDER BY componentNameId, id",
                     query.params, each, error);
}

}  // namespace AgentTreeRows
