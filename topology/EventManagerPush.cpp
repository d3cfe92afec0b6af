#include "topology/EventManagerPush.h"

#include "framework/ClientReplyReader.h"
#include "platform/entity/services/KzdSession.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/EvSocket.h"

namespace {

constexpr const char* kTag = "pushToEventManager";
constexpr int kReaderTimeout = 900;

}  // namespace

PushResult pushToEventManager(unsigned long clientId, const char* service, unsigned long messageType,
                              const std::string& body, bool& throughSession) {
    CKzNetwork network;
    throughSession = ShouldTalkToKZD(clientId);
    const auto length = static_cast<unsigned long>(body.size());
    if (throughSession) {
        if (AttemptSessionAttach(network, clientId) != 1) return PushResult::NotReached;
        EvReturnData sender;
        sender.InitKZSessionCallback(KZSessionCallbackImpl);
        sender.setKZSession(&network);
        if (sender.SendThroughKzsession(messageType, body.data(), length) != 1) return PushResult::NotSent;
        EvDebug::Debug(kTag, "%s", "done send - waiting for response");
        ReadResponseFromKzsession(network, kReaderTimeout);
        return PushResult::Sent;
    }
    if (EvSocket::setupConnection(network, service, "EvMgrC", "VoVizU", 2) != 1) return PushResult::NotReached;
    const bool sent = EvSocket::sendMessage(network, messageType, body.data(), length) == 1;
    EvSocket::closeConnection(network);
    if (!sent) return PushResult::NotSent;
    EvDebug::Debug(kTag, "%s", "done send - waiting for response");
    return PushResult::Sent;
}
