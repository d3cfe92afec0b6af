#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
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
)"},
    };
    expectOutcomes(cases);
}

}  // namespace credential_items_test
