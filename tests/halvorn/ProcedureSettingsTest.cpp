// The settings kept by their stored procedures: each member read and
// written through its procedure, the answers of both failure groups, the
// writers' right and what the identity-server listing relies on.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "platform/crypto/Kzc.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tests/halvorn/PasswordKeyFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/WriteFaults.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace procedure_settings_test {

constexpr uint32_t kAdmin = 1, kAlice = 10;
constexpr const char* kPrefix = "<?xml version='1.0' encoding='utf-8' ?>";

enum class Group { CodeAnswer, MessageAnswer };

struct Member {
    const char* name;
    Group group;
    bool writer;
    // A request of the member's class.
    std::string (*request)();
};

template <class Request>
std::string encoded(const Request& request) {
    std::string xml;
    request.serialize(xml);
    return xml;
}

std::string thirdPartyRequest() {
    App::GetClientThirdPartyAppPropReq request;
    request.setint64(App::GetClientThirdPartyAppPropReqFields::requestType, 1);
    request.setint64(App::GetClientThirdPartyAppPropReqFields::appType, 2);
    return encoded(request);
}
std::string pushRequest() { return encoded(App::GetPushNotificationConfigReq()); }
std::string setPushRequest() {
    namespace Q = App::SetPushNotificationConfigReqFields;
    App::SetPushNotificationConfigReq request;
    request.setint64(Q::enabled, 1);
    request.setstring(Q::provider, "firebase");
    request.setstring(Q::senderId, "sender-7");
    return encoded(request);
}
std::string oauthRequest() { return encoded(App::HJGetApplicationInfoReq()); }
App::HJSetApplicationInfoReq oauthOperation(int64_t operation, const char* key, const char* secret) {
    namespace A = App::ClientThirdPartyAppPropFields;
    App::ClientThirdPartyAppProp app;
    app.setstring(A::appKey, key);
    app.setstring(A::appName, "Portal");
    app.setint64(A::isEnabled, 1);
    if (secret) app.setpstringobject(A::appSecret, FkProtectedText{secret, 1});
    App::HJSetApplicationInfoReq request;
    request.setint64(App::HJSetApplicationInfoReqFields::operation, operation);
    request.setObjectAccessor(App::HJSetApplicationInfoReqFields::app, app);
    return request;
}
std::string setOAuthRequest() { return encoded(oauthOperation(1, "portal-key", "very-secret")); }
std::string notificationsRequest() { return encoded(App::GetHalvornNotificationReq()); }
std::string setNotificationsRequest() {
    namespace N = App::HalvornNotificationFields;
    App::HalvornNotification first, second;
    first.setint64(N::notificationType, 4);
    first.setint64(N::enabled, 1);
    first.setstring(N::recipients, "ops@example.com");
    second.setint64(N::notificationType, 9);
    App::SetHalvornNotificationReq request;
    request.setlistobject(App::SetHalvornNotificationReqFields::notifications,
                          std::vector<App::HalvornNotification>{first, second});
    return encoded(request);
}

const Member kMembers[] = {
    {"getThirdPartyClientApps", Group::CodeAnswer, false, thirdPartyRequest},
    {"GetPushNotificationConfig", Group::CodeAnswer, false, pushRequest},
    {"SetPushNotificationConfig", Group::CodeAnswer, true, setPushRequest},
    {"getOAuthApplications", Group::CodeAnswer, false, oauthRequest},
    {"setOAuthApplications", Group::CodeAnswer, true, setOAuthRequest},
    {"GetHalvornNotifications", Group::MessageAnswer, false, notificationsRequest},
    {"SetHalvornNotifications", Group::MessageAnswer, true, setNotificationsRequest},
};

std::string localized(unsigned long id) {
    char text[1025] = {};
    EvEvent().evPrintf(id, text, sizeof text - 1, 0);
    return text;
}

class ProcedureSettings : public PasswordKeyFixture {
protected:
    XmlAnswer call(const char* name, const std::string& request, uint32_t user = kAdmin) {
        Envelope env;
        env.console(user);
        std::snprintf(env->userName, sizeof env->userName, "%s", user == kAdmin ? "admin" : "alice");
        return callXmlText(name, request, env);
    }
    XmlAnswer call(const Member& member, uint32_t user = kAdmin) { return call(member.name, member.request(), user); }
};

