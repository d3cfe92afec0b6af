// The content and filter entries of an edit, by their kinds, on the file
// system, on an agent whose content can be emptied and on Exchange: each
// request's whole outcome, its stored content and records.

#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/ItemOutcomeFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace content_items_test {

// Sends content entries, each a numeric kind with a text, as items of a subclient edit and checks
// what is stored, answered, audited, alerted and logged for them. entry() packs one entry,
// withEntries() appends a list of them and closes the request with a commit, and expectOutcomes
// runs the resulting cases. The cases of one array share a database and run in order, so stored
// rows, row ids and subclient ids set by one case are used by the next. The last test also sends a
// request by hand, to hold a write refusal around exactly one send. The two constants are agent
// types seeded by the tests.
constexpr uint32_t kEmptiable = 71, kExchange = 53;

// Adds just the packing of entries to the fixture. The identity part of a request comes from
// docsItems() for the file system subclient, from editOf() for another agent, or is written out in
// the test.
class ContentItemsTest : public ItemOutcomeFixture {
protected:
    // An entry is the four bytes of the kind as they lie in memory, the text, and a closing NUL.
    // For kind 1 and C:\data that makes 4 + 7 + 1 = 12 bytes.
    static std::string entry(uint32_t kind, const std::string& text) {
        // The length 4 is given because the kind holds zero bytes: without it the string would end
        // at the first of them, which for kind 1 on a little-endian machine is the second byte.
        // The NUL is appended as a char, since one written inside a literal would be dropped when
        // the literal is appended.
        return std::string(reinterpret_cast<const char*>(&kind), 4) + text + '\0';
    }
    // `items` with the content entries, then the commit.
    static RequestItems withEntries(RequestItems items, const std::vector<std::pair<uint32_t, const char*>>& entries) {
        // The entries go in as separate items in the order of the list. An empty list would leave
        // the identity followed directly by the commit.
        for (const auto& [kind, text] : entries) {
            // The packed entry is kept in a named string so that the pointer and the size passed
            // below come from the same living buffer.
            const std::string value = entry(kind, text);
            // The size is passed explicitly and counts the closing NUL. The value cannot be
            // measured as a C string, because the kind in front has zero bytes of its own.
            items.add(itemId(Item::SubclientContent), value.data(), static_cast<uint32_t>(value.size()));
        }
        // There is one commit for the whole list, so the entries of a request are judged together
        // as one change and not one by one.
        return items.u32(itemId(Item::SubclientCommit), 0);
    }
};

