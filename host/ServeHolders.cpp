#include "host/ServeHolders.h"

#include "host/ServeRefusals.h"
#include "host/ServeRequest.h"

#include <sys/socket.h>

#include <chrono>

ServeHolders::ServeHolders(int slots, ServeRefusals& refusals) : m_slots(slots), m_refusals(refusals) {}

bool ServeHolders::admit(int fd) {
    std::lock_guard<std::mutex> lock(m_mutex);
    int taken = 0;
    auto idlest = m_holders.end();
    for (auto at = m_holders.begin(); at != m_holders.end(); ++at) {
        if (at->second.away) continue;
        ++taken;
        if (!at->second.answering && (idlest == m_holders.end() || at->second.since < idlest->second.since))
            idlest = at;
    }
    if (taken >= m_slots) {
        if (idlest == m_holders.end()) return false;
        const std::string reason = "its slot went to a new connection: it had gone longest without a request";
        refuseWithoutWaiting(idlest->first, reason);
        ::shutdown(idlest->first, SHUT_RD);
        idlest->second.away = true;
        m_refusals.note("Closed", reason);
    }
    m_holders[fd] = Slot{Clock::now()};
    return true;
}

bool ServeHolders::beginAnswer(int fd) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_paused; });
    Slot& slot = m_holders[fd];
    slot.answering = !slot.away && !m_draining;
    return slot.answering;
}

void ServeHolders::endAnswer(int fd) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Slot& slot = m_holders[fd];
    slot.answering = false;
    slot.since = Clock::now();
    m_answered.fetch_add(1, std::memory_order_relaxed);
    m_changed.notify_all();
}

bool ServeHolders::turnedAway(int fd) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_holders[fd].away;
}

void ServeHolders::leave(int fd) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holders.erase(fd);
    m_changed.notify_all();
}

bool ServeHolders::drain(int waitMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_draining = true;
    const bool answered =
        m_changed.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return !anyAnswering(); });
    for (const auto& holder : m_holders)
        if (!holder.second.answering) ::shutdown(holder.first, SHUT_RD);
    const bool left = m_changed.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return m_holders.empty(); });
    return answered && left;
}

bool ServeHolders::pauseAnswers(int waitMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_paused = true;
    return m_changed.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return !anyAnswering(); });
}

void ServeHolders::resumeAnswers() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paused = false;
    }
    m_changed.notify_all();
}

bool ServeHolders::anyAnswering() const {
    for (const auto& holder : m_holders)
        if (holder.second.answering) return true;
    return false;
}
