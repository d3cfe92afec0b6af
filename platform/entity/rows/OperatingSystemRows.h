#pragma once
// The operating systems the installer knows (SimOperatingSystem) and the one
// each client runs. Each call runs on `tran` (null: the thread's connection)
// and answers 0 or the database's code, with its text in `error` when one is
// given.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace OperatingSystemRows {

// Every operating system: id, name.
long systems(std::vector<DbRow>& found, std::string* error);
// The system's type (no row when none).
long systemType(long long osId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The system: id, name (no row when none).
long system(unsigned long osId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// A row when the system is a NAS system.
long nasSystem(int osId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The client's system: id, type, name, release (no row when the client or its system has none).
long clientSystem(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The id of the client's system (no row when the client has none).
long clientSystemId(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);

}  // namespace OperatingSystemRows
