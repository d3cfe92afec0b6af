// Which transport reaches an access node.

#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "virtualization/VirtualizationHandlers.h"

namespace {

constexpr unsigned long kLastReleaseWithoutRemoteLibrary = 14;
constexpr int kCloudDatabaseInstanceType = 19;

}  // namespace

bool VirtualizationHandlers::ShouldTalkToKZD_VirtualServer(unsigned int clientId) {
    if (clientId == 0) return false;
    unsigned long releaseId = 0;
    if (KZClient(clientId).getReleaseId(releaseId, nullptr) != 0) {
        EvDebug::Error("ShouldTalkToKZD", "Unable to determine releaseId of client [%d]", static_cast<int>(clientId));
        return false;
    }
    return releaseId > kLastReleaseWithoutRemoteLibrary;
}

bool VirtualizationHandlers::isBrowseForCloudInfo(int instanceId) {
    App::CloudAppsInstanceType type{};
    if (CloudAppsInstance(static_cast<unsigned long>(instanceId)).getInstanceType(type, nullptr) != 0) return false;
    return static_cast<int>(type) == kCloudDatabaseInstanceType;
}
