/*
 * Sends settings of the Sybase, MySQL, PostgreSQL and Db2 agents as subclient edits and compares
 * the whole outcome of each request, as one text, with an expectation written out in full. A test
 * creates its subclients, lists cases that pair a request builder with the expected answer, row
 * changes, audit and alert records and log, and hands the list to expectOutcomes. The cases of a
 * test build on one another: a later one meets the rows that earlier ones stored, and the expected
 * row ids run on through the list. The order of the cases and of the subclient creation is
 * therefore part of what is expected.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace database_agent_items_test {

// These agent type numbers are passed both to subclientOf, when a subclient is created, and to
// editOf, when an edit of it is built, so the two calls have to use the same constant. They come
// back in the expected texts as appTypeId in the alert and as "(type N)" in the audit, for example
// appTypeId=104 and "(type 104)" for MySQL. Changing a number here means changing those texts too.
// In the Sybase texts a 5 may also be clientId=5, which has nothing to do with kSybase.
constexpr uint32_t kSybase = 5, kDb2 = 62, kMySql = 104, kPostgreSql = 125;

// Holds no state of its own; the console and the outcome comparison are inherited. GoogleTest
// builds a new fixture object for each TEST_F, and the expected property ids start again at 1 in
// each test, so a test here can't count on rows left by another. The helper is protected because
// TEST_F bodies are compiled as members of a class derived from this one and reach it that way.
class DatabaseAgentItemsTest : public ItemOutcomeFixture {
protected:
    // Builds the edit for a setting whose value is sealed text, which goes in through
    // console.addSealed instead of the with helper that the plain values use. The items are taken
    // by value, so the additions are made to this function's own copy and the caller's object
    // stays as it was. The caller seals the text first: console.seal("aux-pw") gives the argument,
    // and this function passes it on without looking into it.
    RequestItems sealedOn(RequestItems items, ItemId item, const std::string& sealed) {
        // This changes the local items in place. It comes before the commit item is added, so that
        // the sealed setting stands ahead of the commit in the request.
        console.addSealed(items, item, sealed);
        // The commit item closes the request, with 0 as its number. A caller of sealedOn must
        // therefore pass items without a commit and add nothing afterwards. The return type is a
        // value, so the result doesn't refer to the parameter, which is gone once the function
        // returns.
        return items.u32(itemId(Item::SubclientCommit), 0);
    }
};

// The Sybase agent's flags, its auxiliary server's password and the
// configured instance with its client and name; a Sybase item on another
// agent's subclient is skipped.
TEST_F(DatabaseAgentItemsTest, SybaseSettings) {
    // The expected texts have this id written out as 6: in entityId, componentNameId and
    // subclientId, in the End item and, as the bytes \x06\x00\x00\x00, in front of the name in
    // SubclientEntry. The file-system subclient docs already has id 5. Creating another subclient
    // ahead of this one would move the number and break the texts of this test, even though the
    // settings behaved the same.
    const uint32_t sybase = subclientOf(kSybase, "syb");
    // The value arrives here already encoded, because the Sybase items differ in shape: a flag is
    // one word, while the configured instance is a client word, an instance word and then the
    // name. So word(6) + word(1) + text("SYB1") means client 6, instance 1, and has to end up as
    // UseConfiguredClientId=6 and UseConfiguredInstanceId=1. The rows are written instance first,
    // but the audit reports the client first, so neither order can be used to check the other.
    auto on = [&](ItemId item, const std::string& value) { return with(editOf(kSybase, sybase), item, value); };
    // Each expectation is a raw string, so \x06 in it is four characters that show a byte, not the
    // byte itself, and the \n between alert comments is a backslash and an n. The blank after
    // "request 0x29:" in the status line belongs to the text; an editor that strips trailing
    // blanks breaks the comparison. Numbers are shown as little-endian bytes with the decimal
    // value behind some of them: 1700000000 is 0x6553F100, which gives \x00, \xF1, S and e.
    const Case cases[] = {
        {"use the configured instance",
         {},
         [&] { return on(Item::SybaseUseConfiguredInstance, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00syb\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=UseConfiguredInstanceEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 5)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (syb)
  messageId=0x5300059F text=0x5300059F
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=5 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300059F
  eventMessageId=0x4A00003F commentMessageId=0x5300059F argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [5] user [1] [0x5300059F]
)"},
        {"dump-based backup on by any number, recorded as on for 1 alone",
         {},
         [&] { return on(Item::SybaseDumpBasedBackup, word(2)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00syb\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=6 attrName=IsDumpBasedBackupEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 5)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (syb)
  messageId=0x5300059E text=0x5300059E
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=5 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300059E
  eventMessageId=0x4A00003F commentMessageId=0x5300059E argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [5] user [1] [0x5300059E]
)"},
        {"the auxiliary server's password",
         {},
         [&] { return sealedOn(editOf(kSybase, sybase), Item::SybaseAuxServerPassword, console.seal("aux-pw")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00syb\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=6 attrName=AuxilaryServerUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 5)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (syb)
  messageId=0x530005C7 text=0x530005C7
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=5 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005C7
  eventMessageId=0x4A00003F commentMessageId=0x530005C7 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [5] user [1] [0x530005C7]
)"},
        {"the configured instance, its client and name",
         {},
         [&] { return on(Item::SybaseConfiguredInstance, word(6) + word(1) + text("SYB1")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00syb\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=4 componentNameId=6 attrName=UseConfiguredInstanceId attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseConfiguredClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=UseConfiguredInstanceName attrType=1 attrVal=SYB1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 5)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (syb)
  messageId=0x530005C6 text=0x530005C6 (0, 6)
  messageId=0x530005C5 text=0x530005C5 (0, 1)
  messageId=0x530005C4 text=0x530005C4 (, SYB1)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=5 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005C6 (0, 6)\n0x530005C5 (0, 1)\n0x530005C4 (, SYB1)
  eventMessageId=0x4A00003F commentMessageId=0x530005C6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005C6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005C6 argumentType=8 sequence=1 text=6
  eventMessageId=0x4A00003F commentMessageId=0x530005C5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530005C5 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530005C5 argumentType=8 sequence=2 text=1
  eventMessageId=0x4A00003F commentMessageId=0x530005C4 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530005C4 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530005C4 argumentType=11 sequence=3 text=SYB1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [5] user [1] [0x530005C6 (0, 6); 0x530005C5 (0, 1); 0x530005C4 (, SYB1)]
)"},
        {"the same instance changes nothing",
         {},
         [&] { return on(Item::SybaseConfiguredInstance, word(5) + word(1) + text("SYB2")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00syb\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 5)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (syb)
)"},
        {"another instance records the stored client, instance and name as the old ones",
         {},
         [&] { return on(Item::SybaseConfiguredInstance, word(5) + word(2) + text("SYB2")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00syb\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=4 componentNameId=6 attrName=UseConfiguredInstanceId attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=6 attrName=UseConfiguredClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=6 componentNameId=6 attrName=UseConfiguredInstanceName attrType=1 attrVal=SYB1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=UseConfiguredInstanceId attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseConfiguredClientId attrType=7 attrVal=6 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=UseConfiguredInstanceName attrType=1 attrVal=SYB1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=UseConfiguredInstanceId attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=UseConfiguredClientId attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=6 attrName=UseConfiguredInstanceName attrType=1 attrVal=SYB2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 5)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (syb)
  messageId=0x530005C6 text=0x530005C6 (6, 5)
  messageId=0x530005C5 text=0x530005C5 (1, 2)
  messageId=0x530005C4 text=0x530005C4 (SYB1, SYB2)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=5 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005C6 (6, 5)\n0x530005C5 (1, 2)\n0x530005C4 (SYB1, SYB2)
  eventMessageId=0x4A00003F commentMessageId=0x530005C6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005C6 argumentType=8 sequence=1 text=6
  eventMessageId=0x4A00003F commentMessageId=0x530005C6 argumentType=8 sequence=1 text=5
  eventMessageId=0x4A00003F commentMessageId=0x530005C5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530005C5 argumentType=8 sequence=2 text=1
  eventMessageId=0x4A00003F commentMessageId=0x530005C5 argumentType=8 sequence=2 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530005C4 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530005C4 argumentType=11 sequence=3 text=SYB1
  eventMessageId=0x4A00003F commentMessageId=0x530005C4 argumentType=11 sequence=3 text=SYB2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [5] user [1] [0x530005C6 (6, 5); 0x530005C5 (1, 2); 0x530005C4 (SYB1, SYB2)]
)"},
        {"a Sybase flag sent for the file-system subclient",
         {},
         [&] { return with(docsItems(), Item::SybaseUseConfiguredInstance, word(1)); },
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
error EvSubClient::onMsgGUIDataSubClient: Item [14036] skipped: no agent configuration of its agent for apptype [33]
)"},
        {"use the configured instance again",
         {},
         [&] { return on(Item::SybaseUseConfiguredInstance, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00syb\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 5)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (syb)
)"},
        {"the same auxiliary server's password again, sealed anew",
         {},
         [&] { return sealedOn(editOf(kSybase, sybase), Item::SybaseAuxServerPassword, console.seal("aux-pw")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00syb\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=6 attrName=AuxilaryServerUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=6 attrName=AuxilaryServerUserPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=AuxilaryServerUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 5)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (syb)
  messageId=0x530005C7 text=0x530005C7
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=5 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005C7
  eventMessageId=0x4A00003F commentMessageId=0x530005C7 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [5] user [1] [0x530005C7]
)"},
    };
    // The cases run on one stored state. The property ids go 1, 2, 3 for the flags and the
    // password, 4 to 6 for the first instance, 7 to 9 for the second and 10 for the new password.
    // Whether the instance changed is decided by its number: client 5 and SYB2 sent with the
    // stored instance 1 change nothing, though client 6 and SYB1 are stored. The password is
    // different: sealing the same text again gives another sealed value, so the repeat retires row
    // 3, adds row 10 and is recorded as a change.
    expectOutcomes(cases);
}

// MySQL's proxy makes the next backup a full one; PostgreSQL's metadata
// collection is recorded audit first.
TEST_F(DatabaseAgentItemsTest, MySqlAndPostgreSqlSettings) {
    // This subclient has to be created before the PostgreSQL one, since the expected texts give it
    // id 6 and the other id 7. Swapping the two lines would exchange the ids in the answers, rows,
    // audit and alerts while the settings themselves worked as before.
    const uint32_t mySql = subclientOf(kMySql, "mysql");
    // It gets id 7, seen as \x07\x00\x00\x00 in SubclientEntry and as 7 in the End item. Both
    // subclients belong to the same client, instance and backup set, so clientId=5, instanceId=1
    // and backupsetId=31 are the same in both alerts' texts, and subclientId and appTypeId are
    // what tell them apart.
    const uint32_t postgres = subclientOf(kPostgreSql, "pg");
    // In the rows part a "-" line is a row as it was before the request and a "+" line a row as it
    // is afterwards. A changed setting isn't overwritten: turning the proxy off shows row 1 with
    // its old value 1 twice, first with modified=0 and then with a time, and adds row 2 with value
    // 0. The row in force is thus the one with modified=0. On and off also have separate audit
    // messages, 0x53000458 and 0x53000459, which carry no arguments.
    const Case cases[] = {
        {"proxy on",
         {},
         [&] { return with(editOf(kMySql, mySql), Item::MySqlUseProxy, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mysql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=UseProxyForBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 104)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mysql)
  messageId=0x53000458 text=0x53000458
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=104 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000458
  eventMessageId=0x4A00003F commentMessageId=0x53000458 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [104] user [1] [0x53000458]
)"},
        {"proxy off",
         {},
         [&] { return with(editOf(kMySql, mySql), Item::MySqlUseProxy, word(0)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mysql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=UseProxyForBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=UseProxyForBackup attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=UseProxyForBackup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 104)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mysql)
  messageId=0x53000459 text=0x53000459
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=104 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000459
  eventMessageId=0x4A00003F commentMessageId=0x53000459 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [104] user [1] [0x53000459]
)"},
        {"metadata collection",
         {},
         [&] { return with(editOf(kPostgreSql, postgres), Item::PostgreSqlCollectFlags, word64(1)); },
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
+ APP_SubClientProp id=3 componentNameId=7 attrName=PostGresCollectMetadataFlag attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 125)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (pg)
  messageId=0x530003F5 text=0x530003F5
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x530003F5 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530003F5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003F5 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [0x530003F5 (0)]
)"},
        {"the same again",
         {},
         [&] { return with(editOf(kPostgreSql, postgres), Item::PostgreSqlCollectFlags, word64(3)); },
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
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 125)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (pg)
)"},
    };
    // The metadata row gets id 3 because the two proxy cases used 1 and 2: property ids are shared
    // between subclients, so another MySQL case ahead of it would move the PostgreSQL ids too. The
    // flags are sent as a 64-bit value. Sending 3 after 1 has to leave the rows alone, so the
    // stored value is not the raw number sent, or 3 would have replaced 1. The audit detail shows
    // no argument while the alert comment ends in "(0)", a difference the expected text keeps on
    // purpose of checking both records separately.
    expectOutcomes(cases);
}

// Db2's backup mode by its texts, automatic storage on the backup set and
// the ACS interface by its state.
TEST_F(DatabaseAgentItemsTest, Db2Settings) {
    // The id is 6 again because this test starts with its own fixture and creates one subclient.
    // Automatic storage is the setting that isn't kept under this id: its row has
    // componentNameId=31, the backup set's id, although the request is sent as an edit of this
    // subclient.
    const uint32_t db2 = subclientOf(kDb2, "db2");
    // The Db2 items used here each carry a single 32-bit number, so this helper does the encoding
    // and the cases pass plain values, unlike the Sybase helper, which takes encoded text. An item
    // with a longer value can't go through it. The case lambdas hold a reference to this local, so
    // it must stay in scope until expectOutcomes has run them.
    auto on = [&](ItemId item, uint32_t value) { return with(editOf(kDb2, db2), item, word(value)); };
    // A backup mode is recorded by texts, old and new. With nothing stored the old mode counts as
    // one that has a text: the first change, to 1, is reported as (0x5300031C, 0x5300031D). Mode 5
    // has no text, so the change from 1 reads (0x5300031D, ) with the new side empty, yet 5 is
    // stored all the same. A missing text must therefore not stop the write, and the alert still
    // gets its argument entry, without a text.
    const Case cases[] = {
        {"backup mode", {}, [&] { return on(Item::Db2BackupMode, 1); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00db2\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=Db2BackupMode attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 62)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (db2)
  messageId=0x5300029A text=0x5300029A (0x5300031C, 0x5300031D)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=62 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300029A (0x5300031C, 0x5300031D)
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=11 sequence=1 text=0x5300031C
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=11 sequence=1 text=0x5300031D
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [62] user [1] [0x5300029A (0x5300031C, 0x5300031D)]
)"},
        {"a mode without a text", {}, [&] { return on(Item::Db2BackupMode, 5); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00db2\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=Db2BackupMode attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Db2BackupMode attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Db2BackupMode attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 62)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (db2)
  messageId=0x5300029A text=0x5300029A (0x5300031D, )
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=62 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300029A (0x5300031D, )
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=11 sequence=1 text=0x5300031D
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [62] user [1] [0x5300029A (0x5300031D, )]
)"},
        {"automatic storage", {}, [&] { return on(Item::Db2AutoStorage, 1); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00db2\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=31 name=weekly refTime=0 modified=1700000000 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=31 name=weekly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Auto Storage attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 62)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (db2)
)"},
        {"ACS interface on", {}, [&] { return on(Item::Db2AcsInterface, 1); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00db2\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=6 attrName=UseACSInterface attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 62)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (db2)
  messageId=0x530005DB text=0x530005DB (Enabled)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=62 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005DB (Enabled)
  eventMessageId=0x4A00003F commentMessageId=0x530005DB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005DB argumentType=11 sequence=1 text=Enabled
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [62] user [1] [0x530005DB (Enabled)]
)"},
        {"ACS interface off", {}, [&] { return on(Item::Db2AcsInterface, 0); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00db2\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=6 attrName=UseACSInterface attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=UseACSInterface attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=UseACSInterface attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 62)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (db2)
  messageId=0x530005DB text=0x530005DB (Disabled)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=62 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005DB (Disabled)
  eventMessageId=0x4A00003F commentMessageId=0x530005DB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005DB argumentType=11 sequence=1 text=Disabled
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [62] user [1] [0x530005DB (Disabled)]
)"},
    };
    // Automatic storage is the one case here that writes rows without an audit detail or an alert.
    // It also stamps the backup set, so the answer's BackupSetModifiedTime is a current time
    // there, while the two cases after it expect 1700000000 again. The ACS cases report the new
    // state alone, Enabled or Disabled, not an old and new pair as the mode does. Their property
    // ids are 3 and 4 because the mode cases used 1 and 2; the automatic storage row is numbered
    // in a table of its own.
    expectOutcomes(cases);
}

// MySQL's fail-over to the production server, on, again and off; the proxy
// on; each switched off with its second write refused.
TEST_F(DatabaseAgentItemsTest, MySqlFailOverToProductionAndTheProxy) {
    // The request builders made below keep a reference to this variable, not a copy, so it has to
    // be declared ahead of them and outlive the comparison at the end of the test. As a local of
    // the test body it does. Its value is 6, as the expected texts show.
    const uint32_t mySql = subclientOf(kMySql, "mysql");
    // Returns a request builder instead of a finished request, so that the case table can name the
    // item and value in one short call and the request is put together when the case calls for it.
    // For example, sent(Item::MySqlUseProxy, 0) builds nothing yet; calling its result gives an
    // edit with word(0) for the proxy and its commit.
    auto sent = [&](ItemId item, uint32_t value) {
        // The item and the value are parameters of the outer lambda and are gone when it returns,
        // so they must be captured by copy; a plain [&] here would leave the builder with dangling
        // references. The list doesn't capture this, so the body can use with and editOf only
        // because they need no fixture object. A call to sealedOn, which is a member and uses the
        // console, would need this added to the captures.
        return [&mySql, item, value] { return with(editOf(kMySql, mySql), item, word(value)); };
    };
    // Two cases carry three more fields: an empty string, the number 2 for the write that is
    // refused, and the message that has to be logged. Switching off takes two row changes, a time
    // on the stored row and a new row with 0, so refusing the second one tests a change that is
    // half made. The expected "rows: none" means that the time on the old row must not remain
    // either. The audit entry is still written, but without a detail for the setting, and no alert
    // is raised.
    const Case cases[] = {
        {"fail-over to production on", {}, sent(Item::MySqlFailOverToProduction, 1), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mysql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=FailOverToProduction attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 104)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mysql)
  messageId=0x5300045A text=0x5300045A
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=104 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300045A
  eventMessageId=0x4A00003F commentMessageId=0x5300045A argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [104] user [1] [0x5300045A]
)"},
        {"the same again", {}, sent(Item::MySqlFailOverToProduction, 1), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mysql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 104)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mysql)
)"},
        {"fail-over to production off, its second write refused: the stored switch stays",
         {},
         sent(Item::MySqlFailOverToProduction, 0),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mysql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 104)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mysql)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setFailOverToProduction, error [19]; the change is not recorded
)",
         "",
         2,
         "Unable to setFailOverToProduction, error [19]; the change is not recorded"},
        {"fail-over to production off", {}, sent(Item::MySqlFailOverToProduction, 0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mysql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=FailOverToProduction attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=FailOverToProduction attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=FailOverToProduction attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 104)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mysql)
  messageId=0x5300045B text=0x5300045B
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=104 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300045B
  eventMessageId=0x4A00003F commentMessageId=0x5300045B argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [104] user [1] [0x5300045B]
)"},
        {"the proxy on", {}, sent(Item::MySqlUseProxy, 1), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mysql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=6 attrName=UseProxyForBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 104)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mysql)
  messageId=0x53000458 text=0x53000458
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=104 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000458
  eventMessageId=0x4A00003F commentMessageId=0x53000458 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [104] user [1] [0x53000458]
)"},
        {"the proxy off, its second write refused: the stored switch stays",
         {},
         sent(Item::MySqlUseProxy, 0),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mysql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 104)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mysql)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setUseProxyForBackup, error [19]; the change is not recorded
)",
         "",
         2,
         "Unable to setUseProxyForBackup, error [19]; the change is not recorded"},
    };
    // A refused change answers like a successful one, with result 0 and status code 1, so the log
    // line and the unchanged rows are what show the failure. Each switch must be on before its
    // refused case, otherwise there is no stored row to keep. The fail-over is then switched off
    // once more without a refusal: it finds row 1 still at modified=0 and adds row 2, which shows
    // that the failed attempt used up no id. The proxy follows with id 3, and its refused
    // switch-off ends the list with that row in force.
    expectOutcomes(cases);
}

}  // namespace database_agent_items_test
