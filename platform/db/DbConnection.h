#pragma once
// One SQLite connection of the database layer: WAL, busy timeout, foreign
// keys on, prepared statements kept by SQL text, and the stack of
// transactions open on it (the outermost as BEGIN, inner ones as savepoints).
// It is used by one thread at a time, it and every result it hands out:
// SQLite locks nothing of it on a call.

#include "platform/db/DbValue.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class DBtran;
class FkMessageBase;

// Rows of one statement or of a procedure body, read one at a time.
class DbResult {
public:
    virtual ~DbResult() = default;
    // 0 row, 100 no more rows, else an error (text through errorText).
    virtual int next() = 0;
    virtual int columnCount() const = 0;
    virtual bool isNull(int column) const = 0;
    virtual long long int64At(int column) const = 0;
    virtual double realAt(int column) const = 0;
    // Null when the column is NULL.
    virtual const char* textAt(int column) const = 0;
    virtual DbValue valueAt(int column) const = 0;
    virtual const std::string& errorText() const = 0;
    // Instead of next(), the next row's document whole, when the result holds
    // it as a message of `document`'s class (a native procedure's answer);
    // false, with nothing read, when it does not.
    virtual bool takeDocument(FkMessageBase& /*document*/) { return false; }
    // The same for the next row's first column, moved into `text` when the
    // result holds it as a text of its own (a native procedure's rows).
    virtual bool takeText(std::string& /*text*/) { return false; }
    // Whether the next row's first column is a text a native procedure wrote
    // as the encoding of a message of `document`'s class, so that it decodes
    // as one without being read again.
    virtual bool writtenAs(const FkMessageBase& /*document*/) const { return false; }
};

// A result whose current row is a DbRow of its own.
class DbRowResult : public DbResult {
public:
    int columnCount() const override;
    bool isNull(int column) const override;
    long long int64At(int column) const override;
    double realAt(int column) const override;
    const char* textAt(int column) const override;
    DbValue valueAt(int column) const override;
    const std::string& errorText() const override { return m_error; }

protected:
    // The current row; null before the first and after the last.
    const DbRow* m_current = nullptr;
    std::string m_error;

private:
    const DbValue* at(int column) const;
    mutable std::string m_text;
};

// Rows gathered in memory (procedure bodies, native procedures).
class DbRowsResult : public DbRowResult {
public:
    explicit DbRowsResult(std::vector<DbRow> rows) : m_rows(std::move(rows)) {}
    int next() override;
    int columnCount() const override;
    bool takeText(std::string& text) override;

private:
    std::vector<DbRow> m_rows;
    size_t m_next = 0;
};

// The rows of another result, each shaped when it is read, so that a list
// is handed on as it is read, never gathered first. `shape` answers 0 with
// the row in `row` (reused: it holds the previous row) and `keep` false to
// leave the source row out, or an error code with its text in `error`;
// without a shape, each source row is handed on as it is.
class DbShapedResult : public DbRowResult {
public:
    using Shape = std::function<int(const DbResult& source, DbRow* row, bool* keep, std::string* error)>;
    DbShapedResult(std::unique_ptr<DbResult> source, Shape shape)
        : m_source(std::move(source)), m_shape(std::move(shape)) {}
    int next() override;

private:
    std::unique_ptr<DbResult> m_source;
    Shape m_shape;
    DbRow m_row;
};

// What a connection reads from the watched tables can have changed since an
// earlier stamp only when the stamps differ: a write through the connection
// to one of them (or a change of rows that its update hook does not see: a
// table emptied whole, a table without rowid), a rollback, another
// connection's commit or a schema change moves one of the numbers. Its own
// writes to other tables and its own commits leave the stamp.
struct DbReadStamp {
    uint64_t connection = 0;
    long long watchedChanges = -1, unseenChanges = -1, rollbacks = -1, dataVersion = -1, schemaVersion = -1;
    bool operator==(const DbReadStamp& other) const {
        return connection == other.connection && watchedChanges == other.watchedChanges &&
               unseenChanges == other.unseenChanges && rollbacks == other.rollbacks &&
               dataVersion == other.dataVersion && schemaVersion == other.schemaVersion;
    }
};

// Names tables whose rows a cache keeps while the read stamp holds (a
// static object of the cache's layer, made when the library loads).
struct DbWatchedTables {
    explicit DbWatchedTables(std::initializer_list<const char*> names);
};

