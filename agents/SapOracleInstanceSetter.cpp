// The SAP for Oracle instance setter (61): the instance created with
// "default", "(command line)" and "(Logcommand line)", or found, or removed;
// the Oracle items with SAP's own applied while they are walked; at the end
// item, on a create for clients that are checked, the Oracle agent's status
// command says whether the database can be reached.

#include "agents/AgentChannel.h"
#include "agents/AgentsHandlers.h"
#include "agents/InstanceSetterFrame.h"
#include "agents/OracleInstanceItems.h"
#include "agents/SapInstanceLookup.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "framework/ReleaseCheck.h"
#include "platform/entity/agents/OraTableSpace.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvEvent.h"
#include "platform/net/MessageInfo.h"
#include "platform/settings/KZPI_Focus.h"

#include <memory>
#include <string>

namespace {

using dbinstance::InstanceSetterCall;
using dbinstance::OracleItemFamily;

constexpr dbinstance::SetterDescriptor kSap{"EvAppMgr::onMsgSetSAPInstanceProperties", dbinstance::Style::Older,
                                            "SAP for Oracle", false, true};
constexpr unsigned long kFirstClientAgentRelease = 16;
constexpr int kDefaultBackupDevice = 1;
constexpr long kCheckFailed = 4444, kGoOn = -1;
constexpr int32_t kFirstReached = 91, kLastReached = 95;

// The clients whose operating systems are not checked.
bool checkSkipped(unsigned long osId) {
    for (unsigned long skipped : {48UL, 46UL, 64UL, 67UL, 210UL, 211UL})
        if (osId == skipped) return true;
    return false;
}

class SapOracleSetter {
public:
    explicit SapOracleSetter(InstanceSetterCall& call) : m_call(call) {}

    long run() {
        return m_call.runOperation([this] { return m_call.deleteInstance(); }, [this] { return create(); },
                                   [this] { return find(); }, [this] { return walk(); });
    }

private:
    const char* tag() const { return m_call.tag(); }
    SetInstancePropertiesHeaderItem& header() { return m_call.header(); }

