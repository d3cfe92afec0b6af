// The archiving parts of a subclient's block: configured mailboxes at their
// positions, content paths of type 82, the rule bits each archiver maps, the
// ILM class against content and filters, the data rules before the flag
// word, and a closed session before the sealed user.

#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"

#include "platform/entity/classes/ContentRecords.h"
#include "platform/msg/FkMessageTestHooks.h"

#include <cstring>

namespace archiving_subclients_test {

using Ids = std::vector<uint32_t>;

std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

Ids joined(std::initializer_list<Ids> parts) {
    Ids out;
    for (const Ids& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

uint64_t word(const Reply& reply, uint32_t id) {
    uint64_t value = 0;
    const std::string data = reply.item(id).data;
    std::memcpy(&value, data.data(), std::min(sizeof value, data.size()));
    return value;
}

// Subclients of client alpha (5) in instance 61: backup set 71 holds the
// mailbox archivers, 72 the file archivers, 73 is an ILM-class backup set.
enum Subclient : unsigned long {
    kMailbox = 401,     // type 45
    kPathList = 402,    // type 82
    kArchiver = 403,    // type 67
    kNetApp = 404,      // type 73
    kNetAppIlm = 405,   // type 73, ILM class
    kFiles = 406,       // type 58
    kClassifier = 407,  // type 85
    kFilesIlm = 408,    // type 58, ILM class
};

class ArchivingSubclients : public AgentLookupFixture {
protected:
    void SetUp() override {
        AgentLookupFixture::SetUp();
        seedAgent(5, 45);
        seedAgent(5, 82);
        seedAgent(5, 67);
        seedAgent(5, 73);
        seedAgent(5, 58);
        seedAgent(5, 85);
        seedInstance(61, "archiving");
        seedBackupSet(71, "mail");
        seedBackupSet(72, "files");
        seedBackupSet(73, "ilm");
        seedSubclient(5, 45, 61, 71, "boxes").id(401);
        seedSubclient(5, 82, 61, 71, "paths").id(402);
        seedSubclient(5, 67, 61, 71, "archiver").id(403);
        seedSubclient(5, 73, 61, 72, "filer").id(404);
        seedSubclient(5, 73, 61, 73, "filer ilm").id(405);
        seedSubclient(5, 58, 61, 72, "files").id(406);
        seedSubclient(5, 85, 61, 72, "classify").id(407);
        seedSubclient(5, 58, 61, 73, "files ilm").id(408);
        FsBackupSet ilm(73);
        ASSERT_EQ(ilm.setILMClass(true), 0);
        ASSERT_EQ(ilm.update(), 0);
    }

    static void store(unsigned long subclient, const ApplProperty& record) {
        ::Subclient entity(subclient);
        ASSERT_EQ(entity.setProperty(record), 0) << record.getName();
    }

    static void content(unsigned long subclient, std::initializer_list<const char*> paths) {
        SubclientConf conf(subclient);
        BackupContent list;
        for (const char* path : paths) list.addToContent(path);
        ASSERT_EQ(conf.updateFiles(list), 0);
    }

    static void filters(unsigned long subclient, int kind, std::initializer_list<const char*> paths) {
        SubclientConf conf(subclient);
        BackupContent list;
        for (const char* path : paths) list.addToContent(path);
        ASSERT_EQ(conf.updateFilters(kind, list), 0);
    }

    // The whole outcome of subclient `subclient`'s block, its sealed items opened.
    template <class Conf>
    std::string outcome(unsigned long subclient) {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = sent<Conf>(subclient);
        return pageOutcomeText(result, reply, m_secure, before);
    }

    template <class Conf>
    Reply sent(unsigned long subclient, uint32_t session = kOpenSession) {
        return lookupOf<Conf>(
            subclient,
            [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
               Conf& conf) {
                if constexpr (std::is_same_v<Conf, MsXchg2KMBoxDataMigratorSubclient>)
                    return manager.lookupDataMigratorSubClients(info, 2, type, identity, conf);
                else if constexpr (std::is_same_v<Conf, MsXchgArchiverSubclient>)
                    return manager.lookupExchangeArchiverSubClients(2, type, identity, conf);
                else if constexpr (std::is_same_v<Conf, NTAPDataMigratorSubclientConfiguration>)
                    return manager.lookupNTAPDataMigratorSubClients(info, 2, type, identity, conf);
                else
                    return manager.lookupFSDataMigratorSubClients(info, 2, type, identity, conf);
            },
            session);
    }
};

// Storage policies, commands and backup times with the version record.
const Ids kOpening = {2014, 2015, 2390, 2391, 2392, 2393, 8524, 8525, 8526, 8046, 8511};
const Ids kMailboxGroup = {8539, 8540, 8541, 8542, 9007, 9444};
const Ids kMailboxSettings = {8550, 9051, 9052, 9053, 9054, 9056, 9057, 9058, 9059, 16023, 9060, 9465, 15965, 15989};
// Storage policies and commands of the file archivers.
const Ids kFileOpening = {2014, 2015, 2390, 2391, 2392, 2393};
const Ids kBackupTimes = {8524, 8525, 8526, 8046};

TEST_F(ArchivingSubclients, MailboxArchivingSendsConfiguredMailboxesOrContentPaths) {
    store(kMailbox, ExchangeMBoxProperty("a box", "Users", "A", "Store 1", "/o=corp/a", "", "", true, false, ""));
    store(kMailbox, ExchangeMBoxProperty("b box", "Users", "B", "Store 1", "/o=corp/b", "", "", false, false, ""));
    store(kMailbox, ExchangeMBoxProperty("c box", "Users", "C", "Store 2", "/o=corp/c", "", "", true, true, ""));
    property(kMailbox, "FoldersToMigrate", "Inbox");
    property(kMailbox, "PSTimpersonateUserName", "corp\\archiver");
    property(kMailbox, "DMRuleFlag", std::to_string(0x2 | 0x20));
    property(kMailbox, "RecallLinkBody", "1");
    property(kPathList, "RecallLinkBody", "1");
    content(kPathList, {"\\\\server\\share", "D:\\mail"});

    Reply boxes = sent<MsXchg2KMBoxDataMigratorSubclient>(kMailbox);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ids(boxes),
              joined({kOpening, kMailboxGroup, kMailboxGroup, kMailboxSettings, {9055, 9476, 9523, 9263, 9002, 2052}}));
    const std::vector<std::string> names = all(boxes, 8541);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], u32(0) + "a box");
    EXPECT_EQ(names[1], u32(2) + "c box");
    EXPECT_EQ(opened(boxes, 15965), "corp\\archiver");
    EXPECT_EQ(word(boxes, 9055), 0x200u | 0x400000000000000u);  // 0x20 maps to nothing here

