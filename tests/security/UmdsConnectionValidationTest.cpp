/*
 * Checks how a directory provider's connection is validated before a request to create or edit it
 * goes on. The fixture plays the directory with a DirectoryPeer, and validate() builds the request
 * and the connection, runs validateDirectoryConnection and copies what it left behind into an
 * Outcome. A validation either goes on, or stops with an answer that is a prompt for the console
 * or a failure with a code and text. The tests vary the provider, the settings or the directory's
 * content, then compare the Outcome and the questions the directory received.
 */
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KzADuserInfo.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsConnectionValidation.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace umds_connection_validation_test {

namespace P = App::UMDSProviderFields;
namespace Name = App::UMDSProviderShortNameFields;
namespace Prompt = EVGui::UMDSProviderOpsRespFields;

// The service type with the longest path in these tests: it binds, probes the DNS root with a
// second bind and looks the login up.
constexpr int kActiveDirectory = 2;

// The directory most tests start from; a test changes its own copy and hands it over with
// directory.set(). Login and password keep the defaults of DirectoryContent, which accept the
// fixture's "admin" and "secret".
DirectoryContent corp() {
    DirectoryContent content;
    content.netBiosName = "CORP";
    content.dnsRoot = "corp.example.com";
    content.alternateHosts = {"dc2.corp.example.com", "dc3.corp.example.com"};
    // LocalSystemAccount is a user of the directory, so when a test sees no lookup for it, that is
    // the validation's choice and not a missing entry.
    content.users = {{"admin", "Admin", "", "{11111111-aaaa}", "admin@corp.example.com", "CN=admin"},
                     {"LocalSystemAccount", "System", "", "{22222222-bbbb}", "", "CN=system"}};
    return content;
}

// What a validation answered and left in the request and the connection.
struct Outcome {
    // The return value of the validation. When it is false, xml holds the prompt or the failure.
    bool goesOn = false;
    std::string xml;
    App::UMDSProvider provider;
    std::string providerName;
    std::string proxyClient;
    unsigned int port = 0;
    bool secure = false;
    bool editOrCreate = false;
    // The connection's settings as the validation left them.
    int serviceType = 0;
    int providerId = 0;
    std::string host;
    std::string login;
    std::string domainName;

    // An answer that cannot be parsed gives 0 here, the same as a response without an error, so
    // tests compare the text as well.
    long failureCode() const {
        KZGui::GenericResp response;
        return response.unserialize(xml) == 0 ? response.getint64(KZGui::GenericRespFields::errorCode) : 0;
    }
    // An unreadable answer gives an empty text, which matches none of the reasons the tests
    // expect.
    std::string failureText() const {
        KZGui::GenericResp response;
        return response.unserialize(xml) == 0 ? response.getstring(KZGui::GenericRespFields::errorMessage) : "";
    }
    // The check is an EXPECT because gtest's fatal assertions need a function returning void.
    // After a parse failure the caller gets a response without the expected fields and its own
    // checks fail too.
    EVGui::UMDSProviderOpsResp prompt() const {
        EVGui::UMDSProviderOpsResp response;
        EXPECT_EQ(response.unserialize(xml), 0) << xml;
        return response;
    }
};

class UmdsConnectionValidationTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        // Must come before createEncryptKey, so that the key is made in the test's own directory.
        // validate() needs the key to encrypt the password.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        KZPassword().createEncryptKey();
        // The names published here decide what can be reached. "corp.example.com" is among them so
        // that the DNS root probe succeeds, while "root.unknown", "nowhere.corp" and "proxy-gone"
        // are left out on purpose. "dc9" is passed apart from the others and serves as the host
        // that fails over secure LDAP.
        directory.publish({"dc1.corp.example.com", "corp.example.com", "proxy7"}, tempDir().file("platform.ini"),
                          {"dc9"});
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the variable would otherwise point
        // later tests at this test's directory.
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    // An Active Directory provider "CORP" on dc1 with the login admin.
    static App::UMDSProvider provider(const std::function<void(App::UMDSProvider&)>& change = {}) {
        App::UMDSProvider p;
        p.getObjectAccessor<App::UMDSProviderShortName>(true, P::shortName)->setstring(Name::providerName, "CORP");
        p.getObjectAccessor<App::UMDSProviderShortName>(true, P::shortName)->setint64(Name::providerId, 4);
        p.setstring(P::hostName, "dc1.corp.example.com");
        p.setstring(P::login, "admin");
        p.setint64(P::serviceType, kActiveDirectory);
        // Keeps the prompt for alternate hosts away, as corp() lists two of them and would stop
        // each validation there. Tests about that prompt set it back to 0.
        p.setint64(P::skipAlternateHosts, 1);
        // Runs last so that a test can override the defaults above. The check is needed because
        // calling an empty std::function throws.
        if (change) change(p);
        return p;
    }

    // The first setting switches the alternate hosts and the DNS root probe, the second keeps the
    // domain part of a login. The password is a parameter of its own because it travels through
    // umds and not through the provider.
    Outcome validate(const App::UMDSProvider& p, UmdsValidationSettings settings = {1, 0}, long operation = 1,
                     const std::string& password = "secret") {
        // The buffer is filled with zeros because its content is read as a C string below.
        std::vector<char> stored(4104, 0);
        unsigned long capacity = stored.size();
        // encrypt reports success with a non-zero value, the reverse of unserialize.
        EXPECT_NE(KZPassword().encrypt(password.c_str(), stored.data(), &capacity), 0);
        std::wstring storedForm = FXString::ToWString(stored.data());
        EvAppUMDS umds;
        // storedForm is not used again, so umds is what carries the password into the validation.
        umds.kzDecryptString(storedForm);
        EVGui::UMDSProviderOpsReq request;
        request.setint64(EVGui::UMDSProviderOpsReqFields::operationType, operation);
        request.setObjectAccessor(EVGui::UMDSProviderOpsReqFields::provider, p);
        KzADuserInfo connection;
        // Has to run before the validation, which receives the connection already prepared from
        // the provider's secure LDAP fields.
        setSecureDirectoryConnection(connection, p);
        Outcome outcome;
        outcome.goesOn = validateDirectoryConnection(umds, request, operation, settings, connection, outcome.xml);
        // The provider is read back from the request because p is const: a cut login, the DNS root
        // or a replaced name shows up only in the request's copy.
        outcome.provider =
            *request.getObjectAccessor<App::UMDSProvider>(true, EVGui::UMDSProviderOpsReqFields::provider);
        outcome.providerName = outcome.provider.getObjectAccessor<App::UMDSProviderShortName>(true, P::shortName)
                                   ->getstring(Name::providerName);
        outcome.proxyClient = connection.getProxyClientSelectedFromGui();
        outcome.port = connection.getPort();
        outcome.secure = connection.isSecureConnection();
        outcome.editOrCreate = connection.getisRequestToEditOrCreateDomain();
        outcome.serviceType = connection.getServiceType();
        outcome.providerId = connection.provider().providerId;
        outcome.host = connection.getFQDN();
        outcome.login = FXString::ToString(connection.getLoginName());
        outcome.domainName = FXString::ToString(connection.getDomainName());
        return outcome;
    }

    // The logins the directory was asked to bind and to look up.
    std::vector<std::string> asked(uint32_t type) const {
        // Collects the first text of each message of one type, in the order received. It covers
        // the whole test, so a test with several validations compares positions in received()
        // instead. A message without texts makes at(0) throw and fails the test.
        std::vector<std::string> logins;
        for (const PeerMessage& message : directory.received())
            if (message.messageType == type) logins.push_back(DirectoryPeer::texts(message.payload).at(0));
        return logins;
    }

    // Built before SetUp publishes its hosts, and new for each test because gtest creates a
    // fixture object per test.
    DirectoryPeer directory{corp()};
};

