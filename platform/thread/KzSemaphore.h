#pragma once
// Counting semaphores: KzSemaphore over a handle, and KZSimpleDBSem, which
// guards the one-time set-up of row descriptions.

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

class KzSemaphore {
public:
    explicit KzSemaphore(int count);
    ~KzSemaphore();
    KzSemaphore(const KzSemaphore&) = delete;
    KzSemaphore& operator=(const KzSemaphore&) = delete;

    void wait() { m_handle->wait(); }
    void release(int n) { m_handle->release(n); }

private:
    KzSemaphoreH* m_handle;
};

class KZSimpleDBSem {
public:
    explicit KZSimpleDBSem(int count) : m_sem(new KzSemaphore(count)) {}
    ~KZSimpleDBSem() { delete m_sem; }
    KZSimpleDBSem(const KZSimpleDBSem&) = delete;
    KZSimpleDBSem& operator=(const KZSimpleDBSem&) = delete;

    void wait() { m_sem->wait(); }
    // Releases one unit, whatever the argument.
    void release(int) { m_sem->release(1); }

private:
    KzSemaphore* m_sem;
};
