#include "virtualization/EventManagerRelay.h"

#include "catalogue/items/Common.h"
#include "framework/MessageWalker.h"
#include "framework/RequestItemCheck.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/CYulSocket.h"
#include "platform/net/EvSocket.h"
#include "platform/net/MessageInfo.h"
#include "platform/thread/KzCriticalSection.h"
#include "virtualization/AccessNodeState.h"

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned long kReplyCopyBuffer = 8208;
constexpr unsigned long kReplyItemsSize = 63536;

}  // namespace

bool appendTextItems(const char* tag, MessageInfo* info, std::string& collected) {
    const std::string refused = refusedRequestItem(info, kReplyCopyBuffer);
    if (!refused.empty()) {
        EvDebug::Error(tag, "%s", refused.c_str());
        return false;
    }
    std::vector<char> copy(kReplyCopyBuffer, '\0');
    MessageWalker walker;
    walker.setBuffer(info->items(), std::min<unsigned long>(kReplyItemsSize, MessageInfo::kWalkedItemsSize),
                     copy.data(), copy.size(), info->itemCount(), false);
    unsigned int id = 0, length = 0;
    for (char* data = walker.getFirst(&id, &length); data; data = walker.getNext(&id, &length))
        if (id == itemId(Item::XmlText)) collected.append(data, length);
    return true;
}

void openResponseEvent(Interprocess& record, const HandOverNames& names) {
    std::lock_guard<std::mutex> lock(record.guard);
    record.responseEvent = std::make_unique<FXNamedEvent>(names.responseEvent, 2);
}

void closeResponseEvent(Interprocess& record) {
    std::lock_guard<std::mutex> lock(record.guard);
    record.responseEvent.reset();
}

RelaySend sendThroughEventManager(const char* tag, unsigned int clientId, unsigned long requestType, const void* block,
                                  unsigned long size) {
    char name[256] = {};
    EvExternal(0).getEvMgrcMangledName(static_cast<int>(clientId), name);
    CKzNetwork socket;
    if (!EvSocket::setupConnection(socket, name, "EvMgrC", "VoVizU", 2)) {
        EvDebug::Error(tag, "Failed to setup connection to [%s]", name);
        return RelaySend::NoConnection;
    }
    const bool sent = EvSocket::sendMessage(socket, requestType, block, size) == 1;
    EvSocket::closeConnection(socket);
    if (!sent) {
        EvDebug::Error(tag, "%s", "Failed");
        return RelaySend::Failed;
    }
    return RelaySend::Sent;
}

bool awaitRelayReply(const char* tag, Interprocess& record, const HandOverNames& names, std::string* first,
                     std::string* second, int minutes) {
    EvDebug::DebugLvl(tag, 6, "%s", "done send - waiting for response");
    if (minutes <= 0) minutes = AccessNode::timeoutMinutes(AccessNode::kRequesterTimeoutMinutes, tag);
    EvDebug::DebugLvl(tag, 6, "Waiting for response for %d minutes", minutes);
    const int waited = record.responseEvent->WaitForSet(scaledTimeoutMs(minutes * 60000));
    closeResponseEvent(record);
    if (waited == FXNamedEvent::kTimedOut) {
        EvDebug::Error(tag, "%s", "exceeded timeout waiting for response");
        return false;
    }
    QuerySharedData(tag, record, names.sharedMemory, names.confirmEvent, first, second, nullptr);
    EvDebug::DebugLvl(tag, 6, "%s", "received response");
    return true;
}

bool relayThroughEventManager(RelayOperation& operation, unsigned int clientId, unsigned long requestType,
                              const void* block, unsigned long size) {
    const HandOverNames& names = handOverNames(operation.names);
    operation.collected.clear();
    openResponseEvent(operation.record, names);
    if (sendThroughEventManager(operation.tag, clientId, requestType, block, size) != RelaySend::Sent) {
        closeResponseEvent(operation.record);
        return false;
    }
    return awaitRelayReply(operation.tag, operation.record, names, &operation.collected, nullptr);
}

void collectRelayReply(RelayOperation& operation, MessageInfo* info, std::string* secondText) {
    const HandOverNames& names = handOverNames(operation.names);
    EvDebug::DebugLvl(operation.tag, 3, "%s", "begin");
    // A refused reply is dropped whole: its requester is not woken by it.
    std::string text;
    if (!appendTextItems(operation.tag, info, text)) return;
    if (std::this_thread::get_id() == operation.collectingThread) {
        operation.collected += text;
        EvDebug::DebugLvl(operation.tag, 3, "%s", "end");
        return;
    }
    {
        // A requester of this process waits (and holds the operation's lock): hand it the text directly.
        std::lock_guard<std::mutex> lock(operation.record.guard);
        if (operation.record.responseEvent) {
            operation.collected += text;
            EvDebug::DebugLvl(operation.tag, 7, "Got XML message [%s]", operation.collected.c_str());
            operation.record.responseEvent->Set();
            EvDebug::DebugLvl(operation.tag, 3, "%s", "end");
            return;
        }
    }
    KzCriticalSectionLock held(&operation.lock);
    EvDebug::DebugLvl(operation.tag, 7, "Got XML message [%s]", text.c_str());
    SynchronizeDataBetweenProcesses(operation.tag, operation.record, names.responseEvent, names.sharedMemory,
                                    names.confirmEvent, &text, secondText, nullptr);
    EvDebug::DebugLvl(operation.tag, 3, "%s", "end");
}
