// The backup-set property page: the description, then the block of the
// agent's kind.

#include "tests/support/AgentPageFixture.h"
#include "tests/support/Seeds.h"

namespace backup_set_page_test {

using Ids = std::vector<uint32_t>;

// Backup sets 50.. of client alpha, one per agent type, each with subclient
// 60.. unless the case says none.
class BackupSetPage : public AgentPageFixture {
protected:
    void SetUp() override {
        AgentPageFixture::SetUp();
        seedInstance(1, "<default>");
        seedInstance(70, "mailbox");
    }

    // A backup set of `type` (with a subclient unless `empty`), its id.
    uint32_t backupSet(uint32_t type, uint32_t instance = 1, bool empty = false, uint32_t status = 0) {
        const uint32_t id = m_next++;
        seedBackupSet(static_cast<long long>(id), "set" + std::to_string(id)).status(static_cast<long long>(status));
        if (!empty)
            seedSubclient(5, static_cast<long long>(type), static_cast<long long>(instance), static_cast<long long>(id),
                          "default")
                .id(static_cast<long long>(id + 100));
        return id;
    }

    static void property(uint32_t set, const char* name, const std::string& value) {
        BackupSet entity(set);
        ASSERT_EQ(entity.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    }

    Reply setPage(uint32_t type, uint32_t instance, uint32_t set) {
        return request("onMsgGetBackupSetProperties", {0, 5, type, instance, set}, kAdmin, kOpenSession, kEntriesOnly,
                       [this](MessageInfo& info) { info.secureSocket = &m_secure; });
    }

    uint32_t m_next = 50;
};

TEST_F(BackupSetPage, EachKindSendsItsBlock) {
    const uint32_t plain = backupSet(2), winXp = backupSet(33), nas = backupSet(13), windows = backupSet(11),
                   fileSystem = backupSet(1), sharePoint = backupSet(78, 70), cloud = backupSet(105, 70),
                   sqlFound = backupSet(4), sqlMissing = backupSet(4), db2 = backupSet(37),
                   empty = backupSet(33, 1, true);
    sql("INSERT INTO sqlDatabaseBackupSet (backupSetId, nextFullAllowed, systemFlags, nextFullOn) VALUES (?1, 1, 5, 1)",
        {static_cast<long long>(sqlFound)});
    property(sharePoint, "SPDB", "1");
    property(db2, "SQL Connect User", "db2inst1");
    struct Case {
        const char* name;
        uint32_t type, instance, set;
        Ids expected;
    } cases[] = {
        {"no block", 2, 1, plain, {2407}},
        {"WinXP", 33, 1, winXp, {2407, 8519, 9544, 8582, 15101, 8520, 10220, 8499, 8555}},
        {"NAS: no archive bit", 13, 1, nas, {2407, 8519, 9544, 15101, 8499, 8555}},
        {"Windows: fan-in", 11, 1, windows, {2407, 8519, 9544, 8582, 15101, 8520, 10220, 8499, 8555}},
        {"file system: no fan-in", 1, 1, fileSystem, {2407, 8519, 9544, 15101, 8520, 10220, 8499, 8555}},
        {"SharePoint documents",
         78,
         70,
         sharePoint,
         {2407, 8519, 8553, 15498, 15912, 15906, 16057, 16058, 22018, 15960, 8499, 8555}},
        {"content-index cloud", 105, 70, cloud, {2407, 8519, 8553, 15498, 15960, 8499, 8555, 15923}},
        {"SQL Server", 4, 1, sqlFound, {2407, 6004, 6005, 6041, 6027, 6019}},
        {"SQL Server without its database", 4, 1, sqlMissing, {2407}},
        {"DB2", 37, 1, db2, {2407, 13021, 13023, 4012, 13026, 13137}},
        {"no subclients", 33, 1, empty, {2407}},
    };
    for (const Case& c : cases) {
        Reply reply = setPage(c.type, c.instance, c.set);
        std::vector<uint32_t> got;
        for (const ReplyItem& item : reply.items()) got.push_back(item.id);
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(lastResult, 0) << c.name;
    }
    Reply sql = setPage(4, 1, sqlFound);
    EXPECT_EQ(sql.item(6004).u32(), 1u);
    EXPECT_EQ(sql.item(6027).u32(), 5u);
    EXPECT_EQ(sql.item(6019).data, "Full");
    EXPECT_EQ(opened(setPage(37, 1, db2).item(13021)), "db2inst1");
}

TEST_F(BackupSetPage, ADb2UserTooLongToSealIsSkipped) {
    const uint32_t db2 = backupSet(37);
    property(db2, "SQL Connect User", std::string(2000, 'u'));
    Reply reply = setPage(37, 1, db2);
    std::vector<uint32_t> got;
    for (const ReplyItem& item : reply.items()) got.push_back(item.id);
    EXPECT_EQ(got, (Ids{2407, 13023, 4012, 13026, 13137}));
}

TEST_F(BackupSetPage, FlagWordsAndNames) {
    constexpr uint32_t kOnDemand = 64;
    const uint32_t set = backupSet(33, 1, false, kOnDemand | 8), policy = backupSet(2), replication = backupSet(84);
    property(set, "UseChangeJournal", "1");
    property(set, "Mining", "1");
    property(set, "UserDescription", "nightly");
    property(set, "Associated subclient Policy", std::to_string(policy));
    property(set, "FS FileReplication RepSet", std::to_string(replication));
    Reply reply = setPage(33, 1, set);
    EXPECT_EQ(reply.item(2407).data, "nightly");
    EXPECT_EQ(reply.item(8499).u32(), 0x1u | 0x4u | 0x1000u);
    EXPECT_EQ(reply.item(8519).data, record(1, "Default Flag"));
    EXPECT_EQ(reply.item(15101).data, record(policy, "set" + std::to_string(policy)));
    EXPECT_EQ(reply.item(15410).data, record(replication, "set" + std::to_string(replication)));

    const uint32_t virtualServer = backupSet(106, 1);
    EXPECT_EQ(setPage(106, 1, virtualServer).item(8499).u32() & 0x20000u, 0x20000u) << "the administrator may";
}

// The out-of-place recovery right is the user's on the client in the local
// Halvorn, whichever Halvorn the request names.
TEST_F(BackupSetPage, TheOutOfPlaceRecoveryRightIsCheckedInTheLocalHalvorn) {
    const uint32_t set = backupSet(106, 1);
    const auto bit = [&](uint32_t halvorn) {
        return request("onMsgGetBackupSetProperties", {halvorn, 5, 106, 1, set}, kAlice).item(8499).u32() & 0x20000u;
    };
    EXPECT_EQ(bit(0), 0u) << "a user without the right";
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (2, 'Recovery', '5')");
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 2, 2, 5)");
    for (const uint32_t halvorn : {0u, 2u, 7u}) EXPECT_EQ(bit(halvorn), 0x20000u) << "Halvorn " << halvorn;
}

TEST_F(BackupSetPage, TheBackupSetListEmbedsEachPageUnderThePropertiesFlag) {
    const uint32_t set = backupSet(33);
    const Reply plain = request("onMsgGetBackupSets", backupSetsOf(5, 33, 1));
    const Reply expanded = request("onMsgGetBackupSets", backupSetsOf(5, 33, 1), kAdmin, kOpenSession, kProperties);
    const Ids page = ids(setPage(33, 1, set));
    ASSERT_GT(page.size(), 1u);
    ASSERT_FALSE(entry(plain, 2012, set).empty());
    EXPECT_EQ(entry(expanded, 2012, set), withPage(entry(plain, 2012, set), page));
}

}  // namespace backup_set_page_test
