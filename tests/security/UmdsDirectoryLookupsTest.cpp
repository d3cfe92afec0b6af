#include "catalogue/messages/Common.h"
#include "catalogue/messages/Security.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/event/EvEvent.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KzADuserInfo.h"
#include "security/EvAppUMDS.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace umds_directory_lookups_test {

namespace Group = KzEntities::ExternalGroupEntityFields;
namespace Info = App::UserInfoFields;
namespace UserE = KzEntities::UserEntityFields;
namespace ProviderE = KzEntities::ProviderEntityFields;

// Providers: 7 corp.example (enabled, on dc1),
// 8 old.example (disabled), 9 down.example (enabled, its machine does not
// answer), 10 bad.example (a password that does not decrypt), 5 the company
// Acme (service type 5), 11 none.example (service type 0). Groups: 20 Sales
// of corp.example, 21 Staff (local), 22 Sales (local), 23 Sales of
// old.example. Users: 1 admin, 30 ann (local), 31 bob (external of 7),
// 32 cid (disabled), 33 dan@corp.example (external, no provider).
class UmdsDirectoryLookups : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        KZPassword().createEncryptKey();
        peer.publish({"dc1.corp.example"}, tempDir().file("platform.ini"), {"dc9.down.example"});
        const std::string secret = sealPassword("secret");
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, GUID, port) "
            "VALUES (7, 'corp.example', 'dc1.corp.example', 'admin', ?1, 2, 1, 'P-7', 0), "
            "(8, 'old.example', 'dc1.corp.example', 'admin', ?1, 2, 0, 'P-8', 0), "
            "(9, 'down.example', 'dc9.down.example', 'admin', ?1, 2, 1, 'P-9', 0), "
            "(10, 'bad.example', 'dc1.corp.example', 'admin', '3forged', 2, 1, 'P-10', 0), "
            "(5, 'Acme', '', '', '', 5, 1, 'P-5', 0), (11, 'none.example', '', '', '', 0, 1, '', 0)",
            {secret});
        sql("INSERT INTO UMGroups (id, name, umdsProviderId) VALUES (20, 'Sales', 7), (21, 'Staff', 0), "
            "(22, 'Sales', 0), (23, 'Sales', 8)");
        sql("INSERT INTO UMUsers (id, login, email, enabled, flags, umDSproviderId) VALUES "
            "(1, 'admin', 'admin@example', 1, 0, 0), (30, 'ann', 'ann@example', 1, 0, 0), "
            "(31, 'CORP\\bob', 'bob@corp.example', 1, 1, 7), (32, 'cid', 'cid@example', 0, 0, 0), "
            "(33, 'dan@corp.example', 'dan@other.example', 1, 1, 0)");
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    static DirectoryContent corp() {
        DirectoryContent content;
        content.netBiosName = "CORP";
        content.users = {{"eve", "Eve East", "Sales", "{1234}", "eve@corp.example", "CN=eve"},
                         {"fay", "Fay Fox", "", "5678", "fay@corp.example", "CN=fay"},
                         {"gus", "Gus Gray", "", "{G}", "eve@corp.example", "CN=gus"},
                         {"hal", "Hal Hill", "", "{H}", "", "CN=hal"},
                         {"ivy", "Ivy Ide", "", "{I}", "", "CN=ivy"},
                         {"jon", "Jon Jay", "", "{J}", "ann@example", "CN=jon"}};
        content.groups = {{"Sales", "", "sales@corp.example", "{S}", {"eve", "fay", "gus", "hal", "ivy", "jon"}}};
        return content;
    }

    static KzEntities::ExternalGroupEntity group(const std::string& name, const std::string& domain, long long provider,
                                                 long long id = 0) {
        KzEntities::ExternalGroupEntity entity;
        if (!name.empty()) entity.setstring(Group::externalGroupName, name);
        if (!domain.empty()) entity.setstring(Group::providerDomainName, domain);
        if (provider != 0) entity.setint64(Group::providerId, provider);
        if (id != 0) entity.setint64(Group::externalGroupId, id);
        return entity;
    }

    static std::wstring catalogue(unsigned long messageId) {
        EvEvent event;
        return FXString::ToWString(event.evPrintf(messageId));
    }

    static std::string userName(App::UserInfo& user) {
        auto* entity = user.getObjectAccessor<KzEntities::UserEntity>(false, Info::user);
        return entity ? entity->getstring(UserE::name) : "";
    }

    DirectoryPeer peer{corp()};
    EvAppUMDS umds;
};

