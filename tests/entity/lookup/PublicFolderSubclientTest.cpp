// The public-folder and SharePoint parts of a subclient's block: content and
// filter kinds by the client's release, the SharePoint databases, the
// SharePoint settings with their two 9523 items, and the SharePoint
// archiving agent.

#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Seeds.h"

#include "platform/entity/classes/ContentRecords.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace public_folder_subclient_test {

using Ids = std::vector<uint32_t>;

// The four bytes of a number as they lie in memory, the form in which a record's leading number is
// sent. The explicit length keeps the zero bytes: on a little-endian host 21 becomes 15 00 00 00,
// where a C string would end after the first byte.
std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// Client alpha (5): a public-folder subclient (901, type 35), a SharePoint document subclient (902, type 78)
// and a SharePoint archiving subclient (903, type 89).
class PublicFolderSubclient : public AgentLookupFixture {
protected:
    // All three subclients share instance 181 and backup set 191 and differ in agent type, so what
    // differs between their blocks comes from the type and from the rows stored for each.
    void SetUp() override {
        AgentLookupFixture::SetUp();
        seedAgent(5, 35);
        seedAgent(5, 78);
        seedAgent(5, 89);
        seedInstance(181, "sharepoint");
        seedBackupSet(191, "sites").status(8);
        // Of the three, only 901 gets a status here. In the lists of EachReadFailingInTurn its
        // block is also the only one with item 8519 at 1.
        seedSubclient(5, 35, 181, 191, "folders").id(901).status(8);
        seedSubclient(5, 78, 181, 191, "docs").id(902);
        seedSubclient(5, 89, 181, 191, "archive").id(903);
        // Subclient 902 gets content and filters in two pairs of kinds, 1 with 2 and 21 with 22.
        // Both pairs are stored at once, so what a block sends shows which pair the lookup chose,
        // and not merely which one was there.
        SubclientConf docs(902);
        BackupContent ordinary, ownKind, filters;
        ordinary.addToContent("/sites/a");
        ownKind.addToContent("/sites/a15");
        filters.addToContent("*.tmp");
        // The call without a kind stores the ordinary content, which comes back as kind 1.
        ASSERT_EQ(docs.updateFiles(ordinary), 0);
        // The path differs from the ordinary one, so an entry can be told by its text as well as
        // by its kind.
        ASSERT_EQ(docs.updateFiles(21, ownKind), 0);
        // Both filter kinds hold the same pattern, so only the number before "*.tmp" tells which
        // of them was sent.
        for (unsigned kind : {2u, 22u}) ASSERT_EQ(docs.updateFilters(kind, filters), 0);
    }

