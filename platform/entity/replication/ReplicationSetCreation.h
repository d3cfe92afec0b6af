#pragma once
// The creation of a replication set of a client's agent: a backup set of the
// default instance with its default subclient.

#include <string>

class ApplicationId;

// Creates (or finds) the set `setName` of `clientId`'s agent `agentType` with
// its default subclient into `identity`, on `tran`; the creation's status.
int createSetWithDefaultSubclient(ApplicationId& identity, unsigned long clientId, unsigned long agentType,
                                  const std::string& setName, void* tran = nullptr);

// Creates the replication set `setName` on `tran` (without one, in a
// transaction of its own), whole or not at all: the set with its default
// subclient marked default and hidden, and marked a workstation backup when
// the agent is the workstation replication agent. 0 with the set's id in
// `setId`, else the failed step's status with its text in `errorText`
// (ApplicationId::kApplicationExists when the agent has a set of that name).
int createReplicationSet(unsigned long clientId, unsigned long agentType, const std::string& setName,
                         unsigned long& setId, std::string& errorText, void* tran = nullptr);
