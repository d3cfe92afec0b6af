// Cloud discoveries, run by the access-node service the entity library registers.

#include "platform/event/EvExternal.h"

#include <atomic>

namespace {

// No service registered: nothing can reach an access node.
constexpr int kNoRunner = -1;

std::atomic<EvExternal::CloudDiscoveryRunner> g_runner{nullptr};

int run(const EvExternal::CloudDiscovery& discovery) {
    EvExternal::CloudDiscoveryRunner runner = g_runner.load();
    return runner ? runner(discovery) : kNoRunner;
}

}  // namespace

void EvExternal::setCloudDiscoveryRunner(CloudDiscoveryRunner runner) { g_runner.store(runner); }

int EvExternal::LaunchOffice365Discovery(unsigned long clientId, unsigned long instanceId, int discoveryType,
                                         bool incremental) {
    return run({clientId, instanceId, discoveryType, incremental});
}

int EvExternal::LaunchOneDriveV2Discovery(unsigned long clientId, int discoveryType) {
    return run({clientId, 0, discoveryType, false});
}
