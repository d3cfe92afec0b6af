#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace subclient_agent_defaults_test {

// Database agents of client 5, each with an instance and a backup set.
class SubclientAgentDefaultsTest : public SubclientEditFixture {
protected:
    static constexpr uint32_t kOracle = 22, kInformix = 3, kMySql = 104, kDb2 = 37, kSharePoint = 78;
    static constexpr uint32_t kOracleInstance = 21, kInformixInstance = 22, kMySqlInstance = 23, kDb2Instance = 24,
                              kSharePointInstance = 25;
    static constexpr uint32_t kOracleSet = 61, kInformixSet = 62, kMySqlSet = 63, kSharePointSet = 65;

    void SetUp() override {
        SubclientEditFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name) VALUES (22, 'Oracle'), (3, 'Informix'), (104, 'MySQL'), "
            "(37, 'DB2'), (78, 'SharePoint Server')");
        seedAgent(5, 22);
        seedAgent(5, 3);
        seedAgent(5, 104);
        seedAgent(5, 37);
        seedAgent(5, 78);
        seedInstance(21, "orcl");
        seedInstance(22, "ifx");
        seedInstance(23, "mysql1");
        seedInstance(24, "db2inst1");
        seedInstance(25, "farm");
        seedBackupSet(61, "default").modified(kWeeklyTime);
        seedBackupSet(62, "default").modified(kWeeklyTime);
        seedBackupSet(63, "default").modified(kWeeklyTime);
        seedBackupSet(65, "default").modified(kWeeklyTime);
        // Oracle's command-line subclient logs to policy 3 with four log streams.
        const long long commandLine = subclient(kOracle, kOracleInstance, kOracleSet, "(command line)", 3, 0);
        subclientProperty(commandLine, "CommandLineSubclient", "1");
        subclientProperty(commandLine, "Log Backup Streams", "4");
        subclient(kMySql, kMySqlInstance, kMySqlSet, "default", 3, 8);
        subclient(kSharePoint, kSharePointInstance, kSharePointSet, "default", 1, 8);
    }

    long long subclient(uint32_t appType, uint32_t instance, uint32_t backupSet, const char* name, int logPolicy,
                        int status) {
        seedSubclient(5, appType, instance, backupSet, name).dataPolicy(1).logPolicy(logPolicy).status(status);
        return number("SELECT MAX(id) FROM APP_Application");
    }
    void subclientProperty(long long subclient, const char* name, const char* value) {
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) "
            "VALUES (?1, ?2, 7, ?3, 0)",
            {subclient, name, value});
    }
    // The DB2 instance's defaults for the command-line subclient of a new backup set.
    static void db2CommandLineDefaults() {
        for (auto [name, value] : {std::pair{"Default Command Line SP", "3"},
                                   {"Default Command Line SC Network Agents", "4"},
                                   {"Default Command Line SC Software Compression", "2"},
                                   {"Default Command Line SC Encryption Flag", "1"},
                                   {"Domain Name", "db2admin"}})
            sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) "
                "VALUES (?1, ?2, 7, ?3, 0)",
                {kDb2Instance, name, value});
    }
    static long long idOf(const char* name, uint32_t appType) {
        return number("SELECT id FROM APP_Application WHERE subclientName = ?1 AND appTypeId = ?2", {name, appType});
    }
    static long long logPolicyOf(const char* name, uint32_t appType) {
        return number("SELECT logArchGrpID FROM APP_Application WHERE subclientName = ?1 AND appTypeId = ?2",
                      {name, appType});
    }
};

