#pragma once
// The queueing of network-configuration pushes: work items of token
// WORK_TOKEN_NETWORK in the client-update work queue (APP_WorkQueue), for
// the console's push and the topology changes.

#include <string>
#include <vector>

// One work item for a client (group 0) or a client group (client 0): true
// when queued. `label` names the target in the events and log lines (an
// empty one becomes "ClientId: N" or "ClientGroupId: N"); `data` is the
// item's payload.
bool queueNetworkItem(int clientId, int groupId, const std::string& data);
bool submitPushFirewallForClient(int clientId, std::string label, std::string data);
bool submitPushFirewallForClientGroup(int clientGroupId, std::string label, std::string data);
// Queues every group, then every client: the lists keep the queued ids, the
// failure lists get the others (logged with their names or labels).
void addWQForPushNWConfig(std::vector<int>& clients, std::vector<int>& groups, bool fetchNames,
                          std::vector<int>& failedClients, std::vector<int>& failedGroups);
void addWQForPushNWConfig(std::vector<int>& clients, std::vector<int>& groups, bool fetchNames);

// Display names; empty when none.
std::string firewallClientName(int clientId);
std::string firewallGroupName(int groupId);
