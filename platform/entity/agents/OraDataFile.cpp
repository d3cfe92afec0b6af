#include "platform/entity/agents/OraDataFile.h"

#include "platform/entity/rows/OracleObjectRows.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

int OraDataFile::StartList(const std::string& tableSpace) {
    m_files.clear();
    m_next = 0;
    std::vector<DbRow> rows;
    if (long rc = OracleObjectRows::dataFiles(m_instanceId, tableSpace, static_cast<long long>(m_pointInTime), rows,
                                              &m_error))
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
    std::vector<unsigned long> found;
    if (long rc =
            OracleObjectRows::dataFileSubclients(m_files[m_next - 1].id, m_instanceId, m_backupSetId, found, &m_error))
        return static_cast<int>(rc);
    subclients.assign(found.begin(), found.end());
    return 0;
}

int OraDataFile::SetBackup(const std::string& tableSpace, const std::string& dataFile, unsigned long subclientId,
                           void* tran) {
    DBtran* db = static_cast<DBtran*>(tran);
    std::vector<DbRow> rows;
    if (long rc = OracleObjectRows::dataFileObject(m_instanceId, dataFile, tableSpace, rows, db, &m_error))
        return static_cast<int>(rc);
    if (rows.empty()) {
        m_error = "the instance has no data file [" + dataFile + "] in table space [" + tableSpace + "]";
        return kNoObject;
    }
    return static_cast<int>(OracleObjectRows::assignObject(rows[0][0].asInt64(), OracleObjectRows::kDataFileObject,
                                                           subclientId, db, &m_error));
}

int OraDataFile::UnSetAllBackupsForSubClient(unsigned long subclientId, void* tran) {
    std::string error;
    const long rc =
        OracleObjectRows::releaseSubclientObjects(subclientId, m_instanceId, static_cast<DBtran*>(tran), &error);
    if (rc) EvDebug::Error("OraDataFile::UnSetAllBackupsForSubClient", "%s", error.c_str());
    return static_cast<int>(rc);
}
