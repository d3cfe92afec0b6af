// Native bodies of the two replication lookups whose statements read single
// values: as on the server, a single-value read that finds two rows, or a
// property value compared as a number that is none, fails the run with the
// server's text.

#include "platform/serverdb/ServerConversions.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

// One value or NULL; a second row fails.
int singleValue(ProcedureCall& call, const std::string& sql, const std::vector<DbValue>& params, DbValue* value,
                std::string* error) {
    std::vector<DbRow> rows;
    int status = call.query(sql, params, &rows);
    if (status != 0) return *error = call.error(), status;
    return serverSingleValue(rows, value, error) ? 0 : -1;
}

// ?1 a destination client: the replication sets (not default backup sets)
// whose current "FLR Destination HostId" names it as a number, with the
// client of each set's default subclient; NULL where there is none.
int allRepSetsForDestHost(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 1) return *error = "GetAllRepSetsForDestHost takes a destination client", -1;
    long long destination = call.args()[0].asInt64();
    std::vector<DbRow> properties;
    int status = call.query(
        "SELECT P.componentNameId, P.attrVal, ifnull(S.status, 0) FROM APP_BackupSetProp P "
        "LEFT JOIN APP_BackupSetName S ON S.id = P.componentNameId "
        "WHERE P.attrName = 'FLR Destination HostId' AND P.attrType = 7 AND P.modified = 0 ORDER BY P.id",
        {}, &properties);
    if (status != 0) return *error = call.error(), status;
    std::string sets;
    for (const DbRow& property : properties) {
        DbValue number;
        if (!serverToInt(property[1], &number, error)) return -1;
        if (!number.isNull() && number.asInt64() == destination && (property[2].asInt64() & 8) == 0)
            sets += (sets.empty() ? "" : ",") + std::to_string(property[0].asInt64());
    }
    if (sets.empty()) return 0;
    // Each set's name and the client of its default subclient, in the order
    // the sets were found; a set with two default subclients fails the run.
    std::vector<DbRow> rows;
    status = call.query(
        "SELECT L.value, S.name, D.defaults, D.clientId, C.name FROM json_each(?1) L "
        "LEFT JOIN APP_BackupSetName S ON S.id = L.value "
        "LEFT JOIN (SELECT backupSet, count(*) AS defaults, min(clientId) AS clientId FROM APP_Application "
        "WHERE backupSet IN (SELECT value FROM json_each(?1)) AND subclientStatus & 8 <> 0 GROUP BY backupSet) D "
        "ON D.backupSet = L.value "
        "LEFT JOIN APP_Client C ON C.id = D.clientId ORDER BY L.key",
        {DbValue("[" + sets + "]")}, &rows);
    if (status != 0) return *error = call.error(), status;
    for (DbRow& row : rows) {
        if (!row[2].isNull() && row[2].asInt64() > 1) {
            // The server's failure of a single value read from two rows.
            DbValue unused;
            serverSingleValue(std::vector<DbRow>(2), &unused, error);
            return -1;
        }
        call.result.push_back({row[0], row[3], row[1], row[4]});
    }
    return 0;
}

// ?1 a client: the destination path of every live pair (status bits 4 and 2
// clear) of the replication sets whose current "FLR Destination HostId"
// names the client as text, with its mount-point flags and child path.
int destinationDrivesOnClient(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 1) return *error = "GetFLRDestinationDrivesOnClient takes a client", -1;
    std::vector<DbRow> pairs;
    int status = call.query(
        "SELECT R.pairId, R.stringVal FROM APP_BackupSetProp B "
        "JOIN APP_Application A ON A.backupSet = B.componentNameId AND A.subclientStatus & 4 = 0 AND A.subclientStatus "
        "& 2 = 0 "
        "JOIN APP_ScReplicationPair R ON R.pairId = A.id AND R.propType = 10002 AND R.modified = 0 "
        "WHERE B.attrType = 7 AND B.attrName = 'FLR Destination HostId' AND B.modified = 0 "
        "AND B.attrVal = CAST(?1 AS TEXT) COLLATE BINARY",
        {call.args()[0]}, &pairs);
    if (status != 0) return *error = call.error(), status;
    const char* property = "SELECT %s FROM APP_ScReplicationPair WHERE pairId = ?1 AND propType = ?2 AND modified = 0";
    auto read = [&](const char* column, int type, const DbRow& pair, DbValue fallback, DbValue* out) {
        std::string sql(property);
        sql.replace(sql.find("%s"), 2, column);
        DbValue value;
        int rc = singleValue(call, sql, {pair[0], DbValue(type)}, &value, error);
        *out = value.isNull() ? fallback : value;
        return rc;
    };
    for (const DbRow& pair : pairs) {
        DbValue isMP, isChildOfMP, childPath;
        if ((status = read("intVal", 19, pair, DbValue(0), &isMP)) ||
            (status = read("intVal", 27, pair, DbValue(0), &isChildOfMP)) ||
            (status = read("stringVal", 10013, pair, DbValue(std::string()), &childPath)))
            return status;
        call.result.push_back({pair[0], isMP, pair[1], isChildOfMP, childPath});
    }
    return 0;
}

ServerProcedureRegistration allRepSets("GetAllRepSetsForDestHost", allRepSetsForDestHost);
ServerProcedureRegistration destinationDrives("GetFLRDestinationDrivesOnClient", destinationDrivesOnClient);

}  // namespace
