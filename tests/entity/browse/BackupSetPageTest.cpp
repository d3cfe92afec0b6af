// The backup-set property page: the description, then the block of the
// agent's kind.

#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/AgentPageFixture.h"
#include "tests/support/Seeds.h"

#include <map>

namespace backup_set_page_test {

using Ids = std::vector<uint32_t>;

// Backup sets 50.. of client alpha, one per agent type, each with subclient
// 60.. unless the case says none.
class BackupSetPage : public AgentPageFixture {
protected:
    // The base fixture seeds first, and the two instances are added to what it leaves. Instance 1
    // is the default argument of backupSet(); the SharePoint, content-index cloud and compliance
    // archiver sets (types 78, 105 and 54) are seeded under instance 70 instead.
    void SetUp() override {
        AgentPageFixture::SetUp();
        seedInstance(1, "<default>");
        seedInstance(70, "mailbox");
    }

    // A backup set of `type` (with a subclient unless `empty`), its id.
    uint32_t backupSet(uint32_t type, uint32_t instance = 1, bool empty = false, uint32_t status = 0) {
        // Ids are handed out in call order, and the expected texts depend on them: the first call
        // of a test makes set 50, named "set50", the second set 51. Adding or moving a call shifts
        // the ids and names that the later pages show.
        const uint32_t id = m_next++;
        // The status goes in as the raw status word. The tests use two of its bits: 8 makes item
        // 8519 read 1 (the default backup set), and 64 (on demand) sets bit 0x4 of item 8499.
        seedBackupSet(static_cast<long long>(id), "set" + std::to_string(id)).status(static_cast<long long>(status));
        // The subclient row is what ties the set to client 5, an agent type and an instance. Its
        // id is the set's plus 100, so set 50 owns subclient 150, and the content-index cloud test
        // finds it by that sum. Without this row a page stops after its description.
        if (!empty)
            seedSubclient(5, static_cast<long long>(type), static_cast<long long>(instance), static_cast<long long>(id),
                          "default")
                .id(static_cast<long long>(id + 100));
        return id;
    }

