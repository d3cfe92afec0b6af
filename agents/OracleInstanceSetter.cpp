// The Oracle instance setter, for Oracle (22) and for the RAC database's
// instance (80, selector flag 1): the instance created with its three
// subclients (and for RAC its pseudo client with its owner) in one
// transaction, or found, or removed; the items applied while they are
// walked; at the end item the Oracle agent checks that the database can be
// reached with the new properties.

#include "agents/AgentChannel.h"
#include "agents/AgentsHandlers.h"
#include "agents/InstanceSetterFrame.h"
#include "agents/OracleInstanceItems.h"
#include "agents/OracleStatusCheck.h"
#include "agents/SharedInstanceItems.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/OracleInstances.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "framework/ReleaseCheck.h"
#include "platform/entity/agents/OraTableSpace.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/net/MessageInfo.h"
#include "platform/settings/KZGlobalParam.h"
#include "subclient/EvSubClient.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

using dbinstance::InstanceSetterCall;

constexpr dbinstance::SetterDescriptor kOracle{"EvAppMgr::onMsgSetOracleInstanceProperties", dbinstance::Style::Older,
                                               "Oracle", false, false};
constexpr const char* kShortTag = "onMsgSetOracleInstanceProperties";
constexpr const char* kLogOnlySubclient = "ArchiveLog";
constexpr const char* kLogOnlyParameter = "Enable Log Only Subclient Creation";
constexpr uint32_t kCommandLineRequester = 13, kPseudoClientFlag = 1, kSkipCheck = 10;
constexpr unsigned long kFirstClientAgentRelease = 16, kDefaultRelease = 16;
constexpr size_t kPseudoClientNameMax = 256;
constexpr long kCheckFailed = 4444, kGoOn = -1;

// The answers of a failed check: with and without a reason text.
struct FailureMessages {
    unsigned long withReason, withoutReason;
};
constexpr FailureMessages kConsoleFailure{Msg::OracleDatabaseNotReachedWithReason, Msg::OracleDatabaseNotReached},
    kCommandLineCreateFailure{Msg::OracleInstanceNotCreatedWithReason, Msg::OracleInstanceNotCreated},
    kCommandLineModifyFailure{Msg::OracleInstanceChangedUnreachableWithReason, Msg::OracleInstanceChangedUnreachable};

enum class CheckOutcome { Passed, FailedKept, FailedRemoved, Failure };

class OracleSetter {
public:
    OracleSetter(InstanceSetterCall& call, EvMessageContainer* container) : m_call(call), m_container(container) {}

    long run() {
        m_fromCommandLine = m_call.info()->requesterType == kCommandLineRequester;
        return m_call.runOperation([this] { return removal(); }, [this] { return create(); }, [this] { return find(); },
                                   [this] { return walk(); });
    }

private:
    const char* tag() const { return m_call.tag(); }
    SetInstancePropertiesHeaderItem& header() { return m_call.header(); }
    bool pseudoClient() { return header().selectorFlag == kPseudoClientFlag; }

