#pragma once
// The operations that the four roots of the entity tree share: lookup,
// update, the persisting property operations, content and error texts.

#include "platform/entity/classes/EntityStore.h"

#include <list>
#include <string>

namespace EntityRoot {

int lookup(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran);
int update(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran);
std::string getErrorString(EntityKind kind, ApplProperties& cache, EntityState& state, int status);

// A flag kept as a bit of the entity's status column: an entity that was not
// looked up has its own row read, not its properties.
int readBit(EntityKind kind, EntityState& state, int mask, bool& out, void* tran);
// Looks the entity up when only its own row was read (by readBit).
int cacheStored(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran);
// Fills `property` from the entry named like it, when `present`: the cached
// one when the entity was looked up or the name was set since, else the
// stored one read alone (the cache stays as it was). An entity that does not
// exist answers kEntityNotFound.
int readProperty(EntityKind kind, ApplProperties& cache, EntityState& state, ApplProperty& property, bool& present,
                 void* tran);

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
