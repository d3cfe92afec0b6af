#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace umds_identity_servers_test {

namespace Server = App::IdentityServerFields;

// Users: 1 the administrator, 11 a user of no company who sees every
// provider (the restricted view is off). SAML applications (type 2) "b-app"
// and "a-app" of user 1, an OAuth application (type 3) that is no identity
// server. Providers: 4 CORP (type 2), 5 LOCKED (type 12, bit 8 clear),
// 6 OPEN (type 12, bit 8 set).
class UmdsIdentityServers : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(11, "bob", "bob");
        sql("INSERT INTO App_ThirdPartyApp (id, appType, appKey, appName, ownerId, isEnabled) VALUES "
            "(1, 2, 'b-app', 'Okta', 1, 1), (2, 2, 'a-app', 'Azure', 1, 1), (3, 3, 'c-app', 'Mobile', 1, 1)");
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, flags) VALUES "
            "(4, 'CORP', 'dc.corp.test', 'b', '', 2, 1, 0), (5, 'LOCKED', 'idp.locked.test', 'b', '', 12, 1, 0), "
            "(6, 'OPEN', 'idp.open.test', 'b', '', 12, 1, 8)");
    }

    static App::GetIdentityServersRequest request(long long headerUser) {
        App::GetIdentityServersRequest request;
        if (headerUser >= 0) {
            KzEntities::ProcessingInstructionInfo header;
            KzEntities::UserEntity user;
            user.setint64(KzEntities::UserEntityFields::id, headerUser);
            header.setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::user, user);
            request.setObjectAccessor(App::GetIdentityServersRequestFields::header, header);
        }
        return request;
    }

    static XmlAnswer call(const App::GetIdentityServersRequest& request, uint32_t user) {
        Envelope envelope;
        envelope.console(user, 0);
        return callXml("getIdentityServers", request, envelope);
    }

    struct Listed {
        std::string name;
        long long kind, canSignIn;
    };
    static std::vector<Listed> listed(const XmlAnswer& answer) {
        auto response = answer.decode<App::GetIdentityServersResponse>();
        std::vector<Listed> servers;
        if (auto* list = response.getlistobject<App::IdentityServer>(
                App::GetIdentityServersResponseFields::identityServers, false))
            for (auto& server : *list)
                servers.push_back({server.getstring(Server::name), server.getint64(Server::kind),
                                   server.getint64(Server::canSignIn)});
        return servers;
    }
    static long long errorCode(const XmlAnswer& answer) {
        auto response = answer.decode<App::GetIdentityServersResponse>();
        const FkMessageBase* error = response.getObjectAccessor(false, App::GetIdentityServersResponseFields::error);
        return error ? error->getint64(App::GenericEntityResponseFields::errorCode) : 0;
    }
    static std::string errorText(const XmlAnswer& answer) {
        auto response = answer.decode<App::GetIdentityServersResponse>();
        const FkMessageBase* error = response.getObjectAccessor(false, App::GetIdentityServersResponseFields::error);
        return error ? error->getstring(App::GenericEntityResponseFields::errorString) : std::string();
    }
};

// Applications first in their source's order, then providers; type 12
// signs in only with bit 8 of its flags. The caller is the envelope's user
// with or without a header user.
TEST_F(UmdsIdentityServers, ApplicationsComeBeforeProviders) {
    for (const long long headerUser : {-1LL, 11LL, 0LL}) {
        SCOPED_TRACE(headerUser);
        const XmlAnswer answer = call(request(headerUser), 1);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(errorCode(answer), 0) << answer.xml;
        const std::vector<Listed> servers = listed(answer);
        ASSERT_EQ(servers.size(), 5u) << answer.xml;
        const char* names[] = {"Azure", "Okta", "CORP", "LOCKED", "OPEN"};
        const long long kinds[] = {1, 1, 2, 2, 2}, signIn[] = {1, 1, 1, 0, 1};
        for (size_t i = 0; i < servers.size(); ++i) {
            EXPECT_EQ(servers[i].name, names[i]);
            EXPECT_EQ(servers[i].kind, kinds[i]);
            EXPECT_EQ(servers[i].canSignIn, signIn[i]) << names[i];
        }
    }
}

