// The quick-recovery part of a subclient's block: the policy and its volumes,
// an unreadable policy list, the import host and the sealed command user; and
// the volumes with their destinations on the snapshot-volume path.

#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Seeds.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace replication_subclient_test {

using Ids = std::vector<uint32_t>;

std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// A policy stored (or removed) from a connection of its own once the
// thread's connection has listed the policies: the list misses the change, a
// later read sees it.
class PolicyChangedAfterTheList {
public:
    PolicyChangedAfterTheList(std::string path, std::string insert)
        : m_path(std::move(path)), m_insert(std::move(insert)) {
        std::string error;
        m_db = DbDatabase::threadConnection(&error)->handle();
        sqlite3_trace_v2(m_db, SQLITE_TRACE_PROFILE, &PolicyChangedAfterTheList::ran, this);
    }
    ~PolicyChangedAfterTheList() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    PolicyChangedAfterTheList(const PolicyChangedAfterTheList&) = delete;
    PolicyChangedAfterTheList& operator=(const PolicyChangedAfterTheList&) = delete;

private:
    static int ran(unsigned, void* context, void* statement, void*) {
        auto* self = static_cast<PolicyChangedAfterTheList*>(context);
        if (!self->m_done && std::strstr(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)), "ORDER BY policyId")) {
            self->m_done = true;
            sqlite3* other = nullptr;
            sqlite3_open_v2(self->m_path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_exec(other, self->m_insert.c_str(), nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        return 0;
    }

    std::string m_path, m_insert;
    bool m_done = false;
    sqlite3* m_db = nullptr;
};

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

// A policy the list misses is read by its id and named as read; one that no
// read finds stops the block. A policy the list holds is named as listed,
// though it is gone by the time the volumes are sent.
TEST_F(ReplicationSubclient, APolicyMissingFromTheListIsReadByItsId) {
    const struct {
        const char* what;
        const char* policy;
        const char* insert;
        const char* outcome;
    } cases[] = {
        {"stored after the list", "9", "INSERT INTO RPReplicationPolicy (policyId, policyName) VALUES (9, 'late')",
         R"(answer: legacy, result 1
items type 1011
  11642 QrPolicy: \t\x00\x00\x00late
  11679 ReplicatedVolume: \x01\x00\x00\x00/a\t/b
  11679 ReplicatedVolume: \x02\x00\x00\x00/c
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2012 BackupSetEntry: \x00\x00\x00\x00 (0)
  11662 SnapCommand: 
  11663 UnsnapCommand: 
  11770 SnapCommandHost: \x00\x00\x00\x00 (0)
  11778 RecoveryScript: 
  11779 DefaultImportHost: \x00\x00\x00\x00 (0)
  11768 SnapCommandUser: sealed(\x00\x00\x00\x00)
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows:
+ RPReplicationPolicy policyId=9 policyName=late
records: none
)"},
        {"another policy stored after the list", "9",
         "INSERT INTO RPReplicationPolicy (policyId, policyName) VALUES (10, 'other')", R"(answer: legacy, result 0
end type 1011
rows:
+ RPReplicationPolicy policyId=10 policyName=other
records: none
log:
error EvAppMgr::getReplicationPolicy: No replication policy of id 9
)"},
        {"the listed policy removed after the list", "3", "DELETE FROM RPReplicationPolicy WHERE policyId = 3",
         R"(answer: legacy, result 1
items type 1011
  11642 QrPolicy: \x03\x00\x00\x00gold
  11679 ReplicatedVolume: \x01\x00\x00\x00/a\t/b
  11679 ReplicatedVolume: \x02\x00\x00\x00/c
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2012 BackupSetEntry: \x00\x00\x00\x00 (0)
  11662 SnapCommand: 
  11663 UnsnapCommand: 
  11770 SnapCommandHost: \x00\x00\x00\x00 (0)
  11778 RecoveryScript: 
  11779 DefaultImportHost: \x00\x00\x00\x00 (0)
  11768 SnapCommandUser: sealed(\x00\x00\x00\x00)
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows:
- RPReplicationPolicy policyId=3 policyName=gold
records: none
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        property(951, "QR Policy Id", c.policy);
        sql("DELETE FROM RPReplicationPolicy WHERE policyId > 4");
        const RowSnapshot before = RowSnapshot::take();
        Reply reply;
        {
            const PolicyChangedAfterTheList storing(dbPath(), c.insert);
            reply = sent(951);
        }
        EXPECT_EQ(pageOutcomeText(result, reply, m_secure, before), c.outcome);
    }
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

// Every setting of the block stored, read whole; then a number that cannot be
// read: a policy id stops the block before anything, an execution host or an
// account type leaves its item out and the block goes on to its end.
TEST_F(ReplicationSubclient, StoredSettingsAndNumbersThatCannotBeRead) {
    const std::pair<const char*, const char*> settings[] = {
        {"BackupTime:1", "1700000000"}, {"QR Backup Set Name", "qr set"},   {"SnapCommand", "snap.sh"},
        {"UnSnapCommand", "unsnap.sh"}, {"SnapCommandExecHost", "6"},       {"RecoveryScript", "recover.sh"},
        {"DefaultImportHost", "beta"},  {"SnapCommandUserName", "snapper"}, {"SnapCommandAccountType", "3"},
        {"NotAllowIncremental", "1"},
    };
    for (const auto& [name, value] : settings) property(951, name, value);
    const auto outcome = [&] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = sent(951);
        return pageOutcomeText(result, reply, m_secure, before);
    };
    const std::string whole = outcome();
    EXPECT_EQ(whole, R"(answer: legacy, result 1
items type 1011
  11642 QrPolicy: \x03\x00\x00\x00gold
  11679 ReplicatedVolume: \x01\x00\x00\x00/a\t/b
  11679 ReplicatedVolume: \x02\x00\x00\x00/c
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\xF1SeFull Backup Time
  9055 SubclientPropertiesFlags:  \x00\x00\x00\x00\x00\x00\x00
  2012 BackupSetEntry: \x00\x00\x00\x00qr set
  11662 SnapCommand: snap.sh
  11663 UnsnapCommand: unsnap.sh
  11770 SnapCommandHost: \x06\x00\x00\x00 (6)
  11778 RecoveryScript: recover.sh
  11779 DefaultImportHost: \x06\x00\x00\x00beta
  11768 SnapCommandUser: sealed(\x00\x00\x00\x03snapper)
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)");
    const struct {
        const char* name;
        const char* value;
        const char* stored;  // put back after the case
        const char* changed;
    } cases[] = {
        {"QR Policy Id", "gold", "3", R"(- answer: legacy, result 1
- (20 more)
+ answer: legacy, result 0
+ log:
+ error EvAppMgr::getReplicationPolicy: Unable to retrieve QR policy id. [524291]
)"},
        {"SnapCommandExecHost", "beta", "6", R"(-   11770 SnapCommandHost: \x06\x00\x00\x00 (6)
)"},
        {"SnapCommandAccountType", "admin", "3", R"(-   11768 SnapCommandUser: sealed(\x00\x00\x00\x03snapper)
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        property(951, c.name, c.value);
        EXPECT_EQ(linesChanged(whole, outcome()), c.changed);
        property(951, c.name, c.stored);
    }
}

// A volume without a stored destination is logged and sent without one.
TEST_F(ReplicationSubclient, SnapshotVolumePathSendsDestinations) {
    property(952, "QR Destination Volumes", "2\t/dest/c\n");
    const RowSnapshot before = RowSnapshot::take();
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
    const std::string outcome = pageOutcomeText(result, reply, m_secure, before);
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
items type 1011
  11679 ReplicatedVolume: \x01\x00\x00\x00/a\t/b
  15003 DestinationVolume: /dest/c
  11679 ReplicatedVolume: \x02\x00\x00\x00/c
end type 1011
rows: none
records: none
log:
error EvAppMgr::getReplicationPolicy: Unable to getDestinationVol, error [524289]
)");
}

// Each read of the backup set's subclient list failing in turn, by type: the
// list stops where a read it needs fails, sends an item whose read is not
// checked as read, and never changes a row.
TEST_F(ReplicationSubclient, EachReadFailingInTurn) {
    struct Case {
        const char* what;
        uint32_t type, instance, backupSet;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"replication", 47, 141, 151,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="151" name="volumes" clientId="5" clientName="alpha" appTypeId="47" agent="" instance="qr"><Subclient id="951" name="qr"/><Subclient id="952" name="plain"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \xB8\x03\x00\x00plain
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  7501 EntityState: \x00\x00\x00\x00 (0)
  2407 Description: 
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \x01\x02\x00\x00 (513)
  7990 ActivityReenableTime: \x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
  9297 GlobalFilters: \x00\x00\x00\x00 (0)
  4015 MaxStreams: \x00\x00\x00\x00 (0)
  9700 MaxStreamsExchange: \x00\x00\x00\x00 (0)
  9583 SynthFullVersions: \x00\x00\x00\x00 (0)
  9593 CarryForwardSynthFullDays: \x00\x00\x00\x00 (0)
  9594 ArchivedExpirationDays: \x00\x00\x00\x00 (0)
  22010 MaxSnapStreams: \x00\x00\x00\x00 (0)
  16210 UserDeletedStubsExpirationDays: \x00\x00\x00\x00 (0)
  9460 MiningProxyClient: \x00\x00\x00\x00 (0)
  9473 MiningUserName: 
  9472 SqlInstanceName: 
  9474 MiningUserPassword: 
  9820 SubclientTimeZone: \x00\x00\x00\x00 (0)
  5513 PrePostUser: sealed(\x00\x00\x00\x00)
  4102 CompressionLocation: \x00\x00\x00\x00 (0)
  4165 ArchConfigValue: \x00\x00\x00\x00 (0)
  15971 NetworkThrottle: \x00\x00\x00\x00 (0)
  9061 SubclientEncryption: \x00\x00\x00\x00 (0)
  16097 HonorArchiverRetention: \x00\x00\x00\x00 (0)
  22020 TrueUpEnabled: \x00\x00\x00\x00 (0)
  22021 TrueUpAfterDays: \x00\x00\x00\x00 (0)
  9637 AclCollection: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15001 AssocSnapshotSubclient: \x00\x00\x00\x00 (0)
  4315 SchedulePolicy: \x00\x00\x00\x00 (0)
  15947 SingleInstancing: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9299 SnapEngine: \x00\x00\x00\x00 (0)
  10239 NetAppSnapToTapeProxyEnabled: \x00\x00\x00\x00 (0)
  9293 SnapCopyProxy: \x00\x00\x00\x00 (0)
  10238 NetAppSnapToTapeProxy: \x00\x00\x00\x00 (0)
  9707 ExcludeFromSla: \x00\x00\x00\x00 (0)
  9809 RpoMinutes: \x00\x00\x00\x00 (0)
  9810 RtoMinutes: \x00\x00\x00\x00 (0)
  9791 IgnoreStrikesBefore: \xFF\xFF\xFF\xFF (4294967295)
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2012 BackupSetEntry: \x00\x00\x00\x00 (0)
  11662 SnapCommand: 
  11663 UnsnapCommand: 
  11770 SnapCommandHost: \x00\x00\x00\x00 (0)
  11778 RecoveryScript: 
  11779 DefaultImportHost: \x00\x00\x00\x00 (0)
  11768 SnapCommandUser: sealed(\x00\x00\x00\x00)
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (65 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="151" name="volumes" clientId="5" clientName="alpha" appTypeId="47" agent="" instance="qr"><Subclient id="951" name="qr"/><Subclient id="952" name="plain"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (62 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (61 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: \xB8\x03\x00\x00plain
- (60 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (66 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (37 more)
)"},
              {{21}, R"(-   2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
- (15 more)
)"}})},
    };
    for (const Case& c : cases) {
        const auto list = [&] {
            return request("onMsgGetSubClients", {0, 0, 5, c.type, c.instance, c.backupSet, 0, 0, 0, 0}, kAdmin,
                           kOpenSession, kProperties, [&](MessageInfo& info) { info.secureSocket = &m_secure; });
        };
        EXPECT_EQ(readsDeniedInTurn(list, lastResult, m_secure), c.expected) << c.what;
    }
}

}  // namespace replication_subclient_test
