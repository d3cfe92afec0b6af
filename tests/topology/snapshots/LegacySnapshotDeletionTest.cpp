// The older console's deletion of quick-recovery snapshots, on a scripted
// replication manager and scripted client machines.
//
// World: users 1 (admin) and 7 (no rights); browser session 7; clients 5
// 'db1' on db1.lan, 6 'import1' on imp.lan, 8 'bare' without a network host
// name, 9 whose name holds a quote. Backup job 4242 backed up subclient 30 of
// client 5, whose default import host is 'import1'. Replication volumes 70,
// 71 and 72 (sources 60, 61, 62) share snapshot volume 80; 73 (source 63) is
// alone on 81; 74 (source 60) is on 82, with an application directory; 75
// and 76 (sources 64 and 65) share 83.
// Volume 63's device is on client 5, volume 82's on client 6.

#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/services/ReplicationMgr.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/AdminAndOperatorFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/topology/EachReadDenied.h"
#include "tests/topology/snapshots/SnapshotToolAnswers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace legacy_snapshot_deletion_test {

struct DeletionWords {
    uint32_t requestValue[2];
    uint32_t jobLow, jobHigh, unused;
    int32_t client, source, dest, policy;
    uint32_t vault;
    int32_t second, engine, snapshot;
    uint32_t transportable, asOrdinary;
};

DeletionWords ordinary(int32_t source, int32_t dest, int32_t second = 0, int32_t client = 5) {
    return {{}, 0, 0, 0, client, source, dest, 6, 0, second, 3, 74, 0, 0};
}
DeletionWords vault(int32_t source, int32_t dest, int32_t second) {
    DeletionWords w = ordinary(source, dest, second);
    w.vault = 1;
    w.engine = 0;
    w.transportable = 1;
    return w;
}
DeletionWords unknownType(int32_t snapshot) {
    DeletionWords w = ordinary(60, 82);
    w.engine = 0;
    w.snapshot = snapshot;
    return w;
}
DeletionWords transportable(uint32_t job, uint32_t asOrdinary = 0) {
    DeletionWords w = ordinary(60, 82);
    w.jobLow = job;
    w.transportable = 1;
    w.asOrdinary = asOrdinary;
    return w;
}

std::string nul(const std::string& text) { return text + '\0'; }
// A replication manager's answer of `request`: result 0, no text, the record.
PeerReply answer(unsigned long request, const std::string& record) {
    return ClientPeer::single(static_cast<uint32_t>(request + 1), ClientPeer::be32(0) + nul("") + record);
}
PeerReply refused(unsigned long request) {
    return ClientPeer::single(static_cast<uint32_t>(request + 1), ClientPeer::be32(5) + nul("busy"));
}
PeerReply toolEnds(uint32_t code) {
    return ClientPeer::single(CKzNetwork::kRemoteExecuteReplyType, ClientPeer::be32(code));
}

// What the replication manager and the machines answer.
struct Script {
    uint8_t mayDelete = 1;  // the readiness answer's flag byte: 1 may go
    bool readinessAnswered = true, installed = true;
    uint32_t dbExit = 0, importExit = 0;
};
constexpr Script kAnswers{};
constexpr Script kNotReady{0};
constexpr Script kReadyFlagTwo{2};
constexpr Script kReadinessUnknown{1, false};
constexpr Script kNoSoftware{1, true, false};
constexpr Script kToolFails{1, true, true, 3};
constexpr Script kImportFails{1, true, true, 0, 2};

// The replication manager and the two machines of one request.
struct Machines {
    Machines(const std::string& settings, const Script& script) {
        replication.on(ReplicationMgr::kCanDeleteQRSnapshot,
                       {script.readinessAnswered ? answer(ReplicationMgr::kCanDeleteQRSnapshot,
                                                          std::string(1, static_cast<char>(script.mayDelete)))
                                                 : refused(ReplicationMgr::kCanDeleteQRSnapshot)});
        replication.on(ReplicationMgr::kIsQRInstalled,
                       {answer(ReplicationMgr::kIsQRInstalled, std::string(1, script.installed))});
        replication.on(
            ReplicationMgr::kQuerySNRVolume,
            {answer(ReplicationMgr::kQuerySNRVolume, ClientPeer::be32(80) + ClientPeer::be32(3) + nul("snap-9"))});
        db1.on(CKzNetwork::kRemoteExecuteType, {toolEnds(script.dbExit)});
        importer.on(CKzNetwork::kRemoteExecuteType, {toolEnds(script.importExit)});
        std::ofstream(settings) << "[ClientMachines]\n"
                                << ReplicationMgr::kServiceHost << " = 127.0.0.1:" << replication.port()
                                << "\ndb1.lan = 127.0.0.1:" << db1.port() << "\nimport1 = 127.0.0.1:" << importer.port()
                                << "\nimp.lan = 127.0.0.1:" << importer.port() << "\n";
        KZPlatformInfo::setSettingsFile(settings);
    }
    ClientPeer replication, db1, importer;
};

