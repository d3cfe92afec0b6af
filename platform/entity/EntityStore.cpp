#include "platform/entity/EntityStore.h"

#include "platform/entity/EntityStatus.h"

const char kNoStoreText[] = "no server database is available to the entity library";
// The server database layer is not part of this build yet: every call fails
// with kEntityNoStore and says so in the entity's error text.
namespace {
int noStore(EntityState& state)
{
    state.lastError = kNoStoreText;
    return kEntityNoStore;
}
}

int EntityStore::lookup(EntityKind, ApplProperties&, EntityState& state, void*)
{
    return noStore(state);
}

int EntityStore::update(EntityKind, ApplProperties&, EntityState& state, void*)
{
    return noStore(state);
}

int EntityStore::writeProperties(EntityKind, EntityState& state, const PropertiesList&, void*)
{
    return noStore(state);
}

int EntityStore::removeProperties(EntityKind, EntityState& state, const std::list<std::string>&, void*)
{
    return noStore(state);
}

int EntityStore::readContent(EntityKind, EntityState& state, ApplBackupContent&, void*)
{
    return noStore(state);
}

int EntityStore::writeContent(EntityKind, EntityState& state, const ApplBackupContent&, void*)
{
    return noStore(state);
}

int EntityStore::lookupClient(unsigned long, _AppClientInfo&, long long&, std::string& error, void*)
{
    error = kNoStoreText;
    return kEntityNoStore;
}
