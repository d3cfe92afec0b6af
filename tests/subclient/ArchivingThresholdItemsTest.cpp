// The archiving thresholds of a subclient (ages, sizes, the index cycle and
// the stubs' retention) on the file system and the archivers: each request's
// whole outcome, and each write of a threshold refused in turn.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/OtherFileSystems.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace archiving_threshold_items_test {

constexpr uint32_t kClassicMailbox = 54, kExchangeArchiver = 67, kSharePointArchiver = 89, kNotesArchiver = 90;

using ArchivingThresholdItemsTest = ItemOutcomeFixture;

TEST_F(ArchivingThresholdItemsTest, ThresholdsOfEachAgent) {
    uint32_t notes = 0, portal = 0, mailbox = 0, archive = 0;
    auto on = [&](ItemId item, uint32_t value) { return with(docsItems(), item, word(value)); };
    const Case cases[] = {
        {"days since the last access", {}, [&] { return on(Item::NumDaysOld, 30); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumDaysOld attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002C6 text=0x530002C6 (0, 30)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002C6 (0, 30)
  eventMessageId=0x4A00003F commentMessageId=0x530002C6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C6 argumentType=6 sequence=1 text=30
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002C6 (0, 30)]
)"},
        {"days since the last change", {}, [&] { return on(Item::NumDaysOldModified, 45); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=2 componentNameId=5 attrName=NumDaysOldModified attrType=7 attrVal=45 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002C7 text=0x530002C7 (0, 45)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002C7 (0, 45)
  eventMessageId=0x4A00003F commentMessageId=0x530002C7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C7 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C7 argumentType=6 sequence=1 text=45
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002C7 (0, 45)]
)"},
        {"the same days again", {}, [&] { return on(Item::NumDaysOldModified, 45); }, R"(answer: legacy, result 0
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
        {"the new index cycle", {}, [&] { return on(Item::NewIndexCycle, 50); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=3 componentNameId=5 attrName=NewIndexCycle attrType=7 attrVal=50 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002CD text=0x530002CD (0, 50)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002CD (0, 50)
  eventMessageId=0x4A00003F commentMessageId=0x530002CD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002CD argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002CD argumentType=6 sequence=1 text=50
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002CD (0, 50)]
)"},
        {"the stubs' retention", {}, [&] { return on(Item::StubRetentionTime, 60); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=4 componentNameId=5 attrName=StubRetentionTime attrType=7 attrVal=60 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002C9 text=0x530002C9 (0x5300030E (0), 0x5300030E (60))
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002C9 (0x5300030E (0), 0x5300030E (60))
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=11 sequence=1 text=0x5300030E (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=11 sequence=1 text=0x5300030E (60)
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002C9 (0x5300030E (0), 0x5300030E (60))]
)"},
        {"the stubs kept for ever",
         {},
         [&] { return on(Item::StubRetentionTime, 0xFFFFFFFF); },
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
- APP_SubClientProp id=4 componentNameId=5 attrName=StubRetentionTime attrType=7 attrVal=60 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=StubRetentionTime attrType=7 attrVal=60 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=5 attrName=StubRetentionTime attrType=7 attrVal=4294967295 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002C9 text=0x530002C9 (0x5300030E (60), 0x5300030E (4294967295))
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002C9 (0x5300030E (60), 0x5300030E (4294967295))
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=11 sequence=1 text=0x5300030E (60)
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=11 sequence=1 text=0x5300030E (4294967295)
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002C9 (0x5300030E (60), 0x5300030E (4294967295))]
)"},
        {"the Notes archiver's age and retention",
         [&] {
             seedAgent(5, kNotesArchiver);
             notes = subclientOf(kNotesArchiver, "notes");
         },
         [&] {
             RequestItems items = editOf(kNotesArchiver, notes);
             items.u32(itemId(Item::NumDaysOld), 20);
             return with(items, Item::StubRetentionTime, word(15));
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00notes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=6 componentNameId=6 attrName=MailBoxArchivalTime attrType=7 attrVal=20 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=StubRetentionTime attrType=7 attrVal=15 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (notes)
  messageId=0x530002C6 text=0x530002C6 (0, 20)
  messageId=0x530002C9 text=0x530002C9 (0x5300030E (0), 0x5300030E (15))
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=90 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002C6 (0, 20)\n0x530002C9 (0x5300030E (0), 0x5300030E (15))
  eventMessageId=0x4A00003F commentMessageId=0x530002C6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C6 argumentType=6 sequence=1 text=20
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=11 sequence=2 text=0x5300030E (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=11 sequence=2 text=0x5300030E (15)
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [90] user [1] [0x530002C6 (0, 20); 0x530002C9 (0x5300030E (0), 0x5300030E (15))]
)"},
        {"the SharePoint archiver's retention and ages",
         [&] {
             seedAgent(5, kSharePointArchiver);
             portal = subclientOf(kSharePointArchiver, "portal");
         },
         [&] {
             RequestItems items = editOf(kSharePointArchiver, portal);
             items.u32(itemId(Item::NumDaysOldModified), 12).u32(itemId(Item::MinFileSize), 2048);
             return with(items, Item::StubRetentionTime, word(25));
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00portal\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=8 componentNameId=7 attrName=NumDaysOldModified attrType=7 attrVal=12 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=7 attrName=MinFileSize attrType=7 attrVal=2048 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (portal)
  messageId=0x530002C7 text=0x530002C7 (0, 12)
  messageId=0x530002C8 text=0x530002C8 (0, 2048)
  messageId=0x530002C9 text=0x530002C9 (0x5300030E (0), 0x5300030E (25))
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002C7 (0, 12)\n0x530002C8 (0, 2048)\n0x530002C9 (0x5300030E (0), 0x5300030E (25))
  eventMessageId=0x4A00003F commentMessageId=0x530002C7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C7 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C7 argumentType=6 sequence=1 text=12
  eventMessageId=0x4A00003F commentMessageId=0x530002C8 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002C8 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002C8 argumentType=6 sequence=2 text=2048
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=11 sequence=3 text=0x5300030E (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=11 sequence=3 text=0x5300030E (25)
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x530002C7 (0, 12); 0x530002C8 (0, 2048); 0x530002C9 (0x5300030E (0), 0x5300030E (25))]
)"},
        {"the classic mailbox's retention and sizes",
         [&] {
             seedAgent(5, kClassicMailbox);
             mailbox = subclientOf(kClassicMailbox, "mailboxes");
         },
         [&] {
             RequestItems items = editOf(kClassicMailbox, mailbox);
             items.u32(itemId(Item::LowSizeWatermark), 100).u32(itemId(Item::HighSizeWatermark), 200);
             return with(items, Item::StubRetentionTime, word(35));
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mailboxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=8 attrName=LowSizeWatermark attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=8 attrName=HighSizeWatermark attrType=7 attrVal=200 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=8 attrName=StubRetentionTime attrType=7 attrVal=35 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailboxes)
  messageId=0x530002C4 text=0x530002C4 (0, 100)
  messageId=0x530002C5 text=0x530002C5 (0, 200)
  messageId=0x530002C9 text=0x530002C9 (0x5300030E (0), 0x5300030E (35))
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=54 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x530002C4 (0, 100)\n0x530002C5 (0, 200)\n0x530002C9 (0x5300030E (0), 0x5300030E (35))
  eventMessageId=0x4A00003F commentMessageId=0x530002C4 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C4 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C4 argumentType=6 sequence=1 text=100
  eventMessageId=0x4A00003F commentMessageId=0x530002C5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002C5 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002C5 argumentType=6 sequence=2 text=200
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=11 sequence=3 text=0x5300030E (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=11 sequence=3 text=0x5300030E (35)
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [54] user [1] [0x530002C4 (0, 100); 0x530002C5 (0, 200); 0x530002C9 (0x5300030E (0), 0x5300030E (35))]
)"},
        {"the Exchange archiver's age, size and retention",
         [&] {
             seedAgent(5, kExchangeArchiver);
             archive = subclientOf(kExchangeArchiver, "archive");
         },
         [&] {
             RequestItems items = editOf(kExchangeArchiver, archive);
             items.u32(itemId(Item::NumDaysOld), 40).u32(itemId(Item::MinFileSize), 512);
             return with(items, Item::StubRetentionTime, word(55));
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=9 attrName=MailBoxArchivalTime attrType=7 attrVal=40 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=9 attrName=MinMsgSize attrType=7 attrVal=512 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=9 attrName=StubRetentionTime attrType=7 attrVal=55 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 67)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002C6 text=0x530002C6 (0, 40)
  messageId=0x530002C8 text=0x530002C8 (0, 512)
  messageId=0x530002C9 text=0x530002C9 (0x5300030E (0), 0x5300030E (55))
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=67 instanceId=1 backupsetId=31 subclientId=9 whomId=1 comments=0x530002C6 (0, 40)\n0x530002C8 (0, 512)\n0x530002C9 (0x5300030E (0), 0x5300030E (55))
  eventMessageId=0x4A00003F commentMessageId=0x530002C6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C6 argumentType=6 sequence=1 text=40
  eventMessageId=0x4A00003F commentMessageId=0x530002C8 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002C8 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002C8 argumentType=6 sequence=2 text=512
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=11 sequence=3 text=0x5300030E (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002C9 argumentType=11 sequence=3 text=0x5300030E (55)
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [67] user [1] [0x530002C6 (0, 40); 0x530002C8 (0, 512); 0x530002C9 (0x5300030E (0), 0x5300030E (55))]
)"},
    };
    expectOutcomes(cases);
}

// The disk-space watermarks of a mailbox archiver, and the hot-spot flag of
// a Unix SAN volume subclient: a value that reads as the stored flag changes
// nothing; else 1 sets it and any other value clears it.
TEST_F(ArchivingThresholdItemsTest, MailboxWatermarksAndTheUnixSanHotspot) {
    constexpr uint32_t kUnixSanVolume = 48;
    const uint32_t archive = subclientOf(kExchangeArchiver, "archive"), san = subclientOf(kUnixSanVolume, "volumes");
    auto on = [&](uint32_t type, uint32_t subclient, ItemId item, uint32_t value) {
        return with(editOf(type, subclient), item, word(value));
    };
    const Case cases[] = {
        {"the low disk-space watermark",
         {},
         [&] { return on(kExchangeArchiver, archive, Item::LowDiskSpaceWatermark, 20); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=LowDiskSpaceWatermark attrType=7 attrVal=20 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 67)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002C2 text=0x530002C2 (0, 20)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=67 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002C2 (0, 20)
  eventMessageId=0x4A00003F commentMessageId=0x530002C2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C2 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C2 argumentType=6 sequence=1 text=20
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [67] user [1] [0x530002C2 (0, 20)]
)"},
        {"the high disk-space watermark",
         {},
         [&] { return on(kExchangeArchiver, archive, Item::HighDiskSpaceWatermark, 90); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=HighDiskSpaceWatermark attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 67)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002C3 text=0x530002C3 (0, 90)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=67 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002C3 (0, 90)
  eventMessageId=0x4A00003F commentMessageId=0x530002C3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C3 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C3 argumentType=6 sequence=1 text=90
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [67] user [1] [0x530002C3 (0, 90)]
)"},
        {"the hot spot on",
         {},
         [&] { return on(kUnixSanVolume, san, Item::UseHotspot, 1); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=7 attrName=UseHotspot attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 48)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (volumes)
  messageId=0x530002CE text=0x530002CE
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=48 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002CE (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002CE argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002CE argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [48] user [1] [0x530002CE (0)]
)"},
        {"the hot spot at 2 over a set flag",
         {},
         [&] { return on(kUnixSanVolume, san, Item::UseHotspot, 2); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 48)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (volumes)
)"},
        {"the hot spot at 0 over a set flag",
         {},
         [&] { return on(kUnixSanVolume, san, Item::UseHotspot, 0); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=7 attrName=UseHotspot attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=UseHotspot attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=UseHotspot attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 48)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (volumes)
  messageId=0x530002CF text=0x530002CF
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=48 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002CF (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002CF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002CF argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [48] user [1] [0x530002CF (0)]
)"},
        {"the hot spot at 2 over a clear flag",
         {},
         [&] { return on(kUnixSanVolume, san, Item::UseHotspot, 2); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00volumes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 48)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (volumes)
  messageId=0x530002CF text=0x530002CF
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=48 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002CF (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002CF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002CF argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [48] user [1] [0x530002CF (0)]
)"},
    };
    expectOutcomes(cases);
}

// The encryption choice of docs, recorded by the texts of the old and the
// new choice; the same choice again records nothing.
TEST_F(ArchivingThresholdItemsTest, TheEncryptionChoiceRecordsItsOldAndNewTexts) {
    auto choice = [&](uint32_t value) {
        return [&, value] { return with(docsItems(), Item::SubclientEncryption, word(value)); };
    };
    const Case cases[] = {
        {"a choice over none stored", {}, choice(2), R"(answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002FD text=Encryption changed from [None] to [Media only]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Encryption changed from [None] to [Media only]
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=Media only
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Encryption changed from [None] to [Media only]]
)"},
        {"the same choice again", {}, choice(2), R"(answer: legacy, result 0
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
        {"another choice", {}, choice(3), R"(answer: legacy, result 0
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
- APP_SubClientProp id=1 componentNameId=5 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002FD text=Encryption changed from [Media only] to [Network and media]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Encryption changed from [Media only] to [Network and media]
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=Media only
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=Network and media
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Encryption changed from [Media only] to [Network and media]]
)"},
    };
    expectOutcomes(cases);
}

// A new file-system subclient (made by the log policy's item, before the
// cycle's) sent the index cycle's default (100) stores it without recording
// it; another value is recorded.
TEST_F(ArchivingThresholdItemsTest, TheIndexCycleOfANewSubclientIsQuietAtItsDefault) {
    auto created = [&](const char* backupSet, uint32_t cycle) {
        RequestItems items = addBackupSet(kFileSystem, KZ_DEFAULT_INSTANCE_ID, backupSet, "first");
        items.u32(itemId(Item::SubclientDataPolicy), 1).u32(itemId(Item::Db2ArchiveGroup), 1);
        return with(items, Item::NewIndexCycle, word(cycle));
    };
    const Case cases[] = {
        {"the default", {}, [&] { return created("quiet", 100); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry:  \x00\x00\x00quiet\x00
  2013 SubclientEntry: \x06\x00\x00\x00first\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=32 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=first subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=quiet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=32 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=NewIndexCycle attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=6 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (quiet)
  messageId=0x550000D3 text=0x550000D3 (first)
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
)"},
        {"another value", {}, [&] { return created("loud", 50); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: !\x00\x00\x00loud\x00
  2013 SubclientEntry: \x07\x00\x00\x00first\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=33 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=first subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=loud refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=3 componentNameId=33 attrName=ArchvingEnabledBackupset attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=Enable Archiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=7 attrName=NewIndexCycle attrType=7 attrVal=50 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=2 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (loud)
  messageId=0x550000D3 text=0x550000D3 (first)
  messageId=0x530002CD text=0x530002CD (0, 50)
alert comments=0x530002CD (0, 50)
  eventMessageId=0x4A00003F commentMessageId=0x530002CD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002CD argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002CD argumentType=6 sequence=1 text=50
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [0] [0x530002CD (0, 50)]
)"},
    };
    expectOutcomes(cases);
}

// The file system's ages, size and index cycle in one edit, each of its
// writes refused in turn: the edit fails and keeps nothing.
TEST_F(ArchivingThresholdItemsTest, EachWriteOfTheThresholdsRefused) {
    RequestItems items = docsItems();
    items.u32(itemId(Item::NumDaysOld), 30)
        .u32(itemId(Item::NumDaysOldModified), 45)
        .u32(itemId(Item::MinFileSize), 2048)
        .u32(itemId(Item::StubRetentionTime), 60);
    const RequestItems request = with(items, Item::NewIndexCycle, word(50));
    const AddedRows world;
    auto reset = [&] {
        world.undo();
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    EXPECT_EQ(outcomesWithEachWriteRefused(
                  [&] { return console.send("onMsgGUIDataClient", request, kAdmin, kOpenSession); }, reset),
              R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9056]
writes 2:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9065]
writes 3:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9057]
writes 4:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9058]
writes 5:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9059]
)");
}

}  // namespace archiving_threshold_items_test
