// Mode 1 of the restore browse: the databases of the instance backed up up
// to the browse time, one database record and an end item each, in the
// agent library's order. The server type picks the browse; on the database
// engine a request for part of the databases hides those that no live
// subclient protects any more.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlPageRecord.h"
#include "agents/sqlserver/SqlRestoreBrowse.h"
#include "catalogue/items/DoNotBackup.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/sqlagent/CSQLAnalysisServerDll.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <list>
#include <set>
#include <string>

namespace {

constexpr const char* kTag = "onMsgSQL61Browse";
constexpr const char* kListFailed = "Failed to get backuped database list.";
constexpr size_t kRecordSize = 1296, kNameOffset = 16, kNameWidth = 1024, kTextOffset = 1040, kTextWidth = 256;

enum class Engine { DatabaseEngine, Aws, Azure, Analysis, Other };

Engine engineOf(const std::string& serverType) {
    if (serverType == "DataBase Engine") return Engine::DatabaseEngine;
    if (serverType == "Aws DataBase Engine") return Engine::Aws;
    if (serverType == "Azure DataBase Engine" || serverType == "Azure Managed DataBase Engine") return Engine::Azure;
    if (serverType == "Analysis Services") return Engine::Analysis;
    return Engine::Other;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void addDatabase(LegacyItems& items, uint32_t first, uint32_t second, uint32_t third, const std::string& name,
                 const std::string& text) {
    SqlPageRecord record(kRecordSize);
    record.number(0, first)
        .number(4, second)
        .number(12, third)
        .text(kNameOffset, kNameWidth, name)
        .text(kTextOffset, kTextWidth, text);
    items.addBytes(Item::SqlDatabaseRecord, record.data(), record.size());
    items.addEnd(0);
}

void engineDatabases(SqlBrowseCall& browse, Engine engine) {
    const Sql61BrowseItems& r = browse.request;
    const unsigned long toTime = r.toTime != 0 ? static_cast<unsigned long>(r.toTime) : time(nullptr);
    std::list<SqlDbBkpData> databases;
    CSQLServerDll library;
    const auto n = [](int64_t value) { return static_cast<unsigned long>(value); };
    const bool withInformation = browseWithAdditionalInformation(engine != Engine::Azure);
    EvDebug::DebugLvl(kTag, 1, "Browsing the backed-up databases of instance [%d] with additional information: [%s].",
                      static_cast<int>(r.entity.instanceId), withInformation ? "yes" : "no");
    const bool listed =
        withInformation
            ? library.browseDbBackupDataAddInfo(toTime, n(r.fromTime), r.entity.instanceId, n(r.browseOption),
                                                n(r.copyPrecedence), n(r.includeSecondNumber), n(r.browseHalvornId),
                                                n(r.browseSecondNumber), n(r.browseLastNumber), databases)
            : library.browseDbBackupData(toTime, n(r.fromTime), r.entity.instanceId, n(r.browseOption),
                                         n(r.copyPrecedence), n(r.includeSecondNumber), n(r.browseHalvornId),
                                         n(r.browseSecondNumber), n(r.browseLastNumber), databases, L"");
    if (!listed) {
        EvDebug::Error(kTag, "Error : [%s]", library.lastError().c_str());
        EvDebug::Error(kTag, "Check browseDbBackupData() in SqlServerDll for errors");
        browse.failure = kListFailed;
        return;
    }
    std::set<std::string> protectedNames;
    if (r.allDatabases == 0 && engine == Engine::DatabaseEngine) {
        std::list<std::string> content;
        if (browse.manager.getSQLDatabaseListFromContent(r.entity, &browse.instance, content))
            protectedNames.insert(content.begin(), content.end());
        else
            EvDebug::Error(kTag,
                           "EvAppMgrSQL61(1689): -Debug-: Failed to get databse list from content, ClientId [%d] "
                           "InstanceId [%d].",
                           static_cast<int>(r.entity.clientId), static_cast<int>(r.entity.instanceId));
    }
    LegacyItems& items = browse.call.items();
    for (const SqlDbBkpData& database : databases) {
        if (!protectedNames.empty() && !protectedNames.count(lowerCase(database.databaseName))) {
            EvDebug::DebugLvl(kTag, 2, "Database [%s] is no longer part of subclient content, Instance [%d].",
                              database.databaseName.c_str(), static_cast<int>(r.entity.instanceId));
            continue;
        }
        addDatabase(items, static_cast<uint32_t>(database.databaseNumber),
                    r.includeSecondNumber != 0 ? static_cast<uint32_t>(database.backupTime) : 0,
                    static_cast<uint32_t>(database.backupRecord), database.databaseName, database.backupTimeText);
    }
}

void analysisDatabases(SqlBrowseCall& browse) {
    const Sql61BrowseItems& r = browse.request;
    const unsigned long toTime = r.toTime != 0 ? static_cast<unsigned long>(r.toTime) : time(nullptr);
    std::list<SqlAnalysisDbBkpData> databases;
    CSQLAnalysisServerDll library;
    if (!library.browseDbBackupData(toTime, r.entity.instanceId, static_cast<unsigned long>(r.browseOption),
                                    static_cast<unsigned long>(r.copyPrecedence), databases)) {
        EvDebug::Error(kTag, "Error : [%s]", library.lastError().c_str());
        EvDebug::Error(kTag, "Check browseDbBackupData() in CSqlAnalysisServerDll for errors");
        browse.failure = kListFailed;
        return;
    }
    for (const SqlAnalysisDbBkpData& database : databases)
        addDatabase(browse.call.items(), 0, 0, 0, database.databaseName, database.backupTimeText);
}

}  // namespace

bool browseWithAdditionalInformation(bool whenMissing) {
    std::string value;
    if (KZGlobalParam().getProperty("SQLNewBrowseAddInfo", value) != 0) return whenMissing;
    const size_t first = value.find_first_not_of(" \t\n\r");
    value = first == std::string::npos ? "" : value.substr(first, value.find_last_not_of(" \t\n\r") - first + 1);
    return std::atoi(value.c_str()) != 0;
}

void browseBackedUpDatabases(SqlBrowseCall& browse) {
    const Engine engine = engineOf(browse.serverType);
    if (engine == Engine::Analysis)
        analysisDatabases(browse);
    else if (engine != Engine::Other)
        engineDatabases(browse, engine);
}
