#include "platform/event/EvAlert.h"

#include <mutex>

namespace {
std::recursive_mutex& alertSection() {
    static std::recursive_mutex section;
    return section;
}
}  // namespace

void ANenterCriticalSection() { alertSection().lock(); }
void ANleaveCriticalSection() { alertSection().unlock(); }

EvAlert::EvAlert() { ANenterCriticalSection(); }
EvAlert::~EvAlert() { ANleaveCriticalSection(); }
