// The entity items that open an edit: an instance or backup set of 0 taken
// as the only one there is, the agents an edit refuses, a deletion through
// the editor, the streams and the replicated backup set's name; each
// request's whole outcome compared.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace entity_items_test {

// Builds edit requests item by item and compares what the server answers, the rows and records it
// changes and the log it writes with one expected text per case. A test lists its cases in a table
// of setup, request builder and expected text, some with a write to refuse, and hands the table to
// expectOutcomes. Requests start from docsBy or a fixture helper; the fixture's `with` appends a
// setting and the commit that closes the block, and a further Operation item opens a second
// subclient. Cases of a test share one database and run in table order, so what an earlier case
// commits is the starting state of the next.
constexpr uint32_t kSapForMaxDb = 79, kReplication = 47;

// Adds to the fixture a request head whose operation, instance and backup set can each be varied,
// since these tests are about what the server makes of those items. The subclient stays "docs",
// which has number 5 in the expected replies.
class EntityItemsTest : public ItemOutcomeFixture {
protected:
    // An edit of "docs" by `operation`, the instance and backup set as given.
    RequestItems docsBy(uint32_t operation, uint32_t instance, uint32_t backupSet) const {
        // The block is left open: no setting and no commit is added here. Callers either pass the
        // result to `with`, which closes it, or append items themselves and commit later, which is
        // how two blocks can be put under one commit.
        RequestItems items = agentItems(operation, kFileSystem, instance);
        // The order of these items matters because the server walks the request in sequence. A
        // backup set of 0 is resolved, or refused, when its item is reached, before the
        // subclient's number is looked at. Each u32 call appends to `items` itself, so the chain
        // needs no assignment.
        items.u32(itemId(Item::SubclientBackupSet), backupSet)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), docs);
        return items;
    }
};

