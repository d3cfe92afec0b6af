// The Exchange mailbox, Exchange database and SharePoint database part of a
// subclient's block: the items by agent group, the two flag words, the
// mailbox-archiving settings and the server selection of a database
// availability group; and the block as the subclient list sends it.

#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Seeds.h"

#include "platform/entity/classes/ContentRecords.h"
#include "platform/msg/FkMessageTestHooks.h"

#include <array>
#include <map>

namespace exchange_subclient_test {

using Ids = std::vector<uint32_t>;

std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
std::string u64(uint64_t value) { return std::string(reinterpret_cast<const char*>(&value), 8); }
std::string rec(uint32_t number, const std::string& text) { return u32(number) + text; }

// Subclients of client alpha (5), one per agent type, in instance 61 and backup set 71.
enum Subclient : unsigned long {
    kMailbox = 301,   // type 8
    kDatabase = 302,  // type 9
    kSharePoint = 303,
    kDag = 304,
    kArchiving = 305,
    kTrindle = 306,
    kSharePointV2 = 307,
    kStreamed = 308,  // type 27, whose group sends its stream count
};

class ExchangeSubclient : public AgentLookupFixture {
protected:
    void SetUp() override {
        AgentLookupFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (8, 'Exchange Mailbox', 'Exchange Mailbox'), "
            "(9, 'Exchange Database', 'Exchange Database'), (53, 'Exchange DAG', 'Exchange DAG')");
        seedAgent(5, 8);
        seedAgent(5, 9);
        seedAgent(5, 32);
        seedAgent(5, 53);
        seedAgent(5, 54);
        seedAgent(5, 137);
        seedAgent(5, 69);
        seedInstance(61, "exchange");
        seedBackupSet(71, "mailboxes").status(8);
        seedSubclient(5, 8, 61, 71, "boxes").id(301).status(8);
        seedSubclient(5, 9, 61, 71, "db").id(302);
        seedSubclient(5, 32, 61, 71, "sp").id(303);
        seedSubclient(5, 53, 61, 71, "dag").id(304);
        seedSubclient(5, 54, 61, 71, "archive").id(305);
        seedSubclient(5, 137, 61, 71, "trindle").id(306);
        seedSubclient(5, 69, 61, 71, "sp2").id(307);
        seedAgent(5, 27);
        seedSubclient(5, 27, 61, 71, "streamed").id(308);
    }

    static void store(unsigned long subclient, const ApplProperty& record) {
        ::Subclient entity(subclient);
        ASSERT_EQ(entity.setProperty(record), 0) << record.getName();
    }

    // The Exchange part of `subclient`'s block, sent on its own; `before` runs once the subclient is looked up.
    Reply sent(unsigned long subclient, const std::function<void()>& before = {}) {
        return lookupOf<MsExchangeSubclient>(
            subclient,
            [](EntityLookupHandlers& manager, MessageInfo* info, ApplicationId& identity, unsigned long type,
               MsExchangeSubclient& conf) {
                return manager.lookupExchangeMBDBSubClients(info, 2, type, identity, conf);
            },
            kOpenSession, before);
    }
};

// What every Exchange block opens with: storage policies, commands, backup times, 8511.
const Ids kOpening = {2014, 2015, 2390, 2391, 2392, 2393, 8524, 8525, 8526, 8046, 8511};
// What follows the content up to the snapshot copy settings (no mining links are set).
const Ids kMiddle = {9055, 9523, 16023, 16063, 9058, 16009};

