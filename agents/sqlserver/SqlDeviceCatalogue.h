#pragma once
// The steps that the restore browse's device mode and the XML restore
// options share to list the database files of a restore from the server's
// SQL backup catalogue: the names as SQL literals, the backups that hold
// chosen files, and the distinct devices of the backups.

#include <functional>
#include <set>
#include <string>
#include <vector>

struct SqlGetDbDevices_t;

// N'a', N'b''c' for the device queries; '' for none.
std::string sqlNameLiterals(const std::vector<std::string>& names);

// The backups that hold the files `logicalNames` of `database`, in
// ascending order; `asked` gets the names of the files asked about, up to
// a query that cannot be opened.
std::set<int> backupsHoldingFiles(unsigned long instanceId, const std::string& database, unsigned long toTime,
                                  const std::vector<std::string>& logicalNames, std::vector<std::string>& asked,
                                  const char* tag);

// `backups` ("11,12,") replaced by the backups of the files when there are
// any, then without its trailing comma.
void useFileBackups(std::string& backups, const std::set<int>& fileBackups, const char* tag);

enum class DeviceWalk { Done, NotOpened, FetchFailed };

// Each device of the backups `backups` once: the first row of a physical
// name, and of a database's logical name, in the query's order.
DeviceWalk forEachDistinctDevice(unsigned long instanceId, unsigned long toTime, const std::string& groups,
                                 const std::string& files, const std::string& backups, const char* tag,
                                 const std::function<void(const SqlGetDbDevices_t&)>& device);
