#include "platform/entity/agents/OraDataFile.h"
#include "platform/entity/agents/OraTableSpace.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>

// The removals of the Oracle agent's records of what its subclients back
// up: OracleObjects rows naming the instance and the subclient, of type 5 for
// a table space and type 1 for a data file.

namespace {

const int kTableSpaceObject = 5;
const int kDataFileObject = 1;

// The objects of the instance whose subclients have `owner` in `ownerColumn`
// of APP_Application (a backup set, or a client).
int deleteObjects(const char* tag, int type, unsigned long instanceId, const char* ownerColumn, unsigned long owner,
                  DBtran* tran) {
    std::string error;
    long status = dbExecute(tran,
                            std::string("DELETE FROM OracleObjects WHERE type = ?3 AND instId = ?1 AND subClientId IN "
                                        "(SELECT id FROM APP_Application WHERE instance = ?1 AND ") +
                                ownerColumn + " = ?2)",
                            {instanceId, owner, type}, &error);
    if (status) EvDebug::Error(tag, "Instance [%lu], %s [%lu]: %s", instanceId, ownerColumn, owner, error.c_str());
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
    return deleteObjects("OraTableSpace::DeleteByBackupsetId", kTableSpaceObject, m_instanceId, "backupSet",
                         m_backupSetId, tran);
}

int OraTableSpace::DeleteByInstanceId(unsigned long clientId, DBtran* tran) {
    return deleteObjects("OraTableSpace::DeleteByInstanceId", kTableSpaceObject, m_instanceId, "clientId", clientId,
                         tran);
}

int OraDataFile::DeleteByBackupsetId(DBtran* tran) {
    return deleteObjects("OraDataFile::DeleteByBackupsetId", kDataFileObject, m_instanceId, "backupSet", m_backupSetId,
                         tran);
}

int OraDataFile::DeleteByInstanceId(unsigned long clientId, DBtran* tran) {
    return deleteObjects("OraDataFile::DeleteByInstanceId", kDataFileObject, m_instanceId, "clientId", clientId, tran);
}
