#include "topology/snapshots/SnapshotSetRequest.h"

#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologySnapshots.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"
#include "subclient/EditorItems.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kNoBackupSetRow = 100;
constexpr long kAlertId = 3021, kChangeCondition = 7, kRefusalCondition = 12;
// The audit parameters of the client's and the agent type's names.
constexpr unsigned long kClientNameParameter = 0x550000CA, kAgentTypeNameParameter = 0x550000CE;

void addAuditParameter(EvGuiAudit& audit, unsigned long message, const std::vector<std::string>& texts) {
    EvMessageContainer parameter;
    parameter.SetMessageID(static_cast<int>(message), true);
    for (const std::string& text : texts) parameter << text;
    audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
}

}  // namespace

uint32_t itemWord(const char* data, unsigned int length, size_t at) {
    uint32_t value = 0;
    if (length > at) std::memcpy(&value, data + at, std::min<size_t>(sizeof value, length - at));
    return value;
}

std::string itemText(const char* data, unsigned int length, size_t at) {
    return length > at ? std::string(data + at, strnlen(data + at, length - at)) : std::string();
}

int unitBackupSet(unsigned long clientId, unsigned long appType, unsigned long& backupSetId) {
    int error = 0;
    backupSetId = 0;
    EvExternal(0).getBackupSetIdFromName(&backupSetId, SnapshotVolBackupSetName, clientId, appType,
                                         KZ_DEFAULT_INSTANCE_ID, &error);
    return backupSetId != 0 || error == kNoBackupSetRow ? 0 : error;
}

SnapshotSetRequest::SnapshotSetRequest(LegacyCall& call, std::vector<ItemLimit> limits)
    : m_call(call), m_event(call.event()), m_limits(std::move(limits)), m_security(call.requestValue()) {
    m_alert.setCondition(kChangeCondition);
    m_alert.setWhomId(static_cast<long>(call.userId()), nullptr);
}

void SnapshotSetRequest::run() {
    unsigned int id = 0, length = 0;
    for (char* item = m_call.firstItem(&id, &length); item; item = m_call.nextItem(&id, &length)) {
        if (oversized(id, length)) {
            EvDebug::Error(m_call.tag(), "Item [%u] of [%u] bytes is refused", id, length);
            refuse(Msg::RequestItemMissingOrInvalid);
            return;
        }
        const ItemId kind = static_cast<ItemId>(id);
        if ((kind == Item::Operation || kind == Item::End) && !m_rightsPassed) {
            EvDebug::Error(m_call.tag(), "Item [%u] came before the rights check", id);
            refuse(Msg::RequestItemMissingOrInvalid);
            return;
        }
        bool goOn = true;
        if (kind == Item::AppTypeHeader) {
            m_halvornId = itemWord(item, length, 0);
            m_clientId = itemWord(item, length, 4);
            m_appType = itemWord(item, length, 8);
            goOn = onRights();
        } else if (kind == Item::Operation) {
            m_operation = static_cast<Operation>(itemWord(item, length, 0));
            goOn = onOperation();
            m_operationDone = goOn;
        } else if (kind == Item::AssocSnapshotSubclient) {
            if (!beforeOperation(kind)) return;
            m_unit.unitId = itemWord(item, length, 0);
            m_unit.name = itemText(item, length, 4);
        } else if (kind == Item::End) {
            goOn = onEnd();
        } else {
            goOn = onItem(kind, item, length);
        }
        if (!goOn) return;
    }
    finish();
}

bool SnapshotSetRequest::onRights() {
    const int allowed = m_clientId != 0 ? m_security.canManageApplication(
                                              m_call.userId(), static_cast<long>(m_halvornId),
                                              static_cast<long>(m_clientId), static_cast<long>(m_appType), 0, 0, 0)
                                        : m_security.canManageRarazize(m_call.userId(), static_cast<long>(m_halvornId));
    if (allowed == 1) {
        m_rightsPassed = true;
        m_alert.setAlert(kAlertId, nullptr);
        m_alert.setClientId(static_cast<long>(m_clientId), nullptr);
        m_alert.setappTypeId(static_cast<long>(m_appType), nullptr);
        return true;
    }
    const std::string text = m_security.getResponseString();
    EvDebug::Error(m_call.tag(), "%s", text.c_str());
    refuse(text);
    m_alert.setCondition(kRefusalCondition);
    m_alert.setComment(text);
    m_alert.sendAlert(0, 0, 0);
    return false;
}

