#include "virtualization/BlrXMLMsgHandler.h"

#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/BlockReplication.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/FXErrorUtil.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/settings/KZPlatformInfo.h"
#include "virtualization/BlrPairFrame.h"
#include "virtualization/VirtualizationHandlers.h"

#include <cstring>
#include <memory>

namespace {

constexpr const char* kTag = "BlrXMLMsgHandler::ProcessMsg";
constexpr const char* kServiceName = "blr_gui_msgs_client";
constexpr long kServerHalvorn = 2;
constexpr int kAttachSeconds = 120;
constexpr int kReceiveSeconds = 300;
constexpr int kDisconnectSeconds = 120;

// Message ids of the failure answers' texts.
constexpr unsigned long kServiceExchangeFailed = 0x025A0085;
constexpr unsigned long kRequestUnreadable = 0x025A0086;
constexpr unsigned long kAnswerUnwritable = 0x025A0087;
constexpr unsigned long kServiceUnreachable = 0x025A0088;

// The client id of a request class, and the fields of an answer class that
// carry the relay's own failure: the code and the text, twice.
template <class Message>
struct BlrRelayFields;

template <>
struct BlrRelayFields<BlockReplication::BLRVMOpReq> {
    static constexpr const FkField& clientId = BlockReplication::BLRVMOpReqFields::clientId;
};

template <>
struct BlrRelayFields<BlockReplication::GetVMScaleReq> {
    static constexpr const FkField& clientId = BlockReplication::GetVMScaleReqFields::clientId;
};

template <>
struct BlrRelayFields<BlockReplication::BLRVMOpResp> {
    static constexpr const FkField& code = BlockReplication::BLRVMOpRespFields::errorCode;
    static constexpr const FkField& text = BlockReplication::BLRVMOpRespFields::errorMessage;
    static constexpr const FkField& sameText = BlockReplication::BLRVMOpRespFields::errorText;
};

template <>
struct BlrRelayFields<BlockReplication::GetVMScaleResp> {
    static constexpr const FkField& code = BlockReplication::GetVMScaleRespFields::errorCode;
    static constexpr const FkField& text = BlockReplication::GetVMScaleRespFields::errorMessage;
    static constexpr const FkField& sameText = BlockReplication::GetVMScaleRespFields::errorText;
};

template <class RespMsg>
int encodeRelayFailure(long code, const std::string& text, std::string& xml) {
    RespMsg answer;
    answer.setint64(BlrRelayFields<RespMsg>::code, code);
    answer.setstring(BlrRelayFields<RespMsg>::text, text);
    answer.setstring(BlrRelayFields<RespMsg>::sameText, text);
    return answer.serialize(xml, false);
}

// The request is decoded when the worker asks: one that does not decode is
// the relay's own failure.
template <class RespMsg>
constexpr XmlFrame kRelayFrame = blrPairFrame(kTag, encodeRelayFailure<RespMsg>, "", "").decodesOnCall();

// A failure of the relay: its text for the log, the message id of the
// answer's text.
struct RelayFailure {
    CYulError error;
    unsigned long messageId;
    // The answer's text when it is not the message's (a refused caller).
    std::string answerText;
};

template <class... Args>
[[noreturn]] void raise(unsigned long messageId, const char* format, Args... args) {
    throw RelayFailure{FXErrorUtil::ErrorInt(FX_HERE, 1, format, args...), messageId, {}};
}

// The caller must manage the client whose service the request goes to.
void requireClientRight(MessageInfo* caller, unsigned int clientId) {
    if (!caller || caller->userId == 0) return;
    EvSecurityMgr security(static_cast<long long>(caller->requestValue()));
    if (security.canManageClient(caller->userId, kServerHalvorn, static_cast<long>(clientId)) == 1) return;
    throw RelayFailure{FXErrorUtil::ErrorInt(FX_HERE, 1, "User [%u] may not reach the BLR service of client [%u]: %s",
                                             caller->userId, clientId, security.getResponseString().c_str()),
                       0, security.getResponseString()};
}

}  // namespace

bool BlrXMLMsgHandlerBase::ConnectToBlrGuiSvc(CKzNetwork& connection, unsigned int clientId) {
    std::string host;
    KZClient(clientId).getNetworkHostnameMangled(host, nullptr);
    char localMachine[256] = {};
    std::strncpy(localMachine, KZPlatformInfo().getPhysicalMachine().c_str(), sizeof localMachine - 1);
    if (CYulError attached = connection.Attach_RemoteService(host, kServiceName, localMachine, kAttachSeconds, 0);
        attached.IsError()) {
        EvDebug::DebugLvl(kTag, 1, "Failed to connect to blr-gui service. err:[%s]", attached.AsString().c_str());
        return false;
    }
    EvDebug::DebugLvl(kTag, 1, "%s", "Successfully connected to blr-gui service");
    return true;
}

