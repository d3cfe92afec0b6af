// Native body of MHJ_SaveRedirectsForRouterOQ: keeps the redirect rules a
// router gave this Halvorn as its service Halvorn, by the router's GUID
// (MHJ_RouterRedirects, replaced at every registration), with the
// identity-provider role, the registering user and the configuration text.
// Answers an App::GenericResp: 0, or -1 with a text for a router without a
// GUID or rules that are not XML. MHJ_UnregisterServiceHalvorn removes what
// that registration kept for the router of a GUID: its redirect rules and
// its metadata; an empty GUID changes nothing. No row.

#include "msg/App.h"
#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <ctime>
#include <string>

namespace {

const char* const kName = "MHJ_SaveRedirectsForRouterOQ";

int answer(ProcedureCall& call, long long code, const std::string& text, std::string* error) {
    App::GenericResp response;
    response.setint64(App::GenericRespFields::errorCode, code);
    if (!text.empty()) response.setstring(App::GenericRespFields::errorMessage, text);
    return call.answerXml(response, kName, error);
}

int saveRedirects(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 6) {
        *error = "MHJ_SaveRedirectsForRouterOQ takes rules, a GUID, a role, a user id and name and a text";
        return -1;
    }
    const auto text = [&](size_t index) { return call.args()[index].isNull() ? "" : call.args()[index].asText(); };
    const std::string rules = text(0), guid = text(1);
    if (guid.empty()) return answer(call, -1, "The router's GUID is missing.", error);
    pugi::xml_document parsed;
    if (!rules.empty() && !loadedXml(parsed, rules))
        return answer(call, -1, "The router's redirect rules are not XML.", error);
    if (int status = call.execute(
            "INSERT INTO MHJ_RouterRedirects (routerGUID, redirectRules, globalIdentityProvider, userId, userName, "
            "configuration, modified) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (routerGUID) DO UPDATE SET "
            "redirectRules = ?2, globalIdentityProvider = ?3, userId = ?4, userName = ?5, configuration = ?6, "
            "modified = ?7",
            {guid, rules, call.args()[2].asInt64() != 0 ? 1 : 0, call.args()[3].asInt64(), text(4), text(5),
             static_cast<long long>(std::time(nullptr))})) {
        *error = call.error();
        return status;
    }
    return answer(call, 0, "", error);
}

int unregisterServiceHalvorn(ProcedureCall& call, std::string* error) {
    const std::string guid = call.args().empty() || call.args()[0].isNull() ? "" : call.args()[0].asText();
    if (guid.empty()) return 0;
    const int removed = call.allOrNothing([&] {
        if (int rc = call.execute("DELETE FROM MHJ_RouterRedirects WHERE routerGUID = ?1", {guid})) return rc;
        return call.execute("DELETE FROM APP_HalvornMetadata WHERE halvornGUID = ?1", {guid});
    });
    if (removed) *error = call.error();
    return removed;
}

ServerProcedureRegistration registration(kName, saveRedirects);
ServerProcedureRegistration unregistration("MHJ_UnregisterServiceHalvorn", unregisterServiceHalvorn);

}  // namespace
