#include "entity/deletion/ControlFrame.h"

#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "framework/LegacyFrame.h"
#include "framework/MessageWalker.h"
#include "framework/RequestItemCheck.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/sendResponse.h"

#include <cstdarg>
#include "catalogue/messages/EntityDeletion.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Focus.h"

#include <cstring>
#include <vector>

namespace {

const unsigned long kDefaultHalvornForOperations = 2;
const unsigned long kCopyBufferSize = 4104;

unsigned long idOf(const char* data, unsigned int length) {
    uint32_t id = 0;
    std::memcpy(&id, data, length < sizeof id ? length : sizeof id);
    return id;
}

// The entity's name, empty when it has none.
template <class Entity, class Read>
std::string entityName(Entity entity, Read read) {
    std::string name;
    if (entity.lookup() == 0) (entity.*read)(name, nullptr);
    return name;
}

}  // namespace

std::string ControlIds::clientItemName() const {
    return std::string(clientField + 4, strnlen(clientField + 4, kFieldSize - 4));
}

std::string getDBOperationName(unsigned long operation) {
    switch (operation) {
    case OPERATION_ADD: return "OPERATION_ADD";
    case OPERATION_DELETE: return "OPERATION_DELETE";
    case OPERATION_UPDATE: return "OPERATION_UPDATE";
    case OPERATION_RECONFIGURE: return "OPERATION_RECONFIGURE";
    case OPERATION_CONFIGURE: return "OPERATION_CONFIGURE";
    case OPERATION_DECONFIGURE: return "OPERATION_DECONFIGURE";
    }
    return "OPERATION_" + std::to_string(operation);
}

std::string getMessageName(unsigned int itemId) { return "ITEM_" + std::to_string(itemId); }

ControlCall::ControlCall(const ControlFrame& frame, MessageInfo* info) : m_frame(frame), m_info(info) {}

ControlCall::ControlCall(const ControlFrame& frame, const ControlIds& ids, unsigned long userId, std::string& answer)
    : m_frame(frame), m_info(nullptr), m_ids(ids), m_userId(userId), m_answer(&answer) {}

void ControlCall::succeed() {
    if (m_answer)
        m_answer->clear();
    else
        sendResponse(requestValue(), &m_info->socket, 1, nullptr, nullptr);
}

void ControlCall::fail(unsigned long messageId) {
    if (!m_answer) return sendLegacyFailure(m_info, m_event, messageId);
    char text[1024] = {};
    m_event.evPrintf(messageId, text, sizeof text, 0);
    *m_answer = text;
}

void ControlCall::failText(const std::string& text) {
    if (m_answer)
        *m_answer = text;
    else
        sendLegacyFailure(m_info, text);
}

ControlOutcome ControlCall::invalidOperation() {
    EvDebug::Error(m_frame.tag, m_frame.invalidOperationLine, m_ids.operation);
    fail(m_frame.genericMessage);
    return ControlOutcome::NextItem;
}

bool ControlCall::mayManage(unsigned long instanceId, unsigned long backupSetId, unsigned long subclientId) {
    EvSecurityCheck checker(requestValue());
    if (checker.canManageApplication(userId(), static_cast<long>(m_ids.halvornId), static_cast<long>(m_ids.clientId),
                                     static_cast<long>(m_ids.appType), static_cast<long>(instanceId),
                                     static_cast<long>(backupSetId), static_cast<long>(subclientId)) == 1)
        return true;
    EvDebug::Error(m_frame.tag, "%s", checker.getResponseString().c_str());
    failText(checker.getResponseString());
    return false;
}

bool ControlCall::startTransaction(unsigned long messageId, int logLevel) {
    if (m_transaction.start() != 0) {
        if (logLevel == 1)
            EvDebug::Error(m_frame.tag, "Error starting transaction: [%s].", m_transaction.errorText().c_str());
        else
            EvDebug::DebugLvl(m_frame.tag, logLevel, "Error starting transaction: [%s].",
                              m_transaction.errorText().c_str());
        fail(messageId);
        return false;
    }
    return true;
}

bool ControlCall::endTransaction(bool stepsDone, unsigned long messageId) {
    if (!stepsDone) {
        m_transaction.rollback();
        return false;
    }
    if (m_transaction.commit() != 0) {
        EvDebug::Error(m_frame.tag, "Error committing transaction: [%s].", m_transaction.errorText().c_str());
        fail(messageId);
        return false;
    }
    return true;
}

bool ControlCall::refuse(unsigned long messageId, const char* format, ...) {
    if (format) {
        va_list args;
        va_start(args, format);
        EvDebug::ErrorV(m_frame.tag, format, args);
        va_end(args);
    }
    fail(messageId);
    return false;
}

bool ControlCall::focusSet() {
    KZPI_Focus::setFocus(KZPI_Focus::getFocus());
    KZPI_Rarazizer platform;
    if (platform.setFocus(KZPI_Focus::getFocus()) == 0) {
        EvDebug::Error(m_frame.tag, "Failed hj.setFocus for vmname [%s].", KZPI_Focus::getFocus());
        fail(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT_JM);
        return false;
    }
    KZHalvornInfo halvorn(m_event, platform);
    halvorn.setFocus(KZPI_Focus::getFocus());
    m_ids.halvornId = halvorn.id();
    return true;
}

