#include "halvorn/migration/HalvornMigrationHandlers.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/JMActivityCtrl.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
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
    // The world of a case: client 6 a media server with `paths` ({id, flag}), 64 recorded already.
    static void arrange(const std::vector<std::vector<int>>& paths) {
        sql("DELETE FROM MMHost");
        sql("DELETE FROM MMDataPath");
        sql("DELETE FROM APP_ActivityControl");
        sql("DELETE FROM HJMDisabledEntities");
        forgetRecords();
        sql("UPDATE APP_Client SET oqHostName = 'cs.old', specialClientFlags = 0");
        sql("DELETE FROM simInstalledPackages");
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (5, 1), (6, 1), (6, 1002)");
        if (!paths.empty()) mediaServer(paths);
        if (!paths.empty()) sql("INSERT INTO HJMDisabledEntities (clientId, entityType, value) VALUES (6, 2, 64)");
    }
    // A run's whole outcome: its result, the rows it changed and its records.
    static std::string outcomeOf(const std::function<bool()>& run) {
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const bool result = run();
        return outcomeText(result ? "result true\n" : "result false\n", before.changesTo(RowSnapshot::take()));
    }
    static bool disable(int clientId) {
        return HalvornMigrationHandlers::of(WholeApp().app())
            .hjmDisableClientActivityAfterNameChange(clientId, "moved", "cs.new");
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
        std::string fault;  // "lock", "commit", or a table whose first write fails
        bool result;
        std::vector<std::string> activitiesOff, records, paths_;
        std::string host, client;
        // The activity-control procedure's answer in place of its own.
        std::optional<std::string> answer = std::nullopt;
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
        {"a refused commit rolls back but keeps the activities off",
         6,
         mixed,
         "commit",
         false,
         {"1", "2"},
         {"2:64"},
         {"61:4", "62:5", "63:0", "64:4"},
         "1:1:0:0",
         "cs.new:34:0"},
        {"a refused record of a data path rolls back but keeps the activities off",
         6,
         mixed,
         "HJMDisabledEntities",
         false,
         {"1", "2"},
         {"2:64"},
         {"61:4", "62:5", "63:0", "64:4"},
         "1:1:0:0",
         "cs.new:34:0"},
        {"an empty answer of the activity control starts nothing else",
         6,
         mixed,
         "",
         false,
         {},
         {"2:64"},
         {"61:4", "62:5", "63:0", "64:4"},
         "1:1:0:0",
         "cs.new:34:0",
         ""},
        {"an activity control whose write is refused starts nothing else",
         6,
         mixed,
         "APP_ActivityControl",
         false,
         {},
         {"2:64"},
         {"61:4", "62:5", "63:0", "64:4"},
         "1:1:0:0",
         "cs.new:34:0"},
        {"an answer of the activity control that does not decode starts nothing else",
         6,
         mixed,
         "",
         false,
         {},
         {"2:64"},
         {"61:4", "62:5", "63:0", "64:4"},
         "1:1:0:0",
         "cs.new:34:0",
         "<GenericResp"},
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
            std::unique_ptr<FailingCommit> commit;
            if (c.fault == "commit") commit = std::make_unique<FailingCommit>(2);  // the transaction's
            if (!c.fault.empty() && c.fault != "lock" && c.fault != "commit")
                write = std::make_unique<FailingWrite>(c.fault, 1);
            std::unique_ptr<ReplacedProcedure> answering;
            if (c.answer)
                answering = std::make_unique<ReplacedProcedure>("APPSetActivityControl",
                                                                [&c](ProcedureCall& call, std::string*) {
                                                                    call.result.push_back({DbValue(*c.answer)});
                                                                    return 0;
                                                                });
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

// A media server's run whole, then with each of its reads failing in turn:
// the result, the rows it changed and its records.
TEST_F(MigratedClientSource, EachReadOfAMediaServersRunFailingIsAnsweredWhole) {
    const std::vector<std::vector<int>> mixed = {{61, 4}, {62, 5}, {63, 0}, {64, 4}};
    arrange(mixed);
    EXPECT_EQ(outcomeOf([] { return disable(6); }), R"(result true
rows:
+ APP_ActivityControl clientGroupId=0 clientId=6 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=6 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=2 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
- APP_Client id=6 name=brankel simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=brankel simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=34 displayName=
+ HJMDisabledEntities clientId=6 entityType=2 value=61
- MMDataPath CopyId=0 DrivePoolId=0 HostClientId=6 Flag=4 SpareGroupId=0 DataPathId=61 ReadinessFlag=0 Priority=0 IsHardwareCompressed=0 ChunkSizeMB=0 FlushBlockSizeKB=0 UseHardwareEncryption=0
- MMDataPath CopyId=0 DrivePoolId=0 HostClientId=6 Flag=4 SpareGroupId=0 DataPathId=64 ReadinessFlag=0 Priority=0 IsHardwareCompressed=0 ChunkSizeMB=0 FlushBlockSizeKB=0 UseHardwareEncryption=0
+ MMDataPath CopyId=0 DrivePoolId=0 HostClientId=6 Flag=0 SpareGroupId=0 DataPathId=61 ReadinessFlag=0 Priority=0 IsHardwareCompressed=0 ChunkSizeMB=0 FlushBlockSizeKB=0 UseHardwareEncryption=0
+ MMDataPath CopyId=0 DrivePoolId=0 HostClientId=6 Flag=0 SpareGroupId=0 DataPathId=64 ReadinessFlag=0 Priority=0 IsHardwareCompressed=0 ChunkSizeMB=0 FlushBlockSizeKB=0 UseHardwareEncryption=0
- MMHost ClientId=6 MmHostType=0 MmHostSoftState=1 MmHostEnabled=1 OfflineReason=0 OfflineTimeStamp=0 PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
+ MMHost ClientId=6 MmHostType=0 MmHostSoftState=0 MmHostEnabled=0 OfflineReason=6 OfflineTimeStamp=<time> PatchLevel=0 IndexCacheUser= IndexCachePassword= IndexCachePathName= IsIndexShared=0 Attribute=0 ScanIntervalInSec=0 Descript=NULL MaxReservations=0 RMStatus=0 RMStatusUpdateTime=0 RolesBitMask=0
- simInstalledPackages id=5 ClientId=6 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- simInstalledPackages id=6 ClientId=6 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records:
audit operation=0x54000179 userId=1 text=Client activity disabled after the central server's name change
  messageId=0x550000CA text=0x550000CA (moved)
)");
    arrange(mixed);
    int reads = 0;
    {
        const DeniedRead counted(0);
        disable(6);
        reads = counted.reads();
    }
    std::vector<std::string> outcomes;
    for (int n = 1; n <= reads; ++n) {
        arrange(mixed);
        outcomes.push_back(outcomeOf([n] {
            const DeniedRead denied(n);
            return disable(6);
        }));
    }
    const std::vector<std::string> expected = {
        R"(result false
rows:
- APP_Client id=6 name=brankel simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=brankel simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=34 displayName=
- simInstalledPackages id=11 ClientId=6 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- simInstalledPackages id=12 ClientId=6 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records: none
log:
error EvSecurityMgr: Rights check [canManageClient] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
)",
        R"(result false
rows:
+ APP_ActivityControl clientGroupId=0 clientId=6 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=6 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=2 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
- APP_Client id=6 name=brankel simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=brankel simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=34 displayName=
- simInstalledPackages id=14 ClientId=6 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- simInstalledPackages id=15 ClientId=6 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records: none
)",
        R"(result false
rows:
+ APP_ActivityControl clientGroupId=0 clientId=6 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=6 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=2 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
- APP_Client id=6 name=brankel simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=brankel simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=34 displayName=
- simInstalledPackages id=17 ClientId=6 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- simInstalledPackages id=18 ClientId=6 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records: none
)",
        R"(result false
