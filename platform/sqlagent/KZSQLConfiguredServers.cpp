#include "platform/sqlagent/KZSQLConfiguredServers.h"

#include "platform/db/DbSql.h"
#include "platform/sqlagent/SqlLastError.h"

bool readConfiguredSqlServers(std::vector<KZSQLConfiguredServer>& servers, KZLastError& lastError) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(nullptr, kConfiguredSqlServers, {}, &rows, &error)) {
        recordSqlFailure(lastError, rc, error);
        return false;
    }
    servers.reserve(rows.size());
    for (const DbRow& row : rows) {
        KZSQLConfiguredServer& server = servers.emplace_back();
        server.id = static_cast<unsigned long>(row[0].asInt64());
        server.name = row[1].asText();
        server.undoFilePath = row[2].asText();
        // A stored text ends at its first NUL.
        if (!row[3].isNull()) server.deletedMark = row[3].asText().c_str();
        if (!row[4].isNull()) {
            server.clientId = static_cast<unsigned long>(row[4].asInt64());
            server.appType = static_cast<unsigned long>(row[5].asInt64());
        }
    }
    return true;
}
