#include "framework/LegacyStream.h"

#include "platform/net/MessageInfo.h"

LegacyStream::LegacyStream(const MessageInfo* info, unsigned long replyCode) : m_items(m_reply) {
    m_reply.begin(replyCode, static_cast<long long>(info->requestValue()), &info->socket, false);
}

int LegacyStream::finish() {
    if (int rc = m_reply.dumpBuffer()) return rc;
    return m_reply.end(0);
}
