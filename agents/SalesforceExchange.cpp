#include "agents/SalesforceExchange.h"

#include "framework/ClientReplyReader.h"
#include "framework/RequestPairState.h"
#include "platform/entity/services/KzdSession.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/CYulSocket.h"
#include "platform/net/EvReturnData.h"
#include "platform/thread/FXEvent.h"

#include <memory>
#include <mutex>

namespace {

constexpr const char* kTag = "SalesforceAccessNode";
constexpr unsigned long kDirectSessionRelease = 16;
constexpr int kReceiveSeconds = 900, kReplyWaitMs = 30000, kNewEventFlags = 2;

// A kind's request type, its reply slot, and the lock that keeps its
// exchanges one at a time.
struct ReplySlot {
    unsigned long requestType;
    std::string& text;
    std::unique_ptr<FXEvent>& event;
    std::mutex exchange;
};

ReplySlot& slotOf(SalesforceKind kind) {
    static ReplySlot slots[] = {{16214, sfConnectionStatusResp, hSfStatusResponse, {}},
                                {16216, sfSyncDbConnectionStatusResp, hSfSyncDbStatusResponse, {}},
                                {16218, sfDiscoverResponse, hSfDiscoverResponse, {}}};
    return slots[static_cast<int>(kind)];
}

}  // namespace

NodeExchange exchangeWithAccessNode(SalesforceKind kind, unsigned long node, const std::string& request,
                                    const char* sentLine, const std::string& maskedRequest, std::string& reply) {
    if (!ShouldTalkToKZD(node, kDirectSessionRelease)) return NodeExchange::Refused;
    CKzNetwork session;
    if (AttemptSessionAttach(session, node) != 1) return NodeExchange::NotAttached;

    ReplySlot& slot = slotOf(kind);
    std::lock_guard<std::mutex> oneAtATime(slot.exchange);
    EvReturnData sender;
    sender.setKZSession(&session);
    if (sentLine) EvDebug::DebugLvl(kTag, 6, sentLine, maskedRequest.c_str());
    sender.InitKZSessionCallback(KZSessionCallbackImpl);
    if (sender.SendThroughKzsession(slot.requestType, request.data(), request.size()) != 1)
        return NodeExchange::NotSent;

    FXEvent* event = nullptr;
    {
        KzCriticalSectionLock lock(&sfReplyCS);
        slot.event = std::make_unique<FXEvent>(kNewEventFlags);
        event = slot.event.get();
    }
    // Only this exchange replaces or destroys the event while it waits.
    const bool read = ReadResponseFromKzsession(session, kReceiveSeconds) == 0;
    const int waited = read ? event->WaitForSet(scaledTimeoutMs(kReplyWaitMs)) : FXEvent::kTimedOut;
    KzCriticalSectionLock lock(&sfReplyCS);
    slot.event.reset();
    if (!read) return NodeExchange::NotReceived;
    if (waited == FXEvent::kTimedOut) return NodeExchange::TimedOut;
    reply.swap(slot.text);
    slot.text.clear();
    return NodeExchange::Replied;
}
