#include "virtualization/BlrPairRights.h"

#include "platform/entity/classes/ApplicationId.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"

#include <set>

namespace {

constexpr unsigned long kLocalHalvorn = 2;

}  // namespace

bool mayManagePairSubclients(MessageInfo* info, const char* tag, const std::list<BlrDB::Pair>& pairs,
                             std::string& refusal) {
    if (!info || info->userId == 0) return true;
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    std::set<int32_t> asked;
    for (const BlrDB::Pair& pair : pairs) {
        if (!asked.insert(pair.subclientId).second) continue;
        ApplicationId identity(kLocalHalvorn, static_cast<unsigned long>(pair.subclientId > 0 ? pair.subclientId : 0));
        AppIdInfo ids;
        const bool resolved = pair.subclientId > 0 && identity.getApplicationId() == 0;
        identity.getAppIdInfo(ids);
        const int allowed = resolved
                                ? security.canManageApplication(
                                      info->userId, static_cast<long>(ids.halvornId), static_cast<long>(ids.clientId),
                                      static_cast<long>(ids.appTypeId), static_cast<long>(ids.instanceId),
                                      static_cast<long>(ids.backupSetId), static_cast<long>(ids.subclientId))
                                : security.canManageRarazize(info->userId, static_cast<long>(kLocalHalvorn));
        if (allowed != 1) {
            refusal = security.getResponseString();
            EvDebug::Error(tag, "User [%u] may not act on the pairs of subclient [%d]: %s", info->userId,
                           pair.subclientId, refusal.c_str());
            return false;
        }
    }
    return true;
}
