// The volume-GUID requests to a client's event manager ("EvMgrC"), through
// the product's session (the replies are read on this thread) or through a
// socket (the host hands the replies to their handlers on its own thread).

#include "catalogue/items/Replication.h"
#include "framework/ClientReplyReader.h"
#include "framework/RequestPairState.h"
#include "platform/entity/services/KzdSession.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/CYulSocket.h"
#include "platform/net/EvSocket.h"
#include "topology/TopologyHandlers.h"

#include <cstring>

namespace {

constexpr const char* kListTag = "getVolumeGUIDsFromClient";
constexpr const char* kSingleTag = "getVolumeGUIDFromClient";
constexpr unsigned long kListRequest = 15521;
constexpr unsigned long kSingleRequest = 15519;
constexpr size_t kPathMax = 4095;
constexpr size_t kSingleBlockSize = 2052;
constexpr size_t kSinglePathField = 2048;
constexpr int kReaderTimeout = 900;
constexpr int kAnswerWaitMs = 120000;

// Waits for the armed event, then disarms it; false on time-out.
bool awaitAnswer(std::unique_ptr<FXEvent>& armed, FXEvent* event) {
    const int waited = event->WaitForSet(scaledTimeoutMs(kAnswerWaitMs));
    KzCriticalSectionLock lock(&volumeGuidCS);
    armed.reset();
    return waited != FXEvent::kTimedOut;
}

}  // namespace

bool TopologyHandlers::getVolumeGUIDsFromClient(bool destination, unsigned long clientId,
                                                std::vector<std::string>& paths) {
    EvDebug::DebugLvl(kListTag, 5, "%s", "begin send");
    char name[256] = {};
    EvExternal(0).getEvMgrcMangledName(static_cast<int>(clientId), name);
    const bool throughSession = ShouldTalkToKZD(clientId);
    CKzNetwork network;
    if (throughSession) {
        if (AttemptSessionAttach(network, clientId) != 1) {
            EvDebug::Error(kListTag, "AttemptSessionAttach to [%s] failed", name);
            return false;
        }
    } else if (EvSocket::setupConnection(network, name, "EvMgrC", "VoVizU", 2) != 1) {
        EvDebug::DebugLvl(kListTag, 5, "Failed to setup connection to [%s]", name);
        return false;
    }
    FXEvent* event = nullptr;
    {
        // Armed before the request leaves, so that an early answer is kept.
        KzCriticalSectionLock lock(&volumeGuidCS);
        guidResponse = std::make_unique<FXEvent>(2);
        event = guidResponse.get();
    }
    InitKZSessionCallback(KZSessionCallbackImpl);
    setKZSession(&network);
    begin(kListRequest, 0, nullptr, false);
    const unsigned long item = itemId(destination ? Item::DestinationPathForGuid : Item::SourcePathForGuid);
    for (const std::string& path : paths) {
        if (path.size() > kPathMax)
            EvDebug::Error(kListTag, "Client[%lu], truncating Path[%s]", clientId, path.c_str());
        add(item, path.data(), static_cast<unsigned long>(std::min(path.size(), kPathMax)));
    }
    const bool sent = end(0) == 0;
    if (!throughSession) {
        setKZSession(nullptr);
        EvSocket::closeConnection(network);
    }
    if (sent) EvDebug::DebugLvl(kListTag, 5, "%s", "done send - waiting for response");
    if (throughSession) {
        if (sent) ReadResponseFromKzsession(network, kReaderTimeout);
        setKZSession(nullptr);
    }
    if (!sent) {
        EvDebug::Error(kListTag, "Failed to send the request to [%s]", name);
        KzCriticalSectionLock lock(&volumeGuidCS);
        guidResponse.reset();
        return false;
    }
    if (!awaitAnswer(guidResponse, event)) {
        EvDebug::DebugLvl(kListTag, 5, "%s", "exceeded timeout waiting for response");
        return false;
    }
    EvDebug::DebugLvl(kListTag, 5, "%s", "received response");
    return true;
}

bool TopologyHandlers::getVolumeGUIDFromClient(unsigned long clientId, char* path) {
    char block[kSingleBlockSize] = {};
    std::strncpy(block + 4, path ? path : "", kSinglePathField - 1);
    FXEvent* event = nullptr;
    {
        KzCriticalSectionLock lock(&volumeGuidCS);
        guidForLogFileLoc[0] = '\0';
        errGettingGuidForLogFileLoc = 0;
        eventIdGettingGuidForLogFileLoc = 0;
        guidLogFileLocResponse = std::make_unique<FXEvent>(2);
        event = guidLogFileLocResponse.get();
    }
    auto giveUp = [&](const char* text, bool debugOnly) {
        if (debugOnly)
            EvDebug::DebugLvl(kSingleTag, 5, "%s", text);
        else
            EvDebug::Error(kSingleTag, "%s", text);
        KzCriticalSectionLock lock(&volumeGuidCS);
        guidLogFileLocResponse.reset();
        return false;
    };
    CKzNetwork network;
    if (ShouldTalkToKZD(clientId)) {
        if (AttemptSessionAttach(network, clientId) != 1) return giveUp("AttemptSessionAttach Failed", false);
        EvReturnData sender;
        sender.InitKZSessionCallback(KZSessionCallbackImpl);
        sender.setKZSession(&network);
        if (sender.SendThroughKzsession(kSingleRequest, block, sizeof block) != 1)
            return giveUp("SendThroughKzsession Failed", false);
        ReadResponseFromKzsession(network, kReaderTimeout);
    } else {
        char name[256] = {};
        EvExternal(0).getEvMgrcMangledName(static_cast<int>(clientId), name);
        if (EvSocket::setupConnection(network, name, "EvMgrC", "VoVizU", 2) != 1) return giveUp("Failed", true);
        const bool sent = EvSocket::sendMessage(network, kSingleRequest, block, sizeof block) == 1;
        EvSocket::closeConnection(network);
        if (!sent) return giveUp("Failed", true);
    }
    return awaitAnswer(guidLogFileLocResponse, event);
}
