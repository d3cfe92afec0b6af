#include "virtualization/ChangeRecords.h"

#include "platform/event/EvAlertEx.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"

void addEntityNames(EvGuiAudit& audit, unsigned long clientId, unsigned long appTypeId, unsigned long instanceId,
                    unsigned long backupSetId, unsigned long subclientId) {
    constexpr int kClient = 0x550000ca, kAppType = 0x550000ce, kInstance = 0x550000cf, kBackupSet = 0x550000d0,
                  kSubclient = 0x550000d3;
    EvExternal names(0);
    EvMessageContainer parameter;
    char name[256] = {};
    auto add = [&](int messageId, const char* text) {
        parameter.SetMessageID(messageId, true);
        parameter << text;
        audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    };
    add(kClient, names.getClientName(static_cast<int>(clientId), name));
    add(kAppType, names.getApplicationTypeName(static_cast<int>(appTypeId), name));
    add(kInstance, names.getInstanceName(static_cast<int>(instanceId), name));
    if (backupSetId) add(kBackupSet, names.getBackupSetName(static_cast<int>(backupSetId), name));
    if (subclientId) add(kSubclient, names.getSubclientNameOQ(static_cast<int>(subclientId), name));
}

void sendChangeAlert(EvAlertEx& alert) {
    if (!alert.getMsgString().empty()) {
        alert.setComment(alert.getMsgString());
        alert.sendAlert(0, 0, 0);
    } else if (alert.getEventMsgCount() > 0) {
        alert.sendAlert(0, 0, 0);
    }
}
