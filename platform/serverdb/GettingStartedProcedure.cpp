// Native body of AppGettingStartedInfo: where the endpoint (desktop and
// laptop) backup of the Halvorn stands, for the console's getting-started
// page. ?1 the console's request, which selects nothing; ?2 the user; ?3 the
// console's locale. One row back, one text:
//   <App_TOVRAGettingStartedInfo userId localeId storagePolicies invitedUsers
//                                laptopUserGroups laptopClients/>
// laptopClients counts the laptop clients in the user's view. A read that
// fails, the rights read included, fails the call.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

constexpr const char* kProcedure = "AppGettingStartedInfo";

// The one count `sql` answers into attribute `name` of `answer`.
int count(ProcedureCall& call, const char* name, const std::string& sql, const std::vector<DbValue>& params,
          pugi::xml_node& answer, std::string* error) {
    std::vector<DbRow> rows;
    if (int rc = call.query(sql, params, &rows)) {
        *error = call.error();
        return rc;
    }
    answer.append_attribute(name) = static_cast<long long>(rows.empty() ? 0 : rows.front()[0].asInt64());
    return 0;
}

ServerProcedureRegistration gettingStarted(kProcedure, [](ProcedureCall& call, std::string* error) {
    if (call.args().size() < 3) {
        *error = std::string(kProcedure) + " takes a request, a user and a locale";
        return -1;
    }
    const long long user = call.args()[1].asInt64();
    ListRights rights(user, true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    pugi::xml_document document;
    pugi::xml_node answer = document.append_child("App_TOVRAGettingStartedInfo");
    answer.append_attribute("userId") = user;
    answer.append_attribute("localeId") = static_cast<long long>(call.args()[2].asInt64());
    std::vector<DbValue> inView;
    const std::string laptops =
        "SELECT COUNT(*) FROM APP_HJSLaptopClient l JOIN APP_Client c ON c.id = l.clientId WHERE 1 = 1" +
        rights.restriction("c.id", &inView);
    if (int rc = count(call, "storagePolicies", "SELECT COUNT(*) FROM archGroup WHERE id > 0", {}, answer, error))
        return rc;
    if (int rc = count(call, "invitedUsers", "SELECT COUNT(*) FROM InvitedUsers", {}, answer, error)) return rc;
    if (int rc = count(call, "laptopUserGroups", "SELECT COUNT(*) FROM LaptopKestrumDriveGroups", {}, answer, error))
        return rc;
    if (int rc = count(call, "laptopClients", laptops, inView, answer, error)) return rc;
    call.result.push_back({DbValue(savedXml(document, pugi::format_raw | pugi::format_no_declaration))});
    return 0;
});

}  // namespace
