#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace archive_config_outcomes_test {

constexpr uint32_t kNas = 13;

using ArchiveConfigOutcomesTest = ItemOutcomeFixture;

// The subclient's own schedule policy, its snapshot streams, the true-up
// days and the Office 365 mark on "docs"; the NAS configuration's two flags
// on a NAS subclient.
TEST_F(ArchiveConfigOutcomesTest, ScheduleStreamsTrueUpAndNasFlags) {
    const uint32_t nas = subclientOf(kNas, "filer");
    auto onDocs = [&](ItemId item, uint32_t value) { return with(docsItems(), item, word(value)); };
    auto onNas = [&](ItemId item, uint32_t value) { return with(editOf(kNas, nas), item, word(value)); };
    const Case cases[] = {
        {"schedule policy", {}, [&] { return onDocs(Item::SchedulePolicy, 9); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=MySchedulePolicyId attrType=7 attrVal=9 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"snapshot streams", {}, [&] { return onDocs(Item::MaxSnapStreams, 3); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=2 componentNameId=5 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000344 text=Streams of snapshot backups changed from [0] to [3]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Streams of snapshot backups changed from [0] to [3]
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=1 text=3
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Streams of snapshot backups changed from [0] to [3]]
)"},
        {"the same streams again", {}, [&] { return onDocs(Item::MaxSnapStreams, 3); }, R"(answer: legacy, result 0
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
        {"true-up days", {}, [&] { return onDocs(Item::TrueUpAfterDays, 14); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=3 componentNameId=5 attrName=RunTrueUpJobAfterDaysForFS attrType=7 attrVal=14 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000601 text=0x53000601 (0, 14)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000601 (0, 14)
  eventMessageId=0x4A00003F commentMessageId=0x53000601 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000601 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000601 argumentType=8 sequence=1 text=14
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000601 (0, 14)]
)"},
        {"the same days again are written, not recorded",
         {},
         [&] { return onDocs(Item::TrueUpAfterDays, 14); },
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
        {"Office 365 mark", {}, [&] { return onDocs(Item::Office365, 1); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=4 componentNameId=5 attrName=SPOffice365 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"NAS case sensitivity", {}, [&] { return onNas(Item::CaseSensitivity, 1); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=5 componentNameId=6 attrName=NASCaseSensitive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
)"},
        {"NAS option on", {}, [&] { return onNas(Item::NasOption, 1); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=6 componentNameId=6 attrName=NASOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
  messageId=0x53000267 text=0x53000267
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000267 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000267 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000267 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x53000267 (0)]
)"},
        {"NAS option off", {}, [&] { return onNas(Item::NasOption, 0); }, R"(answer: legacy, result 0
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
- APP_SubClientProp id=6 componentNameId=6 attrName=NASOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=NASOption attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=NASOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
  messageId=0x53000266 text=0x53000266
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000266 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000266 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000266 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x53000266 (0)]
)"},
        {"NAS option on, its write refused",
         {},
         [&] { return onNas(Item::NasOption, 1); },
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
error EvSubClient::onMsgGUIDataSubClient: Unable to setNASOption, error [19]; the change is not recorded
)",
         "APP_SubClientProp",
         1},
        {"stub pruning of the file-system subclient",
         {},
         [&] { return onDocs(Item::StubPruningOptions, 3); },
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
+ APP_SubClientProp id=8 componentNameId=5 attrName=StubPruningOptions attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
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

// The network throttle, the compression value and its location sent
// together: the archive configuration stored and each change recorded; a new
// throttle over a stored one records the change from it, over one never set
// (-1) the throttle itself, and none over one never set records nothing.
TEST_F(ArchiveConfigOutcomesTest, ThrottleValueAndCompressionLocation) {
    auto compression = [&](uint32_t throttle, uint32_t value, uint32_t location) {
        RequestItems items = docsItems();
        items.u32(itemId(Item::NetworkThrottle), throttle).u32(itemId(Item::ArchConfigValue), value);
        return with(items, Item::CompressionLocation, word(location));
    };
    auto neverThrottled = [&] { sql("UPDATE APP_ArchConfig SET networkThrottle = -1 WHERE appId = ?1", {docs}); };
    const Case cases[] = {
        {"a throttle where none was set", {}, [&] { return compression(100, 9, 1); }, R"(answer: legacy, result 0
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
+ APP_ArchConfig appId=5 compressionLocation=1 value=9 networkThrottle=100
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002F8 text=Compression location changed from [Client] to [Brankel]
  messageId=0x530002FC text=Archive configuration value changed from [0] to [9]
  messageId=0x530002FB text=Network throttle changed from [0] to [100]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Compression location changed from [Client] to [Brankel]\nArchive configuration value changed from [0] to [9]\nNetwork throttle changed from [0] to [100]
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Brankel
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=6 sequence=2 text=9
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=6 sequence=3 text=100
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Compression location changed from [Client] to [Brankel]; Archive configuration value changed from [0] to [9]; Network throttle changed from [0] to [100]]
)"},
        {"another throttle", {}, [&] { return compression(50, 9, 1); }, R"(answer: legacy, result 0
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
- APP_ArchConfig appId=5 compressionLocation=1 value=9 networkThrottle=100
+ APP_ArchConfig appId=5 compressionLocation=1 value=9 networkThrottle=50
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002FB text=Network throttle changed from [100] to [50]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Network throttle changed from [100] to [50]
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=8 sequence=1 text=100
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=6 sequence=1 text=50
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Network throttle changed from [100] to [50]]
)"},
        {"a first throttle over one never set", neverThrottled, [&] { return compression(100, 9, 1); },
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
- APP_ArchConfig appId=5 compressionLocation=1 value=9 networkThrottle=-1
+ APP_ArchConfig appId=5 compressionLocation=1 value=9 networkThrottle=100
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000341 text=0x55000341 (Throttle network bandwidth 100)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x55000341 (Throttle network bandwidth 100)
  eventMessageId=0x4A00003F commentMessageId=0x55000341 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000341 argumentType=11 sequence=1 text=Throttle network bandwidth 100
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x55000341 (Throttle network bandwidth 100)]
)"},
        {"no throttle over one never set", neverThrottled, [&] { return compression(0, 9, 1); },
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
- APP_ArchConfig appId=5 compressionLocation=1 value=9 networkThrottle=-1
+ APP_ArchConfig appId=5 compressionLocation=1 value=9 networkThrottle=0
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

// The Office 365 mark of a request that also names its backup set: the
// backup set takes the mark with the subclient.
TEST_F(ArchiveConfigOutcomesTest, TheOffice365MarkOfANamedBackupSet) {
    const Case cases[] = {
        {"the backup set named",
         {},
         [&] {
             RequestItems items = docsItems();
             items.text(itemId(Item::SubclientBackupSetName), "weekly");
             return with(items, Item::Office365, word(1));
         },
         R"(answer: legacy, result 0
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
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=SPOffice365 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=SPOffice365 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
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

}  // namespace archive_config_outcomes_test
