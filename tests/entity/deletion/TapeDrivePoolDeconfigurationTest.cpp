#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/log/EvDebug.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tape_drive_pool_deconfiguration_test {

// Media servers 5 and 6: host 5 reaches device 1 through controllers 10 and
// 11 and device 2 through 12, has drive pools 20 and 21 and a controller of
// library 1; host 6 reaches device 3 through 13, has drive pool 22 and also
// controls library 1.
class TapeDrivePoolDeconfigurationTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seed();
    }
    static void seed() {
        sql("INSERT INTO MMDevice (DeviceId, DeviceName) VALUES (1, 'drive-1'), (2, 'drive-2'), (3, 'drive-3')");
        sql("INSERT INTO MMDeviceController (DeviceControllerId, DeviceId, ClientId) VALUES (10, 1, 5), (11, 1, 5), "
            "(12, 2, 5), (13, 3, 6)");
        sql("INSERT INTO MMDrivePool (DrivePoolId, DrivePoolName, ClientId, LibraryId) VALUES (20, 'pool-20', 5, 1), "
            "(21, 'pool-21', 5, 1), (22, 'pool-22', 6, 1)");
        sql("INSERT INTO MMLibraryController (LibraryId, ClientId) VALUES (1, 5), (1, 6)");
    }

    static std::map<std::string, size_t> removed(const RowChanges& changes) {
        std::map<std::string, size_t> out;
        for (const std::string& table : changes.tables()) {
            EXPECT_TRUE(changes.addedTo(table).empty()) << table;
            out[table] = changes.removedFrom(table).size();
        }
        return out;
    }

    static size_t linesWith(const EvLogCapture& log, const std::string& text) {
        size_t n = 0;
        for (const EvLogLine& line : log.lines()) n += line.text == text;
        return n;
    }

    static void expectNothingRemoved(int hostId) {
        RowSnapshot before = RowSnapshot::take();
        EXPECT_FALSE(EntityDeletionHandlers::of(WholeApp().app()).autoDeconfigTapeDrivePool(hostId));
        RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }
};

TEST_F(TapeDrivePoolDeconfigurationTest, RemovesExactlyTheHostsDevicesPoolsAndControllers) {
    EvLogCapture log;
    RowSnapshot before = RowSnapshot::take();
    EXPECT_TRUE(EntityDeletionHandlers::of(WholeApp().app()).autoDeconfigTapeDrivePool(5));
    RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_EQ(removed(changes),
              (std::map<std::string, size_t>{
                  {"MMDevice", 2}, {"MMDeviceController", 3}, {"MMDrivePool", 2}, {"MMLibraryController", 1}}))
        << changes.describe();
    EXPECT_EQ(number("SELECT COUNT(*) FROM MMLibraryController WHERE ClientId = 6"), 1);
    // The shared device goes once, after both of its controllers.
    EXPECT_EQ(linesWith(log, "Device [1] successfully deconfigured."), 1u);
    std::vector<std::string> order;
    for (const EvLogLine& line : log.lines())
        if (line.text.find("successfully") != std::string::npos) order.push_back(line.text);
    EXPECT_EQ(order, (std::vector<std::string>{
                         "Device Controller [10] successfully deconfigured.",
                         "Device Controller [11] successfully deconfigured.",
                         "Device Controller [12] successfully deconfigured.", "Device [1] successfully deconfigured.",
                         "Device [2] successfully deconfigured.", "Drivepool[20] successfully deconfigured.",
                         "Drivepool[21] successfully deconfigured.", "Library controller[1] successfully removed."}));
}

TEST_F(TapeDrivePoolDeconfigurationTest, AHostWithNothingConfiguredSucceeds) {
    EvLogCapture log;
    RowSnapshot before = RowSnapshot::take();
    EXPECT_TRUE(EntityDeletionHandlers::of(WholeApp().app()).autoDeconfigTapeDrivePool(7));
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
    EXPECT_EQ(linesWith(log, "No drivepool configured for this Brankel [7]."), 1u);
    EXPECT_EQ(linesWith(log, "No library controller configured for this Brankel [7]."), 1u);
}

TEST_F(TapeDrivePoolDeconfigurationTest, ADiskLibraryOnTheHostRemovesNothing) {
    sql("INSERT INTO MMMountPath (DeviceId, MountPathName) VALUES (2, '/mnt/disk')");
    EvLogCapture log;
    expectNothingRemoved(5);
    EXPECT_EQ(linesWith(log, "Disk Library configured for this Brankel [5]."), 1u);
}

