#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/Outcome.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace subclient_creation_reads_test {

class SubclientCreationReadsTest : public SubclientEditFixture {
protected:
    // The answer to `items` sent on the console's secure connection.
    std::string answerOf(const RequestItems& items) {
        return answerText(console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession));
    }

    SealedConsole console;
};

// A new subclient, a new object server subclient with its data-store one and
// a new backup set with its subclient, each as it is and then with each of
// its reads refused in turn.
TEST_F(SubclientCreationReadsTest, EachReadOfACreationRefusedInTurn) {
    sql("INSERT INTO APP_jOVType (type, name) VALUES (131, 'Object Server'), (13, 'NAS')");
    seedAgent(5, 131);
    seedAgent(5, 13);
    struct Case {
        const char* what;
        RequestItems items;
        const char* created;
        const char* runs;
    };
    const Case cases[] = {
        {"a file-system subclient", addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "music"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)",
         R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
2 APP_JOVName: outcome #2
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #2
6 APP_BackupSetName: outcome #2
7 APP_Application: outcome #2
8 APP_BackupSetProp: outcome #2
9 APP_Client: outcome #2
10 APP_jOVType: outcome #2
11 APP_jOVType: outcome #2
12 APP_jOVType: outcome #2
13 APP_BackupSetName: outcome #2
14 JMJobStats: outcome #2
15 APP_Application: outcome #2
16 APP_Client: outcome #2
17 APP_jOVType: outcome #2
18 APP_jOVType: outcome #2
19 APP_jOVType: outcome #2
20 APP_BackupSetName: outcome #2
21 UMBrowserSessions: outcome #1
22 APP_Halvorn: outcome #2
23 APP_Client: outcome #2
24 APP_jOVType: outcome #2
25 APP_InstanceName: outcome #2
26 APP_BackupSetName: outcome #2
27 APP_JOVName: outcome #3
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
28 UMUsers: outcome #4
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
29 APP_BackupSetName: outcome #2
30 APP_BackupSetName: outcome #2
31 APP_Application: outcome #2
32 APP_BackupSetProp: outcome #2
33 APP_BackupSetName: outcome #2
34 APP_BackupSetName: outcome #2
35 APP_Application: outcome #2
36 APP_BackupSetProp: outcome #2
37 APP_BackupSetName: outcome #3
38 APP_InstanceName: outcome #2
39 APP_BackupSetName: outcome #2
40 APP_BackupSetName: outcome #1
41 APP_BackupSetName: outcome #1
42 APP_Application: outcome #1
43 APP_BackupSetProp: outcome #1
44 APP_Client: outcome #5
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
45 APP_JOVName: outcome #5
46 APP_BackupSetName: outcome #5
47 APP_Application: outcome #5
48 QZGlobalParam: outcome #5
49 APP_Application: outcome #5
50 APP_InstanceName: outcome #5
51 UMRoles: outcome #2
52 APP_Application: outcome #5
53 APP_SubClientProp: outcome #5
)"},
        {"an object server subclient", addSubclient(131, KZ_DEFAULT_INSTANCE_ID, kWeekly, "music"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Data_Store_music_<time> subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=7 attrName=ObjServerDataStoreSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=Parent Subclient Id attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)",
         R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
2 APP_JOVName: outcome #2
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Data_Store_music_<time> subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=7 attrName=ObjServerDataStoreSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=Parent Subclient Id attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #2
6 APP_BackupSetName: outcome #2
7 APP_Application: outcome #2
8 APP_BackupSetProp: outcome #2
9 APP_Client: outcome #2
10 APP_jOVType: outcome #2
11 APP_jOVType: outcome #2
12 APP_InstanceName: outcome #2
13 APP_jOVType: outcome #2
14 APP_BackupSetName: outcome #2
15 JMJobStats: outcome #2
16 APP_Application: outcome #2
17 APP_Client: outcome #2
18 APP_jOVType: outcome #2
19 APP_jOVType: outcome #2
20 APP_InstanceName: outcome #2
21 APP_jOVType: outcome #2
22 APP_BackupSetName: outcome #2
23 UMBrowserSessions: outcome #1
24 APP_Halvorn: outcome #2
25 APP_Client: outcome #2
26 APP_jOVType: outcome #2
27 APP_InstanceName: outcome #2
28 APP_BackupSetName: outcome #2
29 UMUsers: outcome #3
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=131 instanceId=1 backupsetId=31 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
30 APP_BackupSetName: outcome #2
31 APP_BackupSetName: outcome #2
32 APP_Application: outcome #2
33 APP_BackupSetProp: outcome #2
34 APP_BackupSetName: outcome #2
35 APP_BackupSetName: outcome #2
36 APP_Application: outcome #2
37 APP_BackupSetProp: outcome #2
38 APP_BackupSetName: outcome #4
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
39 APP_InstanceName: outcome #2
40 APP_BackupSetName: outcome #2
41 APP_Client: outcome #5
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
42 APP_JOVName: outcome #5
43 APP_BackupSetName: outcome #5
44 APP_Application: outcome #5
45 QZGlobalParam: outcome #5
46 APP_Application: outcome #5
47 APP_InstanceName: outcome #5
48 UMRoles: outcome #2
49 APP_Application: outcome #5
50 APP_SubClientProp: outcome #5
51 APP_Application: outcome #2
52 APP_InstanceName: outcome #2
53 APP_Application: outcome #1
54 APP_InstanceName: outcome #1
55 APP_Application: outcome #1
56 APP_SubClientProp: outcome #1
57 APP_Client: outcome #1
58 APP_JOVName: outcome #1
59 APP_BackupSetName: outcome #1
60 APP_Application: outcome #1
61 QZGlobalParam: outcome #1
62 APP_Application: outcome #1
63 APP_InstanceName: outcome #1
64 APP_Application: outcome #1
65 APP_SubClientProp: outcome #1
66 APP_SubClientProp: outcome #1
)"},
        {"a NAS subclient", addSubclient(13, KZ_DEFAULT_INSTANCE_ID, kWeekly, "filer"), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=13 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=filer subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=Index Pruning Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)",
         R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
2 APP_JOVName: outcome #2
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=13 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=filer subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=Index Pruning Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #2
6 APP_BackupSetName: outcome #2
7 APP_Application: outcome #2
8 APP_BackupSetProp: outcome #2
9 APP_Client: outcome #2
10 APP_jOVType: outcome #2
11 APP_jOVType: outcome #2
12 APP_jOVType: outcome #2
13 APP_BackupSetName: outcome #2
14 JMJobStats: outcome #2
15 APP_Application: outcome #2
16 APP_Client: outcome #2
17 APP_jOVType: outcome #2
18 APP_jOVType: outcome #2
19 APP_jOVType: outcome #2
20 APP_BackupSetName: outcome #2
21 UMBrowserSessions: outcome #1
22 APP_Halvorn: outcome #2
23 APP_Client: outcome #2
24 APP_jOVType: outcome #2
25 APP_InstanceName: outcome #2
26 APP_BackupSetName: outcome #2
27 UMUsers: outcome #3
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
28 APP_BackupSetName: outcome #2
29 APP_BackupSetName: outcome #2
30 APP_Application: outcome #2
31 APP_BackupSetProp: outcome #2
32 APP_BackupSetName: outcome #2
33 APP_BackupSetName: outcome #2
34 APP_Application: outcome #2
35 APP_BackupSetProp: outcome #2
36 APP_BackupSetName: outcome #4
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
37 APP_InstanceName: outcome #2
38 APP_BackupSetName: outcome #2
39 APP_BackupSetName: outcome #1
40 APP_BackupSetName: outcome #1
41 APP_Application: outcome #1
42 APP_BackupSetProp: outcome #1
43 APP_Client: outcome #5
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
44 APP_JOVName: outcome #5
45 APP_BackupSetName: outcome #5
46 APP_Application: outcome #5
47 QZGlobalParam: outcome #5
48 APP_Application: outcome #5
49 APP_InstanceName: outcome #5
50 UMRoles: outcome #2
51 APP_Application: outcome #5
52 APP_SubClientProp: outcome #5
)"},
        {"a backup set with its subclient",
         addBackupSet(kFileSystem, KZ_DEFAULT_INSTANCE_ID, "monthly", "music").u32(itemId(Item::SubclientId), 0),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=32 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=monthly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)",
         R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
