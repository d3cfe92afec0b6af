#include "halvorn/migration/HalvornMigrationHandlers.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/JMActivityCtrl.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace migrated_client_source_test {

// Client 5 "moved" (central server cs.old) moves to cs.new; client 6 is a
// media server with data paths: 61 enabled, 62 enabled and the default of its
// copy, 63 switched off, 64 enabled and recorded already. Both have
// installed packages.
class MigratedClientSource : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        sql("INSERT INTO APP_Client (id, name, oqHostName) VALUES (5, 'moved', 'cs.old'), (6, 'brankel', 'cs.old')");
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (5, 1), (6, 1), (6, 1002)");
    }
    static void mediaServer(const std::vector<std::vector<int>>& paths) {
        sql("INSERT INTO MMHost (ClientId, MmHostSoftState, MmHostEnabled) VALUES (6, 1, 1)");
        for (const auto& path : paths)
            sql("INSERT INTO MMDataPath (HostClientId, DataPathId, Flag) VALUES (6, ?1, ?2)", {path[0], path[1]});
    }
    // "oqHostName:flags:packages" of a client.
    static std::string client(int id) {
        return column(
                   "SELECT oqHostName || ':' || specialClientFlags || ':' || (SELECT COUNT(*) FROM "
                   "simInstalledPackages WHERE ClientId = c.id) FROM APP_Client c WHERE id = " +
                   std::to_string(id))
            .at(0);
    }
    // The client's switched-off activities.
    static std::vector<std::string> activitiesOff(int id) {
        return column("SELECT activityType FROM APP_ActivityControl WHERE enabled = 0 AND clientId = " +
                      std::to_string(id) + " ORDER BY activityType");
    }
    static std::vector<std::string> records(int id) {
        return column("SELECT entityType || ':' || value FROM HJMDisabledEntities WHERE clientId = " +
                      std::to_string(id) + " ORDER BY entityType, value");
    }
    static std::vector<std::string> paths() {
        return column("SELECT DataPathId || ':' || Flag FROM MMDataPath ORDER BY DataPathId");
    }
    static std::string host() {
        const auto rows = column(
            "SELECT MmHostSoftState || ':' || MmHostEnabled || ':' || OfflineReason || ':' || (OfflineTimeStamp > 0) "
            "FROM MMHost WHERE ClientId = 6");
        return rows.empty() ? "" : rows[0];
    }
};