TEST_F(UmdsDirectoryLookups, GroupMembersAreListedOncePerAddress) {
    App::UserInfo known;
    known.setstring(Info::email, "ann@example");
    std::vector<App::UserInfo> users{known};
    std::wstring text;
    KzEntities::ExternalGroupEntity sales = group("Sales", "corp.example", 0);
    ASSERT_EQ(umds.GetADGroupUsersEmail(&sales, users, text), 0) << FXString::ToString(text);
    struct Expected {
        std::string email, name, guid, fullName;
    };
    const std::vector<Expected> expected{{"ann@example", "", "", ""},
                                         {"eve@corp.example", "CORP\\eve", "1234", "Eve East"},
                                         {"fay@corp.example", "CORP\\fay", "5678", "Fay Fox"},
                                         {"", "CORP\\hal", "H", "Hal Hill"}};
    ASSERT_EQ(users.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        App::UserInfo& user = users[i];
        EXPECT_EQ(user.getstring(Info::email), expected[i].email) << i;
        EXPECT_EQ(userName(user), expected[i].name) << i;
        EXPECT_EQ(user.getstring(Info::fullName), expected[i].fullName) << i;
        if (i == 0) continue;
        auto* entity = user.getObjectAccessor<KzEntities::UserEntity>(false, Info::user);
        EXPECT_EQ(entity->getstring(UserE::userGUID), expected[i].guid) << i;
        auto* provider = user.getObjectAccessor<KzEntities::ProviderEntity>(false, Info::provider);
        ASSERT_TRUE(provider) << i;
        EXPECT_EQ(provider->getint64(ProviderE::providerId), 7);
        EXPECT_EQ(provider->getstring(ProviderE::providerDomainName), "corp.example");
        EXPECT_EQ(provider->getstring(ProviderE::providerGUID), "P-7");
    }
    EXPECT_EQ(users[1].getstring(Info::description), "Sales");
}

TEST_F(UmdsDirectoryLookups, GroupMembersFailures) {
    struct Case {
        const char* name;
        KzEntities::ExternalGroupEntity group;
        int result;
        std::wstring text;
    };
    const std::wstring notFound = catalogue(Msg::EntryNotReadOrCreated);
    const std::wstring noMembers = catalogue(Msg::DirectoryGroupMembersNotRead);
    const std::vector<Case> cases{
        {"no group name", group("", "corp.example", 7), 1,
         L"Failed to configure external group, externalGroupName is not available in input request."},
        {"no provider", group("Sales", "", 0), 2,
         L"Failed to configure external group, providerDomainName/providerId is not available in input request."},
        {"unknown domain", group("Sales", "x' OR '1'='1", 0), 100, notFound},
        {"disabled provider", group("Sales", "", 8), 100, notFound},
        {"domain name before id", group("Sales", "old.example", 7), 100, notFound},
        {"directory down", group("Sales", "down.example", 0), 4, noMembers},
        {"no such directory group", group("Nobody", "", 7), 5, noMembers},
    };
    for (const Case& c : cases) {
        std::vector<App::UserInfo> users;
        std::wstring text;
        KzEntities::ExternalGroupEntity entity = c.group;
        EXPECT_EQ(umds.GetADGroupUsersEmail(&entity, users, text), c.result) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_TRUE(users.empty()) << c.name;
    }
}

TEST_F(UmdsDirectoryLookups, UserGroupAddressesKeepEmptyAndRepeatedOnes) {
    sql("INSERT INTO UMUsers (id, login, email, enabled) VALUES (40, 'k', 'same@example', 1), "
        "(41, 'l', 'same@example', 1)");
    sql("INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (40, 21), (41, 21), (30, 21)");
    KzEntities::UserGroupEntity staff;
    staff.setint64(KzEntities::UserGroupEntityFields::userGroupId, 21);
    std::vector<std::string> emails{"first@example"};
    std::wstring text;
    EXPECT_EQ(umds.GetUserGroupUsersEmail(&staff, emails, text), 0);
    EXPECT_EQ(emails, (std::vector<std::string>{"first@example", "ann@example", "same@example", "same@example"}));
    staff.setint64(KzEntities::UserGroupEntityFields::userGroupId, 999);
    EXPECT_EQ(umds.GetUserGroupUsersEmail(&staff, emails, text), 0);
    EXPECT_EQ(emails.size(), 4u);
}

