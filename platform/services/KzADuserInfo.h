#pragma once
// The directory (LDAP or Active Directory) look-up of the identity library:
// who connects, to which server and port, and the provider's search filters.

#include <cstdint>
#include <map>
#include <string>

class KzProviderType {
public:
    KzProviderType();

    int32_t providerId = -1;
    std::string name;
    std::map<std::string, std::string> filters;  // filter name -> filter text
};

class KzADuserInfo {
public:
    static constexpr unsigned int kLdapPort = 389;
    static constexpr unsigned int kSecureLdapPort = 636;
    static constexpr size_t kErrorTextSize = 2048;

    KzADuserInfo() = default;

    void setLoginName(const wchar_t* name) { m_loginName = name; }
    void setpassWord(const wchar_t* password) { m_password = password; }
    void setDomainName(std::wstring name) { m_domainName = std::move(name); }
    void setproxyClientSelectedFromGui(std::string client) { m_proxyClientFromGui = std::move(client); }
    void setisRequestToEditOrCreateDomain(bool on) { m_isRequestToEditOrCreateDomain = on; }
    void setFQDN(const char* fqdn) { m_fqdn = fqdn ? fqdn : ""; }
    void setServerName(const char* name) { m_serverName = name ? name : ""; }

    // A port of 0 is ignored.
    void setPort(unsigned int port);
    // 1 turns on the secure connection; any non-zero value moves to the
    // secure port.
    void setSecureLap(int secure);

    const std::wstring& getLoginName() const { return m_loginName; }
    const std::wstring& getDomainName() const { return m_domainName; }
    const std::string& getFQDN() const { return m_fqdn; }
    const std::string& getServerName() const { return m_serverName; }
    const std::string& getProxyClientSelectedFromGui() const { return m_proxyClientFromGui; }
    bool getisRequestToEditOrCreateDomain() const { return m_isRequestToEditOrCreateDomain; }
    bool getisConnectionViaProxy() const { return m_isConnectionViaProxy; }
    bool isSecureConnection() const { return m_secure; }
    unsigned int getPort() const { return m_port; }
    const wchar_t* getErrorStringW() const { return m_errorText; }
    KzProviderType& provider() { return m_provider; }

private:
    std::wstring m_loginName;
    std::wstring m_password;
    std::wstring m_domainName;
    wchar_t m_errorText[kErrorTextSize] = {};
    unsigned int m_port = kLdapPort;
    bool m_isConnectionViaProxy = false;
    bool m_isRequestToEditOrCreateDomain = false;
    std::string m_proxyClientFromGui;
    bool m_secure = false;
    KzProviderType m_provider;
    std::string m_fqdn;
    std::string m_serverName;
};
