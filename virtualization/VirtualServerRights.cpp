#include "virtualization/VirtualServerRights.h"

#include "framework/LegacyFrame.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/EvSecurityMgr.h"

namespace {

constexpr long kRefusalCondition = 12;
constexpr unsigned long kRefusalComment = 0x53000118;
constexpr long kHalvorn = 2;

enum class Level { BackupSet, Subclient };

int manage(EvSecurityCheck& security, const MessageInfo* info, const EvAlertEx& alert, Level level) {
    return security.canManageApplication(info->userId, alert.getHalvornId(), alert.getClientId(), alert.getappTypeId(),
                                         alert.getInstanceId(), alert.getBackupsetId(),
                                         level == Level::Subclient ? alert.getSubClientId() : 0);
}

// Logs the refusal and hands its text to the caller or the requester.
bool refuse(const MessageInfo* info, const char* logTag, const std::string& text, std::string* refusalText) {
    EvEvent().Error(logTag, "%s", text.c_str());
    if (refusalText)
        *refusalText = text;
    else
        sendLegacyFailure(info, text);
    return false;
}

}  // namespace

bool backupSetSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* logTag, const char* operationText,
                            std::string* refusalText) {
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    if (manage(security, info, *alert, Level::BackupSet) == 1) return true;
    const std::string text = security.getResponseString();
    refuse(info, logTag, text, refusalText);
    alert->setCondition(kRefusalCondition);
    alert->SetComments(kRefusalComment);
    *alert << operationText << text.c_str();
    alert->setComment(alert->getMsgString());
    alert->sendAlert(0, 0, 0);
    return false;
}

bool ValidateSubclientSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* logTag, const char*,
                                    std::string* refusalText) {
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    if (manage(security, info, *alert, Level::Subclient) == 1) return true;
    return refuse(info, logTag, security.getResponseString(), refusalText);
}

bool ValidateLiveBrowseCheck(MessageInfo* info, EvAlertEx* alert, const char* logTag, const char*,
                             std::string* refusalText) {
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    if (security.canPerformLiveBrowse(info->userId, alert->getHalvornId(), alert->getClientId(), alert->getappTypeId(),
                                      alert->getInstanceId(), alert->getBackupsetId(), alert->getSubClientId()) == 1)
        return true;
    if (manage(security, info, *alert, Level::Subclient) == 1) return true;
    return refuse(info, logTag, security.getResponseString(), refusalText);
}

bool mayDiscoverProxyDisks(MessageInfo* info, std::string& xml) {
    if (info->userId == 0) return true;
    EVGui::DiscoverVMDiskReq request;
    if (request.unserialize(xml.c_str()) != 0) return true;  // the handler answers an undecodable request
    const unsigned long proxy = static_cast<uint32_t>(request.getint64(EVGui::DiscoverVMDiskReqFields::proxyClientId));
    if (proxy == 0) return true;
    EvSecurityMgr security(static_cast<long long>(info->requestValue()));
    if (security.canManageClient(info->userId, kHalvorn, static_cast<long>(proxy)) == 1) return true;
    EvDebug::Error("getVirtualMachineDisks", "%s", security.getResponseString().c_str());
    static constexpr auto kDiskRequest = XmlFrame::console("getVirtualMachineDisks").sets(KZGui::RegisterSubsystem);
    const std::string none;
    consoleFailure(kDiskRequest, XmlFailure{1, security.getResponseString(), 0, none}, xml);
    return false;
}

bool consoleMayBrowseLive(XmlCall& call, unsigned long clientId, unsigned long appType, unsigned long instanceId,
                          unsigned long backupSetId, unsigned long subclientId, long alertId, long condition) {
    if (call.userId == 0) return true;
    EvAlertEx alert;
    if (alertId) alert.setAlert(alertId, nullptr);
    if (condition) alert.setCondition(condition);
    alert.setWhomId(static_cast<long>(call.userId), nullptr);
    alert.setHalvornId(kHalvorn, nullptr);
    alert.setClientId(static_cast<long>(clientId), nullptr);
    alert.setappTypeId(static_cast<long>(appType), nullptr);
    alert.setInstanceId(static_cast<long>(instanceId), nullptr);
    alert.setBackupsetId(static_cast<long>(backupSetId), nullptr);
    alert.setSubClientId(static_cast<long>(subclientId), nullptr);
    std::string refusal;
    if (ValidateLiveBrowseCheck(call.info, &alert, call.frame.tag, "Live Browse", &refusal)) return true;
    call.fail(refusal);
    return false;
}

long refuseUnmanagedSubclient(XmlCall& call, unsigned long subclientId, EvAlertEx& alert) {
    ApplicationId identity(kHalvorn, subclientId);
    if (identity.getApplicationId() != 0) {
        call.event.Error(call.frame.tag, "Subclient id [%d] is invalid", static_cast<int>(subclientId));
        return call.fail(std::string("Subclient id is invalid"));
    }
    AppIdInfo ids;
    identity.getAppIdInfo(ids);
    alert.setWhomId(static_cast<long>(call.userId), nullptr);
    alert.setHalvornId(kHalvorn, nullptr);
    alert.setClientId(static_cast<long>(ids.clientId), nullptr);
    alert.setappTypeId(static_cast<long>(ids.appTypeId), nullptr);
    alert.setInstanceId(static_cast<long>(ids.instanceId), nullptr);
    alert.setBackupsetId(static_cast<long>(ids.backupSetId), nullptr);
    alert.setSubClientId(static_cast<long>(subclientId), nullptr);
    std::string refusal;
    if (ValidateSubclientSecurityCheck(call.info, &alert, call.frame.tag, "Subclient Properties", &refusal)) return 0;
    return call.fail(refusal);
}
