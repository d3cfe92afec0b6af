/*
 * Runs a request against a database while one chosen read is refused, and turns what it did into
 * text that can be compared. WorldCopies copies the closed database file and opens a new copy for
 * each run; runWithReadDenied then takes row snapshots on either side of the denied scope and
 * passes their difference to the outcome function. linesChanged condenses the diff from
 * lineChanges. SavedRows instead keeps the same file and connection and rewrites the rows in
 * place.
 */
#include "tests/support/DeniedReads.h"

#include "framework/HostInterface.h"
#include "platform/db/DbDatabase.h"
#include "platform/serverdb/ServerDatabase.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {

void openDatabase(const std::string& path) {
    std::string error;
    EXPECT_EQ(ServerDatabase::open(path, &error), 0) << error;
}

// Every connection closed, this thread's too: the file holds every row.
void closeDatabase() {
    waitForHandlerThreads();
    DbDatabase::setPath("");
    DbDatabase::closeConnections();
}

void removeDatabaseFile(const std::string& path) {
    // A write-ahead log or journal left behind could be applied to another database later copied
    // to the same name. Removing a file that does not exist is no error.
    for (const char* end : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + end);
}

}  // namespace

DeniedRun runWithReadDenied(int nth, const AnswerText& request, const OutcomeOf& outcome) {
    const RowSnapshot before = RowSnapshot::take();
    DeniedRun run;
    std::string answer;
    {
        const DeniedRead denied(nth);
        answer = request();
        // Waiting inside the scope keeps the handler threads' reads under the denial and in the
        // count taken next.
        waitForHandlerThreads();
        run.reads = denied.reads();
        run.table = denied.deniedTable();
    }
    run.outcome = outcome(answer, before.changesTo(RowSnapshot::take()));
    return run;
}

std::vector<std::pair<char, std::string>> lineChanges(const std::string& from, const std::string& to) {
    const auto split = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> a = split(from), b = split(to);
    // common[i][j] is the length of the longest common run of a from i and b from j. The extra row
    // and column of zeros stand for an exhausted side, so the fill goes from the end backwards.
    std::vector<std::vector<size_t>> common(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::vector<std::pair<char, std::string>> changes;
    size_t i = 0, j = 0;
    // Equal lines are taken together; otherwise the step that keeps the longer common rest wins,
    // and a tie removes first. From A, B to A, C this gives ' ' A, '-' B, '+' C.
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            changes.emplace_back(' ', a[i]);
            ++i;
            ++j;
        } else if (j == b.size() || (i < a.size() && common[i + 1][j] >= common[i][j + 1])) {
            changes.emplace_back('-', a[i++]);
        } else {
            changes.emplace_back('+', b[j++]);
        }
    }
    return changes;
}

std::string linesChanged(const std::string& from, const std::string& to) {
    std::string out;
    size_t removed = 0;
    // Closes a run of removed lines: three in a row print the first and then "- (2 more)", a
    // single one prints no count. It is also called after the loop, for a run that reaches the
    // end.
    const auto endRemoved = [&] {
        if (removed > 1) out += "- (" + std::to_string(removed - 1) + " more)\n";
        removed = 0;
    };
    for (const auto& [change, line] : lineChanges(from, to)) {
        if (change == '-') {
            if (removed++ == 0) out += "- " + line + "\n";
            continue;
        }
        endRemoved();
        if (change == '+') out += "+ " + line + "\n";
    }
    endRemoved();
    return out;
}

std::map<int, std::string> byRead(const std::vector<std::pair<std::vector<int>, std::string>>& groups) {
    std::map<int, std::string> out;
    for (const auto& [reads, text] : groups)
        for (const int nth : reads) out[nth] = text;
    return out;
}

WorldCopies::WorldCopies() : m_original(DbDatabase::path()), m_world(m_original + ".world") {
    closeDatabase();
    std::filesystem::copy_file(m_original, m_world, std::filesystem::copy_options::overwrite_existing);
    openDatabase(m_original);
}

WorldCopies::~WorldCopies() {
    closeDatabase();
    removeDatabaseFile(m_original);
    // copy_file without options fails on an existing target, so the original had to be removed
    // first.
    std::filesystem::copy_file(m_world, m_original);
    removeDatabaseFile(m_world);
    for (int run = 1; run <= m_runs; ++run) removeDatabaseFile(m_world + std::to_string(run));
    openDatabase(m_original);
}

void WorldCopies::fresh() {
    closeDatabase();
    const std::string copy = m_world + std::to_string(++m_runs);
    std::filesystem::copy_file(m_world, copy, std::filesystem::copy_options::overwrite_existing);
    openDatabase(copy);
}

DeniedRun WorldCopies::run(int nth, const AnswerText& request, const OutcomeOf& outcome) {
    fresh();
    return runWithReadDenied(nth, request, outcome);
}

SavedRows::SavedRows() : m_path(column("SELECT file FROM pragma_database_list WHERE name = 'main'").at(0) + ".saved") {
    // VACUUM INTO refuses a target that already has content, such as a leftover of an earlier run.
    std::remove(m_path.c_str());
    sql("VACUUM INTO ?1", {m_path});
}

SavedRows::~SavedRows() { std::remove(m_path.c_str()); }

void SavedRows::restore() const {
    const std::string keys = column("PRAGMA foreign_keys").at(0);
    sql("PRAGMA foreign_keys = OFF");
    sql("ATTACH DATABASE ?1 AS saved", {m_path});
    for (const std::string& table :
         column("SELECT name FROM saved.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_stat%'")) {
        sql("DELETE FROM main.\"" + table + "\"");
        // SELECT * pairs columns by position, so the tables must still have the layout they had
        // when saved.
        sql("INSERT INTO main.\"" + table + "\" SELECT * FROM saved.\"" + table + "\"");
    }
    sql("DETACH DATABASE saved");
    sql("PRAGMA foreign_keys = " + keys);
}
