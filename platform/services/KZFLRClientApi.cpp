#include "platform/services/KZFLRClientApi.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/kzsDatabuf.h"

#include <utility>

namespace {

void putBe(std::string& out, uint64_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

uint32_t be32At(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

constexpr size_t kXdrHeader = 8;  // message type and size

}  // namespace

KZFLRClientApi::KZFLRClientApi(std::string hostName, unsigned long clientId, CKzNetwork* session)
    : m_hostName(std::move(hostName)), m_clientId(clientId), m_session(session) {}

int KZFLRClientApi::fail(const std::string& text) {
    m_error = "Client [" + m_hostName + "] was not notified: " + text;
    return kNotReached;
}

int KZFLRClientApi::FLRChangeNotification(uint64_t flags, uint64_t changeMask) {
    m_error.clear();
    CKzNetwork own;
    CKzNetwork& session = m_session ? *m_session : own;
    if (!session.isConnected())
        if (CYulError connected = session.Connect(m_hostName, kTimeoutSeconds); connected.IsError())
            return fail(connected.GetErrorText());
    std::string message;
    putBe(message, m_clientId, 4);
    putBe(message, flags, 8);
    putBe(message, changeMask, 8);
    kzsDatabuf_v2 request;
    request.setExternalBuffer(message.data(), message.size());
    bool timedOut = false;
    if (CYulError sent = session.SendXDRMessage(kChangeNotification, &request, 0, kTimeoutSeconds, timedOut);
        sent.IsError())
        return fail(sent.GetErrorText());
    kzsReceiveRecord record{};
    kzsDatabuf_v2 reply;
    reply.setExternalBuffer(&record, sizeof record);
    unsigned long type = 0;
    bool noData = false;
    if (CYulError received = session.ReceiveXDRMessage(&type, &reply, nullptr, 0, kTimeoutSeconds, noData);
        received.IsError())
        return fail(noData ? "it did not answer" : received.GetErrorText());
    int status = kNotReached;
    if (record.responseType != kChangeNotification + 1 || record.length < kXdrHeader + 4)
        fail("its answer is not a notification status");
    else
        status = static_cast<int>(be32At(record.message + kXdrHeader));
    session.FreeReceivedMessage(type, &reply);
    if (status != 0 && m_error.empty()) m_error = "Client [" + m_hostName + "] refused the change notification";
    return status;
}
