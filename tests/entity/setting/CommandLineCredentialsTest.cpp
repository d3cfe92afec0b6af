#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/CommandLineCredentials.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/EntitySetting.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace command_line_credentials_test {

constexpr uint32_t kBob = 11;  // no rights on any client
constexpr uint32_t kExchange = 8, kOracleRac = 80, kSqlServer = 4, kDataMigrator = 73, kOracle = 22;
constexpr uint32_t kRacOne = 11, kBetaInstance = 13, kMailbox = 41, kSqlInstance = 42;

class CommandLineCredentialsTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        seedInstance(41, "mailbox");
        seedInstance(42, "SQL2019");
        sql("INSERT INTO APP_jOVType (type, name) VALUES (8, 'Exchange Mailbox'), (4, 'SQL Server'), "
            "(73, 'NetApp Data Migrator')");
        seedAgent(5, 8);
        seedAgent(5, 4);
        seedAgent(5, 73);
        seedSubclient(5, 8, 41, 21, "default");
        seedSubclient(5, 4, 42, 21, "default");
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        SubclientEditFixture::TearDown();
    }

    // The header for agent `appType` of alpha (Halvorn 2, client 5).
    static RequestItems header(uint32_t appType, uint32_t instance, uint32_t subclient = 0) {
        const uint32_t words[6] = {2, kClient, appType, instance, 0, subclient};
        RequestItems items;
        items.add(itemId(Item::AppIdentity), words, sizeof words);
        return items;
    }

    LegacyAnswer sendCommand(const RequestItems& items, uint32_t user = kAdmin) {
        return m_console.send("onMsgSetPropsFromCmdLine", items, user, kOpenSession);
    }
    std::string sealed(const std::string& clear) { return m_console.seal(clear); }
    std::string sealedName(const std::string& name, uint32_t number = 0) { return m_console.sealName(name, number); }
    RequestItems& sealedItem(RequestItems& items, ItemId item, const std::string& sealedValue) {
        return m_console.addSealed(items, item, sealedValue);
    }

    static std::string instanceProperty(uint32_t instance, const std::string& name) {
        const std::vector<std::string> values =
            column("SELECT attrVal FROM APP_InstanceProp WHERE componentNameId = " + std::to_string(instance) +
                   " AND modified = 0 AND attrName = '" + name + "'");
        return values.empty() ? "" : values[0];
    }
    static std::string clearOf(const std::string& stored) {
        if (!KZPassword::isStoredForm(stored.c_str())) return "<not sealed: " + stored + ">";
        std::vector<char> clear(stored.size() + 1);
        unsigned long capacity = clear.size();
        KZPassword().decrypt(stored.c_str(), clear.data(), &capacity);
        return clear.data();
    }
    static void expectAnswer(const LegacyAnswer& answer, uint32_t status, const std::string& text) {
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), status);
        EXPECT_EQ(answer.reply.statusText(), text);
    }

    SealedConsole m_console;
};