TEST_F(ProcedureSettings, EachSettingIsWrittenAndReadThroughItsProcedure) {
    for (const Member& member : kMembers)
        if (member.writer) {
            SCOPED_TRACE(member.name);
            const XmlAnswer answer = call(member);
            EXPECT_EQ(answer.result, 0);
            EXPECT_EQ(answer.xml.rfind(kPrefix, 0), 0u) << answer.xml;
            EXPECT_EQ(answer.failure(), (GenericFailure{0, ""}));
        }

    namespace P = App::GetPushNotificationConfigRespFields;
    const auto push = call("GetPushNotificationConfig", pushRequest()).decode<App::GetPushNotificationConfigResp>();
    EXPECT_EQ(push.getint64(P::enabled), 1);
    EXPECT_EQ(push.getstring(P::provider), "firebase");
    EXPECT_EQ(push.getstring(P::senderId), "sender-7");

    const XmlAnswer oauth = call("getOAuthApplications", oauthRequest());
    EXPECT_EQ(oauth.xml.find("very-secret"), std::string::npos);
    auto listed = oauth.decode<App::HJGetApplicationInfoResp>();
    const auto* apps =
        listed.getlistobject<App::ClientThirdPartyAppProp>(App::HJGetApplicationInfoRespFields::apps, false);
    ASSERT_TRUE(apps && apps->size() == 1);
    EXPECT_EQ(apps->front().getstring(App::ClientThirdPartyAppPropFields::appKey), "portal-key");
    EXPECT_FALSE(apps->front().isSet(App::ClientThirdPartyAppPropFields::appSecret));
    // The secret is kept sealed.
    const long long sealed = number(
        "SELECT COUNT(*) FROM App_ThirdPartyApp WHERE appKey = 'portal-key' AND "
        "appSecret <> '' AND appSecret NOT LIKE '%very-secret%'");
    EXPECT_EQ(sealed, 1);

    auto stored = call("GetHalvornNotifications", notificationsRequest()).decode<App::GetHalvornNotificationResp>();
    const auto* notifications =
        stored.getlistobject<App::HalvornNotification>(App::GetHalvornNotificationRespFields::notifications, false);
    ASSERT_TRUE(notifications && notifications->size() == 2);
    EXPECT_EQ(notifications->front().getstring(App::HalvornNotificationFields::recipients), "ops@example.com");
    EXPECT_EQ(notifications->back().getint64(App::HalvornNotificationFields::notificationType), 9);
}

// A few hundred notifications, some whose recipients need escaping: the
// reply is the one the list answered when the procedure copied its list
// into the document (its digest).
TEST_F(ProcedureSettings, ASeededNotificationListIsAnsweredAsBefore) {
    for (int type = 1; type <= 300; ++type)
        sql("INSERT INTO App_HalvornNotification (notificationType, enabled, recipients) VALUES (?1, ?2, ?3)",
            {type, type % 2, "ops" + std::to_string(type) + (type % 40 == 7 ? "@a&b<c>.com" : "@example.com")});
    const XmlAnswer answer = call("GetHalvornNotifications", notificationsRequest());
    EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), "d2ef56517f6bbe6944b4956800b393ec8765c2c8cc484a1af291f471a9c2228f")
        << answer.xml.size();
}

TEST_F(ProcedureSettings, AnApplicationsSecretIsNeverLogged) {
    EvLogCapture log;
    EXPECT_EQ(call("setOAuthApplications", setOAuthRequest()).failure().first, 0);
    sql("DROP TABLE App_ThirdPartyApp");
    EXPECT_EQ(call("setOAuthApplications", setOAuthRequest()).failure().first, 1);
    EXPECT_FALSE(log.contains("very-secret"));
    EXPECT_TRUE(log.contains("not shown"));
}

