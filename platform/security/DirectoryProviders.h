#pragma once
// The directory providers (rows of UMDSProviders) as the directory look-ups
// use them, and a directory connection set up for one of them.

#include <string>
#include <vector>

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