rows:
+ APP_ActivityControl clientGroupId=0 clientId=6 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=6 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=2 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
- APP_Client id=6 name=brankel simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=brankel simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=34 displayName=
- simInstalledPackages id=20 ClientId=6 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- simInstalledPackages id=21 ClientId=6 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records: none
)",
        R"(result false
rows:
+ APP_ActivityControl clientGroupId=0 clientId=6 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=6 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=2 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
- APP_Client id=6 name=brankel simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=brankel simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=34 displayName=
- simInstalledPackages id=23 ClientId=6 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- simInstalledPackages id=24 ClientId=6 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records: none
)",
    };
    EXPECT_EQ(outcomes, expected);
}

// The request the activity control receives, read on its way to the
// procedure, which still runs: the client by its id and the name it was
// given, backup and restore each switched off for good.
TEST_F(MigratedClientSource, TheActivityControlIsAskedForTheClientByIdAndName) {
    arrange({});
    std::string sent;
    ServerProcedures::Native original;
    original = ServerProcedures::registerNative("APPSetActivityControl", [&](ProcedureCall& call, std::string* error) {
        sent = call.args()[1].asText();
        return original(call, error);
    });
    const bool result = disable(5);
    ServerProcedures::registerNative("APPSetActivityControl", std::move(original));
    EXPECT_TRUE(result);
    EXPECT_EQ(xmlLines(sent), R"(<?xml version='1.0' encoding='UTF-8'?>
<App_EntityActivityControl>
  <entity entityType="3" clientId="5" clientName="moved" />
  <options activityType="1" enabled="0" reEnable="0" />
  <options activityType="2" enabled="0" reEnable="0" />
</App_EntityActivityControl>
)");
}

}  // namespace migrated_client_source_test
