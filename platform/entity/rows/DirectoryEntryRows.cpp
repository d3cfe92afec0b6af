#include "platform/entity/rows/DirectoryEntryRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace DirectoryEntryRows {

using namespace RowQueries;

long hasUser(const std::string& login, long long providerId, bool& found, DBtran* tran, std::string& error) {
    return any(tran, "SELECT 1 FROM UMUsers WHERE login = ?1 AND umDSproviderId = ?2", {login, providerId}, found,
               &error);
}

long hasGroup(const std::string& name, long long providerId, bool& found, DBtran* tran, std::string& error) {
    return any(tran, "SELECT 1 FROM UMGroups WHERE name = ?1 AND umdsProviderId = ?2", {name, providerId}, found,
               &error);
}

long addUser(const std::string& name, const std::string& login, long long providerId, const std::string& email,
             DBtran* tran, std::string& error) {
    return execute(tran, "INSERT INTO UMUsers (name, login, umDSproviderId, email, enabled) VALUES (?1, ?2, ?3, ?4, 1)",
                   {name, login, providerId, email}, &error);
}

long addGroup(const std::string& name, long long providerId, const std::string& email, DBtran* tran,
              std::string& error) {
    return execute(tran, "INSERT INTO UMGroups (name, umdsProviderId, email) VALUES (?1, ?2, ?3)",
                   {name, providerId, email}, &error);
}

long addDirectoryGroup(const std::string& name, long long providerId, DBtran* tran, std::string& error) {
    return execute(tran,
                   "INSERT INTO UMDSgroups (id, umdsProviderId, enabled, name, email) SELECT id, umdsProviderId, 1, "
                   "name, email FROM UMGroups WHERE name = ?1 AND umdsProviderId = ?2",
                   {name, providerId}, &error);
}

long providerOfDomain(const std::string& domain, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran, "SELECT id FROM UMDSProviders WHERE domainName = ?1 ORDER BY id LIMIT 1", {domain}, found,
                &error);
}

long userGroup(long long groupId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran, "SELECT 1 FROM UMGroups WHERE id = ?1", {groupId}, found, &error);
}

long setGroupEndpoint(long long groupId, long long kind, const std::string& sessionUrl, const std::string& sessionsUrl,
                      DBtran* tran, std::string& error) {
    return execute(tran,
                   "INSERT INTO UMUserGroupEndpoints (groupId, kind, sessionUrl, sessionsUrl) VALUES (?1, ?2, ?3, ?4) "
                   "ON CONFLICT (groupId) DO UPDATE SET kind = excluded.kind, sessionUrl = excluded.sessionUrl, "
                   "sessionsUrl = excluded.sessionsUrl",
                   {groupId, kind, sessionUrl, sessionsUrl}, &error);
}

}  // namespace DirectoryEntryRows
