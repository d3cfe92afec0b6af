#pragma once
// Keeps the write-ahead log of the database appmgr-host serve answers on
// small. SQLite's own checkpoint after a commit copies only the part of the
// log that no reader still uses, and the log restarts only when no reader
// uses it at all: under steady load it grows without end. A thread of its own
// empties it (wal_checkpoint(TRUNCATE), which waits a moment for the readers
// and holds off writers meanwhile) when it has grown past kServeWalBound, and
// when no request was answered for a tick; the stop empties it once more.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

constexpr long long kServeWalBound = 8ll << 20;
// How often the log's size is looked at.
constexpr int kServeWalCheckMs = 100;
// How long a checkpoint waits for readers and a writer: past the bound, and
// when the host is quiet.
constexpr int kServeWalBoundWaitMs = 1000;
constexpr int kServeWalQuietWaitMs = 100;

class ServeWal {
public:
    // `answered` counts the requests answered so far.
    ServeWal(const std::string& databasePath, std::function<unsigned long long()> answered, int tickMs);
    ~ServeWal();
    ServeWal(const ServeWal&) = delete;
    ServeWal& operator=(const ServeWal&) = delete;

    // Ends the thread; then empties the log on the caller's connection,
    // waiting up to `waitMs`. False with `error` when it could not.
    bool stop(int waitMs, std::string& error);

private:
    using Clock = std::chrono::steady_clock;
    void run();
    long long walBytes() const;

    const std::string m_wal;
    const std::function<unsigned long long()> m_answered;
    const int m_tickMs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};
