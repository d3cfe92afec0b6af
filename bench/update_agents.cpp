// The update-agent list (onMsgGetUpdateAgentInfo with its details) over 1,000
// agents and 10,000 candidate clients, for the administrator and for a role
// user who sees every second client, against a raw read of the same rows in
// the same run: the caller's rights once, the newest release, the agents
// seen joined to their clients' rows, failover properties and content
// configurations in one statement, and the candidates the caller sees.
// Time per agent. Then over 1,000, 10,000 and 40,000 clients beside the
// list's own statements read plainly, and the same where every client is an
// agent.

#include "bench/PlainRead.h"
#include "bench/SeededClients.h"
#include "framework/EvAppMgr.h"
#include "msg/EVGui.h"
#include "platform/net/MessageInfo.h"

#include <string>

namespace {

using seeded_clients::RawRights;
using seeded_clients::RawStatement;

constexpr int kClients = 10000;

const char kCandidates[] =
    "SELECT c.id, c.name, COALESCE((SELECT p.attrVal FROM APP_ClientProp p WHERE p.componentNameId = c.id AND "
    "p.attrName = 'Patch Local Location' AND p.modified = 0 ORDER BY p.id DESC LIMIT 1), ''), "
    "COALESCE((SELECT u.SWSharePath FROM PatchUpdateAgentInfo u WHERE u.clientId = c.id AND u.isDeleted <> 1 "
    "ORDER BY u.id LIMIT 1), '') FROM APP_Client c WHERE c.id > 0 AND NOT EXISTS (SELECT 1 FROM APP_ClientProp d "
    "WHERE d.componentNameId = c.id AND d.attrName = 'Deleted' AND d.modified = 0 AND d.attrVal = '1')";

// The handler's reply.
std::string handlerReply(EvAppMgr& manager, MessageInfo& info, const std::string& request) {
    std::string xml = request;
    manager.onMsgGetUpdateAgentInfo(&info, xml);
    return xml;
}

// The agents and candidates `xml` lists, -1 when it does not decode.
long long listedRows(const std::string& xml) {
    EVGui::GetUpdateAgentInfoRsp response;
    if (response.unserialize(xml) != 0) return -1;
    const auto* agents =
        response.getlistobject<EVGui::UpdateAgentInfo>(EVGui::GetUpdateAgentInfoRspFields::agents, false);
    const auto* candidates =
        response.getlistobject<EVGui::ClientInfo>(EVGui::GetUpdateAgentInfoRspFields::candidates, false);
    return static_cast<long long>((agents ? agents->size() : 0) + (candidates ? candidates->size() : 0));
}

// The same rows read raw, the role user's by the clients it sees.
class RawAgents {
public:
    RawAgents(const benchmark::State& state, const std::string& path, uint32_t user)
        : m_rights(path, user),
          m_release(path, "SELECT id FROM simAllOmbrelRel ORDER BY id DESC LIMIT 1"),
          m_agents(path,
                   "SELECT a.clientId, a.cachePath, a.username, a.isEnabled, a.autoSyncWithOQ, a.isLocalDrive, "
                   "a.inSyncWithOQ, a.SWSharePath, c.name, c.displayName, c.net_hostname, f.attrVal, u.contentXml "
                   "FROM PatchUpdateAgentInfo a LEFT JOIN APP_Client c ON c.id = a.clientId LEFT JOIN "
                   "APP_ClientProp f ON f.componentNameId = a.clientId AND f.attrName = 'Failover Remote Cache "
                   "Sync' AND f.modified = 0 LEFT JOIN PatchUAContentConfig u ON u.clientId = a.clientId AND "
                   "u.releaseId = ?1 WHERE a.isDeleted NOT IN (1, 2) AND a.clientId <> 2" +
                       seeded_clients::seenBy(state, "a.clientId") + " ORDER BY a.id"),
          m_candidates(path, kCandidates + seeded_clients::seenBy(state, "c.id")) {}

    long long operator()() {
        m_rights.readAll();
        const long long release =
            sqlite3_step(m_release.handle()) == SQLITE_ROW ? sqlite3_column_int64(m_release.handle(), 0) : 0;
        sqlite3_reset(m_release.handle());
        m_agents.bind(1, release);
        return m_agents.readAll() + m_candidates.readAll();
    }

private:
    RawRights m_rights;
    RawStatement m_release, m_agents, m_candidates;
};

void updateAgents(benchmark::State& state) {
    const std::string& path = seeded_clients::database(kClients);
    const uint32_t user = seeded_clients::userOf(state);
    EvAppMgr manager;
    MessageInfo info;
    info.userId = user;
    std::string request;
    EVGui::GetUpdateAgentInfoReq().serialize(request);
    RawAgents raw(state, path, user);
    long long statements = 0;
    {
        seeded_clients::StatementCount count;
        handlerReply(manager, info, request);
        statements = count.statements();
    }
    state.counters["statements_per_agent"] = static_cast<double>(statements) / seeded_clients::kAgents;
    seeded_clients::sideBySide(
        state, [&] { return handlerReply(manager, info, request); }, listedRows, raw);
    state.counters["per_agent_us"] = 1e3 * state.counters["body_ms"] / seeded_clients::kAgents;
}
// The same list over 1,000, 10,000 and 40,000 clients beside its own
// statements read plainly, counted by its candidates.
void againstItsStatements(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    std::string request;
    EVGui::GetUpdateAgentInfoReq().serialize(request);
    plain_read::againstItsStatements(
        state, seeded_clients::database(clients),
        {"onMsgGetUpdateAgentInfo", request, seeded_clients::userOf(state), "<candidates "},
        state.range(1) ? clients / 2 : clients);
}

// The database of `clients` clients as seeded_clients::database gives it,
// every client an update agent.
const std::string& agentsDatabase(int clients) {
    return seeded_clients::sizedDatabase("appmgr-update-agents", clients,
                                         [](int clients) { seeded_clients::seed(clients, clients); });
}

// The same list where every client is an agent, over 1,000, 10,000 and
// 40,000 agents beside its own statements read plainly, counted by its agents
// (the central server's own cache, on client 2, is not listed).
void everyClientAnAgent(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    std::string request;
    EVGui::GetUpdateAgentInfoReq().serialize(request);
    plain_read::againstItsStatements(state, agentsDatabase(clients),
                                     {"onMsgGetUpdateAgentInfo", request, seeded_clients::userOf(state), "<agents "},
                                     (state.range(1) ? clients / 2 : clients) - 1);
}

BENCHMARK(updateAgents)
    ->Args({kClients, 0})
    ->Args({kClients, 1})
    ->ArgNames({"clients", "role"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(againstItsStatements)
    ->ArgsProduct({{1000, 10000, 40000}, {0, 1}})
    ->ArgNames({"clients", "role"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(everyClientAnAgent)
    ->ArgsProduct({{1000, 10000, 40000}, {0, 1}})
    ->ArgNames({"agents", "role"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
