#pragma once
// What the benchmarks of legacy requests share: a count of the statements
// run on the handler's connection, plain statements that must succeed, a
// fresh server database with its administrator, one request run by name
// with its reply drained by another thread, a request of tagged items built
// in place, one agent-type item sent through the property dispatcher, a
// counter of time per entry, and the subclient lookup over seeded backup sets.

#include "bench/StatementTrace.h"
#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientEdit.h"
#include "framework/EvAppMgr.h"
#include "framework/HostInterface.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/net/Frame.h"
#include "platform/net/MessageInfo.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace legacy_bench {

inline std::atomic<long long> statements{0};

// Counts the statements run on this thread's connection, where the handler runs.
inline void countStatements() {
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    if (!connection) std::abort();
    sqlite3_trace_v2(
        connection->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void*, void* statement, void* x) {
            if (statement_trace::isStatementRun(statement, x)) ++statements;
            return 0;
        },
        nullptr);
}

inline void execute(const std::string& sql, const std::vector<DbValue>& params = {}) {
    std::string error;
    if (dbExecute(nullptr, sql, params, &error) != 0) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error.c_str());
        std::abort();
    }
}

// Running replication pairs `first` .. `last` of backup set 30 of client 11 (the replication agent 84): each a
// subclient "FLR<id>" with its source and destination paths, its state and its direction.
inline void seedReplicationPairs(long long first, long long last) {
    for (long long id = first; id <= last; ++id) {
        execute(
            "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (?1, 11, 84, 1, 30, ?2, 0)",
            {id, "FLR" + std::to_string(id)});
        execute(
            "INSERT INTO APP_ScReplicationPair (pairId, propType, created, modified, intVal, stringVal) VALUES "
            "(?1, 10001, 1, 0, 0, ?2), (?1, 10002, 1, 0, 0, ?3), (?1, 1, 1, 0, 2, NULL), (?1, 3, 1, 0, 1, NULL)",
            {id, "C:\\data\\" + std::to_string(id), "D:\\rep\\" + std::to_string(id)});
    }
}

// Makes a new server database named after `name` and this process the
// process's database, with the administrator (user 1) on open browser
// session 7 and client 5 "alpha".
inline void freshDatabase(const char* name) {
    const std::string path =
        (std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()) + ".db"))
            .string();
    std::string error;
    if (ServerDatabase::create(path, &error) != 0) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
    execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
    execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan')");
}

// A statement prepared once on this thread's connection, for the raw sides:
// bound by position, run to its end, reset for the next run.
class Prepared {
public:
    explicit Prepared(const char* sql) {
        std::string error;
        m_db = DbDatabase::threadConnection(&error)->handle();
        if (sqlite3_prepare_v2(m_db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(m_db));
            std::abort();
        }
    }
    ~Prepared() { sqlite3_finalize(m_stmt); }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    Prepared& bind(int at, long long value) {
        sqlite3_bind_int64(m_stmt, at, value);
        return *this;
    }
    Prepared& bind(int at, const char* text) {
        sqlite3_bind_text(m_stmt, at, text, -1, SQLITE_STATIC);
        return *this;
    }
    // Steps to the end; false on an error. The first column of the last row
    // read is kept in `first` when given.
    bool run(long long* first = nullptr) {
        int rc;
        while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW)
            if (first) *first = sqlite3_column_int64(m_stmt, 0);
        sqlite3_reset(m_stmt);
        return rc == SQLITE_DONE;
    }
    static bool exec(const char* sql) {
        std::string error;
        return sqlite3_exec(DbDatabase::threadConnection(&error)->handle(), sql, nullptr, nullptr, nullptr) ==
               SQLITE_OK;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};

// The statements of one handler run, counted on this thread's connection,
// per entry as counter "statements".
inline void statementsPerEntry(benchmark::State& state, long long counted, int entries) {
    state.counters["statements"] = static_cast<double>(counted) / std::max(1.0, static_cast<double>(entries));
}

// The time of one of the `entries` each iteration handles, as counter `name`.
inline void timePerEntry(benchmark::State& state, const char* name, int entries) {
    state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations()) * entries,
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Runs legacy handler `name` on `info`, its reply read to the end by another thread.
inline void run(const char* name, MessageInfo& info) {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) std::abort();
    info.socket.attach(fds[0]);
    std::thread reader([fd = fds[1]] {
        CYulSocket peer(fd);
        FrameHeader header;
        std::string payload;
        while (readFrame(peer, header, payload, -1) == FrameReadStatus::Ok) {}
        peer.close();
    });
    callLegacyHandler(name, &info);
    shutdown(fds[0], SHUT_WR);
    reader.join();
    info.socket.close();
}

