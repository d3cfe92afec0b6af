// Requests of an Oracle E-Business Suite clone are answered by a remote
// library on the clone proxy: the request text goes there unchanged as one
// message and its one reply becomes the answer. The proxy is the one the
// request's layout record names, else the setting "CloneTabProxy" of
// "Morvane"; the caller needs the browse right on the proxy's client.

#include "agents/AgentsHandlers.h"
#include "framework/ClientReplyReader.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/kzsDatabuf.h"
#include "platform/net/netEncodeDecode.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZPlatformInfo.h"

#include <cstdio>
#include <cstring>
#include <string>

// The reply builder's send function for the proxy's session: the shared one.
constexpr KZSessionCallback EAppKZSessionCallback = KZSessionCallbackImpl;

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgEnterpriseAppsReqResp";
constexpr const char* kReaderTag = "ReadResponseFromKzsession";
constexpr unsigned long kRequestType = 16272, kResponseType = NetXdr::kEnterpriseAppsReply;
constexpr unsigned long kLowestRelease = 16;
constexpr int kAttachSeconds = 600, kReceiveSeconds = 600, kDisconnectSeconds = 120;
// The result of a request that was not forwarded: no proxy, or the frame failed.
constexpr long kNotForwarded = 1;

std::string sizeOnly(const std::string& text) { return "(" + std::to_string(text.size()) + " bytes, not a message)"; }

// A request or reply as the log shows it: the message's log form with its
// inner message's log form in place of the inner text, so no password goes
// to the log; a text that is no such message shows only its size.
std::string loggable(const std::string& text) {
    Jov::EnterpriseAppsReqResp outer;
    if (outer.unserialize(text) != 0) return sizeOnly(text);
    Jov::OraEBSReqResp inner;
    const std::string innerText = outer.getstring(Jov::EnterpriseAppsReqRespFields::message);
    outer.setstring(Jov::EnterpriseAppsReqRespFields::message,
                    inner.unserialize(innerText) == 0 ? inner.logXML() : sizeOnly(innerText));
    return outer.logXML();
}

