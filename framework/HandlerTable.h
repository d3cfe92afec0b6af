#pragma once
// The table of request handlers, generated from the handler declarations.

#include "framework/ClientReplies.h"
#include "framework/XmlMessageHandler.h"
#include "platform/net/MessageInfo.h"

#include <cstddef>
#include <memory>
#include <string>

class FkMessageBase;

class EvAppMgr;
struct MessageInfo;

// What a handler is, from its declaration and its frame's descriptor. A
// page appends to the reply its dispatcher began and answers nothing alone.
enum class HandlerRole { Xml, Legacy, Lookup, ClientReply, Page };

using LegacyEntry = long (*)(EvAppMgr&, MessageInfo*, const unsigned long* numbers);

struct HandlerEntry {
    const char* name;
    // An XML handler; one without an envelope may take `xmlNumbers` numbers.
    long (*xml)(EvAppMgr&, MessageInfo*, std::string&, const unsigned long* numbers);
    size_t xmlNumbers;
    // A legacy handler; a lookup also takes `numbers` further arguments.
    LegacyEntry legacy;
    size_t numbers;
    HandlerRole role;
    // The reply code of its descriptor (a client reply: the reply it
    // answers); 0 when it has none.
    unsigned long replyCode;
    // The XML handler takes the request's type id as its one number.
    bool xmlTypeId;
    // The XML handler takes the class key of the request's root element and
    // leaves a request of any key it does not serve as it came.
    bool xmlKeyed;
    // The XML handler streams its answer on the request's socket
    // (NAME(MessageInfo*, std::string&, XmlMessageHandler&)); the host's
    // entry begins and ends the reply.
    bool xmlStreamed = false;
};

extern const HandlerEntry kHandlerTable[];
extern const size_t kHandlerCount;

// The XmlFrame descriptor an XML handler's definition runs, as its source
// writes it. An XML handler without one answers outside the frame (or
// routes to handlers that run one).
struct XmlDescriptorEntry {
    const char* name;
    // The failure writer: a framework writer's name, or the handler's own.
    const char* writer;
    bool ownsTransaction;
    // The rights check; empty when the descriptor has none.
    const char* rights;
};

extern const XmlDescriptorEntry kXmlDescriptorTable[];
extern const size_t kXmlDescriptorCount;

// The return handlers of client-machine replies, with the replies they answer.
struct ClientReplyEntry {
    ClientReply reply;
    LegacyEntry handler;
};

extern const ClientReplyEntry kClientReplyTable[];
extern const size_t kClientReplyCount;

// The result of a bool handler: 0 when it returned true, else 1. Given the
// envelope of a legacy request, true (the handler wrote no reply) sends the
// success status.
long answeredSuccess(bool succeeded, const MessageInfo* info);

// The answer of a handler that fills a response the host gives it
// (NAME(MessageInfo*, std::string&, Response*)): the response encoded into
// `xml` (empty when it cannot be encoded); the handler's result.
long answeredIn(const FkMessageBase& response, std::string& xml, long result);

// The envelope of the host's call to an XML handler that takes none. While
// it lives, the frame takes the caller from it (the session's user), not
// from the user the request header names.
class HostEnvelope {
public:
    explicit HostEnvelope(const MessageInfo* info);
    ~HostEnvelope();
    HostEnvelope(const HostEnvelope&) = delete;
    HostEnvelope& operator=(const HostEnvelope&) = delete;
    // The envelope of the innermost host call of this thread, or null.
    static const MessageInfo* current();

private:
    const MessageInfo* m_outer;
};

// The locale and the user of an envelope, for the members of front classes;
// 0 without one.
unsigned long envelopeLocale(const MessageInfo* info);
unsigned long envelopeUser(const MessageInfo* info);
// The envelope's request value, for the front members that hand it on; 0
// without one.
long long envelopeRequestValue(const MessageInfo* info);

// The request of a handler that takes a binary buffer: a request text in
// binary form ("FKB1", its length, the XML) is handed over in a buffer and
// the handler's answer comes back as the buffer's bytes; an XML request gets
// no buffer.
class BinaryBuffer;
class HostBinaryRequest {
public:
    explicit HostBinaryRequest(std::string& text);
    ~HostBinaryRequest();
    HostBinaryRequest(const HostBinaryRequest&) = delete;
    HostBinaryRequest& operator=(const HostBinaryRequest&) = delete;
    BinaryBuffer* buffer() { return m_buffer.get(); }
    // The handler's result; the text becomes the buffer's bytes.
    long answered(long result);

private:
    std::string& m_text;
    std::unique_ptr<BinaryBuffer> m_buffer;
};

// The call of a handler that streams its answer: the channel begun on the
// request's socket and ended after the handler.
template <class Call>
auto streamedReply(MessageInfo* info, Call call) {
    XmlMessageHandler channel(info, static_cast<long long>(info->requestValue()));
    const auto result = call(channel);
    channel.end(true);
    return result;
}

// The class key of the message the root element of `xml` names; 0 when it
// names none.
unsigned long requestClassKey(const std::string& xml);

// The entry named `name`, or null. The table is sorted by name.
const HandlerEntry* findHandler(const std::string& name);
// The descriptor of the XML handler `name`, or null when it runs none.
const XmlDescriptorEntry* findXmlDescriptor(const std::string& name);
