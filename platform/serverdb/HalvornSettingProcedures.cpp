// Native bodies of the Halvorn-wide settings that live in their procedures:
// the client applications of other vendors (App_ThirdPartyApp; SAML ones are
// of type 2, OAuth ones of type 3), the push-notification configuration and
// the Halvorn's notifications (schema/notification_settings.sql). Each takes
// its request document and answers one document; a document that is not its
// request fails (9400). A writer changes its rows in one savepoint. An
// application's secret is kept sealed and never answered.

#include "msg/App.h"
#include "msg/KZGui.h"
#include "platform/msg/GenericResponse.h"
#include "platform/password/KZPassword.h"
#include "platform/security/ThirdPartyApplications.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kNotADocument = 9400;
constexpr long long kListRequest = 1;

namespace AppFields = App::ClientThirdPartyAppPropFields;

template <class Request>
bool readRequest(ProcedureCall& call, Request& request, const char* procedure, std::string* error) {
    if (!call.args().empty() && request.unserialize(call.args()[0].asText()) == 0) return true;
    *error = std::string(procedure) + ": the request is not its request document";
    return false;
}

int failed(ProcedureCall& call, int status, std::string* error) {
    *error = call.error();
    return status;
}

int answerGeneric(ProcedureCall& call, long code, const std::string& text, const char* procedure, std::string* error) {
    KZGui::GenericResp response;
    setGenericResponse(response, code, text.empty() ? nullptr : &text);
    return call.answerXml(response, procedure, error);
}

// `app` as its lists' message, its secret left out.
App::ClientThirdPartyAppProp applicationMessage(const ListedApplication& app) {
    App::ClientThirdPartyAppProp message;
    message.setint64(AppFields::appId, app.id());
    message.setint64(AppFields::appType, app.type());
    message.setstring(AppFields::appKey, std::string(app.key()));
    message.setstring(AppFields::appName, std::string(app.name()));
    message.setstring(AppFields::appDescription, std::string(app.description()));
    message.setint64(AppFields::isEnabled, app.enabled());
    message.setint64(AppFields::ownerId, app.ownerId());
    message.setstring(AppFields::ownerName, std::string(app.ownerLogin()));
    return message;
}

// Adds each application it is handed to `apps`.
EachApplication appendTo(std::vector<App::ClientThirdPartyAppProp>& apps) {
    return [&apps](const ListedApplication& app) { apps.push_back(applicationMessage(app)); };
}

// ?1 an App::GetClientThirdPartyAppPropReq: the list of one type (0: every
// type). A request for anything but the list is answered in the error part.
int thirdPartyApps(ProcedureCall& call, std::string* error) {
    constexpr const char* kName = "AppGetThirdPartyAppInfo";
    App::GetClientThirdPartyAppPropReq request;
    if (!readRequest(call, request, kName, error)) return kNotADocument;
    namespace Q = App::GetClientThirdPartyAppPropReqFields;
    App::GetClientThirdPartyAppPropResp response;
    namespace R = App::GetClientThirdPartyAppPropRespFields;
    const long long asked = request.getint64(Q::requestType);
    if (asked != kListRequest) {
        auto* failure = response.getObjectAccessor<App::GenericEntityResponse>(true, R::response);
        failure->setint64(App::GenericEntityResponseFields::errorCode, 1);
        failure->setstring(App::GenericEntityResponseFields::errorString,
                           "Request type [" + std::to_string(asked) + "] is not known; 1 lists the applications.");
        return call.answerXml(response, kName, error);
    }
    std::vector<App::ClientThirdPartyAppProp> apps;
    if (const long rc = eachApplicationOfType(call.connection(), request.getint64(Q::appType), appendTo(apps), error))
        return static_cast<int>(rc);
    response.getObjectAccessor<App::GenericEntityResponse>(true, R::response)
        ->setint64(App::GenericEntityResponseFields::errorCode, 0);
    if (!apps.empty()) response.setlistobject(R::apps, apps);
    return call.answerXml(response, kName, error);
}

// ?1 an App::HJGetApplicationInfoReq: the OAuth applications, or the one of its key.
int oauthApps(ProcedureCall& call, std::string* error) {
    constexpr const char* kName = "HJ_GetOAuthAppInfo";
    App::HJGetApplicationInfoReq request;
    if (!readRequest(call, request, kName, error)) return kNotADocument;
    std::vector<App::ClientThirdPartyAppProp> apps;
    if (const long rc = eachOAuthApplication(
            call.connection(), request.getstring(App::HJGetApplicationInfoReqFields::appKey), appendTo(apps), error))
        return static_cast<int>(rc);
    App::HJGetApplicationInfoResp response;
    if (!apps.empty()) response.setlistobject(App::HJGetApplicationInfoRespFields::apps, apps);
    return call.answerXml(response, kName, error);
}

bool sealSecret(const std::string& secret, std::string& sealed) {
    if (secret.empty()) return sealed.clear(), true;
    sealed.assign(secret.size() * 2 + 256, '\0');
    unsigned long capacity = sealed.size();
    KZPassword password;
    password.createEncryptKey();
    if (!password.encrypt(secret.c_str(), sealed.data(), &capacity)) return false;
    sealed.resize(capacity);
    return true;
}