TEST_F(UmdsConnectionValidationTest, AnActiveDirectoryProviderThatChecksOutGoesOnWithItsDnsRoot) {
    const Outcome outcome = validate(provider());
    EXPECT_TRUE(outcome.goesOn) << outcome.xml;
    EXPECT_EQ(outcome.xml, "");
    // 1 says that the DNS root was reached. An unreachable root that the console accepted is
    // stored with status 0.
    EXPECT_EQ(outcome.provider.getint64(P::dnsRootStatus), 1);
    EXPECT_EQ(outcome.provider.getstring(P::dnsRoot), "corp.example.com");
    EXPECT_TRUE(outcome.editOrCreate);
    // A provider without a proxy must not come back with an empty firewall element.
    EXPECT_FALSE(outcome.provider.isSet(P::firewall));
    // The connection's bind, the probe's bind on the DNS root, the login.
    EXPECT_EQ(asked(KzADuserInfo::kBind), (std::vector<std::string>{"admin", "admin"}));
    EXPECT_EQ(asked(KzADuserInfo::kUser), std::vector<std::string>{"admin"});
}

TEST_F(UmdsConnectionValidationTest, PromptsStopTheRequestUntilTheConsoleAccepts) {
    // Both switches are needed for this prompt: the setting is 1 by default in validate(), and the
    // provider must not skip the hosts.
    EVGui::UMDSProviderOpsResp prompt =
        validate(provider([](App::UMDSProvider& p) { p.setint64(P::skipAlternateHosts, 0); })).prompt();
    EXPECT_EQ(*prompt.getliststring(Prompt::alternateHosts, false),
              (std::vector<std::string>{"dc2.corp.example.com", "dc3.corp.example.com"}));
    EXPECT_EQ(prompt.getstring(Prompt::prompt), "The directory has further hosts: choose the host to connect to.");

    DirectoryContent noRoot = corp();
    // This name was never published, so the connection to dc1 still works and just the probe of
    // the root fails.
    noRoot.dnsRoot = "root.unknown";
    directory.set(noRoot);
    prompt = validate(provider()).prompt();
    EXPECT_EQ(prompt.getstring(Prompt::dnsRootPrompt), "The DNS root of the directory could not be reached.");
    // Accepting lets the request go on, yet the root is still recorded, with status 0 since it was
    // not reached.
    Outcome accepted = validate(provider([](App::UMDSProvider& p) { p.setint64(P::acceptDnsRoot, 1); }));
    EXPECT_TRUE(accepted.goesOn) << accepted.xml;
    EXPECT_EQ(accepted.provider.getint64(P::dnsRootStatus), 0);
    EXPECT_EQ(accepted.provider.getstring(P::dnsRoot), "root.unknown");

    // Restores the reachable root, so that the name is the one thing left to prompt about.
    directory.set(corp());
    const Outcome differs = validate(provider([](App::UMDSProvider& p) {
        p.getObjectAccessor<App::UMDSProviderShortName>(true, P::shortName)->setstring(Name::providerName, "sales");
    }));
    EXPECT_FALSE(differs.goesOn);
    prompt = differs.prompt();
    EXPECT_EQ(prompt.getstring(Prompt::netBiosName), "CORP");
    EXPECT_EQ(prompt.getstring(Prompt::prompt),
              "The NetBIOS name [CORP] of the directory differs from the configured name [sales].");
    // Accepting keeps the configured name "sales"; the directory's "CORP" does not replace it.
    accepted = validate(provider([](App::UMDSProvider& p) {
        p.getObjectAccessor<App::UMDSProviderShortName>(true, P::shortName)->setstring(Name::providerName, "sales");
        p.setint64(P::acceptNetBiosName, 1);
    }));
    EXPECT_TRUE(accepted.goesOn) << accepted.xml;
    EXPECT_EQ(accepted.providerName, "sales");
}