TEST_F(UmdsDirectoryLookups, DirectoryUserByDomainAndLogin) {
    struct Case {
        std::string name;
        bool found;
    };
    const std::vector<Case> cases{{"corp.example\\eve", true},     {"eve", false},
                                  {"corp.example\\nobody", false}, {"old.example\\eve", false},
                                  {"bad.example\\eve", false},     {"x'--\\eve", false}};
    for (const Case& c : cases) {
        App::UserInfo user;
        EXPECT_EQ(umds.GetADUserEMailAddress(c.name, user), c.found) << c.name;
        if (!c.found) continue;
        EXPECT_EQ(userName(user), c.name);
        EXPECT_EQ(user.getstring(Info::email), "eve@corp.example");
        EXPECT_EQ(user.getstring(Info::fullName), "Eve East");
        EXPECT_EQ(user.getObjectAccessor<KzEntities::UserEntity>(false, Info::user)->getstring(UserE::userGUID),
                  "1234");
        EXPECT_EQ(
            user.getObjectAccessor<KzEntities::ProviderEntity>(false, Info::provider)->getint64(ProviderE::providerId),
            7);
    }
    App::UserInfo user;
    EXPECT_TRUE(umds.GetADUserEMailAddress(std::wstring(L"corp.example\\fay"), user));
    EXPECT_EQ(user.getstring(Info::email), "fay@corp.example");
}

TEST_F(UmdsDirectoryLookups, NameWithoutBackslashAsksNothing) {
    // Also a name that is a provider's domain as it stands.
    for (const char* name : {"eve", "corp.example"}) {
        App::UserInfo user;
        EXPECT_FALSE(umds.GetADUserEMailAddress(std::string(name), user)) << name;
        EXPECT_TRUE(peer.received().empty()) << name;
        EXPECT_FALSE(user.isSet(Info::user)) << name;
    }
}

TEST_F(UmdsDirectoryLookups, LocalAndRegisteredAddresses) {
    struct Case {
        std::string login;
        bool local;
    };
    for (const Case& c :
         std::vector<Case>{{"ann", true}, {"CORP\\bob", false}, {"cid", false}, {"a' OR 1=1--", false}}) {
        std::string email = "kept";
        EXPECT_EQ(umds.GetLocalUserEMailAddress(c.login, email), c.local) << c.login;
        EXPECT_EQ(email, c.local ? "ann@example" : "") << c.login;
        std::wstring wide = L"kept";
        EXPECT_EQ(umds.GetLocalUserEMailAddress(FXString::ToWString(c.login), wide), c.local) << c.login;
        EXPECT_EQ(wide, c.local ? L"ann@example" : L"") << c.login;
        std::string narrow = "kept";
        EXPECT_EQ(umds.GetLocalUserEMailAddress(FXString::ToWString(c.login), narrow), c.local) << c.login;
    }
    struct ById {
        int id;
        const char* email;
    };
    for (const ById& c :
         std::vector<ById>{{30, "ann@example"}, {31, "bob@corp.example"}, {32, nullptr}, {99, nullptr}}) {
        std::string email = "kept";
        EXPECT_EQ(umds.GetRegisteredUserEMailAddressById(c.id, email), c.email != nullptr) << c.id;
        EXPECT_EQ(email, c.email ? c.email : "") << c.id;
        std::wstring wide = L"kept";
        EXPECT_EQ(umds.GetRegisteredUserEMailAddressById(c.id, wide), c.email != nullptr) << c.id;
        EXPECT_EQ(wide, c.email ? FXString::ToWString(c.email) : L"kept") << c.id;
    }
}

TEST_F(UmdsDirectoryLookups, GroupIdByNameAndKind) {
    struct Case {
        std::string name;
        bool local, external;
        int id;
        bool isExternal;
    };
    const std::vector<Case> cases{
        {"Sales", true, true, 20, true},   {"Sales", true, false, 22, false},    {"Sales", false, true, 20, true},
        {"Sales", false, false, 0, false}, {"Staff", false, true, 0, false},     {"Staff", true, false, 21, false},
        {"sales", true, true, 20, true},   {"x' OR ''='", true, true, 0, false},
    };
    for (const Case& c : cases) {
        bool isExternal = !c.isExternal;
        const bool untouched = isExternal;
        EXPECT_EQ(umds.GetUserGroupIdByName(c.name, c.local, c.external, &isExternal), c.id) << c.name;
        EXPECT_EQ(isExternal, c.id ? c.isExternal : untouched) << c.name;
        EXPECT_EQ(umds.GetUserGroupIdByName(FXString::ToWString(c.name), c.local, c.external, nullptr), c.id);
    }
}

TEST_F(UmdsDirectoryLookups, ProviderIdByDomainName) {
    EXPECT_EQ(umds.GetProviderIdByDomainName(std::string("corp.example")), 7);
    EXPECT_EQ(umds.GetProviderIdByDomainName(std::wstring(L"old.example")), 8);
    EXPECT_EQ(umds.GetProviderIdByDomainName(std::string("nowhere")), 0);
    EXPECT_EQ(umds.GetProviderIdByDomainName(std::string("' OR ''='")), 0);
}

