#pragma once
// The direct paths of alias discovery: the Ostrand itself reads an array's
// aliases with its vendor's management client, each connection closed on
// every path.

#include "platform/services/StorageArrayRecords.h"
#include "topology/arrays/ArrayRecords.h"

#include <list>
#include <string>

class EvEvent;

// What a direct path works with: the request's event context, the
// operator's error text, the version text and the chosen access node.
struct DirectPathContext {
    EvEvent& event;
    std::string& errorText;
    std::string& arrayVersion;
    unsigned long accessNode;
};

// What an ONTAP session reports of one entry.
struct OntapDiscovery {
    std::list<MOCModeAlias> groups;
    int interfaceType = 0;
    std::string uniqueIdentifier;
};

// The ONTAP session of a NetApp entry: 0, or a failure's code.
long discoverThroughOntap(const ArrayClientDetails& entry, DirectPathContext& context, OntapDiscovery& found);

// An entry's direct path: 0 when it is done, else the failure's code. Null
// for a vendor that has none.
using DirectPath = long (*)(ArrayClientDetails& entry, DirectPathContext& context);
DirectPath directPathOf(const std::string& vendorName);