Ids joined(std::initializer_list<Ids> parts) {
    Ids out;
    for (const Ids& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The storage-policy mode of the backup set: a classic mailbox subclient's PST
// reference copy sets 0x40 of its item 9523.
TEST_F(ExchangeSubclient, StoragePolicyModeMarksAClassicMailboxPstReferenceCopy) {
    const auto outcome = [&] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = request("onMsgGetSubClients", {0, 0, 5, 54, 61, 71, 0, 0, 0, 0}, kAdmin, kOpenSession,
                                    kEntriesOnly, [](MessageInfo& info) { info.lookupOptions[2] = 1; });
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    const std::string plain = outcome();
    property(kArchiving, "ReferenceCopyPSTArchving", "1");
    EXPECT_EQ(linesChanged(plain, outcome()), R"(-   9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
+   9523 ReferenceCopyFlags: @\x00\x00\x00\x00\x00\x00\x00
)");
}

TEST_F(ExchangeSubclient, ItemsOfEachAgentGroupInOrder) {
    store(kMailbox,
          ExchangeMBoxProperty("alice", "Users", "Alice", "Store 1", "/o=corp/alice", "", "", true, true, ""));
    property(kMailbox, "FoldersToMigrate", "Inbox\nSent");
    store(kDatabase, ExchangeDBProperty("First Storage Group", "First Storage Group", "sg", "srv", false, 0));
    store(kSharePointV2, SharePointV2DBProperty("a db", "C:\\a.mdf", "MDF", "srv", true));
    struct Case {
        const char* name;
        unsigned long subclient;
        Ids expected;
    } cases[] = {
        {"mailbox", kMailbox,
         joined({kOpening, {8539, 8540, 8541, 8542, 9007, 9444, 8550, 9263, 9263}, kMiddle, {2052}})},
        {"database", kDatabase, joined({kOpening, {8543, 15981}, kMiddle, {7231, 2052}})},
        {"SharePoint database", kSharePoint, joined({kOpening, {8543}, kMiddle, {2052}})},
        {"SharePoint version-2 database", kSharePointV2, joined({kOpening, {8543, 8539}, kMiddle, {2052}})},
        {"DAG without the selection's version", kDag, joined({kOpening, {8543}, kMiddle, {7231, 9731, 9733, 2052}})},
        {"streamed database", kStreamed,
         joined(
             {{2014, 2015, 4015, 2390, 2391, 2392, 2393, 8524, 8525, 8526, 8046, 8511, 8543}, kMiddle, {7231, 2052}})},
        {"mailbox archiving", kArchiving,
         joined({kOpening, {8550}, kMiddle, {9497, 9519,  9051,  9052,  9053,  9054,  9056,  9057,  9476,  9002,
                                             9613, 16095, 16083, 16084, 16089, 16098, 16099, 16102, 16103, 2052}})},
    };
    property(kStreamed, "Number Of Streams", "3");
    for (const Case& c : cases) {
        Reply reply = sent(c.subclient);
        EXPECT_EQ(result, 1) << c.name;
        EXPECT_EQ(ids(reply), c.expected) << c.name;
    }
    Reply mailbox = sent(kMailbox);
    EXPECT_EQ(all(mailbox, 9263), (std::vector<std::string>{"Inbox", "Sent"}));
    EXPECT_EQ(mailbox.item(2392).data, u32(1));  // an empty command is its flag alone
    EXPECT_EQ(mailbox.item(8511).data, rec(0, "0"));
    EXPECT_EQ(sent(kStreamed).item(4015).data, u32(3)) << "the stream count of its group";
}

TEST_F(ExchangeSubclient, DatabasesAndTheirPositions) {
    // The property list is read in name order: a database, another property, a database.
    ExchangeDBProperty first("a first", "SG1", "sg", "srv", false, 0), third("c third", "SG2", "sg", "srv", false, 0);
    first.setType(113);
    third.setType(113);
    store(kSharePoint, first);
    property(kSharePoint, "b other", "x");
    store(kSharePoint, third);
    EXPECT_EQ(all(sent(kSharePoint), 8539), (std::vector<std::string>{rec(0, "SG1/a first"), rec(2, "SG2/c third")}));

    store(kDatabase, ExchangeDBProperty("Mailbox Store", "SG1", "sg", "srv", false, 0));
    store(kDatabase, ExchangeDBProperty("Public Store", "SG1", "sg", "srv", false, 0));
    property(kDatabase, "StoreSize:SG1\\Mailbox Store", "5000000000");
    property(kDatabase, "StoreSize:SG1\\Public Store", "not a size");
    // A size that cannot be read still sends its database.
    EXPECT_EQ(all(sent(kDatabase), 15981),
              (std::vector<std::string>{u64(5000000000) + "SG1\\Mailbox Store", u64(0) + "SG1\\Public Store"}));
    // A database subclient whose client is gone ends before its databases.
    Reply gone = sent(kDatabase, [&] { sql("DELETE FROM APP_Client WHERE id = 5"); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ids(gone), kOpening);
}

TEST_F(ExchangeSubclient, FlagWords) {
    const std::map<std::string, std::string> settings = {
        {"StorageGrpForDiscContent", "1"},
        {"WildCardForDiscContent", "1"},
        {"AutoAddNewMailBoxToDefault", "1"},
        {"LeaveBodyWithStub", "1"},
        {"DMRuleFlag", std::to_string(0x10002)},
        {"DMExtRuleFlag", std::to_string(0x11)},
        {"BackupArchiveMailbox", "1"},
        {"UsePSTName", "1"},
        {"AllowMetadata", "1"},
        {"PreserveFolderSizesInIndex", "1"},
        {"FailOverToSPdataPaths:0", "1"},
        {"UseSpaceWatermark", "1"},
        {"ArchiveEverything", "1"},
        {"RecallLinkBody", "1"},
    };
    for (unsigned long subclient : {kMailbox, kTrindle, kDag, kArchiving})
        for (const auto& [name, value] : settings) property(subclient, name, value);
    const uint64_t shared = 0x8000000000 | 0x2000000 | 0x20000000 | 0x4 | 0x200000000000 | 0x200;
    const uint64_t sharedB = 0x1 | 0x8000 | 0x100 | 0x800000;
    struct Case {
        const char* name;
        unsigned long subclient;
        uint64_t a, b;
    } cases[] = {
        {"mailbox: the discovery bits", kMailbox, shared | 0x200000 | 0x4000000, sharedB},
        {"137: no discovery bits", kTrindle, shared, sharedB},
        {"53: metadata in B", kDag, shared, sharedB | 0x1000000},
        {"54: the archiving rows", kArchiving, shared | 0x200000 | 0x4000000 | 0x1 | 0x400000000000000, sharedB | 0x2},
    };
    for (const Case& c : cases) {
        Reply reply = sent(c.subclient);
        EXPECT_EQ(reply.item(9055).data, u64(c.a)) << c.name;
        EXPECT_EQ(reply.item(9523).data, u64(c.b)) << c.name;
    }
}

TEST_F(ExchangeSubclient, ServerSelectionOfADatabaseAvailabilityGroup) {
    sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal, created, modified) "
        "SELECT id, 'jOV Version', 7, '1000', 1, 0 FROM APP_JOVName WHERE clientId = 5 AND appTypeId = 53");
    property(kDag, "DAGBackupFromActiveCopy", "1");
    property(kDag, "DAGUseLastActivationPreferenceSet", "3");
    Reply empty = sent(kDag);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ids(empty), joined({kOpening, {8543}, kMiddle, {7231, 9002, 9731, 9733, 2052}}));
    const std::string none = empty.item(9002).data;
    EXPECT_EQ(
        none,
        R"(<?xml version='1.0' encoding='UTF-8'?><Jov_DAGServerSelection f1_1="2" f2_2="1" f3_3="0" f4_4="1" f5_5_lm="" />)");

    store(kDag, DAGDBProperty("DB1", "mbx1"));
    store(kDag, DAGDBProperty("", "mbx2"));
    const std::string two = sent(kDag).item(9002).data;
    EXPECT_EQ(
        two,
        R"(<?xml version='1.0' encoding='UTF-8'?><Jov_DAGServerSelection f1_1="2" f2_2="1" f3_3="0" f4_4="1"><f5_5_lm _class="Jov_DAGDB" name="DB1" f3_9_s="mbx1" /><f5_5_lm _class="Jov_DAGDB" f3_9_s="mbx2" /></Jov_DAGServerSelection>)");
}

