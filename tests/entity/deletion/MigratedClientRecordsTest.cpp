#include "entity/deletion/MigratedClientRecords.h"

#include "platform/db/DBtran.h"
#include "platform/event/MessageCatalogue.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>

namespace migrated_client_records_test {

// Clients 5 "moved" and 6 "other"; the media server of client 5 is online.
class MigratedClientRecordsTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(5, "moved");
        seedClient(6, "other");
        sql("INSERT INTO MMHost (ClientId, MmHostType, MmHostSoftState, MmHostEnabled, OfflineReason, "
            "OfflineTimeStamp) VALUES (5, 1, 1, 1, 0, 0)");
    }
    static std::string rowsSince(const RowSnapshot& before) {
        return withStableNames(changedRowsText(before.changesTo(RowSnapshot::take())));
    }
};

// A record of what a migration switched off is written once and found by
// its client, kind and value alone; a write that fails answers the
// database's code and text and leaves no row; a read that fails answers its
// code and finds nothing.
TEST_F(MigratedClientRecordsTest, RecordsOfWhatAMigrationSwitchedOff) {
    RowSnapshot before = RowSnapshot::take();
    std::string error;
    EXPECT_EQ(recordDisabled(5, kDisabledActivity, 7, nullptr, error), 0);
    EXPECT_EQ(recordDisabled(5, kDisabledDataPath, 12, nullptr, error), 0);
    EXPECT_EQ(error, "");
    EXPECT_EQ(rowsSince(before), R"(+ HJMDisabledEntities clientId=5 entityType=1 value=7
+ HJMDisabledEntities clientId=5 entityType=2 value=12
)");
    struct Case {
        int client, type, value;
        bool recorded;
    };
    const Case cases[] = {
        {5, kDisabledActivity, 7, true},   {5, kDisabledDataPath, 12, true}, {5, kDisabledDataPath, 7, false},
        {5, kDisabledActivity, 12, false}, {6, kDisabledActivity, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.client) + "/" + std::to_string(c.type) + "/" + std::to_string(c.value));
        const RecordLookup lookup = findRecord(c.client, c.type, c.value, nullptr);
        EXPECT_EQ(lookup.recorded, c.recorded);
        EXPECT_EQ(lookup.status, 0);
        EXPECT_EQ(lookup.error, "");
    }

    before = RowSnapshot::take();
    {
        const FailingWrite failing("HJMDisabledEntities", 1);
        EXPECT_NE(recordDisabled(6, kDisabledActivity, 9, nullptr, error), 0);
    }
    EXPECT_NE(error, "");
    EXPECT_EQ(rowsSince(before), "");

    const FailingRead failing("HJMDisabledEntities", 0);
    const RecordLookup lookup = findRecord(5, kDisabledActivity, 7, nullptr);
    EXPECT_FALSE(lookup.recorded);
    EXPECT_NE(lookup.status, 0);
    EXPECT_NE(lookup.error, "");
}

// A media server taken offline for the migration reads as such, and online
// again does not; a change that cannot be written answers false and leaves
// the row as it was.
TEST_F(MigratedClientRecordsTest, AMediaServerTakenOfflineAndBackOnline) {
    MediaServerRead read = readMediaServer(5, true, nullptr, 0, "test", "moved");
    EXPECT_TRUE(read.read);
    EXPECT_FALSE(read.found) << "online";
    read = readMediaServer(5, false, nullptr, 0, "test", "moved");
    EXPECT_TRUE(read.found);
    read = readMediaServer(6, false, nullptr, 0, "test", "other");
    EXPECT_TRUE(read.read);
    EXPECT_FALSE(read.found) << "no media server";

    RowSnapshot before = RowSnapshot::take();
    EXPECT_TRUE(markMediaServerOffline(5, 1700000000, nullptr, "test", "moved"));
    EXPECT_EQ(
        rowsSince(before),
        R"(- MMHost ClientId=5 MmHostType=1 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=5 MmHostType=1 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=6 OfflineTimeStamp=1700000000 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
)");
    read = readMediaServer(5, true, nullptr, 0, "test", "moved");
    EXPECT_TRUE(read.found) << "offline for the migration";

    before = RowSnapshot::take();
    {
        const FailingWrite failing("MMHost", 1);
        EXPECT_FALSE(markMediaServerOnline(5, 1700000100, "test", "moved"));
        EXPECT_FALSE(markMediaServerOffline(5, 1700000100, nullptr, "test", "moved"));
    }
    EXPECT_EQ(rowsSince(before), "");

    before = RowSnapshot::take();
    EXPECT_TRUE(markMediaServerOnline(5, 1700000200, "test", "moved"));
    EXPECT_EQ(
        rowsSince(before),
        R"(- MMHost ClientId=5 MmHostType=1 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=6 OfflineTimeStamp=1700000000 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=5 MmHostType=1 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=1700000200 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
)");
    read = readMediaServer(5, true, nullptr, 0, "test", "moved");
    EXPECT_FALSE(read.found);

    const FailingRead failing("MMHost", 0);
    read = readMediaServer(5, false, nullptr, 0, "test", "moved");
    EXPECT_FALSE(read.read);
    EXPECT_FALSE(read.found);
}

// The audit parameter names the client under the client's message.
TEST_F(MigratedClientRecordsTest, TheAuditParameterNamesTheClient) {
    EvMessageContainer parameter = clientAuditParameter("moved");
    EXPECT_EQ(parameter.GetMessageID(), 0x550000CA);
    EXPECT_EQ(MessageCatalogue::render(static_cast<unsigned long>(parameter.GetMessageID()), parameter),
              "0x550000CA (moved)");
}

}  // namespace migrated_client_records_test
