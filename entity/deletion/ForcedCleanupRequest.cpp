// The forced de-configure and re-configure request: per item, the caller's
// right on the target, the job manager and running jobs, the NAS clients that
// depend on the client's drive pools, then the forced clean-up, answered by
// a failure reply, an event, the audit of a forced de-configure and an alert.

#include "Db/Cursor/simCheckIFSPAssociatedToNAS.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/CleanClient.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/db/DBtable.h"
#include "platform/entity/rows/AgentTypeRows.h"
#include "platform/entity/services/JobManagerCleanup.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr auto kSetCleanClient = LegacyFrame<NoRecord>::tagged("EvAppMgr::onMsgSetCleanClient").checksSession();

// The item's record; a shorter item leaves the later fields 0.
struct CleanClientRecord {
    uint32_t halvornId, clientId, kind, appType, instanceId, forced;
};

constexpr uint32_t kMediaServerKind = 2;
constexpr long kAlert = 1020, kCondition = 1011, kRefusedCondition = 12;
constexpr unsigned long kPartitionAgents[] = {6, 7};
constexpr unsigned long kFileSystemAgents[] = {1, 11, 12, 17, 18, 19, 20, 21, 29, 33, 34, 36, 38};

enum class Target { MediaServer, Instance, Agent };

// A message of the forced de-configure, and of the re-configure.
struct Messages {
    unsigned long forced, reconfigure;
    unsigned long of(bool isForced) const { return isForced ? forced : reconfigure; }
};
struct TargetMessages {
    Messages jobsRunning, failed, successEvent, failureEvent;
};
const TargetMessages kMediaServerMessages{
    {Msg::GUIMSG_APPMGR_CLEAN_BZ_JOB_RUNNING, Msg::GUIMSG_APPMGR_RE_CONFIGURE_BZ_JOB_RUNNING},
    {Msg::GUIMSG_APPMGR_CLEAN_BZ, Msg::GUIMSG_APPMGR_RE_CONFIGURE_BZ},
    {Msg::GUIMSG_APPMGR_CLEAN_BZ_SUCCESS, Msg::GUIMSG_APPMGR_RE_CONFIGURE_BZ_SUCCESS},
    {Msg::GUIMSG_APPMGR_CLEAN_BZ_FAIL, Msg::GUIMSG_APPMGR_RE_CONFIGURE_BZ_FAIL}};
const TargetMessages kInstanceMessages{
    {Msg::GUIMSG_APPMGR_CLEAN_INSTANCE_JOB_RUNNING, Msg::GUIMSG_APPMGR_RE_CONFIGURE_INSTANCE_JOB_RUNNING},
    {Msg::GUIMSG_APPMGR_CLEAN_INSTANCE, Msg::GUIMSG_APPMGR_RE_CONFIGURE_INSTANCE},
    {0, 0},
    {Msg::GUIMSG_APPMGR_CLEAN_INSTANCE_FAIL, Msg::GUIMSG_APPMGR_RE_CONFIGURE_INSTANCE_FAIL}};
const TargetMessages kClientMessages{
    {Msg::GUIMSG_APPMGR_CLEAN_CLIENT_JOB_RUNNING, Msg::GUIMSG_APPMGR_RE_CONFIGURE_CLIENT_JOB_RUNNING},
    {Msg::GUIMSG_APPMGR_CLEAN_CLIENT, Msg::GUIMSG_APPMGR_RE_CONFIGURE_CLIENT},
    {Msg::GUIMSG_APPMGR_CLEAN_CLIENT_SUCCESS, Msg::GUIMSG_APPMGR_RE_CONFIGURE_CLIENT_SUCCESS},
    {Msg::GUIMSG_APPMGR_CLEAN_CLIENT_FAIL, Msg::GUIMSG_APPMGR_RE_CONFIGURE_CLIENT_FAIL}};
const Messages kPartitionJobsRunning{Msg::GUIMSG_APPMGR_CLEAN_PARTITION_JOB_RUNNING,
                                     Msg::GUIMSG_APPMGR_RE_CONFIGURE_PARTITION_JOB_RUNNING};

bool isOneOf(unsigned long type, const unsigned long* begin, const unsigned long* end) {
    for (const unsigned long* t = begin; t != end; ++t)
        if (*t == type) return true;
    return false;
}
template <size_t N>
bool isOneOf(unsigned long type, const unsigned long (&types)[N]) {
    return isOneOf(type, types, types + N);
}

