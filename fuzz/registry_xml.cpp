// Registry keys as a console sends them: arbitrary XML decoded into the
// registry reply and saved for a client of the seeded database, then read
// back; nothing crashes and what was saved reads back as a key list.

#include "fuzz/FuzzDatabase.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/settings/KzRegistryManagerSvr.h"

#include <cstdint>
#include <cstdlib>
#include <list>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (EVGui::RegisterSubsystem(), KzEntities::RegisterSubsystem(), true);
    (void)registered;
    openFuzzDatabase();
    EVGui::RegistryTaskResp keys;
    if (keys.unserialize(std::string(reinterpret_cast<const char*>(data), size)) != 0) return 0;
    KzRegistryManagerSvr registry;
    std::list<KzRegistryManagerSvr::registryKeyDiff> diffs;
    if (registry.saveRegistryKeysInDB(5, keys, diffs) != 0) return 0;
    KzEntities::GenericEntity client;
    client.setint64(3, 0, 0);
    client.setint64(KzEntities::GenericEntityFields::clientId, 5);
    EVGui::RegistryTaskResp stored;
    if (registry.getRegistryKeysFromDB(client, stored) != 0) std::abort();
    return 0;
}
