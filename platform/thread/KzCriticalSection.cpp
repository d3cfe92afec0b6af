#include "platform/thread/KzCriticalSection.h"

#include <new>

bool KzCriticalSectionH::enter(bool wait) {
    if (wait) {
        m_mutex.lock();
    } else if (!m_mutex.try_lock()) {
        return false;
    }
    ++m_depth;
    return true;
}

void KzCriticalSectionH::leave() {
    --m_depth;
    m_mutex.unlock();
}

KzCriticalSection::KzCriticalSection() : m_handle(new (std::nothrow) KzCriticalSectionH) {
    if (!m_handle) throw "Not enough memory to initialize KzCriticalSection";
}

KzCriticalSection::~KzCriticalSection() {
    delete m_handle;
    m_handle = nullptr;
}