    Reply paths = sent<MsXchg2KMBoxDataMigratorSubclient>(kPathList);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ids(paths), joined({kOpening, {2017, 2017}, kMailboxSettings, {9055, 9523, 9002, 2052}}));
    EXPECT_EQ(all(paths, 2017)[1], u32(1) + "D:\\mail");
    EXPECT_EQ(word(paths, 9055), 0u);  // no recall-link bit for type 82
}

// Mailbox archiving's block whole with each of its settings and every rule
// bit stored, for type 45 (mailboxes) and type 82 (content paths, none of the
// discovery, recall-link or OWA rows); a flag that cannot be read still goes out.
TEST_F(ArchivingSubclients, MailboxArchivingBlockWhole) {
    store(kMailbox, ExchangeMBoxProperty("a box", "Users", "A", "Store 1", "/o=corp/a", "", "", true, false, ""));
    content(kPathList, {"\\\\server\\share"});
    for (unsigned long sc : {kMailbox, kPathList}) {
        filters(sc, 2, {"*.pst"});
        filters(sc, 12, {"Junk"});
    }
    const std::string everyRule =
        std::to_string(0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x2000 | 0x8000 | 0x10000 | 0x20000 | 0x40000 | 0x100000);
    const std::pair<const char*, const char*> settings[] = {
        {"Backup Level", "2"},
        {"LowDiskSpaceWatermark", "11"},
        {"HighDiskSpaceWatermark", "12"},
        {"LowSizeWatermark", "13"},
        {"HighSizeWatermark", "14"},
        {"MailBoxArchivalTime", "15"},
        {"MinMsgSize", "16"},
        {"StubRetentionTime", "17"},
        {"NewIndexCycle", "18"},
        {"PSTSpecificFolder", "pst folder"},
        {"PSTFileLocation", "D:\\pst"},
        {"CreatePSTSpecificFolder", "1"},
        {"PSTimpersonateUserName", "corp\\archiver"},
        {"ContentIndexingWordCount", "19"},
        {"UseSpaceWatermark", "1"},
        {"UseSizeWatermark", "1"},
        {"DoNotMigrateUnreadMessages", "1"},
        {"LocalOSTMigration", "1"},
        {"LeaveBodyWithStub", "1"},
        {"AutoAddNewMailBoxToDefault", "1"},
        {"StorageGrpForDiscContent", "1"},
        {"ActiveDirGrpForDiscContent", "1"},
        {"WildCardForDiscContent", "1"},
        {"RecallLinkBody", "1"},
        {"OWAServerName", "owa1"},
        {"ArchiveEverything", "1"},
        {"ArchiveSourceOnlineMailbox", "1"},
        {"ArchiveSourceArchiveMailbox", "1"},
        {"ArchiveSourcePST", "1"},
        {"ReferenceCopySubclient", "1"},
        {"RefCopyFirstBackupDone", "1"},
        {"DeletePSTFileOnly", "1"},
        {"FoldersToMigrate", "Inbox"},
        {"MiningClient", "5"},
        {"DMRuleFlag", everyRule.c_str()},
        {"ArchiverRules", "rule one"},
    };
    for (unsigned long sc : {kMailbox, kPathList})
        for (const auto& [name, value] : settings) property(sc, name, value);
    const struct {
        unsigned long subclient;
        const char* outcome;
    } cases[] = {
        {kMailbox, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  8511 VersionNumber: \x00\x00\x00\x000
  2017 Filter: \x02\x00\x00\x00*.pst
  2017 Filter: \x0C\x00\x00\x00Junk
  8539 AgentContentEntry: \x00\x00\x00\x00/o=corp/a\x12Store 1
  8540 MailboxContainer: \x00\x00\x00\x00Users
  8541 MailboxName: \x00\x00\x00\x00a box
  8542 MailboxDisplayName: \x00\x00\x00\x00A
  9007 MailboxStoreName: \x00\x00\x00\x00Store 1
  9444 ContentAutoDiscovered: \x00\x00\x00\x00 (0)
  8550 ExchangeBackupLevel: \x02\x00\x00\x00 (2)
  9051 LowDiskSpaceWatermark: \x0B\x00\x00\x00 (11)
  9052 HighDiskSpaceWatermark: \x0C\x00\x00\x00 (12)
  9053 LowSizeWatermark: \r\x00\x00\x00 (13)
  9054 HighSizeWatermark: \x0E\x00\x00\x00 (14)
  9056 NumDaysOld: \x0F\x00\x00\x00 (15)
  9057 MinFileSize: \x10\x00\x00\x00 (16)
  9058 StubRetentionTime: \x11\x00\x00\x00 (17)
  9059 NewIndexCycle: \x12\x00\x00\x00 (18)
  16023 PstSpecificFolder: pst folder
  9060 PstFileLocation: D:\\pst
  9465 CreatePstSpecificFolder: \x01\x00\x00\x00 (1)
  15965 PstImpersonateUser: sealed(corp\\archiver)
  15989 ContentIndexWordCount: \x13\x00\x00\x00 (19)
  9055 SubclientPropertiesFlags: \x07\x1E\xA1lD\xE0\x00$
  9476 OwaServerName: owa1 (828471151)
  9523 ReferenceCopyFlags: >D\x00\x00\x00\x00\x00\x00
  9263 FolderToMigrate: Inbox
  9457 MiningClient: \x05\x00\x00\x00 (5)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_ExchangeMigRules><f1_1_ls>rule one</f1_1_ls></Jov_ExchangeMigRules>
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
        {kPathList, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  8511 VersionNumber: \x00\x00\x00\x000
  2017 Filter: \x02\x00\x00\x00*.pst
  2017 Filter: \x0C\x00\x00\x00Junk
  2017 Filter: \x01\x00\x00\x00\\\\server\\share
  8550 ExchangeBackupLevel: \x02\x00\x00\x00 (2)
  9051 LowDiskSpaceWatermark: \x0B\x00\x00\x00 (11)
  9052 HighDiskSpaceWatermark: \x0C\x00\x00\x00 (12)
  9053 LowSizeWatermark: \r\x00\x00\x00 (13)
  9054 HighSizeWatermark: \x0E\x00\x00\x00 (14)
  9056 NumDaysOld: \x0F\x00\x00\x00 (15)
  9057 MinFileSize: \x10\x00\x00\x00 (16)
  9058 StubRetentionTime: \x11\x00\x00\x00 (17)
  9059 NewIndexCycle: \x12\x00\x00\x00 (18)
  16023 PstSpecificFolder: pst folder
  9060 PstFileLocation: D:\\pst
  9465 CreatePstSpecificFolder: \x01\x00\x00\x00 (1)
  15965 PstImpersonateUser: sealed(corp\\archiver)
  15989 ContentIndexWordCount: \x13\x00\x00\x00 (19)
  9055 SubclientPropertiesFlags: \x07\x1E\x01hD\xE0\x00 
  9523 ReferenceCopyFlags: >D\x00\x00\x00\x00\x00\x00
  9263 FolderToMigrate: Inbox
  9457 MiningClient: \x05\x00\x00\x00 (5)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_ExchangeMigRules><f1_1_ls>rule one</f1_1_ls></Jov_ExchangeMigRules>
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subclient);
        EXPECT_EQ(outcome<MsXchg2KMBoxDataMigratorSubclient>(c.subclient), c.outcome);
    }
    const std::string whole = outcome<MsXchg2KMBoxDataMigratorSubclient>(kMailbox);
    property(kMailbox, "CreatePSTSpecificFolder", "maybe");
    EXPECT_EQ(linesChanged(whole, outcome<MsXchg2KMBoxDataMigratorSubclient>(kMailbox)),
              R"(-   9465 CreatePstSpecificFolder: \x01\x00\x00\x00 (1)
+   9465 CreatePstSpecificFolder: \x00\x00\x00\x00 (0)
)");
}

TEST_F(ArchivingSubclients, ClosedSessionStopsBeforeThePstUser) {
    Reply reply = sent<MsXchg2KMBoxDataMigratorSubclient>(kMailbox, kClosedSession);
    EXPECT_EQ(result, 0);
    const Ids sentIds = ids(reply);
    EXPECT_EQ(std::count(sentIds.begin(), sentIds.end(), 15965u), 0);
    EXPECT_EQ(std::count(sentIds.begin(), sentIds.end(), 2052u), 0);
}

TEST_F(ArchivingSubclients, ArchiverSendsItsOwnSettingsAndWords) {
    store(kArchiver, ExchangeMBoxProperty("a box", "Users", "A", "Store 1", "/o=corp/a", "", "", true, false, ""));
    property(kArchiver, "DeleteArchivedMessages", "1");
    property(kArchiver, "CompleteJobMAPIError", "1");
    property(kArchiver, "NumberJobMessages", "500");
    property(kArchiver, "ArchiverRules", "rule one");
    Reply reply = sent<MsXchgArchiverSubclient>(kArchiver);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(
        ids(reply),
        joined({kOpening, kMailboxGroup, {8550, 9059, 15989, 9710, 9711, 9055, 9523, 16009, 9465, 16095, 9002, 2052}}));
    EXPECT_EQ(reply.item(9710).data, u32(500));
    EXPECT_EQ(word(reply, 9055), 0x100000u);
    EXPECT_EQ(word(reply, 9523), 0x4000000u);
    EXPECT_NE(reply.item(9002).data.find("rule one"), std::string::npos);
}

// The archiver's block whole with each of its settings stored and a mining
// subclient named; then a flag that cannot be read leaves its item out.
TEST_F(ArchivingSubclients, ArchiverBlockWholeAndFlagsThatCannotBeRead) {
    store(kArchiver, ExchangeMBoxProperty("a box", "Users", "A", "Store 1", "/o=corp/a", "", "", true, false, ""));
    filters(kArchiver, 3, {"Deleted Items"});
    const std::pair<const char*, const char*> settings[] = {
        {"Backup Level", "2"},
        {"NewIndexCycle", "3"},
        {"ContentIndexingWordCount", "4"},
        {"NumberJobMessages", "500"},
        {"NumberJobHours", "6"},
        {"DeleteArchivedMessages", "1"},
        {"ReferenceCopySubclient", "1"},
        {"RefCopyFirstBackupDone", "1"},
        {"CompleteJobMAPIError", "1"},
        {"DonotSingleInstanceEmailEnabled", "1"},
        {"CreatePSTSpecificFolder", "1"},
        {"UseIncremental", "7"},
        {"MiningClient", "5"},
        {"MiningBackupSet", "71"},
        {"ArchiverRules", "rule one"},
    };
    for (const auto& [name, value] : settings) property(kArchiver, name, value);
    const std::string whole = outcome<MsXchgArchiverSubclient>(kArchiver);
    EXPECT_EQ(whole, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  8511 VersionNumber: \x00\x00\x00\x000
  2017 Filter: \x03\x00\x00\x00Deleted Items
  8539 AgentContentEntry: \x00\x00\x00\x00/o=corp/a\x12Store 1
  8540 MailboxContainer: \x00\x00\x00\x00Users
  8541 MailboxName: \x00\x00\x00\x00a box
  8542 MailboxDisplayName: \x00\x00\x00\x00A
  9007 MailboxStoreName: \x00\x00\x00\x00Store 1
  9444 ContentAutoDiscovered: \x00\x00\x00\x00 (0)
  8550 ExchangeBackupLevel: \x02\x00\x00\x00 (2)
  9059 NewIndexCycle: \x03\x00\x00\x00 (3)
  15989 ContentIndexWordCount: \x04\x00\x00\x00 (4)
  9710 ArchiverJobMessages: \xF4\x01\x00\x00 (500)
  9711 ArchiverJobHours: \x06\x00\x00\x00 (6)
  9055 SubclientPropertiesFlags: \x00\x00\x10\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags:  @\x00\x04\x00\x00\x00\x00
  16009 NoSingleInstance: \x01\x00\x00\x00 (1)
  9465 CreatePstSpecificFolder: \x01\x00\x00\x00 (1)
  16095 UseIncremental: \x07\x00\x00\x00 (7)
  9457 MiningClient: \x05\x00\x00\x00 (5)
  9462 MiningBackupSet: G\x00\x00\x00 (71)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_ExchangeMigRules><f1_1_ls>rule one</f1_1_ls></Jov_ExchangeMigRules>
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)");
    const struct {
        const char* flag;
        const char* value;  // none stored when null
        const char* changed;
    } cases[] = {
        {"DonotSingleInstanceEmailEnabled", "maybe", R"(-   16009 NoSingleInstance: \x01\x00\x00\x00 (1)
)"},
        {"CreatePSTSpecificFolder", "maybe", R"(-   9465 CreatePstSpecificFolder: \x01\x00\x00\x00 (1)
)"},
        {"DonotSingleInstanceEmailEnabled", nullptr, R"(-   16009 NoSingleInstance: \x01\x00\x00\x00 (1)
+   16009 NoSingleInstance: \x00\x00\x00\x00 (0)
)"},
        {"CreatePSTSpecificFolder", nullptr, R"(-   9465 CreatePstSpecificFolder: \x01\x00\x00\x00 (1)
+   9465 CreatePstSpecificFolder: \x00\x00\x00\x00 (0)
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + (c.value ? " " : " none"));
        if (c.value)
            property(kArchiver, c.flag, c.value);
        else
            sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = ?2",
                {DbValue(static_cast<long long>(kArchiver)), DbValue(std::string(c.flag))});
        EXPECT_EQ(linesChanged(whole, outcome<MsXchgArchiverSubclient>(kArchiver)), c.changed);
        property(kArchiver, c.flag, "1");
    }
}

