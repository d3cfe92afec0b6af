// The virtual-server part of a subclient's block (agent type 106): the
// properties document, the commands, flag word, content, filters, backup
// times, the sealed UNC user and the virtual-machine settings; for a
// subclient of a virtual-machine instance the snapshot settings of the
// subclients discovered under the instance's parent backup set.

#include "Db/Tbl/APP_VMBackupSet.h"
#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientFilters.h"
#include "entity/lookup/SubclientLookup.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/db/DBsupport.h"
#include "platform/entity/AppGroupDef.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

using namespace subclient_lookup;

namespace {

const char* const kVsaTag = "EvAppMgr::lookupVirtualServerSubClients";
using Conf = VirtualServerSubclientConfiguration;

constexpr int kVsaFilterKinds[] = {2, 3, 4, 5, 6};

uint32_t bit(bool on) { return on ? 1 : 0; }

// The entities of the proxy list that name a client or a client group, in list order.
std::vector<KzEntities::GenericEntity> proxyEntities(Conf& conf) {
    std::wstring wide;
    conf.getProxyList(wide);
    std::vector<KzEntities::GenericEntity> entities;
    App::MemberServers members;
    if (wide.empty() || members.unserialize(FXString::ToString(wide)) != 0) return entities;
    if (auto* list = members.getlistobject<App::MemberServer>(1, 1, 0, 0, false))
        for (App::MemberServer& member : *list) {
            auto* entity = member.getObjectAccessor<KzEntities::GenericEntity>(false, 1, 1);
            if (entity && (entity->isSet(17) || entity->isSet(25))) entities.push_back(*entity);
        }
    return entities;
}

void sendPropertiesDocument(LegacyItems& items, Conf& conf) {
    App::VirtualServerSubclientProp document;
    const std::vector<KzEntities::GenericEntity> proxies = proxyEntities(conf);
    if (!proxies.empty()) document.setlistobject(proxies, 11, 26);
    document.setint64(bit(valueOf(conf, &Conf::isAutoDetectVMOwnerSet)), 12, 27);
    std::wstring group;
    conf.getVMClientGroup(group);
    KzEntities::ClientGroupEntity clientGroup;
    if (!group.empty() && clientGroup.unserialize(FXString::ToString(group)) == 0)
        document.setObjectAccessor(clientGroup, 13, 28);
    document.setint64(bit(valueOf(conf, &Conf::isVMBlockLevelReplicationSet)), 14, 29);
    const std::string replication = valueOf(conf, &Conf::getReplicationOptionsXML);
    App::ReplicationVMOption replicationOptions;
    if (!replication.empty() && replicationOptions.unserialize(replication) == 0)
        document.setObjectAccessor(replicationOptions, 18, 39);
    document.setint64(bit(valueOf(conf, &Conf::isVMDelayedCatalogSet)), 19, 40);
    App::Record2135 retention;
    retention.setint64(bit(valueOf(conf, &Conf::isRetentionOverrideSet)), 1, 1);
    retention.setint64(valueOf(conf, &Conf::getNumberOfSnapsToRetain), 2, 2);
    document.setObjectAccessor(retention, 20, 41);
    document.setint64(bit(valueOf(conf, &Conf::isVMCatalogFileDetailsSet)), 21, 42);
    document.setint64(bit(valueOf(conf, &Conf::isVMCatalogFileDetailsForSnapSet)), 22, 43);
    document.setint64(bit(valueOf(conf, &Conf::isRetainSnapSet)), 23, 44);
    document.setint64(bit(valueOf(conf, &Conf::isUseVMCheckpointSettingSet)), 26, 47);
    std::string text;
    document.serialize(text, false);
    EvDebug::DebugLvl(kVsaTag, 10, "Returned subclient Properties XML:[%s].", text.c_str());
    items.addText(Item::XmlText, text);
}

// The numbers and yes/no values of the settings, each logged with its name.
void sendNumber(LegacyItems& items, ItemId id, const char* name, unsigned long subclientId, uint32_t value) {
    EvDebug::DebugLvl(kVsaTag, 3, "Sending [%s, %d] for subClient[%lu]", name, static_cast<int>(value), subclientId);
    items.addInt(id, value);
}

// A text setting; `big` ones go out whole, the others cut to the record buffer.
void sendText(LegacyItems& items, ItemId id, const char* name, unsigned long subclientId, const std::string& text,
              bool big = false) {
    EvDebug::DebugLvl(kVsaTag, 3, "Sending [%s, %s] for subClient[%lu]", name, text.c_str(), subclientId);
    big ? items.addBig(id, text) : addBufferText(items, id, text);
}

void sendSettings(LegacyItems& items, Conf& conf, unsigned long id) {
    sendNumber(items, Item::VsaBackupViewLevel, "VIRT_SERV_BKUP_VIEW_ITEM", id,
               static_cast<uint32_t>(valueOf(conf, &Conf::getBackupViewLevel)));
    sendText(items, Item::VmArchivingRules, "VM_ARCHIVING_RULES_ITEM", id, valueOf(conf, &Conf::getVMArchivingRules));
    sendText(items, Item::VmDynamicContent, "VM_DYNAMIC_CONTENT_ITEM", id, valueOf(conf, &Conf::getVMDynamicContent),
             true);
    sendText(items, Item::VmFilters, "VM_FILTER_ITEM", id, valueOf(conf, &Conf::getVMFilters), true);
    sendText(items, Item::VmDiskFilters, "VM_DISKFILTER_ITEM", id, valueOf(conf, &Conf::getVMDiskFilters), true);
    sendText(items, Item::VmQuiesceUserName, "VM_QUIESCE_USER_NAME_ITEM", id,
             valueOf(conf, &Conf::getVMQuiesceUserName));
    // The password's line names the item alone.
    EvDebug::DebugLvl(kVsaTag, 3, "Sending [%s] for subClient[%lu]", "VM_QUIESCE_USER_PASSWORD_ITEM", id);
    addBufferText(items, Item::VmQuiesceUserPassword, valueOf(conf, &Conf::getVMQuiesceUserPassword));
    sendText(items, Item::VmApplicationUserName, "VM_APPLICATION_USER_NAME_ITEM", id,
             valueOf(conf, &Conf::getVirtualMachineApplicationUser));
    sendText(items, Item::VmSshKeyFilePath, "VM_SSHKEY_FILEPATH_ITEM", id,
             valueOf(conf, &Conf::getVirtualMachineSSHKeyFilePath));
    sendNumber(items, Item::VmDsFreeSpaceRequired, "VM_DS_FREESPACE_REQUIRED_ITEM", id,
               static_cast<uint32_t>(valueOf(conf, &Conf::getDSFreespaceRequired)));
    sendNumber(items, Item::VmUseBackupSetDiskFilters, "VIRTUAL_SERVER_USE_BACKUPSET_VM_DISK_FILTERS_ITEM", id,
               bit(valueOf(conf, &Conf::getUseBackupSetDiskFilters)));
    sendNumber(items, Item::VmPerformDsFreeSpaceCheck, "VM_PERFORM_DS_FREESPACE_CHK_ITEM", id,
               bit(valueOf(conf, &Conf::isPerformDSFreespaceCheckSet)));
    sendNumber(items, Item::VsaTransportMode, "VIRT_SERV_TRANSPORT_MODE", id,
               static_cast<uint32_t>(valueOf(conf, &Conf::getTransportMode)));
    sendNumber(items, Item::VsaDiskKeepSnaps, "VIRT_SERV_DISK_KEEP_SNAPS_ITEM", id,
               static_cast<uint32_t>(valueOf(conf, &Conf::getDiskKeepSnaps)));
    sendText(items, Item::VsaSnapProxyMountPath, "VIRT_SERV_SNAP_PROXY_MOUNT_ITEM", id,
             valueOf(conf, &Conf::getSnapProxyMountPath));
    sendText(items, Item::VsaEsxServerName, "VIRTUAL_SERVER_ESX_SERVER_NAME", id, valueOf(conf, &Conf::getESXServer));
    sendText(items, Item::AccountUserName, "VIRTUAL_SERVER_USER_NAME_ITEM", id, valueOf(conf, &Conf::getESXUserName));
    sendText(items, Item::VsaHostOrCluster, "SHOST_HOST_OR_CLUSTER", id, valueOf(conf, &Conf::getESXHostName));
    sendText(items, Item::VsaSnapInfo, "VIRTUAL_SERVER_SNAPINFO", id, valueOf(conf, &Conf::getVSSnapInfo), true);
    sendNumber(items, Item::VmIncludeIndependentDisks, "VM_INCLUDE_INDEPENDENT_DISKS", id,
               bit(valueOf(conf, &Conf::isIncludeIndependentDisksSet)));
    sendNumber(items, Item::VmIncludeRawDeviceMaps, "VM_INCLUDE_RAW_DEVICE_MAPS", id,
               bit(valueOf(conf, &Conf::isIncludeRawDeviceMapsSet)));
    const auto snapFlags = static_cast<uint32_t>(flagRows<Conf>(conf, {{0x1, &Conf::isCollectVssMetaDataSet},
                                                                       {0x2, &Conf::isTruncateEXDBLogsSet},
                                                                       {0x4, &Conf::isTruncateSQLLogsSet},
                                                                       {0x8, &Conf::isQuiesceVelquistSet},
                                                                       {0x10, &Conf::isQuiesceVMWareSet},
                                                                       {0x20, &Conf::isQuiesceImpersonateSet},
                                                                       {0x40, &Conf::isUseSSHKeySet}}));
    EvDebug::DebugLvl(kVsaTag, 7, "Sending [VS_SNAP_FLAGS: %d] for subClient[%lu]", static_cast<int>(snapFlags), id);
    items.addInt(Item::VsaSnapFlags, snapFlags);
    items.addInt(Item::TurboSubclient, bit(valueOf(conf, &SubclientConf::isSubClientTurbo)));
}

// The backup set that a virtual-machine instance's backup set was discovered under; 0 for none.
unsigned long parentBackupSet(unsigned long childBackupSet) {
    APP_VMBackupSet rows(nullptr);
    rows.setWhere("ChildBackupSetId=%d", static_cast<int>(childBackupSet));
    int count = 0;
    while (getNextRow(&rows, &count, -1, 0) == 0)
        if (rows.getDataPtr()->ParentBackupSetId > 0)
            return static_cast<unsigned long>(rows.getDataPtr()->ParentBackupSetId);
    return 0;
}

}  // namespace

