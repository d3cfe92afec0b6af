// The client and virtualization instance that own a VM's backup set.

#include "entity/lookup/EntityLookupHandlers.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/event/EvEvent.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/XMLDecoder.h"

bool EntityLookupHandlers::GetVMParentInstanceId(unsigned long backupSetId, unsigned long& clientId,
                                                 unsigned long& instanceId) {
    constexpr const char* kTag = "GetVMParentInstanceId";
    EvEvent event;
    if (backupSetId == 0) {
        event.Debug(kTag, "%s", "Invalid backupsetId.");
        return false;
    }
    App::GetVMParentInstanceIdReq request;
    request.getObjectAccessor(true, App::GetVMParentInstanceIdReqFields::subclient)
        ->setint64(KzEntities::SubClientEntityFields::backupSetId, static_cast<int64_t>(backupSetId));
    std::string input;
    if (int rc = request.serialize(input)) {
        event.Debug(kTag, "Error[%d] returned during Serialization of GetVMClientBackupSetIdReq message.", rc);
        return false;
    }
    event.DebugLvl(kTag, 2, "Input xml for querying Parent InstanceId of VM : [%s]", input.c_str());
    std::string output;
    App_ExecuteSP::executeGetStoredProcedure(request.getTagID(), input, output, nullptr);
    event.DebugLvl(kTag, 3, "Output xml for querying Parent InstanceId of VM  : [%s]", output.c_str());
    XMLDecoder decoder;
    if (decoder.initialize() != 0) {
        event.Error(kTag, "%s", "Error while Initializing XMLDecoder Object.");
        return false;
    }
    App::GetVMParentInstanceIdResp response;
    if (decoder.unSerialize(response, output, nullptr) != 0) {
        event.Error(kTag, "Unserialize Failed. Output XML[%s]", output.c_str());
        return false;
    }
    if (FkMessageBase* result = response.getObjectAccessor(false, App::GetVMParentInstanceIdRespFields::result)) {
        std::string text;
        const long code = genericResponseCode(*result, &text);
        if (code != 0) {
            event.DebugLvl(kTag, 2, "Error [%ld:%s] returned from App_ExecuteSP::executeStoredProcedure.", code,
                           text.c_str());
            return false;
        }
    }
    FkMessageBase* owner = response.getObjectAccessor(false, App::GetVMParentInstanceIdRespFields::subclient);
    if (!owner) return false;
    clientId = static_cast<uint32_t>(owner->getint64(KzEntities::SubClientEntityFields::clientId));
    instanceId = static_cast<uint32_t>(owner->getint64(KzEntities::SubClientEntityFields::instanceId));
    return true;
}
