// One accepted XML request through the handler frame (transaction, decode,
// rights check, a worker running one procedure, encode, commit), for the
// administrator and for a user whose role grants the right, against its raw
// work: the very statements that request runs (traced on the frame's
// connection: transaction, rights reads, read stamps, the procedure), each
// prepared once on a connection of its own, plus the pugixml parse of the
// request and the parse and save of the response. The ratio runs the two in
// interleaved blocks, so that both sides see the same machine, and compares
// their CPU times.

#include "Db/Proc/APPGetBrankelsForTopology.h"
#include "bench/ThreadTime.h"
#include "bench/TracedStatements.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbSql.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kAdmin = 1;
constexpr uint32_t kRoleUser = 10;
constexpr int kTopology = 7;

struct Texts {
    std::string request, response;
};

const Texts& texts() {
    static const Texts t = [] {
        Texts t;
        EVGui::GetWebServerListReq request;
        request.serialize(t.request);
        EVGui::GetWebServerListResp response;
        std::vector<KzEntities::WebServerEntity> list(20);
        for (size_t i = 0; i < list.size(); ++i) {
            list[i].setint64(static_cast<int64_t>(i), 0, 0);
            list[i].setstring("webserver" + std::to_string(i) + ".example.test", 1, 1);
        }
        response.setlistobject(list, 1, 1);
        response.serialize(t.response);
        return t;
    }();
    return t;
}

void execute(const std::string& sql) {
    std::string error;
    if (dbExecute(nullptr, sql, {}, &error) != 0) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error.c_str());
        std::abort();
    }
}

// The administrator, a user with a role that grants Administrative
// Management on the local Halvorn, and the brankels of topology 7.
const std::string& database() {
    static const std::string path = [] {
        auto dir = std::filesystem::temp_directory_path() / ("appmgr-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::string p = (dir / "halvorn.db").string(), error;
        if (ServerDatabase::create(p, &error) != 0) std::abort();
        execute(
            "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), "
            "(10, 'Alice', 'alice', 1)");
        execute("INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Halvorn Admin', '1')");
        execute("INSERT INTO UMRoleAssociations (userId, roleId, halvornId) VALUES (10, 1, 2)");
        execute("INSERT INTO APP_Client (id, name) VALUES (3, 'brankel-a'), (4, 'brankel-b'), (5, 'client')");
        execute("INSERT INTO APP_Platform (clientId, platformType) VALUES (3, 2), (4, 2), (5, 1)");
        execute("INSERT INTO APP_FirewallTopology (topologyId, topologyName) VALUES (7, 'dmz')");
        return p;
    }();
    return path;
}

bool mayManageHalvorn(XmlCall& call) { return call.security.canManageRarazize(call.userId, 2) == 1; }

constexpr auto kBenchFrame = XmlFrame::generic("bench")
                                 .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                                 .owned()
                                 .rights(mayManageHalvorn);

// One request of `user` through the frame; false when it was not accepted.
bool request(MessageInfo& info) {
    std::string xml = texts().request;
    EVGui::GetWebServerListReq request;
    long result = runXmlFrame(kBenchFrame, &info, xml, &request, [](XmlCall& call) {
        APPGetBrankelsForTopology brankels(call.tran);
        brankels.setValues(kTopology);
        int rows = 0;
        while (getNextRow(&brankels, &rows, -1, 0) == 0) {}
        if (rows != 2) return -1L;
        EVGui::GetWebServerListResp response;
        response.unserialize(texts().response);
        return static_cast<long>(response.serialize(call.xml));
    });
    benchmark::DoNotOptimize(xml.data());
    return result == 0;
}

// The statements, with their values, that a request of `user` runs once the
// thread's caches are warm.
std::vector<std::string> statementsOf(uint32_t user) {
    MessageInfo info;
    info.userId = user;
    for (int i = 0; i < 10; ++i)
        if (!request(info)) std::abort();
    bool accepted = false;
    std::vector<std::string> statements = tracedStatements([&] { accepted = request(info); });
    if (!accepted) std::abort();
    return statements;
}

// The raw work of one request: the traced statements on a connection of
// their own, and the XML parsed and saved with pugixml.
class RawWork {
public:
    explicit RawWork(uint32_t user) : m_statements(database(), statementsOf(user)) {}

    void run() {
        pugi::xml_document request, response;
        request.load_string(texts().request.c_str());
        m_statements.run();
        response.load_string(texts().response.c_str());
        std::ostringstream out;
        response.save(out);
        benchmark::DoNotOptimize(out.str());
    }
    size_t statements() const { return m_statements.size(); }

private:
    RawStatements m_statements;
};

void handlerFrame(benchmark::State& state, uint32_t user) {
    database();
    MessageInfo info;
    info.userId = user;
    for (auto _ : state)
        if (!request(info)) state.SkipWithError("the request was not accepted");
}

void rawWork(benchmark::State& state, uint32_t user) {
    database();
    RawWork raw(user);
    for (auto _ : state) raw.run();
    state.counters["statements"] = static_cast<double>(raw.statements());
}

// Blocks of 200 requests and 200 raw runs in turn; "ratio" is frame / raw, of
// their CPU times.
void ratio(benchmark::State& state, uint32_t user) {
    database();
    RawWork raw(user);
    MessageInfo info;
    info.userId = user;
    double frame = 0, work = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        for (int i = 0; i < 200; ++i)
            if (!request(info)) state.SkipWithError("the request was not accepted");
        const double middle = threadSeconds();
        for (int i = 0; i < 200; ++i) raw.run();
        frame += middle - start;
        work += threadSeconds() - middle;
    }
    state.counters["ratio"] = frame / work;
    state.counters["statements"] = static_cast<double>(raw.statements());
}

void administrator(benchmark::State& state) { handlerFrame(state, kAdmin); }
void roleUser(benchmark::State& state) { handlerFrame(state, kRoleUser); }
void rawAdministrator(benchmark::State& state) { rawWork(state, kAdmin); }
void rawRoleUser(benchmark::State& state) { rawWork(state, kRoleUser); }
void administratorRatio(benchmark::State& state) { ratio(state, kAdmin); }
void roleUserRatio(benchmark::State& state) { ratio(state, kRoleUser); }

}  // namespace

BENCHMARK(rawAdministrator);
BENCHMARK(administrator);
BENCHMARK(rawRoleUser);
BENCHMARK(roleUser);
BENCHMARK(administratorRatio);
BENCHMARK(roleUserRatio);