// Each case starts from what the earlier ones left. The path case stores row 1, the next case
// replaces it by row 2, and the kind 21 case removes row 2. Adding, dropping or moving a case
// therefore changes the expected ids and old values of those after it.
TEST_F(ContentItemsTest, EntriesByTheirKinds) {
    // Both ids are filled in by a preparation step and read by the request lambdas when they run.
    // The lambdas capture them by reference: a copy taken while the array is built would still be
    // 0. The emptying case and the delta removal have no preparation and rely on the id set by the
    // case before them.
    uint32_t emptiable = 0, mail = 0;
    // The successful cases share a frame: an items reply with the names and ids, a status code 1
    // with no text, and an audit record naming client, agent, backup set and subclient. What
    // differs by kind is the stored rows, the change messages added to the audit, and whether an
    // alert follows.
    const Case cases[] = {
        {"a path",
         {},
         [&] {
             // Kind 1 is stored as contentKind=0, contentType=1, and the change is reported as
             // going from [] to the path. The expected text shows two backslashes where the path
             // has one: it is a raw string, so the outcome text itself writes a backslash doubled.
             return withEntries(docsItems(), {{1, "C:\\data"}});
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
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\data modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000308 text=The content changed from [] to [C:\\data].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=The content changed from [] to [C:\\data].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=C:\\data
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [] to [C:\\data].]
)"},
        {"a path to add and one to remove",
         {},
         [&] {
             // Kind 102 adds and 103 removes, and neither number is stored: the new row has
             // contentType=1 like a plain path. Row 1 from the case before goes and row 2 comes,
             // and the message gives the true old and new content, unlike that of the delta agent
             // further down, whose old side stays empty.
             return withEntries(docsItems(), {{102, "C:\\more"}, {103, "C:\\data"}});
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
rows:
- APP_EntityContent id=1 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\data modified=<time>
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\more modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000308 text=The content changed from [C:\\data] to [C:\\more].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=The content changed from [C:\\data] to [C:\\more].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=C:\\data
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=C:\\more
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [C:\\data] to [C:\\more].]
)"},
        {"a filter of kind 21",
         {},
         [&] {
             // The request carries no path, and the expected change is the removal of row 2: the
             // stored content goes from C:\more to nothing. No row appears for the filter text
             // itself.
             return withEntries(docsItems(), {{21, "*.tmp"}});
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
rows:
- APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\more modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000308 text=The content changed from [C:\\more] to [].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=The content changed from [C:\\more] to [].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=C:\\more
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [C:\\more] to [].]
)"},
        {"filters of the rule kinds",
         {},
         [&] {
             // Kinds 11 and 12 are stored with contentKind=1 and keep their kind as contentType,
             // which sets them apart from paths. Each gets a change message of its own, with
             // sequence 2 and 3 in the alert. Sequence 1 is the content message, which is sent
             // even though it reads from [] to []. The new rows have the ids 4 and 5.
             return withEntries(docsItems(), {{11, "*.bak"}, {12, "*.old"}});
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
rows:
+ APP_EntityContent id=4 ownerKind=4 ownerId=5 contentKind=1 contentType=11 path=*.bak modified=<time>
+ APP_EntityContent id=5 ownerKind=4 ownerId=5 contentKind=1 contentType=12 path=*.old modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000308 text=The content changed from [] to [].
  messageId=0x530003A1 text=The rules of kind 11 changed from [] to [*.bak].
  messageId=0x530003A2 text=The rules of kind 12 changed from [] to [*.old].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=The content changed from [] to [].\nThe rules of kind 11 changed from [] to [*.bak].\nThe rules of kind 12 changed from [] to [*.old].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003A1 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530003A1 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530003A1 argumentType=11 sequence=2 text=*.bak
  eventMessageId=0x4A00003F commentMessageId=0x530003A2 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530003A2 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530003A2 argumentType=11 sequence=3 text=*.old
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [] to [].; The rules of kind 11 changed from [] to [*.bak].; The rules of kind 12 changed from [] to [*.old].]
)"},
        {"a kind no entry has",
         {},
         [&] {
             // An unknown kind is logged and skipped, and the request still succeeds. It does not
             // count as a content change: the rule rows 4 and 5 of the case before stay, the audit
             // has no change message, and no alert is raised. Compare the rule kinds, where even
             // an unchanged content list is reported.
             return withEntries(docsItems(), {{99, "C:\\what"}});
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
error EvSubClient::onMsgGUIDataSubClient: Unknown Sub-client filter type [99] specified.
)"},
        {"content of an agent whose content can be emptied",
         [&] {
             // The agent is seeded before a subclient is made on it. The preparation is not part
             // of the compared changes, so the expected rows show only the content row and not the
             // new subclient.
             seedAgent(5, kEmptiable);
             emptiable = subclientOf(kEmptiable, "emptiable");
         },
         [&] {
             // The entry is stored the same way as on the file system, now for owner 6. The audit
             // has one more name than for docs, the instance, which the file system cases leave
             // out.
             return withEntries(editOf(kEmptiable, emptiable), {{1, "/var/data"}});
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00emptiable\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=6 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=/var/data modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 71)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (emptiable)
  messageId=0x53000308 text=The content changed from [] to [/var/data].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=71 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=The content changed from [] to [/var/data].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=/var/data
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [71] user [1] [The content changed from [] to [/var/data].]
)"},
        {"its content emptied",
         {},
         [&] {
             // On this agent the text *No content* is an instruction and not a path: row 6 is
             // deleted and no row with that text is stored. The emptying is silent in the records,
             // with the plain audit, no change message and no alert.
             return withEntries(editOf(kEmptiable, emptiable), {{1, "*No content*"}});
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00emptiable\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_EntityContent id=6 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=/var/data modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 71)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (emptiable)
)"},
        {"an Exchange database added as a delta",
         [&] {
             // This subclient becomes id 7, after docs with 5 and emptiable with 6. The next case
             // removes from the same one.
             seedAgent(5, kExchange);
             mail = subclientOf(kExchange, "mail");
         },
         [&] {
             // Kind 100 is stored as a property and not as a content row. The text is split at the
             // backslash: the part behind it becomes attrName, and the server goes into attrVal.
             // That value is a run of fields, each with its length in front: 3:srv,
             // 13:no_value_prop twice, then 1:1. As no content row changes, the content message
             // reads from [] to [], yet the alert is still raised.
             return withEntries(editOf(kExchange, mail), {{100, "srv\\First Storage Group"}});
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=First Storage Group attrType=112 attrVal=3:srv13:no_value_prop13:no_value_prop1:1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 53)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000308 text=The content changed from [] to [].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=The content changed from [] to [].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: recvd delta from GUI
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [The content changed from [] to [].]
)"},
        {"and removed as a delta",
         {},
         [&] {
             // Removing does not delete the property. The same row 1 stays and its modified goes
             // from 0 to a time, which the row changes show as one line taken away and one added.
             // A property with modified=0 is thus the one in force, and a reader of the table has
             // to filter on it.
             return withEntries(editOf(kExchange, mail), {{101, "srv\\First Storage Group"}});
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=First Storage Group attrType=112 attrVal=3:srv13:no_value_prop13:no_value_prop1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=First Storage Group attrType=112 attrVal=3:srv13:no_value_prop13:no_value_prop1:1 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 53)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000308 text=The content changed from [] to [].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=The content changed from [] to [].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: recvd delta from GUI
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [The content changed from [] to [].]
)"},
    };
    // The whole array runs inside this call, while the two ids captured by reference are still
    // alive.
    expectOutcomes(cases);
}

// The content of a subclient policy: stored, and the clients whose
// subclients follow the policy are told of it.
TEST_F(ContentItemsTest, TheContentOfASubclientPolicy) {
    // The first number is used as the agent type of the policy subclient, the second as the id of
    // its backup set. Both are repeated in the request and have to agree with the seeded rows.
    constexpr uint32_t kPolicy = 1030, kPolicySet = 51;
    // The policy's subclient and request are placed on client 2, and not on the client that owns
    // weekly.
    addPolicyClient();
    // The set is given the same modified time that the request later sends as
    // BackupSetModifiedTime, so the edit speaks of the set as it is stored.
    seedBackupSet(kPolicySet, "Gold SCP").modified(kWeeklyTime);
    // The request finds this subclient by its name, default, so the name here and the one in the
    // request must stay the same.
    seedSubclient(2, kPolicy, KZ_DEFAULT_INSTANCE_ID, kPolicySet, "default");
    // This property ties the weekly set to the policy: it belongs to weekly and its value is the
    // id of the policy's set, 51. It is written with modified=0, the form that properties in force
    // have in these tables.
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES (?1, "
        "'Associated subclient Policy', 7, ?2, 1, 0)",
        {kWeekly, kPolicySet});
    // The expected outcome is a refused commit: the content is validated before it is stored, the
    // validation reports an error, and the request ends with one status code 0. Rows and records
    // are none, so neither the policy nor the weekly set is changed by it.
    const Case cases[] = {
        {"a path of the policy",
         {},
         [&] {
             // The request is written out because docsItems() and editOf() describe other
             // subclients. It differs from the edits of docs in CommitReplyFailureTest by
             // Operation 1 in place of 3, a halvorn of 0, and a name where those send a
             // SubclientId.
             RequestItems items;
             // The option item leads and the identity follows, the order the other requests use as
             // well. withEntries then adds the content behind the name, so the subclient is known
             // by the time its entry is read.
             items.u32(itemId(Item::SubclientRequestOption), 0)
                 .u32(itemId(Item::Operation), 1)
                 .u32(itemId(Item::SubclientHalvorn), 0)
                 .u32(itemId(Item::SubclientClient), 2)
                 .u32(itemId(Item::SubclientAppType), kPolicy)
                 .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
                 .u32(itemId(Item::SubclientBackupSet), kPolicySet)
                 .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
                 .text(itemId(Item::SubclientName), "default");
             // The entry has the same layout as any other, with 18 as its kind. It gets as far as
             // the commit, and it is the content validation there that turns it down.
             return withEntries(items, {{18, "C:\\policy"}});
         },
         R"(answer: legacy, result 1
status code 0 request 0x29: OPERATION FAILED: Please check logs for more details.
rows: none
records: none
log:
error validateFSSubclinetContent: Unable to get JOV type from subclient policy
error EvSubClient::EvSubClientCommit: Failed to add files to sub-client as content validation is failed with error [587203847]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
    };
    // The rows seeded above are in place before the request is sent, so they would not be listed
    // among its changes even if it had succeeded.
    expectOutcomes(cases);
}

// An agent whose content arrives as entries to add and to remove: both kept
// in one write over the stored content, an entry already there not added
// twice; entries to add alone are added to it. The change names the entries
// sent to add. Their write refused fails the commit.
TEST_F(ContentItemsTest, ContentToAddAndToRemoveOfADeltaAgent) {
    // The kinds are the same 102 and 103 as in the file system case; it is the agent type 32 that
    // leads the commit to save a delta, as the expected log line says.
    constexpr uint32_t kDeltaAgent = 32, kToAdd = 102, kToRemove = 103;
    // The id is 0 until the first case has run its preparation, and the three later cases use the
    // same subclient.
    uint32_t folders = 0;
    // The entries kept by the request: a braced list lives only as long as its expression.
    auto sent = [&](std::vector<std::pair<uint32_t, const char*>> entries) {
        // The two captures differ on purpose. The entries are copied, because the parameter is
        // gone once sent() returns. The id is held by reference, because sent() is called while
        // the array is being built, when folders is still 0, and the request is made later.
        return [&folders, entries] { return withEntries(editOf(kDeltaAgent, folders), entries); };
    };
    // Each delta is merged into the stored list and the whole list is written anew, so even
    // unchanged entries get new ids. With \Inbox and \Sent stored as 1 and 2, adding \Archive and
    // \Sent and removing \Inbox gives \Sent as 3 and \Archive as 4. The message lists just what
    // was sent to add, here \Archive and \Sent, and its old side is empty although two rows were
    // stored. Adding \Junk alone then gives the rows 5, 6 and 7.
    const Case cases[] = {
        {"two to add and one to remove that is not there",
         [&] {
             // The subclient starts with no content, so the two entries to add become the rows 1
             // and 2. The entry to remove, \Drafts, matches nothing and is passed over without an
             // error or a log line.
             seedAgent(5, kDeltaAgent);
             folders = subclientOf(kDeltaAgent, "folders");
         },
         sent({{kToAdd, "\\Inbox"}, {kToAdd, "\\Sent"}, {kToRemove, "\\Drafts"}}),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00folders\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\Inbox modified=<time>
+ APP_EntityContent id=2 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\Sent modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 32)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (folders)
  messageId=0x53000308 text=The content changed from [] to [\\Inbox; \\Sent].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=32 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=The content changed from [] to [\\Inbox; \\Sent].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=\\Inbox; \\Sent
log:
error EvSubClient::EvSubClientCommit: Saving delta for content - did GUI send delta for this jOV [32]?
error EvAlertEx: Alert [3021] condition [7] client [5] agent [32] user [1] [The content changed from [] to [\\Inbox; \\Sent].]
)"},
        {"one to add, one already there and one to remove",
         {},
         sent({{kToAdd, "\\Archive"}, {kToAdd, "\\Sent"}, {kToRemove, "\\Inbox"}}),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00folders\x00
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
- APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\Inbox modified=<time>
- APP_EntityContent id=2 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\Sent modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\Sent modified=<time>
+ APP_EntityContent id=4 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\Archive modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 32)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (folders)
  messageId=0x53000308 text=The content changed from [] to [\\Archive; \\Sent].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=32 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=The content changed from [] to [\\Archive; \\Sent].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=\\Archive; \\Sent
log:
error EvSubClient::EvSubClientCommit: Saving delta for content - did GUI send delta for this jOV [32]?
error EvAlertEx: Alert [3021] condition [7] client [5] agent [32] user [1] [The content changed from [] to [\\Archive; \\Sent].]
)"},
        {"entries to add alone", {}, sent({{kToAdd, "\\Junk"}}), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00folders\x00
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
- APP_EntityContent id=3 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\Sent modified=<time>
- APP_EntityContent id=4 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\Archive modified=<time>
+ APP_EntityContent id=5 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\Sent modified=<time>
+ APP_EntityContent id=6 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\Archive modified=<time>
+ APP_EntityContent id=7 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\Junk modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 32)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (folders)
  messageId=0x53000308 text=The content changed from [] to [\\Junk].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=32 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=The content changed from [] to [\\Junk].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=\\Junk
log:
error EvSubClient::EvSubClientCommit: Saving delta for content - did GUI send delta for this jOV [32]?
error EvAlertEx: Alert [3021] condition [7] client [5] agent [32] user [1] [The content changed from [] to [\\Junk].]
)"},
        {"entries whose write is refused",
         {},
         sent({{kToAdd, "\\Outbox"}, {kToRemove, "\\Junk"}}),
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows:
- APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=8 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=9 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::EvSubClientCommit: Saving delta for content - did GUI send delta for this jOV [32]?
error EvSubClient::EvSubClientCommit: SubclientConf::simpleUpdateFiles failed. Error [write refused]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)",
         "APP_EntityContent",
         1},
    };
    // The array also pins down the Subclients Dirty property. Each successful case leaves a
    // retired row with value 1 and a row in force with value 0, and the next case retires the
    // latter, as row 3 before 4 and 5. The refused case does the same with 7, 8 and 9 although its
    // content is rolled back, so these rows are kept apart from the request's own changes.
    expectOutcomes(cases);
}

