// The operating system, service pack and installed updates of a client. The
// question goes to the client's event manager through its session (the
// answer is read on this thread) or through a direct connection (the host
// hands the answer to OnMsgRetClientOSandSPinfoFromClient on its own
// thread). One exchange at a time in the process: the request holds
// clientInfoCS from the question to the copy of the answer.

#include "catalogue/ClientQuestion.h"
#include "catalogue/items/Replication.h"
#include "catalogue/messages/Common.h"
#include "framework/ClientReplyReader.h"
#include "framework/RequestPairState.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/entity/services/KzdSession.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/CYulSocket.h"
#include "platform/net/EvSocket.h"
#include "tools/ToolsHandlers.h"

#include <memory>

namespace {

constexpr const char* kRelayTag = "getClientOSandSPinfoFromClient";
constexpr int kReaderTimeout = 900;
constexpr int kAnswerWaitMs = 120000;

constexpr auto kClientOsQuery =
    XmlFrame::console("EvAppMgr::getClientOSandSPinfo").sets(EVGui::RegisterSubsystem).lines(kErrorLines);

// Makes the exchange's event, before the question leaves; an earlier event
// is destroyed.
FXEvent* awaitAnswer() {
    KzCriticalSectionLock lock(&clientInfoReplyCS);
    clientResponse = std::make_unique<FXEvent>(2);
    return clientResponse.get();
}

void stopWaiting() {
    KzCriticalSectionLock lock(&clientInfoReplyCS);
    clientResponse.reset();
}

long answerClientInfo(XmlCall& call, ToolsHandlers& relay, const EVGui::ClientOSandSPinfoReq& request) {
    const char* tag = call.frame.tag;
    const auto clientId = static_cast<unsigned long>(request.getint64(EVGui::ClientOSandSPinfoReqFields::clientId));
    EvDebug::Debug(tag, "recvd request for client [%lu]", clientId);
    char host[257] = {};
    int error = 0;
    EvExternal(0).getClientNetHostName(static_cast<int>(clientId), host, &error);
    if (error != 0)
        EvDebug::DebugLvl(tag, 7, "Error [%x] returned from getClientNetHostName for client [%lu]", error, clientId);
    else
        EvDebug::DebugLvl(tag, 7, "clientName = [%s]", host);

    EVGui::ClientOSandSPinfoResp response;
    {
        KzCriticalSectionLock exchange(&clientInfoCS);
        if (!relay.getClientOSandSPinfoFromClient(clientId)) {
            EvDebug::Error(tag, "Unable to getOSandSPinfo from client [%s]", host);
            call.event << host;
            return call.fail(Msg::RegisteredHalvornNotReachable);
        }
        KzCriticalSectionLock texts(&clientInfoReplyCS);
        response.setstring(EVGui::ClientOSandSPinfoRespFields::osInfo, osInfoFromClient);
        response.setstring(EVGui::ClientOSandSPinfoRespFields::spInfo, spInfoFromClient);
        response.setstring(EVGui::ClientOSandSPinfoRespFields::kbInfo, kbInfoFromClient);
        EvDebug::DebugLvl(tag, 7, "Recvd from client[%lu]: Osinfo [%s], SPinfo [%s], KBinfo [%s]", clientId,
                          osInfoFromClient.c_str(), spInfoFromClient.c_str(), kbInfoFromClient.c_str());
    }
    EvDebug::Debug(tag, "%s", "sending xml data to gui");
    return call.respond(response);
}

}  // namespace

int ToolsHandlers::getClientOSandSPinfo(MessageInfo* info, std::string& xml) {
    EVGui::ClientOSandSPinfoReq request;
    const long code = runXmlFrame(kClientOsQuery, info, xml, &request,
                                  [&](XmlCall& call) { return answerClientInfo(call, *this, request); });
    if (code != 0) EvDebug::Debug(kClientOsQuery.tag, "%s", "sending xml error to gui");
    return static_cast<int>(code);
}

bool ToolsHandlers::getClientOSandSPinfoFromClient(unsigned long clientId) {
    {
        KzCriticalSectionLock lock(&clientInfoReplyCS);
        osInfoFromClient.clear(), spInfoFromClient.clear(), kbInfoFromClient.clear();
    }
    char name[257] = {};
    EvExternal(0).getEvMgrcMangledName(static_cast<int>(clientId), name);
    const bool throughSession = ShouldTalkToKZD(clientId);
    CKzNetwork network;
    if (throughSession) {
        if (AttemptSessionAttach(network, clientId) != 1) {
            EvDebug::Error(kRelayTag, "AttemptSessionAttach to [%s] failed", name);
            return false;
        }
    } else if (EvSocket::setupConnection(network, name, "EvMgrC", "VoVizU", 2) != 1) {
        EvDebug::DebugLvl(kRelayTag, 5, "Failed to setup connection to [%s]", name);
        return false;
    }
    FXEvent* event = awaitAnswer();
    InitKZSessionCallback(KZSessionCallbackImpl);
    setKZSession(&network);
    begin(ClientQuestion::OsAndServicePack, 0, nullptr, false);
    add(itemId(Item::DestinationPathForGuid), "", 0);
    const bool sent = end(0) == 0;
    if (!throughSession) {
        setKZSession(nullptr);
        EvSocket::closeConnection(network);
    }
    if (!sent) {
        setKZSession(nullptr);
        stopWaiting();
        EvDebug::Error(kRelayTag, "Failed to send the request to [%s]", name);
        return false;
    }
    EvDebug::Debug(kRelayTag, "%s", "done send - waiting for response");
    if (throughSession) {
        ReadResponseFromKzsession(network, kReaderTimeout);
        setKZSession(nullptr);
    }
    const int waited = event->WaitForSet(scaledTimeoutMs(kAnswerWaitMs));
    stopWaiting();
    if (waited == FXEvent::kTimedOut) {
        EvDebug::Debug(kRelayTag, "%s", "exceeded timeout waiting for response");
        return false;
    }
    EvDebug::Debug(kRelayTag, "%s", "received response");
    return true;
}
