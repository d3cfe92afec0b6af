#include "virtualization/AccessNodeState.h"

#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"

#include <algorithm>

namespace AccessNode {

KzCriticalSection clientInfoCS;
KzCriticalSection vmClientInfoCS;
KzCriticalSection vmTemplInfoCS;
KzCriticalSection getVSCountsCS;
KzCriticalSection vmManualDiscovery;
KzCriticalSection vmDisksDiscovery;
KzCriticalSection vmDetailsDiscovery;

namespace {

constexpr int kLongestWaitMinutes = 24 * 60;

std::mutex errorMutex;
std::string lastError;

}  // namespace

std::string manualDiscoverError() {
    std::lock_guard<std::mutex> lock(errorMutex);
    return lastError;
}

void setManualDiscoverError(const std::string& text) {
    std::lock_guard<std::mutex> lock(errorMutex);
    lastError = text;
}

int timeoutMinutes(int fallback, const char* logTag) {
    int minutes = fallback;
    if (KZGlobalParam().get(MANUAL_DISC_FOR_VS_CLIENT_TIMEOUT, minutes) != 0 || minutes <= 0) {
        if (logTag) EvDebug::DebugLvl(logTag, 3, "%s", "Could not get timeout value, using default.");
        minutes = fallback;
    }
    return std::min(minutes, kLongestWaitMinutes);
}

}  // namespace AccessNode
