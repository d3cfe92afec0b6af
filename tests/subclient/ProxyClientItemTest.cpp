// The proxy client item on each kind of agent that keeps a proxy (by its
// host name, by its number, or as the virtual server's proxy) and on one
// that keeps none: each request's whole outcome.

#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace proxy_client_item_test {

// The agent types the cases seed; each shows up again in its case's audit record, such as "type
// 25". Types 25 and 40 store the proxy as the text row ProxyHostName, type 60 as the number row
// ProxyClientId, and type 53 stores no row and logs the item as unexpected.
constexpr uint32_t kProxyHost = 25, kUnixProxyHost = 40, kProxyClientId = 60, kNoProxy = 53;

using ProxyClientItemTest = ItemOutcomeFixture;

// One item carrying the same value is sent to four agent types, and the edit answers result 0 on
// each: on type 53 the item is skipped with a log line instead of failing the edit.
TEST_F(ProxyClientItemTest, TheProxyOfEachAgent) {
    // Written by the seeding lambda and read by the request lambda, both through a reference, so a
    // case's seeding has to run before its request is built.
    uint32_t subclient = 0;
    auto of = [&](uint32_t type, const char* name) {
        // The type and name are copied because this lambda runs after the call to of has returned;
        // only subclient, which outlives the cases, is held by reference.
        return [&subclient, type, name] {
            seedAgent(5, type);
            subclient = subclientOf(type, name);
        };
    };
    auto proxy = [&](uint32_t type) {
        // Word 6 goes out in each request, and the agent decides its stored form: beta.lan under
        // ProxyHostName for types 25 and 40, the number 6 under ProxyClientId for type 60.
        return [&subclient, type] { return with(editOf(type, subclient), Item::ProxyClient, word(6)); };
    };
    // The cases share one store, so their order is part of the expected text: the subclients get
    // ids 6, 7, 8 and 9 and the stored rows ids 1, 2 and 3. The little-endian id 9 prints as a
    // tab, \t, in the last case. An added or moved case shifts these numbers in the cases after
    // it.
    const Case cases[] = {
        {"a proxy by its host name", of(kProxyHost, "proxied"), proxy(kProxyHost), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00proxied\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=ProxyHostName attrType=1 attrVal=beta.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 25)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (proxied)
)"},
        {"a Unix proxy by its host name", of(kUnixProxyHost, "unix"), proxy(kUnixProxyHost), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00unix\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=7 attrName=ProxyHostName attrType=1 attrVal=beta.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 40)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (unix)
)"},
        {"a proxy by its number", of(kProxyClientId, "numbered"), proxy(kProxyClientId), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00numbered\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=8 attrName=ProxyClientId attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 60)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (numbered)
)"},
        {"an agent that keeps no proxy", of(kNoProxy, "mail"), proxy(kNoProxy), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 53)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mail)
log:
error EvSubClient::onMsgGUIDataSubClient: Unexpected PROXY_HOST_NAME_ITEM received for appType[53]
)"},
    };
    expectOutcomes(cases);
}

}  // namespace proxy_client_item_test
