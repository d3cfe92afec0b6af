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

int KZMMCloudVMInfo::exchange(unsigned long type, const std::string& message, uint32_t* words, size_t count) {
    m_error.clear();
    CKzNetwork session;
    if (CYulError connected = session.Connect(kServiceHost, kTimeoutSeconds); connected.IsError())
        return fail(connected.GetErrorText());
    std::string body = message;
    kzsDatabuf_v2 request;
    request.setExternalBuffer(body.data(), body.size());
    bool timedOut = false;
    if (CYulError sent = session.SendXDRMessage(type, &request, 0, kTimeoutSeconds, timedOut); sent.IsError())
        return fail(sent.GetErrorText());
    kzsReceiveRecord record{};
    kzsDatabuf_v2 reply;
    reply.setExternalBuffer(&record, sizeof record);
    unsigned long received = 0;
    bool noData = false;
    if (CYulError got = session.ReceiveXDRMessage(&received, &reply, nullptr, 0, kTimeoutSeconds, noData);
        got.IsError())
        return fail(noData ? "it did not answer" : got.GetErrorText());
    int result = 0;
    if (record.responseType != type + 1 || record.length < kXdrHeader + 4 * count) {
        result = fail("its answer is not the one asked for");
    } else {
        for (size_t i = 0; i < count; ++i) words[i] = be32At(record.message + kXdrHeader + 4 * i);
    }
    session.FreeReceivedMessage(received, &reply);
    return result;
}

int KZMMCloudVMInfo::performCloudVMOperations(const CloudVMPowerManagementParams& params, int& status) {
    std::string message;
    putBe32(message, params.clientId);
    putBe32(message, static_cast<uint32_t>(params.text.size()));
    message += params.text;
    putBe32(message, params.operation);
    putBe32(message, params.option);
    uint32_t words[2] = {};
    if (int rc = exchange(kPowerManagement, message, words, 2)) return rc;
    if (words[0] == 0) status = static_cast<int>(words[1]);
    return static_cast<int>(words[0]);
}

int KZMMCloudVMInfo::AddOrRemoveRegistryKeyForPowerManagement(const MMPowerManagementRegReq& request) {
    std::string message;
    putBe32(message, request.enableCount);
    for (uint32_t i = 0; i < request.enableCount; ++i) putBe32(message, request.enableHostIds[i]);
    putBe32(message, request.disableCount);
    for (uint32_t i = 0; i < request.disableCount; ++i) putBe32(message, request.disableHostIds[i]);
    uint32_t result = 0;
    if (int rc = exchange(kPowerManagementRegistry, message, &result, 1)) return rc;
    return static_cast<int>(result);
}
