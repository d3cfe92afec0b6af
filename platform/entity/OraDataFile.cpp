#include "platform/entity/OraDataFile.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {
constexpr int kDataFileObject = 1;
}

int OraDataFile::SetBackup(const std::string& tableSpace, const std::string& dataFile, unsigned long subclientId,
                           void* tran) {
    DBtran* db = static_cast<DBtran*>(tran);
    std::vector<DbRow> rows;
    if (long rc =
            dbQuery(db,
                    "SELECT O.objId FROM OracleObjects O JOIN OracleDataFiles D ON D.id = O.objId "
                    "JOIN OracleTableSpaces T ON T.id = O.parentId WHERE O.instId = ?1 AND O.type = ?2 "
                    "AND D.name = ?3 AND D.deleteFlag = 0 AND T.name = ?4 AND T.deleteFlag = 0",
                    {static_cast<long long>(m_instanceId), kDataFileObject, dataFile, tableSpace}, &rows, &m_error))
        return static_cast<int>(rc);
    if (rows.empty()) {
        m_error = "the instance has no data file [" + dataFile + "] in table space [" + tableSpace + "]";
        return kNoObject;
    }
    return static_cast<int>(dbExecute(db, "UPDATE OracleObjects SET subClientId = ?1 WHERE objId = ?2 AND type = ?3",
                                      {static_cast<long long>(subclientId), rows[0][0].asInt64(), kDataFileObject},
                                      &m_error));
}

int OraDataFile::UnSetAllBackupsForSubClient(unsigned long subclientId, void* tran) {
    std::string error;
    const long rc = dbExecute(static_cast<DBtran*>(tran),
                              "UPDATE OracleObjects SET subClientId = 0 WHERE subClientId = ?1 AND instId = ?2",
                              {static_cast<long long>(subclientId), static_cast<long long>(m_instanceId)}, &error);
    if (rc) EvDebug::Error("OraDataFile::UnSetAllBackupsForSubClient", "%s", error.c_str());
    return static_cast<int>(rc);
}
