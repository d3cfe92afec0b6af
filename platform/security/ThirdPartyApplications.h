#pragma once
// The client applications of other vendors (rows of App_ThirdPartyApp: SAML
// ones of type 2, OAuth ones of type 3) as their lists read them: in key
// order, each with its owner's login, never its secret.

#include <functional>
#include <string>
#include <string_view>

class DbConnection;
class DbResult;

inline constexpr long long kSamlApplicationType = 2, kOAuthApplicationType = 3;

// An application as its row holds it, each value read when asked for; the
// texts (NULL as '') hold only while the call that hands it over runs.
class ListedApplication {
public:
    explicit ListedApplication(const DbResult& row) : m_row(row) {}
    long long id() const;
    long long type() const;
    std::string_view key() const;
    std::string_view name() const;
    std::string_view description() const;
    long long enabled() const;
    long long ownerId() const;
    // '' when the owner is no user.
    std::string_view ownerLogin() const;

private:
    const DbResult& m_row;
};

using EachApplication = std::function<void(const ListedApplication&)>;

// Hands each application of `type` (0: every type) to `each` as it is read
// on `connection`: 0, or the database's code with its text in `error`.
long eachApplicationOfType(DbConnection& connection, long long type, const EachApplication& each, std::string* error);

// The same for the OAuth applications, only the one of `key` when it is not empty.
long eachOAuthApplication(DbConnection& connection, const std::string& key, const EachApplication& each,
                          std::string* error);