// Three hundred providers of the three types and forty SAML applications,
// names that need escaping; some providers of Acme, which user 10 alone sees
// in the restricted view. The reply is the one the list answered when it
// asked for the browser session once per provider (its digest), with and
// without an open session.
TEST_F(UmdsIdentityServers, ASeededListAnswersEveryServer) {
    seedUser(10, "ann", "ann").company(100);
    seedSession(7, 1);
    seedSession(8, 10);
    sql("INSERT INTO UMDSProviders (id, domainName, serviceType, enabled) VALUES (100, 'Acme', 5, 1)");
    for (int id = 200; id < 500; ++id)
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, flags, "
            "ownerCompany) VALUES (?1, ?2, ?3, 'b', ?4, ?5, 1, ?6, ?7)",
            {id, "IDP" + std::to_string(id) + (id % 13 == 0 ? " <a & \"b\">" : ""),
             id % 6 == 0 ? std::string() : "idp" + std::to_string(id) + ".test", id % 2 == 0 ? std::string() : "secret",
             id % 3 == 0 ? 12 : 2, id % 5 == 0 ? 8 : 0, id % 4 == 0 ? 100 : 0});
    for (int id = 10; id < 50; ++id)
        sql("INSERT INTO App_ThirdPartyApp (id, appType, appKey, appName, ownerId, isEnabled) VALUES "
            "(?1, 2, ?2, ?3, 1, 1)",
            {id, "key-" + std::to_string(id), "app " + std::to_string(id) + (id % 9 == 0 ? " & <co>" : "")});
    ASSERT_EQ(KZGlobalParam().set("RestrictedViewEnabled", true), 0);
    struct Case {
        uint32_t user, session;
        const char* digest;
    } cases[] = {{1, 0, "b7dab280e54992be435cd6df53f7d7cb2afb86306d588394395b3418dd664989"},
                 {1, 7, "b7dab280e54992be435cd6df53f7d7cb2afb86306d588394395b3418dd664989"},
                 {10, 8, "bac490b62f72608113f69cf2c64ed7f0fc765a2c89fa5041b3865b4d597f33cf"}};
    for (const Case& c : cases) {
        Envelope envelope;
        envelope.console(c.user, c.session);
        const XmlAnswer answer = callXml("getIdentityServers", request(-1), envelope);
        EXPECT_EQ(errorCode(answer), 0) << answer.xml;
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest)
            << "user " << c.user << ": " << listed(answer).size() << " servers";
    }
}

// Each application as stored: its owner's id and login, its name, id and key,
// one of a key longer than the applications' requests carry too; one of
// another type or of no user is no identity server or has an empty owner.
TEST_F(UmdsIdentityServers, ApplicationsAreListedAsStored) {
    const std::string longKey(50, 'k');
    sql("INSERT INTO App_ThirdPartyApp (id, appType, appKey, appName, ownerId, isEnabled) VALUES "
        "(7, 2, ?1, 'Long', 11, 1), (8, 2, 'z-app', NULL, 99, 0)",
        {longKey});
    const XmlAnswer answer = call(request(-1), 1);
    auto response = answer.decode<App::GetIdentityServersResponse>();
    auto* list =
        response.getlistobject<App::IdentityServer>(App::GetIdentityServersResponseFields::identityServers, false);
    ASSERT_NE(list, nullptr) << answer.xml;
    ASSERT_EQ(list->size(), 7u) << answer.xml;
    struct Expected {
        long long id;
        const char* key;
        const char* name;
        long long ownerId;
        const char* ownerLogin;
    } expected[] = {{2, "a-app", "Azure", 1, "admin"},
                    {1, "b-app", "Okta", 1, "admin"},
                    {7, longKey.c_str(), "Long", 11, "bob"},
                    {8, "z-app", "", 99, ""}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].key);
        App::IdentityServer& server = (*list)[i];
        EXPECT_EQ(server.getint64(Server::id), expected[i].id);
        EXPECT_EQ(server.getstring(Server::appKey), expected[i].key);
        EXPECT_EQ(server.getstring(Server::name), expected[i].name);
        EXPECT_EQ(server.getint64(Server::kind), 1);
        auto* owner = server.getObjectAccessor<App::UMDSProviderShortName>(false, Server::owner);
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->getint64(App::UMDSProviderShortNameFields::providerId), expected[i].ownerId);
        EXPECT_EQ(owner->getstring(App::UMDSProviderShortNameFields::providerName), expected[i].ownerLogin);
    }
}

