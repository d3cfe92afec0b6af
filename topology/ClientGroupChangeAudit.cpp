#include "topology/ClientGroupChangeAudit.h"

#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/thread/KzThread.h"

#include <memory>

namespace {

constexpr const char* kTag = "auditXML";
constexpr int kClientGroupEntity = 28, kAlertCriteria = 16;
constexpr long kLocalHalvorn = 2;

}  // namespace

void performXMLAudit(XMLAuditInfo* info) {
    if (KzThread::createThread(auditXML, info) != 0) {
        EvDebug::Error("performXMLAudit", "%s", "Failed to create the thread that audits the client group change");
        delete info;
    }
}

int auditXML(void* argument) {
    if (!argument) {
        EvDebug::Error(kTag, "%s", "Empty input to audit XML. Failed to audit.");
        return 0;
    }
    const std::unique_ptr<XMLAuditInfo> info(static_cast<XMLAuditInfo*>(argument));
    if (info->oldXml.empty() && info->newXml.empty()) {
        EvDebug::DebugLvl(kTag, 10, "%s", "Input XMLs are empty to audit");
        return 0;
    }
    EvDebug::DebugLvl(kTag, 10, "GUI Audit trail for ClientGroup. Old properties XML = [%s]", info->oldXml.c_str());
    EvDebug::DebugLvl(kTag, 10, "GUI Audit trail for ClientGroup. New properties XML = [%s]", info->newXml.c_str());
    EvGuiAudit audit(nullptr);
    EvMessageContainer container;
    container.SetMessageID(info->auditParamMessageId, true);
    *container.GetArguments() << info->clientGroupName.c_str();
    audit.setGUIAuditOperation(info->auditOperationId, static_cast<int>(info->userId));
    audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    EvDebug::DebugLvl(kTag, 10, "%s", "Gui Audit ID for clientGroupOperation ");
    audit.SetEntityParam(kClientGroupEntity, static_cast<int>(info->clientGroupId));
    EvAlertEx alert;
    alert.setHalvornId(kLocalHalvorn, nullptr);
    alert.setJobId(0);
    alert.setClientGroupId(static_cast<long>(info->clientGroupId), nullptr);
    alert.setWhomId(info->userId, nullptr);
    alert.setAlertType(info->alertType);
    alert.setAlertCriteria(kAlertCriteria);
    alert.setAlertStatus(info->alertStatus);
    alert.setClientGroupName(info->clientGroupName.c_str());
    KzXmlDiffManagedAudit(info->auditOperationId, static_cast<unsigned long>(info->userId), info->oldXml.c_str(),
                          info->newXml.c_str(), &audit, 1, alert);
    return 0;
}