// The archiver rules that cannot be encoded are logged, each lookup with its
// own text, and left out; the block goes on after them.
TEST_F(ArchivingSubclients, ArchiverRulesThatCannotBeEncodedAreLeftOut) {
    for (unsigned long sc : {kMailbox, kArchiver}) property(sc, "ArchiverRules", "rule one");
    const auto unencoded = [&](const std::function<std::string()>& outcome) {
        FkMessageTestHooks::failSerialize(true);
        const std::string failed = outcome();
        FkMessageTestHooks::failSerialize(false);
        return failed;
    };
    const auto mailbox = [&] { return outcome<MsXchg2KMBoxDataMigratorSubclient>(kMailbox); };
    const auto archiver = [&] { return outcome<MsXchgArchiverSubclient>(kArchiver); };
    const std::string mailboxChanged = linesChanged(mailbox(), unencoded(mailbox));
    const std::string archiverChanged = linesChanged(archiver(), unencoded(archiver));
    EXPECT_EQ(
        mailboxChanged,
        R"(-   9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_ExchangeMigRules><f1_1_ls>rule one</f1_1_ls></Jov_ExchangeMigRules>
+ log:
+ error EvAppMgr::lookupDataMigratorSubClients: Serialization failed with Errorcode [32517]
)");
    EXPECT_EQ(
        archiverChanged,
        R"(-   9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_ExchangeMigRules><f1_1_ls>rule one</f1_1_ls></Jov_ExchangeMigRules>
+ log:
+ error EvAppMgr::lookupExchangeArchiverSubClients: Serialization failed with Error code:[32517]
)");
}