std::string agentTypeName(unsigned long appType) {
    std::optional<std::string> name;
    if (AgentTypeRows::displayName(appType, name, nullptr) != 0 || !name || name->empty()) return "Unknown";
    return *name;
}

// One item 8290: its names, texts and the alert that reports it.
class CleanItem {
public:
    CleanItem(LegacyCall& call, const CleanClientRecord& record)
        : m_call(call), m_record(record), m_forced(record.forced != 0) {
        EvExternal external(0);
        char name[1024] = {};
        external.getClientName(static_cast<int>(record.clientId), name);
        m_clientName = name;
        name[0] = '\0';
        if (record.instanceId) external.getInstanceName(static_cast<int>(record.instanceId), name);
        m_instanceName = name;
        m_target = record.kind == kMediaServerKind ? Target::MediaServer
                   : record.instanceId             ? Target::Instance
                                                   : Target::Agent;
        m_alert.setHalvornId(record.halvornId, nullptr);
        m_alert.setWhomId(static_cast<long>(call.userId()), nullptr);
        m_alert.setAlert(kAlert, nullptr);
        m_alert.setCondition(kCondition);
        if (m_target == Target::MediaServer) {
            m_alert.setBrankelId(record.clientId, m_clientName.c_str());
            m_alert.getMsgString() = "Brankel successfully deleted.";
        } else {
            m_alert.setClientId(record.clientId, m_clientName.c_str());
            if (record.appType) m_alert.setappTypeId(record.appType, nullptr);
            m_alert.getMsgString() = record.appType ? "Morvane successfully deleted." : "Client successfully deleted.";
        }
    }

    // False when the item ends the request.
    bool run(bool& cleaned);

private:
    bool refuse(const std::string& text, bool alert);
    const TargetMessages& messages() const {
        return m_target == Target::MediaServer ? kMediaServerMessages
               : m_target == Target::Instance  ? kInstanceMessages
                                               : kClientMessages;
    }
    // The type's name, "All Agents" for a forced de-configure of a whole client.
    std::string typeNameForClient() const { return m_forced && m_wholeClient ? "All Agents" : m_typeName; }
    std::string text(unsigned long messageId) { return m_call.event().evPrintf(messageId); }
    void sendAlert() {
        m_alert.setComment(m_alert.getMsgString());
        m_alert.sendAlert(0, 0, 0);
    }
    bool rightsAllow(EvSecurityCheck& security);
    bool jobsAllow(KZJobQuery& jobs);
    void succeeded();
    void failed(const char* errorBuffer);
    void audit();

    LegacyCall& m_call;
    CleanClientRecord m_record;
    bool m_forced;
    Target m_target;
    std::string m_clientName, m_instanceName, m_typeName = "All";
    bool m_wholeClient = true;
    EvAlertEx m_alert;
};

bool CleanItem::refuse(const std::string& text, bool alert) {
    sendLegacyFailure(m_call.info(), text);
    if (alert) {
        m_alert.getMsgString() = text;
        sendAlert();
    }
    return false;
}

bool CleanItem::rightsAllow(EvSecurityCheck& security) {
    const unsigned long user = m_call.userId();
    const long halvorn = m_record.halvornId, client = m_record.clientId;
    int allowed;
    if (m_target == Target::MediaServer)
        allowed = security.canManageBrankel(user, halvorn, client);
    else if (m_record.appType == 0)
        allowed = security.canManageClient(user, halvorn, client);
    else {
        allowed = security.canManageApplication(user, halvorn, client, m_record.appType, m_record.instanceId, 0, 0);
        // A NAS agent is cleaned as its whole client: that needs the client's right.
        if (allowed == 1 && (m_record.appType == 13 || m_record.appType == 88))
            allowed = security.canManageClient(user, halvorn, client);
    }
    if (allowed == 1) return true;
    const std::string reason = security.getResponseString();
    m_call.event().Error(m_call.tag(), "%s", reason.c_str());
    sendLegacyFailure(m_call.info(), reason);
    m_alert.setCondition(kRefusedCondition);
    char message[2048];
    std::snprintf(message, sizeof message, "Attempt to run emergency uninstall denied.\n\n%s\n", reason.c_str());
    m_alert.getMsgString() = message;
    sendAlert();
    return false;
}

