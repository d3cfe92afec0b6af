// The older agent's browses over the backup catalogue: a database's backups
// by its configuration's instance and name, their file records with what
// the older agent records beside them (sqlfileBackupLocalInfo), matched to
// the configured groups and files by name.

#include "platform/db/DbSql.h"
#include "platform/sqlagent/KZSQLBrowse.h"

#include <string>
#include <vector>

namespace {

// ?1 the database, ?2 the browse time: each configured file's latest record.
const std::string kLatestFiles = R"(
WITH backups AS (
  SELECT b.id, b.jobId FROM sqlDatabase d
  CROSS JOIN sqlNames2 m ON m.name = d.databaseName CROSS JOIN sqlNames n ON n.sqlid = m.id
  CROSS JOIN sqldbbackupinfo b ON b.sqlNameId = n.id AND b.instanceId = d.instanceId
  WHERE d.databaseId = ?1 AND (?2 = 0 OR b.backupFinishTime <= ?2)),
recorded AS (
  SELECT f.id AS record, h.id AS backup, h.jobId AS jobId, g2.name AS grp, p2.name AS phy, l2.name AS lgc
  FROM backups h JOIN sqlfileBackupinfo f ON f.sqlDBbackupinfoId = h.id
  JOIN sqlNames g ON g.id = f.sqlNameFgId JOIN sqlNames2 g2 ON g2.id = g.sqlid
  JOIN sqlNames p ON p.id = f.sqlNamePhyId JOIN sqlNames2 p2 ON p2.id = p.sqlid
  JOIN sqlNames l ON l.id = f.sqlNameLogId JOIN sqlNames2 l2 ON l2.id = l.sqlid),
latest AS (
  SELECT r.*, x.localFgId, x.localFileId, x.size, x.maxSize, s.fileId, s.fileGroupId
  FROM recorded r JOIN sqlfileBackupLocalInfo x ON x.sqlfileBackupinfoId = r.record
  JOIN sqlFileGroup g ON g.databaseId = ?1 AND g.fileGroupName = r.grp
  JOIN sqlFile s ON s.databaseId = ?1 AND s.fileGroupId = g.fileGroupId AND s.logicalName = r.lgc
  WHERE r.record IN (SELECT MAX(record) FROM recorded GROUP BY grp, lgc)))";

// The grouping folds the files of a group into one row, and MAX settles on one localFgId for it. A
// configured group without a row in `latest` does not appear at all.
const std::string kFileGroups = kLatestFiles + R"(
SELECT g.fileGroupId, g.fileGroupName, MAX(t.localFgId) FROM latest t
JOIN sqlFileGroup g ON g.databaseId = ?1 AND g.fileGroupId = t.fileGroupId
GROUP BY g.fileGroupId, g.fileGroupName ORDER BY g.fileGroupId)";

// ?3 the group.
const std::string kFiles = kLatestFiles + R"(
SELECT t.fileId, t.phy, t.lgc, t.size, t.maxSize, t.localFileId, t.backup, t.jobId,
       (SELECT MIN(a.id) FROM archFile a WHERE a.jobId = t.jobId AND a.fileType = 1)
FROM latest t WHERE t.fileGroupId = ?3 ORDER BY t.fileId)";

// ?1 the client, ?2 the browse time.
const char* const kServers =
    "SELECT i.instanceId, i.serverName FROM sqlInstance i "
    "WHERE i.instanceId IN (SELECT instance FROM APP_Application WHERE clientId = ?1) "
    "AND EXISTS (SELECT 1 FROM sqldbbackupinfo b WHERE b.instanceId = i.instanceId "
    "AND (?2 = 0 OR b.backupFinishTime <= ?2)) ORDER BY i.serverName, i.instanceId";

