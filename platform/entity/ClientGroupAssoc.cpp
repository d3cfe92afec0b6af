/*
 * Adds and removes the links between client groups and clients. The four public methods turn one
 * id and a list into pairs of group and client and hand them to change(), which applies them as
 * one step: the first pair that fails undoes those before it. An empty list runs an empty step.
 */
#include "platform/entity/ClientGroupAssoc.h"

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"

#include <vector>

ClientGroupAssoc::~ClientGroupAssoc() = default;

// The caller's transaction is the open one of this thread; the change is a
// savepoint inside it (or a transaction of its own without one).
int ClientGroupAssoc::change(const std::list<Pair>& pairs, bool add, void*) {
    DBtran step(false);
    if (long status = step.startTran()) return fail(static_cast<int>(status), step.errorText());
    std::string error;
    for (const Pair& pair : pairs) {
        long status = 0;
        if (add) {
            std::vector<DbRow> rows;
            // Two counts selected without a FROM give one row even when both ids are unknown, so
            // rows[0] exists once the query succeeds. The group is tested first and is the one
            // named when both are missing.
            status = dbQuery(&step,
                             "SELECT (SELECT COUNT(*) FROM APP_ClientGroup WHERE id = ?1), "
                             "(SELECT COUNT(*) FROM APP_Client WHERE id = ?2)",
                             {pair.groupId, pair.clientId}, &rows, &error);
            if (status == 0 && rows[0][0].asInt64() == 0) {
                status = kEntityNotFound;
                error = "the client group " + std::to_string(pair.groupId) + " does not exist";
            } else if (status == 0 && rows[0][1].asInt64() == 0) {
                status = kEntityNotFound;
                error = "the client " + std::to_string(pair.clientId) + " does not exist";
            }
            if (status == 0)
                status = dbExecute(&step,
                                   "INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) SELECT ?1, ?2 "
                                   "WHERE NOT EXISTS (SELECT 1 FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1 "
                                   "AND clientId = ?2)",
                                   {pair.groupId, pair.clientId}, &error);
        } else {
            // Removal does not look up the group or the client, so a link can be taken out even
            // when one of them no longer exists.
            status = dbExecute(&step, "DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1 AND clientId = ?2",
                               {pair.groupId, pair.clientId}, &error);
        }
        if (status != 0) {
            // The text in `error` was set by the failing pair before the rollback, so the caller
            // learns the cause and not the state of the rollback.
            step.rollbackTran();
            return fail(static_cast<int>(status), error);
        }
    }
    if (long status = step.commitTran()) return fail(static_cast<int>(status), step.errorText());
    return 0;
}

namespace {

// The pairs of one group with each client, or of one client with each group.
std::list<ClientGroupAssoc::Pair> groupPairs(unsigned long groupId, const std::list<unsigned long>& clients) {
    std::list<ClientGroupAssoc::Pair> pairs;
    for (unsigned long client : clients) pairs.push_back({groupId, client});
    return pairs;
}

// The list is the group side here: client 8 with groups 5 and 6 gives {5, 8} and {6, 8}. Both ids
// have the same type, so the compiler would not notice a swapped pair.
std::list<ClientGroupAssoc::Pair> clientPairs(unsigned long clientId, const std::list<unsigned long>& groups) {
    std::list<ClientGroupAssoc::Pair> pairs;
    for (unsigned long group : groups) pairs.push_back({group, clientId});
    return pairs;
}

}  // namespace

// Only adds: clients of the group that are not in the list stay members. The unnamed int has no
// effect.
int ClientGroupAssoc::setClientList(unsigned long groupId, std::list<unsigned long> clients, int, void* tran) {
    return change(groupPairs(groupId, clients), true, tran);
}

int ClientGroupAssoc::removeClient(unsigned long groupId, std::list<unsigned long> clients, int, void* tran) {
    return change(groupPairs(groupId, clients), false, tran);
}

// As with setClientList(), groups the client already belongs to are kept even when the list leaves
// them out.
int ClientGroupAssoc::setClientGroupList(unsigned long clientId, std::list<unsigned long> groups, int, void* tran) {
    return change(clientPairs(clientId, groups), true, tran);
}

int ClientGroupAssoc::removeClientGroup(unsigned long clientId, std::list<unsigned long> groups, int, void* tran) {
    return change(clientPairs(clientId, groups), false, tran);
}
