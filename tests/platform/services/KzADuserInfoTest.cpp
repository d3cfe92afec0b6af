#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "platform/services/KzADuserInfo.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <cstring>

namespace kz_a_duser_info_test {

// A silent directory fails its question after 3 s rather than 30.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.1", 1);

TEST(KzADuserInfo, NewLookupUsesThePlainPortAndDefaultFilters) {
    KzADuserInfo info;
    EXPECT_EQ(info.getPort(), 389u);
    EXPECT_FALSE(info.getisConnectionViaProxy());
    EXPECT_FALSE(info.isSecureConnection());
    EXPECT_EQ(info.getErrorStringW()[0], L'\0');
    EXPECT_EQ(info.provider().providerId, -1);
    EXPECT_EQ(info.provider().filters.size(), 2u);
    EXPECT_EQ(info.provider().filters.at("FilterUser"), "&(objectClass=*)(objectCategory=User)");
    EXPECT_EQ(info.provider().filters.at("FilterGroup"), "&(objectClass=group)(!CN=SystemMailbox*)");
}

TEST(KzADuserInfo, PortRules) {
    struct Step {
        enum { Port, Secure } kind;
        int value;
    };
    struct Case {
        std::vector<Step> steps;
        unsigned int port;
        bool secure;
    } cases[] = {
        {{}, 389, false},
        {{{Step::Port, 3268}}, 3268, false},
        {{{Step::Port, 3268}, {Step::Port, 0}}, 3268, false},
        {{{Step::Secure, 1}}, 636, true},
        {{{Step::Secure, 1}, {Step::Port, 389}}, 389, true},
        {{{Step::Secure, 2}}, 636, false},
        {{{Step::Secure, -1}}, 636, false},
        {{{Step::Port, 3269}, {Step::Secure, 0}}, 3269, false},
        {{{Step::Secure, 1}, {Step::Secure, 0}}, 636, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        KzADuserInfo info;
        for (const Step& step : cases[i].steps) {
            if (step.kind == Step::Port)
                info.setPort(static_cast<unsigned int>(step.value));
            else
                info.setSecureLap(step.value);
        }
        EXPECT_EQ(info.getPort(), cases[i].port) << "case " << i;
        EXPECT_EQ(info.isSecureConnection(), cases[i].secure) << "case " << i;
    }
}

TEST(KzADuserInfo, SettersStoreTheirValues) {
    KzADuserInfo info;
    info.setLoginName(L"admin");
    info.setDomainName(L"corp");
    info.setproxyClientSelectedFromGui("proxy1");
    info.setisRequestToEditOrCreateDomain(true);
    char fqdn[] = "corp.example.com";
    info.setFQDN(fqdn);
    info.setServerName(nullptr);
    EXPECT_EQ(info.getLoginName(), L"admin");
    EXPECT_EQ(info.getDomainName(), L"corp");
    EXPECT_EQ(info.getProxyClientSelectedFromGui(), "proxy1");
    EXPECT_TRUE(info.getisRequestToEditOrCreateDomain());
    EXPECT_EQ(info.getFQDN(), "corp.example.com");
    EXPECT_EQ(info.getServerName(), L"");
}

DirectoryContent corp() {
    DirectoryContent content;
    content.netBiosName = "CORP";
    content.dnsRoot = "corp.example.com";
    content.alternateHosts = {"dc2.corp.example.com", "dc3.corp.example.com"};
    content.users = {{"ann", "Ann Lee", "accounts", "{11111111-aaaa}", "ann@corp.example.com", "CN=ann,DC=corp"},
                     {"bob", "Bob Ray", "", "{22222222-bbbb}", "bob@corp.example.com", "CN=bob,DC=corp"}};
    content.groups = {{"staff", "All staff", "staff@corp.example.com", "{33333333-cccc}", {"ann", "bob"}},
                      {"empty", "No one", "", "{44444444-dddd}", {}}};
    return content;
}

class DirectoryClient : public ::testing::Test {
protected:
    void SetUp() override { peer.publish({"dc1.corp.example.com", "proxy7"}, temp.file("platform.ini"), {"dc9"}); }

    // A client bound to the peer as `login`.
    void bindAs(KzADuserInfo& client, const wchar_t* login, const wchar_t* password = L"secret") {
        client.setFQDN("dc1.corp.example.com");
        client.setServerName("corp");
        client.setLoginName(login);
        client.setpassWord(password);
    }

    std::wstring error(const KzADuserInfo& client) const { return client.getErrorStringW(); }

    TempDir temp;
    DirectoryPeer peer{corp()};
};

TEST_F(DirectoryClient, BindsAndLearnsTheDirectoryNames) {
    KzADuserInfo client;
    bindAs(client, L"admin");
    EXPECT_EQ(client.getServerName(), L"corp");
    ASSERT_EQ(client.initializeAdFetch(nullptr), 1) << std::wstring(client.getErrorStringW());
    EXPECT_FALSE(client.getisConnectionViaProxy());
    EXPECT_EQ(client.getServerName(), L"CORP");
    EXPECT_EQ(client.getdnsRoot(), L"corp.example.com");
    EXPECT_EQ(client.compareWithNetBiosName(), 1);
    ASSERT_EQ(peer.received().size(), 1u);
    EXPECT_EQ(peer.received()[0].payload, std::string("admin\0secret\0", 13));

    client.setServerName("sales");
    EXPECT_EQ(client.compareWithNetBiosName(), 0);
}

// A connection that fails says why in its error text.
TEST_F(DirectoryClient, FailedConnectionsAreDescribed) {
    struct Case {
        const char* host;
        const wchar_t* password;
        int delayMs;
        const wchar_t* says;
    } cases[] = {
        {"dc1.corp.example.com", L"wrong", 0, L"the bind was refused with status 49"},
        {"nowhere.corp", L"secret", 0, L"client machine 'nowhere.corp' has no entry in the client directory"},
        {"dc9", L"secret", 0, L"cannot connect to client machine 'dc9'"},
        {"dc1.corp.example.com", L"secret", 4000, L"it did not answer"},
    };
    for (const Case& c : cases) {
        DirectoryContent content = corp();
        content.delayMs = c.delayMs;
        peer.set(content);
        KzADuserInfo client;
        bindAs(client, L"admin", c.password);
        client.setFQDN(c.host);
        EXPECT_EQ(client.initializeAdFetch(nullptr), 0) << c.host;
        EXPECT_NE(error(client).find(c.says), std::wstring::npos)
            << c.host << ": " << std::string(error(client).begin(), error(client).end());
        EXPECT_EQ(error(client).rfind(L"Directory server [" + std::wstring(c.host, c.host + strlen(c.host)) + L"]", 0),
                  0u);
        std::vector<BasicUserInfo> users;
        EXPECT_EQ(client.getUsersInAGroup(L"staff", users), 0);
        EXPECT_NE(error(client).find(L"no session is bound"), std::wstring::npos);
    }
}

// Through a proxy client the session goes to the proxy, which is told the
// directory's host.
TEST_F(DirectoryClient, ConnectsThroughTheSelectedProxyClient) {
    KzADuserInfo client;
    bindAs(client, L"admin");
    client.setproxyClientSelectedFromGui("proxy7");
    ASSERT_EQ(client.initializeAdFetch(nullptr), 1);
    EXPECT_TRUE(client.getisConnectionViaProxy());
    EXPECT_EQ(peer.received()[0].payload, std::string("admin\0secret\0dc1.corp.example.com\0", 34));

    client.setproxyClientSelectedFromGui("proxy-gone");
    EXPECT_EQ(client.initializeAdFetch(nullptr), 0);
    EXPECT_TRUE(client.getisConnectionViaProxy());
    EXPECT_NE(error(client).find(L"through the proxy client [proxy-gone]"), std::wstring::npos);
}

TEST_F(DirectoryClient, OpenSessionListsTheAlternateHosts) {
    KzADuserInfo client;
    bindAs(client, L"admin");
    std::vector<std::wstring> hosts;
    ASSERT_EQ(client.openSession(client.getFQDN(), &hosts), 1);
    EXPECT_EQ(hosts, (std::vector<std::wstring>{L"dc2.corp.example.com", L"dc3.corp.example.com"}));
    EXPECT_EQ(client.openSession("dc1.corp.example.com", nullptr), 1);
    EXPECT_EQ(client.openSession("nowhere.corp", nullptr), 0);
    bindAs(client, L"admin", L"wrong");
    hosts.clear();
    EXPECT_EQ(client.openSession("dc1.corp.example.com", &hosts), 0);
    EXPECT_TRUE(hosts.empty());
}

TEST_F(DirectoryClient, ASessionOpensWhenTheDirectoryKeepsItsHostsToItself) {
    DirectoryContent content = corp();
    content.hostsStatus = 50;
    peer.set(content);
    KzADuserInfo client;
    bindAs(client, L"admin");
    std::vector<std::wstring> hosts;
    EXPECT_EQ(client.openSession(client.getFQDN(), &hosts), 1);
    EXPECT_TRUE(hosts.empty());
    EXPECT_NE(error(client).find(L"status 50"), std::wstring::npos) << error(client);
}

TEST_F(DirectoryClient, AnswersAboutGroups) {
    KzADuserInfo client;
    bindAs(client, L"admin");
    ASSERT_EQ(client.initializeAdFetch(nullptr), 1);
    std::vector<std::wstring> names, secondNames;
    ASSERT_EQ(client.getAllGroupNames(names, secondNames), 1);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"staff", L"empty"}));
    EXPECT_EQ(secondNames, (std::vector<std::wstring>{L"All staff", L"No one"}));

    struct Case {
        const wchar_t* group;
        bool exists;
        const wchar_t* email;
        const wchar_t* guid;
    } cases[] = {
        {L"staff", true, L"staff@corp.example.com", L"{33333333-cccc}"},
        {L"empty", true, L"", L"{44444444-dddd}"},
        {L"nobody", false, L"", L""},
    };
    for (const Case& c : cases) {
        bool exists = !c.exists;
        std::wstring email = L"x", guid = L"x";
        ASSERT_EQ(client.DoesGroupExist(c.group, exists, email, L"", guid), 1);
        EXPECT_EQ(exists, c.exists);
        EXPECT_EQ(email, c.email);
        EXPECT_EQ(guid, c.guid);
        exists = !c.exists;
        ASSERT_EQ(client.DoesGroupExist(c.group, exists, email), 1);
        EXPECT_EQ(exists, c.exists);
    }

    std::vector<BasicUserInfo> members;
    ASSERT_EQ(client.getUsersInAGroup(L"staff", members), 1);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].distinguishedName, L"CN=ann,DC=corp");
    EXPECT_EQ(members[0].loginName, L"ann");
    EXPECT_EQ(members[0].fullName, L"Ann Lee");
    EXPECT_EQ(members[0].description, L"accounts");
    EXPECT_EQ(members[0].guid, L"{11111111-aaaa}");
    EXPECT_EQ(members[0].email, L"ann@corp.example.com");
    EXPECT_EQ(members[1].loginName, L"bob");
    members.clear();
    EXPECT_EQ(client.getUsersInAGroup(L"empty", members), 1);
    EXPECT_TRUE(members.empty());
    EXPECT_EQ(client.getUsersInAGroup(L"nobody", members), 0);
    EXPECT_NE(error(client).find(L"the directory answered status 32"), std::wstring::npos);
}

