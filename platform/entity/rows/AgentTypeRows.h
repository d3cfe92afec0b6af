#pragma once
// The catalogue of agent types as the server database keeps it
// (APP_jOVType, its groups and packages), read on the thread's connection
// unless a transaction is given. Each call answers 0 or the database's code,
// with its text in `error` when one is given.

#include "platform/db/DbValue.h"

#include <optional>
#include <string>
#include <vector>

class DBtran;

namespace AgentTypeRows {

// The display name of the type; nullopt when the type has no row.
long displayName(unsigned long appType, std::optional<std::string>& name, std::string* error);
// The name of the type, on `tran` (no row when the type has none).
long name(unsigned long appType, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The display names of the types that have a row.
long displayNames(const std::vector<unsigned long>& appTypes, std::vector<std::string>& names, std::string* error);

// A client's agent with the name the console shows: its display name,
// unless the client's status has bit 0x80 or 0x8000000.
struct ShownAgent {
    unsigned long appType = 0;
    std::string name;
};
long shownAgentsOf(unsigned long clientId, std::vector<ShownAgent>& agents, std::string* error);

// The first agent group of the type (APP_AppTypeGroupAssoc); nullopt when it has none.
long groupOf(unsigned long appType, std::optional<unsigned long>& group, std::string* error);
// The package that serves the type on the operating system (simPackageAppType); nullopt for none.
long packageFor(unsigned long appType, unsigned long osId, std::optional<unsigned long>& package, DBtran* tran,
                std::string* error);

}  // namespace AgentTypeRows
