#pragma once
// A replication set's or pair's property as one value, read and written
// through the entity's own accessor: the request's tables and the lists
// name the accessor and share the conversion.

#include "platform/entity/EntityStatus.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace replication_values {

// A number (flags and switches as 0 or 1), or the text of a text property.
struct Value {
    uint64_t number = 0;
    std::string text;
    bool operator==(const Value& other) const { return number == other.number && text == other.text; }
};

// A property not stored yet reads as its empty value: the entity itself
// was found when the request or list opened it.
template <class Entity, class T, int (Entity::*Get)(T&, void*)>
int read(Entity& entity, Value& out) {
    T value{};
    int status = (entity.*Get)(value, nullptr);
    if (status == kEntityNotFound) status = 0;
    if constexpr (std::is_same_v<T, std::string>)
        out.text = std::move(value);
    else
        out.number = static_cast<uint64_t>(value);
    return status;
}

template <class Entity, class P, int (Entity::*Set)(P, void*)>
int write(Entity& entity, const Value& value) {
    using T = std::decay_t<P>;
    if constexpr (std::is_same_v<T, std::string>)
        return (entity.*Set)(value.text, nullptr);
    else
        return (entity.*Set)(static_cast<T>(value.number), nullptr);
}

}  // namespace replication_values
