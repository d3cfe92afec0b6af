/*
 * Streams messages back over one tagged reply, opened on the caller's socket by the constructors
 * that take one. The message overload of send serialises to text and passes it to the string
 * overload, which cuts it into chunks; sendXMLBinary decodes its text and passes the serialised
 * bytes to sendBinary. Both paths close and flush each message before returning, so several can
 * follow one another until end(true). Without a reply object, the two functions that write chunks
 * return 0 and do nothing.
 */
#include "framework/XmlMessageHandler.h"

#include "Db/Tbl/EvCancelledOps.h"
#include "catalogue/items/Common.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/BinaryBuffer.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/MessageInfo.h"

#include <algorithm>
#include <cstring>
#include <memory>

XmlMessageHandler::XmlMessageHandler(MessageInfo* info, long long requestValue)
    : XmlMessageHandler(&info->socket, requestValue) {}

XmlMessageHandler::XmlMessageHandler(const CYulSocket* socket, long long requestValue)
    : m_returnData(new EvReturnData()), m_requestValue(requestValue) {
    m_returnData->begin(kReplyCode, requestValue, socket, true);
}

XmlMessageHandler::XmlMessageHandler() = default;

// The handler owns the reply object, and copying is disabled so it is deleted once; a
// default-built handler holds null, which delete accepts.
XmlMessageHandler::~XmlMessageHandler() { delete m_returnData; }

long XmlMessageHandler::send(const std::string& xml) {
    if (!m_returnData) return 0;
    char text[kChunkBufferSize] = {};
    char chunk[kChunkBufferSize] = {};
    size_t offset = 0;
    // A chunk that holds a NUL goes only up to it; the next one still starts
    // a full chunk further on.
    for (size_t remaining = xml.size(); remaining > 0; remaining -= std::min(remaining, kTextChunkMax)) {
        // A text of 10000 bytes is cut into 4103, 4103 and 1794.
        const size_t take = std::min(remaining, kTextChunkMax);
        // The chunk limit is one byte below the buffer size, so this zero fill always leaves a
        // terminator for strlen.
        std::memset(chunk, 0, sizeof chunk);
        std::memcpy(chunk, xml.data() + offset, take);
        const size_t length = std::strlen(chunk);
        std::memcpy(text, chunk, length + 1);
        m_returnData->addBigBuffer(itemId(Item::XmlText), text, length);
        offset += take;
    }
    m_returnData->addBigBuffer(itemId(Item::End), text, 4);
    m_returnData->dumpBigBuffer(kMessageFlushCode);
    return 0;
}

long XmlMessageHandler::send(FkMessageBase& message) {
    std::string text;
    const int code = message.serialize(text, false);
    if (code != 0) {
        EvDebug::Error("XmlMessageHandler::send", "Error [%ld] returned from respErr::serialize.",
                       static_cast<long>(static_cast<unsigned int>(code)));
        // Going through unsigned int prevents sign extension: where long has 64 bits, a code of -1
        // returns as 4294967295.
        return static_cast<long>(static_cast<unsigned int>(code));
    }
    // The message's log text is made only when its line is kept: a file's piece is large.
    if (EvDebug::writes(10))
        EvDebug::DebugLvl("XmlMessageHandler::send", 10, "sending xml=%s", message.logXML().c_str());
    return send(text);
}

long XmlMessageHandler::sendBinary(BinaryBuffer* buffer) {
    if (!m_returnData) return 0;
    const char* data = buffer->getBuffer();
    size_t remaining = buffer->getBufferSize();
    char piece[kChunkBufferSize] = {};
    while (remaining > 0) {
        const size_t take = std::min(remaining, kChunkBufferSize);
        std::memset(piece, 0, sizeof piece);
        std::memcpy(piece, data, take);
        // The length comes from the piece size, not strlen, so NUL bytes are kept; 10000 bytes go
        // as 4104, 4104 and 1792.
        m_returnData->addBigBuffer(itemId(Item::BinaryPiece), piece, take);
        data += take;
        remaining -= take;
    }
    m_returnData->addBigBuffer(itemId(Item::End), piece, 4);
    m_returnData->dumpBigBuffer(kMessageFlushCode);
    return 0;
}

int XmlMessageHandler::sendXMLBinary(std::string xml) {
    std::unique_ptr<FkMessageBase> message(XMLDecoder().unSerialize(xml, nullptr));
    if (!message) return 1;
    BinaryBuffer binary;
    message->SerializeBinary(binary);
    sendBinary(&binary);
    return 0;
}

void XmlMessageHandler::end(bool finish) {
    if (!m_returnData) return;
    if (finish)
        m_returnData->endBigBuffer(0);
    else
        m_returnData->dumpBigBuffer(kMessageFlushCode);
}

bool XmlMessageHandler::isHandlerClosed() {
    EvCancelledOps cancelled(nullptr);
    // The server sequence number is the low 32 bits of the request value.
    cancelled.setWhere("serverSeqNum = %d AND opType = 0", static_cast<int32_t>(m_requestValue));
    // Zero from getOneRow means a matching row was found, which is what marks the request as
    // cancelled.
    return getOneRow(&cancelled, false, -1, 0) == 0;
}