TEST_F(ExchangeSubclient, ArchivingSettings) {
    for (const auto& [name, value] :
         {std::make_pair("LowDiskSpaceWatermark", "10"), std::make_pair("HighSizeWatermark", "8589934593"),
          std::make_pair("DoNotArchiveBeforeTime", "1700000000"), std::make_pair("OWAServerName", "owa.lan"),
          std::make_pair("ArchiverRules", "rule one\nrule two"), std::make_pair("QuotaNearWarningBody", "near")})
        property(kArchiving, name, value);
    Reply reply = sent(kArchiving);
    EXPECT_EQ(reply.item(9051).data, u32(10));
    EXPECT_EQ(reply.item(9054).data, u32(1));  // the low 32 bits
    EXPECT_EQ(reply.item(9613).data, u32(1700000000) + u32(0xFFFFFFFF));
    EXPECT_EQ(reply.item(9476).data, "owa.lan");
    EXPECT_EQ(reply.item(16099).data, "near");
    const std::string rules = reply.item(9002).data;
    EXPECT_NE(rules.find("rule two"), std::string::npos) << rules;

    // The archiving objects cannot be looked up: no flag words, no end item.
    Reply failed = sent(kArchiving, [&] { sql("DELETE FROM APP_Application WHERE id = 305"); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ids(failed), joined({kOpening, {8550}}));
}

// A document that cannot be encoded is logged and left out, the block going
// on after it; archiving objects that cannot be looked up (their row removed
// by the test once the subclient is read, which shows among the changes) end
// the block before the flag words, logged. Each against the block as sent
// whole.
TEST_F(ExchangeSubclient, DocumentsThatCannotBeEncodedAndArchivingThatCannotBeRead) {
    sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal, created, modified) "
        "SELECT id, 'jOV Version', 7, '1000', 1, 0 FROM APP_JOVName WHERE clientId = 5 AND appTypeId = 53");
    property(kArchiving, "ArchiverRules", "rule one");
    const struct {
        const char* what;
        unsigned long subclient;
        bool encodingFails;
        const char* changed;
    } cases[] = {
        {"the server selection of an availability group", kDag, true,
         R"(-   9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_DAGServerSelection f1_1="2" f2_2="0" f3_3="0" f4_4="0" f5_5_lm="" />
+ log:
+ error EvAppMgr::lookupExchangeMBDBSubClients: Serialization failed with Error code:[32517]
)"},
        {"the archiver rules", kArchiving, true,
         R"(-   9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_ExchangeMigRules><f1_1_ls>rule one</f1_1_ls></Jov_ExchangeMigRules>
+ log:
+ error EvAppMgr::lookupExchangeMBDBSubClients: Serialization failed with Error code:[32517]
)"},
        {"archiving objects that cannot be looked up", kArchiving, false, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
- (25 more)
- rows: none
+ rows:
+ - APP_Application id=305 clientId=5 appTypeId=54 instance=61 backupSet=71 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=archive subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ log:
+ error EvAppMgr::lookupExchangeMBDBSubClients: Error performing lookup of subclient [305].
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = [&](bool encodingFails, const std::function<void()>& before) {
            const RowSnapshot rows = RowSnapshot::take();
            FkMessageTestHooks::failSerialize(encodingFails);
            const Reply reply = sent(c.subclient, before);
            FkMessageTestHooks::failSerialize(false);
            return pageOutcomeText(result, reply, m_secure, rows);
        };
        const std::string whole = outcome(false, {});
        const SavedRows world;
        const std::string changed = linesChanged(whole, outcome(c.encodingFails, [&] {
                                                     if (!c.encodingFails)
                                                         sql("DELETE FROM APP_Application WHERE id = ?1",
                                                             {static_cast<long long>(c.subclient)});
                                                 }));
        world.restore();
        EXPECT_EQ(changed, c.changed);
    }
}

