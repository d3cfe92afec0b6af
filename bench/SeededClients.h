#pragma once
// A server database of N clients for the list and rights benchmarks: each
// client with five current properties, the administrator (user 1) and a
// role user (user 10) who sees every second client through an entity
// association carrying capability 0x2, and update agents on the first
// clients. One database per size, made the process's database when asked.

#include "bench/StatementTrace.h"
#include "bench/ThreadTime.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace seeded_clients {

constexpr uint32_t kAdmin = 1;
constexpr uint32_t kRoleUser = 10;
constexpr int kAgents = 1000;
constexpr long long kRoleCapability = 0x2;
const char* const kProperties[] = {"OS Name", "Hardware Name", "Client Priority", "Version Info",
                                   "Patch Local Location"};

// The role user's grants as SQL, for the raw sides: the ids of the clients it sees.
constexpr const char* kRoleUserClients =
    "SELECT objectId FROM UMUserandGroupEntityAssociation WHERE entityType = 2009 AND userId = 10";

inline void execute(const std::string& sql, const std::vector<DbValue>& params = {}) {
    std::string error;
    if (dbExecute(nullptr, sql, params, &error) != 0) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error.c_str());
        std::abort();
    }
}

// A folder of this process under the temporary folder, named NAME-PID,
// removed with what it holds when the process ends.
class ProcessFolder {
public:
    explicit ProcessFolder(const char* name)
        : m_path(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_path);
    }
    ~ProcessFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Makes the database of `clients` clients the process's, seeding it with
// `seed(clients)` the first time, in one transaction (a seed's own
// transactions nest in it), and answers its path. Each seed has its own
// files, in a folder that goes when the process ends; whichever database
// another seed opened since, this one is opened again.
template <class Seed>
const std::string& sizedDatabase(const char* name, int clients, Seed seed) {
    static std::map<int, std::string> paths;
    std::string& path = paths[clients];
    std::string error;
    if (!path.empty()) {
        if (DbDatabase::path() != path && ServerDatabase::open(path, &error) != 0) std::abort();
        return path;
    }
    static const ProcessFolder folder(name);
    path = (folder.path() / ("halvorn-" + std::to_string(clients) + ".db")).string();
    if (ServerDatabase::create(path, &error) != 0) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    DBtran tran(true);
    seed(clients);
    if (tran.commitTran() != 0) {
        std::fprintf(stderr, "%s\n", tran.errorText().c_str());
        std::abort();
    }
    return path;
}

// Seeds the open database with `clients` clients as described above, the
// first `agents` of them update agents.
inline void seed(int clients, int agents) {
    execute(
        "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), "
        "(10, 'Member', 'member', 1)");
    for (int id = 1; id <= clients; ++id) {
        execute("INSERT INTO APP_Client (id, name, net_hostname, clientDescription) VALUES (?1, ?2, ?3, 'a client')",
                {id, "client" + std::to_string(id), "client" + std::to_string(id) + ".lan"});
        for (const char* name : kProperties)
            execute(
                "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) "
                "VALUES (?1, ?2, 1, '50', 0)",
                {id, name});
        if (id % 2 == 0)
            execute(
                "INSERT INTO UMUserandGroupEntityAssociation (userId, capabilities, entityType, objectId) "
                "VALUES (10, ?2, 2009, ?1)",
                {id, kRoleCapability});
        if (id <= agents)
            execute("INSERT INTO PatchUpdateAgentInfo (clientId, isDeleted, SWSharePath) VALUES (?1, 0, ?2)",
                    {id, "\\\\client" + std::to_string(id) + "\\cache"});
    }
}

// The database of `clients` clients described above.
inline const std::string& database(int clients) {
    return sizedDatabase("appmgr-seeded", clients, [](int clients) { seed(clients, kAgents); });
}

// The sizes and users every benchmark of these databases runs: clients x
// (0 administrator, 1 role user).
inline void sizesAndUsers(benchmark::internal::Benchmark* b) {
    for (int clients : {1000, 10000, 100000})
        for (int role : {0, 1}) b->Args({clients, role});
}
inline uint32_t userOf(const benchmark::State& state) { return state.range(1) ? kRoleUser : kAdmin; }

}  // namespace seeded_clients

