#pragma once
// The frame of every legacy handler: the browser-session check, the locale,
// the caller and a walker over the request's tagged items.
//
//   LegacyRequest request("lookupX", info);
//   if (!request.open()) return;            // closed session: no reply at all
//   unsigned int id, length;
//   for (char* item = request.first(&id, &length); item; item = request.next(&id, &length))
//       switch (id) { ... }

#include "framework/MessageWalker.h"
#include "platform/event/EvEvent.h"

#include <string>
#include <vector>

struct MessageInfo;

class LegacyRequest {
public:
    static constexpr unsigned long kCopyBufferSize = 4104;
    static constexpr unsigned long kLargeCopyBufferSize = 8208;

    LegacyRequest(const char* tag, MessageInfo* info, unsigned long copyBufferSize = kCopyBufferSize);

    // Checks the browser session (skipped for requests of message type 16)
    // and takes the locale and the caller. False, after one log line, when
    // the session is closed: the handler then returns without a reply.
    bool open();

    char* first(unsigned int* id, unsigned int* length) { return m_walker.getFirst(id, length); }
    char* next(unsigned int* id, unsigned int* length) { return m_walker.getNext(id, length); }

    EvEvent& event() { return m_event; }
    const char* tag() const { return m_tag; }
    MessageInfo* info() const { return m_info; }
    long long requestValue() const;
    unsigned long userId() const { return m_userId; }
    const std::string& userName() const { return m_userName; }

private:
    EvEvent m_event;
    const char* m_tag;
    MessageInfo* m_info;
    std::vector<char> m_copyBuffer;
    MessageWalker m_walker;
    unsigned long m_userId = 0;
    std::string m_userName;
};
