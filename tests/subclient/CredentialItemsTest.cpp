#include "catalogue/items/AgentPages.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace credential_items_test {

constexpr uint32_t kFilerMigrator = 73, kExchangeArchiver = 67, kNas = 13;

class CredentialItemsTest : public ItemOutcomeFixture {
protected:
    RequestItems sealedOn(RequestItems items, ItemId item, const std::string& sealed) {
        console.addSealed(items, item, sealed);
        return items.u32(itemId(Item::SubclientCommit), 0);
    }
};

// The NetApp data migrator's filer: its name, user and password, the
// password stored sealed and recorded by its message alone.
TEST_F(CredentialItemsTest, FilerOfTheDataMigrator) {
    const uint32_t filer = subclientOf(kFilerMigrator, "ntap");
    const Case cases[] = {
        {"filer name",
         {},
         [&] { return with(editOf(kFilerMigrator, filer), Item::SiteAccountServerName, text("ntap1")); },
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=Filer Name attrType=1 attrVal=ntap1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ntap)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000200 (, ntap1)
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1 text=ntap1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x53000200 (, ntap1)]
error VoVizU: Cannot connect to [EvMgrC] of [alpha.lan]: 0x80070057 client machine 'alpha.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error EvSubClient::EvSubClientCommit: Failed to setupConnection to EvMgrC for client [5-alpha.lan] subclient [6]
)"},
        {"the same name again",
         {},
         [&] { return with(editOf(kFilerMigrator, filer), Item::SiteAccountServerName, text("ntap1")); },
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
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ntap)
)"},
        {"filer user",
         {},
         [&] { return sealedOn(editOf(kFilerMigrator, filer), Item::FilerUserName, console.sealName("root")); },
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
+ APP_SubClientProp id=2 componentNameId=6 attrName=Filer User Name attrType=1 attrVal=root created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ntap)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=User changed from [] to [root]
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=1 text=root
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [User changed from [] to [root]]
error VoVizU: Cannot connect to [EvMgrC] of [alpha.lan]: 0x80070057 client machine 'alpha.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error EvSubClient::EvSubClientCommit: Failed to setupConnection to EvMgrC for client [5-alpha.lan] subclient [6]
)"},
        {"filer password",
         {},
         [&] { return sealedOn(editOf(kFilerMigrator, filer), Item::FilerPassword, console.seal("filer-pw")); },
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
+ APP_SubClientProp id=3 componentNameId=6 attrName=Filer Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ntap)
  messageId=0x530002C1 text=0x530002C1
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002C1 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002C1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C1 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x530002C1 (0)]
error VoVizU: Cannot connect to [EvMgrC] of [alpha.lan]: 0x80070057 client machine 'alpha.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error EvSubClient::EvSubClientCommit: Failed to setupConnection to EvMgrC for client [5-alpha.lan] subclient [6]
)"},
        {"the same password again",
         {},
         [&] { return sealedOn(editOf(kFilerMigrator, filer), Item::FilerPassword, console.seal("filer-pw")); },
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
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ntap)
)"},
        {"a filer user that does not open fails the edit",
         {},
         [&] { return with(editOf(kFilerMigrator, filer), Item::FilerUserName, text("clear")); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: failed to decrypt user name
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15955]
)"},
        {"the filer user is the data migrator's alone",
         {},
         [&] { return sealedOn(docsItems(), Item::FilerUserName, console.sealName("root")); },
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

// The archiving user of the Exchange archiver.
TEST_F(CredentialItemsTest, ArchivingUser) {
    const uint32_t archive = subclientOf(kExchangeArchiver, "mailarchive");
    const Case cases[] = {
        {"archiving user",
         {},
         [&] {
             return sealedOn(editOf(kExchangeArchiver, archive), Item::PstImpersonateUser, console.seal("EXCH\\arch"));
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailarchive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Archive User Name attrType=1 attrVal=EXCH\\arch created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 67)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailarchive)
  messageId=0x530002CB text=0x530002CB (, EXCH\\arch)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=67 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002CB (, EXCH\\arch)
  eventMessageId=0x4A00003F commentMessageId=0x530002CB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002CB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002CB argumentType=11 sequence=1 text=EXCH\\arch
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [67] user [1] [0x530002CB (, EXCH\\arch)]
)"},
        {"archiving password",
         {},
         [&] {
             return sealedOn(editOf(kExchangeArchiver, archive), Item::ArchiveUserPassword, console.seal("arch-pw"));
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailarchive\x00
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
+ APP_SubClientProp id=2 componentNameId=6 attrName=Archive User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 67)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailarchive)
  messageId=0x530002CC text=0x530002CC
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=67 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002CC (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002CC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002CC argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [67] user [1] [0x530002CC (0)]
)"},
        {"a user name that does not open is passed over",
         {},
         [&] { return with(editOf(kExchangeArchiver, archive), Item::PstImpersonateUser, text("clear")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailarchive\x00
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
  messageId=0x550000CE text=0x550000CE (type 67)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailarchive)
log:
error EvSubClient::onMsgGUIDataSubClient: failed to decrypt user name
)"},
    };
    expectOutcomes(cases);
}

// The description of docs, recorded with its old and new text when it
// differs from the stored one.
TEST_F(CredentialItemsTest, TheDescriptionRecordsItsOldAndNewText) {
    auto described = [&](const char* value) {
        return [&, value] { return with(docsItems(), Item::Description, text(value)); };
    };
    const Case cases[] = {
        {"a description over none", {}, described("my documents"), R"(answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=UserDescription attrType=1 attrVal=my documents created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530000C0 text=Description changed from [] to [my documents]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Description changed from [] to [my documents]
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=my documents
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Description changed from [] to [my documents]]
)"},
        {"the same description again", {}, described("my documents"), R"(answer: legacy, result 0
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
        {"another description", {}, described("nightly"), R"(answer: legacy, result 0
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
- APP_SubClientProp id=1 componentNameId=5 attrName=UserDescription attrType=1 attrVal=my documents created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=UserDescription attrType=1 attrVal=my documents created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=UserDescription attrType=1 attrVal=nightly created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530000C0 text=Description changed from [my documents] to [nightly]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Description changed from [my documents] to [nightly]
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=my documents
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=nightly
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Description changed from [my documents] to [nightly]]
)"},
    };
    expectOutcomes(cases);
}

