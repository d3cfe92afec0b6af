#pragma once
// The console audit of a vServer joining or leaving its cluster.

#include <string>

class DBtran;

enum class VServerClusterChange { Joined, Left };

// One console audit record by the user, whose one parameter names the
// vServer's client and the cluster's client.
void auditVServerCluster(VServerClusterChange change, unsigned long userId, const std::string& vServerName,
                         const std::string& clusterName, DBtran* tran);
