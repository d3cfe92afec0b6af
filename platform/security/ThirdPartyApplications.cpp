#include "platform/security/ThirdPartyApplications.h"

#include "platform/db/DbConnection.h"

#include <memory>
#include <vector>

namespace {

// The columns of eachApplication's read.
enum ApplicationColumn { kId, kType, kKey, kName, kDescription, kEnabled, kOwnerId, kOwnerLogin };

std::string_view textOf(const DbResult& row, int column) {
    const char* text = row.textAt(column);
    return text ? text : "";
}

// The applications of `where` (over App_ThirdPartyApp a), as eachApplicationOfType.
long eachApplication(DbConnection& connection, const std::string& where, const std::vector<DbValue>& params,
                     const EachApplication& each, std::string* error) {
    int status = 0;
    const std::unique_ptr<DbResult> rows = connection.query(
        "SELECT a.id, a.appType, a.appKey, a.appName, a.appDescription, a.isEnabled, a.ownerId, u.login FROM "
        "App_ThirdPartyApp a LEFT JOIN UMUsers u ON u.id = a.ownerId WHERE " +
            where + " ORDER BY a.appKey",
        params, &status);
    if (!rows) {
        if (error) *error = connection.errorText();
        return status != 0 ? status : -1;
    }
    while ((status = rows->next()) == 0) each(ListedApplication(*rows));
    if (status == 100) return 0;
    if (error) *error = rows->errorText();
    return status;
}

}  // namespace

long long ListedApplication::id() const { return m_row.int64At(kId); }
long long ListedApplication::type() const { return m_row.int64At(kType); }
std::string_view ListedApplication::key() const { return textOf(m_row, kKey); }
std::string_view ListedApplication::name() const { return textOf(m_row, kName); }
std::string_view ListedApplication::description() const { return textOf(m_row, kDescription); }
long long ListedApplication::enabled() const { return m_row.int64At(kEnabled); }
long long ListedApplication::ownerId() const { return m_row.int64At(kOwnerId); }
std::string_view ListedApplication::ownerLogin() const { return textOf(m_row, kOwnerLogin); }

long eachApplicationOfType(DbConnection& connection, long long type, const EachApplication& each, std::string* error) {
    return eachApplication(connection, "?1 = 0 OR a.appType = ?1", {DbValue(type)}, each, error);
}

long eachOAuthApplication(DbConnection& connection, const std::string& key, const EachApplication& each,
                          std::string* error) {
    return eachApplication(connection, "a.appType = ?1 AND (?2 = '' OR a.appKey = ?2)",
                           {DbValue(kOAuthApplicationType), DbValue(key)}, each, error);
}
