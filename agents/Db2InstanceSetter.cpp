// The Db2 instance setter (37, 62, and 103 the partitioned instance on a
// pseudo client of its own): the instance created, found by name or
// deleted first, the items applied while they are walked, then at the end
// item the data paths, the partition list and the server's Db2 agent's
// status command. The create and the walk up to the command are one segment.

#include "agents/AgentChannel.h"
#include "agents/AgentsHandlers.h"
#include "agents/Db2PartitionClient.h"
#include "agents/Db2StorageItems.h"
#include "agents/InstanceSetterFrame.h"
#include "agents/SharedInstanceItems.h"
#include "catalogue/AppType.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"

#include <openssl/crypto.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using dbinstance::InstanceSetterCall;

constexpr dbinstance::SetterDescriptor kDb2{"EvAppMgr::onMsgSetDb2InstanceProperties", dbinstance::Style::Older, "Db2",
                                            false, true};
constexpr const char* kProgram = "SrvDb2Agent.exe";
constexpr long kCheckFailed = 4444;
constexpr size_t kTextSize = 1024;

class Db2Setter {
public:
    explicit Db2Setter(InstanceSetterCall& call) : m_call(call) {}

    long run() {
        if (!m_call.start()) return m_call.result();
        m_call.logPolicyItems();
        m_pureScale = m_call.findNumber(itemId(Item::Db2PureScale), 0) != 0;
        if (m_call.has(itemId(Item::Db2PureScale)))
            m_call.event().DebugLvl(tag(), 5, "Recvd DB2_PURESCALE_CLIENT [%d]", m_pureScale ? 1 : 0);
        if (m_call.operation() == dbinstance::kDelete)
            return partitioned() ? dbinstance::deletePartitionClient(m_call) : m_call.deleteInstance();
        if (!dbinstance::commandLineWord(m_call.instanceName())) {
            m_call.event().Error(tag(), "Instance name [%s] refused: it goes on the agent's command line.",
                                 m_call.instanceName());
            return m_call.answer(0,
                                 "The Db2 instance name must be one word of letters, digits, '_', '.' or '-', "
                                 "at most " +
                                     std::to_string(dbinstance::kCommandLineWordMax) + " characters.");
        }
        if (!m_call.beginSegment()) return 0;
        if (m_call.operation() == dbinstance::kCreate) {
            if (!create()) return m_call.answered() ? dbinstance::kAnswered : 0;
        } else if (!find()) {
            return 0;
        }
        m_storage = std::make_unique<dbinstance::Db2StorageItems>(m_call, *m_instance, m_created ? &m_app : nullptr);
        const long walked = walk();
        if (walked != 1) return walked;
        m_call.sendRecords();
        return 1;
    }

private:
    const char* tag() const { return m_call.tag(); }
    bool partitioned() { return m_call.header().appTypeId == AppType::Db2Partitioned; }

    bool create() {
        if (partitioned()) {
            if (!dbinstance::createPartitionClient(m_call, m_pureScale, m_app)) return false;
        } else if (m_call.createEntity(DefaultDummyBackupSetName, "default", m_app) != 0 ||
                   !dbinstance::createDb2CommandLineSubclient(m_call, m_app)) {
            return false;
        }
        return createTail();
    }

