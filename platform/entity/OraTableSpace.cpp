#include "platform/entity/OraTableSpace.h"

#include "platform/base/Utf8Cut.h"
#include "platform/db/DbSql.h"

#include <cstring>

namespace {
constexpr int kSpaceObject = 5;
}

OraTableSpace::OraTableSpace(unsigned long instanceId, unsigned long backupSetId, int)
    : m_instanceId(instanceId), m_backupSetId(backupSetId) {}

int OraTableSpace::FindPDBs(const std::string&, std::list<OraclePDBGetProp_t>& databases, unsigned long subclientId,
                            int) {
    std::vector<DbRow> rows;
    if (long status = dbQuery(nullptr,
                              "SELECT C.pdbName FROM APP_OraSubclientContent C JOIN APP_Application A "
                              "ON A.id = C.subclientId AND A.instance = ?1 "
                              "WHERE C.subclientId = ?2 AND C.tableSpaceName = '' ORDER BY C.pdbName",
                              {m_instanceId, subclientId}, &rows, &m_error))
        return static_cast<int>(status);
    for (const DbRow& row : rows) {
        OraclePDBGetProp_t database;
        database.pdbName = row[0].asText();
        databases.push_back(std::move(database));
    }
    return 0;
}

int OraTableSpace::StartList() {
    m_spaces.clear();
    m_next = 0;
    std::vector<DbRow> rows;
    if (long status = dbQuery(nullptr,
                              "SELECT DISTINCT T.name FROM OracleObjects O JOIN OracleTableSpaces T ON T.id = O.objId "
                              "WHERE O.instId = ?1 AND O.type = ?2 AND T.deleteFlag = 0 ORDER BY T.name",
                              {m_instanceId, kSpaceObject}, &rows, &m_error))
        return static_cast<int>(status);
    for (const DbRow& row : rows) m_spaces.push_back(row[0].asText());
    return 0;
}

int OraTableSpace::getNext(OraTblGetProp_t& space) {
    if (m_next >= m_spaces.size()) return 1;
    space = OraTblGetProp_t();
    const std::string_view name = utf8PrefixWithin(m_spaces[m_next++], sizeof space.tableSpaceName - 1);
    std::memcpy(space.tableSpaceName, name.data(), name.size());
    return 0;
}

int OraTableSpace::CheckBackup(const std::string& name, unsigned long subclientId) {
    std::vector<DbRow> rows;
    if (long status = dbQuery(nullptr,
                              "SELECT 1 FROM OracleObjects O JOIN OracleTableSpaces T ON T.id = O.objId "
                              "WHERE O.instId = ?1 AND O.type = ?2 AND O.subClientId = ?3 AND T.name = ?4 "
                              "AND T.deleteFlag = 0 LIMIT 1",
                              {m_instanceId, kSpaceObject, subclientId, name}, &rows, &m_error))
        return static_cast<int>(status);
    return rows.empty() ? 1 : 0;
}
