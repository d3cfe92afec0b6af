#pragma once
// The Exchange discovery library: the DAG behind a name server, the member
// servers of a named DAG and the Exchange databases of a DAG pseudo client,
// each asked of the DAG's discovery peer. The peer is reached through the
// client directory: the proxy client's network host name when a proxy is
// named, else the name server. One request message of type kRequest: the
// operation, the Halvorn and the DAG client (64 bits each, big-endian), then
// the name server, the user name, the password in its stored form and the DAG
// name (each NUL-terminated); the peer answers its status (32 bits, 0 done)
// and the response's XML text. An operation is true when the peer answered 0
// with a response of the class asked, which then replaces `response`; no
// peer, another status or another text leave it as it was. No password is
// logged.

namespace Jov {
class DAGDiscoverResp;
class DAGMemberServersResp;
class DAGDBResp;
}  // namespace Jov

namespace ExchangeDiscovery {
constexpr unsigned long kRequest = 0x0900F001;
enum Operation : unsigned { kDagOfNameServer = 1, kMemberServers = 2, kDatabases = 3, kUnassociatedDatabases = 4 };
constexpr int kTimeoutSeconds = 300;
}  // namespace ExchangeDiscovery

// The DAG behind `nameServer`, through the proxy client named (a client
// name; empty: none).
bool DiscoverDagWithProxy(const char* nameServer, const char* userName, const char* password,
                          const char* proxyClientName, Jov::DAGDiscoverResp& response);
// The member servers of DAG `dagName` into field 1 of `response`.
bool DiscoverDagWithProxy(const char* nameServer, const char* userName, const char* password, const char* dagName,
                          const char* proxyClientName, Jov::DAGMemberServersResp& response);
// The Exchange databases of DAG pseudo client `dagClientId`, asked with its
// stored name server, account, DAG name and proxy; false for a client that
// is no DAG client.
bool DiscoverExDatabase(unsigned int halvornId, unsigned int dagClientId, unsigned int flags, Jov::DAGDBResp& response,
                        long long options);
// The same for the databases that are not associated yet.
bool DiscoverUnassociatedExDatabase(unsigned int halvornId, unsigned int dagClientId, Jov::DAGDBResp& response);
