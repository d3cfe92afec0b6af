#include "platform/security/DirectoryProviders.h"

#include "msg/App.h"
#include "platform/base/FXString.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/services/KzADuserInfo.h"

#include <openssl/crypto.h>

namespace {

// The columns of eachListedProvider's read.
enum ListedColumn {
    kId,
    kDomainName,
    kHostName,
    kLogin,
    kFlags,
    kServiceType,
    kDnsRoot,
    kDnsRootStatus,
    kSecureLdap,
    kPort,
    kOwner
};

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
        tran, sql, params, [&each](const DbResult& row) { each(ListedProvider(row)); }, error);
}

long long ListedProvider::id() const { return m_row.int64At(kId); }
std::string_view ListedProvider::domainName() const { return textOf(m_row, kDomainName); }
std::string_view ListedProvider::hostName() const { return textOf(m_row, kHostName); }
std::string_view ListedProvider::login() const { return textOf(m_row, kLogin); }
long long ListedProvider::flags() const { return m_row.int64At(kFlags); }
long long ListedProvider::serviceType() const { return m_row.int64At(kServiceType); }
std::string_view ListedProvider::dnsRoot() const { return textOf(m_row, kDnsRoot); }
long long ListedProvider::dnsRootStatus() const { return m_row.int64At(kDnsRootStatus); }
long long ListedProvider::useSecureLdap() const { return m_row.int64At(kSecureLdap); }
long long ListedProvider::port() const { return m_row.int64At(kPort); }
long long ListedProvider::createdBy() const { return m_row.int64At(kOwner); }

void writeListedProvider(FkXmlListWriter& list, const ListedProvider& provider,
                         const std::string_view* sealedPassword) {
    namespace Field = App::UMDSProviderFields;
    namespace Name = App::UMDSProviderShortNameFields;
    const bool console = sealedPassword != nullptr;
    FkXmlListWriter::Item entry = list.item();
    entry.text(Field::hostName, provider.hostName())
        .text(Field::login, console ? std::string_view() : provider.login());
    if (console)
        entry.text(Field::userName, provider.login())
            .text(Field::listedPassword, "")
            .bytes(Field::sealedPassword, *sealedPassword);
    entry.number(Field::flags, provider.flags())
        .number(Field::serviceType, provider.serviceType())
        .text(Field::dnsRoot, provider.dnsRoot())
        .number(Field::dnsRootStatus, provider.dnsRootStatus())
        .number(Field::useSecureLdap, provider.useSecureLdap())
        .number(Field::port, provider.port())
        .number(Field::createdBy, provider.createdBy());
    entry.child(Field::shortName)
        .number(Name::providerId, provider.id())
        .text(Name::providerName, provider.domainName())
        .end();
    entry.end();
}
