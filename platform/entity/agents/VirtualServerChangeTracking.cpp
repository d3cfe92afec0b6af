// Changed-block tracking of a virtual-server subclient, kept per hypervisor
// type as the lookup reads it.

#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"

int VirtualServerSubclientConfiguration::enableChangeTracking(unsigned long instanceType, bool on, void* tran) {
    return setProperties(EntityAccess::single(EntityAccess::keyed("ChangeTrackingEnabled", instanceType), on), tran);
}
