#pragma once
// Counting semaphores: KzSemaphore over a handle, and KZSimpleDBSem, which
// guards the one-time set-up of row descriptions.

class KzSemaphoreH;

class KzSemaphore {
public:
    explicit KzSemaphore(int count);
    ~KzSemaphore();
    KzSemaphore(const KzSemaphore&) = delete;
    KzSemaphore& operator=(const KzSemaphore&) = delete;

    void wait();
    void release(int n);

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
