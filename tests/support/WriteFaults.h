#pragma once
// Faults injected into a request's writes, for the tests that check what a
// failed write leaves behind:
//
//   {
//       FailingWrite fault("APP_ClientProp", 2);   // the second write of the table fails
//       ... the request ...
//   }
//   {
//       HeldDatabaseLock lock(dbPath());           // every write fails: another connection holds the lock
//       ... the request ...
//   }
//
// A write is an insert, an update or a delete of one row; the n-th is counted
// from the fault's construction and raises as a constraint would ("write
// refused"), and so does every retry of it. The count and the triggers live in
// the connection's temporary schema, so a RowSnapshot of the database does not
// see them.

#include <string>

// Which of a handler's writes a case fails: its first, one in the middle, its last.
enum class FaultAt { First, Middle, Last };

// The number of the write `at` names among `writes` writes (1-based).
int writeNumber(FaultAt at, int writes);
const char* faultName(FaultAt at);

class FailingWrite {
public:
    FailingWrite(const std::string& table, int nth);
    ~FailingWrite();
    FailingWrite(const FailingWrite&) = delete;
    FailingWrite& operator=(const FailingWrite&) = delete;

private:
    std::string m_table;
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