class LegacySnapshotDeletion : public AdminAndOperatorFixture {
protected:
    void SetUp() override {
        AdminAndOperatorFixture::SetUp();
        seedSession(7, 1);
        seedClient(5, "db1").host("db1.lan");
        seedClient(6, "import1").host("imp.lan");
        seedClient(8, "bare");
        seedClient(9, "we\"b").host("web.lan");
        seedSubclient(5, 47, 1, 1, "qr").id(30);
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(30, 'DefaultImportHost', 1, 'import1', 0, 0)");
        sql("INSERT INTO JMBkpStats (jobId, halvornId, appId) VALUES (4242, 2, 30)");
        sql("INSERT INTO QRPhysicalVolume (Id, State) VALUES (80, 3), (81, 3), (82, 3), (83, 3)");
        sql("INSERT INTO QRVolumeDevice (VolumeId, ClientId, DeviceName) VALUES (63, 5, '/dev/a'), (82, 6, '/dev/b')");
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }
    static void seedReplicationVolumes() {
        sql("DELETE FROM QRReplicationVolume");
        sql("DELETE FROM QRApplicationDirs");
        sql("INSERT INTO QRReplicationVolume (Id, SourceVolumeId, DestVolumeId) VALUES (70, 60, 80), (71, 61, 80), "
            "(72, 62, 80), (73, 63, 81), (74, 60, 82), (75, 64, 83), (76, 65, 83)");
        sql("INSERT INTO QRApplicationDirs (ClientId, RefTime, Kind, AppPath, ReplicationVolumeId) VALUES "
            "(5, 1000, 100663296, 'E:\\sql', 74)");
    }
    static LegacyAnswer remove(const DeletionWords& words, uint32_t user = 1) {
        Envelope envelope;
        envelope.console(user, 7);
        envelope.record(words);
        return callLegacy("onMsgDeleteSnapshot", envelope);
    }
};

constexpr const char* kDeleted80 = "The snapshot of volume [80] was deleted.";
constexpr const char* kDeleted81 = "The snapshot of volume [81] was deleted.";
constexpr const char* kDeleted82 = "The snapshot of volume [82] was deleted.";
constexpr const char* kRecordRemoved = "The operation completed successfully.";
constexpr const char* kNotDeleted80 = "The snapshot of volume [80] could not be deleted.";
constexpr const char* kNotDeleted82 = "The snapshot of volume [82] could not be deleted.";
constexpr const char* kNotReady82 = "The snapshot of volume [82] is not ready for deletion.";

// The tool's "-s" list of one snapshot: two ids and the empty text.
std::string snap(const std::string& first, const std::string& second) { return first + '\x15' + second + "\x15\x15"; }

