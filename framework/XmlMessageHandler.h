#pragma once
// The chunked reply channel: one legacy tagged reply (code 9001) that carries
// each XML message as text chunks (item 9002) or each binary message as
// pieces (item 17000), every message closed by item 2052 and flushed with
// code 9. Between messages the handler asks isHandlerClosed() whether the
// console cancelled the request.

#include <string>

class BinaryBuffer;
class CYulSocket;
class EvReturnData;
class FkMessageBase;
struct MessageInfo;

class XmlMessageHandler {
public:
    static constexpr unsigned long kReplyCode = 9001;
    static constexpr unsigned long kMessageFlushCode = 9;
    static constexpr size_t kChunkBufferSize = 4104;
    static constexpr size_t kTextChunkMax = kChunkBufferSize - 1;

    XmlMessageHandler(MessageInfo* info, long long requestValue);
    XmlMessageHandler(const CYulSocket* socket, long long requestValue);
    // A channel that cannot send.
    XmlMessageHandler();
    ~XmlMessageHandler();

    XmlMessageHandler(const XmlMessageHandler&) = delete;
    XmlMessageHandler& operator=(const XmlMessageHandler&) = delete;

    long send(const std::string& xml);
    // 0, or the serialiser's code (nothing sent).
    long send(FkMessageBase& message);
    long sendBinary(BinaryBuffer* buffer);
    // 0, or 1 when the text is not a message (nothing sent).
    int sendXMLBinary(std::string xml);
    // true finishes the reply; false flushes like the end of a message.
    void end(bool finish);
    // Whether the console cancelled this request (a database error counts as not).
    bool isHandlerClosed();

private:
    EvReturnData* m_returnData = nullptr;
    long long m_requestValue = 0;
};
