/*
 * Stores clouds and their nodes in one property table where a row is live while its modified is 0.
 * A cloud's id is the id of its own type 1 row, and its type 2 rows refer to it through
 * componentId. Rows are ended by stamping modified with a time instead of being deleted, so every
 * lookup here filters on modified = 0. Ending a cloud completely takes both retireCloud and
 * retireCloudRows, as each covers just one of the two kinds of row.
 */
#include "platform/entity/rows/SearchCloudRows.h"

#include "Db/Tbl/APP_ComponentProp.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbIdList.h"
#include "platform/db/DbSql.h"
#include "platform/entity/rows/RowQueries.h"

#include <unordered_map>

namespace SearchCloudRows {

using namespace RowQueries;

int cloudName(unsigned long cloudId, std::string& name) {
    APP_ComponentProp row(nullptr);
    row.setWhere("id=%lu AND componentType=1 AND componentId=2 AND propertyTypeId=1 AND modified=0", cloudId);
    const int status = getOneRow(&row, false, -1, 0);
    // A NULL name reads as an empty text, so status 0 with an empty name still means the row was
    // found.
    if (status == 0) name = row.getDataPtr()->stringVal ? row.getDataPtr()->stringVal : "";
    return status;
}

long cloudExists(DBtran* tran, long long cloudId, bool& found, std::string* error) {
    return any(tran,
               "SELECT 1 FROM APP_ComponentProp WHERE id = ?1 AND componentType = 1 AND "
               "componentId = 2 AND propertyTypeId = 1 AND modified = 0",
               {cloudId}, found, error);
}

long cloudsNamed(DBtran* tran, const std::string& name, std::vector<DbRow>& found, std::string* error) {
    return rows(tran,
                "SELECT id FROM APP_ComponentProp WHERE componentType = 1 AND componentId = 2 AND propertyTypeId = 1 "
                "AND modified = 0 AND stringVal = ?1 ORDER BY id",
                {name}, found, error);
}

// The new row's id, which becomes the cloud's id, is not returned; cloudsNamed can find it by
// name. The statement does not look for a live cloud of the same name.
long addCloud(DBtran* tran, const std::string& name, long long created, std::string* error) {
    return execute(tran,
                   "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, "
                   "longVal, longlongVal, stringVal, created, modified) VALUES (1, 2, 1, 1, 0, 0, ?1, ?2, 0)",
                   {name, created}, error);
}

// The time must not be 0, since 0 would leave the row live. A row that has already ended does not
// match, so it keeps its first end time and the call still returns 0.
long retireCloud(DBtran* tran, long long cloudId, long long now, std::string* error) {
    return execute(tran, "UPDATE APP_ComponentProp SET modified = ?2 WHERE id = ?1 AND modified = 0", {cloudId, now},
                   error);
}

// Matches on componentId with no property filter, so descriptions, flags and nodes all end with
// the same time.
long retireCloudRows(DBtran* tran, long long cloudId, long long now, std::string* error) {
    return execute(tran,
                   "UPDATE APP_ComponentProp SET modified = ?2 WHERE componentType = 2 AND "
                   "componentId = ?1 AND modified = 0",
                   {cloudId, now}, error);
}

// Overwrites the name in place: the cloud keeps its id, which its type 2 rows depend on, and the
// old name is not kept as history.
long renameCloud(DBtran* tran, long long cloudId, const std::string& name, std::string* error) {
    return execute(tran, "UPDATE APP_ComponentProp SET stringVal = ?2 WHERE id = ?1 AND modified = 0", {cloudId, name},
                   error);
}

long nodes(DBtran* tran, long long cloudId, std::list<unsigned long>& clients, std::list<unsigned long>& types,
           std::string* error) {
    return dbEachRow(
        tran,
        "SELECT longVal, longlongVal FROM APP_ComponentProp WHERE componentType = 2 AND componentId = ?1 "
        "AND propertyTypeId = 1008 AND modified = 0 ORDER BY id",
        {cloudId},
        [&](const DbResult& row) {
            // The two lists grow together, so the entry at a given position in one belongs to the
            // same position in the other. Both should be equally long on entry. Rows read before a
            // failure stay in them.
            clients.push_back(static_cast<unsigned long>(row.int64At(0)));
            types.push_back(static_cast<unsigned long>(row.int64At(1)));
        },
        error);
}

long cloudOfNode(DBtran* tran, unsigned long clientId, std::vector<DbRow>& found, std::string* error) {
    return rows(tran,
                "SELECT componentId FROM APP_ComponentProp WHERE componentType = 2 AND propertyTypeId = 1008 "
                "AND modified = 0 AND longVal = ?1",
                {clientId}, found, error);
}

// A node keeps its client in longVal and its type in longlongVal, the columns that nodes,
// cloudOfNode and retireNode read back.
long addNode(DBtran* tran, long long cloudId, unsigned long clientId, unsigned long nodeType, long long now,
             std::string* error) {
    return execute(tran,
                   "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, "
                   "dataType, longVal, longlongVal, stringVal, created, modified) "
                   "VALUES (2, ?1, 1008, 7, ?2, ?3, '', ?4, 0)",
                   {cloudId, clientId, nodeType, now}, error);
}

long retireNode(DBtran* tran, long long cloudId, unsigned long clientId, long long now, std::string* error) {
    return execute(tran,
                   "UPDATE APP_ComponentProp SET modified = ?3 WHERE componentType = 2 AND "
                   "componentId = ?1 AND propertyTypeId = 1008 AND modified = 0 AND longVal = ?2",
                   {cloudId, clientId, now}, error);
}

// Both joins are inner, so a node whose client lacks a live host name or a live base port is left
// out.
long nodeAddresses(DBtran* tran, std::vector<DbRow>& found, std::string* error) {
    return rows(tran,
                "SELECT host.attrVal, port.attrVal FROM APP_ComponentProp node "
                "JOIN APP_ClientProp host ON host.componentNameId = node.longVal AND host.attrName = 'FAST_hostname' "
                "AND host.modified = 0 "
                "JOIN APP_ClientProp port ON port.componentNameId = node.longVal AND port.attrName = 'FAST_baseport' "
                "AND port.modified = 0 "
                "WHERE node.componentType = 2 AND node.propertyTypeId = 1008 AND node.modified = 0",
                {}, found, error);
}

long unityServerClouds(const std::vector<long long>& clouds, std::unordered_set<long long>& flagged,
                       std::string& error) {
    std::vector<DbRow> found;
    if (long status = rows(nullptr,
                           "SELECT componentId, longVal FROM APP_ComponentProp WHERE componentType = 2 AND "
                           "componentId IN (SELECT value FROM json_each(?1)) AND propertyTypeId = ?2 AND "
                           "modified = 0 ORDER BY id",
                           {dbIdList(clouds), ContentIndexCloudProperty::kUnityServer}, found, &error))
        return status;
    // Rows come in id order: a cloud's last one is its current flag.
    std::unordered_map<long long, bool> current;
    // Later rows overwrite earlier ones, which makes the ORDER BY id essential. If cloud 5 has
    // live rows 1 and then 0, it ends as false and is not flagged; in the reverse order it would
    // be. On a failed read the function has already returned, with the caller's set unchanged.
    for (const DbRow& row : found) current[row[0].asInt64()] = static_cast<unsigned long>(row[1].asInt64()) != 0;
    flagged.clear();
    for (const auto& [cloud, set] : current)
        if (set) flagged.insert(cloud);
    return 0;
}

}  // namespace SearchCloudRows
