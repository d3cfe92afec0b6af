#pragma once
// The deconfiguration of a forced clean-up, on the server's records: it sets
// the marks that deletion and reconfiguration read, for exactly its target,
// in one transaction.
//   an agent (its application type)   the agent's "Deleted" mark
//   the whole client (kWholeClient)   the client's "Deleted" and "Deleted
//                                     Platform:4" marks and every agent's mark
//   the media-server role (kMediaServerRole) and the NDMP remote server
//   component (kNdmpRemoteServer)     the client's package row of that number
//                                     made inactive
// Reconfiguring the agent or the client clears the same marks.

#include <string>

namespace ForcedDeconfiguration {

constexpr unsigned long kWholeClient = 0;
constexpr unsigned long kMediaServerRole = 1002;
constexpr unsigned long kNdmpRemoteServer = 1004;
// The agent named is not configured on the client.
constexpr int kAgentNotConfigured = 0x40001BC;
// The client named is not known.
constexpr int kClientNotKnown = 0x40000C4;

// 0, or the message number of the failure (nothing changed then).
int deconfigure(const std::string& clientName, unsigned long type, int osType);

}  // namespace ForcedDeconfiguration
