#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace database_option_outcomes_test {

using DatabaseOptionOutcomesTest = ItemOutcomeFixture;

// Options of the file-system subclient "docs": metadata collection, the
// single-instance silo, the NetApp snap-to-tape proxy, its associated
// snapshot subclient and the system-recovery mark, which the other
// subclients of its backup set lose when docs takes it.
TEST_F(DatabaseOptionOutcomesTest, OptionsOfAFileSystemSubclient) {
    subclientRow(kFileSystem, "other");
    auto onDocs = [&](ItemId item, uint32_t value) { return with(docsItems(), item, word(value)); };
    const Case cases[] = {
        {"metadata collection", {}, [&] { return onDocs(Item::MetadataBackup, 1); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=EnableMetadataBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=ReasonForClearBackupTime attrType=7 attrVal=27 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300054B text=0x5300054B
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300054B (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300054B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300054B argumentType=5 sequence=1
)"},
        {"single-instance silo", {}, [&] { return onDocs(Item::SingleInstanceSilo, 1); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=3 componentNameId=5 attrName=SingleInstanceSilo attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300029C text=0x5300029C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300029C (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300029C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300029C argumentType=5 sequence=1
)"},
        {"single-instance silo off",
         {},
         [&] { return onDocs(Item::SingleInstanceSilo, 0); },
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
- APP_SubClientProp id=3 componentNameId=5 attrName=SingleInstanceSilo attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=SingleInstanceSilo attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=SingleInstanceSilo attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300029D text=0x5300029D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300029D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300029D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300029D argumentType=5 sequence=1
)"},
        {"snap-to-tape proxy enabled",
         {},
         [&] { return onDocs(Item::NetAppSnapToTapeProxyEnabled, 1); },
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
+ APP_SubClientProp id=5 componentNameId=5 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"snap-to-tape proxy to use",
         {},
         [&] { return onDocs(Item::NetAppSnapToTapeProxy, 6); },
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
+ APP_SubClientProp id=6 componentNameId=5 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"associated snapshot subclient",
         {},
         [&] { return onDocs(Item::AssocSnapshotSubclient, 12); },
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
+ APP_SubClientProp id=7 componentNameId=5 attrName=AssocSnapShotSCId attrType=7 attrVal=12 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"system recovery on docs clears it on the other subclients",
         {},
         [&] { return onDocs(Item::SystemRecoverySubclient, 1); },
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
+ APP_SubClientProp id=8 componentNameId=6 attrName=SystemRecoverySubclient attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=5 attrName=SystemRecoverySubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"and off again", {}, [&] { return onDocs(Item::SystemRecoverySubclient, 0); }, R"(answer: legacy, result 0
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
- APP_SubClientProp id=9 componentNameId=5 attrName=SystemRecoverySubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=5 attrName=SystemRecoverySubclient attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=5 attrName=SystemRecoverySubclient attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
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

}  // namespace database_option_outcomes_test
