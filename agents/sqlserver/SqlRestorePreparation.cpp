// The restore browse modes that prepare a restore: the destination
// instances (2), the restore chain (3),
// the database's state on the destination (5), the file groups and files
// (6), the log marks (7) and the step restore list (8). Each adds its items to the begun reply; a failure
// sets the mode's failure text, and what was added before it stays.

#include "Db/Proc/AppGetSqlInstances.h"
#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlPageRecord.h"
#include "agents/sqlserver/SqlRestoreBrowse.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SqlServer.h"
#include "framework/LegacyFrame.h"
#include "framework/LegacyItems.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_DataBase.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <list>
#include <string>

namespace {

constexpr const char* kTag = "onMsgSQL61Browse";
constexpr size_t kNameOffset = 16, kNameWidth = 1024;
constexpr size_t kFileGroupRecordSize = 1288, kFileGroupNameOffset = 8;
constexpr size_t kFileRecordSize = 2324, kFileFirstTextOffset = 20, kFileSecondTextOffset = 1044;
// 6500 in this reply: 1 when the chain's backup is a snapshot.
constexpr ItemId kVssFlag = Item::SqlInstanceFlags;

unsigned long now() { return static_cast<unsigned long>(time(nullptr)); }

void failed(SqlBrowseCall& browse, const char* logLine, const char* failure) {
    EvDebug::Error(kTag, "%s", logLine);
    browse.failure = failure;
}

// The entity and a database came; otherwise the mode fails with `failure`.
bool entityAndDatabase(SqlBrowseCall& browse, const char* failure) {
    if (browse.request.entityReceived && browse.request.lastDatabaseReceived) return true;
    failed(browse, "APPID_ITEM OR SQL_DATABASE_ITEM not received.", failure);
    return false;
}

// Modes 5 and 8 name the destination instance by item 2011.
bool destinationNamed(SqlBrowseCall& browse, const char* failure) {
    if (browse.request.destinationInstanceReceived) return true;
    failed(browse, "The destination instance item was not received.", failure);
    return false;
}

void addBackup(LegacyItems& items, ItemId id, const SQLBackupSetItem& backup) {
    const uint32_t numbers[3] = {backup.first, backup.second, backup.third};
    items.addBytes(id, numbers, sizeof numbers);
}

bool onlyDots(const std::string& version) { return version.find_first_not_of('.') == std::string::npos; }

int majorOf(const std::string& version) { return std::atoi(version.substr(0, version.find('.')).c_str()); }

bool isAzure(const char* type) {
    return strcasecmp(type, "Azure DataBase Engine") == 0 || strcasecmp(type, "Azure Managed DataBase Engine") == 0;
}

}  // namespace

std::string databaseNameOf(const std::string& record) {
    if (record.size() <= kNameOffset) return {};
    const char* name = record.data() + kNameOffset;
    return std::string(name, strnlen(name, std::min(kNameWidth, record.size() - kNameOffset)));
}