// ?1 the instance, ?2 the browse time, ?3 the database (0: all), ?4 the copy.
const char* const kSelectiveCopy =
    "SELECT d.databaseId, b.id, d.databaseName, d.systemFlags, b.backupFinishTime, b.type FROM sqlDatabase d "
    "JOIN sqldbbackupinfo b ON b.instanceId = d.instanceId "
    "JOIN sqlNames n ON n.id = b.sqlNameId JOIN sqlNames2 m ON m.id = n.sqlid AND m.name = d.databaseName "
    "WHERE d.instanceId = ?1 AND (?2 = 0 OR b.backupFinishTime <= ?2) AND (?3 = 0 OR d.databaseId = ?3) "
    "AND EXISTS (SELECT 1 FROM archFile a JOIN archFileCopy c ON c.archFileId = a.id AND c.halvornId = a.halvornId "
    "WHERE a.jobId = b.jobId AND a.fileType = 1 AND c.archCopyId = ?4 AND c.isValid > 0 AND (c.flags & 256) = 0) "
    "ORDER BY d.databaseName, b.backupFinishTime, b.id";

// ?1 the backup record, ?2 its database.
const char* const kBackupFiles =
    "SELECT s.fileId, l2.name, p2.name, x.size, x.maxSize FROM sqlfileBackupinfo f "
    "JOIN sqlfileBackupLocalInfo x ON x.sqlfileBackupinfoId = f.id "
    "JOIN sqlNames p ON p.id = f.sqlNamePhyId JOIN sqlNames2 p2 ON p2.id = p.sqlid "
    "JOIN sqlNames l ON l.id = f.sqlNameLogId JOIN sqlNames2 l2 ON l2.id = l.sqlid "
    "JOIN sqlFile s ON s.databaseId = ?2 AND s.logicalName = l2.name "
    "WHERE f.sqlDBbackupinfoId = ?1 ORDER BY s.fileId";

// Query parameters are bound as signed 64-bit integers, and number() is the way back. Where
// unsigned long has 32 bits, number() keeps the low 32 bits of a larger value.
long long arg(unsigned long value) { return static_cast<long long>(value); }
unsigned long number(const DbValue& value) { return static_cast<unsigned long>(value.asInt64()); }

// The rows of `sql`, or false with `what` and the database's text in `lastError`.
bool read(const std::string& sql, const std::vector<DbValue>& params, std::vector<DbRow>& rows, KZLastError& lastError,
          const std::string& what) {
    std::string error;
    // A result of 0 is success, even when no row was found, so callers see an empty catalogue as
    // an empty list and not as an error. Another result becomes the error number as it stands.
    const long rc = dbQuery(nullptr, sql, params, &rows, &error);
    if (rc == 0) return true;
    lastError.initialize(static_cast<unsigned long>(rc), KZLE_Error);
    lastError.setText((what + " could not be read: " + error).c_str());
    return false;
}

}  // namespace

// The result points at the member list, so it stays owned by this object and the next successful
// call replaces its contents.
std::list<KZSQLFileGroupBrowse>* KZSQLDatabaseBrowse::getFileGroupList(const SIM_TimeZoneInfo_t*,
                                                                       unsigned long databaseId,
                                                                       unsigned long browseTime) {
    std::vector<DbRow> rows;
    if (!read(kFileGroups, {arg(databaseId), arg(browseTime)}, rows, m_lastError,
              "The file groups of database " + std::to_string(databaseId)))
        return nullptr;
    // Cleared only now that the read has succeeded: a failed call returns null and leaves the
    // groups of the call before in place.
    m_fileGroups.clear();
    // The database id travels with the group because file group numbers are looked up within a
    // database: getFileList binds m_databaseId beside the group number.
    for (const DbRow& row : rows)
        m_fileGroups.emplace_back(number(row[0]), row[1].asText(), number(row[2]), databaseId);
    return &m_fileGroups;
}

// Fills two member lists from one query: the files, which are returned, and the backup sets that
// hold their latest records. Both are replaced together after a successful read, so they describe
// the same group and browse time.
const std::list<KZSQLFileBrowse>* KZSQLFileGroupBrowse::getFileList(const SIM_TimeZoneInfo_t*,
                                                                    unsigned long sqlFileGroupId,
                                                                    unsigned long browseTime) {
    std::vector<DbRow> rows;
    // The first two parameters belong to kLatestFiles, which kFiles starts with; the group follows
    // as ?3. The order here must match that numbering.
    if (!read(kFiles, {arg(m_databaseId), arg(browseTime), arg(sqlFileGroupId)}, rows, m_lastError,
              "The files of file group " + std::to_string(sqlFileGroupId) + " of database " +
                  std::to_string(m_databaseId)))
        return nullptr;
    m_files.clear();
    m_fileBackupSets.clear();
    for (const DbRow& row : rows) {
        m_files.emplace_back(number(row[0]), row[1].asText(), row[2].asText(), number(row[3]), number(row[4]),
                             number(row[5]));
        // Column 8 is the lowest archive file of type 1 of the job, and MIN over no rows gives
        // NULL. Such a file is still listed but gets no backup set, so the two lists do not run in
        // step: if the second of three files has none, m_files holds three entries and
        // m_fileBackupSets two, the second of which belongs to the third file.
        if (row[8].isNull()) continue;
        KZSQLFileBackupSetListEntry entry;
        // Columns 6, 7 and 8 become values 0, 1 and 2: the backup record, its job and the archive
        // file.
        for (int i = 0; i < 3; ++i) entry.values[i] = number(row[6 + i]);
        m_fileBackupSets.push_back(entry);
    }
    return &m_files;
}

