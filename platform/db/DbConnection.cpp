/*
 * Runs SQL on one SQLite connection and hands the rows back through one result interface. A query
 * goes through prepare() and bind() into a result that steps the statement as it is read and hands
 * it back to the statement cache when destroyed; execute() makes the same trip in one call. Other
 * results serve rows held in memory or reshape those of another result. Row and rollback hooks
 * feed counters that readStamp() joins with SQLite's own version numbers, and commit() keeps its
 * own effect out of them. Most failures pass through fail(), which leaves the text for
 * errorText().
 */
#include "platform/db/DbConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <thread>

namespace {

constexpr int kBusyTimeoutMs = 30000;
constexpr size_t kCachedStatements = 256;

// A checkpoint's wait for the locks that other connections hold, up to the
// milliseconds `limitMs` carries, trying again after a short sleep. The busy
// timeout that writers wait with sleeps up to 100 ms between tries: with it,
// the checkpoint, which needs the write lock too, loses that lock under
// steady load to the writers that keep coming, and starves.
int waitForLock(void* limitMs, int tries) {
    using Clock = std::chrono::steady_clock;
    // SQLite passes only the limit and the try count, so the start of the wait is kept here; try 0
    // marks a new wait and sets it again.
    thread_local Clock::time_point since;
    const Clock::time_point now = Clock::now();
    if (tries == 0) since = now;
    if (now - since >= std::chrono::milliseconds(reinterpret_cast<intptr_t>(limitMs))) return 0;
    // The first ten tries sleep at least 0.1 ms each, so a short lock is caught early; later tries
    // sleep 1 ms.
    std::this_thread::sleep_for(std::chrono::microseconds(tries < 10 ? 100 : 1000));
    return 1;
}

// Borrows its statement until destroyed, and its destructor calls release(), so it must not
// outlive the connection.
class DbStatementResult : public DbResult {
public:
    DbStatementResult(DbConnection& connection, sqlite3_stmt* stmt) : m_connection(connection), m_stmt(stmt) {}
    ~DbStatementResult() override { m_connection.release(m_stmt); }

    int next() override {
        // Stepping a finished statement again would make SQLite start it over and return its rows
        // a second time. After an error, too, further calls answer 100; the text stays in m_error.
        if (m_done) return 100;
        int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) return 0;
        m_done = true;
        if (rc == SQLITE_DONE) return 100;
        // Copied at once, because the next call on the connection can replace SQLite's message.
        m_error = sqlite3_errmsg(sqlite3_db_handle(m_stmt));
        return rc;
    }
    int columnCount() const override { return sqlite3_column_count(m_stmt); }
    bool isNull(int c) const override { return sqlite3_column_type(m_stmt, c) == SQLITE_NULL; }
    long long int64At(int c) const override { return sqlite3_column_int64(m_stmt, c); }
    double realAt(int c) const override { return sqlite3_column_double(m_stmt, c); }
    const char* textAt(int c) const override { return reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c)); }
    DbValue valueAt(int c) const override {
        switch (sqlite3_column_type(m_stmt, c)) {
        case SQLITE_NULL: return DbValue();
        case SQLITE_INTEGER: return DbValue(static_cast<long long>(sqlite3_column_int64(m_stmt, c)));
        case SQLITE_FLOAT: return DbValue(sqlite3_column_double(m_stmt, c));
        // Texts and blobs both end here; the byte count is passed along so that a zero byte inside
        // does not cut the value short.
        default: return DbValue(std::string(textAt(c), sqlite3_column_bytes(m_stmt, c)));
        }
    }
    const std::string& errorText() const override { return m_error; }

private:
    DbConnection& m_connection;
    sqlite3_stmt* m_stmt;
    bool m_done = false;
    std::string m_error;
};

// A static inside a function is built on first use, so DbWatchedTables objects of other source
// files can register while the library loads, in whatever order they are constructed.
std::vector<const char*>& watchedTables() {
    static std::vector<const char*> names;
    return names;
}

}  // namespace

// Only the pointers are stored, so the names must live as long as the process, as string literals
// do. The list has no lock: register before connections begin to report row changes.
DbWatchedTables::DbWatchedTables(std::initializer_list<const char*> names) {
    watchedTables().insert(watchedTables().end(), names);
}