void browseDestinations(SqlBrowseCall& browse) {
    constexpr const char* kFailure = "Failed to get sql servers.";
    const Sql61BrowseItems& r = browse.request;
    if (!r.restoreFlagsReceived) return failed(browse, "SQL_SYSTEM_DB_FLAG_ITEM not received.", kFailure);
    std::string version, serverType, name;
    const bool versionRead = browse.instance.getSQLVersion(version) == 0;
    if (browse.instance.getServerType(serverType) != 0)
        return failed(browse,
                      "Failed to get the source server type. Check instanceprop table for sql source server type.",
                      "Failed to get the source server type.");
    if (!versionRead)
        return failed(browse,
                      "Failed to get the source instance version. Check instanceprop table for sql instance version.",
                      "Failed to get the source instance version.");
    if (onlyDots(version))
        return failed(browse, "Sql version is not in the format <major>.<minor>.<build>",
                      "Failed to get the source instance version.");
    if (browse.instance.getInstanceName(name) != 0)
        return failed(browse, "Failed to get the source instance Name. Check instanceName table..",
                      "Failed to get the source instance Name");
    const int sourceMajor = majorOf(version);
    const bool hostsServerDatabase = strcasecmp(name.c_str(), KZPI_DataBase().getInstance().c_str()) == 0;
    AppGetSqlInstances instances(nullptr);
    instances.setValues(static_cast<int>(browse.call.userId()), 0, -1, serverType.c_str(), 0);
    if (instances.openCursor() != 0) return failed(browse, "SqlGetInstances openCursor failed.", kFailure);
    AppIdItem source = r.entity;
    LegacyItems& items = browse.call.items();
    int fetched = 0;
    while ((fetched = instances.fetchCursor()) == 0) {
        const AppGetSqlInstances_t& row = *instances.getDataPtr();
        EvDebug::DebugLvl(kTag, 1, "EvAppMgrSQL61(2327): -Debug-: InstanceName:[%s], Version:[%s]", row.instanceName,
                          row.instanceVersion);
        if (onlyDots(row.instanceVersion)) {
            EvDebug::DebugLvl(kTag, 1,
                              "Sql version for instance(%s) returned from the cursor is not in the format "
                              "<major>.<minor>.<build>",
                              row.instanceName);
            continue;
        }
        if (!browse.manager.displayDestinationSQLServers(static_cast<int>(r.restoreFlags), 1, 2, sourceMajor,
                                                         majorOf(row.instanceVersion), row.instanceId, source,
                                                         hostsServerDatabase, isAzure(row.sqlInstanceType)))
            continue;
        const std::string instanceName = row.instanceName;
        std::string record(8 + instanceName.size(), '\0');
        const uint32_t numbers[2] = {static_cast<uint32_t>(row.clientId), static_cast<uint32_t>(row.instanceId)};
        std::memcpy(record.data(), numbers, sizeof numbers);
        record.replace(8, instanceName.size(), instanceName);
        items.addBytes(Item::DestinationInstance, record.data(), record.size());
    }
    instances.closeCursor();
    if (fetched != 100) {
        EvDebug::Error(kTag, "EvAppMgrSQL61(2352): -Error-: SqlGetInstances fetchCursor() failed.");
        browse.failure = kFailure;
        return;
    }
    items.addEnd(0);
}

void browseRestoreChain(SqlBrowseCall& browse) {
    constexpr const char* kFailure = "Failed to get database chain for sql restore.";
    if (!entityAndDatabase(browse, kFailure)) return;
    const Sql61BrowseItems& r = browse.request;
    const unsigned long toTime = r.toTime != 0 ? static_cast<unsigned long>(r.toTime) : now();
    std::list<SQLBackupSetItem> chain;
    CSQLServerDll library;
    if (!library.getDatabaseChain(r.entity.instanceId, databaseNameOf(r.lastDatabase), toTime, 0, 0,
                                  static_cast<unsigned long>(r.copyPrecedence), r.chainStart, chain))
        return failed(browse, "getDatabaseChain() in SqlServerDll failed.", kFailure);
    LegacyItems& items = browse.call.items();
    for (const SQLBackupSetItem& backup : chain) {
        addBackup(items, Item::SqlChainBackup, backup);
        items.addInt(kVssFlag, library.isVSSBackup(backup.first, backup.second) ? 1 : 0);
    }
    items.addEnd(0);
}

void browseStepRestore(SqlBrowseCall& browse) {
    constexpr const char* kFailure = "Failed to get step restore list for sql restore.";
    if (!entityAndDatabase(browse, kFailure) || !destinationNamed(browse, kFailure)) return;
    const Sql61BrowseItems& r = browse.request;
    std::list<SQLBackupSetItem> steps;
    CSQLServerDll library;
    if (!library.getStepRestoreList(static_cast<unsigned long>(r.destinationClientId), r.entity.instanceId,
                                    r.destinationInstanceId, r.destinationInstanceName, databaseNameOf(r.lastDatabase),
                                    static_cast<unsigned long>(r.toTime), steps)) {
        EvDebug::Error(kTag, "%s", library.lastError().c_str());
        return failed(browse, "getStepRestoreList() in SqlServerDll failed.", kFailure);
    }
    LegacyItems& items = browse.call.items();
    for (const SQLBackupSetItem& backup : steps) addBackup(items, Item::SqlStepRestoreBackup, backup);
    items.addEnd(0);
}

