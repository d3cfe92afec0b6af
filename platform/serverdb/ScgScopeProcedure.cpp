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
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kProcedure = "APPGetSCGScopeEntitiesForUser";
constexpr int kClientGroupEntity = 28, kClientEntity = 3;
constexpr uint32_t kLocalHalvorn = 2;

void addEntity(pugi::xml_node& answer, int type, const char* idName, long long id, const char* nameName,
               const std::string& name) {
    pugi::xml_node entity = answer.append_child("scopeEntity");
    entity.append_attribute("entityType") = type;
    entity.append_attribute(idName) = id;
    entity.append_attribute(nameName) = name.c_str();
}

int clientGroups(ProcedureCall& call, ListRights& rights, pugi::xml_node& answer, std::string* error) {
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT id, name FROM APP_ClientGroup WHERE id > 0 ORDER BY id", {}, &rows)) {
        *error = call.error();
        return rc;
    }
    for (const DbRow& row : rows) {
        uint32_t id = 0;
        if (!evEntityId(row[0].asInt64(), &id)) continue;
        EvCapabilitySet held;
        if (long rc = evCapabilitiesOf(rights.facts(), EvEntityPath::ofClientGroup(kLocalHalvorn, id), &held, error))
            return static_cast<int>(rc);
        // A group is in view also on the way down to a client; it is a scope only with a right held on it.
        if (held.bits[0] | held.bits[1])
            addEntity(answer, kClientGroupEntity, "clientGroupId", row[0].asInt64(), "name", row[1].asText());
    }
    return 0;
}

int clients(ProcedureCall& call, ListRights& rights, pugi::xml_node& answer, std::string* error) {
    std::vector<DbValue> params;
    std::vector<DbRow> rows;
    if (int rc = call.query(
            "SELECT id, name FROM APP_Client WHERE id > 0" + rights.restriction("id", &params) + " ORDER BY id", params,
            &rows)) {
        *error = call.error();
        return rc;
    }
    for (const DbRow& row : rows)
        addEntity(answer, kClientEntity, "clientId", row[0].asInt64(), "clientName", row[1].asText());
    return 0;
}

ServerProcedureRegistration scgScopeEntities(kProcedure, [](ProcedureCall& call, std::string* error) {
    if (call.args().empty()) {
        *error = std::string(kProcedure) + " takes a user, a locale and a request";
        return -1;
    }
    ListRights rights(call.args()[0].asInt64(), true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    pugi::xml_document document;
    pugi::xml_node answer = document.append_child("App_GetSCGScopeEntitiesUserResponse");
    if (int rc = clientGroups(call, rights, answer, error)) return rc;
    if (int rc = clients(call, rights, answer, error)) return rc;
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    call.result.push_back({DbValue(text.str())});
    return 0;
});

}  // namespace
