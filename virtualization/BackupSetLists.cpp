#include "virtualization/BackupSetLists.h"

#include "msg/Common.h"

namespace {

using VsBackupSet = VirtualServerBackupSet;
namespace D = EVGui::ESXAutoDiscoverFields;

template <class Record>
FkMessageBase emptyRecord() {
    return Record();
}

constexpr auto kESXSubClientList = &emptyRecord<EVGui::ESXSubClientList>;
constexpr auto kWildCardGuestHostSubclientList = &emptyRecord<EVGui::WildCardGuestHostSubclientList>;
constexpr auto kVMEntitySubclientAssociationList = &emptyRecord<EVGui::VMEntitySubclientAssociationList>;
constexpr FkField kESXEntries = EVGui::ESXSubClientListFields::entries;
constexpr FkField kWildCardEntries = EVGui::WildCardGuestHostSubclientListFields::entries;
constexpr FkField kVMEntries = EVGui::VMEntitySubclientAssociationListFields::entries;

}  // namespace

const std::vector<BackupSetDiscoveryList>& backupSetDiscoveryLists() {
    static const std::vector<BackupSetDiscoveryList> kLists = {
        {D::esxSubclients, kESXSubClientList, kESXEntries, &VsBackupSet::getESXAutoDiscoverSubClientsBlob,
         &VsBackupSet::setESXAutoDiscoverSubClientsBlob,
         "Empty ESX AutoDiscoverSubClientsBlob from DB for backupset[%lu]",
         "Error [%d] returned from unserialize of EVGui::ESXSubclient.",
         "Content of ESXSubClients Changed for Backupset[%lu]", 0x5300013f, 0x550001c1},
        {D::wildCardGuestHosts, kWildCardGuestHostSubclientList, kWildCardEntries,
         &VsBackupSet::getESXWildCardGuestHostsBlob, &VsBackupSet::setESXWildCardGuestHostsBlob,
         "Empty ESX WildCardGuestHostsBlob from DB for backupset[%lu]",
         "Error [%d] returned from unserialize of getESXWildCardGuestHostsBlob.",
         "Content of WildCardGuestHostSubClients Changed for Backupset[%lu]", 0x53000140, 0x550001c0},
        {D::resourcePools, kVMEntitySubclientAssociationList, kVMEntries, &VsBackupSet::getResourcePoolBlob,
         &VsBackupSet::setResourcePoolBlob, "Empty ESX ResourcePool from DB for backupset[%lu]",
         "Error [%d] returned from unserialize of getResourcePoolBlob.",
         "Content of Resource pool Changed for Backupset[%lu]", 0x53000140, 0x550001c0},
        {D::dataStores, kVMEntitySubclientAssociationList, kVMEntries, &VsBackupSet::getDataStoreBlob,
         &VsBackupSet::setDataStoreBlob, "Empty ESX DataStore from DB for backupset[%lu]",
         "Error [%d] returned from unserialize of getDataStoreBlob.",
         "Content of data store Changed for Backupset[%lu]", 0x53000140, 0x550001c0},
        {D::datacenters, kVMEntitySubclientAssociationList, kVMEntries, &VsBackupSet::getDataCenterBlob,
         &VsBackupSet::setDataCenterBlob, "Empty ESX DataCenter from DB for backupset[%lu]",
         "Error [%d] returned from unserialize of getDataCenterBlob.",
         "Content of datacenters Changed for Backupset[%lu]", 0x53000140, 0x550001c0},
        {D::clusters, kVMEntitySubclientAssociationList, kVMEntries, &VsBackupSet::getClusterBlob,
         &VsBackupSet::setClusterBlob, "Empty ESX Cluster from DB for backupset[%lu]",
         "Error [%d] returned from unserialize of getClusterBlob.", "Content of clusters Changed for Backupset[%lu]",
         0x53000140, 0x550001c0},
        {D::virtualApps, kVMEntitySubclientAssociationList, kVMEntries, &VsBackupSet::getVirtualAppBlob,
         &VsBackupSet::setVirtualAppBlob, "Empty Virtual APP from DB for backupset[%lu]",
         "Error [%d] returned from unserialize of getVirtualAppBlob.",
         "Content of virtual apps Changed for Backupset[%lu]", 0x53000140, 0x550001c0},
    };
    return kLists;
}

const std::vector<BackupSetGuestSystems>& backupSetGuestSystems() {
    namespace D = EVGui::ESXAutoDiscoverFields;
    namespace W = Common::WindowsPackagesFields;
    namespace U = Common::UnixPackagesFields;
    static const std::vector<BackupSetGuestSystems> kKinds = {
        {D::windowsPackages,
         &VsBackupSet::getWindowsOSBlob,
         &VsBackupSet::setWindowsOSBlob,
         "Error [%d] returned from unserialize of Common::WindowsPackages.",
         "Empty WindowsOSBlob from DB for backupset[%lu]",
         {{"Windows32", W::windows32}, {"WindowsX64", W::windowsX64}}},
        {D::unixPackages,
         &VsBackupSet::getUnixOSBlob,
         &VsBackupSet::setUnixOSBlob,
         "Error [%d] returned from unserialize of Common::UnixPackages.",
         "Empty UnixOSBlob from DB for backupset[%lu]",
         {{"Aix", U::aix},
          {"Darwin", U::darwin},
          {"FreeBSD", U::freeBsd},
          {"Irix", U::irix},
          {"Hp", U::hp},
          {"Linux", U::linux},
          {"Tru64", U::tru64},
          {"Solaris", U::solaris}}},
    };
    return kKinds;
}
