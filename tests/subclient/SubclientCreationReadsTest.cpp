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
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
2 APP_JOVName: outcome #2
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
6 APP_BackupSetName: outcome #3
7 APP_Application: outcome #3
8 APP_BackupSetProp: outcome #3
9 APP_Client: outcome #3
10 APP_jOVType: outcome #3
11 APP_jOVType: outcome #3
12 APP_jOVType: outcome #3
13 APP_BackupSetName: outcome #3
14 JMJobStats: outcome #4
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
15 APP_Application: outcome #3
16 APP_Client: outcome #3
17 APP_jOVType: outcome #3
18 APP_jOVType: outcome #3
19 APP_jOVType: outcome #3
20 APP_BackupSetName: outcome #3
21 UMBrowserSessions: outcome #5
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
22 APP_Halvorn: outcome #3
23 APP_Client: outcome #3
24 APP_jOVType: outcome #3
25 APP_InstanceName: outcome #3
26 APP_BackupSetName: outcome #3
27 APP_JOVName: outcome #6
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
28 UMUsers: outcome #7
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
29 APP_BackupSetName: outcome #8
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to getSubclientPolicyId, error [23]
30 APP_BackupSetName: outcome #9
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to getSubclientPolicyId, error [-1]
31 APP_Application: outcome #8
32 APP_BackupSetProp: outcome #8
33 APP_BackupSetName: outcome #3
34 APP_BackupSetName: outcome #3
35 APP_Application: outcome #3
36 APP_BackupSetProp: outcome #3
37 APP_BackupSetName: outcome #10
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
38 APP_InstanceName: outcome #3
39 APP_BackupSetName: outcome #3
40 APP_BackupSetName: outcome #11
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Error [23] returned from isWildCardContentBackupset.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
41 APP_BackupSetName: outcome #12
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Error [-1] returned from isWildCardContentBackupset.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
42 APP_Application: outcome #11
43 APP_BackupSetProp: outcome #11
44 APP_Client: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
45 APP_JOVName: outcome #14
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
46 APP_BackupSetName: outcome #14
47 APP_Application: outcome #13
48 QZGlobalParam: outcome #15
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
49 APP_Application: outcome #13
50 APP_InstanceName: outcome #13
51 UMRoles: outcome #3
52 APP_Application: outcome #16
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
53 APP_SubClientProp: outcome #16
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
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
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
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[131]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Data_Store_music_<time> subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=7 attrName=ObjServerDataStoreSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=Parent Subclient Id attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
6 APP_BackupSetName: outcome #3
7 APP_Application: outcome #3
8 APP_BackupSetProp: outcome #3
9 APP_Client: outcome #3
10 APP_jOVType: outcome #3
11 APP_jOVType: outcome #3
12 APP_InstanceName: outcome #3
13 APP_jOVType: outcome #3
14 APP_BackupSetName: outcome #3
15 JMJobStats: outcome #4
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Data_Store_music_<time> subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=7 attrName=ObjServerDataStoreSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=Parent Subclient Id attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
16 APP_Application: outcome #3
17 APP_Client: outcome #3
18 APP_jOVType: outcome #3
19 APP_jOVType: outcome #3
20 APP_InstanceName: outcome #3
21 APP_jOVType: outcome #3
22 APP_BackupSetName: outcome #3
23 UMBrowserSessions: outcome #5
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
24 APP_Halvorn: outcome #3
25 APP_Client: outcome #3
26 APP_jOVType: outcome #3
27 APP_InstanceName: outcome #3
28 APP_BackupSetName: outcome #3
29 UMUsers: outcome #6
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=131 instanceId=1 backupsetId=31 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [131] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
30 APP_BackupSetName: outcome #7
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Data_Store_music_<time> subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=7 attrName=ObjServerDataStoreSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=Parent Subclient Id attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to getSubclientPolicyId, error [23]
31 APP_BackupSetName: outcome #8
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=131 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Data_Store_music_<time> subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=7 attrName=ObjServerDataStoreSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=Parent Subclient Id attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to getSubclientPolicyId, error [-1]
32 APP_Application: outcome #7
33 APP_BackupSetProp: outcome #7
34 APP_BackupSetName: outcome #3
35 APP_BackupSetName: outcome #3
36 APP_Application: outcome #3
37 APP_BackupSetProp: outcome #3
38 APP_BackupSetName: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
39 APP_InstanceName: outcome #3
40 APP_BackupSetName: outcome #3
41 APP_Client: outcome #10
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
42 APP_JOVName: outcome #11
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
43 APP_BackupSetName: outcome #11
44 APP_Application: outcome #10
45 QZGlobalParam: outcome #12
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
46 APP_Application: outcome #10
47 APP_InstanceName: outcome #10
48 UMRoles: outcome #3
49 APP_Application: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for fsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
50 APP_SubClientProp: outcome #13
51 APP_Application: outcome #3
52 APP_InstanceName: outcome #3
53 APP_Application: outcome #14
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvAppMgr::createObjServerDataStoreSubclient: Failed to get ApplicationId for appId = [6].
error EvSubClient::EvSubClientCreate: Failed to create datastore subclient
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
54 APP_InstanceName: outcome #14
55 APP_Application: outcome #15
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvAppMgr::createObjServerDataStoreSubclient: Failed to get subclient name for appId = [6].
error EvSubClient::EvSubClientCreate: Failed to create datastore subclient
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
56 APP_SubClientProp: outcome #15
57 APP_Client: outcome #16
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvAppMgr::createObjServerDataStoreSubclient: Failed to create ApplicationId for subclient, error [23]
error EvSubClient::EvSubClientCreate: Failed to create datastore subclient
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
58 APP_JOVName: outcome #16
59 APP_BackupSetName: outcome #16
60 APP_Application: outcome #16
61 QZGlobalParam: outcome #17
answer: legacy, result 1
no reply
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
error EvAppMgr::createObjServerDataStoreSubclient: Failed to create ApplicationId for subclient, error [23]
error EvSubClient::EvSubClientCreate: Failed to create datastore subclient
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
62 APP_Application: outcome #16
63 APP_InstanceName: outcome #16
64 APP_Application: outcome #18
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvAppMgr::createObjServerDataStoreSubclient: Failed in setObjServerDataStoreSubclient for subclient, error [23]
error EvSubClient::EvSubClientCreate: Failed to create datastore subclient
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
65 APP_SubClientProp: outcome #19
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvAppMgr::createObjServerDataStoreSubclient: Failed in setObjServerDataStoreSubclient for subclient, error [-1]
error EvSubClient::EvSubClientCreate: Failed to create datastore subclient
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
66 APP_SubClientProp: outcome #20
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvAppMgr::createObjServerDataStoreSubclient: Failed in setParentSubclientId for subclient, error [23]
error EvSubClient::EvSubClientCreate: Failed to create datastore subclient
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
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
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
2 APP_JOVName: outcome #2
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=13 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=filer subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=Index Pruning Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[13]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=13 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=filer subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=Index Pruning Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
6 APP_BackupSetName: outcome #3
7 APP_Application: outcome #3
8 APP_BackupSetProp: outcome #3
9 APP_Client: outcome #3
10 APP_jOVType: outcome #3
11 APP_jOVType: outcome #3
12 APP_jOVType: outcome #3
13 APP_BackupSetName: outcome #3
14 JMJobStats: outcome #4
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=13 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=filer subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=Index Pruning Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
15 APP_Application: outcome #3
16 APP_Client: outcome #3
17 APP_jOVType: outcome #3
18 APP_jOVType: outcome #3
19 APP_jOVType: outcome #3
20 APP_BackupSetName: outcome #3
21 UMBrowserSessions: outcome #5
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
22 APP_Halvorn: outcome #3
23 APP_Client: outcome #3
24 APP_jOVType: outcome #3
25 APP_InstanceName: outcome #3
26 APP_BackupSetName: outcome #3
27 UMUsers: outcome #6
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=13 instanceId=1 backupsetId=31 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [13] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
28 APP_BackupSetName: outcome #7
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=13 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=filer subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=Index Pruning Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to getSubclientPolicyId, error [23]
29 APP_BackupSetName: outcome #8
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=13 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=filer subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=Index Pruning Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to getSubclientPolicyId, error [-1]
30 APP_Application: outcome #7
31 APP_BackupSetProp: outcome #7
32 APP_BackupSetName: outcome #3
33 APP_BackupSetName: outcome #3
34 APP_Application: outcome #3
35 APP_BackupSetProp: outcome #3
36 APP_BackupSetName: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
37 APP_InstanceName: outcome #3
38 APP_BackupSetName: outcome #3
39 APP_BackupSetName: outcome #10
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Error [23] returned from isWildCardContentBackupset.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
40 APP_BackupSetName: outcome #11
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Error [-1] returned from isWildCardContentBackupset.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
41 APP_Application: outcome #10
42 APP_BackupSetProp: outcome #10
43 APP_Client: outcome #12
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
44 APP_JOVName: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
45 APP_BackupSetName: outcome #13
46 APP_Application: outcome #12
47 QZGlobalParam: outcome #14
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
48 APP_Application: outcome #12
49 APP_InstanceName: outcome #12
50 UMRoles: outcome #3
51 APP_Application: outcome #15
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for nasConf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
52 APP_SubClientProp: outcome #15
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
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
2 APP_JOVName: outcome #2
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=32 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=monthly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_Client: outcome #3
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=32 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=monthly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
6 APP_jOVType: outcome #3
7 APP_jOVType: outcome #3
8 APP_jOVType: outcome #3
9 JMJobStats: outcome #4
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=32 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=monthly refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
10 APP_Application: outcome #3
11 APP_Client: outcome #3
12 APP_jOVType: outcome #3
13 APP_jOVType: outcome #3
14 APP_jOVType: outcome #3
15 APP_BackupSetName: outcome #3
16 UMBrowserSessions: outcome #5
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
17 APP_Halvorn: outcome #3
18 APP_Client: outcome #3
19 APP_jOVType: outcome #3
20 APP_InstanceName: outcome #3
21 APP_JOVName: outcome #6
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
22 UMUsers: outcome #7
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
23 APP_InstanceName: outcome #3
24 APP_Client: outcome #8
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
25 APP_JOVName: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
26 APP_Application: outcome #8
27 APP_Application: outcome #8
28 QZGlobalParam: outcome #10
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
29 APP_Application: outcome #8
30 APP_InstanceName: outcome #8
31 UMRoles: outcome #3
32 APP_Application: outcome #11
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
33 APP_SubClientProp: outcome #11
34 APP_BackupSetName: outcome #12
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClientCreate: AppAssociateNewBackupsetToSCP failed to associate new backupset with subclient policy, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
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
