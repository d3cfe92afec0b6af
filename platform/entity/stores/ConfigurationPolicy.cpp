// The stored configuration policies (APP_ConfigurationPolicy): each row's
// document, with the row's id, name and type, for the policies the filter
// names (its type; its id, 0 for any).

#include "platform/entity/classes/Adapters.h"
#include "platform/entity/rows/ConfigurationPolicyRows.h"

#include <string>
#include <vector>

int ConfigurationPolicy::getConfigurationPolicy(Jov::ConfigurationPolicy* policy, Jov::ListPropertyLevels,
                                                std::vector<Jov::ConfigurationPolicy>* policies, std::string& error,
                                                void* tran) {
    namespace E = KzEntities::ConfigurationPolicyEntityFields;
    const long long type = policy ? policy->getint64(Jov::ConfigurationPolicyFields::policyType) : 0;
    const auto* filter = policy ? policy->getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(
                                      false, Jov::ConfigurationPolicyFields::entity)
                                : nullptr;
    const long long id = filter ? filter->getint64(E::policyId) : 0;
    std::vector<DbRow> rows;
    if (long status = ConfigurationPolicyRows::policies(static_cast<DBtran*>(tran), type, id, rows, error))
        return fail(static_cast<int>(status), error);
    for (const DbRow& row : rows) {
        Jov::ConfigurationPolicy stored;
        if (!row[3].asText().empty() && stored.unserialize(row[3].asText()) != 0)
            return fail(-1, error = "the stored policy " + row[0].asText() + " cannot be read");
        stored.setint64(Jov::ConfigurationPolicyFields::policyType, row[2].asInt64());
        auto* entity = stored.getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(
            true, Jov::ConfigurationPolicyFields::entity);
        entity->setint64(E::policyId, row[0].asInt64());
        entity->setstring(E::policyName, row[1].asText());
        if (policies) policies->push_back(stored);
    }
    return 0;
}
