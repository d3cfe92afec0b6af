#include "agents/InstanceSetterFrame.h"

#include "agents/AgentsHandlers.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/rows/ApplicationRows.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/net/MessageInfo.h"
#include "platform/net/sendResponse.h"
#include "platform/password/KZPassword.h"

#include <openssl/crypto.h>

#include <cstring>
#include <list>

namespace dbinstance {

namespace {

constexpr long kInstanceAlert = 3021, kChangeCondition = 7;
constexpr int kCreateAudit = 0x5400011A, kChangeAudit = 0x54000113;

EvMessageContainer message(unsigned long id) {
    EvMessageContainer entry;
    entry.SetMessageID(static_cast<int>(id), true);
    return entry;
}

}  // namespace

uint32_t itemNumber(const char* value, unsigned length) {
    uint32_t number = 0;
    std::memcpy(&number, value, length < sizeof number ? length : sizeof number);
    return number;
}

bool samePassword(const std::string& stored, const std::string& next) {
    if (stored == next) return true;
    KZPassword passwords;
    std::string a(InstanceSetterCall::kCopySize, '\0'), b(InstanceSetterCall::kCopySize, '\0');
    unsigned long aSize = a.size(), bSize = b.size();
    const bool same = passwords.decrypt(stored.c_str(), a.data(), &aSize) &&
                      passwords.decrypt(next.c_str(), b.data(), &bSize) && std::strcmp(a.c_str(), b.c_str()) == 0;
    OPENSSL_cleanse(a.data(), a.size());
    OPENSSL_cleanse(b.data(), b.size());
    return same;
}

ItemTransaction::ItemTransaction(InstanceSetterCall& call) {
    if (long rc = m_tran.startTran())
        call.event().Error(call.tag(), "Failed to set archive group. DBTran::startTran() failed error [%d/%s].",
                           static_cast<int>(rc), m_tran.errorText().c_str());
}

InstanceSetterCall::InstanceSetterCall(const SetterDescriptor& descriptor, AgentsHandlers& manager, MessageInfo* info,
                                       SetInstancePropertiesHeaderItem& header, char* instanceName,
                                       EvSubClient& subclient, EvEvent& event)
    : m_descriptor(descriptor),
      m_manager(manager),
      m_info(info),
      m_header(header),
      m_instanceName(instanceName),
      m_subclient(subclient),
      m_event(event),
      m_copy(kCopySize, '\0'),
      m_found(kCopySize, '\0') {}

InstanceSetterCall::~InstanceSetterCall() { rollbackSegment(); }

bool InstanceSetterCall::start() {
    m_result = 0;
    if (!browserSessionOpen(m_info, tag())) return false;
    m_alert.setAlert(kInstanceAlert, nullptr);
    m_alert.setCondition(kChangeCondition);
    m_alert.setWhomId(static_cast<long>(m_info->userId), nullptr);
    if (m_descriptor.alertNamesEntity) {
        m_alert.setHalvornId(m_header.halvornId, nullptr);
        m_alert.setClientId(m_header.clientId, nullptr);
        m_alert.setappTypeId(m_header.appTypeId, nullptr);
        m_alert.setInstanceId(m_header.instanceId, nullptr);
    }
    if (m_descriptor.findsByName) m_header.instanceId = 0;
    if (!has(itemId(Item::Operation))) {
        m_event.Error(tag(), "Unable to continue: OPERATION_ITEM not received from GUI.");
        return false;
    }
    m_operation = findNumber(itemId(Item::Operation), 0);
    const bool known = m_descriptor.createOrModifyOnly || m_operation == kCreate || m_operation == kModify ||
                       (m_operation == kDelete && m_descriptor.style == Style::Older);
    if (!known) {
        m_event.Error(tag(), "Operation [%u] is not known.", m_operation);
        m_result =
            answer(0, "The " + std::string(m_descriptor.agent) + " instance setter does not carry out operation [" +
                          std::to_string(m_operation) + "].");
        return false;
    }
    const bool createAudit = m_operation == kCreate && !m_descriptor.createOrModifyOnly;
    m_audit.setGUIAuditOperation(createAudit ? kCreateAudit : kChangeAudit, static_cast<int>(m_info->userId));
    addInstanceAuditNames(m_audit, m_header, m_instanceName);
    return true;
}

// A walker and buffer of their own, so that an item looked up during the
// walk neither moves the walk nor overwrites the value it is at.
const char* InstanceSetterCall::find(uint32_t id, unsigned* length) {
    m_finder.setBuffer(m_info->items(), MessageInfo::kWalkedItemsSize, m_found.data(), m_found.size(),
                       m_info->itemCount(), false);
    unsigned found = 0;
    if (!m_finder.findItemInBuffer(id, m_found.data(), found)) return nullptr;
    if (length) *length = found;
    return m_found.data();
}

uint32_t InstanceSetterCall::findNumber(uint32_t id, uint32_t fallback) {
    unsigned length = 0;
    const char* value = find(id, &length);
    if (!value) return fallback;
    uint32_t number = 0;
    std::memcpy(&number, value, length < sizeof number ? length : sizeof number);
    return number;
}

char* InstanceSetterCall::firstItem(unsigned* id, unsigned* length) {
    m_walker.setBuffer(m_info->items(), MessageInfo::kWalkedItemsSize, m_copy.data(), m_copy.size(),
                       m_info->itemCount(), false);
    return m_walker.getFirst(id, length);
}

char* InstanceSetterCall::nextItem(unsigned* id, unsigned* length) { return m_walker.getNext(id, length); }

bool InstanceSetterCall::text(const char* value, unsigned length, char* buffer, size_t capacity, uint32_t id) {
    const size_t size = strnlen(value, length);
    if (size >= capacity) {
        m_event.Error(tag(), "Item [%u] of %zu bytes is longer than its buffer of %zu.", id, size, capacity);
        return false;
    }
    std::memcpy(buffer, value, size);
    buffer[size] = '\0';
    return true;
}

bool InstanceSetterCall::decryptUserName(const char* value, unsigned length, std::string& name) {
    EvExternal external(0);
    return external.decryptAndPrepForStorage(m_info, value, length, EvExternal::kText, name) == 1;
}

bool InstanceSetterCall::decryptPassword(const char* value, unsigned length, std::string& stored) {
    std::string clear;
    const bool opened = decryptPassword(value, length, stored, clear);
    OPENSSL_cleanse(clear.data(), clear.size());
    return opened;
}

bool InstanceSetterCall::decryptPassword(const char* value, unsigned length, std::string& stored, std::string& clear) {
    EvExternal external(0);
    std::vector<char> form(kCopySize, '\0');
    unsigned long capacity = form.size();
    const bool opened = external.decryptAndPrepForStorage(m_info, value, length, EvExternal::kPassword, clear, nullptr,
                                                          &capacity, form.data()) == 1;
    if (opened) stored.assign(form.data(), strnlen(form.data(), form.size()));
    OPENSSL_cleanse(form.data(), form.size());
    return opened;
}

void InstanceSetterCall::logPolicyItems() {
    if (has(itemId(Item::SubclientDataPolicy)) && has(itemId(Item::ArchivingModeFlag)))
        m_event.DebugLvl(tag(), 5, "Recvd RESET_SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM [%d] for SP [%d]",
                         static_cast<int>(findNumber(itemId(Item::ArchivingModeFlag), 1)),
                         static_cast<int>(findNumber(itemId(Item::SubclientDataPolicy), 0)));
    if (has(itemId(Item::ResetArchiveGroup)))
        m_event.DebugLvl(tag(), 5, "Recvd RESET_ARCHIVE_GROUP_ITEM [%d]",
                         static_cast<int>(findNumber(itemId(Item::ResetArchiveGroup), 1)));
}

void InstanceSetterCall::record(unsigned long messageId, std::initializer_list<RecordArgument> arguments) {
    m_alert.SetComments(messageId);
    EvMessageContainer entry = message(messageId);
    for (const RecordArgument& argument : arguments) {
        if (argument.isNumber) {
            m_alert << argument.number;
            entry << argument.number;
        } else {
            m_alert << argument.text;
            entry << argument.text.c_str();
        }
    }
    m_audit.addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
}

void InstanceSetterCall::recordWithoutAuditArgument(unsigned long messageId) {
    m_alert.SetComments(messageId);
    m_alert << 0UL;
    EvMessageContainer entry = message(messageId);
    m_audit.addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
}

bool InstanceSetterCall::changed() const { return const_cast<EvAlertEx&>(m_alert).getEventMsgCount() > 0; }

void InstanceSetterCall::keepRecords(long count) {
    const long dropped = m_alert.getEventMsgCount() - count;
    if (dropped <= 0) return;
    m_alert.keepComments(count);
    m_audit.keepParams(m_audit.numParam() - static_cast<size_t>(dropped));
}

void InstanceSetterCall::sendRecords() {
    if (!changed()) return;
    m_alert.sendAlert(0, 0, 0);
    m_audit.guiAudit(0);
}

long InstanceSetterCall::answer(unsigned long status, const std::string& text) {
    sendResponse(static_cast<long long>(m_info->requestValue()), &m_info->socket, status, text.c_str(), nullptr);
    m_answered = true;
    return kAnswered;
}

long InstanceSetterCall::answerMessage(unsigned long status, unsigned long messageId) {
    return answer(status, m_event.evPrintf(messageId));
}

void InstanceSetterCall::setPending(unsigned long messageId) {
    EntitySettingHandlers::of(m_manager.app()).pendingErrorMessageId = messageId;
}

bool InstanceSetterCall::instanceOfHeader() {
    bool ofAgent = false;
    std::string error;
    const long status = ApplicationRows::isInstanceOfAgent(m_header.clientId, m_header.appTypeId, m_header.instanceId,
                                                           ofAgent, tran(), &error);
    if (status == 0 && ofAgent) return true;
    if (status) m_event.Error(tag(), "Error [%ld] reading the instance: %s", status, error.c_str());
    m_event.Error(tag(), "Failed lookup; instance=%d", static_cast<int>(m_header.instanceId));
    return false;
}

int InstanceSetterCall::createEntity(const char* backupSet, const char* subclient, ApplicationId& app) {
    AppIdInfo identity;
    identity.halvornId = m_header.halvornId;
    identity.clientId = m_header.clientId;
    identity.appTypeId = m_header.appTypeId;
    identity.instanceId = m_header.instanceId;
    identity.instanceName = m_instanceName;
    identity.backupSetName = backupSet;
    identity.subclientName = subclient;
    app.setAppIdInfo(identity);
    const bool newInstance = m_header.instanceId == 0;
    if (const int rc = app.createApplicationId(tran())) return judgeCreate(rc);
    // The first backup set of a new instance is its default one.
    BackupSet* first = newInstance ? app.getBackupSet() : nullptr;
    if (first && (first->lookup(tran()) != 0 || first->setDefaultBackupSet() != 0 || first->update(tran()) != 0)) {
        m_event.Error(tag(), "Failed to create ApplicationId for instance, error [%d]", -1);
        setPending(Msg::InstanceNotCreated);
        return -1;
    }
    return 0;
}

int InstanceSetterCall::judgeCreate(int rc) {
    switch (rc) {
    case 0: return 0;
    case ApplicationId::kSubclientLimitReached:
        m_event.Error(tag(), "Maximum number of subClients for this Rarazize has been reached.");
        setPending(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
        break;
    case ApplicationId::kApplicationExists:
        m_event.Error(tag(), "Failed to create ApplicationId for instance; instance already exists; error [%d]", rc);
        setPending(Msg::InstanceNameExists);
        break;
    case ApplicationId::kInstanceOfOtherAgent:
        m_event.Error(tag(),
                      "Failed to create instance [%s] because it already exists on another jOV for this client; "
                      "error [%d]",
                      m_instanceName, rc);
        setPending(Msg::InstanceNameExistsUnderOtherAgent);
        break;
    default:
        m_event.Error(tag(), "Failed to create ApplicationId for instance, error [%d]", rc);
        setPending(Msg::InstanceNotCreated);
    }
    return rc;
}

int InstanceSetterCall::createBeside(ApplicationId& app, const char* name, ApplicationId& created, const char* logTag) {
    AppIdInfo identity;
    app.getAppIdInfo(identity);
    identity.subclientId = 0;
    identity.appId = 0;
    identity.subclientName = name;
    created.setAppIdInfo(identity);
    const int rc = created.createApplicationId(tran());
    if (rc == ApplicationId::kSubclientLimitReached) {
        m_event.Error(logTag, "Maximum number of subClients for this Rarazize has been reached.");
        setPending(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
        return rc;
    }
    return rc == ApplicationId::kApplicationExists ? created.getApplicationId(tran()) : rc;
}

std::unique_ptr<ApplicationId> InstanceSetterCall::defaultSubclient(unsigned long& appId, const char* appIdFailure,
                                                                    unsigned long setupFailure) {
    const SetInstancePropertiesHeaderItem& h = m_header;
    int backupSet = 0, subclient = 0;
    if (!EntityBrowseHandlers::of(m_manager.app())
             .returnDefaults(static_cast<int>(h.halvornId), static_cast<int>(h.clientId), static_cast<int>(h.appTypeId),
                             static_cast<int>(h.instanceId), &backupSet, &subclient))
        m_event.Error(tag(),
                      "failed to get default backupset and subclient for halvorn[%d] client[%d] apptype[%d] "
                      "instance[%d]",
                      static_cast<int>(h.halvornId), static_cast<int>(h.clientId), static_cast<int>(h.appTypeId),
                      static_cast<int>(h.instanceId));
    if (backupSet == 0 || subclient == 0) {
        setPending(setupFailure);
        return nullptr;
    }
    auto app =
        std::make_unique<ApplicationId>(h.halvornId, h.clientId, h.appTypeId, h.instanceId,
                                        static_cast<unsigned long>(backupSet), static_cast<unsigned long>(subclient));
    if (app->getApplicationId() != 0 || !app->getSubclient()) {
        m_event.Error(tag(),
                      "Failed to get ApplicationId; halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                      "subClient=%d.",
                      static_cast<int>(h.halvornId), static_cast<int>(h.clientId), static_cast<int>(h.appTypeId),
                      static_cast<int>(h.instanceId), backupSet, subclient);
        return nullptr;
    }
    if (int rc = app->getAppId(appId)) {
        m_event.Error(tag(), appIdFailure, rc);
        setPending(setupFailure);
        return nullptr;
    }
    return app;
}

bool InstanceSetterCall::createCommandLineSubclient(ApplicationId& app, const char* name, bool log) {
    ApplicationId commandLine;
    const int rc = createBeside(app, name, commandLine, tag());
    if (rc == ApplicationId::kSubclientLimitReached) return false;
    SubclientConf* sc = rc == 0 ? commandLine.getSubclient() : nullptr;
    if (!sc || sc->lookup(tran()) != 0 ||
        (log ? sc->setLogCommandLineSubclient() : sc->setCommandLineSubclient()) != 0 || sc->update(tran()) != 0) {
        m_event.Error(tag(), "Failed to create ApplicationId for commandLineSubclient, error [%d]", rc);
        setPending(Msg::InstanceNotCreated);
        return false;
    }
    return true;
}

bool InstanceSetterCall::pseudoClientInstance(unsigned long long backupSetId, unsigned long long subclientId,
                                              ApplicationId& app) {
    InstanceByName byName;
    unsigned long instanceId = 0;
    byName.getInstanceId(m_header.clientId, m_header.appTypeId, m_instanceName, &instanceId, tran());
    m_header.instanceId = static_cast<uint32_t>(instanceId);
    Instance instance(instanceId);
    if (instanceId == 0 || instance.lookup(tran()) != 0) {
        m_event.Error(tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
        return false;
    }
    AppIdInfo identity;
    identity.halvornId = m_header.halvornId;
    identity.clientId = m_header.clientId;
    identity.appTypeId = m_header.appTypeId;
    identity.instanceId = m_header.instanceId;
    identity.backupSetId = backupSetId;
    identity.subclientId = subclientId;
    app.setAppIdInfo(identity);
    BackupSet* backupSet = app.getApplicationId(tran()) == 0 ? app.getBackupSet() : nullptr;
    if (!backupSet || backupSet->lookup(tran()) != 0 || backupSet->setDefaultBackupSet(tran()) != 0 ||
        backupSet->update(tran()) != 0) {
        m_event.Error(tag(), "Failed to get ApplicationId.");
        return false;
    }
    return true;
}

long InstanceSetterCall::deleteInstance() {
    m_event.Error(tag(), "Removing instance because unable to connect with these properties.");
    InstanceByName byName;
    unsigned long instanceId = 0;
    if (byName.getInstanceId(m_header.clientId, m_header.appTypeId, m_instanceName, &instanceId, tran()) != 1) {
        m_event.Error(tag(),
                      "Wrong input parameters to delete instance [%s]. Received halvornId=%d clientId=%d "
                      "appTypeId=%d instanceId=%d ",
                      m_instanceName, static_cast<int>(m_header.halvornId), static_cast<int>(m_header.clientId),
                      static_cast<int>(m_header.appTypeId), static_cast<int>(m_header.instanceId));
        return 0;
    }
    m_header.instanceId = static_cast<uint32_t>(instanceId);
    Instance instance(instanceId);
    if (instance.lookup(tran()) != 0) {
        m_event.Error(tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
        return 0;
    }
    std::list<std::string> applications;
    if (int rc = ClientApplicationList::getApplications(applications, m_header.halvornId, m_header.clientId,
                                                        m_header.appTypeId, instanceId, 0, tran(), false)) {
        m_event.Error(tag(), "Error getting applications: [%d].", rc);
        return 0;
    }
    for (auto it = applications.rbegin(); it != applications.rend(); ++it) {
        ApplicationId app(*it, tran());
        if (app.getApplicationId(tran()) != 0) {
            m_event.Error(tag(), "Failed to get ApplicationId.");
            return 0;
        }
        if (int rc = app.removeApplicationId(tran())) {
            m_event.Error(tag(), "Error(1) removing applicationId [%d].", rc);
            return 0;
        }
    }
    return 1;
}

long InstanceSetterCall::storeAndAnswer(const std::function<bool()>& store) {
    if (!beginSegment()) return 0;
    if (!store()) {
        rollbackSegment();
        return m_answered ? kAnswered : 0;
    }
    if (!commitSegment()) return 0;
    m_event.Error(tag(), "returning success to gui");
    answer(1, "");
    sendRecords();
    return kAnswered;
}

bool InstanceSetterCall::beginSegment() {
    m_tran = std::make_unique<DBtran>();
    if (long rc = m_tran->startTran()) {
        m_event.Error(tag(), "Error [%ld] starting the transaction: %s", rc, m_tran->errorText().c_str());
        m_tran.reset();
        return false;
    }
    return true;
}

bool InstanceSetterCall::commitSegment() {
    if (!m_tran) return true;
    const long rc = m_tran->commitTran();
    if (rc) m_event.Error(tag(), "Error [%ld] committing the transaction: %s", rc, m_tran->errorText().c_str());
    m_tran.reset();
    return rc == 0;
}

void InstanceSetterCall::rollbackSegment() {
    if (!m_tran) return;
    if (m_tran->isStarted()) m_tran->rollbackTran();
    m_tran.reset();
}

}  // namespace dbinstance
