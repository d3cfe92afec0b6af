#include "tests/support/RequestFaults.h"

#include "platform/db/DBtran.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/serverdb/ServerDatabase.h"
#include "platform/thread/KzThread.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr long long kUncounted = 1LL << 50;

// The copies of each RequestFaults are named apart.
int g_instances = 0;

bool isRecordsTable(const std::string& name) { return name.rfind("Ev", 0) == 0; }

void sql(const std::string& statement, const std::vector<DbValue>& params = {}, DBtran* tran = nullptr) {
    std::string error;
    EXPECT_EQ(dbExecute(tran, statement, params, &error), 0) << error << "\n" << statement;
}

// Runs `statements` in one transaction.
template <class Statements>
void inOneTransaction(Statements&& statements) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
    statements(&tran);
    EXPECT_EQ(tran.commitTran(), 0) << tran.errorText();
}

void open(const std::string& path) {
    std::string error;
    ASSERT_EQ(ServerDatabase::open(path, &error), 0) << error;
}

// Triggers on every table of the request count its row writes down from
// `remaining`; the write that reaches 0 raises.
class WriteCountdown {
public:
    explicit WriteCountdown(long long remaining) {
        std::vector<DbRow> tables;
        std::string error;
        EXPECT_EQ(dbQuery(nullptr,
                          "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY "
                          "name",
                          {}, &tables, &error),
                  0)
            << error;
        inOneTransaction([&](DBtran* tran) {
            sql("CREATE TABLE kz_write_countdown (remaining INTEGER)", {}, tran);
            sql("INSERT INTO kz_write_countdown VALUES (?1)", {remaining}, tran);
            int index = 0;
            for (const DbRow& table : tables) {
                const std::string name = table[0].asText();
                if (isRecordsTable(name)) continue;
                for (const char* event : {"INSERT", "UPDATE", "DELETE"})
                    sql("CREATE TRIGGER kz_write_countdown_" + std::to_string(index++) + " BEFORE " + event + " ON \"" +
                            name +
                            "\" BEGIN UPDATE kz_write_countdown SET remaining = remaining - 1; SELECT RAISE(ABORT, "
                            "'injected write failure') WHERE (SELECT remaining FROM kz_write_countdown) = 0; END",
                        {}, tran);
            }
        });
    }
    ~WriteCountdown() {
        std::vector<DbRow> triggers;
        std::string error;
        dbQuery(nullptr, "SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'kz_write_countdown_%'",
                {}, &triggers, &error);
        inOneTransaction([&](DBtran* tran) {
            for (const DbRow& trigger : triggers) sql("DROP TRIGGER " + trigger[0].asText(), {}, tran);
            sql("DROP TABLE kz_write_countdown", {}, tran);
        });
    }
    WriteCountdown(const WriteCountdown&) = delete;
    WriteCountdown& operator=(const WriteCountdown&) = delete;

    long long remaining() const {
        std::vector<DbRow> rows;
        std::string error;
        EXPECT_EQ(dbQuery(nullptr, "SELECT remaining FROM kz_write_countdown", {}, &rows, &error), 0) << error;
        return rows.empty() ? 0 : rows[0][0].asInt64();
    }
};

// The child's row writes before the kill, on every connection it opens.
std::atomic<long long> g_writesBeforeKill{0};

void onRowWrite(void*, int, const char*, const char*, sqlite3_int64) {
    if (--g_writesBeforeKill == 0) raise(SIGKILL);
}

int watchRowWrites(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_update_hook(db, onRowWrite, nullptr);
    return SQLITE_OK;
}

std::map<std::string, std::pair<size_t, size_t>> rowCounts(const RowChanges& changes) {
    std::map<std::string, std::pair<size_t, size_t>> counts;
    for (const std::string& table : changes.tables())
        if (!isRecordsTable(table)) counts[table] = {changes.addedTo(table).size(), changes.removedFrom(table).size()};
    return counts;
}

}  // namespace

RequestFaults::RequestFaults(std::function<bool()> request)
    : m_request(std::move(request)),
      m_original(DbDatabase::path()),
      m_prefix(m_original + ".faults" + std::to_string(++g_instances)),
      m_before(RowSnapshot::take()) {
    sql("VACUUM INTO ?1", {m_prefix});
}

RequestFaults::~RequestFaults() { open(m_original); }

std::string RequestFaults::freshCopy() {
    KzThread::waitForStartedThreads();
    open(m_original);
    const std::string copy = m_prefix + ".run" + std::to_string(++m_copies);
    std::error_code error;
    EXPECT_TRUE(std::filesystem::copy_file(m_prefix, copy, error)) << error.message();
    return copy;
}

RowChanges RequestFaults::changesOf(const std::string& copy) {
    open(copy);
    RowChanges changes = m_before.changesTo(RowSnapshot::take());
    open(m_original);
    return changes;
}

RequestRun RequestFaults::whole() { return failingAt(kUncounted); }

RequestRun RequestFaults::onCopy(const std::function<void(RequestRun&)>& run) {
    const std::string copy = freshCopy();
    open(copy);
    RequestRun done;
    run(done);
    done.changes = changesOf(copy);
    return done;
}

RequestRun RequestFaults::failingAt(long long n) {
    return onCopy([&](RequestRun& run) {
        WriteCountdown countdown(n);
        run.failed = m_request();
        KzThread::waitForStartedThreads();
        run.writes = n - countdown.remaining();
    });
}

RequestRun RequestFaults::lockHeld() {
    return onCopy([&](RequestRun& run) {
        HeldDatabaseLock lock(DbDatabase::path());
        run.failed = m_request();
        KzThread::waitForStartedThreads();
    });
}

std::optional<RowChanges> RequestFaults::killedAt(long long n) {
    const std::string copy = freshCopy();
    const pid_t child = fork();
    if (child == 0) {
        // The parent's connections stay untouched: the child opens its own on a thread of its own.
        g_writesBeforeKill = n;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchRowWrites));
        std::thread([&] {
            std::string error;
            if (ServerDatabase::open(copy, &error) != 0) _exit(2);
            m_request();
            KzThread::waitForStartedThreads();
        }).join();
        _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "child status " << status;
    if (!killed) return std::nullopt;
    return changesOf(copy);
}

RequestRun expectWholeOrNothing(RequestFaults& faults) {
    const RequestRun whole = faults.whole();
    EXPECT_FALSE(whole.failed) << whole.changes.describe();
    EXPECT_GT(whole.writes, 2) << "too few writes to fail in the middle";
    for (long long n : {1LL, whole.writes / 2, whole.writes}) {
        const RequestRun failing = faults.failingAt(n);
        EXPECT_TRUE(failing.failed) << "write " << n << " failed";
        EXPECT_TRUE(failing.changes.empty()) << "write " << n << " failed\n" << failing.changes.describe();
    }
    const RequestRun locked = faults.lockHeld();
    EXPECT_TRUE(locked.failed) << "under a held lock";
    EXPECT_TRUE(locked.changes.empty()) << "under a held lock\n" << locked.changes.describe();
    for (long long n = 1;; ++n) {
        const std::optional<RowChanges> killed = faults.killedAt(n);
        if (!killed) break;
        EXPECT_TRUE(killed->empty() || sameRows(*killed, whole.changes)) << "killed at write " << n << "\n"
                                                                         << killed->describe();
    }
    return whole;
}

bool sameRows(const RowChanges& one, const RowChanges& other) { return rowCounts(one) == rowCounts(other); }
