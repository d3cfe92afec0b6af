/*
 * Refuses database writes while a creation request is handled and compares the answer, changed
 * rows, records and log with an expected text. refusedAt does this for one numbered write of one
 * table and serves two parameterized suites, for a new subclient and for a data migrator's backup
 * set. The last test instead goes through the writes of one request in turn and resets the world
 * between runs. Another test refuses nothing and checks which properties a new backup set's
 * subclient starts with. The expected texts contain row ids, so they depend on the rows that exist
 * before each request.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/subclient/ItemOutcomeFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>

namespace creation_writes_test {

// The agent type that the data migrator's rows show as appTypeId=58. Client 5 gets such an agent
// through seedAgent before the request is sent.
constexpr uint32_t kDataMigrator = 58;

// A new subclient or backup set is one transaction: a write of it refused
// leaves nothing of the request, records nothing and answers the failure.
// A case past the request's writes of its table creates it; the work-queue
// tokens for the client come after the commit, and a refused one keeps the
// creation.
class CreationWritesTest : public ItemOutcomeFixture {
protected:
    // The whole outcome of `items` with the `nth` write of `table` refused,
    // the backup set changed last at the time the request names.
    std::string refusedAt(const RequestItems& items, const char* table, int nth) {
        // Sets the time on all backup sets, not just "weekly". It has to come before the refusal,
        // or a case on APP_BackupSetName would count this update as a write of its table, and
        // before the snapshot, or the update itself would show among the changes.
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
        // The baseline for the comparison. A row updated by the request later appears twice, as a
        // "-" line with its old values and a "+" line with the new ones; "weekly" does so with
        // modified=1700000000 on its "-" line.
        const RowSnapshot before = RowSnapshot::take();
        // Declared outside the block so that the answer outlives the refusal.
        LegacyAnswer answer;
        {
            // The block limits the refusal to the send alone, so the second snapshot is taken with
            // writes working again. When the request makes fewer than `nth` writes of the table,
            // nothing is refused and the outcome is that of an ordinary creation.
            const FailingWrite refused(table, nth);
            answer = console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession);
        }
        // Answer and row changes go into one text, so a case fails as well when the answer is
        // right but a row was left behind, or the other way round.
        return outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take()));
    }
};

// One case of a parameterized suite: which write to refuse and the complete text expected
// afterwards. It holds plain pointers, which stay valid because the cases fill them with string
// literals.
struct RefusedWrite {
    const char* table;
    // Counted from 1 within `table` alone; writes of other tables do not move it. For example,
    // {"APP_Application", 2} lets the new row in and refuses the write that sets its data archive
    // group.
    int nth;
    // Compared in full, log lines included, so a changed message or an additional row breaks the
    // case just as a wrong result does.
    const char* outcome;
};

// Each case on a world of its own: the new subclient "photos" with its
// policies, its nth write of a table refused.
class ANewFileSystemSubclient : public CreationWritesTest, public ::testing::WithParamInterface<RefusedWrite> {};

// Not every case ends with nothing kept. The third write of APP_SubClientProp and the first of
// APP_WorkQueue expect result 0 and the new subclient's rows, which marks where the transaction's
// writes end.
TEST_P(ANewFileSystemSubclient, KeepsNothingOfARefusedWrite) {
    // "photos" goes into the existing backup set "weekly", so the request adds no backup set row;
    // the writes of APP_BackupSetName here are changes to the row with id 31.
    RequestItems items = addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "photos");
    // The policies bring the property writes that these cases refuse: the plain addSubclient
    // request of the creator test below succeeds without any property row. Policy 3 ends up as
    // dataArchGrpID=3 and raises the alert about the change from Default Policy to Gold Policy,
    // whereas the 0 sent for the other group leaves logArchGrpID=1.
    items.u32(itemId(Item::SubclientDataPolicy), 3).u32(itemId(Item::Db2ArchiveGroup), 0);
    const RefusedWrite& c = GetParam();
    // googletest builds a new fixture object for each parameter, so one case's refusal or creation
    // cannot shift the ids that another expects; the created subclient has id 6 in both successful
    // cases.
    const std::string actual = refusedAt(items, c.table, c.nth);
    // In the APP_WorkQueue case both work items, 5 and then 4, are logged as refused although nth
    // is 1. The answer remains result 0 and the alert is still recorded, because the creation no
    // longer depends on the queue by then.
    EXPECT_EQ(actual, c.outcome);
}

// APP_Application takes the new row and then its data archive group; refusing either answers with
// status code 0. APP_SubClientProp takes Enable Archiving, then Use Storage Policy Retention;
// refusing either rolls back without a reply. A third write of that table never comes, so that
// case shows the whole creation. The first writes of APP_BackupSetProp and APP_BackupSetName both
// fail in setArchvingEnabledBackupset, which adds the property and also moves the backup set's
// modified time. Test names end in the case's position, so inserting a case renames those after
// it.
INSTANTIATE_TEST_SUITE_P(Writes, ANewFileSystemSubclient,
                         ::testing::Values(RefusedWrite{"APP_SubClientProp", 1, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setDefaultArchivingProperty
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
)"},
                                           RefusedWrite{"APP_SubClientProp", 2, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::onMsgGUIDataSubClient: Failed to set property [Use Storage Policy Retention], attrVal [1] for subclient [6], error code  :: [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
)"},
                                           RefusedWrite{"APP_SubClientProp", 3, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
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
)"},
                                           RefusedWrite{"APP_BackupSetProp", 1, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setArchvingEnabledBackupset.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
)"},
                                           RefusedWrite{"APP_Application", 1, R"(answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
                                           RefusedWrite{"APP_Application", 2, R"(answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to set data archive group for ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
                                           RefusedWrite{"APP_BackupSetName", 1, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setArchvingEnabledBackupset.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
)"},
                                           RefusedWrite{"APP_WorkQueue", 1, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=Storage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=1 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error CWorkQueueRequest: Work item [5] for client [5] not queued: write refused
error EvSubClient::addStoragePoliciesForSubclient: Unable to push firewall config to client[5]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Storage policy changed from [Default Policy] to [Gold Policy]]
error CWorkQueueRequest: Work item [4] for client [5] not queued: write refused
error onMsgGUIDataSubClient: The client update [4] for client [5] could not be queued.
)"}));

// A data migrator's new backup set "cdr" with its on-demand and CDR marks.
class ANewDataMigratorBackupSet : public CreationWritesTest, public ::testing::WithParamInterface<RefusedWrite> {};

TEST_P(ANewDataMigratorBackupSet, KeepsNothingOfARefusedWrite) {
    // Sent as the backup set's flags but not stored in this form: the created row has status=64,
    // and a separate CDRFSDMBackupset property holds 1.
    constexpr uint32_t kCdrFileSystem = 0x200;
    // Has to precede refusedAt, whose first snapshot then already contains the agent's rows and
    // keeps them out of the expected changes.
    seedAgent(5, kDataMigrator);
    // Backup set and subclient are both new and both sent by name, since below a backup set name
    // the subclient has to be named as well.
    RequestItems items = addBackupSet(kDataMigrator, KZ_DEFAULT_INSTANCE_ID, "cdr", "migrated");
    // The flags are what lead to setCDRFSDMBBackupset, and with it to a second write of
    // APP_BackupSetName and one more property. Without them the cases that expect an error from
    // that step would have nothing to refuse.
    items.u32(itemId(Item::BackupSetFlags), kCdrFileSystem)
        .u32(itemId(Item::SubclientId), 0)
        .u32(itemId(Item::SubclientDataPolicy), 1)
        .u32(itemId(Item::Db2ArchiveGroup), 1);
    const RefusedWrite& c = GetParam();
    // The time that refusedAt sets beforehand touches only backup sets already there. "cdr" does
    // not exist yet, so its row appears as a single "+" line.
    const std::string actual = refusedAt(items, c.table, c.nth);
    EXPECT_EQ(actual, c.outcome);
}

// APP_BackupSetName is written first for the new row and again for the CDR mark. APP_BackupSetProp
// takes the CDR property, then the archiving one, so refusing its write 1 fails in
// setCDRFSDMBBackupset, write 2 in setArchvingEnabledBackupset, and write 3 never comes, which
// leaves the complete creation. The new properties get ids 2 and 3 because the table already holds
// a row. Both policies are 1 here, and the creation queues only token 4 and raises no alert.
INSTANTIATE_TEST_SUITE_P(Writes, ANewDataMigratorBackupSet,
                         ::testing::Values(RefusedWrite{"APP_BackupSetName", 1, R"(answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
                                           RefusedWrite{"APP_BackupSetName", 2, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setCDRFSDMBBackupset.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
)"},
                                           RefusedWrite{"APP_BackupSetProp", 1, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setCDRFSDMBBackupset.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
)"},
                                           RefusedWrite{"APP_BackupSetProp", 2, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setArchvingEnabledBackupset.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
)"},
                                           RefusedWrite{"APP_BackupSetProp", 3, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=58 instance=1 backupSet=32 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=migrated subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=cdr refTime=0 modified=<time> status=64 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=32 attrName=CDRFSDMBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=32 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
                                           RefusedWrite{"APP_Application", 1, R"(answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"}));

// A new backup set of an agent whose archiving properties are on: its
// subclient takes the archiving defaults; of an agent without them, none.
TEST_F(CreationWritesTest, ANewBackupSetTakesTheArchivingDefaultsOfItsAgent) {
    // The order of the two cases matters. The first creates backup set 32 and subclient 6, and the
    // second expects 33 and 7. The setup of the second also turns archiving on for the agent they
    // share, so swapping them would give "plain" the defaults too.
    const Case cases[] = {
        {"an agent without archiving properties",
         {},
         [&] {
             // With SubclientCommit in the request, the expected answer has the item list ahead of
             // the status and an audit record is written; the creations elsewhere in these tests
             // send no such item and show neither.
             return addBackupSet(kFileSystem, KZ_DEFAULT_INSTANCE_ID, "plain", "first")
                 .u32(itemId(Item::SubclientCommit), 0);
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry:  \x00\x00\x00plain\x00
  2013 SubclientEntry: \x06\x00\x00\x00first\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=first subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=plain refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=6 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (plain)
  messageId=0x550000D3 text=0x550000D3 (first)
)"},
        {"an agent with archiving properties",
         [&] {
             // Selecting from APP_JOVName ties the property to the agent's own row without
             // hard-coding its id. If no row matched, the statement would insert nothing and the
             // case would fail for want of the six default properties. The inserted row is absent
             // from the expected changes because the setup runs ahead of the case's comparison.
             sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal, created, modified) SELECT id, "
                 "'Enable Archive', 7, '1', 1, 0 FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = ?2",
                 {kClient, kFileSystem});
         },
         [&] {
             // The request has the same form as the first case's and differs only in its names, so
             // the six APP_SubClientProp rows, from MinFileSize=1024 to DMRuleFlag=8210, come from
             // the agent's property alone.
             return addBackupSet(kFileSystem, KZ_DEFAULT_INSTANCE_ID, "archived", "second")
                 .u32(itemId(Item::SubclientCommit), 0);
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: !\x00\x00\x00archived\x00
  2013 SubclientEntry: \x07\x00\x00\x00second\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=second subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=archived refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=7 attrName=MinFileSize attrType=7 attrVal=1024 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=NumDaysOld attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=NumDaysOldModified attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=50 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=PercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=7 attrName=DMRuleFlag attrType=7 attrVal=8210 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=2 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (archived)
  messageId=0x550000D3 text=0x550000D3 (second)
)"},
    };
    expectOutcomes(cases);
}

// With a "Master" role the new subclient's creator is recorded on it: each
// write of the creation refused in turn, what each run keeps and logs.
TEST_F(CreationWritesTest, EachWriteOfANewSubclientWithItsCreatorRefused) {
    // This role is what makes a creation add the UMEntityCreators and UMRoleAssociations rows; the
    // successful creations in the tests above, which run without it, have none. The association
    // refers to it as roleId=2.
    sql("INSERT INTO UMRoles (name, flags, permissionsString) VALUES ('Master', 1, '1')");
    // Without policies the request makes no property writes, which keeps the sequence to seven.
    // The subclient still ends up with both archive groups set to 1.
    const RequestItems items = addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "photos");
    // Taken after the role is inserted, so that undoing a run's rows leaves the role in place for
    // the next run.
    const AddedRows world;
    // Brings back the starting point between runs. Undoing added rows does not cover a changed
    // value in an existing row, so the backup set's time is set again separately to match the one
    // the request names.
    auto reset = [&] {
        world.undo();
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    // The same request is sent in every run; only the refused write differs, so a difference
    // between outcomes comes from that write.
    auto send = [&] { return console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession); };
    // Neighbouring runs with the same outcome share a heading, as 1 and 2 do. Runs 3 and 4 refuse
    // the creator's writes: that failure is logged, the creation carries on, and a later archive
    // group write is then refused too, the data one in run 3 and the index one in run 4. Runs 5
    // and 6 refuse those two group writes directly, with the creator already recorded and then
    // rolled back. Run 7 reaches the work queue, past the commit, so the subclient and its creator
    // rows stay.
    EXPECT_EQ(outcomesWithEachWriteRefused(send, reset), R"(writes 1 2:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 3:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Sec_setCreatorForEntity failed with DB error [19] errorString [write refused] for subclient association
error EvSubClient::EvSubClientCreate: Failed to set data archive group for ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 4:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Sec_setCreatorForEntity failed with DB error [19] errorString [write refused] for subclient association
error EvSubClient::EvSubClientCreate: Failed to set index archive group for ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 5:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to set data archive group for ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 6:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to set index archive group for ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 7:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ UMEntityCreators type1=3 id1=5 type2=4 id2=33 type3=5 id3=1 type4=6 id4=31 type5=7 id5=6 userId=1 userGroupId=0 created=<time>
+ UMRoleAssociations id=2 userId=1 groupId=0 roleId=2 halvornId=2 clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=6
records: none
log:
error CWorkQueueRequest: Work item [4] for client [5] not queued: write refused
error onMsgGUIDataSubClient: The client update [4] for client [5] could not be queued.
)");
}

}  // namespace creation_writes_test
