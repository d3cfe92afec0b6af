#pragma once
// What the replication set list reads of every listed set at once: the
// set's own row, client and current properties as its lookup reads them,
// its time of last change and its default subclient with that one's row,
// properties and content.

#include "platform/entity/ApplProperty.h"
#include "platform/entity/classes/SubclientListing.h"

#include <list>
#include <map>
#include <string>
#include <vector>

struct ListedReplicationSet {
    // Whether the set has its own row; the rest of its identity comes from it.
    bool found = false;
    std::string name;
    int status = 0;
    // The client of its first subclient; 0 when it has none.
    unsigned long clientId = 0;
    // Its current property rows, in the order a lookup reads them.
    std::vector<ApplProperty> properties;
    // APP_BackupSetName.modified; 0 when the set has no row.
    long modified = 0;
    // The lowest id of the set's subclients flagged as its default; 0 when none.
    unsigned long defaultSubclient = 0;
    // That subclient's row, current properties and content, as its lookup
    // reads them (its identity's subclient id 0 when it was not read).
    ListedSubclient defaults;
};

namespace ReplicationSetRows {

// Every set of `ids` by id, in five statements; 0, or the database's code
// with its text in `error`.
long listedSets(const std::list<unsigned long>& ids, std::map<unsigned long, ListedReplicationSet>& sets,
                std::string* error);

}  // namespace ReplicationSetRows
