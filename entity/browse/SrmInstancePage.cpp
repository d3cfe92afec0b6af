// The instance entry of the storage resource management agents: they have
// no instance page.

#include "entity/browse/EntityBrowseHandlers.h"
#include "platform/log/EvDebug.h"

bool EntityBrowseHandlers::lookupSRMInstanceProperties(MessageInfo*, unsigned long, unsigned long client, unsigned long,
                                                       unsigned long instanceId) {
    EvDebug::Error("lookupSRMInstanceProperties", "Unexpected call for SRM Client [%lu] Instance[%lu]", client,
                   instanceId);
    return false;
}
