// The snapshot-copy items of a subclient or, without one, of an instance: the
// proxy that copies snapshots to tape and the settings of that copy.

#include "catalogue/AppType.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyItems.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"

#include <string>

namespace {

// The proxy client of item 9293 and its name.
void addProxy(LegacyItems& items, unsigned long proxyId) {
    std::string name;
    if (proxyId != 0) KZClient(proxyId).getName(name);
    items.addRecord(Item::SnapCopyProxy, static_cast<uint32_t>(proxyId), name);
}

// A u32 item only when its read succeeds.
template <class T, class Entity, class Owner>
void addIfRead(LegacyItems& items, ItemId id, Entity& entity, int (Owner::*get)(T&, void*)) {
    T value{};
    if ((entity.*get)(value, nullptr) == 0) items.addInt(id, static_cast<uint32_t>(value));
}

}  // namespace

bool EntityBrowseHandlers::getSnapCopyInfo(MessageInfo*, unsigned long, unsigned long appType, Subclient* subclient,
                                           std::string, Instance* instance, bool) {
    LegacyItems items(*this);
    unsigned long proxy = 0;
    if (subclient) {
        if (subclient->getSnapCopyToTapeProxyToUse(proxy) == 0) addProxy(items, proxy);
        addIfRead(items, Item::SnapCopyUseSource, *subclient, &Subclient::getSnapCopyToTapeUseSource);
        if (AppTypeSet::oracleTapeMovement(appType)) {
            addIfRead(items, Item::UseRmanForTapeMovement, *subclient, &Subclient::getUseRMANForTapeMovement);
            addIfRead(items, Item::OraBackupCopyInterface, *subclient, &Subclient::getOraBackupCopyInterface);
        }
        if (appType == AppType::Oracle)
            addIfRead(items, Item::BlockLevelSposBackup, *subclient, &Subclient::getUseBlockLevelSPOSBackup);
    } else if (instance) {
        if (instance->getSnapCopyToTapeProxyToUse(proxy) == 0) addProxy(items, proxy);
        addIfRead(items, Item::SnapCopyUseSource, *instance, &Instance::getSnapCopyToTapeUseSource);
        addIfRead(items, Item::SnapEngine, *instance, &Instance::getSnapEngine);
        addIfRead(items, Item::SnapBackupsEnabled, *instance, &Instance::getEnableSnapBackups);
        if (AppTypeSet::oracleTapeMovement(appType))
            addIfRead(items, Item::UseRmanForTapeMovement, *instance, &Instance::getUseRMANForTapeMovement);
    }
    return true;
}
