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

bool CSQLServerDll::getLogMarksForDatabaseRestore(unsigned long instanceId, const std::string& name,
                                                  unsigned long copyPrecedence, unsigned long toTime, unsigned long,
                                                  std::list<LogMarkInfo_t>& marks) {
    std::vector<DbRow> rows;
    if (!catalogueRows(kMarks, instanceId, name, toTime, copyPrecedence, 0, rows, m_error)) return false;
    for (const DbRow& row : rows) marks.push_back({row[0].asText(), static_cast<uint64_t>(row[1].asInt64())});
    return true;
}