// ?1 an App::HJSetApplicationInfoReq: 1 adds the application (its key must be
// new), 2 deletes it, 3 modifies its name, description, switch and, when one
// is given, its secret. An operation on a key that is not an OAuth
// application's, or an unknown operation, is answered with code 1.
int oauthOperation(ProcedureCall& call, std::string* error) {
    constexpr const char* kName = "HJ_OAuthAppOperation";
    App::HJSetApplicationInfoReq request;
    if (!readRequest(call, request, kName, error)) return kNotADocument;
    namespace Q = App::HJSetApplicationInfoReqFields;
    const auto* app = request.getObjectAccessor<App::ClientThirdPartyAppProp>(false, Q::app);
    const std::string key = app ? app->getstring(AppFields::appKey) : std::string();
    if (key.empty()) return answerGeneric(call, 1, "The request names no application.", kName, error);
    std::string secret = app->getpstringobjectByRef(AppFields::appSecret).value, sealed;
    const bool sealedOk = sealSecret(secret, sealed);
    secret.assign(secret.size(), '\0');
    if (!sealedOk) return *error = std::string(kName) + ": the secret cannot be sealed", -1;

    std::vector<DbRow> found;
    if (int rc = call.query("SELECT appType FROM App_ThirdPartyApp WHERE appKey = ?1", {DbValue(key)}, &found))
        return failed(call, rc, error);
    const bool exists = !found.empty() && found[0][0].asInt64() == kOAuthApplicationType;
    const long long operation = request.getint64(Q::operation);
    const DbValue name(app->getstring(AppFields::appName)), description(app->getstring(AppFields::appDescription)),
        enabled(app->getint64(AppFields::isEnabled));
    int stored = 0;
    if (operation == 1) {
        if (!found.empty()) return answerGeneric(call, 1, "Application [" + key + "] exists.", kName, error);
        stored = call.allOrNothing([&] {
            return call.execute(
                "INSERT INTO App_ThirdPartyApp (appType, appKey, appName, appSecret, appDescription, "
                "isEnabled, created, modified) VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
                "strftime('%s', 'now'), strftime('%s', 'now'))",
                {DbValue(kOAuthApplicationType), DbValue(key), name, DbValue(sealed), description, enabled});
        });
    } else if (operation == 2 || operation == 3) {
        if (!exists) return answerGeneric(call, 1, "No OAuth application [" + key + "].", kName, error);
        stored = call.allOrNothing([&] {
            if (operation == 2) return call.execute("DELETE FROM App_ThirdPartyApp WHERE appKey = ?1", {DbValue(key)});
            return call.execute(
                "UPDATE App_ThirdPartyApp SET appName = ?2, appDescription = ?3, isEnabled = ?4, "
                "appSecret = CASE WHEN ?5 = '' THEN appSecret ELSE ?5 END, "
                "modified = strftime('%s', 'now') WHERE appKey = ?1",
                {DbValue(key), name, description, enabled, DbValue(sealed)});
        });
    } else {
        return answerGeneric(call, 1, "Operation [" + std::to_string(operation) + "] is not known.", kName, error);
    }
    if (stored != 0) return failed(call, stored, error);
    return answerGeneric(call, 0, std::string(), kName, error);
}

// ?1 an App::SetClientThirdPartyAppPropReq, ?2 a number that selects
// nothing: operation 2 removes the listed applications by key, an empty key
// changing nothing. Any other operation fails. No row.
int setThirdPartyApps(ProcedureCall& call, std::string* error) {
    constexpr const char* kName = "AppSetThirdPartyAppInfo";
    constexpr long long kRemove = 2;
    App::SetClientThirdPartyAppPropReq request;
    if (!readRequest(call, request, kName, error)) return kNotADocument;
    namespace Q = App::SetClientThirdPartyAppPropReqFields;
    if (const long long operation = request.getint64(Q::operation); operation != kRemove)
        return *error = std::string(kName) + ": operation [" + std::to_string(operation) + "] is not available", -1;
    std::vector<App::ClientThirdPartyAppProp>* apps =
        request.getlistobject<App::ClientThirdPartyAppProp>(Q::apps, false);
    const int removed = call.allOrNothing([&] {
        for (const App::ClientThirdPartyAppProp& app : apps ? *apps : std::vector<App::ClientThirdPartyAppProp>()) {
            const std::string key = app.getstring(AppFields::appKey);
            if (key.empty()) continue;
            if (int rc = call.execute("DELETE FROM App_ThirdPartyApp WHERE appKey = ?1", {DbValue(key)})) return rc;
        }
        return 0;
    });
    return removed ? failed(call, removed, error) : 0;
}

