#pragma once
// A directory user as the directory-service requests record it: an
// App::UserInfo of a directory record and its provider.

#include <string>

struct BasicUserInfo;
namespace App {
class UserInfo;
}

struct UmdsProviderIdentity {
    long long id = 0;
    std::string domainName, guid;
};

// A GUID without its braces, when it both begins with "{" and ends with "}".
std::string withoutBraces(const std::string& guid);

// Sets the provider field (30#45) of `user`: id, domain name and GUID.
void setUserProvider(App::UserInfo& user, const UmdsProviderIdentity& provider);

// 7#13 the address, 2#2 the user with NETBIOS\login (`serverName`, cut to
// 1,023 bytes) and the GUID without braces, 5#5 the full name, 6#9 the
// description, 30#45 the provider.
App::UserInfo directoryUserInfo(const BasicUserInfo& record, const std::string& serverName,
                                const UmdsProviderIdentity& provider);
