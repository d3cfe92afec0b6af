// Native bodies of the server-group lists: the client groups in the caller's
// view with their members (AppGetServerList), and the clients in view by
// agent type (GetAppTypeGroups). Each reads the caller's rights once.

#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kLocalHalvorn = 2;

int failed(ProcedureCall& call, int status, std::string* error) {
    *error = call.error();
    return status;
}

int answer(ProcedureCall& call, const FkMessageBase& message, std::string* error) {
    std::string text;
    if (message.serialize(text, true) != 0) {
        *error = "the list cannot be written";
        return -1;
    }
    call.result.push_back({DbValue(text)});
    return 0;
}

// The group numbers of a comma list ("" when none are named).
std::set<long long> namedGroups(const std::string& text) {
    std::set<long long> ids;
    std::stringstream in(text);
    for (std::string id; std::getline(in, id, ',');)
        if (!id.empty() && id.find_first_not_of("-0123456789") == std::string::npos && id.size() < 19)
            ids.insert(std::stoll(id));
    return ids;
}

// ?1 capability mask, ?2 locale, ?3 user, ?5 selector, ?8 group numbers
// (comma text; empty: every group): an App::GetServerListResp of the groups
// the user sees holding every bit of the mask, in name order, each with its
// description, flags and members, written as the groups are read.
int serverList(ProcedureCall& call, std::string* error) {
    namespace Group = App::ServerGroupFields;
    const auto mask = static_cast<uint64_t>(call.args().at(0).asInt64());
    EvCallerFacts facts(nullptr, call.args().at(2).asInt64());
    bool administrator = false;
    if (long rc = evIsAdministrator(facts, &administrator, error)) return static_cast<int>(rc);
    const std::set<long long> named = namedGroups(call.args().at(7).asText());
    int status = 0;
    std::unique_ptr<DbResult> opened = call.open(
        "SELECT id, name, ifnull(description, ''), flag FROM APP_ClientGroup WHERE id > 0 ORDER BY name COLLATE "
        "NOCASE, id",
        {}, &status);
    if (!opened) return failed(call, status, error);
    FirstRowRead groups(std::move(opened));
    if (groups.first() != 0 && groups.first() != 100) return *error = groups.errorText(), groups.first();
    // (group, client), in that order.
    std::vector<std::pair<long long, long long>> members;
    if (int rc =
            call.eachRow("SELECT clientGroupId, clientId FROM APP_ClientGroupAssoc ORDER BY clientGroupId, clientId",
                         {}, [&](const DbResult& row) { members.emplace_back(row.int64At(0), row.int64At(1)); }))
        return failed(call, rc, error);
    FkXmlListWriter list(App::GetServerListRespFields::groups);
    while ((status = groups.next()) == 0) {
        const long long id = groups.int64At(0);
        if (!named.empty() && !named.count(id)) continue;
        if (!administrator) {
            EvCapabilitySet held;
            if (long rc = evCapabilitiesOf(facts, EvEntityPath::ofClientGroup(kLocalHalvorn, static_cast<uint32_t>(id)),
                                           &held, error))
                return static_cast<int>(rc);
            if (!held.visible || (held.bits[0] & mask) != mask) continue;
        }
        FkXmlListWriter::Item group = list.item();
        group.number(Group::id, id)
            .text(Group::name, rowText(groups, 1))
            .text(Group::description, rowText(groups, 2))
            .number(Group::flags, groups.int64At(3));
        for (auto member = std::lower_bound(members.begin(), members.end(), std::make_pair(id, LLONG_MIN));
             member != members.end() && member->first == id; ++member)
            group.child(Group::clients).number(App::ClientsFields::clientId, member->second).end();
        group.end();
    }
    if (status != 100) return *error = groups.errorText(), status;
    std::string text;
    if (list.finish(App::GetServerListResp(), text, true) != 0) {
        *error = "the list cannot be written";
        return -1;
    }
    call.result.emplace_back().emplace_back(std::move(text));  // a braced row would copy the text
    return 0;
}

// ?1 capability mask, ?2 locale, ?3 user: an
// EVGui::GetClientsListPerAgentTypeResp of the agent types with the clients
// in the user's view that have them (holding every bit of the mask on the
// agent), in type and client-name order.
int appTypeGroups(ProcedureCall& call, std::string* error) {
    const auto mask = static_cast<uint64_t>(call.args().at(0).asInt64());
    EvCallerFacts facts(nullptr, call.args().at(2).asInt64());
    bool administrator = false;
    if (long rc = evIsAdministrator(facts, &administrator, error)) return static_cast<int>(rc);
    std::vector<DbRow> agents;
    if (int rc = call.query("SELECT j.appTypeId, ifnull(t.name, ''), c.id, c.name FROM APP_JOVName j JOIN APP_Client c "
                            "ON c.id = j.clientId LEFT JOIN APP_jOVType t ON t.type = j.appTypeId WHERE c.id > 0 "
                            "ORDER BY j.appTypeId, c.name COLLATE NOCASE, c.id",
                            {}, &agents))
        return failed(call, rc, error);
    std::vector<EVGui::AgentTypeClients> types;
    std::vector<KzEntities::ClientEntity> clients;
    long long current = -1;
    std::string currentName;
    auto close = [&] {
        if (clients.empty()) return;
        EVGui::AgentTypeClients& type = types.emplace_back();
        type.setint64(EVGui::AgentTypeClientsFields::appTypeId, current);
        type.setstring(EVGui::AgentTypeClientsFields::appTypeName, currentName);
        type.setlistobject(EVGui::AgentTypeClientsFields::clients, clients);
        clients.clear();
    };
    for (const DbRow& row : agents) {
        if (row[0].asInt64() != current) {
            close();
            current = row[0].asInt64();
            currentName = row[1].asText();
        }
        if (!administrator) {
            EvCapabilitySet held;
            if (long rc = evCapabilitiesOfNode(facts, {kLocalHalvorn, row[2].asInt64(), current}, &held, error))
                return static_cast<int>(rc);
            if (!held.visible || (held.bits[0] & mask) != mask) continue;
        }
        KzEntities::ClientEntity& client = clients.emplace_back();
        client.setint64(KzEntities::ClientEntityFields::clientId, row[2].asInt64());
        client.setstring(KzEntities::ClientEntityFields::clientName, row[3].asText());
    }
    close();
    EVGui::GetClientsListPerAgentTypeResp response;
    if (!types.empty()) response.setlistobject(EVGui::GetClientsListPerAgentTypeRespFields::agentTypes, types);
    return answer(call, response, error);
}

ServerProcedureRegistration serverLists("AppGetServerList", serverList);
ServerProcedureRegistration agentTypeLists("GetAppTypeGroups", appTypeGroups);

}  // namespace
