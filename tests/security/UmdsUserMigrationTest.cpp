#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/services/KzADuserInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "security/EvAppUMDS.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace umds_user_migration_test {

constexpr int kAdmin = 1;
constexpr int kAcme = 5;
constexpr int kEmptyCompany = 6;
constexpr int kFirstProvider = 7;
constexpr int kSecondProvider = 8;

DirectoryContent directory(const std::string& netBiosName, std::vector<DirectoryUser> users) {
    DirectoryContent content;
    content.netBiosName = netBiosName;
    content.users = std::move(users);
    return content;
}

DirectoryUser ann() { return {"ann", "Ann Archer", "Sales", "{A-1}", "ann@acme.example", "CN=ann"}; }
DirectoryUser bob() { return {"bob", "Bob Baker", "", "B-2", "bob@acme.example", "CN=bob"}; }

// A user's directory identity as stored: login, userGuid and umDSproviderId.
struct Stored {
    std::string login, guid;
    long long provider;
    bool operator==(const Stored& other) const {
        return login == other.login && guid == other.guid && provider == other.provider;
    }
};

std::ostream& operator<<(std::ostream& out, const Stored& s) {
    return out << s.login << "|" << s.guid << "|" << s.provider;
}

class UmdsUserMigrationTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        KZPassword().createEncryptKey();
        // One settings file naming both directories' machines.
        first.publish({"dc1.acme.example"}, tempDir().file("first.ini"), {"dc9.acme.example"});
        second.publish({"dc2.acme.example"}, tempDir().file("second.ini"));
        std::ofstream both(tempDir().file("platform.ini"));
        both << "[ClientMachines]\n" << machinesOf("first.ini") << machinesOf("second.ini");
        both.close();
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));

        sql("INSERT INTO UMDSProviders (id, domainName, serviceType, enabled) VALUES (?1, 'Acme', 5, 1), "
            "(?2, 'Empty', 5, 1)",
            {kAcme, kEmptyCompany});
        addProvider(kFirstProvider, "dc1.acme.example");
        sql("INSERT INTO UMUsers (id, login, email, companyId, enabled) VALUES (1, 'admin', 'admin@example', 0, 1), "
            "(10, 'ann', 'ann@acme.example', ?1, 1), (11, 'bob', 'bob@acme.example', ?1, 1), "
            "(12, 'cid', 'cid@acme.example', ?1, 1)",
            {kAcme});
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    std::string machinesOf(const std::string& file) const {
        std::ifstream in(tempDir().file(file));
        std::stringstream lines;
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("[", 0) != 0) lines << line << "\n";
        return lines.str();
    }

    static void addProvider(int id, const std::string& host) {
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, GUID, port) "
            "VALUES (?1, 'acme.example', ?2, 'admin', ?3, 2, 1, ?4, 0)",
            {id, host, sealPassword("secret"), "P-" + std::to_string(id)});
    }

    static Stored stored(int user) {
        std::vector<DbRow> rows;
        std::string error;
        EXPECT_EQ(
            dbQuery(nullptr, "SELECT login, ifnull(userGuid, ''), ifnull(umDSproviderId, 0) FROM UMUsers WHERE id = ?1",
                    {user}, &rows, &error),
            0)
            << error;
        if (rows.size() != 1) return {};
        return {rows[0][0].asText(), rows[0][1].asText(), rows[0][2].asInt64()};
    }

    size_t asked(const DirectoryPeer& peer, uint32_t type) const {
        size_t count = 0;
        for (const PeerMessage& message : peer.received()) count += message.messageType == type;
        return count;
    }

    DirectoryPeer first{directory("ACME", {ann(), bob()})};
    DirectoryPeer second{directory("ACME2", {bob()})};
};

// A test name from a case's name: its letters and digits.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    }
};

const std::string kForgedPassword = "UPDATE UMDSProviders SET password = 'forged' WHERE id = 7";
const std::string kDisabled = "UPDATE UMDSProviders SET enabled = 0 WHERE id = 7";

const Stored kAnnUnmoved{"ann", "", 0}, kBobUnmoved{"bob", "", 0}, kCidUnmoved{"cid", "", 0};
const Stored kAnnMoved{"ACME\\ann", "A-1", kFirstProvider}, kBobMoved{"ACME\\bob", "B-2", kFirstProvider};

// Users 10, 11 and 12 as stored after the migration.
using After = std::vector<Stored>;
const After kNoneMoved = {kAnnUnmoved, kBobUnmoved, kCidUnmoved};
// cid is not in the directory; braces go, a GUID without them stays.
const After kFoundMoved = {kAnnMoved, kBobMoved, kCidUnmoved};

struct MigrationCase {
    const char* name;
    std::vector<std::string> arrange;  // statements run first
    int user, company;
    bool result;
    After after;
    bool updateRun;     // "Update users to migrate." logged
    const char* error;  // a logged fragment, or ""
};