bool CleanItem::jobsAllow(KZJobQuery& jobs) {
    const char* action = m_forced ? "Force De-Configure" : "Re-Configure";
    EvEvent& event = m_call.event();
    if (m_target == Target::MediaServer) {
        if (!jobs.areJobsRunningForClient(m_record.clientId, false)) return true;
        event.Error(m_call.tag(), "Cannot %s brankel %s, jobs are running on brankel [%s]", action,
                    m_clientName.c_str(), m_clientName.c_str());
        jobs.closeConnection();
        event << m_clientName.c_str() << m_clientName.c_str();
        return refuse(text(kMediaServerMessages.jobsRunning.of(m_forced)), false);
    }
    if (m_record.appType != 0) {
        m_wholeClient = false;
        m_typeName = agentTypeName(m_record.appType);
        if (isOneOf(m_record.appType, kFileSystemAgents)) {
            SimCheckIFSPAssociatedToNAS nas(nullptr);
            nas.setIsolationType(4);
            nas.setValues(static_cast<int>(m_record.clientId));
            int rows = 0;
            if (getNextRow(&nas, &rows, 0, 0) == 0) {
                event.Error(m_call.tag(),
                            "AppType is a filesystem type, and the client is also a brankel, and this brankel has "
                            "storage policies attached to it that have NAS clients associated with it. Force "
                            "deconfigure not allowed.");
                jobs.closeConnection();
                event << nas.getDataPtr()->net_hostname << nas.getDataPtr()->archGroupName;
                return refuse(text(Msg::GUIMSG_FS_DECONFIGURE_FAIL_NAS_CLIENT), false);
            }
        }
    }
    const bool running = m_record.instanceId ? jobs.areJobsRunningForClient(m_record.clientId, m_record.appType, false)
                                             : jobs.areJobsRunningForClient(m_record.clientId, false);
    if (!running) return true;
    event.Error(m_call.tag(), "Cannot %s %s, jobs are running on client [%s]", action, m_clientName.c_str(),
                m_clientName.c_str());
    jobs.closeConnection();
    unsigned long message;
    if (m_target == Target::Instance) {
        message = isOneOf(m_record.appType, kPartitionAgents) ? kPartitionJobsRunning.of(m_forced)
                                                              : kInstanceMessages.jobsRunning.of(m_forced);
        event << m_instanceName.c_str() << m_typeName.c_str();
    } else {
        message = kClientMessages.jobsRunning.of(m_forced);
        event << typeNameForClient().c_str();
    }
    event << m_clientName.c_str() << m_clientName.c_str();
    return refuse(text(message), true);
}

void CleanItem::audit() {
    EvGuiAudit audit(nullptr);
    const auto param = [&](int messageId, const std::string& value) {
        EvMessageContainer entry;
        entry.SetMessageID(messageId, true);
        entry << value.c_str();
        audit.addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
    };
    const int user = static_cast<int>(m_call.userId());
    if (m_target == Target::MediaServer) {
        audit.setGUIAuditOperation(0x54000040, user);
        param(0x550000D5, m_clientName);
    } else if (m_record.appType != 0) {
        audit.setGUIAuditOperation(0x54000041, user);
        param(0x550000CA, m_clientName);
        param(0x550000CE, m_typeName);
        if (m_record.instanceId) param(0x550000CF, m_instanceName);
    } else {
        audit.setGUIAuditOperation(0x54000042, user);
        param(0x550000CA, m_clientName);
    }
    audit.guiAudit(0);
}

void CleanItem::succeeded() {
    const std::string user = m_call.userName();
    m_call.event().DebugLvl(
        m_call.tag(), 7,
        m_forced ? "User [%s] succeed Forced De-Configure for [%s]" : "User [%s] succeed Re-Configure for [%s]",
        user.c_str(), m_clientName.c_str());
    EvEvent& event = m_call.event();
    if (m_target == Target::MediaServer) {
        event << user.c_str() << m_clientName.c_str();
        event.InfoEvent(kMediaServerMessages.successEvent.of(m_forced), 0, 0);
    } else if (m_target == Target::Agent) {
        event << user.c_str() << typeNameForClient().c_str() << m_clientName.c_str();
        event.InfoEvent(kClientMessages.successEvent.of(m_forced), 0, 0);
    }
    // A re-configure runs the same clean-up: it is audited as well.
    audit();
}

