#include "platform/entity/stores/SubclientPolicyStore.h"

#include "platform/db/DBtran.h"
#include "platform/db/PropertyNames.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/rows/SubclientPolicyRows.h"

namespace SubclientPolicyStore {

namespace {

constexpr const char* kTag = "SubclientPolicyStore";
constexpr unsigned long kPolicyAgent = 1030, kLocalHalvorn = 2;
constexpr const char* kDefaultSubclient = "default";

int createIn(DBtran* tran, const std::string& name, unsigned long agentType, unsigned long& policyId,
             std::string& error) {
    ApplicationId identity(kLocalHalvorn, kPolicyClient, kPolicyAgent, KZ_DEFAULT_INSTANCE_NAME, name,
                           kDefaultSubclient, tran);
    if (int rc = identity.createApplicationId(tran)) {
        error = identity.getErrorString(rc);
        return rc == ApplicationId::kApplicationExists ? kPolicyExists : rc;
    }
    AppIdInfo info;
    identity.getAppIdInfo(info);
    policyId = static_cast<unsigned long>(info.backupSetId);
    return static_cast<int>(SubclientPolicyRows::addAgentType(tran, policyId, agentType, error));
}

}  // namespace

bool exists(unsigned long policyId, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    return SubclientPolicyRows::policySubclient(tran, policyId, kPolicyClient, kPolicyAgent, rows, error) == 0 &&
           !rows.empty();
}

int create(const std::string& name, unsigned long agentType, unsigned long& policyId, DBtran* tran,
           std::string& error) {
    return wholeOrNothing(tran, kTag, error, [&](DBtran* t) { return createIn(t, name, agentType, policyId, error); });
}

int clone(unsigned long sourceId, const std::string& name, unsigned long& newId, DBtran* tran, std::string& error) {
    if (!exists(sourceId, tran)) {
        error = "the subclient policy " + std::to_string(sourceId) + " does not exist";
        return kEntityNotFound;
    }
    return wholeOrNothing(tran, kTag, error, [&](DBtran* t) -> int {
        std::vector<DbRow> type;
        if (long rc = SubclientPolicyRows::agentType(t, sourceId, type, error)) return static_cast<int>(rc);
        const unsigned long agentType = type.empty() ? 0 : static_cast<unsigned long>(type[0][0].asInt64());
        if (int rc = createIn(t, name, agentType, newId, error)) return rc;
        if (long rc = SubclientPolicyRows::copyProperties(t, sourceId, newId, error)) return static_cast<int>(rc);
        std::vector<DbRow> subclients;
        if (long rc = SubclientPolicyRows::liveSubclients(t, sourceId, subclients, error)) return static_cast<int>(rc);
        for (const DbRow& subclient : subclients) {
            const std::string subclientName = subclient[1].asText();
            std::vector<DbRow> copy;
            if (subclientName != kDefaultSubclient) {
                ApplicationId identity(kLocalHalvorn, kPolicyClient, kPolicyAgent, KZ_DEFAULT_INSTANCE_NAME, name,
                                       subclientName, t);
                if (int rc = identity.createApplicationId(t)) {
                    error = identity.getErrorString(rc);
                    return rc;
                }
            }
            if (long rc = SubclientPolicyRows::copySubclientProperties(t, subclient[0], newId, subclientName, error))
                return static_cast<int>(rc);
        }
        return 0;
    });
}

int remove(unsigned long policyId, DBtran* tran, std::string& error) {
    return wholeOrNothing(tran, kTag, error, [&](DBtran* t) -> int {
        std::vector<DbRow> subclients;
        if (long rc = SubclientPolicyRows::subclients(t, policyId, subclients, error)) return static_cast<int>(rc);
        for (const DbRow& subclient : subclients) {
            ApplicationId identity(kLocalHalvorn, static_cast<unsigned long>(subclient[0].asInt64()), t);
            if (int rc = identity.removeApplicationId(t)) {
                error = identity.getErrorString(rc);
                return rc;
            }
        }
        if (long rc = SubclientPolicyRows::removeProperties(t, policyId, error)) return static_cast<int>(rc);
        return static_cast<int>(SubclientPolicyRows::removePolicy(t, policyId, error));
    });
}

int setCreatorId(unsigned long policyId, unsigned long userId, DBtran* tran, std::string& error) {
    return wholeOrNothing(tran, kTag, error, [&](DBtran* t) -> int {
        if (long rc = SubclientPolicyRows::closeCreator(t, policyId, error)) return static_cast<int>(rc);
        return static_cast<int>(SubclientPolicyRows::addCreator(t, policyId, userId, error));
    });
}

int followers(unsigned long policyId, std::vector<unsigned long>& backupSets, DBtran* tran, std::string& error) {
    std::vector<DbRow> rows;
    if (long rc = SubclientPolicyRows::followers(tran, policyId, kSubclientPolicyProperty, rows, error))
        return static_cast<int>(rc);
    backupSets.clear();
    for (const DbRow& row : rows) backupSets.push_back(static_cast<unsigned long>(row[0].asInt64()));
    return 0;
}

}  // namespace SubclientPolicyStore
