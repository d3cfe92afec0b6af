#pragma once
// The archive manager over the server database: the reads of storage
// policies and of a subclient's archive configuration, and the clean-up of an
// application id that is being removed, on the caller's transaction; the
// host names of a client's archive pipelines.

#include "platform/services/ArchGroupListByCloud.h"
#include "platform/services/ArchiveFileByTime.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>

class DBtran;
struct ArchGroup_t;

// The archive configuration of one subclient; all 0 when none is stored.
struct GetArchConfigRet_t {
    int64_t compressionLocation = 0;
    int64_t value = 0;
    int64_t networkThrottle = 0;
};

// A subclient's archive configuration to store: where data is compressed,
// the second setting and the network throttle, on the caller's transaction.
struct CreateArchConfigArgs_t {
    unsigned long appId = 0;
    int compressionLocation = 0;
    int value = 0;
    int networkThrottle = -1;
    DBtran* tran = nullptr;
};
struct CreateArchConfigRet_t {};

// The question for the Db2 backup images of a data set: client, agent,
// instance, backup set, then three further numbers of the request (flags,
// point in time and one more), and two trailing fields the list leaves alone.
struct GetDB2BackupListArgs_t {
    uint64_t clientId = 0;
    uint64_t appType = 0;
    uint64_t instanceId = 0;
    uint64_t backupSetId = 0;
    uint64_t flags = 0;
    uint64_t pointInTime = 0;
    uint64_t further = 0;
    int32_t reserved = -1;
    uint64_t reservedWide = 0;
};

// One Db2 backup image: its text (at most 23 characters and the NUL) and
// its six numbers.
struct DB2BackupListEl_t {
    char text[24] = {};
    uint64_t first = 0;
    uint64_t second = 0;
    uint64_t third = 0;
    uint64_t fourth = 0;
    uint64_t fifth = 0;
    uint64_t sixth = 0;
};

class ArchiveManagerOQ {
public:
    static constexpr int kSnapshotsMounted = 85;
    // Valid data of the application id is on a copy that keeps data
    // unchangeable (WORM), or on a storage policy whose data aging is off.
    static constexpr int kValidDataOnWorm = 92;
    static constexpr int kDataAgingDisabled = -1000;
    // Ours: archGroupCopy.flags bit of a WORM copy, archGroup.flags bit of a
    // storage policy whose data is never aged.
    static constexpr int kWormCopyFlag = 0x1000000;
    static constexpr int kAgingDisabledFlag = 0x1000000;
    static constexpr int kAgeingNotSubmitted = 2;
    static constexpr int kNoArchiveFile = 100;

    explicit ArchiveManagerOQ(void* /*connection*/ = nullptr) {}

    // The storage policy of a region-based client group (0 when none is
    // set), and its change; the two numbers are accepted for the callers.
    // 0 or the database code.
    int getStoragePolicyForClientGroup(unsigned long clientGroupId, int, int, int& policyId, void* tran);
    int configureStoreagePolicyForClientGroup(unsigned long clientGroupId, int policyId, void* tran, int, int);

    // 0 with `config` filled (left as it was when the subclient has none), or the database code.
    static int getArchConfig(unsigned long appId, GetArchConfigRet_t& config, void* tran = nullptr);
    // The stored configurations of the subclients of agent `appType` in
    // `backupSetId` (only `subclientId` when it is not 0), by id.
    static int getArchConfigs(unsigned long appType, unsigned long backupSetId, unsigned long subclientId,
                              std::map<unsigned long, GetArchConfigRet_t>& configs, void* tran = nullptr);
    // Stores the archive configuration of `args->appId`, replacing the one it had: 0 or the database code.
    int createArchConfig(CreateArchConfigArgs_t* args, CreateArchConfigRet_t* result);
    // The storage policy that analytics subclients keep their data on, as the
    // global parameter "Analytics Storage Policy" names it: 0, 100 when none
    // is set, or the database code.
    static int getAnalyticsPolicy(int& policy, DBtran* tran = nullptr);
    // The storage policies whose content is indexed into the cloud
    // (archGroupContentIndexCloud), by id: 0 or the database code.
    int getArchGroupListByCloudId(const GetArchGroupListByCloudIdArgs_t& args, GetArchGroupListByCloudIdRet_t& result,
                                  void* tran = nullptr);
    // The archive file of `args.appId` of `args.fileType` (of `args.jobId`
    // unless 0) created at or before `args.time` (unless 0) with a usable copy
    // (on `args.copyId` unless -1): the newest such file when `args.ints[0]`
    // is 1, else the oldest. 0 with `result` filled, kNoArchiveFile when there is none,
    // or the database code.
    int getArchFileByTime(const GetAfileByTimeArgsOQ_t& args, GetAfileByTimeRetOQ_t& result, void* tran = nullptr);
    // The storage policy `archGroupId`: 0, 100 when there is none, or the database code.
    static int getProperties(unsigned long archGroupId, ArchGroup_t& policy, void* tran = nullptr);

    // The snapshot jobs of a subclient still waiting on a storage policy
    // (AMPendingSnapJob). Takes the jobs pending catalog off `policy`, marked
    // with `userId` (the flags are not used): 0 with their number in
    // `disabled`, or the database code.
    static int disablePendingSnapsForCatalog(unsigned long subclientId, unsigned long policy, int& disabled, int flags,
                                             unsigned long userId, DBtran* tran);
    // The number of jobs waiting for their backup copy on `policy`: 0 or the database code.
    static int hasJobsPendingMaterialize(unsigned long subclientId, unsigned long policy, int& count,
                                         DBtran* tran = nullptr);

    // Whether restores may read aged data: the Halvorn parameter "Include
    // Aged Data" as a number, 0 when it is missing or not a number.
    static int getIncludeAgedDataOption();

    // The Db2 backup images of the data set, in the order recorded: 0 or the
    // database code (the list then empty).
    int getDB2BackupList(const GetDB2BackupListArgs_t& args, std::list<DB2BackupListEl_t>& images);

    // Removes the archive files of `appId` and their copies; kSnapshotsMounted
    // while a snapshot of it is mounted, kValidDataOnWorm or
    // kDataAgingDisabled while a valid copy of its data must stay.
    int deleteArchStuffForAppId(unsigned long appId, DBtran* tran);
    int deleteOnlineContentIndexByApp(unsigned long cloudId, int halvornId, unsigned long appId, DBtran* tran);
    // Asks for the ageing of the subclient's file-level-archive index: 0 when
    // the request was recorded, kAgeingNotSubmitted otherwise.
    int deleteFlaIndexByApp(int halvornId, unsigned long appId, DBtran* tran);
    // Moves the client's archive pipelines from its old host name to the new one.
    int renameArchPipeLine(unsigned long clientId, const std::string& oldHostName, const std::string& newHostName,
                           DBtran* tran = nullptr);
};
