#include "platform/entity/services/KzCommunicationManagerSvr.h"

#include "platform/entity/classes/KZClient.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/EvSocket.h"
#include "platform/net/kzsDatabuf.h"

KzCommunicationManagerSvr::KzCommunicationManagerSvr(std::string service, std::string caller)
    : m_service(std::move(service)), m_caller(std::move(caller)) {}

int KzCommunicationManagerSvr::communicateRequest(unsigned long clientId, unsigned long classKey,
                                                  const std::string& request, void* tran, std::string* reply) {
    std::string host;
    if (KZClient(clientId).getNetworkHostnameMangled(host, tran) != 0 || host.empty()) {
        m_error = "Client [" + std::to_string(clientId) + "] has no network host name";
        return 0;
    }
    CKzNetwork session;
    CYulError error = session.Connect(host, EvSocket::kConnectSeconds);
    if (error.IsError()) {
        m_error = m_service + " of client [" + host + "]: " + error.AsString();
        return 0;
    }
    if (!EvSocket::sendMessage(session, classKey, request.data(), request.size())) {
        m_error = m_service + " of client [" + host + "]: the request could not be sent";
        return 0;
    }
    kzsReceiveRecord record{};
    kzsDatabuf_v2 buffer;
    buffer.setExternalBuffer(&record, sizeof record);
    unsigned long messageType = 0;
    bool noData = false;
    error = session.ReceiveXDRMessage(&messageType, &buffer, nullptr, 0, kReplySeconds, noData);
    if (error.IsError() || noData) {
        m_error = m_service + " of client [" + host + "] did not confirm the request";
        return 0;
    }
    // The reply's message is its type and length, then its body.
    constexpr uint64_t kReplyHeader = 8;
    if (reply && record.message && record.length > kReplyHeader)
        reply->assign(reinterpret_cast<const char*>(record.message) + kReplyHeader, record.length - kReplyHeader);
    session.FreeReceivedMessage(messageType, &buffer);
    EvSocket::closeConnection(session);
    return 1;
}
