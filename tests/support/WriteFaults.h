#pragma once
// Faults injected into a request's writes, for the tests that check what a
// failed write leaves behind. A case names its fault, and the request runs
// under it:
//
//   const WriteFault faults[] = {WriteFault::at(FaultAt::First, "APP_ClientProp", 3),
//                                WriteFault::at(FaultAt::Last, "APP_ClientProp", 3), WriteFault::heldLock()};
//   LegacyAnswer answer = underFault(fault, dbPath(), [&] { return send(request); });
//   const auto [answer, changes] = changesUnderFault(fault, dbPath(), [&] { return send(request); });
//
// A write is an insert, an update or a delete of one row, of one table or of
// any table but the records (the Ev* tables: events, alerts, audit, which
// outlive a rollback); the n-th raises as a constraint would ("write
// refused"), and so does every retry of it. A held lock fails every write:
// another connection holds it. A refused commit turns every commit into a
// rollback. RequestFaults.h runs a request under each
// fault on fresh copies of the database.

#include "tests/support/RowSnapshot.h"

#include <string>
#include <utility>
#include <vector>

// Whether `table` holds records, which a write fault leaves alone.
bool isRecordsTable(const std::string& table);

// Which of a request's writes a case fails: its first, one in the middle, its last.
enum class FaultAt { First, Middle, Last };
// Which of `count` steps `at` names, from 1.
int faultNumber(FaultAt at, int count);

struct WriteFault {
    // The write `at` names among the `writes` writes of `table` a request makes.
    static WriteFault at(FaultAt at, const std::string& table, int writes);
    // The same among the writes of all its tables.
    static WriteFault at(FaultAt at, int writes);
    static WriteFault heldLock();
    // Every commit of the thread's connection refused (FailingCommit).
    static WriteFault refusedCommit();

    std::string name;   // for the test's trace
    std::string table;  // empty: any table
    int nth = 0;        // 0: a held lock; -1: a refused commit
};

// The first, a middle and the last of the `writes` writes of `table`, then a held lock.
std::vector<WriteFault> writeFaults(const std::string& table, int writes);
// The same among the writes of all the request's tables.
std::vector<WriteFault> writeFaults(int writes);

// While it lives, triggers in the connection's temporary schema (which a
// RowSnapshot does not see) count the writes of `table`, or of any table
// when it is empty, and fail the `nth`.
class FailingWrite {
public:
    FailingWrite(const std::string& table, int nth);
    ~FailingWrite();
    FailingWrite(const FailingWrite&) = delete;
    FailingWrite& operator=(const FailingWrite&) = delete;

    // The writes counted so far; a write that failed is undone, its count with it.
    int writes() const;

private:
    int m_triggers = 0;
};

// While it lives, another connection holds the write lock of the database at
// `path`, and this thread's connection waits for a lock a few milliseconds
// only: a transaction started here fails as it would after the full wait.
class HeldDatabaseLock {
public:
    explicit HeldDatabaseLock(const std::string& path);
    ~HeldDatabaseLock();
    HeldDatabaseLock(const HeldDatabaseLock&) = delete;
    HeldDatabaseLock& operator=(const HeldDatabaseLock&) = delete;

private:
    struct sqlite3* m_holder = nullptr;
    long long m_wait = 0;
};

// While it lives, this thread's connection refuses every commit, or with
// `nth` its nth commit of a write alone (its commit hook turns the commit
// into a rollback, as a commit the database cannot complete).
class FailingCommit {
public:
    explicit FailingCommit(int nth = 0);
    ~FailingCommit();
    FailingCommit(const FailingCommit&) = delete;
    FailingCommit& operator=(const FailingCommit&) = delete;

private:
    struct sqlite3* m_db = nullptr;
    int m_nth;
    int m_commits = 0;
};

// Runs `request` under `fault` on the database at `path`, and answers what it answers.
template <class Request>
auto underFault(const WriteFault& fault, const std::string& path, Request request) {
    if (fault.nth == 0) {
        HeldDatabaseLock lock(path);
        return request();
    }
    if (fault.nth < 0) {
        const FailingCommit failing;
        return request();
    }
    FailingWrite failing(fault.table, fault.nth);
    return request();
}

// The same, with the rows the request changed.
template <class Request>
auto changesUnderFault(const WriteFault& fault, const std::string& path, Request request) {
    const RowSnapshot before = RowSnapshot::take();
    auto answer = underFault(fault, path, request);
    return std::make_pair(std::move(answer), before.changesTo(RowSnapshot::take()));
}
