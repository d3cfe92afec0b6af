#include "platform/entity/classes/ArchiveManagerOQ.h"

#include "Db/Tbl/archGroup.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "platform/entity/classes/ComponentPropertyStore.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kClientGroupComponent = 8, kNumberKind = 7;

const char* const kTag = "ArchiveManagerOQ";

int run(DBtran* tran, const char* sql, const std::vector<DbValue>& params) {
    std::string error;
    long status = dbExecute(tran, sql, params, &error);
    if (status) EvDebug::Error(kTag, "%s", error.c_str());
    return static_cast<int>(status);
}

}  // namespace

int ArchiveManagerOQ::getArchFileByTime(const GetAfileByTimeArgsOQ_t& args, GetAfileByTimeRetOQ_t& result, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    const std::string order = args.ints[0] == 1 ? "DESC" : "ASC";
    if (long status = dbQuery(static_cast<DBtran*>(tran),
                              "SELECT F.id, F.halvornId, F.appId, F.jobId, F.cTime, F.archGroupId FROM archFile F "
                              "WHERE F.appId = ?1 AND F.fileType = ?2 AND (?3 = 0 OR F.jobId = ?3) AND (?4 = 0 OR "
                              "F.cTime <= ?4) AND EXISTS (SELECT 1 FROM archFileCopy C WHERE C.archFileId = F.id AND "
                              "C.halvornId = F.halvornId AND C.isValid > 0 AND C.flags & 256 = 0 AND (?5 = -1 OR "
                              "C.archCopyId = ?5)) ORDER BY F.cTime " +
                                  order + ", F.id " + order + " LIMIT 1",
                              {args.appId, args.fileType, args.jobId, args.time, args.copyId}, &rows, &error)) {
        EvDebug::Error(kTag, "%s", error.c_str());
        return static_cast<int>(status);
    }
    if (rows.empty()) return kNoArchiveFile;
    const DbRow& row = rows.front();
    result.archiveFile = {row[0].asInt64(), row[1].asInt64(), row[2].asInt64(), row[3].asInt64(), row[4].asInt64()};
    result.archGroupId = row[5].asInt64();
    return 0;
}

int ArchiveManagerOQ::deleteArchStuffForAppId(unsigned long appId, DBtran* tran) {
    std::vector<DbRow> mounted;
    std::string error;
    if (long status =
            dbQuery(tran, "SELECT mountPath FROM archSnapMount WHERE appId = ?1", {appId}, &mounted, &error)) {
        EvDebug::Error(kTag, "%s", error.c_str());
        return static_cast<int>(status);
    }
    if (!mounted.empty()) {
        EvDebug::Error(kTag, "Application [%lu] has [%zu] snapshots mounted, first at [%s]", appId, mounted.size(),
                       mounted.front()[0].asText().c_str());
        return kSnapshotsMounted;
    }
    std::vector<DbRow> kept;
    if (long status = dbQuery(tran,
                              "SELECT MAX(C.flags & ?2 <> 0), MAX(G.flags & ?3 <> 0) FROM archFile F JOIN archFileCopy "
                              "FC ON FC.archFileId = F.id AND FC.halvornId = F.halvornId AND FC.isValid > 0 AND "
                              "FC.flags & 256 = 0 JOIN archGroupCopy C ON C.id = FC.archCopyId LEFT JOIN archGroup G "
                              "ON G.id = C.archGroupId WHERE F.appId = ?1",
                              {appId, kWormCopyFlag, kAgingDisabledFlag}, &kept, &error)) {
        EvDebug::Error(kTag, "%s", error.c_str());
        return static_cast<int>(status);
    }
    if (!kept.empty() && kept.front()[0].asInt64() != 0) {
        EvDebug::Error(kTag, "Application [%lu] has valid data on WORM storage", appId);
        return kValidDataOnWorm;
    }
    if (!kept.empty() && kept.front()[1].asInt64() != 0) {
        EvDebug::Error(kTag, "Application [%lu] has valid data on a storage policy without data aging", appId);
        return kDataAgingDisabled;
    }
    if (int status = run(tran,
                         "DELETE FROM archFileCopy WHERE EXISTS (SELECT 1 FROM archFile F WHERE F.appId = ?1 "
                         "AND F.id = archFileCopy.archFileId AND F.halvornId = archFileCopy.halvornId)",
                         {appId}))
        return status;
    return run(tran, "DELETE FROM archFile WHERE appId = ?1", {appId});
}

