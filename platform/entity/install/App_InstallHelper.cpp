// The install helper's instance steps: configuring an instance makes its
// subclients active again, deconfiguring marks them deleted, and the storage
// step makes sure every active subclient of the instance writes to a storage
// policy that exists.

#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/AgentInstallRows.h"

#include <string>
#include <vector>

namespace {

// The subclients of an instance: id, data storage policy, deleted.
struct InstanceSubclient {
    unsigned long id;
    unsigned long storagePolicy;
    bool deleted;
};

// Appends to `subclients` without clearing it, so callers pass an empty list. On failure `error`
// holds the text that they hand to fail.
int instanceSubclients(unsigned long instanceId, std::vector<InstanceSubclient>& subclients, void* tran,
                       std::string& error) {
    std::vector<DbRow> rows;
    if (long status = AgentInstallRows::instanceSubclients(instanceId, rows, static_cast<DBtran*>(tran), error))
        return static_cast<int>(status);
    // An instance without subclients is an error here, so configuring or deconfiguring one fails
    // instead of succeeding with nothing done.
    if (rows.empty()) {
        error = "the instance " + std::to_string(instanceId) + " has no subclient";
        return kEntityNotFound;
    }
    // The columns are read by position: id, data storage policy, deletion mark. Any non-zero mark
    // counts as deleted.
    for (const DbRow& row : rows)
        subclients.push_back({static_cast<unsigned long>(row[0].asInt64()),
                              static_cast<unsigned long>(row[1].asInt64()), row[2].asInt64() != 0});
    return kEntityOk;
}

}  // namespace

// Lists the subclients, deleted ones included, and writes only those that carry the mark, so a
// second call finds nothing to change. It stops at the first update that fails. The subclients
// before that one have already been updated on `tran`, and nothing here takes those updates back,
// so the outcome of a partial run rests with whoever owns the transaction.
int App_InstallHelper::ConfigInstance(unsigned int instanceId, void* tran) {
    std::vector<InstanceSubclient> subclients;
    std::string error;
    if (int rc = instanceSubclients(instanceId, subclients, tran, error)) return fail(rc, error);
    for (const InstanceSubclient& entry : subclients) {
        if (!entry.deleted) continue;
        Subclient subclient(entry.id);
        subclient.setUndeleted(tran);
        if (int rc = subclient.update(tran))
            return fail(rc, "the subclient " + std::to_string(entry.id) + " could not be made active");
    }
    return kEntityOk;
}

// The mirror of ConfigInstance: the same list, but the subclients already marked are the ones
// skipped, so they are not marked a second time. A failure likewise stops the loop with the
// earlier ones updated.
int App_InstallHelper::DeconfigInstance(unsigned int instanceId, void* tran) {
    std::vector<InstanceSubclient> subclients;
    std::string error;
    if (int rc = instanceSubclients(instanceId, subclients, tran, error)) return fail(rc, error);
    for (const InstanceSubclient& entry : subclients) {
        if (entry.deleted) continue;
        Subclient subclient(entry.id);
        subclient.setDeleted(tran);
        if (int rc = subclient.update(tran))
            return fail(rc, "the subclient " + std::to_string(entry.id) + " could not be marked deleted");
    }
    return kEntityOk;
}