// The server database of size `size`, made once in a directory named after
// `prefix` by `seed` (which runs on it as this thread's database) and this
// thread's database again whenever another database was opened in between.
template <class Seed>
const std::string& seededDatabase(const char* prefix, int size, Seed seed) {
    static std::map<int, std::string> paths;
    std::string& path = paths[size];
    std::string error;
    if (path.empty()) {
        auto dir = std::filesystem::temp_directory_path() / (std::string(prefix) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = (dir / ("halvorn-" + std::to_string(size) + ".db")).string();
        if (ServerDatabase::create(path, &error) != 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        seed();
    } else if (DbDatabase::path() != path && ServerDatabase::open(path, &error) != 0) {
        std::abort();
    }
    countStatements();
    return path;
}

// The administrator (1) on session 7, client alpha (5) with its SQL Server
// agent (81), instance 95 "SQLPROD" and backup set 85 "defaultBackupSet".
inline void seedSqlServerAgent() {
    execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
    execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
    execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan')");
    execute("INSERT INTO APP_jOVType (type, name, displayName) VALUES (81, 'SQL Server', 'SQL Server')");
    execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 81)");
    execute("INSERT INTO APP_InstanceName (id, name) VALUES (95, 'SQLPROD')");
    execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (85, 'defaultBackupSet', 8)");
}

// The subclient lookup (onMsgGetSubClients, full mode) of the administrator
// on session 7 over one backup set of client 5, per iteration, with the
// statements and the time per subclient of the `subclients` it lists.
inline void lookupSubclients(benchmark::State& state, int subclients, uint32_t appType, uint32_t instance,
                             uint32_t backupSet) {
    long long counted = 0, listed = 0;
    for (auto _ : state) {
        const long long before = statements;
        MessageInfo info;
        info.userId = 1;
        info.browserSessionId = 7;
        info.setRequestValue(MessageInfo::makeRequestValue(0, 41));
        const uint32_t record[] = {0, 2, 5, appType, instance, backupSet, 0, 0, 0, 0};
        std::memcpy(info.body + 8, record, sizeof record);
        info.bodyLength = 8 + sizeof record;
        info.lookupOptions[1] = 1;
        run("onMsgGetSubClients", info);
        listed += subclients;
        counted += statements - before;
    }
    state.counters["statements_per_subclient"] = static_cast<double>(counted) / std::max(1LL, listed);
    state.counters["per_subclient"] =
        benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A request of tagged items from `user` on browser session `session`, its
// replies left on a socket pair until drain().
class ItemRequest {
public:
    explicit ItemRequest(uint32_t user = 1, uint32_t session = 7) : m_info(std::make_unique<MessageInfo>()) {
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, m_fds) != 0) std::abort();
        m_info->socket.attach(m_fds[0]);
        m_info->userId = user;
        m_info->browserSessionId = session;
    }
    ~ItemRequest() {
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    ItemRequest(const ItemRequest&) = delete;
    ItemRequest& operator=(const ItemRequest&) = delete;

    void add(ItemId id, const void* data, uint32_t length) {
        const uint32_t number = itemId(id);
        std::memcpy(m_info->items() + m_at, &number, 4);
        std::memcpy(m_info->items() + m_at + 4, &length, 4);
        std::memcpy(m_info->items() + m_at + 8, data, length);
        m_at += 8 + length;
        m_info->setItemCount(++m_count);
        m_info->bodyLength = static_cast<uint32_t>(MessageInfo::kItemsOffset + m_at);
    }
    void add(ItemId id, const std::string& value) { add(id, value.data(), static_cast<uint32_t>(value.size())); }
    void add(ItemId id, uint32_t value) { add(id, &value, 4); }

    MessageInfo* info() { return m_info.get(); }
    void drain() {
        char buffer[4096];
        while (::recv(m_fds[1], buffer, sizeof buffer, MSG_DONTWAIT) > 0) {}
    }

private:
    std::unique_ptr<MessageInfo> m_info;
    int m_fds[2];
    size_t m_at = 0;
    uint32_t m_count = 0;
};

// Sends `item` with `value` for agent `appType` of client 5 through the
// property dispatcher, then the end item; true when it was applied.
inline bool sendAgentTypeItem(uint32_t appType, ItemId item, uint32_t value) {
    ItemRequest request;
    const uint32_t header[3] = {2, 5, appType};
    request.add(Item::PropertyRequest, PropertyChange::AppTypeProperties);
    request.add(Item::AppTypeHeader, header, sizeof header);
    request.add(item, value);
    request.add(Item::End, 0u);
    EvAppMgr app;
    const bool done = app.onMsgGUIDataClient(nullptr, request.info());
    request.drain();
    return done;
}

}  // namespace legacy_bench