// The order of the cases is part of the expected texts. The first stores 3 streams and reports the
// change (1, 3); the second sends 3 again, so it gets an audit record but no row and no alert. The
// replica becomes subclient 7 because docs is 5 and the third case's setup adds one more, and its
// property row has id 2 because the first case left row 1. Moving or removing a case changes the
// numbers of those after it.
TEST_F(EntityItemsTest, TheEntityOfAnEdit) {
    // Filled in by the setup of the replication case and read by its request builder, both through
    // a captured reference. The request therefore has to be built after the setup has run; built
    // together with the table it would carry 0 as the subclient.
    uint32_t replicated = 0;
    // An empty setup means the case needs nothing beyond what is already in the database. Rows
    // added by a setup are not part of the outcome: the case with a second backup set expects
    // "rows: none" although its setup has just inserted two, so the comparison starts after the
    // setup.
    const Case cases[] = {
        {"the streams of docs, its backup set the only one",
         {},
         [&] { return with(docsBy(3, KZ_DEFAULT_INSTANCE_ID, 0), Item::MaxStreams, word(3)); },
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=Number Of Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000258 text=0x53000258 (1, 3)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000258 (1, 3)
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=3
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000258 (1, 3)]
)"},
        {"the same streams, its instance the only one",
         {},
         [&] { return with(docsBy(3, 0, kWeekly), Item::MaxStreams, word(3)); },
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
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"a second backup set: none is the only one",
         [&] {
             // This backup set stays for the rest of the test. From here on a file system request
             // with a backup set of 0 is refused, so the deletion case below names kWeekly to get
             // past that check and reach the one it is about.
             seedBackupSet(32, "daily").modified(kWeeklyTime);
             // The backup set's own row holds no client, agent or instance; the subclient row is
             // what ties 32 to client 5 and its file system agent. With docs in 31 and this one in
             // 32 the server counts two, the [2] of the expected log.
             seedSubclient(5, kFileSystem, KZ_DEFAULT_INSTANCE_ID, 32, "default").dataPolicy(1).logPolicy(1);
         },
         [&] { return with(docsBy(3, KZ_DEFAULT_INSTANCE_ID, 0), Item::MaxStreams, word(4)); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: More than one backupset found [2]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4007]
)"},
        {"a deletion through the editor",
         {},
         [&] { return with(docsBy(2, KZ_DEFAULT_INSTANCE_ID, kWeekly), Item::MaxStreams, word(4)); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Invalid DELETE operation attempted.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"an SAP for MaxDB subclient", [&] { seedAgent(5, kSapForMaxDb); },
         [&] {
             // The request carries neither a subclient nor a setting, only the agent's items and a
             // commit, so the refusal can come from nothing but the agent type. The setup adds the
             // agent first, which keeps an absent agent from being the cause.
             RequestItems items = agentItems(3, kSapForMaxDb, KZ_DEFAULT_INSTANCE_ID);
             return items.u32(itemId(Item::SubclientCommit), 0);
         },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Adding/updating SAP subclient from GUI is not supported
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4005]
)"},
        {"the replicated backup set's name",
         [&] {
             // The agent has to exist before a subclient is put under it. The name sent, "mirror",
             // ends up as a property of subclient 7, while backup set 31 keeps its name and the
             // reply still says "weekly". The case after this one sends the same item for docs,
             // whose agent is not kReplication, and expects no row at all.
             seedAgent(5, kReplication);
             replicated = subclientOf(kReplication, "replica");
         },
         [&] { return with(editOf(kReplication, replicated), Item::BackupSetEntry, word(kWeekly) + text("mirror")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00replica\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=7 attrName=Backup Set Name attrType=1 attrVal=mirror created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 47)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (replica)
)"},
        {"a backup set's name for an agent that does not replicate",
         {},
         [&] { return with(docsItems(), Item::BackupSetEntry, word(kWeekly) + text("mirror")); },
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
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
    };
    // The cases hold references to this test's locals and to the fixture, so they have to be run
    // here, while those are still alive.
    expectOutcomes(cases);
}

// A second subclient opened in the same request by its operation item
// starts without the first one's entity items and content marks: the
// content entry of the first block is not stored by the commit of the
// second; and a rename in a block without its backup set goes to the
// subclient the request resolved first.
TEST_F(EntityItemsTest, ASecondSubclientOfTheRequestStartsAfresh) {
    // The number is dropped because the second case finds this subclient by its name. The row is
    // added before the first case runs, so it does not show up among the changed rows of either.
    subclientRow(kFileSystem, "other");
    // Opens a second block without committing the first, which is why each case here gets a single
    // reply. The backup set is left out on purpose: the first case appends it afterwards, the
    // second does without it.
    auto reopened = [&](RequestItems items) {
        // u32 hands back a reference to the parameter, but a lambda's deduced return type drops
        // the reference, so the caller receives a copy. Declaring the return type as a reference
        // would leave it pointing at a parameter that is gone.
        return items.u32(itemId(Item::Operation), 3)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), kClient)
            .u32(itemId(Item::SubclientAppType), kFileSystem)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID);
    };
    // The second case builds on the first: docs has 4 streams by then, so its change is reported
    // as (4, 3). A changed property keeps its history, which gives three row lines: row 1 with
    // value 4 goes from no modified time to one, and row 2 is added with value 3. Run alone, the
    // second case would report (1, 3) and add just one property row.
    const Case cases[] = {
        {"a content entry, then docs again with its streams",
         {},
         [&] {
             // Kept in a variable because the entry needs the number's four raw bytes, taken
             // through its address on the next line.
             const uint32_t kind = 1;
             // The entry is the four bytes of `kind`, the path and a closing zero: 4 + 8 + 1 = 13
             // bytes. The length 4 has to be given, because three of the bytes of the value 1 are
             // zero and a string built from the pointer alone would stop at the first of them. The
             // final '\0' is appended as a character so that size() counts it.
             const std::string path = std::string(reinterpret_cast<const char*>(&kind), 4) + "C:\\first" + '\0';
             RequestItems items = docsBy(3, KZ_DEFAULT_INSTANCE_ID, kWeekly);
             // No commit follows this entry before the next Operation item. The expected rows hold
             // the streams property and nothing for the content, which shows that the entry was
             // dropped when the second block opened.
             items.add(itemId(Item::SubclientContent), path.data(), static_cast<uint32_t>(path.size()));
             items = reopened(items);
             // The same docs is named again in full, since the new block does not inherit the
             // first one's entity items. Both blocks leave their mark in one audit record: the
             // four names from client to subclient appear twice, followed by the one change, (1,
             // 4).
             items.u32(itemId(Item::SubclientBackupSet), kWeekly)
                 .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
                 .u32(itemId(Item::SubclientId), docs)
                 .u32(itemId(Item::MaxStreams), 4);
             // One commit for the whole request, so there is one reply and one audit record
             // although two blocks were opened.
             return items.u32(itemId(Item::SubclientCommit), 0);
         },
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=Number Of Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000258 text=0x53000258 (1, 4)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000258 (1, 4)
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=4
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000258 (1, 4)]
)"},
        {"docs, then other without its backup set",
         {},
         [&] {
             // Four zero bytes, the new name and its closing zero: 4 + 7 + 1 = 12 bytes. The zeros
             // are made with the count constructor because a literal starting with \0 would be
             // read as an empty string.
             const std::string name = std::string(4, '\0') + "renamed" + '\0';
             RequestItems items = docsBy(3, KZ_DEFAULT_INSTANCE_ID, kWeekly);
             // Added directly rather than through `with`, which would commit docs here and send a
             // reply before the second block. The streams of docs and the rename below are thus
             // still pending together when the one commit comes.
             items.u32(itemId(Item::MaxStreams), 3);
             items = reopened(items);
             // Traced through the expected text: the second block's audit names end in "other",
             // yet the change recorded is (docs, renamed), the row rewritten is subclient 5, and
             // the reply carries number 5 with the new name. The row of "other" is not touched. A
             // server that applied the rename to the subclient named last would fail here.
             items.text(itemId(Item::SubclientName), "other")
                 .add(itemId(Item::SubclientNewName), name.data(), static_cast<uint32_t>(name.size()));
             return items.u32(itemId(Item::SubclientCommit), 0);
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00renamed\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=renamed subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=1 componentNameId=5 attrName=Number Of Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=Number Of Streams attrType=7 attrVal=4 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=Number Of Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000258 text=0x53000258 (4, 3)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (other)
  messageId=0x53000261 text=0x53000261 (docs, renamed)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000258 (4, 3)\n0x53000261 (docs, renamed)
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=4
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=3
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=2 text=docs
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=2 text=renamed
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000258 (4, 3); 0x53000261 (docs, renamed)]
)"},
    };
    expectOutcomes(cases);
}

