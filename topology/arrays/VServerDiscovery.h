#pragma once
// Which vServer of a NAS cluster serves a vServer client: its name, array
// name, aliases, unique identifier and NAS types, asked of the cluster's
// access node or, with multi-site operation off and no node recorded, of
// the cluster directly from the Ostrand.

#include "topology/arrays/ArrayRecords.h"

#include <string>
#include <vector>

class DBtran;

// Fills each entry in order: 0, or the failing entry's code with
// `errorText` set (entries before it keep what was filled, later ones are
// untouched).
long getArrayAliasListForVServer(std::vector<ArrayClientDetails>& entries, std::string& errorText, DBtran* tran);
