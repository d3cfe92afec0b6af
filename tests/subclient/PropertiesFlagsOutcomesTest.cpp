// The subclient properties flags item on the agents whose steps the file
// system does not reach: each word's whole outcome, the answer, the
// settings written and their records.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/subclient/ItemOutcomeFixture.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace properties_flags_outcomes_test {

constexpr uint64_t bit(unsigned n) { return uint64_t{1} << n; }

constexpr uint32_t kMailboxArchiver = 45, kExchangeMailbox = 14, kClassicMailbox = 54, kImageFileSystem = 65,
                   kNetAppDataMigrator = 73, kSharePoint = 78, kSharePointArchiver = 89, kNotesDataMigrator = 90,
                   kMySql = 104, kPostgreSql = 125;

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
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002DC (0)]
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
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002DD (0)]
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
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [90] user [1] [0x5300038D (0); 0x530002E2 (0); 0x530002EC (0)]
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
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [90] user [1] [0x5300038E (0); 0x530002E3 (0); 0x530002ED (0)]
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
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [54] user [1] [0x530002E3 (0); 0x530002E5 (0); 0x530002E9 (0)]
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
        {"the classic mailbox's auto-add off", {}, sent(kClassicMailbox, 0), R"(answer: legacy, result 0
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
- APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=8 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=9 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=41 componentNameId=14 attrName=AutoAddNewMailBoxToDefault attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=41 componentNameId=14 attrName=AutoAddNewMailBoxToDefault attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=47 componentNameId=14 attrName=AutoAddNewMailBoxToDefault attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=14 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (classic)
)"},
        {"a mailbox archiver's stored auto-add switched off",
         [&] {
             of(kMailboxArchiver, "archiver")();
             store(subclient, "AutoAddNewMailBoxToDefault", "1");
         },
         sent(kMailboxArchiver, 0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x0F\x00\x00\x00archiver\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x0F\x00\x00\x00 (15)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=9 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=10 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=11 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=9 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
- APP_SubClientProp id=48 componentNameId=15 attrName=AutoAddNewMailBoxToDefault attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=48 componentNameId=15 attrName=AutoAddNewMailBoxToDefault attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=49 componentNameId=15 attrName=DMRuleFlag attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=50 componentNameId=15 attrName=LeaveBodyWithStub attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=51 componentNameId=15 attrName=StorageGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=52 componentNameId=15 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=53 componentNameId=15 attrName=WildCardForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=54 componentNameId=15 attrName=AutoAddNewMailBoxToDefault attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=55 componentNameId=15 attrName=RecallLinkBody attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=56 componentNameId=15 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=57 componentNameId=15 attrName=UseSizeWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=58 componentNameId=15 attrName=UseSpaceWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=15 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 45)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archiver)
  messageId=0x530002E3 text=0x530002E3
  messageId=0x530002E5 text=0x530002E5
  messageId=0x530002E9 text=0x530002E9
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 instanceId=1 backupsetId=31 subclientId=15 whomId=1 comments=0x530002E3 (0)\n0x530002E5 (0)\n0x530002E9 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002E3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002E3 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002E5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002E5 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002E9 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002E9 argumentType=5 sequence=3
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530002E3 (0); 0x530002E5 (0); 0x530002E9 (0)]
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
+ APP_SubClientProp id=59 componentNameId=5 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=60 componentNameId=5 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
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
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000415 (docs)]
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
- APP_SubClientProp id=59 componentNameId=5 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=59 componentNameId=5 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=61 componentNameId=5 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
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
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000416 (docs)]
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