// ?1 an App::GetPushNotificationConfigReq: the configuration, or the empty
// text when none is stored.
int pushConfig(ProcedureCall& call, std::string* error) {
    constexpr const char* kName = "AppGetPushNotificationConfig";
    App::GetPushNotificationConfigReq request;
    if (!readRequest(call, request, kName, error)) return kNotADocument;
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT enabled, provider, senderId FROM App_PushNotificationConfig", {}, &rows))
        return failed(call, rc, error);
    if (rows.empty()) return call.result.push_back({DbValue(std::string())}), 0;
    namespace R = App::GetPushNotificationConfigRespFields;
    App::GetPushNotificationConfigResp response;
    response.setint64(R::enabled, rows[0][0].asInt64());
    response.setstring(R::provider, rows[0][1].asText());
    response.setstring(R::senderId, rows[0][2].asText());
    return call.answerXml(response, kName, error);
}

// ?1 an App::SetPushNotificationConfigReq: the configuration replaced whole.
int setPushConfig(ProcedureCall& call, std::string* error) {
    constexpr const char* kName = "AppSetPushNotificationConfig";
    App::SetPushNotificationConfigReq request;
    if (!readRequest(call, request, kName, error)) return kNotADocument;
    namespace Q = App::SetPushNotificationConfigReqFields;
    const int stored = call.allOrNothing([&] {
        return call.execute(
            "INSERT OR REPLACE INTO App_PushNotificationConfig (id, enabled, provider, senderId) "
            "VALUES (1, ?1, ?2, ?3)",
            {DbValue(request.getint64(Q::enabled) != 0 ? 1LL : 0LL), DbValue(request.getstring(Q::provider)),
             DbValue(request.getstring(Q::senderId))});
    });
    if (stored != 0) return failed(call, stored, error);
    return answerGeneric(call, 0, std::string(), kName, error);
}

// ?1 an App::GetHalvornNotificationReq: the notifications by type, or the
// empty text when none is stored.
int halvornNotifications(ProcedureCall& call, std::string* error) {
    constexpr const char* kName = "AppGetHalvornNotifications";
    App::GetHalvornNotificationReq request;
    if (!readRequest(call, request, kName, error)) return kNotADocument;
    namespace N = App::HalvornNotificationFields;
    App::GetHalvornNotificationResp response;
    auto& notifications =
        *response.getlistobject<App::HalvornNotification>(App::GetHalvornNotificationRespFields::notifications, true);
    if (int rc = call.eachRow(
            "SELECT notificationType, enabled, recipients FROM App_HalvornNotification ORDER BY notificationType", {},
            [&](const DbResult& row) {
                const std::string_view recipients = rowText(row, 2);
                App::HalvornNotification& notification = notifications.emplace_back();
                notification.reserveFields(3, recipients.size() + 1);
                notification.setint64(N::notificationType, row.int64At(0));
                notification.setint64(N::enabled, row.int64At(1));
                notification.setstring(N::recipients, recipients);
            }))
        return failed(call, rc, error);
    if (notifications.empty()) return call.result.push_back({DbValue(std::string())}), 0;
    return call.answerXml(response, kName, error);
}

// ?1 an App::SetHalvornNotificationReq: each notification it names stored
// under its type, all of them or none.
int setHalvornNotifications(ProcedureCall& call, std::string* error) {
    constexpr const char* kName = "AppSetHalvornNotifications";
    App::SetHalvornNotificationReq request;
    if (!readRequest(call, request, kName, error)) return kNotADocument;
    namespace N = App::HalvornNotificationFields;
    const auto* notifications =
        request.getlistobject<App::HalvornNotification>(App::SetHalvornNotificationReqFields::notifications, false);
    const int stored = call.allOrNothing([&] {
        if (!notifications) return 0;
        for (const App::HalvornNotification& notification : *notifications)
            if (int rc = call.execute("INSERT OR REPLACE INTO App_HalvornNotification "
                                      "(notificationType, enabled, recipients) VALUES (?1, ?2, ?3)",
                                      {DbValue(notification.getint64(N::notificationType)),
                                       DbValue(notification.getint64(N::enabled) != 0 ? 1LL : 0LL),
                                       DbValue(notification.getstring(N::recipients))}))
                return rc;
        return 0;
    });
    if (stored != 0) return failed(call, stored, error);
    return answerGeneric(call, 0, std::string(), kName, error);
}

ServerProcedureRegistration thirdPartyAppsRegistration("AppGetThirdPartyAppInfo", thirdPartyApps);
ServerProcedureRegistration setThirdPartyAppsRegistration("AppSetThirdPartyAppInfo", setThirdPartyApps);
ServerProcedureRegistration oauthAppsRegistration("HJ_GetOAuthAppInfo", oauthApps);
ServerProcedureRegistration oauthOperationRegistration("HJ_OAuthAppOperation", oauthOperation);
ServerProcedureRegistration pushConfigRegistration("AppGetPushNotificationConfig", pushConfig);
ServerProcedureRegistration setPushConfigRegistration("AppSetPushNotificationConfig", setPushConfig);
ServerProcedureRegistration notificationsRegistration("AppGetHalvornNotifications", halvornNotifications);
ServerProcedureRegistration setNotificationsRegistration("AppSetHalvornNotifications", setHalvornNotifications);

}  // namespace
