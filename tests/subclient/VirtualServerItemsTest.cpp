/*
 * Sends virtual-server subclient settings through the whole request handling and compares
 * everything that comes of it as one text: the answer, the changed property rows, the audit and
 * alert records and the log. The tests build requests by adding one item to an edit of the
 * subclient, and keep them in tables of cases. Two tests run their table in order against one
 * database, so a case starts from the rows left by those before it. The refusal test puts the
 * database back between tries, since it sends the same request again with a different write or
 * read refused.
 */
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientAgents.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace virtual_server_items_test {

// The expected texts are raw literals and do not use this constant. They repeat the number as
// "type 106" in the audit, "appTypeId=106" in the alert and "agent [106]" in the log, so a change
// here has to be made in all of them too.
constexpr uint32_t kVirtualServer = 106;

using VirtualServerItemsTest = ItemOutcomeFixture;

// The virtual-server agent's snapshot, proxy, ESX and transport settings of
// its subclient; another agent's subclient passes them over.
TEST_F(VirtualServerItemsTest, SettingsOfAVirtualServerSubclient) {
    // The new subclient has id 6, next to docs with 5, and the texts carry that id in several
    // forms: \x06\x00\x00\x00, low byte first, in SubclientEntry and End, componentNameId=6 in the
    // rows, entityId=6 in the audit and subclientId=6 in the alert. A subclient made before this
    // one could move the id and break all of them at once.
    const uint32_t vms = subclientOf(kVirtualServer, "vms");
    // Builds a fresh edit of the same subclient with a single item added, so each case shows the
    // effect of one setting alone. It captures vms by reference, and the case lambdas below
    // capture this lambda by reference in turn. They are called later, from expectOutcomes, which
    // is fine because both locals live until the test ends.
    auto on = [&](ItemId item, const std::string& value) { return with(editOf(kVirtualServer, vms), item, value); };
    // The order of the cases is part of the test. Property row ids run on through the table: 1 and
    // 2 for the disk snapshots, 3 for the mount path, then 4 to 7 for user, server, host and
    // transport mode. Turning the snapshots off does not overwrite row 1. It gives that row a
    // modified time, which prints as a "-" line with the old state and a "+" line with the new,
    // and adds row 2 with value 0 and modified=0. The live value is thus the row whose modified is
    // 0.
    const Case cases[] = {
        {"keep disk snapshots", {}, [&] { return on(Item::VsaDiskKeepSnaps, word(1)); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x53000198 text=0x53000198
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000198 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x53000198 (0)]
)"},
        {"keep them no longer", {}, [&] { return on(Item::VsaDiskKeepSnaps, word(0)); }, R"(answer: legacy, result 0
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
- APP_SubClientProp id=1 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x53000199 text=0x53000199
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000199 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000199 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000199 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x53000199 (0)]
)"},
        {"proxy mount path",
         {},
         [&] { return on(Item::VsaSnapProxyMountPath, text("/mnt/snap")); },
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
+ APP_SubClientProp id=3 componentNameId=6 attrName=SnapProxyMountPath attrType=1 attrVal=/mnt/snap created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x5300037B text=0x5300037B (, /mnt/snap)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300037B (, /mnt/snap)
  eventMessageId=0x4A00003F commentMessageId=0x5300037B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300037B argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300037B argumentType=11 sequence=1 text=/mnt/snap
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5300037B (, /mnt/snap)]
)"},
        {"ESX user", {}, [&] { return on(Item::AccountUserName, text("root")); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=4 componentNameId=6 attrName=ESXUserName attrType=1 attrVal=root created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530003D8 text=0x530003D8 (, root, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003D8 (, root, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530003D8 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003D8 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003D8 argumentType=11 sequence=1 text=root
  eventMessageId=0x4A00003F commentMessageId=0x530003D8 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530003D8 (, root, vms)]
)"},
        {"ESX server", {}, [&] { return on(Item::VsaEsxServerName, text("esx1.lan")); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=5 componentNameId=6 attrName=ESXServer attrType=1 attrVal=esx1.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530003AB text=0x530003AB (, esx1.lan, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003AB (, esx1.lan, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=esx1.lan
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530003AB (, esx1.lan, vms)]
)"},
        {"ESX host", {}, [&] { return on(Item::VsaHostOrCluster, text("cluster-a")); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=6 componentNameId=6 attrName=ESXHostName attrType=1 attrVal=cluster-a created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530003DB text=0x530003DB (, cluster-a, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003DB (, cluster-a, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530003DB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003DB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003DB argumentType=11 sequence=1 text=cluster-a
  eventMessageId=0x4A00003F commentMessageId=0x530003DB argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530003DB (, cluster-a, vms)]
)"},
        {"the same host again",
         {},
         [&] { return on(Item::VsaHostOrCluster, text("cluster-a")); },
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
        {"transport mode", {}, [&] { return on(Item::VsaTransportMode, word(2)); }, R"(answer: legacy, result 0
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
+ APP_SubClientProp id=7 componentNameId=6 attrName=TransportMode attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D1 text=0x530005D1 (0, 2, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D1 (0, 2, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D1 (0, 2, vms)]
)"},
        {"a file-system subclient has no transport mode",
         {},
         [&] { return with(docsItems(), Item::VsaTransportMode, word(2)); },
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
    // Two cases expect success with "rows: none": the host sent a second time, and the transport
    // mode sent to the file-system subclient. Both still get the full reply and an audit header
    // naming the client, agent and subclient, but no setting parameter, no alert and no log. A
    // stored change adds one audit parameter holding the old value first. For a text with no
    // earlier value that is empty, as in "(, root, vms)", and for a number it is 0, as in "(0, 2,
    // vms)".
    expectOutcomes(cases);
}

// Settings of the virtual-server subclient with each of their writes and
// then each of their reads refused in turn.
TEST_F(VirtualServerItemsTest, EachWriteAndReadOfASettingRefused) {
    // Made before the rows are noted below and before the requests are built. The requests carry
    // its id through dozens of tries, so it has to outlast each undo. The expected texts show that
    // it does: tries late in the run still name subclient 6.
    const uint32_t vms = subclientOf(kVirtualServer, "vms");
    // Stands for the state to which each try returns. It is declared after the subclient is made,
    // so that undo takes away what the tries add and leaves the subclient itself.
    const AddedRows world;
    // Both refusal helpers take this function, because one request is sent again and again and
    // each try has to meet the same database. Without it, the first try that succeeds would leave
    // the setting stored, and the next would find its own value there and report "rows: none", as
    // the repeated host does in the test above.
    auto reset = [&] {
        // Takes away the property row that a successful try added. Its effect shows in the texts:
        // the new row is id=1 in every block that stores one, however many tries came before, so
        // the numbering starts over as well.
        world.undo();
        // A superseded row is marked by a non-zero modified time, so setting 0 makes the remaining
        // rows live again. There is no WHERE clause: it covers the properties of all subclients,
        // not only those of vms. It follows the undo, so it works on the rows that were there
        // before the try.
        sql("UPDATE APP_SubClientProp SET modified = 0");
        // Restores the time that the handler returns as BackupSetModifiedTime and that the console
        // sends back with an edit. The replies show it as 1700000000, which is 0x6553F100: low
        // byte first that is 00 F1 53 65, printed as \x00\xF1Se because the last two bytes are the
        // letters S and e. If a try left a newer time here, later replies would differ, and an
        // edit could be turned away as coming from an out-of-date view.
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    // A separate type from the Case of the other tests: it holds a ready request in place of a
    // function that builds one, and two expected texts in place of one, since the same request is
    // run through two series of tries.
    struct StepCase {
        // Labels the trace. The three cases expect texts that are alike over long stretches, so a
        // mismatch would be hard to place without it.
        const char* what;
        // Held by value and built once, when the table is filled. The same items then go out on
        // each try, so a difference between two outcomes comes from the refused step and not from
        // the request.
        RequestItems request;
        // The outcome with each write refused in turn. All three texts have one block, "writes 1",
        // so the write of the new property row is the only one that the series meets. No old row
        // has to be marked first, because reset leaves the setting without one.
        const char* writes;
        // The outcomes with each read refused in turn. A heading lists the numbers of the reads
        // that lead to the same text, so "reads 27 28" stands for two tries with one outcome.
        // Numbers count the reads in the order in which the request makes them, and the headings
        // of a case cover them all: 1 to 48 for the first two, 1 to 46 for the ESX server. One
        // more read early in the handler moves all the later numbers.
        const char* reads;
    };
    // Refusing a read among 2 to 14 does not stop the edit: the answer is still result 0 and the
    // row is stored. Read 2 only logs that the archiving property could not be fetched, and read 7
    // that the running jobs could not be read. Reads 8 to 14 supply the names in the audit.
    // Refusing 8, 9, 10, 12 or 14 leaves the subclient, client, agent, instance or backup set name
    // empty, while refusing 11 or 13 drops the instance or backup set parameter altogether. The
    // long group starting at 3 gives the same outcome as no refusal.
    const StepCase cases[] = {
        {"keep disk snapshots", with(editOf(kVirtualServer, vms), Item::VsaDiskKeepSnaps, word(1)), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error[19] calling setDiskKeepSnaps()
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9321]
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
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x53000198 text=0x53000198
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000198 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=5 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[106]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x53000198 (0)]
reads 3 4 5 6 16 17 18 19 20 22 23 24 25 31 32 33 34 35 36 37:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x53000198 text=0x53000198
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000198 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x53000198 (0)]
reads 7:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x53000198 text=0x53000198
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000198 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=5 sequence=1
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x53000198 (0)]
reads 8:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000198 text=0x53000198
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000198 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x53000198 (0)]
reads 9:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x53000198 text=0x53000198
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000198 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x53000198 (0)]
reads 10:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x53000198 text=0x53000198
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000198 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x53000198 (0)]
reads 11:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x53000198 text=0x53000198
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000198 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x53000198 (0)]
reads 12:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x53000198 text=0x53000198
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000198 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x53000198 (0)]
reads 13:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x53000198 text=0x53000198
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000198 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x53000198 (0)]
reads 14:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=DiskKeepSnaps attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x53000198 text=0x53000198
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000198 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000198 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x53000198 (0)]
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
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [106] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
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
error EvSubClient::initSubclientConfByApptype: Failed lookup for vsvrconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 38:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error[-1] calling setDiskKeepSnaps()
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9321]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 44:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 45:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 46:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 47:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 48:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"the transport mode", with(editOf(kVirtualServer, vms), Item::VsaTransportMode, word(2)), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error[19] calling setTransportMode()
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9478]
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
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=TransportMode attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D1 text=0x530005D1 (0, 2, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D1 (0, 2, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=11 sequence=1 text=vms
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[106]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D1 (0, 2, vms)]
reads 3 4 5 6 16 17 18 19 20 22 23 24 25 31 32 33 34 35 36 37:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=TransportMode attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D1 text=0x530005D1 (0, 2, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D1 (0, 2, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D1 (0, 2, vms)]
reads 7:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=TransportMode attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D1 text=0x530005D1 (0, 2, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D1 (0, 2, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=11 sequence=1 text=vms
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D1 (0, 2, vms)]
reads 8:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=TransportMode attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x530005D1 text=0x530005D1 (0, 2, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D1 (0, 2, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D1 (0, 2, vms)]
reads 9:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=TransportMode attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D1 text=0x530005D1 (0, 2, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D1 (0, 2, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D1 (0, 2, vms)]
reads 10:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=TransportMode attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D1 text=0x530005D1 (0, 2, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D1 (0, 2, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D1 (0, 2, vms)]
reads 11:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=TransportMode attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D1 text=0x530005D1 (0, 2, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D1 (0, 2, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D1 (0, 2, vms)]
reads 12:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=TransportMode attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D1 text=0x530005D1 (0, 2, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D1 (0, 2, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D1 (0, 2, vms)]
reads 13:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=TransportMode attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D1 text=0x530005D1 (0, 2, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D1 (0, 2, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D1 (0, 2, vms)]
reads 14:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=TransportMode attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530005D1 text=0x530005D1 (0, 2, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005D1 (0, 2, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=8 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530005D1 argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530005D1 (0, 2, vms)]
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
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [106] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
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
error EvSubClient::initSubclientConfByApptype: Failed lookup for vsvrconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 38:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error[-1] calling setTransportMode()
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9478]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 44:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 45:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 46:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 47:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 48:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"the ESX server", with(editOf(kVirtualServer, vms), Item::VsaEsxServerName, text("esx1.lan")), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set ESX Server name, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9374]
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
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=ESXServer attrType=1 attrVal=esx1.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530003AB text=0x530003AB (, esx1.lan, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003AB (, esx1.lan, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=esx1.lan
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=vms
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[106]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530003AB (, esx1.lan, vms)]
reads 3 4 5 6 16 17 18 19 20 22 23 24 25 31 32 33 34 35:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=ESXServer attrType=1 attrVal=esx1.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530003AB text=0x530003AB (, esx1.lan, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003AB (, esx1.lan, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=esx1.lan
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530003AB (, esx1.lan, vms)]
reads 7:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=ESXServer attrType=1 attrVal=esx1.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530003AB text=0x530003AB (, esx1.lan, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003AB (, esx1.lan, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=esx1.lan
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=vms
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530003AB (, esx1.lan, vms)]
reads 8:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=ESXServer attrType=1 attrVal=esx1.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x530003AB text=0x530003AB (, esx1.lan, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003AB (, esx1.lan, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=esx1.lan
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530003AB (, esx1.lan, vms)]
reads 9:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=ESXServer attrType=1 attrVal=esx1.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530003AB text=0x530003AB (, esx1.lan, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003AB (, esx1.lan, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=esx1.lan
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530003AB (, esx1.lan, vms)]
reads 10:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=ESXServer attrType=1 attrVal=esx1.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530003AB text=0x530003AB (, esx1.lan, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003AB (, esx1.lan, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=esx1.lan
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530003AB (, esx1.lan, vms)]
reads 11:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=ESXServer attrType=1 attrVal=esx1.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530003AB text=0x530003AB (, esx1.lan, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003AB (, esx1.lan, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=esx1.lan
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530003AB (, esx1.lan, vms)]
reads 12:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=ESXServer attrType=1 attrVal=esx1.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530003AB text=0x530003AB (, esx1.lan, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003AB (, esx1.lan, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=esx1.lan
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530003AB (, esx1.lan, vms)]
reads 13:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=ESXServer attrType=1 attrVal=esx1.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530003AB text=0x530003AB (, esx1.lan, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003AB (, esx1.lan, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=esx1.lan
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530003AB (, esx1.lan, vms)]
reads 14:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=ESXServer attrType=1 attrVal=esx1.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x530003AB text=0x530003AB (, esx1.lan, vms)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003AB (, esx1.lan, vms)
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=esx1.lan
  eventMessageId=0x4A00003F commentMessageId=0x530003AB argumentType=11 sequence=1 text=vms
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x530003AB (, esx1.lan, vms)]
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
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [106] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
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
error EvSubClient::initSubclientConfByApptype: Failed lookup for vsvrconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 36:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set ESX Server name, error [-1]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9374]
reads 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38 40:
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
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 44:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 45:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 46:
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
    // The three requests take the same path except for the setter. The ESX server reaches its
    // setter's refused read at 36 where the other two reach it at 38, so its commit covers reads
    // 37 to 46 instead of 39 to 48. The messages differ as well: the first two log "Error[19]
    // calling" and the setter's name, the ESX server "Unable to set ESX Server name, error [19]".
    for (const StepCase& c : cases) {
        // The checks below do not stop the test, so one run can report mismatches from several
        // cases, each under its own label.
        SCOPED_TRACE(c.what);
        // Captures the case by reference, so it is good only within this turn of the loop, where
        // both helpers use it. The user and session given here appear in the texts as user [1] and
        // session [7]. The session is read three times, and each refusal reports it as closed: at
        // read 1 and at read 15, during creation, there is no reply, while at the start of the
        // commit, read 39 or 37, the client is told that the subclient could not be updated.
        auto send = [&] { return console.send("onMsgGUIDataClient", c.request, kAdmin, kOpenSession); };
        // A refused write ends the request with result 1, no reply, no rows and no records. The
        // log gives error 19 and the last item handled: 9321 for the disk snapshots, 9478 for the
        // transport mode and 9374 for the ESX server. That number tells how far a request got. A
        // read refused inside the setter ends at the same item but with error -1, so the two kinds
        // of failure can be told apart.
        EXPECT_EQ(outcomesWithEachWriteRefused(send, reset), c.writes);
        // From read 15 on, a refusal can end the edit. Failures while creating stop at item 4009:
        // refused rights at 21, a view taken for out of date at 26, a missing application at 27
        // and 28, a failed configuration lookup at 29 and 30. Failures in the commit stop at item
        // 4014, after the setter has run, and still expect "rows: none", which proves that the
        // rollback takes the stored setting back. Read 21 is the one failure that leaves a record:
        // an alert with condition 12.
        EXPECT_EQ(outcomesWithEachReadRefused(send, reset), c.reads);
    }
}

// The virtual-server agent's document of subclient settings, whole: the
// proxies, the client group of its machines, the replication and retention
// options, the flags it sets and the backup set's disk filters; then a
// document that turns each flag off and carries no options.
TEST_F(VirtualServerItemsTest, TheSettingsDocumentOfAVirtualServerSubclient) {
    namespace Fields = App::VirtualServerSubclientPropFields;
    // This test starts from its own state: the subclient is id 6 again and the first property row
    // is id 1, whatever the tests above have stored.
    const uint32_t vms = subclientOf(kVirtualServer, "vms");
    // Builds one of two documents from the same code, so that they differ only where on is used.
    // It captures nothing and makes a new message on each call, so nothing set for the first
    // document can carry over into the second.
    auto document = [](bool on) {
        // A field that is not set stays out of the document, which is not the same as a field set
        // to 0. The test relies on both: the flags are sent as 0 in the second document, while the
        // options are left out.
        App::VirtualServerSubclientProp props;
        KzEntities::GenericEntity proxy;
        // The value comes first in this form of the call, followed by two numbers that pick the
        // field. The 7 comes back in the stored list as <entity halvornId="7" />.
        proxy.setint64(7, 1, 1);
        // Set in both documents with the same single proxy. The first one stores the ProxyList row
        // and adds a second audit entry, with the empty list as the old text and the list with 7
        // as the new. The second document finds the list unchanged, so it expects neither a row
        // nor that entry.
        props.setlistobject(Fields::proxies, std::vector<KzEntities::GenericEntity>{proxy});
        // The bool becomes 1 or 0, so the second document turns the flag off explicitly. Stored as
        // VMBlockLevelReplicationSet, it is row 3 with value 1 after the first document. The
        // second gives row 3 a modified time and adds row 12 with value 0.
        props.setint64(Fields::vmBlockLevelReplication, on);
        // Kept as VMDelayedCatalogSet: row 4 with 1, then row 13 with 0.
        props.setint64(Fields::vmDelayedCatalog, on);
        // Kept as UseVMCheckpointSettingSet: row 5 with 1, then row 14 with 0. The stored name is
        // the field's name with a capital and an added "Set", a pattern that the other named flags
        // here follow too.
        props.setint64(Fields::useVMCheckpointSetting, on);
        // Kept as VMCatalogFileDetailsForSnapSet: row 6 with 1, then row 15 with 0.
        props.setint64(Fields::vmCatalogFileDetailsForSnap, on);
        // Here too the value comes first, unlike the calls above that name their field first.
        // Swapping the arguments would still compile, as all three are integers, but would set a
        // different field. It is written in both documents, as 1 and then as 0, and so belongs
        // outside the block below.
        props.setint64(on ? 1 : 0, 16, 34);
        // The second document leaves out all three parts below, and the outcome shows that the
        // handler does not treat them alike. A missing client group replaces the stored one with
        // an empty element, whereas the replication options and the two retention values get no
        // new rows and keep what the first document stored.
        if (on) {
            // Stored whole, as the XML of the entity, in the VMClientGroup property. In the second
            // case row 7 with this group is given a modified time, and row 16 holds
            // <KzEntities_ClientGroupEntity /> with no attributes.
            KzEntities::ClientGroupEntity group;
            // Comes back as clientGroupId="4" in the stored XML. The expected rows hold the id and
            // the name just as they are given here, so a change to either has to be made in three
            // places: the "+" line of the first case and the "-" and "+" lines of row 7 in the
            // second.
            group.setint64(KzEntities::ClientGroupEntityFields::clientGroupId, 4);
            group.setstring(KzEntities::ClientGroupEntityFields::clientGroupName, "vm group");
            props.setObjectAccessor(Fields::vmClientGroup, group);
            // A message with nothing set in it. It is stored as <App_ReplicationVMOption /> in
            // ReplicationOptionsXML, which shows that options that are present but empty still
            // make a row, while options left out, as in the second document, make none.
            props.setObjectAccessor(Fields::replicationOptions, FkMessageBase(30, 1850));
            // Unlike the client group, this record is not stored as XML: the handler takes it
            // apart into one number property for each of the two fields set below.
            App::Record2135 retention;
            // Becomes the RetentionOverrideSet row, id 9, with value 1.
            retention.setint64(App::Record2135Fields::retentionOverride, 1);
            // Becomes the NumberOfSnapsToRetain row, id 10, with value 3. Using a number other
            // than 1 keeps it from being mistaken for one of the flags.
            retention.setint64(App::Record2135Fields::snapsToRetain, 3);
            props.setObjectAccessor(Fields::retention, retention);
        }
        FkMessageBase::Initialize();
        // Gives the message as XML text, since the whole document travels as the value of a single
        // item and the handler has to read the fields back out of it.
        return props.getSerializedXMLString();
    };
    // Returns a function for the table and does not build the request itself. The flag is captured
    // by value because it is a parameter of this call and is gone by the time the case runs; a
    // reference to it would dangle. The id and the document builder are locals of the test that
    // outlive the cases, so references to them are enough.
    auto sent = [&](bool on) {
        // The document is built only when the case runs, and goes out as the value of one XmlText
        // item, so all the settings in it are handled within one edit and one commit.
        return [&vms, &document, on] { return with(editOf(kVirtualServer, vms), Item::XmlText, text(document(on))); };
    };
    // The second case works on the rows of the first, so the two cannot be swapped. Row lines are
    // sorted as text, which puts id=10 and id=11 before id=2. The ids themselves show the order of
    // writing: proxies first, disk filters last. The first document also stores
    // AutoDetectVMOwnerSet as 0, although it does not set that field, and the second leaves that
    // row alone. Though several flags change, the main audit entry and the alert get one
    // parameter, "Enabling" and then "Disabling".
    const Case cases[] = {
        {"every option", {}, sent(true), R"(answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=ProxyList attrType=1 attrVal=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=6 attrName=NumberOfSnapsToRetain attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=UseBackupSetDiskFilters attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=AutoDetectVMOwnerSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=VMDelayedCatalogSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseVMCheckpointSettingSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=VMCatalogFileDetailsForSnapSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=VMClientGroup attrType=1 attrVal=<KzEntities_ClientGroupEntity clientGroupId="4" clientGroupName="vm group" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=ReplicationOptionsXML attrType=1 attrVal=<App_ReplicationVMOption /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=6 attrName=RetentionOverrideSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x5400029D text=0x5400029D (Enabling)
audit operation=0x540001DB userId=1 text=vCloud member servers added
  text1=<App_MemberServers /> text2=<App_MemberServers><servers><entity halvornId="7" /></servers></App_MemberServers> text=0x00000000
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5400029D (Enabling)
  eventMessageId=0x4A00003F commentMessageId=0x5400029D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5400029D argumentType=11 sequence=1 text=Enabling
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5400029D (Enabling)]
)"},
        {"the flags off, no options", {}, sent(false), R"(answer: legacy, result 0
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
- APP_SubClientProp id=11 componentNameId=6 attrName=UseBackupSetDiskFilters attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=6 attrName=VMDelayedCatalogSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=6 attrName=UseVMCheckpointSettingSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=6 componentNameId=6 attrName=VMCatalogFileDetailsForSnapSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=7 componentNameId=6 attrName=VMClientGroup attrType=1 attrVal=<KzEntities_ClientGroupEntity clientGroupId="4" clientGroupName="vm group" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=UseBackupSetDiskFilters attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=12 componentNameId=6 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=6 attrName=VMDelayedCatalogSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=6 attrName=UseVMCheckpointSettingSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=6 attrName=VMCatalogFileDetailsForSnapSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=6 attrName=VMClientGroup attrType=1 attrVal=<KzEntities_ClientGroupEntity /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=17 componentNameId=6 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=VMDelayedCatalogSet attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseVMCheckpointSettingSet attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=VMCatalogFileDetailsForSnapSet attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=VMClientGroup attrType=1 attrVal=<KzEntities_ClientGroupEntity clientGroupId="4" clientGroupName="vm group" /> created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x5400029D text=0x5400029D (Disabling)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5400029D (Disabling)
  eventMessageId=0x4A00003F commentMessageId=0x5400029D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5400029D argumentType=11 sequence=1 text=Disabling
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5400029D (Disabling)]
)"},
    };
    // After the second document the six changed properties each have an old row with a modified
    // time and a new one with modified=0, ids 12 to 17. That is why the expected text lists rows 3
    // to 7 and 11 twice, once as "-" and once as "+": those pairs are one row before and after its
    // time was set, not a removal.
    expectOutcomes(cases);
}

}  // namespace virtual_server_items_test
