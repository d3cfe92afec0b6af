#pragma once
// The node rows of Oracle RAC instances (APP_OracleRacInstance) as the
// requests that change an instance read and clear them. Each call answers 0
// or the database's code, with its text in `error` when given.

#include <optional>
#include <string>

class DBtran;

namespace OracleRacRows {

struct NodeOwner {
    unsigned long long instanceId = 0, clientId = 0;
};
// The instance and client of node row `rowId` when the instance is one of
// the client's agent `appType`; nullopt when it is not.
long ownerOfNode(unsigned long long rowId, unsigned long clientId, unsigned long appType,
                 std::optional<NodeOwner>& owner, std::string* error);
// Removes the node rows of the instance.
long removeNodesOf(long long instanceId, DBtran* tran, std::string* error);

}  // namespace OracleRacRows
