// The deletion of the backup sets a request lists, all of them or none.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/ListedEntityRequest.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"

namespace {

LibConfigBackupSetProp::BackupSetDeletion& backupSetDeletion() {
    static LibConfigBackupSetProp::BackupSetDeletion deletion = nullptr;
    return deletion;
}

}  // namespace

void LibConfigBackupSetProp::registerBackupSetDeletion(BackupSetDeletion deletion) { backupSetDeletion() = deletion; }

int LibConfigBackupSetProp::deleteBackupSet(std::string& xml, BinaryBuffer*) {
    constexpr const char* kTag = "LibConfigBackupSetProp::deleteBackupSet";
    if (m_errorCode) return static_cast<int>(m_errorCode);
    if (!backupSetDeletion()) return unavailable(kTag);
    App::DeleteBackupsetsRequest request;
    ListedEntityRequest listed;
    if (!readListedEntityRequest(request, xml, App::DeleteBackupsetsRequestFields::backupSets,
                                 KzEntities::GenericEntityFields::backupSetId, listed))
        return failWith(kEntityBadValue, "The delete-backup-set request cannot be read.");
    std::string reasons;
    for (const unsigned long backupSetId : listed.ids) {
        std::string reason;
        if (backupSetDeletion()(listed.userId, backupSetId, reason)) continue;
        EvDebug::Error(kTag, "Backup set [%lu] was not deleted: %s", backupSetId, reason.c_str());
        reasons += (reasons.empty() ? "" : " ") + reason;
    }
    if (reasons.empty()) return commitOwn();
    xml = encodeGenericResponse(App::GenericResp(), kEntityBadArgument, reasons);
    return failWith(kEntityBadArgument, reasons);
}
