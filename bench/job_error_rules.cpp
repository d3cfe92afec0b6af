// The job error rules' set request (a write request: the rules replaced and
// audited in its transaction) for the administrator and for a user whose
// role grants the right, against its raw work: the statements the request
// runs (traced on its connection), each prepared once on a connection of its
// own, less a read of the caller's rights that the request made before (the
// request needs the rights once), plus the pugixml parse of the request and
// the save of the answer. Each request sets the other of two rule lists, so
// every one writes the rules and an audit record; the raw side replays one
// such request. The ratio runs the two in blocks in turn and compares their
// CPU times.

#include "bench/SeededClients.h"
#include "bench/ThreadTime.h"
#include "bench/TracedStatements.h"
#include "framework/EvAppMgr.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/event/EvRecordStore.h"
#include "platform/net/MessageInfo.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using seeded_clients::kAdmin;
using seeded_clients::kRoleUser;

using seeded_clients::execute;

// The administrator, a user whose role manages the local Halvorn, and client 5.
const std::string& database() {
    return seeded_clients::sizedDatabase("appmgr-bench-rules", 0, [](int) {
        execute(
            "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), "
            "(10, 'Alice', 'alice', 1)");
        execute("INSERT INTO UMRoles (id, name, capabilitiesBitMask) VALUES (1, 'Halvorn Admin', 6)");
        execute("INSERT INTO UMRoleAssociations (userId, roleId, halvornId) VALUES (10, 1, 2)");
        execute("INSERT INTO APP_Client (id, name) VALUES (5, 'client-5')");
    });
}

// The request that sets rule list `marker` on client 5.
std::string requestText(int64_t marker) {
    App::SetJobErrorDecision request;
    KzEntities::GenericEntity client;
    client.setint64(KzEntities::GenericEntityFields::entityType, 3);
    client.setint64(KzEntities::GenericEntityFields::clientId, 5);
    client.setstring(KzEntities::GenericEntityFields::clientName, "client-5");
    request.setObjectAccessor(client, 1, 1);
    App::JovLevelJobErrorDecisionRuleList rules;
    rules.setint64(marker, 1, 1);
    request.setObjectAccessor(rules, 2, 2);
    std::string xml;
    request.serialize(xml);
    return xml;
}

const std::string& requestOf(int64_t marker) {
    static const std::string texts[2] = {requestText(1), requestText(2)};
    return texts[marker & 1];
}

// One request of `info`'s user, setting the other rule list than the last.
void request(EvAppMgr& manager, MessageInfo& info) {
    static int64_t marker = 0;
    std::string xml = requestOf(++marker);
    manager.onMsgSetJobErrorDecision(&info, xml);
    if (xml.find("errorCode") != std::string::npos && xml.find("errorCode=\"0\"") == std::string::npos) {
        std::fprintf(stderr, "%s\n", xml.c_str());
        std::abort();
    }
}

// A read of the user, group and role tables (UMUsers, UMRoles, ...).
bool readsRights(const std::string& sql) {
    return sql.rfind("SELECT", 0) == 0 && sql.find("FROM UM") != std::string::npos;
}

// The statements, with their values, that one request of `user` runs once
// the thread's caches are warm, and how many of them read rights again.
struct Traced {
    std::vector<std::string> statements;
    int rereads = 0;
};

Traced traced(EvAppMgr& manager, MessageInfo& info) {
    for (int i = 0; i < 10; ++i) request(manager, info);
    Traced out;
    std::set<std::string> rightsRead;
    for (const std::string& sql : tracedStatements([&] { request(manager, info); })) {
        if (readsRights(sql) && !rightsRead.insert(sql).second) {
            ++out.rereads;
            continue;
        }
        out.statements.push_back(sql);
    }
    return out;
}

// The audit record's key in `statements` turned into parameter ?1, so that
// each raw run writes a record of its own key, as each request does.
std::vector<std::string> keyedAudit(std::vector<std::string> statements) {
    const std::string insert = "INSERT INTO EvGuiAudits (recordKey";
    std::string key;
    for (const std::string& sql : statements)
        if (sql.compare(0, insert.size(), insert) == 0) {
            const size_t start = sql.find("VALUES ('") + 8;
            key = sql.substr(start, sql.find('\'', start + 1) - start + 1);
        }
    if (key.empty()) std::abort();
    for (std::string& sql : statements)
        for (size_t at; (at = sql.find(key)) != std::string::npos;) sql.replace(at, key.size(), "?1");
    return statements;
}

// The raw work of one request: its statements on a connection of their
// own, the request parsed and the answer saved with pugixml.
class RawWork {
public:
    explicit RawWork(std::vector<std::string> texts) : m_statements(database(), keyedAudit(std::move(texts))) {}

    void run() {
        pugi::xml_document parsed, answer;
        parsed.load_string(requestOf(1).c_str());
        // A key made as the store makes it, so that the audit rows land where the request's do.
        m_statements.run(EvRecordStore::newRecordKey().c_str());
        answer.load_string("<App_GenericResp errorCode=\"0\" />");
        std::ostringstream out;
        answer.save(out);
        benchmark::DoNotOptimize(out.str());
    }
    size_t statements() const { return m_statements.size(); }

private:
    RawStatements m_statements;
};

MessageInfo envelopeOf(uint32_t user) {
    MessageInfo info;
    info.userId = user;
    info.setRequestValue(MessageInfo::makeRequestValue(0, 91));
    return info;
}

void handler(benchmark::State& state, uint32_t user) {
    database();
    EvAppMgr manager;
    MessageInfo info = envelopeOf(user);
    for (auto _ : state) request(manager, info);
}

// Blocks of 200 requests and 200 raw runs in turn; "ratio" is request / raw,
// of their CPU times.
void ratio(benchmark::State& state, uint32_t user) {
    database();
    EvAppMgr manager;
    MessageInfo info = envelopeOf(user);
    const Traced trace = traced(manager, info);
    RawWork raw(trace.statements);
    double handled = 0, work = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        for (int i = 0; i < 200; ++i) request(manager, info);
        const double middle = threadSeconds();
        for (int i = 0; i < 200; ++i) raw.run();
        handled += middle - start;
        work += threadSeconds() - middle;
    }
    state.counters["ratio"] = handled / work;
    state.counters["statements"] = static_cast<double>(raw.statements());
    state.counters["rights_reread"] = trace.rereads;
}

void administrator(benchmark::State& state) { handler(state, kAdmin); }
void roleUser(benchmark::State& state) { handler(state, kRoleUser); }
void administratorRatio(benchmark::State& state) { ratio(state, kAdmin); }
void roleUserRatio(benchmark::State& state) { ratio(state, kRoleUser); }

}  // namespace

BENCHMARK(administrator);
BENCHMARK(roleUser);
BENCHMARK(administratorRatio);
BENCHMARK(roleUserRatio);
