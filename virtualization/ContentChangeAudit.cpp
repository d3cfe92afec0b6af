// The audit record and alert comments of a change to what a virtual-server
// subclient protects: its content, its filters or one of its disk filters.

#include "platform/entity/EntityConstants.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "virtualization/ChangeRecords.h"
#include "virtualization/VirtualizationHandlers.h"

#include <cstring>
#include <string>

namespace {

constexpr int kDoNotBackupOperation = 0x540000e4, kContentOperation = 0x5400005d;

// A change kind: its alert comment, its audit parameter and whether the
// texts go as the parameter's pair (with one trailing comma dropped) or as
// its arguments.
struct ChangeKind {
    const char* name;
    unsigned long comment;
    int parameter;
    bool textPair;
};

constexpr ChangeKind kChangeKinds[] = {
    {"Content", 0x53000308, 0x5300005b, true},    {"Filter", 0x53000567, 0x3d0009dc, true},
    {"Pattern", 0x53000568, 0x53000568, false},   {"DeviceNode", 0x53000569, 0x53000569, false},
    {"DataStore", 0x5300056a, 0x5300056a, false}, {"Label", 0x5300056b, 0x5300056b, false},
};

void dropTrailingComma(std::string& text) {
    if (!text.empty() && text.back() == ',') text.pop_back();
}

}  // namespace

void VirtualizationHandlers::guiAuditTrailForVirtServSCcontentChange(unsigned long userId, unsigned long clientId,
                                                                     unsigned long appTypeId, unsigned long instanceId,
                                                                     unsigned long backupSetId,
                                                                     unsigned long subclientId, EvAlertEx& alert,
                                                                     std::string changeKind, std::string oldText,
                                                                     std::string newText) {
    EvExternal names(0);
    char subclient[256] = {};
    names.getSubclientNameOQ(static_cast<int>(subclientId), subclient);
    const bool doNotBackup = std::strcmp(subclient, KZ_DO_NOT_BACKUP) == 0;
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(doNotBackup ? kDoNotBackupOperation : kContentOperation, static_cast<int>(userId));

    addEntityNames(audit, clientId, appTypeId, instanceId, backupSetId, doNotBackup ? 0 : subclientId);

    EvMessageContainer parameter;
    for (const ChangeKind& kind : kChangeKinds) {
        if (changeKind != kind.name) continue;
        alert.SetComments(kind.comment);
        parameter.SetMessageID(kind.parameter, true);
        if (kind.textPair) {
            dropTrailingComma(oldText);
            dropTrailingComma(newText);
            audit.addGUIAuditParam(parameter, 0, 0, oldText.c_str(), newText.c_str());
        } else {
            parameter << oldText.c_str() << newText.c_str();
            audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
        }
        alert << oldText.c_str() << newText.c_str();
    }
    audit.guiAudit(0);
}