    // Sets the release on the client's row, so it applies to all three subclients. It stays in
    // force until it is set again, and must be called before the lookup it is meant for.
    static void release(unsigned long id) { sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 5", {id}); }

    // Reads the block of either 901 or 902: one lookup serves both the public-folder type and the
    // SharePoint document type, and decides by the type which parts to send.
    Reply publicFolders(unsigned long subclient) {
        return lookupOf<MsExchangeSubclient>(
            subclient, [](EntityLookupHandlers& manager, MessageInfo*, ApplicationId& identity, unsigned long type,
                          MsExchangeSubclient& conf) {
                // Takes no message, so the one handed to the lambda stays unused.
                return manager.lookupExchangePublicFolderSubClients(2, type, identity, conf);
            });
    }

    // The archiving agent has a lookup and a configuration type of its own, and 903 is its only
    // subclient here.
    Reply archiving() {
        return lookupOf<MsSharePointDMSubclient>(
            903, [](EntityLookupHandlers& manager, MessageInfo*, ApplicationId& identity, unsigned long type,
                    MsSharePointDMSubclient& conf) { return manager.lookupSPDMSubClients(2, type, identity, conf); });
    }

    // Counts how often an id was sent, for items that must be absent and for 9523, which one block
    // may carry twice.
    static long count(const Ids& ids, uint32_t id) { return std::count(ids.begin(), ids.end(), id); }
};

// The boundary lies between 14 and 15: from the same stored rows, release 15 sends kinds 21 and
// 22, and release 14 sends kinds 1 and 2.
TEST_F(PublicFolderSubclient, ContentKindsByRelease) {
    const struct {
        unsigned long release;
        // Whole records in sending order, content before filter, each the kind in four bytes
        // followed by the text.
        std::vector<std::string> entries;
    } cases[] = {
        {15, {u32(21) + "/sites/a15", u32(22) + "*.tmp"}},
        {14, {u32(1) + "/sites/a", u32(2) + "*.tmp"}},
    };
    for (const auto& c : cases) {
        // Set anew for each case, as the rows of the client outlast the lookup.
        release(c.release);
        const Reply reply = publicFolders(902);
        EXPECT_EQ(result, 1) << c.release;
        // Comparing the full list shows more than that the right pair is present: the other pair,
        // which is stored as well, must be missing.
        EXPECT_EQ(all(reply, 2017), c.entries) << c.release;
    }
}

// One lookup is run on two types at the same release. The SharePoint document subclient has to
// send its settings; the public-folder one must send none of them.
TEST_F(PublicFolderSubclient, SharePointSettingsOnlyForItsType) {
    property(902, "UserNameforProxyServer", "CORP\\proxy");
    property(902, "EnableContentDBArchiving", "1");
    // The flags are stored as decimal text: 0x20 | 0x100 is 0x120, so the row holds "288".
    property(902, "DMRuleFlag", std::to_string(0x20 | 0x100));
    property(902, "SharePointDMMigrateSite", "http://site");
    // Stored as a bare client id. The reply adds the client's name to it, which is why item 16077
    // is expected to be 6 followed by "beta".
    property(902, "SharepointSqlClientId", "6");
    release(15);
    const Reply docs = publicFolders(902);
    const Ids docIds = ids(docs);
    // A SharePoint block carries 9523 twice, once with the flags that the public-folder block
    // sends too and once among the SharePoint settings. Code that looks for the item by id alone
    // has to know which of them it gets.
    EXPECT_EQ(count(docIds, 9523), 2);
    uint64_t archiving = 0;
    // The last one is taken because the SharePoint item comes after the general one. The copy
    // reads eight bytes, the full size of the item.
    std::memcpy(&archiving, all(docs, 9523).back().data(), sizeof archiving);
    // Compared whole, so the two bits, 0x2080000 together, must be the only ones set in the second
    // item.
    EXPECT_EQ(archiving, 0x80000u | 0x2000000u);
    EXPECT_EQ(docs.item(6616).data, "CORP\\proxy");
    EXPECT_EQ(docs.item(15949).data, "http://site");
    EXPECT_EQ(docs.item(16077).data, u32(6) + "beta");
    uint64_t word = 0;
    std::memcpy(&word, docs.item(9055).data.data(), sizeof word);
    // Only this one bit is looked at, so other flags in 9055 may change without breaking the test.
    EXPECT_EQ(word & 0x200000000, 0x200000000u);
    // The end item must still come last, after the SharePoint settings.
    EXPECT_EQ(docIds.back(), 2052u);

    // Release 15 is still in force, so the type is what keeps the settings away, not the release.
    const Reply folders = publicFolders(901);
    const Ids folderIds = ids(folders);
    EXPECT_EQ(result, 1);
    // Just the general 9523; the second one belongs to the SharePoint part.
    EXPECT_EQ(count(folderIds, 9523), 1);
    // Ids from the start, the middle and the end of the SharePoint part, so a part sent in error
    // would be noticed even if it were cut short.
    for (uint32_t id : {6608u, 6614u, 6616u, 15948u, 16078u}) EXPECT_EQ(count(folderIds, id), 0) << id;
    // Skips the two storage policies 2014 and 2015 and takes the next five ids, at positions 2 to
    // 6. This fixes the place of the retention items directly after the policies and before the
    // commands.
    EXPECT_EQ(Ids(folderIds.begin() + 2, folderIds.begin() + 7), (Ids{9519, 9762, 16046, 9774, 9763}));
}

// A SharePoint setting stored in a form that cannot be read, each in turn:
// its item is left out, the read logged, and the block goes on. Read whole
// against the block as sent.
TEST_F(PublicFolderSubclient, SharePointSettingsThatCannotBeRead) {
    // Set before the first run, so that the block taken as the measure and the blocks with a bad
    // row are built for the same release.
    release(15);
    // Puts one run into text together with its row changes and log. The snapshot comes before the
    // lookup, and the result is read after it.
    const auto outcome = [&] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = publicFolders(902);
        return pageOutcomeText(result, reply, m_secure, before);
    };
    // Taken while every setting is still unset, so it has no log part. That is why the "log:"
    // heading itself appears as an added line in each case below.
    const std::string whole = outcome();
    // Each entry pairs the stored name with the lines that change. Most lose one item and gain one
    // logged error. EnableContentDBArchiving, EnableFileBLOBStorageArchiving and DMRuleFlag lose
    // no item, because they feed flag words that are sent anyway. The name of the row and that of
    // the item can differ: a bad UseProxy row removes item 6614.
    const std::pair<const char*, const char*> cases[] = {
        {"UseProxy", R"(-   6614 SqlIntegrityCheck: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: ErrorCode [524291] returned from getUseProxy
)"},
        {"IntegritySQLProxy", R"(-   6618 IntegritySqlProxy: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: ErrorCode [524291] returned from getIntegritySQLProxy
)"},
        {"UseCredentialsforProxyServer", R"(-   6615 ProxyServerCredentials: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: ErrorCode [524291] returned from getUseCredentials
)"},
        {"Data Backup Streams", R"(-   6007 DataBackupStreams: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: ErrorCode [524291] returned from getDataBkpStream
)"},
        {"NumDaysOldCreated", R"(-   9520 NumDaysOldCreated: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: ErrorCode [524291] returned from getNumDaysOldCreated
)"},
        {"NumDaysOldModified", R"(-   9065 NumDaysOldModified: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: ErrorCode [524291] returned from getNumDaysOldModified
)"},
        {"SharepointSqlClientId", R"(-   16077 SharePointSqlClient: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: ErrorCode [524291] returned from getSharepointSqlClientId
)"},
        {"SharePoint RBS Client Id", R"(-   16094 SharePointRbsClient: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: ErrorCode [524291] returned from getSharepointRBSClientId
)"},
        {"VDITimeout", R"(-   6122 VdiTimeout: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: ErrorCode [524291] returned from getVDITimeout
)"},
        {"EnableContentDBArchiving", R"(+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: ErrorCode [524291] returned from isEnableContentDBArchiving
)"},
        {"EnableFileBLOBStorageArchiving", R"(+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: ErrorCode [524291] returned from isEnableFileBLOBStorageArchiving
)"},
        {"DMRuleFlag", R"(+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: Error [524291] returned from getDMRuleFlag
)"},
        {"MinFileSize", R"(-   9057 MinFileSize: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: Error [524291] returned from getMinFileSize
)"},
        {"NumVersion", R"(-   15951 NumVersions: \x00\x00\x00\x00 (0)
+ log:
+ error EvAppMgr::lookupExchangePublicFolderSubClients: ErrorCode [524291] returned from getNumVersion
)"},
    };
    // Saved after the block without bad rows has been read, so restoring leads back to the rows
    // behind `whole`.
    const SavedRows world;
    for (const auto& [name, changed] : cases) {
        SCOPED_TRACE(name);
        // The letter cannot be read as a number, while the row itself exists. That is a different
        // case from an unset setting, which is sent as 0.
        property(902, name, "x");
        // Comparing with the untouched block also proves that the items after the failed one are
        // still sent, since a block that stopped early would show more lines removed.
        const std::string got = linesChanged(whole, outcome());
        EXPECT_EQ(got, changed);
        // Takes the bad row away again. Without it the second case would show the first one's
        // missing item and error along with its own.
        world.restore();
    }
}

