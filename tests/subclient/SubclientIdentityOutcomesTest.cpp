// The rename, default flag, backup level, extra text and content items of a
// stored subclient, each request's whole outcome compared: the subclient
// named by its names or its number, on agents of each resolution.

#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientAgents.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace subclient_identity_outcomes_test {

// These numbers also stand as plain text in the expected outcomes, as appTypeId=53, agent [53] and
// "(type 53)", so a change here has to be made there too. An audit of these two types names the
// agent by its number and adds a line for the instance, 0x550000CF (DefaultInstanceName). The
// file-system cases, whose appTypeId is 33, print "Windows File System" and have no instance line.
constexpr uint32_t kExchange = 53, kSharePointArchiver = 89;

// Each test builds the items of an edit, sends them, and compares one text with everything that
// came of it: the answer, the reply, the rows taken away (-) and added (+), the audit and alert
// records, and the log. A part where nothing happened reads "no reply", "rows: none" or "records:
// none", while an empty log leaves out its heading. The helpers here name a subclient by text, and
// editOf names it by number. The difference shows in the records, where a rename by names has no
// entityId and its alert reads Alert [0].
class SubclientIdentityOutcomesTest : public ItemOutcomeFixture {
protected:
    // Builds the value of a rename item: four zero bytes, the name, and a closing zero byte.
    // "post" becomes 4 + 4 + 1 = 9 bytes, laid out like the SubclientEntry of a reply, which holds
    // the number, the name and a zero byte. The number stays zero here even when the request names
    // the subclient by number. The last byte has to be added as a char, because a "\0" literal
    // would add nothing to the string.
    static std::string renameValue(const std::string& name) { return std::string(4, '\0') + name + '\0'; }
    // The items that name a subclient of `appType` in "weekly" by its name.
    static RequestItems byName(uint32_t appType, const char* subclient) {
        // The subclient's number is left out, so the request has to find the subclient by its
        // place and its name. When there is none of that name, the log of the backup level case
        // lists what was searched for: client=5 appType=53 instance=1 backupSet=31
        // subClient=nowhere.
        RequestItems items = agentItems(3, appType, KZ_DEFAULT_INSTANCE_ID);
        // The backup set goes by its number, 31 in the expected rows and \x1F in the replies. A
        // request that leaves it out fails, as the last case of the first table shows.
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), weeklyTime())
            .text(itemId(Item::SubclientName), subclient);
        return items;
    }
    // The same by the names of its instance and backup set too.
    static RequestItems byNames(uint32_t appType, const char* subclient) {
        // The base is the same as in byName, with agent and instance given by number. The names
        // added below stand beside those numbers and do not replace them.
        RequestItems items = agentItems(3, appType, KZ_DEFAULT_INSTANCE_ID);
        // The names have to be those of the stored instance and backup set, since the expected
        // replies repeat them as DefaultInstanceName and weekly. A case that gives the backup set
        // another name, as the archiving class does, cannot be followed by one that uses this
        // helper unless the name is put back first.
        items.text(itemId(Item::SubclientInstanceName), KZ_DEFAULT_INSTANCE_NAME)
            .u32(itemId(Item::SubclientBackupSet), kWeekly)
            .text(itemId(Item::SubclientBackupSetName), "weekly")
            .u32(itemId(Item::BackupSetModifiedTime), weeklyTime())
            .text(itemId(Item::SubclientName), subclient);
        return items;
    }
};

