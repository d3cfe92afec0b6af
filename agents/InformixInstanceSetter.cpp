// The Informix instance setter: the instance created, found by name or
// deleted first, the items applied while they are walked, then at the end
// item the server's Informix agent checks the database with a status
// command. The create and the walk up to the check are one segment.

#include "agents/AgentChannel.h"
#include "agents/AgentsHandlers.h"
#include "agents/InstanceSetterFrame.h"
#include "agents/SharedInstanceItems.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/CommandLineSubclient.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

using dbinstance::InstanceSetterCall;

constexpr dbinstance::SetterDescriptor kInformix{"EvAppMgr::onMsgSetInformixInstanceProperties",
                                                 dbinstance::Style::Older, "Informix", false, true};
constexpr const char* kProgram = "SrvIfxAgent.exe";
constexpr long kStatusFailure = 8;
constexpr int32_t kPassingCodes = 100;
constexpr uint64_t kFailOverBit = 0x2;
constexpr size_t kTextSize = 1024;

// The stored texts of the instance that items compare and set.
struct TextRow {
    ItemId item;
    int (InformixInstance::*read)(std::string&, void*);
    int (InformixInstance::*write)(const std::string&, void*);
    unsigned long record;  // 0: none
    const char* readFailure;
};

const TextRow kTextRows[] = {
    {Item::InformixOnConfig, &InformixInstance::getInformixOnConfig, &InformixInstance::setInformixOnConfig, 0x53000206,
     nullptr},
    {Item::InformixDir, &InformixInstance::getInformixDir, &InformixInstance::setInformixDir, 0x53000207,
     "Errorcode [%d] returned from getInformixDir."},
    {Item::InformixVersion, &InformixInstance::getInformixVersion, &InformixInstance::setInformixVersion, 0x53000208,
     nullptr},
    {Item::InformixSqlHostFile, &InformixInstance::getSqlHostFile, &InformixInstance::setSqlHostFile, 0x530005AE,
     "error [%d] returned from getSqlHostFile."},
};

class InformixSetter {
public:
    explicit InformixSetter(InstanceSetterCall& call) : m_call(call), m_shared(call) {}

    long run() {
        const auto created = [this] {
            if (!m_call.beginSegment() || !create()) return false;
            m_versionWanted = true;
            return true;
        };
        const auto walked = [this] {
            const long end = walk();
            if (end != 1) return end;
            m_call.sendRecords();
            return 1L;
        };
        return m_call.runOperation([this] { return m_call.deleteInstance(); }, created,
                                   [this] { return find() && m_call.beginSegment(); }, walked);
    }

private:
    const char* tag() const { return m_call.tag(); }

    bool create() {
        ApplicationId app;
        if (m_call.createEntity(dbinstance::defaultBackupsetName, "default", app) != 0) return false;
        SubclientConf* sc = app.getSubclient();
        Instance* created = app.getInstance();
        unsigned long instanceId = 0;
        if (!sc || !created || sc->lookup(m_call.tran()) != 0 || sc->setDefaultSubclient() != 0 ||
            sc->update(m_call.tran()) != 0 || created->getInstanceId(instanceId) != 0) {
            m_call.event().Error(tag(), "Failed to create ApplicationId for instance, error [%d]", -1);
            return false;
        }
        m_call.header().instanceId = static_cast<uint32_t>(instanceId);
        m_instance = std::make_unique<InformixInstance>(instanceId);
        m_instance->lookup(m_call.tran());
        if (m_call.has(itemId(Item::SubclientDataPolicy)) && !dbinstance::associateDefaultPolicy(m_call, app, false))
            return false;
        return m_call.createCommandLineSubclient(app, dbinstance::commandLineSubclient);
    }

    bool find() {
        InstanceByName byName;
        unsigned long instanceId = 0;
        byName.getInstanceId(m_call.header().clientId, m_call.header().appTypeId, m_call.instanceName(), &instanceId);
        m_call.header().instanceId = static_cast<uint32_t>(instanceId);
        m_instance = std::make_unique<InformixInstance>(instanceId);
        if (instanceId == 0 || m_instance->lookup() != 0) {
            m_call.event().Error(tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
            return false;
        }
        std::string version;
        if (int rc = m_instance->getInformixVersion(version); rc != 0 && rc != kEntityNotFound) {
            m_call.event().Error(tag(), "Errorcode [%d] returned from getLogBackupStreams.", rc);
            return false;
        }
        if (version.empty()) {
            m_call.event().Error(tag(), "Informix Version still blank; will request again with DBSTATUS.");
            m_versionWanted = true;
        }
        return true;
    }

    // 1 after the end item's check passed or without one; else the result.
    long walk() {
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            if (id == itemId(Item::End)) {
                const long checked = endItem();
                if (checked != 1) return checked;
                continue;
            }
            if (dbinstance::SharedWalkItems::handles(id)) {
                if (!m_shared.apply(id, value, length)) return m_call.answered() ? dbinstance::kAnswered : 0;
                continue;
            }
            if (!applyOwn(id, value, length)) return 0;
        }
        return m_call.commitSegment() ? 1 : 0;
    }