void CleanItem::failed(const char* errorBuffer) {
    int number = 0;
    char first[126] = {}, second[126] = {};
    const int read = std::sscanf(errorBuffer, "%d %125s %125s", &number, first, second);
    EvEvent& event = m_call.event();
    const unsigned long errorNumber =
        m_forced && m_target == Target::Agent ? Msg::GUIMSG_GENERIC_FAILURE : static_cast<unsigned long>(number);
    const auto pushTarget = [&] {
        if (m_target == Target::MediaServer)
            event << m_clientName.c_str();
        else if (m_target == Target::Instance)
            event << m_instanceName.c_str() << m_typeName.c_str() << m_clientName.c_str();
        else
            event << typeNameForClient().c_str() << m_clientName.c_str();
    };
    pushTarget();
    event << static_cast<int>(errorNumber);
    std::string reply = text(messages().failed.of(m_forced));
    if (read == 2) reply += first;
    if (read == 3) reply = reply + first + second;
    sendLegacyFailure(m_call.info(), reply);
    const std::string user = m_call.userName();
    const char* action = m_forced ? "Forced De-Configure" : "Re-Configure";
    event.DebugLvl(m_call.tag(), 7, "User [%s], %s for [%s] failed due to %s", user.c_str(), action,
                   m_clientName.c_str(), reply.c_str());
    char message[4096];
    std::snprintf(message, sizeof message, "User [%s], %s for [%s] failed.\n%s", user.c_str(), action,
                  m_clientName.c_str(), reply.c_str());
    m_alert.getMsgString() = message;
    event << user.c_str();
    pushTarget();
    event << static_cast<int>(errorNumber);
    event.MinorEvent(messages().failureEvent.of(m_forced), 0, 0);
}

bool CleanItem::run(bool& cleaned) {
    EvSecurityCheck security(m_call.requestValue());
    if (!rightsAllow(security)) return false;
    KZJobQuery jobs;
    if (!jobs.init(0)) {
        m_call.event().Error(m_call.tag(),
                             m_forced ? "Unable to init with Job Manager for Forced De-Configure %s"
                                      : "Unable to init with Job Manager for Re-Configure %s",
                             m_clientName.c_str());
        return refuse(text(Msg::GUIMSG_APPMGRSET_INIT_JM), false);
    }
    if (!jobsAllow(jobs)) return false;
    jobs.closeConnection();
    const std::string user = m_call.userName();
    m_call.event().DebugLvl(m_call.tag(), 7, "User [%s] started Forced De-Configure for [%s]", user.c_str(),
                            m_clientName.c_str());
    EvEvent cleanupEvent;
    CleanClient cleanUp(m_record.clientId, m_record.halvornId, m_record.kind, cleanupEvent, m_record.appType,
                        static_cast<long>(m_record.instanceId), static_cast<int>(m_record.forced));
    cleanUp.setSeqNum(m_call.requestValue());
    std::string buffer(CleanClient::kErrorSize, '\0');
    char* error = buffer.data();
    cleaned = cleanUp.Clean(&error);
    if (cleaned)
        succeeded();
    else
        failed(buffer.c_str());
    sendAlert();
    return true;
}

}  // namespace

bool EntityDeletionHandlers::onMsgSetCleanClient(void*, MessageInfo* info) {
    return runLegacyFrame(*this, kSetCleanClient, info, [&](LegacyCall& call, const NoRecord&) {
               call.event().setLocaleId(call.requestValue());
               call.event().DebugLvl(call.tag(), 7, "Has received [%ul] elements.",
                                     static_cast<unsigned>(info->itemCount()));
               bool cleaned = false;
               unsigned id = 0, length = 0;
               for (char* item = call.firstItem(&id, &length); item; item = call.nextItem(&id, &length)) {
                   if (id != itemId(Item::CleanClient)) continue;
                   CleanClientRecord record{};
                   std::memcpy(&record, item, std::min<size_t>(length, sizeof record));
                   cleaned = false;
                   if (!CleanItem(call, record).run(cleaned)) return 0L;
               }
               return cleaned ? 1L : 0L;
           }) == 1;
}
