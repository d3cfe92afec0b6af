// Commits of the subclient editor with each of their reads refused in turn:
// a read the commit needs fails it whole, with nothing kept.

#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace subclient_commit_reads_test {

constexpr uint32_t kContentPath = 1, kExcludeFilter = 3, kPolicy = 1030, kPolicySet = 51;

class SubclientCommitReadsTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        addPolicyClient();
        seedBackupSet(kPolicySet, "Gold SCP").modified(kWeeklyTime);
        seedSubclient(2, kPolicy, KZ_DEFAULT_INSTANCE_ID, kPolicySet, "default");
        policySubclient =
            static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE backupSet = ?1", {kPolicySet}));
        sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) "
            "VALUES (?1, 'SubclientPolicyjOVType', 7, '2', 1, 0)",
            {kPolicySet});
    }

    static RequestItems& content(RequestItems& items, uint32_t kind, const std::string& text) {
        const std::string value = std::string(reinterpret_cast<const char*>(&kind), 4) + text + '\0';
        return items.add(itemId(Item::SubclientContent), value.data(), static_cast<uint32_t>(value.size()));
    }
    // "docs" with new content and an exclusion filter.
    RequestItems docsContent() const {
        RequestItems items = docsItems();
        content(items, kContentPath, "C:\\Users");
        content(items, kExcludeFilter, "*.tmp");
        return items.u32(itemId(Item::SubclientCommit), 0);
    }
    // A commit that names a new subclient "music" of "weekly" with its content.
    static RequestItems namedContent() {
        RequestItems items;
        items.u32(itemId(Item::SubclientRequestOption), 0)
            .u32(itemId(Item::Operation), 1)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), kClient)
            .u32(itemId(Item::SubclientAppType), kFileSystem)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .text(itemId(Item::SubclientName), "music");
        content(items, kContentPath, "C:\\Music");
        return items.u32(itemId(Item::SubclientCommit), 0);
    }
    // The policy's subclient with content of its own.
    RequestItems policyContent() const {
        RequestItems items;
        items.u32(itemId(Item::SubclientRequestOption), 0)
            .u32(itemId(Item::Operation), 3)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), 2)
            .u32(itemId(Item::SubclientAppType), kPolicy)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kPolicySet)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), policySubclient);
        content(items, kContentPath, "D:\\Shared");
        return items.u32(itemId(Item::SubclientCommit), 0);
    }

    uint32_t policySubclient = 0;
};

