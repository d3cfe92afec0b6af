/*
 * Keeps storage arrays, their control hosts and the links between them. Arrays and links count as
 * present while DeleteTime is NULL and can be revived, whereas a control host's row is deleted
 * outright. The lookups for arrays and links also find deleted rows, so a caller can revive an
 * existing row instead of adding a second one.
 */
#include "platform/entity/rows/SnapshotArrayRows.h"

#include "platform/db/DbSql.h"
#include "platform/entity/rows/RowQueries.h"

namespace SnapshotArrayRows {

using namespace RowQueries;

long setControlHostClient(DBtran* tran, long long controlHostId, long long clientId, std::string* error) {
    return execute(tran, "UPDATE SMControlHost SET ClientId = ?1 WHERE ControlHostId = ?2", {clientId, controlHostId},
                   error);
}

// DeleteTime is not tested, so the result may be a deleted array. Among several matches the lowest
// Id wins, which keeps the choice stable between calls.
long arrayOfClient(DBtran* tran, const std::string& arrayName, long long clientId, std::vector<DbRow>& found,
                   std::string* error) {
    return rows(tran, "SELECT Id FROM SMArray WHERE ArrayName = ?1 AND ClientId = ?2 ORDER BY Id LIMIT 1",
                {arrayName, clientId}, found, error);
}

long addArray(DBtran* tran, long long clientId, const std::string& arrayName, std::string* error) {
    return execute(tran,
                   "INSERT INTO SMArray (ClientId, ArrayName, OrigHJId, CreationTime, UpdateTime, "
                   "DeleteTime) VALUES (?1, ?2, 2, strftime('%s','now'), strftime('%s','now'), NULL)",
                   {clientId, arrayName}, error);
}

// Sets the client as well as clearing the deletion, while the array keeps its Id and so its links.
long reviveArray(DBtran* tran, long long arrayId, long long clientId, std::string* error) {
    return execute(tran, "UPDATE SMArray SET DeleteTime = NULL, ClientId = ?1 WHERE Id = ?2", {clientId, arrayId},
                   error);
}

long hostLinks(DBtran* tran, long long arrayId, long long controlHostId, std::vector<DbRow>& found,
               std::string* error) {
    return rows(tran, "SELECT Id FROM SMArrayCtrlHostMap WHERE ArrayId = ?1 AND ControlHostId = ?2",
                {arrayId, controlHostId}, found, error);
}

long addHostLink(DBtran* tran, long long arrayId, long long controlHostId, std::string* error) {
    return execute(tran,
                   "INSERT INTO SMArrayCtrlHostMap (ArrayId, ControlHostId, CreationTime, "
                   "DeleteTime) VALUES (?1, ?2, strftime('%s','now'), NULL)",
                   {arrayId, controlHostId}, error);
}

long reviveHostLink(DBtran* tran, long long arrayId, long long controlHostId, std::string* error) {
    return execute(tran,
                   "UPDATE SMArrayCtrlHostMap SET DeleteTime = NULL WHERE ArrayId = ?1 AND "
                   "ControlHostId = ?2",
                   {arrayId, controlHostId}, error);
}

namespace {

// Shared by both readers so that their callbacks see the same columns at the same positions.
// Reordering it would shift what a callback reads by index.
constexpr const char* kControlHosts =
    "SELECT ControlHostId, SnapShotEngineId, SnapVendorName, SMArrayId, SMHostIP, SMHostName, SMHostPortNumber, "
    "SMHostUserName, SMHostPassword, SMHostFlags, SMHostStatus, SMHostDescription, SnapShotEngineName, SMHostOption "
    "FROM SMControlHost";

}  // namespace

long controlHosts(DBtran* tran, const std::function<void(const DbResult&)>& each, std::string* error) {
    return dbEachRow(tran, std::string(kControlHosts) + " ORDER BY ControlHostId", {}, each, error);
}

long controlHost(DBtran* tran, unsigned long controlHostId, const std::function<void(const DbResult&)>& each,
                 std::string* error) {
    return dbEachRow(tran, std::string(kControlHosts) + " WHERE ControlHostId = ?1", {controlHostId}, each, error);
}

long removeControlHost(DBtran* tran, unsigned long controlHostId, std::string* error) {
    long status = 0;
    // The rows that refer to the host go first and the host's own row last, so a failure midway
    // leaves the host in place. Links are marked deleted, not removed, and the NULL test keeps the
    // time of those deleted earlier.
    for (const char* statement :
         {"DELETE FROM SMArrayAlias WHERE ControlHostId = ?1", "DELETE FROM SMArrayController WHERE ControlHostId = ?1",
          "UPDATE SMArrayCtrlHostMap SET DeleteTime = datetime('now') WHERE ControlHostId = ?1 AND DeleteTime IS NULL",
          "DELETE FROM SMControlHost WHERE ControlHostId = ?1"})
        if (status == 0) status = execute(tran, statement, {controlHostId}, error);
    // The first failing status stops the remaining statements and is returned. Undoing the ones
    // that already ran is up to the caller's transaction.
    return status;
}

}  // namespace SnapshotArrayRows
