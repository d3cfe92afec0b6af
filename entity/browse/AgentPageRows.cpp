// The page table: one row per agent family, with the application types it
// serves, its member and its blocks in order. The dispatcher reads it
// through a dense table of the types 0 to 652.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/AppType.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"

#include <vector>

namespace {

using S = PageStep;

// The folder class that declares a member.
template <class>
struct DeclaringFolder;
template <class Folder, class... Arguments>
struct DeclaringFolder<long (Folder::*)(Arguments...)> {
    using type = Folder;
};

// The member of a row, with or without the request, on the part of the handler object that declares it.
template <auto Member>
long plain(EntityBrowseHandlers& manager, MessageInfo*, unsigned long halvorn, unsigned long client,
           unsigned long type) {
    return (DeclaringFolder<decltype(Member)>::type::of(manager.app()).*Member)(halvorn, client, type);
}

template <auto Member>
long withRequest(EntityBrowseHandlers& manager, MessageInfo* request, unsigned long halvorn, unsigned long client,
                 unsigned long type) {
    return (DeclaringFolder<decltype(Member)>::type::of(manager.app()).*Member)(request, halvorn, client, type);
}

constexpr std::array<PageStep, 4> kFileSystem{S::FileSystemCommon, S::Versions, S::PathSyntax, S::OwnItems};
constexpr std::array<PageStep, 4> kDatabase{S::DatabaseCommon, S::Versions, S::CaseSensitivity, S::OwnItems};
constexpr std::array<PageStep, 4> kVersionsAndOwn{S::Versions, S::OwnItems};
constexpr std::array<PageStep, 4> kFileSystemLikeAndOwn{S::FileSystemCommon, S::Versions, S::OwnItems};
constexpr std::array<PageStep, 4> kDatabaseLikeAndOwn{S::DatabaseCommon, S::Versions, S::OwnItems};

// In the order of AgentFamily.
const AgentPageRow kRows[] = {
    {AgentFamily::Win2K, AppTypeSet::win2KAgents, plain<&EntityBrowseHandlers::lookupWin2KProperties>, kFileSystem},
    {AgentFamily::WinDotNet32, AppTypeSet::winDotNet32Agents, plain<&EntityBrowseHandlers::lookupWinDotNet32Properties>,
     kFileSystem},
    {AgentFamily::WinDotNet64, AppTypeSet::winDotNet64Agents, plain<&EntityBrowseHandlers::lookupWinDotNet64Properties>,
     kFileSystem},
    {AgentFamily::WinXP32, AppTypeSet::winXp32Agents, plain<&EntityBrowseHandlers::lookupWinXP32Properties>,
     kFileSystem},
    {AgentFamily::WinXP64, AppTypeSet::winXp64Agents, plain<&EntityBrowseHandlers::lookupWinXP64Properties>,
     kFileSystem},
    {AgentFamily::ProxyHost, AppTypeSet::proxyHostAgents, plain<&EntityBrowseHandlers::lookupProxyHostProperties>,
     kFileSystem},
    {AgentFamily::SanVol, AppTypeSet::sanVolumeAgents, plain<&EntityBrowseHandlers::lookupSanVolProperties>,
     kFileSystem},
    {AgentFamily::SanVolUnix, AppTypeSet::sanVolumeUnixAgents, plain<&EntityBrowseHandlers::lookupSanVolUnixProperties>,
     kFileSystem},
    {AgentFamily::UnixProxyHost, AppTypeSet::unixProxyHostAgents,
     plain<&EntityBrowseHandlers::lookupUnixProxyHostProperties>, kFileSystem},
    {AgentFamily::Linux, AppTypeSet::linuxAgents, plain<&EntityBrowseHandlers::lookupLINUXProperties>, kFileSystem},
    {AgentFamily::Apple, AppTypeSet::appleAgents, plain<&EntityBrowseHandlers::lookupAppleProperties>, kFileSystem},
    {AgentFamily::Sgi, AppTypeSet::sgiAgents, plain<&EntityBrowseHandlers::lookupSGIProperties>, kFileSystem},
    {AgentFamily::Solaris, AppTypeSet::solarisAgents, plain<&EntityBrowseHandlers::lookupSolarisProperties>,
     kFileSystem},
    {AgentFamily::HpUx, AppTypeSet::hpUxAgents, plain<&EntityBrowseHandlers::lookupHPUXProperties>, kFileSystem},
    {AgentFamily::Aix, AppTypeSet::aixAgents, plain<&EntityBrowseHandlers::lookupAIXProperties>, kFileSystem},
    {AgentFamily::UnixTru64, AppTypeSet::tru64Agents, plain<&EntityBrowseHandlers::lookupUNIXTru64Properties>,
     kFileSystem},
    {AgentFamily::RecoveryDirector,
     AppTypeSet::recoveryDirectorAgents,
     plain<&EntityBrowseHandlers::lookupRecoveryDirectorProperties>,
     {S::Versions}},
    // NAS seals its credential between the version items and its own items
    // and sends no case sensitivity; NetWare and NDS end with the path syntax.
    {AgentFamily::Nas,
     AppTypeSet::nasAgents,
     withRequest<&EntityBrowseHandlers::lookupNasProperties>,
     {S::FileSystemCommon, S::Versions, S::OwnItems, S::OrderAndDelimiter}},
    {AgentFamily::NetwareFS,
     AppTypeSet::netwareAgents,
     withRequest<&EntityBrowseHandlers::lookupNetwareFSProperties>,
     {S::FileSystemCommon, S::Versions, S::OwnItems, S::PathSyntax}},
    {AgentFamily::Nds,
     AppTypeSet::ndsAgents,
     withRequest<&EntityBrowseHandlers::lookupNDSProperties>,
     {S::FileSystemCommon, S::Versions, S::OwnItems, S::PathSyntax}},
    {AgentFamily::NetAppDataMigrator, AppTypeSet::netAppDataMigratorAgents,
     withRequest<&EntityBrowseHandlers::lookupNTAPDMProperties>, kFileSystem},
    {AgentFamily::FsDataMigrator, AppTypeSet::fsDataMigratorAgents,
     withRequest<&EntityBrowseHandlers::lookupFSDataMigratorProperties>, kFileSystem},
    {AgentFamily::UnixDataMigrator, AppTypeSet::unixDataMigratorAgents,
     plain<&EntityBrowseHandlers::lookupUNIXDataMigratorProperties>, kFileSystem},
    {AgentFamily::NetwareDataMigrator, AppTypeSet::netwareDataMigratorAgents,
     withRequest<&EntityBrowseHandlers::lookupNetwareDataMigratorProperties>, kFileSystem},
    {AgentFamily::DataClassification, AppTypeSet::dataClassificationAgents,
     withRequest<&EntityBrowseHandlers::lookupDataClassificationProperties>, kFileSystem},
    {AgentFamily::Replication, AppTypeSet::replicationAgents,
     withRequest<&EntityBrowseHandlers::lookupReplicationProperties>, kFileSystem},
    {AgentFamily::Informix, AppTypeSet::informixAgents, plain<&EntityBrowseHandlers::lookupInformixProperties>,
     kDatabase},
    {AgentFamily::Sap, AppTypeSet::sapAgents, plain<&EntityBrowseHandlers::lookupSAPProperties>, kDatabase},
    {AgentFamily::SqlBackTrack, nullptr, withRequest<&EntityBrowseHandlers::lookupSQLBackTrackOBSIProperties>,
     kDatabase},
    {AgentFamily::Db2, AppTypeSet::db2Agents, plain<&EntityBrowseHandlers::lookupDb2Properties>, kDatabase},
    {AgentFamily::Oracle, AppTypeSet::oracleAgents, plain<&EntityBrowseHandlers::lookupOracle8Properties>, kDatabase},
    {AgentFamily::Srm, AppTypeSet::srmAgents, plain<&EntityBrowseHandlers::lookupSRMProperties>, kVersionsAndOwn},
    {AgentFamily::VirtualServer, AppTypeSet::virtualServerAgents,
     plain<&EntityBrowseHandlers::lookupVirtualServerProperties>, kVersionsAndOwn},
    {AgentFamily::Documentum, AppTypeSet::documentumAgents, plain<&EntityBrowseHandlers::lookupDocumentumProperties>,
     kVersionsAndOwn},
    {AgentFamily::ExchangeMailbox, AppTypeSet::exchangeMailboxAgents,
     withRequest<&EntityBrowseHandlers::lookupExchangeMBProperties>, kFileSystemLikeAndOwn},
    {AgentFamily::ExchangeArchiver, AppTypeSet::exchangeArchiverAgents,
     withRequest<&EntityBrowseHandlers::lookupExchangeArchiverProperties>, kFileSystemLikeAndOwn},
    {AgentFamily::ExchangeDataMigrator, AppTypeSet::exchangeDataMigratorAgents,
     withRequest<&EntityBrowseHandlers::lookupDataMigratorProperties>, kFileSystemLikeAndOwn},
    {AgentFamily::ExchangePublicFolder, AppTypeSet::exchangePublicFolderAgents,
     withRequest<&EntityBrowseHandlers::lookupExchangePublicFolderProperties>, kFileSystemLikeAndOwn},
    {AgentFamily::ExchangeDatabase, AppTypeSet::exchangeDbPageAgents,
     withRequest<&EntityBrowseHandlers::lookupExchangeDBProperties>, kDatabaseLikeAndOwn},
    {AgentFamily::Brimlow, AppTypeSet::brimlowAgents,
     withRequest<&EntityBrowseHandlers::lookupBrimlowForExchangeProperties>, kDatabaseLikeAndOwn},
    {AgentFamily::SharePointDatabase, AppTypeSet::sharePointDatabaseAgents,
     withRequest<&EntityBrowseHandlers::lookupSharePointDBProperties>, kDatabaseLikeAndOwn},
    {AgentFamily::SharePointDocument, AppTypeSet::sharePointDocAgents,
     withRequest<&EntityBrowseHandlers::lookupSharepointDocProperties>, kFileSystemLikeAndOwn},
    // No common items.
    {AgentFamily::FileReplication, AppTypeSet::fileReplicationAgents,
     withRequest<&EntityBrowseHandlers::lookupFileReplicationProperties>, kVersionsAndOwn},
    {AgentFamily::FileSystem,
     AppTypeSet::fileSystemPageAgents,
     plain<&EntityBrowseHandlers::lookupFileSystemProperties>,
     {S::FileSystemCommon, S::Versions, S::PathSyntax}},
    {AgentFamily::ImageWinFs, AppTypeSet::imageWinFsAgents, plain<&EntityBrowseHandlers::lookupImageWinFSProperties>,
     kFileSystem},
    {AgentFamily::ImageUnixFs, AppTypeSet::imageUnixFsAgents, plain<&EntityBrowseHandlers::lookupImageUNIXFSProperties>,
     kFileSystem},
    {AgentFamily::LotusNotesDoc,
     AppTypeSet::lotusNotesDocAgents,
     plain<&EntityBrowseHandlers::lookupLotusNotesDocProperties>,
     {S::FileSystemCommon, S::Versions, S::CaseSensitivity, S::OwnItems}},
    {AgentFamily::LotusNotesDb,
     AppTypeSet::lotusNotesDbAgents,
     plain<&EntityBrowseHandlers::lookupLotusNotesDbProperties>,
     {S::FileSystemCommon, S::Versions, S::CaseSensitivity}},
    {AgentFamily::GranAd, AppTypeSet::granAdAgents, withRequest<&EntityBrowseHandlers::lookupGranADProperties>,
     kFileSystem},
    {AgentFamily::Groupwise, AppTypeSet::groupwiseAgents,
     withRequest<&EntityBrowseHandlers::lookupNetwareGroupwiseProperties>, kDatabaseLikeAndOwn},
    {AgentFamily::Sybase,
     AppTypeSet::sybaseAgents,
     plain<&EntityBrowseHandlers::lookupSybaseProperties>,
     {S::DatabaseCommon, S::Versions}},
    {AgentFamily::MySql,
     AppTypeSet::mySqlAgents,
     plain<&EntityBrowseHandlers::lookupMySqlProperties>,
     {S::DatabaseCommon, S::Versions}},
    {AgentFamily::SqlServer, AppTypeSet::sqlServerType81Agents,
     withRequest<&AgentsSqlserverHandlers::lookupSQL61Properties>, kDatabaseLikeAndOwn},
    {AgentFamily::SqlServerOlder, AppTypeSet::sqlServerLookup,
     plain<&AgentsSqlserverHandlers::lookupSQLServerProperties>, kDatabaseLikeAndOwn},
    {AgentFamily::VersionNumberOnly, AppTypeSet::versionNumberOnly, nullptr, {S::VersionNumber}},
};

constexpr unsigned long kHighestType = 652;

const std::vector<const AgentPageRow*>& denseTable() {
    static const std::vector<const AgentPageRow*> table = [] {
        std::vector<const AgentPageRow*> rows(kHighestType + 1, nullptr);
        for (const AgentPageRow& row : kRows)
            for (unsigned long type = 0; row.serves && type <= kHighestType; ++type)
                if (row.serves(type)) rows[type] = &row;
        return rows;
    }();
    return table;
}

}  // namespace

const AgentPageRow* agentPageFor(unsigned long appType) {
    return appType <= kHighestType ? denseTable()[appType] : nullptr;
}

const AgentPageRow& agentPageRow(AgentFamily family) { return kRows[static_cast<size_t>(family)]; }