// The same stored database is read at a release before the change and at one after it; 8539 is
// sent at both, 8543 only at the older one.
TEST_F(PublicFolderSubclient, SharePointDatabaseListByRelease) {
    // Stored beside the database entry added next; both belong to subclient 902 and stay the same
    // for both releases.
    property(902, "SPDB", "1");
    ::Subclient(902).setProperty(SharePointV2DBProperty("a db", "C:\\a.mdf", "MDF", "srv", true));
    release(14);
    const Ids older = ids(publicFolders(902));
    // Only the sum is fixed: the two ids together must come to two items, however they are shared
    // out.
    EXPECT_EQ(count(older, 15912) + count(older, 8543), 2);
    // At release 14 only the number of 8539 items is checked, not what is in them.
    EXPECT_EQ(count(older, 8539), 1);
    release(16);
    const Reply newer = publicFolders(902);
    // Item 15912 is not looked at here; the newer release is only required to have dropped 8543.
    EXPECT_EQ(count(ids(newer), 8543), 0);
    // The one entry is the ordinary content from SetUp, kind 1 with "/sites/a". The content of
    // kind 21 does not appear under this id, although ContentKindsByRelease sees it in item 2017
    // at release 15.
    EXPECT_EQ(all(newer, 8539), (std::vector<std::string>{u32(1) + "/sites/a"}));
}

