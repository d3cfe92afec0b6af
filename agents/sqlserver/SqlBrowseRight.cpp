#include "agents/sqlserver/SqlBrowseRight.h"

#include "framework/LegacyFrame.h"
#include "platform/event/EvAlertEx.h"
#include "platform/security/EvSecurityCheck.h"

namespace sql_browse_right {

namespace {
constexpr long kRefusalCondition = 12;
}  // namespace

bool allowed(LegacyCall& call, const AppIdItem& e, std::string& refusal) {
    EvSecurityCheck security(call.requestValue());
    if (security.canBrowse(call.userId(), e.halvornId, e.clientId, e.appType, e.instanceId, e.backupSetId, 0) == 1)
        return true;
    refusal = security.getResponseString();
    EvAlertEx alert;
    alert.setHalvornId(e.halvornId, nullptr);
    alert.setClientId(e.clientId, nullptr);
    alert.setInstanceId(e.instanceId, nullptr);
    alert.setappTypeId(e.appType, nullptr);
    alert.setBackupsetId(e.backupSetId, nullptr);
    alert.setCondition(kRefusalCondition);
    alert.getMsgString() = refusal;
    alert.setComment(refusal);
    alert.sendAlert(0, 0, 0);
    return false;
}

}  // namespace sql_browse_right