uint32_t word(const unsigned char* at) {
    uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The proxy's one reply: status 0 with its text, else 1. The session is
// closed in every case.
void ReadResponseFromKzsession(CKzNetwork& session, std::string& reply, int& status) {
    status = 1;
    readDecodeTracingSetting();
    kzsReceiveRecord record{};
    kzsDatabuf_v2 databuf;
    databuf.setExternalBuffer(&record, sizeof record);
    unsigned long messageType = 0;
    bool noData = false;
    const CYulError error = session.ReceiveXDRMessage(&messageType, &databuf, nullptr, 0, kReceiveSeconds, noData);
    if (error.IsError() && !noData) {
        EvDebug::Error(kReaderTag, "receiveMessage failed with Error [%s]", error.AsString().c_str());
    } else if (messageType != CKzNetwork::kClientReplyType || noData) {
        EvDebug::Error(kReaderTag, "ulMessageType = [%lu], dataWasReceived = [%d]", messageType, !noData);
    } else {
        const unsigned long responseType = static_cast<unsigned long>(record.responseType);
        EvDebug::DebugLvl(kReaderTag, 6, "responseType = [%lu], dataWasReceived = [%d]", responseType, !noData);
        if (responseType != kResponseType) {
            EvDebug::Error(kReaderTag, "Received unknown responseType: [%lu]", responseType);
        } else if (decodeReceivedMessage(record.message, record.length, responseType, true) &&
                   word(record.message) == responseType) {
            const char* body = reinterpret_cast<const char*>(record.message + NetXdr::kHeaderSize);
            reply.assign(body, strnlen(body, word(record.message + 4)));
            EvDebug::DebugLvl(kReaderTag, 6, "XML Response: [%s]", loggable(reply).c_str());
            status = 0;
        }
        session.FreeReceivedMessage(messageType, &databuf);
    }
    session.Disconnect(kDisconnectSeconds, noData);
}

// The proxy the request names, else the setting's; empty when neither.
std::string proxyName(const Jov::EnterpriseAppsReqResp& outer, bool decoded) {
    Jov::OraEBSReqResp inner;
    if (decoded && inner.unserialize(outer.getstring(Jov::EnterpriseAppsReqRespFields::message)) == 0)
        if (auto* layout = inner.getObjectAccessor<Jov::Record504>(false, Jov::OraEBSReqRespFields::layout))
            if (auto* proxy =
                    layout->getObjectAccessor<KzEntities::ClientEntity>(false, Jov::Record504Fields::cloneProxy))
                return proxy->getstring(KzEntities::ClientEntityFields::clientName);
    std::string name;
    KZPlatformInfo().getString("Morvane", "CloneTabProxy", name);
    return name;
}

// Every failure, the frame's own and no proxy, answers an empty text, as
// after an exchange that failed.
constexpr auto kEnterpriseApps = XmlFrame::answeredBy(kTag, emptyAnswerFailure)
                                     .sets(Jov::RegisterSubsystem, KzEntities::RegisterSubsystem)
                                     .fromHeader();

long forward(XmlCall& call) {
    Jov::EnterpriseAppsReqResp outer;
    const bool decoded = outer.unserialize(call.xml) == 0;
    const std::string name = proxyName(outer, decoded);
    if (name.empty()) {
        EvDebug::Debug(kTag, "%s", "Registry key Morvane/CloneTabProxy is not set");
        return kNotForwarded;
    }
    KZClient proxy(name, false, 0);
    unsigned long proxyId = 0;
    if (proxy.lookup() != 0 || proxy.getClientId(proxyId) != 0 || proxyId == 0) {
        EvDebug::Debug(kTag, "Unable to get client ID for client name [%s]", name.c_str());
        return kNotForwarded;
    }
    if (!call.security.canBrowse(call.userId, 2, static_cast<long>(proxyId), 0, 0, 0, 0)) {
        EvDebug::Error(kTag, "%s", call.security.getResponseString().c_str());
        return kNotForwarded;
    }
    std::string host;
    unsigned long release = kLowestRelease;
    proxy.getNetworkHostnameMangled(host);
    proxy.getReleaseId(release);
    if (release < kLowestRelease) return kNotForwarded;
    EvDebug::Debug(kTag, "trying to attach to remote host [%s]", host.c_str());
    kzsExecuteRemoteDllType library;
    std::snprintf(library.libraryName, sizeof library.libraryName, "%s", "sLNEVMGRCLIB");
    std::snprintf(library.entryName, sizeof library.entryName, "%s", "sLPEVMGRCLIB");
    CKzNetwork session;
    std::string reply;
    const CYulError attached =
        session.Attach_RemoteDLL(host, library, KZPlatformInfo().getLocalMachineName(), kAttachSeconds, 0);
    if (attached.IsError()) {
        EvDebug::Error(kTag, "attach failed with Error [%s] srcClientId=[%lu]", attached.AsString().c_str(), proxyId);
    } else {
        EvDebug::Debug(kTag, "attached to remote host [%s] srcClientId=[%lu]", host.c_str(), proxyId);
        EvReturnData sender;
        sender.InitKZSessionCallback(EAppKZSessionCallback);
        sender.setKZSession(&session);
        EvDebug::Debug(kTag, "Request XML [%s]", loggable(call.xml).c_str());
        if (sender.SendThroughKzsession(kRequestType, call.xml.data(), call.xml.size()) != 1) {
            EvDebug::Error(kTag, "SendThroughKzsession to [%s] failed", host.c_str());
        } else {
            EvDebug::Debug(kTag, "%s", "Receiving response...");
            int status = 1;
            ReadResponseFromKzsession(session, reply, status);
            if (status != 0)
                EvDebug::Error(kTag, "ReadResponseFromKzsession failed. Error code [%d]", status);
            else
                EvDebug::Debug(kTag, "%s", "ReadResponseFromKzsession succeeded");
        }
        bool noData = false;
        session.Disconnect(kDisconnectSeconds, noData);
    }
    call.xml = reply;
    return 0;
}

}  // namespace

long AgentsHandlers::onMsgEnterpriseAppsReqResp(std::string& xml) {
    const long result =
        runXmlFrame(kEnterpriseApps, nullptr, xml, nullptr, [](XmlCall& call) { return forward(call); });
    return result == 0 ? 0 : kNotForwarded;
}