// Two subclients in one request, the first's streams set through its
// configuration, the second's storage-policy item after the first's
// commit: the second takes its policies and defaults without reaching the
// first one's configuration.
TEST_F(EntityItemsTest, TheSecondSubclientsPolicyItemAfterTheFirstsCommit) {
    // Becomes subclient 6, the next number after docs, and starts with storage policy 1 for both
    // data and log, which is where the expected change to policy 3 begins.
    const uint32_t photos = subclientRow(kFileSystem, "photos");
    const Case cases[] = {
        {"both stored",
         {},
         [&] {
             // Here `with` does commit the first block, unlike the test above, so docs gets its
             // own reply, audit record and alert before photos is opened.
             RequestItems items = with(docsBy(3, KZ_DEFAULT_INSTANCE_ID, kWeekly), Item::MaxStreams, word(3));
             // The second block repeats the whole entity from the operation to the subclient and
             // then sends both policies. They have to come before the streams: the policy step
             // writes two default properties for photos, rows 2 and 3, and the streams follow as
             // row 4. It also stamps the backup set with a new modified time, so the reply for
             // docs still shows 1700000000 and the one for photos a current time.
             items.u32(itemId(Item::Operation), 3)
                 .u32(itemId(Item::SubclientHalvorn), 2)
                 .u32(itemId(Item::SubclientClient), kClient)
                 .u32(itemId(Item::SubclientAppType), kFileSystem)
                 .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
                 .u32(itemId(Item::SubclientBackupSet), kWeekly)
                 .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
                 .u32(itemId(Item::SubclientId), photos)
                 .u32(itemId(Item::SubclientDataPolicy), 3)
                 .u32(itemId(Item::Db2ArchiveGroup), 3);
             // Closes the second block with its own commit. Photos had no stored stream count, so
             // its change is reported as (1, 4), independent of the 3 just stored for docs.
             return with(items, Item::MaxStreams, word(4));
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00photos\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=Number Of Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Number Of Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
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
  messageId=0x5300024D text=Log storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300024C text=Storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x53000258 text=0x53000258 (1, 4)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000258 (1, 3)
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=3
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Log storage policy changed from [Default Policy] to [Gold Policy]\nStorage policy changed from [Default Policy] to [Gold Policy]\n0x53000258 (1, 4)
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024D argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024C argumentType=11 sequence=2 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=3 text=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=3 text=4
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000258 (1, 3)]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Log storage policy changed from [Default Policy] to [Gold Policy]; Storage policy changed from [Default Policy] to [Gold Policy]; 0x53000258 (1, 4)]
)"},
    };
    expectOutcomes(cases);
}

