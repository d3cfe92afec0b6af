#include "virtualization/AccessNodeState.h"

namespace AccessNode {

KzCriticalSection clientInfoCS;
KzCriticalSection vmClientInfoCS;
KzCriticalSection vmTemplInfoCS;
KzCriticalSection getVSCountsCS;
KzCriticalSection vmManualDiscovery;
KzCriticalSection vmDisksDiscovery;
KzCriticalSection vmDetailsDiscovery;

namespace {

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

}  // namespace AccessNode
