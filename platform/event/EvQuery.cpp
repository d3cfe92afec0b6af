#include "platform/event/EvQuery.h"

#include "catalogue/messages/Common.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/LogMonitoring.h"

namespace {

std::string quoted(const std::string& value) {
    std::string text = "'";
    for (char c : value) text += c == '\'' ? std::string("''") : std::string(1, c);
    return text + "'";
}

// "TYPE:ID" of an entity, its id the first of its kind's ids that is set.
std::string entityText(const KzEntities::GenericEntity& entity) {
    namespace Entity = KzEntities::GenericEntityFields;
    const FkField ids[] = {Entity::subclientId, Entity::backupSetId, Entity::instanceId, Entity::clientGroupId,
                           Entity::clientId,    Entity::appTypeId,   Entity::halvornId};
    int64_t id = 0;
    for (const FkField& field : ids)
        if ((id = entity.getint64(field)) != 0) break;
    return std::to_string(entity.getint64(Entity::entityType)) + ":" + std::to_string(id);
}

}  // namespace

std::string EvQuery::getQueryCriteriaString(LogMonitoring::CriteriaList criteria, int& code, std::string entityList) {
    namespace Criterion = LogMonitoring::CriterionFields;
    std::string condition;
    const auto* list =
        criteria.getlistobject<LogMonitoring::Criterion>(LogMonitoring::CriteriaListFields::criteria, false);
    for (const LogMonitoring::Criterion& criterion : list ? *list : std::vector<LogMonitoring::Criterion>()) {
        if (!condition.empty()) condition += " AND ";
        condition += criterion.getstring(Criterion::field) + " " + criterion.getstring(Criterion::operation) + " " +
                     quoted(criterion.getstring(Criterion::value));
    }
    if (entityList.empty()) return condition;
    KZGui::HalvornTreeNode node;
    if (node.unserialize(entityList) != 0) {
        code = Msg::GUIMSG_XMLERROR;
        return condition;
    }
    const auto* entities = node.getlistobject<KzEntities::GenericEntity>(KZGui::HalvornTreeNodeFields::entities, false);
    std::string scope;
    for (const KzEntities::GenericEntity& entity : entities ? *entities : std::vector<KzEntities::GenericEntity>())
        scope += (scope.empty() ? "" : ", ") + entityText(entity);
    return scope.empty() ? condition : condition + " FOR " + scope;
}