TEST_F(SubclientAgentDefaultsTest, ANewSubclientTakesTheLogDefaultsOfItsAgent) {
    struct Case {
        const char* what;
        uint32_t appType, instance, backupSet;
        bool created;
        long long logPolicy;
    };
    const Case cases[] = {
        {"Oracle: the command-line subclient's log policy", kOracle, kOracleInstance, kOracleSet, true, 3},
        {"Informix without a command-line subclient", kInformix, kInformixInstance, kInformixSet, false, 0},
        {"MySQL: the default subclient's log policy", kMySql, kMySqlInstance, kMySqlSet, true, 3},
        {"SharePoint", kSharePoint, kSharePointInstance, kSharePointSet, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edited(send(addSubclient(c.appType, c.instance, c.backupSet, "nightly"))), c.created);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE subclientName = 'nightly' AND appTypeId = ?1",
                         {c.appType}),
                  c.created ? 1 : 0);
        if (c.created) {
            EXPECT_EQ(logPolicyOf("nightly", c.appType), c.logPolicy);
        }
    }
    EXPECT_EQ(property(static_cast<uint32_t>(idOf("nightly", kOracle)), "Log Backup Streams"), "4");
    EXPECT_EQ(property(static_cast<uint32_t>(idOf("nightly", kSharePoint)), "Data Backup Streams"), "2");
}

TEST_F(SubclientAgentDefaultsTest, ANewDb2BackupSetGetsItsCommandLineSubclientFromTheInstance) {
    db2CommandLineDefaults();
    RequestItems items = addBackupSet(kDb2, kDb2Instance, "SAMPLE", "default");
    items.u32(itemId(Item::SubclientId), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=10 clientId=5 appTypeId=37 instance=24 backupSet=66 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=9 clientId=5 appTypeId=37 instance=24 backupSet=66 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=9 compressionLocation=2 value=4 networkThrottle=-1
+ APP_BackupSetName id=66 name=SAMPLE refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=66 attrName=SQL Connect Password attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=66 attrName=SQL Connect User attrType=1 attrVal=db2admin created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=Backup Data attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=Backup Logs attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=10 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=10 attrName=EncryptionFlag attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)");
    }

    const long long backupSet = number("SELECT id FROM APP_BackupSetName WHERE name = 'SAMPLE'");
    const auto db2 = static_cast<uint32_t>(idOf("default", kDb2));
    const auto commandLine = static_cast<uint32_t>(idOf("(command line)", kDb2));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE backupSet = ?1 AND instance = ?2",
                     {backupSet, kDb2Instance}),
              2);
    EXPECT_EQ(property(db2, "Backup Data"), "1");
    EXPECT_EQ(property(db2, "Backup Logs"), "1");
    EXPECT_EQ(property(commandLine, "CommandLineSubclient"), "1");
    EXPECT_EQ(property(commandLine, "EncryptionFlag"), "1");
    EXPECT_EQ(number("SELECT dataArchGrpID FROM APP_Application WHERE id = ?1", {commandLine}), 3);
    EXPECT_EQ(number("SELECT logArchGrpID FROM APP_Application WHERE id = ?1", {commandLine}), 1);
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM APP_ArchConfig WHERE appId = ?1 AND compressionLocation = 2 AND value = 4", {db2}),
        1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_BackupSetProp WHERE componentNameId = ?1 AND attrName = 'SQL Connect "
                     "User' AND attrVal = 'db2admin' AND modified = 0",
                     {backupSet}),
              1);
}