// The fail-over to the storage policy's data paths, of each kind: a change
// stored and recorded, the stored value again neither.
TEST_F(PropertiesFlagsOutcomesTest, TheFailOverToThePolicysDataPaths) {
    const Case cases[] = {
        {"kind 1 on", {}, [&] { return flags(docsItems(), bit(24)); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002D6 text=0x530002D6
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002D6 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002D6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002D6 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002D6 (0)]
)"},
        {"kind 1 on again", {}, [&] { return flags(docsItems(), bit(24)); }, R"(answer: legacy, result 0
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
        {"kind 1 off, kind 0 on", {}, [&] { return flags(docsItems(), bit(25)); }, R"(answer: legacy, result 0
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
- APP_SubClientProp id=1 componentNameId=5 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=FailOverToSPdataPaths:0 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002D7 text=0x530002D7
  messageId=0x530002D8 text=0x530002D8
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002D7 (0)\n0x530002D8 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002D7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002D7 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002D8 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002D8 argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002D7 (0); 0x530002D8 (0)]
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
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000415 (docs)]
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
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000416 (docs)]
)"},
    };
    expectOutcomes(cases);
}

// The fail-over switch is kept with the subclient's settings at the commit:
// that write refused, the edit fails whole and keeps nothing.
TEST_F(PropertiesFlagsOutcomesTest, TheFailOverSwitchRefusedAtTheCommit) {
    const Case cases[] = {
        {"kind 1 on, its write refused",
         {},
         [&] { return flags(docsItems(), bit(24)); },
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::updateSubclientConfByApptype: Failed update for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)",
         "APP_SubClientProp",
         1},
    };
    expectOutcomes(cases);
}

// Checksum-based incrementals of an image file system switched off with
// each read refused in turn: a refused read of the reference times only
// logs, the switch still stored; one of the edit's own reads fails it whole.
TEST_F(PropertiesFlagsOutcomesTest, ChecksumIncrementalsOffWithEachReadRefused) {
    constexpr uint32_t kOtherImage = 75;
    seedAgent(5, kOtherImage);
    const uint32_t image = subclientOf(kOtherImage, "image");
    store(image, "BackupTime:1", "1690000000");
    store(image, "ChecksumBasedIncremental", "1");
    const RequestItems items = flags(editOf(kOtherImage, image), 0);
    WorldCopies world;
    EXPECT_EQ(outcomesWithEachReadRefused([&] { return send(items); }, [&] { world.fresh(); }), R"(reads 1:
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
  2013 SubclientEntry: \x06\x00\x00\x00image\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=19 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 75)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (image)
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[75]
reads 5 6 7 8 13 17 18 19 20 21 23 24 25 26:
answer: legacy, result 0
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
- APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=19 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 75)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (image)
reads 9:
answer: legacy, result 0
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
- APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=19 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 75)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (image)
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 10:
answer: legacy, result 0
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
- APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=19 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 75)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
reads 11:
answer: legacy, result 0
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
- APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=19 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 75)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (image)
reads 12:
answer: legacy, result 0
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
- APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=19 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (image)
reads 14:
answer: legacy, result 0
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
- APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=19 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 75)
  messageId=0x550000D3 text=0x550000D3 (image)
reads 15:
answer: legacy, result 0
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
- APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=19 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 75)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (image)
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
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=75 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [75] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 27:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 28 29:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 30 31:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for imageconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 32:
answer: legacy, result 0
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
- APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=19 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 75)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (image)
log:
error isClientAtOrAboveRelease: Unable to determine releaseId of client [5]
reads 33:
answer: legacy, result 0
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
- APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=19 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 75)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (image)
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to remove full backup reference time for ApplicationId, error [-1]
reads 34:
answer: legacy, result 0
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
- APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=19 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ChecksumBasedIncremental attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 75)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (image)
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to remove incr backup reference time for ApplicationId, error [23]
reads 35:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::updateSubclientConfByApptype: Failed update for imageconf
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 44:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 45:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)");
}