    bool applyOwn(unsigned id, const char* value, unsigned length) {
        InformixInstance& i = *m_instance;
        DBtran* tran = m_call.tran();
        if (id == itemId(Item::InformixUserCredential)) {
            userName(value, length);
            return true;
        }
        if (id == itemId(Item::InformixPassword)) {
            password(value, length);
            return true;
        }
        if (id == itemId(Item::InformixCommandLinePolicy) || id == itemId(Item::InformixLogPolicy)) {
            const bool commandLine = id == itemId(Item::InformixCommandLinePolicy);
            int32_t next = 0;
            std::memcpy(&next, value, std::min<size_t>(length, sizeof next));
            int stored = 0;
            commandLine ? i.getCmdPolicy(stored, tran) : i.getLogPolicy(stored, tran);
            if (stored != next) commandLine ? i.setCmdPolicy(next, tran) : i.setLogPolicy(next, tran);
            return true;
        }
        if (id == itemId(Item::InformixOptionFlags)) {
            failOver(value, length);
            return true;
        }
        for (const TextRow& row : kTextRows) {
            if (itemId(row.item) != id) continue;
            char next[kTextSize] = {};
            if (!m_call.text(value, length, next, sizeof next, id)) return false;
            std::string stored;
            const int rc = (i.*row.read)(stored, tran);
            if (rc != 0 && rc != kEntityNotFound && row.readFailure) {
                m_call.event().Error(tag(), row.readFailure, rc);
                return true;
            }
            if (stored == next) return true;
            if (row.item == Item::InformixDir) m_versionWanted = true;
            if (int written = (i.*row.write)(next, tran)) {
                m_call.event().Error(tag(), "Errorcode [%d] storing item [%u].", written, id);
                return true;
            }
            m_call.record(row.record, {stored, std::string(next)});
            return true;
        }
        return true;  // items of no row are passed over
    }

    // Item 12000: "domain\user", "domain/user" or a user alone.
    void userName(const char* value, unsigned length) {
        std::string name;
        if (!m_call.decryptUserName(value, length, name)) {
            m_call.event().Error(tag(), "failed to decrypt user name");
            return;
        }
        size_t split = name.find('\\');
        if (split == std::string::npos) split = name.find('/');
        const std::string domain = split == std::string::npos ? "" : name.substr(0, split);
        const std::string user = split == std::string::npos ? name : name.substr(split + 1);
        InformixInstance& i = *m_instance;
        std::string storedDomain, storedUser;
        i.getDomainName(storedDomain, m_call.tran());
        i.getInformixUserId(storedUser, m_call.tran());
        i.setDomainName(domain, m_call.tran());
        i.setInformixUserId(user, m_call.tran());
        if (domain != storedDomain || user != storedUser) m_call.record(0x53000203, {name});
    }

    // Item 12001: the stored form, recorded without values when it changes.
    void password(const char* value, unsigned length) {
        std::string next;
        if (!m_call.decryptPassword(value, length, next)) {
            m_call.event().Error(tag(), "failed to decrypt er password");
            return;
        }
        std::string stored;
        m_instance->getInformixPassword(stored, m_call.tran());
        if (!stored.empty() && dbinstance::samePassword(stored, next)) return;
        if (int rc = m_instance->setInformixPassword(next, m_call.tran())) {
            m_call.event().Error(tag(), "Errorcode [%d] returned from setInformixPassword.", rc);
            return;
        }
        m_call.recordPassword(0x53000202);
    }

    // Item 12106: bit 1 is the command-line subclient's fail-over flag.
    void failOver(const char* value, unsigned length) {
        uint64_t word = 0;
        std::memcpy(&word, value, std::min<size_t>(length, sizeof word));
        const bool next = (word & kFailOverBit) != 0;
        const SetInstancePropertiesHeaderItem& h = m_call.header();
        std::unique_ptr<ApplicationId> app = CommandLineSubclient::getCommandLineAppId(
            h.halvornId, h.clientId, h.appTypeId, h.instanceId, 0, m_call.tran());
        SubclientConf* sc = app ? app->getSubclient() : nullptr;
        if (!sc) {
            m_call.event().Error(tag(), "commandline subclient doesn't exist for instance %d",
                                 static_cast<int>(h.instanceId));
            return;
        }
        if (dbinstance::moveFailOver(m_call, *sc, next, "Unable to setFailOverToSPdataPaths for subclient %lu"))
            m_call.record(next ? 0x5300020C : 0x5300020D, {0UL});
    }

    // The end item: the data paths, the segment committed, then the status
    // command on the server's own agent. 1 when it passed.
    long endItem() {
        m_shared.applyDataPaths();
        if (!m_call.commitSegment()) return 0;
        EvEvent& event = m_call.event();
        const SetInstancePropertiesHeaderItem& h = m_call.header();
        unsigned long appId = 0;
        if (!m_call.defaultSubclient(appId, "Errorcode [%d] returned from getAppId.", Msg::ServerAgentNotCheckInstance))
            return 0;
        std::string arguments = "DBSTATUS -a " + std::to_string(h.halvornId) + ":" + std::to_string(appId);
        if (m_versionWanted) arguments += " -version";
        event.DebugLvl(tag(), 7, "remoteexename = %s", kProgram);
        event.DebugLvl(tag(), 7, "commandLineArgs = %s", arguments.c_str());
        kzsRemoteExecuteResponseType response;
        if (!dbinstance::runOnServer(event, tag(), kProgram, arguments, response)) {
            m_call.setPending(Msg::ServerAgentNotCheckInstance);
            return 0;
        }
        if (response.returnCode <= kPassingCodes) return 1;
        const std::string reason = event.evPrintf(static_cast<unsigned long>(response.returnCode));
        event << m_call.instanceName() << reason.c_str();
        m_call.answerMessage(kStatusFailure, Msg::InstanceNotChecked);
        m_call.sendRecords();
        return kStatusFailure;
    }

    InstanceSetterCall& m_call;
    dbinstance::SharedWalkItems m_shared;
    std::unique_ptr<InformixInstance> m_instance;
    bool m_versionWanted = false;
};

}  // namespace

long AgentsHandlers::onMsgSetInformixInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                        char* instanceName, EvSubClient& subclient, EvEvent& event) {
    InstanceSetterCall call(kInformix, *this, info, *header, instanceName, subclient, event);
    return InformixSetter(call).run();
}