// Each read of a new database subclient refused in turn: a default its agent
// cannot read fails the creation, which keeps nothing.
TEST_F(SubclientAgentDefaultsTest, EachReadOfANewDatabaseSubclientRefusedInTurn) {
    db2CommandLineDefaults();
    RequestItems db2 = addBackupSet(kDb2, kDb2Instance, "SAMPLE", "default");
    db2.u32(itemId(Item::SubclientId), 0);
    struct Case {
        const char* what;
        RequestItems items;
        const char* runs;
    };
    const Case cases[] = {
        {"Oracle", addSubclient(kOracle, kOracleInstance, kOracleSet, "nightly"), R"(1 UMBrowserSessions: outcome #1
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
+ APP_Application id=9 clientId=5 appTypeId=22 instance=21 backupSet=61 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=9 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[22]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=9 clientId=5 appTypeId=22 instance=21 backupSet=61 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=9 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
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
+ APP_Application id=9 clientId=5 appTypeId=22 instance=21 backupSet=61 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=9 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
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
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=22 instanceId=21 backupsetId=61 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [22] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
30 APP_BackupSetName: outcome #7
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=9 clientId=5 appTypeId=22 instance=21 backupSet=61 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=9 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to getSubclientPolicyId, error [23]
31 APP_BackupSetName: outcome #8
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=9 clientId=5 appTypeId=22 instance=21 backupSet=61 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=9 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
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
43 APP_InstanceName: outcome #10
44 APP_BackupSetName: outcome #11
45 APP_Application: outcome #10
46 QZGlobalParam: outcome #12
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
47 APP_Application: outcome #10
48 APP_InstanceName: outcome #10
49 UMRoles: outcome #3
50 APP_Application: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for backpack
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
51 APP_SubClientProp: outcome #13
52 APP_Application: outcome #14
answer: legacy, result 1
no reply
rows: none
records: none
log:
error CommandLineSubclient::getCommandLineAppId: access to <read> is prohibited
error EvSubClient::EvSubClientCreate: Unable to find the command line subclient for halvorn [2] client [5] appType [22] instance [21]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
53 APP_Application: outcome #3
54 APP_InstanceName: outcome #3
55 APP_Application: outcome #15
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Unable to find the command line subclient for halvorn [2] client [5] appType [22] instance [21]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
56 APP_InstanceName: outcome #15
57 APP_Application: outcome #16
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Error [23] returned from getLogBackupStreams
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
58 APP_SubClientProp: outcome #16
59 APP_Application: outcome #17
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Error [23] returned from setLogBackupStreams
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
60 APP_SubClientProp: outcome #17
61 APP_SubClientProp: outcome #18
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Error [-1] returned from setLogBackupStreams
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"MySQL", addSubclient(kMySql, kMySqlInstance, kMySqlSet, "nightly"), R"(1 UMBrowserSessions: outcome #1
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
+ APP_Application id=9 clientId=5 appTypeId=104 instance=23 backupSet=63 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[104]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=9 clientId=5 appTypeId=104 instance=23 backupSet=63 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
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
+ APP_Application id=9 clientId=5 appTypeId=104 instance=23 backupSet=63 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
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
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=104 instanceId=23 backupsetId=63 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [104] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
30 APP_BackupSetName: outcome #7
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=9 clientId=5 appTypeId=104 instance=23 backupSet=63 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to getSubclientPolicyId, error [23]
31 APP_BackupSetName: outcome #8
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=9 clientId=5 appTypeId=104 instance=23 backupSet=63 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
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
43 APP_InstanceName: outcome #10
44 APP_BackupSetName: outcome #11
45 APP_Application: outcome #10
46 QZGlobalParam: outcome #12
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
47 APP_Application: outcome #10
48 APP_InstanceName: outcome #10
49 UMRoles: outcome #3
50 APP_Application: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for mysqlconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
51 APP_SubClientProp: outcome #13
52 APP_Application: outcome #14
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Unable to get default subclient for RepSet [63].  Cannot save PrePost Props.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
53 APP_Application: outcome #3
54 APP_InstanceName: outcome #3
)"},
        {"SharePoint", addSubclient(kSharePoint, kSharePointInstance, kSharePointSet, "nightly"),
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
+ APP_Application id=9 clientId=5 appTypeId=78 instance=25 backupSet=65 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=9 attrName=Data Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[78]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=9 clientId=5 appTypeId=78 instance=25 backupSet=65 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=9 attrName=Data Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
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
+ APP_Application id=9 clientId=5 appTypeId=78 instance=25 backupSet=65 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=9 attrName=Data Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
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
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=78 instanceId=25 backupsetId=65 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [78] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
30 APP_BackupSetName: outcome #7
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=9 clientId=5 appTypeId=78 instance=25 backupSet=65 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=9 attrName=Data Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to getSubclientPolicyId, error [23]
31 APP_BackupSetName: outcome #8
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=9 clientId=5 appTypeId=78 instance=25 backupSet=65 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=9 attrName=Data Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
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
43 APP_InstanceName: outcome #10
44 APP_BackupSetName: outcome #11
45 APP_Application: outcome #10
46 QZGlobalParam: outcome #12
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
47 APP_Application: outcome #10
48 APP_InstanceName: outcome #10
49 UMRoles: outcome #3
50 APP_Application: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for msexconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
51 APP_SubClientProp: outcome #13
52 APP_SubClientProp: outcome #14
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Unable to setDataBkpStream , error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"a Db2 backup set", db2, R"(1 UMBrowserSessions: outcome #1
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
+ APP_Application id=10 clientId=5 appTypeId=37 instance=24 backupSet=66 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=9 clientId=5 appTypeId=37 instance=24 backupSet=66 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=9 compressionLocation=2 value=4 networkThrottle=-1
+ APP_BackupSetName id=66 name=SAMPLE refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=66 attrName=SQL Connect Password attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=66 attrName=SQL Connect User attrType=1 attrVal=db2admin created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=Backup Data attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=Backup Logs attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=10 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=10 attrName=EncryptionFlag attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[37]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_Client: outcome #3
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=10 clientId=5 appTypeId=37 instance=24 backupSet=66 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=9 clientId=5 appTypeId=37 instance=24 backupSet=66 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=9 compressionLocation=2 value=4 networkThrottle=-1
+ APP_BackupSetName id=66 name=SAMPLE refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=66 attrName=SQL Connect Password attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=66 attrName=SQL Connect User attrType=1 attrVal=db2admin created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=Backup Data attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=Backup Logs attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=10 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=10 attrName=EncryptionFlag attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
6 APP_jOVType: outcome #3
7 APP_jOVType: outcome #3
8 APP_InstanceName: outcome #3
9 APP_jOVType: outcome #3
10 JMJobStats: outcome #4
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=10 clientId=5 appTypeId=37 instance=24 backupSet=66 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=9 clientId=5 appTypeId=37 instance=24 backupSet=66 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=9 compressionLocation=2 value=4 networkThrottle=-1
+ APP_BackupSetName id=66 name=SAMPLE refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=66 attrName=SQL Connect Password attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=66 attrName=SQL Connect User attrType=1 attrVal=db2admin created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=Backup Data attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=Backup Logs attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=10 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=10 attrName=EncryptionFlag attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
11 APP_Application: outcome #3
12 APP_Client: outcome #3
13 APP_jOVType: outcome #3
14 APP_jOVType: outcome #3
15 APP_InstanceName: outcome #3
16 APP_jOVType: outcome #3
17 APP_BackupSetName: outcome #3
18 UMBrowserSessions: outcome #5
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
19 APP_Halvorn: outcome #3
20 APP_Client: outcome #3
21 APP_jOVType: outcome #3
22 APP_InstanceName: outcome #3
23 UMUsers: outcome #6
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=37 instanceId=24 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [37] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
24 APP_InstanceName: outcome #3
25 APP_Client: outcome #7
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
26 APP_JOVName: outcome #8
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
27 APP_InstanceName: outcome #7
28 APP_Application: outcome #7
29 APP_Application: outcome #7
30 QZGlobalParam: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
31 APP_Application: outcome #7
32 APP_InstanceName: outcome #7
33 UMRoles: outcome #3
34 APP_Application: outcome #10
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for dbbackpack
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
35 APP_SubClientProp: outcome #10
36 APP_Application: outcome #11
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed lookup for backupset id; backupSet=SAMPLE
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
37 APP_BackupSetName: outcome #12
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed lookup; backupSet=66
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
38 APP_BackupSetName: outcome #12
39 APP_Application: outcome #12
40 APP_BackupSetProp: outcome #12
41 APP_SubClientProp: outcome #13
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Error [-1] returned from update of the default DB2 subclient
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
42 APP_SubClientProp: outcome #14
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Error [23] returned from update of the default DB2 subclient
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
43 APP_InstanceName: outcome #15
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: failed to lookup instance 24
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
44 APP_Application: outcome #15
45 APP_InstanceProp: outcome #15
46 APP_BackupSetName: outcome #16
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClientCreate: AppAssociateNewBackupsetToSCP failed to associate new backupset with subclient policy, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
47 APP_BackupSetName: outcome #17
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to set password for new backupset [SAMPLE] [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
48 APP_BackupSetName: outcome #18
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to set password for new backupset [SAMPLE] [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
49 APP_Application: outcome #17
50 APP_BackupSetProp: outcome #18
51 APP_BackupSetProp: outcome #17
52 APP_Client: outcome #19
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId for commandLineSubclient, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
53 APP_JOVName: outcome #19
54 APP_InstanceName: outcome #19
55 APP_BackupSetName: outcome #19
56 APP_Application: outcome #19
57 QZGlobalParam: outcome #20
answer: legacy, result 1
no reply
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId for commandLineSubclient, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
58 APP_Application: outcome #19
59 APP_InstanceName: outcome #19
60 APP_Application: outcome #21
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to mark the command line subclient, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
61 APP_SubClientProp: outcome #21
62 APP_SubClientProp: outcome #21
63 APP_SubClientProp: outcome #22
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to set the encryption flag of the command line subclient, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadsDeniedInTurn runs;
        EXPECT_EQ(runs.outcomes([&] { return answerText(send(c.items)); }), c.runs);
    }
}

// A new DB2 backup set with each of its writes refused in turn, and a new
// MySQL backup set whose lookup by name is refused: each run's whole outcome
// with what it logged.
TEST_F(SubclientAgentDefaultsTest, ARefusedStepOfANewDatabaseBackupSetLogsWhatFailed) {
    db2CommandLineDefaults();
    RequestItems db2 = addBackupSet(kDb2, kDb2Instance, "SAMPLE", "default");
    db2.u32(itemId(Item::SubclientId), 0);
    const AddedRows world;
    int writes = 0;
    {
        const FailingWrite counted("", 1 << 30);
        ASSERT_TRUE(edited(send(db2)));
        writes = counted.writes();
    }
    EXPECT_EQ(groupedOutcomes("writes", writes,
                              [&](int nth) {
                                  world.undo();
                                  const RowSnapshot before = RowSnapshot::take();
                                  LegacyAnswer answer;
                                  {
                                      const FailingWrite refused("", nth);
                                      answer = send(db2);
                                  }
                                  return outcomeText(answerText(answer), before.changesTo(RowSnapshot::take()));
                              }),
              R"(writes 1 2:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 3:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to set data archive group for ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 4 5:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Error [19] returned from update of the default DB2 subclient
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 6 15:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to set index archive group for ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 7 8 9:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to set password for new backupset [SAMPLE] [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 10:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId for commandLineSubclient, error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 11:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to mark the command line subclient, error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 12:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to set data archive group for ApplicationId error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 13:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error ArchiveManagerOQ: write refused
error EvSubClient::EvSubClientCreate: Failed to set compression where value for halvorn=2 client=5 appType=37 instance=24 backupSet=66 subClient=9.
error EvSubClient::EvSubClientCreate: Failed to set the encryption flag of the command line subclient, error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 14:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to set the encryption flag of the command line subclient, error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
writes 16:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=10 clientId=5 appTypeId=37 instance=24 backupSet=66 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=9 clientId=5 appTypeId=37 instance=24 backupSet=66 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=9 compressionLocation=2 value=4 networkThrottle=-1
+ APP_BackupSetName id=66 name=SAMPLE refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=66 attrName=SQL Connect Password attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=66 attrName=SQL Connect User attrType=1 attrVal=db2admin created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=Backup Data attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=Backup Logs attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=10 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=10 attrName=EncryptionFlag attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error CWorkQueueRequest: Work item [4] for client [5] not queued: write refused
error onMsgGUIDataSubClient: The client update [4] for client [5] could not be queued.
)");
    world.undo();

    RequestItems mySql = addBackupSet(kMySql, kMySqlInstance, "nightly-set", "nightly");
    mySql.u32(itemId(Item::SubclientId), 0);
    const AnswerText request = [&] { return answerText(send(mySql)); };
    WorldCopies copies;
    const DeniedRun lookup = copies.run(36, request, outcomeText);
    EXPECT_EQ(lookup.table, "APP_Application");
    EXPECT_EQ(lookup.outcome, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed lookup for backupset id; backupSet=nightly-set
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)");
}

TEST_F(SubclientAgentDefaultsTest, AnEditClearsTheSubclientsMarksOnItsInstancesObjects) {
    const long long commandLine = idOf("(command line)", kOracle);
    sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (1, 0, ?1, ?2, 5), "
        "(2, 1, ?1, ?2, 1), (3, 0, 99, ?2, 5), (4, 0, ?1, 777, 5)",
        {kOracleInstance, commandLine});
    RequestItems items = agentItems(3, kOracle, kOracleInstance);
    items.u32(itemId(Item::SubclientBackupSet), kOracleSet)
        .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
        .u32(itemId(Item::SubclientId), static_cast<uint32_t>(commandLine));
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        EXPECT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- OracleObjects objId=1 parentId=0 instId=21 subClientId=6 type=5
- OracleObjects objId=2 parentId=1 instId=21 subClientId=6 type=1
+ OracleObjects objId=1 parentId=0 instId=21 subClientId=0 type=5
+ OracleObjects objId=2 parentId=1 instId=21 subClientId=0 type=1
records: none
)");
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM OracleObjects WHERE subClientId = 0"), 2) << "its marks on the instance";
    EXPECT_EQ(number("SELECT subClientId FROM OracleObjects WHERE objId = 3"), commandLine) << "another instance";
    EXPECT_EQ(number("SELECT subClientId FROM OracleObjects WHERE objId = 4"), 777) << "another subclient";
}

TEST_F(SubclientAgentDefaultsTest, ASubclientOfAUserCentricPolicyIsUserCentric) {
    constexpr uint32_t kPolicy = 1030, kPolicySet = 51;
    addPolicyClient();
    seedBackupSet(51, "Laptops").modified(kWeeklyTime);
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) "
        "VALUES (51, 'User Centric BackupSet', 7, '1', 0)");
    RequestItems items = addSubclient(kPolicy, 0, kPolicySet, "alice");
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=9 clientId=2 appTypeId=1030 instance=1 backupSet=51 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=alice subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=9 attrName=User Centric Subclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)");
    }
    EXPECT_EQ(property(static_cast<uint32_t>(idOf("alice", kPolicy)), "User Centric Subclient"), "1");
}

