#include "platform/services/KzADuserInfo.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include "platform/base/FXString.h"

#include <openssl/crypto.h>
#include <strings.h>

namespace {

constexpr size_t kUserTexts = 6;

// The NUL-ended texts of an answer; bytes after the last NUL are dropped.
std::vector<std::string> textsOf(const std::string& bytes) {
    std::vector<std::string> texts;
    size_t start = 0;
    for (size_t end = bytes.find('\0'); end != std::string::npos; end = bytes.find('\0', start)) {
        texts.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return texts;
}

std::string messageOf(const std::vector<std::string>& texts) {
    std::string message;
    for (const std::string& text : texts) ClientStatusExchange::appendText(message, text);
    return message;
}

std::wstring wide(const std::string& text) { return FXString::ToWString(text); }

}  // namespace

KzProviderType::KzProviderType()
    : filters{{"FilterUser", "&(objectClass=*)(objectCategory=User)"},
              {"FilterGroup", "&(objectClass=group)(!CN=SystemMailbox*)"}} {}

KzADuserInfo::KzADuserInfo() : m_session(std::make_unique<CKzNetwork>()) {}

KzADuserInfo::~KzADuserInfo() { OPENSSL_cleanse(m_password.data(), m_password.size() * sizeof(wchar_t)); }

void KzADuserInfo::setPort(unsigned int port) {
    if (port != 0) m_port = port;
}

void KzADuserInfo::setSecureLap(int secure) {
    m_secure = secure == 1;
    if (secure != 0) setPort(kSecureLdapPort);
}

std::wstring KzADuserInfo::getServerName() const { return wide(m_netBiosName.empty() ? m_serverName : m_netBiosName); }

std::wstring KzADuserInfo::getdnsRoot() const { return wide(m_dnsRoot); }

int KzADuserInfo::compareWithNetBiosName() const {
    return !m_netBiosName.empty() && strcasecmp(m_netBiosName.c_str(), m_serverName.c_str()) == 0 ? 1 : 0;
}

bool KzADuserInfo::isDirectoryService(int serviceType) {
    return serviceType == 2 || serviceType == 9 || serviceType == 14;
}

int KzADuserInfo::fail(const std::string& text) {
    const std::wstring message = wide("Directory server [" + hostName() + "]: " + text);
    m_errorText[message.copy(m_errorText, kErrorTextSize - 1)] = L'\0';
    return 0;
}

std::string KzADuserInfo::hostName() const { return m_fqdn.empty() ? m_serverName : m_fqdn; }

bool KzADuserInfo::bind(const std::string& host) {
    m_errorText[0] = L'\0';
    m_isConnectionViaProxy = !m_proxyClientFromGui.empty();
    m_session = std::make_unique<CKzNetwork>();
    std::vector<std::string> texts{FXString::ToString(m_loginName), FXString::ToString(m_password)};
    if (m_isConnectionViaProxy) texts.push_back(host);
    std::string message = messageOf(texts);
    OPENSSL_cleanse(texts[1].data(), texts[1].size());
    uint32_t status = 0;
    std::string rest, error;
    const std::string& machine = m_isConnectionViaProxy ? m_proxyClientFromGui : host;
    if (!ClientStatusExchange::ask(*m_session, machine, kBind, std::move(message), kTimeoutSeconds, status, rest,
                                   error)) {
        m_session = std::make_unique<CKzNetwork>();
        return fail(m_isConnectionViaProxy ? "through the proxy client [" + m_proxyClientFromGui + "]: " + error
                                           : error);
    }
    if (status != 0) {
        m_session = std::make_unique<CKzNetwork>();
        return fail("the bind was refused with status " + std::to_string(status));
    }
    const std::vector<std::string> names = textsOf(rest);
    m_netBiosName = names.empty() ? "" : names[0];
    m_dnsRoot = names.size() > 1 ? names[1] : "";
    return true;
}

int KzADuserInfo::initializeAdFetch(void*) { return bind(hostName()) ? 1 : 0; }

int KzADuserInfo::openSession(const std::string& host, std::vector<std::wstring>* hosts) {
    if (!bind(host)) return 0;
    if (!hosts) return 1;
    // The session is open whether or not the directory lists its hosts.
    std::vector<std::string> found;
    if (ask(kHosts, {}, found))
        for (const std::string& name : found) hosts->push_back(wide(name));
    return 1;
}

bool KzADuserInfo::ask(unsigned long requestType, const std::vector<std::string>& texts,
                       std::vector<std::string>& answer) {
    m_errorText[0] = L'\0';
    if (!m_session->isConnected()) return fail("no session is bound");
    uint32_t status = 0;
    std::string rest, error;
    if (!ClientStatusExchange::ask(*m_session, hostName(), requestType, messageOf(texts), kTimeoutSeconds, status, rest,
                                   error))
        return fail(error);
    if (status != 0) return fail("the directory answered status " + std::to_string(status));
    answer = textsOf(rest);
    return true;
}

bool KzADuserInfo::askUsers(unsigned long requestType, const std::vector<std::string>& texts,
                            std::vector<BasicUserInfo>& users) {
    std::vector<std::string> answer;
    if (!ask(requestType, texts, answer)) return false;
    if (answer.size() % kUserTexts != 0) return fail("a user record of the answer is cut short");
    for (size_t at = 0; at < answer.size(); at += kUserTexts)
        users.push_back({wide(answer[at]), wide(answer[at + 1]), wide(answer[at + 2]), wide(answer[at + 3]),
                         wide(answer[at + 4]), wide(answer[at + 5])});
    return true;
}

int KzADuserInfo::getAllGroupNames(std::vector<std::wstring>& names, std::vector<std::wstring>& secondNames) {
    std::vector<std::string> answer;
    if (!ask(kGroupNames, {}, answer)) return 0;
    for (size_t at = 0; at + 1 < answer.size(); at += 2) {
        names.push_back(wide(answer[at]));
        secondNames.push_back(wide(answer[at + 1]));
    }
    return 1;
}

int KzADuserInfo::getAllUserNames(std::vector<std::wstring>& names) {
    std::vector<std::string> answer;
    if (!ask(kUserNames, {}, answer)) return 0;
    for (const std::string& name : answer) names.push_back(wide(name));
    return 1;
}

int KzADuserInfo::DoesGroupExist(const std::wstring& name, bool& exists, std::wstring& email) {
    std::wstring guid;
    return DoesGroupExist(name, exists, email, L"", guid);
}

int KzADuserInfo::DoesGroupExist(const std::wstring& name, bool& exists, std::wstring& email, const std::wstring&,
                                 std::wstring& guid) {
    std::vector<std::string> answer;
    if (!ask(kGroup, {FXString::ToString(name)}, answer)) return 0;
    if (answer.size() < 3) return fail("the answer about the group is cut short");
    exists = answer[0] == "1";
    email = wide(answer[1]);
    guid = wide(answer[2]);
    return 1;
}

int KzADuserInfo::getUsersInAGroup(const std::wstring& group, std::vector<BasicUserInfo>& users) {
    return askUsers(kGroupMembers, {FXString::ToString(group)}, users) ? 1 : 0;
}

std::unique_ptr<UserInformation> KzADuserInfo::getUserInfo(const std::wstring& login) {
    std::vector<BasicUserInfo> found;
    if (!askUsers(kUser, {FXString::ToString(login)}, found) || found.empty()) return nullptr;
    BasicUserInfo& user = found.front();
    return std::make_unique<UserInformation>(UserInformation{std::move(user.loginName), std::move(user.fullName),
                                                             std::move(user.email), std::move(user.description),
                                                             std::move(user.distinguishedName), std::move(user.guid)});
}

int KzADuserInfo::GetUserInfoByEmail(const std::vector<std::wstring>& addresses, std::vector<BasicUserInfo>& users) {
    std::vector<std::string> texts;
    for (const std::wstring& address : addresses) texts.push_back(FXString::ToString(address));
    return askUsers(kUsersByMail, texts, users) ? 1 : 0;
}
