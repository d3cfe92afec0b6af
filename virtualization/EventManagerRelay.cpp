#include "virtualization/EventManagerRelay.h"

#include "catalogue/Item.h"
#include "framework/MessageWalker.h"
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

void appendTextItems(MessageInfo* info, std::string& collected) {
    std::vector<char> copy(kReplyCopyBuffer, '\0');
    MessageWalker walker;
    walker.setBuffer(info->items(), std::min<unsigned long>(kReplyItemsSize, MessageInfo::kWalkedItemsSize),
                     copy.data(), copy.size(), info->itemCount(), false);
    unsigned int id = 0, length = 0;
    for (char* data = walker.getFirst(&id, &length); data; data = walker.getNext(&id, &length))
        if (id == itemId(Item::XmlText)) collected.append(data, length);
}

}  // namespace

bool relayThroughEventManager(RelayOperation& operation, unsigned int clientId, unsigned long requestType,
                              const void* block, unsigned long size) {
    const HandOverNames& names = handOverNames(operation.names);
    char name[256] = {};
    EvExternal(0).getEvMgrcMangledName(static_cast<int>(clientId), name);
    operation.collected.clear();
    {
        // The response event exists before the request leaves: a quick reply finds it.
        std::lock_guard<std::mutex> lock(operation.record.guard);
        operation.record.responseEvent = std::make_unique<FXNamedEvent>(names.responseEvent, 2);
    }
    auto forgetEvent = [&] {
        std::lock_guard<std::mutex> lock(operation.record.guard);
        operation.record.responseEvent.reset();
    };
    CKzNetwork socket;
    if (!EvSocket::setupConnection(socket, name, "EvMgrC", "VoVizU", 2)) {
        EvDebug::Error(operation.tag, "Failed to setup connection to [%s]", name);
        forgetEvent();
        return false;
    }
    const bool sent = EvSocket::sendMessage(socket, requestType, block, size) == 1;
    EvSocket::closeConnection(socket);
    if (!sent) {
        EvDebug::Error(operation.tag, "%s", "Failed");
        forgetEvent();
        return false;
    }
    EvDebug::DebugLvl(operation.tag, 6, "%s", "done send - waiting for response");
    const int minutes = AccessNode::timeoutMinutes(AccessNode::kRequesterTimeoutMinutes, operation.tag);
    EvDebug::DebugLvl(operation.tag, 6, "Waiting for response for %d minutes", minutes);
    const int waited = operation.record.responseEvent->WaitForSet(scaledTimeoutMs(minutes * 60000));
    forgetEvent();
    if (waited == FXNamedEvent::kTimedOut) {
        EvDebug::Error(operation.tag, "%s", "exceeded timeout waiting for response");
        return false;
    }
    QuerySharedData(operation.tag, operation.record, names.sharedMemory, names.confirmEvent, &operation.collected,
                    nullptr, nullptr);
    EvDebug::DebugLvl(operation.tag, 6, "%s", "received response");
    return true;
}

void collectRelayReply(RelayOperation& operation, MessageInfo* info, std::string* secondText) {
    const HandOverNames& names = handOverNames(operation.names);
    EvDebug::DebugLvl(operation.tag, 3, "%s", "begin");
    if (std::this_thread::get_id() == operation.collectingThread) {
        appendTextItems(info, operation.collected);
        EvDebug::DebugLvl(operation.tag, 3, "%s", "end");
        return;
    }
    {
        // A requester of this process waits (and holds the operation's lock): hand it the text directly.
        std::lock_guard<std::mutex> lock(operation.record.guard);
        if (operation.record.responseEvent) {
            appendTextItems(info, operation.collected);
            EvDebug::DebugLvl(operation.tag, 7, "Got XML message [%s]", operation.collected.c_str());
            operation.record.responseEvent->Set();
            EvDebug::DebugLvl(operation.tag, 3, "%s", "end");
            return;
        }
    }
    KzCriticalSectionLock held(&operation.lock);
    std::string text;
    appendTextItems(info, text);
    EvDebug::DebugLvl(operation.tag, 7, "Got XML message [%s]", text.c_str());
    SynchronizeDataBetweenProcesses(operation.tag, operation.record, names.responseEvent, names.sharedMemory,
                                    names.confirmEvent, &text, secondText, nullptr);
    EvDebug::DebugLvl(operation.tag, 3, "%s", "end");
}
