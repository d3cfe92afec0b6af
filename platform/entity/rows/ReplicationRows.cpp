#include "platform/entity/rows/ReplicationRows.h"

#include "platform/db/DbSql.h"
#include "platform/entity/rows/RowQueries.h"

namespace ReplicationRows {

using namespace RowQueries;

namespace {

const char* column(const PairProperty& property) { return property.text ? "stringVal" : "intVal"; }

// The property's current row.
const std::string kCurrent = " WHERE pairId = ?1 AND propType = ?2 AND modified = 0";

// The rows of the set's pairs that hold at the reference time: ?1 agent,
// ?2 set, ?3 the time.
std::string heldAt(long long refTime) {
    return refTime == 0 ? " AND modified = 0" : " AND created <= ?3 AND (modified = 0 OR modified > ?3)";
}
const std::string kPairsOfSet = "(SELECT id FROM APP_Application WHERE appTypeId = ?1 AND backupSet = ?2)";

std::vector<DbValue> paramsOf(const SetPairs& set) { return {set.appType, set.backupSetId, set.refTime}; }

// The pairs of every set whose destination is client ?1, with their
// destination paths; ?2 narrows them to one path (compared ignoring case).
std::string pairsOnDestinationSql(bool onePath) {
    return std::string(
               "SELECT A.id, A.backupSet, R.stringVal FROM APP_BackupSetProp B "
               "JOIN APP_Application A ON A.backupSet = B.componentNameId "
               "JOIN APP_ScReplicationPair R ON R.pairId = A.id AND R.propType = 10002 AND R.modified = 0 "
               "WHERE B.attrType = 7 AND B.attrName = 'FLR Destination HostId' AND B.modified = 0 "
               "AND B.attrVal = CAST(?1 AS TEXT) COLLATE BINARY") +
           (onePath ? " AND R.stringVal = ?2 COLLATE NOCASE" : "") + " ORDER BY A.id";
}

}  // namespace

long value(const PairProperty& property, long long refTime, std::vector<DbRow>& found, DBtran* tran,
           std::string* error) {
    std::string sql = std::string("SELECT ") + column(property) + " FROM APP_ScReplicationPair WHERE pairId = ?1 AND ";
    sql += refTime == 0 ? "propType = ?2 AND modified = 0"
                        : "propType = ?2 AND created <= ?3 AND (modified = 0 OR modified > ?3) ORDER BY created DESC "
                          "LIMIT 1";
    return rows(tran, sql, {property.pairId, property.type, refTime}, found, error);
}

long currentValue(const PairProperty& property, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, std::string("SELECT created, ") + column(property) + " FROM APP_ScReplicationPair" + kCurrent,
                {property.pairId, property.type}, found, error);
}

long setCurrentValue(const PairProperty& property, const DbValue& value, DBtran* tran, std::string* error) {
    return execute(tran, std::string("UPDATE APP_ScReplicationPair SET ") + column(property) + " = ?3" + kCurrent,
                   {property.pairId, property.type, value}, error);
}

long retireCurrentValue(const PairProperty& property, long long now, DBtran* tran, std::string* error) {
    return execute(tran, "UPDATE APP_ScReplicationPair SET modified = ?3" + kCurrent,
                   {property.pairId, property.type, now}, error);
}

long addValue(const PairProperty& property, long long now, const DbValue& value, DBtran* tran, std::string* error) {
    return execute(tran,
                   std::string("INSERT INTO APP_ScReplicationPair (pairId, propType, created, modified, ") +
                       column(property) + ") VALUES (?1, ?2, ?3, 0, ?4)",
                   {property.pairId, property.type, now, value}, error);
}

long pairExists(unsigned long pairId, long long refTime, bool& exists, DBtran* tran, std::string* error) {
    return any(tran,
               refTime == 0 ? "SELECT 1 FROM APP_ScReplicationPair WHERE pairId = ?1 AND modified = 0 LIMIT 1"
                            : "SELECT 1 FROM APP_ScReplicationPair WHERE pairId = ?1 AND created <= ?2 AND "
                              "(modified = 0 OR modified > ?2) LIMIT 1",
               {pairId, refTime}, exists, error);
}

