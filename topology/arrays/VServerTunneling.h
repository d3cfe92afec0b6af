#pragma once
// The "Use Tunneling" configuration value of a vServer's array entry:
// whether snapshot operations reach the vServer through its cluster.

#include "topology/arrays/ArrayRecords.h"

#include <string>

class DBtran;

// Appends the value ("true" or "false") to the entry's configuration
// values, with the id of its stored SMConfigs row for an existing entry (a
// value of that name already there stays); the entry's assocType becomes 3.
// 0, or the database's code with `errorText` set.
long addTunnelingConfiguration(ArrayClientDetails& entry, bool useTunneling, std::string& errorText, DBtran* tran);

// For an existing entry: every "Use Tunneling" value becomes "true" when the
// stored entry has no user name, else "false". Always 0; `flag` is not read.
long determineTunnelingConfigForVServer(ArrayClientDetails& entry, int flag, std::string& errorText, DBtran* tran);
