#include "catalogue/Msg.h"
#include "framework/EvAppMgr.h"
#include "framework/LegacyFrame.h"
#include "platform/db/DBtran.h"
#include "platform/entity/ApplicationId.h"
#include "platform/entity/WorkflowRows.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"

#include <string>

namespace {

void replyFailure(long long requestValue, const CYulSocket* socket, const std::string& text) {
    sendLegacyStatus(requestValue, socket, 0, text);
}

}  // namespace

bool EvAppMgr::deleteWorkflow(unsigned long workflowId, const std::string& workflowName, long long requestValue,
                              const CYulSocket* socket, DBtran* tran) {
    std::string error;
    if (WorkflowRows::remove(workflowId, tran, error) == 0) return true;
    EvDebug::Error("deleteWorkflow", "Workflow [%lu-%s] not deleted: %s", workflowId, workflowName.c_str(),
                   error.c_str());
    replyFailure(requestValue, socket, "Workflow [" + workflowName + "] could not be deleted: " + error);
    return false;
}

bool EvAppMgr::deleteSnapshotVolumeUnit(unsigned long halvornId, unsigned long clientId, unsigned long appType,
                                        unsigned long unitId, const std::string& unitName,
                                        unsigned long browserSessionId, unsigned long, long long requestValue,
                                        const CYulSocket* socket, DBtran* tran) {
    if (!browserSessionOpen(browserSessionId, "deleteSnapshotVolumeUnit")) return false;
    ApplicationId unit(halvornId, clientId, appType, 0, 0, unitId, tran);
    if (unit.removeApplicationId(tran) == 0) return true;
    EvEvent event;
    event.setLocaleId(requestValue);
    event << unitName;
    char text[1024] = {};
    event.evPrintf(Msg::GUIMSG_SVU_CONFIG_FAILED, text, sizeof text, 0);
    replyFailure(requestValue, socket, text);
    return false;
}
