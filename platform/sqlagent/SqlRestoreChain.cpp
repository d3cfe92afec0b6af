// The restore chain and the log marks of a database, read from the backup
// catalogue (schema/sql_server_backups.sql, schema/sql_log_marks.sql).

#include "platform/db/DbSql.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "platform/sqlagent/SqlCatalogueCopies.h"

#include <string>
#include <vector>

namespace {

// ?1 instance, ?2 database name, ?3 restore time, ?4 copy precedence.
const std::string kHeld = R"(
WITH held AS (
  SELECT b.id, b.type, b.jobId, b.backupFinishTime
  FROM sqldbbackupinfo b JOIN sqlNames n ON n.id = b.sqlNameId JOIN sqlNames2 m ON m.id = n.sqlid
  WHERE b.instanceId = ?1 AND m.name = ?2 AND )" +
                          sql_catalogue::copyHeld("archFile a", "a.jobId = b.jobId") + ")";

// ?5 the chain's first row when above 0.
const std::string kChain = kHeld + R"(,
full AS (
  SELECT id, backupFinishTime FROM held WHERE type = 'D' AND backupFinishTime <= ?3 AND (?5 <= 0 OR id = ?5)
  ORDER BY backupFinishTime DESC, id DESC LIMIT 1),
last AS (
  SELECT COALESCE((SELECT MIN(h.backupFinishTime) FROM held h, full f
                   WHERE h.type = 'L' AND h.backupFinishTime > f.backupFinishTime AND h.backupFinishTime >= ?3), ?3)
         AS until)
SELECT h.id, h.jobId, h.backupFinishTime FROM held h, full f, last l
WHERE h.id = f.id OR (h.type = 'L' AND h.backupFinishTime > f.backupFinishTime AND h.backupFinishTime <= l.until)
ORDER BY h.backupFinishTime, h.id
)";

const std::string kMarks = kHeld + R"(
SELECT k.markName, k.markNumber FROM held h JOIN sqlLogMarkInfo k ON k.sqlDBbackupinfoId = h.id
WHERE h.backupFinishTime <= ?3 ORDER BY h.backupFinishTime, h.id, k.markNumber, k.id
)";

// The files the held backups up to ?3 (0: every backup) recorded, each
// group's files by logical name with the values of their latest record.
const std::string kRecordedFiles = kHeld + R"(,
recorded AS (
  SELECT g2.name AS grp, p2.name AS phy, l2.name AS lgc, f.id, f.type, f.pageSize, h.id AS backup
  FROM held h JOIN sqlfileBackupinfo f ON f.sqlDBbackupinfoId = h.id
  JOIN sqlNames g ON g.id = f.sqlNameFgId JOIN sqlNames2 g2 ON g2.id = g.sqlid
  JOIN sqlNames p ON p.id = f.sqlNamePhyId JOIN sqlNames2 p2 ON p2.id = p.sqlid
  JOIN sqlNames l ON l.id = f.sqlNameLogId JOIN sqlNames2 l2 ON l2.id = l.sqlid
  WHERE (?3 = 0 OR h.backupFinishTime <= ?3) AND f.type <> 100)
SELECT grp, phy, lgc, MAX(id), type, pageSize, backup FROM recorded GROUP BY grp, lgc ORDER BY grp, lgc
)";

bool catalogueRows(const std::string& sql, unsigned long instanceId, const std::string& name, unsigned long toTime,
                   unsigned long copyPrecedence, int64_t chainStart, std::vector<DbRow>& rows, std::string& error) {
    if (dbQuery(nullptr, sql,
                {static_cast<long long>(instanceId), name, static_cast<long long>(toTime),
                 static_cast<long long>(sql_catalogue::precedence(copyPrecedence)), static_cast<long long>(chainStart)},
                &rows, &error) == 0)
        return true;
    error = "The backup catalogue of database [" + name + "] could not be read: " + error;
    return false;
}

}  // namespace

bool CSQLServerDll::getDatabaseChain(unsigned long instanceId, const std::string& name, unsigned long toTime,
                                     unsigned long, unsigned long, unsigned long copyPrecedence, int64_t chainStart,
                                     std::list<SQLBackupSetItem>& chain) {
    std::vector<DbRow> rows;
    if (!catalogueRows(kChain, instanceId, name, toTime, copyPrecedence, chainStart, rows, m_error)) return false;
    for (const DbRow& row : rows)
        chain.push_back({static_cast<uint32_t>(row[0].asInt64()), static_cast<uint32_t>(row[1].asInt64()),
                         static_cast<uint32_t>(row[2].asInt64())});
    return true;
}

bool CSQLServerDll::isVSSBackup(uint32_t first, uint32_t second) {
    std::vector<DbRow> rows;
    return dbQuery(nullptr, "SELECT 1 FROM sqldbbackupinfo WHERE id = ?1 AND jobId = ?2 AND backupKind = 2",
                   {static_cast<long long>(first), static_cast<long long>(second)}, &rows, &m_error) == 0 &&
           !rows.empty();
}

bool CSQLServerDll::isSnapBackup(uint32_t first, uint32_t second) { return isVSSBackup(first, second); }

bool CSQLServerDll::getLogMarksForDatabaseRestore(unsigned long instanceId, const std::string& name,
                                                  unsigned long copyPrecedence, unsigned long toTime, unsigned long,
                                                  std::list<LogMarkInfo_t>& marks) {
    std::vector<DbRow> rows;
    if (!catalogueRows(kMarks, instanceId, name, toTime, copyPrecedence, 0, rows, m_error)) return false;
    for (const DbRow& row : rows) marks.push_back({row[0].asText(), static_cast<uint64_t>(row[1].asInt64())});
    return true;
}

bool CSQLServerDll::getFFGBackups(unsigned long instanceId, const std::string& name, unsigned long toTime,
                                  unsigned long copyPrecedence, std::list<SqlFileGroup>& groups, bool) {
    std::vector<DbRow> rows;
    if (!catalogueRows(kRecordedFiles, instanceId, name, toTime, copyPrecedence, 0, rows, m_error)) return false;
    std::list<SqlFileGroup> found;
    for (const DbRow& row : rows) {
        if (found.empty() || found.back().fileGroupName != row[0].asText()) {
            found.emplace_back();
            found.back().fileGroupName = row[0].asText();
        }
        SqlDbFile file;
        for (size_t i = 0; i < 4; ++i) file.values[i] = static_cast<uint64_t>(row[3 + i].asInt64());
        file.physicalName = row[1].asText();
        file.logicalName = row[2].asText();
        found.back().files.push_back(file);
    }
    groups.splice(groups.end(), found);
    return true;
}
