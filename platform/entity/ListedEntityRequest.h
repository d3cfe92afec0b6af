#pragma once
// What a configuration service's delete request of listed entities names:
// the user of its header and the id of each entity its associations list.

#include "platform/msg/FkField.h"

#include <string>
#include <vector>

class FkMessageBase;

struct ListedEntityRequest {
    unsigned long userId = 0;
    std::vector<unsigned long> ids;
};

// Decodes `xml` into `request` and reads the ids of `idField` of the
// entities of its associations field `associations`; false when the text
// is no such request.
bool readListedEntityRequest(FkMessageBase& request, const std::string& xml, const FkField& associations,
                             const FkField& idField, ListedEntityRequest& read);