TEST_F(UmdsDirectoryLookups, ProviderForExternalGroupByFirstRule) {
    struct Case {
        const char* name;
        KzEntities::ExternalGroupEntity group;
        int provider, serviceType;
    };
    const std::vector<Case> cases{
        {"id before domain", group("Staff", "old.example", 7, 21), 7, 2},
        {"domain when id 0", group("", "old.example", 0), 8, 2},
        {"company by id", group("", "", 5), 5, 5},
        {"service type 0 does not qualify", group("", "none.example", 0), 0, -1},
        {"service type 0 by id", group("", "corp.example", 11), 0, -1},
        {"group id of an external group", group("Staff", "", 0, 23), 8, 2},
        {"group id of a local group", group("Sales", "", 0, 21), 0, -1},
        {"group name, lowest id", group("Sales", "", 0), 7, 2},
        {"local group name", group("Staff", "", 0), 0, -1},
        {"nothing", group("", "", 0), 0, -1},
    };
    for (const Case& c : cases) {
        int serviceType = -1;
        KzEntities::ExternalGroupEntity entity = c.group;
        EXPECT_EQ(umds.GetProviderIdForExternalGroup(&entity, &serviceType), c.provider) << c.name;
        EXPECT_EQ(serviceType, c.serviceType) << c.name;
        EXPECT_EQ(umds.GetProviderIdForExternalGroup(&entity, nullptr), c.provider) << c.name;
    }
}

TEST_F(UmdsDirectoryLookups, ExternalUserByAddress) {
    App::UserInfo untouched;
    EXPECT_FALSE(umds.GetExternalUserByEMail(std::string("no-at-sign"), untouched));
    EXPECT_FALSE(untouched.isSet(Info::email));

    App::UserInfo bob;
    ASSERT_TRUE(umds.GetExternalUserByEMail(std::string("bob@corp.example"), bob));
    EXPECT_EQ(userName(bob), "CORP\\bob");
    EXPECT_EQ(bob.getObjectAccessor<KzEntities::UserEntity>(false, Info::user)->getint64(UserE::id), 31);
    EXPECT_EQ(bob.getObjectAccessor<KzEntities::ProviderEntity>(false, Info::provider)->getint64(ProviderE::providerId),
              7);

    App::UserInfo dan;  // found by login, no provider
    dan.getObjectAccessor<KzEntities::ProviderEntity>(true, Info::provider)->setint64(ProviderE::providerId, 3);
    ASSERT_TRUE(umds.GetExternalUserByEMail(std::wstring(L"dan@corp.example"), dan));
    EXPECT_EQ(userName(dan), "dan@corp.example");
    EXPECT_EQ(dan.getstring(Info::email), "dan@corp.example");
    EXPECT_FALSE(dan.isSet(Info::provider));

    App::UserInfo unknown;  // the provider it came with is cleared
    unknown.getObjectAccessor<KzEntities::ProviderEntity>(true, Info::provider)->setint64(ProviderE::providerId, 3);
    ASSERT_TRUE(umds.GetExternalUserByEMail(std::string("who@nowhere.example"), unknown));
    EXPECT_EQ(userName(unknown), "who@nowhere.example");
    EXPECT_EQ(unknown.getstring(Info::email), "who@nowhere.example");
    EXPECT_FALSE(unknown.isSet(Info::provider));
}

TEST_F(UmdsDirectoryLookups, ExternalUserFromTheDirectory) {
    App::UserInfo eve;
    ASSERT_TRUE(umds.GetExternalUserByEMail(std::string("eve@corp.example"), eve));
    EXPECT_EQ(userName(eve), "corp.example\\eve");
    EXPECT_EQ(eve.getstring(Info::fullName), "Eve East");
    EXPECT_EQ(eve.getObjectAccessor<KzEntities::ProviderEntity>(false, Info::provider)->getint64(ProviderE::providerId),
              7);
}

TEST_F(UmdsDirectoryLookups, GroupExistence) {
    struct Case {
        int id;
        bool exists, isExternal;
    };
    for (const Case& c : std::vector<Case>{{20, true, true}, {21, true, false}, {99, false, false}}) {
        bool isExternal = !c.isExternal;
        const bool before = isExternal;
        EXPECT_EQ(umds.VerifyUserGroupExistence(c.id, &isExternal), c.exists) << c.id;
        EXPECT_EQ(isExternal, c.exists ? c.isExternal : before) << c.id;
        EXPECT_EQ(umds.VerifyUserGroupExistence(c.id, nullptr), c.exists) << c.id;
    }
}

}  // namespace umds_directory_lookups_test