const char kRefuseBob[] =
    "CREATE TRIGGER refuseBob BEFORE UPDATE OF login ON UMUsers WHEN NEW.id = 11 BEGIN SELECT RAISE(ABORT, 'no'); END";
const char kNoProviderLine[] =
    "Domain [acme.example] Could not be found, wasn't enabled, or other error occurred. DbErr[100][no row]";

const char kDecryptLine[] = "Error decrypting password.";
const char kUnmigratedLine[] = "Unable to migrate users.";

const MigrationCase kMigrationCases[] = {
    {"found and not found", {}, kAdmin, kAcme, true, kFoundMoved, true, ""},
    {"a user's own company", {}, 10, -1, true, kFoundMoved, true, ""},
    {"company -1 of a user without one", {}, kAdmin, -1, true, kNoneMoved, false, ""},
    {"a company without users", {}, kAdmin, kEmptyCompany, true, kNoneMoved, false, ""},
    {"a company the user may not see", {}, 12, kEmptyCompany, true, kNoneMoved, false, ""},
    {"a password that does not decrypt", {kForgedPassword}, kAdmin, kAcme, true, kNoneMoved, false, kDecryptLine},
    {"no enabled provider of the domain", {kDisabled}, kAdmin, kAcme, true, kNoneMoved, false, kNoProviderLine},
    {"a failed update rolls every user back", {kRefuseBob}, kAdmin, kAcme, false, kNoneMoved, true, kUnmigratedLine},
};