bool SnapshotSetRequest::onOperation() {
    switch (m_operation) {
    case Operation::Add: return onAdd();
    case Operation::Delete: return onDelete();
    case Operation::Update: return onUpdate();
    default:
        EvDebug::Error(m_call.tag(), "Invalid operation [%u]", static_cast<unsigned>(m_operation));
        return refuse(Msg::RequestItemMissingOrInvalid);
    }
}

bool SnapshotSetRequest::onEnd() {
    if (!m_operationDone) {
        EvDebug::Error(m_call.tag(), "The end item came without an operation");
        return refuse(Msg::RequestItemMissingOrInvalid);
    }
    m_ended = m_operation == Operation::Delete ? onDeleteEnd() : onStoreEnd();
    return m_ended;
}

bool SnapshotSetRequest::unitOfClient(unsigned long failure, const std::string& name) {
    unsigned long backupSetId = 0;
    int rc = unitBackupSet(m_clientId, m_appType, backupSetId);
    if (!rc)
        rc = backupSetId == 0 || m_unit.unitId == 0
                 ? kEntityNotFound
                 : ApplicationId(m_halvornId, m_clientId, m_appType, KZ_DEFAULT_INSTANCE_ID, backupSetId, m_unit.unitId)
                       .getApplicationId();
    if (rc == 0) return true;
    EvDebug::Error(m_call.tag(), "Failed to get ApplicationId; error [%d]", rc);
    if (rc == kEntityNotFound) return refuse(Msg::SnapshotVolumeUnitOfOtherClient, {m_unit.name});
    return refuse(failure, {name});
}

bool SnapshotSetRequest::mayManageHost(unsigned long clientId) {
    if (m_security.canManageClient(m_call.userId(), static_cast<long>(m_halvornId), static_cast<long>(clientId)) == 1)
        return true;
    const std::string text = m_security.getResponseString();
    EvDebug::Error(m_call.tag(), "%s", text.c_str());
    return refuse(text);
}

bool SnapshotSetRequest::oversized(unsigned int id, unsigned int length) const {
    for (const ItemLimit& limit : m_limits)
        if (itemId(limit.item) == id) return length > limit.bytes;
    return false;
}

bool SnapshotSetRequest::refuse(const std::string& text) {
    m_call.answerStatus(0, text);
    m_call.abandon();
    return false;
}

bool SnapshotSetRequest::refuse(unsigned long messageId, const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) m_event << argument;
    return refuse(m_event.evPrintf(messageId));
}

bool SnapshotSetRequest::ignored(ItemId item) {
    EvDebug::Error(m_call.tag(), "Has received an unprocessed element type [%u-%s]", itemId(item),
                   getMessageName(static_cast<int>(itemId(item))));
    return true;
}

bool SnapshotSetRequest::beforeOperation(ItemId item) {
    if (!m_operationDone) return true;
    EvDebug::Error(m_call.tag(), "Item [%u] came after the operation", itemId(item));
    return refuse(Msg::RequestItemMissingOrInvalid);
}

bool SnapshotSetRequest::answeredElsewhere() {
    m_call.abandon();
    return false;
}

void SnapshotSetRequest::recordChange(unsigned long auditOperation, unsigned long comment,
                                      const std::vector<std::string>& texts) {
    m_auditOperation = auditOperation;
    m_alert.SetComments(comment);
    for (const std::string& text : texts) m_alert << text;
}

void SnapshotSetRequest::finish() {
    // An update or a delete stores nothing before its end item.
    if ((m_operation == Operation::Update || m_operation == Operation::Delete) && !m_ended) {
        EvDebug::Error(m_call.tag(), "The operation came without its end item");
        refuse(Msg::RequestItemMissingOrInvalid);
        return;
    }
    m_call.answerStatus(m_successStatus, std::string());
    if (m_alert.getEventMsgCount() > 0) m_alert.sendAlert(0, 0, 0);
    if (m_auditOperation == 0) return;
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(static_cast<int>(m_auditOperation), static_cast<int>(m_call.userId()));
    EvExternal names(0);
    char client[1024] = {}, agentType[1024] = {};
    names.getClientName(static_cast<int>(m_clientId), client);
    names.getApplicationTypeName(static_cast<int>(m_appType), agentType);
    addAuditParameter(audit, kClientNameParameter, {client});
    addAuditParameter(audit, kAgentTypeNameParameter, {agentType});
    for (const auto& [message, texts] : auditParameters()) addAuditParameter(audit, message, texts);
    audit.guiAudit(0);
}
