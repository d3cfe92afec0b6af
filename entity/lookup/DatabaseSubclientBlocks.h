#pragma once
// The blocks that the database-agent lookups of the subclient lookup send
// the same way: the agent's own storage-policy item, the database command
// items, the eligible-proxy agent group and the database rows of flag word A.

#include "catalogue/ItemId.h"
#include "entity/lookup/SubclientLookup.h"

#include <cstdint>
#include <string>

namespace database_lookup {

// The lookups that evaluate a row of flag word A.
enum FlagColumn : unsigned {
    OracleColumn = 0x1,
    Db2Column = 0x2,
    InformixColumn = 0x4,
    SybaseColumn = 0x8,
    MySqlColumn = 0x10,
    PostgreSqlColumn = 0x20,
};

inline uint32_t bit(bool on) { return on ? 1 : 0; }

// A number item from a getter; a value not stored is its default.
template <class T, class Entity, class Owner>
void addNumber(LegacyItems& items, ItemId id, Entity& entity, int (Owner::*get)(T&, void*)) {
    items.addInt(id, static_cast<uint32_t>(subclient_lookup::valueOf(entity, get)));
}

// Item 2014: the identity's data storage policy and its name, asked of the
// storage manager for a number of `firstNamed` and above; "Not Assigned"
// below it or when the name cannot be read.
void sendOwnStoragePolicy(LegacyItems& items, ApplicationId& identity, unsigned long firstNamed);
// The pre- and post-backup commands, always; the snapshot commands when set.
void sendDatabaseCommands(LegacyItems& items, Subclient& subclient);
// The file-system agent group of the client's operating-system family, as
// the decimal text the snapshot-copy items take; "0" after a log line when
// the family is unknown or cannot be read.
std::string eligibleProxyGroup(unsigned long clientId);
// The rows of flag word A that the lookups of `column` evaluate on the
// subclient; the agent's own rows are the caller's.
uint64_t databaseFlagRows(const EntityLookupHandlers& manager, Subclient& subclient, FlagColumn column);
// A line of the host's second log channel at level 7, written when its
// level is above 6.
void writerLine(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace database_lookup
