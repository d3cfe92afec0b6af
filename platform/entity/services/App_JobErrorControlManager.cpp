#include "platform/entity/services/App_JobErrorControlManager.h"

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/rows/JobErrorRuleRows.h"
#include "platform/log/EvDebug.h"

#include <optional>

namespace {

const char* kTag = "App_JobErrorControlManager";
// The entity an empty text names.
constexpr JobErrorRuleRows::Entity kLocalHalvorn{1, 0};

bool entityKey(const std::string& entityXml, JobErrorRuleRows::Entity& key) {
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

}  // namespace

int App_JobErrorControlManager::getJobErrorRules(const std::string& entityXml, std::string& rulesXml) {
    JobErrorRuleRows::Entity key = kLocalHalvorn;
    if (!entityKey(entityXml, key)) return kBadEntity;
    std::optional<std::string> stored;
    std::string error;
    if (JobErrorRuleRows::rules(key, stored, &error) != 0) {
        EvDebug::Error(kTag, "reading the rules failed: %s", error.c_str());
        return kStoreFailed;
    }
    rulesXml = stored.value_or("");
    return 0;
}

int App_JobErrorControlManager::setJobErrorRules(const std::string& entityXml, const std::string& rulesXml) {
    JobErrorRuleRows::Entity key = kLocalHalvorn;
    if (!entityKey(entityXml, key)) return kBadEntity;
    if (!rulesXml.empty() && App::JovLevelJobErrorDecisionRuleList().unserialize(rulesXml) != 0) return kBadRules;
    std::string error;
    const long status =
        rulesXml.empty() ? JobErrorRuleRows::remove(key, &error) : JobErrorRuleRows::store(key, rulesXml, &error);
    if (status != 0) {
        EvDebug::Error(kTag, "saving the rules failed: %s", error.c_str());
        return kStoreFailed;
    }
    return 0;
}
