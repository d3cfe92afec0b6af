#include "entity/setting/SubclientPolicyRights.h"

#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/rows/ApplicationRows.h"
#include "platform/entity/stores/SubclientPolicyStore.h"
#include "platform/event/EvEvent.h"
#include "platform/security/EvSecurityNew.h"

#include <vector>

namespace SubclientPolicyRights {

namespace {}

bool allowed(int permission, unsigned long userId, unsigned long policyId, long locale) {
    bool allowed = false;
    EvSecurityNew(nullptr, static_cast<int>(locale))
        .hasPermissionForUserOnEntity(
            allowed, permission, static_cast<int>(userId), 3, static_cast<int>(SubclientPolicyStore::kPolicyClient), 4,
            AppType::SubclientPolicy, 5, KZ_DEFAULT_INSTANCE_ID, 6, static_cast<int>(policyId), 0, 0);
    return allowed;
}

bool backupSetOwner(unsigned long backupSetId, unsigned long& clientId, unsigned long& appType) {
    std::optional<ApplicationRows::EntityPlace> owner;
    ApplicationRows::EntityIds ids;
    ids.backupSetId = backupSetId;
    if (ApplicationRows::firstPlace(ApplicationRows::Below::BackupSet, ids, owner, nullptr) || !owner) return false;
    clientId = owner->clientId;
    appType = owner->appTypeId;
    return true;
}

std::string refusal(EvEvent& event, const std::string& userName, unsigned long right, const std::string& policyName) {
    const std::string rightText = event.evPrintf(right),
                      entityText = event.evPrintf(Msg::GUIMSG_ENTITY_TYPE_SUBCLIENT_POLICY);
    event << userName.c_str() << rightText.c_str() << policyName.c_str() << entityText.c_str();
    return event.evPrintf(Msg::GUIMSG_SEC_ERROR_MESSAGE_WITH_TYPE);
}

}  // namespace SubclientPolicyRights