// Null without a current row or for a column out of range; the readers below turn that into NULL,
// 0 or an empty DbValue instead of failing.
const DbValue* DbRowResult::at(int column) const {
    return m_current && column >= 0 && static_cast<size_t>(column) < m_current->size() ? &(*m_current)[column]
                                                                                       : nullptr;
}

int DbRowResult::columnCount() const { return m_current ? static_cast<int>(m_current->size()) : 0; }
bool DbRowResult::isNull(int c) const {
    const DbValue* v = at(c);
    return !v || v->isNull();
}
long long DbRowResult::int64At(int c) const {
    const DbValue* v = at(c);
    return v ? v->asInt64() : 0;
}
double DbRowResult::realAt(int c) const {
    const DbValue* v = at(c);
    return v ? v->asReal() : 0;
}
const char* DbRowResult::textAt(int c) const {
    const DbValue* v = at(c);
    if (!v || v->isNull()) return nullptr;
    if (const std::string* text = v->text()) return text->c_str();
    // A value that is not text is converted into the one buffer of this result, so the pointer
    // holds only until the next such conversion: textAt(0) on the number 5 is overwritten by
    // textAt(1) on the number 7.
    m_text = v->asText();
    return m_text.c_str();
}
DbValue DbRowResult::valueAt(int c) const {
    const DbValue* v = at(c);
    return v ? *v : DbValue();
}

// m_next is the index of the row to come, so the current row is the one before it.
int DbRowsResult::next() {
    m_current = nullptr;
    if (m_next >= m_rows.size()) return 100;
    m_current = &m_rows[m_next++];
    return 0;
}

bool DbRowsResult::takeText(std::string& text) {
    // Only a first column that is text can be moved out. Otherwise m_next stays where it is and
    // next() still delivers the row.
    std::string* own = m_next < m_rows.size() && !m_rows[m_next].empty() ? m_rows[m_next].front().text() : nullptr;
    if (!own) return false;
    // The row taken has lost its text, so it never becomes the current row.
    m_current = nullptr;
    ++m_next;
    text = std::move(*own);
    return true;
}

// Before the first row, the column count of the first.
int DbRowsResult::columnCount() const {
    if (m_rows.empty()) return 0;
    // After three rows were read m_next is 3 and the row at index 2 is counted; past the end, the
    // last row still answers.
    return static_cast<int>(m_rows[m_next ? m_next - 1 : 0].size());
}

// Reads on past the rows the shape leaves out, so one call may consume many source rows. The end
// and errors of the source are passed on with their status, and m_current then stays null.
int DbShapedResult::next() {
    m_current = nullptr;
    for (;;) {
        int status = m_source->next();
        if (status != 0) {
            if (status != 100) m_error = m_source->errorText();
            return status;
        }
        bool keep = true;
        if (!m_shape) {
            m_row.resize(static_cast<size_t>(m_source->columnCount()));
            for (size_t c = 0; c < m_row.size(); ++c) m_row[c] = m_source->valueAt(static_cast<int>(c));
        } else if ((status = m_shape(*m_source, &m_row, &keep, &m_error)) != 0) {
            return status;
        }
        if (keep) {
            m_current = &m_row;
            return 0;
        }
    }
}

void DbConnection::configureSqlite() {
    // Only before SQLite starts; later it answers SQLITE_MISUSE and keeps its settings.
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)configured;
}