// A failing removal stops the rest; what was removed before it stays removed.
TEST_F(TapeDrivePoolDeconfigurationTest, AFailedRemovalStopsAndKeepsWhatWasRemoved) {
    struct Case {
        const char* name;
        std::string setup, undo, line;
        std::map<std::string, size_t> removedRows;
    };
    const Case cases[] = {
        {"the second drive pool",
         "CREATE TRIGGER keep_pool BEFORE DELETE ON MMDrivePool WHEN old.DrivePoolId = 21 BEGIN SELECT "
         "RAISE(ABORT, 'pool in use'); END",
         "DROP TRIGGER keep_pool",
         "Failed to delete drive pool[21], failing Brankel deletion.",
         {{"MMDevice", 2}, {"MMDeviceController", 3}, {"MMDrivePool", 1}}},
        {"the library controller",
         "CREATE TRIGGER keep_library BEFORE DELETE ON MMLibraryController BEGIN SELECT RAISE(ABORT, 'busy'); END",
         "DROP TRIGGER keep_library",
         "Failed to remove library controller [1], failing Brankel deletion.",
         {{"MMDevice", 2}, {"MMDeviceController", 3}, {"MMDrivePool", 2}}},
        {"a device another host still reaches",
         "INSERT INTO MMDeviceController (DeviceId, ClientId) VALUES (2, 6)",
         "",
         "Failed to delete device [2], failing Brankel deletion.",
         {{"MMDevice", 1}, {"MMDeviceController", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"MMDevice", "MMDeviceController", "MMDrivePool", "MMLibraryController"})
            sql(std::string("DELETE FROM ") + table);
        seed();
        sql(c.setup);
        EvLogCapture log;
        RowSnapshot before = RowSnapshot::take();
        EXPECT_FALSE(EntityDeletionHandlers::of(WholeApp().app()).autoDeconfigTapeDrivePool(5));
        RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_EQ(removed(changes), c.removedRows) << changes.describe();
        EXPECT_EQ(linesWith(log, c.line), 1u);
        if (!c.undo.empty()) sql(c.undo);
    }
}

// Host 5's tape devices with each read denied in turn, then each write
// refused in turn, each run on the world as it was: a list that cannot be
// read or a row that cannot go stops the step there, what went before stays.
TEST_F(TapeDrivePoolDeconfigurationTest, EachReadDeniedAndEachWriteRefusedInTurn) {
    const AnswerText deconfigure = [] {
        return std::string("answer: ") +
               (EntityDeletionHandlers::of(WholeApp().app()).autoDeconfigTapeDrivePool(5) ? "true" : "false") + "\n";
    };
    WorldCopies world;
    EXPECT_EQ(readsDeniedInTurnOn(world, deconfigure), byRead({{{0}, R"(answer: true
rows:
- MMDevice DeviceId=1 DeviceName=drive-1
- MMDevice DeviceId=2 DeviceName=drive-2
- MMDeviceController DeviceControllerId=10 DeviceId=1 ClientId=5
- MMDeviceController DeviceControllerId=11 DeviceId=1 ClientId=5
- MMDeviceController DeviceControllerId=12 DeviceId=2 ClientId=5
- MMDrivePool DrivePoolId=20 DrivePoolName=pool-20 ClientId=5 LibraryId=1
- MMDrivePool DrivePoolId=21 DrivePoolName=pool-21 ClientId=5 LibraryId=1
- MMLibraryController LibraryId=1 ClientId=5
records: none
)"},
                                                               {{1, 2, 3, 4}, R"(- answer: true
- (9 more)
+ answer: false
+ rows: none
)"},
                                                               {{5}, R"(- answer: true
+ answer: false
- - MMDevice DeviceId=1 DeviceName=drive-1
- (1 more)
- - MMDrivePool DrivePoolId=20 DrivePoolName=pool-20 ClientId=5 LibraryId=1
- (2 more)
)"},
                                                               {{6}, R"(- answer: true
+ answer: false
- - MMDevice DeviceId=2 DeviceName=drive-2
- - MMDrivePool DrivePoolId=20 DrivePoolName=pool-20 ClientId=5 LibraryId=1
- (2 more)
)"},
                                                               {{7, 8}, R"(- answer: true
+ answer: false
- - MMDrivePool DrivePoolId=20 DrivePoolName=pool-20 ClientId=5 LibraryId=1
- (2 more)
)"}}));
    EXPECT_EQ(writesRefusedInTurnOn(world, deconfigure), byRead({{{0}, R"(answer: true
rows:
- MMDevice DeviceId=1 DeviceName=drive-1
- MMDevice DeviceId=2 DeviceName=drive-2
- MMDeviceController DeviceControllerId=10 DeviceId=1 ClientId=5
- MMDeviceController DeviceControllerId=11 DeviceId=1 ClientId=5
- MMDeviceController DeviceControllerId=12 DeviceId=2 ClientId=5
- MMDrivePool DrivePoolId=20 DrivePoolName=pool-20 ClientId=5 LibraryId=1
- MMDrivePool DrivePoolId=21 DrivePoolName=pool-21 ClientId=5 LibraryId=1
- MMLibraryController LibraryId=1 ClientId=5
records: none
)"},
                                                                 {{1}, R"(- answer: true
- (9 more)
+ answer: false
+ rows: none
)"},
                                                                 {{2}, R"(- answer: true
+ answer: false
- - MMDevice DeviceId=1 DeviceName=drive-1
- (1 more)
- - MMDeviceController DeviceControllerId=11 DeviceId=1 ClientId=5
- (4 more)
)"},
                                                                 {{3}, R"(- answer: true
+ answer: false
- - MMDevice DeviceId=1 DeviceName=drive-1
- (1 more)
- - MMDeviceController DeviceControllerId=12 DeviceId=2 ClientId=5
- (3 more)
)"},
                                                                 {{4}, R"(- answer: true
+ answer: false
- - MMDevice DeviceId=1 DeviceName=drive-1
- (1 more)
- - MMDrivePool DrivePoolId=20 DrivePoolName=pool-20 ClientId=5 LibraryId=1
- (2 more)
)"},
                                                                 {{5}, R"(- answer: true
+ answer: false
- - MMDevice DeviceId=2 DeviceName=drive-2
- - MMDrivePool DrivePoolId=20 DrivePoolName=pool-20 ClientId=5 LibraryId=1
- (2 more)
)"},
                                                                 {{6}, R"(- answer: true
+ answer: false
- - MMDrivePool DrivePoolId=20 DrivePoolName=pool-20 ClientId=5 LibraryId=1
- (2 more)
)"},
                                                                 {{7}, R"(- answer: true
+ answer: false
- - MMDrivePool DrivePoolId=21 DrivePoolName=pool-21 ClientId=5 LibraryId=1
- (1 more)
)"},
                                                                 {{8}, R"(- answer: true
+ answer: false
- - MMLibraryController LibraryId=1 ClientId=5
)"}}));
}

}  // namespace tape_drive_pool_deconfiguration_test
