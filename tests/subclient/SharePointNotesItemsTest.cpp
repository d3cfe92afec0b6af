/*
 * Sends edits of SharePoint and Notes subclient settings to the request handler and compares the
 * whole outcome with recorded text: answer, reply items, table rows, audit and alert records, log.
 * Three tests run a table of requests through the fixture, one after another on the same data, so
 * a later case sees what an earlier one stored. The last test takes five such requests and repeats
 * each with one database write or read refused at a time, putting the data back between attempts.
 * Subclients are made at the start of a test, since their ids appear in the expected text.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace share_point_notes_items_test {

// Agent type numbers, used both to make a subclient and to address the edit to it. They also stand
// in the expected text, as "(type 78)" in the audit and appTypeId=78 in the alert, so a changed
// number must be changed there as well. The number also decides which configuration lookup the
// handler makes: the refused reads 29 and 30 name msexconf for 78, spdmconf for 89 and lnconf for
// 59.
constexpr uint32_t kSharePoint = 78, kSharePointArchiver = 89, kNotesArchiver = 90, kNotes = 59;

using SharePointNotesItemsTest = ItemOutcomeFixture;

// A client number, then the name the console shows for it.
std::string client(uint32_t number, const std::string& name) {
    // The length 4 is needed because a small number holds zero bytes, at which a plain C string
    // would end. The bytes are copied in the machine's own order: on a little-endian host
    // client(6, "beta") gives 06 00 00 00, then "beta", then one zero byte, nine bytes in all. The
    // ending is added as the character '\0'; the literal "\0" would add nothing, since it reads as
    // an empty string. The reply's entries show the same layout, as in
    // \x01\x00\x00\x00DefaultInstanceName\x00.
    return std::string(reinterpret_cast<const char*>(&number), 4) + name + '\0';
}

// The SharePoint agent's kinds, texts, versions and clients on its subclient.
TEST_F(SharePointNotesItemsTest, SharePointSettings) {
    // The new subclient gets id 6, the next after the fixture's docs subclient, which has id 5.
    // That 6 is written into the expected text as the bytes \x06\x00\x00\x00 of SubclientEntry, as
    // the End item, as entityId, as subclientId and as componentNameId of the property rows.
    // Another subclient made before this line would shift all of them.
    const uint32_t farm = subclientOf(kSharePoint, "farm");
    // Builds a fresh edit of the farm subclient that carries one setting. The value is already in
    // the item's byte form, so the caller picks the helper that fits: word() for flags and counts,
    // text() for strings, client() for a client number with its name. A helper of the wrong kind
    // would still compile, because all of them give a std::string.
    auto on = [&](ItemId item, const std::string& value) { return with(editOf(kSharePoint, farm), item, value); };
    // The order of the cases is part of the test. Property rows keep counting through the table:
    // SPDB is id 1, the first version count id 8, the two clients ids 9 and 10, and the second
    // version count id 11. A "same again" case needs the earlier case that stored the value, and
    // the change to 9 needs the stored 6. A case that stores a property, put in the middle,
    // renumbers the later rows. The backup set's time does not carry over: it reads 1700000000
    // again right after the case that changed it.
    const Case cases[] = {
        {"database kind off does nothing",
         {},
         [&] { return on(Item::SharePointDatabase, word(0)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
)"},
        {"database kind", {}, [&] { return on(Item::SharePointDatabase, word(1)); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SPDB attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
)"},
        {"on-demand document kind with the backup set named",
         {},
         [&] {
             // Put together by hand because on() carries one setting and this case needs two
             // items, the backup set name and the document kind. The edit still addresses the same
             // farm subclient, so the reply and the audit have the shape of the neighbouring
             // cases.
             RequestItems items = editOf(kSharePoint, farm);
             // The name is the one the backup set already has, so this is no rename: the expected
             // rows show name=weekly before and after, and only the modified time differs. Another
             // name here would have to appear in the row, in the BackupSetEntry item and in the
             // audit line.
             items.text(itemId(Item::SubclientBackupSetName), "weekly");
             // The document kind is stored twice from this one item: as OnDemandSPDoc on backup
             // set 31 and as OnDemandSPDoc on subclient 6, both with value 1. The commit goes last
             // because the handler works through the items in order, as its "Last item" log lines
             // show, and a setting has to be taken in before the edit is closed.
             items.u32(itemId(Item::OnDemandDocument), 1).u32(itemId(Item::SubclientCommit), 0);
             // The lambda's return type is deduced from this variable, so the request leaves by
             // value and does not depend on the local after the lambda ends. Returning the chained
             // u32() expression instead would leave the type to whatever that call gives back.
             return items;
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=OnDemandSPDoc attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=OnDemandSPDoc attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
)"},
        {"site-collection kind", {}, [&] { return on(Item::SiteCollection, word(1)); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=6 attrName=SPSiteCollection attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
)"},
        {"version-2 database backup set",
         {},
         [&] { return on(Item::SharePointDatabaseV2, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=3 componentNameId=31 attrName=SPDBBackupsetV2 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
)"},
        {"migration owner",
         {},
         [&] { return on(Item::SharePointMigrateOwner, text("owner")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=4 componentNameId=6 attrName=SharePointDMMigrateOwner attrType=1 attrVal=owner created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B5 text=0x530002B5 (, owner)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B5 (, owner)
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1 text=owner
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B5 (, owner)]
)"},
        {"migration site",
         {},
         [&] { return on(Item::SharePointMigrateSite, text("http://site")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=5 componentNameId=6 attrName=SharePointDMMigrateSite attrType=1 attrVal=http://site created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B4 text=0x530002B4 (, http://site)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B4 (, http://site)
  eventMessageId=0x4A00003F commentMessageId=0x530002B4 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B4 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B4 argumentType=11 sequence=1 text=http://site
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B4 (, http://site)]
)"},
        {"migration document type",
         {},
         [&] { return on(Item::SharePointMigrateDocType, text("docx")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=6 componentNameId=6 attrName=SharePointDMMigrateDocType attrType=1 attrVal=docx created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B3 text=0x530002B3 (, docx)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B3 (, docx)
  eventMessageId=0x4A00003F commentMessageId=0x530002B3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B3 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B3 argumentType=11 sequence=1 text=docx
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B3 (, docx)]
)"},
        {"document pattern",
         {},
         [&] { return on(Item::SharePointDocPattern, text("*.doc")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=7 componentNameId=6 attrName=SharePointDocPattern attrType=1 attrVal=*.doc created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B3 text=0x530002B3 (, *.doc)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B3 (, *.doc)
  eventMessageId=0x4A00003F commentMessageId=0x530002B3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B3 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B3 argumentType=11 sequence=1 text=*.doc
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B3 (, *.doc)]
)"},
        {"the same document pattern again",
         {},
         [&] { return on(Item::SharePointDocPattern, text("*.doc")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
)"},
        {"number of versions", {}, [&] { return on(Item::NumVersions, word(6)); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=8 componentNameId=6 attrName=NumVersion attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B6 text=0x530002B6 (0, 6)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B6 (0, 6)
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=6 sequence=1 text=6
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B6 (0, 6)]
)"},
        {"SQL client", {}, [&] { return on(Item::SharePointSqlClient, client(6, "beta")); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=9 componentNameId=6 attrName=SharepointSqlClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x5500042C text=0x5500042C (, beta)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5500042C (, beta)
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1 text=beta
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x5500042C (, beta)]
)"},
        {"the same SQL client again",
         {},
         [&] { return on(Item::SharePointSqlClient, client(6, "beta")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
)"},
        {"remote-blob-storage client",
         {},
         [&] { return on(Item::SharePointRbsClient, client(5, "alpha")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=10 componentNameId=6 attrName=SharePoint RBS Client Id attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x5500042D text=0x5500042D (, alpha)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5500042D (, alpha)
  eventMessageId=0x4A00003F commentMessageId=0x5500042D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042D argumentType=11 sequence=1 text=alpha
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x5500042D (, alpha)]
)"},
        {"the same number of versions again",
         {},
         [&] { return on(Item::NumVersions, word(6)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
)"},
        {"another number of versions", {}, [&] { return on(Item::NumVersions, word(9)); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=8 componentNameId=6 attrName=NumVersion attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=NumVersion attrType=7 attrVal=9 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=NumVersion attrType=7 attrVal=6 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B6 text=0x530002B6 (6, 9)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B6 (6, 9)
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=8 sequence=1 text=6
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=6 sequence=1 text=9
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B6 (6, 9)]
)"},
    };
    // The rows part is a difference taken per case, not a running total: "-" is a row as it was,
    // "+" a row as it is now, and a repeated value gives "rows: none". A changed value is not
    // overwritten. Going from 6 to 9 versions stamps the modified time of row 8 and adds row 11,
    // so modified=0 marks the current row. The message carries old and new value: (0, 6) for the
    // first count, (6, 9) for the change. The flag settings store their rows without an alert; the
    // texts, the count and the clients raise one.
    expectOutcomes(cases);
}

// The archiving agent takes the migration texts and versions, not the kinds.
TEST_F(SharePointNotesItemsTest, SharePointArchiverSettings) {
    // The id is 6 again although the previous test also had a subclient 6, so a test starts from
    // the same seeded data and does not see the rows of another. The expected text below relies on
    // that, with property ids that begin at 1.
    const uint32_t archive = subclientOf(kSharePointArchiver, "archive");
    // The counterpart of the helper in the test above, with the archiver's type and subclient. The
    // two belong together: the type given to editOf() has to be the one the subclient was made
    // with, since the audit and the alert report the type next to the subclient id, here 89 with
    // 6.
    auto on = [&](ItemId item, const std::string& value) {
        return with(editOf(kSharePointArchiver, archive), item, value);
    };
    // The first two cases show settings this agent shares with the SharePoint agent, stored under
    // the same attribute names, SharePointDMMigrateOwner and NumVersion. The last two send items
    // that belong to the SharePoint agent only. Such an item is not an error: the answer is still
    // result 0 with status code 1 and the edit is still audited, but no row is written, no alert
    // is raised and nothing is logged. A caller therefore cannot tell from the reply that the
    // setting was passed over.
    const Case cases[] = {
        {"migration owner",
         {},
         [&] { return on(Item::SharePointMigrateOwner, text("keeper")); },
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=SharePointDMMigrateOwner attrType=1 attrVal=keeper created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002B5 text=0x530002B5 (, keeper)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B5 (, keeper)
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1 text=keeper
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x530002B5 (, keeper)]
)"},
        {"number of versions", {}, [&] { return on(Item::NumVersions, word(3)); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=2 componentNameId=6 attrName=NumVersion attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002B6 text=0x530002B6 (0, 3)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B6 (0, 3)
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=6 sequence=1 text=3
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x530002B6 (0, 3)]
)"},
        {"the document pattern is the SharePoint agent's",
         {},
         [&] { return on(Item::SharePointDocPattern, text("*.doc")); },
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
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
)"},
        {"version-2 database set is the SharePoint agent's",
         {},
         [&] { return on(Item::SharePointDatabaseV2, word(1)); },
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
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
)"},
    };
    // The two ignored items run after the two stored ones, so a write by mistake would show up as
    // a property row with id 3 or as a changed backup set row. The version-2 database item is the
    // sharper check: for agent 78 it stores a property on backup set 31 and moves the set's
    // modified time, while here the reply must still give 1700000000.
    expectOutcomes(cases);
}

// Automatic discovery of Notes databases: the flag and its pattern.
TEST_F(SharePointNotesItemsTest, NotesDiscovery) {
    // First of the two subclients, hence id 6. The flag and the pattern are both tested on it, so
    // its property rows build up over the first four cases.
    const uint32_t mail = subclientOf(kNotes, "mail");
    // Made before the table runs, and second, which gives it id 7. It stays without settings until
    // the fifth case, where it shows that the archiving agent takes the discovery flag too and
    // that its row is tied to subclient 7 and not to the mail subclient.
    const uint32_t migrated = subclientOf(kNotesArchiver, "migrated");
    // Turning discovery off on a subclient without a stored flag writes a row with value 0,
    // whereas the SharePoint database kind sent as 0 writes nothing. A missing discovery flag thus
    // counts as on, and off is the state that has to be stored. Turning it on again stamps row 1
    // and adds row 2 with value 1. The alerts differ by message: 0x53000452 for off, 0x53000451
    // for on and 0x53000453 for the pattern. None of them carries the old or new value, unlike the
    // SharePoint texts.
    const Case cases[] = {
        {"discovery off",
         {},
         [&] { return with(editOf(kNotes, mail), Item::NotesAutoDiscoverEnabled, word(0)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=AutoDiscoverPatternEnabled attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000452 text=0x53000452
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000452
  eventMessageId=0x4A00003F commentMessageId=0x53000452 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [59] user [1] [0x53000452]
)"},
        {"discovery on again",
         {},
         [&] { return with(editOf(kNotes, mail), Item::NotesAutoDiscoverEnabled, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=AutoDiscoverPatternEnabled attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=AutoDiscoverPatternEnabled attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=AutoDiscoverPatternEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000451 text=0x53000451
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000451
  eventMessageId=0x4A00003F commentMessageId=0x53000451 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [59] user [1] [0x53000451]
)"},
        {"pattern",
         {},
         [&] { return with(editOf(kNotes, mail), Item::NotesAutoDiscoverPattern, text("mail/*.nsf")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=6 attrName=AutoDiscoverPattern attrType=1 attrVal=mail/*.nsf created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000453 text=0x53000453
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000453
  eventMessageId=0x4A00003F commentMessageId=0x53000453 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [59] user [1] [0x53000453]
)"},
        {"the same pattern again",
         {},
         [&] { return with(editOf(kNotes, mail), Item::NotesAutoDiscoverPattern, text("mail/*.nsf")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
)"},
        {"discovery off on the archiving agent",
         {},
         [&] { return with(editOf(kNotesArchiver, migrated), Item::NotesAutoDiscoverEnabled, word(0)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00migrated\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=4 componentNameId=7 attrName=AutoDiscoverPatternEnabled attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (migrated)
  messageId=0x53000452 text=0x53000452
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=90 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x53000452
  eventMessageId=0x4A00003F commentMessageId=0x53000452 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [90] user [1] [0x53000452]
)"},
        {"a file-system subclient has no discovery",
         {},
         [&] { return with(docsItems(), Item::NotesAutoDiscoverPattern, text("*.nsf")); },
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
    // Flag and pattern are separate attributes, so storing the pattern as row 3 leaves the flag's
    // rows alone. Row ids belong to the table and not to a subclient: the archiver's flag becomes
    // row 4 with componentNameId=7. The last case sends the pattern to the file-system subclient
    // docs, id 5, and expects it to be passed over quietly, with an audit that names the agent
    // "Windows File System" and has no instance line.
    expectOutcomes(cases);
}

// Settings of the SharePoint agent, its archiver and Notes with each of
// their writes and then each of their reads refused in turn.
TEST_F(SharePointNotesItemsTest, EachWriteAndReadOfASettingRefused) {
    // The calls run in this order, which gives farm 6, archive 7 and mail 8; the expected text
    // below has these ids in its replies, records and even log lines, such as "cannot find record
    // for id = [7]". Archive and mail therefore have other ids here than in the tests above. They
    // are made before the object that tracks added rows, so that undoing the additions leaves the
    // subclients in place for the next attempt.
    const uint32_t farm = subclientOf(kSharePoint, "farm"), archive = subclientOf(kSharePointArchiver, "archive"),
                   mail = subclientOf(kNotes, "mail");
    // Marks the state to which every attempt returns, so it has to come after the subclients and
    // before the first request. The effect can be read in the expected text: each attempt that
    // stores its setting reports the new property as id=1, however many attempts went before.
    // Without the return to this point the ids would climb and a repeated value would give "rows:
    // none".
    const AddedRows world;
    // Handed to both refusal helpers below, so that one attempt cannot influence the next. The
    // steps cover two kinds of change a request can make: rows it adds, and times it stamps on
    // rows that were there before.
    auto reset = [&] {
        // Comes first so that the updates below touch just the rows that stay. Taking away added
        // rows does not bring back a column that was changed in an older row, which is why the two
        // updates are needed as well.
        world.undo();
        // A nonzero modified time marks a property row as replaced, as the change from 6 to 9
        // versions shows. Setting it back to 0 makes the remaining rows current again for the next
        // attempt. The statement has no condition, which fits here because no replaced row is
        // meant to outlive an attempt.
        sql("UPDATE APP_SubClientProp SET modified = 0");
        // The reply's BackupSetModifiedTime is compared exactly, as the bytes \x00\xF1Se:
        // 0x6553F100 with the low byte first, which is 1700000000. A time left over from an
        // earlier attempt would change that text. The handler also has an answer for an
        // out-of-date view of the backup set, seen at read 26, so a steady time keeps that answer
        // tied to the refused read. Every backup set gets the same time, since there is no
        // condition.
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    // One request with two recorded texts. Unlike the tables above, it holds the finished request
    // and not a function that builds it, because the same request is sent once for each refused
    // step and must be identical every time.
    struct StepCase {
        // Shown in the trace of a failing comparison. The recorded texts begin with "writes 1:" or
        // "reads 1:" in every case, so without this name a failure would not tell which setting it
        // is about.
        const char* what;
        // Built once while the table is set up, which works because the three subclients already
        // exist by then and their ids are known.
        RequestItems request;
        // The outcome when a write of the request is refused, under a heading with the number of
        // that write. The four settings that store a row have one such write each: error 19 from
        // the setter, no reply to the console and no rows left. The request to turn Notes
        // discovery on stores nothing, since discovery counts as on without a row, so it has no
        // write to refuse.
        const char* writes;
        // The outcomes for the refused reads, numbered from 1 in the order they are made. Reads
        // with the same outcome share one heading, placed where the first of them falls, so "reads
        // 3 4 5 6 16 17" does not mean that 7 to 15 were left out. In the log part the name of the
        // refused column is replaced by <read>, while the status text and the alert keep it, as in
        // "access to UMUsers.login is prohibited".
        const char* reads;
    };
    // The reads fall into the same three stretches in every case. Reads 1 to 30 open the edit,
    // then come the setting's own reads, then ten for the commit. The setting's own number one for
    // the version count, two for the SQL client, four for the archiver's owner, none for discovery
    // on and one for the pattern. That makes 41, 42, 44, 40 and 41 reads in all. A read added to
    // the shared opening thus moves the numbers in all five texts, while one added to a single
    // setter moves them in its own text only.
    const StepCase cases[] = {
        {"the number of versions", with(editOf(kSharePoint, farm), Item::NumVersions, word(6)), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setNumVersion, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15951]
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
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumVersion attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B6 text=0x530002B6 (0, 6)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B6 (0, 6)
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=6 sequence=1 text=6
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[78]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B6 (0, 6)]
reads 3 4 5 6 16 17 18 19 20 22 23 24 25:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumVersion attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B6 text=0x530002B6 (0, 6)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B6 (0, 6)
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=6 sequence=1 text=6
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B6 (0, 6)]
reads 7:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumVersion attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B6 text=0x530002B6 (0, 6)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B6 (0, 6)
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=6 sequence=1 text=6
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B6 (0, 6)]
reads 8:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumVersion attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x530002B6 text=0x530002B6 (0, 6)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B6 (0, 6)
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=6 sequence=1 text=6
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B6 (0, 6)]
reads 9:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumVersion attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B6 text=0x530002B6 (0, 6)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B6 (0, 6)
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=6 sequence=1 text=6
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B6 (0, 6)]
reads 10:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumVersion attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B6 text=0x530002B6 (0, 6)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B6 (0, 6)
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=6 sequence=1 text=6
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B6 (0, 6)]
reads 11:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumVersion attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B6 text=0x530002B6 (0, 6)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B6 (0, 6)
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=6 sequence=1 text=6
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B6 (0, 6)]
reads 12:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumVersion attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B6 text=0x530002B6 (0, 6)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B6 (0, 6)
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=6 sequence=1 text=6
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B6 (0, 6)]
reads 13:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumVersion attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B6 text=0x530002B6 (0, 6)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B6 (0, 6)
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=6 sequence=1 text=6
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B6 (0, 6)]
reads 14:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumVersion attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530002B6 text=0x530002B6 (0, 6)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530002B6 (0, 6)
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B6 argumentType=6 sequence=1 text=6
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530002B6 (0, 6)]
reads 15:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 21:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [78] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 27 28:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for msexconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setNumVersion, error [-1]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15951]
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
reads 36:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"the SQL client", with(editOf(kSharePoint, farm), Item::SharePointSqlClient, client(6, "beta")), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setSharepointSqlClientId , error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16077]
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
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SharepointSqlClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x5500042C text=0x5500042C (, beta)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5500042C (, beta)
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1 text=beta
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[78]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x5500042C (, beta)]
reads 3 4 5 6 16 17 18 19 20 22 23 24 25 32:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SharepointSqlClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x5500042C text=0x5500042C (, beta)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5500042C (, beta)
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1 text=beta
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x5500042C (, beta)]
reads 7:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SharepointSqlClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x5500042C text=0x5500042C (, beta)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5500042C (, beta)
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1 text=beta
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x5500042C (, beta)]
reads 8:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SharepointSqlClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x5500042C text=0x5500042C (, beta)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5500042C (, beta)
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1 text=beta
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x5500042C (, beta)]
reads 9:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SharepointSqlClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x5500042C text=0x5500042C (, beta)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5500042C (, beta)
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1 text=beta
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x5500042C (, beta)]
reads 10:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SharepointSqlClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x5500042C text=0x5500042C (, beta)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5500042C (, beta)
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1 text=beta
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x5500042C (, beta)]
reads 11:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SharepointSqlClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x5500042C text=0x5500042C (, beta)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5500042C (, beta)
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1 text=beta
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x5500042C (, beta)]
reads 12:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SharepointSqlClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x5500042C text=0x5500042C (, beta)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5500042C (, beta)
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1 text=beta
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x5500042C (, beta)]
reads 13:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SharepointSqlClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x5500042C text=0x5500042C (, beta)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5500042C (, beta)
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1 text=beta
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x5500042C (, beta)]
reads 14:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SharepointSqlClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x5500042C text=0x5500042C (, beta)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5500042C (, beta)
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042C argumentType=11 sequence=1 text=beta
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x5500042C (, beta)]
reads 15:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 21:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [78] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 27 28:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for msexconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setSharepointSqlClientId , error [-1]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16077]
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
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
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
        {"the archiver's owner",
         with(editOf(kSharePointArchiver, archive), Item::SharePointMigrateOwner, text("keeper")), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setSharePointDMMigrateOwner
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15948]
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
  2013 SubclientEntry: \x07\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=SharePointDMMigrateOwner attrType=1 attrVal=keeper created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002B5 text=0x530002B5 (, keeper)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002B5 (, keeper)
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1 text=keeper
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[89]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x530002B5 (, keeper)]
reads 3 4 5 6 16 17 18 19 20 22 23 24 25:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=SharePointDMMigrateOwner attrType=1 attrVal=keeper created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002B5 text=0x530002B5 (, keeper)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002B5 (, keeper)
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1 text=keeper
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x530002B5 (, keeper)]
reads 7:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=SharePointDMMigrateOwner attrType=1 attrVal=keeper created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002B5 text=0x530002B5 (, keeper)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002B5 (, keeper)
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1 text=keeper
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x530002B5 (, keeper)]
reads 8:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=SharePointDMMigrateOwner attrType=1 attrVal=keeper created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x530002B5 text=0x530002B5 (, keeper)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002B5 (, keeper)
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1 text=keeper
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x530002B5 (, keeper)]
reads 9:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=SharePointDMMigrateOwner attrType=1 attrVal=keeper created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002B5 text=0x530002B5 (, keeper)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002B5 (, keeper)
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1 text=keeper
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x530002B5 (, keeper)]
reads 10:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=SharePointDMMigrateOwner attrType=1 attrVal=keeper created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002B5 text=0x530002B5 (, keeper)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002B5 (, keeper)
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1 text=keeper
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x530002B5 (, keeper)]
reads 11:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=SharePointDMMigrateOwner attrType=1 attrVal=keeper created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002B5 text=0x530002B5 (, keeper)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002B5 (, keeper)
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1 text=keeper
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x530002B5 (, keeper)]
reads 12:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=SharePointDMMigrateOwner attrType=1 attrVal=keeper created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002B5 text=0x530002B5 (, keeper)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002B5 (, keeper)
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1 text=keeper
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x530002B5 (, keeper)]
reads 13:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=SharePointDMMigrateOwner attrType=1 attrVal=keeper created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002B5 text=0x530002B5 (, keeper)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002B5 (, keeper)
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1 text=keeper
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x530002B5 (, keeper)]
reads 14:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=SharePointDMMigrateOwner attrType=1 attrVal=keeper created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (archive)
  messageId=0x530002B5 text=0x530002B5 (, keeper)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530002B5 (, keeper)
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B5 argumentType=11 sequence=1 text=keeper
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x530002B5 (, keeper)]
reads 15:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 21:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [89] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 27 28:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for spdmconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [23] returned from getSharePointDMMigrateOwner
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15948]
reads 32:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from getSharePointDMMigrateOwner
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15948]
reads 33:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [23] returned from setSharePointDMMigrateOwner
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15948]
reads 34:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setSharePointDMMigrateOwner
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15948]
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
reads 36 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [7] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 44:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"Notes discovery on", with(editOf(kNotes, mail), Item::NotesAutoDiscoverEnabled, word(1)), R"()",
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
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[59]
reads 3 4 5 6 16 17 18 19 20 22 23 24 25:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
reads 7:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 8:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
reads 9:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
reads 10:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
reads 11:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
reads 12:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
reads 13:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (mail)
reads 14:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (mail)
reads 15:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 21:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [59] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 27 28:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for lnconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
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
error IsSubClientCoverdBySchedule: cannot find record for id = [8] in application table, error[access to <read> is prohibited]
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
)"},
        {"Notes discovery's pattern", with(editOf(kNotes, mail), Item::NotesAutoDiscoverPattern, text("mail/*.nsf")),
         R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setAutoDiscoverPattern
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[2157]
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
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=AutoDiscoverPattern attrType=1 attrVal=mail/*.nsf created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000453 text=0x53000453
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x53000453
  eventMessageId=0x4A00003F commentMessageId=0x53000453 argumentType=14 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[59]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [59] user [1] [0x53000453]
reads 3 4 5 6 16 17 18 19 20 22 23 24 25:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=AutoDiscoverPattern attrType=1 attrVal=mail/*.nsf created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000453 text=0x53000453
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x53000453
  eventMessageId=0x4A00003F commentMessageId=0x53000453 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [59] user [1] [0x53000453]
reads 7:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=AutoDiscoverPattern attrType=1 attrVal=mail/*.nsf created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000453 text=0x53000453
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x53000453
  eventMessageId=0x4A00003F commentMessageId=0x53000453 argumentType=14 sequence=1
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [59] user [1] [0x53000453]
reads 8:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=AutoDiscoverPattern attrType=1 attrVal=mail/*.nsf created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000453 text=0x53000453
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x53000453
  eventMessageId=0x4A00003F commentMessageId=0x53000453 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [59] user [1] [0x53000453]
reads 9:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=AutoDiscoverPattern attrType=1 attrVal=mail/*.nsf created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000453 text=0x53000453
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x53000453
  eventMessageId=0x4A00003F commentMessageId=0x53000453 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [59] user [1] [0x53000453]
reads 10:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=AutoDiscoverPattern attrType=1 attrVal=mail/*.nsf created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000453 text=0x53000453
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x53000453
  eventMessageId=0x4A00003F commentMessageId=0x53000453 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [59] user [1] [0x53000453]
reads 11:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=AutoDiscoverPattern attrType=1 attrVal=mail/*.nsf created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000453 text=0x53000453
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x53000453
  eventMessageId=0x4A00003F commentMessageId=0x53000453 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [59] user [1] [0x53000453]
reads 12:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=AutoDiscoverPattern attrType=1 attrVal=mail/*.nsf created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000453 text=0x53000453
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x53000453
  eventMessageId=0x4A00003F commentMessageId=0x53000453 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [59] user [1] [0x53000453]
reads 13:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=AutoDiscoverPattern attrType=1 attrVal=mail/*.nsf created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000453 text=0x53000453
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x53000453
  eventMessageId=0x4A00003F commentMessageId=0x53000453 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [59] user [1] [0x53000453]
reads 14:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=8 attrName=AutoDiscoverPattern attrType=1 attrVal=mail/*.nsf created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 59)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000453 text=0x53000453
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x53000453
  eventMessageId=0x4A00003F commentMessageId=0x53000453 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [59] user [1] [0x53000453]
reads 15:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 21:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=59 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [59] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 27 28:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for lnconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setAutoDiscoverPattern
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[2157]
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
reads 36:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [8] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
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
    // These cases do not build on one another, in contrast to the tables above: the data is put
    // back around the attempts, so cases can be added, removed or reordered. What does matter is
    // which subclient a case edits, because its id is in the recorded text.
    for (const StepCase& c : cases) {
        // Lives until the end of this pass of the loop and so covers both comparisons. A failure
        // then shows the setting's name next to the long difference between the two texts.
        SCOPED_TRACE(c.what);
        // Sends the same request anew on each call, since a refusal helper needs one full run for
        // every step it refuses. The sender and the session are fixed and recur in the expected
        // text: user 1 in the audit and browser session 7 in the log. The session has to be open,
        // because the handler reads it three times, at the start, at the create step and at the
        // commit, and a failed read there is treated as a closed session.
        auto send = [&] { return console.send("onMsgGUIDataClient", c.request, kAdmin, kOpenSession); };
        // Shows that a refused write leaves nothing half done: the log ends with "All changes
        // rolled back" and the number of the item being handled, 15951 for the version count and
        // 2157 for the Notes pattern, and neither rows nor records remain. This is an EXPECT and
        // not an ASSERT, so the reads of the same case and the remaining cases are still checked
        // when it fails.
        EXPECT_EQ(outcomesWithEachWriteRefused(send, reset), c.writes);
        // Pins down which reads the request can do without. Reads 8 to 14 only cost a name or a
        // line in the audit, such as an empty client name at read 9, and the setting is still
        // stored. Read 2 and read 7 add a log line and go no further. From the create step on, a
        // refused read mostly ends the request with result 1 and no rows. Read 21, the rights
        // check, also ends it but still raises an alert, with condition 12 in place of 7. A
        // handler change that moves a read between these groups has to be reflected in the
        // recorded text.
        EXPECT_EQ(outcomesWithEachReadRefused(send, reset), c.reads);
    }
}

}  // namespace share_point_notes_items_test
