// Requests whose walk fails after, or before, a commit reply went out: the
// console hears one failure status whenever the rolled-back request had
// answered a subclient as committed, and no more than one; each request's
// whole outcome compared.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace commit_reply_failure_test {

// Sends update requests whose items are walked in order, and checks which answers the console gets
// when a later item fails after an earlier subclient was already answered as committed. The static
// helpers take a RequestItems by value, append to it and hand it on, so a request reads from the
// inside out: begin, named, the edits, commit, then named again for a second subclient. Each case
// pairs a request with the full expected text of replies, row changes, records and log, which
// expectOutcomes compares. The photos row must exist before the requests that name it are built.
class CommitReplyFailureTest : public ItemOutcomeFixture {
protected:
    // The items that name `subclient` of "weekly" for an update.
    static RequestItems named(RequestItems items, uint32_t subclient) {
        // The items are appended to the function's own copy, so the caller's request stays as it
        // was. The identity is given in full with SubclientId last, and a second call within one
        // request moves the walk on to another subclient, as named(commit(...), photos) does after
        // docs.
        items.u32(itemId(Item::Operation), 3)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), kClient)
            .u32(itemId(Item::SubclientAppType), kFileSystem)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), weeklyTime())
            .u32(itemId(Item::SubclientId), subclient);
        return items;
    }
    // The option item that routes a request to the editor.
    static RequestItems begin() {
        // The option goes in first, ahead of any identity, and the other helpers append behind it.
        RequestItems items;
        return items.u32(itemId(Item::SubclientRequestOption), 0);
    }
    // A commit item acts where it stands in the walk: the edits before it are written and, if that
    // works, answered with an items reply while the rest of the request is still to come. A
    // request may hold more than one.
    static RequestItems commit(RequestItems items) { return items.u32(itemId(Item::SubclientCommit), 0); }
    // A count that is kept becomes one property row: 3 for docs gives Number Of Streams with
    // attrVal=3. When writes to APP_SubClientProp are refused, this item itself stops the walk,
    // before the commit behind it is reached.
    static RequestItems streams(RequestItems items, uint32_t count) {
        return items.u32(itemId(Item::MaxStreams), count);
    }
    // A move to data policy 3 with log policy 9, which does not exist: refused
    // with a failure status while the walk goes on.
    static RequestItems refusedMove(RequestItems items) {
        // Both numbers reach the same check, which logs them as DataSP[3], LogSP[9]. Since the
        // refusal sends a status but lets later items and commits run, a case can place a failure
        // status before or after a commit reply.
        return items.u32(itemId(Item::SubclientDataPolicy), 3).u32(itemId(Item::Db2ArchiveGroup), 9);
    }
    // The subclients used here have the ids 5 (docs) and 6 (photos), so 99 names no row. The agent
    // type 8 serves the dirty-mode case alone.
    static constexpr uint32_t kMissing = 99, kExchange = 8;
};

