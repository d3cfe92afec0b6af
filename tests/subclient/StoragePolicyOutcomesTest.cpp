/*
 * Sends subclient requests that carry storage policies to the console's message handler and
 * compares a text transcript of each one: the answer, the rows changed, the alerts, audits and
 * events recorded, and the error log. Three tests run a table of cases in order against one
 * database, so a case starts from the rows and ids that the earlier ones left. The other three
 * build a single request and repeat it with its writes or its reads refused in turn, starting from
 * the same rows each time. Item lists are built first, then sent, and the expected text is matched
 * whole, so the order of messages counts too.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/subclient/ItemOutcomeFixture.h"
#include "tests/subclient/ReadsDeniedInTurn.h"

#include <gtest/gtest.h>

#include <string>

namespace storage_policy_outcomes_test {

using StoragePolicyOutcomesTest = ItemOutcomeFixture;

// "docs" moved between storage policies: the move is stored, raised on the
// alert with the policies' names and pushed to the client, and audited with
// the commit item; the same policies again change nothing.
TEST_F(StoragePolicyOutcomesTest, AMoveOfAnExistingSubclient) {
    // Asks for a data policy and a log policy for "docs". In the expected text id 1 is [Default
    // Policy] and id 3 is [Gold Policy], so move(3, 1) means gold data with default logs. Each
    // policy is compared with the stored row on its own: from 1/1, move(3, 3) reports two changes,
    // the log policy with sequence=1 and the data policy with sequence=2; from 3/3, move(3, 1)
    // reports the log policy alone, with sequence=1.
    auto move = [&](uint32_t data, uint32_t log) {
        // A fresh list is taken at each call, so the policy items of one case are not sent again
        // with the next. The list names a subclient that already exists: the expected rows show
        // APP_Application id=5 replaced by the same id with new policies, and no new subclient row
        // is added.
        RequestItems items = docsItems();
        // Both policies are sent even when one is meant to stay, as in move(3, 1) from 3/3, where
        // only logArchGrpID changes. The item called Db2ArchiveGroup is the one that sets the log
        // policy, for a file-system subclient as well. A pair of zeros is taken as "leave it": the
        // case that sends move(0, 0) expects no row and no record, while docs stays at 3/1.
        items.u32(itemId(Item::SubclientDataPolicy), data).u32(itemId(Item::Db2ArchiveGroup), log);
        // Returned by value, so a case may add items to its own list. The commit case does this
        // with move(1, 1).u32(...), which puts the commit item after the policies. That one item
        // accounts for the page of type 1011 items and the audit record in its expected text; the
        // cases without it have neither.
        return items;
    };
    // The order of the cases is part of the test, since each starts from the policies left by the
    // one before. Written as data/log, docs goes 1/1 to 3/3, stays there when the same pair is
    // sent again, goes to 3/1, ignores 0/0, and returns to 1/1 with the commit. Each entry holds a
    // name, a setup step that may be empty, the request and the expected transcript. The property
    // rows appear in the first case alone, because the later ones find them already stored.
    const Case cases[] = {
        {"data and log to the gold policy", {}, [&] { return move(3, 3); }, R"(answer: legacy, result 0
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
)"},
        {"the same policies again", {}, [&] { return move(3, 3); }, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
)"},
        {"the log back to the default policy", {}, [&] { return move(3, 1); }, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Log storage policy changed from [Gold Policy] to [Default Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Log storage policy changed from [Gold Policy] to [Default Policy]]
)"},
        {"policies of 0 for a subclient named by id: it stays where it is",
         {},
         [&] { return move(0, 0); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
)"},
        {"with the commit, the move is audited too",
         {},
         [&] { return move(1, 1).u32(itemId(Item::SubclientCommit), 0); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300024C text=Storage policy changed from [Gold Policy] to [Default Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Storage policy changed from [Gold Policy] to [Default Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=1 text=Default Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Storage policy changed from [Gold Policy] to [Default Policy]]
)"},
        {"off a policy that defers its catalog and materializes snapshots, jobs pending on both",
         [&] {
             // The case before leaves docs at 1/1, so without this step move(1, 1) would be no
             // move and the snapshot jobs would never come up. Only the data policy is set to 3;
             // the log policy stays at 1. The expected alert therefore has a single change, Gold
             // Policy to Default Policy, with message 0x5300024C and sequence=1.
             sql("UPDATE APP_Application SET dataArchGrpID = 3 WHERE id = ?1", {docs});
             // Policy 3 gets both snapshot settings at once, so that one move produces both
             // messages. They are told apart by their effect on the jobs seeded next: kind 2 goes
             // with the jobs pending catalog, which the move disables, and kind 1 with the jobs
             // that still need a backup copy, which it only warns about.
             sql("INSERT INTO archGroupSnapProp (archGroupId, kind, enabled) VALUES (3, 1, 1), (3, 2, 1)");
             // One job of each kind is left pending on the old policy; ?1 is bound once and used
             // in both rows. After the move job 71, kind 2, has disabled=1 and disabledBy=1, while
             // job 70, kind 1, does not appear among the changed rows. Each kind also gives a
             // status message ahead of the final status code 1 and an event with severity=1. The
             // request still succeeds with result 0, so pending jobs do not block a move.
             sql("INSERT INTO AMPendingSnapJob (jobId, appId, archGroupId, kind) VALUES (70, ?1, 3, 1), (71, ?1, 3, 2)",
                 {docs});
         },
         [&] { return move(1, 1); },
         R"(answer: legacy, result 0
status code 7 request 0x29: Snapshot jobs of subclient [docs] pending catalog in the old storage policy [Gold Policy] have been disabled.
status code 587204568 request 0x29: Snapshot jobs of subclient [docs] still need a backup copy on the old storage policy [Gold Policy]; run a backup copy on it or they will not be copied.
status code 1 request 0x29: 
rows:
- AMPendingSnapJob jobId=71 appId=5 archGroupId=3 kind=2 disabled=0 disabledBy=0
+ AMPendingSnapJob jobId=71 appId=5 archGroupId=3 kind=2 disabled=1 disabledBy=1
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Storage policy changed from [Gold Policy] to [Default Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=1 text=Default Policy
event severity=1 messageId=0x23001192 text=Snapshot jobs of subclient [docs] pending catalog in the old storage policy [Gold Policy] have been disabled.
event severity=1 messageId=0x230007E1 text=Snapshot jobs of subclient [docs] still need a backup copy on the old storage policy [Gold Policy]; run a backup copy on it or they will not be copied.
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::addStoragePoliciesForSubclient: There are pending snap jobs for subclient [docs] which need to be backup copied. Run backup copy workflow job on old storage policy [Gold Policy] ID [3] otherwise old jobs will not be backup copied.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Storage policy changed from [Gold Policy] to [Default Policy]]
)"},
    };
    // The ids in the expected text count on every case running, in this order. The work queue rows
    // are numbered 1, 2, 3 and 4 over the four cases that really move docs, and the two that
    // change nothing queue nothing. A moving case put in the middle would shift the ids of the
    // cases after it. The commit case reports the backup set's time as 1700000000 although the
    // first case replaced it, so that one value has to be back in place between cases.
    expectOutcomes(cases);
}

// New subclients that take their policies: a file-system one with archiving
// on and a NAS turbo backup set, a classic mailbox backup set named for
// compliance archiving, a backup set of wildcard content, and a named
// subclient sent no policy, which takes the default one.
TEST_F(StoragePolicyOutcomesTest, NewSubclientsTakeTheirPoliciesAndMarks) {
    // The agent type that the expected rows show as appTypeId=54. Its cases take a different path
    // from the file-system ones: they expect no "Enable Archiving" and no "Use Storage Policy
    // Retention" property on the new subclient, and no log line about the laptop check, all of
    // which the successful file-system cases of this table have.
    constexpr uint32_t kClassicMailbox = 54;
    // Ids run on from case to case: the new subclients are 6 to 10 and the new backup sets 32 to
    // 34. The two refused cases near the end leave no gap, because a rolled back creation gives
    // its ids back: subclient 9 comes just before them and "unset" after them is 10. Those two
    // entries carry a table name and a number as extra fields, which pick the write to refuse: the
    // second one to APP_BackupSetProp.
    const Case cases[] = {
        {"a file-system subclient with archiving and NAS turbo",
         {},
         [&] {
             // The subclient is added to the existing backup set "weekly", id 31, so the expected
             // rows hold a new APP_Application row but no new backup set row. The alert for its
             // policies has no subclientId field, unlike the alerts for docs, although the row
             // id=6 exists by then.
             RequestItems items = addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "photos");
             // The two marks belong to the backup set: they become properties of component 31, and
             // weekly's modified time moves with them. Archiving is copied to the subclient as
             // "Enable Archiving" 1. The row is first created on policy 1 and then moved to 3,
             // which is why a brand new subclient raises an alert "from [Default Policy] to [Gold
             // Policy]". The move also queues token 5 ahead of the token 4 that each successful
             // creation in this table queues.
             items.u32(itemId(Item::BackupSetArchiving), 1)
                 .u32(itemId(Item::NasTurboBackupSet), 1)
                 .u32(itemId(Item::SubclientDataPolicy), 3)
                 .u32(itemId(Item::Db2ArchiveGroup), 3);
             // The list ends without a commit item, so neither a page of type 1011 items nor an
             // audit record is expected; the alert does not depend on the commit. What this case
             // leaves on weekly matters later: the last case sends no archiving item here, yet
             // expects "Enable Archiving" 1 for its new subclient in the same backup set.
             return items;
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Use Local Content attrType=10 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
)"},
        {"a compliance archiver's backup set", [&] { seedAgent(5, kClassicMailbox); },
         [&] {
             // Creates a backup set and its first subclient in one request: the expected rows add
             // backup set 32 and subclient 7 together. The mailbox agent has to be on client 5
             // first, which this case's setup sees to. The two later compliance cases have an
             // empty setup and rely on the agent seeded here, so this case must stay ahead of
             // them.
             RequestItems items = addBackupSet(kClassicMailbox, KZ_DEFAULT_INSTANCE_ID, "compliance", "default");
             // The flag 0x4000 is what turns into the ComplianceArchiverBkpSet property with value
             // 1, written after the ArchvingEnabledBackupset property with value 0. A subclient id
             // of 0 goes with a creation: the stored row gets the next id, 7. Both policies are 1,
             // the default one, so nothing counts as moved; no alert is raised and token 5 is not
             // queued.
             items.u32(itemId(Item::BackupSetFlags), 0x4000)
                 .u32(itemId(Item::SubclientId), 0)
                 .u32(itemId(Item::SubclientDataPolicy), 1)
                 .u32(itemId(Item::Db2ArchiveGroup), 1);
             // No stream count is sent in this list, and the expected text has no property row for
             // the subclient at all. The fourth case sends the same items plus MaxStreams, and the
             // only further kind of row it expects is the "Hidden" property, so the two cases
             // together tie the hiding to that item.
             return items;
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=54 instance=1 backupSet=32 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=compliance refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=4 componentNameId=32 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=32 attrName=ComplianceArchiverBkpSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=3 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"a backup set of wildcard content",
         {},
         [&] {
             // Adds backup set 33 with subclient 8. The items page prints the ids as four
             // little-endian bytes ahead of the name, with printable bytes shown as characters: 33
             // is 0x21, which is why the backup set entry starts with "!" where the entry for
             // backup set 31 starts with \x1F.
             RequestItems items = addBackupSet(kFileSystem, KZ_DEFAULT_INSTANCE_ID, "wildcards", "wild");
             // The flag 0x800 becomes the WildCardContentBackupset property with value 1. The
             // commit item comes last, since it closes the edit and reports what the items before
             // it did: the audit ends with "Wildcard content enabled for backup set [wildcards]".
             // With both policies at 1 the audit has no line on a policy change and no alert is
             // raised.
             items.u32(itemId(Item::BackupSetFlags), 0x800)
                 .u32(itemId(Item::SubclientId), 0)
                 .u32(itemId(Item::SubclientDataPolicy), 1)
                 .u32(itemId(Item::Db2ArchiveGroup), 1)
                 .u32(itemId(Item::SubclientCommit), 0);
             // Archiving is not asked for, and this is a new backup set without the mark that the
             // first case left on weekly. Both archiving properties are therefore expected with 0,
             // on backup set 33 and on subclient 8. The backup set's time is printed as <time> in
             // the rows and on the items page, because it is the moment of the run and differs
             // each time.
             return items;
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: !\x00\x00\x00wildcards\x00
  2013 SubclientEntry: \x08\x00\x00\x00wild\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=8 clientId=5 appTypeId=33 instance=1 backupSet=33 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=wild subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=wildcards refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=6 componentNameId=33 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=33 attrName=WildCardContentBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=8 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=8 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=8 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (wildcards)
  messageId=0x550000D3 text=0x550000D3 (wild)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x5300035A text=Wildcard content enabled for backup set [wildcards]
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
)"},
        {"a compliance archiver's new backup set with its streams: its default subclient hidden",
         {},
         [&] {
             // A second compliance backup set under a name not used before, so it is created again
             // rather than found: backup set 34 with subclient 9. The agent seeded by the second
             // case is still there, which is why the setup is empty.
             RequestItems items = addBackupSet(kClassicMailbox, KZ_DEFAULT_INSTANCE_ID, "compliance two", "default");
             // MaxStreams is the one item added to those of the first compliance case, and it is
             // placed after the subclient id and ahead of the policies. The expected result is the
             // "Hidden" property with value 1 on the new default subclient. The rest follows the
             // first case: the compliance mark on the backup set, both policies at 1, and token 4
             // queued for the client.
             items.u32(itemId(Item::BackupSetFlags), 0x4000)
                 .u32(itemId(Item::SubclientId), 0)
                 .u32(itemId(Item::MaxStreams), 1)
                 .u32(itemId(Item::SubclientDataPolicy), 1)
                 .u32(itemId(Item::Db2ArchiveGroup), 1);
             // The hidden mark is stored for the subclient, componentNameId=9, and not for backup
             // set 34, whose own two properties are the same as in the earlier compliance case. As
             // there, the policies are the default ones and no commit is sent, so no record of any
             // kind is expected.
             return items;
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=9 clientId=5 appTypeId=54 instance=1 backupSet=34 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=34 name=compliance two refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=8 componentNameId=34 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=9 componentNameId=34 attrName=ComplianceArchiverBkpSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=9 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=5 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"a compliance archiver's backup set, its mark refused",
         {},
         [&] {
             // The same request as the first compliance case under a third name. It would create
             // backup set 35, the number its expected log mentions, but the write of the mark is
             // refused. The row that would carry id 35 is gone again once the changes are rolled
             // back.
             RequestItems items = addBackupSet(kClassicMailbox, KZ_DEFAULT_INSTANCE_ID, "compliance three", "default");
             // The creation of this backup set writes to APP_BackupSetProp twice: first
             // ArchvingEnabledBackupset, then ComplianceArchiverBkpSet, as ids 4 and 5 show in the
             // case that succeeds. Refusing write number 2 of that table thus lets the first
             // property through and hits the compliance mark itself. If another property came to
             // be written in between, the number 2 in this case would have to change with it.
             items.u32(itemId(Item::BackupSetFlags), 0x4000)
                 .u32(itemId(Item::SubclientId), 0)
                 .u32(itemId(Item::SubclientDataPolicy), 1)
                 .u32(itemId(Item::Db2ArchiveGroup), 1);
             // A refused mark undoes the whole creation, not just the property: the answer is
             // result 1 with no reply, and no row remains. The handler's log gives the cause,
             // error 19, which is the code that refused writes carry in these transcripts, and
             // then the item at which processing stopped, 4012.
             return items;
         },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error : Failed to set as Compliance Archiver BackupSet for BackupSet [35l]. Error Code [19].
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
)",
         "APP_BackupSetProp",
         2},
        {"a backup set of wildcard content, its mark refused",
         {},
         [&] {
             // The same request as the earlier wildcard case with new names, so that it is a
             // creation once more. Like the refused compliance case, it fails on its second write
             // to APP_BackupSetProp, which here is the WildCardContentBackupset mark; the first is
             // the archiving mark.
             RequestItems items = addBackupSet(kFileSystem, KZ_DEFAULT_INSTANCE_ID, "wildcards two", "wild two");
             // The commit item is in the list but is never acted on. The failure comes before it,
             // with 4012 logged as the last item, and processing stops there. That is why the
             // expected text has no items page and no audit, although the earlier wildcard case,
             // with the same kinds of items, has both.
             items.u32(itemId(Item::BackupSetFlags), 0x800)
                 .u32(itemId(Item::SubclientId), 0)
                 .u32(itemId(Item::SubclientDataPolicy), 1)
                 .u32(itemId(Item::Db2ArchiveGroup), 1)
                 .u32(itemId(Item::SubclientCommit), 0);
             // Unlike the refused compliance case, this one logs the laptop check before the
             // error, because the file-system path makes that check before it sets the wildcard
             // mark. As the log is compared in order, changing the order of these two steps in the
             // handler would show up here.
             return items;
         },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setWildCardContentBackupset.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
)",
         "APP_BackupSetProp",
         2},
        {"a named subclient whose policies are none takes the default one",
         {},
         [&] {
             // Back in the existing backup set weekly, whose archiving mark was set to 1 by the
             // first case. No property of the backup set is written and its time does not move; in
             // these tables weekly's time changes only where one of its properties is written as
             // well.
             RequestItems items = addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "unset");
             // For a new subclient zeros mean the default policy: the row is stored with 1 for
             // data and 1 for log. That differs from the existing docs in the first test, where
             // zeros leave the stored policies as they are. There is nothing to keep for a
             // subclient that has only just been created.
             items.u32(itemId(Item::SubclientDataPolicy), 0).u32(itemId(Item::Db2ArchiveGroup), 0);
             // Taking the default policy is not a move, so no alert is expected and only token 4
             // is queued. The new subclient has id 10 and its work item id 6, both following
             // directly on the last case that succeeded; the two refused ones in between used up
             // no number.
             return items;
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=10 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=unset subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=7 componentNameId=10 attrName=Enable Archiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=10 attrName=Use Local Content attrType=10 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=10 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=6 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
)"},
    };
    // Runs the table from top to bottom on one database. Three links between cases depend on that:
    // the mailbox agent seeded by the second case, the archiving mark that the first puts on
    // weekly and the last one reads, and the running ids. A case cannot be taken out or moved
    // without going through the expected text of those below it.
    expectOutcomes(cases);
}

// The new file-system subclient with archiving and NAS turbo, each of its
// writes refused in turn: the creation fails and keeps nothing.
TEST_F(StoragePolicyOutcomesTest, ANewSubclientWithEachWriteRefused) {
    // The same request as the first case of the previous test, built once and sent unchanged in
    // each run, so that the runs differ only in the write that is refused. The subclient does not
    // exist when a run starts, and each run tries to create it again.
    RequestItems items = addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "photos");
    // With policy 3, archiving and turbo the request takes the longest write path of the new
    // file-system subclients here. In order, the refused steps are: the new row, its data policy,
    // its log policy, the archiving mark of the backup set, three subclient properties, the turbo
    // mark, the log policy again, the data policy again, then work items 5 and 4. The policies are
    // written twice because creation first stores the default ones and the requested ones follow
    // later.
    items.u32(itemId(Item::BackupSetArchiving), 1)
        .u32(itemId(Item::NasTurboBackupSet), 1)
        .u32(itemId(Item::SubclientDataPolicy), 3)
        .u32(itemId(Item::Db2ArchiveGroup), 3);
    // Has to exist before the first send, since the state at this point is what each run goes back
    // to. The expected text depends on it: the runs that keep rows show subclient id=6 and
    // property ids from 1 again, which would climb from run to run if the rows of the one before
    // were still there.
    const AddedRows world;
    // Handed to the helper along with the request, to put the database back around the runs. The
    // first nine runs undo their own changes, but from write 10 on the handler has already passed
    // the point up to which it rolls back. Those runs leave the subclient and its properties
    // behind, and without a reset the next run would no longer be creating "photos".
    const auto reset = [&] {
        // Takes out the rows that a run has added: the subclient, the marks, the properties and,
        // in the run for write 15, a work item. A change made to a row that was there before is a
        // different matter, which the statement after this one deals with.
        world.undo();
        // Weekly is not a new row; a run only changes its time when it sets the archiving mark, so
        // its old value is written back by hand. The expected text needs it: each run that changes
        // weekly shows the old row with modified=1700000000. The statement has no condition and
        // gives the same time to every backup set in the table.
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    // A refusal lasts from the numbered write to the end of the run: with 14 both work items fail
    // to be queued, with 15 only item 4. Neighbouring runs with the same transcript share one
    // heading, as in "writes 1 2". The first nine runs fail and keep nothing. Runs 10 to 13 answer
    // result 1 but keep the subclient, with whichever policies were stored by then; run 13 ends
    // with data 1 and log 3. Runs 14 and 15 still answer result 0, since an unqueued work item is
    // only logged.
    EXPECT_EQ(outcomesWithEachWriteRefused(
                  [&] { return console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession); }, reset),
              R"(writes 1 2:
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
error EvSubClient::EvSubClientCreate: Failed to set data archive group for ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 4:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to set index archive group for ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 5 6:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setArchvingEnabledBackupset.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
writes 7:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setDefaultArchivingProperty
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
writes 8:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: AppInsertSubClientProp sp failed to set property[Use Local Content], attrVal[1] for subclient [6], error code  :: [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
writes 9:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::onMsgGUIDataSubClient: Failed to set property [Use Storage Policy Retention], attrVal [1] for subclient [6], error code  :: [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
writes 10:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Use Local Content attrType=10 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
error CWorkQueueRequest: Work item [4] for client [5] not queued: write refused
error onMsgGUIDataSubClient: The client update [4] for client [5] could not be queued.
writes 11 12:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Use Local Content attrType=10 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
error CWorkQueueRequest: Work item [4] for client [5] not queued: write refused
error onMsgGUIDataSubClient: The client update [4] for client [5] could not be queued.
writes 13:
answer: legacy, result 1
status code 0 request 0x29: 0x00000013
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Use Local Content attrType=10 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::addStoragePoliciesForSubclient: Failed to set data archive group for ApplicationId, error [19]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]]
error CWorkQueueRequest: Work item [4] for client [5] not queued: write refused
error onMsgGUIDataSubClient: The client update [4] for client [5] could not be queued.
writes 14:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Use Local Content attrType=10 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error CWorkQueueRequest: Work item [5] for client [5] not queued: write refused
error EvSubClient::addStoragePoliciesForSubclient: Unable to push firewall config to client[5]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
error CWorkQueueRequest: Work item [4] for client [5] not queued: write refused
error onMsgGUIDataSubClient: The client update [4] for client [5] could not be queued.
writes 15:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Use Local Content attrType=10 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
error CWorkQueueRequest: Work item [4] for client [5] not queued: write refused
error onMsgGUIDataSubClient: The client update [4] for client [5] could not be queued.
)");
}

// NAS turbo on the backup set of an existing file-system subclient moved to
// another policy, its configuration taken by an earlier item: the defaults a
// turbo subclient takes, and for a Unix file system on a client marked
// non-NDMP folder-level multithreading too.
TEST_F(StoragePolicyOutcomesTest, NasTurboOnAnExistingSubclient) {
    // The agent type shown as appTypeId=29. It is audited differently from the Windows file
    // system: its name comes out as "type 29", and the audit has one more part, 0x550000CF with
    // the instance name, which the Windows case lacks.
    constexpr uint32_t kUnixFileSystem = 29;
    // Filled in by the setup of the second case and used by the second and the third. The lambdas
    // capture it by reference and read it only when they run, after that setup; captured by value,
    // it would still be 0 in both requests. It is declared ahead of the table for the same reason:
    // it must outlive the step that sets it.
    uint32_t home = 0;
    // Builds the turbo request for a given agent type and subclient, with one id used for both the
    // data and the log policy. Whether it is a move depends on where the subclient stands: the
    // first two cases go from 1 to 3, and the third goes back from 3 to 1, so that each of the
    // three has a change to report.
    auto turbo = [&](uint32_t type, uint32_t subclient, uint32_t policy) {
        // The request edits a subclient that is already there, in contrast to the turbo case of
        // the previous tests, which creates one. That decides the outcome: the new "photos" gets
        // none of the free-space, archive-bit and expiry defaults that the existing subclients get
        // here.
        RequestItems items = editOf(type, subclient);
        // DefaultBackupSet goes ahead of the turbo mark because the subclient's configuration must
        // have been taken before the mark is handled, or the turbo defaults have nothing to be set
        // on. The commit stays last, so that its audit includes the policy changes. The lambda
        // names no return type, so the result is a RequestItems value even where the chain yields
        // a reference; returning a reference would leave it pointing at the local list.
        return items.u32(itemId(Item::DefaultBackupSet), 0)
            .u32(itemId(Item::NasTurboBackupSet), 1)
            .u32(itemId(Item::SubclientDataPolicy), policy)
            .u32(itemId(Item::Db2ArchiveGroup), policy)
            .u32(itemId(Item::SubclientCommit), 0);
    };
    // The first case writes the turbo mark on weekly and the defaults for docs: both free-space
    // percentages 100, UseArchiveBit 1, KeepItemPastExpiryTime 1 and ItemPastExpiryDays 0. The
    // second finds the mark in place, so it writes only the properties of "home", ids 8 to 14. The
    // third adds just id 15, the multithreading property. Rows are listed in text order, not by
    // number, which is why ids 10 to 14 stand before 8 and 9 in the second case.
    const Case cases[] = {
        {"a Windows file system", {}, [&] { return turbo(kFileSystem, docs, 3); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=5 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=5 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=5 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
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
)"},
        {"a Unix file system on a client not marked",
         [&] {
             // The client needs the Unix agent before a subclient of that type can be placed on
             // it. The agent stays for the third case too, whose setup adds nothing but the
             // client's mark.
             seedAgent(5, kUnixFileSystem);
             // Keeps the id for the requests of this case and the next; the expected rows show it
             // as 6, in backup set 31, the same set that docs belongs to. Because the set is
             // shared, the turbo and archiving marks written by the first case already apply to
             // "home", and the items page gives weekly's time as 1700000000 instead of a new one.
             home = subclientOf(kUnixFileSystem, "home");
         },
         [&] { return turbo(kUnixFileSystem, home, 3); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
)"},
        {"a Unix file system on a client marked non-NDMP",
         [&] {
             // The mark on the client is the only new condition for this case, and the only
             // property it brings is EnableFolderLevelMultiThreading with value 1. The case before
             // sends the same request without the mark and does not get that property. The other
             // defaults are not written again, as "home" has had them since then. The request asks
             // for policy 1 because "home" stands at 3 by now; asking for 3 again would be no
             // move.
             sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
                 "(?1, 'Non NDMP Client', 7, '1', 1, 0)",
                 {kClient});
         },
         [&] { return turbo(kUnixFileSystem, home, 1); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=15 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Gold Policy] to [Default Policy]
  messageId=0x5300024C text=Storage policy changed from [Gold Policy] to [Default Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Gold Policy] to [Default Policy]\nStorage policy changed from [Gold Policy] to [Default Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Gold Policy] to [Default Policy]; Storage policy changed from [Gold Policy] to [Default Policy]]
)"},
    };
    // The cases must run in this order: the first marks weekly, the second creates "home" and
    // moves it to policy 3, and the third needs both. Run by itself, the third would send
    // subclient id 0, since nothing else sets it.
    expectOutcomes(cases);
}

// The same move of the Unix file system on the non-NDMP client with each of
// its reads refused in turn.
TEST_F(StoragePolicyOutcomesTest, NasTurboOnAnExistingSubclientWithEachReadRefused) {
    // The Unix type is used here because, on a client with the non-NDMP mark, it takes the longest
    // of the turbo paths: it also reads the client's mark and the multithreading property, which a
    // Windows subclient does not call for.
    constexpr uint32_t kUnixFileSystem = 29;
    // This test starts from a clean fixture and shares no rows with the previous one, so the
    // agent, the subclient and the client's mark are set up again. All of it is done before the
    // first send, so none of these steps meets a refused read.
    seedAgent(5, kUnixFileSystem);
    // The id is known before the request is built and never changes, so it can be constant here.
    // It comes out as 6 again, and "home" begins on policy 1 for data and log, which makes the
    // request for policy 3 a real move in the runs that get that far.
    const uint32_t home = subclientOf(kUnixFileSystem, "home");
    // Without this mark the multithreading step would not be reached, and its refused reads, runs
    // 55 to 58, would have nothing to test. In the first three of those, the mark cannot be read,
    // so the handler gives up and rolls back rather than treat the client as unmarked.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(?1, 'Non NDMP Client', 7, '1', 1, 0)",
        {kClient});
    // Built once and sent in each run. Sending the same list over and over works only because each
    // run begins from the same rows: the property ids in the expected text start at 1 and the work
    // item has id 1 in every run that stores them.
    RequestItems items = editOf(kUnixFileSystem, home);
    // The same items in the same order as in the previous test, with policy 3 for both. The order
    // shows in the failures: where the log names the last item handled, it is 4009 while the
    // subclient is being opened, 4012 for the archiving and turbo steps, and 4014 once the commit
    // has begun. A failure in the commit undoes the policy move as well, so runs 68 to 77 keep no
    // row and no record.
    items.u32(itemId(Item::DefaultBackupSet), 0)
        .u32(itemId(Item::NasTurboBackupSet), 1)
        .u32(itemId(Item::SubclientDataPolicy), 3)
        .u32(itemId(Item::Db2ArchiveGroup), 3)
        .u32(itemId(Item::SubclientCommit), 0);
    // Runs the request again and again and denies one read each time, the next one along. Unlike
    // the write tests, this one gets no reset step from the test, yet the runs that store rows all
    // show the same starting rows, so going back to the start is part of the object's own work.
    ReadsDeniedInTurn runs;
    // Each run denies a single read and lets the later ones through. Run 9 shows this: reading the
    // running jobs fails and is logged, and the move is still carried out to the end. This differs
    // from the write tests, where a refusal lasts for the rest of the run. The lambda hands over
    // the answer already turned into text, while the write tests hand over what the send returns.
    const std::string actual =
        runs.outcomes([&] { return answerText(console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession)); });
    // Each heading gives the number of the read, its table and an outcome number; the full text
    // follows only when an outcome is new. Outcome #3 is the plain success, so a read listed with
    // it can fail without a trace. Others blank one name in the audit, as runs 10 to 12 do, drop a
    // default, as 51 and 52 do, or undo the lot. Runs 59 and 60 are in between: the policy is
    // refused, but the marks and defaults stay. A new read in the handler renumbers everything
    // after it.
    EXPECT_EQ(actual, R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
2 APP_JOVName: outcome #2
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[29]
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
6 APP_BackupSetName: outcome #3
7 APP_Application: outcome #3
8 APP_BackupSetProp: outcome #3
9 JMJobStats: outcome #4
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
10 APP_Application: outcome #5
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
11 APP_Client: outcome #6
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
12 APP_jOVType: outcome #7
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
13 APP_jOVType: outcome #8
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
14 APP_InstanceName: outcome #9
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
15 APP_jOVType: outcome #10
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
16 APP_BackupSetName: outcome #11
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
17 UMBrowserSessions: outcome #12
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
18 APP_Halvorn: outcome #3
19 APP_Client: outcome #3
20 APP_jOVType: outcome #3
21 APP_InstanceName: outcome #3
22 APP_BackupSetName: outcome #3
23 UMUsers: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [29] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
24 APP_BackupSetName: outcome #3
25 APP_BackupSetName: outcome #3
26 APP_Application: outcome #3
27 APP_BackupSetProp: outcome #3
28 APP_BackupSetName: outcome #14
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
29 APP_Application: outcome #15
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
30 APP_InstanceName: outcome #15
31 APP_Application: outcome #16
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for fsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
32 APP_SubClientProp: outcome #16
33 APP_BackupSetName: outcome #17
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [23] returned from isArchvingEnabledBackupset.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
34 APP_BackupSetName: outcome #18
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from isArchvingEnabledBackupset.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
35 APP_Application: outcome #17
36 APP_BackupSetProp: outcome #17
37 APP_BackupSetProp: outcome #19
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setArchvingEnabledBackupset.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
38 APP_SubClientProp: outcome #20
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setDefaultArchivingProperty
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
39 APP_SubClientProp: outcome #21
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [23] returned from setLowPercentFreeDiskSpace when setting default property
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
40 APP_SubClientProp: outcome #22
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [23] returned from setPercentFreeDiskSpace when setting default property
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
41 APP_Application: outcome #23
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
42 APP_Client: outcome #3
43 APP_Client: outcome #3
44 APP_ClientProp: outcome #3
45 QZGlobalParam: outcome #24
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error KZGlobalParam: Failed to read parameter [bFollowExtendedStoragePolicyRetention]: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
46 APP_SubClientProp: outcome #25
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::onMsgGUIDataSubClient: Failed to set property [Use Storage Policy Retention], attrVal [1] for subclient [6], error code  :: [23]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
47 APP_BackupSetName: outcome #26
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
48 APP_BackupSetName: outcome #26
49 APP_Application: outcome #26
50 APP_BackupSetProp: outcome #26
51 APP_SubClientProp: outcome #27
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::onMsgGUIDataSubClient: Error : Failed to setUseArchiveBit default for BackupSet [31l]. Error Code [23].
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
52 APP_Client: outcome #28
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error isClientAtOrAboveRelease: Unable to determine releaseId of client [5]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
53 APP_SubClientProp: outcome #29
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::onMsgGUIDataSubClient: Error : Failed to setIsKeepItemPastExpiryTime default for BackupSet [31l]. Error Code [23].
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
54 APP_SubClientProp: outcome #30
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::onMsgGUIDataSubClient: Error : Failed to setItemPastExpiryDays default for BackupSet [31l]. Error Code [23].
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
55 APP_Client: outcome #31
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::onMsgGUIDataSubClient: Could not determine if client[5] is a non NDMP client. ErrorCode[23].
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
56 APP_Client: outcome #31
57 APP_ClientProp: outcome #31
58 APP_SubClientProp: outcome #32
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::onMsgGUIDataSubClient: Could not set EnableFolderLevelMultiThreading for BackupSet [31l] as true. Error Code [23].
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
59 archGroup: outcome #33
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error StoragePolicyMoves: Reading storage-policy rows failed: access to <read> is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[3]
60 archGroup: outcome #34
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error StoragePolicyMoves: Reading storage-policy rows failed: access to <read> is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[3]
61 SMDataSetToSubClientMap: outcome #3
62 JMJobStats: outcome #35
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
63 archGroup: outcome #36
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]]
64 archGroup: outcome #37
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to []
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to []\nStorage policy changed from [Default Policy] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to []; Storage policy changed from [Default Policy] to [Gold Policy]]
65 APP_AdvanceSettings: outcome #3
66 archGroup: outcome #38
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [] to [Gold Policy]]
67 archGroup: outcome #39
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00home\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=29 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=NasTurboBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=KeepItemPastExpiryTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ItemPastExpiryDays attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 29)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to []
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=29 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to []
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [29] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to []]
68 UMBrowserSessions: outcome #40
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
69 APP_Client: outcome #41
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
70 APP_Client: outcome #41
71 APP_ClientProp: outcome #41
72 APP_InstanceName: outcome #42
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
73 APP_BackupSetName: outcome #43
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
74 APP_Application: outcome #44
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
75 APP_Application: outcome #45
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
76 TM_Task: outcome #46
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
77 APP_BackupSetName: outcome #47
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)");
}

// A NAS backup set's NetApp image mark changed, each of its writes refused
// in turn: the full backup time, its reason and the mark go together or not
// at all.
TEST_F(StoragePolicyOutcomesTest, TheNetAppImageMarkWithEachWriteRefused) {
    // kNas is the agent type and kFilers the id given to a backup set of its own. Using a set
    // other than weekly means that "vol1" is the only subclient in it, which the lookup by backup
    // set further down relies on.
    constexpr uint32_t kNas = 13, kFilers = 32;
    // The agent has to be on client 5 before the backup set and the subclient are added for it.
    // Everything up to the request is the starting state; the refused writes are counted only for
    // what the request itself does.
    seedAgent(5, kNas);
    // The time is set to the value that the request sends later as BackupSetModifiedTime. The two
    // must agree: a request whose view of the backup set looks out of date is turned away with a
    // message to refresh the browser, before it gets to any mark.
    seedBackupSet(kFilers, "filers").modified(kWeeklyTime);
    // Both policies are 1, the same as the request will send, so no move takes place and the
    // policy step has nothing to write. The list of refused writes therefore ends with the image
    // mark at 6; a move would add more of them after it.
    seedSubclient(5, kNas, KZ_DEFAULT_INSTANCE_ID, kFilers, "vol1").dataPolicy(1).logPolicy(1);
    // The id is assigned by the database, so it is read back instead of assumed. Looking it up by
    // backup set alone gives one answer because "vol1" is the only subclient seeded in kFilers.
    // The value comes back as a wider number and is cast to the 32-bit type that the request items
    // take.
    const auto vol = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE backupSet = ?1", {kFilers}));
    // Gives "vol1" a full backup time, so that the change of the mark has a reference time to
    // reset. That reset is write 3 in the expected text, and the reason stored for it is write 4.
    // The value has the same digits as weekly's time but is a separate text property of the
    // subclient.
    store(vol, "BackupTime:1", "1700000000");
    // The list starts with the agent and the instance only; the backup set and the subclient are
    // added item by item after it, since this request concerns "filers" and not the weekly backup
    // set that the other tests edit.
    RequestItems items = agentItems(3, kNas, KZ_DEFAULT_INSTANCE_ID);
    // The backup set and the subclient are named by id and by name, which makes this an edit of
    // "vol1". The flag 0x400 is the NetApp image mark; "filers" was seeded without it, so sending
    // it is a change, and that is what triggers the reset of the full backup time. The policies
    // repeat the stored ones. The commit closes the list but is not reached in the runs listed,
    // which stop with 4012 as the last item.
    items.u32(itemId(Item::SubclientBackupSet), kFilers)
        .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
        .u32(itemId(Item::SubclientId), vol)
        .text(itemId(Item::SubclientBackupSetName), "filers")
        .text(itemId(Item::SubclientName), "vol1")
        .u32(itemId(Item::MaxStreams), 1)
        .u32(itemId(Item::BackupSetFlags), 0x400)
        .u32(itemId(Item::SubclientDataPolicy), 1)
        .u32(itemId(Item::Db2ArchiveGroup), 1)
        .u32(itemId(Item::SubclientCommit), 0);
    // Created after the seeding and before the first send, so that the agent, "filers" and "vol1"
    // belong to the starting state. They have to outlast each reset, because the request names
    // them by id and is sent unchanged in each run.
    const AddedRows world;
    // Three steps bring the database back: the rows a run added are removed, then two columns that
    // a run may change in rows that were there before are set back. A step that came to change
    // another column of an existing row would need its own statement here, or one run would
    // influence the next.
    const auto reset = [&] {
        // Removes what a run has added, such as the archiving property of "filers", the reason for
        // the reset and the image mark. If the mark were left in place, the next run would find it
        // already set, and the writes tested here depend on it being changed.
        world.undo();
        // The full backup time of "vol1" exists before the runs, so resetting it concerns a row
        // that was already there and not an added one. Setting modified back to 0 gives the
        // property rows the value that rows newly written in this file's transcripts carry. The
        // statement has no condition and covers the properties of every subclient.
        sql("UPDATE APP_SubClientProp SET modified = 0");
        // Puts the time of "filers" back to the one the request carries in BackupSetModifiedTime.
        // Setting a mark moves the backup set's time, and a request with an older one would be
        // taken as coming from an out-of-date view, so later runs would fail for that reason and
        // not because of the refused write. Every backup set in the table gets the same time.
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    // The six writes fall into four groups: the archiving mark of the backup set (1 and 2), the
    // reset of the full backup time (3), the reason for it (4) and the image mark (5 and 6). Each
    // group fails with error 19 and its own message, and each is followed by a rollback, with no
    // row and no record left. A failure at 5 thus also takes back the reset time and the reason
    // stored just before, so a full backup is never called for without the mark that explains it.
    EXPECT_EQ(outcomesWithEachWriteRefused(
                  [&] { return console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession); }, reset),
              R"(writes 1 2:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setArchvingEnabledBackupset.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
writes 3:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to reset full backup reference time for ApplicationId, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
writes 4:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to set reason for reseting backup reference time for ApplicationId, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
writes 5 6:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setNetAppImageBackupset.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
)");
}

}  // namespace storage_policy_outcomes_test
