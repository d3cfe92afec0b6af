#include "platform/serverdb/ProcedureRights.h"

#include <atomic>

namespace {
std::atomic<ManageRightsCheck> registeredCheck{nullptr};
}  // namespace

void setManageRightsCheck(ManageRightsCheck check) { registeredCheck.store(check); }

int mayManageEntity(unsigned long user, const ManagedEntity& entity, std::string* reason) {
    if (ManageRightsCheck check = registeredCheck.load()) return check(user, entity, reason);
    *reason = "No rights check is registered with the server database";
    return 0;
}
