#include "platform/entity/rows/EntityNameRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace EntityNameRows {

using namespace RowQueries;

long userName(unsigned long userId, std::optional<std::string>& name, DBtran* tran, std::string* error) {
    return firstValue(tran, "SELECT name FROM UMUsers WHERE id = ?1", {userId}, name, error);
}

long groupName(unsigned long groupId, std::optional<std::string>& name, DBtran* tran, std::string* error) {
    return firstValue(tran, "SELECT name FROM UMGroups WHERE id = ?1", {groupId}, name, error);
}

long userOfName(const std::string& name, const std::string& domain, const std::string& plain, std::vector<DbRow>& found,
                std::string& error) {
    return rows(nullptr,
                "SELECT id FROM UMUsers WHERE name = ?1 UNION ALL SELECT id FROM UMUsers WHERE login = ?1 AND "
                "umDSproviderId <> 0 LIMIT 1",
                {name, domain, plain}, found, &error);
}

long userGroupOfName(const std::string& name, const std::string& domain, const std::string& plain,
                     std::vector<DbRow>& found, std::string& error) {
    return rows(nullptr,
                "SELECT id FROM UMGroups WHERE name = ?1 AND ?2 = '' UNION ALL SELECT g.id FROM UMGroups g JOIN "
                "UMDSProviders p ON p.id = g.umdsProviderId WHERE g.name = ?3 AND p.domainName = ?2 COLLATE NOCASE "
                "LIMIT 1",
                {name, domain, plain}, found, &error);
}

long directoryGroupOfName(const std::string& name, const std::string& domain, const std::string& plain,
                          std::vector<DbRow>& found, std::string& error) {
    return rows(nullptr,
                "SELECT g.id FROM UMGroups g JOIN UMDSProviders p ON p.id = g.umdsProviderId WHERE g.name = ?3 AND "
                "p.domainName = ?2 COLLATE NOCASE LIMIT 1",
                {name, domain, plain}, found, &error);
}

long clientOfName(const std::string& name, const std::string& domain, const std::string& plain,
                  std::vector<DbRow>& found, std::string& error) {
    return rows(nullptr, "SELECT id FROM APP_Client WHERE name = ?1 LIMIT 1", {name, domain, plain}, found, &error);
}

}  // namespace EntityNameRows
