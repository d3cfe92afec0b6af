#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace activity_outcomes_test {

constexpr uint32_t kNas = 13, kExchangeDatabase = 53;

using ActivityOutcomesTest = ItemOutcomeFixture;

// Two numbers of the event-check item: whether it is on, then its time.
std::string eventCheck(uint32_t on, uint32_t time) {
    return std::string(reinterpret_cast<const char*>(&on), 4) + std::string(reinterpret_cast<const char*>(&time), 4);
}

// The NAS agent's Unicode file history, the Exchange database agent's event
// check and the backup of a workstation's deleted files.
TEST_F(ActivityOutcomesTest, AgentActivitySettings) {
    const uint32_t nas = subclientOf(kNas, "filer");
    const uint32_t exchange = subclientOf(kExchangeDatabase, "store");
    auto onNas = [&](const std::string& value) {
        return with(editOf(kNas, nas), Item::UnicodeFileHistory, text(value));
    };
    auto onExchange = [&](uint32_t on, uint32_t time) {
        return with(editOf(kExchangeDatabase, exchange), Item::ExchangeEventCheck, eventCheck(on, time));
    };
    const Case cases[] = {
        {"Unicode file history on", {}, [&] { return onNas("ON"); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=UnicodeFileHistory attrType=1 attrVal=ON created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
)"},
        {"an unknown value is passed over", {}, [&] { return onNas("MAYBE"); }, R"(answer: legacy, result 0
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
        {"not set again", {}, [&] { return onNas("NOTSET"); }, R"(answer: legacy, result 0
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
- APP_SubClientProp id=1 componentNameId=6 attrName=UnicodeFileHistory attrType=1 attrVal=ON created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=UnicodeFileHistory attrType=1 attrVal=ON created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=UnicodeFileHistory attrType=1 attrVal= created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
)"},
        {"event check on at a time", {}, [&] { return onExchange(1, 1600000000); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00store\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=7 attrName=LastExchangeEventCheckTimeEnable attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=LastExchangeEventCheckTime attrType=7 attrVal=1600000000 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 53)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (store)
  messageId=0x530002A4 text=0x530002A4
  messageId=0x530002A3 text=0x530002A3
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002A4 (0)\n0x530002A3 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002A4 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002A4 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002A3 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002A3 argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x530002A4 (0); 0x530002A3 (0)]
)"},
        {"event check off, the time kept", {}, [&] { return onExchange(0, 1600000000); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00store\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=7 attrName=LastExchangeEventCheckTimeEnable attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=LastExchangeEventCheckTimeEnable attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=LastExchangeEventCheckTimeEnable attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 53)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (store)
  messageId=0x530002A5 text=0x530002A5
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002A5 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002A5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002A5 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x530002A5 (0)]
)"},
        {"event check before the subclient is named: no configuration to write it to",
         {},
         [&] {
             RequestItems items = agentItems(3, kExchangeDatabase, KZ_DEFAULT_INSTANCE_ID);
             return with(items, Item::ExchangeEventCheck, eventCheck(1, 1600000000));
         },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: No msexconf object.  AppType[53]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[7231]
)"},
        {"workstation deleted files",
         {},
         [&] { return with(docsItems(), Item::WorkstationDeleteFiles, word(1)); },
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
+ APP_SubClientProp id=6 componentNameId=5 attrName=BkupWkstationDeleteFiles attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530003D6 text=0x530003D6 (enabled)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530003D6 (enabled)
  eventMessageId=0x4A00003F commentMessageId=0x530003D6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003D6 argumentType=11 sequence=1 text=enabled
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530003D6 (enabled)]
)"},
        {"the same again",
         {},
         [&] { return with(docsItems(), Item::WorkstationDeleteFiles, word(1)); },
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

// Online content indexing switched by its own item and, on an agent that
// indexes its content, by the activity flag word.
TEST_F(ActivityOutcomesTest, OnlineContentIndexing) {
    constexpr uint32_t kIndexing = 93;
    uint32_t indexed = 0;
    const Case cases[] = {
        {"content indexing off",
         {},
         [&] { return with(docsItems(), Item::ActivityDelay, word(0)); },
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
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupSetId=31 subClientId=5 activityType=57 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x550000DB text=0x550000DB (Online Content Indexing)
  messageId=0x550000DD text=0x550000DD
)"},
        {"content indexing on again",
         {},
         [&] { return with(docsItems(), Item::ActivityDelay, word(1)); },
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
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupSetId=31 subClientId=5 activityType=57 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupSetId=31 subClientId=5 activityType=57 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x550000DB text=0x550000DB (Online Content Indexing)
  messageId=0x550000DC text=0x550000DC
)"},
        {"the flag word of an indexing agent switches its indexing off",
         [&] {
             seedAgent(5, kIndexing);
             indexed = subclientOf(kIndexing, "indexed");
         },
         [&] { return with(editOf(kIndexing, indexed), Item::ActivityFlags, word(0x1)); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00indexed\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=93 instanceId=1 backupSetId=31 subClientId=6 activityType=57 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 93)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (indexed)
  messageId=0x550000DB text=0x550000DB (Online Content Indexing)
  messageId=0x550000DD text=0x550000DD
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=93 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x550000DD
  eventMessageId=0x4A00003F commentMessageId=0x550000DD argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [93] user [1] [0x550000DD]
)"},
        {"and on",
         {},
         [&] { return with(editOf(kIndexing, indexed), Item::ActivityFlags, word(0x200)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00indexed\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=93 instanceId=1 backupSetId=31 subClientId=6 activityType=57 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=93 instanceId=1 backupSetId=31 subClientId=6 activityType=57 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 93)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (indexed)
  messageId=0x550000DB text=0x550000DB (Online Content Indexing)
  messageId=0x550000DC text=0x550000DC
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=93 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x550000DC
  eventMessageId=0x4A00003F commentMessageId=0x550000DC argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [93] user [1] [0x550000DC]
)"},
    };
    expectOutcomes(cases);
}

}  // namespace activity_outcomes_test
