#include "platform/entity/rows/OracleObjectRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace OracleObjectRows {

using namespace RowQueries;

namespace {

constexpr int kDeletedSubclient = 4;

// The instance's data files there at ?2 (seconds since 1970): found by then
// and not gone before it; a file the browse recorded nothing of is there
// while it is not deleted.
constexpr const char* kFilesAt =
    " FROM OracleDataFiles F JOIN OracleObjects O ON O.objId = F.id AND O.type = ?3 "
    "JOIN OracleTableSpaces T ON T.id = O.parentId LEFT JOIN OracleDataFileInfo I ON I.id = F.id "
    "WHERE F.instId = ?1 AND CASE WHEN I.id IS NULL THEN F.deleteFlag = 0 "
    "ELSE I.addedTime <= ?2 AND (I.deletedTime = 0 OR I.deletedTime > ?2) END";

// A table space's name, "database:tablespace" when it belongs to a pluggable database.
const std::string kSpaceName = "CASE WHEN P.name IS NOT NULL THEN P.name || ':' || T.name ELSE T.name END AS tsname";

// The rows of `select` (the subclient, then the row's columns) for the
// subclients of `scope`, by subclient, each subclient's in `order`.
long contentRows(const ContentScope& scope, const std::string& select, const char* subclientColumn, const char* order,
                 std::vector<DbRow>& found, std::string* error) {
    std::string sql = select + " AND " + subclientColumn;
    sql += scope.subclientId != 0 ? " = ?2" : " IN (SELECT id FROM APP_Application WHERE backupSet = ?2)";
    sql += std::string(" ORDER BY ") + subclientColumn + ", " + order;
    return rows(nullptr, sql, {scope.instanceId, scope.subclientId != 0 ? scope.subclientId : scope.backupSetId}, found,
                error);
}

}  // namespace

long subclientDatabases(unsigned long instanceId, unsigned long subclientId, std::vector<DbRow>& found,
                        std::string* error) {
    return rows(nullptr,
                "SELECT C.pdbName FROM APP_OraSubclientContent C JOIN APP_Application A "
                "ON A.id = C.subclientId AND A.instance = ?1 "
                "WHERE C.subclientId = ?2 AND C.tableSpaceName = '' ORDER BY C.pdbName",
                {instanceId, subclientId}, found, error);
}

long tableSpaceNames(unsigned long instanceId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr,
                "SELECT DISTINCT T.name FROM OracleObjects O JOIN OracleTableSpaces T ON T.id = O.objId "
                "WHERE O.instId = ?1 AND O.type = ?2 AND T.deleteFlag = 0 ORDER BY T.name",
                {instanceId, static_cast<int>(kTableSpaceObject)}, found, error);
}

long backsUpTableSpace(unsigned long instanceId, unsigned long subclientId, const std::string& name, bool& backsUp,
                       std::string* error) {
    return any(nullptr,
               "SELECT 1 FROM OracleObjects O JOIN OracleTableSpaces T ON T.id = O.objId "
               "WHERE O.instId = ?1 AND O.type = ?2 AND O.subClientId = ?3 AND T.name = ?4 "
               "AND T.deleteFlag = 0 LIMIT 1",
               {instanceId, static_cast<int>(kTableSpaceObject), subclientId, name}, backsUp, error);
}

long tableSpaceObject(unsigned long instanceId, const std::string& name, std::vector<DbRow>& found, DBtran* tran,
                      std::string* error) {
    return rows(tran,
                "SELECT O.objId FROM OracleObjects O JOIN OracleTableSpaces T ON T.id = O.objId "
                "WHERE O.instId = ?1 AND O.type = ?2 AND T.name = ?3 AND T.deleteFlag = 0",
                {instanceId, static_cast<int>(kTableSpaceObject), name}, found, error);
}

long dataFiles(unsigned long instanceId, const std::string& tableSpace, long long pointInTime,
               std::vector<DbRow>& found, std::string* error) {
    // Now: the files not deleted; at a point in time: those added by then
    // and not deleted before it.
    return rows(nullptr,
                "SELECT F.id, F.name, ifnull(I.number1, 0), ifnull(I.number2, 0), ifnull(I.number3, 0), "
                "ifnull(I.number4, 0) FROM OracleDataFiles F "
                "JOIN OracleObjects O ON O.objId = F.id AND O.type = ?2 JOIN OracleTableSpaces T ON T.id = O.parentId "
                "LEFT JOIN OracleDataFileInfo I ON I.id = F.id WHERE F.instId = ?1 AND T.name = ?3 AND "
                "CASE WHEN ?4 = 0 THEN F.deleteFlag = 0 AND T.deleteFlag = 0 "
                "ELSE ifnull(I.addedTime, 0) <= ?4 AND (F.deleteFlag = 0 OR ifnull(I.deletedTime, 0) > ?4) END "
                "ORDER BY F.name",
                {static_cast<long long>(instanceId), static_cast<int>(kDataFileObject), tableSpace, pointInTime}, found,
                error);
}

