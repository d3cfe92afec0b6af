#include "platform/entity/classes/EntityRoot.h"

#include "platform/entity/EntityStatus.h"

namespace EntityRoot {

int lookup(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran) {
    int status = EntityStore::lookup(kind, cache, state, tran);
    state.lookedUp = true;
    state.found = status == kEntityOk;
    return status;
}

int update(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran) {
    return EntityStore::update(kind, cache, state, tran);
}

std::string getErrorString(EntityKind, ApplProperties&, EntityState& state, int status) {
    if (status == kEntityOk) return std::string();
    return state.lastError.empty() ? entityStatusText(status) : state.lastError;
}

int readBit(EntityKind kind, EntityState& state, int mask, bool& out, void* tran) {
    if (!state.found && !state.identityRead && !((state.statusSet | state.statusCleared) & mask)) {
        if (state.lookedUp) return kEntityNotFound;
        int status = EntityStore::lookupIdentity(kind, state, tran);
        if (status != kEntityOk) {
            state.lookedUp = true;
            return status;
        }
        state.identityRead = true;
    }
    const int bits = (state.status | state.statusSet) & ~state.statusCleared;
    out = (bits & mask) != 0;
    return kEntityOk;
}

int cacheStored(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran) {
    return state.identityRead && !state.lookedUp ? lookup(kind, cache, state, tran) : kEntityOk;
}

int readProperty(EntityKind kind, ApplProperties& cache, EntityState& state, ApplProperty& property, bool& present,
                 void* tran) {
    const ApplProperty* found = cache.findInPropCache(property.getName());
    ApplProperties alone;
    if (!found && !state.found) {
        if (cache.isPropsCaseSensitive()) alone.setPropsCaseSensitive();
        if (int status = EntityStore::readProperty(kind, state, property.getName(), alone, tran)) return status;
        found = alone.findInPropCache(property.getName());
    }
    present = found != nullptr;
    if (found) property = *found;
    return kEntityOk;
}

int initProperties(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran) {
    return lookup(kind, cache, state, tran);
}

int setProperties(EntityKind kind, ApplProperties& cache, EntityState& state, const PropertiesList& list, void* tran) {
    int status = EntityStore::writeProperties(kind, state, list, tran);
    if (status != kEntityOk) return status;
    for (const ApplProperty* property : list) {
        cache.updatePropCache(*property);
        state.staged.erase(property->getName());
    }
    return kEntityOk;
}

int removeProperties(EntityKind kind, ApplProperties& cache, EntityState& state, const PropertiesList& list,
                     void* tran) {
    std::list<std::string> names;
    for (const ApplProperty* property : list) names.push_back(property->getName());
    return removeProperties(kind, cache, state, names, false, tran);
}

int removeProperties(EntityKind kind, ApplProperties& cache, EntityState& state, const std::list<std::string>& names,
                     void* tran) {
    return removeProperties(kind, cache, state, names, false, tran);
}

int removeProperties(EntityKind kind, ApplProperties& cache, EntityState& state, const std::list<std::string>& names,
                     bool keepCache, void* tran) {
    int status = EntityStore::removeProperties(kind, state, names, tran);
    if (status != kEntityOk) return status;
    for (const std::string& name : names) {
        state.staged.erase(name);
        if (!keepCache) cache.delFromPropCache(name);
    }
    return kEntityOk;
}

int updateContent(EntityKind kind, ApplBackupContent& content, EntityState& state, void* tran) {
    return EntityStore::writeContent(kind, state, content, tran);
}

int initContent(EntityKind kind, ApplBackupContent& content, EntityState& state, void* tran, bool reload, bool) {
    if (content.isContentInitialized() && !reload) return kEntityOk;
    return EntityStore::readContent(kind, state, content, tran);
}

}  // namespace EntityRoot

namespace EntityRoot {

void addFromCallback(ApplProperties& cache, const std::string& name, unsigned long type, const std::string& value,
                     unsigned long attribute) {
    cache.addToPropCache(name, static_cast<int>(type), value, static_cast<int>(attribute));
}

int updateFromCallback(ApplProperties& cache, const std::string& name, unsigned long type, const std::string& value,
                       unsigned long attribute) {
    ApplProperty property(name, static_cast<int>(type), value, static_cast<int>(attribute));
    return cache.updatePropCache(property);
}

}  // namespace EntityRoot
