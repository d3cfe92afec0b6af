#include "platform/entity/OraDataFile.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>

int OraDataFile::UnSetAllBackupsForSubClient(unsigned long subclientId, void* tran) {
    std::string error;
    const long rc = dbExecute(static_cast<DBtran*>(tran),
                              "UPDATE OracleObjects SET subClientId = 0 WHERE subClientId = ?1 AND instId = ?2",
                              {static_cast<long long>(subclientId), static_cast<long long>(m_instanceId)}, &error);
    if (rc) EvDebug::Error("OraDataFile::UnSetAllBackupsForSubClient", "%s", error.c_str());
    return static_cast<int>(rc);
}
