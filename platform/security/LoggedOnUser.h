#pragma once
// The logon of a stored account, to act as it on the request's thread. The
// accounts the logon accepts are rows of KZLogonAccounts (name, password in
// its stored form, the account's uid and gid); a logon gives the account's
// token when the stored password of the caller opens to the same text as the
// account's. Impersonating with the token acts as the account on the calling
// thread (platform/base/ThreadAccount.h) until the logged-on user goes.

#include <memory>
#include <string>

class ActingAs;

class CLoggedOnUser {
public:
    // The result of a logon whose account is unknown or whose password differs.
    static constexpr int kLogonFailure = 1326;

    CLoggedOnUser();
    ~CLoggedOnUser();
    CLoggedOnUser(const CLoggedOnUser&) = delete;
    CLoggedOnUser& operator=(const CLoggedOnUser&) = delete;

    // The account and its password in stored form.
    void Init(const std::string& user, const std::string& storedPassword, bool interactive);
    // 0 when logged on, kLogonFailure, or the database's code.
    int Logon();
    // The token of the logged-on account; null before a logon.
    void* GetToken();

    struct Token;

private:
    std::string m_user, m_password;
    std::unique_ptr<Token> m_token;
};

// Acts as the token's account on the calling thread; false without a token.
bool KZImpersonateLoggedOnUser(void* token);