TEST_F(ProcedureSettings, OAuthOperationsOnKeysThatDoNotFitAreAnswered) {
    struct Case {
        const char* name;
        App::HJSetApplicationInfoReq request;
        int64_t code;
    };
    ASSERT_EQ(call("setOAuthApplications", setOAuthRequest()).failure().first, 0);
    sql("INSERT INTO App_ThirdPartyApp (appType, appKey, appName) VALUES (2, 'saml-key', 'Sign-on')");
    const Case cases[] = {
        {"a second add of a key", oauthOperation(1, "portal-key", "other"), 1},
        {"a modify of another type's key", oauthOperation(3, "saml-key", nullptr), 1},
        {"a delete of an unknown key", oauthOperation(2, "none", nullptr), 1},
        {"an add of a key longer than its column", oauthOperation(1, std::string(70000, 'k').c_str(), "s"), 1},
        {"an unknown operation", oauthOperation(7, "portal-key", nullptr), 1},
        {"a modify without a secret", oauthOperation(3, "portal-key", nullptr), 0},
        {"a delete", oauthOperation(2, "portal-key", nullptr), 0},
    };
    const std::string secret = column("SELECT appSecret FROM App_ThirdPartyApp WHERE appKey = 'portal-key'")[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(call("setOAuthApplications", encoded(c.request)).failure().first, c.code);
        if (c.code == 0 && number("SELECT COUNT(*) FROM App_ThirdPartyApp WHERE appKey = 'portal-key'") == 1) {
            EXPECT_EQ(column("SELECT appSecret FROM App_ThirdPartyApp WHERE appKey = 'portal-key'")[0], secret);
        }
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM App_ThirdPartyApp"), 1);
}

TEST_F(ProcedureSettings, UndecodableRequestsAreAnsweredByGroup) {
    const std::string text = "<App_Other />";
    for (const Member& member : kMembers) {
        SCOPED_TRACE(member.name);
        const XmlAnswer answer = call(member.name, text);
        if (member.group == Group::CodeAnswer) {
            EXPECT_EQ(answer.result, 1);
            EXPECT_EQ(answer.failure(), (GenericFailure{1, localized(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR)}));
        } else {
            const int decoder = App::SetHalvornNotificationReq().unserialize(text);
            EXPECT_EQ(answer.result, 0);
            EXPECT_EQ(answer.failure(), (GenericFailure{decoder, localized(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR)}));
        }
    }
}

TEST_F(ProcedureSettings, EmptyProcedureAnswersStayEmpty) {
    for (const char* name : {"GetPushNotificationConfig", "GetHalvornNotifications"}) {
        SCOPED_TRACE(name);
        const std::string request =
            std::string(name) == "GetPushNotificationConfig" ? pushRequest() : notificationsRequest();
        const XmlAnswer answer = call(name, request);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, "");
    }
}

