// The agent-type items of the file-system, archiving, storage resource
// management, NAS, Centera, data-migrator, directory, data-classification
// and database agents, and the items kept for after the last item.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/messages/Common.h"
#include "entity/setting/AppTypeItemSupport.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "framework/ReleaseCheck.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/event/EvExternal.h"

#include <openssl/crypto.h>

#include <vector>

namespace {

using namespace app_type_items;
using K = SettingKind;

constexpr unsigned long kOnText = 0x53000057, kOffText = 0x53000058;
constexpr unsigned long kWindowsAuthOnText = 0x53000131, kWindowsAuthOffText = 0x53000132;
constexpr unsigned long kNoLimitText = 0x53000194;
constexpr uint32_t kShareSeparator = 0x15;
constexpr size_t kMetaDataLocationSize = 1024;
constexpr unsigned long kEightZeroRelease = 13;

// Targets of the table's rows.
ApplicationTypeFS* lookedUpFileSystem(R& r) {
    r.fileSystem.lookup(nullptr);
    r.staged = &r.fileSystem;
    return &r.fileSystem;
}

// Selectors: the later items work on agent type 9 or 8 of the same client.
template <unsigned long Type>
ItemEnd selectAgentType(R& r) {
    r.appType = Type;
    r.alert.setappTypeId(static_cast<long>(Type), nullptr);
    return ItemEnd::Next;
}

ItemEnd timeBetweenRecalls(R& r) {
    ApplicationTypeFS& fs = *lookedUpFileSystem(r);
    const int wanted = static_cast<int>(r.number());
    int stored = 0;
    fs.getTimeBtwRecalls(stored, nullptr);
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = fs.setTimeBtwRecalls(wanted, nullptr))
        return notStored(r, "Error [%d] returned from setTimeBtwRecalls.", rc);
    r.comment(0x530000E4, stored, static_cast<unsigned>(wanted));
    r.auditContainer.SetMessageID(0x530000E3, true);
    r.auditContainer << stored << static_cast<unsigned>(wanted);
    r.audit.addGUIAuditParam(r.auditContainer, 0, 0, nullptr, nullptr);
    return ItemEnd::Next;
}

// -1 stands for no limit, named by its text.
ItemEnd maxStubRecoveries(R& r) {
    ApplicationTypeFS& fs = *lookedUpFileSystem(r);
    const int wanted = static_cast<int>(r.number());
    int stored = 0;
    fs.getMaxSimultStubRecoveries(stored, nullptr);
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = fs.setMaxSimultStubRecoveries(wanted, nullptr))
        return notStored(r, "Error [%d] returned from setMaxSimultStubRecoveries.", rc);
    const std::string noLimit = r.shortText(kNoLimitText);
    if (wanted == -1)
        r.recordChange(0x530000D3, stored, noLimit);
    else if (stored == -1)
        r.recordChange(0x530000D4, noLimit, wanted);
    else
        r.recordChange(0x530000D5, stored, wanted);
    return ItemEnd::Next;
}

