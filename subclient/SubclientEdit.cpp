/*
 * Gives the item bodies of the subclient editor their shared tools: reading the current item's
 * text, running a write in a savepoint, and recording a change on the alert and audit. The item's
 * bytes lie in the subclient object's buffer while itemLength is kept here, so both must describe
 * the same item when a body reads. Recording sets the message id first, then streams the
 * arguments, and adds the audit parameter last.
 */
#include "subclient/SubclientEdit.h"

#include "framework/FrameTransaction.h"
#include "platform/net/MessageInfo.h"

#include <algorithm>

SubclientEdit::SubclientEdit(EvSubClient& subclient, MessageInfo* request, EvEvent& event)
    : sc(subclient), request(request), event(event), userId(request->userId) {}

std::string SubclientEdit::text(size_t from) const {
    // Clamping to the length makes an offset past the end give an empty string: for a 4-byte item
    // "abc" with its NUL, from 1 gives "bc" and from 9 gives "".
    const char* start = sc.m_itemBuffer.data() + std::min<size_t>(from, itemLength);
    const char* end = sc.m_itemBuffer.data() + std::min<size_t>(itemLength, EvSubClient::kTextSize - 1);
    return std::string(start, std::find(start, end, '\0'));
}

void SubclientEdit::keepText(EvSubClient::TextBuffer& buffer) const {
    buffer.fill('\0');
    // Copying at most size - 1 bytes into the zeroed buffer keeps its last byte NUL, however long
    // the item is.
    std::memcpy(buffer.data(), sc.m_itemBuffer.data(), std::min<size_t>(itemLength, buffer.size() - 1));
}

void SubclientEdit::recordChange(uint32_t messageId) { recordFlag(messageId, false); }

int SubclientEdit::undoneIfRefused(const std::function<int()>& write) const {
    // A savepoint of the request's open transaction: its rollback undoes this write alone.
    FrameTransaction savepoint(kTag);
    // When the savepoint does not start, the write is not run and the start's status is returned,
    // so callers handle it like a refused write.
    long status = savepoint.start();
    if (status == 0) {
        status = write();
        if (status == 0)
            status = savepoint.commit();
        else
            savepoint.rollback();
    }
    return static_cast<int>(status);
}

bool SubclientEdit::refused(const std::function<int()>& write, const char* what) const {
    const int status = undoneIfRefused(write);
    if (status == 0) return false;
    event.Error(kTag, "Unable to %s, error [%d]; the change is not recorded", what, status);
    return true;
}

void SubclientEdit::recordFlag(uint32_t messageId, bool zeroOnAlert) {
    sc.m_alert.SetComments(messageId);
    if (zeroOnAlert) sc.m_alert << 0;
    auditOnly(messageId);
}

void SubclientEdit::recordText(uint32_t messageId, const char* text) {
    sc.m_alert.SetComments(messageId);
    sc.m_alert << text;
    auditName(messageId, text);
}

void SubclientEdit::auditOnly(uint32_t messageId) {
    auditContainer.SetMessageID(static_cast<int>(messageId), true);
    sc.m_audit.addGUIAuditParam(auditContainer, 0, 0, nullptr, nullptr);
}

void SubclientEdit::recordText(uint32_t messageId, const std::string& text) {
    sc.m_alert.SetComments(messageId);
    sc.m_alert << text;
    auditContainer.SetMessageID(static_cast<int>(messageId), true);
    auditContainer << text;
    sc.m_audit.addGUIAuditParam(auditContainer, 0, 0, nullptr, nullptr);
}

void SubclientEdit::auditName(uint32_t messageId, const char* name) {
    auditContainer.SetMessageID(static_cast<int>(messageId), true);
    auditContainer << name;
    sc.m_audit.addGUIAuditParam(auditContainer, 0, 0, nullptr, nullptr);
}

void logApplicationIdFailure(EvEvent& event, const char* tag, const EvSubClient& sc) {
    event.Error(
        tag, "Failed to get ApplicationId; halvorn=%d client=%d appType=%d instance=%d backupSet=%d subClient=%d.",
        static_cast<int>(sc.m_cellId), static_cast<int>(sc.m_clientId), static_cast<int>(sc.m_appType),
        static_cast<int>(sc.m_instanceId), static_cast<int>(sc.m_backupSetId), static_cast<int>(sc.m_subclientId));
}
