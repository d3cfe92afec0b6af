/*
 * Sends onMsgSetPropsFromCmdLine requests and checks how the accounts in them are stored. header
 * builds the item that names client, agent, instance and subclient, sealed values are appended
 * behind it, sendCommand passes the whole through m_console, and the tests compare the answer, the
 * property rows, the alerts and the log. UNC and pre/post accounts go to the subclient, Exchange,
 * SQL Server and Oracle accounts to the instance, SharePoint and Data Migrator accounts to the
 * agent. The cases of a test share one database, so their order often counts.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/CommandLineCredentials.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/EntitySetting.h"
#include "platform/event/EvEvent.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/entity/setting/ErrorLines.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace command_line_credentials_test {

constexpr uint32_t kBob = 11;  // no rights on any client
// Agent type numbers, sent as the third word of the header. The type decides where an account is
// kept: the same AgentSecondPassword item ends in APP_InstanceProp for type 8 and in APP_JOVProp
// for type 73.
constexpr uint32_t kExchange = 8, kOracleRac = 80, kSqlServer = 4, kDataMigrator = 73, kOracle = 22;
// Instance ids. SetUp adds 41 and 42; 11 and 13 are not added here and have to come from the base
// fixture, 13 on another client than alpha. That kBob is 11 as well is no clash: one is a user id,
// the other an instance id.
constexpr uint32_t kRacOne = 11, kBetaInstance = 13, kMailbox = 41, kSqlInstance = 42;

// Adds the agents and instances whose accounts are tested to the base fixture's data, with helpers
// to build, send and read back a request. GoogleTest makes a new fixture object for each test, so
// SetUp runs again before every one and the seeds can use fixed ids.
class CommandLineCredentialsTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        // The base goes first because the seeds below write into the database it prepares.
        SubclientEditFixture::SetUp();
        seedInstance(41, "mailbox");
        seedInstance(42, "SQL2019");
        sql("INSERT INTO APP_jOVType (type, name) VALUES (8, 'Exchange Mailbox'), (4, 'SQL Server'), "
            "(73, 'NetApp Data Migrator')");
        // The order of the seeds shows in the expected rows: the Data Migrator agent, third here,
        // appears as componentNameId=7 in APP_JOVProp, and the SharePoint agent that two tests
        // seed afterwards as componentNameId=8. An agent added in between would shift these
        // numbers.
        seedAgent(5, 8);
        seedAgent(5, 4);
        seedAgent(5, 73);
        // These rows tie instances 41 and 42 to client 5 and to their agents. The handler's
        // instance lookup reads APP_Application, as the denied reads further down show, and an
        // instance of another client is refused. The Data Migrator gets no such row: its requests
        // name instance 0 and its account is kept on the agent.
        seedSubclient(5, 8, 41, 21, "default");
        seedSubclient(5, 4, 42, 21, "default");
    }
    void TearDown() override {
        // The settings file is set by a static call, so the choice is not bound to this fixture
        // object and has to be undone here. TearDown also runs after a fatal assertion, which a
        // reset at the end of a test body would miss. It precedes the base's TearDown because the
        // platform.ini that the tests publish lies in the fixture's temporary directory.
        KZPlatformInfo::setSettingsFile("");
        SubclientEditFixture::TearDown();
    }

    // The header for agent `appType` of alpha (Halvorn 2, client 5).
    static RequestItems header(uint32_t appType, uint32_t instance, uint32_t subclient = 0) {
        // Six 32-bit words, 24 bytes in all: halvorn, client, agent type, instance, a word that is
        // 0 in every request here, and subclient. For example header(kExchange, kMailbox) sends 2,
        // 5, 8, 41, 0, 0. An instance or subclient that a request does not use is sent as 0.
        const uint32_t words[6] = {2, kClient, appType, instance, 0, subclient};
        RequestItems items;
        items.add(itemId(Item::AppIdentity), words, sizeof words);
        return items;
    }

    // Sends the items in an open session, as the administrator unless a test names another user.
    // The answer holds the call's result and the reply apart: a refused request still has result
    // 0, and its failure shows as status 0 in the reply.
    LegacyAnswer sendCommand(const RequestItems& items, uint32_t user = kAdmin) {
        return m_console.send("onMsgSetPropsFromCmdLine", items, user, kOpenSession);
    }
    // Seals a value that stands alone: the passwords, and the user names of the Oracle and SQL
    // Server items.
    std::string sealed(const std::string& clear) { return m_console.seal(clear); }
    // Seals a user name together with a number, the form used for the UNC, pre/post and agent user
    // items. For the pre/post user the number is the mark to run as that user: 1 is stored as
    // UsePrePostUser=1, 0 as UsePrePostUser=0. The other items leave it at 0.
    std::string sealedName(const std::string& name, uint32_t number = 0) { return m_console.sealName(name, number); }
    // Appends one sealed item and hands back the request, so calls can be nested. Items are sent
    // in the order they are added, and the header has to be added first, as items ahead of it are
    // skipped.
    RequestItems& sealedItem(RequestItems& items, ItemId item, const std::string& sealedValue) {
        return m_console.addSealed(items, item, sealedValue);
    }

    // Reads the value in force. A changed property keeps its old row with a time in modified and
    // gets a new row with modified = 0, so without that condition the first row found could be a
    // replaced one.
    static std::string instanceProperty(uint32_t instance, const std::string& name) {
        const std::vector<std::string> values =
            column("SELECT attrVal FROM APP_InstanceProp WHERE componentNameId = " + std::to_string(instance) +
                   " AND modified = 0 AND attrName = '" + name + "'");
        // A property without a current row reads as an empty text, the same as one stored empty.
        // The checks for nothing stored rely on this.
        return values.empty() ? "" : values[0];
    }
    // Opens a stored password for comparison. The stored text itself cannot be compared: sealing
    // the same password twice gives two different texts, as the repeated UNC account in the last
    // test shows with two numbered sealed values.
    static std::string clearOf(const std::string& stored) {
        // A password stored in the clear comes back wrapped in a marker instead of as it is.
        // Otherwise a handler that forgot to seal would pass, since the clear text is just what
        // the tests expect.
        if (!KZPassword::isStoredForm(stored.c_str())) return "<not sealed: " + stored + ">";
        // The buffer has one char more than the stored text and starts filled with zeros. If
        // decrypt leaves it untouched it reads as an empty string, which equals none of the
        // expected secrets.
        std::vector<char> clear(stored.size() + 1);
        unsigned long capacity = clear.size();
        KZPassword().decrypt(stored.c_str(), clear.data(), &capacity);
        return clear.data();
    }
    // Status 1 is success and 0 failure; a success carries an empty text here. The ASSERT guards
    // the reads of status and text below it, but as this is a function of its own it returns from
    // this function alone: the calling test goes on with its further checks.
    static void expectAnswer(const LegacyAnswer& answer, uint32_t status, const std::string& text) {
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), status);
        EXPECT_EQ(answer.reply.statusText(), text);
    }

    // One console both seals the values and sends the requests of a test, so what is sealed and
    // what is sent belong together.
    SealedConsole m_console;
};

// The subclient's accounts: only for the header's agent on its client, and
// only for agents that keep a UNC account.
TEST_F(CommandLineCredentialsTest, StoresTheSubclientAccountsOfTheHeadersAgent) {
    // The expected text is made from the message id, so the test follows the catalogue's wording.
    // The outcome texts of later tests spell the same message out and have to be changed by hand
    // with it.
    const std::string refused = EvEvent().evPrintf(Msg::CredentialsNotStored);
    // A null uncUser sends the header alone. storedUser is what the docs subclient holds
    // afterwards, empty when nothing may be stored, so a request that is answered as a success but
    // changes nothing can be told from one that stores.
    struct Case {
        const char* name;
        uint32_t appType, subclient;
        const char* uncUser;
        uint32_t status;
        std::string text, storedUser;
    };
    // The id of this subclient of client 6 is looked up because it is not a fixed constant here.
    // The file-system agent type matches the header's, so the client is what makes the handler
    // refuse it.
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
        // Each case starts without subclient properties. Without this, the LAN\svc stored by the
        // second case would still be there in the third, which expects an empty user for an agent
        // without UNC accounts.
        sql("DELETE FROM APP_SubClientProp");
        RequestItems items = header(c.appType, 0, c.subclient);
        if (c.uncUser) {
            sealedItem(items, Item::FsUserCredential, sealedName(c.uncUser));
            sealedItem(items, Item::AgentUserPassword, sealed("unc-secret"));
        }
        const LegacyAnswer answer = sendCommand(items);
        expectAnswer(answer, c.status, c.text);
        EXPECT_EQ(property(docs, "UNCPathUserName"), c.storedUser);
        // Checked in every case, so that neither the refused request nor one aimed at docs leaves
        // an account on the other client's subclient.
        EXPECT_EQ(property(betaDefault, "UNCPathUserName"), "");
        // The password is opened just where a user was stored; the other cases have no password to
        // open.
        if (!c.storedUser.empty()) {
            EXPECT_EQ(clearOf(property(docs, "UNCPathPassword")), "unc-secret");
        }
        // A subclient's account raises no alert, whether stored or refused, unlike the accounts
        // kept on an instance or agent in the tests below.
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
}

// Two items give three properties: the sealed name carries both the user and its number, here
// runner and 1, which end in PrePostUserName and UsePrePostUser, and the password item gives the
// third.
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
    // The reference keeps the temporary request alive until the end of the test body, so the bytes
    // read from it on the next line are still there.
    const RequestItems& rest = header(kFileSystem, 0, docs);
    // The header is appended behind an item that is already in the request, so its words are cut
    // out of a finished one: the first 8 bytes go before the item's data, and the 24 that follow
    // are its six words of 4 bytes. A change to the number of words in header has to be made here
    // too.
    early.add(itemId(Item::AppIdentity), rest.bytes().data() + 8, 24);
    // Skipping the early item is no failure: the answer is status 1 with an empty text, and just
    // the missing property below tells that nothing was stored.
    expectAnswer(sendCommand(early), 1, "");
    EXPECT_EQ(property(docs, "UNCPathUserName"), "");

    RequestItems refused = header(kFileSystem, 0, docs);
    sealedItem(refused, Item::FsUserCredential, sealedName("bobs"));
    // The request itself is a good one; the same items from the administrator store the account.
    // The refusal can therefore come from nothing but the user.
    const LegacyAnswer answer = sendCommand(refused, kBob);
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    // Finding the text at position 0, with the search limited to that position, is a test for a
    // prefix. What follows the prefix in the message is left open, so the check does not depend on
    // how the right and the entities are worded.
    EXPECT_EQ(answer.reply.statusText().rfind("User [bob] does not have the right", 0), 0u)
        << answer.reply.statusText();
    EXPECT_EQ(property(docs, "UNCPathUserName"), "");
}

// The Exchange account is set even when unchanged; a change is commented,
// the password by its message alone.
TEST_F(CommandLineCredentialsTest, StoresTheExchangeAndDataMigratorAccounts) {
    // The header names no subclient, as the Exchange account belongs to the instance: both values
    // are read back as properties of instance 41.
    RequestItems items = header(kExchange, kMailbox);
    sealedItem(items, Item::FilerUserCredential, sealedName("LAN\\exch"));
    sealedItem(items, Item::AgentSecondPassword, sealed("exch-secret"));
    expectAnswer(sendCommand(items), 1, "");
    EXPECT_EQ(instanceProperty(kMailbox, "User Name"), "LAN\\exch");
    // The password is compared after opening it, which also proves that it was stored sealed.
    EXPECT_EQ(clearOf(instanceProperty(kMailbox, "User Password")), "exch-secret");
    // The agent's alert, the change's condition, the caller as whom and the header's entities.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 8",
                                                          "  530000A3 [] [LAN\\exch]", "  530000A5"}));

    // The alerts of the first request are dropped so that the next check sees the second request
    // alone. That request carries the same user and password, and an empty list means that neither
    // was taken for a change.
    forgetRecords();
    expectAnswer(sendCommand(items), 1, "");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

    // The Data Migrator goes by its agent, so the header names instance 0. Its change is commented
    // by message 530000A2, the one for an agent's account, where the Exchange account above has
    // 530000A3. The empty brackets are the old value: no user was stored before.
    RequestItems migrator = header(kDataMigrator, 0);
    sealedItem(migrator, Item::FilerUserCredential, sealedName("filer-admin"));
    expectAnswer(sendCommand(migrator), 1, "");
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 73",
                                                          "  530000A2 [] [filer-admin]"}));

    // An instance of another client is refused.
    RequestItems foreign = header(kExchange, kBetaInstance);
    // The client and agent in the header are good ones and only the instance is foreign, so the
    // refusal has to come from checking the instance against the client. The answer is the agent
    // account's own message, not the one for credentials in general.
    sealedItem(foreign, Item::FilerUserCredential, sealedName("intruder"));
    expectAnswer(sendCommand(foreign), 0, EvEvent().evPrintf(Msg::AgentAccountNotStored));
    EXPECT_EQ(instanceProperty(kBetaInstance, "User Name"), "");
}

// The OS account splits at its first backslash, else at its first slash.
TEST_F(CommandLineCredentialsTest, SplitsTheOracleAccountAndStoresTheConnects) {
    // The expected halves of one account text; an empty domain stands for an account without any
    // separator.
    struct Case {
        const char* account;
        const char* domain;
        const char* user;
    };
    // In CORP\ora/admin both separators occur and the backslash wins, so the slash stays in the
    // user. In corp/ora/admin there is no backslash, so the first slash splits and the second
    // stays in the user. A split at the last separator would give the user admin in both.
    const Case cases[] = {
        {"CORP\\ora/admin", "CORP", "ora/admin"},
        {"corp/ora/admin", "corp", "ora/admin"},
        {"oracle", "", "oracle"},
    };
    // The cases write to the same instance one after another. The last one therefore also shows
    // that an account without a domain clears the domain corp left by the case before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        RequestItems items = header(kOracleRac, kRacOne);
        sealedItem(items, Item::OracleUserCredential, sealed(c.account));
        sealedItem(items, Item::OracleDomainUserPassword, sealed("os-secret"));
        sealedItem(items, Item::SqlConnectCredential, sealed("sys"));
        sealedItem(items, Item::CatalogConnectPassword, sealed("cat-secret"));
        // The two machine names travel as plain text, while users and passwords are sealed.
        items.text(itemId(Item::SqlConnectMachine), "db.lan").text(itemId(Item::CatalogConnectMachine), "rcat.lan");
        expectAnswer(sendCommand(items), 1, "");
        EXPECT_EQ(instanceProperty(kRacOne, "Domain Name"), c.domain);
        EXPECT_EQ(instanceProperty(kRacOne, "Oracle User"), c.user);
    }
    // These values are the same in each case, so checking them once after the loop is enough.
    EXPECT_EQ(clearOf(instanceProperty(kRacOne, "Domain User Password")), "os-secret");
    EXPECT_EQ(clearOf(instanceProperty(kRacOne, "Catalog Connect Password")), "cat-secret");
    EXPECT_EQ(instanceProperty(kRacOne, "SQL Connect"), "sys");
    EXPECT_EQ(instanceProperty(kRacOne, "SQL Connect Machine"), "db.lan");
    EXPECT_EQ(instanceProperty(kRacOne, "Catalog Connect Machine"), "rcat.lan");

    // Instance 1 is no Oracle-style instance, nor is another client's.
    for (uint32_t instance : {1u, kBetaInstance}) {
        // A single machine name is the smallest item that would be stored. It is not sealed, so
        // the refusal cannot stem from a value that does not open and has to come from the
        // instance.
        RequestItems items = header(kOracleRac, instance);
        items.text(itemId(Item::SqlConnectMachine), "elsewhere");
        expectAnswer(sendCommand(items), 0, EvEvent().evPrintf(Msg::CredentialsNotStored));
        EXPECT_EQ(instanceProperty(instance, "SQL Connect Machine"), "");
    }
}

// The SQL Server account is stored only once the client accepted it.
TEST_F(CommandLineCredentialsTest, StoresTheSqlServerAccountTheClientAccepted) {
    // The peer plays the client's side of the account check. The handler finds it by the host name
    // of client 5, so the name published here has to be that client's; the denied read of
    // APP_Client further down shows the failure when no host name is found.
    ClientPeer client;
    client.publish("alpha.lan", tempDir().file("platform.ini"));
    // The peer answers with the request's code plus one and a 32-bit big-endian number. Here 0 is
    // the acceptance and 18456 the refusal.
    const PeerReply accepted = ClientPeer::single(CSQLServerDll::kVerifyUser + 1, ClientPeer::be32(0));
    const PeerReply refusedReply = ClientPeer::single(CSQLServerDll::kVerifyUser + 1, ClientPeer::be32(18456));
    const std::string failed = EvEvent().evPrintf(Msg::CredentialsNotStored);
    // The SQL instance's change alert with its comments.
    const auto sqlAlert = [](std::vector<std::string> comments) {
        comments.insert(comments.begin(), "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 4");
        return comments;
    };
    // The stored values are those expected after the case, including what earlier cases left; the
    // alerts are those of the case alone.
    struct Case {
        const char* name;
        std::vector<PeerReply> replies;
        const char* user;
        bool withPassword;
        uint32_t status;
        std::string text, storedUser, storedPassword;
        std::vector<std::string> alerts;
    };
    // The account carries over between the cases. The first two store nothing, the third stores sa
    // with both comments, and the fourth sends the same user, so just the password is commented
    // although it is pw-1 again. The last asks for dba, gets no answer and leaves sa and pw-1 in
    // place: a silent client counts as a refusal, not as an acceptance.
    const Case cases[] = {
        {"a user name alone stores nothing", {accepted}, "sa", false, 1, "", "", "", {}},
        {"refused by the client", {refusedReply}, "sa", true, 0, failed, "", "", {}},
        {"accepted", {accepted}, "sa", true, 1, "", "sa", "pw-1", sqlAlert({"  530000A6 [] [sa]", "  530000A7"})},
        {"the same user stores the password", {accepted}, "sa", true, 1, "", "sa", "pw-1", sqlAlert({"  530000A7"})},
        {"no answer from the client", {ClientPeer::hangUp()}, "dba", true, 0, failed, "sa", "pw-1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The alerts are emptied before each case so they can be compared for that case alone. The
        // rows of APP_InstanceProp are left, because the fourth and fifth cases need the account
        // that the third stored.
        sql("DELETE FROM EvAlertComments");
        sql("DELETE FROM EvAlerts");
        // The reply is set before the request is sent, since the handler waits for the peer while
        // it is working on the request.
        client.on(CSQLServerDll::kVerifyUser, c.replies);
        RequestItems items = header(kSqlServer, kSqlInstance);
        sealedItem(items, Item::SqlWindowsAccountCredential, sealed(c.user));
        // Without a password the client is not asked at all: the first message it receives,
        // checked at the end, already holds one.
        if (c.withPassword) sealedItem(items, Item::NtPassword, sealed("pw-1"));
        expectAnswer(sendCommand(items), c.status, c.text);
        EXPECT_EQ(instanceProperty(kSqlInstance, "User Name"), c.storedUser);
        const std::string password = instanceProperty(kSqlInstance, "User Password");
        // A password that was not stored is compared as the empty text it reads as, and just a
        // stored one is opened.
        EXPECT_EQ(password.empty() ? "" : clearOf(password), c.storedPassword);
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
    // The client read the instance, the user and the password.
    const std::vector<PeerMessage> received = client.received();
    // Fatal, because front() of an empty vector is undefined. The first message belongs to the
    // second case, the first one that sends both a user and a password.
    ASSERT_FALSE(received.empty());
    const std::string& payload = received.front().payload;
    // The length is given because the text has zero bytes inside; built without it, the string
    // would end after SQL2019. It counts 7+1 for the instance, 2+1 for the user and 4+1 for the
    // password, 16 in all. The instance goes out by the name that SetUp gave to id 42, not by its
    // number.
    EXPECT_NE(payload.find(std::string("SQL2019\0sa\0pw-1\0", 16)), std::string::npos);
}

// A refused store answers the credentials as not stored, and the alert
// names no change: the SQL Server account the client accepted is committed
// at the end, the Oracle connects each at once.
TEST_F(CommandLineCredentialsTest, ARefusedInstanceStoreIsAnsweredAsNotStored) {
    ClientPeer client;
    client.publish("alpha.lan", tempDir().file("platform.ini"));
    // The client accepts the account, so the SQL Server case gets past the check and fails at the
    // write itself.
    client.on(CSQLServerDll::kVerifyUser, {ClientPeer::single(CSQLServerDll::kVerifyUser + 1, ClientPeer::be32(0))});
    RequestItems onSql = header(kSqlServer, kSqlInstance);
    sealedItem(onSql, Item::SqlWindowsAccountCredential, sealed("sa"));
    sealedItem(onSql, Item::NtPassword, sealed("pw-1"));
    // Two items in one request, to show that the second is still tried after the first failed: the
    // expected log has a line for each, 10040 and 10042.
    RequestItems onRac = header(kOracleRac, kRacOne);
    sealedItem(onRac, Item::SqlConnectCredential, sealed("sys"));
    onRac.text(itemId(Item::SqlConnectMachine), "db.lan");
    // An account with a domain, which would give two properties. Its failure is logged as one
    // line, for the item and not for each property.
    RequestItems racUser = header(kOracleRac, kRacOne);
    sealedItem(racUser, Item::OracleUserCredential, sealed("CORP\\ora"));
    struct Case {
        const char* name;
        // A reference, so the requests have to live as long as the cases; they are locals of the
        // test declared ahead of the array.
        const RequestItems& items;
        const char* logged;
    };
    // The raw strings are compared to the letter. Each logged line ends with a line break, which
    // is why the closing parenthesis stands at the start of a line of its own.
    const Case cases[] = {
        {"the SQL Server account", onSql, R"(error EvAppMgr::onMsgSetPropsFromCmdLine: Failed update; instance=42
)"},
        {"the Oracle connects", onRac,
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: Unable to set [10040] [SqlConnectCredential]: [19]
error EvAppMgr::onMsgSetPropsFromCmdLine: Unable to set [10042] [SqlConnectMachine]: [19]
)"},
        {"the Oracle user", racUser,
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: Unable to set [10012] [OracleUserCredential]: [19]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const EvLogCapture capture;
        // The write fault is in force while the lambda runs, and the request is sent inside it.
        // The seeding, the snapshots and the checks stay outside, so they are not hit by it. Both
        // writes of the Oracle connects fail under the one fault.
        const LegacyAnswer answer = underFault(WriteFault::at(FaultAt::First, "APP_InstanceProp", 1), dbPath(),
                                               [&] { return sendCommand(c.items); });
        // The answer, the changed rows and the records are compared as one text. No rows and no
        // records means that the failed store leaves nothing half done and announces no change.
        EXPECT_EQ(
            outcomeWithoutLogText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
            R"(answer: legacy, result 0
status code 0 request 0x29: The credentials could not be stored.
rows: none
records: none
)");
        // The log is compared apart from the outcome because its lines differ per case, while the
        // answer is the same for all three.
        EXPECT_EQ(errorLines(capture), c.logged);
        // Drops the records of this case so the next one is compared with its own.
        forgetRecords();
    }
}

// A SharePoint agent waiting for its account: the user alone leaves it
// waiting, the password then completes its install (its instance names its
// server).
TEST_F(CommandLineCredentialsTest, ASharePointAccountCompletesTheInstall) {
    // 43 is a new instance id next to the 41 and 42 of SetUp.
    constexpr uint32_t kSharePoint = 78, kFarm = 43;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (78, 'SharePoint Server')");
    seedAgent(5, kSharePoint);
    seedInstance(kFarm, "farm");
    seedSubclient(5, kSharePoint, kFarm, 21, "default");
    // This flag is what marks the agent as waiting. It is the first agent property written in this
    // test and so has id=1 in the expected rows. Fatal, since without the flag there would be no
    // install to complete and the outcomes below would mean nothing.
    ASSERT_EQ(KZApplicationType(kClient, kSharePoint)
                  .setProperty(ApplProperty("Requires More Config", ApplProperty::kText, "1", 0)),
              0);
    // Needed for the second case: the server's name is part of what the install has to have before
    // it counts as complete, together with the user and the password.
    ASSERT_EQ(Instance(kFarm).setProperty(ApplProperty("Server Name", ApplProperty::kText, "sp.lan", 0)), 0);
    // Two requests instead of one, so that the state between the user and the password can be
    // looked at.
    RequestItems user = header(kSharePoint, kFarm), password = header(kSharePoint, kFarm);
    sealedItem(user, Item::FilerUserCredential, sealedName("sp-sql"));
    sealedItem(password, Item::AgentSecondPassword, sealed("sp-secret"));
    struct Case {
        const char* name;
        const RequestItems& items;
        const char* outcome;
    };
    // The user is stored as row 2 and the flag stays as it is. The password becomes row 3, and the
    // flag is then turned off: row 1 gets a time in modified and row 4 holds the value 0. A
    // changed row shows as a pair, with - for how it was and + for how it is now. The status line
    // ends in a space when the text is empty, and an editor that strips trailing spaces breaks the
    // comparison.
    const Case cases[] = {
        {"the user alone", user, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=2 componentNameId=8 attrName=RemoteSQLSrvUserName attrType=1 attrVal=sp-sql created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 whomId=1 comments=The agent's account was changed from  to sp-sql.
  eventMessageId=0x4A00003F commentMessageId=0x530000A2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A2 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A2 argumentType=11 sequence=1 text=sp-sql
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [The agent's account was changed from  to sp-sql.]
)"},
        {"the password", password, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=1 componentNameId=8 attrName=Requires More Config attrType=1 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=8 attrName=Requires More Config attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=3 componentNameId=8 attrName=RemoteSQLSrvUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_JOVProp id=4 componentNameId=8 attrName=Requires More Config attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 whomId=1 comments=The agent's account password was changed.
  eventMessageId=0x4A00003F commentMessageId=0x530000A4 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [The agent's account password was changed.]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendCommand(c.items);
        // This comparison takes the log in with the rest, so the expected text has a log part,
        // unlike in the tests that compare the error lines on their own.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        forgetRecords();
    }
}

// Rich requests with each of their reads denied in turn: the subclient's
// UNC and pre/post accounts, the SQL Server account the client accepts, an
// Exchange account.
TEST_F(CommandLineCredentialsTest, EachReadDeniedInTurn) {
    // The peer is needed for the SQL Server request alone; the other two do not ask the client.
    ClientPeer client;
    client.publish("alpha.lan", tempDir().file("platform.ini"));
    // One reply is listed, and it serves each run of the sweep that gets as far as asking the
    // client.
    client.on(CSQLServerDll::kVerifyUser, {ClientPeer::single(CSQLServerDll::kVerifyUser + 1, ClientPeer::be32(0))});
    // Four items in one request show how far a failure reaches. With the UNC user's read denied,
    // the UNC password and the pre/post account are still stored. A failed UNC write answers with
    // a text, a failed pre/post write with status 0 and an empty text.
    RequestItems onDocs = header(kFileSystem, 0, docs);
    sealedItem(onDocs, Item::FsUserCredential, sealedName("LAN\\svc"));
    sealedItem(onDocs, Item::AgentUserPassword, sealed("unc-secret"));
    sealedItem(onDocs, Item::PrePostUser, sealedName("runner", 1));
    sealedItem(onDocs, Item::PrePostUserPassword, sealed("run-secret"));
    // The user and the password are stored together at the end: with read 15 denied, the request
    // ends in Failed update and neither row is there, although the client had accepted the
    // account.
    RequestItems onSql = header(kSqlServer, kSqlInstance);
    sealedItem(onSql, Item::SqlWindowsAccountCredential, sealed("sa"));
    sealedItem(onSql, Item::NtPassword, sealed("pw-1"));
    // Here the two values are stored one by one. With read 14 denied the user fails, yet the
    // password is stored and gets its alert, and the answer is still status 0. With read 24 denied
    // it is the other way round.
    RequestItems onMailbox = header(kExchange, kMailbox);
    sealedItem(onMailbox, Item::FilerUserCredential, sealedName("LAN\\mail"));
    sealedItem(onMailbox, Item::AgentSecondPassword, sealed("mail-secret"));
    // outcomes is the text of a whole sweep: the undisturbed run first, then a part for each
    // denied read.
    struct Case {
        const char* name;
        const RequestItems& items;
        const char* outcomes;
    };
    // The first line counts the reads of the undisturbed run, so a read added to or dropped from
    // the handler shifts the numbers after it. A part saying as read 1 has the same outcome as
    // that read, and the whole run but lists just the differing lines. In read 14 the
    // UsePrePostUser row is missing, so the password moves from id=5 to id=4. Denying read 1 or 2
    // leaves the request without a reply, and read 3 stops it at the rights check. Each run starts
    // from the same rows, as ids begin anew.
    const Case cases[] = {
        {"the subclient's accounts", onDocs, R"(whole, 17 reads:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
rows:
+ APP_SubClientProp id=1 componentNameId=5 attrName=UNCPathUserName attrType=1 attrVal=LAN\\svc created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=UNCPathPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=5 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records: none
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetPropsFromCmdLine: Browser session id [7] has been closed.
rows: none
records: none
read 2 UMBrowserSessions: as read 1 UMBrowserSessions
read 3 UMUsers:
answer: legacy, result 0
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
logged:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSetPropsFromCmdLine: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [1] [Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 4 APP_Application: as the whole run
read 5 APP_InstanceName: as the whole run
read 6 APP_Application:
answer: legacy, result 0
status code 0 request 0x29: The credentials could not be stored.
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: Subclient [5] is refused: access to APP_Application.id is prohibited
rows: none
records: none
read 7 APP_InstanceName:
answer: legacy, result 0
status code 0 request 0x29: The credentials could not be stored.
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: Subclient [5] is refused: access to APP_InstanceName.name is prohibited
rows: none
records: none
read 8 APP_Application:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: ErrorCode [23] returned from getUNCPathUserName.
rows:
+ APP_SubClientProp id=1 componentNameId=5 attrName=UNCPathPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records: none
read 9 APP_SubClientProp:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: ErrorCode [-1] returned from getUNCPathUserName.
rows:
+ APP_SubClientProp id=1 componentNameId=5 attrName=UNCPathPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records: none
read 10 APP_SubClientProp:
answer: legacy, result 0
status code 0 request 0x29: The credentials could not be stored.
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: Unable to set for UNC: [2401] [UNC_USER_NAME_ITEM] = [LAN\svc]
rows:
+ APP_SubClientProp id=1 componentNameId=5 attrName=UNCPathPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records: none
read 11 APP_SubClientProp:
answer: legacy, result 0
status code 0 request 0x29: The credentials could not be stored.
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: Unable to set for UNC: [2408] [UNC_PASSWORD_ITEM]
rows:
+ APP_SubClientProp id=1 componentNameId=5 attrName=UNCPathUserName attrType=1 attrVal=LAN\\svc created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records: none
read 12 APP_SubClientProp:
answer: legacy, result 0
status code 0 request 0x29: 
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: Unable to set [5513] [SUB_CLIENT_PRE_POST_USER_NAME_ITEM] = [runner]
rows:
+ APP_SubClientProp id=1 componentNameId=5 attrName=UNCPathUserName attrType=1 attrVal=LAN\\svc created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=UNCPathPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records: none
read 13 APP_SubClientProp: as read 12 APP_SubClientProp
read 14 APP_SubClientProp: the whole run but
  - status code 1 request 0x29: 
  + status code 0 request 0x29: 
  + error EvAppMgr::onMsgSetPropsFromCmdLine: ErrorCode [23] returned from setUsePrePostUser.
  - + APP_SubClientProp id=4 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=5 componentNameId=5 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=4 componentNameId=5 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
read 15 APP_SubClientProp: as read 14 APP_SubClientProp
read 16 APP_SubClientProp: the whole run but
  - status code 1 request 0x29: 
  + status code 0 request 0x29: 
  + error EvAppMgr::onMsgSetPropsFromCmdLine: ErrorCode [23] returned from setPrePostUserPassword
  - + APP_SubClientProp id=5 componentNameId=5 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
read 17 APP_SubClientProp: as read 16 APP_SubClientProp
)"},
        {"the SQL Server account", onSql, R"(whole, 16 reads:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [4] user [1] [The SQL Server account was changed from  to sa.; The SQL Server account password was changed.]
rows:
+ APP_InstanceProp id=2 componentNameId=42 attrName=User Name attrType=1 attrVal=sa created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=42 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=4 whomId=1 comments=The SQL Server account was changed from  to sa.\nThe SQL Server account password was changed.
  eventMessageId=0x4A00003F commentMessageId=0x530000A6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A6 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A6 argumentType=11 sequence=1 text=sa
  eventMessageId=0x4A00003F commentMessageId=0x530000A7 argumentType=14 sequence=2
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetPropsFromCmdLine: Browser session id [7] has been closed.
rows: none
records: none
read 2 UMBrowserSessions: as read 1 UMBrowserSessions
read 3 UMUsers:
answer: legacy, result 0
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
logged:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSetPropsFromCmdLine: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [4] user [1] [Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=4 whomId=1 comments=Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 4 APP_Application: the whole run but
  + error EvAppMgr::onMsgSetPropsFromCmdLine: Error getting instance [-1]
read 5 APP_InstanceName: as read 4 APP_Application
read 6 APP_InstanceName: as the whole run
read 7 APP_Application: as the whole run
read 8 APP_InstanceProp: as the whole run
read 9 APP_Application:
answer: legacy, result 0
status code 0 request 0x29: The credentials could not be stored.
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: Error getting instance [23]
rows: none
records: none
read 10 APP_InstanceName: as read 9 APP_Application
read 11 APP_InstanceName:
answer: legacy, result 0
status code 0 request 0x29: 
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: Failed lookup; instance=42
rows: none
records: none
read 12 APP_Application: as read 11 APP_InstanceName
read 13 APP_InstanceProp: as read 11 APP_InstanceName
read 14 APP_Client:
answer: legacy, result 0
status code 0 request 0x29: The credentials could not be stored.
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: failed to verifyuser: Client [5] has no host name
rows: none
records: none
read 15 APP_InstanceProp:
answer: legacy, result 0
status code 0 request 0x29: The credentials could not be stored.
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: Failed update; instance=42
rows: none
records: none
read 16 APP_InstanceProp: as read 15 APP_InstanceProp
)"},
        {"the Exchange account", onMailbox, R"(whole, 28 reads:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [The Exchange account was changed from  to LAN\mail.; The Exchange account password was changed.]
rows:
+ APP_InstanceProp id=2 componentNameId=41 attrName=User Name attrType=1 attrVal=LAN\\mail created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=41 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=The Exchange account was changed from  to LAN\\mail.\nThe Exchange account password was changed.
  eventMessageId=0x4A00003F commentMessageId=0x530000A3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A3 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A3 argumentType=11 sequence=1 text=LAN\\mail
  eventMessageId=0x4A00003F commentMessageId=0x530000A5 argumentType=14 sequence=2
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetPropsFromCmdLine: Browser session id [7] has been closed.
rows: none
records: none
read 2 UMBrowserSessions: as read 1 UMBrowserSessions
read 3 UMUsers:
answer: legacy, result 0
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
logged:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSetPropsFromCmdLine: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [8] user [1] [Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 4 APP_Application: the whole run but
  + error EvAppMgr::onMsgSetPropsFromCmdLine: Error getting instance [-1]
read 5 APP_InstanceName: as read 4 APP_Application
read 6 APP_InstanceName: as the whole run
read 7 APP_Application: as the whole run
read 8 APP_InstanceProp: as the whole run
read 9 APP_Application:
answer: legacy, result 0
status code 0 request 0x29: The account of the agent could not be stored.
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: Error getting instance [23]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [The Exchange account password was changed.]
rows:
+ APP_InstanceProp id=2 componentNameId=41 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=The Exchange account password was changed.
  eventMessageId=0x4A00003F commentMessageId=0x530000A5 argumentType=14 sequence=1
read 10 APP_InstanceName: as read 9 APP_Application
read 11 APP_InstanceName: as the whole run
read 12 APP_Application: as the whole run
read 13 APP_InstanceProp: as the whole run
read 14 APP_InstanceProp:
answer: legacy, result 0
status code 0 request 0x29: The account of the agent could not be stored.
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: failed to setUserName [-1]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [The Exchange account password was changed.]
rows:
+ APP_InstanceProp id=2 componentNameId=41 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=The Exchange account password was changed.
  eventMessageId=0x4A00003F commentMessageId=0x530000A5 argumentType=14 sequence=1
read 15 APP_InstanceProp:
answer: legacy, result 0
status code 0 request 0x29: The account of the agent could not be stored.
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: failed to setUserName [23]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [The Exchange account password was changed.]
rows:
+ APP_InstanceProp id=2 componentNameId=41 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=The Exchange account password was changed.
  eventMessageId=0x4A00003F commentMessageId=0x530000A5 argumentType=14 sequence=1
read 16 APP_JOVName: the whole run but
  + error verifyCompletionOfInstallation: Error [-1] reading the 'RequiresMoreConfig' flag for clientId=5, appTypeId=8.
read 17 APP_jOVType: as read 16 APP_JOVName
read 18 APP_JOVProp: as read 16 APP_JOVName
read 19 APP_Application:
answer: legacy, result 0
status code 0 request 0x29: The account of the agent could not be stored.
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: Error getting instance [23]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [The Exchange account was changed from  to LAN\mail.]
rows:
+ APP_InstanceProp id=2 componentNameId=41 attrName=User Name attrType=1 attrVal=LAN\\mail created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=The Exchange account was changed from  to LAN\\mail.
  eventMessageId=0x4A00003F commentMessageId=0x530000A3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A3 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A3 argumentType=11 sequence=1 text=LAN\\mail
read 20 APP_InstanceName: as read 19 APP_Application
read 21 APP_InstanceName: as the whole run
read 22 APP_Application: as the whole run
read 23 APP_InstanceProp: as the whole run
read 24 APP_InstanceProp:
answer: legacy, result 0
status code 0 request 0x29: The account of the agent could not be stored.
logged:
error EvAppMgr::onMsgSetPropsFromCmdLine: failed to setUserPassword [23]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [The Exchange account was changed from  to LAN\mail.]
rows:
+ APP_InstanceProp id=2 componentNameId=41 attrName=User Name attrType=1 attrVal=LAN\\mail created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=The Exchange account was changed from  to LAN\\mail.
  eventMessageId=0x4A00003F commentMessageId=0x530000A3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A3 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A3 argumentType=11 sequence=1 text=LAN\\mail
read 25 APP_InstanceProp: as read 24 APP_InstanceProp
read 26 APP_JOVName: the whole run but
  + error verifyCompletionOfInstallation: Error [23] reading the 'RequiresMoreConfig' flag for clientId=5, appTypeId=8.
read 27 APP_jOVType: as read 26 APP_JOVName
read 28 APP_JOVProp: as read 26 APP_JOVName
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sweep of its own for each request. It is given the function that puts an outcome into
        // text without the log, since the lambda below adds the error lines itself.
        DeniedReadsSweep sweep(outcomeWithoutLogText);
        // The lambda is run once per denied read as well as undisturbed, so it must do no more
        // than send the request and put its answer into text. A check or a clean-up inside it
        // would be subject to the denied read too.
        EXPECT_EQ(sweep.everyRead([&] {
            // Made anew inside the lambda so that each run reports its own lines and not those of
            // the runs before. The returned text is built while the capture still exists.
            const EvLogCapture capture;
            const LegacyAnswer answer = sendCommand(c.items);
            return legacyAnswerText(answer.result, answer.reply) + "logged:\n" + errorLines(capture);
        }),
                  c.outcomes);
    }
}

// Every credential item run whole, one request after another on one world:
// the subclient's pre/post and UNC accounts, the SharePoint and NetApp agent
// accounts, the Oracle connects; an item whose value does not open is logged
// and skipped, or fails the request where the Oracle instance needs it; a
// write that fails answers the item's failure with what came before kept.
TEST_F(CommandLineCredentialsTest, EachItemsWholeOutcome) {
    // This agent is seeded without an instance or the flag for more configuration, so storing its
    // account writes the two account rows and nothing else.
    constexpr uint32_t kSharePoint = 78;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (78, 'SharePoint Server')");
    seedAgent(5, kSharePoint);
    // Takes the request by value and returns a copy with one more item. The shared headers below
    // stay as they are and can be used for any number of cases, and nested calls add several
    // items.
    const auto item = [&](RequestItems items, ItemId id, const std::string& sealedValue) {
        return sealedItem(items, id, sealedValue);
    };
    // Adds ten bytes of clear text, the letters without the closing zero, where a sealed value
    // belongs. The item is well placed behind the header, so what fails is the opening of the
    // value.
    const auto plain = [](RequestItems items, ItemId id) { return items.add(itemId(id), "not sealed", 10); };
    // The requests that the cases start from, each with nothing but its header. The SharePoint and
    // Data Migrator ones name instance 0 because their accounts are kept on the agent.
    const RequestItems onDocs = header(kFileSystem, 0, docs), onRac = header(kOracleRac, kRacOne),
                       onSharePoint = header(kSharePoint, 0), onMigrator = header(kDataMigrator, 0);
    // Holds its request by value, unlike the cases of the tests above, because the requests are
    // temporaries made inside the array.
    struct Case {
        const char* name;
        RequestItems items;
        // Empty for a request that runs undisturbed; otherwise the write that is to fail while the
        // request is handled.
        std::optional<WriteFault> fault;
        const char* outcome;
        // The default lets a case that logs no error leave this out, and the comparison then
        // demands that the log has no error lines.
        const char* logged = "";  // the error lines
    };
    // The order is part of the test, as ids and old values come from the cases before. The
    // pre/post user runner gets rows 1 and 2, walker then 3 and 4, the password 5, the UNC account
    // 6 and 7. Sending the UNC account again leaves the user's row and replaces the password's row
    // 7 by 8. The use mark's fault case sends walker, the user already in force, now with 1
    // instead of 0: the name needs no write, so the fault meets the mark. A case moved or inserted
    // changes these numbers.
    const Case cases[] = {
        {"the pre/post user, run as that user",
         item(onDocs, Item::PrePostUser, sealedName("runner", 1)),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=5 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
        {"the same pre/post user again",
         item(onDocs, Item::PrePostUser, sealedName("runner", 1)),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"another pre/post user, no longer run as it",
         item(onDocs, Item::PrePostUser, sealedName("walker", 0)),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=5 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=PrePostUserName attrType=1 attrVal=runner created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=PrePostUserName attrType=1 attrVal=walker created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
        {"the pre/post password",
         item(onDocs, Item::PrePostUserPassword, sealed("run-secret")),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=5 componentNameId=5 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records: none
)"},
        {"the same pre/post password again",
         item(onDocs, Item::PrePostUserPassword, sealed("run-secret")),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the UNC account",
         item(item(onDocs, Item::FsUserCredential, sealedName("LAN\\svc")), Item::AgentUserPassword,
              sealed("unc-secret")),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=6 componentNameId=5 attrName=UNCPathUserName attrType=1 attrVal=LAN\\svc created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=5 attrName=UNCPathPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records: none
)"},
        {"the same UNC account again: its password is written again",
         item(item(onDocs, Item::FsUserCredential, sealedName("LAN\\svc")), Item::AgentUserPassword,
              sealed("unc-secret")),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=7 componentNameId=5 attrName=UNCPathPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=5 attrName=UNCPathPassword attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=8 componentNameId=5 attrName=UNCPathPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records: none
)"},
        {"the SharePoint account",
         item(item(onSharePoint, Item::FilerUserCredential, sealedName("sp-sql")), Item::AgentSecondPassword,
              sealed("sp-secret")),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=8 attrName=RemoteSQLSrvUserName attrType=1 attrVal=sp-sql created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=8 attrName=RemoteSQLSrvUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 whomId=1 comments=The agent's account was changed from  to sp-sql.\nThe agent's account password was changed.
  eventMessageId=0x4A00003F commentMessageId=0x530000A2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A2 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A2 argumentType=11 sequence=1 text=sp-sql
  eventMessageId=0x4A00003F commentMessageId=0x530000A4 argumentType=14 sequence=2
)",
         R"(error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [The agent's account was changed from  to sp-sql.; The agent's account password was changed.]
)"},
        {"the same SharePoint account again",
         item(item(onSharePoint, Item::FilerUserCredential, sealedName("sp-sql")), Item::AgentSecondPassword,
              sealed("sp-secret")),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the NetApp migrator's password",
         item(onMigrator, Item::AgentSecondPassword, sealed("filer-secret")),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=3 componentNameId=7 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 whomId=1 comments=The agent's account password was changed.
  eventMessageId=0x4A00003F commentMessageId=0x530000A4 argumentType=14 sequence=1
)",
         R"(error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [The agent's account password was changed.]
)"},
        {"the Oracle connect password and catalog user",
         item(item(onRac, Item::OracleSqlConnectPassword, sealed("sys-secret")), Item::CatalogConnectCredential,
              sealed("rman")),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=2 componentNameId=11 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=11 attrName=Catalog Connect attrType=1 attrVal=rman created=<time> modified=0 hjpId=0
records: none
)"},
        {"a UNC user that does not open",
         plain(onDocs, Item::FsUserCredential),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: failed to decrypt user name
)"},
        {"a UNC password that does not open",
         plain(onDocs, Item::AgentUserPassword),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: failed to decrypt password
)"},
        {"a pre/post user that does not open",
         plain(onDocs, Item::PrePostUser),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: failed to decrypt user name
)"},
        {"a pre/post password that does not open",
         plain(onDocs, Item::PrePostUserPassword),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: failed to decrypt password
)"},
        {"an agent user that does not open",
         plain(onSharePoint, Item::FilerUserCredential),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: failed to decrypt user name
)"},
        {"an agent password that does not open",
         plain(onSharePoint, Item::AgentSecondPassword),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: failed to decrypt password
)"},
        {"an Oracle user that does not open",
         plain(onRac, Item::OracleUserCredential),
         {},
         R"(answer: legacy, result 0
status code 0 request 0x29: The credentials could not be stored.
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: failed to decrypt user name
)"},
        {"an Oracle connect user that does not open",
         plain(onRac, Item::SqlConnectCredential),
         {},
         R"(answer: legacy, result 0
status code 0 request 0x29: The credentials could not be stored.
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: failed to decrypt user name
)"},
        {"an Oracle password that does not open",
         plain(onRac, Item::CatalogConnectPassword),
         {},
         R"(answer: legacy, result 0
status code 0 request 0x29: The credentials could not be stored.
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: failed to decrypt er password
)"},
        {"a SQL Server account that does not open",
         plain(plain(header(kSqlServer, kSqlInstance), Item::SqlWindowsAccountCredential), Item::NtPassword),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: failed to decrypt er user name
error EvAppMgr::onMsgSetPropsFromCmdLine: failed to decrypt er password
)"},
        {"the UNC user's write fails", item(onDocs, Item::FsUserCredential, sealedName("LAN\\other")),
         WriteFault::at(FaultAt::First, "APP_SubClientProp", 1), R"(answer: legacy, result 0
status code 0 request 0x29: The credentials could not be stored.
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: Unable to set for UNC: [2401] [UNC_USER_NAME_ITEM] = [LAN\other]
)"},
        {"the UNC password's write fails", item(onDocs, Item::AgentUserPassword, sealed("other-secret")),
         WriteFault::at(FaultAt::First, "APP_SubClientProp", 1), R"(answer: legacy, result 0
status code 0 request 0x29: The credentials could not be stored.
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: Unable to set for UNC: [2408] [UNC_PASSWORD_ITEM]
)"},
        {"the pre/post user's write fails", item(onDocs, Item::PrePostUser, sealedName("other", 0)),
         WriteFault::at(FaultAt::First, "APP_SubClientProp", 1), R"(answer: legacy, result 0
status code 0 request 0x29: 
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: Unable to set [5513] [SUB_CLIENT_PRE_POST_USER_NAME_ITEM] = [other]
)"},
        {"the pre/post use mark's write fails", item(onDocs, Item::PrePostUser, sealedName("walker", 1)),
         WriteFault::at(FaultAt::First, "APP_SubClientProp", 1), R"(answer: legacy, result 0
status code 0 request 0x29: 
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: ErrorCode [19] returned from setUsePrePostUser.
)"},
        {"the pre/post password's write fails", item(onDocs, Item::PrePostUserPassword, sealed("other-secret")),
         WriteFault::at(FaultAt::First, "APP_SubClientProp", 1), R"(answer: legacy, result 0
status code 0 request 0x29: 
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: ErrorCode [19] returned from setPrePostUserPassword
)"},
        {"the SharePoint user's write fails", item(onSharePoint, Item::FilerUserCredential, sealedName("sp-other")),
         WriteFault::at(FaultAt::First, "APP_JOVProp", 1), R"(answer: legacy, result 0
status code 0 request 0x29: The account of the agent could not be stored.
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: failed to setRemoteSQLSrvUserName [19]
)"},
        {"the SharePoint password's write fails", item(onSharePoint, Item::AgentSecondPassword, sealed("sp-other")),
         WriteFault::at(FaultAt::First, "APP_JOVProp", 1), R"(answer: legacy, result 0
status code 0 request 0x29: The account of the agent could not be stored.
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: failed to setRemoteSQLSrvUserPassword [19]
)"},
        {"the Exchange user's write fails",
         item(header(kExchange, kMailbox), Item::FilerUserCredential, sealedName("LAN\\new")),
         WriteFault::at(FaultAt::First, "APP_InstanceProp", 1), R"(answer: legacy, result 0
status code 0 request 0x29: The account of the agent could not be stored.
rows: none
records: none
)",
         R"(error EvAppMgr::onMsgSetPropsFromCmdLine: failed to setUserName [19]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so the rows shown are what this request changed and not the
        // sum of all requests so far.
        const RowSnapshot before = RowSnapshot::take();
        // Started before the request, and one per case, so that the lines compared below are those
        // of this request.
        const EvLogCapture capture;
        // The request runs the same way with or without a fault. With one, just the sending is
        // wrapped, so the fault is gone before the snapshot that follows and before the next case,
        // which builds on the same rows.
        const LegacyAnswer answer =
            c.fault ? underFault(*c.fault, dbPath(), [&] { return sendCommand(c.items); }) : sendCommand(c.items);
        EXPECT_EQ(
            outcomeWithoutLogText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
            c.outcome);
        // Checked even when the answer is a success, because an item that does not open is skipped
        // with status 1 and leaves no trace but its log line.
        EXPECT_EQ(errorLines(capture), c.logged);
        // Records are dropped after each case while the property rows stay: the alerts are
        // compared per request, the stored accounts carry on to the next one.
        forgetRecords();
    }
}

}  // namespace command_line_credentials_test
