// The virtual machine settings of a virtual-server subclient through the
// property dispatcher: each kind of record they make (numbers, texts, on and
// off, numbers on the alert alone), the passwords and the proxy, each
// request's whole outcome.

#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace virtual_machine_item_outcomes_test {

// Sets both the agent the tests seed and the agent their edits name. The expected texts spell it
// out as "type 106" in the audit, appTypeId=106 in the alert and agent [106] in the log, so a
// change here has to be carried into those texts as well.
constexpr uint32_t kVirtualServer = 106;

// Adds one request helper to the shared fixture; the seeding, the console and the comparison come
// from ItemOutcomeFixture. GoogleTest builds a new fixture object for each TEST_F, so nothing held
// in its members passes from one test to the other, and each test seeds its own agent and
// subclient.
class VirtualMachineItemOutcomesTest : public ItemOutcomeFixture {
protected:
    // Builds an edit carrying a password in the sealed form that console.seal returns. The list
    // comes in by value, so the additions go to a private copy and the caller gets the finished
    // list as the result. The case with a password that does not open goes round this helper and
    // puts its raw text in through the fixture's with().
    RequestItems sealedOn(RequestItems items, ItemId item, const std::string& sealed) {
        // The call's result is dropped, so the list itself is changed here; the password is then
        // in place before the commit item follows it.
        console.addSealed(items, item, sealed);
        // The commit item goes in after the password, closing the edit. Putting it first would
        // leave the password behind the commit in the request.
        return items.u32(itemId(Item::SubclientCommit), 0);
    }
};