class UmdsUserMigrationCases : public UmdsUserMigrationTest, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(UmdsUserMigrationCases, MigrationRecordsTheDirectoryIdentityOfTheUsersFound) {
    const MigrationCase& c = GetParam();
    for (const std::string& statement : c.arrange) sql(statement);
    EvLogCapture log;
    EvAppUMDS umds;
    EXPECT_EQ(umds.MigrateOrganizationUsersToAD(c.user, c.company, "acme.example"), c.result);
    EXPECT_EQ(log.contains("Update users to migrate."), c.updateRun);
    if (*c.error) {
        EXPECT_TRUE(log.contains(c.error)) << c.error;
    }
    EXPECT_EQ((After{stored(10), stored(11), stored(12)}), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, UmdsUserMigrationCases, ::testing::ValuesIn(kMigrationCases), CaseName());

TEST_F(UmdsUserMigrationTest, OneAddressInTwoRowsGivesBothTheIdentity) {
    sql("INSERT INTO UMUsers (id, login, email, companyId, enabled) VALUES (14, 'ann2', 'ANN@acme.example', ?1, 1)",
        {kAcme});
    // The same address in another company is that company's user: not migrated.
    sql("INSERT INTO UMUsers (id, login, email, companyId, enabled) VALUES (15, 'ann3', 'ann@acme.example', ?1, 1)",
        {kEmptyCompany});
    EvAppUMDS umds;
    EXPECT_TRUE(umds.MigrateOrganizationUsersToAD(kAdmin, kAcme, "acme.example"));
    EXPECT_EQ(stored(10), kAnnMoved);
    EXPECT_EQ(stored(14), kAnnMoved);
    EXPECT_EQ(stored(15), (Stored{"ann3", "", 0}));
    // The directory was asked once, for every address of the domain.
    EXPECT_EQ(asked(first, KzADuserInfo::kUsersByMail), 1u);
}

// The users a look-up added, as "email=name|guid|provider".
std::vector<std::string> summary(const std::vector<App::UserInfo>& users) {
    std::vector<std::string> lines;
    for (const App::UserInfo& user : users) {
        App::UserInfo copy = user;
        auto* entity = copy.getObjectAccessor<KzEntities::UserEntity>(true, App::UserInfoFields::user);
        auto* provider = copy.getObjectAccessor<KzEntities::ProviderEntity>(true, App::UserInfoFields::provider);
        lines.push_back(copy.getstring(App::UserInfoFields::email) + "=" +
                        entity->getstring(KzEntities::UserEntityFields::name) + "|" +
                        entity->getstring(KzEntities::UserEntityFields::userGUID) + "|" +
                        std::to_string(provider->getint64(KzEntities::ProviderEntityFields::providerId)));
    }
    return lines;
}

struct LookUpCase {
    const char* name;
    std::vector<DirectoryUser> firstKnows, secondKnows;
    std::vector<std::string> arrange;
    std::vector<std::string> addresses;
    std::string domain;
    bool result;
    std::vector<std::string> added;
    size_t secondAsked;  // look-ups by address on the second provider
};

const std::string kAnnAddress = "ann@acme.example", kBobAddress = "bob@acme.example";
const std::vector<std::string> kBoth = {kAnnAddress, kBobAddress};
const std::string kDomain = "acme.example";
const std::string kUnreachable = "UPDATE UMDSProviders SET hostName = 'dc9.acme.example' WHERE id = 7";
// The users added: ann by the first provider, bob by the first or the second.
const std::string kAnnFirst = "ann@acme.example=ACME\\ann|A-1|7";
const std::string kBobFirst = "bob@acme.example=ACME\\bob|B-2|7", kBobSecond = "bob@acme.example=ACME2\\bob|B-2|8";

const LookUpCase kLookUpCases[] = {
    {"the second finds the rest", {ann()}, {bob()}, {}, kBoth, kDomain, true, {kAnnFirst, kBobSecond}, 1},
    {"no second once all are found", {ann(), bob()}, {bob()}, {}, kBoth, kDomain, true, {kAnnFirst, kBobFirst}, 0},
    {"a user of both added once", {ann()}, {ann(), bob()}, {}, kBoth, kDomain, true, {kAnnFirst, kBobSecond}, 1},
    {"no second after a failure", {ann()}, {bob()}, {kUnreachable}, kBoth, kDomain, false, {}, 0},
    {"a password that does not decrypt", {ann()}, {bob()}, {kForgedPassword}, kBoth, kDomain, false, {}, 0},
    {"the domain from the directory", {ann()}, {bob()}, {}, kBoth, "", true, {kAnnFirst, kBobSecond}, 1},
    // Both providers are asked for the unknown first address.
    {"an unknown address gives no domain", {ann()}, {bob()}, {}, {"zed@acme.example"}, "", false, {}, 1},
    {"a domain without a provider", {ann()}, {bob()}, {}, {kAnnAddress}, "other.example", false, {}, 0},
    {"no addresses", {ann()}, {bob()}, {}, {}, kDomain, true, {}, 0},
};

class UmdsUserLookUpCases : public UmdsUserMigrationTest, public ::testing::WithParamInterface<LookUpCase> {};

TEST_P(UmdsUserLookUpCases, TheProvidersOfTheDomainAreAskedInTurn) {
    const LookUpCase& c = GetParam();
    addProvider(kSecondProvider, "dc2.acme.example");
    first.set(directory("ACME", c.firstKnows));
    second.set(directory("ACME2", c.secondKnows));
    for (const std::string& statement : c.arrange) sql(statement);
    EvAppUMDS umds;
    std::vector<App::UserInfo> users;
    EXPECT_EQ(umds.GetADUserInfoForUsers(c.addresses, c.domain, users), c.result);
    EXPECT_EQ(summary(users), c.added);
    EXPECT_EQ(asked(second, KzADuserInfo::kUsersByMail), c.secondAsked);
}

INSTANTIATE_TEST_SUITE_P(Cases, UmdsUserLookUpCases, ::testing::ValuesIn(kLookUpCases), CaseName());

TEST_F(UmdsUserMigrationTest, AUserCarriesTheDirectoryRecordAndItsProvider) {
    EvAppUMDS umds;
    std::vector<App::UserInfo> users;
    ASSERT_TRUE(umds.GetADUserInfoForUsers({kAnnAddress}, "acme.example", users));
    ASSERT_EQ(users.size(), 1u);
    App::UserInfo& user = users[0];
    EXPECT_EQ(user.getstring(App::UserInfoFields::fullName), "Ann Archer");
    EXPECT_EQ(user.getstring(App::UserInfoFields::description), "Sales");
    auto* provider = user.getObjectAccessor<KzEntities::ProviderEntity>(true, App::UserInfoFields::provider);
    EXPECT_EQ(provider->getstring(KzEntities::ProviderEntityFields::providerDomainName), "acme.example");
    EXPECT_EQ(provider->getstring(KzEntities::ProviderEntityFields::providerGUID), "P-7");
}

struct AccountCase {
    const char* name;
    std::vector<std::string> arrange;
    bool secondProvider;
    std::string address;
    int result;
    std::string text;
};

const AccountCase kAccountCases[] = {
    {"a known address", {}, false, kAnnAddress, 1, "acme.example\\ann"},
    {"an unknown address", {}, false, "zed@acme.example", 0, "zed@acme.example"},
    {"an empty text", {}, false, "", 0, ""},
    {"the next provider after one that does not decrypt", {kForgedPassword}, true, kBobAddress, 1, "acme.example\\bob"},
    {"a disabled provider is not asked", {kDisabled}, false, kAnnAddress, 0, kAnnAddress},
};

class DirectoryAccountCases : public UmdsUserMigrationTest, public ::testing::WithParamInterface<AccountCase> {};

TEST_P(DirectoryAccountCases, TheAccountIsWrittenOverTheAddress) {
    const AccountCase& c = GetParam();
    if (c.secondProvider) addProvider(kSecondProvider, "dc2.acme.example");
    for (const std::string& statement : c.arrange) sql(statement);
    char text[EvSecurityMgr::kDirectoryAccountSize] = {};
    std::strncpy(text, c.address.c_str(), sizeof text - 1);
    EvSecurityMgr security(0);
    EXPECT_EQ(security.getADUserInfoFromEmail(text), c.result);
    EXPECT_EQ(std::string(text), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectoryAccountCases, ::testing::ValuesIn(kAccountCases), CaseName());

}  // namespace umds_user_migration_test
