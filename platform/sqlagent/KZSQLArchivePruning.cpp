#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/sqlagent/KZSQLBrowse.h"
#include "platform/sqlagent/KZSQLRecords.h"

#include <string>

namespace {

// The older agent's backups whose job wrote data archive files, none of
// them with a valid copy left.
const std::string kPruned =
    "SELECT b.id FROM sqldbbackupinfo b WHERE b.instanceId IN (SELECT instanceId FROM sqlInstance) "
    "AND EXISTS (SELECT 1 FROM archFile a WHERE a.jobId = b.jobId AND a.fileType = 1) "
    "AND NOT EXISTS (SELECT 1 FROM archFile a JOIN archFileCopy c ON c.archFileId = a.id AND c.halvornId = a.halvornId "
    "WHERE a.jobId = b.jobId AND a.fileType = 1 AND c.isValid > 0)";

const std::string kRemovals[] = {
    "DELETE FROM sqlfileBackupLocalInfo WHERE sqlfileBackupinfoId IN "
    "(SELECT id FROM sqlfileBackupinfo WHERE sqlDBbackupinfoId IN (" +
        kPruned + "))",
    "DELETE FROM sqlfileBackupinfo WHERE sqlDBbackupinfoId IN (" + kPruned + ")",
    "DELETE FROM sqlLogMarkInfo WHERE sqlDBbackupinfoId IN (" + kPruned + ")",
    "DELETE FROM sqldbbackupinfo WHERE id IN (" + kPruned + ")",
};

}  // namespace

int KZSQLArchivePruning::removePrunedFiles() {
    DBtran tran;
    std::string error;
    long rc = tran.startTran();
    if (rc != 0) error = tran.errorText();
    for (const std::string& removal : kRemovals) {
        if (rc != 0) break;
        rc = dbExecute(&tran, removal, {}, &error);
    }
    if (rc == 0 && (rc = tran.commitTran()) != 0) error = tran.errorText();
    if (rc == 0) return 1;  // otherwise the transaction rolls back as it goes
    m_properties.getLastError().initialize(static_cast<unsigned long>(rc), KZLE_Error);
    m_properties.getLastError().setText(("The pruned backups could not be removed: " + error).c_str());
    return 0;
}