// Each application is the entry that the applications' handler answer makes
// of it (each of its fields copied only when the answer carries it): an empty
// or missing name, no owner or an owner who is no user, texts that need
// escaping, characters beyond ASCII, spaces and line breaks, a key of the
// record's full width, keys ordered without regard to case.
TEST_F(UmdsIdentityServers, ApplicationsAreTheEntriesOfTheApplicationsAnswer) {
    sql("INSERT INTO App_ThirdPartyApp (id, appType, appKey, appName, ownerId, isEnabled) VALUES "
        "(20, 2, 'e-empty', '', 0, 1), (21, 2, 'F-null', NULL, 0, 0), "
        "(22, 2, 'g-esc', 'a <b> & \"c\" ''d''', 11, 0), (23, 2, 'h-utf', 'Z\u00fcrich \u2713', 99, 1), "
        "(24, 2, ?1, ' padded ', 1, 1), (25, 2, 'j-lines', ?2, 1, 1), (26, 0, 'k-none', 'No type', 1, 1)",
        {std::string(40, 'i'), std::string("line\r\nbreak\ttab")});
    Envelope envelope;
    envelope.console(1, 0);
    App::GetClientThirdPartyAppPropReq appsRequest;
    appsRequest.setint64(App::GetClientThirdPartyAppPropReqFields::requestType, 1);
    appsRequest.setint64(App::GetClientThirdPartyAppPropReqFields::appType, 2);
    const XmlAnswer appsAnswer = callXml("getThirdPartyClientApps", appsRequest, envelope);
    auto apps = appsAnswer.decode<App::GetClientThirdPartyAppPropResp>();
    auto* appList =
        apps.getlistobject<App::ClientThirdPartyAppProp>(App::GetClientThirdPartyAppPropRespFields::apps, false);
    ASSERT_NE(appList, nullptr) << appsAnswer.xml;

    const XmlAnswer answer = call(request(-1), 1);
    auto response = answer.decode<App::GetIdentityServersResponse>();
    auto* list =
        response.getlistobject<App::IdentityServer>(App::GetIdentityServersResponseFields::identityServers, false);
    ASSERT_NE(list, nullptr) << answer.xml;
    ASSERT_EQ(list->size(), appList->size() + 3) << answer.xml;
    namespace A = App::ClientThirdPartyAppPropFields;
    namespace N = App::UMDSProviderShortNameFields;
    const auto copyText = [](const FkMessageBase& from, const FkField& field, FkMessageBase& to, const FkField& at) {
        if (from.isSet(field)) to.setstring(at, from.getstring(field));
    };
    const auto copyInt = [](const FkMessageBase& from, const FkField& field, FkMessageBase& to, const FkField& at) {
        if (from.isSet(field)) to.setint64(at, from.getint64(field));
    };
    for (size_t i = 0; i < appList->size(); ++i) {
        const App::ClientThirdPartyAppProp& app = (*appList)[i];
        SCOPED_TRACE(app.getstring(A::appKey));
        App::UMDSProviderShortName owner;
        copyInt(app, A::ownerId, owner, N::providerId);
        copyText(app, A::ownerName, owner, N::providerName);
        App::IdentityServer expected;
        expected.setObjectAccessor(Server::owner, owner);
        copyText(app, A::appName, expected, Server::name);
        copyInt(app, A::appId, expected, Server::id);
        expected.setint64(Server::kind, 1);
        expected.setint64(Server::canSignIn, 1);
        copyText(app, A::appKey, expected, Server::appKey);
        std::string expectedXml, listedXml;
        ASSERT_EQ(expected.serialize(expectedXml), 0);
        ASSERT_EQ((*list)[i].serialize(listedXml), 0);
        EXPECT_EQ(listedXml, expectedXml);
    }
}

