#include "platform/thread/KzSemaphore.h"

#include "platform/thread/KzSemaphoreH.h"

#include <new>

void KzSemaphoreH::wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cond.wait(lock, [this] { return m_count > 0; });
    --m_count;
}

void KzSemaphoreH::release(int n) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_count += n;
    }
    m_cond.notify_all();
}

KzSemaphore::KzSemaphore(int count) : m_handle(new (std::nothrow) KzSemaphoreH(count)) {
    if (!m_handle) throw "Not enough memory to initialize KzSemaphore";
}

KzSemaphore::~KzSemaphore() { delete m_handle; }

void KzSemaphore::wait() { m_handle->wait(); }
void KzSemaphore::release(int n) { m_handle->release(n); }
