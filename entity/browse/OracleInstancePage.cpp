// The Oracle instance page, also the Oracle RAC instance's own page, and
// its SAP variants, which send the Oracle page first and then their paths.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/InstancePage.h"
#include "entity/browse/OracleInstanceItems.h"
#include "entity/browse/PageReads.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

namespace {

constexpr const char* kTag = "lookupOracleInstanceProperties";

// Bits of the option word 10046 beside those of OracleInstanceItems.h.
constexpr uint32_t kCommandLineFailOver = 2, kDefaultSubclientFailOver = 4, kWalletAuthentication = 32;

// Items 10604 to 10605; false when the session closed before the catalog.
bool instanceItems(InstancePage& page, OracleInstance& instance) {
    std::string text;
    page.text(Item::SbtLibraryName, instance.getOmbrelSbtLibName(text), "getOmbrelSbtLibName", text);
    bool flag = false;
    page.flag(Item::OnDemandInstance, instance.isOnDemand(flag), "isOnDemand", flag);
    text.clear();
    page.text(Item::OracleVersion, instance.getOracleVersion(text), "getOracleVersion", text);
    bool cdb = KZ_DEFAULT_BOOL_PROP_VALUE;
    page.flag(Item::OracleCdbInstance, instance.getCDBInstance(cdb), "getCDBInstance", cdb);
    EvDebug::DebugLvl(page.tag, 7, "Sending ORACLE_CDB_INSTANCE_ITEM [%u] = value [%lu]",
                      itemId(Item::OracleCdbInstance), static_cast<unsigned long>(cdb));
    std::string catalog;
    pageRead(instance.getCatalogConnect(catalog), page.tag, ReadFailure::Error, "getCatalogConnect");
    bool impersonation = true;
    page.flag(Item::OracleUserImpersonation, instance.isLocalSystemAccountOverride(impersonation),
              "isLocalSystemAccountOverride", impersonation);
    EvDebug::DebugLvl(page.tag, 7, "Sending ORACLE_USER_IMPERSONATION_ITEM [%u] = value [%lu]",
                      itemId(Item::OracleUserImpersonation), static_cast<unsigned long>(impersonation));
    if (!page.sealed(Item::CatalogConnectCredential, catalog)) return false;

    oracleArchiveItems(page, instance);
    return true;
}

}  // namespace

void oracleArchiveItems(InstancePage& page, OracleInstance& instance) {
    std::string text;
    const struct {
        ItemId id;
        const char* getter;
        int (OracleInstance::*read)(std::string&, void*);
    } texts[] = {
        {Item::CatalogConnectMachine, "getCatalogConnectMachine", &OracleInstance::getCatalogConnectMachine},
        {Item::StartupPfile, "getStartupPfile", &OracleInstance::getStartupPfile},
        {Item::ArchiveDest1, "getArchiveDest1", &OracleInstance::getArchiveDest1},
        {Item::ArchiveDest2, "getArchiveDest2", &OracleInstance::getArchiveDest2},
        {Item::ArchiveDest3, "getArchiveDest3", &OracleInstance::getArchiveDest3},
        {Item::ArchiveDest4, "getArchiveDest4", &OracleInstance::getArchiveDest4},
        {Item::ArchiveDest5, "getArchiveDest5", &OracleInstance::getArchiveDest5},
    };
    for (const auto& t : texts) {
        text.clear();
        page.text(t.id, (instance.*t.read)(text, nullptr), t.getter, text);
    }
    int proxyCopy = 0;
    const int proxyStatus = instance.getProxyCopy(proxyCopy);
    for (int destination = 1; destination <= KZ_ORACLE_ARCH_DEST_MAX; ++destination) {
        text.clear();
        page.text(Item::ArchiveDest, instance.getArchiveDest(destination, text), "getArchiveDest", text);
    }
    page.number(Item::ProxyCopy, proxyStatus, "getProxyCopy", proxyCopy);
    bool flag = false;
    page.flag(Item::DeleteExpired, instance.getDeleteExpired(flag), "getDeleteExpired", flag);
    unsigned long number = 0;
    page.number(Item::BlockSize, instance.getBlockSize(number), "getBlockSize", number);
    number = 0;
    page.number(Item::AutobackupControlFile, instance.getAutobackupCtrlFile(number), "getAutobackupCtrlFile", number);
    text.clear();
    page.text(Item::OracleDatabaseId, instance.getDatabaseId(text), "getDatabaseId", text);
}