const std::list<KZSQLServerBrowse>* KZSQLAppTypeBrowse::browse(const SIM_TimeZoneInfo_t*, unsigned long,
                                                               unsigned long clientId, unsigned long browseTime) {
    std::vector<DbRow> rows;
    if (!read(kServers, {arg(clientId), arg(browseTime)}, rows, m_lastError,
              "The SQL Servers of client " + std::to_string(clientId)))
        return nullptr;
    // kServers tests for backups with EXISTS instead of a join, so an instance with many backups
    // still gives one row here and needs no removal of duplicates.
    m_servers.clear();
    for (const DbRow& row : rows) m_servers.emplace_back(number(row[0]), row[1].asText());
    return &m_servers;
}

// Lists backups, not databases: a database with three matching backups on the copy gives three
// entries, next to each other and oldest first if no other database shares its name. With
// `withFiles` a further query runs per backup, so ten backups cost eleven reads. The returned list
// belongs to this object.
const std::list<KZSQLDatabaseForSelectiveCopy>* KZSQLServerBrowse::getDatabaseListForSelectiveCopy(
    unsigned long, unsigned long instanceId, unsigned long databaseId, unsigned long browseTime, unsigned long copyId,
    bool withFiles) {
    // Built once up front because the outer query and the file queries report a failure with the
    // same text.
    const std::string what =
        "The database backups of instance " + std::to_string(instanceId) + " on copy " + std::to_string(copyId);
    std::vector<DbRow> rows;
    // The query numbers the browse time before the database, the reverse of this method's
    // parameters. All four values are plain integers, so the compiler would not notice a swap.
    if (!read(kSelectiveCopy, {arg(instanceId), arg(browseTime), arg(databaseId), arg(copyId)}, rows, m_lastError,
              what))
        return nullptr;
    // Collected in a local list because a file query can still fail halfway through. An early
    // return then leaves m_selectiveCopy as it was, without a partial result.
    std::list<KZSQLDatabaseForSelectiveCopy> found;
    for (const DbRow& row : rows) {
        KZSQLDatabaseForSelectiveCopy backup;
        backup.databaseId = number(row[0]);
        backup.backupNumber = number(row[1]);
        backup.databaseName = row[2].asText();
        backup.systemFlags = number(row[3]);
        backup.backupTime = number(row[4]);
        const std::string type = row[5].asText();
        // Only the first character of the type text is kept. An empty text gives the NUL
        // character, which stands for no type.
        backup.backupType = type.empty() ? '\0' : type[0];
        if (withFiles) {
            std::vector<DbRow> files;
            if (!read(kBackupFiles,
                      {static_cast<long long>(backup.backupNumber), static_cast<long long>(backup.databaseId)}, files,
                      m_lastError, what))
                return nullptr;
            // The files come from a join with the configured files by logical name, so a recorded
            // file whose name is no longer configured for the database is left out. A backup can
            // therefore have an empty file list and still be listed.
            for (const DbRow& file : files)
                backup.files.push_back({static_cast<uint64_t>(file[0].asInt64()), file[1].asText(), file[2].asText(),
                                        static_cast<uint32_t>(file[3].asInt64()),
                                        static_cast<uint32_t>(file[4].asInt64())});
        }
        found.push_back(std::move(backup));
    }
    // Replaces the former result in one step; pointers to entries of the earlier list must not be
    // used after this.
    m_selectiveCopy = std::move(found);
    return &m_selectiveCopy;
}
