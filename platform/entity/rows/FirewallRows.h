#pragma once
// The firewall settings of clients and client groups as the firewall lists
// read them: each list in one statement (the DMZ proxies in two, merged),
// its rows handed on as they are read. Each call answers 0 or the database's
// code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <functional>
#include <string>
#include <vector>

namespace FirewallRows {

// The first source that firewalls a group, as its number (0: none): its rows
// other than those of flag `otherWritersFlag` of restrictions (1), a trivial
// configuration with a network toward the central server (2), its routes
// (3), its options (4), or any port range (5).
long groupSource(unsigned long clientGroupId, int otherWritersFlag, int& source, std::string& error);
// Every client group in id order: its id, its name (null when none) and its source.
long eachGroupSource(int otherWritersFlag,
                     const std::function<void(unsigned long groupId, const char* name, int source)>& each,
                     std::string& error);

// The DMZ options in order: a client's own (`clientId` not 0), or one row per
// member of a DMZ group (`memberId`), with the client's name (null when none).
long eachDmzProxy(const std::function<void(long long clientId, long long memberId, const char* name)>& each,
                  std::string& error);
// The clients that have one of the two packages installed, by client, with
// their names (null when none).
long eachPackageClient(int package, int otherPackage, const std::function<void(int clientId, const char* name)>& each,
                       std::string& error);

// The client groups the client is in (but group 0), in order.
long clientGroups(int clientId, std::vector<DbRow>& found, std::string& error);

// The owner of a firewall configuration: a client, or a client group, whose
// rows of flag 4 belong to other writers and are not its configuration.
enum class Owner { Client, Group };
// The owner's rows of each firewall table, in id order: its restrictions
// (forClientId, forClientGroupId, restrictionType), port ranges (startPort,
// endPort), outgoing routes (forClientId, forClientGroupId) and options
// (isDMZ, tunnelconnectionPort, keepAliveSeconds, tunnelInitSeconds,
// foreceSSL, lockDown, bindOpenPortsOnly).
long restrictions(Owner owner, long long id, std::vector<DbRow>& found, std::string& error);
long portRanges(Owner owner, long long id, std::vector<DbRow>& found, std::string& error);
long routes(Owner owner, long long id, std::vector<DbRow>& found, std::string& error);
long options(Owner owner, long long id, std::vector<DbRow>& found, std::string& error);

}  // namespace FirewallRows
