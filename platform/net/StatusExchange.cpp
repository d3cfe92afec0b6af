#include "platform/net/StatusExchange.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/kzsDatabuf.h"

#include <algorithm>

namespace {

constexpr size_t kXdrHeader = 8;  // message type and size

}  // namespace

bool exchangeStatus(CKzNetwork& session, const std::string& hostName, unsigned long type, const std::string& message,
                    int timeoutSeconds, uint32_t& status, std::string& error) {
    if (!session.isConnected())
        if (CYulError connected = session.Connect(hostName, timeoutSeconds); connected.IsError()) {
            error = connected.GetErrorText();
            return false;
        }
    std::string copy = message;
    kzsDatabuf_v2 request;
    request.setExternalBuffer(copy.data(), copy.size());
    bool timedOut = false;
    CYulError sent = session.SendXDRMessage(type, &request, 0, timeoutSeconds, timedOut);
    std::fill(copy.begin(), copy.end(), '\0');
    if (sent.IsError()) {
        error = sent.GetErrorText();
        return false;
    }
    kzsReceiveRecord record{};
    kzsDatabuf_v2 reply;
    reply.setExternalBuffer(&record, sizeof record);
    unsigned long received = 0;
    bool noData = false;
    if (CYulError answer = session.ReceiveXDRMessage(&received, &reply, nullptr, 0, timeoutSeconds, noData);
        answer.IsError()) {
        error = noData ? "it did not answer" : answer.GetErrorText();
        return false;
    }
    const bool wellFormed = record.responseType == type + 1 && record.length >= kXdrHeader + 4;
    if (wellFormed) {
        const unsigned char* bytes = record.message + kXdrHeader;
        status = static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
                 static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
    }
    session.FreeReceivedMessage(received, &reply);
    if (!wellFormed) error = "its answer is not a status";
    return wellFormed;
}
