#include "platform/security/PseudoClientRights.h"

#include "platform/security/EvSecurityMgr.h"
#include "platform/security/EvSecurityNew.h"

namespace {

constexpr int kInstallClientCapability = 7;

}  // namespace

PseudoClientRight pseudoClientRight(unsigned long userId, long halvornId, DBtran* tran) {
    PseudoClientRight right;
    EvSecurityMgr security(0);
    right.newModel = security.isNewSecurity();
    if (right.newModel) {
        EvSecurityNew rights(tran, 0);
        rights.canManageInstallation(1, 1, right.allowed, static_cast<int>(userId), static_cast<int>(halvornId), 0);
        if (!right.allowed) right.refusal = rights.getErrorMessage();
    } else {
        right.allowed = security.userHasCapability(userId, kInstallClientCapability) == 1;
        if (!right.allowed) right.refusal = security.getResponseString();
    }
    return right;
}
