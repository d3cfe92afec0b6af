#pragma once
// The raw side of a request benchmark: the statements a request runs, traced
// on the thread's connection with their values, then run again on a
// connection of their own, each prepared once.

#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// One statement a request ran, with its values, and the rows it stepped to
// in that run.
struct TracedRun {
    std::string sql;
    long long rows = 0;
};

// The statements, with their values and rows, that `request()` runs on the
// thread's connection, in the order they start.
template <class Request>
std::vector<TracedRun> tracedRuns(Request&& request) {
    struct Trace {
        std::vector<TracedRun> runs;
        // Each statement's run that its rows belong to.
        std::unordered_map<sqlite3_stmt*, size_t> current;
    } trace;
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    if (!connection) std::abort();
    sqlite3* db = connection->handle();
    sqlite3_trace_v2(
        db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW,
        [](unsigned event, void* context, void* statement, void* text) {
            Trace& trace = *static_cast<Trace*>(context);
            sqlite3_stmt* stmt = static_cast<sqlite3_stmt*>(statement);
            if (event == SQLITE_TRACE_ROW) {
                const auto run = trace.current.find(stmt);
                if (run != trace.current.end()) ++trace.runs[run->second].rows;
                return 0;
            }
            // A trigger's program is announced by a comment, not the statement's text.
            if (std::strcmp(static_cast<const char*>(text), sqlite3_sql(stmt)) != 0) {
                trace.current.erase(stmt);
                return 0;
            }
            char* expanded = sqlite3_expanded_sql(stmt);
            trace.current[stmt] = trace.runs.size();
            trace.runs.push_back({expanded ? expanded : "", 0});
            sqlite3_free(expanded);
            return 0;
        },
        &trace);
    request();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    return trace.runs;
}

// The statements, with their values, that `request()` runs on the thread's connection.
template <class Request>
std::vector<std::string> tracedStatements(Request&& request) {
    std::vector<std::string> statements;
    for (TracedRun& run : tracedRuns(request)) statements.push_back(std::move(run.sql));
    return statements;
}

// Statements prepared once on a connection of their own to `path`, set up as
// the library's connections are; run() steps each through its rows.
class RawStatements {
public:
    RawStatements(const std::string& path, const std::vector<std::string>& texts) {
        sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(m_db, 30000);
        sqlite3_exec(m_db, "PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        for (const std::string& sql : texts) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) fail(sql.c_str());
            m_statements.push_back(stmt);
        }
    }
    ~RawStatements() {
        for (sqlite3_stmt* stmt : m_statements) sqlite3_finalize(stmt);
        sqlite3_close(m_db);
    }
    RawStatements(const RawStatements&) = delete;
    RawStatements& operator=(const RawStatements&) = delete;

    // Runs every statement; `first`, when given, is bound to the ?1 of those that take one.
    void run(const char* first = nullptr) {
        for (sqlite3_stmt* stmt : m_statements) {
            if (first && sqlite3_bind_parameter_count(stmt) == 1) sqlite3_bind_text(stmt, 1, first, -1, SQLITE_STATIC);
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int(stmt, 0));
            if (rc != SQLITE_DONE) fail(sqlite3_sql(stmt));
            sqlite3_reset(stmt);
        }
    }
    size_t size() const { return m_statements.size(); }

private:
    [[noreturn]] void fail(const char* sql) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(m_db));
        std::abort();
    }

    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_statements;
};
