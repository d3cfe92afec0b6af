#include "platform/entity/services/App_JobErrorControlManager.h"

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/log/EvDebug.h"

#include <memory>

namespace {

const char* kTag = "App_JobErrorControlManager";

struct EntityKey {
    int64_t type = 1;
    int64_t id = 0;
};

bool entityKey(const std::string& entityXml, EntityKey& key) {
    if (entityXml.empty()) return true;
    KzEntities::GenericEntity entity;
    if (entity.unserialize(entityXml) != 0) return false;
    namespace Fields = KzEntities::GenericEntityFields;
    key.type = entity.getint64(Fields::entityType);
    switch (key.type) {
    case 1: key.id = entity.getint64(Fields::halvornId); return true;
    case 3: key.id = entity.getint64(Fields::clientId); return true;
    case 28: key.id = entity.getint64(Fields::clientGroupId); return true;
    default: return false;
    }
}

DbConnection* connection() {
    std::string error;
    DbConnection* db = DbDatabase::threadConnection(&error);
    if (!db) EvDebug::Error(kTag, "no database connection: %s", error.c_str());
    return db;
}

}  // namespace

int App_JobErrorControlManager::getJobErrorRules(const std::string& entityXml, std::string& rulesXml) {
    EntityKey key;
    if (!entityKey(entityXml, key)) return kBadEntity;
    DbConnection* db = connection();
    if (!db) return kStoreFailed;
    int status = 0;
    std::unique_ptr<DbResult> rows = db->query(
        "SELECT rulesXml FROM JobErrorRules WHERE entityType = ?1 AND entityId = ?2", {key.type, key.id}, &status);
    if (!rows) {
        EvDebug::Error(kTag, "reading the rules failed: %s", db->errorText().c_str());
        return kStoreFailed;
    }
    status = rows->next();
    if (status != 0 && status != 100) {
        EvDebug::Error(kTag, "reading the rules failed: %s", rows->errorText().c_str());
        return kStoreFailed;
    }
    rulesXml = status == 0 && rows->textAt(0) ? rows->textAt(0) : "";
    return 0;
}

int App_JobErrorControlManager::setJobErrorRules(const std::string& entityXml, const std::string& rulesXml) {
    EntityKey key;
    if (!entityKey(entityXml, key)) return kBadEntity;
    if (!rulesXml.empty() && App::JovLevelJobErrorDecisionRuleList().unserialize(rulesXml) != 0) return kBadRules;
    DbConnection* db = connection();
    if (!db) return kStoreFailed;
    const int status =
        rulesXml.empty()
            ? db->execute("DELETE FROM JobErrorRules WHERE entityType = ?1 AND entityId = ?2", {key.type, key.id})
            : db->execute("INSERT OR REPLACE INTO JobErrorRules (entityType, entityId, rulesXml) VALUES (?1, ?2, ?3)",
                          {key.type, key.id, rulesXml});
    if (status != 0) {
        EvDebug::Error(kTag, "saving the rules failed: %s", db->errorText().c_str());
        return kStoreFailed;
    }
    return 0;
}
