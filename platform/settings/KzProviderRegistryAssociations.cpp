// The users that receive the additional settings of a directory provider or
// company.

#include "platform/db/DbSql.h"
#include "platform/db/TranWrapper.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KzRegistryManagerSvr.h"

#include <string>

namespace {

constexpr const char* kTag = "KzRegistryManagerSvr";
constexpr long long kProviderEntity = 61;

int failed(const char* what, uint64_t providerId, const std::string& error) {
    EvDebug::Error(kTag, "%s of provider [%llu] failed: %s", what, static_cast<unsigned long long>(providerId),
                   error.c_str());
    return KzRegistryManagerSvr::kFailed;
}

}  // namespace

int KzRegistryManagerSvr::modifyCompanyAssociationForDeleteOperation(uint64_t companyId) {
    std::string error;
    if (dbExecute(m_tran, "DELETE FROM KzProviderRegistryUsers WHERE providerId = ?1",
                  {static_cast<long long>(companyId)}, &error) == 0)
        return 0;
    EvDebug::Error(kTag, "The users of company [%llu] cannot leave its additional settings: %s",
                   static_cast<unsigned long long>(companyId), error.c_str());
    return kFailed;
}

int KzRegistryManagerSvr::GetUserListForProvider(uint64_t providerId, std::list<unsigned long>& users) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(m_tran, "SELECT userId FROM KzProviderRegistryUsers WHERE providerId = ?1 ORDER BY userId",
                {static_cast<long long>(providerId)}, &rows, &error) != 0)
        return failed("Reading the settings' users", providerId, error);
    users.clear();
    for (const DbRow& row : rows) users.push_back(static_cast<unsigned long>(row[0].asInt64()));
    return 0;
}

int KzRegistryManagerSvr::modifyProviderAssociation(uint64_t providerId, const std::list<unsigned long>& users,
                                                    bool deleted) {
    const long long provider = static_cast<long long>(providerId);
    std::string error;
    const int rc = wholeOrNothing(m_tran, kTag, error, [&](DBtran* tran) -> int {
        for (unsigned long user : users)
            if (long status =
                    dbExecute(tran, "DELETE FROM KzProviderRegistryUsers WHERE providerId = ?1 AND userId = ?2",
                              {provider, static_cast<long long>(user)}, &error))
                return static_cast<int>(status);
        if (!deleted) return 0;
        return static_cast<int>(dbExecute(tran,
                                          "DELETE FROM KzEntityRegistryKeys WHERE entityType = ?1 AND entityId = ?2",
                                          {kProviderEntity, provider}, &error));
    });
    return rc == 0 ? 0 : failed("Removing the settings' users", providerId, error);
}

int KzRegistryManagerSvr::addAdditionalSettingsForProvider(uint64_t providerId) {
    std::string error;
    if (dbExecute(m_tran,
                  "INSERT OR IGNORE INTO KzProviderRegistryUsers (providerId, userId) SELECT ?1, id FROM UMUsers "
                  "WHERE umDSproviderId = ?1 OR companyId = ?1",
                  {static_cast<long long>(providerId)}, &error) != 0)
        return failed("Adding the settings' users", providerId, error);
    return 0;
}
