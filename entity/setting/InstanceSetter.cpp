#include "entity/setting/InstanceSetter.h"

#include "framework/LegacyFrame.h"
#include "platform/net/MessageInfo.h"

namespace {

constexpr long kInstanceChangeAlert = 3020, kChangeCondition = 7, kRefusalCondition = 12;

EvMessageContainer message(unsigned long id) {
    EvMessageContainer entry;
    entry.SetMessageID(static_cast<int>(id), true);
    return entry;
}

thread_local HeldInstanceAnswer* t_held = nullptr;

}  // namespace

HeldInstanceAnswer::HeldInstanceAnswer() : m_outer(t_held) { t_held = this; }

HeldInstanceAnswer::~HeldInstanceAnswer() { t_held = m_outer; }

void HeldInstanceAnswer::release(MessageInfo* info) {
    if (m_succeeded) sendLegacySuccess(info);
    for (EvAlertEx& alert : m_alerts) alert.sendAlert(0, 0, 0);
    for (EvGuiAudit& audit : m_audits) audit.guiAudit(0);
    m_alerts.clear();
    m_audits.clear();
}

RequestItemWalk::RequestItemWalk(MessageInfo* info) : m_info(info), m_copy(4104, '\0') {}

char* RequestItemWalk::first(unsigned* id, unsigned* length) {
    m_walker.setBuffer(m_info->items(), MessageInfo::kWalkedItemsSize, m_copy.data(), m_copy.size(),
                       m_info->itemCount(), false);
    return m_walker.getFirst(id, length);
}

char* RequestItemWalk::next(unsigned* id, unsigned* length) { return m_walker.getNext(id, length); }

InstanceSetterRequest::InstanceSetterRequest(MessageInfo* info, const SetInstancePropertiesHeaderItem& header,
                                             const char* tag)
    : m_info(info), m_header(header), m_tag(tag), m_security(static_cast<long long>(info->requestValue())) {
    m_event.setLocaleId(static_cast<long long>(info->requestValue()));
    m_alert.setAlert(kInstanceChangeAlert, nullptr);
    m_alert.setCondition(kChangeCondition);
    m_alert.setWhomId(static_cast<long>(info->userId), nullptr);
    m_alert.setHalvornId(header.halvornId, nullptr);
    m_alert.setClientId(header.clientId, nullptr);
    m_alert.setappTypeId(header.appTypeId, nullptr);
}

unsigned long InstanceSetterRequest::userId() const { return m_info->userId; }

void InstanceSetterRequest::auditEntity(const char* instanceName) {
    addInstanceAuditNames(m_audit, m_header, instanceName);
}

bool InstanceSetterRequest::operationAllowed(uint32_t operation) {
    const long instance = operation == kOperationUpdate ? static_cast<long>(m_header.instanceId) : 0;
    if (m_header.clientId != 0 && m_security.canManageApplication(userId(), m_header.halvornId, m_header.clientId,
                                                                  m_header.appTypeId, instance, 0, 0) == 1)
        return true;
    if (m_security.canManageRarazize(userId(), m_header.halvornId) == 1) return true;
    const std::string& refusal = m_security.getResponseString();
    m_event.Error(m_tag, "%s", refusal.c_str());
    answerFailure(refusal);
    m_alert.setCondition(kRefusalCondition);
    m_alert.setComment(refusal);
    m_alert.sendAlert(0, 0, 0);
    return false;
}

void InstanceSetterRequest::logOperation(uint32_t operation) {
    switch (operation) {
    case kOperationAdd: m_event.DebugLvl(m_tag, 6, "OPERATION_ADD"); return;
    case kOperationDelete: m_event.DebugLvl(m_tag, 6, "OPERATION_DELETE"); return;
    case kOperationUpdate: m_event.DebugLvl(m_tag, 6, "OPERATION_UPDATE"); return;
    default: m_event.DebugLvl(m_tag, 3, "Unknown Operation[%ld]", static_cast<long>(operation));
    }
}

long InstanceSetterRequest::answerFailure(const std::string& text) {
    if (t_held) t_held->m_failed = true;
    sendLegacyFailure(m_info, text);
    return 100;
}

long InstanceSetterRequest::answerFailure(unsigned long messageId) {
    return answerFailure(m_event.evPrintf(messageId));
}

long InstanceSetterRequest::answerSuccess() {
    if (t_held)
        t_held->m_succeeded = true;
    else
        sendLegacySuccess(m_info);
    return 100;
}

void InstanceSetterRequest::recordTexts(unsigned long messageId, std::initializer_list<std::string> texts) {
    m_alert.SetComments(messageId);
    EvMessageContainer entry = message(messageId);
    for (const std::string& text : texts) {
        m_alert << text;
        entry << text.c_str();
    }
    m_audit.addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
}

void InstanceSetterRequest::recordNumbers(unsigned long messageId, unsigned long before, unsigned long after) {
    m_alert.SetComments(messageId);
    m_alert << before << after;
    m_audit.addGUIAuditParam(message(messageId) << before << after, 0, 0, nullptr, nullptr);
}

void InstanceSetterRequest::recordBare(unsigned long messageId) {
    m_alert.SetComments(messageId);
    m_alert << 0;
    m_audit.addGUIAuditParam(message(messageId), 0, 0, nullptr, nullptr);
}

void InstanceSetterRequest::sendRecords() {
    if (!changed()) return;
    if (t_held) {
        t_held->m_alerts.push_back(m_alert);
        t_held->m_audits.push_back(m_audit);
        return;
    }
    m_alert.sendAlert(0, 0, 0);
    m_audit.guiAudit(0);
}
