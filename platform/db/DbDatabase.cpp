/*
 * Lends each thread its own connection to the server database and keeps idle ones in a shared pool
 * for reuse. A thread's first request takes a pooled connection or opens one, and the thread's end
 * or an explicit release returns it. A generation number, raised whenever the path is set or the
 * connections are closed, marks older connections so that they are closed, not reused, once idle.
 * The pool and settings are shared under one mutex; the borrowed connection itself is used without
 * it.
 */
#include "platform/db/DbDatabase.h"

#include "platform/db/DbConnection.h"
#include "platform/log/EvDebug.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr size_t kIdleConnections = 8;

struct Settings {
    std::mutex mutex;
    std::string path;
    std::atomic<uint64_t> generation{0};  // changed under the mutex, read without it
    void (*setup)(sqlite3*) = nullptr;
    std::vector<std::unique_ptr<DbConnection>> idle;
};

// Never deleted, so a thread that ends during process shutdown can still give its connection back.
Settings& settings() {
    static Settings* s = new Settings;
    return *s;
}

std::unique_ptr<DbConnection> takeConnection(std::string* error) {
    Settings& s = settings();
    std::string path;
    uint64_t generation;
    void (*setup)(sqlite3*);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Pooled connections need no generation check: whoever raises the generation empties the
        // pool under the same lock, and giveBack() admits only current ones.
        if (!s.idle.empty()) {
            std::unique_ptr<DbConnection> connection = std::move(s.idle.back());
            s.idle.pop_back();
            return connection;
        }
        // Copied together under the lock, so that the slow opening runs outside it. If the path
        // changes meanwhile, the connection carries the old generation and is replaced at a later
        // request.
        path = s.path;
        generation = s.generation;
        setup = s.setup;
    }
    if (path.empty()) {
        *error = "no server database is open";
        return nullptr;
    }
    auto connection = std::make_unique<DbConnection>(path, false);
    if (!connection->ok()) {
        *error = connection->errorText();
        return nullptr;
    }
    connection->generation = generation;
    // Runs once per opened connection; one from the pool has had it already.
    if (setup) setup(connection->handle());
    return connection;
}

void giveBack(std::unique_ptr<DbConnection> connection) {
    if (!connection) return;
    if (!connection->idle()) {
        // Some object still reads through it: closing it would pull the rows away.
        EvDebug::Error("DB", "thread ends with a cursor or transaction open; its connection stays open");
        // Given up on purpose without closing, so that the object still reading through it keeps a
        // valid connection.
        connection.release();
        return;
    }
    Settings& s = settings();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A connection of an older generation, or one too many for the pool, is closed when the
    // parameter goes, after the lock is released.
    if (connection->generation == s.generation && s.idle.size() < kIdleConnections)
        s.idle.push_back(std::move(connection));
}

struct ThreadConnection {
    std::unique_ptr<DbConnection> connection;
    ~ThreadConnection() { giveBack(std::move(connection)); }
};

thread_local ThreadConnection t_connection;

uint64_t currentGeneration() { return settings().generation.load(std::memory_order_acquire); }

}  // namespace

void DbDatabase::setPath(const std::string& path) {
    Settings& s = settings();
    // Declared before the lock and so destroyed after it: the old connections close without
    // holding up other threads.
    std::vector<std::unique_ptr<DbConnection>> dropped;
    std::lock_guard<std::mutex> lock(s.mutex);
    s.path = path;
    ++s.generation;
    dropped.swap(s.idle);
}

std::string DbDatabase::path() {
    Settings& s = settings();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.path;
}

// Applies to connections opened from now on; those already open are not set up again.
void DbDatabase::setConnectionSetup(void (*setup)(sqlite3*)) {
    Settings& s = settings();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.setup = setup;
}

DbConnection* DbDatabase::threadConnection(std::string* error) {
    std::unique_ptr<DbConnection>& connection = t_connection.connection;
    // A connection to a previous file goes once nothing uses it any more.
    if (connection && connection->generation != currentGeneration() && connection->idle()) connection.reset();
    if (!connection) connection = takeConnection(error);
    return connection.get();
}

void DbDatabase::releaseThreadConnection() { giveBack(std::move(t_connection.connection)); }

void DbDatabase::closeConnections() {
    Settings& s = settings();
    std::vector<std::unique_ptr<DbConnection>> dropped;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Other threads' connections cannot be touched from here; the new generation makes them
        // close at their next request or return. The path stays, so later requests open afresh.
        ++s.generation;
        dropped.swap(s.idle);
    }
    std::unique_ptr<DbConnection>& own = t_connection.connection;
    if (own && own->idle()) own.reset();
}

bool DbDatabase::threadHoldsSnapshot() {
    // Looks only at a connection the thread already has and never opens one to find out.
    const std::unique_ptr<DbConnection>& own = t_connection.connection;
    return own && own->holdsSnapshot();
}

int DbDatabase::checkpoint(int waitMs, std::string* error) {
    DbConnection* connection = threadConnection(error);
    if (!connection) return -1;
    const int rc = connection->checkpoint(waitMs);
    if (rc != 0) *error = connection->errorText();
    return rc;
}
