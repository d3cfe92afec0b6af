#include "platform/db/DbSql.h"
#include "platform/sqlagent/KZSQLRecords.h"

#include <vector>

int KZSQLServer::query(unsigned long instanceId) {
    std::vector<DbRow> rows;
    std::string error;
    const long rc = dbQuery(nullptr,
                            "SELECT serverName, majorVersion, minorVersion, buildNumber, undoFilePath, sqlUser "
                            "FROM sqlInstance WHERE instanceId = ?1",
                            {instanceId}, &rows, &error);
    if (rc != 0 || rows.empty()) {
        if (m_properties) {
            m_properties->getLastError().initialize(rc != 0 ? static_cast<unsigned long>(rc) : 100, KZLE_Error);
            const std::string text =
                rc != 0 ? error : "The SQL Server instance " + std::to_string(instanceId) + " is not known";
            m_properties->getLastError().setText(text.c_str());
        }
        return rc != 0 ? static_cast<int>(rc) : 100;
    }
    const DbRow& row = rows[0];
    m_sqlId = instanceId;
    m_serverName = row[0].asText();
    m_version.major = static_cast<uint32_t>(row[1].asInt64());
    m_version.minor = static_cast<uint32_t>(row[2].asInt64());
    m_version.build = static_cast<uint32_t>(row[3].asInt64());
    m_undoFilePath = row[4].asText();
    m_credential.setSqlUser(row[5].asText());
    return 0;
}
