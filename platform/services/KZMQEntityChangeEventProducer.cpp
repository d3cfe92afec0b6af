#include "platform/services/KZMQEntityChangeEventProducer.h"

#include "msg/KzEntities.h"
#include "platform/db/DbDeferred.h"

#include <ctime>

int KZMQEntityChangeEventProducer::sendEvent(const KzEntities::GenericEntity& entity, int operation, int flags,
                                             const std::string* payload) {
    namespace G = KzEntities::GenericEntityFields;
    std::string text;
    if (entity.serialize(text, true) != 0) {
        m_error = "the changed entity cannot be written";
        return -1;
    }
    m_error.clear();
    return static_cast<int>(dbExecuteDeferred(
        "INSERT INTO APP_EntityChangeEvent (entityType, entityId, operation, flags, entity, payload, sent) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        {entity.getint64(G::changedEntityType), entity.getint64(G::changedEntityId), operation, flags, text,
         payload ? *payload : std::string(), static_cast<long long>(std::time(nullptr))},
        &m_error));
}
