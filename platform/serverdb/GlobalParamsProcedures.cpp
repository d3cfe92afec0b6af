// Native bodies of the global parameters in bulk. Both take the console's
// request as it came: AppGetGlobalParamsXML an App::GetGlobalParamsReq (the
// names asked) and answers an App::GetGlobalParamsResp with the name and
// value of each stored one, in the order asked (a password kept in stored
// form by its own setter answers its name alone), or an empty text when none
// is stored; AppSetGlobalParamsXML an App::SetGlobalParamsReq whose pairs it
// stores together, refusing the whole request when it names such a password.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ServerProcedures.h"
#include "platform/settings/KZGlobalParam.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

namespace Pair = KzEntities::NameValueFields;

ServerProcedureRegistration readParams("AppGetGlobalParamsXML", [](ProcedureCall& call, std::string* error) {
    App::GetGlobalParamsReq request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0) {
        *error = "AppGetGlobalParamsXML: the input is not a global parameters request";
        return -1;
    }
    std::vector<KzEntities::NameValue> pairs;
    if (const std::vector<std::string>* names = request.getliststring(App::GetGlobalParamsReqFields::names, false)) {
        for (const std::string& name : *names) {
            std::vector<DbRow> rows;
            if (int status = call.query("SELECT name, value FROM QZGlobalParam WHERE name = ?1 COLLATE NOCASE "
                                        "ORDER BY id LIMIT 1",
                                        {name}, &rows)) {
                *error = call.error();
                return status;
            }
            if (rows.empty()) continue;
            KzEntities::NameValue& pair = pairs.emplace_back();
            pair.setstring(Pair::name, rows[0][0].asText());
            if (!KZGlobalParam::isSecret(name)) pair.setstring(Pair::value, rows[0][1].asText());
        }
    }
    if (pairs.empty()) {
        call.result.push_back({DbValue(std::string())});
        return 0;
    }
    App::GetGlobalParamsResp response;
    response.setlistobject(App::GetGlobalParamsRespFields::params, pairs);
    return call.answerXml(response, "AppGetGlobalParamsXML", error);
});

ServerProcedureRegistration writeParams("AppSetGlobalParamsXML", [](ProcedureCall& call, std::string* error) {
    App::SetGlobalParamsReq request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0) {
        *error = "AppSetGlobalParamsXML: the input is not a global parameters request";
        return -1;
    }
    const std::vector<KzEntities::NameValue>* pairs =
        request.getlistobject<KzEntities::NameValue>(App::SetGlobalParamsReqFields::params, false);
    if (!pairs) return 0;
    for (const KzEntities::NameValue& pair : *pairs) {
        const std::string name = pair.getstring(Pair::name);
        if (name.empty() || KZGlobalParam::isSecret(name)) {
            *error = "AppSetGlobalParamsXML: [" + name + "] is not a parameter this request may set";
            return -1;
        }
    }
    const long long now = static_cast<long long>(std::time(nullptr));
    const int status = call.allOrNothing([&] {
        for (const KzEntities::NameValue& pair : *pairs) {
            const DbValue name(pair.getstring(Pair::name)), value(pair.getstring(Pair::value));
            std::vector<DbRow> rows;
            if (int rc = call.query("SELECT COUNT(*) FROM QZGlobalParam WHERE name = ?1 COLLATE NOCASE", {name}, &rows))
                return rc;
            const char* write =
                rows[0][0].asInt64() > 0
                    ? "UPDATE QZGlobalParam SET value = ?2, modified = ?3 WHERE name = ?1 COLLATE NOCASE"
                    : "INSERT INTO QZGlobalParam (name, value, created, modified) VALUES (?1, ?2, ?3, ?3)";
            if (int rc = call.execute(write, {name, value, DbValue(now)})) return rc;
        }
        return 0;
    });
    if (status) *error = call.error();
    return status;
});

}  // namespace
