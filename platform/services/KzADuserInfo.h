#pragma once
// The directory (LDAP or Active Directory) look-up of the identity library:
// who connects, to which server and port, and the provider's search filters.
// The bind goes to the directory server's machine, found by its server name
// in the client directory: one request message on a session, answered by one
// status message:
//   request   login name, NUL, password, NUL (UTF-8)
//   answer    response type kBind + 1, XDR message whose body starts with the
//             server's status (32 bits, big-endian; 0 bound)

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
    static constexpr unsigned long kBind = 0x0900B001;
    static constexpr int kTimeoutSeconds = 30;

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

    // Connects to the server and binds with the login name and password: 1
    // when bound, else 0 with the reason in getErrorStringW().
    int initializeAdFetch(void* reserved);

private:
    int fail(const std::string& text);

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