int ArchiveManagerOQ::deleteOnlineContentIndexByApp(unsigned long cloudId, int halvornId, unsigned long appId,
                                                    DBtran* tran) {
    return run(tran, "DELETE FROM archOnlineContentIndex WHERE cloudId = ?1 AND halvornId = ?2 AND appId = ?3",
               {cloudId, halvornId, appId});
}

int ArchiveManagerOQ::deleteFlaIndexByApp(int halvornId, unsigned long appId, DBtran* tran) {
    return run(tran, "INSERT INTO archFlaAgeingRequest (halvornId, appId, requested) VALUES (?1, ?2, ?3)",
               {halvornId, appId, static_cast<long long>(std::time(nullptr))}) == 0
               ? 0
               : kAgeingNotSubmitted;
}

int ArchiveManagerOQ::renameArchPipeLine(unsigned long clientId, const std::string& oldHostName,
                                         const std::string& newHostName, DBtran* tran) {
    return run(tran, "UPDATE archPipeLine SET hostName = ?3 WHERE clientId = ?1 AND hostName = ?2",
               {clientId, oldHostName, newHostName});
}

int ArchiveManagerOQ::getArchConfig(unsigned long appId, GetArchConfigRet_t& config, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    long rc = dbQuery(static_cast<DBtran*>(tran),
                      "SELECT compressionLocation, value, networkThrottle FROM APP_ArchConfig WHERE appId = ?1",
                      {static_cast<long long>(appId)}, &rows, &error);
    if (rc != 0) return static_cast<int>(rc);
    if (!rows.empty()) {
        config.compressionLocation = rows[0][0].asInt64();
        config.value = rows[0][1].asInt64();
        config.networkThrottle = rows[0][2].asInt64();
    }
    return 0;
}

int ArchiveManagerOQ::getArchConfigs(unsigned long appType, unsigned long backupSetId, unsigned long subclientId,
                                     std::map<unsigned long, GetArchConfigRet_t>& configs, void* tran) {
    std::string error;
    return static_cast<int>(dbEachRow(
        static_cast<DBtran*>(tran),
        "SELECT appId, compressionLocation, value, networkThrottle FROM APP_ArchConfig WHERE appId IN (SELECT id "
        "FROM APP_Application WHERE appTypeId = ?1 AND backupSet = ?2 AND (?3 = 0 OR id = ?3))",
        {static_cast<long long>(appType), static_cast<long long>(backupSetId), static_cast<long long>(subclientId)},
        [&](const DbResult& row) {
            GetArchConfigRet_t& config = configs[static_cast<unsigned long>(row.int64At(0))];
            config.compressionLocation = row.int64At(1);
            config.value = row.int64At(2);
            config.networkThrottle = row.int64At(3);
        },
        &error));
}

int ArchiveManagerOQ::createArchConfig(CreateArchConfigArgs_t* args, CreateArchConfigRet_t*) {
    return run(
        args->tran,
        "INSERT INTO APP_ArchConfig (appId, compressionLocation, value, networkThrottle) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (appId) DO UPDATE SET compressionLocation = excluded.compressionLocation, "
        "value = excluded.value, networkThrottle = excluded.networkThrottle",
        {static_cast<long long>(args->appId), args->compressionLocation, args->value, args->networkThrottle});
}

int ArchiveManagerOQ::getAnalyticsPolicy(int& policy, DBtran* tran) {
    constexpr int kNotSet = 100;
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(tran,
                          "SELECT CAST(value AS INTEGER) FROM QZGlobalParam WHERE name = 'Analytics Storage Policy' "
                          "COLLATE NOCASE ORDER BY id LIMIT 1",
                          {}, &rows, &error)) {
        EvDebug::Error(kTag, "%s", error.c_str());
        return static_cast<int>(rc);
    }
    if (rows.empty()) return kNotSet;
    policy = static_cast<int>(rows[0][0].asInt64());
    return 0;
}

