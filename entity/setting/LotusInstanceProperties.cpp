// The default view and profile document names of a Lotus Notes document
// instance: the dispatcher has emptied both lists, the request fills them.

#include "catalogue/items/InstancePages.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/InstanceSetter.h"
#include "platform/entity/BackupContent.h"
#include "platform/entity/classes/EntityClasses.h"

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetLotusInstanceProperties";
constexpr int kLotusInstanceChange = 0x54000116;
constexpr unsigned long kViewsChanged = 0x530001FC, kProfilesChanged = 0x530001FD;

}  // namespace

long EntitySettingHandlers::onMsgSetLotusInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                            char* instanceName) {
    InstanceSetterRequest request(info, *header, kTag);
    request.audit().setGUIAuditOperation(kLotusInstanceChange, static_cast<int>(request.userId()));
    LotusNotesDocInstance instance(header->instanceId);
    instance.lookup();
    request.auditEntity(instanceName);

    BackupContent views, profiles;
    RequestItemWalk walk(info);
    unsigned id = 0, length = 0;
    for (char* value = walk.first(&id, &length); value; value = walk.next(&id, &length)) {
        if (id == itemId(Item::NotesViewName))
            views.addToContent(itemText(value, length));
        else if (id == itemId(Item::ProfileDocumentName))
            profiles.addToContent(itemText(value, length));
    }
    if (views.size() > 0) {
        instance.addToDefaultViewNames(views);
        request.recordBare(kViewsChanged);
    }
    if (profiles.size() > 0) {
        instance.addToProfileDocumentNames(profiles);
        request.recordBare(kProfilesChanged);
    }
    instance.update();
    request.sendRecords();
    return 1;
}
