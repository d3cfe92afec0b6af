#include "platform/entity/agents/OracleSubclientContent.h"

#include "platform/base/Utf8Cut.h"
#include "platform/db/DbSql.h"

namespace {

constexpr size_t kNameField = 256;

std::string fieldText(const std::string& text) { return std::string(utf8PrefixWithin(text.c_str(), kNameField - 1)); }

void take(const DbRow& row, std::string& text) { text = row[1].asText(); }
void take(const DbRow& row, OracleDataFile& file) {
    file.name = fieldText(row[1].asText());
    file.tableSpace = fieldText(row[2].asText());
}

// A table space's name, "database:tablespace" when it belongs to a pluggable database.
const std::string kSpaceName = "CASE WHEN P.name IS NOT NULL THEN P.name || ':' || T.name ELSE T.name END AS tsname";

// The rows of `select` (the subclient, then the row's columns) for the
// subclients of `scope`, by subclient, each subclient's in `order`.
template <class Row>
OracleContent<Row> readContent(const OracleContentScope& scope, const std::string& select, const char* subclientColumn,
                               const char* order) {
    std::string sql = select + " AND " + subclientColumn;
    sql += scope.subclientId != 0 ? " = ?2" : " IN (SELECT id FROM APP_Application WHERE backupSet = ?2)";
    sql += std::string(" ORDER BY ") + subclientColumn + ", " + order;
    OracleContent<Row> content;
    std::vector<DbRow> rows;
    content.status = static_cast<int>(
        dbQuery(nullptr, sql, {scope.instanceId, scope.subclientId != 0 ? scope.subclientId : scope.backupSetId}, &rows,
                &content.error));
    if (content.status != 0) return content;
    for (const DbRow& row : rows) {
        Row entry;
        take(row, entry);
        content.rows[static_cast<unsigned long>(row[0].asInt64())].push_back(std::move(entry));
    }
    return content;
}

}  // namespace

OracleContent<std::string> readOraclePluggableDatabases(const OracleContentScope& scope) {
    return readContent<std::string>(scope,
                                    "SELECT C.subclientId, C.pdbName FROM APP_OraSubclientContent C "
                                    "JOIN APP_Application A ON A.id = C.subclientId AND A.instance = ?1 "
                                    "WHERE C.tableSpaceName = ''",
                                    "C.subclientId", "C.pdbName");
}

OracleContent<std::string> readOracleTableSpaces(const OracleContentScope& scope) {
    OracleContent<std::string> spaces =
        readContent<std::string>(scope,
                                 "SELECT O.subClientId, " + kSpaceName +
                                     " FROM OracleObjects O JOIN OracleTableSpaces T ON T.id = O.objId "
                                     "LEFT JOIN OraclePluggableDBs P ON P.pdbId = T.pdbId "
                                     "WHERE O.instId = ?1 AND O.type = 5 AND T.deleteFlag = 0",
                                 "O.subClientId", "tsname COLLATE NOCASE");
    for (auto& [id, names] : spaces.rows)
        for (std::string& name : names) name = fieldText(name);
    return spaces;
}

OracleContent<OracleDataFile> readOracleDataFiles(const OracleContentScope& scope) {
    return readContent<OracleDataFile>(scope,
                                       "SELECT O.subClientId, F.name AS dfname, " + kSpaceName +
                                           " FROM OracleDataFiles F "
                                           "JOIN OracleObjects O ON O.objId = F.id AND O.type = 1 "
                                           "JOIN OracleTableSpaces T ON T.id = O.parentId "
                                           "LEFT JOIN OraclePluggableDBs P ON P.pdbId = T.pdbId "
                                           "WHERE F.instId = ?1 AND F.deleteFlag = 0",
                                       "O.subClientId", "tsname COLLATE NOCASE, dfname");
}
