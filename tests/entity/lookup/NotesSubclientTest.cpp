// The Lotus Notes parts of a subclient's block: the auto-discover pattern by
// type and cut to the record buffer, the Notes content, and the archiving
// agent's settings, sealed user, folder lists and flag word.

#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Seeds.h"

#include "platform/entity/classes/ContentRecords.h"

#include <array>
#include <cstring>
#include <functional>
#include <map>

namespace notes_subclient_test {

using Ids = std::vector<uint32_t>;

// Client alpha (5): a Notes database subclient of type 6 (801), one of type 59 (802) and an archiving one (803).
class NotesSubclient : public AgentLookupFixture {
protected:
    void SetUp() override {
        AgentLookupFixture::SetUp();
        seedAgent(5, 6);
        seedAgent(5, 59);
        seedAgent(5, 90);
        seedInstance(161, "notes");
        seedBackupSet(171, "mail").status(8);
        seedSubclient(5, 6, 161, 171, "db").id(801).status(8);
        seedSubclient(5, 59, 161, 171, "snap").id(802);
        seedSubclient(5, 90, 161, 171, "archive").id(803);
    }

    Reply notes(unsigned long subclient) {
        return lookupOf<LotusNotesSubclient>(
            subclient,
            [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
               LotusNotesSubclient& conf) { return manager.lookupNotesSubClients(info, 2, type, identity, conf); });
    }

    Reply archiving(uint32_t session = kOpenSession) {
        return lookupOf<LotusNotesDMSubclient>(
            803,
            [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
               LotusNotesDMSubclient& conf) { return manager.lookupLNDMSubClients(info, 2, type, identity, conf); },
            session);
    }