int ArchiveManagerOQ::getArchGroupListByCloudId(const GetArchGroupListByCloudIdArgs_t& args,
                                                GetArchGroupListByCloudIdRet_t& result, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(static_cast<DBtran*>(tran),
                          "SELECT archGroupId FROM archGroupContentIndexCloud WHERE cloudId = ?1 ORDER BY archGroupId",
                          {static_cast<long long>(args.cloudId)}, &rows, &error)) {
        EvDebug::Error(kTag, "%s", error.c_str());
        return static_cast<int>(rc);
    }
    result.storagePolicyIds.clear();
    for (const DbRow& row : rows) result.storagePolicyIds.push_back(static_cast<int32_t>(row[0].asInt64()));
    return 0;
}

int ArchiveManagerOQ::getProperties(unsigned long archGroupId, ArchGroup_t& policy, void* tran) {
    ArchGroup table(static_cast<DBtran*>(tran));
    table.setWhere("id = %lu", archGroupId);
    int status = getOneRow(&table, false, -1, 0);
    if (status != 0) return status;
    // The row moves into `policy`, its heap text with it.
    ArchGroup_t* row = table.getDataPtr();
    delete[] policy.description;
    std::memcpy(static_cast<void*>(&policy), row, sizeof policy);
    row->description = nullptr;
    return 0;
}

int ArchiveManagerOQ::getStoragePolicyForClientGroup(unsigned long clientGroupId, int, int, int& policyId, void* tran) {
    ComponentPropertyValue value;
    std::string error;
    const int rc = readComponentProperty(ClientGroupSettingProperty::kRegionStoragePolicy, kClientGroupComponent,
                                         clientGroupId, value, error, tran);
    if (rc == kEntityNotFound) {
        policyId = 0;
        return 0;
    }
    if (rc == 0) policyId = static_cast<int>(value.intValue);
    return rc;
}

int ArchiveManagerOQ::configureStoreagePolicyForClientGroup(unsigned long clientGroupId, int policyId, void* tran, int,
                                                            int) {
    unsigned long rowId = 0;
    std::string error;
    return writeComponentProperty(rowId, ClientGroupSettingProperty::kRegionStoragePolicy, kClientGroupComponent,
                                  clientGroupId, kNumberKind, {static_cast<unsigned long>(policyId), 0, ""}, error,
                                  tran);
}

int ArchiveManagerOQ::getDB2BackupList(const GetDB2BackupListArgs_t& args, std::list<DB2BackupListEl_t>& images) {
    images.clear();
    std::vector<DbRow> rows;
    std::string error;
    const auto id = [](uint64_t value) { return static_cast<long long>(value); };
    if (long status =
            dbQuery(nullptr,
                    "SELECT imageText, first, second, third, fourth, fifth, sixth FROM AMDb2BackupImage "
                    "WHERE clientId = ?1 AND appType = ?2 AND instanceId = ?3 AND backupSetId = ?4 "
                    "ORDER BY id",
                    {id(args.clientId), id(args.appType), id(args.instanceId), id(args.backupSetId)}, &rows, &error)) {
        EvDebug::Error(kTag, "%s", error.c_str());
        return static_cast<int>(status);
    }
    for (const DbRow& row : rows) {
        DB2BackupListEl_t image;
        std::snprintf(image.text, sizeof image.text, "%s", row[0].asText().c_str());
        uint64_t* const numbers[] = {&image.first,  &image.second, &image.third,
                                     &image.fourth, &image.fifth,  &image.sixth};
        for (size_t i = 0; i < 6; ++i) *numbers[i] = static_cast<uint64_t>(row[i + 1].asInt64());
        images.push_back(image);
    }
    return 0;
}

int ArchiveManagerOQ::getIncludeAgedDataOption() {
    int value = 0;
    return KZGlobalParam().get("Include Aged Data", value) == 0 ? value : 0;
}