    // The instance with its default subclient, then the two command-line
    // subclients. What was made before a failure of the command-line
    // subclients stays, so the segment commits on that road too.
    bool create() {
        if (!m_call.beginSegment()) {
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        DBtran* tran = m_call.tran();
        ApplicationId app;
        if (m_call.createEntity(dbinstance::defaultBackupsetName, "default", app) != 0) return false;
        auto* backpack = dynamic_cast<OracleBackpack*>(app.getSubclient());
        Instance* created = app.getInstance();
        unsigned long instanceId = 0;
        if (!backpack || !created || backpack->lookup(tran) != 0 || backpack->setDefaultSubclient(tran) != 0 ||
            backpack->setBackupDevice(kDefaultBackupDevice, tran) != 0 || backpack->update(tran) != 0 ||
            created->getInstanceId(instanceId) != 0) {
            m_call.event().Error(tag(), "Failed to create ApplicationId for instance, error [%d]", -1);
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        header().instanceId = static_cast<uint32_t>(instanceId);
        m_instance = std::make_unique<SAPInstance>(instanceId);
        if (m_instance->lookup(tran) != 0) {
            m_call.event().Error(tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        // A refused association has answered the console: the request ends there.
        if (m_call.has(itemId(Item::SubclientDataPolicy)) && !dbinstance::associateDefaultPolicy(m_call, app, false))
            return false;
        const bool made = m_call.createCommandLineSubclient(app, dbinstance::commandLineSubclient) &&
                          m_call.createCommandLineSubclient(app, dbinstance::logCommandLineSubclient, true);
        if (!m_call.commitSegment()) {
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        m_flags.versionWanted = true;
        return made;
    }

    bool find() {
        m_instance = dbinstance::findSapInstance(m_call);
        return m_instance != nullptr;
    }

    // The walk in segments: up to the end item, and after it.
    long walk() {
        if (!m_call.beginSegment()) return 0;
        dbinstance::OracleInstanceItems items(m_call, *m_instance, m_flags, OracleItemFamily::SapForOracle);
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            if (id == itemId(Item::End)) {
                const long ended = endItem(items);
                if (ended != kGoOn) return ended;
                continue;
            }
            if (dbinstance::OracleInstanceItems::handles(id, OracleItemFamily::SapForOracle) &&
                !items.apply(id, value, length))
                return m_call.answered() ? dbinstance::kAnswered : 0;
        }
        if (int rc = m_instance->update(m_call.tran()))
            m_call.event().Error(tag(), "Errorcode [%d] returned from update.", rc);
        if (!m_call.commitSegment()) return 0;
        m_call.sendRecords();
        return 1;
    }

    long endItem(dbinstance::OracleInstanceItems& items) {
        if (!items.applyDataPaths()) return 0;
        if (!m_call.commitSegment()) return 0;
        if (m_call.operation() == dbinstance::kCreate || m_flags.changed) {
            const long checked = checkClient();
            if (checked != kGoOn) return checked;
        }
        return m_call.beginSegment() ? kGoOn : 0;
    }

    // The operating-system test; a create on a checked client runs the status command.
    long checkClient() {
        EvEvent& event = m_call.event();
        unsigned long osId = 0;
        KZClient client(header().halvornId, header().clientId);
        if (int rc = client.getOperatingSystemId(osId)) event.Error(tag(), "Errorcode [%d] reading the client.", rc);
        KZSimSystemOS system;
        system.setFocus(KZPI_Focus::getFocus());
        if (int rc = system.lookupSystemOS(osId); rc != 0 && rc != kEntityNotFound)
            event.Error(tag(), "Errorcode [%d] returned from lookupSystemOS.", rc);
        if (checkSkipped(system.getOSId())) {
            event.Error(tag(), "skipping 64bit client connectivity verification for SAP");
            return kGoOn;
        }
        event.Error(tag(), "32bit client connectivity verification for SAP");
        return m_call.operation() == dbinstance::kCreate ? statusCommand() : kGoOn;
    }

    long statusCommand() {
        EvEvent& event = m_call.event();
        const SetInstancePropertiesHeaderItem& h = header();
        unsigned long appId = 0;
        if (!m_call.defaultSubclient(appId, "Error [%d] returned from getAppId.", Msg::ServerAgentNotCheckInstance))
            return 0;
        const bool onClient = isClientAtOrAboveRelease(h.clientId, kFirstClientAgentRelease, nullptr);
        const std::string program = onClient ? "ClOraAgent" : "SrvOraAgent.exe";
        std::string arguments = "DBSTATUS -a " + std::to_string(h.halvornId) + ":" + std::to_string(appId);
        if (m_flags.versionWanted) arguments += " -version";
        if (m_flags.previewWanted) arguments += " -preview";
        event.Error(tag(), "remoteexename = %s", program.c_str());
        event.Error(tag(), "commandLineArgs = %s", arguments.c_str());
        std::string host, error;
        const bool reached =
            onClient ? dbinstance::clientHost(h.clientId, host, error) : dbinstance::serverHost(host, error);
        kzsRemoteExecuteResponseType response;
        if (reached) {
            const CYulError run = dbinstance::runStatusCommand(host, program, arguments, !onClient, response);
            if (run.IsError()) error = run.AsString();
        }
        if (!error.empty()) {
            event.Error(tag(), "Error [%s] returned from ExecRemoteCmdAndWait [%s]", error.c_str(), program.c_str());
            m_call.setPending(Msg::ServerAgentNotCheckInstance);
            return 0;
        }
        int32_t code = response.returnCode;
        event.Error(tag(), "Got process rcode: %d.", static_cast<int>(code));
        if (onClient) code = OraTableSpace::GetBrowseErrorCodeFromShortCode(code);
        if (code >= kFirstReached && code <= kLastReached) return kGoOn;
        // The instance stays with what the request wrote, so its records are sent.
        event << m_call.instanceName();
        if (int rc = m_instance->update()) event.Error(tag(), "Errorcode [%d] returned from update.", rc);
        m_call.sendRecords();
        m_call.answerMessage(kCheckFailed, Msg::OracleDatabaseNotReached);
        return kCheckFailed;
    }

    InstanceSetterCall& m_call;
    std::unique_ptr<SAPInstance> m_instance;
    dbinstance::OracleItemFlags m_flags;
};

}  // namespace

long AgentsHandlers::onMsgSetSAPInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                   char* instanceName, EvSubClient& subclient, EvEvent& event) {
    InstanceSetterCall call(kSap, *this, info, *header, instanceName, subclient, event);
    return SapOracleSetter(call).run();
}