TEST_F(LegacySnapshotDeletion, TheWays) {
    const std::string import = "-s \x15" + snap("60", "82") + " -o import -client 6 -cn \"import1\"";
    struct Case {
        const char* what;
        DeletionWords words;
        Script script;
        bool deleted;  // the result and the status
        std::string text;
        const char* event;  // the one event raised, as recordedEvents() reads it; null: none
        std::vector<std::string> dbRuns{}, importRuns{};
        int removed = 0;  // the replication volume whose record went
    } cases[] = {
        {"a vault copy of one source, whatever type and transport say",
         vault(63, 81, 63),
         kAnswers,
         true,
         kDeleted81,
         "1 230002B7 0 0 The snapshot of volume [81] was deleted.",
         {"-o delete -s " + snap("63", "81") + " -r 6 -client 5 -cn \"db1\""}},
        {"a vault volume with one user: the tool on the source's device client",
         vault(63, 81, 64),
         kAnswers,
         true,
         kDeleted81,
         "1 230002B7 0 0 The snapshot of volume [81] was deleted.",
         {"-o delete -s " + snap("64", "81") + " -r 6 -client 5 -cn \"db1\""}},
        {"a vault volume that others use: only its record goes",
         vault(62, 80, 64),
         kAnswers,
         true,
         kDeleted80,
         "1 230002B7 0 0 The snapshot of volume [80] was deleted.",
         {},
         {},
         72},
        {"a vault volume that one other uses: only its record goes",
         vault(64, 83, 65),
         kAnswers,
         true,
         "The snapshot of volume [83] was deleted.",
         "1 230002B7 0 0 The snapshot of volume [83] was deleted.",
         {},
         {},
         75},
        {"a vault volume that others use, none of this source", vault(69, 80, 64), kAnswers, false, kNotDeleted80,
         "3 23000193 0 0 The snapshot of volume [80] could not be deleted."},
        {"an unknown type: the record and its directories go",
         unknownType(74),
         kAnswers,
         true,
         kRecordRemoved,
         "1 230002B7 0 0 The snapshot of volume [82] was deleted.",
         {},
         {},
         74},
        {"an unknown type whose record is not there", unknownType(99), kAnswers, false, kNotDeleted82,
         "3 23000193 0 0 The snapshot of volume [82] could not be deleted."},
        {"not ready", ordinary(60, 82), kNotReady, false, kNotReady82,
         "3 230003B9 0 0 The snapshot of volume [82] is not ready for deletion."},
        {"a readiness flag other than 1", ordinary(60, 82), kReadyFlagTwo, false, kNotReady82,
         "3 230003B9 0 0 The snapshot of volume [82] is not ready for deletion."},
        {"readiness not known", ordinary(60, 82), kReadinessUnknown, false, kNotReady82,
         "3 230003B9 0 0 The snapshot of volume [82] is not ready for deletion."},
        {"ordinary: three blanks before -cn",
         ordinary(60, 82),
         kAnswers,
         true,
         kDeleted82,
         "1 230002B7 0 0 The snapshot of volume [82] was deleted.",
         {"-o delete -s " + snap("60", "82") + " -r 6   -cn \"db1\""}},
        {"ordinary with a second source: the unique snapshot id",
         ordinary(60, 82, 64),
         kAnswers,
         true,
         kDeleted82,
         "1 230002B7 0 0 The snapshot of volume [82] was deleted.",
         {"-o delete -s " + snap("64", "82") + " -r 6 -sid snap-9 -cn \"db1\""}},
        {"ordinary, the tool fails",
         ordinary(60, 82),
         kToolFails,
         false,
         "The snapshot tool ended with exit code [3].",
         "3 23000194 0 0 The snapshot tool ended with exit code [3].",
         {"-o delete -s " + snap("60", "82") + " -r 6   -cn \"db1\""}},
        {"no replication software on the client: the record goes",
         ordinary(60, 82),
         kNoSoftware,
         true,
         kRecordRemoved,
         "1 230002B7 0 0 The snapshot of volume [82] was deleted.",
         {},
         {},
         74},
        {"transportable: imported, then deleted on the device's client",
         transportable(4242),
         kAnswers,
         true,
         kDeleted82,
         "1 230002B7 0 0 The snapshot of volume [82] was deleted.",
         {},
         {import, "-o delete -s " + snap("60", "82") + " -r 6 -cn \"import1\""}},
        {"transportable, the import fails",
         transportable(4242),
         kImportFails,
         false,
         "The snapshot tool ended with exit code [2].",
         "3 23000194 0 0 The snapshot tool ended with exit code [2].",
         {},
         {import}},
        {"transportable of a job not recorded", transportable(4243), kAnswers, false, kNotDeleted82,
         "3 23000193 0 0 The snapshot of volume [82] could not be deleted."},
        {"transportable handled the ordinary way", transportable(4242, 1), kNotReady, false, kNotReady82,
         "3 230003B9 0 0 The snapshot of volume [82] is not ready for deletion."},
        {"a client without a network host name runs nothing", ordinary(60, 82, 0, 8), kAnswers, false, kNotDeleted82,
         "3 23000193 0 0 The snapshot of volume [82] could not be deleted."},
        {"a client name holding a quote", ordinary(60, 82, 0, 9), kAnswers, false,
         "The client's name cannot be given to the snapshot tool.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seedReplicationVolumes();
        forgetRecords();
        Machines machines(tempDir().file("platform.ini"), c.script);
        const LegacyAnswer answer = remove(c.words);
        EXPECT_EQ(answer.result, c.deleted ? 1 : 0);
        EXPECT_EQ(snapshotResult(answer), std::make_pair(c.deleted ? 1u : 0u, c.text));
        EXPECT_EQ(toolRuns(machines.db1), c.dbRuns);
        EXPECT_EQ(toolRuns(machines.importer), c.importRuns);
        EXPECT_EQ(recordedEvents(), c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(number("SELECT COUNT(*) FROM QRReplicationVolume"), c.removed ? 6 : 7);
        if (c.removed) {
            EXPECT_EQ(number("SELECT COUNT(*) FROM QRReplicationVolume WHERE Id = ?1", {c.removed}), 0);
            EXPECT_EQ(number("SELECT COUNT(*) FROM QRApplicationDirs WHERE ReplicationVolumeId = ?1", {c.removed}), 0);
        }
    }
}

TEST_F(LegacySnapshotDeletion, AnImportWhoseDevicesCannotBeReadNamesTheSnapshotVolume) {
    seedReplicationVolumes();
    sql("DROP TABLE QRVolumeDevice");
    Machines machines(tempDir().file("platform.ini"), kAnswers);
    EvLogCapture log;
    const LegacyAnswer answer = remove(transportable(4242));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(snapshotResult(answer), std::make_pair(0u, std::string(kNotDeleted82)));
    EXPECT_EQ(toolRuns(machines.importer).size(), 1u);
    EXPECT_TRUE(
        log.contains("Snapshot has been imported but it could not be deleted because the host id for "
                     "snapshot volume [82] cannot be found"));
}

TEST_F(LegacySnapshotDeletion, ARefusedRightRunsNothing) {
    seedReplicationVolumes();
    Machines machines(tempDir().file("platform.ini"), kAnswers);
    const LegacyAnswer answer = remove(unknownType(74), 7);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(snapshotResult(answer).first, 0u);
    EXPECT_NE(snapshotResult(answer).second, "");
    EXPECT_TRUE(machines.replication.received().empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM QRReplicationVolume"), 7);
}

// A vault copy's deletion and an imported snapshot's, with each of their
// reads denied in turn.
TEST_F(LegacySnapshotDeletion, EachReadDeniedInTurn) {
    const std::string kOutcome1 = R"(answer: legacy, result 1
items type 1024
  2051 Status: \x01\x00\x00\x00The snapshot of volume [81] was deleted.
end type 1024
rows: none
records:
event severity=1 messageId=0x230002B7 text=The snapshot of volume [81] was deleted.
)";
    const std::string kOutcome2 = R"(answer: legacy, result 0
no reply
rows: none
records: none
)";
    const std::string kOutcome3 = R"(answer: legacy, result 0
items type 1024
  2051 Status: \x00\x00\x00\x00The rights of user [1] could not be checked: access to UMUsers.login is prohibited
end type 1024
rows: none
records: none
)";
    const std::string kOutcome4 = R"(answer: legacy, result 0
items type 1024
  2051 Status: \x00\x00\x00\x00The snapshot of volume [81] could not be deleted.
end type 1024
rows: none
records:
event severity=3 messageId=0x23000193 text=The snapshot of volume [81] could not be deleted.
)";
    const std::string kOutcome5 = R"(answer: legacy, result 1