    // The value is stored as text, whatever the page later reads it as. ASSERT_EQ returns from
    // this helper alone: a failed store marks the test as failed, but the test runs on with the
    // property missing, so a page mismatch reported after it may be a consequence.
    static void property(uint32_t set, const char* name, const std::string& value) {
        BackupSet entity(set);
        ASSERT_EQ(entity.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    }

    // The record's words are the Halvorn (0), client 5, the agent type, the instance and the set.
    // The secure socket is put into the message because a DB2 connect user goes out sealed;
    // pageOutcome() hands the same socket on to the text it builds.
    Reply setPage(uint32_t type, uint32_t instance, uint32_t set) {
        return request("onMsgGetBackupSetProperties", {0, 5, type, instance, set}, kAdmin, kOpenSession, kEntriesOnly,
                       [this](MessageInfo& info) { info.secureSocket = &m_secure; });
    }

    // The page's whole outcome.
    std::string pageOutcome(uint32_t type, uint32_t instance, uint32_t set) {
        // The snapshot has to come before the request, or a row written by the page would already
        // be in it. The reply gets a variable of its own because the request sets lastResult:
        // built inside the call below, it might be evaluated after lastResult was read.
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = setPage(type, instance, set);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    }

    // Each flag property of `names` set on backup set `set`.
    static void flags(uint32_t set, std::initializer_list<const char*> names) {
        // A property that cannot be stored is reported under its name, and the loop still stores
        // the rest.
        for (const char* name : names) property(set, name, "1");
    }

    // GoogleTest builds a new fixture object for each test, so the numbering starts again at 50.
    uint32_t m_next = 50;
};

// The agent type chooses the block that follows the description, and the ids are compared in the
// order sent. The Windows page has fan-in (8582), the file system page is the same without it, and
// the NAS page also lacks 8520 and 10220.
TEST_F(BackupSetPage, EachKindSendsItsBlock) {
    const uint32_t plain = backupSet(2), winXp = backupSet(33), nas = backupSet(13), windows = backupSet(11),
                   fileSystem = backupSet(1), sharePoint = backupSet(78, 70), cloud = backupSet(105, 70),
                   sqlFound = backupSet(4), sqlMissing = backupSet(4), db2 = backupSet(37),
                   empty = backupSet(33, 1, true);
    // The SQL Server block comes from this table and not from properties. The two SQL Server sets
    // are alike but for this row, so the page of sqlMissing has to stop after 2407, still with
    // result 0.
    sql("INSERT INTO sqlDatabaseBackupSet (backupSetId, nextFullAllowed, systemFlags, nextFullOn) VALUES (?1, 1, 5, 1)",
        {static_cast<long long>(sqlFound)});
    // With the database flag on, item 15906 joins the SharePoint page, which is why it stands in
    // that expected list.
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
    // Whole vectors are compared, so a missing, an extra and a misplaced item all fail. The result
    // is 0 for the pages that end early too, so the item list is what tells them apart.
    for (const Case& c : cases) {
        Reply reply = setPage(c.type, c.instance, c.set);
        std::vector<uint32_t> got;
        for (const ReplyItem& item : reply.items()) got.push_back(item.id);
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(lastResult, 0) << c.name;
    }
    // From here on this variable hides the fixture's sql() function, so further statements for the
    // database have to stand above it. The row's systemFlags of 5 come back in item 6027.
    Reply sql = setPage(4, 1, sqlFound);
    EXPECT_EQ(sql.item(6004).u32(), 1u);
    EXPECT_EQ(sql.item(6027).u32(), 5u);
    EXPECT_EQ(sql.item(6019).data, "Full");
    // The user's name travels sealed, so the raw item data cannot be compared with the text;
    // opened() gives the name back.
    EXPECT_EQ(opened(setPage(37, 1, db2).item(13021)), "db2inst1");
}

// A value that cannot be sealed costs the page that one item. The list is the DB2 list of
// EachKindSendsItsBlock without 13021, so the four items after the user still have to be sent.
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
    // The status word is 64 | 8 = 72: on demand and default at once. The policy and the
    // replication set are ordinary backup sets that exist here to be referred to by id, as sets 51
    // and 52.
    const uint32_t set = backupSet(33, 1, false, kOnDemand | 8), policy = backupSet(2), replication = backupSet(84);
    property(set, "UseChangeJournal", "1");
    property(set, "Mining", "1");
    property(set, "UserDescription", "nightly");
    property(set, "Associated subclient Policy", std::to_string(policy));
    property(set, "FS FileReplication RepSet", std::to_string(replication));
    Reply reply = setPage(33, 1, set);
    EXPECT_EQ(reply.item(2407).data, "nightly");
    // Bit 0x1 comes from the change journal property, 0x4 from the on-demand status bit and 0x1000
    // from the mining property, together 0x1005. The word mixes both sources, so neither the
    // properties nor the status alone explains it.
    EXPECT_EQ(reply.item(8499).u32(), 0x1u | 0x4u | 0x1000u);
    EXPECT_EQ(reply.item(8519).data, record(1, "Default Flag"));
    // The properties hold ids as text and the page looks up the names: "51" is sent as 51 followed
    // by "set51". Item 15410 appears because the replication property is set; the WinXP page of
    // EachKindSendsItsBlock has none.
    EXPECT_EQ(reply.item(15101).data, record(policy, "set" + std::to_string(policy)));
    EXPECT_EQ(reply.item(15410).data, record(replication, "set" + std::to_string(replication)));

    // One bit of the word is checked and the others are left open, so a new flag for this agent
    // type does not disturb the test.
    const uint32_t virtualServer = backupSet(106, 1);
    EXPECT_EQ(setPage(106, 1, virtualServer).item(8499).u32() & 0x20000u, 0x20000u) << "the administrator may";
}

// The out-of-place recovery right is the user's on the client in the local
// Halvorn, whichever Halvorn the request names.
TEST_F(BackupSetPage, TheOutOfPlaceRecoveryRightIsCheckedInTheLocalHalvorn) {
    const uint32_t set = backupSet(106, 1);
    // Reads the one bit for alice, whose user id is 10, with the Halvorn word of the request
    // varied. The mask keeps the other backup-set flags out of the comparison.
    const auto bit = [&](uint32_t halvorn) {
        return request("onMsgGetBackupSetProperties", {halvorn, 5, 106, 1, set}, kAlice).item(8499).u32() & 0x20000u;
    };
    EXPECT_EQ(bit(0), 0u) << "a user without the right";
    // The role holds a single permission and is given to user 10 for client 5 in Halvorn 2, the
    // local one. The bit was 0 before, so these two rows alone turn it on.
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (2, 'Recovery', '5')");
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 2, 2, 5)");
    // Halvorn 7 has no association row. If the right were looked up under the Halvorn named in the
    // request, the turn with 7 would read 0.
    for (const uint32_t halvorn : {0u, 2u, 7u}) EXPECT_EQ(bit(halvorn), 0x20000u) << "Halvorn " << halvorn;
}

