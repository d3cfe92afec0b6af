// One accepted XML request through the handler frame (transaction, decode,
// rights check, a worker running one procedure, encode, commit), for the
// administrator and for a user whose role grants the right, against its raw
// work: the same SQLite statements prepared once, plus the pugixml parse of
// the request and the parse and serialise of the response.

#include "Db/Proc/APPGetBrankelsForTopology.h"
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
#include <sqlite3.h>
#include <pugixml.hpp>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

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

constexpr XmlFrame kBenchFrame{"bench",
                               {EVGui::RegisterSubsystem, KZGui::RegisterSubsystem},
                               genericFailure,
                               XmlTransaction::Owned,
                               mayManageHalvorn};

void handlerFrame(benchmark::State& state, uint32_t user) {
    database();
    MessageInfo info;
    info.userId = user;
    for (auto _ : state) {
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
        if (result != 0) state.SkipWithError("the request was not accepted");
        benchmark::DoNotOptimize(result);
    }
}

void administrator(benchmark::State& state) { handlerFrame(state, kAdmin); }
void roleUser(benchmark::State& state) { handlerFrame(state, kRoleUser); }

// The statements a request of `user` runs when each is read afresh, prepared
// once on a connection of their own, then the XML work.
void rawWork(benchmark::State& state, uint32_t user) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(database().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::vector<const char*> sqlTexts = {
        "BEGIN IMMEDIATE",
        "SELECT login, name, enabled FROM UMUsers WHERE id = ?1",
    };
    if (user != kAdmin) {
        sqlTexts.push_back(
            "SELECT 1 FROM UMGroups WHERE allCapabilities <> 0 AND id IN "
            "(SELECT groupId FROM UMUserGroupMembers WHERE userId = ?1) LIMIT 1");
        sqlTexts.push_back(
            "SELECT r.capabilitiesBitMask, r.permissionsString, a.halvornId, a.clientGroupId, "
            "a.clientId, a.appTypeId, a.instanceId, a.backupsetId, a.subclientId "
            "FROM UMRoleAssociations a JOIN UMRoles r ON r.id = a.roleId WHERE r.disabled = 0 AND "
            "(a.userId = ?1 OR a.groupId IN (SELECT groupId FROM UMUserGroupMembers WHERE userId = ?1))");
    }
    sqlTexts.push_back(
        "SELECT DISTINCT p.clientId AS brankelId FROM APP_Platform p JOIN APP_Client c ON c.id = "
        "p.clientId WHERE p.platformType = 2 AND EXISTS (SELECT 1 FROM APP_FirewallTopology WHERE "
        "topologyId = ?1) ORDER BY p.clientId");
    sqlTexts.push_back("COMMIT");
    std::vector<sqlite3_stmt*> statements;
    for (const char* sql : sqlTexts) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) std::abort();
        statements.push_back(stmt);
    }
    for (auto _ : state) {
        pugi::xml_document request, response;
        request.load_string(texts().request.c_str());
        for (sqlite3_stmt* stmt : statements) {
            if (sqlite3_bind_parameter_count(stmt) > 0)
                sqlite3_bind_int(stmt, 1, stmt == statements[statements.size() - 2] ? kTopology : user);
            while (sqlite3_step(stmt) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int(stmt, 0));
            sqlite3_reset(stmt);
        }
        response.load_string(texts().response.c_str());
        std::ostringstream out;
        response.save(out);
        benchmark::DoNotOptimize(out.str());
    }
    for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
    sqlite3_close(db);
}

void rawAdministrator(benchmark::State& state) { rawWork(state, kAdmin); }
void rawRoleUser(benchmark::State& state) { rawWork(state, kRoleUser); }

}  // namespace

BENCHMARK(rawAdministrator);
BENCHMARK(administrator);
BENCHMARK(rawRoleUser);
BENCHMARK(roleUser);
