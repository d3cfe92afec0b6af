#include "platform/event/EvAlertEx.h"

#include "platform/event/EvRecordStore.h"
#include "platform/event/MessageCatalogue.h"
#include "platform/log/EvDebug.h"

#include <algorithm>
#include <string>

EvAlertEx* EvAlertEx::Clear() {
    m_alertType = m_alertCriteria = m_alertStatus = 0;
    m_brankelId = m_halvornId = m_clientGroupId = m_clientId = m_subclientId = m_backupsetId = m_appTypeId =
        m_instanceId = 0;
    m_alertId = m_condition = 0;
    m_jobId = 0;
    for (std::string* text : {&m_halvornName, &m_clientGroupName, &m_clientName, &m_subclientName, &m_backupsetName,
                              &m_appTypeName, &m_instanceName, &m_brankelName, &m_comment, &m_msgString})
        text->clear();
    m_whomId = 0;
    m_schedPolicyId = 0;
    m_eventMsgList.clear();
    m_commentMessageId = m_eventMessageId = m_eventMsgCount = 0;
    return this;
}

void EvAlertEx::SetComments(unsigned long commentMessageId) {
    m_commentMessageId = static_cast<long>(commentMessageId);
    m_eventMessageId = kCommentEventMessageId;
    ++m_eventMsgCount;
    appendArgument(AlertEventMsg::kCommentStart, {});
}

void EvAlertEx::appendArgument(long type, std::string text) {
    m_eventMsgList.push_back({m_eventMessageId, m_commentMessageId, type, m_eventMsgCount, std::move(text)});
}

EvAlertEx& EvAlertEx::operator<<(const char* text) {
    appendArgument(AlertEventMsg::kText, text ? text : "");
    return *this;
}
EvAlertEx& EvAlertEx::operator<<(int value) {
    appendArgument(AlertEventMsg::kInt, std::to_string(value));
    return *this;
}
EvAlertEx& EvAlertEx::operator<<(unsigned int value) {
    appendArgument(AlertEventMsg::kUInt, std::to_string(value));
    return *this;
}
EvAlertEx& EvAlertEx::operator<<(unsigned long value) {
    appendArgument(AlertEventMsg::kULong, std::to_string(value));
    return *this;
}
EvAlertEx& EvAlertEx::operator<<(unsigned short value) {
    appendArgument(AlertEventMsg::kUShort, std::to_string(value));
    return *this;
}

void EvAlertEx::pushEventMsgString(unsigned long messageId) {
    appendArgument(AlertEventMsg::kText, MessageCatalogue::render(messageId, ArgumentInfo()));
}

void EvAlertEx::ClearEventMsgList() {
    m_eventMsgList.clear();
    m_eventMsgCount = 0;
}

void EvAlertEx::keepComments(long count) {
    if (count >= m_eventMsgCount) return;
    m_eventMsgList.erase(std::remove_if(m_eventMsgList.begin(), m_eventMsgList.end(),
                                        [count](const AlertEventMsg& entry) { return entry.m_sequence > count; }),
                         m_eventMsgList.end());
    m_eventMsgCount = count;
}

void EvAlertEx::fmtMsgString(unsigned long messageId, const ArgumentInfo& arguments) {
    m_msgString += MessageCatalogue::render(messageId, arguments);
}

std::vector<std::string> EvAlertEx::renderedComments() const {
    std::vector<std::string> comments;
    for (size_t i = 0; i < m_eventMsgList.size(); ++i) {
        if (m_eventMsgList[i].m_argumentType != AlertEventMsg::kCommentStart) continue;
        ArgumentInfo arguments;
        for (size_t j = i + 1;
             j < m_eventMsgList.size() && m_eventMsgList[j].m_argumentType != AlertEventMsg::kCommentStart; ++j)
            arguments << m_eventMsgList[j].m_text.c_str();
        comments.push_back(
            MessageCatalogue::render(static_cast<unsigned long>(m_eventMsgList[i].m_commentMessageId), arguments));
    }
    return comments;
}

int EvAlertEx::sendAlert(int alertType, int alertCriteria, int alertStatus) {
    // A number given here names the alert's type, criteria or status; 0 keeps what the setters said.
    if (alertType != 0) m_alertType = alertType;
    if (alertCriteria != 0) m_alertCriteria = alertCriteria;
    if (alertStatus != 0) m_alertStatus = alertStatus;
    std::string comments;
    for (const std::string& comment : renderedComments()) comments += (comments.empty() ? "" : "; ") + comment;
    EvDebug::Error("EvAlertEx", "Alert [%ld] condition [%ld] client [%ld] agent [%ld] user [%ld] [%s]", m_alertId,
                   m_condition, m_clientId, m_appTypeId, m_whomId, comments.c_str());
    return EvRecordStore::writeAlert(*this);
}