// A new PostgreSQL subclient takes the log policy of its backup set's default
// subclient where the backup set is the file-system based one, and keeps its
// own in another; a DB2 subclient not named "default" takes its backup set's
// default index policy.
TEST_F(SubclientAgentDefaultsTest, ANewSubclientTakesTheLogPolicyOfItsBackupSet) {
    constexpr uint32_t kPostgreSql = 125, kPostgreSqlInstance = 26, kFileSystemBased = 66, kDumpBased = 67,
                       kDb2Set = 68;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (125, 'PostgreSQL')");
    seedAgent(5, kPostgreSql);
    seedInstance(kPostgreSqlInstance, "pg");
    seedBackupSet(kFileSystemBased, "FSBasedBackupSet").modified(kWeeklyTime);
    seedBackupSet(kDumpBased, "DumpBasedBackupSet").modified(kWeeklyTime);
    seedBackupSet(kDb2Set, "SAMPLE").modified(kWeeklyTime);
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(?1, 'Default FS BackupSet', 7, '1', 1, 0), (?2, 'Default Index SP', 7, '3', 1, 0)",
        {kFileSystemBased, kDb2Set});
    subclient(kPostgreSql, kPostgreSqlInstance, kFileSystemBased, "default", 3, 8);
    subclient(kPostgreSql, kPostgreSqlInstance, kDumpBased, "default", 3, 8);
    subclient(kDb2, kDb2Instance, kDb2Set, "default", 1, 8);
    struct Case {
        const char* what;
        uint32_t appType, instance, backupSet;
        const char* outcome;
    };
    const Case cases[] = {
        {"PostgreSQL, the file-system based backup set", kPostgreSql, kPostgreSqlInstance, kFileSystemBased,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=12 clientId=5 appTypeId=125 instance=26 backupSet=66 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"PostgreSQL, another backup set", kPostgreSql, kPostgreSqlInstance, kDumpBased, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=13 clientId=5 appTypeId=125 instance=26 backupSet=67 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=2 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"DB2, a subclient beside the default one", kDb2, kDb2Instance, kDb2Set, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=14 clientId=5 appTypeId=37 instance=24 backupSet=68 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=nightly subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=3 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(addSubclient(c.appType, c.instance, c.backupSet, "nightly"));
        const std::string actual = wholeOutcome(answerText(answer), before.changesTo(RowSnapshot::take()));
        EXPECT_EQ(actual, c.outcome);
    }
    // Each read of another such subclient refused in turn: a default the
    // creation cannot read fails it and keeps nothing; a PostgreSQL backup set
    // whose mark cannot be read keeps the subclient's own log policy.
    struct Denied {
        const char* what;
        uint32_t appType, instance, backupSet;
        const char* runs;
    };
    const Denied denied[] = {
        {"PostgreSQL, each read refused", kPostgreSql, kPostgreSqlInstance, kFileSystemBased,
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
+ APP_Application id=15 clientId=5 appTypeId=125 instance=26 backupSet=66 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=weekend subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[125]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=15 clientId=5 appTypeId=125 instance=26 backupSet=66 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=weekend subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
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
+ APP_Application id=15 clientId=5 appTypeId=125 instance=26 backupSet=66 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=weekend subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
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
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=125 instanceId=26 backupsetId=66 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [125] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
30 APP_BackupSetName: outcome #7
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=15 clientId=5 appTypeId=125 instance=26 backupSet=66 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=weekend subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to getSubclientPolicyId, error [23]
31 APP_BackupSetName: outcome #8
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=15 clientId=5 appTypeId=125 instance=26 backupSet=66 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=weekend subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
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
43 APP_InstanceName: outcome #10
44 APP_BackupSetName: outcome #11
45 APP_Application: outcome #10
46 QZGlobalParam: outcome #12
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
47 APP_Application: outcome #10
48 APP_InstanceName: outcome #10
49 UMRoles: outcome #3
50 APP_Application: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for postgresqlconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
51 APP_SubClientProp: outcome #13
52 APP_BackupSetName: outcome #14
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=15 clientId=5 appTypeId=125 instance=26 backupSet=66 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=weekend subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
53 APP_BackupSetName: outcome #14
54 APP_Application: outcome #14
55 APP_BackupSetProp: outcome #14
56 APP_Application: outcome #15
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Unable to get default subclient for RepSet [66].  Cannot save PrePost Props.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
57 APP_Application: outcome #3
58 APP_InstanceName: outcome #3
)"},
        {"DB2, each read refused", kDb2, kDb2Instance, kDb2Set, R"(1 UMBrowserSessions: outcome #1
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
+ APP_Application id=15 clientId=5 appTypeId=37 instance=24 backupSet=68 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=weekend subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[37]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=15 clientId=5 appTypeId=37 instance=24 backupSet=68 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=weekend subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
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
+ APP_Application id=15 clientId=5 appTypeId=37 instance=24 backupSet=68 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=weekend subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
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
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=37 instanceId=24 backupsetId=68 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [37] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
30 APP_BackupSetName: outcome #7
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=15 clientId=5 appTypeId=37 instance=24 backupSet=68 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=weekend subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::EvSubClientCreate: Failed to getSubclientPolicyId, error [23]
31 APP_BackupSetName: outcome #8
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=15 clientId=5 appTypeId=37 instance=24 backupSet=68 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=<time> subclientName=weekend subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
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
43 APP_InstanceName: outcome #10
44 APP_BackupSetName: outcome #11
45 APP_Application: outcome #10
46 QZGlobalParam: outcome #12
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
47 APP_Application: outcome #10
48 APP_InstanceName: outcome #10
49 UMRoles: outcome #3
50 APP_Application: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for dbbackpack
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
51 APP_SubClientProp: outcome #13
52 APP_BackupSetName: outcome #14
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Failed lookup; backupSet=68
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
53 APP_BackupSetName: outcome #14
54 APP_Application: outcome #14
55 APP_BackupSetProp: outcome #14
56 APP_InstanceName: outcome #15
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: failed to lookup instance 24
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
57 APP_Application: outcome #15
58 APP_InstanceProp: outcome #15
)"},
    };
    for (const Denied& c : denied) {
        SCOPED_TRACE(c.what);
        ReadsDeniedInTurn runs;
        EXPECT_EQ(runs.outcomes(
                      [&] { return answerText(send(addSubclient(c.appType, c.instance, c.backupSet, "weekend"))); }),
                  c.runs);
    }
}