// Without the alternate-hosts setting no hosts are listed and no DNS root
// is probed or written.
TEST_F(UmdsConnectionValidationTest, WithoutTheAlternateHostsCheckNothingIsProbed) {
    // The provider does ask for alternate hosts here, so it is the setting of 0 that keeps them
    // from being listed.
    const Outcome outcome =
        validate(provider([](App::UMDSProvider& p) { p.setint64(P::skipAlternateHosts, 0); }), {0, 0});
    EXPECT_TRUE(outcome.goesOn) << outcome.xml;
    EXPECT_EQ(outcome.provider.getint64(P::dnsRootStatus), 0);
    EXPECT_FALSE(outcome.provider.isSet(P::dnsRoot));
    EXPECT_EQ(asked(KzADuserInfo::kHosts), std::vector<std::string>{});
    // The single bind is the connection's own; the probe would have added a second one.
    EXPECT_EQ(asked(KzADuserInfo::kBind).size(), 1u);
}

TEST_F(UmdsConnectionValidationTest, LoginsAreCutAndLookedUpAsTheSettingsSay) {
    struct Case {
        int serviceType;
        const char* login;
        int interDomain;
        // The login expected in the request afterwards and in each bind. "CORP\admin" is cut to
        // "admin" for type 2 unless the inter-domain setting is on, and stays whole for type 3.
        const char* saved;
        // Empty where no lookup may happen: for LocalSystemAccount, for a login of another domain
        // such as "OTHER\admin", and for the types other than 2.
        std::vector<std::string> lookedUp;
    } cases[] = {
        {kActiveDirectory, "CORP\\admin", 0, "admin", {"admin"}},
        {kActiveDirectory, "corp\\admin", 1, "corp\\admin", {"corp\\admin"}},
        {kActiveDirectory, "OTHER\\admin", 1, "OTHER\\admin", {}},
        {kActiveDirectory, "LocalSystemAccount", 0, "LocalSystemAccount", {}},
        {14, "admin@corp.example.com", 0, "corp.example.com", {}},
        {3, "admin@corp.example.com", 0, "admin@corp.example.com", {}},
        {3, "CORP\\admin", 0, "CORP\\admin", {}},
    };
    for (const Case& c : cases) {
        DirectoryContent content = corp();
        // The directory expects the saved form, so a bind with the uncut login would be turned
        // down and the case would not go on.
        content.login = c.saved;
        directory.set(content);
        // The messages of earlier cases stay in received(), so the loop below starts at this
        // position.
        const size_t before = directory.received().size();
        const Outcome outcome = validate(provider([&](App::UMDSProvider& p) {
                                             p.setint64(P::serviceType, c.serviceType);
                                             p.setstring(P::login, c.login);
                                         }),
                                         {1, c.interDomain});
        EXPECT_TRUE(outcome.goesOn) << c.login << ": " << outcome.xml;
        EXPECT_EQ(outcome.provider.getstring(P::login), c.saved) << c.login;
        std::vector<std::string> lookedUp;
        const std::vector<PeerMessage> received = directory.received();
        for (size_t i = before; i < received.size(); ++i) {
            if (received[i].messageType == KzADuserInfo::kBind) {
                // Holds for the bind of the DNS root probe too, so both binds must use the cut
                // login.
                EXPECT_EQ(DirectoryPeer::texts(received[i].payload).at(0), c.saved) << c.login;
            }
            if (received[i].messageType == KzADuserInfo::kUser)
                lookedUp.push_back(DirectoryPeer::texts(received[i].payload).at(0));
        }
        EXPECT_EQ(lookedUp, c.lookedUp) << c.login;
    }

    // The directory accepts a bind as "nobody" but has no such user. The failure therefore comes
    // from the lookup after a working connection, and its text names the login.
    DirectoryContent anyLogin = corp();
    anyLogin.login = "nobody";
    anyLogin.password = "x";
    directory.set(anyLogin);
    const Outcome unknown =
        validate(provider([](App::UMDSProvider& p) { p.setstring(P::login, "nobody"); }), {1, 0}, 1, "x");
    EXPECT_FALSE(unknown.goesOn);
    EXPECT_EQ(unknown.failureCode(), kUmdsOperationFailed);
    EXPECT_EQ(unknown.failureText(), "The login [nobody] was not found in the directory.");
}

