#pragma once
// The rights that native procedures consult: whether a user may manage an
// entity of the tree. The rights live above the server database; the layer
// that holds them registers the check.

#include <string>

struct ManagedEntity {
    long long halvornId, clientGroupId, clientId, appTypeId, instanceId, backupSetId, subClientId;
};

// 1 when the user may manage the entity; else 0 with the reason.
using ManageRightsCheck = int (*)(unsigned long user, const ManagedEntity& entity, std::string* reason);

void setManageRightsCheck(ManageRightsCheck check);

// The registered check; without one every user is refused.
int mayManageEntity(unsigned long user, const ManagedEntity& entity, std::string* reason);