long EntityLookupHandlers::lookupVirtualServerSubClients(MessageInfo* const info, unsigned long halvornId,
                                                         unsigned long appType, ApplicationId& identity,
                                                         VirtualServerSubclientConfiguration& conf,
                                                         bool propertiesOnly) {
    KZClient* client = identity.getClient();
    if (!client) {
        EvDebug::Debug(kVsaTag, "%s", "Failed to get the client properties.");
        return 0;
    }
    LegacyItems items(*this);
    Instance* instance = identity.getInstance();
    bool vmInstance = false;
    if (instance) instance->isVMInstance(vmInstance);
    if (vmInstance) {
        std::list<unsigned long long> discovered;
        client->getClientProperties().getVSADiscoveredSubclientIdList(discovered);
        AppIdInfo ids;
        identity.getAppIdInfo(ids);
        const unsigned long parent = parentBackupSet(static_cast<unsigned long>(ids.backupSetId));
        long result = 1;
        for (unsigned long long id : discovered) {
            if (id == 0 || parent == 0) continue;
            ApplicationId member(halvornId, static_cast<unsigned long>(id));
            AppIdInfo memberIds;
            if (member.getApplicationId() != 0) continue;
            member.getAppIdInfo(memberIds);
            if (memberIds.backupSetId == parent)
                result = lookupVirtualServerDiscovedClientSubClients(info, halvornId, identity,
                                                                     static_cast<unsigned long>(id));
        }
        items.addEnd(itemId(Item::End));
        return result;
    }
    sendPropertiesDocument(items, conf);
    if (propertiesOnly) return 1;
    returnStoragePolicies(halvornId, identity);
    sendCommands(items, conf);
    Subclient* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error(kVsaTag, "%s", "Error creating Subclient object.");
        return 0;
    }
    // The policy and pre/post rows of the base group and the folder sizes, without its mining rows.
    const uint64_t word = policyAndPrePostRows(*this, *subclient) |
                          flagRows(*subclient, {{kPreserveFolderSizesFlag, &Subclient::isPreserveFolderSizesInIndex},
                                                {0x40, &Subclient::isUseGlobalFilters}}) |
                          failOverFlagRows(*subclient);
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    BackupContent content;
    conf.getFiles(content);
    for (const std::string* entry : content) items.addRecord(Item::Filter, 1, *entry);
    addSubclientFilters(*this, conf, kVsaFilterKinds);
    sendBackupTimes(items, conf);
    if (!sendUncPathUser(items, info, conf, kVsaTag)) return 0;
    unsigned long subclientId = 0;
    conf.getSubclientId(subclientId);
    sendSettings(items, conf, subclientId);
    sendProxyClient(items, valueOf(conf, &Conf::getPRoxyClient), kVsaTag);
    AppIdInfo ids;
    identity.getAppIdInfo(ids);
    InstanceTypeVirtualServer hypervisor(static_cast<unsigned long>(ids.instanceId));
    hypervisor.lookup();
    const unsigned long hypervisorType = valueOf(hypervisor, &InstanceTypeVirtualServer::getInstanceType);
    bool tracking = false;
    conf.isChangeTrackingEnabled(hypervisorType, tracking);
    EvDebug::DebugLvl(kVsaTag, 7, "Sending [VM_CBT_ENABLE_ITEM, %d] for subClient[%lu]", tracking ? 1 : 0, subclientId);
    items.addInt(Item::VmChangeBlockTracking, bit(tracking));
    std::string crossAccount;
    if (getAWSSharedProperties(*subclient, crossAccount) != 0) {
        EvDebug::Error(kVsaTag, "%s", "Failed to get AWS common properties.");
        return 0;
    }
    items.addText(Item::CrossAccountDocument, crossAccount);
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    EntityBrowseHandlers::of(app()).getSnapCopyInfo(
        info, halvornId, appType, subclient, std::to_string(AppTypes::APPGRP_WindowsFileSystemJOV_OBJ), nullptr, false);
    items.addEnd(itemId(Item::End));
    return 1;
}

