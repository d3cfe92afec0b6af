#include "platform/security/LoggedOnUser.h"

#include "platform/base/ThreadAccount.h"
#include "platform/db/DbSql.h"
#include "platform/password/KZPassword.h"

#include <openssl/crypto.h>

#include <vector>

struct CLoggedOnUser::Token {
    unsigned uid = 0, gid = 0;
    std::unique_ptr<ActingAs> acting;
};

namespace {

// The clear text of a stored password; false when it does not open.
bool opened(const std::string& stored, std::string& clear) {
    std::vector<char> buffer(stored.size() + 1024, '\0');
    unsigned long capacity = buffer.size();
    const bool ok = KZPassword().decrypt(stored.c_str(), buffer.data(), &capacity) != 0;
    if (ok) clear.assign(buffer.data());
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return ok;
}

}  // namespace

CLoggedOnUser::CLoggedOnUser() = default;

CLoggedOnUser::~CLoggedOnUser() { OPENSSL_cleanse(m_password.data(), m_password.size()); }

void CLoggedOnUser::Init(const std::string& user, const std::string& storedPassword, bool) {
    m_user = user;
    m_password = storedPassword;
    m_token.reset();
}

int CLoggedOnUser::Logon() {
    m_token.reset();
    std::vector<DbRow> rows;
    std::string error;
    if (long status =
            dbQuery(nullptr, "SELECT password, uid, gid FROM KZLogonAccounts WHERE name = ?1", {m_user}, &rows, &error))
        return static_cast<int>(status);
    if (rows.empty()) return kLogonFailure;
    std::string given, expected;
    const bool same = opened(m_password, given) && opened(rows[0][0].asText(), expected) && given == expected;
    OPENSSL_cleanse(given.data(), given.size());
    OPENSSL_cleanse(expected.data(), expected.size());
    if (!same) return kLogonFailure;
    m_token = std::make_unique<Token>();
    m_token->uid = static_cast<unsigned>(rows[0][1].asInt64());
    m_token->gid = static_cast<unsigned>(rows[0][2].asInt64());
    return 0;
}

void* CLoggedOnUser::GetToken() { return m_token.get(); }

bool KZImpersonateLoggedOnUser(void* token) {
    auto* account = static_cast<CLoggedOnUser::Token*>(token);
    if (!account) return false;
    account->acting = std::make_unique<ActingAs>(account->uid, account->gid);
    return true;
}
