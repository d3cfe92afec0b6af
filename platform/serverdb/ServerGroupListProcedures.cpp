// Native bodies of the server-group lists: the client groups in the caller's
// view with their members (AppGetServerList), and the clients in view by
// agent type (GetAppTypeGroups). Each reads the caller's rights once.

#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/msg/Utf8Check.h"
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

// The groups in view of AppGetServerList's answer, read as its one row is
// asked for: written as the document's text, or made as the messages of an
// App::GetServerListResp for a caller that takes the document whole (its
// texts as the document's text is read back). A read that fails on the way
// fails the row with its text, the document left as it was.
class ServerListResult : public DbRowResult {
public:
    ServerListResult(long long user, uint64_t mask, std::set<long long> named)
        : m_facts(nullptr, user), m_mask(mask), m_named(std::move(named)) {}

    // The reads before the first row: the caller's rights, the groups' first
    // row and every member; 0, or the failure with its text in `error`.
    int start(ProcedureCall& call, std::string* error) {
        if (long rc = evIsAdministrator(m_facts, &m_administrator, error)) return static_cast<int>(rc);
        int status = 0;
        std::unique_ptr<DbResult> opened = call.open(
            "SELECT id, name, ifnull(description, ''), flag FROM APP_ClientGroup WHERE id > 0 ORDER BY name "
            "COLLATE NOCASE, id",
            {}, &status);
        if (!opened) return failed(call, status, error);
        m_groups = std::make_unique<FirstRowRead>(std::move(opened));
        if (m_groups->first() != 0 && m_groups->first() != 100)
            return *error = m_groups->errorText(), m_groups->first();
        if (int rc = call.eachRow(
                "SELECT clientGroupId, clientId FROM APP_ClientGroupAssoc ORDER BY clientGroupId, clientId", {},
                [&](const DbResult& row) { m_members.emplace_back(row.int64At(0), row.int64At(1)); }))
            return failed(call, rc, error);
        return 0;
    }

    int next() override {
        m_current = nullptr;
        if (m_status != 0) return m_status;
        if (m_read) return 100;
        std::string text;
        if (!written(text)) return m_status;
        m_row.clear();
        m_row.emplace_back(std::move(text));
        m_current = &m_row;
        return 0;
    }
    int columnCount() const override { return 1; }
    bool takeText(std::string& text) override { return m_status == 0 && !m_read && written(text); }
    bool takeDocument(FkMessageBase& document) override {
        App::GetServerListResp answer;
        if (m_status != 0 || m_read || document.getSetNumber() != answer.getSetNumber() ||
            document.getClassNumber() != answer.getClassNumber())
            return false;
        m_read = true;
        namespace Group = App::ServerGroupFields;
        std::vector<App::ServerGroup>* list = nullptr;
        std::string changedName, changedDescription;
        const int status = eachGroup([&](long long id, std::string_view rowName, std::string_view rowDescription,
                                         long long flags, Members members) {
            // The texts as a reader of the document's text reads them back.
            const std::string_view name = xmlTextAsRead(rowName, changedName);
            const std::string_view description = xmlTextAsRead(rowDescription, changedDescription);
            if (!list) list = answer.getlistobject<App::ServerGroup>(App::GetServerListRespFields::groups, true);
            App::ServerGroup& group = list->emplace_back();
            group.reserveFields(5, name.size() + description.size() + 2);
            group.setint64(Group::id, id);
            group.setstring(Group::name, name);
            group.setstring(Group::description, description);
            group.setint64(Group::flags, flags);
            if (members.first == members.second) return;
            auto& clients = *group.getlistobject<App::Clients>(Group::clients, true);
            clients.reserve(static_cast<size_t>(members.second - members.first));
            for (auto member = members.first; member != members.second; ++member) {
                App::Clients& client = clients.emplace_back();
                client.reserveFields(1, 0);
                client.setint64(App::ClientsFields::clientId, member->second);
            }
        });
        if (status != 0) return false;
        document.swapFields(answer);
        return true;
    }

private:
    using Members = std::pair<std::vector<std::pair<long long, long long>>::const_iterator,
                              std::vector<std::pair<long long, long long>>::const_iterator>;

    // Hands each group in view to `visit` (its number, name, description,
    // flags and members) as its row is read; 0, or the failure kept in
    // m_status and m_error.
    template <class Visit>
    int eachGroup(Visit&& visit) {
        int status = 0;
        while ((status = m_groups->next()) == 0) {
            const long long id = m_groups->int64At(0);
            if (!m_named.empty() && !m_named.count(id)) continue;
            if (!m_administrator) {
                EvCapabilitySet held;
                if (long rc =
                        evCapabilitiesOf(m_facts, EvEntityPath::ofClientGroup(kLocalHalvorn, static_cast<uint32_t>(id)),
                                         &held, &m_error))
                    return m_status = static_cast<int>(rc);
                if (!held.visible || (held.bits[0] & m_mask) != m_mask) continue;
            }
            const auto first = std::lower_bound(m_members.cbegin(), m_members.cend(), std::make_pair(id, LLONG_MIN));
            auto last = first;
            while (last != m_members.cend() && last->first == id) ++last;
            visit(id, rowText(*m_groups, 1), rowText(*m_groups, 2), m_groups->int64At(3), Members(first, last));
        }
        if (status == 100) return 0;
        m_error = m_groups->errorText();
        return m_status = status;
    }

    // The document's text into `text`, without its declaration; false with
    // the failure kept.
    bool written(std::string& text) {
        m_read = true;
        namespace Group = App::ServerGroupFields;
        FkXmlListWriter list(App::GetServerListRespFields::groups);
        const int status = eachGroup(
            [&](long long id, std::string_view name, std::string_view description, long long flags, Members members) {
                FkXmlListWriter::Item group = list.item();
                group.number(Group::id, id).text(Group::name, name).text(Group::description, description);
                group.number(Group::flags, flags);
                for (auto member = members.first; member != members.second; ++member)
                    group.child(Group::clients).number(App::ClientsFields::clientId, member->second).end();
                group.end();
            });
        if (status != 0) return false;
        if (list.finish(App::GetServerListResp(), text, true) != 0) {
            m_error = "the list cannot be written";
            m_status = -1;
            return false;
        }
        return true;
    }

    EvCallerFacts m_facts;
    uint64_t m_mask;
    std::set<long long> m_named;
    bool m_administrator = false;
    std::unique_ptr<FirstRowRead> m_groups;
    // (group, client), in that order.
    std::vector<std::pair<long long, long long>> m_members;
    DbRow m_row;
    bool m_read = false;
    int m_status = 0;
};

// ?1 capability mask, ?2 locale, ?3 user, ?5 selector, ?8 group numbers
// (comma text; empty: every group): an App::GetServerListResp of the groups
// the user sees holding every bit of the mask, in name order, each with its
// description, flags and members (ServerListResult).
int serverList(ProcedureCall& call, std::string* error) {
    auto result = std::make_unique<ServerListResult>(call.args().at(2).asInt64(),
                                                     static_cast<uint64_t>(call.args().at(0).asInt64()),
                                                     namedGroups(call.args().at(7).asText()));
    if (int rc = result->start(call, error)) return rc;
    call.stream(std::move(result));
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