DbConnection::DbConnection(const std::string& path, bool create) : m_path(path) {
    configureSqlite();
    // Counting starts at 1, so a default DbReadStamp, with connection 0, equals no stamp that was
    // really read.
    static std::atomic<uint64_t> serials{0};
    m_serial = ++serials;
    // A connection serves one thread at a time (DbDatabase hands each thread its
    // own), so SQLite takes no lock of the connection on each call: a column read
    // is one call, and a list reads many.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    // SQLite can hand out a handle even when opening fails: it carries the message and must still
    // be closed. Closing a null one does nothing.
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        m_error = "cannot open database " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return;
    }
    m_db = db;
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    // Fires when a whole transaction rolls back, also when SQLite does so by itself after an
    // error.
    sqlite3_rollback_hook(
        m_db, [](void* self) { static_cast<DbConnection*>(self)->noteRollback(); }, this);
    // Called in the middle of a step, where the callback must not change the database through this
    // connection; it only counts.
    sqlite3_update_hook(
        m_db,
        [](void* self, int, const char*, const char* table, sqlite3_int64) {
            static_cast<DbConnection*>(self)->noteRowChange(table);
        },
        this);
    // With plain result codes, the comparison with SQLITE_BUSY in checkpoint() also catches the
    // finer busy reasons.
    sqlite3_extended_result_codes(m_db, 0);
    // SQLite opens files lazily, so a file that is no database is first noticed here. The handle
    // is then closed and ok() answers false.
    if (execScript("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL;") != 0) {
        std::string error = m_error;
        sqlite3_close(m_db);
        m_db = nullptr;
        m_error = "cannot set up database " + path + ": " + error;
    }
}

DbConnection::~DbConnection() {
    // The loop after this one finds what the cache does not hold, such as the statements for
    // BEGIN, COMMIT and the schema version. It asks for the first statement each time, because the
    // previous one is gone.
    for (auto& entry : m_statements) sqlite3_finalize(entry.second.stmt);
    // Statements that registered functions keep go with the connection too.
    while (sqlite3_stmt* left = sqlite3_next_stmt(m_db, nullptr)) sqlite3_finalize(left);
    sqlite3_close_v2(m_db);
}

bool DbConnection::holdsSnapshot() const {
    // Autocommit is off exactly while a transaction is open. Without one, a statement stepped but
    // not reset still holds a read transaction.
    if (sqlite3_get_autocommit(m_db) == 0) return true;
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(m_db, nullptr); stmt; stmt = sqlite3_next_stmt(m_db, stmt))
        if (sqlite3_stmt_busy(stmt)) return true;
    return false;
}

int DbConnection::checkpoint(int waitMs) {
    // Another connection's checkpoint (a writer's own after its commit) turns
    // this one away at once, not through the busy handler: it tries again.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(waitMs);
    int rc = SQLITE_BUSY;
    for (;;) {
        // Worked out anew each round, so the waits inside SQLite and the retries share one
        // deadline: with 500 ms given and 200 ms spent, the handler gets 300. Once it reaches 0,
        // one last try runs without waiting.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        sqlite3_busy_handler(m_db, waitForLock,
                             reinterpret_cast<void*>(static_cast<intptr_t>(std::max<long long>(0, left))));
        rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (rc != SQLITE_BUSY || left <= 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A connection has a single busy handler, so the one set above replaced the writers' timeout,
    // which must be put back on success and failure alike.
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    return rc == SQLITE_OK ? 0 : fail(rc);
}

int DbConnection::fail(int code) { return fail(code, sqlite3_errmsg(m_db)); }

int DbConnection::fail(int code, const std::string& text) {
    m_error = text;
    return code;
}

// Whether the rest of an SQL text after its first statement holds no other
// statement (only white space and comments), so that nothing is left unrun.
bool DbConnection::onlyCommentsFollow(const char* tail) {
    while (*tail == ' ' || *tail == '\t' || *tail == '\r' || *tail == '\n' || *tail == ';') ++tail;
    // Saves the second prepare for the usual text that ends with its only statement.
    if (!*tail) return true;
    sqlite3_stmt* next = nullptr;
    // SQLite answers a text of comments alone with SQLITE_OK and a null statement; a real
    // statement or a syntax error makes the result false.
    const int rc = sqlite3_prepare_v2(m_db, tail, -1, &next, nullptr);
    sqlite3_finalize(next);
    return rc == SQLITE_OK && !next;
}

// Answers the idle cached statement, a new one that enters the cache, or, when the same text is
// already in use, an extra one outside it. Each counts in m_borrowed until release().
sqlite3_stmt* DbConnection::prepare(const std::string& sql) {
    auto found = m_statements.find(sql);
    if (found == m_statements.end() && m_statements.size() >= kCachedStatements) {
        // Texts that never repeat would fill the cache: start it afresh.
        for (auto it = m_statements.begin(); it != m_statements.end();) {
            // Statements in use are still stepped by a result, and m_lent points to their entries,
            // so they stay: of 256 entries with 3 in use, 3 remain.
            if (it->second.inUse) {
                ++it;
            } else {
                sqlite3_finalize(it->second.stmt);
                it = m_statements.erase(it);
            }
        }
    }
    if (found != m_statements.end() && !found->second.inUse) {
        found->second.inUse = true;
        m_lent.emplace_back(found->second.stmt, &found->second);
        ++m_borrowed;
        return found->second.stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &stmt, &tail) != SQLITE_OK) {
        fail(-1);
        return nullptr;
    }
    if (!stmt) {
        fail(-1, "empty SQL statement");
        return nullptr;
    }
    if (!onlyCommentsFollow(tail)) {
        sqlite3_finalize(stmt);
        fail(-1, "SQL text holds more than one statement");
        return nullptr;
    }
    // The extra statement for a text in use is left out of m_lent, which tells release() to
    // finalize it. Pointers to the map's values stay valid when the map grows.
    if (found == m_statements.end())
        m_lent.emplace_back(stmt, &m_statements.emplace(sql, Cached{stmt, true}).first->second);
    ++m_borrowed;
    return stmt;
}

