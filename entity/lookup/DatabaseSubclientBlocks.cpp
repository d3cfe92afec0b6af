#include "entity/lookup/DatabaseSubclientBlocks.h"

#include "catalogue/items/SubclientLookup.h"
#include "platform/entity/AppGroupDef.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/media/ArchiveManagerCS.h"
#include "platform/log/LogWriter.h"

#include <cstdarg>
#include <cstdio>

namespace database_lookup {

using namespace subclient_lookup;

void sendOwnStoragePolicy(LegacyItems& items, ApplicationId& identity, unsigned long firstNamed) {
    unsigned long policy = 0;
    identity.getDataArchiveGroup(policy);
    std::string name = "Not Assigned";
    if (policy >= firstNamed && policy != 0) {
        GetAgroupInfoArgs_t args;
        args.archGroupId = static_cast<int64_t>(policy);
        GetAgroupInfoRet_t result;
        if (ArchiveManagerCS().getArchGroupInfoWithoutMM(&args, &result) == 0) name = result.name;
    }
    items.addRecord(Item::DataStoragePolicy, static_cast<uint32_t>(policy), name);
}

void sendDatabaseCommands(LegacyItems& items, Subclient& subclient) {
    // Each command is read into an empty text, so a failed read never repeats the one before.
    std::string text;
    subclient.getPreCommand(KZ_PRECOMMAND_BACKUP, text);
    items.addRecord(Item::PreBackupCommand, 1, text);
    text.clear();
    subclient.getPostCommand(KZ_POSTCOMMAND_BACKUP, text);
    items.addRecord(Item::PostBackupCommand, 1, text);
    text.clear();
    if (subclient.getPreCommand(KZ_PRECOMMAND_SNAP, text) == 0 && !text.empty())
        items.addRecord(Item::PreSnapCommand, 1, text);
    text.clear();
    if (subclient.getPostCommand(KZ_POSTCOMMAND_SNAP, text) == 0 && !text.empty())
        items.addRecord(Item::PostSnapCommand, 1, text);
}

std::string eligibleProxyGroup(unsigned long clientId) {
    unsigned long osId = 0;
    std::string name, release, type;
    int family = 0;
    if (int rc = ClientApplicationList::getSimOSType(clientId, osId, name, release, type, family)) {
        EvDebug::Error(kTag,
                       "Failed to retrieve OSType for client[%lu]. Error[%d]. Hence passing appTypeGroup[0] for "
                       "eligible proxy clients.",
                       clientId, rc);
        return "0";
    }
    switch (family) {
    case ClientApplicationList::kWindowsFamily: return std::to_string(AppTypes::APPGRP_WindowsFileSystemJOV_OBJ);
    case ClientApplicationList::kUnixFamily: return std::to_string(AppTypes::APPGRP_UnixFileSystem_OBJ);
    case ClientApplicationList::kNetwareFamily: return std::to_string(AppTypes::APPGRP_NetwareFileSystem_OBJ);
    default:
        EvDebug::DebugLvl(kTag, 1, "Got unknown OS Family type[%d] for client[%lu].", family, clientId);
        return "0";
    }
}

uint64_t databaseFlagRows(const EntityLookupHandlers& manager, Subclient& subclient, FlagColumn column) {
    constexpr unsigned kAll = OracleColumn | Db2Column | InformixColumn | SybaseColumn | MySqlColumn | PostgreSqlColumn;
    constexpr unsigned kMiningColumns = SybaseColumn | MySqlColumn | PostgreSqlColumn;
    const struct {
        FlagRowOf<Subclient> row;
        unsigned columns;
    } rows[] = {
        {{0x1000000000000, &Subclient::isUseMultipleStreamsWithinDriveForSnapBkup}, OracleColumn | PostgreSqlColumn},
        {{0x80000, &Subclient::isUseMultipleStreamsWithinDrive}, OracleColumn},
        {{0x100000000000000, &Subclient::isMineSnapShotFromDB}, kMiningColumns},
        {{0x80000000000000, &Subclient::isMiningSubclient}, kAll},
        {{0x200000000000000, &Subclient::isProxyClientForMining}, kMiningColumns},
        {{0x2000000000000, &Subclient::isAllowVssForSnapbackup}, kAll & ~InformixColumn},
        {{0x8000000000000000, &Subclient::getBackupOnlyArchivingFiles}, kMiningColumns},
    };
    uint64_t word = policyAndPrePostRows(manager, subclient);
    if (column & (OracleColumn | Db2Column)) word |= failOverFlagRows(subclient);
    for (const auto& entry : rows)
        if ((entry.columns & column) && flagOn(subclient, entry.row.get)) word |= entry.row.value;
    return word;
}

void writerLine(const char* tag, const char* format, ...) {
    if (!g_ptrLogWriter || g_ptrLogWriter->getCurrentLevel() <= 6) return;
    va_list args;
    va_start(args, format);
    char line[2048];
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    g_ptrLogWriter->writeMessage(7, tag, "%s", line);
}

}  // namespace database_lookup
