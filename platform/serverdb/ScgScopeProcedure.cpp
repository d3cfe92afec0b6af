// Native body of APPGetSCGScopeEntitiesForUser: the entities user ?1 may
// choose as the scope of a smart client group, from the rights model's view
// (facts read once): the client groups the user holds a right on and the
// clients in the user's view.
// The locale ?2 and the request ?3 select nothing. One row back, one text:
//   <App_GetSCGScopeEntitiesUserResponse>
//     <scopeEntity entityType="28" clientGroupId name/>...  (by id)
//     <scopeEntity entityType="3" clientId clientName/>...  (by id)
// A rights read that fails fails the call.

#include "platform/security/EvRights.h"
#include "platform/serverdb/DocumentText.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kProcedure = "APPGetSCGScopeEntitiesForUser";
constexpr int kClientGroupEntity = 28, kClientEntity = 3;
constexpr uint32_t kLocalHalvorn = 2;

void addEntity(DocumentText& answer, int type, const char* idName, long long id, const char* nameName,
               std::string_view name) {
    answer.open("scopeEntity");
    answer.attribute("entityType", type);
    answer.attribute(idName, id);
    answer.attribute(nameName, name);
    answer.close();
}

int clientGroups(ProcedureCall& call, ListRights& rights, DocumentText& answer, std::string* error) {
    long refused = 0;  // a rights read that failed: the rows after it are passed over
    const auto each = [&](const DbResult& row) {
        uint32_t id = 0;
        if (refused || !evEntityId(row.int64At(0), &id)) return;
        EvCapabilitySet held;
        refused = evCapabilitiesOf(rights.facts(), EvEntityPath::ofClientGroup(kLocalHalvorn, id), &held, error);
        // A group is in view also on the way down to a client; it is a scope only with a right held on it.
        if (!refused && (held.bits[0] | held.bits[1]))
            addEntity(answer, kClientGroupEntity, "clientGroupId", row.int64At(0), "name", rowText(row, 1));
    };
    if (int rc = call.eachRow("SELECT id, name FROM APP_ClientGroup WHERE id > 0 ORDER BY id", {}, each))
        return *error = call.error(), rc;
    return static_cast<int>(refused);
}

int clients(ProcedureCall& call, ListRights& rights, DocumentText& answer, std::string* error) {
    std::vector<DbValue> params;
    const std::string sql =
        "SELECT id, name FROM APP_Client WHERE id > 0" + rights.restriction("id", &params) + " ORDER BY id";
    if (int rc = call.eachRow(sql, params, [&](const DbResult& row) {
            addEntity(answer, kClientEntity, "clientId", row.int64At(0), "clientName", rowText(row, 1));
        }))
        return *error = call.error(), rc;
    return 0;
}

ServerProcedureRegistration scgScopeEntities(kProcedure, [](ProcedureCall& call, std::string* error) {
    if (call.args().empty()) {
        *error = std::string(kProcedure) + " takes a user, a locale and a request";
        return -1;
    }
    ListRights rights(call.args()[0].asInt64(), true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    DocumentText answer;
    answer.open("App_GetSCGScopeEntitiesUserResponse");
    if (int rc = clientGroups(call, rights, answer, error)) return rc;
    if (int rc = clients(call, rights, answer, error)) return rc;
    answer.close();
    answer.answerAs(call.result);
    return 0;
});

}  // namespace
