// The symbolic links of a client: the console's request text goes, in a
// block of 10,240 bytes, to the client's event manager through its session
// or a direct connection, and the client's XML answer comes back unchanged.

#include "tools/SymbolicLinkDiscovery.h"

#include "catalogue/ClientQuestion.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/messages/Common.h"
#include "framework/ClientReplyReader.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/services/KzdSession.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/EvSocket.h"
#include "platform/net/kzsDatabuf.h"
#include "platform/net/netEncodeDecode.h"
#include "tools/ToolsHandlers.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kReaderTag = "ReadResponseFromKzsessionForDiscoverLinks";
// The request text and its NUL fill at most the block; an answer is cut to it.
constexpr size_t kBlockSize = 10240;
constexpr int kReceiveTimeout = 900;
constexpr int kDisconnectValue = 120;

constexpr auto kDiscoverSymbolicLink = XmlFrame::console("EvAppMgr::onMsgDiscoverSymbolicLink")
                                           .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
                                           .lines(kErrorLines);

// The text of `data` up to its first NUL, at most kBlockSize bytes.
std::string answerText(const char* data, size_t length) {
    const size_t kept = std::min(length, kBlockSize);
    return std::string(data, strnlen(data, kept));
}

// The failure of a client that cannot be reached or does not answer.
long unreachable(XmlCall& call, const char* name) {
    call.event << name << "SymbolicLinkDiscovery";
    return call.fail(Msg::AgentProgramNotReached);
}

long throughSession(XmlCall& call, unsigned long clientId, const char* name, const std::vector<char>& block) {
    const char* tag = call.frame.tag;
    CKzNetwork network;
    if (AttemptSessionAttach(network, clientId) != 1) {
        EvDebug::Error(tag, "AttemptSessionAttach failed to set up connection with [%s].", name);
        return unreachable(call, name);
    }
    EvReturnData sender;
    sender.InitKZSessionCallback(KZSessionCallbackImpl);
    sender.setKZSession(&network);
    if (sender.SendThroughKzsession(ClientQuestion::SymbolicLinkDiscovery, block.data(), kBlockSize) != 1) {
        EvDebug::Error(tag, "%s", "SendThroughKzsession failed");
        return unreachable(call, name);
    }
    std::string answer;
    int code = 1;
    ReadResponseFromKzsessionForDiscoverLinks(network, answer, code);
    if (code != 0) return call.fail(std::string());
    call.xml = answer;
    return 0;
}

long throughConnection(XmlCall& call, const char* name, const std::vector<char>& block) {
    const char* tag = call.frame.tag;
    CKzNetwork network;
    if (EvSocket::setupConnection(network, name, "EvMgrC", "VoVizU", 2) != 1) {
        EvDebug::Error(tag, "Failed to set up connection with EVMGRC on client [%s].", name);
        return unreachable(call, name);
    }
    EvDebug::DebugLvl(tag, 3, "Set up connection with EVMGRC on client [%s].", name);
    if (EvSocket::sendMessage(network, ClientQuestion::SymbolicLinkDiscovery, block.data(), kBlockSize) != 1) {
        EvDebug::Error(tag, "%s", "Send message failed.");
        return unreachable(call, name);
    }
    std::vector<char> received(kBlockSize, '\0');
    unsigned long type = 0, size = kBlockSize;
    EvDebug::DebugLvl(tag, 3, "%s", "Receiving expanded symbolic links");
    const bool answered = EvSocket::receiveMessage(network, &type, received.data(), &size) == 1;
    EvSocket::closeConnection(network);
    if (!answered) {
        EvDebug::DebugLvl(tag, 3, "%s", "Failed to receive symbolic links from evmgrc.");
        return unreachable(call, name);
    }
    call.xml = answerText(received.data(), size);
    EvDebug::Error(tag, "XML Response: [%s]", call.xml.c_str());
    return 0;
}

long discoverLinks(XmlCall& call, EVGui::DiscoverSymbolicLinkReq& request) {
    const char* tag = call.frame.tag;
    const auto* client =
        request.getObjectAccessor<KzEntities::ClientEntity>(false, EVGui::DiscoverSymbolicLinkReqFields::client);
    const auto clientId =
        client ? static_cast<unsigned long>(client->getint64(KzEntities::ClientEntityFields::clientId)) : 0UL;
    EvDebug::DebugLvl(tag, 3, "recvd request for client[%lu]", clientId);
    if (call.xml.size() >= kBlockSize) {
        EvDebug::Error(tag, "%s", "Buffer size not enough.");
        return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    }
    std::vector<char> block(kBlockSize, '\0');
    std::memcpy(block.data(), call.xml.data(), call.xml.size());
    char name[257] = {};
    EvExternal(0).getEvMgrcMangledName(static_cast<int>(clientId), name);
    return ShouldTalkToKZD(clientId) ? throughSession(call, clientId, name, block)
                                     : throughConnection(call, name, block);
}

}  // namespace

bool ToolsHandlers::onMsgDiscoverSymbolicLink(MessageInfo* info, std::string& xml) {
    EvDebug::Error("EvAppMgr::onMsgDiscoverSymbolicLink", "XML Request: [%s]", xml.c_str());
    EVGui::DiscoverSymbolicLinkReq request;
    if (runXmlFrame(kDiscoverSymbolicLink, info, xml, &request,
                    [&](XmlCall& call) { return discoverLinks(call, request); }) != 0)
        EvDebug::Debug(kDiscoverSymbolicLink.tag, "%s", "sending xml error to gui");
    return true;
}

void ReadResponseFromKzsessionForDiscoverLinks(CKzNetwork& session, std::string& xml, int& code) {
    readDecodeTracingSetting();
    kzsReceiveRecord record{};
    kzsDatabuf_v2 databuf;
    databuf.setExternalBuffer(&record, sizeof record);
    bool noData = false;
    unsigned long messageType = 0;
    const CYulError error = session.ReceiveXDRMessage(&messageType, &databuf, nullptr, 0, kReceiveTimeout, noData);
    if (error.IsError() && !noData) {
        EvDebug::Error(kReaderTag, "receiveMessage failed with Error [%s]", error.AsString().c_str());
    } else if (messageType != CKzNetwork::kClientReplyType || noData) {
        EvDebug::Error(kReaderTag, "ulMessageType = [%lu], dataWasReceived = [%d]", messageType, !noData);
    } else {
        const auto responseType = static_cast<unsigned long>(record.responseType);
        EvDebug::DebugLvl(kReaderTag, 6, "responseType = [%lu], dataWasReceived = [%d]", responseType, !noData);
        if (responseType != ReplyCode::SymbolicLinks) {
            EvDebug::Error(kReaderTag, "Received unknown responseType: [%lu]", responseType);
        } else if (decodeReceivedMessage(record.message, record.length, responseType, true)) {
            uint32_t type = 0, size = 0;
            std::memcpy(&type, record.message, 4);
            std::memcpy(&size, record.message + 4, 4);
            // A header of another type is logged by the decoder and refused here.
            if (type == responseType) {
                xml = answerText(reinterpret_cast<const char*>(record.message + NetXdr::kHeaderSize), size);
                EvDebug::DebugLvl(kReaderTag, 6, "XML Response: [%s]", xml.c_str());
                code = 0;
            }
        }
        session.FreeReceivedMessage(messageType, &databuf);
    }
    bool disconnected = false;
    session.Disconnect(kDisconnectValue, disconnected);
}
