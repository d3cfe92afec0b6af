#include "host/ServeRefusals.h"

#include "platform/log/EvDebug.h"

ServeRefusals::ServeRefusals(int intervalMs) : m_interval(std::chrono::milliseconds(intervalMs)) {}

void ServeRefusals::note(const char* what, const std::string& reason) {
    const Clock::time_point now = Clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    const Key key(what, reason);
    Count& count = m_counts[key];
    ++count.pending;
    if (!count.ever || now - count.logged >= m_interval) log(key, count, now);
}

void ServeRefusals::flushDue() { flush(false); }

void ServeRefusals::flushAll() { flush(true); }

void ServeRefusals::flush(bool whateverTheInterval) {
    const Clock::time_point now = Clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& [key, count] : m_counts)
        if (count.pending && (whateverTheInterval || now - count.logged >= m_interval)) log(key, count, now);
}

void ServeRefusals::log(const Key& key, Count& count, Clock::time_point now) {
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(m_interval).count();
    EvDebug::Error("appmgr-host serve", "%s %llu connection%s in the last %lld s: %s", key.first.c_str(), count.pending,
                   count.pending == 1 ? "" : "s", seconds > 0 ? seconds : 1, key.second.c_str());
    count.pending = 0;
    count.logged = now;
    count.ever = true;
}