TEST_F(DirectoryClient, AnswersAboutUsers) {
    KzADuserInfo client;
    bindAs(client, L"admin");
    ASSERT_EQ(client.initializeAdFetch(nullptr), 1);
    const std::unique_ptr<UserInformation> ann = client.getUserInfo(L"ann");
    ASSERT_TRUE(ann);
    EXPECT_TRUE(ann->hasUserData());
    EXPECT_EQ(ann->fullName, L"Ann Lee");
    EXPECT_EQ(ann->email, L"ann@corp.example.com");
    EXPECT_EQ(ann->description, L"accounts");
    EXPECT_EQ(ann->guid, L"{11111111-aaaa}");
    EXPECT_FALSE(client.getUserInfo(L"carl"));

    std::vector<BasicUserInfo> found;
    ASSERT_EQ(
        client.GetUserInfoByEmail({L"bob@corp.example.com", L"carl@corp.example.com", L"ann@corp.example.com"}, found),
        1);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].loginName, L"bob");
    EXPECT_EQ(found[1].loginName, L"ann");
    EXPECT_EQ(DirectoryPeer::texts(peer.received().back().payload),
              (std::vector<std::string>{"bob@corp.example.com", "carl@corp.example.com", "ann@corp.example.com"}));
}

TEST(KzADuserInfo, DirectoryServiceTypes) {
    for (int type = 0; type <= 20; ++type)
        EXPECT_EQ(KzADuserInfo::isDirectoryService(type), type == 2 || type == 9 || type == 14) << type;
}

}  // namespace kz_a_duser_info_test
