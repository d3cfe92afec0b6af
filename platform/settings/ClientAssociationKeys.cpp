// The registry keys of one client whose group memberships changed: each
// group it joined gives it its keys, each group it left withdraws them.

#include "platform/settings/KzRegistryManagerSvr.h"

int KzRegistryManagerSvr::modifyClientAssociation(unsigned long clientId, const std::list<unsigned long>& groupsJoined,
                                                  const std::list<unsigned long>& groupsLeft) {
    int first = 0;
    std::list<unsigned long> client{clientId}, none;
    for (unsigned long group : groupsJoined)
        if (int rc = modifyClientGroupAssociation(group, client, none, false); rc && !first) first = rc;
    for (unsigned long group : groupsLeft)
        if (int rc = modifyClientGroupAssociation(group, none, client, false); rc && !first) first = rc;
    return first;
}
