#pragma once
// A reply stream that a step inside a status-reply request sends of its own
// on the request's socket: begun at construction, sent whole by finish();
// one that is not finished sends nothing.

#include "framework/LegacyItems.h"
#include "platform/net/EvReturnData.h"

struct MessageInfo;

class LegacyStream {
public:
    LegacyStream(const MessageInfo* info, unsigned long replyCode);
    LegacyStream(const LegacyStream&) = delete;
    LegacyStream& operator=(const LegacyStream&) = delete;

    LegacyItems& items() { return m_items; }
    // Flushes the items and writes the end frame; 0 when sent.
    int finish();

private:
    EvReturnData m_reply;
    LegacyItems m_items;
};