2 APP_JOVName: outcome #2
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=32 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=monthly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_Client: outcome #2
6 APP_jOVType: outcome #2
7 APP_jOVType: outcome #2
8 APP_jOVType: outcome #2
9 JMJobStats: outcome #2
10 APP_Application: outcome #2
11 APP_Client: outcome #2
12 APP_jOVType: outcome #2
13 APP_jOVType: outcome #2
14 APP_jOVType: outcome #2
15 APP_BackupSetName: outcome #2
16 UMBrowserSessions: outcome #1
17 APP_Halvorn: outcome #2
18 APP_Client: outcome #2
19 APP_jOVType: outcome #2
20 APP_InstanceName: outcome #2
21 APP_JOVName: outcome #3
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
22 UMUsers: outcome #4
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
23 APP_InstanceName: outcome #2
24 APP_Client: outcome #5
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
25 APP_JOVName: outcome #5
26 APP_Application: outcome #5
27 APP_Application: outcome #5
28 QZGlobalParam: outcome #5
29 APP_Application: outcome #5
30 APP_InstanceName: outcome #5
31 UMRoles: outcome #2
32 APP_Application: outcome #5
33 APP_SubClientProp: outcome #5
34 APP_BackupSetName: outcome #5
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadsDeniedInTurn runs;
        const RowSnapshot before = RowSnapshot::take();
        const std::string answer = answerOf(c.items);
        EXPECT_EQ(wholeOutcome(answer, before.changesTo(RowSnapshot::take())), c.created);
        EXPECT_EQ(runs.outcomes([&] { return answerOf(c.items); }), c.runs);
    }
}

}  // namespace subclient_creation_reads_test
