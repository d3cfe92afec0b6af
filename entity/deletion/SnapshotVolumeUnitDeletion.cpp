// The deletions of a workflow and of a snapshot volume unit, in the caller's
// transaction; a failing one replies on the caller's socket itself.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologySnapshots.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/db/DBtran.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/event/EvEvent.h"

#include <string>

namespace {

constexpr const char* kDeleteTag = "deleteSnapshotVolumeUnit";

std::string formatted(EvEvent& event, unsigned long messageId, const std::string& name) {
    event << name;
    return event.evPrintf(messageId);
}

}  // namespace

bool EntityDeletionHandlers::deleteWorkflow(unsigned long workflowId, const std::string& workflowName,
                                            long long requestValue, const CYulSocket* socket, DBtran* tran) {
    int errorCode = 0;
    if (LibConfigAppClientProp(0LL, tran).deleteWorkflow(workflowId, workflowName, errorCode, tran) == 1) return true;
    EvEvent event;
    event.setLocaleId(requestValue);
    sendLegacyStatus(requestValue, socket, 0, formatted(event, static_cast<unsigned long>(errorCode), workflowName));
    return false;
}

bool EntityDeletionHandlers::deleteSnapshotVolumeUnit(unsigned long halvornId, unsigned long clientId,
                                                      unsigned long appType, unsigned long unitId,
                                                      const std::string& unitName, unsigned long browserSessionId,
                                                      unsigned long userId, long long requestValue,
                                                      const CYulSocket* socket, DBtran* tran) {
    if (!browserSessionOpen(browserSessionId, kDeleteTag)) return false;
    EvEvent event;
    event.setLocaleId(requestValue);
    const unsigned long locale = static_cast<unsigned long>(static_cast<unsigned long long>(requestValue) >> 48);
    int errorCode = 0;
    std::string errorText;
    if (LibConfigAppClientProp(0LL, tran).deleteSnapshotVolumeUnit(halvornId, clientId, appType, unitId,
                                                                   static_cast<long long>(userId), errorCode, errorText,
                                                                   locale, tran) == 1)
        return true;
    sendLegacyStatus(requestValue, socket, 0,
                     errorCode == static_cast<int>(Msg::GUIMSG_SVU_CONFIG_FAILED)
                         ? formatted(event, Msg::GUIMSG_SVU_CONFIG_FAILED, unitName)
                         : errorText);
    return false;
}
