// The older console's browse of a client's quick-recovery snapshots at a
// point in time: one record per application directory of the requested
// agent type, with its replication and physical volumes as the replica
// database has them.

#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Snapshots.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/ReplicaDBClient.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr const char* kTag = "onMsgBrowseContentForSnapshot";
constexpr long kLocalHalvorn = 2;

// The request's parameter words: its two further numbers, then its item data.
struct SnapshotBrowseWords {
    uint32_t requestValue[2];
    uint32_t referenceTime, unused, clientId, appType;
};

constexpr auto kBrowse = LegacyFrame<SnapshotBrowseWords>::tagged(kTag)
                             .replies(ReplyCode::SnapshotBrowse)
                             .checksSession()
                             .beginsReplyOnCall();

// The browse record: 40 bytes, then the path with its NUL.
struct SnapshotBrowseRecord {
    uint32_t sourceVolumeId, destVolumeId;
    int32_t refTime, clientId;
    int64_t jobId;
    int32_t parentId, physicalReady, attributes;
};
constexpr size_t kPathOffset = 36;
static_assert(offsetof(SnapshotBrowseRecord, attributes) + 4 == kPathOffset, "the fixed part of the browse record");
constexpr size_t kRecordArea = 2048;
constexpr size_t kPathLimit = kRecordArea - kPathOffset - 4;

constexpr uint32_t kKindMask = 0xFE000000;
constexpr uint32_t kSqlKind = 0x06000000, kKindZero = 0x00000000, kKindTwo = 0x02000000, kOracleKind = 0x0A000000,
                   kDagKind = 0x0C000000;

// Whether a directory record of `kind` belongs to the requested agent type.
bool kindFits(uint32_t appType, uint32_t kind, bool dagAgent) {
    kind &= kKindMask;
    switch (appType) {
    case AppType::SqlServer:
    case AppType::SqlServer2000:
    case AppType::SqlServerKind70:
    case AppType::SqlServerCurrent: return kind == kSqlKind;
    case AppType::QrBrowseKindZeroAgent: return kind == kKindZero;
    case AppType::QrBrowseKindTwoAgent: return kind == kKindTwo;
    case AppType::Oracle:
    case AppType::SapForOracle: return kind == kOracleKind;
    case AppType::DunvaryDatabase: return kind == kDagKind || (dagAgent && kind == kKindTwo);
    default: return false;
    }
}

bool isOracle(uint32_t appType) { return appType == AppType::Oracle || appType == AppType::SapForOracle; }

// Fills the volumes' fields of the record; what cannot be read stays 0.
void fillVolumes(ReplicaDBClient& replica, const AppDirRecord_t& dir, SnapshotBrowseRecord& record) {
    ReplicationVolumeRecord_t volume;
    std::string error;
    if (!replica.QueryReplicationVolume(dir.replicationVolumeId, volume, error)) {
        EvDebug::DebugLvl(kTag, 7, "Cannot find QR volume id %d.", dir.replicationVolumeId);
        return;
    }
    PhysicalVolumeRecord_t physical;
    if (volume.destVolumeId != 0 && !replica.QuerySNRVolume(volume.destVolumeId, 0, physical, error)) {
        EvDebug::DebugLvl(kTag, 7, "Cannot find Physical volume id %d from QR Volume %d.", volume.destVolumeId,
                          volume.id);
        return;
    }
    record.sourceVolumeId = static_cast<uint32_t>(volume.sourceVolumeId);
    record.destVolumeId = static_cast<uint32_t>(volume.destVolumeId);
    record.refTime = volume.refTime;
    record.jobId = volume.jobId;
    record.parentId = volume.parentId;
    record.attributes = volume.attributes;
    record.physicalReady = physical.state == 3 || physical.state == 4 ? 1 : 0;
}

}  // namespace

long TopologySnapshotsHandlers::onMsgBrowseContentForSnapshot(MessageInfo* info) {
    runLegacyFrame(*this, kBrowse, info, [&](LegacyCall& call, const SnapshotBrowseWords& words) -> long {
        EvSecurityCheck security(call.requestValue());
        if (security.canManageClient(call.userId(), kLocalHalvorn, static_cast<long>(words.clientId)) != 1) {
            call.fail(security.getResponseString());
            return 0;
        }
        call.beginReply();
        const bool dagAgent = KZApplicationType(words.clientId, AppType::DunvaryDatabase).lookup() == 0;
        ReplicaDBClient replica(1);
        std::list<AppDirRecord_t> dirs;
        std::string error;
        EvDebug::DebugLvl(kTag, 7, "calling GetAppDirsByClientAndTime for client [%u], reftime [%u]", words.clientId,
                          words.referenceTime);
        if (!replica.GetAppDirsByClientAndTime(static_cast<int>(words.clientId), static_cast<int>(words.referenceTime),
                                               dirs, error))
            EvDebug::DebugLvl(kTag, 7,
                              "Cannot find any application data in ApplicationDirs table corresponding with client "
                              "%d and time %d.",
                              static_cast<int>(words.clientId), static_cast<int>(words.referenceTime));
        std::string lastPath, lastSecondPath;
        int32_t lastVolume = 0;
        for (AppDirRecord_t& dir : dirs) {
            if (!kindFits(words.appType, dir.kind, dagAgent)) continue;
            if (isOracle(words.appType)) dir.appPath = dir.appPath.substr(0, dir.appPath.find(':'));
            const bool samePath = dir.appPath == lastPath;
            if (dir.secondPath.rfind('/', 0) == 0 ? samePath && dir.secondPath == lastSecondPath
                                                  : samePath && dir.replicationVolumeId == lastVolume)
                continue;
            lastPath = dir.appPath;
            lastSecondPath = dir.secondPath;
            lastVolume = dir.replicationVolumeId;
            if (dir.appPath.size() > kPathLimit) {
                EvDebug::Error(kTag, "The path of %zu bytes does not fit the browse record; skipped",
                               dir.appPath.size());
                continue;
            }
            SnapshotBrowseRecord record{};
            record.refTime = dir.refTime;
            fillVolumes(replica, dir, record);
            char area[kRecordArea] = {};
            std::memcpy(area, &record, kPathOffset);
            std::memcpy(area + kPathOffset, dir.appPath.data(), dir.appPath.size());
            EvDebug::DebugLvl(
                kTag, 7, "sending [srcVolumeId=%d destVolumeId=%d refTime=%d clientId=%d jobId=%lld %s] to GUI",
                static_cast<int>(record.sourceVolumeId), static_cast<int>(record.destVolumeId), record.refTime,
                record.clientId, static_cast<long long>(record.jobId), dir.appPath.c_str());
            call.items().addBytes(Item::SnapshotBrowseEntry, area, kPathOffset + 4 + dir.appPath.size());
        }
        call.items().addEnd(0);
        return 1;
    });
    return 1;
}
