#include "agents/Db2StorageItems.h"

#include "agents/InstanceSetterFrame.h"
#include "agents/SharedInstanceItems.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientDataPaths.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Agents.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/CommandLineSubclient.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/StoragePolicyMoves.h"
#include "platform/entity/services/KZManageDBForJM.h"
#include "platform/event/EvEvent.h"
#include "platform/net/MessageInfo.h"
#include "subclient/EvSubClient.h"

#include <cstring>
#include <memory>
#include <string>

namespace dbinstance {

namespace {

constexpr unsigned long kPendingCopyEvent = 0x500000CB;
constexpr unsigned long kDataPolicyRecord = 0x5300024C, kCommandLinePolicyRecord = 0x5300024E,
                        kCompressionRecord = 0x530002F8, kNetworkAgentsRecord = 0x530002FC,
                        kThrottleRecord = 0x530002FB, kSingleInstancingRecord = 0x53000302;
constexpr uint64_t kSubclientsFailOver = 0x4, kCommandLineFailOver = 0x2;
constexpr const char* kNoCommandLine = "commandline subclient doesn't exist for backup set %lu";

template <class T>
T numberOf(const char* value, unsigned length) {
    T number = 0;
    std::memcpy(&number, value, length < sizeof number ? length : sizeof number);
    return number;
}

// The archive configuration holds 32-bit values, stored signed: a stored
// value is read back by its low 32 bits, the form the request sends.
uint32_t storedWord(int64_t stored) { return static_cast<uint32_t>(stored); }

unsigned long subclientIdOf(SubclientConf& sc) {
    unsigned long id = 0;
    sc.getSubclientId(id);
    return id;
}

}  // namespace

void Db2StorageItems::listBackupSets() {
    const SetInstancePropertiesHeaderItem& h = m_call.header();
    std::list<std::string> names;
    std::list<unsigned long> flags;
    m_backupSets.clear();
    ClientApplicationList::getBackupSetList(m_backupSets, names, flags, h.clientId, h.appTypeId, h.instanceId,
                                            m_call.tran());
    m_networkAgents = 0;
}

bool Db2StorageItems::handles(unsigned id) {
    for (ItemId item : {Item::SubclientDataPolicy, Item::Db2ArchiveGroup, Item::StoragePolicy, Item::ArchConfigValue,
                        Item::NetworkThrottle, Item::CompressionLocation, Item::SubclientEncryption,
                        Item::SingleInstancing, Item::Db2FailOverFlags, Item::SubclientDataPath})
        if (itemId(item) == id) return true;
    return false;
}

bool Db2StorageItems::apply(unsigned id, const char* value, unsigned length) {
    const uint32_t number = numberOf<uint32_t>(value, length);
    if (id == itemId(Item::SubclientDataPolicy)) return dataPolicy(number);
    if (id == itemId(Item::Db2ArchiveGroup)) return logPolicy(number);
    if (id == itemId(Item::StoragePolicy)) return commandLinePolicy(number);
    if (id == itemId(Item::Db2FailOverFlags)) return failOver(numberOf<uint64_t>(value, length));
    if (id == itemId(Item::SubclientDataPath)) return m_dataPaths.add(m_call, value, length);
    if (id == itemId(Item::ArchConfigValue)) {
        m_networkAgents = number;
        m_instance.setDefaultCommandLineSCNetworkAgents(static_cast<int>(number), m_call.tran());
    }
    if (id == itemId(Item::NetworkThrottle)) m_throttle = number;
    if (id == itemId(Item::CompressionLocation)) archiveConfiguration(number);
    if (id == itemId(Item::SubclientEncryption)) encryption(number);
    if (id == itemId(Item::SingleInstancing)) singleInstancing(number);
    return true;
}

bool Db2StorageItems::eachCommandLine(const char* missing, const CommandLineStep& step) {
    const SetInstancePropertiesHeaderItem& h = m_call.header();
    for (unsigned long backupSet : m_backupSets) {
        std::unique_ptr<ApplicationId> app = CommandLineSubclient::getCommandLineAppId(
            h.halvornId, h.clientId, h.appTypeId, h.instanceId, backupSet, m_call.tran());
        SubclientConf* sc = app ? app->getSubclient() : nullptr;
        if (!sc || sc->lookup(m_call.tran()) != 0) {
            m_call.event().Error(m_call.tag(), missing, backupSet);
            continue;
        }
        if (!step(*app, *sc)) return false;
    }
    return true;
}

// A policy change while jobs of the instance run: answered once, result 100.
bool Db2StorageItems::refuseWhileJobsRun() {
    EvEvent& event = m_call.event();
    event.Error(m_call.tag(), "Unable to change Log Storage Policy for instance [%s] because jobs are running.",
                m_call.instanceName());
    event << m_call.instanceName();
    m_call.answerMessage(0, Msg::InstanceStoragePolicyJobsRunning);
    return false;
}

// Item 4011: the instance's default data policy.
bool Db2StorageItems::dataPolicy(uint32_t policy) {
    DBtran* tran = m_call.tran();
    unsigned long current = 0;
    m_instance.getDefaultDataSP(current, tran);
    if (current == policy) return true;
    if (KZManageDBForJM::areBackupsRunningForInstance(m_call.header().instanceId,
                                                      KZManageDBForJM::getDefaultHalvornID(), tran))
        return refuseWhileJobsRun();
    if (!storagePolicyAllowed(m_call, policy, kPendingCopyEvent, tran)) return false;
    if (int rc = m_instance.setDefaultDataSP(policy, tran)) {
        m_call.event().Error(m_call.tag(), "Errorcode [%d] returned from setDefaultDataSP.", rc);
        return true;
    }
    m_call.record(kDataPolicyRecord, {policyName(static_cast<uint32_t>(current)), policyName(policy)});
    return true;
}

// Item 4012: the instance's default log policy, and on a change of an
// existing instance the log policy of its command-line subclients.
bool Db2StorageItems::logPolicy(uint32_t policy) {
    DBtran* tran = m_call.tran();
    if (m_call.operation() == kCreate) {
        m_instance.setDefaultIndexSP(policy, tran);
        if (m_defaultApp)
            if (int rc = m_defaultApp->setIndexArchiveGroup(policy, tran))
                m_call.event().Error(m_call.tag(), "failed to set index archive group for ApplicationId error [%d]",
                                     rc);
        return true;
    }
    unsigned long current = 0;
    m_instance.getDefaultIndexSP(current, tran);
    if (current != policy) {
        if (KZManageDBForJM::areBackupsRunningForInstance(m_call.header().instanceId,
                                                          KZManageDBForJM::getDefaultHalvornID(), tran))
            return refuseWhileJobsRun();
        m_instance.setDefaultIndexSP(policy, tran);
    }
    return eachCommandLine(
        "logcommandline subclient doesn't exist for backup set %lu", [&](ApplicationId& app, SubclientConf&) {
            int old = 0;
            if (m_call.subclient().addStoragePoliciesForSubclient(m_call.info(), m_call.header().halvornId, &app, 0,
                                                                  static_cast<int>(policy), true, &old, tran,
                                                                  true) != EvSubClient::kPoliciesRefused)
                return true;
            answerHeldRefusal(m_call);
            return false;
        });
}

// Item 2231: the data policy of the command-line subclients.
bool Db2StorageItems::commandLinePolicy(uint32_t policy) {
    DBtran* tran = m_call.tran();
    unsigned long current = 0;
    m_instance.getDefaultCommandLineSP(current, tran);
    if (current == policy) return true;
    if (KZManageDBForJM::areCommandLineBackupsRunningForInstance(m_call.header().instanceId, tran))
        return refuseWhileJobsRun();
    m_instance.setDefaultCommandLineSP(policy, tran);
    const bool reset = m_call.findNumber(itemId(Item::ResetArchiveGroup), 1) != 0;
    const bool associated = eachCommandLine(kNoCommandLine, [&](ApplicationId& app, SubclientConf&) {
        int old = 0;
        if (m_call.subclient().addStoragePoliciesForSubclient(m_call.info(), m_call.header().halvornId, &app,
                                                              static_cast<int>(policy), 0, reset, &old, tran,
                                                              true) != EvSubClient::kPoliciesRefused)
            return true;
        answerHeldRefusal(m_call);
        return false;
    });
    if (!associated) return false;
    m_call.record(kCommandLinePolicyRecord, {policyName(static_cast<uint32_t>(current)), policyName(policy)});
    return true;
}

// Item 4102 with the network agents and throttle of the items before it, on
// the command-line subclients in backup-set order up to the first one whose
// configuration needs no change.
void Db2StorageItems::archiveConfiguration(uint32_t compression) {
    eachCommandLine(kNoCommandLine, [&](ApplicationId& app, SubclientConf&) {
        unsigned long appId = 0;
        if (int rc = app.getAppId(appId)) m_call.event().Error(m_call.tag(), "Error [%d] returned from getAppId.", rc);
        GetArchConfigRet_t current;
        ArchiveManagerOQ::getArchConfig(appId, current, m_call.tran());
        bool changed = false;
        const uint32_t compressionStored = storedWord(current.compressionLocation),
                       agentsStored = storedWord(current.value), throttleStored = storedWord(current.networkThrottle);
        if (compressionStored != compression) {
            m_call.record(kCompressionRecord, {compressionName(compressionStored), compressionName(compression)});
            changed = true;
        }
        if (agentsStored != m_networkAgents) {
            m_call.record(kNetworkAgentsRecord,
                          {static_cast<unsigned long>(agentsStored), static_cast<unsigned long>(m_networkAgents)});
            changed = true;
        }
        if (throttleStored != m_throttle) {
            m_call.record(kThrottleRecord,
                          {static_cast<unsigned long>(throttleStored), static_cast<unsigned long>(m_throttle)});
            changed = true;
        }
        if (changed)
            storeArchiveConfiguration(m_call, appId, compression, static_cast<long>(m_networkAgents),
                                      static_cast<long>(m_throttle));
        return changed;
    });
}

// Item 9061: the instance's default for new command-line subclients, and every one there.
void Db2StorageItems::encryption(uint32_t flag) {
    DBtran* tran = m_call.tran();
    m_instance.setDefaultCommandLineSCEncryptionFlag(static_cast<int>(flag), tran);
    eachCommandLine(kNoCommandLine, [&](ApplicationId&, SubclientConf& sc) {
        int current = 0;
        sc.getEncryptionFlag(current, tran);
        if (static_cast<uint32_t>(current) == flag) return true;
        int rc = sc.setEncryptionFlag(static_cast<int>(flag), tran);
        if (rc == 0) rc = sc.update(tran);
        if (rc)
            m_call.event().Error(m_call.tag(), "Unable to set Encryption flag for subclient [%lu]", subclientIdOf(sc));
        return true;
    });
}

// Item 15947.
void Db2StorageItems::singleInstancing(uint32_t option) {
    DBtran* tran = m_call.tran();
    EvEvent& event = m_call.event();
    eachCommandLine(kNoCommandLine, [&](ApplicationId&, SubclientConf& sc) {
        int current = 0;
        sc.getSingleInstancingOption(current, tran);
        if (static_cast<uint32_t>(current) == option) return true;
        int rc = sc.setSingleInstancingOption(static_cast<int>(option), tran);
        if (rc == 0) rc = sc.update(tran);
        if (rc) {
            event.Error(m_call.tag(), "Errorcode [%d] returned from setSingleInstancingOption.", rc);
            return true;
        }
        m_call.record(kSingleInstancingRecord, {event.evPrintf(singleInstancingName(current)),
                                                event.evPrintf(singleInstancingName(static_cast<int32_t>(option)))});
        return true;
    });
}

// Item 13019: bit 2 for the instance's other subclients, bit 1 for the command-line ones.
bool Db2StorageItems::failOver(uint64_t flags) {
    DBtran* tran = m_call.tran();
    EvEvent& event = m_call.event();
    const SetInstancePropertiesHeaderItem& h = m_call.header();
    const bool subclientsWanted = (flags & kSubclientsFailOver) != 0;
    std::list<std::string> applications;
    if (int rc = ClientApplicationList::getApplications(applications, h.halvornId, h.clientId, h.appTypeId,
                                                        h.instanceId, 0, tran, false))
        event.Error(m_call.tag(), "Error getting applications: [%d].", rc);
    bool anyChanged = false;
    for (const std::string& text : applications) {
        ApplicationId app(text, tran);
        SubclientConf* sc = app.getApplicationId(tran) == 0 ? app.getSubclient() : nullptr;
        if (!sc || sc->lookup(tran) != 0) {
            event.Error(m_call.tag(), "Failed to get ApplicationId.");
            return false;
        }
        bool commandLine = false;
        sc->isCommandLineSubclient(commandLine, tran);
        if (!commandLine &&
            moveFailOver(m_call, *sc, subclientsWanted, "Unable to isFailOverToSPdataPaths for subclient [%lu]"))
            anyChanged = true;
    }
    if (anyChanged) m_call.record(subclientsWanted ? 0x5300020E : 0x5300020F, {0UL});
    const bool commandLineWanted = (flags & kCommandLineFailOver) != 0;
    return eachCommandLine(kNoCommandLine, [&](ApplicationId&, SubclientConf& sc) {
        if (moveFailOver(m_call, sc, commandLineWanted))
            m_call.record(commandLineWanted ? 0x5300020C : 0x5300020D, {0UL});
        return true;
    });
}

bool Db2StorageItems::applyDataPaths() {
    if (!m_dataPaths.applyToSubclients(m_call, true)) return false;
    if (!m_dataPaths.hasCommandLinePaths()) return true;
    return eachCommandLine(kNoCommandLine, [&](ApplicationId&, SubclientConf& sc) {
        m_dataPaths.applyToCommandLine(m_call, sc);
        return true;
    });
}

}  // namespace dbinstance
