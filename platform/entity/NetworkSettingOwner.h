#pragma once
// The client (entity type 3) or client group (28) whose network settings
// the entity property service reads or writes, and its where clauses.

#include "msg/KzEntities.h"

#include <string>

struct NetworkSettingOwner {
    bool isClient = false;
    long long id = 0;

    const char* column() const { return isClient ? "clientId" : "clientGroupId"; }
    std::string where() const { return std::string(" WHERE ") + column() + " = ?1"; }
    // Without a group's rows of flag 4, which belong to other writers.
    std::string flagged() const { return isClient ? where() : where() + " AND flag <> 4"; }

    // False for an entity of another kind or without an id.
    static bool of(const KzEntities::GenericEntity& entity, NetworkSettingOwner& owner) {
        namespace Entity = KzEntities::GenericEntityFields;
        const long long kind = entity.getint64(Entity::entityType);
        if (kind == kClientKind)
            owner = {true, entity.getint64(Entity::clientId)};
        else if (kind == kClientGroupKind)
            owner = {false, entity.getint64(Entity::clientGroupId)};
        else
            return false;
        return owner.id != 0;
    }

    static constexpr long long kClientKind = 3, kClientGroupKind = 28;
};
