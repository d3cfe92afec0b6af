#include "platform/services/KzADuserInfo.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include "platform/base/FXString.h"

#include <openssl/crypto.h>

KzProviderType::KzProviderType()
    : filters{{"FilterUser", "&(objectClass=*)(objectCategory=User)"},
              {"FilterGroup", "&(objectClass=group)(!CN=SystemMailbox*)"}} {}

void KzADuserInfo::setPort(unsigned int port) {
    if (port != 0) m_port = port;
}

void KzADuserInfo::setSecureLap(int secure) {
    m_secure = secure == 1;
    if (secure != 0) setPort(kSecureLdapPort);
}

int KzADuserInfo::fail(const std::string& text) {
    const std::wstring wide = FXString::ToWString("Directory server [" + m_serverName + "]: " + text);
    m_errorText[wide.copy(m_errorText, kErrorTextSize - 1)] = L'\0';
    return 0;
}

int KzADuserInfo::initializeAdFetch(void*) {
    m_errorText[0] = L'\0';
    std::string message = FXString::ToString(m_loginName);
    message.push_back('\0');
    message += FXString::ToString(m_password);
    message.push_back('\0');
    CKzNetwork session;
    uint32_t status = 0;
    std::string error;
    const bool answered =
        ClientStatusExchange::ask(session, m_serverName, kBind, message, kTimeoutSeconds, status, error);
    OPENSSL_cleanse(message.data(), message.size());
    if (!answered) return fail(error);
    if (status != 0) return fail("the bind was refused with status " + std::to_string(status));
    return 1;
}