// A content mark alone changes nothing stored. Emptying the content of an
// agent that takes "*No content*", its write refused: the edit fails and the
// content stays.
TEST_F(ContentItemsTest, AContentMarkAndARefusedEmptying) {
    // One case fits the array; the emptying is sent by hand below, after its own seeding.
    const Case cases[] = {
        {"a content mark alone",
         {},
         [&] {
             // An entry of kind 0 brings no path to store. The edit is committed and audited like
             // any other, but without a change message or an alert, so it is not treated as a
             // change of the content to nothing.
             return withEntries(docsItems(), {{0, ""}});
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
)"},
    };
    // This runs before the seeding below, so the case is judged with docs as the fixture made it.
    expectOutcomes(cases);

    // The agent type that takes the emptying text is seeded here again, because this test does not
    // build on the rows made in EntriesByTheirKinds.
    seedAgent(5, kEmptiable);
    const uint32_t emptiable = subclientOf(kEmptiable, "emptiable");
    // The row has the form a kind 1 entry would have left: ownerKind 4, contentKind 0, contentType
    // 1. There must be something stored, or emptying would have no row to delete and the refusal
    // could not show that the content stays.
    sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES (4, ?1, 0, 1, "
        "'/kept')",
        {emptiable});
    // There is no WHERE, so every backup set gets this time. The edit built next thus meets a
    // known modified time, whatever the steps before have done to it.
    sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    // The request is complete before writes are refused, so nothing done to build it can run into
    // the refusal.
    const RequestItems items = withEntries(editOf(kEmptiable, emptiable), {{1, "*No content*"}});
    // The snapshot is taken after the seeding and before the send. The /kept row is therefore part
    // of the starting state and would appear in the comparison only if the request removed or
    // changed it.
    const RowSnapshot before = RowSnapshot::take();
    // The answer is declared outside the block because it is read after the refusal has ended.
    LegacyAnswer answer;
    {
        // The refusal is tied to the life of this object, and the block ends it before the second
        // snapshot. It needs a name: an unnamed temporary would be destroyed at the end of its own
        // statement, before the request is sent.
        const FailingWrite refused("APP_EntityContent", 1);
        // The request is sent directly, with the message name, the user and the session spelled
        // out, so that the refusal covers this one call and nothing else of the test.
        answer = console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession);
    }
    // Rows of none prove that /kept survived. The failure is logged by onMsgGUIDataSubClient
    // itself and not by EvSubClientCommit, so the emptying is tried when the entry is read and the
    // commit item is never reached. With no commit answered there is no reply at all, whereas the
    // refused delta write above fails inside the commit and is answered with a status.
    EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to add files to sub-client configuration error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4013]
)");
}

}  // namespace content_items_test