long removePair(unsigned long pairId, DBtran* tran, std::string* error) {
    return execute(tran, "DELETE FROM APP_ScReplicationPair WHERE pairId = ?1", {pairId}, error);
}

long agePair(unsigned long pairId, long long now, DBtran* tran, std::string* error) {
    return execute(tran, "UPDATE APP_ScReplicationPair SET modified = ?2 WHERE pairId = ?1 AND modified = 0",
                   {pairId, now}, error);
}

long removeConsistencyPoints(const DbValue& repSetId, DBtran* tran, std::string* error) {
    return execute(tran, "DELETE FROM APP_ConsistencyPoint WHERE repSetId = ?1", {repSetId}, error);
}

long eachSetPair(const SetPairs& set, const EachRow& each, DBtran* tran, std::string* error) {
    return dbEachRow(tran, "SELECT id, subclientStatus FROM APP_Application WHERE appTypeId = ?1 AND backupSet = ?2",
                     paramsOf(set), each, error);
}

long eachSetPairMark(const SetPairs& set, const EachRow& each, DBtran* tran, std::string* error) {
    return dbEachRow(tran,
                     "SELECT componentNameId, attrName, attrVal FROM APP_SubClientProp WHERE componentNameId IN " +
                         kPairsOfSet + " AND attrName IN ('Uninstalled', 'Hidden')" + heldAt(set.refTime) +
                         " ORDER BY componentNameId, id",
                     paramsOf(set), each, error);
}

long eachSetPairProperty(const SetPairs& set, const EachRow& each, DBtran* tran, std::string* error) {
    return dbEachRow(tran,
                     "SELECT pairId, propType, intVal, stringVal FROM APP_ScReplicationPair WHERE pairId IN " +
                         kPairsOfSet + heldAt(set.refTime) + " ORDER BY pairId, propType, created",
                     paramsOf(set), each, error);
}

long setHeads(const std::string& idList, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr,
                "SELECT L.value, S.id IS NOT NULL, S.name, ifnull(S.status, 0), ifnull(S.modified, 0), "
                "(SELECT A.clientId FROM APP_Application A WHERE A.backupSet = L.value ORDER BY A.id LIMIT 1), "
                "(SELECT min(A.id) FROM APP_Application A WHERE A.backupSet = L.value AND (A.subclientStatus & 8) = 8) "
                "FROM json_each(?1) L LEFT JOIN APP_BackupSetName S ON S.id = L.value",
                {DbValue(idList)}, found, error);
}

long setName(unsigned long long setId, std::optional<std::string>& name, DBtran* tran, std::string* error) {
    return firstValue(tran, "SELECT name FROM APP_BackupSetName WHERE id = ?1", {static_cast<long long>(setId)}, name,
                      error);
}

long installedDrivers(int clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT COUNT(*) FROM APP_ClientProp WHERE componentNameId = ?1 AND modified = 0 AND "
                "attrName LIKE 'TeskalDriverInstalled:%' AND attrVal NOT IN ('', '0')",
                {clientId}, found, error);
}

long pairsWithSourcePath(unsigned long setId, const std::string& sourcePath, std::vector<DbRow>& found, DBtran* tran,
                         std::string* error) {
    return rows(tran,
                "SELECT A.id, A.clientId, A.backupSet, R.stringVal FROM APP_Application A "
                "JOIN APP_ScReplicationPair R ON R.pairId = A.id AND R.propType = 10001 AND R.modified = 0 "
                "WHERE A.backupSet = ?1 AND R.stringVal = ?2 COLLATE NOCASE ORDER BY A.id",
                {setId, sourcePath}, found, error);
}

long pairsOnDestination(const DbValue& clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, pairsOnDestinationSql(false), {clientId}, found, error);
}

long pairsOnDestinationPath(const DbValue& clientId, const std::string& destinationPath, std::vector<DbRow>& found,
                            DBtran* tran, std::string* error) {
    return rows(tran, pairsOnDestinationSql(true), {clientId, destinationPath}, found, error);
}

}  // namespace ReplicationRows
