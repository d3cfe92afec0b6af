#include "platform/entity/classes/Adapters.h"

#include "platform/entity/classes/EntityStore.h"

int BackupsetContent::getContent(unsigned long backupSetId, KZ_FILTERS_TYPES contentType,
                                 std::list<SubclientContentInfo>& content, void* tran) {
    std::string error;
    int status = EntityStore::readBackupSetContent(backupSetId, contentType, content, error, tran);
    if (status != 0)
        return fail(status, "reading the content of backup set " + std::to_string(backupSetId) + " failed: " + error);
    return 0;
}
