#include "framework/LegacyRequest.h"

#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvBrowserSession.h"

#include <cstring>

LegacyRequest::LegacyRequest(const char* tag, MessageInfo* info, unsigned long copyBufferSize)
    : m_tag(tag), m_info(info), m_copyBuffer(copyBufferSize) {}

long long LegacyRequest::requestValue() const { return static_cast<long long>(m_info->requestValue()); }

bool browserSessionOpen(const MessageInfo* info, const char* tag) {
    if (EvBrowserSession::isBrowserSessionValid(info->browserSessionId) == 1) return true;
    EvDebug::Error(tag, "Browser session id [%lu] has been closed.", static_cast<unsigned long>(info->browserSessionId));
    return false;
}

bool LegacyRequest::open() {
    if (m_info->messageType != MessageInfo::kNoBrowserSessionType && !browserSessionOpen(m_info, m_tag)) return false;
    m_event.setLocaleId(requestValue());
    m_userId = m_info->userId;
    m_userName.assign(m_info->userName, strnlen(m_info->userName, sizeof m_info->userName));
    m_walker.setBuffer(m_info->items(), MessageInfo::kWalkedItemsSize, m_copyBuffer.data(), m_copyBuffer.size(),
                       m_info->itemCount(), false);
    return true;
}