    static Ids between(const Ids& ids, uint32_t after, uint32_t before) {
        auto first = std::find(ids.begin(), ids.end(), after);
        auto last = std::find(first, ids.end(), before);
        return first == ids.end() ? Ids{} : Ids(first + 1, last);
    }
};

TEST_F(NotesSubclient, AutoDiscoverPatternByType) {
    Subclient(801).setProperty(
        LotusNotesDBProperty("a db", "Mail", std::array<long long, 4>{1, 2, 3, 4}, "\\mail\\a.nsf", true, 0));
    const std::string pattern(3000, 'p');
    property(802, "AutoDiscoverPatternEnabled", "1");
    property(802, "AutoDiscoverPattern", pattern);

    const Reply plain = notes(801);
    EXPECT_EQ(result, 1);
    const Ids plainIds = ids(plain);
    EXPECT_EQ(std::count(plainIds.begin(), plainIds.end(), 2156u), 0);
    EXPECT_EQ(std::count(plainIds.begin(), plainIds.end(), 2157u), 0);
    EXPECT_EQ(between(plainIds, 8046, 9055), (Ids{2154, 2152, 2153}));
    EXPECT_EQ(plain.item(2154).data, "mail\\a.nsf");
    EXPECT_EQ(plainIds.back(), 2052u);

    const Reply snap = notes(802);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(between(ids(snap), 2393, 8524), (Ids{2156, 2157}));
    uint32_t enabled = 0;
    std::memcpy(&enabled, snap.item(2156).data.data(), sizeof enabled);
    EXPECT_EQ(enabled, 1u);
    EXPECT_EQ(snap.item(2157).data, pattern.substr(0, 2047));
}

// An auto-discover switch that cannot be read ends the block of a snapshot
// or an archiving subclient before its items, logged. Read whole against
// the block as sent.
TEST_F(NotesSubclient, AnAutoDiscoverSwitchThatCannotBeReadEndsTheBlock) {
    const struct {
        const char* what;
        unsigned long subclient;
        std::function<Reply()> run;
        const char* changed;
    } cases[] = {
        {"a snapshot subclient", 802, [&] { return notes(802); }, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   2156 NotesAutoDiscoverEnabled: \x00\x00\x00\x00 (0)
- (8 more)
+ log:
+ error EvAppMgr::lookupNotesSubClients: Error from getAutoDiscoverPatternEnabled 524291
)"},
        {"an archiving subclient", 803, [&] { return archiving(); }, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   2156 NotesAutoDiscoverEnabled: \x00\x00\x00\x00 (0)
- (2 more)
+ log:
+ error EvAppMgr::lookupLNDMSubClients: Error from getAutoDiscoverPatternEnabled 524291
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = [&] {
            const RowSnapshot before = RowSnapshot::take();
            const Reply reply = c.run();
            return pageOutcomeText(result, reply, m_secure, before);
        };
        const std::string whole = outcome();
        property(c.subclient, "AutoDiscoverPatternEnabled", "x");
        const std::string changed = linesChanged(whole, outcome());
        EXPECT_EQ(changed, c.changed);
    }
}

// A Notes document subclient (type 7) sends its documents where a database
// subclient sends its databases: the proxy client and each document's path,
// view and title.
TEST_F(NotesSubclient, ADocumentSubclientSendsItsDocuments) {
    seedAgent(5, 7);
    seedSubclient(5, 7, 161, 171, "docs").id(804);
    Subclient(804).setProperty(LotusNotesDocProperty("a doc", "CN=a", "Docs", "All", "\\docs\\a.nsf", "R1", "srv"));
    const Reply reply = notes(804);
    EXPECT_EQ(result, 1);
    const Ids got = ids(reply);
    EXPECT_EQ(between(got, 8046, 9055), (Ids{9610, 2154, 2112, 2152}));
    EXPECT_EQ(reply.item(2154).data, "docs\\a.nsf");
    EXPECT_EQ(reply.item(2112).data,
              "All\x15R1\x15"
              "CN=a");
    EXPECT_EQ(reply.item(2152).data, "Docs");
    EXPECT_EQ(got.back(), 2052u);
}

TEST_F(NotesSubclient, ArchivingSettingsFoldersAndFlags) {
    property(803, "PSTimpersonateUserName", "CORP\\notes");
    property(803, "PSTFileLocation", "\\\\srv\\pst");
    property(803, "MailBoxArchivalTime", "30");
    property(803, "HighSizeWatermark", "90");
    property(803, "FoldersToMigrate", "Inbox\nSent");
    property(803, "UseSpaceWatermark", "1");
    property(803, "DMRuleFlag", std::to_string(0x2 | 0x4000));
    property(803, "RetainMessageBody", "1");

    const Reply reply = archiving();
    EXPECT_EQ(result, 1);
    const Ids sent = ids(reply);
    EXPECT_EQ(between(sent, 8046, 15965), (Ids{9610, 9056, 9057, 9058, 9059, 9052, 9053, 9054, 9060}));
    EXPECT_EQ(reply.item(9056).data, std::string("\x1e\0\0\0", 4));
    EXPECT_EQ(reply.item(9054).data, std::string("\x5a\0\0\0", 4));
    EXPECT_EQ(reply.item(9060).data, "\\\\srv\\pst");
    EXPECT_EQ(opened(reply, 15965), "CORP\\notes");
    uint64_t word = 0;
    std::memcpy(&word, reply.item(9055).data.data(), sizeof word);
    EXPECT_EQ(word & (0x1 | 0x200 | 0x1000000000 | 0x80000000000 | 0x2), 0x1u | 0x200 | 0x1000000000 | 0x80000000000);
    EXPECT_EQ(all(reply, 9263), (std::vector<std::string>{"Inbox", "Sent"}));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 9264u), 0);  // an empty exclude list
    EXPECT_EQ(between(sent, 9284, 2052).back(), 2157u);
    EXPECT_EQ(sent.back(), 2052u);
}

TEST_F(NotesSubclient, ArchivingStopsOnClosedSession) {
    const Reply reply = archiving(kClosedSession);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ids(reply).back(), 9060u);
}

