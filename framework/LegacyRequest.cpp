#include "framework/LegacyRequest.h"

#include "platform/net/MessageInfo.h"
#include "platform/security/EvBrowserSession.h"

#include <cstring>

LegacyRequest::LegacyRequest(const char* tag, MessageInfo* info, unsigned long copyBufferSize)
    : m_tag(tag), m_info(info), m_copyBuffer(copyBufferSize) {}

long long LegacyRequest::requestValue() const { return static_cast<long long>(m_info->requestValue()); }

bool LegacyRequest::open() {
    if (m_info->messageType != MessageInfo::kNoBrowserSessionType &&
        EvBrowserSession::isBrowserSessionValid(m_info->browserSessionId) != 1) {
        m_event.Debug(m_tag, "Browser session id [%lu] has been closed.",
                      static_cast<unsigned long>(m_info->browserSessionId));
        return false;
    }
    m_event.setLocaleId(requestValue());
    m_userId = m_info->userId;
    m_userName.assign(m_info->userName, strnlen(m_info->userName, sizeof m_info->userName));
    m_walker.setBuffer(m_info->items(), MessageInfo::kWalkedItemsSize, m_copyBuffer.data(), m_copyBuffer.size(),
                       m_info->itemCount(), false);
    return true;
}