// Archiving for the agent, with the archiving defaults of every subclient of
// it when switched on, in one transaction.
ItemEnd archiveProperties(R& r) {
    const bool wanted = r.flag();
    ApplicationTypeFS agent(r.clientId, r.appType);
    bool stored = false;
    if (int rc = agent.isEnableArchiveProperties(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Could not fetch [Enable For Archiving] property from DB for clientId[%ld], appTypeId[%ld]",
                      static_cast<long>(r.clientId), static_cast<long>(r.appType));
        return ItemEnd::Next;
    }
    if (stored == wanted) return ItemEnd::Next;
    FrameTransaction& tran = r.call.transaction();
    const TransactionScope scope(tran);
    if (const long rc = tran.start()) {
        r.event.Error(kTag, "Failed to start transaction [%ld]", rc);
        sendLegacyFailure(r.request, r.event, Msg::AgentPropertiesNotSet);
        return r.endRequest(AppTypeEnding::Closing);
    }
    int rc = agent.setEnableArchiveProperties(wanted, tran);
    if (rc == 0) rc = agent.update(tran);
    if (rc == 0 && wanted) {
        std::list<unsigned long> ids;
        std::list<std::string> names;
        ClientApplicationList::getSubclientList(ids, names, r.clientId, r.appType, 0, nullptr, tran, 1);
        for (auto id = ids.begin(); rc == 0 && id != ids.end(); ++id) {
            SubclientConf subclient(*id);
            int flags = 0;
            subclient.getDMRuleFlag(flags, tran);
            // The defaults in order; the first that cannot be written fails the item.
            for (int written :
                 {subclient.setDMRuleFlag(flags | 2, tran), subclient.setMinFileSize(1024, tran),
                  subclient.setNumDaysOld(90, tran), subclient.setNumDaysOldModified(90, tran),
                  subclient.setPercentFreeDiskSpace(80, tran), subclient.setLowPercentFreeDiskSpace(50, tran),
                  r.appType == AppType::Nas ? subclient.setUseArchiveBit(true, tran) : 0, subclient.update(tran)})
                if (rc == 0) rc = written;
        }
    }
    if (rc == 0) rc = static_cast<int>(tran.commit());
    if (rc != 0) {
        r.event.Error(kTag, "Could not [%s] [Enable For Archiving property] client[%ld], appType[%ld].",
                      wanted ? "set" : "clear", static_cast<long>(r.clientId), static_cast<long>(r.appType));
        tran.rollback();
        sendLegacyFailure(r.request, r.event, Msg::AgentPropertiesNotSet);
        return r.endRequest(AppTypeEnding::Closing);
    }
    r.alert.setClientId(static_cast<long>(r.clientId), nullptr);
    r.alert.setappTypeId(static_cast<long>(r.appType), nullptr);
    r.audit.SetEntityParam(3, static_cast<int>(r.clientId));
    r.audit.SetEntityParam(4, static_cast<int>(r.appType));
    r.recordFlag(wanted ? 0x530003A9 : 0x530003AA, true);
    return ItemEnd::Next;
}

// Storage resource management: a failure answers the caller and ends the request.
ItemEnd srmEnabled(R& r) {
    const bool wanted = r.flag();
    KZApplicationType agent(r.clientId, r.appType);
    bool stored = false;
    if (int rc = agent.isAgentEnabledForSRM(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Unable to Get SRM Agent property for client [%d] apptype [%d]",
                      static_cast<int>(r.clientId), static_cast<int>(r.appType));
        return r.answerAndEnd(Msg::AgentPropertiesNotSet);
    }
    if (stored == wanted) return ItemEnd::Next;
    if (agent.setAgentEnabledForSRM(wanted, nullptr)) {
        r.event.Error(kTag, "Unable to Set SRM Agent property for client [%d] apptype [%d]",
                      static_cast<int>(r.clientId), static_cast<int>(r.appType));
        return r.answerAndEnd(Msg::AgentPropertiesNotSet);
    }
    r.recordChange(wanted ? 0x5300036B : 0x5300036C, clientName(r.clientId));
    return ItemEnd::Next;
}

// The operations the NAS filer settings name when their write fails.
constexpr char kSetPrimaryClient[] = "setFPolicyPrimaryClientId", kSetSecondaryClient[] = "setFPolicySecondaryClientId",
               kSetHttpPort[] = "setCeleraNasHTTPport", kSetCifsPath[] = "setCeleraCIFSpath",
               kSetProxyStubAddress[] = "set Proxy Stub Address";

// NAS filer settings, each recorded with the new value as it is shown.
template <class T, Getter<ApplicationTypeFS, T> Get, Setter<ApplicationTypeFS, T> Set, uint32_t Comment,
          bool ShownAsClient, const char* Operation>
ItemEnd nasSetting(R& r) {
    if (r.appType != AppType::Nas) return ItemEnd::Next;
    ApplicationTypeNASFS& nas = *newAgent<ApplicationTypeNASFS>(r);
    T wanted{};
    if constexpr (std::is_same_v<T, std::string>)
        wanted = r.text();
    else
        wanted = static_cast<T>(r.number());
    T stored{};
    (nas.*Get)(stored, nullptr);
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = (nas.*Set)(wanted, nullptr)) {
        if constexpr (std::is_same_v<T, std::string>)
            r.event.Error(kTag, "Unable to %s (clientId[%ld], appTypeId[%ld], newVal[%s], error [%d]", Operation,
                          static_cast<long>(r.clientId), static_cast<long>(r.appType), wanted.c_str(), rc);
        else
            r.event.Error(kTag, "Unable to %s (clientId[%ld], appTypeId[%ld], newVal[%ld], error [%d]", Operation,
                          static_cast<long>(r.clientId), static_cast<long>(r.appType), static_cast<long>(wanted), rc);
        return ItemEnd::Fail;
    }
    if constexpr (ShownAsClient)
        r.recordChange(Comment, clientName(static_cast<unsigned long>(wanted)));
    else if constexpr (std::is_same_v<T, std::string>)
        r.recordChange(Comment, wanted);
    else
        r.recordChange(Comment, static_cast<unsigned>(wanted));
    return ItemEnd::Next;
}