// Backup and restore go off on their own; a media server's offline mark and
// its recorded, switched-off data paths commit together; the host name and
// the migrated bits follow whatever happened, unless nothing could start.
TEST_F(MigratedClientSource, DisablingTheActivityTakesAMediaServerOfflineWithItsDataPaths) {
    struct Case {
        const char* name;
        int clientId;
        std::vector<std::vector<int>> paths;
        std::string fault;  // "lock", or a table whose first write fails
        bool result;
        std::vector<std::string> activitiesOff, records, paths_;
        std::string host, client;
    };
    const std::vector<std::vector<int>> mixed = {{61, 4}, {62, 5}, {63, 0}, {64, 4}};
    const std::vector<Case> cases = {
        {"no media server", 5, {}, "", true, {"1", "2"}, {}, {}, "", "cs.new:34:0"},
        {"a media server",
         6,
         mixed,
         "",
         true,
         {"1", "2"},
         {"2:61", "2:64"},
         {"61:0", "62:5", "63:0", "64:0"},
         "0:0:6:1",
         "cs.new:34:0"},
        {"only default and switched-off paths",
         6,
         {{62, 5}, {63, 0}},
         "",
         true,
         {"1", "2"},
         {"2:64"},
         {"62:5", "63:0"},
         "0:0:6:1",
         "cs.new:34:0"},
        {"a refused data-path write rolls back but keeps the activities off",
         6,
         mixed,
         "MMDataPath",
         false,
         {"1", "2"},
         {"2:64"},
         {"61:4", "62:5", "63:0", "64:4"},
         "1:1:0:0",
         "cs.new:34:0"},
        {"a database that cannot be written changes nothing",
         6,
         mixed,
         "lock",
         false,
         {},
         {"2:64"},
         {"61:4", "62:5", "63:0", "64:4"},
         "1:1:0:0",
         "cs.old:0:2"},
    };
    const std::vector<std::string> disabled = {"54000179 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (moved)"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM MMHost");
        sql("DELETE FROM MMDataPath");
        sql("DELETE FROM APP_ActivityControl");
        sql("DELETE FROM HJMDisabledEntities");
        forgetRecords();
        sql("UPDATE APP_Client SET oqHostName = 'cs.old', specialClientFlags = 0");
        sql("DELETE FROM simInstalledPackages");
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (5, 1), (6, 1), (6, 1002)");
        if (!c.paths.empty()) mediaServer(c.paths);
        if (!c.paths.empty()) sql("INSERT INTO HJMDisabledEntities (clientId, entityType, value) VALUES (6, 2, 64)");
        bool result = false;
        EvLogCapture capture;
        {
            std::unique_ptr<HeldDatabaseLock> lock;
            std::unique_ptr<FailingWrite> write;
            if (c.fault == "lock") lock = std::make_unique<HeldDatabaseLock>(dbPath());
            if (!c.fault.empty() && c.fault != "lock") write = std::make_unique<FailingWrite>(c.fault, 1);
            result = HalvornMigrationHandlers::of(WholeApp().app())
                         .hjmDisableClientActivityAfterNameChange(c.clientId, "moved", "cs.new");
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(activitiesOff(c.clientId), c.activitiesOff);
        EXPECT_EQ(records(c.clientId), c.records);
        EXPECT_EQ(paths(), c.paths_);
        EXPECT_EQ(host(), c.host);
        EXPECT_EQ(client(c.clientId), c.client);
        EXPECT_EQ(recordedAudits(), c.result ? disabled : std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_FALSE(capture.contains("left open")) << "a failed step rolls back itself";
    }
}

TEST_F(MigratedClientSource, TheHostNameChangeNeedsACentralServerAndPackageRows) {
    struct Case {
        const char* name;
        const char* oqHostName;
        int packages;
        const char* newHost;
        bool result;
        std::string client;
    } cases[] = {
        {"a client with packages", "cs.old", 2, "cs.new", true, "cs.new:34:0"},
        {"no central server named", "", 2, "cs.new", false, ":0:2"},
        {"no package rows", "cs.old", 0, "cs.new", false, "cs.new:34:0"},
        {"a host name with a quote is stored as given", "cs.old", 1, "cs'new; --", true, "cs'new; --:34:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE APP_Client SET oqHostName = ?1, specialClientFlags = 0 WHERE id = 5", {c.oqHostName});
        sql("DELETE FROM simInstalledPackages");
        for (int k = 0; k < c.packages; ++k)
            sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (5, ?1)", {k + 1});
        EXPECT_EQ(
            HalvornMigrationHandlers::of(WholeApp().app()).hjmChangeOqHostNameAfterNameChange(5, c.newHost, nullptr),
            c.result);
        EXPECT_EQ(client(5), c.client);
    }
}

TEST_F(MigratedClientSource, OneActivityIsSwitchedOffAndRecordedOnce) {
    struct Case {
        const char* name;
        bool alreadyOff, alreadyRecorded;
        std::vector<std::string> records;
    } cases[] = {
        {"an enabled activity", false, false, {"1:2"}},
        {"an activity already off records nothing", true, false, {}},
        {"an activity recorded already", false, true, {"1:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_ActivityControl");
        sql("DELETE FROM HJMDisabledEntities");
        if (c.alreadyOff) {
            ASSERT_TRUE(JMActivityCtrl::disableClient(5, KZ_ACTIVITY_RESTORE));
        }
        if (c.alreadyRecorded) sql("INSERT INTO HJMDisabledEntities (clientId, entityType, value) VALUES (5, 1, 2)");
        EXPECT_TRUE(HalvornMigrationHandlers::of(WholeApp().app()).hjmDisableActivity(5, KZ_ACTIVITY_RESTORE, nullptr));
        EXPECT_EQ(activitiesOff(5), std::vector<std::string>{"2"});
        EXPECT_EQ(records(5), c.records);
    }
}

}  // namespace migrated_client_source_test
