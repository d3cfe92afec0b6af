#include "platform/thread/KzNamedMutex.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/interprocess/sync/named_recursive_mutex.hpp>

namespace bip = boost::interprocess;

namespace {
// Shared-memory object names may not hold '/'.
std::string systemName(const std::string& name) {
    std::string out = "kz_mutex_";
    for (char c : name) out += (c == '/' || c == '\\') ? '_' : c;
    return out;
}
}  // namespace

struct KzNamedMutex::Impl {
    explicit Impl(const std::string& name) : mutex(bip::open_or_create, systemName(name).c_str()) {}
    bip::named_recursive_mutex mutex;
};

KzNamedMutex::KzNamedMutex(const std::string& name) : m_impl(std::make_unique<Impl>(name)) {}
KzNamedMutex::~KzNamedMutex() = default;

void KzNamedMutex::lock() {
    m_impl->mutex.lock();
    ++m_lockCount;
}

bool KzNamedMutex::lock(long milliseconds) {
    auto until = boost::posix_time::microsec_clock::universal_time() + boost::posix_time::milliseconds(milliseconds);
    if (!m_impl->mutex.timed_lock(until)) return false;
    ++m_lockCount;
    return true;
}

void KzNamedMutex::unlock() {
    --m_lockCount;
    m_impl->mutex.unlock();
}