// Twelve cases run as one story over the same data, so their order is part of the test. The
// property rows are numbered 1 to 7 across the cases: a new case that stores something shifts the
// ids expected after it. The refused password uses up no id, as the row before it is 6 and the
// proxy's row after it is 7. The last two cases send virtual machine items to the file system's
// subclient "docs" and expect a normal answer with no rows.
TEST_F(VirtualMachineItemOutcomesTest, SettingsOfAVirtualServerSubclient) {
    // Stays 0 until the first case's setup creates the subclient "vms" and stores its id, 6 in the
    // expected texts. The later cases for that subclient have no setup of their own and read the
    // id from here, so they depend on the first case having run.
    uint32_t vm = 0;
    // Takes vm by reference because the edit is to be built when a case's request runs. A copy
    // taken here would keep the 0 from before the setup. The value has to be encoded by the caller
    // already, with word() for numbers and text() for strings.
    auto on = [&](ItemId item, const std::string& value) { return with(editOf(kVirtualServer, vm), item, value); };
    // Each case gives a name, a setup, a request and the expected outcome; an empty setup goes on
    // from the state the earlier cases left. A changed value keeps its old row and gains a new
    // one: turning the check off stamps a modified time on row 2, still 1, and adds row 3 with 0.
    // Sending 20 or the same password a second time adds no row, change message or alert, though
    // the audit of the edit remains. An unset old value reads as 0 for a number and as empty for a
    // text, hence (0, 20, vms) and (, quiescer, vms).
    const Case cases[] = {
        {"the free space a datastore needs",
         [&] {
             seedAgent(5, kVirtualServer);
             vm = subclientOf(kVirtualServer, "vms");
         },
         [&] { return on(Item::VmDsFreeSpaceRequired, word(20)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=DSFreespaceRequired attrType=7 attrVal=20 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D8 text=0x530005D8 (0, 20, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D8 (0, 20, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D8 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D8 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D8 argumentType=8 sequence=1 text=20
  eventMessageId=0x4A00003F commentMessageId=0x530005D8 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D8 (0, 20, vms)]
)"},
        {"the same free space again",
         {},
         [&] { return on(Item::VmDsFreeSpaceRequired, word(20)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
)"},
        {"the free-space check on",
         {},
         [&] { return on(Item::VmPerformDsFreeSpaceCheck, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=6 attrName=PerformDSFreespaceCheckSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D7 text=0x530005D7 (vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D7 (vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D7 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D7 (vms)]
)"},
        {"the free-space check off",
         {},
         [&] { return on(Item::VmPerformDsFreeSpaceCheck, word(0)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=PerformDSFreespaceCheckSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=PerformDSFreespaceCheckSet attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=PerformDSFreespaceCheckSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D7 text=0x530005D7 (vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D7 (vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D7 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D7 (vms)]
)"},
        {"raw device maps included",
         {},
         [&] { return on(Item::VmIncludeRawDeviceMaps, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=4 componentNameId=6 attrName=IncludeRawDeviceMapsSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x5300060C text=0x5300060C (vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300060C (0, 1, vms)
  eventMessageId=0x4A00003F commentMessageId=0x5300060C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300060C argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300060C argumentType=8 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x5300060C argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5300060C (0, 1, vms)]
)"},
        {"the quiesce user",
         {},
         [&] { return on(Item::VmQuiesceUserName, text("quiescer")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=5 componentNameId=6 attrName=VMQuiesceUserName attrType=1 attrVal=quiescer created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D5 text=0x530005D5 (, quiescer, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D5 (, quiescer, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D5 argumentType=11 sequence=1 text=quiescer
  eventMessageId=0x4A00003F commentMessageId=0x530005D5 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D5 (, quiescer, vms)]
)"},
        {"the quiesce user's password",
         {},
         [&] { return sealedOn(editOf(kVirtualServer, vm), Item::VmQuiesceUserPassword, console.seal("q-pw")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=6 componentNameId=6 attrName=VMQuiesceUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D6 text=0x530005D6 (vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D6 (vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D6 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D6 (vms)]
)"},
        {"the same password again",
         {},
         [&] { return sealedOn(editOf(kVirtualServer, vm), Item::VmQuiesceUserPassword, console.seal("q-pw")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
)"},
        {"a password that does not open",
         {},
         [&] { return on(Item::VmQuiesceUserPassword, "not sealed"); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: failed to decrypt password
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9631]
)"},
        {"the virtual server's proxy", {}, [&] { return on(Item::ProxyClient, word(6)); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=7 componentNameId=6 attrName=PRoxyClient attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
)"},
        {"a free space of the file system, passed over",
         {},
         [&] { return with(docsItems(), Item::VmDsFreeSpaceRequired, word(20)); },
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
        {"a quiesce password of the file system, passed over",
         {},
         [&] { return sealedOn(docsItems(), Item::VmQuiesceUserPassword, console.seal("fs-pw")); },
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
    // The setups and requests refer to vm and on, so they have to run while this function's locals
    // are still alive. In the expected replies an id is four bytes, lowest first, followed by a
    // name ending in a zero byte: \x1F\x00\x00\x00weekly\x00 is backup set 31, named weekly. The
    // time works the same way: \x00\xF1Se is the bytes 00 F1 53 65, or 0x6553F100, which is
    // 1700000000. Creation times and sealed texts appear as <time> and <sealed#1>, so the
    // comparison does not hang on their real values.
    expectOutcomes(cases);
}

// A cloud database subclient's cross-account document: its settings stored
// as the subclient's properties, nothing recorded; a text that reads as no
// document stores nothing and the edit goes on.
TEST_F(VirtualMachineItemOutcomesTest, CrossAccountDocument) {
    // The document mixes two message families: the App records and, nested inside them, a client
    // entity from KzEntities. Both are registered before the first message is built.
    App::RegisterSubsystem();
    KzEntities::RegisterSubsystem();
    // The root of the document. It is filled through setters that take the value first, then the
    // field's position and its number, so swapping the arguments would still compile while setting
    // something else.
    App::RDSSubclient rds;
    // Expected back as the row EnableCrossAccount with the value 1.
    rds.setint64(1, App::RDSSubclientFields::enableCrossAccount.pos, App::RDSSubclientFields::enableCrossAccount.num);
    // The zero is set on purpose: the outcome expects a row EnableCrossAccountFullCopy holding 0,
    // which shows that a switched-off flag is stored as a row and not left out.
    rds.setint64(0, App::RDSSubclientFields::enableCrossAccountFullCopy.pos,
                 App::RDSSubclientFields::enableCrossAccountFullCopy.num);
    // The destination's part of the document, with three fields at positions 1 to 3: the client,
    // the account number and the access key. Each becomes a property row of its own, so the
    // nesting is flattened when it is stored.
    App::Record2152 account;
    // The client is a message of its own within the account, though just its id reaches the
    // properties.
    KzEntities::ClientEntity destination;
    // The id comes out as CADestClient with the value 5, the same client number the setup below
    // seeds the agent on.
    destination.setint64(kClient, 0, 0);
    // The pieces are joined from the inside out: the client is filled before it goes into the
    // account, and the account before it goes into the root.
    account.setObjectAccessor(destination, 1, 1);
    // Twelve digits do not fit in 32 bits, whose unsigned limit is 4294967295. The expected row
    // holds 123456789012 in full, so this value also catches a narrowing anywhere between the
    // document and the property.
    account.setint64(123456789012, 2, 2);
    // The one text among the five settings: its row is expected with attrType=1, where the four
    // numbers have attrType=7.
    account.setstring("AKIA-KEY", 3, 3);
    // The account goes in once its three fields are set, which completes the document.
    rds.setObjectAccessor(account, 7, 7);
    // Runs before the document is written out as XML just below, and before any case hands such a
    // text to the dispatcher.
    FkMessageBase::Initialize();
    // Written out once and kept in a local, because the first case's request refers to it and runs
    // later, inside expectOutcomes.
    const std::string document = rds.getSerializedXMLString();

    // Filled by the first case's setup and read again by the second case, which has no setup.
    uint32_t vm = 0;
    // The item is the same in both cases, so just the encoded value varies. As in the settings
    // test, vm is taken by reference so that the id is read when the request runs.
    auto on = [&](const std::string& value) {
        return with(editOf(kVirtualServer, vm), Item::CrossAccountDocument, value);
    };
    // The first case expects five rows in a fixed order: the two flags, then the client, the
    // account number and the key. Neither a change message nor an alert goes with them, unlike the
    // free space or the quiesce user. The second case expects result 0, the usual reply and audit,
    // and no row added or changed, so the first case's five rows stay as they were. Contrast the
    // password that does not open, which gives result 1, no reply and a rollback.
    const Case cases[] = {
        {"the document",
         [&] {
             // The agent is put on client 5 first, so that it exists when the subclient is created
             // under it.
             seedAgent(5, kVirtualServer);
             // Writes the new id into the outer variable; the expected rows show it as
             // componentNameId=6, next after the file system's "docs", which is 5.
             vm = subclientOf(kVirtualServer, "vms");
         },
         [&] { return on(text(document)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=EnableCrossAccount attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=EnableCrossAccountFullCopy attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=CADestClient attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=CADestAccountId attrType=7 attrVal=123456789012 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=CADestAccessKey attrType=1 attrVal=AKIA-KEY created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
)"},
        {"a text that is no document", {}, [&] { return on(text("<not a document")); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
)"},
    };
    // Both cases have to run here, while document and vm still exist, and in this order: the
    // second edits the subclient that the first one creates.
    expectOutcomes(cases);
}

}  // namespace virtual_machine_item_outcomes_test