// A non-zero storage policy is given to every active subclient of the
// instance; with 0 each keeps its own, which must exist.
int App_InstallHelper::SetStoragePolicy(unsigned int clientId, unsigned int appTypeId, unsigned int instanceId,
                                        unsigned int storagePolicyId, void* tran) {
    // The count ties the instance to its client and agent before anything is written. The list
    // further down is fetched by instance id alone and would not notice a wrong client or agent
    // type.
    std::vector<DbRow> rows;
    std::string error;
    if (long status = AgentInstallRows::instanceSubclientCount({instanceId, clientId, appTypeId}, rows,
                                                               static_cast<DBtran*>(tran), error))
        return fail(static_cast<int>(status), error);
    // A count of 0 arrives as a row holding 0, not as an empty result, so both forms are tested.
    if (rows.empty() || rows[0][0].asInt64() == 0)
        return fail(kEntityNotFound, "the instance " + std::to_string(instanceId) + " is not an instance of agent " +
                                         std::to_string(appTypeId) + " on client " + std::to_string(clientId));
    std::vector<InstanceSubclient> subclients;
    if (int rc = instanceSubclients(instanceId, subclients, tran, error)) return fail(rc, error);
    for (const InstanceSubclient& entry : subclients) {
        // Deleted subclients are neither checked nor changed. One that is made active later still
        // has its old policy, so this step has to run after ConfigInstance to cover it.
        if (entry.deleted) continue;
        // For a subclient on policy 7, an argument of 0 checks policy 7 and writes nothing, while
        // an argument of 12 checks policy 12 and then writes it.
        const unsigned long policy = storagePolicyId ? storagePolicyId : entry.storagePolicy;
        // The list still holds the count or the previous subclient's policy row. It is emptied so
        // that the test below speaks of this lookup alone.
        rows.clear();
        if (long status = AgentInstallRows::storagePolicy(policy, rows, static_cast<DBtran*>(tran), error))
            return fail(static_cast<int>(status), error);
        // The message ends in the policy number, or in "set" when the policy is 0: "has no storage
        // policy 12" against "has no storage policy set".
        if (rows.empty())
            return fail(kEntityNotFound, "the subclient " + std::to_string(entry.id) + " has no storage policy " +
                                             (policy ? std::to_string(policy) : std::string("set")));
        // The write comes after the existence check, so a subclient is not pointed at a policy
        // that was not found. Subclients handled earlier in the loop keep their new policy when a
        // later one fails.
        if (policy != entry.storagePolicy &&
            AgentInstallRows::setDataStoragePolicy(entry.id, policy, static_cast<DBtran*>(tran), error) != 0)
            return fail(kEntityNotFound, error);
    }
    return kEntityOk;
}

// The agent live again, and with `undeleteChildren` its deleted subclients.
int App_InstallHelper::UndeleteAgent(unsigned int clientId, unsigned int appTypeId, bool undeleteChildren, void* tran) {
    // The lookup precedes the change, so an unknown agent is reported as missing before anything
    // is set or written.
    KZApplicationType agent(clientId, appTypeId);
    if (int rc = agent.lookup(tran))
        return fail(rc, "the agent " + std::to_string(appTypeId) + " of client " + std::to_string(clientId) +
                            " does not exist");
    if (int rc = agent.setUndeleted(tran)) return fail(rc, agent.getErrorString(rc));
    if (int rc = agent.update(tran)) return fail(rc, agent.getErrorString(rc));
    // The agent is already updated at this point. Without the flag its deleted subclients stay
    // deleted.
    if (!undeleteChildren) return kEntityOk;
    std::vector<DbRow> rows;
    std::string error;
    // The query takes the client and the agent type but no instance, so the subclients are not
    // narrowed to one instance as in ConfigInstance.
    if (long status = AgentInstallRows::deletedSubclients(clientId, appTypeId, rows, static_cast<DBtran*>(tran), error))
        return fail(static_cast<int>(status), error);
    for (const DbRow& row : rows) {
        Subclient subclient(static_cast<unsigned long>(row[0].asInt64()));
        subclient.setUndeleted(tran);
        if (int rc = subclient.update(tran))
            return fail(rc, "the subclient " + std::to_string(row[0].asInt64()) + " could not be made active");
    }
    return kEntityOk;
}

// The client's current deletion marks ("Deleted" and the client platform's) become history.
int App_InstallHelper::UndeleteClient(unsigned int clientId, void* tran) {
    // No entity object is involved here: one statement on `tran` retires the marks, and the
    // client's agents and subclients are not touched by this method.
    std::string error;
    if (long status = AgentInstallRows::retireDeletionMarks(clientId, static_cast<DBtran*>(tran), error))
        return fail(static_cast<int>(status), error);
    return kEntityOk;
}
