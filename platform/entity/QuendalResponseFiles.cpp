// The Quendal machine configurations of a client, rows of
// APP_QuendalResponseFile.

#include "platform/db/DbSql.h"
#include "platform/entity/ExtendedProperties.h"

#include <vector>

namespace {
constexpr int kNoRow = 100;
}

int ExtendedProperties::getAllQuendalResponseFilesAndTimes(std::list<unsigned long>& times,
                                                           std::list<std::string>& files, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(static_cast<DBtran*>(tran),
                          "SELECT fileTime, xml FROM APP_QuendalResponseFile WHERE clientId = ?1 ORDER BY fileTime, id",
                          {static_cast<long long>(m_clientId)}, &rows, &error))
        return static_cast<int>(rc);
    times.clear();
    files.clear();
    for (const DbRow& row : rows) {
        times.push_back(static_cast<unsigned long>(row[0].asInt64()));
        files.push_back(row[1].asText());
    }
    return 0;
}

int ExtendedProperties::getQuendalResponseFileByTime(unsigned long time, std::string& xml, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(static_cast<DBtran*>(tran),
                          "SELECT xml FROM APP_QuendalResponseFile WHERE clientId = ?1 AND fileTime = ?2 "
                          "ORDER BY id DESC LIMIT 1",
                          {static_cast<long long>(m_clientId), static_cast<long long>(time)}, &rows, &error))
        return static_cast<int>(rc);
    if (rows.empty()) return kNoRow;
    xml = rows[0][0].asText();
    return 0;
}
