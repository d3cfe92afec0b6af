#include "reports/search/SearchEngineFrame.h"

#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"

#include <cstring>

namespace {

constexpr long kManageAlert = 1020, kManageCondition = 7, kRefusedCondition = 12;

}  // namespace

std::string searchEngineCaller(const XmlCall& call) {
    return std::string(call.info->userName, strnlen(call.info->userName, sizeof call.info->userName));
}

bool mayManageSearchServer(XmlCall& call) { return mayManageSearchEngines(call, kServerSettingsObject); }

bool mayManageSearchEngines(XmlCall& call, const SearchEngineObject& object) {
    EvAlertEx alert;
    alert.setWhomId(static_cast<long>(call.userId), nullptr);
    alert.setHalvornId(static_cast<long>(KZHalvornInfo::kLocalHalvornId), nullptr);
    alert.setAlert(kManageAlert, nullptr);
    alert.setCondition(kManageCondition);
    if (call.security.canManageRarazize(call.userId, alert.getHalvornId()) == 1) return true;
    EvDebug::Error(call.frame.tag, "User [%s] does not have [Manager Application] permissions for Rarazize",
                   searchEngineCaller(call).c_str());
    const std::string text = call.security.getResponseString();
    alert.setCondition(kRefusedCondition);
    alert.SetComments(object.alertComment);
    alert << object.word << text.c_str();
    alert.setComment(alert.getMsgString());
    alert.sendAlert(0, 0, 0);
    return false;
}

void recordSearchEngineChange(XmlCall& call, unsigned long operation,
                              const std::vector<SearchEngineAuditParam>& params) {
    // A savepoint of the request's transaction: the record is written whole
    // (one left open rolls back), commits with the change and goes when the
    // change rolls back.
    FrameTransaction record(call.frame.tag);
    EvGuiAudit audit(record);
    audit.setGUIAuditOperation(static_cast<int>(operation), static_cast<int>(call.userId));
    for (const SearchEngineAuditParam& param : params) {
        EvMessageContainer container;
        container.SetMessageID(static_cast<int>(param.message), true);
        for (const std::string& text : param.texts) container << text.c_str();
        audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    }
    if (record.start() == 0 && audit.guiAudit(0) == 0 && record.commit() == 0) return;
    EvDebug::Error(call.frame.tag, "%s", "Failed to add gui audit.");
}
