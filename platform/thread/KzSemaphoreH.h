#pragma once
// The counting semaphore behind KzSemaphore.

#include <condition_variable>
#include <mutex>

class KzSemaphoreH {
public:
    explicit KzSemaphoreH(int count) : m_count(count) {}
    void wait();
    void release(int n);

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    int m_count;
};