TEST_F(ExchangeSubclient, TheSubclientListSendsTheExchangeBlock) {
    store(kMailbox,
          ExchangeMBoxProperty("alice", "Users", "Alice", "Store 1", "/o=corp/alice", "", "", true, true, ""));
    Reply direct = sent(kMailbox);
    Reply listed = request("onMsgGetSubClients", {0, 0, 5, 8, 61, 71, 0, 0, 0, 0}, kAdmin, kOpenSession, kProperties,
                           [](MessageInfo& info) { info.bodyLength = 48; });
    Ids block = ids(listed);
    const Ids agent = ids(direct);
    ASSERT_GE(block.size(), agent.size());
    // The mailbox subclient's block ends with what the Exchange lookup sends alone.
    const auto first = std::find(block.begin(), block.end(), 2014u);
    ASSERT_NE(first, block.end());
    EXPECT_EQ(Ids(first, first + static_cast<long>(agent.size())), agent);
}

// Each read of the backup set's subclient list failing in turn, by type: the
// list stops where a read it needs fails, sends an item whose read is not
// checked as read, and never changes a row.
TEST_F(ExchangeSubclient, EachReadFailingInTurn) {
    struct Case {
        const char* what;
        uint32_t type, instance, backupSet;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"mailbox", 8, 61, 71,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: -\x01\x00\x00boxes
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
  9407 SrmDataCollectionOptions: \x00\x00\x00\x00 (0)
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
  8550 ExchangeBackupLevel: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  16023 PstSpecificFolder: 
  16063 PstWithNoOwners: 
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  16009 NoSingleInstance: \x00\x00\x00\x00 (0)
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (69 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (66 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (65 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: -\x01\x00\x00boxes
- (64 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (70 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (41 more)
)"}})},
        {"database", 9, 61, 71,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: .\x01\x00\x00db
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
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  8511 VersionNumber: \x00\x00\x00\x000
  8543 DatabaseSubclient: \x01\x00\x00\x00MDB DSA
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  16023 PstSpecificFolder: 
  16063 PstWithNoOwners: 
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  16009 NoSingleInstance: \x00\x00\x00\x00 (0)
  7231 ExchangeEventCheck: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (70 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (67 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (66 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: .\x01\x00\x00db
- (65 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (71 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (42 more)
)"},
              {{21}, R"(-   8543 DatabaseSubclient: \x01\x00\x00\x00MDB DSA
- (8 more)
)"}})},
        {"SharePoint database", 32, 61, 71,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: /\x01\x00\x00sp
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
  8543 DatabaseSubclient: \x01\x00\x00\x00MDB DSA
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  16023 PstSpecificFolder: 
  16063 PstWithNoOwners: 
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  16009 NoSingleInstance: \x00\x00\x00\x00 (0)
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (68 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (65 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (64 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: /\x01\x00\x00sp
- (63 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (69 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (40 more)
)"}})},
        {"database of a DAG", 53, 61, 71,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: 0\x01\x00\x00dag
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
  9407 SrmDataCollectionOptions: \x00\x00\x00\x00 (0)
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
  8543 DatabaseSubclient: \x01\x00\x00\x00MDB DSA
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  16023 PstSpecificFolder: 
  16063 PstWithNoOwners: 
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  16009 NoSingleInstance: \x00\x00\x00\x00 (0)
  7231 ExchangeEventCheck: \x00\x00\x00\x00\x00\x00\x00\x00
  9731 BlockLevelSposOption: \x00\x00\x00\x00 (0)
  9733 BlockLevelOptimizeRecovery: \x00\x00\x00\x00 (0)
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (73 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (70 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (69 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: 0\x01\x00\x00dag
- (68 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (74 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (45 more)
)"},
              {{21}, R"(-   8543 DatabaseSubclient: \x01\x00\x00\x00MDB DSA
- (10 more)
)"},
              {{22, 23, 24}, R"()"}})},
        {"classic mailbox", 54, 61, 71,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: 1\x01\x00\x00archive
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
  9407 SrmDataCollectionOptions: \x00\x00\x00\x00 (0)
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
  8550 ExchangeBackupLevel: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  16023 PstSpecificFolder: 
  16063 PstWithNoOwners: 
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  16009 NoSingleInstance: \x00\x00\x00\x00 (0)
  9497 EnableStubbing: \x00\x00\x00\x00 (0)
  9519 TurboSubclient: \x00\x00\x00\x00 (0)
  9051 LowDiskSpaceWatermark: \x00\x00\x00\x00 (0)
  9052 HighDiskSpaceWatermark: \x00\x00\x00\x00 (0)
  9053 LowSizeWatermark: \x00\x00\x00\x00 (0)
  9054 HighSizeWatermark: \x00\x00\x00\x00 (0)
  9056 NumDaysOld: \x00\x00\x00\x00 (0)
  9057 MinFileSize: \x00\x00\x00\x00 (0)
  9476 OwaServerName: 
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><Jov_ExchangeMigRules />
  9613 ArchiveTimeWindow: \xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF
  16095 UseIncremental: \x00\x00\x00\x00 (0)
  16083 PstStartingFolderPath: 
  16084 PstAdProperty: 
  16089 MailboxQuotaSize: \x00\x00\x00\x00 (0)
  16098 QuotaNearWarningSubject: 
  16099 QuotaNearWarningBody: 
  16102 QuotaOverWarningSubject: 
  16103 QuotaOverWarningBody: 
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (88 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (85 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (84 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: 1\x01\x00\x00archive
- (83 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (89 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (60 more)
)"},
              {{21, 22, 23, 24}, R"(-   9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
- (25 more)
)"}})},
        {"type 137", 137, 61, 71,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: 2\x01\x00\x00trindle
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
  8550 ExchangeBackupLevel: \x00\x00\x00\x00 (0)
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  16023 PstSpecificFolder: 
  16063 PstWithNoOwners: 
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  16009 NoSingleInstance: \x00\x00\x00\x00 (0)
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (68 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (65 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (64 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: 2\x01\x00\x00trindle
- (63 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (69 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (40 more)
)"}})},
        {"SharePoint on the Exchange database page", 69, 61, 71,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: 3\x01\x00\x00sp2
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
  8543 DatabaseSubclient: \x01\x00\x00\x00MDB DSA
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  16023 PstSpecificFolder: 
  16063 PstWithNoOwners: 
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  16009 NoSingleInstance: \x00\x00\x00\x00 (0)
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (68 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (65 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (64 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: 3\x01\x00\x00sp2
- (63 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (69 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (40 more)
)"}})},
        {"Brimlow", 27, 61, 71,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1011 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
  15101 SubclientPolicy: \x00\x00\x00\x00 (0)
  2013 SubclientEntry: 4\x01\x00\x00streamed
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
  4015 MaxStreams: \x01\x00\x00\x00 (1)
  2390 PreScanCommand: \x01\x00\x00\x00 (1)
  2391 PostScanCommand: \x01\x00\x00\x00 (1)
  2392 PreBackupCommand: \x01\x00\x00\x00 (1)
  2393 PostBackupCommand: \x01\x00\x00\x00 (1)
  8524 FullBackupTime: \x00\x00\x00\x00Full Backup Time
  8525 IncrementalBackupTime: \x00\x00\x00\x00Incre Backup Time
  8526 DifferentialBackupTime: \x00\x00\x00\x00Diff Backup Time
  8046 SyntheticFullTime: \x00\x00\x00\x00Synthetic Full Time
  8511 VersionNumber: \x00\x00\x00\x000
  8543 DatabaseSubclient: \x01\x00\x00\x00MDB DSA
  9055 SubclientPropertiesFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  9523 ReferenceCopyFlags: \x00\x00\x00\x00\x00\x00\x00\x00
  16023 PstSpecificFolder: 
  16063 PstWithNoOwners: 
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  16009 NoSingleInstance: \x00\x00\x00\x00 (0)
  7231 ExchangeEventCheck: \x00\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1011 request 0x29
- (69 more)
)"},
              {{2, 3},
               R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="BackupSet"><BackupSet id="71" name="mailboxes" clientId="5" clientName="alpha" appTypeId="8" agent="Exchange Mailbox" instance="exchange"><Subclient id="301" name="boxes"/><Subclient id="302" name="db"/><Subclient id="303" name="sp"/><Subclient id="304" name="dag"/><Subclient id="305" name="archive"/><Subclient id="306" name="trindle"/><Subclient id="307" name="sp2"/><Subclient id="308" name="streamed"/></BackupSet></SummaryPage>
- (1 more)
)"},
              {{4}, R"(-   15978 BackupSetModifiedTime: \x00\x00\x00\x00 (0)
- (66 more)
)"},
              {{5, 6, 7, 8}, R"(-   15101 SubclientPolicy: \x00\x00\x00\x00 (0)
- (65 more)
)"},
              {{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, R"(-   2013 SubclientEntry: 4\x01\x00\x00streamed
- (64 more)
)"},
              {{19}, R"(- items type 1011 request 0x29
- (70 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{20}, R"(-   5513 PrePostUser: sealed(\x00\x00\x00\x00)
- (42 more)
)"},
              {{21}, R"(-   8543 DatabaseSubclient: \x01\x00\x00\x00MDB DSA
- (8 more)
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

}  // namespace exchange_subclient_test
