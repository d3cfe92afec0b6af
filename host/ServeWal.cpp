/*
 * Runs a thread that looks at the log file's size at a fixed interval and has the log checkpointed
 * when it has reached the bound or the host is quiet. Quiet means that the count of answered
 * requests did not change between two tick checks. stop() ends the thread and does the last
 * checkpoint; it may be called once, and the destructor calls it if nothing else has.
 */
#include "host/ServeWal.h"

#include "host/DatabaseFile.h"
#include "host/ServeHolders.h"
#include "platform/db/DbDatabase.h"
#include "platform/log/EvDebug.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <chrono>

namespace {

constexpr char kTag[] = "appmgr-host serve";

}  // namespace

// m_thread is declared last, so the other members are ready when run() starts.
ServeWal::ServeWal(const std::string& databasePath, ServeHolders& holders, int tickMs)
    : m_wal(resolvedDatabasePath(databasePath) + "-wal"),
      m_holders(holders),
      m_tickMs(tickMs),
      m_thread([this] { run(); }) {}

ServeWal::~ServeWal() {
    if (m_thread.joinable()) {
        std::string ignored;
        stop(0, ignored);
    }
}

long long ServeWal::walBytes() const {
    // A log that is not there counts as 0 bytes, which run() skips.
    struct stat status {};
    return ::stat(m_wal.c_str(), &status) == 0 ? static_cast<long long>(status.st_size) : 0;
}

void ServeWal::run() {
    unsigned long long seen = m_holders.answered();
    Clock::time_point quietCheck = Clock::now() + std::chrono::milliseconds(m_tickMs);
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_wake.wait_for(lock, std::chrono::milliseconds(kServeWalCheckMs), [this] { return m_stopping; })) {
        const long long bytes = walBytes();
        bool quiet = false;
        if (Clock::now() >= quietCheck) {
            const unsigned long long answered = m_holders.answered();
            quiet = answered == seen;
            seen = answered;
            quietCheck = Clock::now() + std::chrono::milliseconds(m_tickMs);
        }
        if (bytes == 0 || (!quiet && bytes < kServeWalBound)) continue;
        // Unlocked, so that stop() can set its flag while a checkpoint waits.
        lock.unlock();
        empty(quiet);
        lock.lock();
    }
    lock.unlock();
    DbDatabase::releaseThreadConnection();
}

void ServeWal::empty(bool quiet) {
    std::string error;
    int rc = DbDatabase::checkpoint(quiet ? kServeWalQuietWaitMs : kServeWalTryWaitMs, &error);
    // With the waits of all tries used up this takes about 5 * (1000 + 1000) ms = 10 s.
    // resumeAnswers() is called once, after the last try.
    if (rc == SQLITE_BUSY && !quiet) {
        // Paused, the host's requests cannot grow the log: it is tried again
        // while the answers being written take long to end.
        for (int attempt = 0; rc == SQLITE_BUSY && attempt < kServeWalPausedTries; ++attempt) {
            m_holders.pauseAnswers(kServeWalBoundWaitMs);
            rc = DbDatabase::checkpoint(kServeWalBoundWaitMs, &error);
        }
        m_holders.resumeAnswers();
    }
    // Busy: readers or a writer of another process did not end in time; it is tried again.
    if (rc != 0 && rc != SQLITE_BUSY) EvDebug::Error(kTag, "cannot empty the write-ahead log: %s", error.c_str());
}

bool ServeWal::stop(int waitMs, std::string& error) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // Joined first, so the thread's own checkpoint is over before the last one starts.
    m_thread.join();
    return DbDatabase::checkpoint(waitMs, &error) == 0;
}
