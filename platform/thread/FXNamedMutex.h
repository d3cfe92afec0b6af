#pragma once
// Named mutex with an owner record and timed attempts.

#include "platform/thread/FXLockableResource.h"
#include "platform/thread/KzNamedMutex.h"

#include <string>

class FXNamedMutex : public FXLockableResource {
public:
    explicit FXNamedMutex(const std::string& name) : m_mutex(name) {}

    // One attempt of at most 1 ms.
    bool TryLock() override { return TryLockFor(1); }
    void Lock() override {
        m_mutex.lock();
        SetLockOwner();
    }
    // The owner is cleared only when the outermost level is released.
    void Unlock() override {
        if (m_mutex.getLockCnt() == 1) ClearLockOwner();
        m_mutex.unlock();
    }

    bool TryLockFor(long milliseconds) override {
        if (!m_mutex.lock(milliseconds)) return false;
        SetLockOwner();
        return true;
    }

    const KzNamedMutex& mutex() const { return m_mutex; }

private:
    KzNamedMutex m_mutex;
};
