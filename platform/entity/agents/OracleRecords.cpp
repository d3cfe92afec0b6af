#include "platform/entity/agents/OraDataFile.h"
#include "platform/entity/agents/OraTableSpace.h"

#include "platform/entity/rows/OracleObjectRows.h"
#include "platform/log/EvDebug.h"

#include <string>

// The removals of the Oracle agent's records of what its subclients back
// up: OracleObjects rows naming the instance and the subclient, of type 5 for
// a table space and type 1 for a data file.

namespace {

using OracleObjectRows::kDataFileObject;
using OracleObjectRows::kTableSpaceObject;

using OracleObjectRows::Owner;

// The objects of the instance whose subclients are of the owner.
int deleteObjects(const char* tag, OracleObjectRows::ObjectType type, unsigned long instanceId, Owner owner,
                  unsigned long ownerId, DBtran* tran) {
    std::string error;
    long status = OracleObjectRows::removeOwnedObjects(type, instanceId, owner, ownerId, tran, &error);
    if (status)
        EvDebug::Error(tag, "Instance [%lu], %s [%lu]: %s", instanceId,
                       owner == Owner::BackupSet ? "backupSet" : "clientId", ownerId, error.c_str());
    return static_cast<int>(status);
}

}  // namespace

int OraTableSpace::DeleteBySubclientId(unsigned long subclientId, DBtran* tran) {
    std::string error;
    long status = OracleObjectRows::removeSubclientTableSpaces(subclientId, m_instanceId, m_backupSetId, tran, &error);
    if (status) EvDebug::Error("OraTableSpace::DeleteBySubclientId", "Subclient [%lu]: %s", subclientId, error.c_str());
    return static_cast<int>(status);
}

int OraTableSpace::DeleteByBackupsetId(DBtran* tran) {
    return deleteObjects("OraTableSpace::DeleteByBackupsetId", kTableSpaceObject, m_instanceId, Owner::BackupSet,
                         m_backupSetId, tran);
}

int OraTableSpace::DeleteByInstanceId(unsigned long clientId, DBtran* tran) {
    return deleteObjects("OraTableSpace::DeleteByInstanceId", kTableSpaceObject, m_instanceId, Owner::Client, clientId,
                         tran);
}

int OraDataFile::DeleteByBackupsetId(DBtran* tran) {
    return deleteObjects("OraDataFile::DeleteByBackupsetId", kDataFileObject, m_instanceId, Owner::BackupSet,
                         m_backupSetId, tran);
}

int OraDataFile::DeleteByInstanceId(unsigned long clientId, DBtran* tran) {
    return deleteObjects("OraDataFile::DeleteByInstanceId", kDataFileObject, m_instanceId, Owner::Client, clientId,
                         tran);
}
