#pragma once
// The node rows of Oracle RAC instances (APP_OracleRacInstance) as the
// requests that change an instance read and clear them. Each call answers 0
// or the database's code, with its text in `error` when given.

#include "platform/db/DbValue.h"

#include <optional>
#include <string>
#include <vector>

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

// The node rows of the instance in id order: id, instaceId, clientId,
// threadId, instanceNumber, status, flag, name, oracleHome, oracleUser,
// parellelInstance, InstanceOraUser, InstanceOraPasswd, InstanceOraService,
// tnsAdmin, sbtLibName, ntPassword.
long nodesOf(unsigned long instanceId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// Adds a node row of `values` in that order, the id left out.
long addNode(const std::vector<DbValue>& values, DBtran* tran, std::string* error);
// Whether the node row of the id is there.
long hasNode(const DbValue& id, bool& found, DBtran* tran, std::string* error);
// Writes `values` in that order over the node row of the first, its id.
long replaceNode(const std::vector<DbValue>& values, DBtran* tran, std::string* error);
// Removes the node row of the id.
long removeNode(long long id, DBtran* tran, std::string* error);

}  // namespace OracleRacRows