// The NAS catalog options act on the configuration an earlier item took.
TEST_F(CredentialItemsTest, NasCatalog) {
    const uint32_t nas = subclientOf(kNas, "filer");
    auto catalog = [&](uint32_t use, uint32_t backupSet, uint32_t subclient) {
        RequestItems items = editOf(kNas, nas);
        items.u32(itemId(Item::TurboNasProxyClient), 0)
            .u32(itemId(Item::UseNasCatalogSet), use)
            .u32(itemId(Item::NasCatalogBackupSet), backupSet)
            .u32(itemId(Item::NasCatalogSubclient), subclient)
            .u32(itemId(Item::SubclientCommit), 0);
        return items;
    };
    const Case cases[] = {
        {"catalog on, its backup set and subclient",
         {},
         [&] { return catalog(1, kWeekly, docs); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00filer\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=UseNASCataLogSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=28 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=NASCatalogBackupSetId attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=NASCatalogSubclientId attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
  messageId=0x5300055C text=0x5300055C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300055C
  eventMessageId=0x4A00003F commentMessageId=0x5300055C argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x5300055C]
)"},
        {"the same again", {}, [&] { return catalog(1, kWeekly, docs); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00filer\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
)"},
        {"catalog off", {}, [&] { return catalog(0, kWeekly, docs); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00filer\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=UseNASCataLogSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=UseNASCataLogSet attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseNASCataLogSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
  messageId=0x5300055D text=0x5300055D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300055D
  eventMessageId=0x4A00003F commentMessageId=0x5300055D argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x5300055D]
)"},
        {"without an earlier item the options are passed over",
         {},
         [&] { return with(editOf(kNas, nas), Item::UseNasCatalogSet, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00filer\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
log:
error EvSubClient::onMsgGUIDataSubClient: Item [16091] skipped: the agent's configuration is not loaded
)"},
    };
    expectOutcomes(cases);
}

// The subclient's description, the filer's name and the NAS catalog switch,
// each with each of its writes and then each of its reads refused in turn:
// the edit fails whole, or goes on as the whole run does where the refused
// read only looks for what is not there.
TEST_F(CredentialItemsTest, EachWriteAndReadOfASettingRefused) {
    const uint32_t filer = subclientOf(kFilerMigrator, "ntap"), nas = subclientOf(kNas, "filer");
    const AddedRows world;
    auto reset = [&] {
        world.undo();
        sql("UPDATE APP_SubClientProp SET modified = 0");
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    struct StepCase {
        const char* what;
        RequestItems request;
        const char* writes;
        const char* reads;
    };
    const StepCase cases[] = {
        {"the description", with(docsItems(), Item::Description, text("my documents")), R"(writes 1:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::updateSubclientConfByApptype: Failed update for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)",
         R"(reads 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=UserDescription attrType=1 attrVal=my documents created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530000C0 text=Description changed from [] to [my documents]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Description changed from [] to [my documents]
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=my documents
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Description changed from [] to [my documents]]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=UserDescription attrType=1 attrVal=my documents created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530000C0 text=Description changed from [] to [my documents]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Description changed from [] to [my documents]
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=my documents
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Description changed from [] to [my documents]]
reads 9:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=UserDescription attrType=1 attrVal=my documents created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530000C0 text=Description changed from [] to [my documents]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Description changed from [] to [my documents]
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=my documents
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Description changed from [] to [my documents]]
reads 10:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=UserDescription attrType=1 attrVal=my documents created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x530000C0 text=Description changed from [] to [my documents]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Description changed from [] to [my documents]
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=my documents
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Description changed from [] to [my documents]]
reads 11:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=UserDescription attrType=1 attrVal=my documents created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530000C0 text=Description changed from [] to [my documents]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Description changed from [] to [my documents]
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=my documents
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Description changed from [] to [my documents]]
reads 12:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=UserDescription attrType=1 attrVal=my documents created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530000C0 text=Description changed from [] to [my documents]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Description changed from [] to [my documents]
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=my documents
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Description changed from [] to [my documents]]
reads 14:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=UserDescription attrType=1 attrVal=my documents created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530000C0 text=Description changed from [] to [my documents]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Description changed from [] to [my documents]
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=my documents
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Description changed from [] to [my documents]]
reads 15:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=UserDescription attrType=1 attrVal=my documents created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530000C0 text=Description changed from [] to [my documents]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Description changed from [] to [my documents]
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=my documents
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Description changed from [] to [my documents]]
reads 16:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 28:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 34 36:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::updateSubclientConfByApptype: Failed update for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"the filer's name", with(editOf(kFilerMigrator, filer), Item::SiteAccountServerName, text("filer1")),
         R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setFilerName.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15954]
)",
         R"(reads 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=Filer Name attrType=1 attrVal=filer1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ntap)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000200 (, filer1)
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1 text=filer1
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[73]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x53000200 (, filer1)]
error VoVizU: Cannot connect to [EvMgrC] of [alpha.lan]: 0x80070057 client machine 'alpha.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error EvSubClient::EvSubClientCommit: Failed to setupConnection to EvMgrC for client [5-alpha.lan] subclient [6]
reads 3 4 5 6 11 15 16 17 18 19 21 22 23 24:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=Filer Name attrType=1 attrVal=filer1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ntap)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000200 (, filer1)
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1 text=filer1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x53000200 (, filer1)]
error VoVizU: Cannot connect to [EvMgrC] of [alpha.lan]: 0x80070057 client machine 'alpha.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error EvSubClient::EvSubClientCommit: Failed to setupConnection to EvMgrC for client [5-alpha.lan] subclient [6]
reads 7:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=Filer Name attrType=1 attrVal=filer1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ntap)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000200 (, filer1)
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1 text=filer1
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x53000200 (, filer1)]
error VoVizU: Cannot connect to [EvMgrC] of [alpha.lan]: 0x80070057 client machine 'alpha.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error EvSubClient::EvSubClientCommit: Failed to setupConnection to EvMgrC for client [5-alpha.lan] subclient [6]
reads 8:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=Filer Name attrType=1 attrVal=filer1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000200 (, filer1)
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1 text=filer1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x53000200 (, filer1)]
error VoVizU: Cannot connect to [EvMgrC] of [alpha.lan]: 0x80070057 client machine 'alpha.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error EvSubClient::EvSubClientCommit: Failed to setupConnection to EvMgrC for client [5-alpha.lan] subclient [6]
reads 9:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=Filer Name attrType=1 attrVal=filer1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ntap)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000200 (, filer1)
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1 text=filer1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x53000200 (, filer1)]
error VoVizU: Cannot connect to [EvMgrC] of [alpha.lan]: 0x80070057 client machine 'alpha.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error EvSubClient::EvSubClientCommit: Failed to setupConnection to EvMgrC for client [5-alpha.lan] subclient [6]
reads 10:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=Filer Name attrType=1 attrVal=filer1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ntap)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000200 (, filer1)
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1 text=filer1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x53000200 (, filer1)]
error VoVizU: Cannot connect to [EvMgrC] of [alpha.lan]: 0x80070057 client machine 'alpha.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error EvSubClient::EvSubClientCommit: Failed to setupConnection to EvMgrC for client [5-alpha.lan] subclient [6]
reads 12:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=Filer Name attrType=1 attrVal=filer1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D3 text=0x550000D3 (ntap)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000200 (, filer1)
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1 text=filer1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x53000200 (, filer1)]
error VoVizU: Cannot connect to [EvMgrC] of [alpha.lan]: 0x80070057 client machine 'alpha.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error EvSubClient::EvSubClientCommit: Failed to setupConnection to EvMgrC for client [5-alpha.lan] subclient [6]
reads 13:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=Filer Name attrType=1 attrVal=filer1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (ntap)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000200 (, filer1)
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1 text=filer1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x53000200 (, filer1)]
error VoVizU: Cannot connect to [EvMgrC] of [alpha.lan]: 0x80070057 client machine 'alpha.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error EvSubClient::EvSubClientCommit: Failed to setupConnection to EvMgrC for client [5-alpha.lan] subclient [6]
reads 14:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 20:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=73 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [73] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 25:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26 27:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 28 29:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for ntapdmconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 30:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setFilerName.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15954]
reads 31:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 32 34:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 33:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=Filer Name attrType=1 attrVal=filer1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ntap)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000200 (, filer1)
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000200 argumentType=11 sequence=1 text=filer1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x53000200 (, filer1)]
error VoVizU: Cannot connect to [EvMgrC] of []: 0x80070057 client machine '' has no entry in the client directory [Connect at CKzNetwork:110]
error EvSubClient::EvSubClientCommit: Failed to setupConnection to EvMgrC for client [5-] subclient [6]
)"},
        {"the NAS catalog on",
         with(editOf(kNas, nas).u32(itemId(Item::TurboNasProxyClient), 0), Item::UseNasCatalogSet, word(1)),
         R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setUseNASCatalog
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16091]
writes 2:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to reset full backup reference time, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16091]
)",
         R"(reads 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00filer\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=UseNASCataLogSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=ReasonForClearBackupTime attrType=7 attrVal=28 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
  messageId=0x5300055C text=0x5300055C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300055C
  eventMessageId=0x4A00003F commentMessageId=0x5300055C argumentType=14 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[13]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x5300055C]