TEST_F(UmdsConnectionValidationTest, SecureLdapAndThePortField) {
    struct Case {
        // Field value 2 takes the secure port 636 but leaves the connection not secure, so the
        // port alone does not tell whether a connection is secure.
        int secureField;
        // 0 means that no port was given and the default applies, 636 or 389. Any other value here
        // wins over the default, as 1636 does with secure LDAP.
        int portField;
        unsigned int port;
        bool secure;
    } cases[] = {
        {1, 0, 636, true}, {1, 1636, 1636, true}, {0, 0, 389, false}, {0, 3268, 3268, false}, {2, 0, 636, false}};
    for (const Case& c : cases) {
        const Outcome outcome = validate(provider([&](App::UMDSProvider& p) {
            p.setint64(P::useSecureLdap, c.secureField);
            p.setint64(P::port, c.portField);
        }));
        EXPECT_TRUE(outcome.goesOn) << outcome.xml;
        EXPECT_EQ(outcome.port, c.port) << c.secureField << "/" << c.portField;
        EXPECT_EQ(outcome.secure, c.secure) << c.secureField << "/" << c.portField;
    }
}

TEST_F(UmdsConnectionValidationTest, AFailedConnectionIsAnsweredWithItsReason) {
    struct Case {
        const char* host;
        int secureField;
        // Null stands for a provider without a firewall element.
        const char* proxy;
        const char* password;
        const char* text;
        std::optional<PeerFailure> bindFails = std::nullopt;  // the directory's failure in place of its bind
    } cases[] = {
        {"nowhere.corp", 0, nullptr, "secret",
         "The directory could not be reached with the given host, login and password."},
        {"dc1.corp.example.com", 0, nullptr, "wrong",
         "The directory could not be reached with the given host, login and password."},
        {"dc9", 1, nullptr, "secret", "The directory could not be reached over secure LDAP."},
        {"dc1.corp.example.com", 1, "proxy-gone", "secret",
         "The directory could not be reached through the proxy client."},
        {"dc1.corp.example.com", 0, nullptr, "secret",
         "The directory could not be reached with the given host, login and password.", PeerFailure::HangUp},
        {"dc1.corp.example.com", 0, nullptr, "secret",
         "The directory could not be reached with the given host, login and password.", PeerFailure::Malformed},
    };
    for (const Case& c : cases) {
        DirectoryContent content = corp();
        // Replaces the answer to the bind alone. A hang-up and a malformed answer must both end in
        // the ordinary failure text.
        if (c.bindFails) content.failures[KzADuserInfo::kBind] = *c.bindFails;
        directory.set(content);
        const Outcome outcome = validate(
            provider([&](App::UMDSProvider& p) {
                p.setstring(P::hostName, c.host);
                p.setint64(P::useSecureLdap, c.secureField);
                // Leaves before the accessor below creates the firewall element, which a provider
                // without a proxy must not have.
                if (!c.proxy) return;
                auto* firewall = p.getObjectAccessor<App::FirewallTPPM>(true, P::firewall);
                firewall->setint64(App::FirewallTPPMFields::enabled, 1);
                KzEntities::GenericEntity client;
                client.setstring(KzEntities::GenericEntityFields::clientName, c.proxy);
                firewall->getObjectAccessor<App::FirewallTPPMProxyInformation>(true, App::FirewallTPPMFields::proxyInfo)
                    ->setlistobject(App::FirewallTPPMProxyInformationFields::clients,
                                    std::vector<KzEntities::GenericEntity>{client});
            }),
            {1, 0}, 1, c.password);
        EXPECT_FALSE(outcome.goesOn) << c.host;
        EXPECT_EQ(outcome.failureCode(), kUmdsOperationFailed) << c.host;
        // The reason depends on the way the connection was made. The "proxy-gone" case also asks
        // for secure LDAP, yet its text names the proxy, so the proxy's reason comes before that
        // of secure LDAP.
        EXPECT_EQ(outcome.failureText(), c.text) << c.host;
        // The selected proxy stays in the connection even though connecting failed. The
        // conditional avoids building a string from a null pointer.
        EXPECT_EQ(outcome.proxyClient, c.proxy ? c.proxy : "") << c.host;
    }
}