// The list is asked for twice, without and with the properties flag, and the page once on its own.
// The expanded entry must equal the plain entry with the page's ids put in by withPage(), so list
// and page cannot drift apart unnoticed.
TEST_F(BackupSetPage, TheBackupSetListEmbedsEachPageUnderThePropertiesFlag) {
    const uint32_t set = backupSet(33);
    const Reply plain = request("onMsgGetBackupSets", backupSetsOf(5, 33, 1));
    const Reply expanded = request("onMsgGetBackupSets", backupSetsOf(5, 33, 1), kAdmin, kOpenSession, kProperties);
    const Ids page = ids(setPage(33, 1, set));
    // A page of the description alone would prove little about the embedding, so the block has to
    // be there before the entries are compared.
    ASSERT_GT(page.size(), 1u);
    ASSERT_FALSE(entry(plain, 2012, set).empty());
    EXPECT_EQ(entry(expanded, 2012, set), withPage(entry(plain, 2012, set), page));
}

// Each block with every flag it reads on, the page read back whole.
TEST_F(BackupSetPage, EachBlockWithEveryFlagOnReadsWhole) {
    // The order of these calls is part of the expected texts. The policy is the eighth set, id 57,
    // whose first byte prints as "9", and the replication set is 58, printed as ":". A new set
    // belongs at the end of the list.
    const uint32_t winXp = backupSet(33, 1, false, 64 | 8), nas = backupSet(13), access = backupSet(17),
                   sharePoint = backupSet(78, 70), cloud = backupSet(105, 70), dunvary = backupSet(54, 70),
                   db2 = backupSet(37), policy = backupSet(2), replication = backupSet(84), fileSystem = backupSet(1),
                   migrator = backupSet(58), journalOnly = backupSet(91);
    // One list serves all the file-system kinds, so what differs between their pages comes from
    // the agent type, the status word and the few properties set afterwards, not from the flags
    // stored here.
    const std::initializer_list<const char*> fileSystemFlags = {"UseArchiveBit",
                                                                "UseChangeJournal",
                                                                "ResetFileAccessTimes",
                                                                "UseDCforBackup",
                                                                "Pre70SystemStateArchiveFiles",
                                                                "SingleInstanceSilo",
                                                                "PreserveFileAccessTimes",
                                                                "DedupBackupset",
                                                                "ILMClass",
                                                                "CDRFSDMBackupset",
                                                                "MyBackupset",
                                                                "SiloBackupset",
                                                                "LegalHoldBackupset",
                                                                "NetAppImageBackupset",
                                                                "WildCardContentBackupset",
                                                                "Mining",
                                                                "DecompressData",
                                                                "FanInBackupSet",
                                                                "NasTurboBackupset"};
    for (const uint32_t set : {winXp, nas, access, fileSystem, migrator, journalOnly}) flags(set, fileSystemFlags);
    property(winXp, "NFS OS Type", "3");
    property(winXp, "UserDescription", "all on");
    property(winXp, "Associated subclient Policy", std::to_string(policy));
    property(winXp, "FS FileReplication RepSet", std::to_string(replication));
    // Has to follow flags(), which stored "1" for it: the access-time type is the one kind here
    // read with this flag off and the rest of the list on.
    property(access, "ResetFileAccessTimes", "0");
    const std::initializer_list<const char*> mailboxFlags = {"EnableDiscovery",
                                                             "SPDB",
                                                             "OnDemandSPDoc",
                                                             "SPSiteCollection",
                                                             "SPOffice365",
                                                             "SPDBBackupsetV2",
                                                             "StorageGrpForDiscContent",
                                                             "ActiveDirGrpForDiscContent",
                                                             "WildCardForDiscContent",
                                                             "DecompressData",
                                                             "UseDCforBackup",
                                                             "WildCardContentBackupset",
                                                             "Mining",
                                                             "ComplianceArchiverBkpSet"};
    // The same flags go to three agent types, and the word in 8499 still differs: the compliance
    // archiver shows 22544 (0x5810) and the cloud 6160 (0x1810), so 0x4000 is sent for type 54 and
    // not for type 105.
    for (const uint32_t set : {sharePoint, cloud, dunvary}) flags(set, mailboxFlags);
    // The bit is added with an OR, so other status bits would stay. It accounts for the 4 between
    // the SharePoint word 6164 and the cloud's 6160.
    sql("UPDATE APP_BackupSetName SET status = status | 64 WHERE id = ?1", {static_cast<long long>(sharePoint)});
    property(sharePoint, "DCDBFileLocation", "/data/dc");
    // No connect user is stored for this set on purpose: the page then sends an empty sealed user,
    // goes on with the options below and logs the failed read, which is why this case alone ends
    // with a log line.
    property(db2, "Use Catalog Connect", "1");
    property(db2, "Archive Group Id", "9");
    property(db2, "DB2 Backup Set Setting", "4");
    property(db2, "Auto Storage", "1");
    struct Case {
        const char* name;
        uint32_t type, instance, set;
        std::string expected;
    } cases[] = {
        {"WinXP", 33, 1, winXp, R"(answer: legacy, result 0
items type 1010 request 0x29
  2407 Description: all on
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  9544 NasTurboBackupSet: \x01\x00\x00\x00 (1)
  9647 NfsOsType: \x03\x00\x00\x00 (3)
  8582 FanInBackupSet: \x01\x00\x00\x00 (1)
  15101 SubclientPolicy: 9\x00\x00\x00set57
  8520 SetArchiveBit: \x01\x00\x00\x00Set Archive Bit
  10220 SingleInstanceSilo: \x01\x00\x00\x00 (1)
  8499 BackupSetFlags: \xFF;\x00\x00 (15359)
  8555 DecompressData: \x01\x00\x00\x00 (1)
  15410 FileReplicationSet: :\x00\x00\x00set58
end type 1010 request 0x29
rows: none
records: none
)"},
        {"file system: the ILM block alone", 1, 1, fileSystem, R"(answer: legacy, result 0
items type 1010 request 0x29
  2407 Description: 
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  9544 NasTurboBackupSet: \x01\x00\x00\x00 (1)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  8520 SetArchiveBit: \x01\x00\x00\x00Set Archive Bit
  10220 SingleInstanceSilo: \x01\x00\x00\x00 (1)
  8499 BackupSetFlags: \xD8;\x00\x00 (15320)
  8555 DecompressData: \x01\x00\x00\x00 (1)
end type 1010 request 0x29
rows: none
records: none
)"},
        {"data migrator: the ILM block alone", 58, 1, migrator, R"(answer: legacy, result 0
items type 1010 request 0x29
  2407 Description: 
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  9544 NasTurboBackupSet: \x01\x00\x00\x00 (1)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  8520 SetArchiveBit: \x01\x00\x00\x00Set Archive Bit
  10220 SingleInstanceSilo: \x00\x00\x00\x00 (0)
  8499 BackupSetFlags: \x98;\x00\x00 (15256)
  8555 DecompressData: \x01\x00\x00\x00 (1)
end type 1010 request 0x29
rows: none
records: none
)"},
        {"change journal without the ILM block", 91, 1, journalOnly, R"(answer: legacy, result 0
items type 1010 request 0x29
  2407 Description: 
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  9544 NasTurboBackupSet: \x01\x00\x00\x00 (1)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  8520 SetArchiveBit: \x01\x00\x00\x00Set Archive Bit
  10220 SingleInstanceSilo: \x00\x00\x00\x00 (0)
  8499 BackupSetFlags: \xB39\x00\x00 (14771)
  8555 DecompressData: \x01\x00\x00\x00 (1)
end type 1010 request 0x29
rows: none
records: none
)"},
        {"NAS", 13, 1, nas, R"(answer: legacy, result 0
items type 1010 request 0x29
  2407 Description: 
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  9544 NasTurboBackupSet: \x01\x00\x00\x00 (1)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  8499 BackupSetFlags: \x80=\x00\x00 (15744)
  8555 DecompressData: \x01\x00\x00\x00 (1)
end type 1010 request 0x29
rows: none
records: none
)"},
        {"access-time type", 17, 1, access, R"(answer: legacy, result 0
items type 1010 request 0x29
  2407 Description: 
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  9544 NasTurboBackupSet: \x01\x00\x00\x00 (1)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  8520 SetArchiveBit: \x01\x00\x00\x00Set Archive Bit
  10220 SingleInstanceSilo: \x01\x00\x00\x00 (1)
  8499 BackupSetFlags: \xFB;\x00\x00 (15355)
  8555 DecompressData: \x01\x00\x00\x00 (1)
end type 1010 request 0x29
rows: none
records: none
)"},
        {"SharePoint documents", 78, 70, sharePoint, R"(answer: legacy, result 0
items type 1010 request 0x29
  2407 Description: 
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  8553 AutoDiscover: \x01\x00\x00\x00Auto Discover
  15498 DataLocation: /data/dc
  15912 SharePointDatabase: \x01\x00\x00\x00 (1)
  15906 SharePointDatabaseV2: \x01\x00\x00\x00 (1)
  16057 OnDemandDocument: \x01\x00\x00\x00 (1)
  16058 SiteCollection: \x01\x00\x00\x00 (1)
  22018 Office365: \x01\x00\x00\x00 (1)
  15960 DiscoveryFlags: \x00\x00\xA0\x04 (77594624)
  8499 BackupSetFlags: \x14\x18\x00\x00 (6164)
  8555 DecompressData: \x01\x00\x00\x00 (1)
end type 1010 request 0x29
rows: none
records: none
)"},
        {"content-index cloud", 105, 70, cloud, R"(answer: legacy, result 0
items type 1010 request 0x29
  2407 Description: 
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  8553 AutoDiscover: \x01\x00\x00\x00Auto Discover
  15498 DataLocation: 
  15960 DiscoveryFlags: \x00\x00\xA0\x04 (77594624)
  8499 BackupSetFlags: \x10\x18\x00\x00 (6160)
  8555 DecompressData: \x01\x00\x00\x00 (1)
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
end type 1010 request 0x29
rows: none
records: none
)"},
        {"compliance archiver", 54, 70, dunvary, R"(answer: legacy, result 0
items type 1010 request 0x29
  2407 Description: 
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  8553 AutoDiscover: \x01\x00\x00\x00Auto Discover
  15498 DataLocation: 
  15960 DiscoveryFlags: \x00\x00\xA0\x04 (77594624)
  8499 BackupSetFlags: \x10X\x00\x00 (22544)
  8555 DecompressData: \x01\x00\x00\x00 (1)
end type 1010 request 0x29
rows: none
records: none
)"},
        {"DB2", 37, 1, db2, R"(answer: legacy, result 0
items type 1010 request 0x29
  2407 Description: 
  13021 Db2ConnectUser: sealed()
  13023 Db2Options: \x01\x00\x00\x00 (1)
  4012 Db2ArchiveGroup: \t\x00\x00\x00 (9)
  13026 Db2Setting: \x04\x00\x00\x00 (4)
  13137 Db2AutoStorage: \x01\x00\x00\x00 (1)
end type 1010 request 0x29
rows: none
records: none
log:
error lookupBackupSetProperties: Error [524289] returned from getSqlConnect.
)"},
    };
    // Numbers print as their four bytes, low byte first, then in decimal; a printable byte shows
    // as its character. The WinXP flags \xFF;\x00\x00 are 0xFF and 0x3B (the semicolon), so 0x3BFF
    // or 15359. Change the bytes and the decimal together.
    for (const Case& c : cases) EXPECT_EQ(pageOutcome(c.type, c.instance, c.set), c.expected) << c.name;
}

