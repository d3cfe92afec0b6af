#pragma once
// The directory providers (rows of UMDSProviders) as the directory look-ups
// and the provider lists use them, and a directory connection set up for one
// of them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class DBtran;
class DbResult;
class FkXmlListWriter;
class KzADuserInfo;

struct DirectoryProvider {
    long long id = 0;
    std::string domainName, hostName, login, password, dnsRoot, guid;
    long long serviceType = 0, dnsRootStatus = 0, useSecureLdap = 0, port = 0;
};

// The enabled providers in id order, only those whose domainName is `domain`
// when one is given: 0, kNoDirectoryProvider when there is none, else the
// database's code with its text in `error`.
long readEnabledDirectoryProviders(const std::string* domain, std::vector<DirectoryProvider>& providers,
                                   std::string* error);
inline constexpr long kNoDirectoryProvider = 100;

// Sets `connection` up for `provider`: its password, the DNS root when it was
// reached (else the host name), the provider's name, login, secure form, port
// and id. False, and nothing set, when the stored password does not decrypt.
bool configureDirectoryConnection(const DirectoryProvider& provider, KzADuserInfo& connection);

// A provider as the provider lists show it, each value read from its row
// when asked for; the texts (NULL as '') hold only while the call that hands
// it over runs.
struct ListedProvider {
    explicit ListedProvider(const DbResult& row) : m_row(row) {}
    long long id() const;
    std::string_view domainName() const;
    std::string_view hostName() const;
    std::string_view login() const;
    long long flags() const;
    long long serviceType() const;
    std::string_view dnsRoot() const;
    long long dnsRootStatus() const;
    long long useSecureLdap() const;
    long long port() const;
    long long createdBy() const;

private:
    const DbResult& m_row;
};

// Hands each provider that `user` may see to `each` as it is read, in id
// order, only the one of `providerId` when that is not 0; never a password.
// The administrator (and members of an all-capability group) sees every
// provider, an unknown or disabled user none; with the restricted view off
// every provider; with it on a company's user the company and the providers
// it owns, a user of no company the providers no company owns that are no
// companies. 0, or the database's code with its text in `error`.
long eachListedProvider(DBtran* tran, long long user, bool restricted, long long providerId,
                        const std::function<void(const ListedProvider&)>& each, std::string* error);

// Writes `provider` as the next entry of `list`, a list of App::UMDSProvider:
// as the list's batch answers it (short name, host, login in 5#11, flags,
// service type, DNS root and its status, secure LDAP, port, creator), or,
// given `sealedPassword`, as the console gets it: the login in 6#15, 5#11
// and 9#24 empty and `*sealedPassword` in 10#28.
void writeListedProvider(FkXmlListWriter& list, const ListedProvider& provider,
                         const std::string_view* sealedPassword = nullptr);