TEST_F(ProcedureSettings, ATransactionThatCannotOpenIsAnsweredByGroup) {
    for (const Member& member : kMembers) {
        SCOPED_TRACE(member.name);
        const std::string request = member.request();
        XmlAnswer answer;
        {
            HeldDatabaseLock lock(dbPath());
            answer = call(member.name, request);
        }
        EXPECT_NE(answer.result, 0);
        if (member.group == Group::CodeAnswer) {
            const GenericFailure failure = answer.failure();
            EXPECT_EQ(failure.first, answer.result);
            EXPECT_FALSE(failure.second.empty());
        } else {
            EXPECT_EQ(answer.xml, request);
        }
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM App_PushNotificationConfig"), 0);
}

TEST_F(ProcedureSettings, AFailingProcedureIsNeverAnsweredAsSuccess) {
    const std::string dbError = localized(Msg::GUIMSG_GENREP_DB_ERROR);
    struct Case {
        const char* member;
        const char* table;
        GenericFailure answer;
        long result;
    };
    const Case cases[] = {
        {"getThirdPartyClientApps", "App_ThirdPartyApp", {1, dbError}, 1},
        {"GetPushNotificationConfig", "App_PushNotificationConfig", {1, dbError}, 1},
        {"SetPushNotificationConfig", "App_PushNotificationConfig", {1, dbError}, 1},
        {"getOAuthApplications", "App_ThirdPartyApp", {1, dbError}, 1},
        {"setOAuthApplications", "App_ThirdPartyApp", {1, dbError}, 1},
        {"GetHalvornNotifications", "App_HalvornNotification", {-1, dbError}, 0},
        {"SetHalvornNotifications", "App_HalvornNotification", {-1, dbError}, 0},
    };
    for (const Member& member : kMembers)
        for (const Case& c : cases)
            if (std::string(c.member) == member.name) {
                SCOPED_TRACE(member.name);
                const std::string request = member.request();
                sql(std::string("ALTER TABLE ") + c.table + " RENAME TO Moved");
                const XmlAnswer answer = call(member.name, request);
                sql(std::string("ALTER TABLE Moved RENAME TO ") + c.table);
                EXPECT_EQ(answer.result, c.result);
                EXPECT_EQ(answer.failure(), c.answer);
            }
}

// The notifications' read failing at its first row or after some answers the
// database failure, never part of the list.
TEST_F(ProcedureSettings, ANotificationReadThatBreaksOffAnswersTheFailure) {
    for (int type = 1; type <= 4; ++type)
        sql("INSERT INTO App_HalvornNotification (notificationType, enabled, recipients) VALUES (?1, 1, 'ops')",
            {type});
    for (const long long fromRowid : {0, 3}) {
        FailingRead broken("App_HalvornNotification", fromRowid);
        const XmlAnswer answer = call("GetHalvornNotifications", notificationsRequest());
        EXPECT_EQ(answer.result, 0) << fromRowid;
        EXPECT_EQ(answer.failure(), (GenericFailure{-1, localized(Msg::GUIMSG_GENREP_DB_ERROR)})) << fromRowid;
    }
}

TEST_F(ProcedureSettings, AWriteThatFailsPartWayKeepsNothing) {
    {
        FailingWrite fault("App_HalvornNotification", 2);
        const XmlAnswer answer = call("SetHalvornNotifications", setNotificationsRequest());
        EXPECT_EQ(answer.failure(), (GenericFailure{-1, localized(Msg::GUIMSG_GENREP_DB_ERROR)}));
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM App_HalvornNotification"), 0);
}

TEST_F(ProcedureSettings, AFailedCommitIsAnsweredAsAFailure) {
    for (const Member& member : kMembers) {
        if (!member.writer) continue;
        SCOPED_TRACE(member.name);
        XmlAnswer answer;
        {
            FailingCommit refused;
            answer = call(member);
        }
        const GenericFailure failure = answer.failure();
        EXPECT_NE(failure.first, 0);
        EXPECT_FALSE(failure.second.empty());
    }
    EXPECT_EQ(number("SELECT (SELECT COUNT(*) FROM App_PushNotificationConfig) + (SELECT COUNT(*) FROM "
                     "App_ThirdPartyApp) + (SELECT COUNT(*) FROM App_HalvornNotification)"),
              0);
}

TEST_F(ProcedureSettings, OnlyTheWritersAskForTheRight) {
    for (const Member& member : kMembers) {
        SCOPED_TRACE(member.name);
        const XmlAnswer answer = call(member, kAlice);
        if (member.writer) {
            EXPECT_NE(answer.result, 0);
            EXPECT_NE(answer.failure().second.find("alice"), std::string::npos) << answer.xml;
        } else {
            EXPECT_EQ(answer.result, 0) << answer.xml;
        }
    }
    EXPECT_EQ(number("SELECT (SELECT COUNT(*) FROM App_PushNotificationConfig) + (SELECT COUNT(*) FROM "
                     "App_ThirdPartyApp) + (SELECT COUNT(*) FROM App_HalvornNotification)"),
              0);
}

// What the identity-server listing relies on: the answer is the response
// class in the library's form, the procedure's error stands in its field 1,
// and a generic response does not decode as it.
TEST_F(ProcedureSettings, TheIdentityServerListingReadsTheApplications) {
    sql("INSERT INTO App_ThirdPartyApp (appType, appKey, appName, appSecret, ownerId) VALUES "
        "(2, 'saml-b', 'Second sign-on', 'sealed', 1), (2, 'saml-a', 'First sign-on', '', 0), "
        "(3, 'oauth', 'Portal', '', 0)");
    namespace R = App::GetClientThirdPartyAppPropRespFields;
    namespace A = App::ClientThirdPartyAppPropFields;
    namespace E = App::GenericEntityResponseFields;

    const XmlAnswer answer = call("getThirdPartyClientApps", thirdPartyRequest());
    App::GetClientThirdPartyAppPropResp listed;
    ASSERT_EQ(listed.unserialize(answer.xml), 0) << answer.xml;
    // Re-encoded in the library's own form, not the procedure's.
    EXPECT_NE(answer.xml.rfind(kPrefix, 0), 0u) << answer.xml;
    const auto* apps = listed.getlistobject<App::ClientThirdPartyAppProp>(R::apps, false);
    ASSERT_TRUE(apps && apps->size() == 2);
    EXPECT_EQ(apps->at(0).getstring(A::appKey), "saml-a");
    EXPECT_EQ(apps->at(1).getstring(A::appName), "Second sign-on");
    EXPECT_EQ(apps->at(1).getstring(A::ownerName), "admin");
    EXPECT_EQ(answer.xml.find("sealed"), std::string::npos);

    App::GetClientThirdPartyAppPropReq unknown;
    unknown.setint64(App::GetClientThirdPartyAppPropReqFields::requestType, 4);
    App::GetClientThirdPartyAppPropResp refused;
    ASSERT_EQ(refused.unserialize(call("getThirdPartyClientApps", encoded(unknown)).xml), 0);
    const auto* error = refused.getObjectAccessor<App::GenericEntityResponse>(false, R::response);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->getint64(E::errorCode), 0);
    EXPECT_FALSE(error->getstring(E::errorString).empty());

    sql("ALTER TABLE App_ThirdPartyApp RENAME TO Moved");
    const XmlAnswer failed = call("getThirdPartyClientApps", thirdPartyRequest());
    sql("ALTER TABLE Moved RENAME TO App_ThirdPartyApp");
    EXPECT_EQ(failed.failureAs<KZGui::GenericResp>().first, 1);
    EXPECT_NE(App::GetClientThirdPartyAppPropResp().unserialize(failed.xml), 0);
}

}  // namespace procedure_settings_test
