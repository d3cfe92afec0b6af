// The page table: one row per agent family, with the application types it
// serves, its member and its blocks in order. The dispatcher reads it
// through a dense table of the types 0 to 652.

#include "catalogue/AppType.h"
#include "entity/browse/AgentPage.h"
#include "framework/EvAppMgr.h"

#include <vector>

namespace {

using S = PageStep;

// The member of a row, with or without the request.
template <long (EvAppMgr::*Member)(unsigned long, unsigned long, unsigned long)>
long plain(EvAppMgr& manager, MessageInfo*, unsigned long halvorn, unsigned long client, unsigned long type) {
    return (manager.*Member)(halvorn, client, type);
}

template <long (EvAppMgr::*Member)(MessageInfo*, unsigned long, unsigned long, unsigned long)>
long withRequest(EvAppMgr& manager, MessageInfo* request, unsigned long halvorn, unsigned long client,
                 unsigned long type) {
    return (manager.*Member)(request, halvorn, client, type);
}

constexpr std::array<PageStep, 4> kFileSystem{S::FileSystemCommon, S::Versions, S::PathSyntax, S::OwnItems};
constexpr std::array<PageStep, 4> kDatabase{S::DatabaseCommon, S::Versions, S::CaseSensitivity, S::OwnItems};
constexpr std::array<PageStep, 4> kVersionsAndOwn{S::Versions, S::OwnItems};
constexpr std::array<PageStep, 4> kFileSystemLikeAndOwn{S::FileSystemCommon, S::Versions, S::OwnItems};
constexpr std::array<PageStep, 4> kDatabaseLikeAndOwn{S::DatabaseCommon, S::Versions, S::OwnItems};

// In the order of AgentFamily.
const AgentPageRow kRows[] = {
    {AgentFamily::Win2K, AppTypeSet::win2KAgents, plain<&EvAppMgr::lookupWin2KProperties>, kFileSystem},
    {AgentFamily::WinDotNet32, AppTypeSet::winDotNet32Agents, plain<&EvAppMgr::lookupWinDotNet32Properties>,
     kFileSystem},
    {AgentFamily::WinDotNet64, AppTypeSet::winDotNet64Agents, plain<&EvAppMgr::lookupWinDotNet64Properties>,
     kFileSystem},
    {AgentFamily::WinXP32, AppTypeSet::winXp32Agents, plain<&EvAppMgr::lookupWinXP32Properties>, kFileSystem},
    {AgentFamily::WinXP64, AppTypeSet::winXp64Agents, plain<&EvAppMgr::lookupWinXP64Properties>, kFileSystem},
    {AgentFamily::ProxyHost, AppTypeSet::proxyHostAgents, plain<&EvAppMgr::lookupProxyHostProperties>, kFileSystem},
    {AgentFamily::SanVol, AppTypeSet::sanVolumeAgents, plain<&EvAppMgr::lookupSanVolProperties>, kFileSystem},
    {AgentFamily::SanVolUnix, AppTypeSet::sanVolumeUnixAgents, plain<&EvAppMgr::lookupSanVolUnixProperties>,
     kFileSystem},
    {AgentFamily::UnixProxyHost, AppTypeSet::unixProxyHostAgents, plain<&EvAppMgr::lookupUnixProxyHostProperties>,
     kFileSystem},
    {AgentFamily::Linux, AppTypeSet::linuxAgents, plain<&EvAppMgr::lookupLINUXProperties>, kFileSystem},
    {AgentFamily::Apple, AppTypeSet::appleAgents, plain<&EvAppMgr::lookupAppleProperties>, kFileSystem},
    {AgentFamily::Sgi, AppTypeSet::sgiAgents, plain<&EvAppMgr::lookupSGIProperties>, kFileSystem},
    {AgentFamily::Solaris, AppTypeSet::solarisAgents, plain<&EvAppMgr::lookupSolarisProperties>, kFileSystem},
    {AgentFamily::HpUx, AppTypeSet::hpUxAgents, plain<&EvAppMgr::lookupHPUXProperties>, kFileSystem},
    {AgentFamily::Aix, AppTypeSet::aixAgents, plain<&EvAppMgr::lookupAIXProperties>, kFileSystem},
    {AgentFamily::UnixTru64, AppTypeSet::tru64Agents, plain<&EvAppMgr::lookupUNIXTru64Properties>, kFileSystem},
    {AgentFamily::RecoveryDirector,
     AppTypeSet::recoveryDirectorAgents,
     plain<&EvAppMgr::lookupRecoveryDirectorProperties>,
     {S::Versions}},
    // NAS seals its credential between the version items and its own items
    // and sends no case sensitivity; NetWare and NDS end with the path syntax.
    {AgentFamily::Nas,
     AppTypeSet::nasAgents,
     withRequest<&EvAppMgr::lookupNasProperties>,
     {S::FileSystemCommon, S::Versions, S::OwnItems, S::OrderAndDelimiter}},
    {AgentFamily::NetwareFS,
     AppTypeSet::netwareAgents,
     withRequest<&EvAppMgr::lookupNetwareFSProperties>,
     {S::FileSystemCommon, S::Versions, S::OwnItems, S::PathSyntax}},
    {AgentFamily::Nds,
     AppTypeSet::ndsAgents,
     withRequest<&EvAppMgr::lookupNDSProperties>,
     {S::FileSystemCommon, S::Versions, S::OwnItems, S::PathSyntax}},
    {AgentFamily::NetAppDataMigrator, AppTypeSet::netAppDataMigratorAgents,
     withRequest<&EvAppMgr::lookupNTAPDMProperties>, kFileSystem},
    {AgentFamily::FsDataMigrator, AppTypeSet::fsDataMigratorAgents,
     withRequest<&EvAppMgr::lookupFSDataMigratorProperties>, kFileSystem},
    {AgentFamily::UnixDataMigrator, AppTypeSet::unixDataMigratorAgents,
     plain<&EvAppMgr::lookupUNIXDataMigratorProperties>, kFileSystem},
    {AgentFamily::NetwareDataMigrator, AppTypeSet::netwareDataMigratorAgents,
     withRequest<&EvAppMgr::lookupNetwareDataMigratorProperties>, kFileSystem},
    {AgentFamily::DataClassification, AppTypeSet::dataClassificationAgents,
     withRequest<&EvAppMgr::lookupDataClassificationProperties>, kFileSystem},
    {AgentFamily::Replication, AppTypeSet::replicationAgents, withRequest<&EvAppMgr::lookupReplicationProperties>,
     kFileSystem},
    {AgentFamily::Informix, AppTypeSet::informixAgents, plain<&EvAppMgr::lookupInformixProperties>, kDatabase},
    {AgentFamily::Sap, AppTypeSet::sapAgents, plain<&EvAppMgr::lookupSAPProperties>, kDatabase},
    {AgentFamily::SqlBackTrack, nullptr, withRequest<&EvAppMgr::lookupSQLBackTrackOBSIProperties>, kDatabase},
    {AgentFamily::Db2, AppTypeSet::db2Agents, plain<&EvAppMgr::lookupDb2Properties>, kDatabase},
    {AgentFamily::Oracle, AppTypeSet::oracleAgents, plain<&EvAppMgr::lookupOracle8Properties>, kDatabase},
    {AgentFamily::Srm, AppTypeSet::srmAgents, plain<&EvAppMgr::lookupSRMProperties>, kVersionsAndOwn},
    {AgentFamily::VirtualServer, AppTypeSet::virtualServerAgents, plain<&EvAppMgr::lookupVirtualServerProperties>,
     kVersionsAndOwn},
    {AgentFamily::Documentum, AppTypeSet::documentumAgents, plain<&EvAppMgr::lookupDocumentumProperties>,
     kVersionsAndOwn},
    {AgentFamily::ExchangeMailbox, AppTypeSet::exchangeMailboxAgents,
     withRequest<&EvAppMgr::lookupExchangeMBProperties>, kFileSystemLikeAndOwn},
    {AgentFamily::ExchangeArchiver, AppTypeSet::exchangeArchiverAgents,
     withRequest<&EvAppMgr::lookupExchangeArchiverProperties>, kFileSystemLikeAndOwn},
    {AgentFamily::ExchangeDataMigrator, AppTypeSet::exchangeDataMigratorAgents,
     withRequest<&EvAppMgr::lookupDataMigratorProperties>, kFileSystemLikeAndOwn},
    {AgentFamily::ExchangePublicFolder, AppTypeSet::exchangePublicFolderAgents,
     withRequest<&EvAppMgr::lookupExchangePublicFolderProperties>, kFileSystemLikeAndOwn},
    {AgentFamily::ExchangeDatabase, AppTypeSet::exchangeDbPageAgents,
     withRequest<&EvAppMgr::lookupExchangeDBProperties>, kDatabaseLikeAndOwn},
    {AgentFamily::Brimlow, AppTypeSet::brimlowAgents, withRequest<&EvAppMgr::lookupBrimlowForExchangeProperties>,
     kDatabaseLikeAndOwn},
    {AgentFamily::SharePointDatabase, AppTypeSet::sharePointDatabaseAgents,
     withRequest<&EvAppMgr::lookupSharePointDBProperties>, kDatabaseLikeAndOwn},
    {AgentFamily::SharePointDocument, AppTypeSet::sharePointDocAgents,
     withRequest<&EvAppMgr::lookupSharepointDocProperties>, kFileSystemLikeAndOwn},
    // No common items.
    {AgentFamily::FileReplication, AppTypeSet::fileReplicationAgents,
     withRequest<&EvAppMgr::lookupFileReplicationProperties>, kVersionsAndOwn},
    {AgentFamily::FileSystem,
     AppTypeSet::fileSystemPageAgents,
     plain<&EvAppMgr::lookupFileSystemProperties>,
     {S::FileSystemCommon, S::Versions, S::PathSyntax}},
    {AgentFamily::ImageWinFs, AppTypeSet::imageWinFsAgents, plain<&EvAppMgr::lookupImageWinFSProperties>, kFileSystem},
    {AgentFamily::ImageUnixFs, AppTypeSet::imageUnixFsAgents, plain<&EvAppMgr::lookupImageUNIXFSProperties>,
     kFileSystem},
    {AgentFamily::LotusNotesDoc,
     AppTypeSet::lotusNotesDocAgents,
     plain<&EvAppMgr::lookupLotusNotesDocProperties>,
     {S::FileSystemCommon, S::Versions, S::CaseSensitivity, S::OwnItems}},
    {AgentFamily::LotusNotesDb,
     AppTypeSet::lotusNotesDbAgents,
     plain<&EvAppMgr::lookupLotusNotesDbProperties>,
     {S::FileSystemCommon, S::Versions, S::CaseSensitivity}},
    {AgentFamily::GranAd, AppTypeSet::granAdAgents, withRequest<&EvAppMgr::lookupGranADProperties>, kFileSystem},
    {AgentFamily::Groupwise, AppTypeSet::groupwiseAgents, withRequest<&EvAppMgr::lookupNetwareGroupwiseProperties>,
     kDatabaseLikeAndOwn},
    {AgentFamily::Sybase,
     AppTypeSet::sybaseAgents,
     plain<&EvAppMgr::lookupSybaseProperties>,
     {S::DatabaseCommon, S::Versions}},
    {AgentFamily::MySql,
     AppTypeSet::mySqlAgents,
     plain<&EvAppMgr::lookupMySqlProperties>,
     {S::DatabaseCommon, S::Versions}},
    {AgentFamily::SqlServer, AppTypeSet::sqlServerType81Agents, withRequest<&EvAppMgr::lookupSQL61Properties>,
     kDatabaseLikeAndOwn},
    {AgentFamily::SqlServerOlder, AppTypeSet::sqlServerLookup, plain<&EvAppMgr::lookupSQLServerProperties>,
     kDatabaseLikeAndOwn},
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
