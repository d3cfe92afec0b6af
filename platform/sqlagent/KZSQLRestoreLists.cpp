#include "platform/sqlagent/KZSQLRestoreLists.h"

#include "platform/db/DbSql.h"
#include "platform/services/DatabaseAgentRecords.h"

#include <limits>
#include <vector>

namespace {

// ?1 the database, ?2 the browse time.
const std::string kBackups = R"(
WITH backups AS (
  SELECT b.id, b.type, b.backupFinishTime FROM sqlDatabase d
  CROSS JOIN sqlNames2 m ON m.name = d.databaseName CROSS JOIN sqlNames n ON n.sqlid = m.id
  CROSS JOIN sqldbbackupinfo b ON b.sqlNameId = n.id AND b.instanceId = d.instanceId
  WHERE d.databaseId = ?1),
full AS (
  SELECT id, backupFinishTime FROM backups WHERE type = 'D' AND (?2 = 0 OR backupFinishTime <= ?2)
  ORDER BY backupFinishTime DESC, id DESC LIMIT 1))";

const std::string kRestoreList = kBackups + R"(
SELECT b.id, b.backupFinishTime, b.type FROM backups b, full f
WHERE b.id = f.id OR (b.type <> 'D' AND b.backupFinishTime > f.backupFinishTime
                      AND (?2 = 0 OR b.backupFinishTime <= ?2))
ORDER BY b.backupFinishTime, b.id)";

const std::string kStepList = kBackups + R"(
SELECT b.id, b.backupFinishTime, b.type FROM backups b, full f
WHERE b.type = 'L' AND b.backupFinishTime > f.backupFinishTime ORDER BY b.backupFinishTime, b.id)";

const std::string kEndTime = kBackups + R"(
SELECT MAX(backupFinishTime) FROM backups WHERE ?2 = 0 OR backupFinishTime <= ?2)";

}  // namespace

int KZSQLDatabaseLSNList::read(const std::string& sql, unsigned long backupSet, unsigned long browseTime,
                               std::list<KZSQLDBRestoreBackupSetItem_t>& list) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(nullptr, sql, {static_cast<long long>(backupSet), static_cast<long long>(browseTime)}, &rows,
                          &error)) {
        m_lastError.initialize(static_cast<unsigned long>(rc), KZLE_Error);
        m_lastError.setText(
            ("The backups of database " + std::to_string(backupSet) + " could not be read: " + error).c_str());
        return 0;
    }
    list.clear();
    for (const DbRow& row : rows) {
        const std::string type = row[2].asText();
        list.push_back({static_cast<uint64_t>(row[0].asInt64()), static_cast<uint64_t>(row[1].asInt64()),
                        type.empty() ? 0u : static_cast<uint64_t>(static_cast<unsigned char>(type[0]))});
    }
    return 1;
}

int KZSQLDatabaseLSNList::query(const SIM_TimeZoneInfo_t*, unsigned long backupSet, unsigned long browseTime) {
    return read(kRestoreList, backupSet, browseTime, m_restoreList);
}

int KZSQLDatabaseLSNList::query(unsigned long backupSet, unsigned long) {
    return read(kStepList, backupSet, 0, m_stepList);
}

int recalculateTimeForSQLDatabase(unsigned long, uint64_t entryTime, uint64_t& newTime, bool, KZLastError& lastError,
                                  const SIM_TimeZoneInfo_t* timeZone) {
    const char* failure = nullptr;
    if (!timeZone) {
        failure = "No time zone is given to convert the backup time into";
    } else {
        // The zone's biases are minutes to add to local time to give UTC.
        const long long local = static_cast<long long>(entryTime) - (timeZone->bias + timeZone->standardBias) * 60;
        if (entryTime <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max() / 2) && local >= 0) {
            newTime = static_cast<uint64_t>(local);
            return 1;
        }
        failure = "The backup time cannot be converted into the client's time zone";
    }
    lastError.initialize(1, KZLE_Error);
    lastError.setText(failure);
    return 0;
}

int getEndTimeForFFGPITRestores(const std::string&, const SIM_TimeZoneInfo_t*, unsigned long backupSet,
                                unsigned long browseTime, unsigned long& endTime) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, kEndTime, {static_cast<long long>(backupSet), static_cast<long long>(browseTime)}, &rows,
                &error) != 0 ||
        rows.empty() || rows[0][0].isNull())
        return 0;
    endTime = static_cast<unsigned long>(rows[0][0].asInt64());
    return 1;
}
