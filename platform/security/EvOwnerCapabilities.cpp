#include "platform/security/EvOwnerCapabilities.h"

const char kOwnerCapabilityBits[] =
    "(SELECT ifnull(sum(1 << permissionId), 0) FROM UMOwnerPermissions WHERE entityType = 1 AND entityId = 2 "
    "AND permissionId BETWEEN 0 AND 63)";
