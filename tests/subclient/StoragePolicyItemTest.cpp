/*
 * Sends whole subclient edit requests, built item by item, and checks how the policy items act
 * together with the rest of the request. A test builds RequestItems, passes them to send() and
 * mostly wraps that in whole(), which renders the answer, the changed rows, the records and the
 * log as one text to compare. SQL checks then single out the values that matter most. Row ids and
 * backup set times carry over from one request to the next within a test, so the order of requests
 * and of cases counts.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/services/JMAppMgr.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "subclient/EditorItems.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace storage_policy_item_test {

// Adds two helpers to the edit fixture: one reads the stored policies, the other builds the
// request that moves "docs".
class StoragePolicyItemTest : public SubclientEditFixture {
protected:
    // Looks up by name, because a subclient created by a request has an id the test does not know
    // beforehand. The result reads "data/log", as in "3/1".
    static std::string policies(const char* subclient) {
        return std::to_string(
                   number("SELECT dataArchGrpID FROM APP_Application WHERE subclientName = ?1", {subclient})) +
               "/" +
               std::to_string(number("SELECT logArchGrpID FROM APP_Application WHERE subclientName = ?1", {subclient}));
    }
    // The console's backup-set time is the stored one: the item writes the
    // backup set's archiving mark, which moves it.
    RequestItems moveDocs(uint32_t data, uint32_t log) const {
        // The backup set's time is read while the request is built, not when it is sent. A request
        // built before another edit that moves this time would carry the old one, so build it just
        // before it is needed.
        RequestItems items = agentItems(3, kFileSystem, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime),
                 static_cast<uint32_t>(number("SELECT modified FROM APP_BackupSetName WHERE id = ?1", {kWeekly})))
            .u32(itemId(Item::SubclientId), docs)
            .u32(itemId(Item::SubclientDataPolicy), data)
            .u32(itemId(Item::Db2ArchiveGroup), log);
        return items;
    }
};

// The first request names the policies already stored and still counts as a successful edit, so
// "unchanged" is not passed on as an error.
TEST_F(StoragePolicyItemTest, MovesAnExistingSubclientAndWritesNothingWhenThePoliciesStay) {
    EXPECT_TRUE(edited(send(moveDocs(1, 1))));
    // Checked before the second request, whose own push would hide a needless one from the first.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 5"), 0) << "nothing moved, nothing pushed";
    EXPECT_EQ(policies("docs"), "1/1");

    LegacyAnswer moved = send(moveDocs(3, 3));
    EXPECT_TRUE(edited(moved)) << moved.reply.statusText();
    EXPECT_EQ(policies("docs"), "3/3");
    // Both policies moved in one request, and still there is one push for the client.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 5 AND clientId = 5"), 1);
}

// A move in archiving mode starts the subclient again with a synthetic full
// backup, after the commit; without the mode none is asked for.
TEST_F(StoragePolicyItemTest, AMoveInArchivingModeSubmitsASyntheticFull) {
    // Stands in for the job manager, so the test can see which requests for a synthetic full
    // backup really go out.
    ClientPeer jobManager;
    // The scripted reply has the request's code plus one and a body of zero, so the submission
    // gets an answer.
    jobManager.on(JMAppMgr::kSubmitSyntheticFull,
                  {ClientPeer::single(JMAppMgr::kSubmitSyntheticFull + 1, ClientPeer::be32(0))});
    // Done before the requests are sent, since the submission takes place while send() runs.
    jobManager.publish(JMAppMgr::kServiceHost, tempDir().file("jobs.ini"));
    // Built while the backup set still has its seeded time; the archiving request further down
    // needs one of its own.
    RequestItems plain = moveDocs(3, 3);
    {
        const auto [answer, outcome] = whole([&] { return send(plain); });
        EXPECT_TRUE(edited(answer));
        // The log policy change comes first in the alert, as sequence 1, and the data policy
        // change second. This first edit also writes the archiving properties, and with them the
        // backup set's time moves. The log has no line about a synthetic full backup.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
)");
    }
    // Built after the first request, because that one moved the backup set's time, which
    // moveDocs() reads. Moving back to 1/1 makes it a real change of policy again; a request for
    // 3/3 would change nothing.
    RequestItems archiving = moveDocs(1, 1);
    archiving.u32(itemId(Item::ArchivingModeFlag), 1);
    {
        const auto [answer, outcome] = whole([&] { return send(archiving); });
        EXPECT_TRUE(edited(answer));
        // The properties written by the first request stay as they are, so the subclient row and
        // its push are the only changed rows. The line about the submission comes last in the log,
        // after the alert.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Log storage policy changed from [Gold Policy] to [Default Policy]\nStorage policy changed from [Gold Policy] to [Default Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Log storage policy changed from [Gold Policy] to [Default Policy]; Storage policy changed from [Gold Policy] to [Default Policy]]
error EvSubClient::onMsgGUIDataSubClient: Submitted synthetic full backup for subclients in archiving mode due to SP change.
)");
    }
    // Read after both requests, so a size of exactly one also shows that the plain move did not
    // submit anything.
    const auto sent = jobManager.receivedAtLeast(1);
    ASSERT_EQ(sent.size(), 1u) << "only the request in archiving mode";
    // The body is a 1 followed by the subclient id, which is 5 for "docs".
    EXPECT_EQ(sent[0].payload, ClientPeer::be32(1) + ClientPeer::be32(docs));
}

// A refused move fails the edit with its text; the items before and after
// it are still applied and committed.
TEST_F(StoragePolicyItemTest, ARefusedMoveFailsTheEditAndKeepsTheOtherItems) {
    // The policy items sit between two unrelated ones, so the test can tell whether processing
    // stops at the refusal or goes on behind it.
    RequestItems items = docsItems();
    items.u32(itemId(Item::ISeriesCustomFlag), 1)
        .u32(itemId(Item::SubclientDataPolicy), 3)
        .u32(itemId(Item::Db2ArchiveGroup), 9)  // no such log policy
        .u32(itemId(Item::ISeriesSaveActiveWaitTime), 120);
    auto [answer, outcome] = whole([&] { return send(items); });
    // Result 1 and status 0 go with rows that were still written: the two iSeries properties and
    // the archiving ones. There is no change to APP_Application and no work queue row, because the
    // policies did not move. The alert lists the two applied items, the second with its old and
    // new value, 0 and 120.
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=iSeriesSCCustomFlag attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=iSeriesSaveActiveWaitTime attrType=7 attrVal=120 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000587\n0x5300058D (0, 120)
  eventMessageId=0x4A00003F commentMessageId=0x53000587 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300058D argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300058D argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300058D argumentType=6 sequence=2 text=120
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[5], DataSP[3], LogSP[9]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000587; 0x5300058D (0, 120)]
)");
    EXPECT_FALSE(edited(answer));
    ASSERT_TRUE(answer.reply.hasStatus());
    // A status is present but its code is 0, while successful edits in this file answer with 1, so
    // the code has to be checked as well as the presence.
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(Msg::StoragePolicyMissing));
    EXPECT_EQ(policies("docs"), "1/1");
    EXPECT_EQ(property(docs, "iSeriesSCCustomFlag"), "1") << "the item before it stays";
    EXPECT_EQ(property(docs, "iSeriesSaveActiveWaitTime"), "120") << "the item after it is applied";
}

// Creating a subclient takes another path than moving one. A log policy of 0 has no stored value
// to keep, so it becomes policy 1, and the defaults for archiving and retention are written along
// with it.
TEST_F(StoragePolicyItemTest, ANewFileSystemSubclientTakesItsPoliciesAndDefaults) {
    // Set before the request because the retention default depends on it: with the parameter at 1
    // the new subclient gets "Use Storage Policy Retention" 0, whereas the edits of "docs" above,
    // made without it, store 1.
    sql("INSERT INTO QZGlobalParam (name, value, created, modified) VALUES "
        "('bFollowExtendedStoragePolicyRetention', '1', 1, 1)");
    RequestItems items = addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "photos");
    items.u32(itemId(Item::SubclientDataPolicy), 3).u32(itemId(Item::Db2ArchiveGroup), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        EXPECT_TRUE(edited(answer));
        // Two pushes are queued: token 5 goes with the change from policy 1 to 3, token 4 with the
        // new subclient. The alert reports a change from the default policy even though the
        // subclient is new, and for the data policy alone, since the log policy ends up at 1.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=Storage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=1 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Storage policy changed from [Default Policy] to [Gold Policy]]
)");
    }
    EXPECT_EQ(policies("photos"), "3/1") << "a log policy of 0 for a named subclient is the first policy";
    // The properties are keyed by the subclient's id, which exists only after the request has
    // created the row.
    const uint32_t photos =
        static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'photos'"));
    EXPECT_EQ(property(photos, "Use Storage Policy Retention"), "0") << "the Halvorn follows extended retention";
    EXPECT_EQ(property(photos, "Enable Archiving"), "0");
    // An empty text stands for a property that was not stored, unlike the "0" that "Enable
    // Archiving" holds.
    EXPECT_EQ(property(photos, "Use Local Content"), "") << "archiving is off";
    // The restriction to modified 0 picks the value in force; a replaced one keeps its row with a
    // time in that column.
    EXPECT_EQ(number("SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = ?1 AND "
                     "attrName = 'ArchvingEnabledBackupset' AND modified = 0",
                     {kWeekly}),
              0);
}

// A data migrator's backup set named in the request takes the on-demand mark
// (status bit 64) of its flags item, and the CDR file-system mark with it.
TEST_F(StoragePolicyItemTest, ADataMigratorBackupSetTakesItsOnDemandAndCdrMarks) {
    // The two flag values are bits of the request item. They are not the bits of the stored
    // status, where on demand is 64.
    constexpr uint32_t kDataMigrator = 58, kOnDemand = 0x4, kCdrFileSystem = 0x200;
    struct Case {
        const char* backupSet;
        uint32_t flags;
        long long onDemandBit;
        const char* cdrMark;
    };
    // Request flag 0x4 becomes status 64 and adds no CDR mark. Flag 0x200 alone gives status 64 as
    // well as the mark "1", so CDR brings on demand with it even though 0x4 is not sent.
    const Case cases[] = {
        {"plain", 0, 0, ""},
        {"on demand", kOnDemand, 64, ""},
        {"cdr", kCdrFileSystem, 64, "1"},
    };
    // The agent is seeded before the loop, as the requests add their backup sets under this agent
    // of client 5.
    seedAgent(5, kDataMigrator);
    // The outcomes are strung together and compared once after the loop, so the expected text must
    // follow the order of the cases.
    std::string outcomes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backupSet);
        // The subclient is called "migrated" in all three cases. It can be, because every case
        // puts it in a backup set of its own.
        RequestItems items = addBackupSet(kDataMigrator, KZ_DEFAULT_INSTANCE_ID, c.backupSet, "migrated");
        // Subclient id 0 stands for one that does not exist yet; the expected rows show it being
        // created with ids 6, 7 and 8.
        items.u32(itemId(Item::BackupSetFlags), c.flags)
            .u32(itemId(Item::SubclientId), 0)
            .u32(itemId(Item::SubclientDataPolicy), 1)
            .u32(itemId(Item::Db2ArchiveGroup), 1);
        {
            const auto [answer, outcome] = whole([&] { return send(items); });
            EXPECT_TRUE(edited(answer));
            outcomes += outcome;
        }
        const long long backupSet = number("SELECT id FROM APP_BackupSetName WHERE name = ?1", {c.backupSet});
        // The mask takes out bit 64, so the result is 0 or 64 whatever else the status holds.
        EXPECT_EQ(number("SELECT status & 64 FROM APP_BackupSetName WHERE id = ?1", {backupSet}), c.onDemandBit);
        // A backup set without the mark would give no row; coalesce turns that into an empty text,
        // which can be compared like the "1" of the marked one.
        EXPECT_EQ(queryText("SELECT coalesce((SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = ?1 AND "
                            "attrName = 'CDRFSDMBackupset' AND modified = 0), '')",
                            {backupSet}),
                  c.cdrMark);
    }
    // The subclients are created on policies 1 and 1, so there is no token 5 push and no alert
    // about a policy, just the token 4 row per new subclient. The CDR case has one property row
    // more than the others, ahead of the archiving one.
    EXPECT_EQ(outcomes, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=58 instance=1 backupSet=32 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=migrated subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=plain refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=32 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=58 instance=1 backupSet=33 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=migrated subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=on demand refTime=0 modified=<time> status=64 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=3 componentNameId=33 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=2 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=8 clientId=5 appTypeId=58 instance=1 backupSet=34 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=migrated subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=34 name=cdr refTime=0 modified=<time> status=64 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=4 componentNameId=34 attrName=CDRFSDMBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=34 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=3 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)");
}

// Here the refused policy belongs to a subclient that is only being created. Unlike a refused move
// of an existing one, it undoes the whole request.
TEST_F(StoragePolicyItemTest, ANasSubclientOnAPolicyWithoutUsableDataPathsIsNotCreated) {
    seedAgent(5, 13);
    seedBackupSet(32, "filers").modified(kWeeklyTime);
    // The backup set gets a subclient of its own first, so the request adds "vol1" to a set
    // already in use.
    seedSubclient(5, 13, KZ_DEFAULT_INSTANCE_ID, 32, "default").dataPolicy(1).logPolicy(1);
    seedClient(9, "media");
    // Links policy 3 to copy 40 and that copy to a data path on client 9, the media server the
    // refusal names.
    sql("INSERT INTO archGroupCopy (id, archGroupId) VALUES (40, 3)");
    sql("INSERT INTO MMDataPath (CopyId, HostClientId) VALUES (40, 9)");
    RequestItems items = addSubclient(13, KZ_DEFAULT_INSTANCE_ID, 32, "vol1");
    items.u32(itemId(Item::SubclientDataPolicy), 3).u32(itemId(Item::Db2ArchiveGroup), 1);
    auto [answer, outcome] = whole([&] { return send(items); });
    // "rows: none" is the point of this text: the new subclient, the backup set's time and the
    // properties are all as before, and the log names the last item handled before the rollback.
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
status code 0 request 0x29: The storage policy's data path through media server [media] needs the NDMP remote server module.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
)");
    EXPECT_FALSE(edited(answer));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE subclientName = 'vol1'"), 0);
}

// A data path that needs the NDMP remote server module serves a NAS turbo
// backup set: the turbo value of item 9544 when the request sends it, else
// the one the backup set holds.
TEST_F(StoragePolicyItemTest, ANasTurboBackupSetNeedsNoRemoteServerModule) {
    // The same rows as in the refused creation above, so that the turbo mark is what makes the
    // difference.
    seedAgent(5, 13);
    seedBackupSet(32, "filers").modified(kWeeklyTime);
    seedSubclient(5, 13, KZ_DEFAULT_INSTANCE_ID, 32, "default").dataPolicy(1).logPolicy(1);
    seedClient(9, "media");
    sql("INSERT INTO archGroupCopy (id, archGroupId) VALUES (40, 3)");
    sql("INSERT INTO MMDataPath (CopyId, HostClientId) VALUES (40, 9)");
    // 0 is a real value for the item, meaning turbo off, so leaving the item out needs a value of
    // its own.
    constexpr int kNotSent = -1;
    // Separates what the backup set holds from what the request says, since the cases differ in
    // which of the two decides.
    struct Case {
        const char* what;
        const char* stored;  // the backup set's turbo mark; null: none
        int sent;            // item 9544
        const char* name;
        const char* outcome;
    };
    // The ids depend on the order. The first case creates subclient 7, the second is rolled back
    // and uses up no subclient id, and the third gets 8. The archiving property of the backup set
    // is written by the first case and stays, which is why the third does not list it again.
    const Case cases[] = {
        {"the backup set holds the turbo mark", "1", kNotSent, "vol1", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=13 instance=1 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=vol1 subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=32 name=filers refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=filers refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=3 componentNameId=32 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=Index Pruning Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=32 whomId=1 comments=Storage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=1 text=Gold Policy
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [Storage policy changed from [Default Policy] to [Gold Policy]]
)"},
        {"item 9544 off over a turbo backup set", "1", 0, "vol2", R"(answer: legacy, result 1
status code 0 request 0x29: The storage policy's data path through media server [media] needs the NDMP remote server module.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
)"},
        {"item 9544 on over a backup set without the mark", nullptr, 1, "vol3", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=8 clientId=5 appTypeId=13 instance=1 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=vol3 subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=32 name=filers refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=filers refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=5 componentNameId=32 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=8 attrName=Index Pruning Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=32 whomId=1 comments=Storage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=1 text=Gold Policy
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [Storage policy changed from [Default Policy] to [Gold Policy]]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the mark a former case planted or stored; the third case would otherwise find
        // the "1" from the second and not show that the sent item suffices.
        sql("DELETE FROM APP_BackupSetProp WHERE componentNameId = 32 AND attrName = 'NasTurboBackupset'");
        // A null leaves the backup set without a mark, which is not the same as storing "0".
        if (c.stored)
            sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (32, "
                "'NasTurboBackupset', 7, ?1, 0)",
                {c.stored});
        // The first case moves the backup set's time, and the expected rows of the third start
        // again from 1700000000.
        sql("UPDATE APP_BackupSetName SET modified = ?1 WHERE id = 32", {kWeeklyTime});
        RequestItems items = addSubclient(13, KZ_DEFAULT_INSTANCE_ID, 32, c.name);
        // Put in before the policy items. Sent as 0 it overrides a stored "1" and the creation is
        // refused; sent as 1 it is enough without a stored mark, and it is stored as well.
        if (c.sent != kNotSent) items.u32(itemId(Item::NasTurboBackupSet), static_cast<uint32_t>(c.sent));
        items.u32(itemId(Item::SubclientDataPolicy), 3).u32(itemId(Item::Db2ArchiveGroup), 1);
        // The outcome text begins with the answer and its result, so the answer itself needs no
        // separate check.
        EXPECT_EQ(whole([&] { return send(items); }).second, c.outcome);
    }
}

// A NAS backup set named in an edit whose NetApp-image mark changes: the
// subclient's full backup reference time goes with reason 17, the mark is
// stored and audited (no alert comment); a reason that cannot be stored
// fails with its own line.
TEST_F(StoragePolicyItemTest, TheNetAppImageMarkResetsTheFullBackupAndIsAudited) {
    // The same message id is looked for in two tables: the audit parameters must have it, the
    // alert comments must not.
    constexpr long long kImageChanged = 0x5300033F;
    seedAgent(5, 13);
    seedBackupSet(32, "filers").modified(kWeeklyTime);
    seedSubclient(5, 13, KZ_DEFAULT_INSTANCE_ID, 32, "vol1").dataPolicy(1).logPolicy(1);
    // The backup set number is enough to find the id, as this is the one subclient in set 32.
    const uint32_t vol = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE backupSet = 32"));
    // A full backup reference time that is in force, so there is something to clear and something
    // to find unharmed after the failure.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (?1, "
        "'BackupTime:1', 7, '1700000000', 0)",
        {vol});
    // Built once and sent twice. That works because the failed first attempt leaves the backup
    // set's time as it was, so the time in the request still matches for the second.
    RequestItems items = agentItems(3, 13, KZ_DEFAULT_INSTANCE_ID);
    // Flag 0x400 in the backup set flags is the NetApp image mark and the change under test.
    // Policies 1 and 1 are the stored ones, so no policy change mixes into the outcome.
    items.u32(itemId(Item::SubclientBackupSet), 32)
        .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
        .u32(itemId(Item::SubclientId), vol)
        .text(itemId(Item::SubclientBackupSetName), "filers")
        .text(itemId(Item::SubclientName), "vol1")
        .u32(itemId(Item::MaxStreams), 1)
        .u32(itemId(Item::BackupSetFlags), 0x400)
        .u32(itemId(Item::SubclientDataPolicy), 1)
        .u32(itemId(Item::Db2ArchiveGroup), 1)
        .u32(itemId(Item::SubclientCommit), 0);
    // Run after the failure and again after the success, to show that the failed edit left no
    // audit parameter behind.
    const std::string audited =
        "SELECT COUNT(*) FROM EvGuiAuditParams WHERE messageId = " + std::to_string(kImageChanged);

    // Aborts the insert of the reason and lets other properties through, so the failure hits
    // exactly the step that records why the backup time was cleared.
    sql("CREATE TRIGGER planted BEFORE INSERT ON APP_SubClientProp WHEN NEW.attrName = 'ReasonForClearBackupTime' "
        "BEGIN SELECT RAISE(ABORT, 'planted failure'); END");
    // Started just before the request, so the line looked for comes from this attempt.
    EvLogCapture log;
    EXPECT_FALSE(edited(send(items)));
    // The text ends at the opening bracket because the database's own error follows there.
    EXPECT_TRUE(log.contains("Failed to set reason for reseting backup reference time for ApplicationId, error ["));
    // Still in force after the failure: clearing the time does not survive if its reason cannot be
    // stored.
    EXPECT_EQ(property(vol, "BackupTime:1"), "1700000000");
    EXPECT_EQ(number(audited), 0);
    // Must go before the same request is sent again, or that one would fail in the same way.
    sql("DROP TRIGGER planted");

    auto [answer, outcome] = whole([&] { return send(items); });
    // The answer carries items this time. Their ids are little-endian bytes: subclient 6 shows as
    // \x06, and backup set 32 as a plain space, since 32 is the code of a space. The backup time
    // row is not deleted; it gets a time in its modified column, while the reason 17 is added as a
    // new row.
    EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry:  \x00\x00\x00filers\x00
  2013 SubclientEntry: \x06\x00\x00\x00vol1\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=32 name=filers refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=filers refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=32 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=32 attrName=NetAppImageBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=17 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (vol1)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (vol1)
  messageId=0x5300033F text=0x5300033F (false, true)
)");
    ASSERT_TRUE(edited(answer)) << answer.reply.statusText();
    // property() finds nothing, because the row that is still there has a modified time and no
    // longer counts as in force.
    EXPECT_EQ(property(vol, "BackupTime:1"), "");
    EXPECT_EQ(property(vol, "ReasonForClearBackupTime"), "17");
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_BackupSetProp WHERE componentNameId = 32 AND attrName = "
                     "'NetAppImageBackupset' AND modified = 0"),
              1);
    EXPECT_EQ(number(audited), 1);
    // The change from false to true is in the audit record alone; the edit raises no alert comment
    // for it.
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvAlertComments WHERE commentMessageId = ?1", {kImageChanged}), 0);
}

}  // namespace storage_policy_item_test