// The NFS share for EMC, only below the 8.0 release.
ItemEnd nfsShareForEmc(R& r) {
    if (r.appType != AppType::WinFsDataMigrator) return ItemEnd::Next;
    if (isClientAtOrAboveRelease(r.clientId, kEightZeroRelease, nullptr)) {
        r.event.DebugLvl(kTag, 3, "Client [%ld] is at or above release 8.0: item [%d] changes nothing",
                         static_cast<long>(r.clientId), static_cast<int>(r.itemId));
        return ItemEnd::Next;
    }
    ApplicationTypeWinFSDataMigrator& agent = *newAgent<ApplicationTypeWinFSDataMigrator>(r);
    const bool wanted = r.flag();
    return changeSetting<ApplicationTypeWinFSDataMigrator, bool>(
        r, agent, &ApplicationTypeWinFSDataMigrator::isEnableNFSShareForEMC,
        &ApplicationTypeWinFSDataMigrator::setEnableNFSShareForEMC, wanted, nullptr, nullptr,
        [&](bool) { r.recordChange(0x53000101, r.shortText(wanted ? kOnText : kOffText)); });
}

ItemEnd dataMigratorUserName(R& r) {
    if (r.appType != AppType::WinFsDataMigrator) return ItemEnd::Next;
    std::string name;
    if (!decrypted(r, EvExternal::kText, name)) return ItemEnd::Next;
    ApplicationTypeWinFSDataMigrator& agent = *r.agent<ApplicationTypeWinFSDataMigrator>(true);
    std::string stored;
    if (int rc = agent.getFSDMUserName(stored, nullptr); rc && !R::readsAsDefault(rc))
        r.event.Error(kTag, "Error returned from getFSDMUserName.");
    if (stored == name) return ItemEnd::Next;
    if (agent.setFSDMUserName(name, nullptr)) {
        r.event.Error(kTag, "Unable to set [%d] [%s] = [%s]", static_cast<int>(r.itemId),
                      getMessageName(static_cast<int>(r.itemId)), name.c_str());
        return ItemEnd::Fail;
    }
    r.comment(0x530000E2, stored, name);
    r.auditContainer.SetMessageID(0x530000DF, true);
    r.auditContainer << stored << name;
    r.audit.addGUIAuditParam(r.auditContainer, 0, 0, nullptr, nullptr);
    return ItemEnd::Next;
}

// The data migrator's password; it also stands as the directory password.
ItemEnd dataMigratorPassword(R& r) {
    if (r.appType != AppType::WinFsDataMigrator) return ItemEnd::Next;
    std::string plain, storedForm;
    if (!decrypted(r, EvExternal::kPassword, plain, &storedForm)) return ItemEnd::Next;
    if (plain.empty()) return ItemEnd::Next;  // nothing to compare or store
    ApplicationTypeWinFSDataMigrator& agent = *r.agent<ApplicationTypeWinFSDataMigrator>(true);
    std::string stored;
    bool same = false;
    const int rc = agent.getADUserPassword(stored, nullptr);
    const bool compared = (rc == 0 || R::readsAsDefault(rc)) && EvExternal(0).compareToOldPassword(stored, plain, same);
    OPENSSL_cleanse(r.directoryPassword.data(), r.directoryPassword.size());
    r.directoryPassword = plain;
    r.directoryStoredForm = storedForm;
    OPENSSL_cleanse(plain.data(), plain.size());
    if (rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from getUserPassword.", rc);
        return ItemEnd::Next;
    }
    if (!compared) {
        r.event.Error(kTag, "Unable to compare passwords.");
        return ItemEnd::Next;
    }
    if (same) return ItemEnd::Next;
    if (int failed = agent.setFSDMUserPassword(storedForm, nullptr))
        return notStored(r, "Error [%d] returned from setFSDMUserPassword.", failed);
    r.recordFlag(0x530000E3, true);
    return ItemEnd::Next;
}

