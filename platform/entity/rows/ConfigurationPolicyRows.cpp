#include "platform/entity/rows/ConfigurationPolicyRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace ConfigurationPolicyRows {

long policies(DBtran* tran, long long policyType, long long policyId, std::vector<DbRow>& found, std::string& error) {
    return RowQueries::rows(tran,
                            "SELECT id, name, policyType, policyXml FROM APP_ConfigurationPolicy "
                            "WHERE policyType = ?1 AND (?2 = 0 OR id = ?2) ORDER BY id",
                            {policyType, policyId}, found, &error);
}

}  // namespace ConfigurationPolicyRows
