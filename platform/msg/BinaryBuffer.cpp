#include "platform/msg/BinaryBuffer.h"

#include "platform/msg/FkXmlCodec.h"

#include <cstdint>

int binaryBufferXml(const BinaryBuffer& buffer, std::string& xml) {
    std::string_view payload;
    if (int rc = fkBinaryPayload(buffer.getBuffer(), buffer.getBufferSize(), payload)) return rc;
    xml.assign(payload);
    return 0;
}

void setBinaryBufferXml(BinaryBuffer& buffer, const std::string& xml) {
    size_t start = 0;
    if (xml.compare(0, 5, "<?xml") == 0)
        if (size_t end = xml.find("?>"); end != std::string::npos) start = end + 2;
    const std::string body = xml.substr(start);
    const auto size = static_cast<uint32_t>(body.size());
    std::string bytes("FKB1");
    bytes += {static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
              static_cast<char>(size)};
    buffer.assign(bytes + body);
}
