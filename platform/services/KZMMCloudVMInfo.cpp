#include "platform/services/KZMMCloudVMInfo.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/kzsDatabuf.h"

namespace {

void putBe32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

uint32_t be32At(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

constexpr size_t kXdrHeader = 8;  // message type and size

}  // namespace

int KZMMCloudVMInfo::fail(const std::string& text) {
    m_error = std::string("The media-management service was not reached: ") + text;
    return kNotReached;
}

int KZMMCloudVMInfo::performCloudVMOperations(const CloudVMPowerManagementParams& params, int& status) {
    m_error.clear();
    CKzNetwork session;
    if (CYulError connected = session.Connect(kServiceHost, kTimeoutSeconds); connected.IsError())
        return fail(connected.GetErrorText());
    std::string message;
    putBe32(message, params.clientId);
    putBe32(message, static_cast<uint32_t>(params.text.size()));
    message += params.text;
    putBe32(message, params.operation);
    putBe32(message, params.option);
    kzsDatabuf_v2 request;
    request.setExternalBuffer(message.data(), message.size());
    bool timedOut = false;
    if (CYulError sent = session.SendXDRMessage(kPowerManagement, &request, 0, kTimeoutSeconds, timedOut);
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
    int result = kNotReached;
    if (record.responseType != kPowerManagement + 1 || record.length < kXdrHeader + 8) {
        fail("its answer is not a power status");
    } else {
        result = static_cast<int>(be32At(record.message + kXdrHeader));
        if (result == 0) status = static_cast<int>(be32At(record.message + kXdrHeader + 4));
    }
    session.FreeReceivedMessage(type, &reply);
    return result;
}
