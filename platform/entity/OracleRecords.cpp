#include "platform/entity/OracleRecords.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>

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

OraTableSpace::OraTableSpace(unsigned long instanceId, unsigned long backupSetId, int)
    : m_instanceId(instanceId), m_backupSetId(backupSetId) {}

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

OraDataFile::OraDataFile(unsigned long instanceId, unsigned long backupSetId)
    : m_instanceId(instanceId), m_backupSetId(backupSetId) {}

int OraDataFile::DeleteByBackupsetId(DBtran* tran) {
    return deleteBackupSetObjects("OraDataFile::DeleteByBackupsetId", kDataFileObject, m_instanceId, m_backupSetId,
                                  tran);
}
