// Restore browse mode 4, the advanced restore options: the database files
// (or, for Analysis Services, the partitions) the chosen restore writes,
// from the backups of the restore chain, of the devices question or of the
// backups that hold the chosen files.

#include "Db/Cursor/sqlAnalysisGetDbDevices.h"
#include "Db/Cursor/sqlGetDbDevices.h"
#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlDeviceCatalogue.h"
#include "agents/sqlserver/SqlPageRecord.h"
#include "agents/sqlserver/SqlRestoreBrowse.h"
#include "catalogue/items/SqlServer.h"
#include "framework/LegacyFrame.h"
#include "framework/LegacyItems.h"
#include "msg/SQLjOV.h"
#include "platform/log/EvDebug.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <cstring>
#include <ctime>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "onMsgSQL61Browse";
constexpr const char* kFailure = "Failed to get Advance Restore options for Sql Restore.";
constexpr int kNoRow = 100;
constexpr size_t kWidth = 1024;
constexpr size_t kDeviceSize = 3088, kAnalysisDeviceSize = 5136;
constexpr size_t kGroupNameOffset = 8, kLogicalNameOffset = 1044;
// The chain's second number that marks a snapshot, and the devices answer's kind of one.
constexpr uint32_t kSnapshotSecond = 68;
constexpr int64_t kSnapshotKind = 2;

const char* const kEngines[] = {"DataBase Engine", "Azure DataBase Engine", "Aws DataBase Engine",
                                "Azure Managed DataBase Engine"};

bool isEngine(const std::string& type) {
    for (const char* engine : kEngines)
        if (type == engine) return true;
    return false;
}

// The text of a request record's field: up to its NUL or the field's end.
std::string fieldOf(const std::string& record, size_t offset) {
    if (record.size() <= offset) return {};
    const char* text = record.data() + offset;
    return std::string(text, strnlen(text, std::min(kWidth, record.size() - offset)));
}

void failed(SqlBrowseCall& browse, const char* logLine) {
    EvDebug::Error(kTag, "%s", logLine);
    browse.failure = kFailure;
}

class RestoreDevices {
public:
    explicit RestoreDevices(SqlBrowseCall& browse)
        : m_browse(browse), m_request(browse.request), m_items(browse.call.items()) {}

    void engine() {
        const unsigned long toTime = m_request.toTime != 0 ? static_cast<unsigned long>(m_request.toTime)
                                                           : static_cast<unsigned long>(time(nullptr));
        if (m_request.databases.empty()) return;
        if (m_request.fileGroups.empty() && !backupsOfDatabases(toTime)) return;
        std::vector<std::string> groups;
        for (const std::string& record : m_request.fileGroups) groups.push_back(fieldOf(record, kGroupNameOffset));
        std::vector<std::string> logicalNames, files;
        for (const std::string& record : m_request.files) logicalNames.push_back(fieldOf(record, kLogicalNameOffset));
        useFileBackups(m_backups,
                       backupsHoldingFiles(m_request.entity.instanceId, databaseNameOf(m_request.databases.front()),
                                           toTime, logicalNames, files, kTag),
                       kTag);
        devices(toTime, sqlNameLiterals(groups), sqlNameLiterals(files));
    }

