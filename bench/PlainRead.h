#pragma once
// An XML list beside the plain read of its own statements: the statements
// the list ran, traced once, prepared on a connection of their own and
// stepped through, every column of every row read as text (a column left
// unread could leave a row unread). A list that answers other than the
// entries expected is no figure.

#include "bench/LegacyBench.h"
#include "bench/SeededClients.h"
#include "bench/TracedStatements.h"
#include "bench/XmlListBench.h"
#include "framework/HostInterface.h"
#include "platform/net/MessageInfo.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace plain_read {

class PlainRead {
public:
    PlainRead(const std::string& path, const std::vector<std::string>& statements) {
        sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        for (const std::string& sql : statements) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) std::abort();
            m_statements.push_back(stmt);
        }
    }
    ~PlainRead() {
        for (sqlite3_stmt* stmt : m_statements) sqlite3_finalize(stmt);
        sqlite3_close(m_db);
    }
    PlainRead(const PlainRead&) = delete;
    PlainRead& operator=(const PlainRead&) = delete;

    void run() {
        for (sqlite3_stmt* stmt : m_statements) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            sqlite3_reset(stmt);
        }
    }

private:
    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_statements;
};

// The entries one call answers, -1 when it fails; `numbers` are the handler's further arguments.
inline long long entries(const xml_list_bench::Call& call, const std::vector<unsigned long>& numbers) {
    return xml_list_bench::entriesOf(call, xml_list_bench::reply(call, numbers));
}

// `call` on the database at `path` against its own statements read
// plainly, side by side in the same run, with the statements it runs.
inline void againstItsStatements(benchmark::State& state, const std::string& path, const xml_list_bench::Call& call,
                                 long long expected, const std::vector<unsigned long>& numbers = {}) {
    long long answered = -1;
    PlainRead raw(path, tracedStatements([&] { answered = entries(call, numbers); }));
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
    PlainRead raw(path, tracedStatements(body));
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