items type 1024
  2051 Status: \x01\x00\x00\x00The snapshot of volume [82] was deleted.
end type 1024
rows: none
records:
event severity=1 messageId=0x230002B7 text=The snapshot of volume [82] was deleted.
)";
    const std::string kOutcome6 = R"(answer: legacy, result 0
items type 1024
  2051 Status: \x00\x00\x00\x00The snapshot of volume [82] could not be deleted.
end type 1024
rows: none
records:
event severity=3 messageId=0x23000193 text=The snapshot of volume [82] could not be deleted.
)";
    seedReplicationVolumes();
    Machines machines(tempDir().file("platform.ini"), kAnswers);
    const struct {
        const char* what;
        DeletionWords words;
        std::vector<each_read_denied::Denied> outcomes;
    } cases[] = {
        {"a vault copy",
         vault(63, 81, 63),
         {{0, 0, kOutcome1},
          {1, 1, kOutcome2},
          {2, 2, kOutcome3},
          {3, 3, kOutcome4},
          {4, 4, kOutcome1},
          {5, 6, kOutcome4}}},
        {"an imported snapshot",
         transportable(4242),
         {{0, 0, kOutcome5},
          {1, 1, kOutcome2},
          {2, 2, kOutcome3},
          {3, 3, kOutcome6},
          {4, 5, kOutcome5},
          {6, 9, kOutcome6},
          {10, 10, kOutcome5},
          {11, 12, kOutcome6}}},
    };
    for (const auto& c : cases) {
        each_read_denied::expectEachReadDenied(
            c.what,
            [&] {
                const LegacyAnswer answer = remove(c.words);
                return legacyAnswerText(answer.result, answer.reply);
            },
            c.outcomes);
    }
}

}  // namespace legacy_snapshot_deletion_test