namespace {

// The fail-over to the data paths (or, for type 79, the log paths) of the default subclient.
bool defaultSubclientFailsOver(InstancePage& page) {
    auto identity = page.defaultSubclient();
    if (!identity) return false;
    Subclient& subclient = *identity->getSubclient();
    unsigned long appId = 0;
    identity->getAppId(appId);
    bool on = false;
    const bool logPaths = page.appType == AppType::SapForMaxDb;
    if (browse::storedOrDefault(logPaths ? subclient.isFailOverToSPLogPaths(on)
                                         : subclient.isFailOverToSPdataPaths(on)))
        EvDebug::Error(page.tag,
                       logPaths ? "Unable to get isFailOverToSPlogPaths for default subclient %d of client %lu, "
                                  "apptype %lu, instance %lu"
                                : "Unable to get isFailOverToSPdataPaths for default subclient %d of client %lu, "
                                  "apptype %lu, instance %lu",
                       static_cast<int>(appId), page.clientId, page.appType, page.instanceId);
    return on;
}

bool commandLineItems(InstancePage& page, OracleInstance& instance, uint32_t& options) {
    auto commandLine = page.commandLineSubclient();
    if (!commandLine) return false;
    page.dataPolicy(*commandLine, Item::StoragePolicy);
    Subclient& subclient = *commandLine->getSubclient();
    int value = 0;
    page.number(Item::SubclientEncryption, subclient.getEncryptionFlag(value), "getEncryptionFlag", value);
    page.archiveConfiguration(*commandLine, {Item::CompressionLocation, Item::ArchConfigValue, Item::NetworkThrottle});
    page.indexPolicy(*commandLine,
                     page.appType == AppType::SapForMaxDb ? Item::Db2ArchiveGroup : Item::IndexStoragePolicy);
    bool on = false;
    if (browse::storedOrDefault(subclient.isFailOverToSPdataPaths(on)))
        EvDebug::Error(page.tag,
                       "Unable to get isFailOverToSPdataPaths for cmdline subclient of client %lu, apptype %lu, "
                       "instance %lu",
                       page.clientId, page.appType, page.instanceId);
    if (on) options |= kCommandLineFailOver;
    if (defaultSubclientFailsOver(page)) options |= kDefaultSubclientFailOver;

    unsigned long appId = 0;
    commandLine->getAppId(appId);
    OracleBackpack backpack(appId);
    value = 0;
    page.number(Item::LogBackupStreams, backpack.getLogBackupStreams(value), "getLogBackupStreams", value);

    bool flag = false;
    if (instance.isUseCatalogConnect(flag) == 0 && flag) options |= kUseCatalogConnect;
    flag = false;
    if (instance.getDisableRMANCrossCheck(flag) == 0 && flag) options |= kDisableRmanCrossCheck;
    flag = false;
    if (instance.isUseMultipleStreamsWithinDriveForSnapBkup(flag) == 0 && flag) options |= kMultipleSnapStreams;
    flag = false;
    if (instance.getWalletAuthentication(flag) == 0 && flag) options |= kWalletAuthentication;
    page.items.addInt(Item::OracleOptionFlags, options);

    std::string role;
    pageRead(instance.getOracleDBRole(role), page.tag, ReadFailure::Error, "getOracleDBRole");
    page.items.addPageText(Item::OracleDbRole, role.size() < 2 ? std::string("Not Assigned") : role);
    value = 0;
    page.number(Item::SingleInstancing, subclient.getSingleInstancingOption(value), "getSingleInstancingOption", value);
    return true;
}

// Runs the Oracle page, then the SAP paths of `MemberInstance`.
template <class MemberInstance>
bool sapPage(EntityBrowseHandlers& manager, MessageInfo* info, unsigned long halvorn, unsigned long client,
             unsigned long type, unsigned long instanceId, const char* tag, bool exeFolder) {
    if (!manager.lookupOracleInstanceProperties(info, halvorn, client, type, instanceId, 0)) return false;
    InstancePage page(manager, info, halvorn, client, type, instanceId, tag);
    MemberInstance instance(instanceId);
    if (!page.load(instance)) return false;
    std::string text;
    page.text(Item::SapDataHome, instance.getSAPDataHome(text), "getSAPDataHome", text);
    if (exeFolder) {
        text.clear();
        page.text(Item::SapExeFolder, instance.getSAPExeFolder(text), "getSAPExeFolder", text);
    }
    return true;
}

}  // namespace

bool EntityBrowseHandlers::lookupOracleInstanceProperties(MessageInfo* info, unsigned long halvorn,
                                                          unsigned long client, unsigned long type,
                                                          unsigned long instanceId, unsigned long racFlag) {
    InstancePage page(*this, info, halvorn, client, type, instanceId, kTag);
    OracleInstance instance(instanceId);
    if (!page.load(instance)) return false;
    if (!instanceItems(page, instance)) return false;
    uint32_t options = 0;
    if (!commandLineItems(page, instance, options)) return false;
    getSnapCopyInfo(info, halvorn, type, nullptr, std::string(), &instance, false);
    EvDebug::DebugLvl(kTag, 7, "oracle instance flag from gui = [%lu]", racFlag);
    if (racFlag == 0) lookupOracleRacInstanceProperties(info, halvorn, client, type, instanceId, 0);
    int streams = 0;
    page.number(Item::MaxSnapStreams, instance.getMaxNumberOfStreamsForSnapBkup(streams),
                "getMaxNumberOfStreamsForSnapBkup", streams);
    return true;
}

bool EntityBrowseHandlers::lookupSAPInstanceProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                       unsigned long type, unsigned long instanceId) {
    return sapPage<SAPInstance>(*this, info, halvorn, client, type, instanceId, "lookupSAPInstanceProperties", true);
}

bool EntityBrowseHandlers::lookupSAPforMAXDBInstanceProperties(MessageInfo* info, unsigned long halvorn,
                                                               unsigned long client, unsigned long type,
                                                               unsigned long instanceId) {
    return sapPage<SAPInstance>(*this, info, halvorn, client, type, instanceId, "lookupSAPforMAXDBInstanceProperties",
                                false);
}

bool EntityBrowseHandlers::lookupSQLBackTrackOBSIInstanceProperties(MessageInfo* info, unsigned long halvorn,
                                                                    unsigned long client, unsigned long type,
                                                                    unsigned long instanceId) {
    return sapPage<SQLBackTrackOBSIInstance>(*this, info, halvorn, client, type, instanceId,
                                             "lookupSQLBackTrackOBSIInstanceProperties", false);
}
