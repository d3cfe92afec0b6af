#include "platform/entity/OraDataFile.h"
#include "platform/entity/OraTableSpace.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>

// The removals of the Oracle agent's records of what its subclients back
// up: OracleObjects rows naming the instance and the subclient, of type 5 for
// a table space and type 1 for a data file.

namespace {

const int kTableSpaceObject = 5;
const int kDataFileObject = 1;

int deleteBackupSetObjects(const char* tag, int type, unsigned long instanceId, unsigned long backupSetId,
                           DBtran* tran) {
    std::string error;
    long status = dbExecute(tran,
                            "DELETE FROM OracleObjects WHERE type = ?3 AND instId = ?1 AND subClientId IN (SELECT id "
                            "FROM APP_Application WHERE backupSet = ?2)",
                            {instanceId, backupSetId, type}, &error);
    if (status) EvDebug::Error(tag, "Backup set [%lu]: %s", backupSetId, error.c_str());
    return static_cast<int>(status);
}

}  // namespace

int OraTableSpace::DeleteBySubclientId(unsigned long subclientId, DBtran* tran) {
    std::string error;
    long status = dbExecute(tran,
                            "DELETE FROM OracleObjects WHERE type = ?4 AND subClientId = ?1 AND instId = ?2 AND "
                            "(?3 = 0 OR subClientId IN (SELECT id FROM APP_Application WHERE backupSet = ?3))",
                            {subclientId, m_instanceId, m_backupSetId, kTableSpaceObject}, &error);
    if (status) EvDebug::Error("OraTableSpace::DeleteBySubclientId", "Subclient [%lu]: %s", subclientId, error.c_str());
    return static_cast<int>(status);
}

int OraTableSpace::DeleteByBackupsetId(DBtran* tran) {
    return deleteBackupSetObjects("OraTableSpace::DeleteByBackupsetId", kTableSpaceObject, m_instanceId, m_backupSetId,
                                  tran);
}

int OraDataFile::DeleteByBackupsetId(DBtran* tran) {
    return deleteBackupSetObjects("OraDataFile::DeleteByBackupsetId", kDataFileObject, m_instanceId, m_backupSetId,
                                  tran);
}
