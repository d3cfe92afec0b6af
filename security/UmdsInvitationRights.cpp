// The invitations act as user 1 once they run; the caller is checked first,
// as the other user-management requests check it.

#include "framework/HandlerTable.h"
#include "platform/security/EvRights.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/EvSecurityNew.h"
#include "security/EvAppUMDS.h"

bool EvAppUMDS::callerMayInviteUsers(std::string& refusal) {
    if (userId == 0) userId = envelopeUser(HostEnvelope::current());
    const auto caller = static_cast<unsigned long>(userId);
    EvSecurityCheck security(localeId);
    if (!security.isNewSecurity()) {
        const long scope = adminScopeId ? static_cast<long>(adminScopeId) : EvEntityPath::kLocalHalvornId;
        if (security.canAdministerUser(caller, scope) == 1) return true;
        refusal = security.getResponseString();
        return false;
    }
    EvSecurityNew rights(nullptr, static_cast<int>(localeId));
    bool allowed = false;
    rights.hasPermissionForUserOnEntity(allowed, evRightOf(EvCheck::AdministerUser).permission,
                                        static_cast<int>(caller), EvEntityPath::Halvorn,
                                        static_cast<int>(EvEntityPath::kLocalHalvornId), 0, 0, 0, 0, 0, 0, 0, 0);
    if (!allowed) refusal = rights.getErrorMessage();
    return allowed;
}