// The cases run against one catalogue and build on each other. The file-system subclient starts as
// docs and is papers after the first case; the Exchange one goes from mail to post to letters, and
// later cases ask for it as letters. A case that is moved, dropped or put in between can therefore
// break the ones after it, through a name that no longer fits or a number that has shifted.
TEST_F(SubclientIdentityOutcomesTest, TheItemsOnAStoredSubclient) {
    // Both stay 0 until the setup of a case stores the number of the subclient it made. The
    // lambdas take them by reference, so a request built after that setup sees the real number.
    // The rename by number has an empty setup of its own and relies on the mail that the case
    // before it filled in; with a capture by value it would ask for subclient 0.
    uint32_t mail = 0, notes = 0;
    // Each case holds a title, a setup that may be empty, the request and the expected text. The
    // raw strings keep escapes as typed, so \x05 is four characters of the report and not one
    // byte. Numbers in the entries have their low byte first: \x00\xF1Se is 0x6553F100, which is
    // 1700000000. The line "status code 1 request 0x29: " ends in a space that belongs to the
    // expected text, so an editor that trims line ends breaks the comparison. Result 0 alone does
    // not mean that something was stored: the backup level cases with result 0 have "rows: none"
    // and an error in the log.
    const Case cases[] = {
        {"a file-system rename by the backup set's name",
         {},
         [&] { return with(byNames(kFileSystem, "docs"), Item::SubclientNewName, renameValue("papers")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00papers\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=papers subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000115 userId=1 entityType=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000261 text=0x53000261 (docs, papers)
alert comments=0x53000261 (docs, papers)
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=docs
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=papers
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [0] [0x53000261 (docs, papers)]
)"},
        {"an Exchange rename by the instance's name",
         [&] {
             // This setup also serves the cases further down that ask for an Exchange subclient,
             // since their own setups are empty.
             seedAgent(5, kExchange);
             // The file-system subclient has number 5 and this one gets 6, which the expected
             // texts spell out as \x06, id=6 and End (6). A subclient made earlier in the table
             // would shift that number, and with it the 7 of the SharePoint case.
             mail = subclientOf(kExchange, "mail");
         },
         [&] { return with(byNames(kExchange, "mail"), Item::SubclientNewName, renameValue("post")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00post\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=53 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=mail subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=53 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=post subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000115 userId=1 entityType=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 53)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000261 text=0x53000261 (mail, post)
alert comments=0x53000261 (mail, post)
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=mail
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=post
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [0] [0x53000261 (mail, post)]
)"},
        {"an Exchange rename by its number",
         {},
         [&] { return with(editOf(kExchange, mail), Item::SubclientNewName, renameValue("letters")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00letters\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=53 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=post subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=53 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=letters subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 53)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (post)
  messageId=0x53000261 text=0x53000261 (post, letters)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000261 (post, letters)
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=post
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=letters
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000261 (post, letters)]
)"},
        {"a rename of a subclient that is not there",
         {},
         [&] { return with(byName(kExchange, "nowhere"), Item::SubclientNewName, renameValue("post")); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to get ApplicationId [0] for SUB_CLIENT_CHANGE_NAME_SET_ITEM
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8527]
)"},
        {"only the default subclient takes the name default back",
         {},
         [&] { return with(byName(kFileSystem, "papers"), Item::SubclientNewName, renameValue("default")); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Set Sub Client Name Failed [-1] - only the subclient flagged as default can have its name changed back to 'default' 
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8527]
)"},
        {"the instance's extra text is kept, not stored",
         {},
         [&] { return with(docsItems(), Item::InstanceExtraText, text("extra")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00papers\x00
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
  messageId=0x550000D3 text=0x550000D3 (papers)
)"},
        {"a content entry has no place in an edit",
         {},
         [&] { return with(docsItems(), Item::AgentContentEntry, text("C:\\data")); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Received invalid item from GUI (SUB_CLIENT_CONTENT_ITEM) during subclient creation/update.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8539]
)"},
        {"the default flag set by name lacks the subclient's number",
         {},
         [&] { return with(byName(kFileSystem, "papers"), Item::DefaultBackupSet, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00papers\x00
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
  messageId=0x550000D3 text=0x550000D3 (papers)
log:
error EvSubClient::onMsgGUIDataSubClient: Not enough information to access default item (incorrect calling sequence).
)"},
        {"the default flag of a subclient that is not there",
         {},
         [&] { return with(editOf(kFileSystem, 999), Item::DefaultBackupSet, word(1)); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"the default flag of a SharePoint archiver subclient named by both",
         [&] {
             // The agent is added as late as this case, so the cases above run without it.
             seedAgent(5, kSharePointArchiver);
             // This becomes subclient 7, as the cases in between add none. The request turns its
             // subclientStatus from 0 to 8 and stores a Hidden property of 1. That property is the
             // first row of APP_SubClientProp, hence id=1 in the expected text, and an earlier
             // case that stored a subclient property would change it.
             notes = subclientOf(kSharePointArchiver, "portal");
         },
         [&] {
             // The default flag needs the number as well as the name. With the name alone, as in
             // the case titled "the default flag set by name lacks the subclient's number", the
             // answer is still result 0, but no row changes and the log speaks of an incorrect
             // calling sequence.
             RequestItems items = editOf(kSharePointArchiver, notes);
             // The name has to be the stored one, because the reply repeats it in its
             // SubclientEntry and the audit prints it as 0x550000D3 (portal).
             items.text(itemId(Item::SubclientName), "portal");
             // The flag is the last thing the request asks for, after number and name are both
             // given. Its audit repeats the five lines that place the subclient, from alpha to
             // portal, before the line of the change itself, 0x53000263. That repetition is
             // expected here and in the flag cases of the later test.
             return with(items, Item::DefaultBackupSet, word(1));
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00portal\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=7 clientId=5 appTypeId=89 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=portal subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=89 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=portal subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=7 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (portal)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 89)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (portal)
  messageId=0x53000263 text=0x53000263
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=89 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x53000263 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000263 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000263 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [89] user [1] [0x53000263 (0)]
)"},
        {"a backup level by the subclient's name",
         {},
         [&] { return with(byName(kExchange, "letters"), Item::ExchangeBackupLevel, word(2)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00letters\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 53)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (letters)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to get backup level for jOV [53]
)"},
        {"the same backup level again",
         {},
         [&] { return with(byName(kExchange, "letters"), Item::AgentBackupLevel, word(2)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00letters\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 53)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (letters)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to get backup level for jOV [53]
)"},
        {"a backup level of a subclient that is not there, by name",
         {},
         [&] { return with(byName(kExchange, "nowhere"), Item::AgentBackupLevel, word(2)); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to get ApplicationId; halvorn=2 client=5 appType=53 instance=1 backupSet=31 subClient=nowhere.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8535]
)"},
        {"a backup level of a subclient that is not there, by number",
         {},
         [&] { return with(editOf(kExchange, 999), Item::AgentBackupLevel, word(2)); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"a backup level of an agent that keeps none",
         {},
         [&] { return with(docsItems(), Item::AgentBackupLevel, word(2)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00papers\x00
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
  messageId=0x550000D3 text=0x550000D3 (papers)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to get backup level for jOV [33]
)"},
        {"a backup level before the backup set is named",
         {},
         [&] {
             // The items are put together by hand because both helpers of this class add the
             // backup set, which this case has to leave out.
             RequestItems items = agentItems(3, kExchange, KZ_DEFAULT_INSTANCE_ID);
             // The stored name is used, so the missing backup set is the one thing wrong with the
             // request. A name that is not there would mix two reasons for the failure.
             items.text(itemId(Item::SubclientName), "letters");
             // The level item logs "No backup set specified", but the request goes on and fails at
             // the commit, so the last item is 4014 and the reply is a status code 0 with a
             // message. The other failing cases of this table stop at an item before the commit,
             // such as 8535 for a level of an unknown subclient, and get no reply at all.
             return with(items, Item::AgentBackupLevel, word(2));
         },
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: No backup set specified (BACKUP_LEVEL_SET_ITEM).
error EvSubClient::EvSubClientCommit: No backup set id or name specified (SUB_CLIENT_COMMIT_ITEM).
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
    };
    // A new case is easiest to add at the end of the table, where it shifts no number and no name
    // that another case relies on. By then the subclients are papers (5), letters (6) and portal
    // (7), and portal has status 8 and its Hidden property.
    expectOutcomes(cases);
}

// Each read of a rename by the backup set's name refused in turn: the edit
// fails and keeps nothing, or, where the read only looks for what is not
// there, renames the subclient as the whole run does.
TEST_F(SubclientIdentityOutcomesTest, ARenameWithEachReadRefused) {
    // The items are built once and sent unchanged in every run, so a difference between two
    // outcomes comes from the refused read and not from the request. They look for the subclient
    // as docs, which means that every run needs a subclient of that name to start from.
    const RequestItems items = with(byNames(kFileSystem, "docs"), Item::SubclientNewName, renameValue("papers"));
    // This is made before the first request is sent, and its undo is part of what puts the
    // catalogue back between the runs.
    const AddedRows world;
    // Runs with the same outcome share one heading, so "reads 5 6 7 8 11" is one text for five
    // runs, and the groups stand in the order of their first read. The rename makes 26 reads. With
    // one of 2 to 12 refused it still succeeds, at most with an extra log line or a gap in the
    // audit: read 9 empties the client's name, 10 the agent's, and 12 drops the backup set's line.
    // Read 1 and reads 13 to 26 make it fail with no row changed. Code that adds, drops or
    // reorders a read shifts these numbers.
    EXPECT_EQ(
        outcomesWithEachReadRefused([&] { return console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession); },
                                    [&] {
                                        // The undo comes first, and the two updates after it set
                                        // back values in rows that existed before the request. The
                                        // log in the expected text says <read> in place of the
                                        // refused column, while the reply and the alert of read 14
                                        // still name UMUsers.login. A change of the column read
                                        // there therefore shows up in the comparison.
                                        world.undo();
                                        // The row is found by its number because after a
                                        // successful run its name is papers. Without this line,
                                        // the run after read 2 would look for docs in vain and
                                        // report "Failed to get ApplicationId [0]", the outcome of
                                        // a subclient that is not there, whatever read was
                                        // refused.
                                        sql("UPDATE APP_Application SET subclientName = 'docs' WHERE id = ?1", {docs});
                                        // The statement has no WHERE and sets the time of every
                                        // backup set. The successful outcomes each expect
                                        // 1700000000 as BackupSetModifiedTime, so every run has to
                                        // start from the same time.
                                        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
                                    }),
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
  2013 SubclientEntry: \x05\x00\x00\x00papers\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=papers subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000115 userId=1 entityType=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000261 text=0x53000261 (docs, papers)
alert comments=0x53000261 (docs, papers)
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=docs
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=papers
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [0] [0x53000261 (docs, papers)]
reads 5 6 7 8 11:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00papers\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=papers subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000115 userId=1 entityType=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000261 text=0x53000261 (docs, papers)
alert comments=0x53000261 (docs, papers)
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=docs
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=papers
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [0] [0x53000261 (docs, papers)]
reads 9:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00papers\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=papers subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000115 userId=1 entityType=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000261 text=0x53000261 (docs, papers)
alert comments=0x53000261 (docs, papers)
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=docs
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=papers
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [0] [0x53000261 (docs, papers)]
reads 10:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00papers\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=papers subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000115 userId=1 entityType=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000261 text=0x53000261 (docs, papers)
alert comments=0x53000261 (docs, papers)
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=docs
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=papers
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [0] [0x53000261 (docs, papers)]
reads 12:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00papers\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=papers subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000115 userId=1 entityType=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000261 text=0x53000261 (docs, papers)
alert comments=0x53000261 (docs, papers)
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=docs
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=papers
log:
error EvAlertEx: Alert [0] condition [0] client [0] agent [0] user [0] [0x53000261 (docs, papers)]
reads 13:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to get ApplicationId [0] for SUB_CLIENT_CHANGE_NAME_SET_ITEM
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8527]
reads 14:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert condition=12 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [0] condition [12] client [0] agent [0] user [0] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to get ApplicationId [0] for SUB_CLIENT_CHANGE_NAME_SET_ITEM
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8527]
reads 15 16:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to getSubclientPolicyId, error [524289]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 17:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 18 20:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 19:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 21:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 22:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 23:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 24:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 25:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 26:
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

// The default flag of a subclient named by both its name and number: a DB2
// partitioned one streams each partition of its instance once; a Notes data
// migrator one on a client below release 13 is hidden, at 13 it is not.
TEST_F(SubclientIdentityOutcomesTest, TheDefaultFlagOfADb2PartitionedOrNotesMigratorSubclient) {
    // The expected texts hold these numbers too, as appTypeId=103 and "(type 103)", and as
    // appTypeId=90 and "(type 90)".
    constexpr uint32_t kDb2Partitioned = 103, kNotesMigrator = 90;
    // Builds the request that all three cases share, so they differ in agent type, subclient and
    // stored state alone. The number is passed by value, which is why the helper is called inside
    // the request lambdas: called while the table is being built, it would get the 0 from before
    // the setups.
    auto byBoth = [&](uint32_t type, uint32_t subclient, const char* name) {
        RequestItems items = editOf(type, subclient);
        // Number and name go together because the flag takes effect with both. The name passed in
        // has to be the one the case gave to subclientOf.
        items.text(itemId(Item::SubclientName), name);
        // The value 1 sets the flag, which shows in all three cases as subclientStatus going from
        // 0 to 8. What differs is the property stored with it: partition streams, Hidden, or none.
        return with(items, Item::DefaultBackupSet, word(1));
    };
    // The setups fill these in, in the order of the table, with 6, 7 and 8, as docs already has 5.
    // The replies and rows below contain these numbers, so the order of the cases is fixed.
    uint32_t db2 = 0, notes = 0, later = 0;
    // The property rows are numbered across the cases as well. DataPartitionStreams gets id=1 in
    // APP_SubClientProp and the Hidden row of the second case gets id=2, although they belong to
    // different subclients.
    const Case cases[] = {
        {"a DB2 partitioned subclient of three partitions",
         [&] {
             // The agent comes first, then a subclient on it, then the number of partitions on its
             // instance. All three are in place before the request is sent.
             seedAgent(5, kDb2Partitioned);
             // The name given here is repeated in the request below, in the reply and in the
             // audit, so it has to be changed in all of them together.
             db2 = subclientOf(kDb2Partitioned, "parts");
             // The partition count is stored on the instance and not on the subclient, under the
             // text '3'. The request turns it into one pair for each partition, counted from 0, so
             // 3 gives "0,0 1,0 2,0" in DataPartitionStreams. Another count here needs another
             // list in the expected row.
             sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                 "VALUES (?1, 'Number Of Partition Clients', 7, '3', 1, 0)",
                 {KZ_DEFAULT_INSTANCE_ID});
         },
         [&] { return byBoth(kDb2Partitioned, db2, "parts"); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00parts\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=103 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=parts subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=103 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=parts subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=DataPartitionStreams attrType=1 attrVal=0,0 1,0 2,0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 103)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (parts)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 103)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (parts)
  messageId=0x53000263 text=0x53000263
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=103 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000263 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000263 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000263 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [103] user [1] [0x53000263 (0)]
)"},
        {"a Notes data migrator subclient on a client below release 13",
         [&] {
             // The release has to be set before the request, since it decides whether the
             // subclient is hidden. 12 is the last value below the limit of 13, so this case and
             // the next one stand on either side of it.
             sql("UPDATE APP_Client SET releaseId = 12 WHERE id = ?1", {kClient});
             // The agent seeded here is used by the next case too, whose setup does not seed it
             // again.
             seedAgent(5, kNotesMigrator);
             // Subclient 7 gets the status 8 and, because the client is at release 12, a Hidden
             // property of 1 as well.
             notes = subclientOf(kNotesMigrator, "mailfiles");
         },
         [&] { return byBoth(kNotesMigrator, notes, "mailfiles"); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00mailfiles\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=7 clientId=5 appTypeId=90 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=mailfiles subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=90 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=mailfiles subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=2 componentNameId=7 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailfiles)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailfiles)
  messageId=0x53000263 text=0x53000263
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=90 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x53000263 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000263 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000263 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [90] user [1] [0x53000263 (0)]
)"},
        {"a Notes data migrator subclient on a client at release 13",
         [&] {
             // The same client is raised by one release, from 12 to 13, and everything else about
             // the agent stays as the case before left it. The Hidden row that is missing from the
             // expected text is thus due to the release alone.
             sql("UPDATE APP_Client SET releaseId = 13 WHERE id = ?1", {kClient});
             // A new subclient is needed because mailfiles already has status 8 and its Hidden
             // property, so setting the flag on it again could not show what release 13 does. This
             // one is number 8 and starts with status 0.
             later = subclientOf(kNotesMigrator, "newer");
         },
         [&] { return byBoth(kNotesMigrator, later, "newer"); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00newer\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=8 clientId=5 appTypeId=90 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=newer subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=90 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=newer subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (newer)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (newer)
  messageId=0x53000263 text=0x53000263
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=90 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x53000263 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000263 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000263 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [90] user [1] [0x53000263 (0)]
)"},
    };
    // The table leaves the client at release 13, so a case added after it that needs a lower
    // release has to set it in its own setup.
    expectOutcomes(cases);
}

// A rename after the archiving class of the same request names the
// subclient's backup set anew too, also when the subclient keeps its name.
TEST_F(SubclientIdentityOutcomesTest, ARenameAfterTheArchivingClass) {
    // The second case builds on the first: it finds the subclient already named archive and the
    // properties of the archiving class already stored. Its setup puts back the name of the backup
    // set and nothing else of what the first case changed.
    const Case cases[] = {
        {"the archiving class, then the rename",
         {},
         [&] {
             // The subclient is named by number, so the same line works in both cases although its
             // name is docs in the first and archive in the second. It also gives the audit its
             // entityId=5 and the alert its full set of numbers.
             RequestItems items = editOf(kFileSystem, docs);
             // The class has to come before the new name. It stores ILMClass on the backup set,
             // and DMRuleFlag and ILMClassSubclient on the subclient. The rename that follows then
             // reaches the backup set too, while the plain renames of the first test leave it as
             // weekly.
             items.u32(itemId(Item::ArchivingClassOptions), 1);
             // The request carries a single new name, and both the subclient and backup set 31 end
             // up as archive. The reply shows the new names, but the audit places the subclient
             // under the old ones, weekly and docs, and gives the change as (docs, archive). The
             // backup set's row is written, so its modified time is new and the expected text
             // holds <time> instead of a number.
             return with(items, Item::SubclientNewName, renameValue("archive"));
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00archive\x00
  2013 SubclientEntry: \x05\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=archive subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=archive refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=ILMClass attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=DMRuleFlag attrType=7 attrVal=2048 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=ILMClassSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000261 text=0x53000261 (docs, archive)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000261 (docs, archive)
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=docs
  eventMessageId=0x4A00003F commentMessageId=0x53000261 argumentType=11 sequence=1 text=archive
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000261 (docs, archive)]
)"},
        {"the archiving class, then the subclient's own name",
         [] { sql("UPDATE APP_BackupSetName SET name = 'weekly'"); },
         [&] {
             // The number is still 5 after the first case renamed the subclient, so docs here
             // means the same row under its new name.
             RequestItems items = editOf(kFileSystem, docs);
             // The class is asked for a second time with the same value. The properties from the
             // first case are already there, so the expected rows show none added or changed.
             items.u32(itemId(Item::ArchivingClassOptions), 1);
             return with(items, Item::SubclientNewName, renameValue("archive"));
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00archive\x00
  2013 SubclientEntry: \x05\x00\x00\x00archive\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=archive refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (archive)
)"},
    };
    // After the two cases both the subclient and the backup set are named archive. A further case
    // that looks for weekly by name would have to restore it first, as the second setup does.
    expectOutcomes(cases);
}

// The same rename with each of its writes refused in turn: the subclient
// keeps its name and nothing is recorded.
TEST_F(SubclientIdentityOutcomesTest, ARenameWithEachWriteRefused) {
    // This is the request of the read test, built the same way, so the two tests together show
    // what the one rename does when a step of it is refused.
    const RequestItems items = with(byNames(kFileSystem, "docs"), Item::SubclientNewName, renameValue("papers"));
    // As in the read test, this is made before anything is sent, so that the restore below can use
    // it.
    const AddedRows world;
    // There is a single group because the rename makes one counted write, the one that changes the
    // name in APP_Application. Code that adds a write brings a further group, "writes 2:", with an
    // outcome of its own. The failure is answered with a status code 0 and "The subclient could
    // not be renamed.", unlike the refused name default in the first test, which fails at the same
    // item 8527 but gets no reply.
    EXPECT_EQ(
        outcomesWithEachWriteRefused([&] { return console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession); },
                                     [&] {
                                         // The restore is the same as for the reads and has to
                                         // keep up with the request: if the rename comes to change
                                         // a further row, the value belongs here and there.
                                         world.undo();
                                         // The request looks for docs by name, so a run that did
                                         // get the rename through would leave nothing for the next
                                         // one to find.
                                         sql("UPDATE APP_Application SET subclientName = 'docs' WHERE id = ?1", {docs});
                                         // This keeps the time of the backup set equal for every
                                         // run, so that no outcome depends on what an earlier run
                                         // has written.
                                         sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
                                     }),
        R"(writes 1:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be renamed.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Set Sub Client Name Failed [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8527]
)");
}

}  // namespace subclient_identity_outcomes_test
