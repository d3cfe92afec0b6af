#include "platform/services/VmInfoRefreshWait.h"

#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KZPlatformInfo.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

constexpr int kDefaultPassSeconds = 3600;

struct StopSwitch {
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
};

StopSwitch& stopSwitch() {
    static StopSwitch instance;
    return instance;
}

int passSeconds() {
    KZPlatformInfo settings;
    if (const char* focus = KZPI_Focus::getFocus(); focus && *focus) settings.setFocus(focus);
    int seconds = kDefaultPassSeconds;
    if (!settings.getNumber("EventManager", "VmInfoRefreshPassIntervalInSeconds", &seconds) || seconds < 0)
        seconds = kDefaultPassSeconds;
    return seconds;
}

}  // namespace

bool pauseVmInfoRefresh(long milliseconds) {
    StopSwitch& s = stopSwitch();
    std::unique_lock<std::mutex> lock(s.mutex);
    return !s.changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return s.stopping; });
}

void WaitToRefreshVmInfoForVirtualClient() { pauseVmInfoRefresh(passSeconds() * 1000L); }

void setVmInfoRefreshStopping(bool stopping) {
    StopSwitch& s = stopSwitch();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.stopping = stopping;
    }
    s.changed.notify_all();
}

bool vmInfoRefreshStopping() {
    StopSwitch& s = stopSwitch();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.stopping;
}
