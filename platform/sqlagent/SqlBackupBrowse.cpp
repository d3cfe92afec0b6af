// The backed-up databases of an instance, read from the server database's
// backup catalogue (schema/sql_server_backups.sql): per database name its
// latest backup in the window, with a copy precedence its data must be held
// on (schema/archive_files.sql, archGroupCopy).

#include "platform/db/DbSql.h"
#include "platform/sqlagent/CSQLAnalysisServerDll.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "platform/sqlagent/SqlCatalogueCopies.h"

#include <cstdint>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace {

// ?1 instance, ?2 upper and ?3 lower bound of the finish time, ?4 copy precedence.
const std::string kEngineBackups = R"(
WITH held AS (
  SELECT b.id, b.dbId, b.type, b.jobId, b.backupFinishTime, b.backupKind, b.appId, m.name
  FROM sqldbbackupinfo b JOIN sqlNames n ON n.id = b.sqlNameId JOIN sqlNames2 m ON m.id = n.sqlid
  WHERE b.instanceId = ?1 AND b.backupFinishTime <= ?2 AND b.backupFinishTime >= ?3 AND )" +
                                   sql_catalogue::copyHeld("archFile a", "a.jobId = b.jobId") + R"(),
latest AS (
  SELECT held.*, ROW_NUMBER() OVER (PARTITION BY name ORDER BY backupFinishTime DESC, id DESC) AS pick FROM held)
SELECT l.dbId, l.backupFinishTime, l.name, l.id, l.jobId,
  COALESCE((SELECT f.jobId FROM sqldbbackupinfo f
            WHERE f.instanceId = ?1 AND f.dbId = l.dbId AND f.type = 'D' AND f.backupFinishTime <= l.backupFinishTime
            ORDER BY f.backupFinishTime DESC, f.id DESC LIMIT 1), 0),
  l.backupKind, COALESCE(s.backupSet, 0), l.appId, l.type = 'L'
FROM latest l LEFT JOIN APP_Application s ON s.id = l.appId
WHERE l.pick = 1
ORDER BY l.name COLLATE NOCASE, l.dbId
)";

// ?1 instance, ?2 upper bound of the finish time, ?4 copy precedence.
const std::string kAnalysisBackups =
    R"(
WITH held AS (
  SELECT b.databaseName, b.backup_finish_Date,
         ROW_NUMBER() OVER (PARTITION BY b.databaseName ORDER BY b.backup_finish_Date DESC, b.id DESC) AS pick
  FROM sqlAnalysisDbBackupInfo b
  WHERE b.instanceId = ?1 AND b.backup_finish_Date <= ?2 AND )" +
    sql_catalogue::copyHeld(
        "sqlAnalysisArchiveInfo x JOIN archFile a ON a.id = x.aFileId AND a.halvornId = x.halvornId",
        "x.sqlAnalysisDbBackupFileId = b.id") +
    R"()
SELECT databaseName, backup_finish_Date FROM held WHERE pick = 1 ORDER BY databaseName COLLATE NOCASE
)";

std::string timeText(int64_t seconds) {
    const time_t value = static_cast<time_t>(seconds);
    struct tm parts {};
    char text[32] = {};
    if (gmtime_r(&value, &parts)) strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// "1,2" as the set {1, 2}; false on anything but decimal numbers joined by ",".
bool kindsOf(const std::wstring& text, std::set<int64_t>& kinds) {
    if (text.empty()) return true;
    int64_t value = 0;
    bool digits = false;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == L',') {
            if (!digits) return false;
            kinds.insert(value);
            value = 0;
            digits = false;
        } else if (text[i] >= L'0' && text[i] <= L'9' && value < (int64_t{1} << 40)) {
            value = value * 10 + (text[i] - L'0');
            digits = true;
        } else {
            return false;
        }
    }
    return true;
}