TEST_F(ArchivingSubclients, FileArchiversSendIlmMarkerOrContent) {
    for (unsigned long sc : {kNetApp, kNetAppIlm, kFiles, kFilesIlm}) {
        property(sc, "DMRuleFlag", std::to_string(0x2 | 0x20 | 0x800));
        property(sc, "Data Classification Query", "size > 10");
        content(sc, {"/vol/a"});
    }
    property(kNetApp, "Filer Name", "filer1");
    property(kNetApp, "Filer User Name", "root");

    Reply netApp = sent<NTAPDataMigratorSubclientConfiguration>(kNetApp);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(all(netApp, 2017), (std::vector<std::string>{u32(1) + "/vol/a"}));
    EXPECT_EQ(all(netApp, 15974).size(), 0u);
    EXPECT_EQ(word(netApp, 9055), 0x200u | 0x40000u);
    EXPECT_EQ(opened(netApp, 15955), "root");
    EXPECT_EQ(netApp.item(15954).data, "filer1");
    EXPECT_EQ(ids(netApp).back(), 2052u);

    Reply netAppIlm = sent<NTAPDataMigratorSubclientConfiguration>(kNetAppIlm);
    const Ids ilmIds = ids(netAppIlm);
    EXPECT_EQ(std::count(ilmIds.begin(), ilmIds.end(), 2017u), 0);
    EXPECT_EQ(netAppIlm.item(15974).data, u32(1));
    EXPECT_EQ(netAppIlm.item(15973).data, "size > 10");

    Reply filesIlm = sent<WinFSDataMigratorSubclientConfiguration>(kFilesIlm);
    EXPECT_EQ(result, 1);
    const Ids fileIlmIds = ids(filesIlm);
    EXPECT_EQ(std::count(fileIlmIds.begin(), fileIlmIds.end(), 2017u), 0);
    EXPECT_EQ(filesIlm.item(15974).data, u32(1));
}

