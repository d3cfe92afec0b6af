#pragma once
// The console audit of a saved array entry: what changed between the stored
// entry before the save and after it.

#include <cstdint>
#include <map>
#include <string>

class EvGuiAudit;
struct SMControlHost_t;

// An entry's access nodes: client name to options, in name order.
using AccessNodes = std::map<std::string, int64_t>;

// One side of the save: the stored row, its credential's name and its nodes.
struct SavedArraySide {
    const SMControlHost_t& row;
    std::string credentialName;
    AccessNodes nodes;
};

// The audit parameters of an added (`added`) or edited entry, in order.
void addArraySaveParams(EvGuiAudit& audit, bool added, const std::string& arrayName, const SavedArraySide& before,
                        const SavedArraySide& after);
