#pragma once
// The array entry of a vServer: its "Use Tunneling" configuration value
// (whether snapshot operations reach the vServer through its cluster), the
// stored parts of an existing entry, and the tie to its NAS client.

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

// An existing entry's stored parts: its controllers when it lists none, the
// credential of its arrayInfo.credentialAssocId and its region.
void fillStoredArrayEntry(ArrayClientDetails& entry);

// Ties the saved entry to its NAS client (logged under `tag`): 0, or the
// database's code with `errorText` set.
long configureVServerEntry(const ArrayClientDetails& entry, const char* tag, std::string& errorText, DBtran* tran);
