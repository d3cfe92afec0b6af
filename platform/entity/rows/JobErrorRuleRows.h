#pragma once
// The job error rules of an entity, by its type and id (JobErrorRules). Each
// call runs on the thread's connection and answers 0 or the database's code,
// with its text in `error`.

#include <cstdint>
#include <optional>
#include <string>

namespace JobErrorRuleRows {

struct Entity {
    int64_t type, id;
};
// The entity's rules; `rulesXml` stays as it was when it has none.
long rules(const Entity& entity, std::optional<std::string>& rulesXml, std::string* error);
// Stores the entity's rules in place of those it had.
long store(const Entity& entity, const std::string& rulesXml, std::string* error);
long remove(const Entity& entity, std::string* error);

}  // namespace JobErrorRuleRows
