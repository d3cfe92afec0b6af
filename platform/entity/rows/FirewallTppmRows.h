#pragma once
// The firewall proxies of entities (APP_FirewallTPPM): rows from an entity
// to the proxy clients it reaches through. Each call runs on `tran` (null:
// the thread's connection) and answers 0 or the database's code, with its
// text in `error`.

#include <string>

class DBtran;

namespace FirewallTppmRows {

// A proxy row from the entity to the entity `toEntityType`/`toEntityId` at its port.
struct Proxy {
    long long tppmType, fromEntityType, fromEntityId, toEntityType, toEntityId, toPortNumber, status;
};

// Removes every proxy row from the entity.
long removeFrom(long long entityType, long long entityId, DBtran* tran, std::string& error);
long add(const Proxy& proxy, DBtran* tran, std::string& error);

}  // namespace FirewallTppmRows