bool BlrXMLMsgHandlerBase::SendBlrGuiMsg(CKzNetwork& connection, FkMessageBase& request) {
    bool timedOut = false;
    if (CYulError sent = connection.SendXMLMessage(request, 0, -1, timedOut); sent.IsError()) {
        EvDebug::Error("EvAppMgr::SendBlrGuiMsg", "Failed to send request message to BLR service, error [%s]",
                       sent.AsString().c_str());
        return false;
    }
    return true;
}

bool BlrXMLMsgHandlerBase::RecieveBlrGuiMsg(CKzNetwork& connection, FkMessageBase** answer) {
    bool timedOut = false;
    if (CYulError received = connection.ReceiveXMLMessage(nullptr, answer, nullptr, 0, kReceiveSeconds, timedOut);
        received.IsError()) {
        EvDebug::Error("EvAppMgr::RecieveBlrGuiMsg", "Failed to receive response msg from BLR service, error [%s]",
                       received.AsString().c_str());
        return false;
    }
    return true;
}

int BlrXMLMsgHandlerBase::relay(const XmlFrame& frame, MessageInfo* caller, std::string& text, FkMessageBase& request,
                                const FkField& clientIdField) {
    CKzNetwork connection;
    int result = 0;
    const long framed = runXmlFrame(frame, caller, text, &request, [&](XmlCall& call) -> long {
        try {
            if (call.decode() != 0)
                raise(kRequestUnreadable, "Couldn't deserialize BLR operation request [%s]", text.c_str());
            if (!request.isSet(clientIdField))
                raise(kRequestUnreadable, "Client id is missing from request [%s]", text.c_str());
            const auto clientId = static_cast<unsigned int>(request.getint64(clientIdField));
            EvDebug::Error(kTag, "Processing BLR request [%s], clientId [%d]", text.c_str(), clientId);
            requireClientRight(caller, clientId);
            if (!ConnectToBlrGuiSvc(connection, clientId))
                raise(kServiceUnreachable, "Couldn't connect to BLR service, clientId [%d]", clientId);
            if (!SendBlrGuiMsg(connection, request))
                raise(kServiceExchangeFailed, "Couldn't send request to BLR service, clientId [%d]", clientId);
            FkMessageBase* received = nullptr;
            if (!RecieveBlrGuiMsg(connection, &received))
                raise(kServiceExchangeFailed, "Failed to receive response from BLR service, clientId [%d]", clientId);
            text.clear();
            const std::unique_ptr<FkMessageBase> answer(received);
            if (answer->serialize(text, false) != 0)
                raise(kAnswerUnwritable, "Couldn't deserialize BLR operation response, clientId [%d]", clientId);
        } catch (const RelayFailure& failure) {
            result = -1;
            EvDebug::Error(kTag, "%s", failure.error.AsString().c_str());
            std::string answerText = failure.answerText;
            if (failure.messageId != 0) {
                char localized[1024] = {};
                call.event.evPrintf(failure.messageId, localized, sizeof localized, 0);
                answerText = localized;
            }
            frame.ownAnswer(-1, answerText, text);
        }
        return 0;
    });
    if (framed != 0) result = -1;
    EvDebug::Error(kTag, "Returning response [%s]", text.c_str());
    bool unused = false;
    connection.Disconnect(kDisconnectSeconds, unused);
    return result;
}

template <class ReqMsg, class RespMsg>
int BlrXMLMsgHandler<ReqMsg, RespMsg>::ProcessMsg(std::string& text) {
    ReqMsg request;
    return relay(kRelayFrame<RespMsg>, m_caller, text, request, BlrRelayFields<ReqMsg>::clientId);
}

long VirtualizationHandlers::SendBlrVmOpReq(MessageInfo* info, std::string& xml) {
    return BlrXMLMsgHandler<BlockReplication::BLRVMOpReq, BlockReplication::BLRVMOpResp>(info).ProcessMsg(xml);
}

long VirtualizationHandlers::getBlockLevelReplicationVMBootScaleReq(MessageInfo* info, std::string& xml) {
    return BlrXMLMsgHandler<BlockReplication::GetVMScaleReq, BlockReplication::GetVMScaleResp>(info).ProcessMsg(xml);
}
