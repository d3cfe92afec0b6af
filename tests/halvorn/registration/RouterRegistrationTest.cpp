#include "halvorn/registration/RouterRegistration.h"

#include "halvorn/registration/RemoteHandshake.h"
#include "msg/App.h"
#include "msg/Farvik2.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/net/CKzNetwork.h"
#include "platform/services/IHJSGenericMessage.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/registration/RemoteHandlerPeer.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace router_registration_test {

// The router's reply: its metadata, "errorCode" when given, and its default configuration.
std::string routerReply(const std::string& metadata, std::optional<long long> code, const std::string& configuration,
                        const std::string& errorText = "") {
    IHJSGenericMessage message;
    message.setint64(Farvik2::IHJFGenericMessageFields::operation, 54);
    message.addStringArg("HalvornMetadata", metadata);
    if (code) message.addIntegerArg("errorCode", *code);
    message.addStringArg("errorStr", errorText);
    message.addStringArg("DefaultHalvornConfiguration", configuration);
    return remote_handler_peer::wire(message);
}

// Router R1: redirects "sales" to "cs1", carries the configuration text "router-extra".
std::string routerMetadata() {
    App::HalvornMetadata metadata;
    metadata.setstring(App::HalvornMetadataFields::halvornGUID, "R1");
    metadata.setstring(App::HalvornMetadataFields::configuration, "router-extra");
    KzEntities::NameValue rule;
    rule.setstring(KzEntities::NameValueFields::name, "sales");
    rule.setstring(KzEntities::NameValueFields::value, "cs1");
    auto* rules = metadata.getObjectAccessor<App::RedirectRules>(true, App::HalvornMetadataFields::redirectRules);
    rules->setlistobject(App::RedirectRulesFields::rules, std::vector<KzEntities::NameValue>{rule});
    std::string xml;
    EXPECT_EQ(metadata.serialize(xml, false), 0);
    return xml;
}

// RightsFixture's users; this Halvorn (2, GUID AB) with the default
// configuration "local-cfg"; the router at cs2.lan.
class RouterRegistrationTest : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        App::RegisterSubsystem();
        Farvik2::RegisterSubsystem();
        seedHalvorn(2, "home").number(1).client(2).guid("AB");
        sql("INSERT INTO APP_DefaultHalvornConfiguration (id, configuration) VALUES (1, 'local-cfg')");
        remote_handler_peer::reachAsCs2(router, tempDir().file("platform.ini"));
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        RightsFixture::TearDown();
    }
    void replies(const std::string& xml) {
        router.on(CKzNetwork::kXmlMessageType, {ClientPeer::single(CKzNetwork::kXmlMessageType, xml)});
    }
    int registerAs(unsigned long user, bool identityProvider, DBtran& tran, std::string& text) {
        RemoteHalvornTarget target;
        target.hostName = "cs2.lan";
        target.clientName = "cs2";
        RemoteHandshake handshake(target);
        RouterRole role;
        role.identityProvider = identityProvider;
        role.webConsole = true;
        role.userId = user;
        role.userName = "remote-admin";
        return registerWithRouter(handshake, role, tran, text);
    }
    ClientPeer router;
};

TEST_F(RouterRegistrationTest, TheRoutersMetadataRulesAndConfigurationAreKept) {
    struct Case {
        const char* name;
        std::string configuration;
        bool identityProvider;
        std::string storedConfiguration, extra;
    };
    const std::vector<Case> cases = {
        {"with a default configuration", "router-cfg", false, "router-cfg", ""},
        {"without one", "", true, "local-cfg", "router-extra"},
    };
    for (const Case& c : cases) {
        sql("UPDATE APP_DefaultHalvornConfiguration SET configuration = 'local-cfg'");
        replies(routerReply(routerMetadata(), 0, c.configuration));
        DBtran tran;
        std::string message;
        ASSERT_EQ(registerAs(1, c.identityProvider, tran, message), 0) << c.name << ": " << message;
        EXPECT_FALSE(tran.isStarted()) << c.name;
        EXPECT_EQ(queryText("SELECT configuration FROM APP_DefaultHalvornConfiguration"), c.storedConfiguration)
            << c.name;
        EXPECT_EQ(queryText("SELECT globalIdentityProvider || ',' || userId || ',' || userName || ',' || configuration "
                            "FROM MHJ_RouterRedirects WHERE routerGUID = 'R1'"),
                  std::string(c.identityProvider ? "1" : "0") + ",1,remote-admin," + c.extra)
            << c.name;
        EXPECT_NE(queryText("SELECT redirectRules FROM MHJ_RouterRedirects").find("sales"), std::string::npos)
            << c.name;
        App::HalvornMetadata kept;
        ASSERT_EQ(kept.unserialize(queryText("SELECT metadata FROM APP_HalvornMetadata WHERE halvornGUID = 'R1'")), 0);
        EXPECT_EQ(kept.getint64(App::HalvornMetadataFields::state), 3) << c.name;

        IHJSGenericMessage offer = remote_handler_peer::lastReceived(router);
        EXPECT_EQ(offer.getint64(Farvik2::IHJFGenericMessageFields::operation), 54) << c.name;
        EXPECT_EQ(offer.getIntegerArg("isGlobalIDPHalvorn"), c.identityProvider ? 1 : 0) << c.name;
        EXPECT_EQ(offer.getIntegerArg("IsGlobalWebConsoleConfigured"), 1) << c.name;
        EXPECT_EQ(offer.getStringArg("DefaultHalvornConfiguration"), "local-cfg") << c.name;
        App::HalvornMetadata local;
        ASSERT_EQ(local.unserialize(offer.getStringArg("HalvornMetadata")), 0) << c.name;
        EXPECT_EQ(local.getstring(App::HalvornMetadataFields::halvornGUID), "AB") << c.name;
    }
}

