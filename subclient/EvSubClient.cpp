/*
 * Holds the state of a subclient request and the steps shared by the code that carries it out:
 * reply text, transaction, marks of the entity items received, and audit record. setResponse
 * prepares a reply that checkToSendResponse sends once, while sendFailure sends at once and leaves
 * a mark. EvSubClientAudit and requestNumbers read the numbers and marks set by the item writers,
 * so they belong after the items have been applied.
 */
#include "subclient/EvSubClient.h"

#include "catalogue/AppType.h"
#include "framework/LegacyFrame.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvMessageContainer.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kSubclientEntity = 7;

// Whether a creation of a subclient of `name` leaves no audit record: the
// reserved names of the agent types that use them.
bool reservedName(const std::string& name, unsigned long appType, bool spDatabase) {
    // A reserved name counts only for its own agent types; with another agent it is an ordinary
    // name and its creation is audited. SharePoint qualifies here only for an SPDB backup set.
    if (name == KZ_DO_NOT_BACKUP)
        return AppTypeSet::doNotBackupAgents(appType) || (appType == AppType::SharePoint && spDatabase);
    if (name == KZ_DO_NOT_MIGRATE) return AppTypeSet::doNotMigrateAgents(appType);
    if (name == KZ_DO_NOT_CONTENT_INDEX) return appType == AppType::ContentIndexingKind105;
    if (name == KZ_DO_NOT_ARCHIVE) return AppTypeSet::doNotArchiveAgents(appType);
    return false;
}

void addNameParam(EvGuiAudit& audit, uint32_t messageId, const char* name) {
    EvMessageContainer container;
    container.SetMessageID(static_cast<int>(messageId), true);
    container << name;
    audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
}

}  // namespace

EvSubClient::EvSubClient() = default;

EvSubClient::~EvSubClient() = default;

// Sends the stored reply unless the request is already handled or there is no text. Emptying the
// text afterwards makes a second call return false instead of replying twice.
bool EvSubClient::checkToSendResponse(bool handled, long long requestValue, CYulSocket socket) {
    if (handled || m_responseText[0] == '\0') return false;
    sendLegacyStatus(requestValue, &socket, static_cast<unsigned long>(m_responseStatus), m_responseText.data());
    m_responseStatus = 0;
    m_responseText[0] = '\0';
    return true;
}

void EvSubClient::listToString(const std::list<const char*>& texts, std::string& out) {
    out.clear();
    for (const char* text : texts) {
        // The separator depends on `out`, not on the position in the list. {"a", null, "b"} gives
        // "a;  ;  b", but a null or empty text at the front adds no separator.
        if (!out.empty()) out += ";  ";
        out += text ? text : "";
    }
}

void EvSubClient::setResponse(EvEvent& event, unsigned long messageId) {
    // One less than the buffer's size is passed, which keeps the last byte for the terminating
    // zero.
    event.evPrintf(messageId, m_responseText.data(), m_responseText.size() - 1);
}

void EvSubClient::setIdentity(const AppIdInfo& info) {
    // Every slot holds an object of m_appId, which the new identity frees.
    m_subclientConf = nullptr;
    m_agentConfSlots.fill(nullptr);
    m_appId.setAppIdInfo(info);
}

void EvSubClient::sendFailure(const MessageInfo* info, const std::string& text) {
    sendLegacyFailure(info, text);
    // Both overloads set this after sending; calling sendLegacyFailure directly would leave it
    // unset.
    m_failureSent = true;
}

void EvSubClient::sendFailure(const MessageInfo* info, EvEvent& event, unsigned long messageId) {
    sendLegacyFailure(info, event, messageId);
    m_failureSent = true;
}

// May be called before each step that needs the transaction, as an open one is simply kept.
// m_hasTran is set only after a successful start, so a failed start can be tried again.
bool EvSubClient::startTransaction(EvEvent& event, const char* tag) {
    if (m_hasTran) return true;
    if (long rc = m_tran.start()) {
        event.Error(tag, "Failed to start transaction to updata subclient[%d]. Error [%d]", m_subclientId,
                    static_cast<int>(rc));
        return false;
    }
    m_hasTran = true;
    return true;
}

void EvSubClient::clearEntityMarks() {
    m_gotCell = m_gotClient = m_gotAppType = m_gotInstance = m_gotInstanceName = m_gotBackupSetId = m_gotBackupSetName =
        m_gotSubclientId = m_gotSubclientName = m_gotDataPolicy = m_gotLogPolicy = m_contentChanged =
            m_contentReceived = m_ilmClassSet = false;
}

void EvSubClient::EvSubClientAudit(unsigned long userId, unsigned long auditOperation) {
    if (auditOperation == 0) return;
    // Only a creation is left out; an update of a subclient with a reserved name is still audited.
    if (m_operation == 1 && m_gotSubclientName && reservedName(m_subclientName.data(), m_appType, m_isSPDB)) return;
    EvExternal names(0);
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(static_cast<int>(auditOperation), static_cast<int>(userId));
    // m_itemBuffer is shared by the lookups, so each name is put into the audit before the next is
    // fetched.
    addNameParam(audit, 0x550000CA, names.getClientName(static_cast<int>(m_clientId), m_itemBuffer));
    addNameParam(audit, 0x550000CE, names.getApplicationTypeName(static_cast<int>(m_appType), m_itemBuffer));
    bool levels = false;
    if (names.isInstanceSupported(m_appType, levels) == 0 && levels) {
        // The default instance is not looked up by number; it appears only if the request also
        // sent an instance name.
        if (m_gotInstance && m_instanceId != KZ_DEFAULT_INSTANCE_ID)
            addNameParam(audit, 0x550000CF, names.getInstanceName(static_cast<int>(m_instanceId), m_itemBuffer));
        else if (m_gotInstanceName)
            addNameParam(audit, 0x550000CF, m_instanceName.data());
    }
    if (names.isBackupSetSupported(m_appType, levels) == 0 && levels) {
        // A received id takes precedence over a received name, and with neither the parameter is
        // left out.
        if (m_gotBackupSetId)
            addNameParam(audit, 0x550000D0, names.getBackupSetName(static_cast<int>(m_backupSetId), m_itemBuffer));
        else if (m_gotBackupSetName)
            addNameParam(audit, 0x550000D0, m_backupSetName.data());
    }
    if (m_gotSubclientId)
        addNameParam(audit, 0x550000D3, names.getSubclientNameOQ(static_cast<int>(m_subclientId), m_itemBuffer));
    else if (m_gotSubclientName)
        addNameParam(audit, 0x550000D3, m_subclientName.data());
    if (m_gotNewName) addNameParam(audit, 0x550000D4, m_newName.data() + 4);
    // Stays 0 in the entity parameter when m_appId has no subclient.
    unsigned long subclient = 0;
    if (SubclientConf* conf = m_appId.getSubclient()) conf->getSubclientId(subclient);
    audit.SetEntityParam(kSubclientEntity, static_cast<int>(subclient));
    audit.guiAudit(0);
}

AppIdInfo EvSubClient::requestNumbers(bool withSubclient) const {
    AppIdInfo record;
    record.halvornId = m_cellId;
    record.clientId = m_clientId;
    record.appTypeId = m_appType;
    record.instanceId = m_instanceId;
    record.backupSetId = m_backupSetId;
    // Without the flag, subclientId keeps the value that AppIdInfo starts with.
    if (withSubclient) record.subclientId = m_subclientId;
    return record;
}
