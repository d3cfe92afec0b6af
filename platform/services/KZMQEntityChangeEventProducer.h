#pragma once
// The producer of entity change events: each event is a row of
// APP_EntityChangeEvent (schema/entity_change_events.sql), written at once
// and kept when the caller's transaction rolls back, as a sent event is.

#include <string>

namespace KzEntities {
class GenericEntity;
}

class KZMQEntityChangeEventProducer {
public:
    // Publishes the change `operation` of the entity that `entity` names
    // (its changed-entity type and id); 0, or the database status with the
    // reason in lastError().
    int sendEvent(const KzEntities::GenericEntity& entity, int operation, int flags, const std::string* payload);
    const std::string& lastError() const { return m_error; }

private:
    std::string m_error;
};
