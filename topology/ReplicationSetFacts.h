#pragma once
// What the replication requests read of a set before they act on it.

// Whether `setId` is one of the sets of `clientId`'s agent `agentType`.
bool isReplicationSetOfClient(unsigned long setId, unsigned long clientId, unsigned long agentType);
// The id of the set's default subclient, 0 when it has none.
unsigned long defaultSubclientOf(unsigned long setId);
