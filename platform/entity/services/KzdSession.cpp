#include "platform/entity/services/KzdSession.h"

#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"

#include <string>

namespace {

constexpr int kAttachSeconds = 120;

}  // namespace

bool ShouldTalkToKZD(unsigned long clientId, unsigned long minimumRelease) {
    if (clientId == 0) return false;
    unsigned long releaseId = 0;
    if (KZClient(clientId).getReleaseId(releaseId, nullptr) != 0) {
        EvDebug::Error("ShouldTalkToKZD", "Unable to determine releaseId of client [%lu]", clientId);
        return false;
    }
    return releaseId >= minimumRelease;
}

int AttemptSessionAttach(CKzNetwork& network, unsigned long clientId) {
    std::string host;
    if (clientId == 0 || KZClient(clientId).getNetworkHostnameMangled(host) != 0 || host.empty()) {
        EvDebug::Error("AttemptSessionAttach", "No network host name for client [%lu]", clientId);
        return 0;
    }
    const CYulError connected = network.Connect(host, kAttachSeconds);
    if (connected.IsError()) {
        EvDebug::Error("AttemptSessionAttach", "Cannot reach client [%lu] at [%s]: %s", clientId, host.c_str(),
                       connected.AsString().c_str());
        return 0;
    }
    return 1;
}