namespace seeded_clients {

// A raw prepared statement on a read-only connection of its own.
class RawStatement {
public:
    RawStatement(const std::string& path, const std::string& sql) {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(m_db, sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(m_db));
            std::abort();
        }
    }
    // Reads once untimed, as the procedures do, so that both start on a filled page cache.
    void warmUp() { readAll(); }
    ~RawStatement() {
        sqlite3_finalize(m_stmt);
        sqlite3_close(m_db);
    }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    void bind(int index, const std::string& text) {
        sqlite3_bind_text(m_stmt, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, long long number) { sqlite3_bind_int64(m_stmt, index, number); }
    // The statement, for a raw side that reads its columns itself.
    sqlite3_stmt* handle() const { return m_stmt; }
    // Steps through every row, reading each column as text; answers the rows.
    long long readAll() {
        long long rows = 0;
        while (sqlite3_step(m_stmt) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(m_stmt); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(m_stmt, c));
        }
        sqlite3_reset(m_stmt);
        return rows;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};

// The caller's rights as the list bodies read them once per list, for the
// raw sides: the user's row and, for anyone but the administrator, its
// all-capability groups, role grants and entity grants; nothing for user 0
// (no caller).
class RawRights {
public:
    RawRights(const std::string& path, uint32_t user) {
        const char* const groups = "SELECT groupId FROM UMUserGroupMembers WHERE userId = ?1";
        std::vector<std::string> reads;
        if (user != 0) reads.push_back("SELECT login, name, enabled FROM UMUsers WHERE id = ?1");
        if (user != 0 && user != kAdmin) {
            reads.push_back(std::string("SELECT 1 FROM UMGroups WHERE allCapabilities <> 0 AND id IN (") + groups +
                            ") LIMIT 1");
            reads.push_back(
                std::string("SELECT r.capabilitiesBitMask, r.permissionsString, a.halvornId, a.clientGroupId, "
                            "a.clientId, a.appTypeId, a.instanceId, a.backupsetId, a.subclientId FROM "
                            "UMRoleAssociations a JOIN UMRoles r ON r.id = a.roleId WHERE r.disabled = 0 AND "
                            "(a.userId = ?1 OR a.groupId IN (") +
                groups + "))");
            reads.push_back(std::string("SELECT entityType, objectId, capabilities FROM "
                                        "UMUserandGroupEntityAssociation WHERE entityType IN (2009, 2572) AND "
                                        "(ownerUserId = ?1 OR userId = ?1 OR groupId IN (") +
                            groups +
                            ") OR (providerId <> 0 AND providerId = (SELECT umDSproviderId FROM UMUsers WHERE id "
                            "= ?1)))");
        }
        for (const std::string& sql : reads) {
            m_reads.push_back(std::make_unique<RawStatement>(path, sql));
            m_reads.back()->bind(1, static_cast<long long>(user));
        }
    }
    void readAll() {
        for (auto& read : m_reads) read->readAll();
    }

private:
    std::vector<std::unique_ptr<RawStatement>> m_reads;
};

// Reads every row of `sql` on a connection of its own once per iteration,
// after one untimed read; answers `perRun` times the iterations.
inline long long readRaw(benchmark::State& state, const std::string& path, const std::string& sql, long long perRun) {
    RawStatement statement(path, sql);
    statement.warmUp();
    long long read = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(statement.readAll());
        read += perRun;
    }
    return read;
}

// " AND <column> IN (the role user's clients)" for the role user, else "".
inline std::string seenBy(const benchmark::State& state, const char* column) {
    return state.range(1) ? std::string(" AND ") + column + " IN (" + kRoleUserClients + ")" : std::string();
}

// The rows of the generated class `P` that `setUp` prepares, read to the
// end; -1 when the procedure fails.
template <class P, class SetUp>
long long procedureRows(SetUp setUp) {
    P procedure(nullptr);
    setUp(procedure);
    long long rows = 0;
    int status;
    while ((status = getNextRow(&procedure, nullptr, 0, 0)) == 0) ++rows;
    return status == 100 ? rows : -1;
}

// Reads a list once through `body` and once through `raw` per iteration,
// after an untimed read of each that fills the page cache and checks that
// both return as many rows. `body()` answers its reply, of which `rowsOf`
// counts the rows after the timed section, each iteration; `raw()` answers
// the rows it read. Reports each side's CPU time per read ("body_ms",
// "raw_ms") and "ratio", body / raw: timed in turn, both sides see the same
// machine.
template <class Body, class RowsOf, class Raw>
void sideBySide(benchmark::State& state, Body&& body, RowsOf&& rowsOf, Raw&& raw) {
    const long long rows = rowsOf(body());
    if (rows < 0 || raw() != rows) {
        state.SkipWithError("the body fails or returns other rows than its raw side");
        return;
    }
    double bodySeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        auto reply = body();
        const double middle = threadSeconds();
        const long long answered = rowsOf(std::move(reply));
        const double rawStart = threadSeconds();
        benchmark::DoNotOptimize(raw());
        bodySeconds += middle - start;
        rawSeconds += threadSeconds() - rawStart;
        if (answered != rows) {
            state.SkipWithError("the body answers other rows than at its first read");
            break;
        }
    }
    const double reads = static_cast<double>(state.iterations());
    state.counters["body_ms"] = 1e3 * bodySeconds / reads;
    state.counters["raw_ms"] = 1e3 * rawSeconds / reads;
    state.counters["ratio"] = bodySeconds / rawSeconds;
    state.counters["rows"] = static_cast<double>(rows);
}

// As above, `body()` answering the rows it read.
template <class Body, class Raw>
void sideBySide(benchmark::State& state, Body&& body, Raw&& raw) {
    sideBySide(
        state, body, [](long long rows) { return rows; }, raw);
}

// Counts the statements the thread's connection runs while it lives.
class StatementCount {
public:
    StatementCount() {
        std::string error;
        m_db = DbDatabase::threadConnection(&error)->handle();
        sqlite3_trace_v2(
            m_db, SQLITE_TRACE_STMT,
            [](unsigned, void* self, void* statement, void* x) {
                if (statement_trace::isStatementRun(statement, x)) ++static_cast<StatementCount*>(self)->m_statements;
                return 0;
            },
            this);
    }
    ~StatementCount() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    StatementCount(const StatementCount&) = delete;
    StatementCount& operator=(const StatementCount&) = delete;
    long long statements() const { return m_statements; }

private:
    sqlite3* m_db = nullptr;
    long long m_statements = 0;
};

}  // namespace seeded_clients
