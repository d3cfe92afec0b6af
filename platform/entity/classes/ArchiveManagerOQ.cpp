#include "platform/entity/classes/ArchiveManagerOQ.h"

#include "Db/Tbl/archGroup.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbConnection.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "platform/entity/classes/ComponentPropertyStore.h"
#include "platform/entity/rows/ArchiveRows.h"
#include "platform/entity/rows/SubclientListRows.h"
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

// The status of a statement, its text logged when it failed.
int logged(long status, const std::string& error) {
    if (status) EvDebug::Error(kTag, "%s", error.c_str());
    return static_cast<int>(status);
}

}  // namespace

int ArchiveManagerOQ::getArchFileByTime(const GetAfileByTimeArgsOQ_t& args, GetAfileByTimeRetOQ_t& result, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = ArchiveRows::fileByTime({args.appId, args.fileType, args.jobId, args.time, args.copyId},
                                              args.ints[0] == 1, rows, static_cast<DBtran*>(tran), error))
        return logged(status, error);
    if (rows.empty()) return kNoArchiveFile;
    const DbRow& row = rows.front();
    result.archiveFile = {row[0].asInt64(), row[1].asInt64(), row[2].asInt64(), row[3].asInt64(), row[4].asInt64()};
    result.archGroupId = row[5].asInt64();
    return 0;
}

int ArchiveManagerOQ::deleteArchStuffForAppId(unsigned long appId, DBtran* tran) {
    std::vector<DbRow> mounted;
    std::string error;
    if (long status = ArchiveRows::snapshotMounts(appId, mounted, tran, error)) return logged(status, error);
    if (!mounted.empty()) {
        EvDebug::Error(kTag, "Application [%lu] has [%zu] snapshots mounted, first at [%s]", appId, mounted.size(),
                       mounted.front()[0].asText().c_str());
        return kSnapshotsMounted;
    }
    std::vector<DbRow> kept;
    if (long status = ArchiveRows::keptData(appId, kWormCopyFlag, kAgingDisabledFlag, kept, tran, error))
        return logged(status, error);
    if (!kept.empty() && kept.front()[0].asInt64() != 0) {
        EvDebug::Error(kTag, "Application [%lu] has valid data on WORM storage", appId);
        return kValidDataOnWorm;
    }
    if (!kept.empty() && kept.front()[1].asInt64() != 0) {
        EvDebug::Error(kTag, "Application [%lu] has valid data on a storage policy without data aging", appId);
        return kDataAgingDisabled;
    }
    return logged(ArchiveRows::removeFiles(appId, tran, error), error);
}

int ArchiveManagerOQ::deleteOnlineContentIndexByApp(unsigned long cloudId, int halvornId, unsigned long appId,
                                                    DBtran* tran) {
    std::string error;
    return logged(ArchiveRows::removeOnlineContentIndex(cloudId, halvornId, appId, tran, error), error);
}

int ArchiveManagerOQ::deleteFlaIndexByApp(int halvornId, unsigned long appId, DBtran* tran) {
    std::string error;
    return logged(
               ArchiveRows::requestFlaAgeing(halvornId, appId, static_cast<long long>(std::time(nullptr)), tran, error),
               error) == 0
               ? 0
               : kAgeingNotSubmitted;
}

int ArchiveManagerOQ::renameArchPipeLine(unsigned long clientId, const std::string& oldHostName,
                                         const std::string& newHostName, DBtran* tran) {
    std::string error;
    return logged(ArchiveRows::renamePipelineHost(clientId, oldHostName, newHostName, tran, error), error);
}

int ArchiveManagerOQ::getArchConfig(unsigned long appId, GetArchConfigRet_t& config, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = ArchiveRows::config(appId, rows, static_cast<DBtran*>(tran), error)) return static_cast<int>(rc);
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
    return static_cast<int>(SubclientListRows::eachArchConfig(
        {appType, backupSetId, subclientId},
        [&](const DbResult& row) {
            GetArchConfigRet_t& config = configs[static_cast<unsigned long>(row.int64At(0))];
            config.compressionLocation = row.int64At(1);
            config.value = row.int64At(2);
            config.networkThrottle = row.int64At(3);
        },
        static_cast<DBtran*>(tran), error));
}

int ArchiveManagerOQ::createArchConfig(CreateArchConfigArgs_t* args, CreateArchConfigRet_t*) {
    std::string error;
    return logged(ArchiveRows::setConfig({static_cast<long long>(args->appId), args->compressionLocation, args->value,
                                          args->networkThrottle},
                                         args->tran, error),
                  error);
}

int ArchiveManagerOQ::getAnalyticsPolicy(int& policy, DBtran* tran) {
    constexpr int kNotSet = 100;
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = ArchiveRows::analyticsPolicy(rows, tran, error)) return logged(rc, error);
    if (rows.empty()) return kNotSet;
    policy = static_cast<int>(rows[0][0].asInt64());
    return 0;
}

int ArchiveManagerOQ::getArchGroupListByCloudId(const GetArchGroupListByCloudIdArgs_t& args,
                                                GetArchGroupListByCloudIdRet_t& result, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = ArchiveRows::cloudPolicies(args.cloudId, rows, static_cast<DBtran*>(tran), error))
        return logged(rc, error);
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
    if (long status = ArchiveRows::db2BackupImages(
            {id(args.clientId), id(args.appType), id(args.instanceId), id(args.backupSetId)}, rows, error))
        return logged(status, error);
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