TEST_F(SubclientCommitReadsTest, EachReadOfACommitRefusedInTurn) {
    struct Case {
        const char* what;
        RequestItems items;
        const char* committed;
        const char* runs;
    };
    const Case cases[] = {
        {"new content and a filter of an existing subclient", docsContent(), R"(answer: legacy, result 0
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
)",
         R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
2 APP_JOVName: outcome #2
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #2
6 APP_BackupSetName: outcome #2
7 APP_Application: outcome #2
8 APP_BackupSetProp: outcome #2
9 JMJobStats: outcome #2
10 APP_Application: outcome #3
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
11 APP_Client: outcome #4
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
12 APP_jOVType: outcome #5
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
13 APP_jOVType: outcome #2
14 APP_jOVType: outcome #6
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
15 APP_BackupSetName: outcome #7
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
16 UMBrowserSessions: outcome #1
17 APP_Halvorn: outcome #2
18 APP_Client: outcome #2
19 APP_jOVType: outcome #2
20 APP_InstanceName: outcome #2
21 APP_BackupSetName: outcome #2
22 APP_JOVName: outcome #8
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
23 UMUsers: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
24 APP_BackupSetName: outcome #2
25 APP_BackupSetName: outcome #2
26 APP_Application: outcome #2
27 APP_BackupSetProp: outcome #2
28 APP_BackupSetName: outcome #8
29 APP_Application: outcome #1
30 APP_InstanceName: outcome #1
31 APP_Application: outcome #10
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
32 APP_SubClientProp: outcome #10
33 UMBrowserSessions: outcome #11
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
34 APP_Client: outcome #11
35 APP_Client: outcome #11
36 APP_ClientProp: outcome #11
37 APP_EntityContent: outcome #2
38 APP_InstanceName: outcome #11
39 APP_BackupSetName: outcome #11
40 APP_Application: outcome #11
41 APP_Application: outcome #11
42 TM_Task: outcome #11
43 APP_BackupSetName: outcome #11
44 APP_Client: outcome #2
45 APP_Client: outcome #2
46 APP_ClientProp: outcome #2
)"},
        {"a commit that names a new subclient", namedContent(), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00music\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\Music modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (music)
)",
         R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
2 APP_JOVName: outcome #2
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00music\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\Music modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (music)
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #2
6 APP_BackupSetName: outcome #2
7 APP_Application: outcome #2
8 APP_BackupSetProp: outcome #2
9 APP_Client: outcome #3
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00music\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\Music modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (music)
10 APP_jOVType: outcome #4
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00music\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\Music modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (music)
11 APP_jOVType: outcome #2
12 APP_jOVType: outcome #5
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00music\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\Music modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (music)
13 APP_BackupSetName: outcome #6
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00music\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\Music modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (music)
14 UMBrowserSessions: outcome #7
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
15 UMUsers: outcome #8
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert condition=12 comments=0x5300011C (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011C argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
16 APP_Client: outcome #7
17 APP_JOVName: outcome #7
18 APP_BackupSetName: outcome #7
19 APP_Application: outcome #7
20 QZGlobalParam: outcome #7
21 APP_Application: outcome #7
22 APP_InstanceName: outcome #7
23 APP_Application: outcome #7
24 APP_SubClientProp: outcome #7
25 APP_Client: outcome #7
26 APP_Client: outcome #7
27 APP_ClientProp: outcome #7
28 APP_EntityContent: outcome #2
29 APP_InstanceName: outcome #7
30 APP_BackupSetName: outcome #7
31 APP_Application: outcome #7
32 APP_Application: outcome #7
33 TM_Task: outcome #7
34 APP_BackupSetName: outcome #7
35 APP_Client: outcome #2
36 APP_Client: outcome #2
37 APP_ClientProp: outcome #2
)"},
        {"content of a subclient policy's subclient", policyContent(), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
)",
         R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
2 APP_JOVName: outcome #2
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #2
6 APP_BackupSetName: outcome #2
7 APP_Application: outcome #2
8 APP_BackupSetProp: outcome #2
9 JMJobStats: outcome #2
10 APP_Application: outcome #3
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
11 APP_Client: outcome #4
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
12 APP_jOVType: outcome #5
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
13 APP_jOVType: outcome #2
14 APP_jOVType: outcome #6
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
15 APP_BackupSetName: outcome #7
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
16 UMBrowserSessions: outcome #1
17 APP_Halvorn: outcome #2
18 APP_Client: outcome #2
19 APP_jOVType: outcome #2
20 APP_InstanceName: outcome #2
21 APP_BackupSetName: outcome #2
22 UMUsers: outcome #8
answer: legacy, result 1
status code 0 request 0x29: User [admin] does not have the [Edit Subclient Policy] permission on [Gold SCP] [Subclient Policy].
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comment=User [admin] does not have the [Edit Subclient Policy] permission on [Gold SCP] [Subclient Policy].
23 APP_BackupSetName: outcome #2
24 APP_BackupSetName: outcome #2
25 APP_Application: outcome #2
26 APP_BackupSetProp: outcome #2
27 APP_BackupSetName: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
28 APP_Application: outcome #1
29 APP_InstanceName: outcome #1
30 APP_BackupSetName: outcome #10
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
31 APP_BackupSetName: outcome #10
32 APP_Application: outcome #10
33 APP_BackupSetProp: outcome #10
34 APP_Application: outcome #11
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
35 APP_SubClientProp: outcome #11
36 UMBrowserSessions: outcome #10
37 APP_Client: outcome #10
38 APP_Client: outcome #10
39 APP_ClientProp: outcome #10
40 APP_BackupSetName: outcome #2
41 APP_BackupSetName: outcome #2
42 APP_Application: outcome #2
43 APP_BackupSetProp: outcome #2
44 APP_BackupSetName: outcome #10
45 APP_BackupSetName: outcome #10
46 APP_Application: outcome #10
47 APP_BackupSetProp: outcome #10
48 APP_EntityContent: outcome #2
49 APP_BackupSetName: outcome #12
answer: legacy, result 1
status code 0 request 0x29: OPERATION FAILED: Please check logs for more details.
rows: none
records: none
50 APP_BackupSetName: outcome #12
51 APP_Application: outcome #12
52 APP_BackupSetProp: outcome #12
53 APP_Application: outcome #2
54 APP_EntityContent: outcome #2
55 APP_BackupSetName: outcome #10
56 APP_BackupSetName: outcome #10
57 APP_Application: outcome #10
58 APP_BackupSetProp: outcome #10
59 APP_BackupSetName: outcome #2
60 APP_BackupSetName: outcome #2
61 APP_Application: outcome #2
62 APP_BackupSetProp: outcome #2
63 APP_Application: outcome #10
64 APP_InstanceName: outcome #10
65 APP_BackupSetName: outcome #10
66 APP_Application: outcome #10
67 APP_Application: outcome #10
68 TM_Task: outcome #10
69 APP_BackupSetName: outcome #10
70 APP_Client: outcome #2
71 APP_Client: outcome #2
72 APP_ClientProp: outcome #2
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadsDeniedInTurn runs;
        const RowSnapshot before = RowSnapshot::take();
        const std::string answer = answerText(send(c.items));
        EXPECT_EQ(wholeOutcome(answer, before.changesTo(RowSnapshot::take())), c.committed);
        EXPECT_EQ(runs.outcomes([&] { return answerText(send(c.items)); }), c.runs);
    }
}

}  // namespace subclient_commit_reads_test