TEST_F(UmdsConnectionValidationTest, ServiceTypesSevenAndFourteen) {
    // Type 7 makes no connection, even to a host the directory does not list.
    Outcome outcome = validate(provider([](App::UMDSProvider& p) {
        p.setint64(P::serviceType, 7);
        p.setstring(P::hostName, "nowhere.corp");
    }));
    EXPECT_TRUE(outcome.goesOn) << outcome.xml;
    // Going on alone would not prove it; the empty list shows that the directory was not asked at
    // all.
    EXPECT_TRUE(directory.received().empty());

    // Type 14 takes the directory's NetBIOS name without a prompt, unless
    // the console accepted its own.
    const auto named = [](int accept) {
        return provider([=](App::UMDSProvider& p) {
            p.setint64(P::serviceType, 14);
            p.getObjectAccessor<App::UMDSProviderShortName>(true, P::shortName)->setstring(Name::providerName, "sales");
            p.setint64(P::acceptNetBiosName, accept);
        });
    };
    // Type 2 stops with a prompt for the same pair of names, "sales" against "CORP"; type 14 goes
    // on and overwrites the configured name.
    outcome = validate(named(0));
    EXPECT_TRUE(outcome.goesOn) << outcome.xml;
    EXPECT_EQ(outcome.providerName, "CORP");
    outcome = validate(named(1));
    EXPECT_TRUE(outcome.goesOn) << outcome.xml;
    EXPECT_EQ(outcome.providerName, "sales");
}

