#include "platform/thread/KzThreadPool.h"

#include <algorithm>
#include <chrono>

#include <pthread.h>

KzThreadPool::~KzThreadPool() { waitForAllThreads(true, true, true, -1); }

int KzThreadPool::initThreadPool(const std::string& name, unsigned long idleMs, unsigned long minThreads,
                                 unsigned int maxThreads, unsigned int queueLimit) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_started || maxThreads == 0) return -1;
    m_name = name.substr(0, 15);
    m_idleMs = idleMs;
    m_minThreads = minThreads;
    m_maxThreads = maxThreads;
    m_queueLimit = queueLimit;
    m_started = true;
    m_stopping = false;
    return 0;
}

int KzThreadPool::doWork(WorkFunction function, void* argument) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_started || m_stopping || !function) return -1;
    if (m_queueLimit != 0 && m_queue.size() >= m_queueLimit) return -1;
    m_queue.emplace_back(function, argument);
    joinRetired();
    if (m_waiting < m_queue.size() && m_threads < m_maxThreads) {
        ++m_threads;
        m_workers.emplace_back(&KzThreadPool::work, this);
    }
    m_workArrived.notify_one();
    return 0;
}

void KzThreadPool::work() {
    pthread_setname_np(pthread_self(), m_name.c_str());
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        ++m_waiting;
        auto ready = [this] { return !m_queue.empty() || m_stopping; };
        bool arrived = true;
        if (m_idleMs == 0)
            m_workArrived.wait(lock, ready);
        else
            arrived = m_workArrived.wait_for(lock, std::chrono::milliseconds(m_idleMs), ready);
        --m_waiting;
        if (m_queue.empty() && m_stopping) break;
        if (m_queue.empty() && !arrived && m_threads > m_minThreads) {
            // Joined by the next thread that retires or the next work item.
            joinRetired();
            m_retired.push_back(std::this_thread::get_id());
            break;
        }
        if (m_queue.empty()) continue;
        auto [function, argument] = m_queue.front();
        m_queue.pop_front();
        ++m_running;
        lock.unlock();
        function(argument);
        lock.lock();
        --m_running;
        m_workDone.notify_all();
    }
    --m_threads;
    m_workDone.notify_all();
}

int KzThreadPool::waitForAllThreads(bool waitForQueued, bool stop, bool join, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto done = [&] { return waitForQueued ? idle() : m_running == 0; };
    bool finished = true;
    if (timeoutMs < 0)
        m_workDone.wait(lock, done);
    else
        finished = m_workDone.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
    if (stop) {
        m_stopping = true;
        m_workArrived.notify_all();
    }
    if (join && stop) {
        lock.unlock();
        joinThreads();
        lock.lock();
        m_started = false;
    }
    return finished ? 0 : 1;
}

void KzThreadPool::joinRetired() {
    for (const std::thread::id retired : m_retired) {
        const auto worker = std::find_if(m_workers.begin(), m_workers.end(),
                                         [&](const std::thread& thread) { return thread.get_id() == retired; });
        worker->join();
        m_workers.erase(worker);
    }
    m_retired.clear();
}

void KzThreadPool::joinThreads() {
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        workers.swap(m_workers);
        m_retired.clear();
    }
    for (std::thread& worker : workers)
        if (worker.joinable()) worker.join();
}
