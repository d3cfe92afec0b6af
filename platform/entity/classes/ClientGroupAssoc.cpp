#include "platform/entity/classes/ClientGroupAssoc.h"

#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/rows/ClientGroupRows.h"

#include <vector>

ClientGroupAssoc::~ClientGroupAssoc() = default;

namespace {

// The pairs as one JSON array of [group, client] arrays, in their order.
std::string pairList(const std::list<ClientGroupAssoc::Pair>& pairs) {
    std::string list = "[";
    for (const ClientGroupAssoc::Pair& pair : pairs)
        list +=
            (list.size() > 1 ? ",[" : "[") + std::to_string(pair.groupId) + "," + std::to_string(pair.clientId) + "]";
    return list + "]";
}

}  // namespace

// The caller's transaction is the open one of this thread; the change is a
// savepoint inside it (or a transaction of its own without one). The whole
// list is checked, then written, in one statement each.
int ClientGroupAssoc::change(const std::list<Pair>& pairs, bool add, void*) {
    if (pairs.empty()) return 0;
    DBtran step(false);
    if (long status = step.startTran()) return fail(static_cast<int>(status), step.errorText());
    const std::string list = pairList(pairs);
    std::string error;
    long status = 0;
    if (add) {
        // The first pair, in the list's order, whose group or client has no row.
        std::vector<DbRow> missing;
        status = ClientGroupRows::firstUnknownPair(&step, list, missing, error);
        if (status == 0 && !missing.empty()) {
            status = kEntityNotFound;
            error = missing[0][2].asInt64() == 0
                        ? "the client group " + std::to_string(missing[0][0].asInt64()) + " does not exist"
                        : "the client " + std::to_string(missing[0][1].asInt64()) + " does not exist";
        }
        // Each membership once, in the order the list first names it.
        if (status == 0) status = ClientGroupRows::addPairs(&step, list, error);
    } else {
        status = ClientGroupRows::removePairs(&step, list, error);
    }
    if (status != 0) {
        step.rollbackTran();
        return fail(static_cast<int>(status), error);
    }
    if (long rc = step.commitTran()) return fail(static_cast<int>(rc), step.errorText());
    return 0;
}

namespace {

// The pairs of one group with each client, or of one client with each group.
std::list<ClientGroupAssoc::Pair> groupPairs(unsigned long groupId, const std::list<unsigned long>& clients) {
    std::list<ClientGroupAssoc::Pair> pairs;
    for (unsigned long client : clients) pairs.push_back({groupId, client});
    return pairs;
}

std::list<ClientGroupAssoc::Pair> clientPairs(unsigned long clientId, const std::list<unsigned long>& groups) {
    std::list<ClientGroupAssoc::Pair> pairs;
    for (unsigned long group : groups) pairs.push_back({group, clientId});
    return pairs;
}

}  // namespace

int ClientGroupAssoc::setClientList(unsigned long groupId, std::list<unsigned long> clients, int, void* tran) {
    return change(groupPairs(groupId, clients), true, tran);
}

int ClientGroupAssoc::removeClient(unsigned long groupId, std::list<unsigned long> clients, int, void* tran) {
    return change(groupPairs(groupId, clients), false, tran);
}

int ClientGroupAssoc::setClientGroupList(unsigned long clientId, std::list<unsigned long> groups, int, void* tran) {
    return change(clientPairs(clientId, groups), true, tran);
}

int ClientGroupAssoc::removeClientGroup(unsigned long clientId, std::list<unsigned long> groups, int, void* tran) {
    return change(clientPairs(clientId, groups), false, tran);
}
