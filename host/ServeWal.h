#pragma once
// Keeps the write-ahead log of the database appmgr-host serve answers on
// small. SQLite's own checkpoint after a commit copies only the part of the
// log that no reader still uses, and the log restarts only when no reader
// uses it at all: under steady load it grows without end. A thread of its own
// empties it (wal_checkpoint(TRUNCATE)) when no request was answered for a
// tick, and when it has grown past kServeWalBound; if the host's own readers
// and writers, coming one after another, keep that checkpoint from finding
// the log unused in time, the host's requests pause (those being answered
// end first) while it is emptied. The stop empties it once more.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

constexpr long long kServeWalBound = 8ll << 20;
// How often the log's size is looked at.
constexpr int kServeWalCheckMs = 100;
// How long a checkpoint waits for readers and a writer: when the host is
// quiet, past the bound, and with the host's requests paused (which waits as
// long again for the answers being written).
constexpr int kServeWalQuietWaitMs = 100;
constexpr int kServeWalTryWaitMs = 200;
constexpr int kServeWalBoundWaitMs = 1000;
// How often the checkpoint with the host's requests paused is tried.
constexpr int kServeWalPausedTries = 5;

class ServeHolders;

class ServeWal {
public:
    // The log watched is the one SQLite keeps for `databasePath`: beside the
    // file's name with its symbolic links resolved.
    ServeWal(const std::string& databasePath, ServeHolders& holders, int tickMs);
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
    // Empties the log; past the bound, with the host's requests paused when
    // they keep it from the log.
    void empty(bool quiet);

    const std::string m_wal;
    ServeHolders& m_holders;
    const int m_tickMs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};
