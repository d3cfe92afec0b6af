#pragma once
// The operations that the four roots of the entity tree share: lookup,
// update, the persisting property operations, content and error texts.

#include "platform/entity/EntityStore.h"

#include <list>
#include <string>

namespace EntityRoot {

int lookup(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran);
int update(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran);
std::string getErrorString(EntityKind kind, ApplProperties& cache, EntityState& state, int status);

// Re-reads the property cache from the store.
int initProperties(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran);
// Write at once: the store first, then the cache, so a failed write leaves the cache as it was.
int setProperties(EntityKind kind, ApplProperties& cache, EntityState& state, const PropertiesList& list, void* tran);
int removeProperties(EntityKind kind, ApplProperties& cache, EntityState& state, const PropertiesList& list,
                     void* tran);
int removeProperties(EntityKind kind, ApplProperties& cache, EntityState& state, const std::list<std::string>& names,
                     void* tran);
// As above; with `keepCache` the cached entries stay.
int removeProperties(EntityKind kind, ApplProperties& cache, EntityState& state, const std::list<std::string>& names,
                     bool keepCache, void* tran);

int updateContent(EntityKind kind, ApplBackupContent& content, EntityState& state, void* tran);
int initContent(EntityKind kind, ApplBackupContent& content, EntityState& state, void* tran, bool reload, bool lock);

}  // namespace EntityRoot

namespace EntityRoot {
// The property callbacks: numbers are cut to their low 32 bits.
void addFromCallback(ApplProperties& cache, const std::string& name, unsigned long type, const std::string& value,
                     unsigned long attribute);
int updateFromCallback(ApplProperties& cache, const std::string& name, unsigned long type, const std::string& value,
                       unsigned long attribute);
}  // namespace EntityRoot