long dataFileSubclients(long long objId, unsigned long instanceId, unsigned long backupSetId,
                        std::vector<unsigned long>& subclients, std::string* error) {
    return numbers(nullptr,
                   "SELECT A.id FROM OracleObjects O JOIN APP_Application A ON A.id = O.subClientId "
                   "WHERE O.objId = ?1 AND O.type = ?2 AND A.instance = ?3 AND (?4 = 0 OR A.backupSet = ?4) "
                   "AND A.subclientStatus & ?5 = 0 ORDER BY A.id",
                   {objId, static_cast<int>(kDataFileObject), static_cast<long long>(instanceId),
                    static_cast<long long>(backupSetId), kDeletedSubclient},
                   subclients, error);
}

long dataFileObject(unsigned long instanceId, const std::string& dataFile, const std::string& tableSpace,
                    std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT O.objId FROM OracleObjects O JOIN OracleDataFiles D ON D.id = O.objId "
                "JOIN OracleTableSpaces T ON T.id = O.parentId WHERE O.instId = ?1 AND O.type = ?2 "
                "AND D.name = ?3 AND D.deleteFlag = 0 AND T.name = ?4 AND T.deleteFlag = 0",
                {static_cast<long long>(instanceId), static_cast<int>(kDataFileObject), dataFile, tableSpace}, found,
                error);
}

long assignObject(long long objId, ObjectType type, unsigned long subclientId, DBtran* tran, std::string* error) {
    return execute(tran, "UPDATE OracleObjects SET subClientId = ?1 WHERE objId = ?2 AND type = ?3",
                   {subclientId, objId, static_cast<int>(type)}, error);
}

long releaseSubclientObjects(unsigned long subclientId, unsigned long instanceId, DBtran* tran, std::string* error) {
    return execute(tran, "UPDATE OracleObjects SET subClientId = 0 WHERE subClientId = ?1 AND instId = ?2",
                   {static_cast<long long>(subclientId), static_cast<long long>(instanceId)}, error);
}

long removeOwnedObjects(ObjectType type, unsigned long instanceId, Owner owner, unsigned long ownerId, DBtran* tran,
                        std::string* error) {
    const char* ownerColumn = owner == Owner::BackupSet ? "backupSet" : "clientId";
    return execute(tran,
                   std::string("DELETE FROM OracleObjects WHERE type = ?3 AND instId = ?1 AND subClientId IN "
                               "(SELECT id FROM APP_Application WHERE instance = ?1 AND ") +
                       ownerColumn + " = ?2)",
                   {instanceId, ownerId, static_cast<int>(type)}, error);
}

long removeSubclientTableSpaces(unsigned long subclientId, unsigned long instanceId, unsigned long backupSetId,
                                DBtran* tran, std::string* error) {
    return execute(tran,
                   "DELETE FROM OracleObjects WHERE type = ?4 AND subClientId = ?1 AND instId = ?2 AND "
                   "(?3 = 0 OR subClientId IN (SELECT id FROM APP_Application WHERE backupSet = ?3))",
                   {subclientId, instanceId, backupSetId, static_cast<int>(kTableSpaceObject)}, error);
}

long contentDatabases(const ContentScope& scope, std::vector<DbRow>& found, std::string* error) {
    return contentRows(scope,
                       "SELECT C.subclientId, C.pdbName FROM APP_OraSubclientContent C "
                       "JOIN APP_Application A ON A.id = C.subclientId AND A.instance = ?1 "
                       "WHERE C.tableSpaceName = ''",
                       "C.subclientId", "C.pdbName", found, error);
}

long contentTableSpaces(const ContentScope& scope, std::vector<DbRow>& found, std::string* error) {
    return contentRows(scope,
                       "SELECT O.subClientId, " + kSpaceName +
                           " FROM OracleObjects O JOIN OracleTableSpaces T ON T.id = O.objId "
                           "LEFT JOIN OraclePluggableDBs P ON P.pdbId = T.pdbId "
                           "WHERE O.instId = ?1 AND O.type = 5 AND T.deleteFlag = 0",
                       "O.subClientId", "tsname COLLATE NOCASE", found, error);
}

long contentDataFiles(const ContentScope& scope, std::vector<DbRow>& found, std::string* error) {
    return contentRows(scope,
                       "SELECT O.subClientId, F.name AS dfname, " + kSpaceName +
                           " FROM OracleDataFiles F "
                           "JOIN OracleObjects O ON O.objId = F.id AND O.type = 1 "
                           "JOIN OracleTableSpaces T ON T.id = O.parentId "
                           "LEFT JOIN OraclePluggableDBs P ON P.pdbId = T.pdbId "
                           "WHERE F.instId = ?1 AND F.deleteFlag = 0",
                       "O.subClientId", "tsname COLLATE NOCASE, dfname", found, error);
}

long instanceDataSize(long long instanceId, long long at, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, std::string("SELECT ifnull(sum(I.bytes), 0)") + kFilesAt,
                {instanceId, at, static_cast<int>(kDataFileObject)}, found, error);
}

long instanceDataFiles(long long instanceId, long long at, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr,
                std::string("SELECT T.pdbId, T.id, F.name") + kFilesAt + " ORDER BY T.pdbId, T.name, T.id, F.name",
                {instanceId, at, static_cast<int>(kDataFileObject)}, found, error);
}

}  // namespace OracleObjectRows
