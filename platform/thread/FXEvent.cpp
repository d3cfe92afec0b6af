#include "platform/thread/FXEvent.h"

#include <chrono>
#include <map>
#include <memory>

FXEvent::FXEvent(int /*flags*/) {}

void FXEvent::Set() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_set = true;
    }
    m_changed.notify_all();
}

void FXEvent::Reset() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_set = false;
}

int FXEvent::WaitForSet(int milliseconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (milliseconds < 0)
        m_changed.wait(lock, [this] { return m_set; });
    else if (!m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_set; }))
        return kTimedOut;
    m_set = false;
    return kSignalled;
}

FXEvent& FXEvent::Named(const std::string& name) {
    static std::mutex registryMutex;
    static std::map<std::string, std::unique_ptr<FXEvent>> registry;
    std::lock_guard<std::mutex> lock(registryMutex);
    std::unique_ptr<FXEvent>& event = registry[name];
    if (!event) event = std::make_unique<FXEvent>();
    return *event;
}
