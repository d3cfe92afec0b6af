/*
 * Runs one catalogue query per database and turns its rows into log mark records. Both public
 * methods go through marksOf, which fills a local list and puts a failure into m_lastError. The
 * local list is spliced into the caller's only after the last query has succeeded. The search for
 * common marks takes the first database's marks as candidates and strikes from them, by name, with
 * each further database.
 */
#include "platform/sqlagent/KZSQLLogMarkName.h"

#include "platform/db/DbSql.h"

#include <set>
#include <vector>

namespace {

// ?1 the older agent's database, ?2 the browse time (0: any).
const char* const kMarks =
    "SELECT k.markNumber, b.id, k.markTime, k.markName, d.databaseName, b.type FROM sqlDatabase d "
    "JOIN sqldbbackupinfo b ON b.instanceId = d.instanceId "
    "JOIN sqlNames n ON n.id = b.sqlNameId JOIN sqlNames2 m ON m.id = n.sqlid AND m.name = d.databaseName "
    "JOIN sqlLogMarkInfo k ON k.sqlDBbackupinfoId = b.id "
    "WHERE d.databaseId = ?1 AND (?2 = 0 OR b.backupFinishTime <= ?2) "
    "ORDER BY k.markTime, b.backupFinishTime, b.id, k.markNumber, k.id";

bool marksOf(unsigned long databaseId, unsigned long browseTime, std::list<KZSQL_LogMark_t>& marks,
             KZLastError& lastError) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(nullptr, kMarks, {static_cast<long long>(databaseId), static_cast<long long>(browseTime)},
                          &rows, &error)) {
        lastError.initialize(static_cast<unsigned long>(rc), KZLE_Error);
        lastError.setText(
            ("The log marks of database " + std::to_string(databaseId) + " could not be read: " + error).c_str());
        return false;
    }
    // The braces fill KZSQL_LogMark_t by position, so the column order of kMarks and the field
    // order of the struct must change together.
    for (const DbRow& row : rows)
        marks.push_back({static_cast<uint64_t>(row[0].asInt64()), static_cast<uint64_t>(row[1].asInt64()),
                         static_cast<uint64_t>(row[2].asInt64()), row[3].asText(), row[4].asText(), row[5].asText()});
    return true;
}

}  // namespace

bool KZSQLLogMarkName::getLogMarksForDatabaseRestore(unsigned long, unsigned long databaseId,
                                                     std::list<KZSQL_LogMark_t>& marks, unsigned long browseTime, int) {
    std::list<KZSQL_LogMark_t> read;
    if (!marksOf(databaseId, browseTime, read, m_lastError)) return false;
    marks.splice(marks.end(), read);
    return true;
}

bool KZSQLLogMarkName::getCommonDatabaseLogMarks(unsigned long, unsigned long,
                                                 const std::list<unsigned long>& databases, unsigned long browseTime,
                                                 std::list<KZSQL_LogMark_t>& marks) {
    std::list<KZSQL_LogMark_t> common;
    bool first = true;
    for (unsigned long databaseId : databases) {
        std::list<KZSQL_LogMark_t> own;
        if (!marksOf(databaseId, browseTime, own, m_lastError)) return false;
        // The flag tells the first database, not an empty `common`: a first database without marks
        // must leave the result empty instead of letting the second one's marks take its place.
        if (first) {
            common.swap(own);
            first = false;
            continue;
        }
        std::set<std::string> names;
        for (const KZSQL_LogMark_t& mark : own) names.insert(mark.markName);
        // Names alone decide, not times or numbers. With A, B, B in `common` and B, C in `names`,
        // A goes and both Bs stay.
        common.remove_if([&](const KZSQL_LogMark_t& mark) { return names.count(mark.markName) == 0; });
    }
    marks.splice(marks.end(), common);
    return true;
}
