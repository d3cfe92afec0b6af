#pragma once
// One transaction of the server database on the calling thread's connection.
// A DBtran that nothing starts runs each statement in autocommit. Started
// while another transaction is open on the same thread, it nests in it as a
// savepoint: its commit releases the savepoint, its rollback rolls back to
// it. Only the innermost open transaction of a thread may end. The
// outermost one starts with BEGIN IMMEDIATE, so a writer waits for others
// at the start (busy timeout) instead of failing half-way. A destroyed
// transaction that is still open rolls back.

#include <string>
#include <vector>

class DBtable;
class DbConnection;

// Query hint the transaction applies (callers pass plain numbers).
using DB_Hint = int;

class DBtran {
public:
    // With `start`, the transaction starts at once (check isStarted()).
    explicit DBtran(bool start = false);
    virtual ~DBtran();
    DBtran(const DBtran&) = delete;
    DBtran& operator=(const DBtran&) = delete;

    // 0 on success, else an error code with errorText().
    long startTran();
    long commitTran(bool = false);
    long rollbackTran();
    bool isStarted() const { return m_connection != nullptr; }
    // True when this transaction is a savepoint inside another of its thread.
    bool isNested() const { return m_nested; }
    const std::string& errorText() const { return m_error; }

    // Registers a table object constructed on this transaction; may throw
    // std::bad_alloc (the generated constructors catch it and log).
    void addObject(DBtable* table);
    void removeObject(DBtable* table);
    size_t objectCount() const { return m_objects.size(); }

    void setHint(DB_Hint hint) { m_hint = hint; }
    DB_Hint getHint() const { return m_hint; }
    void setArithAbort(bool on) { m_arithAbort = on; }
    bool getArithAbort() const { return m_arithAbort; }

    // The connection statements of this transaction run on: its own once
    // started, else the thread's (autocommit). Null with `error` set.
    DbConnection* connection(std::string* error);

private:
    long finish(bool commit);

    DbConnection* m_connection = nullptr;
    bool m_nested = false;
    std::vector<DBtable*> m_objects;
    DB_Hint m_hint = 0;
    bool m_arithAbort = false;
    std::string m_error;
};
