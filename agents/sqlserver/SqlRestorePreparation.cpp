// The restore browse modes that prepare a restore: the restore chain (3),
// the database's state on the destination (5), the file groups and files
// (6), the log marks (7) and the step restore list (8). Each adds its items to the begun reply; a failure
// sets the mode's failure text, and what was added before it stays.

#include "agents/sqlserver/SqlPageRecord.h"
#include "agents/sqlserver/SqlRestoreBrowse.h"
#include "catalogue/Item.h"
#include "framework/LegacyFrame.h"
#include "framework/LegacyItems.h"
#include "platform/entity/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/sqlagent/CSQLServerDll.h"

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
constexpr Item kVssFlag = Item::SqlInstanceFlags;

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

void addBackup(LegacyItems& items, Item id, const SQLBackupSetItem& backup) {
    const uint32_t numbers[3] = {backup.first, backup.second, backup.third};
    items.addBytes(id, numbers, sizeof numbers);
}

}  // namespace

std::string databaseNameOf(const std::string& record) {
    if (record.size() <= kNameOffset) return {};
    const char* name = record.data() + kNameOffset;
    return std::string(name, strnlen(name, std::min(kNameWidth, record.size() - kNameOffset)));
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
    browse.call.items().addRecord(Item::SqlDatabaseState, state, status);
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
