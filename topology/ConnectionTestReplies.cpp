// Return handlers of the connection checks of cloud-application access nodes:
// each keeps the reply text and wakes the waiting request.

#include "framework/ReplyBody.h"
#include "framework/RequestPairState.h"
#include "topology/TopologyHandlers.h"

namespace {
void keepReply(const MessageInfo* info, std::string& slot, const std::unique_ptr<FXEvent>& event) {
    KzCriticalSectionLock lock(&sfReplyCS);
    slot = replyBodyText(info);
    if (event) event->Set();
}
}  // namespace

void TopologyHandlers::onMsgRetSFValidateConnection(MessageInfo* info) {
    keepReply(info, sfConnectionStatusResp, hSfStatusResponse);
}

void TopologyHandlers::onMsgRetSFSyncDbTestConnection(MessageInfo* info) {
    keepReply(info, sfSyncDbConnectionStatusResp, hSfSyncDbStatusResponse);
}

void TopologyHandlers::onMsgRetSFDiscover(MessageInfo* info) {
    keepReply(info, sfDiscoverResponse, hSfDiscoverResponse);
}