// Stored texts that XML cannot hold (a control character, bytes that are no
// UTF-8, U+FFFF) in an application's key and name and a provider's names are
// listed with U+FFFD in their place: the answer is well-formed XML and holds
// every server.
TEST_F(UmdsIdentityServers, TextsXmlCannotHoldAreListedAsWellFormedXml) {
    sql("INSERT INTO App_ThirdPartyApp (id, appType, appKey, appName, ownerId, isEnabled) VALUES "
        "(7, 2, ?1, ?2, 1, 1), (8, 2, ?3, ?4, 11, 1)",
        {std::string("k\x01"
                     "ey"),
         std::string("Bad\xC3("), std::string("m\xEF\xBF\xBF"), std::string("Tab\there\x1F")});
    sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, flags) VALUES "
        "(9, ?1, ?2, 'b', '', 2, 1, 0)",
        {std::string("DOM\x02"), std::string("h\xFF.test")});
    const XmlAnswer answer = call(request(-1), 1);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(xmlFault(answer.xml), "") << answer.xml;
    auto response = answer.decode<App::GetIdentityServersResponse>();
    std::vector<std::string> servers;
    if (auto* list =
            response.getlistobject<App::IdentityServer>(App::GetIdentityServersResponseFields::identityServers, false))
        for (App::IdentityServer& server : *list)
            servers.push_back(server.getstring(Server::name) + "|" + server.getstring(Server::appKey) + "|" +
                              server.getstring(Server::hostName) + "|" + std::to_string(server.getint64(Server::kind)) +
                              "|" + std::to_string(server.getint64(Server::canSignIn)));
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    EXPECT_EQ(servers,
              (std::vector<std::string>{"Azure|a-app||1|1", "Okta|b-app||1|1", "Bad" + r + "(|k" + r + "ey||1|1",
                                        "Tab\there" + r + "|m" + r + "||1|1", "CORP||dc.corp.test|2|1",
                                        "LOCKED||idp.locked.test|2|0", "OPEN||idp.open.test|2|1",
                                        "DOM" + r + "||h" + r + ".test|2|1"}));
    EXPECT_EQ(errorCode(answer), 0);
}

// An unknown caller sees no provider, whatever user the header names.
TEST_F(UmdsIdentityServers, TheHeaderUserIsNotTheCaller) {
    const XmlAnswer answer = call(request(1), 77);
    for (const Listed& server : listed(answer)) EXPECT_EQ(server.kind, 1) << server.name;
}

// Every failure answers 0 with the code in the error part.
TEST_F(UmdsIdentityServers, FailuresTravelInTheErrorPart) {
    Envelope envelope;
    envelope.console(1, 0);
    XmlAnswer answer = callXmlText("getIdentityServers", "<not a request", envelope);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(errorCode(answer), kXmlUnserializeFailed) << answer.xml;

    sql("ALTER TABLE App_ThirdPartyApp RENAME TO Moved");
    answer = call(request(1), 1);
    sql("ALTER TABLE Moved RENAME TO App_ThirdPartyApp");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(errorCode(answer), kXmlUnserializeFailed) << answer.xml;

    // The providers' read fails: its code and the database's text.
    sql("ALTER TABLE UMDSProviders RENAME TO Moved");
    answer = call(request(1), 1);
    sql("ALTER TABLE Moved RENAME TO UMDSProviders");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(errorCode(answer), -1) << answer.xml;
    EXPECT_EQ(errorText(answer), "no such table: UMDSProviders") << answer.xml;

    // The providers' rows fail as they are read: the same, and no server listed.
    {
        FailingRead broken("UMDSProviders", 5);
        answer = call(request(1), 1);
    }
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(errorCode(answer), -1) << answer.xml;
    EXPECT_EQ(errorText(answer), "integer overflow") << answer.xml;
    EXPECT_TRUE(listed(answer).empty()) << answer.xml;

    // A user's company cannot be read: the same.
    sql("ALTER TABLE UMUsers DROP COLUMN companyId");
    answer = call(request(-1), 11);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(errorCode(answer), -1) << answer.xml;
    EXPECT_EQ(errorText(answer), "no such column: companyId") << answer.xml;
}

}  // namespace umds_identity_servers_test