ItemEnd eraseFolder(R& r) {
    r.eraseFolders.push_back(r.text());
    return ItemEnd::Next;
}

ItemEnd directoryServer(R& r) {
    r.directoryServer = r.text();
    r.gotDirectoryServer = true;
    return ItemEnd::Next;
}

ItemEnd directoryUser(R& r) {
    if (!decrypted(r, EvExternal::kText, r.directoryUser)) return ItemEnd::Next;
    r.gotDirectoryUser = true;
    return ItemEnd::Next;
}

ItemEnd directoryPassword(R& r) {
    std::string plain, storedForm;
    if (!decrypted(r, EvExternal::kPassword, plain, &storedForm)) return ItemEnd::Next;
    OPENSSL_cleanse(r.directoryPassword.data(), r.directoryPassword.size());
    r.directoryPassword = plain;
    r.directoryStoredForm = storedForm;
    OPENSSL_cleanse(plain.data(), plain.size());
    r.gotDirectoryPassword = true;
    return ItemEnd::Next;
}

// A data-classification number, kept for the notification when it changed.
template <Getter<ApplicationTypeDataClassification, int> Get, Setter<ApplicationTypeDataClassification, int> Set,
          uint32_t Comment, ChangedNotice AppTypeRequest::*Notice>
ItemEnd classificationNumber(R& r) {
    if (r.appType != AppType::DataClassification) return ItemEnd::Next;
    ApplicationTypeDataClassification& agent = *r.agent<ApplicationTypeDataClassification>(true);
    const int wanted = static_cast<int>(r.number());
    return changeSetting<ApplicationTypeDataClassification, int>(
        r, agent, Get, Set, wanted, "Error [%d] returned from the data classification getter.",
        "Error [%d] returned from the data classification setter.", [&](int stored) {
            r.recordChange(Comment, stored, wanted);
            (r.*Notice) = {true, std::to_string(static_cast<long>(wanted))};
        });
}

// The meta-data location fits the client's 1,024-byte buffer.
ItemEnd metaDataLocation(R& r) {
    if (r.appType != AppType::DataClassification) return ItemEnd::Next;
    const std::string wanted = r.text();
    if (wanted.size() >= kMetaDataLocationSize) {
        r.event.Error(kTag, "The meta data location of [%zu] characters is refused: at most [%zu] fit", wanted.size(),
                      kMetaDataLocationSize - 1);
        return ItemEnd::Next;
    }
    ApplicationTypeDataClassification& agent = *r.agent<ApplicationTypeDataClassification>(true);
    return changeSetting<ApplicationTypeDataClassification, std::string>(
        r, agent, &ApplicationTypeDataClassification::getMetaDataFileLocation,
        &ApplicationTypeDataClassification::setMetaDataFileLocation, wanted,
        "Error [%d] returned from getMetaDataFileLocation.", nullptr, [&](const std::string& stored) {
            r.recordChange(0x530000DD, stored, wanted);
            r.metaDataLocation = {true, wanted};
        });
}

ItemEnd classificationEnabled(R& r) {
    if (r.appType != AppType::DataClassification) return ItemEnd::Next;
    ApplicationTypeDataClassification& agent = *r.agent<ApplicationTypeDataClassification>(true);
    const bool wanted = r.flag();
    return changeSetting<ApplicationTypeDataClassification, bool>(
        r, agent, &ApplicationTypeDataClassification::isEnabled, &ApplicationTypeDataClassification::setEnabled, wanted,
        nullptr, "Error [%d] returned from setEnabled.", [&](bool) {
            r.recordChange(0x530000DE, r.shortText(wanted ? kOnText : kOffText));
            r.classificationEnabled = {true, std::to_string(wanted ? 1 : 0)};
        });
}

ItemEnd classificationTag(R& r) {
    if (r.appType == AppType::DataClassification) r.tags.push_back(r.text());
    return ItemEnd::Next;
}

