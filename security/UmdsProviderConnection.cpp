#include "security/UmdsProviderConnection.h"

#include "platform/base/FXString.h"
#include "platform/db/DBtable.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KzADuserInfo.h"
#include "security/EvAppUMDS.h"

#include <openssl/crypto.h>

#include <vector>

namespace {

enum class PasswordForm {
    Decrypted,        // EvAppUMDS::kzDecryptString, its failure marker sent as it is
    KeptIntoRequest,  // a decrypted one replaces the request's last decrypted password, which is sent
    RequiredPlain,    // decrypted for this connection alone; one that does not decrypt ends it
};

struct ConnectionVariant {
    bool enabledOnly;
    PasswordForm password;
    bool setsServiceType;
    bool setsPort;
};

constexpr ConnectionVariant kVariants[] = {
    /* GroupOperation */ {false, PasswordForm::Decrypted, true, false},
    /* ApiGroupOperation */ {false, PasswordForm::Decrypted, false, false},
    /* GroupMembers */ {true, PasswordForm::KeptIntoRequest, false, true},
    /* DirectoryUser */ {true, PasswordForm::RequiredPlain, false, true},
    /* LiveGroups */ {false, PasswordForm::RequiredPlain, true, false},
};

constexpr size_t kPasswordBufferSize = 4104;

const ConnectionVariant& variantOf(ProviderConnectionUse use) { return kVariants[static_cast<int>(use)]; }

// The plain form of a stored password, or false.
bool decrypt(const char* stored, std::wstring& plain) {
    std::vector<char> buffer(kPasswordBufferSize, 0);
    unsigned long capacity = buffer.size();
    const bool decrypted = KZPassword().decrypt(stored, buffer.data(), &capacity) != 0;
    if (decrypted) plain = FXString::ToWString(buffer.data());
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return decrypted;
}

}  // namespace

UmdsProviderConnection::UmdsProviderConnection(EvAppUMDS& umds, ProviderConnectionUse use, DBtran* tran)
    : m_umds(umds), m_use(use), m_row(tran) {}

int UmdsProviderConnection::read(const ProviderKey& key) {
    const char* enabled = variantOf(m_use).enabledOnly ? " AND enabled <> 0" : "";
    if (!key.domainName.empty())
        m_row.setWhere((std::string("domainName = N'%s'") + enabled).c_str(), key.domainName.c_str());
    else
        m_row.setWhere((std::string("id = %lld") + enabled).c_str(), key.id);
    int rc = getOneRow(&m_row, false, -1, 0);
    if (rc == 1004) rc = 0;  // the lowest id of several
    m_error = rc == 0 ? std::string() : m_row.getErrorStr(rc);
    return rc;
}

bool UmdsProviderConnection::connect(KzADuserInfo& connection) {
    const ConnectionVariant& variant = variantOf(m_use);
    const UMDSProviders_t& provider = row();
    std::wstring password;
    if (variant.password == PasswordForm::RequiredPlain && !decrypt(provider.password, password)) return false;
    connection.setFQDN(provider.dnsRootStatus != 0 ? provider.dnsRoot : provider.hostName);
    connection.setServerName(provider.domainName);
    const std::wstring login = FXString::ToWString(provider.login);
    connection.setLoginName(login.c_str());
    switch (variant.password) {
    case PasswordForm::Decrypted: {
        std::wstring stored = FXString::ToWString(provider.password);
        connection.setpassWord(m_umds.kzDecryptString(stored));
        break;
    }
    case PasswordForm::KeptIntoRequest:
        if (decrypt(provider.password, password)) m_umds.decryptedPassword = password;
        connection.setpassWord(m_umds.decryptedPassword.c_str());
        break;
    case PasswordForm::RequiredPlain: connection.setpassWord(password.c_str()); break;
    }
    OPENSSL_cleanse(password.data(), password.size() * sizeof(wchar_t));
    connection.setSecureLap(provider.useSecureLdap);
    if (variant.setsServiceType) connection.setServiceType(provider.serviceType);
    if (variant.setsPort) connection.setPort(static_cast<unsigned int>(provider.port));
    connection.setProviderId(provider.id);
    return connection.initializeAdFetch(nullptr) == 1;
}
