#pragma once
// A pool of worker threads that run queued work items. Threads start as work
// arrives, up to the pool's maximum; an idle thread above the minimum ends
// after the idle time and is joined soon after. The pool's threads carry its name (cut to the
// system's 15 characters).

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class KzThreadPool {
public:
    using WorkFunction = long (*)(void*);

    KzThreadPool() = default;
    KzThreadPool(const KzThreadPool&) = delete;
    KzThreadPool& operator=(const KzThreadPool&) = delete;
    // Waits for every work item and ends the threads.
    ~KzThreadPool();

    // Names the pool and sets its idle time (ms; 0: threads never end idle), its minimum and maximum
    // number of threads and the most work items that may wait (0: no limit).
    // 0, or -1 when the pool already runs or the maximum is 0.
    int initThreadPool(const std::string& name, unsigned long idleMs, unsigned long minThreads, unsigned int maxThreads,
                       unsigned int queueLimit);
    // Queues `function(argument)`: 0, or -1 when the pool was not started,
    // is stopping or its queue is full.
    int doWork(WorkFunction function, void* argument);
    // Waits until every queued item has run (`waitForQueued`; else only the
    // running ones), then stops taking work (`stop`) and ends the threads
    // (`join`). `timeoutMs` -1 waits as long as it takes: 0, or 1 when the
    // time ran out first.
    int waitForAllThreads(bool waitForQueued, bool stop, bool join, int timeoutMs);

private:
    void work();
    bool idle() const { return m_running == 0 && m_queue.empty(); }
    void joinThreads();
    // Joins the threads that retired idle (their ids in m_retired); with the
    // lock held, which they no longer need.
    void joinRetired();

    std::string m_name;
    unsigned long m_idleMs = 0, m_minThreads = 0;
    unsigned int m_maxThreads = 0, m_queueLimit = 0;
    bool m_started = false, m_stopping = false;
    size_t m_threads = 0, m_waiting = 0, m_running = 0;
    std::deque<std::pair<WorkFunction, void*>> m_queue;
    std::vector<std::thread> m_workers;
    std::vector<std::thread::id> m_retired;
    std::mutex m_mutex;
    std::condition_variable m_workArrived, m_workDone;
};
