// The central server's display name: the name of its own client and the
// alias of its Halvorn, changed together.

#include "Db/Proc/AppGetHalvornInfo.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/ClientNameControl.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "framework/FrameTransaction.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/settings/KZHalvornInfo.h"

#include <string>

namespace {

namespace Req = EVGui::ClientNameControlReqFields;

constexpr const char* kTag = "EvAppMgr::changeOQDisplayName";
constexpr long kLocalHalvorn = 2;
constexpr int kDisplayNameOperation = 0x5400026F;

}  // namespace

bool EntityDeletionHandlers::changeOQDisplayName(void* requestPointer, void* responsePointer, EvAlertEx* alert,
                                                 FrameTransaction& tran) {
    auto& request = *static_cast<EVGui::ClientNameControlReq*>(requestPointer);
    auto& response = *static_cast<EVGui::ClientNameControlResp*>(responsePointer);
    if (!request.isSet(Req::newName)) return true;
    const std::string name = request.getstring(Req::newName);
    long halvornId =
        request.isSet(Req::halvornId) ? static_cast<long>(request.getint64(Req::halvornId)) : kLocalHalvorn;
    if (halvornId == 0) halvornId = static_cast<long>(KZHalvornInfo::kLocalHalvornId);
    EvEvent event;
    const auto fail = [&]() {
        setNameControlFailure(response, event, Msg::CentralServerNameNotChanged);
        return false;
    };

    AppGetHalvornInfo halvorn(nullptr);
    halvorn.setValues(static_cast<int>(halvornId));
    if (const int status = getOneRow(&halvorn, false, -1, 0)) {
        event.Error(kTag, "Error: Cannot find a client entry for this halvorn in the app_client table. Error code: %d",
                    status);
        return fail();
    }
    const int clientId = halvorn.getDataPtr()->o_clientId;
    std::string text;
    if (tran.startOwned(&text, kTag)) {
        event.Error(kTag, "ErrorString [%s] returned from start transaction.", text.c_str());
        return fail();
    }
    KZClient client(static_cast<unsigned long>(clientId));
    client.lookup(static_cast<DBtran*>(tran));
    client.setDisplayName(name, static_cast<DBtran*>(tran));
    if (const int status = client.update(static_cast<DBtran*>(tran))) {
        event.Error(kTag, "Error: Failed to update the display name to %s for the Rarazizer. Error code: %d",
                    name.c_str(), status);
        tran.rollback();
        return fail();
    }
    event.Debug(kTag, "Info: Successfully updated the display name to %s for the Rarazizer.", name.c_str());
    if (const int status = client.setHalvornAliasName(name, static_cast<DBtran*>(tran))) {
        event.Error(kTag, "Error: Failed to update the aliasName to %s in the APP_Halvorn table. Error code: %d",
                    name.c_str(), status);
        tran.rollback();
        return fail();
    }
    if (tran.commitOwned(&text, kTag)) {
        event.Error(kTag, "Error [%s] returned from commit transaction.", text.c_str());
        return fail();
    }
    event.Debug(kTag, "Info: Successfully updated the aliasName to %s in the APP_Halvorn table.", name.c_str());
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(kDisplayNameOperation, static_cast<int>(alert->getWhomId()));
    audit.guiAudit(0);
    return true;
}