// A subclient policy takes the steps of the file system its policy's agent
// names: the Windows one (system state, shadow copies, system state through
// shadow copies) or the other (the rule word's and TESKAL's types only).
TEST_F(PropertiesFlagsOutcomesTest, ASubclientPolicyActsAsTheFileSystemOfItsAgent) {
    constexpr uint32_t kPolicy = 1030, kPolicySet = 51;
    const uint64_t word = bit(7) | bit(3) | bit(28) | bit(22);
    addPolicyClient();
    seedBackupSet(kPolicySet, "Gold SCP").modified(kWeeklyTime);
    uint32_t subclient = 0;
    // A policy subclient `name`, its policy's agent `agent`.
    auto of = [&](const char* agent, const char* name) {
        return [&subclient, agent, name] {
            seedSubclient(2, kPolicy, KZ_DEFAULT_INSTANCE_ID, kPolicySet, name);
            subclient =
                static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = ?1", {name}));
            sql("DELETE FROM APP_BackupSetProp WHERE attrName = 'SubclientPolicyjOVType'");
            sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (?1, "
                "'SubclientPolicyjOVType', 7, ?2, 0)",
                {kPolicySet, agent});
        };
    };
    auto sent = [&] {
        RequestItems items;
        items.u32(itemId(Item::SubclientRequestOption), 0)
            .u32(itemId(Item::Operation), 3)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), 2)
            .u32(itemId(Item::SubclientAppType), kPolicy)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kPolicySet)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), subclient);
        return flags(items, word);
    };
    const Case cases[] = {
        {"of the Windows file system", of("2", "gold"), sent, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00gold\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=WinSystemState attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=UseVSSForSystemState attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=UseShadowCopy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseTESKAL attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (gold)
  messageId=0x530002EE text=0x530002EE
  messageId=0x530002F0 text=0x530002F0
  messageId=0x530002F2 text=0x530002F2
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=0x530002EE (0)\n0x530002F0 (0)\n0x530002F2 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002EE argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002EE argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002F0 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002F0 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002F2 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002F2 argumentType=5 sequence=3
log:
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [0x530002EE (0); 0x530002F0 (0); 0x530002F2 (0)]
)"},
        {"of another file system", of("29", "silver"), sent, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x07\x00\x00\x00silver\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=6 componentNameId=7 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=7 attrName=UseTESKAL attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (silver)
  messageId=0x530002F2 text=0x530002F2
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=7 whomId=1 comments=0x530002F2 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002F2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002F2 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [0x530002F2 (0)]
)"},
    };
    expectOutcomes(cases);
}

// Backing up only the files that qualify for archiving, on an agent whose
// earlier steps fetched no configuration: the edit fetches it itself, and
// switching it off on a turbo subclient resets the incremental time.
TEST_F(PropertiesFlagsOutcomesTest, ArchivingFilesOnlyOnAnAgentWithoutAShadowCopyStep) {
    constexpr uint32_t kOracle = 22;
    seedAgent(5, kOracle);
    const uint32_t subclient = subclientOf(kOracle, "ora");
    store(subclient, "SubClientTurbo", "1");
    store(subclient, "BackupTime:2", "1690500000");
    auto sent = [&](uint64_t word) { return [&subclient, word] { return flags(editOf(kOracle, subclient), word); }; };
    const Case cases[] = {
        {"on", {}, sent(bit(63)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000415 text=0x53000415 (ora)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000415 (ora)
  eventMessageId=0x4A00003F commentMessageId=0x53000415 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000415 argumentType=11 sequence=1 text=ora
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000415 (ora)]
)"},
        {"off again, on a turbo subclient: a new incremental time", {}, sent(0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000416 text=0x53000416 (ora)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000416 (ora)
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=11 sequence=1 text=ora
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000416 (ora)]
)"},
    };
    expectOutcomes(cases);
}