// A DB2 subclient named "default" takes its backup set's default log policy
// and backs up data and logs; without that policy it is refused.
TEST_F(SubclientAgentDefaultsTest, ADb2DefaultSubclientTakesItsBackupSetsLogPolicy) {
    constexpr uint32_t kWithoutPolicy = 69, kWithPolicy = 70;
    seedBackupSet(kWithoutPolicy, "BARE").modified(kWeeklyTime);
    seedBackupSet(kWithPolicy, "SALES").modified(kWeeklyTime);
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(?1, 'Default Index SP', 7, '4', 1, 0)",
        {kWithPolicy});
    struct Case {
        const char* what;
        uint32_t backupSet;
        const char* outcome;
    };
    const Case cases[] = {
        {"a backup set without a default log policy", kWithoutPolicy, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=9 clientId=5 appTypeId=37 instance=24 backupSet=69 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=3 componentNameId=9 attrName=Backup Data attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=Backup Logs attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"a backup set with one", kWithPolicy, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=10 clientId=5 appTypeId=37 instance=24 backupSet=70 appNumber=0 dataArchGrpID=1 logArchGrpID=4 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=5 componentNameId=10 attrName=Backup Data attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=10 attrName=Backup Logs attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=2 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(addSubclient(kDb2, kDb2Instance, c.backupSet, "default"));
        EXPECT_EQ(wholeOutcome(answerText(answer), before.changesTo(RowSnapshot::take())), c.outcome);
    }
    // Another such subclient with each read refused in turn, each run shown
    // by the lines it changes in the outcome of the run with none refused.
    constexpr uint32_t kDenied = 71;
    seedBackupSet(kDenied, "HR").modified(kWeeklyTime);
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(?1, 'Default Index SP', 7, '4', 1, 0)",
        {kDenied});
    const AddedRows world;
    auto reset = [&] {
        world.undo();
        forgetRecords();
    };
    const AnswerText request = [&] { return answerText(send(addSubclient(kDb2, kDb2Instance, kDenied, "default"))); };
    reset();
    const DeniedRun whole = runWithReadDenied(0, request, wholeOutcome);
    EXPECT_EQ(groupedOutcomes("reads", whole.reads,
                              [&](int nth) {
                                  reset();
                                  const std::string outcome = runWithReadDenied(nth, request, wholeOutcome).outcome;
                                  return outcome == whole.outcome ? std::string("as created\n")
                                                                  : linesChanged(whole.outcome, outcome);
                              }),
              R"(reads 1:
- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
+ log:
+ error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[37]
reads 5 6 7 8 9 10 11 12 13 14 16 17 18 19 20 21 22 24 25 26 27 28 34 35 36 37 39 40 49:
as created
reads 15:
+ log:
+ error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 23:
- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29:
- answer: legacy, result 0
- (7 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
+ records:
+ alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=37 instanceId=24 backupsetId=71 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ log:
+ error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
+ error EvAlertEx: Alert [3021] condition [12] client [5] agent [37] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 30 32 33:
+ log:
+ error EvSubClient::EvSubClientCreate: Failed to getSubclientPolicyId, error [23]
reads 31:
+ log:
+ error EvSubClient::EvSubClientCreate: Failed to getSubclientPolicyId, error [-1]
reads 38:
- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ log:
+ error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 41 43 45 47 48:
- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
+ rows: none
+ log:
+ error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 42 44:
- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
+ rows: none
+ log:
+ error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [23]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 46:
- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
+ rows: none
+ log:
+ error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
+ error EvSubClient::EvSubClientCreate: Failed to create ApplicationId error [-1]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 50 51:
- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
+ rows: none
+ log:
+ error EvSubClient::initSubclientConfByApptype: Failed lookup for dbbackpack
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 52 53 54 55:
- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ log:
+ error EvSubClient::EvSubClientCreate: Failed lookup; backupSet=71
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 56:
- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ log:
+ error EvSubClient::EvSubClientCreate: Error [-1] returned from update of the default DB2 subclient
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 57:
- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ log:
+ error EvSubClient::EvSubClientCreate: Error [23] returned from update of the default DB2 subclient
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 58 59 60:
- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ log:
+ error EvSubClient::EvSubClientCreate: failed to lookup instance 24
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)");
    reset();
}

}  // namespace subclient_agent_defaults_test