// The subclient's accounts: only for the header's agent on its client, and
// only for agents that keep a UNC account.
TEST_F(CommandLineCredentialsTest, StoresTheSubclientAccountsOfTheHeadersAgent) {
    const std::string refused = EvEvent().evPrintf(Msg::CredentialsNotStored);
    struct Case {
        const char* name;
        uint32_t appType, subclient;
        const char* uncUser;
        uint32_t status;
        std::string text, storedUser;
    };
    const uint32_t betaDefault =
        static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE clientId = 6 AND appTypeId = 33"));
    const Case cases[] = {
        {"header only", kFileSystem, docs, nullptr, 1, "", ""},
        {"the UNC account of a file-system subclient", kFileSystem, docs, "LAN\\svc", 1, "", "LAN\\svc"},
        {"an agent without UNC accounts changes nothing", kOracle, docs, "LAN\\other", 1, "", ""},
        {"a subclient of another client is refused", kFileSystem, betaDefault, "LAN\\svc", 0, refused, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_SubClientProp");
        RequestItems items = header(c.appType, 0, c.subclient);
        if (c.uncUser) {
            sealedItem(items, Item::FsUserCredential, sealedName(c.uncUser));
            sealedItem(items, Item::AgentUserPassword, sealed("unc-secret"));
        }
        const LegacyAnswer answer = sendCommand(items);
        expectAnswer(answer, c.status, c.text);
        EXPECT_EQ(property(docs, "UNCPathUserName"), c.storedUser);
        EXPECT_EQ(property(betaDefault, "UNCPathUserName"), "");
        if (!c.storedUser.empty()) {
            EXPECT_EQ(clearOf(property(docs, "UNCPathPassword")), "unc-secret");
        }
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
}

TEST_F(CommandLineCredentialsTest, StoresThePrePostAccountAndItsUseMark) {
    RequestItems items = header(kFileSystem, 0, docs);
    sealedItem(items, Item::PrePostUser, sealedName("runner", 1));
    sealedItem(items, Item::PrePostUserPassword, sealed("run-secret"));
    expectAnswer(sendCommand(items), 1, "");
    EXPECT_EQ(property(docs, "PrePostUserName"), "runner");
    EXPECT_EQ(property(docs, "UsePrePostUser"), "1");
    EXPECT_EQ(clearOf(property(docs, "PrePostUserPassword")), "run-secret");
}

// Items before the header name nothing and are skipped; a refused header
// ends the request with the rights check's own answer.
TEST_F(CommandLineCredentialsTest, ItemsNeedAnAcceptedHeader) {
    RequestItems early;
    sealedItem(early, Item::FsUserCredential, sealedName("early"));
    const RequestItems& rest = header(kFileSystem, 0, docs);
    early.add(itemId(Item::AppIdentity), rest.bytes().data() + 8, 24);
    expectAnswer(sendCommand(early), 1, "");
    EXPECT_EQ(property(docs, "UNCPathUserName"), "");

    RequestItems refused = header(kFileSystem, 0, docs);
    sealedItem(refused, Item::FsUserCredential, sealedName("bobs"));
    const LegacyAnswer answer = sendCommand(refused, kBob);
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText().rfind("User [bob] does not have the right", 0), 0u)
        << answer.reply.statusText();
    EXPECT_EQ(property(docs, "UNCPathUserName"), "");
}

// The Exchange account is set even when unchanged; a change is commented,
// the password by its message alone.
TEST_F(CommandLineCredentialsTest, StoresTheExchangeAndDataMigratorAccounts) {
    RequestItems items = header(kExchange, kMailbox);
    sealedItem(items, Item::FilerUserCredential, sealedName("LAN\\exch"));
    sealedItem(items, Item::AgentSecondPassword, sealed("exch-secret"));
    expectAnswer(sendCommand(items), 1, "");
    EXPECT_EQ(instanceProperty(kMailbox, "User Name"), "LAN\\exch");
    EXPECT_EQ(clearOf(instanceProperty(kMailbox, "User Password")), "exch-secret");
    // The agent's alert, the change's condition, the caller as whom and the header's entities.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 8",
                                                          "  530000A3 [] [LAN\\exch]", "  530000A5"}));

    forgetRecords();
    expectAnswer(sendCommand(items), 1, "");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

    RequestItems migrator = header(kDataMigrator, 0);
    sealedItem(migrator, Item::FilerUserCredential, sealedName("filer-admin"));
    expectAnswer(sendCommand(migrator), 1, "");
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 73",
                                                          "  530000A2 [] [filer-admin]"}));

    // An instance of another client is refused.
    RequestItems foreign = header(kExchange, kBetaInstance);
    sealedItem(foreign, Item::FilerUserCredential, sealedName("intruder"));
    expectAnswer(sendCommand(foreign), 0, EvEvent().evPrintf(Msg::AgentAccountNotStored));
    EXPECT_EQ(instanceProperty(kBetaInstance, "User Name"), "");
}

