// The rights check that the native procedures of the server database
// consult: the security manager's check of the entity's level.

#include "platform/security/EvSecurityMgr.h"
#include "platform/serverdb/ProcedureRights.h"

namespace {

int mayManage(unsigned long user, const ManagedEntity& place, std::string* reason) {
    EvSecurityMgr security(0);
    int allowed;
    if (place.clientGroupId > 0) {
        allowed = security.canManageClientGroup(user, place.halvornId, place.clientGroupId);
    } else if (place.clientId > 0 && place.appTypeId > 0) {
        allowed = security.canManageApplication(user, place.halvornId, place.clientId, place.appTypeId,
                                                place.instanceId, place.backupSetId, place.subClientId);
    } else if (place.clientId > 0) {
        allowed = security.canManageClient(user, place.halvornId, place.clientId);
    } else {
        allowed = security.canManageRarazize(user, place.halvornId);
    }
    if (!allowed) *reason = security.getResponseString();
    return allowed;
}

[[maybe_unused]] const bool kRegistered = (setManageRightsCheck(&mayManage), true);

}  // namespace
