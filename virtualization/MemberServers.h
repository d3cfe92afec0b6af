#pragma once
// The access nodes (member servers) of a virtual-server instance.

#include <list>

// Appends the client id of every member server stored with the instance,
// client groups expanded into their clients, to `clients` (never cleared);
// true when `clients` is not empty afterwards.
bool getPhysicalClientIds(unsigned long& instanceId, std::list<unsigned long>& clients);