// A SharePoint document backup set is on demand only as a SharePoint
// database: the database flag, and then its on-demand bit, are both needed.
TEST_F(BackupSetPage, ASharePointSetIsOnDemandOnlyAsADatabase) {
    const uint32_t set = backupSet(78, 70);
    // Taken before a property is stored, with status 0. It is the base for all three cases, so
    // each expected text holds the lines that differ from a bare set.
    const std::string plain = pageOutcome(78, 70, set);
    const struct {
        const char* what;
        const char* database;
        uint32_t status;
        const char* changed;
    } cases[] = {
        {"on demand, not a database", "0", 64, R"()"},
        {"a database, not on demand", "1", 0, R"(-   15912 SharePointDatabase: \x00\x00\x00\x00 (0)
+   15912 SharePointDatabase: \x01\x00\x00\x00 (1)
+   15906 SharePointDatabaseV2: \x00\x00\x00\x00 (0)
)"},
        {"a database on demand", "1", 64, R"(-   15912 SharePointDatabase: \x00\x00\x00\x00 (0)
+   15912 SharePointDatabase: \x01\x00\x00\x00 (1)
+   15906 SharePointDatabaseV2: \x00\x00\x00\x00 (0)
-   8499 BackupSetFlags: \x00\x00\x00\x00 (0)
+   8499 BackupSetFlags: \x04\x00\x00\x00 (4)
)"},
    };
    // The cases share one set. Each turn stores the database flag and overwrites the whole status
    // word, so nothing is left over from the turn before. In the first case status 64 without the
    // flag changes no line at all.
    for (const auto& c : cases) {
        property(set, "SPDB", c.database);
        sql("UPDATE APP_BackupSetName SET status = ?1 WHERE id = ?2",
            {static_cast<long long>(c.status), static_cast<long long>(set)});
        EXPECT_EQ(linesChanged(plain, pageOutcome(78, 70, set)), c.changed) << c.what;
    }
}

