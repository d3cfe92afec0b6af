// The device list of the XML restore options: the files of the databases
// to restore as the backups of the restore recorded them, one device per
// physical file and per logical name of a database.

#include "Db/Cursor/sqlGetDbDevices.h"
#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlDeviceCatalogue.h"
#include "catalogue/messages/AgentsSqlserver.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/SQLjOV.h"
#include "platform/base/CYulError.h"
#include "platform/log/EvDebug.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <strings.h>

#include <ctime>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::getDevicesItems";
constexpr const char* kQueryFailed = "Failed to get Advance Restore options for Sql Restore.";
constexpr uint32_t kInvalidInput = 13;

bool isEngine(const std::string& type) {
    return type == "DataBase Engine" || type == "Azure DataBase Engine" || type == "Aws DataBase Engine" ||
           type == "Azure Managed DataBase Engine";
}

std::string nameOf(const App::SQLDatabaseInfo& database) {
    return database.getstring(App::SQLDatabaseInfoFields::databaseName);
}

// "11,12," of the backups that restore the databases when no file groups
// are chosen; false with `error` when the devices question failed.
bool backupsOfDatabases(AgentsSqlserverHandlers& manager, const std::vector<App::SQLDatabaseInfo>& databases,
                        int32_t instanceId, unsigned long toTime, std::string& backups, std::string& error) {
    if (databases.size() == 1) {
        std::list<SQLBackupSetItem> chain;
        CSQLServerDll library;
        if (library.getDatabaseChain(static_cast<unsigned long>(instanceId), nameOf(databases.front()), toTime, 0, 0, 0,
                                     0, chain))
            for (const SQLBackupSetItem& backup : chain) backups += std::to_string(backup.first) + ",";
        else
            EvDebug::Error(kTag, "%s", library.lastError().c_str());
        return true;
    }
    namespace Q = SQLjOV::GetSQLDatabasesDevicesReqFields;
    SQLjOV::GetSQLDatabasesDevicesReq question;
    question.setint64(Q::browseTime, static_cast<int32_t>(toTime));
    question.setint64(Q::instance, instanceId);
    question.setint64(Q::copyPrecedence, 0);
    question.setint64(Q::option, 0);
    std::vector<SQLjOV::SQLDb> names;
    for (const App::SQLDatabaseInfo& database : databases) {
        SQLjOV::SQLDb name;
        name.setstring(SQLjOV::SQLDbFields::name, nameOf(database));
        names.push_back(name);
    }
    question.getObjectAccessor<SQLjOV::Record116>(true, Q::databases)
        ->setlistobject(SQLjOV::Record116Fields::list, names);
    SQLjOV::GetSQLDatabasesDevicesRsp answer;
    if (!manager.GetSQLDatabasesDevicesInfo(question, answer, error)) return false;
    if (auto* sets =
            answer.getlistobject<SQLjOV::SQLBackupSetItem>(SQLjOV::GetSQLDatabasesDevicesRspFields::backupSets, false))
        for (const SQLjOV::SQLBackupSetItem& set : *sets)
            backups += std::to_string(set.getint64(SQLjOV::SQLBackupSetItemFields::backupSet)) + ",";
    return true;
}

}  // namespace

std::string AgentsSqlserverHandlers::getDevicesItems(const std::string& serverType, uint64_t browseTime,
                                                     const std::vector<App::SQLDatabaseInfo>& databases,
                                                     const std::vector<App::SQLFileGroupInfo>& fileGroups,
                                                     int32_t instanceId, const std::vector<App::SQLFileInfo>& files,
                                                     std::vector<Api::SQLDbDevicesItem>& devices) {
    if (!isEngine(serverType)) return "SQLANALYSIS_DB_DEVICES_ITEM not supported";
    const unsigned long toTime = browseTime != 0 ? static_cast<unsigned long>(browseTime) : time(nullptr);
    if (databases.empty()) return "Error. database list is empty";
    std::string backups, error;
    if (fileGroups.empty() && !backupsOfDatabases(*this, databases, instanceId, toTime, backups, error)) return error;
    std::vector<std::string> groupNames, logicalNames, asked;
    for (const App::SQLFileGroupInfo& group : fileGroups)
        groupNames.push_back(group.getstring(App::SQLFileGroupInfoFields::fileGroupName));
    for (const App::SQLFileInfo& file : files)
        logicalNames.push_back(file.getstring(App::SQLFileInfoFields::logicalName));
    const unsigned long instance = static_cast<unsigned long>(instanceId);
    useFileBackups(backups, backupsHoldingFiles(instance, nameOf(databases.front()), toTime, logicalNames, asked, kTag),
                   kTag);
    CSQLServerDll library;
    const bool aws = strcasecmp(serverType.c_str(), "Aws DataBase Engine") == 0;
    const DeviceWalk walk =
        forEachDistinctDevice(instance, toTime, sqlNameLiterals(groupNames), sqlNameLiterals(asked), backups, kTag,
                              [&](const SqlGetDbDevices_t& row) {
                                  namespace D = Api::SQLDbDevicesItemFields;
                                  Api::SQLDbDevicesItem device;
                                  auto* database = device.getObjectAccessor<App::SQLDatabaseInfo>(true, D::database);
                                  database->setint64(App::SQLDatabaseInfoFields::databaseId,
                                                     aws ? library.getSqlNameId(row.dbName, 1) : row.dbId);
                                  database->setstring(App::SQLDatabaseInfoFields::databaseName, row.dbName);
                                  device.setint64(D::kind, 0);
                                  device.setint64(D::pageSize, row.pageSize);
                                  device.setstring(D::physicalName, row.physicalName);
                                  device.setstring(D::logicalName, row.logicalName);
                                  devices.push_back(device);
                              });
    return walk == DeviceWalk::Done ? std::string() : kQueryFailed;
}

CYulError AgentsSqlserverHandlers::PopulateDeviceList(Api::GetSQLRestoreOptionsRequest& request,
                                                      const std::string& serverType,
                                                      std::vector<Api::SQLDbDevicesItem>& devices) {
    namespace R = Api::GetSQLRestoreOptionsRequestFields;
    if (serverType.empty())
        return CYulError(kInvalidInput, FXCodeLocation(__FILE__, __func__, __LINE__), "Invalid engine type found.");
    const int64_t instanceId = request.getint64(R::sourceInstanceId);
    if (instanceId == 0)
        return CYulError(kInvalidInput, FXCodeLocation(__FILE__, __func__, __LINE__),
                         "Invalid source instance information.");
    std::vector<App::SQLDatabaseInfo> databases;
    if (auto* listed = request.getlistobject<App::SQLDatabaseInfo>(R::databases, false)) databases = *listed;
    const std::string error = getDevicesItems(serverType, static_cast<uint64_t>(request.getint64(R::browseTime)),
                                              databases, {}, static_cast<int32_t>(instanceId), {}, devices);
    if (devices.empty() || !error.empty()) {
        char text[2048];
        snprintf(text, sizeof text, "Failed to get database files details with error [%s].", error.c_str());
        return CYulError(devices.empty() ? Msg::NoDataToRestore : Msg::DatabaseFilesNotRead,
                         FXCodeLocation(__FILE__, __func__, __LINE__), text);
    }
    return CYulError::Success();
}
