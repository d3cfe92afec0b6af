// The snapshot-engine check of a volume against a subclient's QR policy and
// the removal of a volume's snapshot parameters, with a replication manager
// on loopback that answers, refuses or fails each question.

#include "platform/services/ReplicationMgr.h"
#include "subclient/EvSubClient.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace snapshot_volumes_test {

constexpr uint32_t kQr = 47, kQrSet = 41;

// The manager's answer to `request`: its result, an error text and the record.
PeerReply reply(unsigned long request, int32_t result, const std::string& text, const std::string& record = {}) {
    return ClientPeer::single(static_cast<uint32_t>(request + 1),
                              ClientPeer::be32(static_cast<uint32_t>(result)) + text + '\0' + record);
}
std::string word(int32_t value) { return ClientPeer::be32(static_cast<uint32_t>(value)); }
PeerReply policy(int32_t engine) {
    return reply(ReplicationMgr::kQueryReplicationPolicy, 0, "", word(12) + "policy" + '\0' + word(engine));
}
PeerReply volume(int32_t engine) {
    std::string record = word(4) + word(engine);
    for (int group = 1; group <= 3; ++group) record += word(group) + "a" + '\0' + "b" + '\0';
    return reply(ReplicationMgr::kQueryVolSnapParams, 0, "", record);
}
PeerReply engine(int32_t id, int32_t kind) {
    std::string record = word(id) + "engine" + '\0' + std::string(4, '\0');
    for (int i = 1; i <= 6; ++i) record += "t" + std::to_string(i) + '\0';
    return reply(ReplicationMgr::kQuerySnapEngineInfoV3, 0, "", record + word(0) + word(kind) + "seventh" + '\0');
}

class SnapshotVolumesTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        manager.publish(ReplicationMgr::kServiceHost, tempDir().file("platform.ini"));
    }
    ClientPeer manager;
};

// Volume 4 against policy 12: the same engine, engines of the kinds that
// share their volumes (5 and 7) or not, and each question the manager
// refuses or leaves unanswered fails the check.
TEST_F(SnapshotVolumesTest, AVolumesEngineIsCheckedAgainstThePolicys) {
    const PeerReply refusedPolicy = reply(ReplicationMgr::kQueryReplicationPolicy, 5, "no policy");
    const PeerReply refusedVolume = reply(ReplicationMgr::kQueryVolSnapParams, 5, "no volume");
    const PeerReply refusedEngine = reply(ReplicationMgr::kQuerySnapEngineInfoV3, 5, "no engine");
    struct Case {
        const char* what;
        std::vector<PeerReply> policy, volume;
        std::vector<std::vector<PeerReply>> engines;
        bool checked, same;
    };
    const Case cases[] = {
        {"one engine", {policy(8)}, {volume(8)}, {}, true, true},
        {"the policy refused", {refusedPolicy}, {volume(8)}, {}, false, false},
        {"the volume refused", {policy(8)}, {refusedVolume}, {}, false, false},
        {"the manager hangs up", ClientPeer::failing(PeerFailure::HangUp), {volume(8)}, {}, false, false},
        {"engines of one shared kind", {policy(8)}, {volume(9)}, {{engine(9, 5)}, {engine(8, 7)}}, true, true},
        {"the volume's engine of a kind of its own", {policy(8)}, {volume(9)}, {{engine(9, 2)}}, true, false},
        {"the policy's engine of a kind of its own",
         {policy(8)},
         {volume(9)},
         {{engine(9, 7)}, {engine(8, 2)}},
         true,
         false},
        {"the volume's engine refused", {policy(8)}, {volume(9)}, {{refusedEngine}}, false, false},
        {"the policy's engine refused", {policy(8)}, {volume(9)}, {{engine(9, 5)}, {refusedEngine}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClientPeer peer;
        peer.publish(ReplicationMgr::kServiceHost, tempDir().file("platform.ini"));
        peer.on(ReplicationMgr::kQueryReplicationPolicy, c.policy);
        peer.on(ReplicationMgr::kQueryVolSnapParams, c.volume);
        if (!c.engines.empty()) peer.onEach(ReplicationMgr::kQuerySnapEngineInfoV3, c.engines);
        EvSubClient sc;
        bool same = false;
        EXPECT_EQ(sc.CheckSnapEngine(4, 12, same), c.checked);
        EXPECT_EQ(same, c.same);
    }
}

// The walk over the agent's subclients that looks for another map of the
// volume, with each of its reads refused in turn: a read it cannot do
// keeps the parameters (false); the manager is asked only once the walk
// found no other map.
TEST_F(SnapshotVolumesTest, EachReadOfTheParameterRemovalRefusedInTurn) {
    seedAgent(5, kQr);
    seedBackupSet(kQrSet, "qr set").modified(kWeeklyTime).status(8);
    seedSubclient(5, kQr, KZ_DEFAULT_INSTANCE_ID, kQrSet, "volumes");
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "((SELECT MAX(id) FROM APP_Application), 'QR Volumes', 1, '5\t/e\n', 0)");
    manager.on(ReplicationMgr::kRemoveVolSnapParam, {reply(ReplicationMgr::kRemoveVolSnapParam, 0, "")});
    std::string runs;
    for (int nth = 1; nth < 40; ++nth) {
        const size_t asked = manager.received().size();
        EvSubClient sc;
        sc.m_cellId = 2;
        sc.m_appType = kQr;
        bool removed = false;
        std::string table;
        {
            const DeniedRead denied(nth);
            removed = sc.RemoveVolSnapParam(6);
            table = denied.deniedTable();
        }
        if (table.empty()) break;
        runs += std::to_string(nth) + " " + table + ": " + (removed ? "true" : "false") + ", asked " +
                std::to_string(manager.received().size() - asked) + "\n";
    }
    EXPECT_EQ(runs, R"(1 APP_Client: false, asked 0
2 APP_Application: false, asked 0
3 APP_BackupSetName: false, asked 0
4 APP_Application: false, asked 0
5 APP_SubClientProp: false, asked 0
6 APP_Application: false, asked 0
7 APP_EntityContent: false, asked 0
8 APP_Application: false, asked 0
9 APP_SubClientProp: false, asked 0
)");
}

}  // namespace snapshot_volumes_test
