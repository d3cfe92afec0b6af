#pragma once
// Argument and result records of the replication database client and the
// replication manager. A 32-bit id of -1 means "not given".

#include <cstdint>
#include <list>
#include <string>

struct SNRVolumeRecordV4_t {
    int32_t snrVolumeId = -1;
    std::string volumeName;
    int32_t clientId = -1;
    int32_t replicationId = -1;
    int64_t value1 = 0;
    int64_t value2 = 0;
    int32_t snapshotId = -1;
    bool flag1 = false;
    bool flag2 = false;
    std::string text2;
    bool flag3 = false;
    std::string snapshotUniqueId;  // passed to the snapshot tool as "-sid <id>"
    bool flag4 = false;
    bool flag5 = false;
    int32_t id4 = -1;
    int32_t int1 = 0;
    int32_t int2 = 0;
    int64_t value3 = 0;
    bool flag6 = false;
    int32_t int3 = 0;
};

struct RVScratchVolumeV2Record_t {
    int32_t id1 = -1;
    int32_t id2 = -1;
    int32_t id3 = -1;
    int64_t value = 0;
};

struct ReplicationVolumeV4Record_t {
    int32_t ids[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    bool flag1 = false;
    int64_t value = 0;
    bool flag2 = false;
    bool flag3 = false;
    int32_t id11 = -1;
    bool flag4 = false;
    bool flag5 = false;
    bool flag6 = false;
    int32_t int1 = 0;
    int32_t int2 = 0;
};

struct ReplicationVolumeV5Record_t : ReplicationVolumeV4Record_t {
    std::string text1;
    std::string text2;
};

// One application directory of the replica database: its kind code, paths,
// reference time and replication volume.
struct AppDirRecord_t {
    uint32_t kind = 0;
    std::string appPath, secondPath;
    int32_t refTime = 0;
    int32_t replicationVolumeId = 0;
};

// One replication volume: its ids, reference time, volumes and job, and the
// two further values the console is given as they are.
struct ReplicationVolumeRecord_t {
    int32_t id = 0, parentId = 0, sourceVolumeId = 0, destVolumeId = 0, refTime = 0;
    int64_t jobId = 0;
    int32_t attributes = 0;
};

// One physical volume: its state and the snapshot's unique id on the array.
struct PhysicalVolumeRecord_t {
    int32_t id = 0, state = 0;
    std::string uniqueSnapshotId;
};

// One device of a volume: the client that owns it and its name there.
struct VolumeDeviceRecord_t {
    int32_t volumeId = 0, clientId = 0;
    std::string deviceName;
};

struct ReplicationPolicyRecord_t {
    int32_t policyId = -1;
    std::string policyName;
    int32_t id2 = -1;
    bool flag = false;
    int32_t id3 = -1;
    int32_t id4 = -1;
    int32_t id5 = -1;
    int32_t snapEngineId = -1;
};

// Filled by the service.
struct SNRVolumeDeviceNameV2Record_t {
    int32_t int1 = 0;
    int32_t int2 = 0;
    std::string deviceName;
    int32_t int3 = 0;
    std::string mountPoint;
};

struct SNRVolumeDeviceNameV3Record_t : SNRVolumeDeviceNameV2Record_t {
    int32_t int4 = 0;
    std::string text3;
};

struct ApplicationDirsRecord_t {
    int32_t values[4] = {0, 0, 0, 0};
    std::string dir1;
    std::string dir2;
};

struct QuerySNRVolumeByIdV4Args_t {
    int32_t snrVolumeId = -1;
    int32_t option = 0;
};
struct QuerySNRVolumeByIdV5Args_t : QuerySNRVolumeByIdV4Args_t {};

struct QuerySNRVolume2ByIdV4Args_t {
    int32_t snrVolumeId = -1;
    int32_t option = 0;
    int32_t id = -1;
};

struct QuerySNRVolDevNameBySNRVolIdV2Args_t {
    explicit QuerySNRVolDevNameBySNRVolIdV2Args_t(int32_t volumeId) : snrVolumeId(volumeId) {}
    int32_t snrVolumeId;
};

struct QuerySNRVolDevNameBySNRVolIdV3Args_t {
    int32_t snrVolumeId = -1;
};

struct RemoveReplicationVolumeArgs_t {
    explicit RemoveReplicationVolumeArgs_t(int32_t volumeId) : replicationVolumeId(volumeId) {}
    int32_t replicationVolumeId;
};

struct GetApplicationDirsByClientAndTimeArgs_t {
    int32_t clientId = -1;
    int64_t referenceTime = 0;  // set by the caller
};

struct CanDeleteQRSnapshotArgs_t {
    explicit CanDeleteQRSnapshotArgs_t(int32_t id) : snapshotId(id) {}
    int32_t snapshotId;
};

struct CleanupByClientIdArgs_t {
    int32_t clientId = -1;
    bool flag = false;
};

struct DeleteAllCPsByRepSetIdArgs_t {
    DeleteAllCPsByRepSetIdArgs_t(int32_t id, bool flag) : replicationSetId(id), flag(flag) {}
    int32_t replicationSetId;
    bool flag;
};

// Results: most begin with the service's error text.
template <class ReplicationVolume>
struct QuerySNRVolumeByIdRet {
    std::string errorText;
    int64_t status = 0;  // set by the service
    SNRVolumeRecordV4_t snrVolume;
    RVScratchVolumeV2Record_t scratchVolume;
    ReplicationVolume replicationVolume;
};
using QuerySNRVolumeByIdV4Ret_t = QuerySNRVolumeByIdRet<ReplicationVolumeV4Record_t>;
using QuerySNRVolumeByIdV5Ret_t = QuerySNRVolumeByIdRet<ReplicationVolumeV5Record_t>;

struct QuerySNRVolume2ByIdV4Ret_t {
    std::string errorText;
    SNRVolumeRecordV4_t snrVolume;
    RVScratchVolumeV2Record_t scratchVolume;
    std::list<ReplicationVolumeV4Record_t> replicationVolumes;
};

template <class DeviceName>
struct QuerySNRVolDevNameBySNRVolIdRet {
    std::string errorText;
    std::list<DeviceName> deviceNames;
};
using QuerySNRVolDevNameBySNRVolIdV2Ret_t = QuerySNRVolDevNameBySNRVolIdRet<SNRVolumeDeviceNameV2Record_t>;
using QuerySNRVolDevNameBySNRVolIdV3Ret_t = QuerySNRVolDevNameBySNRVolIdRet<SNRVolumeDeviceNameV3Record_t>;

struct QueryReplicationVolumeByIdV4Ret_t {
    std::string errorText;
    ReplicationVolumeV4Record_t replicationVolume;
};

struct QueryReplicationPolicyByIdArgs_t {
    int32_t policyId = -1;
};

struct QueryReplicationPolicyByIdRet_t {
    std::string errorText;
    ReplicationPolicyRecord_t policy;
};

struct GetReplicationPolicyListRet_t {
    std::string errorText;
    std::list<ReplicationPolicyRecord_t> policies;
};

struct ReplicationErrorRet {
    std::string errorText;
};
using RemoveReplicationVolumeRet_t = ReplicationErrorRet;
using CleanupByClientIdRet_t = ReplicationErrorRet;

struct GetApplicationDirsByClientAndTimeRet_t {
    std::list<ApplicationDirsRecord_t> dirs;
};

struct CanDeleteQRSnapshotRet_t {
    bool canDelete = false;
    std::string text;
};

struct ReplicationStatusRet {
    int64_t status = 0;  // set by the service
    std::string text;
};
using DeleteAllCPsByRepSetIdRet_t = ReplicationStatusRet;
using RemoveVolSnapParam42Ret_t = ReplicationStatusRet;

// The snapshot parameters of a content volume: its engine and three groups
// of a number and two texts.
struct VolSnapParamsRecord_t {
    int32_t volumeId = -1;
    int32_t snapEngineId = -1;
    int32_t number1 = -1;
    std::string text1, text2;
    int32_t number2 = -1;
    std::string text3, text4;
    int32_t number3 = -1;
    std::string text5, text6;
};

// A snapshot engine: its name, flags, the six texts a volume of the engine
// takes, and its kind.
struct SnapEngineInfo42Record_t {
    int32_t snapEngineId = -1;
    std::string name;
    bool flags[4] = {false, false, false, false};
    std::string texts[6];
    int32_t number = 0;
    int32_t engineKind = 0;
};

struct SnapEngineInfoV3Record_t : SnapEngineInfo42Record_t {
    std::string text7;
};

struct QueryVolSnapParamsArgs_t {
    int32_t volumeId = -1;
};
struct QuerySnapEngineInfo42Args_t {
    int32_t snapEngineId = -1;
};
struct QuerySnapEngineInfoV3Args_t {
    int32_t snapEngineId = -1;
};

struct QueryVolSnapParamsRet_t {
    VolSnapParamsRecord_t params;
    std::string errorText;
};
struct QuerySnapEngineInfo42Ret_t {
    SnapEngineInfo42Record_t engine;
    std::string errorText;
};
struct QuerySnapEngineInfoV3Ret_t {
    SnapEngineInfoV3Record_t engine;
    std::string errorText;
};

struct UpdateVolSnapParamsArgs_t {
    VolSnapParamsRecord_t params;
};
using UpdateVolSnapParamsRet_t = ReplicationErrorRet;
