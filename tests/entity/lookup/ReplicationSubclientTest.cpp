// The quick-recovery part of a subclient's block: the policy and its volumes,
// an unreadable policy list, the import host and the sealed command user; and
// the volumes with their destinations on the snapshot-volume path.

#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Seeds.h"

#include <algorithm>
#include <cstring>

namespace replication_subclient_test {

using Ids = std::vector<uint32_t>;

std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// Client alpha (5): quick-recovery subclients 951 (with policy 3) and 952 (without) of type 47.
class ReplicationSubclient : public AgentLookupFixture {
protected:
    void SetUp() override {
        AgentLookupFixture::SetUp();
        seedAgent(5, 47);
        seedInstance(141, "qr");
        seedBackupSet(151, "volumes").status(8);
        seedSubclient(5, 47, 141, 151, "qr").id(951).status(8);
        seedSubclient(5, 47, 141, 151, "plain").id(952);
        sql("INSERT INTO RPReplicationPolicy (policyId, policyName) VALUES (3, 'gold'), (4, 'silver')");
        property(951, "QR Policy Id", "3");
        for (unsigned long id : {951ul, 952ul}) property(id, "QR Volumes", "1\t/a\t/b\n2\t/c\n");
    }

    Reply sent(unsigned long subclient, uint32_t session = kOpenSession) {
        return lookupOf<ReplicationSubclientConfiguration>(
            subclient,
            [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
               ReplicationSubclientConfiguration& conf) {
                return manager.lookupReplicationSubClients(info, 2, type, identity, conf);
            },
            session);
    }

    static long count(const Ids& ids, uint32_t id) { return std::count(ids.begin(), ids.end(), id); }
};

TEST_F(ReplicationSubclient, PolicyAndVolumes) {
    const Reply withPolicy = sent(951);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(withPolicy.item(11642).data, u32(3) + "gold");
    EXPECT_EQ(all(withPolicy, 11679), (std::vector<std::string>{u32(1) + "/a\t/b", u32(2) + "/c"}));
    EXPECT_EQ(ids(withPolicy).front(), 11642u);
    EXPECT_EQ(ids(withPolicy).back(), 2052u);

    const Ids without = ids(sent(952));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(count(without, 11642) + count(without, 11679), 0);
    EXPECT_EQ(without.front(), 2014u);  // the storage policies follow at once
}

TEST_F(ReplicationSubclient, UnreadablePolicyListStopsBeforeAnything) {
    sql("DROP TABLE RPReplicationPolicy");
    const Reply reply = sent(951);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(reply.items().empty());
}

// A policy id that no policy has stops the block before anything is sent.
TEST_F(ReplicationSubclient, AnUnknownPolicyStopsBeforeAnything) {
    property(951, "QR Policy Id", "9");
    const Reply reply = sent(951);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(reply.items().empty());
}

TEST_F(ReplicationSubclient, ImportHostAndSealedUser) {
    property(951, "NotAllowIncremental", "1");
    property(951, "DefaultImportHost", "nowhere");
    property(951, "SnapCommandUserName", "CORP\\snap");
    property(951, "SnapCommandAccountType", "2");
    const Reply reply = sent(951);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(reply.item(11779).data, u32(0) + "nowhere");
    EXPECT_EQ(opened(reply, 11768), std::string("\0\0\0\x02", 4) + "CORP\\snap");
    uint64_t word = 0;
    std::memcpy(&word, reply.item(9055).data.data(), sizeof word);
    EXPECT_EQ(word & 0x3000020, 0x20u);  // no fail-over rows here
    property(951, "DefaultImportHost", "alpha");
    EXPECT_EQ(sent(951).item(11779).data, u32(5) + "alpha");

    const Reply closed = sent(951, kClosedSession);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(count(ids(closed), 11768) + count(ids(closed), 2052), 0);
}

TEST_F(ReplicationSubclient, SnapshotVolumePathSendsDestinations) {
    property(952, "QR Destination Volumes", "2\t/dest/c\n");
    const Reply reply =
        lookupOf<ReplicationSubclientConfiguration>(952, [](EntityLookupHandlers& manager, MessageInfo*, ApplicationId&,
                                                            unsigned long, ReplicationSubclientConfiguration&) {
            SnapshotVolSubclient volumes(952);
            if (volumes.lookup() != 0) return 0L;
            return manager.getReplicationPolicy(volumes, &volumes) ? 1L : 0L;
        });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ids(reply), (Ids{11679, 15003, 11679}));
    EXPECT_EQ(reply.item(15003).data, "/dest/c");
}

}  // namespace replication_subclient_test
