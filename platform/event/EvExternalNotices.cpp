#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/EvSocket.h"

#include <cstdint>

namespace {

constexpr const char* kTag = "EvExternal::notifyEvMgrcSetNetworkRetryInterval";

struct NetworkRetrySettings {
    int32_t clientId, on, interval, count;
};

}  // namespace

bool EvExternal::notifyEvMgrcSetNetworkRetryInterval(int clientId, bool on, int interval, int count) {
    char service[1025] = {};
    getEvMgrcMangledName(clientId, service);
    CKzNetwork socket;
    if (EvSocket::setupConnection(socket, service, "EvMgrC", "VoVizU", 1) != 1) {
        EvDebug::Error(kTag, "Failed to setupConnection to EvMgrC for client [%d-%s]", clientId, service);
        return false;
    }
    const NetworkRetrySettings settings{clientId, on ? 1 : 0, interval, count};
    const bool sent = EvSocket::sendMessage(socket, kNetworkRetryMessage, &settings, sizeof settings) == 1;
    if (!sent) EvDebug::Error(kTag, "Failed to sendMessage to EvMgrC for client [%d-%s]", clientId, service);
    EvSocket::closeConnection(socket);
    return sent;
}
