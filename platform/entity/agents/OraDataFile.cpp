#include "platform/entity/agents/OraDataFile.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {
constexpr int kDataFileObject = 1;
constexpr int kDeletedSubclient = 4;
}  // namespace

int OraDataFile::StartList(const std::string& tableSpace) {
    m_files.clear();
    m_next = 0;
    // Now: the files not deleted; at a point in time: those added by then
    // and not deleted before it.
    const char* const sql =
        "SELECT F.id, F.name, ifnull(I.number1, 0), ifnull(I.number2, 0), ifnull(I.number3, 0), "
        "ifnull(I.number4, 0) FROM OracleDataFiles F "
        "JOIN OracleObjects O ON O.objId = F.id AND O.type = ?2 JOIN OracleTableSpaces T ON T.id = O.parentId "
        "LEFT JOIN OracleDataFileInfo I ON I.id = F.id WHERE F.instId = ?1 AND T.name = ?3 AND "
        "CASE WHEN ?4 = 0 THEN F.deleteFlag = 0 AND T.deleteFlag = 0 "
        "ELSE ifnull(I.addedTime, 0) <= ?4 AND (F.deleteFlag = 0 OR ifnull(I.deletedTime, 0) > ?4) END "
        "ORDER BY F.name";
    std::vector<DbRow> rows;
    if (long rc = dbQuery(
            nullptr, sql,
            {static_cast<long long>(m_instanceId), kDataFileObject, tableSpace, static_cast<long long>(m_pointInTime)},
            &rows, &m_error))
        return static_cast<int>(rc);
    for (const DbRow& row : rows) {
        Listed listed{row[0].asInt64(), {}};
        listed.file.name = row[1].asText();
        for (int i = 0; i < 4; ++i) listed.file.numbers[i] = static_cast<int32_t>(row[2 + i].asInt64());
        m_files.push_back(std::move(listed));
    }
    return 0;
}

int OraDataFile::getNext(OraDataFileGetProp_t& file) {
    if (m_next >= m_files.size()) return 1;
    file = m_files[m_next++].file;
    return 0;
}

int OraDataFile::getSubClientList(std::list<unsigned long>& subclients) {
    subclients.clear();
    if (m_next == 0) return 0;
    std::vector<DbRow> rows;
    if (long rc = dbQuery(nullptr,
                          "SELECT A.id FROM OracleObjects O JOIN APP_Application A ON A.id = O.subClientId "
                          "WHERE O.objId = ?1 AND O.type = ?2 AND A.instance = ?3 AND (?4 = 0 OR A.backupSet = ?4) "
                          "AND A.subclientStatus & ?5 = 0 ORDER BY A.id",
                          {m_files[m_next - 1].id, kDataFileObject, static_cast<long long>(m_instanceId),
                           static_cast<long long>(m_backupSetId), kDeletedSubclient},
                          &rows, &m_error))
        return static_cast<int>(rc);
    for (const DbRow& row : rows) subclients.push_back(static_cast<unsigned long>(row[0].asInt64()));
    return 0;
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
