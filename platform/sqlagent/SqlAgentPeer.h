#pragma once
// The SQL Server agent on a client machine, as the agent library reaches it:
// one request message per call, answered by one status message
// (ClientStatusExchange), texts ending with a NUL. Without a directory entry
// for the client's host every call fails with its reason.

#include <cstdint>
#include <string>

namespace SqlAgentPeer {

constexpr int kTimeoutSeconds = 30;

// Asks the agent of client `clientId`: true with the agent's `status` and the
// answer's bytes after it in `rest`; false with `error` when no answer came.
bool ask(unsigned long clientId, unsigned long requestType, std::string message, uint32_t& status, std::string& rest,
         std::string& error);

// The same of the agent on the machine `hostName`.
bool askHost(const std::string& hostName, unsigned long requestType, std::string message, uint32_t& status,
             std::string& rest, std::string& error);

// Whether the instance accepted the account (request: instance, user name,
// password); false with the reason in `error`. The password's bytes are
// wiped once sent.
bool verifyAccount(unsigned long clientId, unsigned long requestType, const std::string& userName,
                   const std::string& password, const std::string& instanceName, std::string& error);

}  // namespace SqlAgentPeer
