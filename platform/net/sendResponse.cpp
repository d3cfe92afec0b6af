#include "platform/net/sendResponse.h"

#include "platform/net/CYulSocket.h"
#include "platform/net/Frame.h"

#include <cstring>
#include <string>

int sendResponse(long long requestValue, const CYulSocket* socket, unsigned long status, const char* text,
                 CKzNetwork* /*session*/) {
    if (!socket || !socket->isValid()) return -1;
    const size_t textLength = text ? std::strlen(text) : 0;
    std::string payload(4 + textLength, '\0');
    for (int i = 0; i < 4; ++i) payload[i] = static_cast<char>(static_cast<uint32_t>(status) >> (8 * i));
    if (textLength) std::memcpy(payload.data() + 4, text, textLength);
    FrameHeader header;
    header.kind = FrameKind::Status;
    header.requestValue = static_cast<uint64_t>(requestValue);
    header.flushCode = static_cast<uint32_t>(status);
    return writeFrame(*socket, header, payload.data(), static_cast<uint32_t>(payload.size())) ? 0 : -1;
}
