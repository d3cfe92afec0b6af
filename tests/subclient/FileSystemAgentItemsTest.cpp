/*
 * Sends subclient edit requests through the item handling and compares everything each one leaves
 * behind with literal text: the answer and reply items, the property rows removed and added, the
 * audit and alert records, and the log. Each test fills a table of cases, in which a lambda builds
 * the request for one setting, and hands the whole table to the inherited expectOutcomes. The
 * cases of one table share stored state, so a later case sees the rows of the earlier ones, and
 * its expected row ids and old values depend on their order. One table edits the docs subclient of
 * the Windows file-system agent, the other a subclient of agent type 13.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace file_system_agent_items_test {

// Adds one request builder to the inherited fixture, for settings whose value has to travel
// sealed; the console, the docs request and the comparison come from the base. GoogleTest
// constructs a new fixture object for each TEST_F, and the expected row ids start again at 1 in
// the second test, so the two tables do not build on each other. A setting one test needs must be
// stored by that test, either in an earlier case or in a case's set-up step.
class FileSystemAgentItemsTest : public ItemOutcomeFixture {
protected:
    // Builds an edit of docs that carries one sealed value. Pass the result of console.seal, not
    // plain text: the case that expects decryption to fail puts its unsealed text in through with
    // instead. The two settings sent this way are stored differently. The user name is opened and
    // its row shows DOMAIN\\ocs, while the password row shows only <sealed#1>, and its audit
    // message carries no value. The C++ literal "DOMAIN\\ocs" holds one backslash; the expected
    // text is a raw string and shows two, because the outcome rendering doubles each backslash.
    RequestItems sealedOnDocs(ItemId item, const std::string& sealed) {
        // Every call begins with its own docs request, so no item is carried over from an earlier
        // case; only what was stored persists. The reply names the same subclient in each
        // successful case, as a four-byte little-endian id followed by a NUL-terminated name. For
        // instance, \x1F\x00\x00\x00weekly\x00 is backup set 31, which the alert prints as
        // backupsetId=31, and \x05\x00\x00\x00docs\x00 is subclient 5. The time reads the same
        // way: \x00\xF1Se is the bytes 00 F1 53 65, or 0x6553F100, which is 1700000000.
        RequestItems items = docsItems();
        // Extends items in place, as the ignored result shows, and comes before the commit item so
        // that the setting is already in the request when the commit follows. A case that repeats
        // a value calls console.seal afresh on the same plain text. Its expected outcome has no
        // row change, so whatever decides that the password is unchanged must treat the two
        // sealings of "ocs-secret" as equal.
        console.addSealed(items, item, sealed);
        // The commit item goes last, behind the setting it is to apply. What u32 returns becomes
        // the function's result, so another item needed in the request has to be added above this
        // line.
        return items.u32(itemId(Item::SubclientCommit), 0);
    }
};

// The Windows file-system agent's own settings: the OCS account and flag,
// the filer's FPolicy clients and Celera values, each written and recorded
// when it differs from what is stored.
TEST_F(FileSystemAgentItemsTest, WindowsFileSystemSettings) {
    // Each case holds a name, an optional set-up step, the request builder and the expected text.
    // Set-up runs after the earlier cases and before the rows are first read: the UnixMtimeFlag
    // row it stores takes id 12 and shows up as a removed line. The value 0x2 then drives two rows
    // from one item, UnixMtimeFlag going from 1 to 0 and UnixCtimeFlag being added as 1, with two
    // messages under sequence 1 and 2 of a single alert. A value that cannot be decrypted gives
    // result 1, no reply, no rows and no records, just two log lines.
    const Case cases[] = {
        {"OCS flag", {}, [&] { return with(docsItems(), Item::OcsOption, word(1)); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=OCSEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000295 text=0x53000295
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000295 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000295 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000295 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000295 (0)]
)"},
        {"OCS user name",
         {},
         [&] { return sealedOnDocs(Item::OcsUserCredential, console.seal("DOMAIN\\ocs")); },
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
+ APP_SubClientProp id=2 componentNameId=5 attrName=OCSUserName attrType=1 attrVal=DOMAIN\\ocs created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000297 text=0x53000297 (, DOMAIN\\ocs)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000297 (, DOMAIN\\ocs)
  eventMessageId=0x4A00003F commentMessageId=0x53000297 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000297 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000297 argumentType=11 sequence=1 text=DOMAIN\\ocs
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000297 (, DOMAIN\\ocs)]
)"},
        {"OCS password",
         {},
         [&] { return sealedOnDocs(Item::OcsUserPassword, console.seal("ocs-secret")); },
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
+ APP_SubClientProp id=3 componentNameId=5 attrName=OCSPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000298 text=0x53000298
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000298 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000298 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000298 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000298 (0)]
)"},
        {"the same OCS password again",
         {},
         [&] { return sealedOnDocs(Item::OcsUserPassword, console.seal("ocs-secret")); },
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
        {"an OCS password that does not open fails the edit",
         {},
         [&] { return with(docsItems(), Item::OcsUserPassword, text("not sealed")); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: failed to decrypt password
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9315]
)"},
        {"FPolicy secondary client",
         {},
         [&] { return with(docsItems(), Item::FPolicySecondaryClient, word(5)); },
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
+ APP_SubClientProp id=4 componentNameId=5 attrName=FPolicySecondaryClientId attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000418 text=0x53000418 (alpha)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000418 (alpha)
  eventMessageId=0x4A00003F commentMessageId=0x53000418 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000418 argumentType=11 sequence=1 text=alpha
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000418 (alpha)]
)"},
        {"Celera HTTP port",
         {},
         [&] { return with(docsItems(), Item::NasHttpPort, word(8080)); },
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
+ APP_SubClientProp id=5 componentNameId=5 attrName=CeleraNasHTTPport attrType=7 attrVal=8080 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000419 text=0x53000419 (8080)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000419 (8080)
  eventMessageId=0x4A00003F commentMessageId=0x53000419 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000419 argumentType=8 sequence=1 text=8080
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000419 (8080)]
)"},
        {"the same port again",
         {},
         [&] { return with(docsItems(), Item::NasHttpPort, word(8080)); },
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
        {"Celera CIFS path",
         {},
         [&] { return with(docsItems(), Item::CifsPath, text("\\\\filer\\c$")); },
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
+ APP_SubClientProp id=6 componentNameId=5 attrName=CeleraCIFSpath attrType=1 attrVal=\\\\filer\\c$ created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300041A text=0x5300041A (\\\\filer\\c$)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300041A (\\\\filer\\c$)
  eventMessageId=0x4A00003F commentMessageId=0x5300041A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300041A argumentType=11 sequence=1 text=\\\\filer\\c$
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300041A (\\\\filer\\c$)]
)"},
        {"read buffer size",
         {},
         [&] { return with(docsItems(), Item::ReadBufferSize, word(512)); },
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
+ APP_SubClientProp id=7 componentNameId=5 attrName=ReadBufferSizeInKiloBytes attrType=7 attrVal=512 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"global filer for UNC paths",
         {},
         [&] { return with(docsItems(), Item::UseGlobalFilerForUnc, word(1)); },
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
+ APP_SubClientProp id=8 componentNameId=5 attrName=UseGlobalFilerForUNC attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000338 text=0x55000338 (Unknown Filer)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x55000338 (Unknown Filer)
  eventMessageId=0x4A00003F commentMessageId=0x55000338 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000338 argumentType=11 sequence=1 text=Unknown Filer
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x55000338 (Unknown Filer)]
)"},
        {"turbo NAS proxy client",
         {},
         [&] { return with(docsItems(), Item::TurboNasProxyClient, word(6)); },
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
+ APP_SubClientProp id=9 componentNameId=5 attrName=TurboNASProxyClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000347 text=0x55000347 (beta)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x55000347 (beta)
  eventMessageId=0x4A00003F commentMessageId=0x55000347 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000347 argumentType=11 sequence=1 text=beta
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x55000347 (beta)]
)"},
        {"another turbo NAS proxy client",
         {},
         [&] { return with(docsItems(), Item::TurboNasProxyClient, word(5)); },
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
- APP_SubClientProp id=9 componentNameId=5 attrName=TurboNASProxyClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=5 attrName=TurboNASProxyClientId attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=5 attrName=TurboNASProxyClientId attrType=7 attrVal=6 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000348 text=0x55000348 (beta, alpha)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x55000348 (beta, alpha)
  eventMessageId=0x4A00003F commentMessageId=0x55000348 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000348 argumentType=11 sequence=1 text=beta
  eventMessageId=0x4A00003F commentMessageId=0x55000348 argumentType=11 sequence=1 text=alpha
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x55000348 (beta, alpha)]
)"},
        {"global filer cleared",
         {},
         [&] { return with(docsItems(), Item::UseGlobalFilerForUnc, word(0)); },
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
- APP_SubClientProp id=8 componentNameId=5 attrName=UseGlobalFilerForUNC attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=5 attrName=UseGlobalFilerForUNC attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=5 attrName=UseGlobalFilerForUNC attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000339 text=0x55000339 (Unknown Filer)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x55000339 (Unknown Filer)
  eventMessageId=0x4A00003F commentMessageId=0x55000339 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000339 argumentType=11 sequence=1 text=Unknown Filer
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x55000339 (Unknown Filer)]
)"},
        {"Unix time flags", [&] { store(docs, "UnixMtimeFlag", "1"); },
         [&] { return with(docsItems(), Item::UnixTimeFlags, word64(0x2)); }, R"(answer: legacy, result 0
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
- APP_SubClientProp id=12 componentNameId=5 attrName=UnixMtimeFlag attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=5 attrName=UnixMtimeFlag attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=13 componentNameId=5 attrName=UnixMtimeFlag attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=5 attrName=UnixCtimeFlag attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530003E5 text=0x530003E5
  messageId=0x530003EF text=0x530003EF
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530003E5 (0)\n0x530003EF (0)
  eventMessageId=0x4A00003F commentMessageId=0x530003E5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003E5 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003EF argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530003EF argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530003E5 (0); 0x530003EF (0)]
)"},
        {"generate verification data",
         {},
         [&] { return with(docsItems(), Item::GenerateDataVerification, word(1)); },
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
+ APP_SubClientProp id=15 componentNameId=5 attrName=FlrGenerateDataVerification attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530003E9 text=0x530003E9
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530003E9 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530003E9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003E9 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530003E9 (0)]
)"},
        {"the same FPolicy secondary client again",
         {},
         [&] { return with(docsItems(), Item::FPolicySecondaryClient, word(5)); },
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
        {"the same Celera HTTP port again",
         {},
         [&] { return with(docsItems(), Item::NasHttpPort, word(8080)); },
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
        {"the same Celera CIFS path again",
         {},
         [&] { return with(docsItems(), Item::CifsPath, text("\\\\filer\\c$")); },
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
        {"the same OCS user again",
         {},
         [&] { return sealedOnDocs(Item::OcsUserCredential, console.seal("DOMAIN\\ocs")); },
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
        {"another OCS user",
         {},
         [&] { return sealedOnDocs(Item::OcsUserCredential, console.seal("DOMAIN\\other")); },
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
- APP_SubClientProp id=2 componentNameId=5 attrName=OCSUserName attrType=1 attrVal=DOMAIN\\ocs created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=5 attrName=OCSUserName attrType=1 attrVal=DOMAIN\\other created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=OCSUserName attrType=1 attrVal=DOMAIN\\ocs created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000297 text=0x53000297 (DOMAIN\\ocs, DOMAIN\\other)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000297 (DOMAIN\\ocs, DOMAIN\\other)
  eventMessageId=0x4A00003F commentMessageId=0x53000297 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000297 argumentType=11 sequence=1 text=DOMAIN\\ocs
  eventMessageId=0x4A00003F commentMessageId=0x53000297 argumentType=11 sequence=1 text=DOMAIN\\other
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000297 (DOMAIN\\ocs, DOMAIN\\other)]
)"},
    };
    // Keep the order of the cases, since the ids run from 1 to 16 across the table and a case
    // inserted midway shifts those after it. A changed value is never overwritten. When the proxy
    // client goes from 6 to 5, row 9 keeps 6 and gains a modified time, and row 10 is added with
    // 5; the old row is therefore printed once with - and once with +. Added lines are in text
    // order, which puts id=10 before id=9. The repeats near the end come after edits of other
    // settings and still expect no rows, so those edits must leave the earlier values alone.
    expectOutcomes(cases);
}

// The NAS agent's access-time collection, on its own subclient.
TEST_F(FileSystemAgentItemsTest, NasSettings) {
    // Creates the subclient the whole table edits, and has to run before the lambdas, which
    // capture nas by reference and read it when a case is run. The expected texts have its id
    // written in as 6, one above the 5 of docs: \x06\x00\x00\x00filer\x00 in the reply,
    // componentNameId=6 in the rows and entityId=6 in the audit. Creating another subclient before
    // this line could change that id and with it each of those texts.
    const uint32_t nas = subclientOf(13, "filer");
    // Turning the option on adds row 1 with value 1. Sending 1 again changes nothing, and sending
    // 0 closes row 1 and adds row 2 with value 0, so switching off is stored as a value and not as
    // a missing row. On and off have separate messages, 0x5300053B and 0x5300053C, and neither has
    // an argument, so the alert lists just one event line where the Windows settings list at least
    // two. The agent is printed as "type 13" in the audit, where the other table has a name. The
    // status line in each reply ends in a space that trimming would remove.
    const Case cases[] = {
        {"access-time collection on",
         {},
         [&] { return with(editOf(13, nas), Item::SrmDataCollectionOptions, word(1)); },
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=SRMDataCollectionOptions attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
  messageId=0x5300053B text=0x5300053B
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300053B
  eventMessageId=0x4A00003F commentMessageId=0x5300053B argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x5300053B]
)"},
        {"the same options again",
         {},
         [&] { return with(editOf(13, nas), Item::SrmDataCollectionOptions, word(1)); },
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
        {"access-time collection off",
         {},
         [&] { return with(editOf(13, nas), Item::SrmDataCollectionOptions, word(0)); },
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
- APP_SubClientProp id=1 componentNameId=6 attrName=SRMDataCollectionOptions attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=SRMDataCollectionOptions attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=SRMDataCollectionOptions attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (filer)
  messageId=0x5300053C text=0x5300053C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300053C
  eventMessageId=0x4A00003F commentMessageId=0x5300053C argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x5300053C]
)"},
        {"the Celera port is the Windows agent's alone",
         {},
         [&] { return with(editOf(13, nas), Item::NasHttpPort, word(8080)); },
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
    // The last case sends the port item that the Windows table stores as CeleraNasHTTPport. For
    // agent type 13 the item is passed over and not refused: the answer is still result 0 with a
    // full reply, but no row is written. As with a repeated value, the audit entry is recorded
    // with its four lines naming client, agent, backup set and subclient, and there is no setting
    // message, alert or log line. An audit entry alone therefore does not show that an edit
    // changed anything; the rows do.
    expectOutcomes(cases);
}

}  // namespace file_system_agent_items_test