// The SQL Server object of the request is the one this item binds.
ItemEnd sqlOverrideGlobalAuth(R& r) {
    r.sqlServer = ApplicationTypeMSSQL(r.clientId, r.appType);
    r.sqlServer.lookup(nullptr);
    const unsigned long wanted = r.number();
    return changeSetting<ApplicationTypeMSSQL, unsigned long>(
        r, r.sqlServer, &ApplicationTypeMSSQL::getMSSQLOverrideGlobalAuth,
        &ApplicationTypeMSSQL::setMSSQLOverrideGlobalAuth, wanted, "Unable to getMSSQLOverrideGlobalAuth, error [%d]",
        "Unable to setMSSQLOverrideGlobalAuth, error [%d]",
        [&](unsigned long) { r.recordChange(0x5300012A, r.shortText(wanted ? kOnText : kOffText)); });
}

// The SQL Server items that need the object item 16006 binds: before it they
// would act on no agent.
bool sqlServerBound(R& r) { return frameAgentNamed(r, r.sqlServer, "SQL Server"); }

ItemEnd sqlUseWindowsAuth(R& r) {
    if (!sqlServerBound(r)) return ItemEnd::Next;
    const unsigned long wanted = r.number();
    return changeSetting<ApplicationTypeMSSQL, unsigned long>(
        r, r.sqlServer, &ApplicationTypeMSSQL::getMSSQLUseWindowsAuth, &ApplicationTypeMSSQL::setMSSQLUseWindowsAuth,
        wanted, "Unable to getMSSQLUseWindowsAuth, error [%d]", "Unable to setMSSQLUseWindowsAuth, error [%d]",
        [&](unsigned long) {
            r.recordChange(0x53000127, r.shortText(wanted == 1 ? kWindowsAuthOnText : kWindowsAuthOffText));
        });
}

ItemEnd sqlUserName(R& r) {
    if (!sqlServerBound(r)) return ItemEnd::Next;
    std::string name;
    if (!decrypted(r, EvExternal::kText, name)) return ItemEnd::Next;
    return changeSetting<ApplicationTypeMSSQL, std::string>(
        r, r.sqlServer, &ApplicationTypeMSSQL::getMSSQLUserName, &ApplicationTypeMSSQL::setMSSQLUserName, name,
        "Unable to getMSSQLUserName, error [%d]", "Unable to setMSSQLUserName, error [%d]",
        [&](const std::string& stored) { r.recordChange(0x53000128, stored, name); });
}

ItemEnd sqlUserPassword(R& r) {
    if (!sqlServerBound(r)) return ItemEnd::Next;
    return changePassword<ApplicationTypeMSSQL>(
        r, r.sqlServer, &ApplicationTypeMSSQL::getMSSQLUserPassword, &ApplicationTypeMSSQL::setMSSQLUserPassword,
        "Error [%d] returned from getMSSQLUserPassword.", "Error [%d] returned from setMSSQLUserPassword",
        [&] { r.recordFlag(0x53000129, true); });
}

ItemEnd sqlAutoDiscover(R& r) {
    if (!sqlServerBound(r)) return ItemEnd::Next;
    const bool wanted = r.number() == 1;
    return changeSetting<ApplicationTypeMSSQL, bool>(
        r, r.sqlServer, &ApplicationTypeMSSQL::getAutoDiscoverSQLInstances,
        &ApplicationTypeMSSQL::setAutoDiscoverSQLInstances, wanted, "Unable to getAutoDiscoverSQLInstances, error [%d]",
        "Unable to setAutoDiscoverSQLInstances, error [%d]",
        [&](bool) { r.recordChange(0x53000127, r.shortText(wanted ? kWindowsAuthOnText : kWindowsAuthOffText)); });
}

// Automatic discovery of database instances: written, not recorded.
template <class Agent, Getter<Agent, bool> Get, Setter<Agent, bool> Set>
ItemEnd autoDiscover(R& r) {
    constexpr bool db2 = std::is_same_v<Agent, ApplicationTypeDB2>;
    Agent& agent = *newAgent<Agent>(r);
    return changeSetting<Agent, bool>(r, agent, Get, Set, r.flag(),
                                      db2 ? "Unable to getAutoDiscoverDB2Instances, error [%d]"
                                          : "Unable to getAutoDiscoverOracleInstances, error [%d]",
                                      db2 ? "Unable to setAutoDiscoverDB2Instances, error [%d]"
                                          : "Unable to setAutoDiscoverOracleInstances, error [%d]",
                                      [](bool) {});
}