// A content-index cloud backup set names the cloud of its first subclient:
// by its name, with an empty name when the cloud has no row; the rest of the
// page as it is. A set without a subclient has no application record to
// resolve: its block ends before its first item.
TEST_F(BackupSetPage, TheContentIndexCloudOfItsFirstSubclient) {
    const uint32_t cloud = backupSet(105, 70);
    const std::string plain = pageOutcome(105, 70, cloud);
    // The cloud's name is the stringVal of the row whose id the subclient stores. Row 9 exists and
    // gives a name; the second case uses 12, which has no row, so its id goes out with an empty
    // name and error 100 is logged.
    sql("INSERT INTO APP_ComponentProp (id, componentType, componentId, propertyTypeId, stringVal, modified) "
        "VALUES (9, 1, 2, 1, 'search-cloud', 0)");
    const struct {
        const char* cloudId;
        const char* changed;
    } cases[] = {
        {"9", R"(-   15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
+   15923 ContentIndexCloud: \t\x00\x00\x00search-cloud
)"},
        {"12", R"(-   15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
+   15923 ContentIndexCloud: \x0C\x00\x00\x00 (12)
+ log:
+ error lookupBackupSetProperties: Unable to getCloudNameFromId for cloudId [12], error [100]
)"},
    };
    for (const auto& c : cases) {
        // The set is the first of the test, 50, and its subclient 150. The property belongs to the
        // subclient, not to the set, and the second turn overwrites the first.
        Subclient first(cloud + 100);
        ASSERT_EQ(first.setProperty(ApplProperty("Fast Content Index Id", ApplProperty::kText, c.cloudId, 0)), 0);
        EXPECT_EQ(linesChanged(plain, pageOutcome(105, 70, cloud)), c.changed) << c.cloudId;
    }
    const uint32_t empty = backupSet(105, 70, true);
    // The pages of two different sets can be compared because the page does not carry the set's
    // own id. The cut takes seven lines: linesChanged() prints the first of a removed run and
    // counts the other six.
    EXPECT_EQ(linesChanged(plain, pageOutcome(105, 70, empty)),
              R"(-   8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
- (6 more)
)");
}

