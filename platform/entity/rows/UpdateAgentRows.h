#pragma once
// What the console's list of update agents shows of the agents' clients,
// read for the whole list: one statement per kind of fact over the clients'
// ids, joined in memory by the caller.

#include <optional>
#include <string>
#include <vector>

namespace UpdateAgentRows {

struct AgentClient {
    std::string name;  // APP_Client.name
    std::string displayName;
    std::string netHostname;
    int failoverSync = 0;  // "Failover Remote Cache Sync"; 0 when none or no number is stored
    // The content configuration stored for the release (PatchUAContentConfig).
    std::optional<std::string> contentXml;
};

// The facts of `clientIds` (in ascending order, each once) in `clients`, in
// the same order; a client without any row reads as an AgentClient of empty
// texts. 0 or the database's code, with its text in `error`.
long agentClients(const std::vector<int>& clientIds, int releaseId, std::vector<AgentClient>& clients,
                  std::string* error);

}  // namespace UpdateAgentRows