// The OS account splits at its first backslash, else at its first slash.
TEST_F(CommandLineCredentialsTest, SplitsTheOracleAccountAndStoresTheConnects) {
    struct Case {
        const char* account;
        const char* domain;
        const char* user;
    };
    const Case cases[] = {
        {"CORP\\ora/admin", "CORP", "ora/admin"},
        {"corp/ora/admin", "corp", "ora/admin"},
        {"oracle", "", "oracle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        RequestItems items = header(kOracleRac, kRacOne);
        sealedItem(items, Item::OracleUserCredential, sealed(c.account));
        sealedItem(items, Item::OracleDomainUserPassword, sealed("os-secret"));
        sealedItem(items, Item::SqlConnectCredential, sealed("sys"));
        sealedItem(items, Item::CatalogConnectPassword, sealed("cat-secret"));
        items.text(itemId(Item::SqlConnectMachine), "db.lan").text(itemId(Item::CatalogConnectMachine), "rcat.lan");
        expectAnswer(sendCommand(items), 1, "");
        EXPECT_EQ(instanceProperty(kRacOne, "Domain Name"), c.domain);
        EXPECT_EQ(instanceProperty(kRacOne, "Oracle User"), c.user);
    }
    EXPECT_EQ(clearOf(instanceProperty(kRacOne, "Domain User Password")), "os-secret");
    EXPECT_EQ(clearOf(instanceProperty(kRacOne, "Catalog Connect Password")), "cat-secret");
    EXPECT_EQ(instanceProperty(kRacOne, "SQL Connect"), "sys");
    EXPECT_EQ(instanceProperty(kRacOne, "SQL Connect Machine"), "db.lan");
    EXPECT_EQ(instanceProperty(kRacOne, "Catalog Connect Machine"), "rcat.lan");

    // Instance 1 is no Oracle-style instance, nor is another client's.
    for (uint32_t instance : {1u, kBetaInstance}) {
        RequestItems items = header(kOracleRac, instance);
        items.text(itemId(Item::SqlConnectMachine), "elsewhere");
        expectAnswer(sendCommand(items), 0, EvEvent().evPrintf(Msg::CredentialsNotStored));
        EXPECT_EQ(instanceProperty(instance, "SQL Connect Machine"), "");
    }
}

// The SQL Server account is stored only once the client accepted it.
TEST_F(CommandLineCredentialsTest, StoresTheSqlServerAccountTheClientAccepted) {
    ClientPeer client;
    client.publish("alpha.lan", tempDir().file("platform.ini"));
    const PeerReply accepted = ClientPeer::single(CSQLServerDll::kVerifyUser + 1, ClientPeer::be32(0));
    const PeerReply refusedReply = ClientPeer::single(CSQLServerDll::kVerifyUser + 1, ClientPeer::be32(18456));
    const std::string failed = EvEvent().evPrintf(Msg::CredentialsNotStored);
    // The SQL instance's change alert with its comments.
    const auto sqlAlert = [](std::vector<std::string> comments) {
        comments.insert(comments.begin(), "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 4");
        return comments;
    };
    struct Case {
        const char* name;
        std::vector<PeerReply> replies;
        const char* user;
        bool withPassword;
        uint32_t status;
        std::string text, storedUser, storedPassword;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"a user name alone stores nothing", {accepted}, "sa", false, 1, "", "", "", {}},
        {"refused by the client", {refusedReply}, "sa", true, 0, failed, "", "", {}},
        {"accepted", {accepted}, "sa", true, 1, "", "sa", "pw-1", sqlAlert({"  530000A6 [] [sa]", "  530000A7"})},
        {"the same user stores the password", {accepted}, "sa", true, 1, "", "sa", "pw-1", sqlAlert({"  530000A7"})},
        {"no answer from the client", {ClientPeer::hangUp()}, "dba", true, 0, failed, "sa", "pw-1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM EvAlertComments");
        sql("DELETE FROM EvAlerts");
        client.on(CSQLServerDll::kVerifyUser, c.replies);
        RequestItems items = header(kSqlServer, kSqlInstance);
        sealedItem(items, Item::SqlWindowsAccountCredential, sealed(c.user));
        if (c.withPassword) sealedItem(items, Item::NtPassword, sealed("pw-1"));
        expectAnswer(sendCommand(items), c.status, c.text);
        EXPECT_EQ(instanceProperty(kSqlInstance, "User Name"), c.storedUser);
        const std::string password = instanceProperty(kSqlInstance, "User Password");
        EXPECT_EQ(password.empty() ? "" : clearOf(password), c.storedPassword);
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
    // The client read the instance, the user and the password.
    const std::vector<PeerMessage> received = client.received();
    ASSERT_FALSE(received.empty());
    const std::string& payload = received.front().payload;
    EXPECT_NE(payload.find(std::string("SQL2019\0sa\0pw-1\0", 16)), std::string::npos);
}

}  // namespace command_line_credentials_test
