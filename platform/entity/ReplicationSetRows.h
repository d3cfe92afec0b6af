#pragma once
// What the replication set list reads of every listed set at once: the
// set's time of last change and its default subclient.

#include <list>
#include <map>
#include <string>

namespace ReplicationSetRows {

struct ListedSet {
    // APP_BackupSetName.modified; 0 when the set has no row.
    long modified = 0;
    // The lowest id of the set's subclients flagged as its default; 0 when none.
    unsigned long defaultSubclient = 0;
};

// Every set of `ids` by id, in one statement; 0, or the database's code
// with its text in `error`.
long listedSets(const std::list<unsigned long>& ids, std::map<unsigned long, ListedSet>& sets, std::string* error);

}  // namespace ReplicationSetRows
