// The subclient properties flags item on the agents whose steps the file
// system does not reach: each word's whole outcome, the answer, the
// settings written and their records.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace properties_flags_outcomes_test {

constexpr uint64_t bit(unsigned n) { return uint64_t{1} << n; }

constexpr uint32_t kExchangeMailbox = 14, kClassicMailbox = 54, kImageFileSystem = 65, kNetAppDataMigrator = 73,
                   kSharePoint = 78, kSharePointArchiver = 89, kNotesDataMigrator = 90, kMySql = 104, kPostgreSql = 125;

class PropertiesFlagsOutcomesTest : public ItemOutcomeFixture {
protected:
    static RequestItems flags(RequestItems items, uint64_t word) {
        return with(std::move(items), Item::SubclientPropertiesFlags,
                    std::string(reinterpret_cast<const char*>(&word), sizeof word));
    }
};

TEST_F(PropertiesFlagsOutcomesTest, TheStepsOfEachAgent) {
    uint32_t subclient = 0;
    auto of = [&](uint32_t type, const char* name) {
        return [&subclient, type, name] {
            seedAgent(5, type);
            subclient = subclientOf(type, name);
        };
    };
    auto sent = [&](uint32_t type, uint64_t word) {
        return [&subclient, type, word] { return flags(editOf(type, subclient), word); };
    };
    const Case cases[] = {
        {"MySQL marks its log backup", of(kMySql, "my"), sent(kMySql, bit(39)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00my\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=ForLogBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 104)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (my)
)"},
        {"MySQL's mark cleared", {}, sent(kMySql, 0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00my\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=ForLogBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=ForLogBackup attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ForLogBackup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 104)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (my)
)"},
        {"PostgreSQL's file-system subclient and log backup", of(kPostgreSql, "pg"),
         sent(kPostgreSql, bit(49) | bit(50)),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00pg\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=4 componentNameId=7 attrName=AllowVssForSnapbackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=ForLogBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=7 attrName=FSSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=7 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 125)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (pg)
)"},
        {"PostgreSQL's log backup cleared", {}, sent(kPostgreSql, 0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00pg\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=4 componentNameId=7 attrName=AllowVssForSnapbackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=7 attrName=ForLogBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=AllowVssForSnapbackup attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=ForLogBackup attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=8 componentNameId=7 attrName=AllowVssForSnapbackup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=7 attrName=ForLogBackup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 125)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (pg)
)"},
        {"the image file system skips its snapshot", of(kImageFileSystem, "image"), sent(kImageFileSystem, bit(15)),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00image\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=10 componentNameId=8 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=8 attrName=SkipSnapshot attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 65)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (image)
)"},
        {"the image file system takes its snapshot again", {}, sent(kImageFileSystem, 0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00image\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=11 componentNameId=8 attrName=SkipSnapshot attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=8 attrName=SkipSnapshot attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=12 componentNameId=8 attrName=SkipSnapshot attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 65)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (image)
)"},
        {"the NetApp migrator's fpolicy subclient", of(kNetAppDataMigrator, "netapp"),
         sent(kNetAppDataMigrator, bit(31)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00netapp\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=13 componentNameId=9 attrName=FpolicySubClient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=9 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 73)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (netapp)
)"},
        {"the SharePoint archiver's rules", of(kSharePointArchiver, "portal"),
         sent(kSharePointArchiver, bit(9) | bit(11) | bit(12)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \n\x00\x00\x00portal\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \n\x00\x00\x00 (10)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=15 componentNameId=10 attrName=DMRuleFlag attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=10 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=10 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (portal)
)"},
        {"SharePoint's rules and its alternate access", of(kSharePoint, "sharepoint"),
         sent(kSharePoint, bit(9) | bit(11) | bit(37)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x0B\x00\x00\x00sharepoint\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x0B\x00\x00\x00 (11)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=17 componentNameId=11 attrName=ReasonForClearBackupTime attrType=7 attrVal=16 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=18 componentNameId=11 attrName=UseSharePointAlternateAccessMethod attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=19 componentNameId=11 attrName=DMRuleFlag attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=20 componentNameId=11 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=11 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sharepoint)
  messageId=0x530002DC text=0x530002DC
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=11 whomId=1 comments=0x530002DC (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002DC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002DC argumentType=5 sequence=1
)"},
        {"SharePoint's alternate access off", {}, sent(kSharePoint, 0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x0B\x00\x00\x00sharepoint\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x0B\x00\x00\x00 (11)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=18 componentNameId=11 attrName=UseSharePointAlternateAccessMethod attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=18 componentNameId=11 attrName=UseSharePointAlternateAccessMethod attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=21 componentNameId=11 attrName=UseSharePointAlternateAccessMethod attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=11 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sharepoint)
  messageId=0x530002DD text=0x530002DD
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=11 whomId=1 comments=0x530002DD (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002DD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002DD argumentType=5 sequence=1
)"},
        {"the Notes migrator's rules and flags", of(kNotesDataMigrator, "notes"),
         sent(kNotesDataMigrator, bit(0) | bit(9) | bit(35) | bit(43)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x0C\x00\x00\x00notes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x0C\x00\x00\x00 (12)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=22 componentNameId=12 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=23 componentNameId=12 attrName=UseSpaceWatermark attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=24 componentNameId=12 attrName=CollectUserIdentityFlagSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=25 componentNameId=12 attrName=RetainMessageBody attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=26 componentNameId=12 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=12 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (notes)
  messageId=0x5300038D text=0x5300038D
  messageId=0x530002E2 text=0x530002E2
  messageId=0x530002EC text=0x530002EC
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=90 instanceId=1 backupsetId=31 subclientId=12 whomId=1 comments=0x5300038D (0)\n0x530002E2 (0)\n0x530002EC (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300038D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300038D argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002E2 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002E2 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002EC argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002EC argumentType=5 sequence=3
)"},
        {"the Notes migrator's flags off", {}, sent(kNotesDataMigrator, 0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x0C\x00\x00\x00notes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x0C\x00\x00\x00 (12)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=22 componentNameId=12 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=23 componentNameId=12 attrName=UseSpaceWatermark attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=24 componentNameId=12 attrName=CollectUserIdentityFlagSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=25 componentNameId=12 attrName=RetainMessageBody attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=22 componentNameId=12 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=23 componentNameId=12 attrName=UseSpaceWatermark attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=24 componentNameId=12 attrName=CollectUserIdentityFlagSet attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=25 componentNameId=12 attrName=RetainMessageBody attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=27 componentNameId=12 attrName=DMRuleFlag attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=28 componentNameId=12 attrName=UseSpaceWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=29 componentNameId=12 attrName=CollectUserIdentityFlagSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=30 componentNameId=12 attrName=RetainMessageBody attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=12 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (notes)
  messageId=0x5300038E text=0x5300038E
  messageId=0x530002E3 text=0x530002E3
  messageId=0x530002ED text=0x530002ED
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=90 instanceId=1 backupsetId=31 subclientId=12 whomId=1 comments=0x5300038E (0)\n0x530002E3 (0)\n0x530002ED (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300038E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300038E argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002E3 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002E3 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002ED argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002ED argumentType=5 sequence=3
)"},
        {"Exchange's discovered content", of(kExchangeMailbox, "mailboxes"),
         sent(kExchangeMailbox, bit(21) | bit(23) | bit(26) | bit(29)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \r\x00\x00\x00mailboxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \r\x00\x00\x00 (13)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=31 componentNameId=13 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=32 componentNameId=13 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=33 componentNameId=13 attrName=WildCardForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=34 componentNameId=13 attrName=AutoAddNewMailBoxToDefault attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=35 componentNameId=13 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=13 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 14)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailboxes)
)"},
        {"the classic mailbox's discovered content", of(kClassicMailbox, "classic"),
         sent(kClassicMailbox, bit(21) | bit(29)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x0E\x00\x00\x00classic\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x0E\x00\x00\x00 (14)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=36 componentNameId=14 attrName=DMRuleFlag attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=37 componentNameId=14 attrName=LeaveBodyWithStub attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=38 componentNameId=14 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=39 componentNameId=14 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=40 componentNameId=14 attrName=WildCardForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=41 componentNameId=14 attrName=AutoAddNewMailBoxToDefault attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=42 componentNameId=14 attrName=RecallLinkBody attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=43 componentNameId=14 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=44 componentNameId=14 attrName=UseSizeWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=45 componentNameId=14 attrName=UseSpaceWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=14 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (classic)
  messageId=0x530002E3 text=0x530002E3
  messageId=0x530002E5 text=0x530002E5
  messageId=0x530002E9 text=0x530002E9
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=54 instanceId=1 backupsetId=31 subclientId=14 whomId=1 comments=0x530002E3 (0)\n0x530002E5 (0)\n0x530002E9 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002E3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002E3 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002E5 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002E9 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002E9 argumentType=5 sequence=3
)"},
        {"the classic mailbox's auto-add again", {}, sent(kClassicMailbox, bit(29)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x0E\x00\x00\x00classic\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x0E\x00\x00\x00 (14)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=6 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=38 componentNameId=14 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=38 componentNameId=14 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=46 componentNameId=14 attrName=StorageGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=14 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (classic)
)"},
        {"the file system backs up only the files that qualify for archiving",
         {},
         [&] { return flags(docsItems(), bit(63)); },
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
+ APP_SubClientProp id=47 componentNameId=5 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=48 componentNameId=5 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000415 text=0x53000415 (docs)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000415 (docs)
  eventMessageId=0x4A00003F commentMessageId=0x53000415 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000415 argumentType=11 sequence=1 text=docs
)"},
        {"and all of them again", {}, [&] { return flags(docsItems(), 0); }, R"(answer: legacy, result 0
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
- APP_SubClientProp id=47 componentNameId=5 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=47 componentNameId=5 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=49 componentNameId=5 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000416 text=0x53000416 (docs)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000416 (docs)
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=11 sequence=1 text=docs
)"},
        {"checksum-based incrementals on", {}, [&] { return flags(docsItems(), bit(44)); }, R"(answer: legacy, result 0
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
        {"checksum-based incrementals off", {}, [&] { return flags(docsItems(), 0); }, R"(answer: legacy, result 0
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

// Checksum-based incrementals of an image file system other than the
// Windows image agent's, and of a Unix proxy-host file system: switched on,
// then off, which makes the next backup a full one; a turbo subclient that
// backs up all its files again takes a new incremental time.
TEST_F(PropertiesFlagsOutcomesTest, ChecksumIncrementalsOfAnImageOrAProxyFileSystem) {
    constexpr uint32_t kOtherImage = 75, kUnixProxy = 87;
    uint32_t subclient = 0;
    auto of = [&](uint32_t type, const char* name) {
        return [&subclient, type, name] {
            seedAgent(5, type);
            subclient = subclientOf(type, name);
            store(subclient, "BackupTime:1", "1690000000");
            store(subclient, "BackupTime:2", "1690500000");
        };
    };
    auto sent = [&](uint32_t type, uint64_t word) {
        return [&subclient, type, word] { return flags(editOf(type, subclient), word); };
    };
    const Case cases[] = {
        {"the image file system on", of(kOtherImage, "image"), sent(kOtherImage, bit(44)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00image\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 75)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (image)
)"},
        {"the image file system off", {}, sent(kOtherImage, 0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00image\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=19 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 75)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (image)
)"},
        {"the proxy file system on", of(kUnixProxy, "proxied"), sent(kUnixProxy, bit(44)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00proxied\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=10 componentNameId=7 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=7 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 87)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (proxied)
)"},
        {"the proxy file system off", {}, sent(kUnixProxy, 0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00proxied\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=7 componentNameId=7 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=7 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=9 componentNameId=7 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=7 attrName=ReasonForClearBackupTime attrType=7 attrVal=19 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=7 attrName=ChecksumBasedIncremental attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=7 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=8 componentNameId=7 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=9 componentNameId=7 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 87)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (proxied)
)"},
        {"a turbo file system backs up only the files that qualify for archiving",
         [&] {
             store(docs, "SubClientTurbo", "1");
             store(docs, "BackupTime:2", "1690500000");
         },
         [&] { return flags(docsItems(), bit(63)); },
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
+ APP_SubClientProp id=15 componentNameId=5 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=5 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000415 text=0x53000415 (docs)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000415 (docs)
  eventMessageId=0x4A00003F commentMessageId=0x53000415 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000415 argumentType=11 sequence=1 text=docs
)"},
        {"and all of them again, its incremental time reset",
         {},
         [&] { return flags(docsItems(), 0); },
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
- APP_SubClientProp id=14 componentNameId=5 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=15 componentNameId=5 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=5 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=15 componentNameId=5 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=17 componentNameId=5 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=18 componentNameId=5 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000416 text=0x53000416 (docs)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000416 (docs)
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=11 sequence=1 text=docs
)"},
    };
    expectOutcomes(cases);
}

}  // namespace properties_flags_outcomes_test
