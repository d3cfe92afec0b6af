#include "entity/commit/EntityCommitHandlers.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/media/ArchiveManagerCS.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kChangeStoragePolicy = 0x54000009;
constexpr int kClientParam = 0x550000CA, kAppTypeParam = 0x550000CE, kInstanceParam = 0x550000CF,
              kBackupSetParam = 0x550000D0, kNamedBackupSetParam = 0x550000D1, kSubclientParam = 0x550000D3,
              kOldPolicyParam = 0x5500001A, kNewPolicyParam = 0x5500001D;

std::string storagePolicyName(long policyId) {
    if (policyId <= 1) return "Not Assigned";
    GetAgroupInfoArgs_t args;
    args.archGroupId = policyId;
    GetAgroupInfoRet_t info;
    if (ArchiveManagerCS().getArchGroupInfoWithoutMM(&args, &info) == 0) return info.name;
    char text[48];
    std::snprintf(text, sizeof text, "ArchiveGroup %ld", policyId);
    return text;
}

void addParam(EvGuiAudit& audit, int messageId, const char* text) {
    EvMessageContainer container;
    container.SetMessageID(messageId, true);
    container << (text ? text : "");
    audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
}

}  // namespace

int EntityCommitHandlers::createAuditTrailWhenChangeStoragePolicy(unsigned long, unsigned long userId, long newPolicyId,
                                                                  long oldPolicyId, char* clientName, char* appTypeName,
                                                                  long instanceId, long backupSetId, long subclientId,
                                                                  char*, char*, char*, char* backupSetName,
                                                                  DBtran* tran) {
    EvGuiAudit audit(tran);
    audit.setGUIAuditOperation(kChangeStoragePolicy, static_cast<int>(userId));
    EvExternal names(0);
    char name[1024] = {};
    addParam(audit, kClientParam, clientName);
    addParam(audit, kAppTypeParam, appTypeName);
    if (instanceId != static_cast<long>(KZ_DEFAULT_INSTANCE_ID))
        addParam(audit, kInstanceParam, names.getInstanceName(static_cast<int>(instanceId), name));
    if (backupSetId != 0)
        addParam(audit, kBackupSetParam, names.getBackupSetName(static_cast<int>(backupSetId), name, nullptr, tran));
    else if (backupSetName)
        addParam(audit, kNamedBackupSetParam, backupSetName);
    if (subclientId != 0)
        addParam(audit, kSubclientParam, names.getSubclientNameOQ(static_cast<int>(subclientId), name, nullptr, tran));
    addParam(audit, kOldPolicyParam, storagePolicyName(oldPolicyId).c_str());
    addParam(audit, kNewPolicyParam, storagePolicyName(newPolicyId).c_str());
    return audit.guiAudit(0);
}
