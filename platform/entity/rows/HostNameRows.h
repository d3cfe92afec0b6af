#pragma once
// The host names of clients (APP_Client): their network host name
// (net_hostname) and the host name of their central server (oqHostName), as
// a rename of the central server changes them. Each call runs on `tran`
// (null: the thread's connection) and answers 0 or the database's code,
// with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace HostNameRows {

// The client's network host name (no row when it has none).
long hostName(long long clientId, std::vector<DbRow>& found, DBtran* tran, std::string& error);
// The names of the other clients of the host name, whatever its case.
long othersOfHostName(long long clientId, const std::string& hostName, std::vector<DbRow>& found, DBtran* tran,
                      std::string& error);
// The client and the clients (id above 0) of the central server of the host
// name, whatever its case, by id: id, net_hostname, oqHostName.
long clientAndServed(long long clientId, const std::string& serverHostName, std::vector<DbRow>& found, DBtran* tran,
                     std::string& error);
long setHostName(long long clientId, const std::string& hostName, DBtran* tran, std::string& error);
long setServerHostName(long long clientId, const std::string& hostName, DBtran* tran, std::string& error);
// Moves the other clients (id above 0) of the central server `from` to `to`, whatever its case.
long moveServed(long long clientId, const std::string& to, const std::string& from, DBtran* tran, std::string& error);
long setHostNames(long long clientId, const std::string& hostName, const std::string& serverHostName, DBtran* tran,
                  std::string& error);

}  // namespace HostNameRows
