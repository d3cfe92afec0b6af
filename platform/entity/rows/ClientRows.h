#pragma once
// What the server database keeps about one client beside its own record
// (KZClient): its status word, its agents, its owners, its Halvorn of
// origin, its media-manager and package rows. A call that takes a
// transaction runs on it (null: the thread's connection), the others on the
// thread's connection; each answers 0 or the database's code, with its text
// in `error` when one is given.

#include "platform/db/DbValue.h"

#include <optional>
#include <string>
#include <vector>

class DBtran;

namespace ClientRows {

// APP_Client.status; nullopt when the client has no row.
long status(unsigned long clientId, std::optional<long long>& stored, DBtran* tran, std::string* error);
// APP_Client.name; nullopt when the client has no row.
long name(unsigned long clientId, std::optional<std::string>& stored, DBtran* tran, std::string* error);
// The ids of the clients named `clientName` (no row when none).
long named(const std::string& clientName, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// Every client but the central server's stand-in (id above 0): id, name, by id.
long clients(std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The lowest-id client of the name, or of the network host name with `byHostName` (id).
long firstNamed(const std::string& name, bool byHostName, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// A new client of the name (also its display name), host name and operating system.
long addClient(const std::string& clientName, const std::string& hostName, long long osId, DBtran* tran,
               std::string* error);
// The names a client's requests change.
struct ClientNames {
    long long id = 0;
    std::string name, netHostname, oqHostName, clientDescription, displayName, jobResultDir;
};
long updateNames(const ClientNames& names, DBtran* tran, std::string* error);
long setOperatingSystem(long long clientId, long long osId, DBtran* tran, std::string* error);
// The client's operating system: id, name, release, type (no row when the client or its system has none).
long operatingSystem(long long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// Removes the client's row and its properties, stopping at the first failure.
long removeClient(long long clientId, DBtran* tran, std::string* error);
// Sets the alias of the Halvorn whose own client is the client.
long setHalvornAlias(long long clientId, const std::string& alias, DBtran* tran, std::string* error);

// The install folder of the client's platform of `platformType` (no row when none).
long platformDirectory(long long clientId, int platformType, std::vector<DbRow>& found, DBtran* tran,
                       std::string* error);
// The types of the client's platforms.
long platformTypes(long long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// Records the install folder of the client's platform, or removes the platform for an empty folder.
long setPlatformDirectory(long long clientId, int platformType, const std::string& directory, DBtran* tran,
                          std::string* error);

// Whether the client has a row.
long exists(unsigned long clientId, bool& found, DBtran* tran, std::string* error);
// Sets the client's release; `found` whether the client has a row.
long setRelease(unsigned long clientId, unsigned long releaseId, bool& found, DBtran* tran, std::string* error);

enum class AgentOrder { ByType, AsAdded };
// The application types of the client's agents (APP_JOVName).
long agentTypes(unsigned long clientId, AgentOrder order, std::vector<unsigned long>& types, DBtran* tran,
                std::string* error);
// The client's agents with their type names ('' for an unknown type): appTypeId, name, by type.
long agentsNamed(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The clients (id above 0) that have an agent of the type: id, name, by name without case, then id.
long clientsWithAgent(unsigned long appType, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// Records the agent for the client unless it has it.
long addAgent(long long clientId, long long appType, DBtran* tran, std::string* error);
long removeAgent(long long clientId, long long appType, DBtran* tran, std::string* error);
// The current value of the agent's property "Enable Archive"; nullopt when none is stored.
long agentEnableArchive(unsigned long clientId, unsigned long appType, std::optional<std::string>& value, DBtran* tran,
                        std::string* error);

// One application row of the client, in id order: whether its backup set
// and the Halvorn that backup set comes from exist, and that Halvorn's type.
struct AgentOrigin {
    bool backupSetKnown = false, halvornKnown = false;
    long long halvornType = 0;
};
long agentOrigins(unsigned long clientId, std::vector<AgentOrigin>& origins, DBtran* tran, std::string* error);

// The web-search clients whose web server is `serverClientId` (their
// property "WebSearchClient Web Server Client").
long webSearchClients(unsigned long serverClientId, std::vector<unsigned long>& clients, std::string* error);
// The Halvorn the client comes from: its property "OwnerHalvornId", else the
// Halvorn whose own client has the client's central-server host name;
// nullopt when neither names one.
long sourceHalvorn(unsigned long clientId, std::optional<std::string>& halvorn, DBtran* tran, std::string* error);
// Records the local Halvorn `halvornId` as the client's owner: the current
// "OwnerHalvornId" row is closed and a new one written.
long recordOwnerHalvorn(unsigned long clientId, unsigned long halvornId, DBtran* tran, std::string* error);
// Whether the client's property "Virtual Client" is 1.
long isVirtualClient(unsigned long clientId, bool& isVirtual, std::string* error);
// The instances of Amazon admin accounts (their "Amazon Enable Admin
// Account" is 1) that name an instance of the client's agent `appType` as
// their "Amazon Admin Instance Id".
long tenantAdminInstances(unsigned long clientId, unsigned long appType, std::vector<unsigned long>& instances,
                          std::string* error);
// The login names of the client's enabled owners (associations of `ownerType`), by user id.
long enabledOwners(unsigned long clientId, int ownerType, std::vector<std::string>& logins, std::string* error);
// Removes the client's node from the user groups (UMGroupAssociation rows of node type `nodeType`).
long removeGroupAssociations(unsigned long clientId, long long nodeType, DBtran* tran, std::string* error);

// Whether the client has an NDMP host row (MMNDMPHostInfo).
long hasNdmpHost(unsigned long clientId, bool& has, DBtran* tran, std::string* error);
// Whether the client is a media-manager host (MMHost).
long isMediaHost(unsigned long clientId, bool& is, DBtran* tran, std::string* error);
// How many active installs of the package the client has (one row).
long activePackageCount(unsigned long clientId, unsigned long package, std::vector<DbRow>& found, DBtran* tran,
                        std::string* error);
// Marks the client's installed package inactive (simInstalledPackages).
long deactivatePackage(unsigned long clientId, unsigned long package, DBtran* tran, std::string* error);

// The central server's own client (platform type 1), at most one row: clientId.
long serverClient(std::vector<DbRow>& found, std::string* error);
// A row when the client has a platform of `platformType`.
long hasPlatform(unsigned long clientId, int platformType, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The agents the client had on the Halvorn it migrated from, by type: appTypeId.
long migratedAppTypes(unsigned long clientId, std::vector<DbRow>& found, std::string* error);
// The client's network host name (no row when the client has none).
long netHostName(unsigned long clientId, std::vector<DbRow>& found, std::string* error);

}  // namespace ClientRows
