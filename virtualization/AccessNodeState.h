#pragma once
// What the access-node exchanges of one process share: their locks, made
// when the library loads, and the last error text of an exchange. Locks are
// taken in the order vmClientInfoCS, clientInfoCS, vmManualDiscovery. The
// request-pair exchanges of the framework keep a clientInfoCS of their own;
// this one guards the access-node relays only.

#include "platform/thread/KzCriticalSection.h"

#include <mutex>
#include <string>

namespace AccessNode {

extern KzCriticalSection clientInfoCS;
extern KzCriticalSection vmClientInfoCS;
extern KzCriticalSection vmTemplInfoCS;
extern KzCriticalSection getVSCountsCS;
extern KzCriticalSection vmManualDiscovery;
extern KzCriticalSection vmDisksDiscovery;
extern KzCriticalSection vmDetailsDiscovery;

// The last error text of an access-node exchange, for the caller's failure reply.
std::string manualDiscoverError();
void setManualDiscoverError(const std::string& text);

// The time an access node's answer may take: the timeout setting in
// minutes, `fallback` when it cannot be read (logged under `logTag` when
// one is given), at most a day.
int timeoutMinutes(int fallback, const char* logTag);
constexpr int kRequesterTimeoutMinutes = 15;

}  // namespace AccessNode
