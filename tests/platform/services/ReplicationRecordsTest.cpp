#include <gtest/gtest.h>

#include <cstring>

#include "platform/entity/media/IDXSIDBStoreDB.h"
#include "platform/entity/media/KZMMNDMPHostInfo.h"
#include "platform/services/ArchiveManagerRecords.h"
#include "platform/services/MediaManagementRecords.h"
#include "platform/services/ReplicationRecords.h"

namespace replication_records_test {

TEST(ReplicationRecords, IdsThatAreNotGivenAreMinusOne) {
    QuerySNRVolumeByIdV5Args_t args;
    EXPECT_EQ(args.snrVolumeId, -1);
    EXPECT_EQ(args.option, 0);

    ReplicationPolicyRecord_t policy;
    EXPECT_EQ(policy.policyId, -1);
    EXPECT_TRUE(policy.policyName.empty());
    EXPECT_EQ(policy.id2, -1);
    EXPECT_FALSE(policy.flag);
    EXPECT_EQ(policy.id3, -1);
    EXPECT_EQ(policy.id5, -1);

    ReplicationVolumeV5Record_t volume;
    for (int32_t id : volume.ids) EXPECT_EQ(id, -1);
    EXPECT_EQ(volume.id11, -1);
    EXPECT_EQ(volume.int1, 0);
    EXPECT_TRUE(volume.text2.empty());

    SNRVolumeRecordV4_t snr;
    EXPECT_EQ(snr.snrVolumeId, -1);
    EXPECT_EQ(snr.clientId, -1);
    EXPECT_EQ(snr.snapshotId, -1);
    EXPECT_EQ(snr.id4, -1);
    EXPECT_EQ(snr.value1, 0);
    EXPECT_TRUE(snr.snapshotUniqueId.empty());

    EXPECT_EQ(QuerySNRVolume2ByIdV4Args_t().id, -1);
    EXPECT_EQ(QuerySNRVolDevNameBySNRVolIdV3Args_t().snrVolumeId, -1);
    EXPECT_EQ(QuerySNRVolDevNameBySNRVolIdV2Args_t(17).snrVolumeId, 17);
    EXPECT_EQ(GetApplicationDirsByClientAndTimeArgs_t().clientId, -1);
    EXPECT_EQ(CleanupByClientIdArgs_t().clientId, -1);
    EXPECT_EQ(CreateArchConfigArgs_t().id, -1);
    EXPECT_EQ(GetDB2BackupListArgs_t().id, -1);
    EXPECT_EQ(GetAfileByTimeArgsOQ_t().copyId, -1);
}

TEST(ReplicationRecords, SnapshotMayNotBeDeletedUntilTheServiceAnswers) {
    CanDeleteQRSnapshotRet_t ret;
    EXPECT_FALSE(ret.canDelete);
    EXPECT_TRUE(ret.text.empty());
}

TEST(ReplicationRecords, PolicyAssignmentCopiesEveryMember) {
    ReplicationPolicyRecord_t source;
    source.policyId = 4;
    source.policyName = "gold";
    source.flag = true;
    source.id5 = 9;
    ReplicationPolicyRecord_t copy;
    copy = source;
    EXPECT_EQ(copy.policyId, 4);
    EXPECT_EQ(copy.policyName, "gold");
    EXPECT_TRUE(copy.flag);
    EXPECT_EQ(copy.id5, 9);
}

TEST(ArchiveManagerRecords, FileByTimeIntegersStartAtZeroOneZeroZero) {
    GetAfileByTimeArgsOQ_t args;
    EXPECT_EQ(args.ints[0], 0);
    EXPECT_EQ(args.ints[1], 1);
    EXPECT_EQ(args.ints[2], 0);
    EXPECT_EQ(args.ints[3], 0);
    EXPECT_EQ(GetArchGroupListByCloudIdArgs_t().cloudId, 0);
}

TEST(MediaManagementRecords, CharacterArraysHoldTheEmptyText) {
    MMMountPath_t mountPath;
    EXPECT_EQ(sizeof mountPath.mountPathName, 4097u);
    EXPECT_EQ(sizeof mountPath.text2, 1025u);
    EXPECT_EQ(sizeof mountPath.text3, 2049u);
    EXPECT_STREQ(mountPath.mountPathName, "");
    EXPECT_STREQ(mountPath.text2, "");
    EXPECT_STREQ(mountPath.text3, "");
    EXPECT_EQ(mountPath.mountPathId, 0);
    EXPECT_EQ(mountPath.libraryId(), 0);
    mountPath.ints2[6] = 12;
    EXPECT_EQ(mountPath.libraryId(), 12);

    IdxSIDBStore_t store;
    EXPECT_STREQ(store.storeName, "");
    EXPECT_STREQ(store.text2, "");
    EXPECT_STREQ(store.text3, "");
    EXPECT_EQ(store.value6, 0);

    MMNDMPHostInfoMsg host;
    EXPECT_STREQ(host.password, "");
    EXPECT_EQ(IDXSIDBStoreDB::SToggleDDBActParams().context, nullptr);
}

}  // namespace replication_records_test