    // The create step in one transaction, committed before the walk.
    bool create() {
        EvEvent& event = m_call.event();
        char pseudoName[kPseudoClientNameMax + 1] = {};
        unsigned length = 0;
        if (const char* value = m_call.find(itemId(Item::PseudoClientName), &length))
            if (!m_call.text(value, length, pseudoName, sizeof pseudoName, itemId(Item::PseudoClientName))) {
                m_call.setPending(Msg::InstanceNotCreated);
                return false;
            }
        // Without a transaction nothing could be undone: refused.
        if (!m_call.beginSegment()) {
            event.Error(tag(), "Failed to start database transaction for  creating pseudo client %s.", pseudoName);
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        DBtran* tran = m_call.tran();
        if (header().clientId != 0) {
            KZClient client(header().clientId);
            if (client.getReleaseId(m_clientRelease, tran) != 0) {
                event.Error(tag(), "Failed to get releaseID for client [%d]", static_cast<int>(header().clientId));
                m_clientRelease = kDefaultRelease;
            }
        }
        ApplicationId app;
        if (!pseudoClient()) header().instanceId = 0;  // a new instance, never a further backup set
        if (!(pseudoClient() ? createPseudoClientInstance(pseudoName, app) : createInstance(app))) return false;
        SubclientConf* sc = app.getSubclient();
        Instance* created = app.getInstance();
        unsigned long instanceId = 0;
        if (!sc || !created || sc->lookup(tran) != 0 || sc->setDefaultSubclient(tran) != 0 || sc->update(tran) != 0 ||
            created->getInstanceId(instanceId) != 0) {
            event.Error(tag(), "Failed to create ApplicationId for instance, error [%d]", -1);
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        header().instanceId = static_cast<uint32_t>(instanceId);
        m_instance = std::make_unique<OracleInstance>(instanceId);
        if (m_instance->lookup(tran) != 0) {
            event.Error(tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        if (m_call.has(itemId(Item::SubclientDataPolicy)) && !dbinstance::associateDefaultPolicy(m_call, app, false))
            return false;
        if (!m_call.createCommandLineSubclient(app, dbinstance::commandLineSubclient)) return false;
        if (!createLogOnlySubclient(app)) return false;
        m_flags.versionWanted = true;
        if (!m_call.commitSegment()) {
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        return true;
    }

    bool createInstance(ApplicationId& app) {
        return m_call.createEntity(dbinstance::defaultBackupsetName, "default", app) == 0;
    }

    // The RAC database's pseudo client with its instance, and its owner.
    bool createPseudoClientInstance(const char* name, ApplicationId& app) {
        DBtran* tran = m_call.tran();
        SetInstancePropertiesHeaderItem& h = header();
        unsigned long long clientId = h.clientId, backupSetId = 0, subclientId = 0;
        if (!EntityCommitHandlers::of(m_call.manager().app())
                 .createPseudoClient(h.halvornId, name, m_call.instanceName(), clientId, backupSetId, subclientId,
                                     h.appTypeId, m_container, false, tran))
            return false;
        h.clientId = static_cast<uint32_t>(clientId);
        return m_call.pseudoClientInstance(backupSetId, subclientId, app) &&
               m_call.manager().grantPseudoClientOwnerRights(tran, m_call.info()->userId, h.clientId, tag(), kShortTag);
    }

    // "ArchiveLog" beside the default subclient, when the Halvorn and the
    // client's release allow it; else the status command asks for the version.
    bool createLogOnlySubclient(ApplicationId& app) {
        EvEvent& event = m_call.event();
        DBtran* tran = m_call.tran();
        int enabled = 1;
        if (KZGlobalParam().get(kLogOnlyParameter, enabled, tran) != 0) enabled = 1;
        if (enabled == 0) {
            event.DebugLvl(kShortTag, 5, "Not creating ArchiveLog subclient as the global param %s is set to 0",
                           kLogOnlyParameter);
            return true;
        }
        if (m_clientRelease < kFirstClientAgentRelease) return true;
        AppIdInfo identity;
        app.getAppIdInfo(identity);
        if (identity.backupSetId == 0) {
            event.Error(kShortTag, "Failed to get backupset id for creating archive log subclient");
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        ApplicationId archive;
        const int rc = m_call.createBeside(app, kLogOnlySubclient, archive, kShortTag);
        if (rc == ApplicationId::kSubclientLimitReached) return false;
        if (rc != 0) {
            event.Error(kShortTag, "Failed to create ApplicationId for archive log subclient, error [%d]", rc);
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        auto* backpack = dynamic_cast<OracleBackpack*>(archive.getSubclient());
        if (!backpack || backpack->lookup(tran) != 0 || backpack->setBackupMode(1, tran) != 0 ||
            backpack->setBackupArchiveLog(true, tran) != 0 || backpack->setArchLogDelete(true, tran) != 0 ||
            backpack->setLogOnlySubclient(tran) != 0 || backpack->setDisableSwitch(1, tran) != 0 ||
            backpack->update(tran) != 0) {
            event.Error(kShortTag, "Failed to get backpack for creating archive log subclient");
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        if (m_call.has(itemId(Item::SubclientDataPolicy))) {
            int previous = 0;
            m_call.subclient().addStoragePoliciesForSubclient(
                m_call.info(), header().halvornId, &archive,
                static_cast<int>(m_call.findNumber(itemId(Item::SubclientDataPolicy), 0)), 0,
                m_call.findNumber(itemId(Item::ArchivingModeFlag), 1) != 0, &previous, tran, true);
        }
        return true;
    }

    // A modify: the instance of the header's id, or found by name.
    bool find() {
        EvEvent& event = m_call.event();
        SetInstancePropertiesHeaderItem& h = header();
        if (h.instanceId == 0) {
            InstanceByName byName;
            unsigned long instanceId = 0;
            byName.getInstanceId(h.clientId, h.appTypeId, m_call.instanceName(), &instanceId);
            h.instanceId = static_cast<uint32_t>(instanceId);
        }
        if (!m_call.instanceOfHeader()) return false;
        m_instance = std::make_unique<OracleInstance>(h.instanceId);
        if (m_instance->lookup() != 0) {
            event.Error(tag(), "Failed lookup; instance=%d", static_cast<int>(h.instanceId));
            return false;
        }
        std::string version;
        if (int rc = m_instance->getOracleVersion(version); rc != 0 && rc != kEntityNotFound)
            event.Error(tag(), "Errorcode [%d] returned from getOracleVersion.", rc);
        if (version.empty()) {
            event.Error(tag(), "Oracle Version still blank; will request again with DBSTATUS.");
            m_flags.versionWanted = true;
        }
        return true;
    }

    // The walk in segments: up to the end item, and after it.
    long walk() {
        if (!m_call.beginSegment()) return 0;
        dbinstance::OracleInstanceItems items(m_call, *m_instance, m_flags);
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            if (id == itemId(Item::End)) {
                const long ended = endItem(items, value, length);
                if (ended != kGoOn) return ended;
                continue;
            }
            if (dbinstance::OracleInstanceItems::handles(id) && !items.apply(id, value, length))
                return m_call.answered() ? dbinstance::kAnswered : 0;
        }
        if (!m_call.commitSegment()) return 0;
        m_call.sendRecords();
        return 1;
    }

    long endItem(dbinstance::OracleInstanceItems& items, const char* value, unsigned length) {
        if (!items.applyDataPaths()) return 0;
        if (m_flags.onDemand && m_instance->update(m_call.tran()) != 0)
            m_call.event().Error(tag(), "Failed to update the on-demand instance %d.",
                                 static_cast<int>(header().instanceId));
        if (!m_call.commitSegment()) return 0;
        if (pseudoClient()) return 1;
        uint32_t endValue = 0;
        std::memcpy(&endValue, value, std::min<size_t>(length, sizeof endValue));
        const bool checked = !m_flags.onDemand && endValue != kSkipCheck &&
                             (m_call.operation() == dbinstance::kCreate || m_flags.changed);
        if (checked) switch (check()) {
            case CheckOutcome::Passed: break;
            case CheckOutcome::Failure: return 0;
            case CheckOutcome::FailedKept: m_call.sendRecords(); return kCheckFailed;
            // Answered 4444 already: the removal's result answers nothing more.
            case CheckOutcome::FailedRemoved:
                if (m_call.operation() == dbinstance::kModify) m_call.sendRecords();
                removal();
                return dbinstance::kAnswered;
            }
        return m_call.beginSegment() ? kGoOn : 0;
    }

    // The status command through the Oracle agent, judged by its return code.
    CheckOutcome check() {
        EvEvent& event = m_call.event();
        const SetInstancePropertiesHeaderItem& h = header();
        unsigned long appId = 0;
        if (!m_call.defaultSubclient(appId, "Errorcode [%d] returned from getAppId.", Msg::ServerAgentNotCheckInstance))
            return CheckOutcome::Failure;
        const bool onClient = isClientAtOrAboveRelease(h.clientId, kFirstClientAgentRelease, nullptr);
        const std::string program = onClient ? "ClOraAgent" : "SrvOraAgent.exe";
        std::string arguments = "DBSTATUS -a " + std::to_string(h.halvornId) + ":" + std::to_string(appId);
        if (m_flags.versionWanted) arguments += " -version";
        if (m_flags.previewWanted) arguments += " -preview";
        event.Error(tag(), "remoteexename = %s", program.c_str());
        event.Error(tag(), "commandLineArgs = %s", arguments.c_str());
        std::string host, error, reason;
        const bool reached =
            onClient ? dbinstance::clientHost(h.clientId, host, error) : dbinstance::serverHost(host, error);
        kzsRemoteExecuteResponseType response;
        if (reached) {
            const CYulError run = dbinstance::runStatusCommand(host, program, arguments, !onClient, response);
            if (run.IsError()) error = run.AsString();
        }
        if (!error.empty()) {
            reason = "Error [" + error + "] returned from executeRemoteCommand [" + program + "]";
            event.Error(tag(), "%s", reason.c_str());
        } else {
            int32_t code = response.returnCode;
            event.Error(tag(), "Got process rcode: %d.", static_cast<int>(code));
            if (onClient) code = OraTableSpace::GetBrowseErrorCodeFromShortCode(code);
            if (dbinstance::classifyOracleStatus(code) == dbinstance::OracleStatus::Passed) return CheckOutcome::Passed;
            reason = dbinstance::oracleStatusReason(code, h.instanceId, event, tag());
        }
        event << m_call.instanceName();
        if (!reason.empty()) event << reason.c_str();
        const FailureMessages& messages = !m_fromCommandLine                          ? kConsoleFailure
                                          : m_call.operation() == dbinstance::kCreate ? kCommandLineCreateFailure
                                                                                      : kCommandLineModifyFailure;
        m_call.answerMessage(kCheckFailed, reason.empty() ? messages.withoutReason : messages.withReason);
        return m_fromCommandLine ? CheckOutcome::FailedRemoved : CheckOutcome::FailedKept;
    }

    // The delete operation, and a command-line create whose check failed.
    long removal() {
        if (pseudoClient()) {
            m_call.event().Error(tag(),
                                 "OPERATION_DELETE is not supported for Ombrel Instance for RAC jOV.  GUI must use "
                                 "ControlInstance protocol instead.");
            return 0;
        }
        if (m_call.operation() == dbinstance::kModify) return 1;
        m_instance.reset();
        return m_call.deleteInstance();
    }

    InstanceSetterCall& m_call;
    EvMessageContainer* m_container;
    std::unique_ptr<OracleInstance> m_instance;
    dbinstance::OracleItemFlags m_flags;
    bool m_fromCommandLine = false;
    unsigned long m_clientRelease = kDefaultRelease;
};

}  // namespace

long AgentsHandlers::onMsgSetOracleInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                      char* instanceName, EvSubClient& subclient, EvEvent& event,
                                                      EvMessageContainer* container) {
    InstanceSetterCall call(kOracle, *this, info, *header, instanceName, subclient, event);
    return OracleSetter(call, container).run();
}