// A NetApp archiving subclient's block whole, each data rule with its own value, a filter after
// the content and the filer's user opened from its sealed item.
TEST_F(ArchivingSubclients, NetAppArchivingBlockWhole) {
    const std::pair<const char*, const char*> rules[] = {
        {"LowPercentFreeDiskSpace", "11"},
        {"PercentFreeDiskSpace", "12"},
        {"MinFileSize", "13"},
        {"MaxFileSize", "14"},
        {"NumDaysOld", "15"},
        {"NewIndexCycle", "16"},
        {"ContentIndexingWordCount", "17"},
        {"NumDaysOldModified", "18"},
        {"NumDaysOldCreated", "19"},
        {"StubRetentionTime", "20"},
        {"Filer Name", "filer1"},
        {"Filer User Name", "root"},
        {"FpolicySubClient", "1"},
    };
    for (const auto& [name, value] : rules) property(kNetApp, name, value);
    filters(kNetApp, 2, {"*.tmp"});
    const RowSnapshot before = RowSnapshot::take();
    const Reply reply = sent<NTAPDataMigratorSubclientConfiguration>(kNetApp);
    EXPECT_EQ(result, 1);
    // Nothing changed, nothing logged.
    EXPECT_EQ(outcomeText("", before.changesTo(RowSnapshot::take())), "rows: none\nrecords: none\n");
    std::string text;
    for (const ReplyItem& item : reply.items())
        text += std::to_string(item.id) + " " +
                (item.id == 15955 || item.id == 2401 ? "opened " + escapedBytes(opened(reply, item.id))
                                                     : escapedBytes(item.data)) +
                "\n";
    EXPECT_EQ(text, R"(2014 \x00\x00\x00\x00Not Assigned
2015 \x00\x00\x00\x00Not Assigned
2390 \x01\x00\x00\x00
2391 \x01\x00\x00\x00
2392 \x01\x00\x00\x00
2393 \x01\x00\x00\x00
9055 \x00\x00\x00\x80\x00\x00\x00\x00
9523 \x00\x00\x00\x00\x00\x00\x00\x00
2017 \x02\x00\x00\x00*.tmp
8524 \x00\x00\x00\x00Full Backup Time
8525 \x00\x00\x00\x00Incre Backup Time
8526 \x00\x00\x00\x00Diff Backup Time
8046 \x00\x00\x00\x00Synthetic Full Time
2401 opened \x00\x00\x00\x00
9051 \x0B\x00\x00\x00
9052 \x0C\x00\x00\x00
9057 \r\x00\x00\x00
9477 \x0E\x00\x00\x00
9056 \x0F\x00\x00\x00
9059 \x10\x00\x00\x00
15989 \x11\x00\x00\x00
9065 \x12\x00\x00\x00
9520 \x13\x00\x00\x00
9058 \x14\x00\x00\x00
15954 filer1
15955 opened root
2052 \x04\x08\x00\x00
)");
}