    void analysis() {
        if (m_request.databases.empty()) return;
        std::vector<std::string> names;
        for (const std::string& record : m_request.databases) names.push_back(databaseNameOf(record));
        const std::string list = sqlNameLiterals(names);
        EvDebug::DebugLvl(kTag, 2, "InstanceID     : %d", static_cast<int>(m_request.entity.instanceId));
        EvDebug::DebugLvl(kTag, 2, "FinishTime     : %lu", static_cast<unsigned long>(m_request.toTime));
        EvDebug::DebugLvl(kTag, 2, "StartTime      : %lu", 0UL);
        EvDebug::DebugLvl(kTag, 2, "databaseList   : %s", list.c_str());
        SqlAnalysisGetDbDevices query(nullptr);
        query.setValues(static_cast<int>(m_request.entity.instanceId), static_cast<int>(m_request.toTime), 0, 0,
                        list.c_str());
        if (query.openCursor() != 0) return failed(m_browse, "SqlGetDbDevices openCursor() failed.");
        int fetched = 0;
        while ((fetched = query.fetchCursor()) == 0) {
            const SqlAnalysisGetDbDevices_t& row = *query.getDataPtr();
            SqlPageRecord record(kAnalysisDeviceSize);
            record.text(4, kWidth, row.cube_name)
                .text(1028, kWidth, row.measure_group)
                .text(2052, kWidth, row.partition)
                .text(3076, kWidth, row.original_location)
                .text(4100, kWidth, row.dbName);
            const uint64_t size = static_cast<uint64_t>(row.size);
            record.number(5128, static_cast<uint32_t>(size)).number(5132, static_cast<uint32_t>(size >> 32));
            m_items.addBytes(Item::SqlAnalysisRestoreDevice, record.data(), record.size());
        }
        query.closeCursor();
        if (fetched == kNoRow) {
            m_items.addEnd(0);
            return;
        }
        EvDebug::Error(kTag, "SqlAnalysisGetDbDevices fetchCursor() failed.");
        m_browse.failure = kFailure;
    }

private:
    // The backups of the chain (one database) or of the devices question
    // (several), each with its snapshot mark; false when the mode ends here.
    bool backupsOfDatabases(unsigned long toTime) {
        if (m_request.databases.size() == 1) {
            std::list<SQLBackupSetItem> chain;
            CSQLServerDll library;
            if (!library.getDatabaseChain(m_request.entity.instanceId, databaseNameOf(m_request.databases.front()),
                                          toTime, 0, 0, static_cast<unsigned long>(m_request.copyPrecedence), 0,
                                          chain)) {
                EvDebug::Error(kTag, "%s", library.lastError().c_str());
                return true;
            }
            for (const SQLBackupSetItem& backup : chain) {
                m_backups += std::to_string(backup.first) + ",";
                const bool snapshot =
                    backup.second == kSnapshotSecond && library.isSnapBackup(backup.first, backup.second);
                m_items.addInt(Item::SqlSnapshotBackup, snapshot ? 1 : 0);
            }
            return true;
        }
        SQLjOV::GetSQLDatabasesDevicesReq question;
        question.setint64(SQLjOV::GetSQLDatabasesDevicesReqFields::browseTime, static_cast<int32_t>(toTime));
        question.setint64(SQLjOV::GetSQLDatabasesDevicesReqFields::instance, m_request.entity.instanceId);
        question.setint64(SQLjOV::GetSQLDatabasesDevicesReqFields::copyPrecedence, m_request.copyPrecedence);
        question.setint64(SQLjOV::GetSQLDatabasesDevicesReqFields::option, 0);
        std::vector<SQLjOV::SQLDb> databases;
        for (const std::string& record : m_request.databases) {
            SQLjOV::SQLDb database;
            database.setstring(SQLjOV::SQLDbFields::name, databaseNameOf(record));
            databases.push_back(database);
        }
        question.getObjectAccessor<SQLjOV::Record116>(true, SQLjOV::GetSQLDatabasesDevicesReqFields::databases)
            ->setlistobject(SQLjOV::Record116Fields::list, databases);
        SQLjOV::GetSQLDatabasesDevicesRsp answer;
        std::string error;
        if (!m_browse.manager.GetSQLDatabasesDevicesInfo(question, answer, error)) {
            EvDebug::Error(kTag, "%s", error.c_str());
            return false;
        }
        if (auto* sets = answer.getlistobject<SQLjOV::SQLBackupSetItem>(
                SQLjOV::GetSQLDatabasesDevicesRspFields::backupSets, false))
            for (const SQLjOV::SQLBackupSetItem& set : *sets) {
                m_backups += std::to_string(set.getint64(SQLjOV::SQLBackupSetItemFields::backupSet)) + ",";
                m_items.addInt(Item::SqlSnapshotBackup,
                               set.getint64(SQLjOV::SQLBackupSetItemFields::kind) == kSnapshotKind ? 1 : 0);
            }
        return true;
    }

    void devices(unsigned long toTime, const std::string& groups, const std::string& files) {
        const DeviceWalk walk = forEachDistinctDevice(
            m_request.entity.instanceId, toTime, groups, files, m_backups, kTag, [&](const SqlGetDbDevices_t& row) {
                SqlPageRecord record(kDeviceSize);
                record.number(0, static_cast<uint32_t>(row.dbId))
                    .number(8, static_cast<uint32_t>(row.pageSize))
                    .number(12, static_cast<uint32_t>(static_cast<uint64_t>(row.pageSize) >> 32))
                    .text(16, kWidth, row.physicalName)
                    .text(1040, kWidth, row.logicalName)
                    .text(2064, kWidth, row.dbName);
                m_items.addBytes(Item::SqlRestoreDevice, record.data(), record.size());
            });
        if (walk == DeviceWalk::Done) {
            m_items.addEnd(0);
            return;
        }
        failed(m_browse, walk == DeviceWalk::NotOpened ? "SqlGetDbDevices openCursor() failed."
                                                       : "SqlGetDbDevices fetchCursor() failed.");
    }

    SqlBrowseCall& m_browse;
    const Sql61BrowseItems& m_request;
    LegacyItems& m_items;
    std::string m_backups;
};

}  // namespace

void browseRestoreDevices(SqlBrowseCall& browse) {
    RestoreDevices devices(browse);
    if (isEngine(browse.serverType))
        devices.engine();
    else if (browse.serverType == "SQLAnalysis Services")
        devices.analysis();
}
