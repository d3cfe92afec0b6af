#pragma once
// A list beside the plain read of its own statements: the statements the
// list ran, traced once with the rows it stepped to, prepared on a connection
// of their own, opened as the library opens its connections (DbConnection:
// its flags, pragmas and busy timeout), and stepped through as the list
// stepped them, every column of each row read as text (a column left unread
// could leave a row unread). A list that answers other than the entries
// expected is no figure.

#include "bench/LegacyBench.h"
#include "bench/SeededClients.h"
#include "bench/TracedStatements.h"
#include "bench/XmlListBench.h"
#include "framework/HostInterface.h"
#include "platform/db/DbConnection.h"
#include "platform/net/MessageInfo.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace plain_read {

class PlainRead {
public:
    // Each statement read to its end.
    PlainRead(const std::string& path, const std::vector<std::string>& statements) : m_connection(path, false) {
        if (!m_connection.ok()) fail(m_connection.errorText());
        for (const std::string& sql : statements) m_statements.push_back({prepare(sql), kEveryRow});
    }
    // Each statement read as far as its run read it: to its end when that run
    // read every row it has, else to as many rows.
    PlainRead(const std::string& path, const std::vector<TracedRun>& runs) : m_connection(path, false) {
        if (!m_connection.ok()) fail(m_connection.errorText());
        for (const TracedRun& run : runs) {
            Statement statement{prepare(run.sql), kEveryRow};
            if (step(statement) > run.rows) statement.rows = run.rows;
            m_statements.push_back(statement);
        }
    }
    ~PlainRead() {
        for (const Statement& statement : m_statements) sqlite3_finalize(statement.stmt);
    }
    PlainRead(const PlainRead&) = delete;
    PlainRead& operator=(const PlainRead&) = delete;

    void run() {
        for (const Statement& statement : m_statements) step(statement);
    }

private:
    static constexpr long long kEveryRow = -1;
    struct Statement {
        sqlite3_stmt* stmt;
        long long rows;  // to read, or kEveryRow
    };

    [[noreturn]] static void fail(const std::string& what) {
        std::fprintf(stderr, "plain read: %s\n", what.c_str());
        std::abort();
    }
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_connection.handle(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            fail(sql + ": " + sqlite3_errmsg(m_connection.handle()));
        return stmt;
    }
    // Reads the statement's rows, every column, and resets it; answers the rows read.
    long long step(const Statement& statement) {
        sqlite3_stmt* stmt = statement.stmt;
        long long read = 0;
        int rc = SQLITE_DONE;
        while (read != statement.rows && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            ++read;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        }
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            fail(std::string(sqlite3_sql(stmt)) + ": " + sqlite3_errmsg(m_connection.handle()));
        sqlite3_reset(stmt);
        return read;
    }

    DbConnection m_connection;
    std::vector<Statement> m_statements;
};

// The entries one call answers, -1 when it fails; `numbers` are the handler's further arguments.
inline long long entries(const xml_list_bench::Call& call, const std::vector<unsigned long>& numbers) {
    return xml_list_bench::entriesOf(call, xml_list_bench::reply(call, numbers));
}

// The plain read on the database at `path` of what `call()` runs once it has
// run before: its first run fills what the handler keeps between calls.
template <class Call>
PlainRead ofSecondCall(const std::string& path, Call&& call) {
    call();
    return PlainRead(path, tracedRuns(call));
}

// `call` on the database at `path` against its own statements read
// plainly, side by side in the same run, with the statements it runs.
inline void againstItsStatements(benchmark::State& state, const std::string& path, const xml_list_bench::Call& call,
                                 long long expected, const std::vector<unsigned long>& numbers = {}) {
    long long answered = -1;
    PlainRead raw = ofSecondCall(path, [&] { answered = entries(call, numbers); });
    if (answered != expected) {
        state.SkipWithError(("the list answers " + std::to_string(answered) + " entries").c_str());
        return;
    }
    long long statements = 0, runs = 0;
    seeded_clients::sideBySide(
        state,
        [&] {
            seeded_clients::StatementCount counted;
            std::optional<std::string> reply = xml_list_bench::reply(call, numbers);
            statements += counted.statements();
            ++runs;
            return reply;
        },
        [&](const std::optional<std::string>& reply) { return xml_list_bench::entriesOf(call, reply); },
        [&] {
            raw.run();
            return answered;
        });
    state.counters["statements"] = static_cast<double>(statements) / std::max(1LL, runs);
}

// A legacy request, `body()` answering the entries it listed (-1 when it
// fails), on the database at `path` against its own statements read
// plainly, side by side in the same run, with the statements it runs;
// `rows` is what the plain read lists.
template <class Body>
void legacyAgainstItsStatements(benchmark::State& state, const std::string& path, Body&& body, long long rows) {
    PlainRead raw = ofSecondCall(path, body);
    // The trace replaced the statement count's.
    legacy_bench::countStatements();
    long long counted = 0, runs = 0;
    seeded_clients::sideBySide(
        state,
        [&] {
            const long long before = legacy_bench::statements;
            const long long answered = body();
            counted += legacy_bench::statements - before;
            ++runs;
            return answered;
        },
        [&] {
            raw.run();
            return rows;
        });
    state.counters["statements"] = static_cast<double>(counted) / std::max(1LL, runs);
}

}  // namespace plain_read
