#pragma once
// The snapshot arrays a control host reaches (SMControlHost, SMArray and
// their map SMArrayCtrlHostMap). Each call runs on `tran` (null: the
// thread's connection) and answers 0 or the database's code, with its text
// in `error`.

#include "platform/db/DbValue.h"

#include <functional>
#include <string>
#include <vector>

class DBtran;
class DbResult;

namespace SnapshotArrayRows {

// Makes `clientId` the client of the control host.
long setControlHostClient(DBtran* tran, long long controlHostId, long long clientId, std::string* error);
// The id of the client's array named `arrayName` (deleted or not), lowest first; no row when none.
long arrayOfClient(DBtran* tran, const std::string& arrayName, long long clientId, std::vector<DbRow>& found,
                   std::string* error);
// A new live array of the local Halvorn, created and updated now.
long addArray(DBtran* tran, long long clientId, const std::string& arrayName, std::string* error);
// Makes the array live again, as the client's.
long reviveArray(DBtran* tran, long long arrayId, long long clientId, std::string* error);
// The map rows between the array and the control host.
long hostLinks(DBtran* tran, long long arrayId, long long controlHostId, std::vector<DbRow>& found, std::string* error);
// A new live map row between the array and the control host.
long addHostLink(DBtran* tran, long long arrayId, long long controlHostId, std::string* error);
// Makes the map rows between the array and the control host live again.
long reviveHostLink(DBtran* tran, long long arrayId, long long controlHostId, std::string* error);

// The control hosts, by id, each row handed to `each` as it is read:
// ControlHostId, SnapShotEngineId, SnapVendorName, SMArrayId, SMHostIP,
// SMHostName, SMHostPortNumber, SMHostUserName, SMHostPassword, SMHostFlags,
// SMHostStatus, SMHostDescription, SnapShotEngineName, SMHostOption.
long controlHosts(DBtran* tran, const std::function<void(const DbResult&)>& each, std::string* error);
// The control host, as controlHosts reads it (nothing handed on when none).
long controlHost(DBtran* tran, unsigned long controlHostId, const std::function<void(const DbResult&)>& each,
                 std::string* error);
// Removes the control host with its aliases and controllers; its map rows
// are marked deleted now. Stops at the first failure.
long removeControlHost(DBtran* tran, unsigned long controlHostId, std::string* error);

}  // namespace SnapshotArrayRows