long EntityLookupHandlers::lookupVirtualServerDiscovedClientSubClients(MessageInfo* const, unsigned long halvornId,
                                                                       ApplicationId& identity,
                                                                       unsigned long discoveredSubclientId) {
    unsigned long subclientId = 0;
    if (SubclientConf* looked = identity.getSubclient()) looked->getSubclientId(subclientId);
    LegacyItems items(*this);
    ApplicationId discovered(halvornId, discoveredSubclientId);
    discovered.getApplicationId();
    VirtualServerSubclientConfiguration conf(discoveredSubclientId);
    conf.lookup();
    items.addInt(Item::SnapBackupsEnabled, bit(valueOf(conf, &Subclient::getEnableSnapBackups)));
    const std::string snapInfo = valueOf(conf, &Conf::getVSSnapInfo);
    EvDebug::DebugLvl("EvAppMgr::lookupVirtualServerDiscovedClientSubClients", 3,
                      "Sending [VIRTUAL_SERVER_SNAPINFO, %s] for subClient[%lu]", snapInfo.c_str(), subclientId);
    items.addBig(Item::VsaSnapInfo, snapInfo);
    return 1;
}

int EntityLookupHandlers::getAWSSharedProperties(Subclient& subclient, std::string& document) {
    const char* const tag = "getAWSSharedProperties";
    bool crossAccount = false, fullCopy = false;
    unsigned long destinationClient = 0;
    long long destinationAccount = 0;
    std::string accessKey;
    const struct {
        std::function<int()> read;
        const char* failure;
    } reads[] = {
        {[&] { return readValue(subclient, &Subclient::getEnableCrossAccount, crossAccount); },
         "RDSSubclient::getEnableCrossAccount failed with error [%d]"},
        {[&] { return readValue(subclient, &Subclient::getEnableCrossAccountFullCopy, fullCopy); },
         "RDSSubclient::getEnableCrossAccountFullCopy failed with error [%d]"},
        {[&] { return readValue(subclient, &Subclient::getCADestClient, destinationClient); },
         "RDSSubclient::getCADestClient failed with error [%d]"},
        {[&] { return readValue(subclient, &Subclient::getCADestAccountId, destinationAccount); },
         "RDSSubclient::getCADestAccountId failed with error [%d]"},
        {[&] { return readValue(subclient, &Subclient::getCADestAccessKey, accessKey); },
         "RDSSubclient::getCADestAccessKey failed with error [%d]"},
    };
    for (const auto& step : reads)
        if (int rc = step.read()) {
            EvDebug::Error(tag, step.failure, rc);
            return rc;
        }
    App::RDSSubclient rds;
    rds.setint64(bit(crossAccount), 6, 6);
    rds.setint64(bit(fullCopy), 8, 8);
    KzEntities::ClientEntity destination;
    destination.setint64(static_cast<int64_t>(destinationClient), 0, 0);
    App::Record2152 block;
    block.setObjectAccessor(destination, 1, 1);
    block.setint64(destinationAccount, 2, 2);
    block.setstring(accessKey, 3, 3);
    rds.setObjectAccessor(block, 7, 7);
    if (int rc = rds.serialize(document, false)) {
        EvDebug::Error(tag, "Failed to serialize RDSSubclient Obj with error [%d]", rc);
        return rc;
    }
    return 0;
}
