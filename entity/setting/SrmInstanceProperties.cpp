// The storage resource monitoring instances of the console's instance
// property request: the operation's rights, and the creation of a new
// instance, whose items the data-migrator setter then applies and answers.

#include "catalogue/PropertyChange.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/messages/Common.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/InstanceSetter.h"
#include "framework/LegacyFrame.h"
#include "framework/ReleaseCheck.h"
#include "subclient/EditorItems.h"

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetSRMInstanceProperties";
constexpr unsigned long kMinimumRelease = 13;

}  // namespace

long EntitySettingHandlers::onMsgSetSRMInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                          char* instanceName) {
    if (!browserSessionOpen(info, kTag)) return 0;
    InstanceSetterRequest request(info, *header, kTag);
    if (!isClientAtOrAboveRelease(header->clientId, kMinimumRelease, nullptr))
        return request.answerFailure("The client [" + std::to_string(header->clientId) +
                                     "] is below the release that storage resource monitoring instances need.");
    uint32_t operation = 0;
    RequestItemWalk walk(info);
    unsigned id = 0, length = 0;
    for (char* value = walk.first(&id, &length); value; value = walk.next(&id, &length)) {
        if (id == itemId(Item::Operation)) {
            operation = itemNumber(value, length);
            if (!request.operationAllowed(operation)) return 100;
            request.logOperation(operation);
        } else if (id == itemId(Item::InstanceEntry)) {
            if (operation != kOperationAdd || header->instanceId != 0) continue;
            const std::string name = itemTextAfterNumber(value, length);
            request.event().DebugLvl(kTag, 7, "INSTANCE_ITEM id[%d], name[%s]",
                                     static_cast<int>(itemNumber(value, length)), name.c_str());
            unsigned long created = 0;
            std::string error;
            if (!createSRMInstance(header->halvornId, header->clientId, header->appTypeId, created, name.c_str(),
                                   error))
                return request.answerFailure(error);
            if (created == 0) {
                request.event().Error(kTag, "Something wrong. CreateInstance Succeeded, but instanceId == 0");
                return request.answerFailure(Msg::GUIMSG_SC_OPERATIONFAIL);
            }
            header->instanceId = static_cast<uint32_t>(created);
            return onMsgSetFSDMInstanceProperties(info, header, instanceName);
        } else if (id != itemId(Item::End) && id != PropertyChange::InstanceProperties) {
            request.event().DebugLvl(kTag, 3, "Has received an unprocessed element type [%d-%s]", static_cast<int>(id),
                                     getMessageName(static_cast<int>(id)));
        }
    }
    request.answerSuccess();
    if (request.changed()) request.alert().sendAlert(0, 0, 0);
    return 100;
}
