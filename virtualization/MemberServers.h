#pragma once
// The access nodes (member servers) of a virtual-server instance.

#include <list>

// Appends the client id of every member server stored with the instance,
// client groups expanded into their clients, to `clients` (never cleared);
// true when `clients` is not empty afterwards. `readStatus`, when not null,
// receives 0, or the code of the procedure's read when it failed (none found
// is no failure).
bool getPhysicalClientIds(unsigned long& instanceId, std::list<unsigned long>& clients, int* readStatus = nullptr);
