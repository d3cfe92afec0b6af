#pragma once
// The directory (LDAP or Active Directory) client of the identity library:
// who connects, to which server and port, the provider's search filters, and
// the questions asked of the directory. Every question goes to the directory
// server's machine, found by its host name (the FQDN when set, else the
// server name) in the client directory, or to the selected proxy client,
// which passes it on. Each request is one message on the object's session,
// answered by one status message:
//   answer    response type request + 1, XDR message whose body starts with
//             the server's status (32 bits, big-endian; 0 done), then texts,
//             each ending with a NUL (UTF-8)
//   kBind         login, password[, directory host through a proxy]
//                 -> NetBIOS name, DNS root
//   kHosts        -> the alternate hosts
//   kGroupNames   -> per group: its name, its second name
//   kGroup        group name -> exists ("1" or "0"), e-mail address, GUID
//   kGroupMembers group name -> the members, six texts each
//   kUser         login -> one user, six texts
//   kUsersByMail  addresses -> the users found, six texts each
//   kUserNames    -> every user's login name
// A user's six texts are those of BasicUserInfo, in its order.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CKzNetwork;

class KzProviderType {
public:
    KzProviderType();

    int32_t providerId = -1;
    std::string name;
    std::map<std::string, std::string> filters;  // filter name -> filter text
};

// One user as a list of the directory returns it.
struct BasicUserInfo {
    std::wstring distinguishedName;
    std::wstring loginName;
    std::wstring fullName;
    std::wstring description;
    std::wstring guid;  // in braces
    std::wstring email;
};

// One user looked up by login.
struct UserInformation {
    std::wstring loginName;
    std::wstring fullName;
    std::wstring email;
    std::wstring description;
    std::wstring distinguishedName;
    std::wstring guid;  // in braces

    bool hasUserData() const { return !loginName.empty() && !guid.empty(); }
};

class KzADuserInfo {
public:
    static constexpr unsigned int kLdapPort = 389;
    static constexpr unsigned int kSecureLdapPort = 636;
    static constexpr size_t kErrorTextSize = 2048;
    static constexpr unsigned long kBind = 0x0900B001;
    static constexpr unsigned long kHosts = 0x0900B003;
    static constexpr unsigned long kGroupNames = 0x0900B005;
    static constexpr unsigned long kGroup = 0x0900B007;
    static constexpr unsigned long kGroupMembers = 0x0900B009;
    static constexpr unsigned long kUser = 0x0900B00B;
    static constexpr unsigned long kUsersByMail = 0x0900B00D;
    static constexpr unsigned long kUserNames = 0x0900B00F;
    static constexpr int kTimeoutSeconds = 30;

    KzADuserInfo();
    ~KzADuserInfo();
    KzADuserInfo(const KzADuserInfo&) = delete;
    KzADuserInfo& operator=(const KzADuserInfo&) = delete;

    void setLoginName(const wchar_t* name) { m_loginName = name; }
    void setpassWord(const wchar_t* password) { m_password = password; }
    void setDomainName(std::wstring name) { m_domainName = std::move(name); }
    void setproxyClientSelectedFromGui(std::string client) { m_proxyClientFromGui = std::move(client); }
    void setisRequestToEditOrCreateDomain(bool on) { m_isRequestToEditOrCreateDomain = on; }
    void setFQDN(const char* fqdn) { m_fqdn = fqdn ? fqdn : ""; }
    void setServerName(const char* name) { m_serverName = name ? name : ""; }
    void setServiceType(int type) { m_serviceType = type; }
    void setProviderId(int id) { m_provider.providerId = id; }

    // A port of 0 is ignored.
    void setPort(unsigned int port);
    // 1 turns on the secure connection; any non-zero value moves to the
    // secure port.
    void setSecureLap(int secure);

    const std::wstring& getLoginName() const { return m_loginName; }
    const std::wstring& getDomainName() const { return m_domainName; }
    const std::string& getFQDN() const { return m_fqdn; }
    // The configured server name until a bind, then the directory's NetBIOS
    // name (the configured one when the directory gives none).
    std::wstring getServerName() const;
    std::wstring getdnsRoot() const;
    const std::string& getProxyClientSelectedFromGui() const { return m_proxyClientFromGui; }
    bool getisRequestToEditOrCreateDomain() const { return m_isRequestToEditOrCreateDomain; }
    bool getisConnectionViaProxy() const { return m_isConnectionViaProxy; }
    bool isSecureConnection() const { return m_secure; }
    unsigned int getPort() const { return m_port; }
    int getServiceType() const { return m_serviceType; }
    const wchar_t* getErrorStringW() const { return m_errorText; }
    KzProviderType& provider() { return m_provider; }

    // Connects to the server and binds with the login name and password: 1
    // when bound, else 0 with the reason in getErrorStringW().
    int initializeAdFetch(void* reserved);
    // Opens a bound session to `host`, and with `hosts` fills it with the
    // directory's alternate hosts: 1 when the session opened (a list the
    // directory does not give stays as it was, the reason in
    // getErrorStringW()).
    int openSession(const std::string& host, std::vector<std::wstring>* hosts);
    // 1 when the configured server name is the directory's NetBIOS name
    // (case ignored).
    int compareWithNetBiosName() const;

    // The questions need a bound session; each answers 1 when the directory
    // answered, else 0 with the reason in getErrorStringW().
    int getAllGroupNames(std::vector<std::wstring>& names, std::vector<std::wstring>& secondNames);
    int getAllUserNames(std::vector<std::wstring>& names);
    int DoesGroupExist(const std::wstring& name, bool& exists, std::wstring& email);
    int DoesGroupExist(const std::wstring& name, bool& exists, std::wstring& email, const std::wstring& text,
                       std::wstring& guid);
    int getUsersInAGroup(const std::wstring& group, std::vector<BasicUserInfo>& users);
    // None when the directory has no such user or did not answer.
    std::unique_ptr<UserInformation> getUserInfo(const std::wstring& login);
    int GetUserInfoByEmail(const std::vector<std::wstring>& addresses, std::vector<BasicUserInfo>& users);

    // Active Directory (2), LDAP with a domain name (9) and a directory named
    // by its NetBIOS name (14).
    static bool isDirectoryService(int serviceType);

private:
    int fail(const std::string& text);
    std::string hostName() const;
    // Binds on a fresh session to `host` (through the proxy when one is set).
    bool bind(const std::string& host);
    // One question on the bound session: its texts, or false.
    bool ask(unsigned long requestType, const std::vector<std::string>& texts, std::vector<std::string>& answer);
    bool askUsers(unsigned long requestType, const std::vector<std::string>& texts, std::vector<BasicUserInfo>& users);

    std::wstring m_loginName;
    std::wstring m_password;
    std::wstring m_domainName;
    wchar_t m_errorText[kErrorTextSize] = {};
    unsigned int m_port = kLdapPort;
    bool m_isConnectionViaProxy = false;
    bool m_isRequestToEditOrCreateDomain = false;
    std::string m_proxyClientFromGui;
    bool m_secure = false;
    int m_serviceType = 0;
    KzProviderType m_provider;
    std::string m_fqdn;
    std::string m_serverName;
    std::string m_netBiosName;
    std::string m_dnsRoot;
    std::unique_ptr<CKzNetwork> m_session;
};