template <std::optional<unsigned long> AppTypeRequest::*Kept>
ItemEnd keepNumber(R& r) {
    r.*Kept = r.number();
    return ItemEnd::Next;
}

ItemEnd owaAddress(R& r) {
    r.owaAddresses.push_back(r.text());
    return ItemEnd::Next;
}

// A directory, byte 0x15 and a share name; an empty text is an empty pair.
ItemEnd contentIndexingShare(R& r) {
    const std::string text = r.text();
    const size_t separator = text.find(static_cast<char>(kShareSeparator));
    if (text.empty())
        r.shares.push_back({});
    else if (separator != std::string::npos)
        r.shares.push_back({text.substr(0, separator), text.substr(separator + 1)});
    return ItemEnd::Next;
}

using WinFs = ApplicationTypeWinFSDataMigrator;
using Centera = ApplicationTypeCenteraFS;
using DC = ApplicationTypeDataClassification;

const CompareAndSet<K::Number, ApplicationTypeFS, int, int, R> kTimeToWaitAfterMax{
    lookedUpFileSystem,
    &ApplicationTypeFS::getTimeToWaitAfterMax,
    &ApplicationTypeFS::setTimeToWaitAfterMax,
    {0x530000E4}};
const CompareAndSet<K::NormalisedFlag, ApplicationTypeFS, bool, bool, R> kOcsEnabled{newAgent<ApplicationTypeFS, true>,
                                                                                     &ApplicationTypeFS::isEnableOCS,
                                                                                     &ApplicationTypeFS::setEnableOCS,
                                                                                     {0x53000295, 0x53000296, true}};
const CompareAndSet<K::Text, Centera, std::string, std::string, R> kCenteraResourceFile{
    newAgent<Centera>,
    &Centera::getCenteraResourceFileName,
    &Centera::setCenteraResourceFileName,
    {0x530001EA},
    {},
    agentTypeIs<AppType::CenteraFileSystem>};
const CompareAndSet<K::Text, Centera, std::string, std::string, R> kCenteraClientName{
    newAgent<Centera>,
    &Centera::getCenteraClientName,
    &Centera::setCenteraClientName,
    {0x530001EB},
    {},
    agentTypeIs<AppType::CenteraFileSystem>};
const CompareAndSet<K::Number, WinFs, int, int, R> kProxyFileExpiration{newAgent<WinFs>,
                                                                        &WinFs::getProxyFileExpiration,
                                                                        &WinFs::setProxyFileExpiration,
                                                                        {0x530000FF},
                                                                        {},
                                                                        agentTypeIs<AppType::WinFsDataMigrator>};
const CompareAndSet<K::Number, WinFs, int, int, R> kProxyFilePruneInterval{newAgent<WinFs>,
                                                                           &WinFs::getProxyFilePruneInterval,
                                                                           &WinFs::setProxyFilePruneInterval,
                                                                           {0x53000100},
                                                                           {},
                                                                           agentTypeIs<AppType::WinFsDataMigrator>};
const CompareAndSet<K::FlagIfOne, WinFs, bool, bool, R> kEndUserEraseEnabled{
    newAgent<WinFs>, &WinFs::isEndUserEraseEnabled, &WinFs::setEndUserEraseEnabled, {0x5300019F, 0x530001A0, true}};

using FS = ApplicationTypeFS;

}  // namespace