// Each read of the backup set's subclient list failing in turn, by type: the
// list stops where a read it needs fails, sends an item whose read is not
// checked as read, and never changes a row.
TEST_F(NotesSubclient, EachReadFailingInTurn) {
    struct Case {
        const char* what;
        uint32_t type, instance, backupSet;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"Lotus Notes database", 6, 161, 171,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="171" name="mail" clientId="5" clientName="alpha" appTypeId="6" agent="" instance="notes"><Subclient id="801" name="db"/><Subclient id="802" name="snap"/><Subclient id="803" name="archive"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: !\x03\x00\x00db
  16045 KeepItemPastExpiry: \x01\x00\x00\x00 (1)
  16046 ItemPastExpiryDays: \xDA\x02\x00\x00 (730)
  16071 ItemPastExpiryDaysType: \x00\x00\x00\x00 (0)
  8519 DefaultBackupSet: \x01\x00\x00\x00Default Flag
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
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (62 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="171" name="mail" clientId="5" clientName="alpha" appTypeId="6" agent="" instance="notes"><Subclient id="801" name="db"/><Subclient id="802" name="snap"/><Subclient id="803" name="archive"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (59 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (58 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: !\x03\x00\x00db
- (57 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (63 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (34 more)
)"}})},
        {"Lotus Notes snapshot", 59, 161, 171,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="171" name="mail" clientId="5" clientName="alpha" appTypeId="6" agent="" instance="notes"><Subclient id="801" name="db"/><Subclient id="802" name="snap"/><Subclient id="803" name="archive"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: "\x03\x00\x00snap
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
  10194 BlockLevelBackup: \x00\x00\x00\x00 (0)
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
  2156 NotesAutoDiscoverEnabled: \x00\x00\x00\x00 (0)
  2157 NotesAutoDiscoverPattern: 
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (65 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="171" name="mail" clientId="5" clientName="alpha" appTypeId="6" agent="" instance="notes"><Subclient id="801" name="db"/><Subclient id="802" name="snap"/><Subclient id="803" name="archive"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (62 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (61 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: "\x03\x00\x00snap
- (60 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (66 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (37 more)
)"}})},
        {"Lotus Notes data migrator", 90, 161, 171,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="171" name="mail" clientId="5" clientName="alpha" appTypeId="6" agent="" instance="notes"><Subclient id="801" name="db"/><Subclient id="802" name="snap"/><Subclient id="803" name="archive"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: #\x03\x00\x00archive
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
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  9610 ProxyClient: \x00\x00\x00\x00 (0)
  9056 NumDaysOld: \x00\x00\x00\x00 (0)
  9057 MinFileSize: \x00\x00\x00\x00 (0)
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  9059 NewIndexCycle: \x00\x00\x00\x00 (0)
  9052 HighDiskSpaceWatermark: \x00\x00\x00\x00 (0)
  9053 LowSizeWatermark: \x00\x00\x00\x00 (0)
  9054 HighSizeWatermark: \x00\x00\x00\x00 (0)
  9060 PstFileLocation: 
  15965 PstImpersonateUser: sealed()
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9284 NotesDmOptions: \x00\x00\x00\x00\x00\x00\x00\x00
  2156 NotesAutoDiscoverEnabled: \x00\x00\x00\x00 (0)
  2157 NotesAutoDiscoverPattern: 
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (75 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="171" name="mail" clientId="5" clientName="alpha" appTypeId="6" agent="" instance="notes"><Subclient id="801" name="db"/><Subclient id="802" name="snap"/><Subclient id="803" name="archive"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (72 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (71 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: #\x03\x00\x00archive
- (70 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (76 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (47 more)
)"},
              {{21}, R"(-   9610 ProxyClient: \x00\x00\x00\x00 (0)
+   9610 ProxyClient: \x00\x00\x00\x00Bad Client Name
)"},
              {{22, 23, 24, 25, 26, 27}, R"()"}})},
    };
    for (const Case& c : cases) {
        const auto list = [&] {
            return request("onMsgGetSubClients", {0, 0, 5, c.type, c.instance, c.backupSet, 0, 0, 0, 0}, kAdmin,
                           kOpenSession, kProperties, [&](MessageInfo& info) { info.secureSocket = &m_secure; });
        };
        EXPECT_EQ(readsDeniedInTurn(list, lastResult, m_secure), c.expected) << c.what;
    }
}

}  // namespace notes_subclient_test
