#include "platform/security/DirectoryProviders.h"

#include "platform/base/FXString.h"
#include "platform/db/DbSql.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KzADuserInfo.h"

#include <openssl/crypto.h>

long readEnabledDirectoryProviders(const std::string* domain, std::vector<DirectoryProvider>& providers,
                                   std::string* error) {
    std::vector<DbRow> rows;
    const std::string sql =
        "SELECT id, domainName, hostName, login, password, dnsRoot, GUID, serviceType, dnsRootStatus, useSecureLdap, "
        "port FROM UMDSProviders WHERE enabled <> 0" +
        std::string(domain ? " AND domainName = ?1" : "") + " ORDER BY id";
    std::vector<DbValue> params;
    if (domain) params.emplace_back(*domain);
    if (long status = dbQuery(nullptr, sql, params, &rows, error)) return status;
    if (rows.empty()) {
        *error = "no row";
        return kNoDirectoryProvider;
    }
    for (const DbRow& row : rows)
        providers.push_back({row[0].asInt64(), row[1].asText(), row[2].asText(), row[3].asText(), row[4].asText(),
                             row[5].asText(), row[6].asText(), row[7].asInt64(), row[8].asInt64(), row[9].asInt64(),
                             row[10].asInt64()});
    return 0;
}

bool configureDirectoryConnection(const DirectoryProvider& provider, KzADuserInfo& connection) {
    std::string password;
    if (!openPassword(provider.password, password)) return false;
    std::wstring widePassword = FXString::ToWString(password);
    connection.setpassWord(widePassword.c_str());
    OPENSSL_cleanse(password.data(), password.size());
    OPENSSL_cleanse(widePassword.data(), widePassword.size() * sizeof(wchar_t));
    const std::wstring wideLogin = FXString::ToWString(provider.login);
    connection.setFQDN(provider.dnsRootStatus != 0 ? provider.dnsRoot.c_str() : provider.hostName.c_str());
    connection.setServerName(provider.domainName.c_str());
    connection.setLoginName(wideLogin.c_str());
    connection.setSecureLap(static_cast<int>(provider.useSecureLdap));
    connection.setPort(static_cast<unsigned int>(provider.port));
    connection.setProviderId(static_cast<int>(provider.id));
    return true;
}
