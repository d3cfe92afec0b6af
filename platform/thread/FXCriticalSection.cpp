#include "platform/thread/FXCriticalSection.h"

#include "platform/log/EvDebug.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/interprocess/sync/interprocess_recursive_mutex.hpp>

struct FXCriticalSection::Mutex {
    boost::interprocess::interprocess_recursive_mutex mutex;
};

FXCriticalSection::FXCriticalSection() : m_mutex(std::make_unique<Mutex>()) {}
FXCriticalSection::~FXCriticalSection() = default;

bool FXCriticalSection::TryLock() {
    if (!m_mutex->mutex.try_lock()) return false;
    SetLockOwner();
    return true;
}

bool FXCriticalSection::TryLockFor(long milliseconds) {
    auto until = boost::posix_time::microsec_clock::universal_time() + boost::posix_time::milliseconds(milliseconds);
    if (!m_mutex->mutex.timed_lock(until)) return false;
    SetLockOwner();
    return true;
}

void FXCriticalSection::Lock() {
    try {
        m_mutex->mutex.lock();
    } catch (const std::exception& e) {
        EvDebug::Error("FXCriticalSection", "lock failed: %s", e.what());
        throw FXLockError(std::string("critical section lock failed: ") + e.what());
    }
    SetLockOwner();
}

void FXCriticalSection::Unlock() {
    ClearLockOwner();
    m_mutex->mutex.unlock();
}