void browseDatabaseState(SqlBrowseCall& browse) {
    constexpr const char* kFailure = "Failed to get database status.";
    std::string sourceName;
    if (browse.instance.getInstanceName(sourceName) != 0)
        return failed(browse, "getInstanceName() in Instance failed.", kFailure);
    if (!entityAndDatabase(browse, kFailure) || !destinationNamed(browse, kFailure)) return;
    const Sql61BrowseItems& r = browse.request;
    uint32_t state = 0;
    std::string status;
    CSQLServerDll library;
    if (!library.getDatabaseState(static_cast<unsigned long>(r.destinationClientId), r.destinationInstanceId,
                                  r.destinationInstanceName, databaseNameOf(r.lastDatabase), state, status)) {
        EvDebug::Error(kTag, "%s", library.lastError().c_str());
        return failed(browse, "getDatabaseState() in SqlServerDll failed.", "Unable to get the Database Status");
    }
    EvDebug::DebugLvl(kTag, 1, "##### Remote db status string [%s]", status.c_str());
    browse.call.items().addRecord(Item::DatabaseState, state, status);
    browse.call.items().addEnd(0);
}

void browseLogMarks(SqlBrowseCall& browse) {
    const Sql61BrowseItems& r = browse.request;
    const unsigned long toTime = r.toTime != 0 ? static_cast<unsigned long>(r.toTime) : now();
    std::string version;
    if (browse.instance.getSQLVersion(version) != 0 || version.find_first_not_of('.') == std::string::npos) {
        EvDebug::Error(kTag, "Sql version is not in the format <major>.<minor>.<build>");
        browse.failure = "Failed to get the source instance version.";
        return;
    }
    if (std::atoi(version.substr(0, version.find('.')).c_str()) == 7) {
        EvDebug::DebugLvl(kTag, 1, "Transaction Marks not supported on sql 7.0.");
        return;
    }
    std::list<LogMarkInfo_t> marks;
    CSQLServerDll library;
    for (const std::string& record : r.databases)
        if (!library.getLogMarksForDatabaseRestore(r.entity.instanceId, databaseNameOf(record),
                                                   static_cast<unsigned long>(r.copyPrecedence), toTime, 0, marks)) {
            failed(browse, "getLogMarksForDatabaseRestore() in SqlServerDll failed",
                   "Failed to get the log marks for the database restore.");
            break;
        }
    for (const LogMarkInfo_t& mark : marks)
        browse.call.items().addRecord(Item::SqlLogMark, static_cast<uint32_t>(mark.markNumber), mark.markName);
}

void browseFileGroups(SqlBrowseCall& browse) {
    constexpr const char* kFailure = "Failed to get backuped database list.";
    const Sql61BrowseItems& r = browse.request;
    if (r.databases.empty()) return failed(browse, "SQL_DATABASE_ITEM not received.", kFailure);
    std::list<SqlFileGroup> groups;
    CSQLServerDll library;
    if (!library.getFFGBackups(r.entity.instanceId, databaseNameOf(r.databases.front()),
                               static_cast<unsigned long>(r.toTime), static_cast<unsigned long>(r.copyPrecedence),
                               groups, false)) {
        EvDebug::Error(kTag, "%s", library.lastError().c_str());
        return failed(browse, "Check getFFGBackups() in SqlServerDll for errors", kFailure);
    }
    LegacyItems& items = browse.call.items();
    for (const SqlFileGroup& group : groups) {
        SqlPageRecord record(kFileGroupRecordSize);
        record.text(kFileGroupNameOffset, kNameWidth, group.fileGroupName);
        items.addBytes(Item::SqlPageFileGroup, record.data(), record.size());
        for (const SqlDbFile& file : group.files) {
            SqlPageRecord fileRecord(kFileRecordSize);
            for (size_t i = 0; i < 4; ++i) fileRecord.number(i * 4, static_cast<uint32_t>(file.values[i]));
            fileRecord.text(kFileFirstTextOffset, kNameWidth, file.physicalName)
                .text(kFileSecondTextOffset, kNameWidth, file.logicalName);
            items.addBytes(Item::SqlPageFile, fileRecord.data(), fileRecord.size());
        }
        items.addEnd(0);
    }
}
