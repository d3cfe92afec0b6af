#include "platform/entity/rows/JobErrorRuleRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace JobErrorRuleRows {

using namespace RowQueries;

long rules(const Entity& entity, std::optional<std::string>& rulesXml, std::string* error) {
    return firstValue(nullptr, "SELECT rulesXml FROM JobErrorRules WHERE entityType = ?1 AND entityId = ?2",
                      {entity.type, entity.id}, rulesXml, error);
}

long store(const Entity& entity, const std::string& rulesXml, std::string* error) {
    return execute(nullptr, "INSERT OR REPLACE INTO JobErrorRules (entityType, entityId, rulesXml) VALUES (?1, ?2, ?3)",
                   {entity.type, entity.id, rulesXml}, error);
}

long remove(const Entity& entity, std::string* error) {
    return execute(nullptr, "DELETE FROM JobErrorRules WHERE entityType = ?1 AND entityId = ?2",
                   {entity.type, entity.id}, error);
}

}  // namespace JobErrorRuleRows
