#include "platform/security/DirectoryProviders.h"

#include "msg/App.h"
#include "platform/base/FXString.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/services/KzADuserInfo.h"

#include <openssl/crypto.h>

namespace {

std::string_view textOf(const DbResult& row, int column) {
    const char* text = row.textAt(column);
    return text ? text : "";
}

// The condition on UMDSProviders that narrows the list to what `user` may
// see ("" for all), its parameters from ?2 on; `any` false when the user
// may see none.
long visibleProviders(DBtran* tran, long long user, bool restricted, std::string& condition,
                      std::vector<DbValue>& params, bool& any, std::string* error) {
    any = false;
    EvCallerFacts facts(tran, user);
    bool administrator = false;
    if (long rc = evIsAdministrator(facts, &administrator, error)) return rc;
    if (administrator) return any = true, 0;
    std::vector<DbRow> rows;
    if (long rc = dbQuery(tran, "SELECT companyId FROM UMUsers WHERE id = ?1 AND enabled <> 0", {DbValue(user)}, &rows,
                          error))
        return rc;
    if (rows.empty()) return 0;
    any = true;
    if (!restricted) return 0;
    const long long company = rows[0][0].asInt64();
    if (company == 0) {
        condition = " AND ownerCompany = 0 AND serviceType <> 5";  // a company is a provider of type 5
    } else {
        condition = " AND (id = ?2 OR ownerCompany = ?2)";
        params.emplace_back(company);
    }
    return 0;
}

}  // namespace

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

long eachListedProvider(DBtran* tran, long long user, bool restricted, long long providerId,
                        const std::function<void(const ListedProvider&)>& each, std::string* error) {
    std::string condition;
    std::vector<DbValue> params{DbValue(providerId)};
    bool any = false;
    if (long rc = visibleProviders(tran, user, restricted, condition, params, any, error); rc != 0 || !any) return rc;
    const std::string sql =
        "SELECT id, domainName, hostName, login, flags, serviceType, dnsRoot, dnsRootStatus, useSecureLdap, port, "
        "ownerId FROM UMDSProviders WHERE (?1 = 0 OR id = ?1)" +
        condition + " ORDER BY id";
    return dbEachRow(
        tran, sql, params,
        [&each](const DbResult& row) {
            ListedProvider provider;
            provider.id = row.int64At(0);
            provider.domainName = textOf(row, 1);
            provider.hostName = textOf(row, 2);
            provider.login = textOf(row, 3);
            provider.flags = row.int64At(4);
            provider.serviceType = row.int64At(5);
            provider.dnsRoot = textOf(row, 6);
            provider.dnsRootStatus = row.int64At(7);
            provider.useSecureLdap = row.int64At(8);
            provider.port = row.int64At(9);
            provider.createdBy = row.int64At(10);
            each(provider);
        },
        error);
}

void fillListedProvider(App::UMDSProvider& entry, const ListedProvider& provider, const std::string* sealedPassword) {
    namespace Field = App::UMDSProviderFields;
    namespace Name = App::UMDSProviderShortNameFields;
    const bool console = sealedPassword != nullptr;
    entry.reserveFields(console ? 13 : 10,
                        provider.hostName.size() + provider.login.size() + provider.dnsRoot.size() + (console ? 5 : 3));
    auto* name = entry.getObjectAccessor<App::UMDSProviderShortName>(true, Field::shortName);
    name->reserveFields(2, provider.domainName.size() + 1);
    name->setint64(Name::providerId, provider.id);
    name->setstring(Name::providerName, provider.domainName);
    entry.setstring(Field::hostName, provider.hostName);
    entry.setstring(Field::login, console ? std::string_view() : provider.login);
    if (console) {
        entry.setstring(Field::userName, provider.login);
        entry.setstring(Field::listedPassword, "");
        entry.setbstring(Field::sealedPassword, *sealedPassword);
    }
    entry.setint64(Field::flags, provider.flags);
    entry.setint64(Field::serviceType, provider.serviceType);
    entry.setstring(Field::dnsRoot, provider.dnsRoot);
    entry.setint64(Field::dnsRootStatus, provider.dnsRootStatus);
    entry.setint64(Field::useSecureLdap, provider.useSecureLdap);
    entry.setint64(Field::port, provider.port);
    entry.setint64(Field::createdBy, provider.createdBy);
}
