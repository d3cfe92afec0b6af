#pragma once
// The discovery types of an e-mail association that the requests tell apart.

namespace EmailDiscovery {

// PST-ingestion tasks.
inline constexpr long kPstTasks = 9;
// Users (and the type a database or group filter discovers).
inline constexpr long kUsers = 1;
inline constexpr long kDatabases = 2;
inline constexpr long kGroups = 3;

// Whether an association of this type is discovered before it is stored.
constexpr bool needsDiscovery(long type) { return type == 2 || type == 3 || type == 8 || type == 11 || type == 12; }

}  // namespace EmailDiscovery
