#include "platform/services/KzADuserInfo.h"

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