reads 3 4 5 6 11 15 16 17 18 19 21 22 23 24 36:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00filer\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=UseNASCataLogSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=ReasonForClearBackupTime attrType=7 attrVal=28 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
  messageId=0x5300055C text=0x5300055C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300055C
  eventMessageId=0x4A00003F commentMessageId=0x5300055C argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x5300055C]
reads 7:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00filer\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=UseNASCataLogSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=ReasonForClearBackupTime attrType=7 attrVal=28 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
  messageId=0x5300055C text=0x5300055C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300055C
  eventMessageId=0x4A00003F commentMessageId=0x5300055C argumentType=14 sequence=1
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x5300055C]
reads 8:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00filer\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=UseNASCataLogSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=ReasonForClearBackupTime attrType=7 attrVal=28 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x5300055C text=0x5300055C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300055C
  eventMessageId=0x4A00003F commentMessageId=0x5300055C argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x5300055C]
reads 9:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00filer\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=UseNASCataLogSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=ReasonForClearBackupTime attrType=7 attrVal=28 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
  messageId=0x5300055C text=0x5300055C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300055C
  eventMessageId=0x4A00003F commentMessageId=0x5300055C argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x5300055C]
reads 10:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00filer\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=UseNASCataLogSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=ReasonForClearBackupTime attrType=7 attrVal=28 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
  messageId=0x5300055C text=0x5300055C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300055C
  eventMessageId=0x4A00003F commentMessageId=0x5300055C argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x5300055C]
reads 12:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00filer\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=UseNASCataLogSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=ReasonForClearBackupTime attrType=7 attrVal=28 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D3 text=0x550000D3 (filer)
  messageId=0x5300055C text=0x5300055C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300055C
  eventMessageId=0x4A00003F commentMessageId=0x5300055C argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x5300055C]
reads 13:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00filer\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=UseNASCataLogSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=ReasonForClearBackupTime attrType=7 attrVal=28 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (filer)
  messageId=0x5300055C text=0x5300055C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300055C
  eventMessageId=0x4A00003F commentMessageId=0x5300055C argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x5300055C]
reads 14:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 20:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [13] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 25:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26 27:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 28 29:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for nasConf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 30:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setUseNASCatalog
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16091]
reads 31:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to reset full backup reference time, error [23]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16091]
reads 32:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 33 35:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 34:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [7] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto send = [&] { return console.send("onMsgGUIDataClient", c.request, kAdmin, kOpenSession); };
        EXPECT_EQ(outcomesWithEachWriteRefused(send, reset), c.writes);
        EXPECT_EQ(outcomesWithEachReadRefused(send, reset), c.reads);
    }
}

}  // namespace credential_items_test
