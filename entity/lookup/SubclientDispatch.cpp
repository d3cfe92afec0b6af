// The dispatch of the subclient lookup: application type to agent lookup.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/AppType.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientLookup.h"
#include "platform/entity/classes/EntityClasses.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace subclient_lookup {
namespace {

bool fileSystem(EntityLookupHandlers& manager, const SubclientBlock& block) {
    return manager.lookupFileSystemSubClients(block.info, block.halvornId, block.appType, block.identity,
                                              block.subclient) != 0;
}

// The subclient viewed as the agent's configuration; null, logged, when it is not one.
template <class Conf>
Conf* configuration(const SubclientBlock& block) {
    auto* conf = dynamic_cast<Conf*>(&block.subclient);
    if (!conf) EvDebug::Error(kTag, "%s", "Error creating Subclient object.");
    return conf;
}

bool virtualServer(EntityLookupHandlers& manager, const SubclientBlock& block) {
    auto* conf = configuration<VirtualServerSubclientConfiguration>(block);
    return conf && manager.lookupVirtualServerSubClients(block.info, block.halvornId, block.appType, block.identity,
                                                         *conf, false) != 0;
}

bool nas(EntityLookupHandlers& manager, const SubclientBlock& block) {
    auto* conf = configuration<NASFsSubclientConfiguration>(block);
    return conf && manager.lookupNASSubClients(block.info, block.halvornId, block.clientId, block.appType,
                                               block.identity, *conf) != 0;
}

bool granAd(EntityLookupHandlers& manager, const SubclientBlock& block) {
    return manager.lookupGranADSubClients(block.info, block.halvornId, block.appType, block.identity,
                                          block.subclient) != 0;
}

// The lookups that take no envelope: (Halvorn, type, identity, configuration).
template <class Conf, long (EntityLookupHandlers::*Lookup)(unsigned long, unsigned long, ApplicationId&, Conf&)>
bool withoutEnvelope(EntityLookupHandlers& manager, const SubclientBlock& block) {
    auto* conf = configuration<Conf>(block);
    return conf && (manager.*Lookup)(block.halvornId, block.appType, block.identity, *conf) != 0;
}

// The lookups that take (envelope, Halvorn, type, identity, configuration).
template <class Conf,
          long (EntityLookupHandlers::*Lookup)(MessageInfo* const, unsigned long, unsigned long, ApplicationId&, Conf&)>
bool withEnvelope(EntityLookupHandlers& manager, const SubclientBlock& block) {
    auto* conf = configuration<Conf>(block);
    return conf && (manager.*Lookup)(block.info, block.halvornId, block.appType, block.identity, *conf) != 0;
}

bool cloudConnector(EntityLookupHandlers& manager, const SubclientBlock& block) {
    return manager.lookupCloudConnectorSubClients(block.info, block.halvornId, block.appType, block.identity,
                                                  dynamic_cast<CloudAppsSubclient*>(&block.subclient)) != 0;
}

bool oracle(EntityLookupHandlers& manager, const SubclientBlock& block) {
    return manager.lookupOracleSubClients(block.info, block.halvornId, block.clientId, block.appType, block.instanceId,
                                          block.identity) != 0;
}

bool sapHana(EntityLookupHandlers& manager, const SubclientBlock& block) {
    return manager.lookupSAPHANASubClients(block.info, block.halvornId, block.clientId, block.appType, block.instanceId,
                                           block.identity) != 0;
}

bool db2(EntityLookupHandlers& manager, const SubclientBlock& block) {
    return manager.lookupDb2SubClients(block.info, block.halvornId, block.clientId, block.appType, block.instanceId,
                                       block.backupSetId, block.identity) != 0;
}

bool informix(EntityLookupHandlers& manager, const SubclientBlock& block) {
    return manager.lookupInformixSubClients(block.halvornId, block.clientId, block.appType, block.instanceId,
                                            block.identity) != 0;
}

bool sybaseIq(EntityLookupHandlers& manager, const SubclientBlock& block) {
    return manager.lookupSybaseIQSubClients(block.info, block.halvornId, block.clientId, block.appType,
                                            block.instanceId, block.identity) != 0;
}

bool sql61(EntityLookupHandlers& manager, const SubclientBlock& block) {
    return AgentsSqlserverHandlers::of(manager.app())
               .lookupSQL61SubClients(block.info, block.halvornId, block.clientId, block.appType, block.instanceId,
                                      block.backupSetId, block.identity) != 0;
}

bool sqlServer(EntityLookupHandlers& manager, const SubclientBlock& block) {
    return AgentsSqlserverHandlers::of(manager.app())
               .lookupSQLServerSubClients(block.info, block.halvornId, block.clientId, block.appType, block.instanceId,
                                          block.backupSetId, block.identity) != 0;
}

bool srm(EntityLookupHandlers& manager, const SubclientBlock& block) {
    return manager.lookupSRMSubClients(block.halvornId, block.clientId, block.appType, block.instanceId,
                                       block.backupSetId, block.identity) != 0;
}

enum Row { kFileSystemRow, kWindowsRow = 6 };

const AgentLookup kLookups[] = {
    {AppTypeSet::fileSystemLookup, "lookupFileSystemSubClients", true, fileSystem},
    {AppTypeSet::informixLookup, "lookupInformixSubClients", false, informix},
    {AppTypeSet::sqlServerLookup, "lookupSQLServerSubClients", false, sqlServer},
    {AppTypeSet::sybaseLookup, "lookupSybaseSubClients", true,
     withoutEnvelope<SybaseSubclient, &EntityLookupHandlers::lookupSybaseSubClients>},
    {AppTypeSet::notesLookup, "lookupNotesSubClients", true,
     withEnvelope<LotusNotesSubclient, &EntityLookupHandlers::lookupNotesSubClients>},
    {AppTypeSet::exchangeMbdbLookup, "lookupExchangeMBDBSubClients", true,
     withEnvelope<MsExchangeSubclient, &EntityLookupHandlers::lookupExchangeMBDBSubClients>},
    {AppTypeSet::windowsLookup, "lookupWindowsSubClients", true,
     withEnvelope<Win2KFsSubclientConfiguration, &EntityLookupHandlers::lookupWindowsSubClients>},
    {AppTypeSet::nasLookup, "lookupNASSubClients", true, nas},
    {AppTypeSet::oracleLookup, "lookupOracleSubClients", false, oracle},
    {AppTypeSet::sanVolLookup, "lookupSanVolSubClients", true,
     withoutEnvelope<SANVolWin2KSubclientConfiguration, &EntityLookupHandlers::lookupSanVolSubClients>},
    {AppTypeSet::proxyHostLookup, "lookupProxyHostSubClients", true,
     withoutEnvelope<ProxyHostSubclientConfiguration, &EntityLookupHandlers::lookupProxyHostSubClients>},
    {AppTypeSet::publicFolderLookup, "lookupExchangePublicFolderSubClients", true,
     withoutEnvelope<MsExchangeSubclient, &EntityLookupHandlers::lookupExchangePublicFolderSubClients>},
    {AppTypeSet::db2Lookup, "lookupDb2SubClients", false, db2},
    {AppTypeSet::unixProxyHostLookup, "lookupUnixProxyHostSubClients", true,
     withoutEnvelope<UnixProxyHostSubclientConfiguration, &EntityLookupHandlers::lookupUnixProxyHostSubClients>},
    {AppTypeSet::granAdLookup, "lookupGranADSubClients", true, granAd},
    {AppTypeSet::dataMigratorLookup, "lookupDataMigratorSubClients", true,
     withEnvelope<MsXchg2KMBoxDataMigratorSubclient, &EntityLookupHandlers::lookupDataMigratorSubClients>},
    {AppTypeSet::replicationLookup, "lookupReplicationSubClients", true,
     withEnvelope<ReplicationSubclientConfiguration, &EntityLookupHandlers::lookupReplicationSubClients>},
    {AppTypeSet::sanVolUnixLookup, "lookupSanVolUnixSubClients", true,
     withoutEnvelope<SANVolUnixSubclientConfiguration, &EntityLookupHandlers::lookupSanVolUnixSubClients>},
    {AppTypeSet::fsDataMigratorLookup, "lookupFSDataMigratorSubClients", true,
     withEnvelope<WinFSDataMigratorSubclientConfiguration, &EntityLookupHandlers::lookupFSDataMigratorSubClients>},
    {AppTypeSet::imageFsLookup, "lookupImageFSSubClients", true,
     withEnvelope<ImageWinFSSubclient, &EntityLookupHandlers::lookupImageFSSubClients>},
    {AppTypeSet::exchangeArchiverLookup, "lookupExchangeArchiverSubClients", true,
     withoutEnvelope<MsXchgArchiverSubclient, &EntityLookupHandlers::lookupExchangeArchiverSubClients>},
    {AppTypeSet::groupwiseLookup, "lookupNetwareGroupwiseSubClients", true,
     withoutEnvelope<GroupwiseSubclient, &EntityLookupHandlers::lookupNetwareGroupwiseSubClients>},
    {AppTypeSet::ntapDataMigratorLookup, "lookupNTAPDataMigratorSubClients", true,
     withEnvelope<NTAPDataMigratorSubclientConfiguration, &EntityLookupHandlers::lookupNTAPDataMigratorSubClients>},
    {AppTypeSet::sql61Lookup, "lookupSQL61SubClients", false, sql61},
    {AppTypeSet::spdmLookup, "lookupSPDMSubClients", true,
     withoutEnvelope<MsSharePointDMSubclient, &EntityLookupHandlers::lookupSPDMSubClients>},
    {AppTypeSet::lndmLookup, "lookupLNDMSubClients", true,
     withEnvelope<LotusNotesDMSubclient, &EntityLookupHandlers::lookupLNDMSubClients>},
    {AppTypeSet::mySqlLookup, "lookupMySqlSubClients", true,
     withoutEnvelope<MySqlSubclient, &EntityLookupHandlers::lookupMySqlSubClients>},
    {AppTypeSet::virtualServerLookup, "lookupVirtualServerSubClients", true, virtualServer},
    {AppTypeSet::postgreSqlLookup, "lookupPostgreSQLSubClients", true,
     withoutEnvelope<PostgreSQLSubclient, &EntityLookupHandlers::lookupPostgreSQLSubClients>},
    {AppTypeSet::sybaseIqLookup, "lookupSybaseIQSubClients", false, sybaseIq},
    {AppTypeSet::edcLookup, "lookupEDCSubClients", true,
     withEnvelope<EDCSubclient, &EntityLookupHandlers::lookupEDCSubClients>},
    {AppTypeSet::documentumLookup, "lookupDocumentumSubClients", true,
     withoutEnvelope<DocumentumSubclient, &EntityLookupHandlers::lookupDocumentumSubClients>},
    {AppTypeSet::cloudConnectorLookup, "lookupCloudConnectorSubClients", true, cloudConnector},
    {AppTypeSet::sapHanaLookup, "lookupSAPHANASubClients", false, sapHana},
    {AppTypeSet::srmLookup, "lookupSRMSubClients", false, srm},
};

// The types without agent items up to 607, as ranges.
const std::pair<unsigned long, unsigned long> kWithoutAgentItems[] = {
    {0, 0},     {2, 2},     {18, 18},   {20, 20},   {23, 23},   {26, 26},   {28, 28},  {30, 30},
    {39, 39},   {49, 49},   {72, 72},   {79, 79},   {84, 84},   {92, 92},   {94, 102}, {107, 107},
    {108, 123}, {129, 129}, {132, 133}, {136, 136}, {138, 599}, {603, 603},
};

constexpr unsigned long kHighestAgentType = 607;

}  // namespace

const AgentLookup* agentLookup(unsigned long appType) {
    auto row = std::find_if(std::begin(kLookups), std::end(kLookups),
                            [&](const AgentLookup& lookup) { return lookup.types(appType); });
    return row == std::end(kLookups) ? nullptr : row;
}

const AgentLookup* subclientPolicyLookup(unsigned long policyType) {
    return &kLookups[policyType == AppType::WindowsFileSystem ? kWindowsRow : kFileSystemRow];
}

const AgentLookup* agentLookupsBegin() { return std::begin(kLookups); }
const AgentLookup* agentLookupsEnd() { return std::end(kLookups); }

bool withoutAgentItems(unsigned long appType) {
    if (appType > kHighestAgentType) return appType != AppType::SubclientPolicy;
    return std::any_of(std::begin(kWithoutAgentItems), std::end(kWithoutAgentItems),
                       [&](const auto& range) { return range.first <= appType && appType <= range.second; });
}

}  // namespace subclient_lookup