// The connection carries the provider's service type and id, and the domain
// name only for type 9; each type connects (but 7) and goes on. The name
// "corp" is the directory's NetBIOS name, case aside.
TEST_F(UmdsConnectionValidationTest, TheConnectionTakesTheProvidersServiceTypeAndId) {
    struct Case {
        int serviceType;
        long long providerId;
        // The login expected after the validation. The provider is always given "CORP\admin",
        // which type 3 keeps whole and the other types cut to "admin".
        const char* login;
        const char* domainName;
        size_t asked;  // the directory's questions: the bind, for type 2 the probe's and the login's too
    } cases[] = {
        {kActiveDirectory, 4, "admin", "", 3},   {3, 11, "CORP\\admin", "", 1}, {7, 12, "admin", "", 0},
        {9, 13, "admin", "corp.example.com", 1}, {14, 14, "admin", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serviceType);
        DirectoryContent content = corp();
        content.login = c.login;
        directory.set(content);
        const size_t before = directory.received().size();
        const Outcome outcome = validate(provider([&](App::UMDSProvider& p) {
            p.setint64(P::serviceType, c.serviceType);
            p.setstring(P::login, "CORP\\admin");
            // Set for every type, so that an empty domain name in the connection shows that the
            // type ignored it.
            p.setstring(P::domainName, "corp.example.com");
            p.getObjectAccessor<App::UMDSProviderShortName>(true, P::shortName)
                ->setint64(Name::providerId, c.providerId);
            // Differs from "CORP" in case alone. No type prompts about it, and even type 14 leaves
            // the spelling as configured.
            p.getObjectAccessor<App::UMDSProviderShortName>(true, P::shortName)->setstring(Name::providerName, "corp");
        }));
        EXPECT_TRUE(outcome.goesOn) << outcome.xml;
        EXPECT_EQ(outcome.xml, "");
        EXPECT_EQ(outcome.serviceType, c.serviceType);
        EXPECT_EQ(outcome.providerId, c.providerId);
        EXPECT_EQ(outcome.host, "dc1.corp.example.com");
        EXPECT_EQ(outcome.login, c.login);
        EXPECT_EQ(outcome.provider.getstring(P::login), c.login);
        EXPECT_EQ(outcome.domainName, c.domainName);
        EXPECT_EQ(outcome.providerName, "corp");
        // For type 2 the 3 questions are the connection's bind, the probe's bind and the lookup of
        // "admin". The alternate hosts add none because provider() skips them.
        EXPECT_EQ(directory.received().size() - before, c.asked);
    }
}

TEST_F(UmdsConnectionValidationTest, ACheckOnlyIsNoRequestToEditOrCreate) {
    // Operation 50 only checks a connection, while 3 here, like the default 1 in the first test,
    // marks it as a request to edit or create.
    EXPECT_FALSE(validate(provider(), {1, 0}, 50).editOrCreate);
    EXPECT_TRUE(validate(provider(), {1, 0}, 3).editOrCreate);
}

}  // namespace umds_connection_validation_test
