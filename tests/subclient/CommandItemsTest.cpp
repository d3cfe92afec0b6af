// The pre and post commands of a subclient's scan and backup, and the
// account they run as: each request's whole outcome, and each read and
// write of a command refused in turn.

#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace command_items_test {

class CommandItemsTest : public ItemOutcomeFixture {
protected:
    static std::string command(const std::string& text) { return std::string(4, '\0') + text + '\0'; }
    RequestItems sealedOn(RequestItems items, ItemId item, const std::string& sealed) {
        console.addSealed(items, item, sealed);
        return items.u32(itemId(Item::SubclientCommit), 0);
    }
};

TEST_F(CommandItemsTest, CommandsAndTheirAccount) {
    auto on = [&](ItemId item, const std::string& value) { return with(docsItems(), item, value); };
    const Case cases[] = {
        {"the pre-scan command",
         {},
         [&] { return on(Item::SetPreScanCommand, command("prescan.sh")); },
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PreCommand:1 attrType=1 attrVal=prescan.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025B text=0x5300025B (, prescan.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025B (, prescan.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025B argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025B argumentType=11 sequence=1 text=prescan.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025B (, prescan.sh)]
)"},
        {"the post-scan command",
         {},
         [&] { return on(Item::SetPostScanCommand, command("postscan.sh")); },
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
+ APP_SubClientProp id=2 componentNameId=5 attrName=PostCommand:1 attrType=1 attrVal=postscan.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025C text=0x5300025C (, postscan.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025C (, postscan.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025C argumentType=11 sequence=1 text=postscan.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025C (, postscan.sh)]
)"},
        {"the pre-backup command",
         {},
         [&] { return on(Item::SetPreBackupCommand, command("prebackup.sh")); },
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
+ APP_SubClientProp id=3 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025D text=0x5300025D (, prebackup.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025D (, prebackup.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=prebackup.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025D (, prebackup.sh)]
)"},
        {"the post-backup command",
         {},
         [&] { return on(Item::SetPostBackupCommand, command("postbackup.sh")); },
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
+ APP_SubClientProp id=4 componentNameId=5 attrName=PostCommand:2 attrType=1 attrVal=postbackup.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025E text=0x5300025E (, postbackup.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025E (, postbackup.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025E argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025E argumentType=11 sequence=1 text=postbackup.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025E (, postbackup.sh)]
)"},
        {"the same post-backup command again",
         {},
         [&] { return on(Item::SetPostBackupCommand, command("postbackup.sh")); },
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
        {"another pre-backup command",
         {},
         [&] { return on(Item::SetPreBackupCommand, command("prebackup2.sh")); },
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
- APP_SubClientProp id=3 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup.sh created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup2.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025D text=0x5300025D (prebackup.sh, prebackup2.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025D (prebackup.sh, prebackup2.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=prebackup.sh
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=prebackup2.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025D (prebackup.sh, prebackup2.sh)]
)"},
        {"a command of a subclient that is not there",
         {},
         [&] { return with(editOf(kFileSystem, 999), Item::SetPreBackupCommand, command("nowhere.sh")); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"a command before the subclient item is dropped",
         {},
         [&] {
             RequestItems items = agentItems(3, kFileSystem, KZ_DEFAULT_INSTANCE_ID);
             const std::string early = command("early.sh");
             items.u32(itemId(Item::SubclientBackupSet), kWeekly)
                 .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
                 .add(itemId(Item::SetPreBackupCommand), early.data(), static_cast<uint32_t>(early.size()))
                 .u32(itemId(Item::SubclientId), docs);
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
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: No sub-client specified (SUB_CLIENT_PREBACKUP_SET_ITEM).
)"},
        {"a command that leaves no room for its end in the buffer",
         {},
         [&] { return on(Item::SetPreScanCommand, command(std::string(4099, 'x'))); },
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
log:
error EvSubClient::onMsgGUIDataSubClient: Command of 4104 bytes does not fit its buffer (SUB_CLIENT_PREIFIND_SET_ITEM); the item is ignored.
)"},
        {"the account the commands run as",
         {},
         [&] { return sealedOn(docsItems(), Item::PrePostUser, console.sealName("svc-run", 1)); },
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
+ APP_SubClientProp id=6 componentNameId=5 attrName=PrePostUserName attrType=1 attrVal=svc-run created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002BB text=0x530002BB (, svc-run)
  messageId=0x530002BE text=0x530002BE
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002BB (, svc-run)\n0x530002BE (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002BB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002BB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002BB argumentType=11 sequence=1 text=svc-run
  eventMessageId=0x4A00003F commentMessageId=0x530002BE argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002BE argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002BB (, svc-run); 0x530002BE (0)]
)"},
        {"the account no longer used",
         {},
         [&] { return sealedOn(docsItems(), Item::PrePostUser, console.sealName("svc-run", 0)); },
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
- APP_SubClientProp id=7 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=8 componentNameId=5 attrName=UsePrePostUser attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002BF text=0x530002BF
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002BF (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002BF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002BF argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002BF (0)]
)"},
        {"an account that does not open",
         {},
         [&] { return on(Item::PrePostUser, "not sealed"); },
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
log:
error EvSubClient::onMsgGUIDataSubClient: failed to decrypt user name
)"},
        {"the account's password",
         {},
         [&] { return sealedOn(docsItems(), Item::PrePostUserPassword, console.seal("run-pw")); },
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
+ APP_SubClientProp id=9 componentNameId=5 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002C0 text=0x530002C0
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002C0 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002C0 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002C0 (0)]
)"},
        {"the same password again",
         {},
         [&] { return sealedOn(docsItems(), Item::PrePostUserPassword, console.seal("run-pw")); },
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
        {"a password that does not open",
         {},
         [&] { return on(Item::PrePostUserPassword, "not sealed"); },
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
log:
error EvSubClient::onMsgGUIDataSubClient: failed to decrypt password
)"},
        // Without a commit item: the command is stored and raised on the
        // alert, with no audit record (it goes with the commit item); a
        // subclient that is not there fails the edit.
        {"a command of a request without a commit item",
         {},
         [&] {
             RequestItems items = docsItems();
             const std::string value = command("uncommitted.sh");
             return items.add(itemId(Item::SetPreBackupCommand), value.data(), static_cast<uint32_t>(value.size()));
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=5 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup2.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=uncommitted.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup2.sh created=<time> modified=<time> hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025D (prebackup2.sh, uncommitted.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=prebackup2.sh
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=uncommitted.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025D (prebackup2.sh, uncommitted.sh)]
)"},
        {"a command of a missing subclient in a request without a commit item",
         {},
         [&] {
             RequestItems items = editOf(kFileSystem, 999);
             const std::string value = command("nowhere.sh");
             return items.add(itemId(Item::SetPreBackupCommand), value.data(), static_cast<uint32_t>(value.size()));
         },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
    };
    expectOutcomes(cases);
}

// A pre-backup command with each of its writes and then each of its reads
// refused in turn.
TEST_F(CommandItemsTest, ACommandWithEachWriteAndReadRefused) {
    const RequestItems items = with(docsItems(), Item::SetPreBackupCommand, command("prebackup.sh"));
    const AddedRows world;
    auto reset = [&] {
        world.undo();
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    auto send = [&] { return console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession); };
    EXPECT_EQ(outcomesWithEachWriteRefused(send, reset), R"(writes 1:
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
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Add PreBackup Command Failed\n
)");
    EXPECT_EQ(outcomesWithEachReadRefused(send, reset), R"(reads 1:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025D text=0x5300025D (, prebackup.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025D (, prebackup.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=prebackup.sh
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025D (, prebackup.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025D text=0x5300025D (, prebackup.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025D (, prebackup.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=prebackup.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025D (, prebackup.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025D text=0x5300025D (, prebackup.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025D (, prebackup.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=prebackup.sh
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025D (, prebackup.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x5300025D text=0x5300025D (, prebackup.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025D (, prebackup.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=prebackup.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025D (, prebackup.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025D text=0x5300025D (, prebackup.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025D (, prebackup.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=prebackup.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025D (, prebackup.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025D text=0x5300025D (, prebackup.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025D (, prebackup.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=prebackup.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025D (, prebackup.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025D text=0x5300025D (, prebackup.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025D (, prebackup.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=prebackup.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025D (, prebackup.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=prebackup.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025D text=0x5300025D (, prebackup.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025D (, prebackup.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=prebackup.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025D (, prebackup.sh)]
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
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Add PreBackup Command Failed\n
reads 34:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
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
)");
}

// A subclient with only one command of a kind: the same text sent as
// another kind is that kind's new command, stored and recorded as such.
TEST_F(CommandItemsTest, OnlyOneKindOfCommandStored) {
    auto on = [&](ItemId item, const std::string& value) { return with(docsItems(), item, value); };
    auto only = [&](const char* name) {
        return [this, name] {
            sql("DELETE FROM APP_SubClientProp");
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                "VALUES (?1, ?2, 1, 'run.sh', 1, 0)",
                {docs, name});
        };
    };
    const Case cases[] = {
        {"the post-backup command beside a pre-backup one of its text", only("PreCommand:2"),
         [&] { return on(Item::SetPostBackupCommand, command("run.sh")); },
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
+ APP_SubClientProp id=2 componentNameId=5 attrName=PostCommand:2 attrType=1 attrVal=run.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025E text=0x5300025E (, run.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025E (, run.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025E argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025E argumentType=11 sequence=1 text=run.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025E (, run.sh)]
)"},
        {"the pre-backup command beside a post-backup one of its text", only("PostCommand:2"),
         [&] { return on(Item::SetPreBackupCommand, command("run.sh")); },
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
+ APP_SubClientProp id=4 componentNameId=5 attrName=PreCommand:2 attrType=1 attrVal=run.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025D text=0x5300025D (, run.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025D (, run.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025D argumentType=11 sequence=1 text=run.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025D (, run.sh)]
)"},
        {"the post-scan command beside a post-backup one of its text", only("PostCommand:2"),
         [&] { return on(Item::SetPostScanCommand, command("run.sh")); },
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
+ APP_SubClientProp id=6 componentNameId=5 attrName=PostCommand:1 attrType=1 attrVal=run.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025C text=0x5300025C (, run.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025C (, run.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025C argumentType=11 sequence=1 text=run.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025C (, run.sh)]
)"},
        {"the pre-scan command beside a pre-backup one of its text", only("PreCommand:2"),
         [&] { return on(Item::SetPreScanCommand, command("run.sh")); },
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
+ APP_SubClientProp id=8 componentNameId=5 attrName=PreCommand:1 attrType=1 attrVal=run.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025B text=0x5300025B (, run.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025B (, run.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025B argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025B argumentType=11 sequence=1 text=run.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025B (, run.sh)]
)"},
        {"another post-backup command in place of a stored one", only("PostCommand:2"),
         [&] { return on(Item::SetPostBackupCommand, command("after.sh")); },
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
- APP_SubClientProp id=9 componentNameId=5 attrName=PostCommand:2 attrType=1 attrVal=run.sh created=1 modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=5 attrName=PostCommand:2 attrType=1 attrVal=after.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=5 attrName=PostCommand:2 attrType=1 attrVal=run.sh created=1 modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300025E text=0x5300025E (run.sh, after.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300025E (run.sh, after.sh)
  eventMessageId=0x4A00003F commentMessageId=0x5300025E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300025E argumentType=11 sequence=1 text=run.sh
  eventMessageId=0x4A00003F commentMessageId=0x5300025E argumentType=11 sequence=1 text=after.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300025E (run.sh, after.sh)]
)"},
    };
    expectOutcomes(cases);
}

}  // namespace command_items_test