// The releases 12 and 13 lie on either side of the limit, so the test would notice if the
// comparison were off by one.
TEST_F(PublicFolderSubclient, ArchivingStubRetentionBeforeRelease13) {
    // A stored value does not by itself bring out item 9058: at release 13 the row is still there
    // and the item is not.
    property(903, "StubRetentionTime", "9");
    // Stored as decimal text: 0x200 | 0x4 is 0x204, so the row holds "516".
    property(903, "DMRuleFlag", std::to_string(0x200 | 0x4));
    for (unsigned long r : {12ul, 13ul}) {
        release(r);
        const Reply reply = archiving();
        EXPECT_EQ(result, 1);
        // Sent once at release 12 and not at all at 13. The release is printed on failure, since
        // both rounds share this line.
        EXPECT_EQ(count(ids(reply), 9058), r < 13 ? 1 : 0) << r;
        uint64_t word = 0;
        std::memcpy(&word, reply.item(9055).data.data(), sizeof word);
        // The mask keeps just the two bits under test, and both must be set. They are expected at
        // both releases, so unlike the stub retention they do not depend on the limit.
        EXPECT_EQ(word & (0x100000000 | 0x800), 0x100000000u | 0x800u);
        // The block has to run to its end item whether or not 9058 was sent.
        EXPECT_EQ(ids(reply).back(), 2052u);
    }
}

