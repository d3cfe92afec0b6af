// Replication sets created from a workstation policy.

#include "platform/db/TranWrapper.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/replication/ReplicationSetCreation.h"
#include "platform/entity/stores/ServerInterfaceDB.h"

int ServerInterfaceDB::createRepsetFromPolicy(unsigned long& policyId, unsigned long& clientId,
                                              unsigned long& appTypeId, const std::string& name,
                                              unsigned long& repSetId, unsigned long&, std::string& errorText,
                                              void* tran, int) {
    if (name.empty()) {
        errorText = "The replication set has no name.";
        return 1;
    }
    TranWrapper t(static_cast<DBtran*>(tran), "ServerInterfaceDB::createRepsetFromPolicy");
    if (long status = t.ensureTran(&errorText)) return static_cast<int>(status);
    unsigned long created = 0;
    int status = createReplicationSet(clientId, appTypeId, name, created, errorText, t);
    if (status == ApplicationId::kApplicationExists)
        errorText = "A replication set named [" + name + "] exists already for this agent.";
    if (status == 0 && (status = FileReplicationBackupSet(created).setWorkstationPolicyId(policyId, t)) != 0)
        errorText = "tying the replication set to the policy failed";
    if (status == 0) status = static_cast<int>(t.commitIfOwnTran(&errorText));
    if (status != 0) {
        std::string rollbackText;
        t.rollbackIfOwnTran(&rollbackText);
        return status;
    }
    repSetId = created;
    return 0;
}
