#pragma once
// Recursive mutex with an owner record. Lock() never returns unlocked: when the
// mutex reports an error it logs and throws FXLockError, so the caller cannot
// run its guarded section without the lock.

#include "platform/thread/FXLockableResource.h"

#include <memory>
#include <stdexcept>

class FXLockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FXCriticalSection : public FXLockableResource {
public:
    FXCriticalSection();
    ~FXCriticalSection() override;

    bool TryLock() override;
    void Lock() override;
    void Unlock() override;

    bool TryLockFor(long milliseconds) override;

private:
    struct Mutex;
    std::unique_ptr<Mutex> m_mutex;
};
