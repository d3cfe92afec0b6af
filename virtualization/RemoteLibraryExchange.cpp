#include "virtualization/RemoteLibraryExchange.h"

#include "catalogue/messages/Virtualization.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"
#include "virtualization/AccessNodeState.h"
#include "virtualization/VirtualizationHandlers.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kAttachTag = "AttemptSessionAttach";

}  // namespace

bool VirtualizationHandlers::AttemptSessionAttach_VirtualServer(CKzNetwork& network, unsigned int clientId, int limit) {
    if (clientId == 0) return false;
    EvDebug::Debug(kAttachTag, "srcClientId = [%d]", static_cast<int>(clientId));
    std::string host;
    KZClient(clientId).getNetworkHostnameMangled(host);
    kzsExecuteRemoteDllType library;
    std::snprintf(library.libraryName, sizeof library.libraryName, "%s", "sLNVMMANUALDISC");
    std::snprintf(library.entryName, sizeof library.entryName, "%s", "sLPVMMANUALDISC");
    EvDebug::DebugLvl(kAttachTag, 6, "trying to attach to remote host [%s]", host.c_str());
    const CYulError attached =
        network.Attach_RemoteDLL(host, library, KZPlatformInfo().getLocalMachineName(), limit, 0);
    if (attached.IsError()) {
        EvDebug::Error(kAttachTag, "Failed to attach to host [%s]. Error [%s]", network.GetPeerName().c_str(),
                       attached.AsString().c_str());
        EvEvent event;
        event << host.c_str();
        AccessNode::setManualDiscoverError(event.evPrintf(Msg::AccessNodeNotAttached));
        return false;
    }
    EvDebug::DebugLvl(kAttachTag, 6, "Attached to remote host [%s]", host.c_str());
    return true;
}

std::unique_ptr<FkMessageBase> exchangeWithRemoteLibrary(CKzNetwork& network, const RemoteLibraryTexts& texts,
                                                         const FkMessageBase& request, int receiveSeconds) {
    if (receiveSeconds < 0)
        receiveSeconds = AccessNode::timeoutMinutes(AccessNode::kRequesterTimeoutMinutes, texts.tag) * 60;
    const std::string peer = network.GetPeerName();
    bool timedOut = false;
    if (CYulError sent = network.SendXMLMessage(request, 0, -1, timedOut); sent.IsError()) {
        if (timedOut)
            EvDebug::Error(texts.tag, "Timeout sending message to host [%s]", peer.c_str());
        else if (texts.sendFailed)
            EvDebug::Error(texts.tag, texts.sendFailed, peer.c_str(), sent.AsString().c_str());
        return nullptr;
    }
    unsigned long type = 0;
    FkMessageBase* reply = nullptr;
    const CYulError received = network.ReceiveXMLMessage(&type, &reply, nullptr, 0, receiveSeconds, timedOut);
    std::unique_ptr<FkMessageBase> owned(reply);
    if (received.IsError()) {
        if (timedOut)
            EvDebug::Error(texts.tag, "Timeout waiting for message from host [%s]", peer.c_str());
        else if (texts.receiveFailed)
            EvDebug::Error(texts.tag, texts.receiveFailed, peer.c_str(), received.AsString().c_str());
        return nullptr;
    }
    return owned;
}
