#pragma once
// The log lines of appmgr-host serve about refused and closed connections,
// counted so that a flood cannot fill the log: the first of a reason is
// logged at once, then at most one line per interval says how many came
// ("Refused 56825 connections in the last 10 s: ...").

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <utility>

class ServeRefusals {
public:
    explicit ServeRefusals(int intervalMs);
    // `what` is "Refused" or "Closed".
    void note(const char* what, const std::string& reason);
    // Logs the counts whose interval has passed.
    void flushDue();
    // Logs every pending count, before the host exits.
    void flushAll();

private:
    using Clock = std::chrono::steady_clock;
    struct Count {
        unsigned long long pending = 0;
        Clock::time_point logged;
        bool ever = false;
    };
    using Key = std::pair<std::string, std::string>;  // what, reason
    void flush(bool whateverTheInterval);
    void log(const Key& key, Count& count, Clock::time_point now);

    const Clock::duration m_interval;
    std::mutex m_mutex;
    std::map<Key, Count> m_counts;
};
