#include "entity/subclient/ArchivingItemSupport.h"

#include "framework/EvAppMgr.h"

bool clientAtRelease(unsigned long clientId, unsigned long release) {
    EvAppMgr manager;
    return manager.isClientAtOrAboveRelease(clientId, release, nullptr);
}

std::string subclientNameOf(Subclient& subclient, void* tran) {
    std::string name;
    subclient.getSubclientName(name, tran);
    return name;
}