class DbConnection {
public:
    // Opens (creating when allowed) the file; check ok() and errorText().
    DbConnection(const std::string& path, bool create);
    // Sets SQLite up for the process before its first connection (a bare
    // one too): no memory statistics, which nothing reads, so that an
    // allocation takes no lock.
    static void configureSqlite();
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    bool ok() const { return m_db != nullptr; }
    const std::string& path() const { return m_path; }
    sqlite3* handle() const { return m_db; }
    const std::string& errorText() const { return m_error; }

    // A prepared statement for `sql`, from the cache unless that one is in use;
    // null on error, also when `sql` holds a second statement. Hand it back
    // with release().
    sqlite3_stmt* prepare(const std::string& sql);
    void release(sqlite3_stmt* stmt);
    // Binds `params` as ?1..?n; false on error.
    bool bind(sqlite3_stmt* stmt, const std::vector<DbValue>& params);
    // Runs every statement of `sql` (no parameters); 0 or an error code.
    int execScript(const std::string& sql);
    // Runs one statement with parameters, discarding rows; 0 or an error code.
    int execute(const std::string& sql, const std::vector<DbValue>& params);
    // Rows of one statement; the result borrows the cached statement until it is destroyed.
    std::unique_ptr<DbResult> query(const std::string& sql, const std::vector<DbValue>& params, int* status);
    long long lastInsertId() const;
    int changes() const;
    // Opens a transaction that writes (BEGIN IMMEDIATE); 0 or an error code.
    int begin();
    // Commits the open transaction (0 or an error code). What the commit
    // itself adds to the pager's data version is left out of read stamps, so
    // that facts read before it hold until something else changes.
    int commit();
    // The connection's read stamp; 0 or an error code.
    int readStamp(DbReadStamp* stamp);
    // Counts a rollback that the database's own hook does not see (to a savepoint).
    void noteRollback() { ++m_rollbacks; }
    // Counts a row that this connection changed in `table`.
    void noteRowChange(const char* table);

    // Sets errorText from the connection's last error and answers `code`.
    int fail(int code);
    int fail(int code, const std::string& text);

    // No transaction open and no statement handed out.
    bool idle() const { return m_open.empty() && m_borrowed == 0; }
    // A read or write transaction is open on the connection (a statement
    // stepped and not reset, or a transaction): it keeps its snapshot of the
    // WAL, which no checkpoint can then copy past.
    bool holdsSnapshot() const;
    // Copies the whole WAL into the database and empties it
    // (wal_checkpoint(TRUNCATE)), waiting up to `waitMs` for the readers and
    // the writer of other connections; 0, or an error code (SQLITE_BUSY when
    // they did not end in time) with errorText.
    int checkpoint(int waitMs);
    // Transactions open on this connection, outermost first.
    std::vector<DBtran*>& openTransactions() { return m_open; }
    // Generation of the database setting this connection was opened for.
    uint64_t generation = 0;

private:
    bool onlyCommentsFollow(const char* tail);
    // The pager's count of the commits it knows of; false on error.
    bool pagerDataVersion(unsigned int* version);
    // Steps one of the connection's own statements once, prepared on its
    // first run (the connection finalizes it with the others): SQLITE_ROW
    // with the first column in `value`, SQLITE_DONE, or an error code.
    int runOwn(sqlite3_stmt*& stmt, const char* sql, long long* value = nullptr);

    std::string m_path;
    sqlite3* m_db = nullptr;
    std::string m_error;
    struct Cached {
        sqlite3_stmt* stmt;
        bool inUse;
    };
    std::unordered_map<std::string, Cached> m_statements;
    // The cached statements handed out, so that release() finds each without its text.
    std::vector<std::pair<sqlite3_stmt*, Cached*>> m_lent;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_schemaVersion = nullptr;
    std::vector<DBtran*> m_open;
    int m_borrowed = 0;
    long long m_rollbacks = 0;
    long long m_hookedChanges = 0;         // rows the update hook reported
    long long m_watchedChanges = 0;        // of those, rows of watched tables
    unsigned int m_ownCommitVersions = 0;  // what commit() added to the pager's data version
    uint64_t m_serial;                     // unique in the process, so stamps of two connections differ
};