bool engineBackups(unsigned long toTime, unsigned long fromTime, unsigned long instanceId, unsigned long copyPrecedence,
                   std::vector<DbRow>& rows, std::string& error) {
    error.clear();
    if (dbQuery(nullptr, kEngineBackups,
                {static_cast<long long>(instanceId), static_cast<long long>(toTime), static_cast<long long>(fromTime),
                 static_cast<long long>(sql_catalogue::precedence(copyPrecedence))},
                &rows, &error) == 0)
        return true;
    error = "The backup catalogue of instance [" + std::to_string(instanceId) + "] could not be read: " + error;
    return false;
}

// A record of `row`; the additional information only when asked.
SqlDbBkpData recordOf(const DbRow& row, bool withTime, bool additional) {
    SqlDbBkpData record;
    record.databaseNumber = static_cast<uint64_t>(row[0].asInt64());
    if (withTime) record.backupTime = static_cast<uint64_t>(row[1].asInt64());
    record.databaseName = row[2].asText();
    record.backupTimeText = timeText(row[1].asInt64());
    record.backupRecord = static_cast<uint64_t>(row[3].asInt64());
    if (!additional) return record;
    record.jobId = static_cast<uint64_t>(row[4].asInt64());
    record.fullBackupJobId = static_cast<uint64_t>(row[5].asInt64());
    record.backupKind = static_cast<int32_t>(row[6].asInt64());
    record.backupSetId = static_cast<uint64_t>(row[7].asInt64());
    record.subclientId = static_cast<uint64_t>(row[8].asInt64());
    record.logBackup = row[9].asInt64() != 0 ? 1 : 0;
    return record;
}

}  // namespace

bool CSQLServerDll::browseDbBackupDataAddInfo(unsigned long toTime, unsigned long fromTime, unsigned long instanceId,
                                              unsigned long /*option*/, unsigned long copyPrecedence,
                                              unsigned long withTime, unsigned long /*halvornId*/,
                                              unsigned long /*halvornSecond*/, unsigned long /*halvornLast*/,
                                              std::list<SqlDbBkpData>& databases) {
    std::vector<DbRow> rows;
    if (!engineBackups(toTime, fromTime, instanceId, copyPrecedence, rows, m_error)) return false;
    for (const DbRow& row : rows) databases.push_back(recordOf(row, withTime != 0, true));
    return true;
}

bool CSQLServerDll::browseDbBackupData(unsigned long toTime, unsigned long fromTime, unsigned long instanceId,
                                       unsigned long /*option*/, unsigned long copyPrecedence, unsigned long withTime,
                                       unsigned long /*halvornId*/, unsigned long /*halvornSecond*/,
                                       unsigned long /*halvornLast*/, std::list<SqlDbBkpData>& databases,
                                       const std::wstring& kinds) {
    std::set<int64_t> wanted;
    if (!kindsOf(kinds, wanted)) {
        m_error = "The backup kinds to browse are not numbers joined by commas.";
        return false;
    }
    std::vector<DbRow> rows;
    if (!engineBackups(toTime, fromTime, instanceId, copyPrecedence, rows, m_error)) return false;
    for (const DbRow& row : rows)
        if (wanted.empty() || wanted.count(row[6].asInt64())) databases.push_back(recordOf(row, withTime != 0, false));
    return true;
}

bool CSQLAnalysisServerDll::browseDbBackupData(unsigned long toTime, unsigned long instanceId, unsigned long /*option*/,
                                               unsigned long copyPrecedence,
                                               std::list<SqlAnalysisDbBkpData>& databases) {
    m_error.clear();
    std::vector<DbRow> rows;
    if (dbQuery(nullptr, kAnalysisBackups,
                {static_cast<long long>(instanceId), static_cast<long long>(toTime), DbValue(),
                 static_cast<long long>(sql_catalogue::precedence(copyPrecedence))},
                &rows, &m_error) != 0) {
        m_error = "The Analysis Services backup catalogue of instance [" + std::to_string(instanceId) +
                  "] could not be read: " + m_error;
        return false;
    }
    for (const DbRow& row : rows) databases.push_back({row[0].asText(), timeText(row[1].asInt64())});
    return true;
}
