#include "agents/SharedInstanceItems.h"

#include "agents/InstanceSetterFrame.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientDataPaths.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/CommandLineSubclient.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/StoragePolicyMoves.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/net/MessageInfo.h"
#include "subclient/EvSubClient.h"

#include <cstring>
#include <list>
#include <memory>
#include <string>

namespace dbinstance {

namespace {

constexpr unsigned long kLogPolicyRecord = 0x530001FB, kLogStreamsRecord = 0x5300020B;
constexpr int kAllowedWithWarning = 0x500000CB;
constexpr unsigned long kCommandLinePolicyRecord = 0x5300024E, kModeRecord = 0x530002F8,
                        kSecondValueRecord = 0x530002FC, kThirdValueRecord = 0x530002FB, kEncryptionRecord = 0x530002FD,
                        kSingleInstancingRecord = 0x53000302, kInstanceDataPathRecord = 0x53000211,
                        kCommandLineDataPathRecord = 0x53000210;
constexpr uint64_t kInstanceDataPath = 4, kCommandLineDataPath = 2, kStoredCommandLineDataPath = 1;

unsigned long encryptionName(int64_t flag) {
    static const unsigned long names[] = {0x530002FE, 0x53000300, 0x53000301, 0x530002FF};
    return flag >= 0 && flag < 4 ? names[flag] : 0;
}

// The instance's subclients, listed; false after the log line.
bool listApplications(InstanceSetterCall& call, std::list<std::string>& applications, DBtran* tran) {
    const SetInstancePropertiesHeaderItem& h = call.header();
    if (int rc = ClientApplicationList::getApplications(applications, h.halvornId, h.clientId, h.appTypeId,
                                                        h.instanceId, 0, tran, false)) {
        call.event().Error(call.tag(), "Error getting applications: [%d].", rc);
        return false;
    }
    return true;
}

}  // namespace

const char* compressionName(int64_t mode) {
    switch (mode) {
    case 0: return "Client";
    case 1: return "Brankel";
    case 2: return "Storage Policy";
    case 4: return "OFF";
    default: return "Unknown";
    }
}

unsigned long singleInstancingName(int64_t option) {
    switch (option) {
    case 0: return 0x53000305;
    case 1: return 0x53000303;
    case 2: return 0x53000304;
    default: return 1;
    }
}

std::string policyName(uint32_t policy) {
    char name[1024] = {};
    EvExternal(0).getArchiveGroupName(static_cast<int>(policy), name);
    return name;
}

void answerHeldRefusal(InstanceSetterCall& call) {
    MessageInfo* info = call.info();
    call.subclient().checkToSendResponse(false, static_cast<long long>(info->requestValue()), info->socket);
    call.answeredElsewhere();
}

bool associateDefaultPolicy(InstanceSetterCall& call, ApplicationId& app, bool withLog) {
    const uint32_t policy = call.findNumber(itemId(Item::SubclientDataPolicy), 0);
    const uint32_t reset = call.findNumber(itemId(Item::ArchivingModeFlag), 1);
    if (call.has(itemId(Item::ArchivingModeFlag)))
        call.event().DebugLvl(call.tag(), 5, "Recvd RESET_SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM [%d] for SP [%d]",
                              static_cast<int>(reset), static_cast<int>(policy));
    int oldPolicy = 0;
    const int rc = call.subclient().addStoragePoliciesForSubclient(
        call.info(), call.header().halvornId, &app, static_cast<int>(policy), withLog ? static_cast<int>(policy) : 0,
        reset != 0, &oldPolicy, call.tran(), true);
    if (rc != EvSubClient::kPoliciesRefused) return true;
    answerHeldRefusal(call);
    return false;
}

bool storagePolicyAllowed(InstanceSetterCall& call, uint32_t policy, unsigned long warningEvent, DBtran* tran) {
    int code = 0;
    if (!PropertiesQuery::checkIsStoragePolicyEntityAssociationAllowed(static_cast<int>(policy), code, tran)) {
        char text[1024] = {};
        EvGetLocText(static_cast<unsigned long>(code), text, sizeof text,
                     static_cast<long long>(call.info()->requestValue()));
        call.answer(0, text);
        return false;
    }
    if (code == kAllowedWithWarning) {
        call.event() << policyName(policy).c_str();
        call.event().MajorEvent(warningEvent, 0, 0);
    }
    return true;
}

void storeArchiveConfiguration(InstanceSetterCall& call, unsigned long appId, long compression, long networkAgents,
                               long throttle) {
    CreateArchConfigArgs_t args;
    args.appId = appId;
    args.compressionLocation = static_cast<int>(compression);
    args.value = static_cast<int>(networkAgents);
    args.networkThrottle = static_cast<int>(throttle);
    args.tran = call.tran();
    CreateArchConfigRet_t result;
    if (int rc = ArchiveManagerOQ().createArchConfig(&args, &result))
        call.event().Error(call.tag(), "Errorcode [%d] returned from createArchConfig.", rc);
}

bool applyLogStoragePolicy(InstanceSetterCall& call, uint32_t policy, LogPolicyScope scope,
                           const LogPolicyDepartures& departures) {
    EvEvent& event = call.event();
    ItemTransaction tran(call);
    if (!tran.started()) return false;
    std::list<std::string> applications;
    if (!listApplications(call, applications, tran)) return false;
    const bool create = call.operation() == kCreate;
    if (create && departures.checkedOnCreate && !storagePolicyAllowed(call, policy, departures.warningEvent, tran))
        return false;
    unsigned long oldPolicy = 0;
    bool oldRead = create;
    for (const std::string& text : applications) {
        ApplicationId app(text, tran);
        if (app.getApplicationId(tran) != 0) {
            event.Error(call.tag(), "Failed to set archive group. Failed to get ApplicationId.");
            return false;
        }
        AppIdInfo identity;
        app.getAppIdInfo(identity);
        if (scope == LogPolicyScope::FileSystemBackupSet) {
            PostgreSQLBackupSet backupSet(static_cast<unsigned long>(identity.backupSetId));
            bool fileSystemSet = false;
            if (backupSet.lookup(tran) != 0 || backupSet.isDefaultFSBackupSet(fileSystemSet, tran) != 0 ||
                !fileSystemSet)
                continue;
        }
        if (create) {
            if (int rc = app.setIndexArchiveGroup(policy, tran)) {
                event.Error(call.tag(), "failed to set index archive group for ApplicationId error [%d]", rc);
                return false;
            }
            continue;
        }
        SubclientConf* sc = app.getSubclient();
        bool deleted = false, uninstalled = false;
        if (int rc = sc ? sc->isDeleted(deleted, tran) : -1) {
            event.Error(call.tag(), "Errorcode [%d] returned from isDeleted.", rc);
            continue;
        }
        sc->isUninstalled(uninstalled, tran);
        if (deleted || uninstalled) continue;
        if (!oldRead && !departures.oldFromAssociation) {
            if (int rc = app.getIndexArchiveGroup(oldPolicy, tran))
                event.Error(call.tag(), "Errorcode [%d] returned from getIndexArchiveGroup.", rc);
            else
                oldRead = true;
        }
        // Running backups refuse the move; PostgreSQL asks so only outside
        // the instance's default backup set.
        bool checkRunningBackups = true;
        if (scope == LogPolicyScope::FileSystemBackupSet) {
            BackupSet* backupSet = app.getBackupSet();
            bool instanceDefault = false;
            if (backupSet && backupSet->lookup(tran) == 0) backupSet->isDefaultBackupSet(instanceDefault, tran);
            checkRunningBackups = !instanceDefault;
        }
        int replaced = 0;
        if (call.subclient().addStoragePoliciesForSubclient(call.info(), call.header().halvornId, &app, 0,
                                                            static_cast<int>(policy), true, &replaced, tran,
                                                            checkRunningBackups) == EvSubClient::kPoliciesRefused) {
            answerHeldRefusal(call);
            return false;
        }
        if (departures.oldFromAssociation && replaced != 0 && static_cast<uint32_t>(replaced) != policy) {
            oldPolicy = static_cast<unsigned long>(replaced);
            oldRead = true;
        }
    }
    if (long rc = tran.commit()) {
        event.Error(call.tag(), "Failed to set archive group. Error [%ld]: %s", rc, tran.errorText().c_str());
        return false;
    }
    const bool changed = departures.oldFromAssociation ? oldRead && !create : policy != oldPolicy;
    if (departures.recordedAlways || (changed && departures.recorded && (!create || departures.recordedOnCreate)))
        call.record(kLogPolicyRecord, {policyName(policy)});
    return true;
}

bool applyLogBackupStreams(InstanceSetterCall& call, uint32_t streams, int* oldStreamsOut) {
    std::list<std::string> applications;
    if (!listApplications(call, applications, call.tran())) return false;
    int oldStreams = 0;
    for (const std::string& text : applications) {
        ApplicationId app(text, call.tran());
        if (app.getApplicationId(call.tran()) != 0) {
            call.event().Error(call.tag(), "Failed to get ApplicationId.");
            return false;
        }
        SubclientConf* sc = app.getSubclient();
        auto* postgres = dynamic_cast<PostgreSQLSubclient*>(sc);
        auto* oracle = dynamic_cast<OracleBackpack*>(sc);
        auto* sybaseIq = dynamic_cast<SybaseIQBackpack*>(sc);
        auto* mysql = dynamic_cast<MySqlSubclient*>(sc);
        if ((!postgres && !oracle && !sybaseIq && !mysql) || sc->lookup(call.tran()) != 0) {
            call.event().Error(call.tag(), "Failed to get ApplicationId.");
            return false;
        }
        DBtran* tran = call.tran();
        if (oldStreams == 0)
            postgres ? postgres->getLogBackupStreams(oldStreams, tran)
            : oracle ? oracle->getLogBackupStreams(oldStreams, tran)
            : mysql  ? mysql->getLogBackupStreams(oldStreams, tran)
                     : sybaseIq->getLogBkpStream(oldStreams, tran);
        const int next = static_cast<int>(streams);
        if (int rc = postgres ? postgres->setLogBackupStreams(next, tran)
                     : oracle ? oracle->setLogBackupStreams(next, tran)
                     : mysql  ? mysql->setLogBackupStreams(next, tran)
                              : sybaseIq->setLogBkpStream(next, tran)) {
            call.event().Error(call.tag(), "Errorcode [%d] returned from setLogBackupStreams.", rc);
            return false;
        }
    }
    if (oldStreamsOut) *oldStreamsOut = oldStreams;
    if (static_cast<uint32_t>(oldStreams) != streams)
        call.record(kLogStreamsRecord, {static_cast<unsigned long>(oldStreams), static_cast<unsigned long>(streams)});
    return true;
}

namespace {

// The command-line subclients an item sets: the log one too when `both`.
struct CommandLineKinds {
    const bool* first;
    const bool* last;
    const bool* begin() const { return first; }
    const bool* end() const { return last; }
};
CommandLineKinds commandLineKinds(bool both) {
    static constexpr bool kinds[] = {false, true};
    return {kinds, kinds + (both ? 2 : 1)};
}

}  // namespace

std::unique_ptr<ApplicationId> markedSubclient(InstanceSetterCall& call, bool log, DBtran* tran) {
    const SetInstancePropertiesHeaderItem& h = call.header();
    std::unique_ptr<ApplicationId> app =
        log ? CommandLineSubclient::getLogCommandLineAppId(h.halvornId, h.clientId, h.appTypeId, h.instanceId, 0, tran)
            : CommandLineSubclient::getCommandLineAppId(h.halvornId, h.clientId, h.appTypeId, h.instanceId, 0, tran);
    if (app && (!app->getSubclient() || app->getSubclient()->lookup(tran) != 0)) app.reset();
    return app;
}

bool moveFailOver(InstanceSetterCall& call, SubclientConf& sc, bool next, const char* readFailure) {
    constexpr int kFailOverKind = 1;
    unsigned long subclientId = 0;
    sc.getSubclientId(subclientId);
    bool stored = false;
    if (int rc = sc.isFailOverToSPdataPaths(kFailOverKind, stored, call.tran()); rc != 0 && rc != kEntityNotFound)
        call.event().Error(call.tag(), readFailure, subclientId);
    if (stored == next) return false;
    int rc = sc.setFailOverToSPdataPaths(kFailOverKind, next, call.tran());
    if (rc == 0) rc = sc.update(call.tran());
    if (rc) {
        call.event().Error(call.tag(), "Unable to setFailOverToSPdataPaths for subclient [%lu]", subclientId);
        return false;
    }
    return true;
}

bool SharedWalkItems::handles(unsigned id) {
    for (ItemId item :
         {Item::StoragePolicy, Item::Db2ArchiveGroup, Item::CompressionLocation, Item::ArchConfigValue,
          Item::NetworkThrottle, Item::SubclientDataPath, Item::SubclientEncryption, Item::SingleInstancing})
        if (itemId(item) == id) return true;
    return false;
}

bool SharedWalkItems::apply(unsigned id, const char* value, unsigned length) {
    const uint32_t number = itemNumber(value, length);
    if (id == itemId(Item::StoragePolicy)) return commandLinePolicy(value, length);
    if (id == itemId(Item::Db2ArchiveGroup)) {
        LogPolicyDepartures logPolicy;
        logPolicy.recordedAlways = m_departures.logPolicyRecordedAlways;
        return applyLogStoragePolicy(m_call, number, LogPolicyScope::AllSubclients, logPolicy);
    }
    if (id == itemId(Item::ArchConfigValue)) {
        m_secondValue = number;
        m_secondSent = true;
    }
    if (id == itemId(Item::NetworkThrottle)) {
        m_thirdValue = number;
        m_thirdSent = true;
    }
    if (id == itemId(Item::CompressionLocation)) archiveConfiguration(number);
    static const CommandLineSetting encryption{&SubclientConf::getEncryptionFlag, &SubclientConf::setEncryptionFlag,
                                               "setEncryptionFlag", kEncryptionRecord, encryptionName};
    static const CommandLineSetting singleInstancing{
        &SubclientConf::getSingleInstancingOption, &SubclientConf::setSingleInstancingOption,
        "setSingleInstancingOption", kSingleInstancingRecord, singleInstancingName};
    if (id == itemId(Item::SubclientEncryption)) commandLineSetting(encryption, number, m_departures.bothCommandLines);
    if (id == itemId(Item::SingleInstancing)) commandLineSetting(singleInstancing, number, false);
    if (id == itemId(Item::SubclientDataPath)) return m_dataPaths.add(m_call, value, length);
    return true;
}

// Item 2231 on the command-line subclient (and the log one); an instance
// without one passes it over unless the agent requires it.
bool SharedWalkItems::commandLinePolicy(const char* value, unsigned length) {
    const uint32_t policy = itemNumber(value, length);
    const SetInstancePropertiesHeaderItem& h = m_call.header();
    const bool newOnly = m_departures.policyRecordNamesNewOnly;
    for (bool log : commandLineKinds(m_departures.bothCommandLines)) {
        std::unique_ptr<ApplicationId> app = markedSubclient(m_call, log, m_call.tran());
        if (!app) {
            if (m_departures.commandLinePolicyRequired) {
                m_call.event().Error(m_call.tag(), "commandline subclient doesn't exists");
                return false;
            }
            m_call.event().Error(m_call.tag(), "commandline subclient doesn't exist for instance %d",
                                 static_cast<int>(h.instanceId));
            return true;
        }
        unsigned long subclientId = 0;
        app->getSubclient()->getSubclientId(subclientId);
        auto nameEntity = [&] {
            m_call.alert().setHalvornId(h.halvornId, nullptr);
            m_call.alert().setClientId(h.clientId, nullptr);
            m_call.alert().setappTypeId(h.appTypeId, nullptr);
        };
        if (!newOnly) {
            nameEntity();
            m_call.alert().setSubClientId(static_cast<long>(subclientId), nullptr);
        }
        const bool reset = m_call.findNumber(itemId(Item::ResetArchiveGroup), 1) != 0;
        int oldPolicy = 0;
        const int rc = m_call.subclient().addStoragePoliciesForSubclient(
            m_call.info(), h.halvornId, app.get(), static_cast<int>(policy), 0, reset, &oldPolicy, m_call.tran(), true);
        if (rc == EvSubClient::kPoliciesRefused) {
            answerHeldRefusal(m_call);
            return false;
        }
        if (rc <= 0 || m_call.operation() != kModify || static_cast<uint32_t>(oldPolicy) == policy) continue;
        const unsigned long record =
            m_departures.commandLinePolicyRecord ? m_departures.commandLinePolicyRecord : kCommandLinePolicyRecord;
        if (newOnly) {
            nameEntity();
            m_call.record(record, {policyName(policy)});
        } else {
            m_call.record(record, {policyName(static_cast<uint32_t>(oldPolicy)), policyName(policy)});
        }
    }
    return true;
}

// Item 4102 with the second and third values met before it, on each
// command-line subclient; a missing one is passed over.
void SharedWalkItems::archiveConfiguration(uint32_t mode) {
    for (bool log : commandLineKinds(m_departures.bothCommandLines)) {
        std::unique_ptr<ApplicationId> app = markedSubclient(m_call, log, m_call.tran());
        if (!app) {
            m_call.event().Error(m_call.tag(), "Unable to get appid for command line subclient.");
            continue;
        }
        archiveConfiguration(*app, mode);
    }
}

void SharedWalkItems::archiveConfiguration(ApplicationId& app, uint32_t mode) {
    unsigned long appId = 0;
    if (int rc = app.getAppId(appId)) m_call.event().Error(m_call.tag(), "Errorcode [%d] returned from getAppId.", rc);
    GetArchConfigRet_t stored;
    ArchiveManagerOQ::getArchConfig(appId, stored, m_call.tran());
    const int64_t second = static_cast<int32_t>(m_secondValue), third = static_cast<int32_t>(m_thirdValue);
    const bool compareSecond = !m_departures.archiveValuesWhenSent || m_secondSent;
    const bool compareThird = !m_departures.archiveValuesWhenSent || m_thirdSent;
    bool changed = false;
    if (stored.compressionLocation != mode) {
        m_call.record(kModeRecord, {compressionName(stored.compressionLocation), compressionName(mode)});
        changed = true;
    }
    if (compareSecond && stored.value != second) {
        m_call.record(kSecondValueRecord, {std::to_string(stored.value), std::to_string(second)});
        changed = true;
    }
    if (compareThird && stored.networkThrottle != third) {
        m_call.record(kThirdValueRecord, {std::to_string(stored.networkThrottle), std::to_string(third)});
        changed = true;
    }
    if (changed) storeArchiveConfiguration(m_call, appId, mode, second, third);
}

// A number setting of the command-line subclient (9061, 15947), and of the
// log one when `both`: stored and recorded with the localized names of the
// old and the new value. A missing subclient ends the item.
void SharedWalkItems::commandLineSetting(const CommandLineSetting& setting, uint32_t value, bool both) {
    for (bool log : commandLineKinds(both)) {
        std::unique_ptr<ApplicationId> app = markedSubclient(m_call, log, m_call.tran());
        if (!app) {
            m_call.event().Error(m_call.tag(), "Unable to get appid for command line subclient.");
            return;
        }
        SubclientConf* sc = app->getSubclient();
        int old = 0;
        (sc->*setting.read)(old, m_call.tran());
        if (static_cast<uint32_t>(old) == value) continue;
        (sc->*setting.write)(static_cast<int>(value), nullptr);
        if (int rc = sc->update(m_call.tran())) {
            m_call.event().Error(m_call.tag(), "Errorcode [%d] returned from %s.", rc, setting.setterName);
            continue;
        }
        EvEvent& event = m_call.event();
        m_call.record(setting.record, {event.evPrintf(setting.name(old)), event.evPrintf(setting.name(value))});
    }
}

bool DataPathItems::add(InstanceSetterCall& call, const char* value, unsigned length) {
    AppToDataPathItem path;
    if (length < sizeof path) {
        call.event().Error(call.tag(), "A data path of %u bytes is refused: its record needs %zu.", length,
                           sizeof path);
        return false;
    }
    std::memcpy(&path, value, sizeof path);
    if (path.kind == kInstanceDataPath) {
        m_instancePaths.push_back(path);
    } else if (path.kind == kCommandLineDataPath) {
        path.kind = kStoredCommandLineDataPath;
        m_commandLinePaths.push_back(path);
    }
    return true;
}

bool DataPathItems::applyToSubclients(InstanceSetterCall& call, bool strict, bool recorded) const {
    if (m_instancePaths.empty()) return true;
    std::list<std::string> applications;
    if (!listApplications(call, applications, call.tran())) return true;
    bool written = false;
    for (const std::string& text : applications) {
        ApplicationId app(text, call.tran());
        if (app.getApplicationId(call.tran()) != 0 || !app.getSubclient()) {
            call.event().Error(call.tag(), "Failed to get ApplicationId.");
            if (strict) return false;
            continue;
        }
        unsigned long subclientId = 0;
        app.getSubclient()->getSubclientId(subclientId);
        if (app.getSubclient()->updateSCdataPaths(m_instancePaths, call.tran()) != 0)
            call.event().Error(call.tag(), "Unable to updateSCdataPaths for subclient %lu", subclientId);
        else
            written = true;
    }
    if (written && recorded) call.record(kInstanceDataPathRecord, {0UL});
    return true;
}

bool DataPathItems::applyToCommandLine(InstanceSetterCall& call, SubclientConf& sc) const {
    unsigned long subclientId = 0;
    sc.getSubclientId(subclientId);
    if (sc.updateSCdataPaths(m_commandLinePaths, call.tran()) == 0) return true;
    call.event().Error(call.tag(), "Unable to updateSCdataPaths for cmdline subclient %lu", subclientId);
    return false;
}

bool SharedWalkItems::applyDataPaths() {
    if (!m_dataPaths.applyToSubclients(m_call, m_departures.dataPathsStrict, m_departures.dataPathRecords))
        return false;
    if (!m_dataPaths.hasCommandLinePaths()) return true;
    bool written = false;
    for (bool log : commandLineKinds(m_departures.bothCommandLines)) {
        std::unique_ptr<ApplicationId> app = markedSubclient(m_call, log, m_call.tran());
        if (!app) {
            if (!m_departures.dataPathsStrict)
                m_call.event().Error(m_call.tag(), "commandline subclient doesn't exist for instance %d",
                                     static_cast<int>(m_call.header().instanceId));
            continue;
        }
        if (m_dataPaths.applyToCommandLine(m_call, *app->getSubclient())) written = true;
    }
    if (written && m_departures.dataPathRecords) m_call.record(kCommandLineDataPathRecord, {0UL});
    return true;
}

}  // namespace dbinstance
