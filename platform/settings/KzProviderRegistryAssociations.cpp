// The users that receive the additional settings of a directory provider or
// company.

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KzRegistryManagerSvr.h"

#include <string>

int KzRegistryManagerSvr::modifyCompanyAssociationForDeleteOperation(uint64_t companyId) {
    std::string error;
    if (dbExecute(m_tran, "DELETE FROM KzProviderRegistryUsers WHERE providerId = ?1",
                  {static_cast<long long>(companyId)}, &error) == 0)
        return 0;
    EvDebug::Error("KzRegistryManagerSvr", "The users of company [%llu] cannot leave its additional settings: %s",
                   static_cast<unsigned long long>(companyId), error.c_str());
    return kFailed;
}