std::vector<AppTypeItem> commonAppTypeItemRows() {
    return {
        {Item::AgentTypeSelector9, body<selectAgentType<9>>()},
        {Item::AgentTypeSelector8, body<selectAgentType<8>>()},
        {Item::TimeBetweenRecalls, body<timeBetweenRecalls>()},
        {Item::TimeToWaitAfterMax, &kTimeToWaitAfterMax},
        {Item::MaxSimultaneousStubRecoveries, body<maxStubRecoveries>()},
        {Item::OcsEnabled, &kOcsEnabled},
        {Item::ArchivePropertiesEnabled, body<archiveProperties>()},
        {Item::SrmEnabled, body<srmEnabled>()},
        {Item::FPolicyPrimaryClient,
         body<nasSetting<unsigned long, &FS::getFPolicyPrimaryClientId, &FS::setFPolicyPrimaryClientId, 0x53000417,
                         true, kSetPrimaryClient>>()},
        {Item::FPolicySecondaryClient,
         body<nasSetting<unsigned long, &FS::getFPolicySecondaryClientId, &FS::setFPolicySecondaryClientId, 0x53000418,
                         true, kSetSecondaryClient>>()},
        {Item::NasHttpPort,
         body<
             nasSetting<int, &FS::getCeleraNasHTTPport, &FS::setCeleraNasHTTPport, 0x53000419, false, kSetHttpPort>>()},
        {Item::CifsPath, body<nasSetting<std::string, &FS::getCeleraCIFSpath, &FS::setCeleraCIFSpath, 0x5300041A, false,
                                         kSetCifsPath>>()},
        {Item::ProxyStubAddress, body<nasSetting<std::string, &FS::getProxyStubAddress, &FS::setProxyStubAddress,
                                                 0x5300029F, false, kSetProxyStubAddress>>()},
        {Item::CenteraResourceFile, &kCenteraResourceFile},
        {Item::CenteraClientName, &kCenteraClientName},
        {Item::ProxyFileExpiration, &kProxyFileExpiration},
        {Item::ProxyFilePruneInterval, &kProxyFilePruneInterval},
        {Item::NfsShareForEmc, body<nfsShareForEmc>()},
        {Item::DataMigratorUserName, body<dataMigratorUserName>()},
        {Item::FsdmUserPassword, body<dataMigratorPassword>()},
        {Item::EndUserEraseEnabled, &kEndUserEraseEnabled},
        {Item::EndUserEraseFolders, body<eraseFolder>()},
        {Item::AdServerName, body<directoryServer>()},
        {Item::AdUserName, body<directoryUser>()},
        {Item::AdUserPassword, body<directoryPassword>()},
        {Item::ClassificationClientPriority, body<classificationNumber<&DC::getClientPriority, &DC::setClientPriority,
                                                                       0x530000DF, &AppTypeRequest::clientPriority>>()},
        {Item::ClassificationUpdateInterval, body<classificationNumber<&DC::getUpdateInterval, &DC::setUpdateInterval,
                                                                       0x530000E0, &AppTypeRequest::updateInterval>>()},
        {Item::ClassificationInactivityPeriod,
         body<classificationNumber<&DC::getInactivityPeriod, &DC::setInactivityPeriod, 0x530000E1,
                                   &AppTypeRequest::inactivityPeriod>>()},
        {Item::MetaDataFileLocation, body<metaDataLocation>()},
        {Item::ClassificationEnabled, body<classificationEnabled>()},
        {Item::ClassificationTag, body<classificationTag>()},
        {Item::SqlOverrideGlobalAuth, body<sqlOverrideGlobalAuth>()},
        {Item::SqlUseWindowsAuth, body<sqlUseWindowsAuth>()},
        {Item::SqlUserName, body<sqlUserName>()},
        {Item::SqlUserPassword, body<sqlUserPassword>()},
        {Item::AutoDiscoverSqlServer, body<sqlAutoDiscover>()},
        {Item::AutoDiscoverDb2, body<autoDiscover<ApplicationTypeDB2, &ApplicationTypeDB2::getAutoDiscoverDB2Instances,
                                                  &ApplicationTypeDB2::setAutoDiscoverDB2Instances>>()},
        {Item::AutoDiscoverOracle,
         body<autoDiscover<ApplicationTypeOracle, &ApplicationTypeOracle::getAutoDiscoverOracleInstances,
                           &ApplicationTypeOracle::setAutoDiscoverOracleInstances>>()},
        {Item::MaxCacheSize, body<keepNumber<&AppTypeRequest::maxCacheSize>>()},
        {Item::MinCacheSize, body<keepNumber<&AppTypeRequest::minCacheSize>>()},
        {Item::ObjectServerInterval, body<keepNumber<&AppTypeRequest::objectServerInterval>>()},
        {Item::OwaAddress, body<owaAddress>()},
        {Item::ContentIndexingShare, body<contentIndexingShare>()},
    };
}