// The classic mailbox's rule word: written and each rule recorded when none
// is stored, the same word again neither written nor recorded, a changed
// one recorded rule by rule against the stored word.
TEST_F(PropertiesFlagsOutcomesTest, TheRuleWordOfAClassicMailbox) {
    seedAgent(5, kClassicMailbox);
    const uint32_t classic = subclientOf(kClassicMailbox, "classic");
    auto sent = [&](uint64_t word) {
        return [&classic, word] { return flags(editOf(kClassicMailbox, classic), word); };
    };
    const Case cases[] = {
        {"a first word", {}, sent(bit(9) | bit(46)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00classic\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=DMRuleFlag attrType=7 attrVal=131074 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=6 attrName=UseSpaceWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LeaveBodyWithStub attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=StorageGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=WildCardForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=AutoAddNewMailBoxToDefault attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=RecallLinkBody attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=6 attrName=UseSizeWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (classic)
  messageId=0x5300038D text=0x5300038D
  messageId=0x5300039C text=0x5300039C (0x5300039E, 0x5300039D)
  messageId=0x530002E3 text=0x530002E3
  messageId=0x530002E5 text=0x530002E5
  messageId=0x530002E9 text=0x530002E9
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=54 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300038D (0)\n0x5300039C (0x5300039E, 0x5300039D)\n0x530002E3 (0)\n0x530002E5 (0)\n0x530002E9 (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300038D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300038D argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300039C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300039C argumentType=11 sequence=2 text=0x5300039E
  eventMessageId=0x4A00003F commentMessageId=0x5300039C argumentType=11 sequence=2 text=0x5300039D
  eventMessageId=0x4A00003F commentMessageId=0x530002E3 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002E3 argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002E5 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002E5 argumentType=5 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002E9 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002E9 argumentType=5 sequence=5
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [54] user [1] [0x5300038D (0); 0x5300039C (0x5300039E, 0x5300039D); 0x530002E3 (0); 0x530002E5 (0); 0x530002E9 (0)]
)"},
        {"the same word again", {}, sent(bit(9) | bit(46)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00classic\x00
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
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (classic)
)"},
        {"another rule in place of the first", {}, sent(bit(10) | bit(46)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00classic\x00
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
- APP_SubClientProp id=1 componentNameId=6 attrName=DMRuleFlag attrType=7 attrVal=131074 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=DMRuleFlag attrType=7 attrVal=131074 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=DMRuleFlag attrType=7 attrVal=131080 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (classic)
  messageId=0x5300038E text=0x5300038E
  messageId=0x5300038F text=0x5300038F
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=54 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300038E (0)\n0x5300038F (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300038E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300038E argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300038F argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300038F argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [54] user [1] [0x5300038E (0); 0x5300038F (0)]
)"},
        {"the recall of the link body on", {}, sent(bit(10) | bit(46) | bit(58)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00classic\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=8 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=9 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=7 componentNameId=6 attrName=RecallLinkBody attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=6 attrName=RecallLinkBody attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=RecallLinkBody attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (classic)
  messageId=0x530003C1 text=0x530003C1 (classic)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=54 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003C1 (classic)
  eventMessageId=0x4A00003F commentMessageId=0x530003C1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003C1 argumentType=11 sequence=1 text=classic
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [54] user [1] [0x530003C1 (classic)]
)"},
        {"and on again: nothing written", {}, sent(bit(10) | bit(46) | bit(58)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00classic\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=9 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=10 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=11 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=9 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (classic)
)"},
    };
    expectOutcomes(cases);
}

// The same switch off on the turbo subclient with each of its writes and
// then each of its reads refused in turn: every write fails the edit whole,
// the incremental time kept.
TEST_F(PropertiesFlagsOutcomesTest, EachWriteAndReadOfArchivingFilesOnlyRefused) {
    constexpr uint32_t kOracle = 22;
    seedAgent(5, kOracle);
    const uint32_t subclient = subclientOf(kOracle, "ora");
    store(subclient, "SubClientTurbo", "1");
    store(subclient, "BackupTime:2", "1690500000");
    store(subclient, "BackupOnlyArchivingFiles", "1");
    store(subclient, "PrePostOption", "0");
    auto run = [&](int nth) {
        const RowSnapshot before = RowSnapshot::take();
        const FailingWrite refused("APP_SubClientProp", nth);
        const LegacyAnswer answer =
            console.send("onMsgGUIDataClient", flags(editOf(kOracle, subclient), 0), kAdmin, kOpenSession);
        return std::make_pair(refused.writes(), outcomeText(legacyAnswerText(answer.result, answer.reply),
                                                            before.changesTo(RowSnapshot::take())));
    };
    const SavedRows world;
    const int writes = run(1000).first;
    ASSERT_EQ(writes, 4) << "the stored switch and the time updated, the new switch and the reason added";
    world.restore();
    // The switch's two writes, then the backup time's two.
    auto refused = [](const char* what) {
        return std::string(R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from )") +
               what + R"( for subClient(6)
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9055]
)";
    };
    for (int nth = 1; nth <= writes; ++nth) {
        SCOPED_TRACE(nth);
        EXPECT_EQ(run(nth).second, refused(nth <= 2 ? "setBackupOnlyArchivingFiles" : "removeBackupTime"));
    }
    world.restore();
    ReadsDeniedInTurn reads;
    const RequestItems off = flags(editOf(kOracle, subclient), 0);
    EXPECT_EQ(reads.outcomes([&] { return answerText(console.send("onMsgGUIDataClient", off, kAdmin, kOpenSession)); }),
              R"(1 UMBrowserSessions: outcome #1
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
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000416 text=0x53000416 (ora)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000416 (ora)
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=11 sequence=1 text=ora
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[22]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000416 (ora)]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000416 text=0x53000416 (ora)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000416 (ora)
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=11 sequence=1 text=ora
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000416 (ora)]
6 APP_BackupSetName: outcome #3
7 APP_Application: outcome #3
8 APP_BackupSetProp: outcome #3
9 JMJobStats: outcome #4
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000416 text=0x53000416 (ora)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000416 (ora)
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=11 sequence=1 text=ora
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000416 (ora)]
10 APP_Application: outcome #5
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000416 text=0x53000416 (ora)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000416 (ora)
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=11 sequence=1 text=ora
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000416 (ora)]
11 APP_Client: outcome #6
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000416 text=0x53000416 (ora)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000416 (ora)
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=11 sequence=1 text=ora
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000416 (ora)]
12 APP_jOVType: outcome #7
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000416 text=0x53000416 (ora)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000416 (ora)
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=11 sequence=1 text=ora
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000416 (ora)]
13 APP_jOVType: outcome #8
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000416 text=0x53000416 (ora)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000416 (ora)
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=11 sequence=1 text=ora
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000416 (ora)]
14 APP_InstanceName: outcome #9
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000416 text=0x53000416 (ora)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000416 (ora)
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=11 sequence=1 text=ora
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000416 (ora)]
15 APP_jOVType: outcome #10
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000416 text=0x53000416 (ora)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000416 (ora)
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=11 sequence=1 text=ora
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000416 (ora)]
16 APP_BackupSetName: outcome #11
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupOnlyArchivingFiles attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000416 text=0x53000416 (ora)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000416 (ora)
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000416 argumentType=11 sequence=1 text=ora
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000416 (ora)]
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
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [22] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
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
error EvSubClient::initSubclientConfByApptype: Failed lookup for backpack
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
32 APP_SubClientProp: outcome #16
33 APP_SubClientProp: outcome #17
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from removeBackupTime for subClient(6)
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9055]
34 UMBrowserSessions: outcome #18
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
35 APP_Client: outcome #19
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
36 APP_Client: outcome #20
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
37 APP_ClientProp: outcome #19
38 APP_SubClientProp: outcome #21
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::updateSubclientConfByApptype: Failed update for backpack
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
39 APP_InstanceName: outcome #22
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
40 APP_BackupSetName: outcome #23
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
41 APP_Application: outcome #24
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
42 APP_Application: outcome #25
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
43 TM_Task: outcome #26
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
44 APP_BackupSetName: outcome #27
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)");
}

}  // namespace properties_flags_outcomes_test