void DbConnection::release(sqlite3_stmt* stmt) {
    if (!stmt) return;
    --m_borrowed;
    // Searched from the back, as the statement lent last is often the first to return.
    auto lent = std::find_if(m_lent.rbegin(), m_lent.rend(), [stmt](const auto& entry) { return entry.first == stmt; });
    if (lent == m_lent.rend()) {
        sqlite3_finalize(stmt);
        return;
    }
    // The reset ends the statement's read, which would otherwise hold its snapshot; clearing the
    // bindings frees the copied texts and keeps old values out of the next run.
    sqlite3_reset(stmt);
    if (sqlite3_bind_parameter_count(stmt) > 0) sqlite3_clear_bindings(stmt);
    lent->second->inUse = false;
    // A reverse iterator's base lies one element further on, so it is advanced first to erase the
    // entry found.
    m_lent.erase(std::next(lent).base());
}

bool DbConnection::bind(sqlite3_stmt* stmt, const std::vector<DbValue>& params) {
    int expected = sqlite3_bind_parameter_count(stmt);
    // SQLite would silently read a missing parameter as NULL, so too few is an error; surplus
    // values are ignored. With 3 expected, 2 fail and 4 bind the first 3.
    if (static_cast<int>(params.size()) < expected) {
        fail(-1, "statement takes " + std::to_string(expected) + " parameters, " + std::to_string(params.size()) +
                     " given");
        return false;
    }
    for (int i = 0; i < expected; ++i) {
        const DbValue& v = params[i];
        int rc = SQLITE_OK;
        switch (v.kind()) {
        case DbValue::Integer: rc = sqlite3_bind_int64(stmt, i + 1, v.asInt64()); break;
        case DbValue::Real: rc = sqlite3_bind_double(stmt, i + 1, v.asReal()); break;
        case DbValue::Text: {
            std::string text = v.asText();
            // The string ends with this case, so SQLITE_TRANSIENT makes SQLite take its own copy.
            rc = sqlite3_bind_text(stmt, i + 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case DbValue::Null: rc = sqlite3_bind_null(stmt, i + 1); break;
        }
        if (rc != SQLITE_OK) {
            fail(rc);
            return false;
        }
    }
    return true;
}

// Stops at the first statement that fails; those before it keep their effect unless a transaction
// around them is rolled back.
int DbConnection::execScript(const std::string& sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        m_error = message ? message : sqlite3_errmsg(m_db);
        sqlite3_free(message);
        return rc;
    }
    return 0;
}

int DbConnection::execute(const std::string& sql, const std::vector<DbValue>& params) {
    sqlite3_stmt* stmt = prepare(sql);
    if (!stmt) return -1;
    int rc = bind(stmt, params) ? SQLITE_OK : -1;
    if (rc == SQLITE_OK) {
        // Stepped to the end, because a statement that returns rows may finish its work only then.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {}
        // The text is taken before release() resets the statement.
        if (rc != SQLITE_DONE) fail(rc);
    }
    release(stmt);
    return rc == SQLITE_DONE ? 0 : rc;
}

std::unique_ptr<DbResult> DbConnection::query(const std::string& sql, const std::vector<DbValue>& params, int* status) {
    sqlite3_stmt* stmt = prepare(sql);
    if (!stmt) {
        *status = -1;
        return nullptr;
    }
    if (!bind(stmt, params)) {
        release(stmt);
        *status = -1;
        return nullptr;
    }
    *status = 0;
    // Nothing has been stepped yet: `status` covers preparing and binding, while errors of the run
    // show at the result's next().
    return std::make_unique<DbStatementResult>(*this, stmt);
}

long long DbConnection::lastInsertId() const { return sqlite3_last_insert_rowid(m_db); }
int DbConnection::changes() const { return sqlite3_changes(m_db); }

bool DbConnection::pagerDataVersion(unsigned int* version) {
    return sqlite3_file_control(m_db, "main", SQLITE_FCNTL_DATA_VERSION, version) == SQLITE_OK;
}

int DbConnection::runOwn(sqlite3_stmt*& stmt, const char* sql, long long* value) {
    if (!stmt && sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK) return fail(-1);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW && value)
        *value = sqlite3_column_int64(stmt, 0);
    else if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fail(rc);
    // Without this reset the schema query would stay busy and hold its snapshot. The value and the
    // error text are read before it.
    sqlite3_reset(stmt);
    return rc;
}