TEST_F(RouterRegistrationTest, ARefusalOrFailureKeepsNothing) {
    struct Case {
        const char* name;
        unsigned long user;
        std::string reply;
        std::string text;
        std::optional<WriteFault> fault;  // the stage's writes fail so, or none
    };
    const std::string accepted = routerReply(routerMetadata(), 0, "router-cfg");
    const std::vector<Case> cases = {
        {"a router that refuses", 1, routerReply(routerMetadata(), 5, "router-cfg", "router refused"), "router refused",
         std::nullopt},
        {"no result from the router", 1, routerReply(routerMetadata(), std::nullopt, "router-cfg"), "", std::nullopt},
        {"metadata that does not decode", 1, routerReply("<not xml", 0, "router-cfg"), "", std::nullopt},
        {"a router without a GUID", 1, routerReply("<App_HalvornMetadata />", 0, "router-cfg"),
         "The router's GUID is missing.", std::nullopt},
        {"a caller who does not manage this Halvorn", 10, routerReply(routerMetadata(), 0, "router-cfg"), "alice",
         std::nullopt},
        {"redirects that cannot be saved", 1, accepted, "write refused",
         WriteFault{"redirects", "MHJ_RouterRedirects", 1}},
        {"metadata that cannot be stored", 1, accepted, "The router Halvorn's metadata could not be stored.",
         WriteFault{"metadata", "APP_HalvornMetadata", 1}},
        {"a configuration that cannot be stored", 1, accepted, "Failed to set default halvorn configuration.",
         WriteFault{"configuration", "APP_DefaultHalvornConfiguration", 1}},
        {"a commit the database refuses", 1, accepted, "constraint failed", WriteFault::refusedCommit()},
    };
    for (const Case& c : cases) {
        replies(c.reply);
        DBtran tran;
        std::string message;
        // The stage's transaction ends inside the fault, which is lifted outside any.
        const auto run = [&] {
            const int status = registerAs(c.user, false, tran, message);
            if (tran.isStarted()) tran.rollbackTran();
            return status;
        };
        const int status = c.fault ? underFault(*c.fault, dbPath(), run) : run();
        EXPECT_EQ(status, -1) << c.name;
        if (c.text.empty())
            EXPECT_EQ(message, "") << c.name;
        else
            EXPECT_NE(message.find(c.text), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(queryText("SELECT configuration FROM APP_DefaultHalvornConfiguration"), "local-cfg") << c.name;
        EXPECT_EQ(queryText("SELECT COUNT(*) FROM MHJ_RouterRedirects"), "0") << c.name;
        EXPECT_EQ(queryText("SELECT COUNT(*) FROM APP_HalvornMetadata"), "0") << c.name;
    }
}

// This Halvorn's own metadata or configuration that cannot be read fails the
// registration before the router is asked, with the step's text.
TEST_F(RouterRegistrationTest, AnUnreadableLocalStepFailsBeforeTheRouterIsAsked) {
    const std::pair<const char*, const char*> cases[] = {
        {"APP_HalvornMetadata", "Failed to get local halvorn metadata to Exchange certificate"},
        {"APP_DefaultHalvornConfiguration", "Failed to get default halvorn configuration."},
    };
    replies(routerReply(routerMetadata(), 0, "router-cfg"));
    for (const auto& [table, text] : cases) {
        SCOPED_TRACE(table);
        DBtran tran;
        std::string message;
        {
            const FailingRead unreadable(table, FailingRead::kNoTable);
            EXPECT_EQ(registerAs(1, false, tran, message), -1);
            if (tran.isStarted()) tran.rollbackTran();
        }
        EXPECT_EQ(message, text);
        EXPECT_TRUE(router.received().empty());
        EXPECT_EQ(queryText("SELECT COUNT(*) FROM MHJ_RouterRedirects"), "0");
    }
}

TEST_F(RouterRegistrationTest, TheStageCommitsTheFirewallStagesOpenTransaction) {
    replies(routerReply(routerMetadata(), 0, ""));
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    std::string error;
    ASSERT_EQ(dbExecute(&tran,
                        "INSERT INTO APP_Firewall (clientId, forClientId, restrictionType, flag) VALUES (2, "
                        "10, 1, 0)",
                        {}, &error),
              0)
        << error;
    std::string message;
    ASSERT_EQ(registerAs(1, false, tran, message), 0) << message;
    EXPECT_EQ(queryText("SELECT COUNT(*) FROM APP_Firewall"), "1");
}

}  // namespace router_registration_test