    // The default subclient backs up and removes the archive logs, the
    // backup set is a dummy one, and 4011's policy is associated.
    bool createTail() {
        DBtran* tran = m_call.tran();
        SubclientConf* sc = m_app.getSubclient();
        auto* backpack = dynamic_cast<DB2Backpack*>(sc);
        BackupSet* backupSet = m_app.getBackupSet();
        auto* instance = dynamic_cast<DB2Instance*>(m_app.getInstance());
        unsigned long instanceId = 0;
        if (!backpack || !backupSet || !instance || backpack->lookup(tran) != 0 ||
            backpack->setDefaultSubclient() != 0 || backpack->setBackupArchiveLog(true, tran) != 0 ||
            backpack->setArchLogDelete(true, tran) != 0 || backpack->update(tran) != 0 ||
            backupSet->lookup(tran) != 0 || backupSet->setDummy() != 0 || backupSet->update(tran) != 0 ||
            instance->getInstanceId(instanceId) != 0) {
            m_call.event().Error(tag(), "Failed to create ApplicationId for instance, error [%d]", -1);
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        m_call.header().instanceId = static_cast<uint32_t>(instanceId);
        m_instance = instance;
        m_created = true;
        if (m_call.has(itemId(Item::SubclientDataPolicy)) && !dbinstance::associateDefaultPolicy(m_call, m_app, false))
            return false;
        m_versionWanted = true;
        return true;
    }

    bool find() {
        InstanceByName byName;
        unsigned long instanceId = 0;
        byName.getInstanceId(m_call.header().clientId, m_call.header().appTypeId, m_call.instanceName(), &instanceId,
                             m_call.tran());
        m_call.header().instanceId = static_cast<uint32_t>(instanceId);
        m_owned = std::make_unique<DB2Instance>(instanceId);
        if (instanceId == 0 || m_owned->lookup(m_call.tran()) != 0) {
            m_call.event().Error(tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
            return false;
        }
        m_instance = m_owned.get();
        std::string version;
        if (int rc = m_instance->getDB2Version(version, m_call.tran()); rc != 0 && rc != kEntityNotFound)
            m_call.event().Error(tag(), "Error [%d] returned from getDB2Version.", rc);
        if (version.empty()) {
            m_call.event().Error(tag(), "DB2 Version still blank; will request again with DBSTATUS.");
            m_versionWanted = true;
        }
        return true;
    }

    // 1 after the walk (the end item's command passed or none ran); else the result.
    long walk() {
        m_storage->listBackupSets();
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            if (id == itemId(Item::End)) {
                const long checked = endItem();
                if (checked != 1) return checked;
            } else if (dbinstance::Db2StorageItems::handles(id)) {
                if (!m_storage->apply(id, value, length)) return m_call.answered() ? dbinstance::kAnswered : 0;
            } else if (id == itemId(Item::Db2Partition)) {
                m_partitions.add(m_call, *m_instance, value, length, m_pureScale);
            } else {
                applyOwn(id, value, length);
            }
        }
        return m_call.commitSegment() ? 1 : 0;
    }

    void applyOwn(unsigned id, const char* value, unsigned length) {
        DB2Instance& i = *m_instance;
        DBtran* tran = m_call.tran();
        const uint32_t number = numberOf(value, length);
        if (id == itemId(Item::Db2Home)) {
            home(value, length);
        } else if (id == itemId(Item::Db2UserCredential)) {
            userName(value, length);
        } else if (id == itemId(Item::Db2Password)) {
            password(value, length);
        } else if (id == itemId(Item::Db2AutoDetect)) {
            bool current = false;
            if (int rc = i.isAutoDetect(current, tran); rc != 0 && rc != kEntityNotFound) return;
            if (current == (number != 0)) return;
            if (i.setAutoDetect(number != 0, tran) == 0) m_call.record(number ? 0x53000239 : 0x5300023A, {0UL});
        } else if (id == itemId(Item::Db2WordWidth)) {
            int current = 0;
            i.getDB2Wordwidth(current, tran);
            if (static_cast<uint32_t>(current) == number) return;
            if (i.setDB2Wordwidth(static_cast<int>(number), tran) == 0)
                m_call.record(0x5300023B, {std::to_string(current), std::to_string(number)});
        }
    }

    static uint32_t numberOf(const char* value, unsigned length) {
        uint32_t number = 0;
        std::memcpy(&number, value, length < sizeof number ? length : sizeof number);
        return number;
    }

    // Item 13013; a new home asks the agent for the version again.
    void home(const char* value, unsigned length) {
        char next[kTextSize] = {};
        if (!m_call.text(value, length, next, sizeof next, itemId(Item::Db2Home))) return;
        std::string stored;
        if (int rc = m_instance->getDB2Home(stored, m_call.tran()); rc != 0 && rc != kEntityNotFound) {
            m_call.event().Error(tag(), "Error [%d] returned from getDB2Home.", rc);
            return;
        }
        if (stored == next) return;
        m_versionWanted = true;
        if (m_instance->setDB2Home(next, m_call.tran()) == 0) m_call.record(0x5300059B, {stored, std::string(next)});
    }

    // Item 13014: "domain\user", "domain/user" or a user alone, always stored, never recorded.
    void userName(const char* value, unsigned length) {
        std::string name;
        if (!m_call.decryptUserName(value, length, name)) {
            m_call.event().Error(tag(), "failed to decrypt user name");
            return;
        }
        size_t split = name.find('\\');
        if (split == std::string::npos) split = name.find('/');
        m_instance->setDomainName(split == std::string::npos ? "" : name.substr(0, split), m_call.tran());
        m_instance->setUserId(split == std::string::npos ? name : name.substr(split + 1), m_call.tran());
    }

    // Item 13015: stored in its stored form when it is another password.
    void password(const char* value, unsigned length) {
        std::string next, clear;
        if (!m_call.decryptPassword(value, length, next, clear)) {
            m_call.event().Error(tag(), "failed to decrypt er password");
            return;
        }
        std::string stored;
        m_instance->getDomainPassword(stored, m_call.tran());
        bool same = true;
        const bool compared = EvExternal(0).compareToOldPassword(stored, clear, same);
        OPENSSL_cleanse(clear.data(), clear.size());
        if (!compared || same) return;
        if (m_instance->setDomainPassword(next, m_call.tran()) == 0) m_call.recordPassword(0x53000202);
    }

    // The end item: the data paths and the partition list, the segment
    // committed, then the status command. 1 when it passed or was left out.
    long endItem() {
        if (!m_storage->applyDataPaths()) return 0;
        if (!m_partitions.store(m_call, *m_instance)) return 1;
        if (!m_call.commitSegment()) return 0;
        EvEvent& event = m_call.event();
        const SetInstancePropertiesHeaderItem& h = m_call.header();
        unsigned long appId = 0;
        if (!m_call.defaultSubclient(appId, "Errorcode [%d] returned from getAppId.", Msg::Db2AgentStatusCommandNotRun))
            return 0;
        std::string arguments = "INSTSTATUS -in " + std::string(m_call.instanceName()) + " -a " +
                                std::to_string(h.halvornId) + ":" + std::to_string(appId);
        if (m_versionWanted) arguments += " -version";
        event.Error(tag(), "remoteexename = %s", kProgram);
        event.Error(tag(), "commandLineArgs = %s", arguments.c_str());
        kzsRemoteExecuteResponseType response;
        if (!dbinstance::runOnServer(event, tag(), kProgram, arguments, response)) {
            m_call.setPending(Msg::Db2AgentStatusCommandNotRun);
            return 0;
        }
        event.Error(tag(), "Got process rcode: %d.", static_cast<int>(response.returnCode));
        if (response.returnCode == 0) return 1;
        event << m_call.instanceName();
        m_call.answerMessage(kCheckFailed, Msg::Db2InstanceNotReached);
        m_call.sendRecords();
        return kCheckFailed;
    }

    InstanceSetterCall& m_call;
    ApplicationId m_app;
    std::unique_ptr<DB2Instance> m_owned;
    DB2Instance* m_instance = nullptr;
    std::unique_ptr<dbinstance::Db2StorageItems> m_storage;
    dbinstance::PartitionList m_partitions;
    bool m_pureScale = false;
    bool m_versionWanted = false;
    bool m_created = false;
};

}  // namespace

long AgentsHandlers::onMsgSetDb2InstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                   char* instanceName, EvSubClient& subclient, EvEvent& event) {
    InstanceSetterCall call(kDb2, *this, info, *header, instanceName, subclient, event);
    return Db2Setter(call).run();
}