int DbConnection::begin() {
    const int rc = runOwn(m_begin, "BEGIN IMMEDIATE");
    return rc == SQLITE_DONE ? 0 : rc;
}

int DbConnection::commit() {
    // The pager's count moves only by what this connection does, so between
    // the two readings only by this commit.
    unsigned int before = 0, after = 0;
    const bool counted = pagerDataVersion(&before);
    int rc = runOwn(m_commit, "COMMIT");
    rc = rc == SQLITE_DONE ? 0 : rc;
    // If the count goes from 7 to 8, 1 is added here, and readStamp() gives 8 - 1, the same 7 as
    // before the commit.
    if (rc == 0 && counted && pagerDataVersion(&after)) m_ownCommitVersions += after - before;
    return rc;
}

void DbConnection::noteRowChange(const char* table) {
    ++m_hookedChanges;
    // Compared without regard to case, as SQLite treats table names. The return keeps a table
    // registered twice from counting a row twice.
    for (const char* watched : watchedTables())
        if (sqlite3_stricmp(watched, table) == 0) {
            ++m_watchedChanges;
            return;
        }
}

int DbConnection::readStamp(DbReadStamp* stamp) {
    // One statement of its own (the pragma_* table functions prepare their PRAGMA
    // again on every run): the schema cookie, which sees this connection's
    // uncommitted schema changes and, outside a transaction, makes the pager
    // take note of other connections' commits; the pager's data version then
    // counts every commit it knows of, ours through commit() left out.
    long long schemaVersion = 0;
    // Must run before the pager's version is read, since it is what makes the pager notice other
    // connections' commits.
    const int rc = runOwn(m_schemaVersion, "PRAGMA schema_version", &schemaVersion);
    if (rc == SQLITE_DONE) return fail(rc);
    if (rc != SQLITE_ROW) return rc;
    unsigned int dataVersion = 0;
    if (!pagerDataVersion(&dataVersion)) return fail(-1);
    // Filled only after both reads succeeded, so a failed call leaves the caller's stamp
    // untouched.
    stamp->connection = m_serial;
    stamp->watchedChanges = m_watchedChanges;
    // Rows changed that the update hook did not report.
    stamp->unseenChanges = sqlite3_total_changes64(m_db) - m_hookedChanges;
    stamp->rollbacks = m_rollbacks;
    stamp->dataVersion = static_cast<unsigned int>(dataVersion - m_ownCommitVersions);
    stamp->schemaVersion = schemaVersion;
    return 0;
}
