/*
 * Runs one request again and again, each time on a new copy of the database, and compares what it
 * left with a snapshot taken at construction. A run opens the copy, sends the request, waits for
 * its threads, reads the changes and goes back to the original database. Write faults are injected
 * in this process, while a kill takes a forked child whose SQLite update hook raises SIGKILL.
 * expectWholeOrNothing joins these runs into one check.
 */
#include "tests/support/RequestFaults.h"

#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/serverdb/ServerDatabase.h"
#include "platform/thread/KzThread.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <limits>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The copies of each RequestFaults are named apart.
int g_instances = 0;

// A failed ASSERT returns from this helper only; the caller goes on.
void open(const std::string& path) {
    std::string error;
    ASSERT_EQ(ServerDatabase::open(path, &error), 0) << error;
}

// The child's row writes before the kill, on every connection it opens.
std::atomic<int> g_writesBeforeKill{0};

// The counter is shared by the child's connections. Set to 1 it kills at the first row write; when
// it runs out at no write, the request ends normally. SIGKILL can't be caught, so no destructor or
// rollback runs in the child.
void onRowWrite(void*, int, const char*, const char*, sqlite3_int64) {
    if (--g_writesBeforeKill == 0) raise(SIGKILL);
}

int watchRowWrites(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_update_hook(db, onRowWrite, nullptr);
    return SQLITE_OK;
}

// The pair holds the rows added, then the rows removed.
std::map<std::string, std::pair<size_t, size_t>> rowCounts(const RowChanges& changes) {
    std::map<std::string, std::pair<size_t, size_t>> counts;
    for (const std::string& table : changes.tables())
        if (!isRecordsTable(table)) counts[table] = {changes.addedTo(table).size(), changes.removedFrom(table).size()};
    return counts;
}

}  // namespace

// The prefix is built from m_original, which must stay declared before it. For a database "x.db"
// the first instance keeps its state in "x.db.faults1" and runs on "x.db.faults1.run1",
// "x.db.faults1.run2" and so on.
RequestFaults::RequestFaults(std::function<bool()> request)
    : m_request(std::move(request)),
      m_original(DbDatabase::path()),
      m_prefix(m_original + ".faults" + std::to_string(++g_instances)),
      m_before(RowSnapshot::take()) {
    std::string error;
    EXPECT_EQ(dbExecute(nullptr, "VACUUM INTO ?1", {m_prefix}, &error), 0) << error;
}

RequestFaults::~RequestFaults() { open(m_original); }

// Threads of an earlier run must end before the database changes under them. The number in the
// name matters, as copy_file fails on a file that exists.
std::string RequestFaults::freshCopy() {
    KzThread::waitForStartedThreads();
    open(m_original);
    const std::string copy = m_prefix + ".run" + std::to_string(++m_copies);
    std::error_code error;
    EXPECT_TRUE(std::filesystem::copy_file(m_prefix, copy, error)) << error.message();
    return copy;
}

// After a kill, opening and reading the copy makes SQLite drop the transaction the child left
// unfinished, so only committed rows count as changes.
RowChanges RequestFaults::changesOf(const std::string& copy) {
    open(copy);
    RowChanges changes = m_before.changesTo(RowSnapshot::take());
    open(m_original);
    return changes;
}

RequestRun RequestFaults::onCopy(const std::function<void(RequestRun&)>& run) {
    const std::string copy = freshCopy();
    open(copy);
    RequestRun done;
    run(done);
    done.changes = changesOf(copy);
    return done;
}

// Waiting here keeps the writes of the request's threads within the count or fault the caller has
// set up.
bool RequestFaults::request() {
    const bool failed = m_request();
    KzThread::waitForStartedThreads();
    return failed;
}

RequestRun RequestFaults::whole() {
    return onCopy([&](RequestRun& run) {
        // No write fails: they are only counted.
        const FailingWrite counted("", std::numeric_limits<int>::max());
        run.failed = request();
        run.writes = counted.writes();
    });
}

RequestRun RequestFaults::under(const WriteFault& fault) {
    return onCopy(
        [&](RequestRun& run) { run.failed = underFault(fault, DbDatabase::path(), [&] { return request(); }); });
}

std::optional<RowChanges> RequestFaults::killedAt(int n) {
    const std::string copy = freshCopy();
    const pid_t child = fork();
    if (child == 0) {
        // The parent's connections stay untouched: the child opens its own on a thread of its own.
        g_writesBeforeKill = n;
        // Registered after the fork, the hook is on the child's connections alone; registered
        // before the open, it is on the first of them too.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchRowWrites));
        std::thread([&] {
            std::string error;
            if (ServerDatabase::open(copy, &error) != 0) _exit(2);
            request();
        }).join();
        // _exit skips the exit handlers and buffers inherited from the test process.
        _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // Exit code 2, a copy that did not open, fails here, and so does a death by another signal.
    EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "child status " << status;
    if (!killed) return std::nullopt;
    return changesOf(copy);
}

RequestRun expectWholeOrNothing(RequestFaults& faults) {
    const RequestRun whole = faults.whole();
    EXPECT_FALSE(whole.failed) << whole.changes.describe();
    EXPECT_GT(whole.writes, 2) << "too few writes to fail in the middle";
    for (const WriteFault& fault : writeFaults(whole.writes)) {
        const RequestRun failing = faults.under(fault);
        EXPECT_TRUE(failing.failed) << fault.name;
        // Here empty() covers the record tables too: an audit row left by the failed request fails
        // the check.
        EXPECT_TRUE(failing.changes.empty()) << fault.name << "\n" << failing.changes.describe();
    }
    // A request with five row writes is killed at 1 to 5, and the run for 6 ends by itself and
    // stops the loop. Record rows count as writes here, so the loop may go past whole.writes.
    for (int n = 1;; ++n) {
        const std::optional<RowChanges> killed = faults.killedAt(n);
        if (!killed) break;
        EXPECT_TRUE(killed->empty() || sameRows(*killed, whole.changes)) << "killed at write " << n << "\n"
                                                                         << killed->describe();
    }
    return whole;
}

bool sameRows(const RowChanges& one, const RowChanges& other) { return rowCounts(one) == rowCounts(other); }