// Two things decide whether the ending sends a status after a rollback: whether an items reply
// went out, and whether a failure status followed that reply. A reply with no failure status
// behind it gets one; with no such reply, or with a status already sent after it, the ending adds
// nothing. The two refused-move cases show both sides of that order, and the dirty-mode case has a
// status from another source.
TEST_F(CommitReplyFailureTest, OneFailureStatusForARolledBackRequest) {
    // The row gets id 6, which the expected log quotes as subclientid[6]. It is made outside the
    // requests, so their rollbacks leave it in place for the later cases.
    const uint32_t photos = subclientRow(kFileSystem, "photos");
    // A case holds its title, a preparation step, the request, the expected text and, where a
    // write is to be refused, the table and a number. In the first one docs is answered as
    // committed with id 5, then id 99 fails to be created. The rollback also takes back the 3
    // streams of docs, so the rows are none although the console has seen the items reply, and one
    // status code 0 tells it so.
    const Case cases[] = {
        {"docs committed, then a subclient that does not exist: one commit item, and still the ending answers",
         {},
         [&] { return named(commit(streams(named(begin(), docs), 3)), kMissing); },
         R"(answer: legacy, result 1
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"the first of two subclients failing before any commit reply, silently as before",
         {},
         [&] { return commit(streams(named(commit(streams(named(begin(), docs), 5)), photos), 4)); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error setting Number Of Backup Streams.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4015]
)",
         "APP_SubClientProp",
         1},
        {"the first of two subclients whose commit answers its own failure, as before",
         {},
         [&] {
             // The content entry of docs is written by its commit, and that write is refused. The
             // commit answers with its own status and no items reply goes out, so the ending stays
             // quiet. The walk stops there: nothing in the expected text comes from photos.
             return commit(streams(
                 named(commit(with(named(begin(), docs), Item::SubclientContent, word(1) + "C:\\docs" + '\0')), photos),
                 4));
         },
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Failed to add files to sub-client configuration error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)",
         "APP_EntityContent",
         1},
        {"a second subclient whose move was refused with a status, then failing: no second status",
         {},
         [&] {
             // The docs commit is answered first, then the move of photos is refused with the
             // storage policy status. That status comes after the items reply, so it already tells
             // the console of a failure and the later rollback adds no second one.
             RequestItems second = refusedMove(streams(named(commit(streams(named(begin(), docs), 3)), photos), 4));
             // No commit item follows this content, yet the log shows EvSubClientCommit failing on
             // it: edits still pending when the items run out are committed at the end. Adding a
             // commit here would test a different path.
             return with(second, Item::SubclientContent, word(1) + "C:\\photos" + '\0');
         },
         R"(answer: legacy, result 1
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[9]
error EvSubClient::EvSubClientCommit: Failed to add files to sub-client configuration error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)",
         "APP_EntityContent",
         1},
        {"a first subclient's refused move is answered before its commit reply: the second's failure still is",
         {},
         [&] { return commit(named(commit(refusedMove(named(begin(), docs))), kMissing)); },
         R"(answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[5], DataSP[3], LogSP[9]
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"a dirty-mode request failing before any commit reply, whose content repair fails: the repair's text",
         [&] {
             // The row has the shape of subclient content, but its owner 999 is no subclient of
             // this test. It gives the content repair something to act on, so that the refused
             // write to APP_EntityContent makes the repair fail.
             sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES "
                 "(4, 999, 0, 1, 'C:\\gone')");
         },
         [&] {
             // The request is built by hand because named() would supply the halvorn, and its
             // absence is what makes the create step fail here.
             RequestItems items = begin();
             // No items reply goes out before the failure, so the single status comes from the
             // failed repair, logged as sanitizeSubclientContent. The two Subclients Dirty rows
             // stay although the request's changes are rolled back.
             return items.u32(itemId(Item::SubclientAppType), kExchange)
                 .u32(itemId(Item::SubclientBackupSet), kWeekly)
                 .u32(itemId(Item::SubclientId), docs);
         },
         R"(answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::EvSubClientCreate: No halvorn specified (SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM).
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
error EvSubClient::onMsgGUIDataSubClient: sanitizeSubclientContent failure [19] [write refused]
)",
         "APP_EntityContent", 1},
        {"one subclient that does not exist: nothing answered, as before",
         {},
         [&] { return commit(named(begin(), kMissing)); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
    };
    // The lambdas refer to locals of this test, so the cases must run before it returns. Only a
    // request's own changes are compared: the dirty rows left by one case do not appear in the
    // next, whose rows are none.
    expectOutcomes(cases);
}

}  // namespace commit_reply_failure_test

namespace commit_reply_failure_test {

// A second subclient named after the first one's commit: the configuration
// object the items of the first one used goes with the first identity.
TEST_F(CommitReplyFailureTest, TheSecondSubclientsItemsAfterTheFirstOnesCommit) {
    // The second identity has to be a real row here, since this request is meant to go through to
    // its last commit.
    const uint32_t photos = subclientRow(kFileSystem, "photos");
    // The refusal is logged for subclientid[6], so the policy items were applied to photos and not
    // to docs. As nothing is rolled back, the storage policy status is the only one sent, and both
    // commits get an items reply. The streams change belongs to docs alone: its audit and alert
    // carry (1, 3), while the audit of photos has no change message. The second reply carries a
    // new backup set time, in place of the 1700000000 of the first.
    const Case cases[] = {
        {"a refused policy move of the second subclient, the first one's streams item having used the configuration",
         {},
         [&] { return commit(refusedMove(named(commit(streams(named(begin(), docs), 3)), photos))); },
         R"(answer: legacy, result 1
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00photos\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=Number Of Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000258 text=0x53000258 (1, 3)
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (photos)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000258 (1, 3)
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=3
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[9]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000258 (1, 3)]
)"},
    };
    expectOutcomes(cases);
}

}  // namespace commit_reply_failure_test
