#pragma once
// What the host calls: handlers by name, on an envelope it filled.

#include <string>
#include <vector>

struct MessageInfo;

enum class HandlerKind { Xml, Legacy };

struct HandlerName {
    std::string name;
    HandlerKind kind;
    // "xml", "legacy", "lookup", "client reply" or "page".
    const char* role;
    // The reply code of its descriptor, 0 when it has none.
    unsigned long replyCode;
    // An XML handler's descriptor: its failure writer, transaction ("owned"
    // or "none") and rights check ("-": none); each "-" when it runs no
    // descriptor, empty for a legacy handler.
    const char* writer;
    const char* transaction;
    const char* rights;
};

std::vector<HandlerName> listHandlers();

enum class CallStatus { Done, UnknownHandler, WrongKind };

// Done when a handler of that name and kind exists.
CallStatus checkHandler(const std::string& name, HandlerKind kind);
// Whether XML handler `name` streams its answer on the request's socket
// (the chunked reply channel) besides answering in its text.
bool streamsAnswer(const std::string& name);

// The messages of a streamed reply, gathered from the items of its frames:
// each text message whole, a binary one by its size.
class StreamedMessages {
public:
    struct Message {
        std::string xml;     // a text message
        size_t binaryBytes;  // a binary message's size, 0 for a text one
    };
    // The messages that the items of one frame complete.
    std::vector<Message> take(std::string& items, unsigned int itemCount);

private:
    std::string m_text;
    size_t m_binary = 0;
};

// The exported plain functions the host can run by name.
std::vector<std::string> listDirectEntries();
// Done when an exported plain function of that name exists.
CallStatus checkDirectEntry(const std::string& name);
// Runs the exported plain function `name` on `args`; `out` gets its text
// outputs and `result` its result. A member that checks its caller takes
// `caller`'s user. WrongKind: an argument is not a number of its parameter's
// type.
CallStatus callDirectEntry(const std::string& name, const std::vector<std::string>& args, std::vector<std::string>& out,
                           long& result, const MessageInfo* caller = nullptr);

// Runs an XML handler on its own EvAppMgr; `result` gets its status. A
// handler without an envelope that takes numbers (the request's operation)
// takes them from `numbers`; those not given are 0. A handler that takes the
// request's type id takes the first of `numbers`, or when none is given the
// class key of the request's root element.
CallStatus callXmlHandler(const std::string& name, MessageInfo* info, std::string& xml, long& result,
                          const std::vector<unsigned long>& numbers = {});
// Runs a legacy handler; it answers on info->socket. A lookup takes its
// further arguments from `numbers`; those not given are 0. `result`, when
// given, gets the handler's status.
CallStatus callLegacyHandler(const std::string& name, MessageInfo* info, const std::vector<unsigned long>& numbers = {},
                             long* result = nullptr);

// Returns once every thread that a handler started (an audit, an alert) has
// ended: a one-shot host calls it before it exits.
void waitForHandlerThreads();

// The library's version, MAJOR.MINOR.PATCH: the one its file's name carries
// (libEvAppMgr.so.VERSION).
const char* libraryVersion();