// Each read of the backup set's subclient list failing in turn, by type: the
// list stops where a read it needs fails, sends an item whose read is not
// checked as read, and never changes a row.
TEST_F(PublicFolderSubclient, EachReadFailingInTurn) {
    // How much is lost tells what a read is for. Denying read 2 or 3 costs only the two summary
    // items, and the list goes on; denying read 4 stops it at 15978, and one of reads 5 to 8 stops
    // it one item later. Denying read 19 gives a status in place of the list. From read 21 on the
    // types part ways: for the archiver, reads 22 to 27 can fail without changing a line.
    struct Case {
        const char* what;
        // The instance and backup set are the same in all three cases, so the type alone picks the
        // subclient. Its id opens the 2013 item in little-endian bytes: 901 is 0x385, printed as
        // 85 03 00 00.
        uint32_t type, instance, backupSet;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"public folder", 35, 181, 191,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="191" name="sites" clientId="5" clientName="alpha" appTypeId="35" agent="" instance="sharepoint"><Subclient id="901" name="folders"/><Subclient id="902" name="docs"/><Subclient id="903" name="archive"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \x85\x03\x00\x00folders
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
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  9762 RetainItemsOnSource: \x00\x00\x00\x00 (0)
  16046 ItemPastExpiryDays: \x00\x00\x00\x00 (0)
  9774 OlderFileVersionMode: \x00\x00\x00\x00 (0)
  9763 SynthFullVersionDays: \x00\x00\x00\x00 (0)
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  8511 VersionNumber: \x00\x00\x00\x000
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (68 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="191" name="sites" clientId="5" clientName="alpha" appTypeId="35" agent="" instance="sharepoint"><Subclient id="901" name="folders"/><Subclient id="902" name="docs"/><Subclient id="903" name="archive"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (65 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (64 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: \x85\x03\x00\x00folders
- (63 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (69 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (40 more)
)"}})},
        {"SharePoint documents", 78, 181, 191,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="191" name="sites" clientId="5" clientName="alpha" appTypeId="35" agent="" instance="sharepoint"><Subclient id="901" name="folders"/><Subclient id="902" name="docs"/><Subclient id="903" name="archive"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \x86\x03\x00\x00docs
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
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  9762 RetainItemsOnSource: \x00\x00\x00\x00 (0)
  16046 ItemPastExpiryDays: \x00\x00\x00\x00 (0)
  9774 OlderFileVersionMode: \x00\x00\x00\x00 (0)
  9763 SynthFullVersionDays: \x00\x00\x00\x00 (0)
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  8511 VersionNumber: \x00\x00\x00\x000
  2017 Filter: \x15\x00\x00\x00/sites/a15
  2017 Filter: \x16\x00\x00\x00*.tmp
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  6608 IntegritySqlServer: 
  6614 SqlIntegrityCheck: \x00\x00\x00\x00 (0)
  6618 IntegritySqlProxy: \x00\x00\x00\x00 (0)
  6615 ProxyServerCredentials: \x00\x00\x00\x00 (0)
  6616 ProxyServerUser: 
  6007 DataBackupStreams: \x00\x00\x00\x00 (0)
  9520 NumDaysOldCreated: \x00\x00\x00\x00 (0)
  9065 NumDaysOldModified: \x00\x00\x00\x00 (0)
  16077 SharePointSqlClient: \x00\x00\x00\x00 (0)
  16094 SharePointRbsClient: \x00\x00\x00\x00 (0)
  6122 VdiTimeout: \x00\x00\x00\x00 (0)
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9057 MinFileSize: \x00\x00\x00\x00 (0)
  15951 NumVersions: \x00\x00\x00\x00 (0)
  15948 SharePointMigrateOwner: 
  15949 SharePointMigrateSite: 
  15950 SharePointMigrateDocType: 
  16078 SharePointDocPattern: 
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (89 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="191" name="sites" clientId="5" clientName="alpha" appTypeId="35" agent="" instance="sharepoint"><Subclient id="901" name="folders"/><Subclient id="902" name="docs"/><Subclient id="903" name="archive"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (86 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (85 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: \x86\x03\x00\x00docs
- (84 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (90 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (61 more)
)"},
              {{21}, R"(-   2017 Filter: \x15\x00\x00\x00/sites/a15
- (1 more)
+   2017 Filter: \x01\x00\x00\x00/sites/a
+   2017 Filter: \x02\x00\x00\x00*.tmp
)"},
              {{22}, R"(-   6618 IntegritySqlProxy: \x00\x00\x00\x00 (0)
)"},
              {{23}, R"(-   16077 SharePointSqlClient: \x00\x00\x00\x00 (0)
)"},
              {{24}, R"(-   16094 SharePointRbsClient: \x00\x00\x00\x00 (0)
)"},
              {{25, 26}, R"(-   15948 SharePointMigrateOwner: 
)"},
              {{27, 28}, R"(-   15949 SharePointMigrateSite: 
)"},
              {{29, 30}, R"(-   15950 SharePointMigrateDocType: 
)"},
              {{31, 32}, R"(-   16078 SharePointDocPattern: 
)"}})},
        {"SharePoint archiver", 89, 181, 191,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="191" name="sites" clientId="5" clientName="alpha" appTypeId="35" agent="" instance="sharepoint"><Subclient id="901" name="folders"/><Subclient id="902" name="docs"/><Subclient id="903" name="archive"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: \x87\x03\x00\x00archive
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
  8511 VersionNumber: \x00\x00\x00\x000
  9065 NumDaysOldModified: \x00\x00\x00\x00 (0)
  9520 NumDaysOldCreated: \x00\x00\x00\x00 (0)
  9057 MinFileSize: \x00\x00\x00\x00 (0)
  9477 MaxFileSize: \x00\x00\x00\x00 (0)
  15951 NumVersions: \x00\x00\x00\x00 (0)
  9059 NewIndexCycle: \x00\x00\x00\x00 (0)
  15948 SharePointMigrateOwner: 
  15949 SharePointMigrateSite: 
  15950 SharePointMigrateDocType: 
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (72 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="191" name="sites" clientId="5" clientName="alpha" appTypeId="35" agent="" instance="sharepoint"><Subclient id="901" name="folders"/><Subclient id="902" name="docs"/><Subclient id="903" name="archive"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (69 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (68 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: \x87\x03\x00\x00archive
- (67 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (73 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (44 more)
)"},
              {{21}, R"(+   9058 StubRetentionTime: \x00\x00\x00\x00 (0)
)"},
              {{22, 23, 24, 25, 26, 27}, R"()"}})},
    };
    // No release is set here, so the blocks follow the one the fixture gives the client. With read
    // 21 denied, the lookups answer as for an old release: the documents send kinds 1 and 2 in
    // place of 21 and 22, and the archiver adds 9058, as it does before release 13.
    for (const Case& c : cases) {
        // Kept as a callable because the list has to be requested afresh for each denied read.
        const auto list = [&] {
            // Goes through the whole request for the subclient list instead of a single lookup, so
            // the reads of the envelope, the session and the summary are denied too. The message
            // is given m_secure as its secure socket, the same one used below to open the sealed
            // user 5513.
            return request("onMsgGetSubClients", {0, 0, 5, c.type, c.instance, c.backupSet, 0, 0, 0, 0}, kAdmin,
                           kOpenSession, kProperties, [&](MessageInfo& info) { info.secureSocket = &m_secure; });
        };
        // The whole map is compared, including reads whose denial changes nothing. The keys are
        // read numbers, so adding, removing or reordering a read in the list shifts the entries
        // after it, even if the reply itself stays the same.
        EXPECT_EQ(readsDeniedInTurn(list, lastResult, m_secure), c.expected) << c.what;
    }
}

}  // namespace public_folder_subclient_test
