#include "platform/entity/agents/OraTableSpace.h"

#include "platform/base/Utf8Cut.h"
#include "platform/entity/rows/OracleObjectRows.h"

#include <cstdio>
#include <cstring>

OraTableSpace::OraTableSpace(unsigned long instanceId, unsigned long backupSetId, int)
    : m_instanceId(instanceId), m_backupSetId(backupSetId) {}

int OraTableSpace::FindPDBs(const std::string&, std::list<OraclePDBGetProp_t>& databases, unsigned long subclientId,
                            int) {
    std::vector<DbRow> rows;
    if (long status = OracleObjectRows::subclientDatabases(m_instanceId, subclientId, rows, &m_error))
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
    if (long status = OracleObjectRows::tableSpaceNames(m_instanceId, rows, &m_error)) return static_cast<int>(status);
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
    bool backsUp = false;
    if (long status = OracleObjectRows::backsUpTableSpace(m_instanceId, subclientId, name, backsUp, &m_error))
        return static_cast<int>(status);
    return backsUp ? 0 : 1;
}

int OraTableSpace::SetBackup(const std::string& name, unsigned long subclientId, void* tran) {
    DBtran* db = static_cast<DBtran*>(tran);
    std::vector<DbRow> rows;
    if (long status = OracleObjectRows::tableSpaceObject(m_instanceId, name, rows, db, &m_error))
        return static_cast<int>(status);
    if (rows.empty()) {
        m_error = "the instance has no table space [" + name + "]";
        return kNoSpace;
    }
    return static_cast<int>(OracleObjectRows::assignObject(rows[0][0].asInt64(), OracleObjectRows::kTableSpaceObject,
                                                           subclientId, db, &m_error));
}

namespace {

// The browse errors an Oracle agent reports: the short codes of the agents
// of release 16 and later, and the texts the console shows for them.
struct BrowseError {
    int shortCode;
    int code;
    const char* text;
};

constexpr BrowseError kBrowseErrors[] = {
    {100, 1017, "ORA-01017: invalid username/password; logon denied"},
    {101, 12154, "ORA-12154: TNS: could not resolve the connect identifier specified"},
    {102, 1034, "ORA-01034: ORACLE not available"},
    {103, 12541, "ORA-12541: TNS: no listener"},
    {104, 1031, "ORA-01031: insufficient privileges"},
    {105, 27101, "ORA-27101: shared memory realm does not exist"},
};

constexpr int kNoBrowseErrorText = 2;

}  // namespace

int OraTableSpace::GetBrowseErrorCodeFromShortCode(int shortCode) {
    for (const BrowseError& error : kBrowseErrors)
        if (error.shortCode == shortCode) return error.code;
    return shortCode;
}

int OraTableSpace::GetOraBrowseErr(int code, char* text, size_t size) {
    for (const BrowseError& error : kBrowseErrors) {
        if (error.code != code) continue;
        if (text && size) std::snprintf(text, size, "%s", error.text);
        return 0;
    }
    m_lastError = kNoBrowseErrorText;
    m_error = "no browse error text for code " + std::to_string(code);
    return kNoBrowseErrorText;
}

void OraTableSpace::OraGetLastError(int& code, char* text, size_t size) const {
    code = m_lastError;
    if (text && size) std::snprintf(text, size, "%s", m_error.c_str());
}