void ControlCall::lookUpNames(ControlItem use, unsigned int id) {
    if (use != ControlItem::Named) return;
    switch (static_cast<ItemId>(id)) {
    case Item::ClientEntry:
        m_ids.clientName.clear();
        if (m_ids.clientId) KZClient(m_ids.clientId).getName(m_ids.clientName, nullptr);
        break;
    case Item::InstanceEntry:
        if (m_ids.instanceId) m_ids.instanceName = entityName(Instance(m_ids.instanceId), &Instance::getInstanceName);
        break;
    case Item::BackupSetEntry:
        if (m_ids.backupSetId)
            m_ids.backupSetName = entityName(BackupSet(m_ids.backupSetId), &BackupSet::getBackupSetName);
        break;
    case Item::SubclientEntry:
        if (m_ids.subclientId)
            m_ids.subclientName = entityName(Subclient(m_ids.subclientId), &Subclient::getSubclientName);
        break;
    case Item::AgentEntry:
        if (m_ids.appType) ApplicationTypeNameFromId().getApplicationTypeName(m_ids.appType, m_ids.appTypeName);
        break;
    default: break;
    }
}

bool ControlCall::takeId(unsigned int id, const char* data, unsigned int length) {
    const ControlItems& use = m_frame.items;
    const unsigned long value = idOf(data, length);
    switch (static_cast<ItemId>(id)) {
    case Item::HalvornEntry: m_ids.halvornId = value; return true;
    case Item::ClientEntry:
        if (use.client == ControlItem::Invalid) return false;
        m_ids.clientId = value;
        std::memset(m_ids.clientField, 0, sizeof m_ids.clientField);
        std::memcpy(m_ids.clientField, data, length < sizeof m_ids.clientField ? length : sizeof m_ids.clientField);
        break;
    case Item::InstanceEntry:
        if (use.instance == ControlItem::Invalid) return false;
        if (use.instance != ControlItem::Ignored) m_ids.instanceId = value;
        break;
    case Item::BackupSetEntry:
        if (use.backupSet == ControlItem::Invalid) return false;
        m_ids.backupSetId = value;
        break;
    case Item::SubclientEntry:
        if (use.subclient == ControlItem::Invalid) return false;
        m_ids.subclientId = value;
        break;
    case Item::AgentEntry:
        if (use.appType == ControlItem::Invalid) return false;
        m_ids.appType = value;
        break;
    case Item::RemoveConsistencyPoints:
        if (use.consistencyPoints == ControlItem::Invalid) return false;
        m_ids.removeConsistencyPoints = value != 0;
        return true;
    default: return false;
    }
    const ControlItem kinds[] = {use.client, use.instance, use.backupSet, use.subclient, use.appType};
    const ItemId items[] = {Item::ClientEntry, Item::InstanceEntry, Item::BackupSetEntry, Item::SubclientEntry,
                            Item::AgentEntry};
    for (size_t i = 0; i < 5; ++i)
        if (static_cast<unsigned int>(items[i]) == id) lookUpNames(kinds[i], id);
    if (static_cast<ItemId>(id) == Item::ClientEntry) {
        // An id of 0 names no client; the name of the one before it must not stay.
        if (value == 0)
            m_ids.clientName.clear();
        else
            m_ids.listedClients.push_back({value, m_ids.clientName});
    }
    return true;
}

bool ControlCall::walk(const std::function<ControlOutcome(ControlCall&)>& operation) {
    const std::string refused = refusedRequestItem(m_info, kCopyBufferSize);
    if (!refused.empty()) {
        EvDebug::Error(m_frame.tag, "%s", refused.c_str());
        fail(m_frame.genericMessage);
        return false;
    }
    std::vector<char> copy(kCopyBufferSize, '\0');
    MessageWalker walker;
    walker.setBuffer(m_info->items(), MessageInfo::kWalkedItemsSize, copy.data(), copy.size(), m_info->itemCount(),
                     false);
    unsigned int id = 0, length = 0;
    for (char* data = walker.getFirst(&id, &length); data; data = walker.getNext(&id, &length)) {
        if (id == itemId(Item::Operation)) {
            if (m_ids.halvornId == 0) m_ids.halvornId = kDefaultHalvornForOperations;
            m_ids.operation = idOf(data, length);
            const ControlOutcome outcome = operation(*this);
            m_transaction.endLeftOpen();
            if (outcome == ControlOutcome::EndRequest) return false;
            continue;
        }
        if (!takeId(id, data, length)) {
            if (std::strstr(m_frame.invalidItemLine, "%lu"))
                EvDebug::Error(m_frame.tag, m_frame.invalidItemLine, static_cast<unsigned long>(id),
                               getMessageName(id).c_str());
            else
                EvDebug::Error(m_frame.tag, m_frame.invalidItemLine, static_cast<int>(id), getMessageName(id).c_str());
            fail(m_frame.genericMessage);
        }
    }
    return true;
}

void runControlFrame(const ControlFrame& frame, MessageInfo* info,
                     const std::function<ControlOutcome(ControlCall&)>& operation,
                     const std::function<void(ControlCall&)>& afterLastItem) {
    EvDebugFlushGuard flushLog;
    ControlCall call(frame, info);
    if (!browserSessionOpen(info, frame.tag)) return;
    call.event().setLocaleId(call.requestValue());
    if (!call.focusSet()) return;
    if (call.walk(operation) && afterLastItem) afterLastItem(call);
}
