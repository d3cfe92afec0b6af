#include "platform/entity/rows/HostNameRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace HostNameRows {

using namespace RowQueries;

long hostName(long long clientId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran, "SELECT net_hostname FROM APP_Client WHERE id = ?1", {clientId}, found, &error);
}

long othersOfHostName(long long clientId, const std::string& hostName, std::vector<DbRow>& found, DBtran* tran,
                      std::string& error) {
    return rows(tran, "SELECT name FROM APP_Client WHERE id <> ?1 AND lower(net_hostname) = lower(?2)",
                {clientId, hostName}, found, &error);
}

long clientAndServed(long long clientId, const std::string& serverHostName, std::vector<DbRow>& found, DBtran* tran,
                     std::string& error) {
    return rows(tran,
                "SELECT id, net_hostname, oqHostName FROM APP_Client WHERE id = ?1 OR (id > 0 AND lower(oqHostName) "
                "= lower(?2)) ORDER BY id",
                {clientId, serverHostName}, found, &error);
}

long setHostName(long long clientId, const std::string& hostName, DBtran* tran, std::string& error) {
    return execute(tran, "UPDATE APP_Client SET net_hostname = ?1 WHERE id = ?2", {hostName, clientId}, &error);
}

long setServerHostName(long long clientId, const std::string& hostName, DBtran* tran, std::string& error) {
    return execute(tran, "UPDATE APP_Client SET oqHostName = ?1 WHERE id = ?2", {hostName, clientId}, &error);
}

long moveServed(long long clientId, const std::string& to, const std::string& from, DBtran* tran, std::string& error) {
    return execute(tran,
                   "UPDATE APP_Client SET oqHostName = ?1 WHERE id > 0 AND id <> ?2 AND lower(oqHostName) = lower(?3)",
                   {to, clientId, from}, &error);
}

long setHostNames(long long clientId, const std::string& hostName, const std::string& serverHostName, DBtran* tran,
                  std::string& error) {
    return execute(tran, "UPDATE APP_Client SET net_hostname = ?1, oqHostName = ?2 WHERE id = ?3",
                   {hostName, serverHostName, clientId}, &error);
}

}  // namespace HostNameRows
