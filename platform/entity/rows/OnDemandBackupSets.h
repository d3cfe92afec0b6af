#pragma once
// Which backup sets of a list are on demand (status bit 64), read for the
// whole list in one statement.

#include <set>
#include <string>
#include <vector>

// The on-demand sets among `ids` into `onDemand`; 0, else the database's
// error with its text in `error`. A set without its row is not on demand.
long readOnDemandBackupSets(const std::vector<unsigned long>& ids, std::set<unsigned long>& onDemand,
                            std::string* error);
