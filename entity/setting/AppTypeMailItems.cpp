// The agent-type items of the mail and collaboration agents: the Exchange
// mailbox and database instances, the Exchange and Dunvary agents, the Lotus
// Notes document agent and the SharePoint agents.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/MailAgentPages.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/setting/AppTypeItemSupport.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/ReferenceTimeResets.h"
#include "framework/AgentVersionText.h"
#include "framework/ReleaseCheck.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/password/KZPassword.h"

#include <strings.h>

#include <memory>
#include <vector>

namespace {

using namespace app_type_items;
using Mbox = MsExchangeMBoxInstance;
using ExchangeAgent = ApplicationTypeExchangeMB;
using Dunvary = ApplicationTypeDunvaryDB;
using SharePoint = ApplicationTypeSharePointV2Doc;
using SharePointDb = ApplicationTypeMsSharePointV2DB;

constexpr unsigned long kEightZeroRelease = 13;
constexpr unsigned long kOnText = 0x53000057, kOffText = 0x53000058;
constexpr unsigned long kYesText = 0x53000059, kNoText = 0x5300005A;
constexpr unsigned long kSqlServerAgent = 81;

void resetReferenceTimes(R& r, const char* reason) {
    r.event.DebugLvl(kTag, 5, "Forcing next backup to a full for apptype[%ld], reason[%s]",
                     static_cast<long>(r.appType), reason);
    getSubclientsAndResetRefTime(r.halvornId, r.clientId, r.appType);
}

// How an item's value is read and compared with the stored one.
enum class Form {
    Text,          // exact text
    FoldedText,    // text, compared case-insensitively
    Number,        // signed 32-bit number
    RawFlag,       // the stored flag as 0 or 1 against the number as a whole; recorded (old flag, number)
    FlagOnText,    // flag != 0, recorded by the on or off text
    FlagIsOne,     // flag == 1, recorded by the on or off text
    FlagYesText,   // flag != 0, recorded by the yes or no text
    FlagIsOneIds,  // flag == 1, recorded under the on or off id with the integer 0, the audit without arguments
    Silent,        // text, compared case-insensitively, not recorded
};

template <Form F>
using Stored = std::conditional_t<
    F == Form::Number, int,
    std::conditional_t<F == Form::Text || F == Form::FoldedText || F == Form::Silent, std::string, bool>>;

// One setting of an agent or instance: compared, written when different and
// recorded by its form. `Target` gives the object; a getter failure text
// ends the item when the read fails (null: read unchecked); a failed write
// fails the item.
template <Form F, class Agent, Getter<Agent, Stored<F>> Get, Setter<Agent, Stored<F>> Set, uint32_t Comment,
          Agent* (*Target)(R&), uint32_t OffComment = 0>
ItemEnd setting(R& r, const char* getFailure = nullptr, const char* setFailure = nullptr) {
    Agent* agent = Target(r);
    if (!agent) return ItemEnd::Next;
    using T = Stored<F>;
    T stored{};
    if (int rc = (agent->*Get)(stored, nullptr); rc && !R::readsAsDefault(rc) && getFailure) {
        r.event.Error(kTag, getFailure, rc);
        return ItemEnd::Next;
    }
    T wanted{};
    bool same = false;
    if constexpr (std::is_same_v<T, std::string>) {
        wanted = r.text();
        same = F == Form::FoldedText || F == Form::Silent ? strcasecmp(stored.c_str(), wanted.c_str()) == 0
                                                          : stored == wanted;
    } else if constexpr (F == Form::Number) {
        wanted = static_cast<int>(r.number());
        same = stored == wanted;
    } else if constexpr (F == Form::RawFlag) {
        wanted = r.flag();
        same = (stored ? 1u : 0u) == r.number();
    } else {
        wanted = F == Form::FlagIsOne || F == Form::FlagIsOneIds ? r.number() == 1 : r.flag();
        same = stored == wanted;
    }
    if (same) return ItemEnd::Next;
    if (int rc = (agent->*Set)(wanted, nullptr)) return notStored(r, setFailure, rc);
    if (!r.writeStaged()) return ItemEnd::Fail;
    if constexpr (F == Form::Text || F == Form::FoldedText || F == Form::Number)
        r.recordChange(Comment, stored, wanted);
    else if constexpr (F == Form::RawFlag)
        r.recordChange(Comment, stored ? 1 : 0, static_cast<unsigned>(r.number()));
    else if constexpr (F == Form::FlagOnText || F == Form::FlagIsOne)
        r.recordChange(Comment, r.shortText(wanted ? kOnText : kOffText));
    else if constexpr (F == Form::FlagYesText)
        r.recordChange(Comment, r.shortText(wanted ? kYesText : kNoText));
    else if constexpr (F == Form::FlagIsOneIds)
        r.recordFlag(wanted ? Comment : OffComment, true);
    return ItemEnd::Next;
}

// Targets: the object an item works on, held by the request for the item.
template <class Agent, bool LookedUp = true>
Agent* agentObject(R& r) {
    return r.agent<Agent>(LookedUp);
}
template <class Agent>
Agent* stagedAgent(R& r) {
    return newAgent<Agent, true>(r);
}
template <class Instance, bool LookedUp = true>
Instance* instanceObject(R& r) {
    r.itemInstance = exchangeInstance<Instance>(r, LookedUp);
    return static_cast<Instance*>(r.itemInstance.get());
}
// The Dunvary object item 9389 binds: before it an item acts on no agent.
Dunvary* frameDunvary(R& r) { return frameAgentNamed(r, r.dunvary, "Dunvary") ? &r.dunvary : nullptr; }
bool sharePointDbAgent(R& r) {
    return r.appType == 69 || (r.appType == 78 && isClientAtOrAboveRelease(r.clientId, kEightZeroRelease, nullptr));
}
// The SharePoint database agent, as the class its settings belong to.
SharePoint* sharePointDb(R& r) { return sharePointDbAgent(r) ? newAgent<SharePointDb, true>(r) : nullptr; }

// Rows whose item body is one setting with its failure texts.
template <auto Setting, const char* GetFailure = nullptr, const char* SetFailure = nullptr>
ItemEnd row(R& r) {
    return Setting(r, GetFailure, SetFailure);
}

// The server name starts after the value's first four bytes.
std::string serverNameOf(const R& r) {
    return r.itemLength > 4 ? std::string(r.value + 4, strnlen(r.value + 4, r.itemLength - 4)) : std::string();
}

ItemEnd serverName(R& r) {
    const std::string wanted = serverNameOf(r);
    if (r.appType == AppType::NetAppDataMigrator) {
        ApplicationTypeNTAPDataMigrator& agent = *r.agent<ApplicationTypeNTAPDataMigrator>(true);
        std::string stored;
        if (int rc = agent.getFilerName(stored, nullptr); rc && !R::readsAsDefault(rc)) {
            r.event.Error(kTag, "Error [%d] returned from getFilerName.", rc);
            return ItemEnd::Next;
        }
        if (stored == wanted) return ItemEnd::Next;
        if (int rc = agent.setFilerName(wanted, nullptr))
            return notStored(r, "Error [%d] returned from setFilerName.", rc);
        r.recordChange(0x530000EA, stored, wanted);
        return ItemEnd::Next;
    }
    const auto instance = exchangeInstance(r);
    std::string stored;
    if (int rc = instance->getServerName(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from getServerName.", rc);
        return ItemEnd::Next;
    }
    if (int rc = instance->setServerName(wanted, nullptr))
        return notStored(r, "Error [%d] returned from setServerName.", rc);
    if (stored != wanted) r.recordChange(0x530000EB, stored, wanted);
    checkInstall(r);
    return ItemEnd::Next;
}

// A name of the Exchange instance that completes its install when it changes.
template <Getter<Mbox, std::string> Get, Setter<Mbox, std::string> Set, uint32_t Comment>
ItemEnd installName(R& r) {
    static constexpr const char* kGetters[] = {"getProfileName", "getMailboxName", "getExchangeOnlineProfileName"};
    const size_t which = Comment == 0x530000F0 ? 0 : Comment == 0x530000F1 ? 1 : 2;
    const auto instance = exchangeInstance(r);
    const std::string wanted = r.text();
    std::string stored;
    if (int rc = (instance.get()->*Get)(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from %s.", rc, kGetters[which]);
        return ItemEnd::Next;
    }
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = (instance.get()->*Set)(wanted, nullptr)) return notStored(r, nullptr, rc);
    r.recordChange(Comment, stored, wanted);
    checkInstall(r);
    return ItemEnd::Next;
}

template <ItemEnd (*Exchange)(R&)>
ItemEnd recallOption(R& r) {
    return AppTypeSet::recallOptionAgents(r.appType) ? Exchange(r) : ItemEnd::Next;
}

// Lotus Notes documents: restore to the recovered-items folder.
ItemEnd lotusRecoveredItems(R& r) {
    r.lotusNotes = ApplicationTypeLNotes6Doc(r.clientId, AppType::LotusNotesDataMigrator);
    r.lotusNotes.lookup(nullptr);
    bool stored = false;
    if (int rc = r.lotusNotes.getRestoreToRecoveredItemsFolder(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from getRestoreToRecoveredItemsFolder.", rc);
        return ItemEnd::Next;
    }
    if ((stored ? 1u : 0u) == r.number()) return ItemEnd::Next;
    if (int rc = r.lotusNotes.setRestoreToRecoveredItemsFolder(r.flag(), nullptr))
        return notStored(r, "Error [%d] returned from setRestoreToRecoveredItemsFolder.", rc);
    const uint32_t id = r.flag() ? 0x53000349 : 0x5300034A;
    r.comment(id, std::string());
    r.auditContainer.SetMessageID(static_cast<int>(id), true);
    r.audit.addGUIAuditParam(r.auditContainer, 0, 0, nullptr, nullptr);
    return ItemEnd::Next;
}

ItemEnd forceRecallsForOutlook(R& r);

ItemEnd outlookOrNotes(R& r) {
    if (r.appType == AppType::LotusNotesDataMigrator) return lotusRecoveredItems(r);
    return recallOption<forceRecallsForOutlook>(r);
}

ItemEnd onlineAccount(R& r) {
    std::string name;
    if (EvExternal(0).decryptAndPrepForStorage(r.request, r.value, r.itemLength, EvExternal::kUserName, name) != 1) {
        r.event.Error(kTag, "failed to decrypt site online account");
        return ItemEnd::Next;
    }
    const auto instance = exchangeInstance(r);
    return changeSetting<Mbox, std::string>(
        r, *instance, &Mbox::getExchangeOnlineAccount, &Mbox::setExchangeOnlineAccount, name,
        "Unable to getExchangeOnlineAccount, error [%d]", "Unable to setExchangeOnlineAccount, error [%d]",
        [&](const std::string&) { r.recordFlag(0x5300057A, true); });
}

ItemEnd onlinePassword(R& r) {
    const auto instance = exchangeInstance(r);
    return changePassword<Mbox>(
        r, *instance, &Mbox::getExchangeOnlineAccountPassword, &Mbox::setExchangeOnlineAccountPassword,
        "Error [%d] returned from getExchangeOnlineAccountPassword.",
        "Error [%d] returned from setExchangeOnlineAccountPassword", [&] { r.recordFlag(0x5300057B, true); });
}

// Exchange Online: every backup set of the instance leaves its archive
// mailbox and watermarks off and discovers by wildcard.
ItemEnd adjustForExchangeOnline(R& r) {
    std::list<unsigned long> sets, flags;
    std::list<std::string> names;
    if (int rc = ClientApplicationList::getBackupSetList(sets, names, flags, r.clientId, r.appType, r.exchangeInstance,
                                                         nullptr, 1)) {
        r.event.Error(kTag, "Unable to getBackupSetList, error [%d]", rc);
        return ItemEnd::Next;
    }
    for (unsigned long set : sets) {
        std::list<unsigned long> ids;
        std::list<std::string> subclientNames;
        if (int rc = ClientApplicationList::getSubclientList(ids, subclientNames, r.appType, set, nullptr, 1))
            r.event.Error(kTag, "Unable to getSubclientList, error [%d]", rc);
        for (unsigned long id : ids) {
            if (int rc = MsExchangeSubclient(id).setBackupArchiveMailbox(false, nullptr))
                return notStored(r, "Error [%d] returned from setBackupArchiveMailbox", rc);
            MsXchg2KMBoxDataMigratorSubclient migrator(id);
            if (int rc = migrator.setUseSpaceWatermark(false, nullptr))
                return notStored(r, "Error [%d] returned from setUseSpaceWatermark", rc);
            if (int rc = migrator.setUseSizeWatermark(false, nullptr))
                return notStored(r, "Error [%d] returned from setUseSizeWatermark", rc);
            if (int rc = migrator.update(nullptr)) return notStored(r, "Error [%d] returned from update", rc);
        }
        ExchangeMBoxBackupSet backupSet(set);
        bool on = false;
        if (int rc = backupSet.isEnableDiscovery(on, nullptr); rc && !R::readsAsDefault(rc)) {
            r.event.Error(kTag, "Unable to isEnableDiscovery, error [%d]", rc);
            return ItemEnd::Next;
        }
        if (!on) continue;
        struct Step {
            int (ExchangeMBoxBackupSet::*is)(bool&, void*);
            int (ExchangeMBoxBackupSet::*set)(bool, void*);
            const char* isFailure;
            const char* setFailure;
        };
        static const Step kGroups[] = {
            {&ExchangeMBoxBackupSet::isStorageGrpForDiscContent, &ExchangeMBoxBackupSet::setStorageGrpForDiscContent,
             "Unable to isStorageGrpForDiscContent, error [%d]", "Unable to setStorageGrpForDiscContent, error [%d]"},
            {&ExchangeMBoxBackupSet::isActiveDirGrpForDiscContent,
             &ExchangeMBoxBackupSet::setActiveDirGrpForDiscContent,
             "Unable to isActiveDirGrpForDiscContent, error [%d]",
             "Unable to setActiveDirGrpForDiscContent, error [%d]"},
        };
        for (const Step& step : kGroups) {
            bool grouped = false;
            if (int rc = (backupSet.*step.is)(grouped, nullptr); rc && !R::readsAsDefault(rc)) {
                r.event.Error(kTag, step.isFailure, rc);
                return ItemEnd::Next;
            }
            if (!grouped) continue;
            if (int rc = (backupSet.*step.set)(false, nullptr)) return notStored(r, step.setFailure, rc);
        }
        if (int rc = backupSet.setWildCardForDiscContent(true, nullptr))
            return notStored(r, "Unable to setWildCardForDiscContent, error [%d]", rc);
    }
    return ItemEnd::Next;
}

ItemEnd exchangeOnline(R& r) {
    const auto instance = exchangeInstance(r);
    const bool wanted = r.number() == 1;
    bool stored = false;
    if (int rc = instance->isExchangeOnlineEnabled(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from isExchangeOnlineEnabled.", rc);
        return ItemEnd::Next;
    }
    if (stored != wanted) {
        if (int rc = instance->setExchangeOnlineEnabled(wanted, nullptr))
            return notStored(r, "Unable to setExchangeOnlineEnabled, error [%d]", rc);
        r.recordFlag(wanted ? 0x53000578 : 0x53000579, true);
    }
    return wanted ? adjustForExchangeOnline(r) : ItemEnd::Next;
}

ItemEnd directoryServerForExchange(R& r) {
    if (r.itemLength != 0) r.adServers.push_back(r.text());
    return ItemEnd::Next;
}

// A version number of the agent, shown by its name.
template <const char* (*Name)(unsigned long), uint32_t Comment>
ItemEnd agentVersion(R& r) {
    constexpr bool exchange = Comment == 0x530003E1;
    KZApplicationType& agent = exchange ? *r.agent<ExchangeAgent>(true) : *r.agent<KZApplicationType>(true);
    unsigned long stored = 0;
    if (int rc = agent.getIDAversion(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        if (exchange) return ItemEnd::Next;
        r.event.Error(kTag,
                      "Could not fetch SharePoint Version property from DB for clientId[%ld], appTypeId[%ld]. Error "
                      "Code[%d]",
                      static_cast<long>(r.clientId), static_cast<long>(r.appType), rc);
    }
    const unsigned long wanted = r.number();
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = agent.setIDAversion(wanted, nullptr)) {
        if (exchange) return notStored(r, nullptr, rc);
        r.event.Error(kTag,
                      "Could not set SharePoint Version property for clientId[%ld], appTypeId[%ld]. Error Code[%d]",
                      static_cast<long>(r.clientId), static_cast<long>(r.appType), rc);
        return ItemEnd::Fail;
    }
    r.recordChange(Comment, std::string(Name(stored)), std::string(Name(wanted)));
    return ItemEnd::Next;
}

// Content managed automatically, on the agent object of the agent type.
ItemEnd manageContent(R& r) {
    KZApplicationType* agent = nullptr;
    if (r.appType == kSqlServerAgent)
        agent = r.agent<ApplicationTypeMSSQL>(true);
    else if (AppTypeSet::exchangeManagedContent(r.appType))
        agent = r.agent<ExchangeAgent>(true);
    else if (AppTypeSet::dunvaryManagedContent(r.appType))
        agent = r.agent<Dunvary>(true);
    if (!agent) return ItemEnd::Next;
    const bool wanted = r.flag();
    bool stored = false;
    agent->getManageContentAutomaticallyFlag(stored, nullptr);
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = agent->setManageContentAutomaticallyFlag(wanted, nullptr)) return notStored(r, nullptr, rc);
    r.recordChange(0x530000E5, r.shortText(wanted ? kOnText : kOffText));
    return ItemEnd::Next;
}

ItemEnd miningToolPath(R& r) {
    r.event.Error(kTag, "EXCH_MINING_TOOL_PATH_ITEM moved to client property.");
    return ItemEnd::Next;
}

// Binds the frame Dunvary object for the items after it.
ItemEnd activityLog(R& r) {
    r.dunvary = Dunvary(r.clientId, r.appType);
    return setting<Form::FlagIsOneIds, Dunvary, &Dunvary::isGenerateActivityLogEnabled,
                   &Dunvary::setGenerateActivityLogEnabled, 0x53000324, frameDunvary, 0x53000325>(
        r, "Error in isGenerateActivityLogEnabled, error [%d]", "Unable to setGenerateActivityLogEnabled, error [%d]");
}

ItemEnd changeJournalUser(R& r) {
    if (!frameDunvary(r)) return ItemEnd::Next;
    std::string name;
    if (!decrypted(r, EvExternal::kText, name)) return ItemEnd::Next;
    return changeSetting<Dunvary, std::string>(
        r, r.dunvary, &Dunvary::getChangeJournalUserName, &Dunvary::setChangeJournalUserName, name,
        "Unable to getChangeJournalUserName, error [%d]", "Unable to setChangeJournalUserName, error [%d]",
        [&](const std::string& stored) { r.recordChange(0x53000327, stored, name); });
}

ItemEnd changeJournalPassword(R& r) {
    if (!frameDunvary(r)) return ItemEnd::Next;
    return changePassword<Dunvary>(r, r.dunvary, &Dunvary::getChangeJournalPassword, &Dunvary::setChangeJournalPassword,
                                   "Error [%d] returned from getChangeJournalPassword.",
                                   "Error [%d] returned from setChangeJournalPassword",
                                   [&] { r.recordFlag(0x53000328, false); });
}

ItemEnd snapshotWriter(R& r) {
    Dunvary& agent = *r.agent<Dunvary>(true);
    bool stored = false;
    if (int rc = agent.isUseSnapshotWriter(stored, nullptr); rc && !R::readsAsDefault(rc))
        r.event.Error(kTag, "Error [%d] returned from isUseSnapshotWriter.", rc);
    if ((stored ? 1u : 0u) == r.number()) return ItemEnd::Next;
    if (int rc = agent.setUseSnapshotWriter(r.flag(), nullptr))
        return notStored(r, "Error [%d] returned from setUseSnapshotWriter.", rc);
    r.recordFlag(r.flag() ? 0x53000313 : 0x53000314, true);
    resetReferenceTimes(r, "UseSnapshotWriter prop has changed");
    return ItemEnd::Next;
}

ItemEnd copyBackup(R& r) {
    Dunvary& agent = *r.agent<Dunvary>(true);
    const bool wanted = static_cast<int32_t>(r.number()) > 0;
    bool stored = false;
    if (int rc = agent.isCopyBackupEnabled(stored, nullptr); rc && !R::readsAsDefault(rc))
        r.event.Error(kTag, "Error [%d] returned from isCopyBackupEnabled.", rc);
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = agent.setCopyBackupEnabled(wanted, nullptr))
        return notStored(r, "Error [%d] returned from setCopyBackupEnabled.", rc);
    r.recordFlag(wanted ? 0x5300034B : 0x5300034C, true);
    resetReferenceTimes(r, "[CopyBackupEnabled] prop has changed");
    return ItemEnd::Next;
}

ItemEnd replicaBackups(R& r) {
    bool dag = false;
    KZClient(r.clientId).isDAGClient(dag, nullptr);
    if (dag) return ItemEnd::Next;
    Dunvary& agent = *r.agent<Dunvary>(true);
    const bool fromReplica = (r.number() & 1u) != 0, afterFailover = (r.number() & 2u) != 0;
    bool stored = false;
    if (int rc = agent.isBackupFromReplica(stored, nullptr); rc && !R::readsAsDefault(rc))
        r.event.Error(kTag, "Error [%d] returned from isBackupFromReplica.", rc);
    if (stored != fromReplica) {
        if (int rc = agent.setBackupFromReplica(fromReplica, nullptr))
            return notStored(r, "Error [%d] returned from setBackupFromReplica.", rc);
    }
    stored = false;
    if (int rc = agent.isContinueFromReplicaAfterFallover(stored, nullptr); rc && !R::readsAsDefault(rc))
        r.event.Error(kTag, "Error [%d] returned from isContinueFromReplicaAfterFallover.", rc);
    if (stored == afterFailover) return ItemEnd::Next;
    if (int rc = agent.setContinueFromReplicaAfterFallover(afterFailover, nullptr))
        return notStored(r, "Error [%d] returned from setContinueFromReplicaAfterFallover.", rc);
    r.recordFlag(afterFailover ? 0x530001EC : 0x530001ED, true);
    resetReferenceTimes(r, "[E12_BU_AFTER_FAILOVER] prop has changed");
    return ItemEnd::Next;
}

// Always written from release 13, and audited once written.
ItemEnd stubRetention(R& r) {
    if (!isClientAtOrAboveRelease(r.clientId, kEightZeroRelease, nullptr)) return ItemEnd::Next;
    if (int rc = r.agent<ApplicationTypeSharePointDM>(false)->setStubRetentionTime(r.number(), nullptr))
        return notStored(r, "Error [%d] returned from setStubRetentionTime.", rc);
    r.auditContainer.SetMessageID(0x550001AC, true);
    r.auditContainer << clientName(r.clientId) << static_cast<unsigned>(r.number());
    r.audit.addGUIAuditParam(r.auditContainer, 0, 0, nullptr, nullptr);
    return ItemEnd::Next;
}

// A SharePoint account name, written when it changed; not recorded.
template <Getter<SharePoint, std::string> Get, Setter<SharePoint, std::string> Set>
ItemEnd sharePointAccount(R& r) {
    const bool office = Get == &SharePoint::getOffice365Username;
    std::string name;
    if (!decrypted(r, EvExternal::kUserName, name)) return ItemEnd::Next;
    SharePoint& agent = *newAgent<SharePoint, true>(r);
    agent.lookup(nullptr);
    return changeSetting<SharePoint, std::string>(
        r, agent, Get, Set, name,
        office ? "Error [%d] returned from getOffice365Username." : "Error [%d] returned from getAzureUserAccount.",
        nullptr, [](const std::string&) {});
}

ItemEnd office365Password(R& r) {
    SharePoint& agent = *newAgent<SharePoint, true>(r);
    return changePassword<SharePoint>(r, agent, &SharePoint::getOffice365Password, &SharePoint::setOffice365Password,
                                      "Error [%d] returned from getOffice365Password.", nullptr, [] {});
}

// The account key is kept in stored form; the stored one is deciphered to
// compare it, letter case aside.
ItemEnd azureAccountKey(R& r) {
    const std::string wanted = r.text();
    SharePoint& agent = *newAgent<SharePoint, true>(r);
    std::string stored;
    agent.getAzureAccountKey(stored, nullptr);
    KZPassword keys;
    std::vector<char> plain(AppTypeRequest::kStoredFormSize, '\0');
    unsigned long size = plain.size();
    const bool sealed = !stored.empty() && keys.decrypt(stored.c_str(), plain.data(), &size);
    const std::string before = sealed ? std::string(plain.data(), strnlen(plain.data(), size)) : stored;
    const bool same = strcasecmp(before.c_str(), wanted.c_str()) == 0;
    OPENSSL_cleanse(plain.data(), plain.size());
    if (same) return ItemEnd::Next;
    std::vector<char> storedForm(AppTypeRequest::kStoredFormSize, '\0');
    size = storedForm.size();
    if (!keys.encrypt(wanted.c_str(), storedForm.data(), &size)) {
        r.event.Error(kTag, "Unable to encrypt the Azure account key");
        return ItemEnd::Next;
    }
    agent.setAzureAccountKey(std::string(storedForm.data(), strnlen(storedForm.data(), size)), nullptr);
    return ItemEnd::Next;
}

const char kDeletedRetentionGet[] = "Error [%d] returned from getBackupDeletedItemRetention.";
const char kOutlookGet[] = "Error [%d] returned from getForceRecallsForOutlookAddinUser.";
const char kOwaGet[] = "Error [%d] returned from getForceRecallsOWAUser.";
const char kHostedSet[] = "Unable to setHostedExchange, error [%d]";
const char kOptimizeSet[] = "Unable to setOptimizeDataSearchEnabled, error [%d]";
const char kLogLocationSet[] = "Unable to setLogLocation, error [%d]";

ItemEnd forceRecallsForOutlook(R& r) {
    return setting<Form::RawFlag, Mbox, &Mbox::getForceRecallsForOutlookAddinUser,
                   &Mbox::setForceRecallsForOutlookAddinUser, 0x530000FD, instanceObject<Mbox>>(r, kOutlookGet);
}

using Db = MsExchangeDbInstance;
using Dm = SharePoint;

}  // namespace

std::vector<AppTypeItem> mailAppTypeItemRows() {
    return {
        {Item::FilerName, body<serverName>()},
        {Item::ExchangeProfileName, body<installName<&Mbox::getProfileName, &Mbox::setProfileName, 0x530000F0>>()},
        {Item::ExchangeMailboxName, body<installName<&Mbox::getMailboxName, &Mbox::setMailboxName, 0x530000F1>>()},
        {Item::ExchangeOnlineProfileName,
         body<installName<&Mbox::getExchangeOnlineProfileName, &Mbox::setExchangeOnlineProfileName, 0x5300057C>>()},
        {Item::BackupDeletedItemRetention,
         body<row<setting<Form::RawFlag, Mbox, &Mbox::getBackupDeletedItemRetention,
                          &Mbox::setBackupDeletedItemRetention, 0x530000F2, instanceObject<Mbox>>,
                  kDeletedRetentionGet>>()},
        {Item::BackupHiddenMailbox,
         body<row<setting<Form::RawFlag, Mbox, &Mbox::getBackupHiddenMailbox, &Mbox::setBackupHiddenMailbox, 0x530000F4,
                          instanceObject<Mbox, false>>>>()},
        {Item::ForceRecallsForOutlookAddin, body<outlookOrNotes>()},
        {Item::ForceRecallsForOwa,
         body<recallOption<row<setting<Form::RawFlag, Mbox, &Mbox::getForceRecallsOWAUser,
                                       &Mbox::setForceRecallsOWAUser, 0x530000FE, instanceObject<Mbox>>,
                               kOwaGet>>>()},
        {Item::UseCsvdeDiscovery, body<row<setting<Form::Text, Mbox, &Mbox::getUseCSVDEDiscovery,
                                                   &Mbox::setUseCSVDEDiscovery, 0x53000061, instanceObject<Mbox>>>>()},
        {Item::ExchangeOnlineAccount, body<onlineAccount>()},
        {Item::ExchangeOnlineAccountPassword, body<onlinePassword>()},
        {Item::ExchangeOnlineEnabled, body<exchangeOnline>()},
        {Item::AdServer, body<directoryServerForExchange>()},
        {Item::ThrottlingParameter, body<row<setting<Form::Number, Db, &Db::getThrottlingParameter,
                                                     &Db::setThrottlingParameter, 0x5300011F, instanceObject<Db>>>>()},
        {Item::AutoDiscoveryEnabled,
         body<row<setting<Form::FlagOnText, ExchangeAgent, &ExchangeAgent::isAutoDiscoveryEnabled,
                          &ExchangeAgent::setAutoDiscoveryEnabled, 0x530000E5, agentObject<ExchangeAgent>>>>()},
        {Item::HostedExchange,
         body<row<setting<Form::FlagIsOne, ExchangeAgent, &ExchangeAgent::isHostedExchange,
                          &ExchangeAgent::setHostedExchange, 0x5500026B, agentObject<ExchangeAgent, false>>,
                  nullptr, kHostedSet>>()},
        {Item::OptimizeDataForSearch,
         body<row<setting<Form::FlagIsOneIds, ExchangeAgent, &ExchangeAgent::isOptimizeDataForSearchEnabled,
                          &ExchangeAgent::setOptimizeDataForSearchEnabled, 0x53000367,
                          agentObject<ExchangeAgent, false>, 0x53000368>,
                  nullptr, kOptimizeSet>>()},
        {Item::ExchangeVersion, body<agentVersion<GetExchangeVersionStr, 0x530003E1>>()},
        {Item::DbAutoDiscovery, body<manageContent>()},
        {Item::ExchangeMiningToolPath, body<miningToolPath>()},
        {Item::GenerateActivityLog, body<activityLog>()},
        {Item::ChangeJournalUserCredential, body<changeJournalUser>()},
        {Item::ChangeJournalPassword, body<changeJournalPassword>()},
        {Item::DataLocation, body<row<setting<Form::FoldedText, Dunvary, &Dunvary::getLogLocation,
                                              &Dunvary::setLogLocation, 0x53000326, frameDunvary>,
                                      nullptr, kLogLocationSet>>()},
        {Item::UsesSnapshotWriter, body<snapshotWriter>()},
        {Item::CopyBackupEnabled, body<copyBackup>()},
        {Item::ReplicaBackupFlags, body<replicaBackups>()},
        {Item::ReleaseTopologyManagerLock,
         body<row<setting<Form::FlagYesText, Dm, &Dm::isReleaseTopologyManagerLock, &Dm::setReleaseTopologyManagerLock,
                          0x530000ED, sharePointDb>>>()},
        {Item::IndexBackupRestorePath, body<row<setting<Form::Text, Dm, &Dm::getIndexBackupRestorePath,
                                                        &Dm::setIndexBackupRestorePath, 0x530000EE, sharePointDb>>>()},
        {Item::SqlDatabaseOnRemoteServer,
         body<row<setting<Form::FlagYesText, Dm, &Dm::isSQLDBHostedRemoteSQLSrv, &Dm::setSQLDBHostedRemoteSQLSrv,
                          0x530000EF, sharePointDb>>>()},
        {Item::AgentVersion, body<agentVersion<GetSharePointVersionStr, 0x53000562>>()},
        {Item::StubRetentionTime, body<stubRetention>()},
        {Item::Office365UserCredential,
         body<sharePointAccount<&SharePoint::getOffice365Username, &SharePoint::setOffice365Username>>()},
        {Item::Office365Password, body<office365Password>()},
        {Item::AzureUserAccountCredential,
         body<sharePointAccount<&SharePoint::getAzureUserAccount, &SharePoint::setAzureUserAccount>>()},
        {Item::AzureAccountKey, body<azureAccountKey>()},
        {Item::TenantUrl, body<row<setting<Form::Silent, SharePoint, &SharePoint::getTenantUrl,
                                           &SharePoint::setTenantUrl, 0, stagedAgent<SharePoint>>>>()},
    };
}