// File archiving's block whole with its content, a filter, the UNC user and
// the proxy stub stored, for type 58 and for type 85 (no snapshot copy items).
TEST_F(ArchivingSubclients, FileArchivingBlockWhole) {
    const std::pair<const char*, const char*> settings[] = {
        {"ProxyStubSubClient", "1"}, {"IncludeSRMaction", "1"},        {"ProxyStubPortNumber", "8400"},
        {"ProxyStubPath", "/stub"},  {"ProxyStubAddress", "stub.lan"}, {"UNCPathUserName", "corp\\unc"},
    };
    const struct {
        unsigned long subclient;
        const char* outcome;
    } cases[] = {
        {kFiles, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2017 Filter: \x01\x00\x00\x00/data
  2017 Filter: \x02\x00\x00\x00*.bak
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  2401 FsUserCredential: sealed(\x00\x00\x00\x00corp\\unc)
  10200 ProxyStubSubclient: \x01\x00\x00\x00 (1)
  10215 IncludeSrmAction: \x01\x00\x00\x00 (1)
  10203 ProxyStubPort: \xD0 \x00\x00 (8400)
  10201 ProxyStubAddress: /stub
  10202 ProxyStubHostAddress: stub.lan
  9051 LowDiskSpaceWatermark: \x00\x00\x00\x00 (0)
  9052 HighDiskSpaceWatermark: \x00\x00\x00\x00 (0)
  9057 MinFileSize: \x00\x00\x00\x00 (0)
  9477 MaxFileSize: \x00\x00\x00\x00 (0)
  9056 NumDaysOld: \x00\x00\x00\x00 (0)
  9065 NumDaysOldModified: \x00\x00\x00\x00 (0)
  9520 NumDaysOldCreated: \x00\x00\x00\x00 (0)
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  9059 NewIndexCycle: \x00\x00\x00\x00 (0)
  15989 ContentIndexWordCount: \x00\x00\x00\x00 (0)
  17108 StubPruningOptions: \x00\x00\x00\x00 (0)
  9497 EnableStubbing: \x00\x00\x00\x00 (0)
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  9545 TurboNasProxyClient: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
        {kClassifier, R"(answer: legacy, result 1
items type 1011
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2017 Filter: \x01\x00\x00\x00/data
  2017 Filter: \x02\x00\x00\x00*.bak
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  2401 FsUserCredential: sealed(\x00\x00\x00\x00corp\\unc)
  10200 ProxyStubSubclient: \x01\x00\x00\x00 (1)
  10215 IncludeSrmAction: \x01\x00\x00\x00 (1)
  10203 ProxyStubPort: \xD0 \x00\x00 (8400)
  10201 ProxyStubAddress: /stub
  10202 ProxyStubHostAddress: stub.lan
  9051 LowDiskSpaceWatermark: \x00\x00\x00\x00 (0)
  9052 HighDiskSpaceWatermark: \x00\x00\x00\x00 (0)
  9057 MinFileSize: \x00\x00\x00\x00 (0)
  9477 MaxFileSize: \x00\x00\x00\x00 (0)
  9056 NumDaysOld: \x00\x00\x00\x00 (0)
  9065 NumDaysOldModified: \x00\x00\x00\x00 (0)
  9520 NumDaysOldCreated: \x00\x00\x00\x00 (0)
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  9059 NewIndexCycle: \x00\x00\x00\x00 (0)
  15989 ContentIndexWordCount: \x00\x00\x00\x00 (0)
  17108 StubPruningOptions: \x00\x00\x00\x00 (0)
  9497 EnableStubbing: \x00\x00\x00\x00 (0)
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  9545 TurboNasProxyClient: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subclient);
        for (const auto& [name, value] : settings) property(c.subclient, name, value);
        content(c.subclient, {"/data"});
        filters(c.subclient, 2, {"*.bak"});
        EXPECT_EQ(outcome<WinFSDataMigratorSubclientConfiguration>(c.subclient), c.outcome);
    }
}

TEST_F(ArchivingSubclients, FileArchivingSendsTheFlagWordAfterTheDataRules) {
    for (unsigned long sc : {kFiles, kClassifier}) {
        property(sc, "DMRuleFlag", std::to_string(0x20));
        property(sc, "SnapCopyToTapeUseSource", "1");
    }
    Reply files = sent<WinFSDataMigratorSubclientConfiguration>(kFiles);
    Reply classifier = sent<WinFSDataMigratorSubclientConfiguration>(kClassifier);
    EXPECT_EQ(result, 1);
    for (const Reply* reply : {&files, &classifier}) {
        const Ids sentIds = ids(*reply);
        ASSERT_GE(sentIds.size(), 3u);
        EXPECT_EQ(sentIds[sentIds.size() - 2], 9055u);
        EXPECT_EQ(word(*reply, 9055) & 0x40000, 0x40000u);  // set by the data rules
    }
    // Type 85 leaves out the snapshot copy settings only.
    Ids withSnapshots = ids(files), without = ids(classifier);
    EXPECT_GT(withSnapshots.size(), without.size());
    const Ids head(without.begin(), without.begin() + 18);
    // Storage policies and commands, the mining flags, backup times, the UNC user, the proxy stub.
    EXPECT_EQ(head, joined({kFileOpening, {9523}, kBackupTimes, {2401, 10200, 10215, 10203, 10201, 10202, 9051}}));
}

}  // namespace archiving_subclients_test
