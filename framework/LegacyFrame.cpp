#include "framework/LegacyFrame.h"

#include "framework/FrameTransaction.h"
#include "framework/RequestItemCheck.h"
#include "platform/log/EvDebug.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/sendResponse.h"
#include "platform/security/EvBrowserSession.h"

bool browserSessionOpen(const MessageInfo* info, const char* tag) {
    return browserSessionOpen(static_cast<unsigned long>(info->browserSessionId), tag);
}

bool browserSessionOpen(unsigned long browserSessionId, const char* tag) {
    return browserSessionOpen(browserSessionId, tag, "Browser session id [%lu] has been closed.");
}

bool browserSessionOpen(unsigned long browserSessionId, const char* tag, const char* closedLine) {
    if (EvBrowserSession::isBrowserSessionValid(browserSessionId) == 1) return true;
    EvDebug::Error(tag, closedLine, browserSessionId);
    return false;
}

void sendLegacyStatus(long long requestValue, const CYulSocket* socket, unsigned long status, const std::string& text) {
    sendResponse(requestValue, socket, status, text.c_str(), nullptr);
}

void sendLegacyFailure(const MessageInfo* info, const std::string& text) {
    sendLegacyStatus(static_cast<long long>(info->requestValue()), &info->socket, 0, text);
}

void sendLegacySuccess(const MessageInfo* info) {
    sendLegacyStatus(static_cast<long long>(info->requestValue()), &info->socket, 1, "");
}

void sendLegacyFailure(const MessageInfo* info, EvEvent& event, unsigned long messageId) {
    char text[1024] = {};
    event.evPrintf(messageId, text, sizeof text, 0);
    sendLegacyFailure(info, text);
}

namespace {
thread_local LegacyCall* tInnermostCall = nullptr;
}

LegacyCall::LegacyCall(EvReturnData& reply, const char* tag, MessageInfo* info)
    : m_reply(reply),
      m_tag(tag),
      m_info(info),
      m_items(reply),
      m_outer(tInnermostCall),
      m_transaction(std::make_unique<FrameTransaction>(tag)) {
    m_event.setLocaleId(requestValue());
    tInnermostCall = this;
}

LegacyCall::~LegacyCall() { tInnermostCall = m_outer; }

LegacyCall* LegacyCall::innermost() { return tInnermostCall; }

LegacyCall* LegacyCall::enclosing(const MessageInfo* info) {
    for (LegacyCall* call = tInnermostCall; call; call = call->m_outer)
        if (call->m_info == info) return call;
    return nullptr;
}

bool LegacyCall::lookupSessionOpen(const char* tag) {
    if (m_lookupSession == Session::Unchecked)
        m_lookupSession = browserSessionOpen(m_info, tag) ? Session::Open : Session::Closed;
    return m_lookupSession == Session::Open;
}

std::string LegacyCall::userName() const {
    return std::string(m_info->userName, strnlen(m_info->userName, sizeof m_info->userName));
}

char* LegacyCall::firstItem(unsigned int* id, unsigned int* length, unsigned long copyBufferSize) {
    const std::string refused = refusedRequestItem(m_info, copyBufferSize);
    if (!refused.empty()) {
        EvDebug::Error(m_tag, "%s", refused.c_str());
        fail(refused);
        m_walker = MessageWalker();
        return nullptr;
    }
    m_copyBuffer.assign(copyBufferSize, '\0');
    m_walker.setBuffer(m_info->items(), MessageInfo::kWalkedItemsSize, m_copyBuffer.data(), m_copyBuffer.size(),
                       m_info->itemCount(), false);
    return m_walker.getFirst(id, length);
}

void LegacyCall::fail(unsigned long messageId) {
    if (!m_failed) sendLegacyFailure(m_info, m_event, messageId);
    m_failed = true;
}

void LegacyCall::fail(const std::string& text) {
    if (!m_failed) sendLegacyFailure(m_info, text);
    m_failed = true;
}

bool LegacyCall::recordComplete(size_t recordSize) {
    if (m_info->bodyLength >= recordSize && m_info->bodyLength <= MessageInfo::kBodySize) return true;
    EvDebug::Error(m_tag, "Request of [%u] bytes is refused: its record needs [%zu] bytes",
                   static_cast<unsigned>(m_info->bodyLength), recordSize);
    sendLegacyFailure(m_info, "The request is not complete");
    return false;
}

bool LegacyCall::sessionOpen(LegacySession session) {
    if (session == LegacySession::NotChecked) return true;
    if (session == LegacySession::Checked && m_info->messageType == MessageInfo::kNoBrowserSessionType) return true;
    return browserSessionOpen(m_info, m_tag);
}

void LegacyCall::answerStatus(unsigned long status, const std::string& text) {
    if (m_failed) return;
    if (m_owned) {
        m_heldStatus = std::make_unique<std::pair<unsigned long, std::string>>(status, text);
        return;
    }
    sendResponse(requestValue(), &m_info->socket, status, text.c_str(), nullptr);
}

DBtran* LegacyCall::tran() { return m_owned ? static_cast<DBtran*>(*m_transaction) : nullptr; }

bool LegacyCall::openTransaction() {
    m_owned = true;
    std::string text;
    if (m_transaction->startOwned(&text) == 0) return true;
    EvDebug::Error(m_tag, "%s", "Failed to start transaction.");
    fail(text);
    return false;
}

bool LegacyCall::commit() {
    if (!m_owned || m_failed) return !m_failed;
    std::string text;
    const long committed = m_transaction->commitOwned(&text);
    m_owned = false;
    if (committed == 0) return true;
    EvDebug::Error(m_tag, "%s", "Failed to commit transaction.");
    fail(text);
    return false;
}

void LegacyCall::endTransaction() {
    if (m_failed || (m_heldStatus && m_heldStatus->first == 0)) {
        m_transaction->rollback();
        m_owned = false;
    } else {
        commit();
    }
    if (m_heldStatus && !m_failed)
        sendResponse(requestValue(), &m_info->socket, m_heldStatus->first, m_heldStatus->second.c_str(), nullptr);
    m_heldStatus.reset();
}

void LegacyCall::begin(unsigned long replyCode, LegacyReplyStart start) {
    m_streamed = replyCode != kStatusReply;
    m_replyCode = replyCode;
    if (m_streamed && start == LegacyReplyStart::ByFrame) beginReply();
}

void LegacyCall::beginReply() {
    if (!m_streamed || m_begun) return;
    m_begun = true;
    m_reply.begin(m_replyCode, requestValue(), &m_info->socket, true);
}

void LegacyCall::finish() {
    if (m_owned) endTransaction();
    if (m_streamed && !m_failed) m_reply.end(0);
}

void LegacyCall::beginOwnReply(unsigned long replyCode) {
    m_reply.begin(replyCode, requestValue(), &m_info->socket, true);
}

void LegacyCall::endOwnReply() { m_reply.end(0); }