// A request of two subclients whose second fails after the first one's
// commit reply: every change is rolled back, so the console, which heard
// the first subclient committed, hears the request fail as well: by the
// failure's own text where it has one, by its own reply where the commit
// sends one, else by a failure status of the ending.
TEST_F(EntityItemsTest, ASecondSubclientFailingAfterTheFirstOnesReply) {
    // The second subclient in four of the five cases. It exists, so those requests fail at a later
    // step; the first case uses number 99, which has no row, to fail at the subclient itself.
    const uint32_t photos = subclientRow(kFileSystem, "photos");
    // Appends the head of a second block, up to its subclient, and leaves it open so that each
    // case can add the item that is to fail. The items passed in must already end with a commit,
    // or the first subclient would send no reply.
    auto then = [&](RequestItems items, uint32_t second) {
        items.u32(itemId(Item::Operation), 3)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), kClient)
            .u32(itemId(Item::SubclientAppType), kFileSystem)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), second);
        return items;
    };
    // Commits docs with 3 streams and then opens `second`. The streams of docs are the request's
    // first write to APP_SubClientProp, so a case that refuses a write to that table has to count
    // from there: 1 would hit docs, before any reply had gone out.
    auto docsThen = [&](uint32_t second) {
        return then(with(docsBy(3, KZ_DEFAULT_INSTANCE_ID, kWeekly), Item::MaxStreams, word(3)), second);
    };
    // Policy 9 does not exist: the move is refused with a reply of its own
    // and the walk goes on.
    auto unknownPolicy = [](RequestItems items) {
        // The two items are the data and the log policy, as the expected log shows with DataSP[9]
        // and LogSP[1]. Only the data policy is unknown; the log policy 1 is the one the subclient
        // already has.
        return items.u32(itemId(Item::SubclientDataPolicy), 9).u32(itemId(Item::Db2ArchiveGroup), 1);
    };
    // The last two fields name a table and which write to it is refused, counted over the whole
    // request. With the policy item in between, write 1 is the streams of docs, 2 and 3 are the
    // default properties of photos and 4 is its streams; without that item its streams are write
    // 2. The counts hold for each case because the ones before it were rolled back, so docs again
    // starts without a stored stream count.
    const Case cases[] = {
        {"a first subclient refused its policy, then a second that does not exist",
         {},
         [&] {
             // The refusal is answered while docs is still open, before its commit reply, so it
             // does not count as news of the later failure and a second failure status ends the
             // answer. In the next case the refusal belongs to photos and comes after the commit
             // reply; there it is the last status and none is added.
             RequestItems first =
                 with(unknownPolicy(docsBy(3, KZ_DEFAULT_INSTANCE_ID, kWeekly)), Item::MaxStreams, word(3));
             // The walk stops at subclient 99, so the streams and the commit that `with` appends
             // after it are never reached, and docs gets the one commit reply.
             return with(then(first, 99), Item::MaxStreams, word(4));
         },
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
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[5], DataSP[9], LogSP[1]
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"a second subclient refused its policy, then its streams' write",
         {},
         [&] { return with(unknownPolicy(docsThen(photos)), Item::MaxStreams, word(4)); },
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
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[9], LogSP[1]
error EvSubClient::onMsgGUIDataSubClient: Error setting Number Of Backup Streams.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4015]
)",
         "APP_SubClientProp",
         4},
        {"a second subclient whose streams are refused their write",
         {},
         [&] { return with(docsThen(photos), Item::MaxStreams, word(4)); },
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
error EvSubClient::onMsgGUIDataSubClient: Error setting Number Of Backup Streams.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4015]
)",
         "APP_SubClientProp",
         2},
        {"a second subclient whose commit is refused the content's write",
         {},
         [&] { return with(docsThen(photos), Item::SubclientContent, word(1) + "C:\\photos" + '\0'); },
         R"(answer: legacy, result 1
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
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
        {"a second subclient whose rename is refused a write",
         {},
         [&] { return with(docsThen(photos), Item::SubclientNewName, std::string(4, '\0') + "pictures" + '\0'); },
         R"(answer: legacy, result 1
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 0 request 0x29: The subclient could not be renamed.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Set Sub Client Name Failed [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8527]
)",
         "APP_Application",
         1},
    };
    // Each expected text here has "rows: none" and "records: none" although docs was answered as
    // committed: the rollback takes its stream count and its audit record with it. A change that
    // stored the first subclient separately would show up in those two lines.
    expectOutcomes(cases);
}

}  // namespace entity_items_test