// Each read of a page failing in turn: a flag whose read failed is sent
// unset, a read that ends the page leaves the items sent before it, and the
// page never changes a row.
TEST_F(BackupSetPage, EachReadFailingInTurn) {
    const uint32_t winXp = backupSet(33, 1, false, 64 | 8), db2 = backupSet(37), mailbox = backupSet(105, 70);
    // The flags are on so that a failed read shows. NasTurboBackupset reads 1 in the whole run and
    // 0 when one of the reads 10 to 16 is denied; left unset, both runs would print the same line.
    for (const char* name : {"UseArchiveBit", "UseChangeJournal", "Mining", "DecompressData", "NasTurboBackupset",
                             "SingleInstanceSilo", "MyBackupset", "LegalHoldBackupset", "WildCardContentBackupset"})
        property(winXp, name, "1");
    property(db2, "Auto Storage", "1");
    property(db2, "SQL Connect User", "db2inst1");
    for (const char* name : {"EnableDiscovery", "DecompressData", "Mining"}) property(mailbox, name, "1");
    // byRead() gives one expected difference for a group of read numbers. The numbers follow the
    // order of the database reads, so a read added to or taken from the page shifts all later ones
    // and the groups have to be renumbered.
    struct Case {
        const char* name;
        uint32_t type, instance, set;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"WinXP", 33, 1, winXp,
         byRead({{{0}, R"(answer: legacy, result 0
items type 1010 request 0x29
  2407 Description: 
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
  9544 NasTurboBackupSet: \x01\x00\x00\x00 (1)
  9647 NfsOsType: \x00\x00\x00\x00 (0)
  8582 FanInBackupSet: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  8520 SetArchiveBit: \x01\x00\x00\x00Set Archive Bit
  10220 SingleInstanceSilo: \x01\x00\x00\x00 (1)
  8499 BackupSetFlags: \xC5\x18\x00\x00 (6341)
  8555 DecompressData: \x01\x00\x00\x00 (1)
end type 1010 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5}, R"(- items type 1010 request 0x29
- (10 more)
)"},
                 {{6, 7}, R"()"},
                 {{8, 9}, R"(-   8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
- (8 more)
)"},
                 {{10, 11, 12}, R"(-   8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
- (2 more)
+   8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
+   9544 NasTurboBackupSet: \x00\x00\x00\x00 (0)
-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (4 more)
)"},
                 {{13, 14, 15, 16}, R"(-   9544 NasTurboBackupSet: \x01\x00\x00\x00 (1)
- (1 more)
+   9544 NasTurboBackupSet: \x00\x00\x00\x00 (0)
-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (4 more)
)"}})},
        {"DB2", 37, 1, db2,
         byRead({{{0}, R"(answer: legacy, result 0
items type 1010 request 0x29
  2407 Description: 
  13021 Db2ConnectUser: sealed(db2inst1)
  13023 Db2Options: \x00\x00\x00\x00 (0)
  4012 Db2ArchiveGroup: \x00\x00\x00\x00 (0)
  13026 Db2Setting: \x00\x00\x00\x00 (0)
  13137 Db2AutoStorage: \x01\x00\x00\x00 (1)
end type 1010 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5}, R"(- items type 1010 request 0x29
- (6 more)
)"},
                 {{6, 7, 8, 9, 10}, R"(-   13021 Db2ConnectUser: sealed(db2inst1)
- (4 more)
)"}})},
        {"mailbox", 105, 70, mailbox,
         byRead({{{0}, R"(answer: legacy, result 0
items type 1010 request 0x29
  2407 Description: 
  8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
  8553 AutoDiscover: \x01\x00\x00\x00Auto Discover
  15498 DataLocation: 
  15960 DiscoveryFlags: \x00\x00\x00\x00 (0)
  8499 BackupSetFlags: \x00\x10\x00\x00 (4096)
  8555 DecompressData: \x01\x00\x00\x00 (1)
  15923 ContentIndexCloud: \x00\x00\x00\x00 (0)
end type 1010 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5}, R"(- items type 1010 request 0x29
- (8 more)
)"},
                 {{6, 7, 17, 18}, R"()"},
                 {{8, 9}, R"(-   8519 DefaultBackupSet: \x00\x00\x00\x00Default Flag
- (6 more)
)"},
                 {{10, 11, 12, 13, 14, 15, 16}, R"(-   8553 AutoDiscover: \x01\x00\x00\x00Auto Discover
+   8553 AutoDiscover: \x00\x00\x00\x00Auto Discover
-   8499 BackupSetFlags: \x00\x10\x00\x00 (4096)
- (1 more)
+   8499 BackupSetFlags: \x00\x00\x00\x00 (0)
+   8555 DecompressData: \x00\x00\x00\x00 (0)
)"}})},
    };
    // The page is rebuilt for each denied read. For WinXP, reads 1 to 5 leave no items, 8 and 9
    // leave the description, and 10 to 12 end the page after 8582. For the mailbox, reads 10 to 16
    // clear three items, yet the page runs to its last one. Result 0 stays in all these cases, so
    // the items are the sole sign.
    for (const Case& c : cases)
        EXPECT_EQ(readsDeniedInTurn([&] { return setPage(c.type, c.instance, c.set); }, lastResult, m_secure),
                  c.expected)
            << c.name;
}

}  // namespace backup_set_page_test
