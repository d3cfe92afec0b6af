#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace mailbox_indexing_items_test {

constexpr uint32_t kClassicMailbox = 54, kFilerMigrator = 73;

using MailboxIndexingItemsTest = ItemOutcomeFixture;

// The classic mailbox agent's quota warnings, recorded by their message alone.
TEST_F(MailboxIndexingItemsTest, QuotaWarningsOfTheClassicMailboxAgent) {
    const uint32_t mailbox = subclientOf(kClassicMailbox, "mailboxes");
    auto on = [&](ItemId item, const std::string& value) {
        return with(editOf(kClassicMailbox, mailbox), item, text(value));
    };
    const Case cases[] = {
        {"near-quota subject",
         {},
         [&] { return on(Item::QuotaNearWarningSubject, "Nearly full"); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailboxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=QuotaNearWarningSubject attrType=1 attrVal=Nearly full created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailboxes)
  messageId=0x53000574 text=0x53000574
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=54 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000574
  eventMessageId=0x4A00003F commentMessageId=0x53000574 argumentType=14 sequence=1
)"},
        {"over-quota body",
         {},
         [&] { return on(Item::QuotaOverWarningBody, "Your mailbox is full."); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailboxes\x00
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
+ APP_SubClientProp id=2 componentNameId=6 attrName=QuotaOverWarningBody attrType=1 attrVal=Your mailbox is full. created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailboxes)
  messageId=0x53000577 text=0x53000577
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=54 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000577
  eventMessageId=0x4A00003F commentMessageId=0x53000577 argumentType=14 sequence=1
)"},
        {"the same body again",
         {},
         [&] { return on(Item::QuotaOverWarningBody, "Your mailbox is full."); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailboxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=6 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailboxes)
)"},
    };
    expectOutcomes(cases);
}

// The days an item is kept past its expiry and the content index of the
// search engine, on the file-system subclient; the classification query of
// the filer's agent, gathered from its chunks and stored with the commit.
TEST_F(MailboxIndexingItemsTest, RetentionIndexAndClassificationQuery) {
    const uint32_t filer = subclientOf(kFilerMigrator, "ntap");
    const Case cases[] = {
        {"days past expiry",
         {},
         [&] { return with(docsItems(), Item::ItemPastExpiryDays, word(30)); },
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=ItemPastExpiryDays attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530003EB text=0x530003EB (0, 30)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530003EB (0, 30)
  eventMessageId=0x4A00003F commentMessageId=0x530003EB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003EB argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003EB argumentType=5 sequence=1 text=30
)"},
        {"search engine index",
         {},
         [&] { return with(docsItems(), Item::ContentIndexCloud, word(7)); },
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
+ APP_SubClientProp id=2 componentNameId=5 attrName=Fast Content Index Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002B1 text=0x530002B1 (0, 7)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002B1 (0, 7)
  eventMessageId=0x4A00003F commentMessageId=0x530002B1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B1 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B1 argumentType=6 sequence=1 text=7
)"},
        {"the same index again",
         {},
         [&] { return with(docsItems(), Item::ContentIndexCloud, word(7)); },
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
        {"a query in two chunks",
         {},
         [&] {
             RequestItems items = editOf(kFilerMigrator, filer);
             items.text(itemId(Item::ClassificationRuleQuery), "size > 10")
                 .text(itemId(Item::ClassificationRuleQuery), " and age > 30")
                 .u32(itemId(Item::SubclientCommit), 0);
             return items;
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ntap\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=6 attrName=Data Classification Query attrType=1 attrVal=size > 10 and age > 30 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ntap)
)"},
        {"a query of an agent without one",
         {},
         [&] { return with(docsItems(), Item::ClassificationRuleQuery, text("size > 10")); },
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
    expectOutcomes(cases);
}

}  // namespace mailbox_indexing_items_test
