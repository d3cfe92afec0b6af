// The instance and agent pages of the current SQL Server agent (type 81)
// through their dispatchers: the version parse, the sealed user names, the
// closed session, the backup set's modified time and failed reads.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientEdit.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/SqlServerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace sql_server_property_pages_test {

class SqlServerPropertyPagesTest : public SqlServerFixture {
protected:
    LegacyAnswer dispatch(const char* lookup, const std::vector<unsigned long>& numbers,
                          uint32_t session = kOpenSession) {
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = session;
        env->secureSocket = &m_console;
        env->setRequestValue(MessageInfo::makeRequestValue(0, 61));
        return callLegacy(lookup, env, numbers);
    }
    LegacyAnswer instancePage(uint32_t instance, uint32_t session = kOpenSession) {
        return dispatch("lookupInstanceProperties", {2, kClient, kSqlServer, instance, 0}, session);
    }
    static void instanceProperty(uint32_t instance, const char* name, const std::string& value) {
        ASSERT_EQ(Instance(instance).setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    }
    static std::vector<uint32_t> ids(const Reply& reply) {
        std::vector<uint32_t> out;
        for (const ReplyItem& item : reply.items()) out.push_back(item.id);
        return out;
    }
    static std::vector<uint32_t> words(const ReplyItem& item) {
        std::vector<uint32_t> out(item.data.size() / 4);
        std::memcpy(out.data(), item.data.data(), out.size() * 4);
        return out;
    }
    std::string unsealed(const ReplyItem& item) {
        std::vector<unsigned char> plain;
        EXPECT_TRUE(m_console.DecryptData(item.data.data(), static_cast<unsigned>(item.data.size()), plain));
        return std::string(plain.begin(), plain.end());
    }
    // The answer as text, its sealed user names opened.
    std::string answerText(LegacyAnswer answer) {
        for (ReplyFrame& frame : answer.reply.frames)
            for (ReplyItem& item : frame.items)
                if (item.id == itemId(Item::SqlWindowsAccountCredential) || item.id == itemId(Item::SqlUserName))
                    item.data = "sealed:" + unsealed(item);
        return legacyAnswerText(answer.result, answer.reply);
    }
};

TEST_F(SqlServerPropertyPagesTest, InstancePageVersionsAndItems) {
    seedPages();
    struct Case {
        const char* version;
        std::vector<uint32_t> words;
    };
    const Case cases[] = {
        {"15.0.2000.5", {15, 0, 2000}},
        {"14.0", {14, 0, 0}},
        {"13", {13, 0, 0}},
        {"12.0.5000.0 (SP3)", {12, 0, 5000}},
        {"11.2.3000(RTM)", {11, 2, 3000}},
        {"", {0, 0, 0}},
    };
    instanceProperty(kPageInstance, "User Name", "DOMAIN\\sqlsvc");
    instanceProperty(kPageInstance, "Override Global Auth", "1");
    instanceProperty(kPageInstance, "Use Windows Auth", "1");
    instanceProperty(kPageInstance, "VDI Timeout", "300");
    instanceProperty(kPageInstance, "Use Snapshot Writer", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        instanceProperty(kPageInstance, "MSSQL Version", c.version);
        const Reply reply = instancePage(kPageInstance).reply;
        EXPECT_EQ(ids(reply), (std::vector<uint32_t>{itemId(Item::Description), 6000, 16006, 6602, 16003, 6020, 6500,
                                                     6122, itemId(Item::BackupSetModifiedTime)}));
        EXPECT_EQ(words(reply.item(6000)), c.words);
        EXPECT_EQ(reply.item(16006).u32(), 1u);
        EXPECT_EQ(std::string(reply.item(6602).data), "DataBase Engine");
        EXPECT_EQ(reply.item(16003).u32(), 1u);
        EXPECT_EQ(unsealed(reply.item(6020)), "DOMAIN\\sqlsvc");
        EXPECT_EQ(reply.item(6500).u32(), 1u);
        EXPECT_EQ(reply.item(6122).u32(), 300u);
        EXPECT_EQ(reply.item(itemId(Item::BackupSetModifiedTime)).u32(), 1700000900u);
    }
}

// A closed session stops after the authentication items; an empty user name
// is sealed all the same; an overlong one and an instance without any
// application leave their items out; a missing instance adds nothing.
TEST_F(SqlServerPropertyPagesTest, InstancePageStopsAndGaps) {
    seedPages();
    const LegacyAnswer closed = instancePage(kPageInstance, kClosedSession);
    EXPECT_EQ(ids(closed.reply), (std::vector<uint32_t>{itemId(Item::Description), 6000, 16006, 6602, 16003}));

    const Reply empty = instancePage(kPageInstance).reply;
    EXPECT_EQ(unsealed(empty.item(6020)), "");

    seedInstance(120, "LONELY");
    instanceProperty(120, "User Name", std::string(2048, 'u'));
    const Reply lonely = instancePage(120).reply;
    EXPECT_EQ(ids(lonely), (std::vector<uint32_t>{itemId(Item::Description), 6000, 16006, 6602, 16003, 6500, 6122}));
    EXPECT_EQ(std::string(lonely.item(6602).data), "");

    EXPECT_EQ(ids(instancePage(121).reply), (std::vector<uint32_t>{itemId(Item::Description)}));
}

// The agent page: the database blocks, then the agent-level authentication,
// the sealed user name and the two switches; a failed read sends 0.
TEST_F(SqlServerPropertyPagesTest, AgentPage) {
    agentAuthentication(true, "CORP\\backup", "secret");
    ApplicationTypeMSSQL agent(kClient, kSqlServer);
    ASSERT_EQ(agent.setAutoDiscoverSQLInstances(true, nullptr), 0);
    const Reply reply = dispatch("lookupAppTypeProperties", {2, kClient, kSqlServer}).reply;
    const std::vector<uint32_t> all = ids(reply);
    const std::vector<uint32_t> own{16006, 16003, 16004, 9376, 16013};
    ASSERT_NE(std::search(all.begin(), all.end(), own.begin(), own.end()), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), itemId(Item::ClientVersion)), all.end());
    EXPECT_EQ(reply.item(16006).u32(), 1u);
    EXPECT_EQ(reply.item(16003).u32(), 1u);
    EXPECT_EQ(unsealed(reply.item(16004)), "CORP\\backup");
    EXPECT_EQ(reply.item(9376).u32(), 1u);
    EXPECT_EQ(reply.item(16013).u32(), 0u);

    ASSERT_EQ(agent.setProperty(ApplProperty("Auto Discover SQL Instances", ApplProperty::kText, "maybe", 0)), 0);
    EXPECT_EQ(dispatch("lookupAppTypeProperties", {2, kClient, kSqlServer}).reply.item(9376).u32(), 0u);
}

// The instance and agent pages with each of their reads denied in turn: a
// value whose read fails goes out as 0 or empty after its log line, an
// instance that cannot be looked up ends the page.
TEST_F(SqlServerPropertyPagesTest, EachReadDeniedInTurn) {
    seedPages();
    instanceProperty(kPageInstance, "MSSQL Version", "15.0.2000.5");
    instanceProperty(kPageInstance, "Override Global Auth", "1");
    instanceProperty(kPageInstance, "Use Windows Auth", "1");
    instanceProperty(kPageInstance, "VDI Timeout", "300");
    instanceProperty(kPageInstance, "User Name", "DOMAIN\\sqlsvc");
    agentAuthentication(false, "CORP\\backup", "secret");
    struct Case {
        const char* name;
        std::function<LegacyAnswer()> page;
        const char* outcome;
    };
    const Case cases[] = {
        {"the instance page", [this] { return instancePage(kPageInstance); }, R"(whole, 13 reads:
answer: legacy, result 1
items type 1009 request 0x3D
  2407 Description: 
  6000 SqlServerVersion: \x0F\x00\x00\x00\x00\x00\x00\x00\xD0\x07\x00\x00
  16006 SqlOverrideGlobalAuth: \x01\x00\x00\x00 (1)
  6602 SqlServerType: DataBase Engine
  16003 SqlUseWindowsAuth: \x01\x00\x00\x00 (1)
  6020 SqlWindowsAccountCredential: sealed:DOMAIN\\sqlsvc
  6500 SqlInstanceFlags: \x00\x00\x00\x00 (0)
  6122 VdiTimeout: ,\x01\x00\x00 (300)
  15978 BackupSetModifiedTime: \x84\xF4Se (1700000900)
end type 1009 request 0x3D
rows: none
records: none
read 1 APP_InstanceName: the whole run but
  + log:
  + error lookupInstanceProperties: Unable to getInstanceDescription, error [-1]
read 2 APP_Application: as read 1 APP_InstanceName
read 3 APP_InstanceProp: as read 1 APP_InstanceName
read 4 APP_InstanceName:
answer: legacy, result 0
items type 1009 request 0x3D
  2407 Description: 
end type 1009 request 0x3D
rows: none
records: none
log:
error lookupSQL61InstanceProperties: failed to lookup instance 95
read 5 APP_Application: as read 4 APP_InstanceName
read 6 APP_InstanceProp: as read 4 APP_InstanceName
read 7 UMBrowserSessions: the whole run but
  - answer: legacy, result 1
  + answer: legacy, result 0
  -   6020 SqlWindowsAccountCredential: sealed:DOMAIN\\sqlsvc
  -   6500 SqlInstanceFlags: \x00\x00\x00\x00 (0)
  -   6122 VdiTimeout: ,\x01\x00\x00 (300)
  -   15978 BackupSetModifiedTime: \x84\xF4Se (1700000900)
  + log:
  + error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
  + error lookupSQL61InstanceProperties: Browser session id [7] has been closed.
read 8 APP_Application: the whole run but
  -   15978 BackupSetModifiedTime: \x84\xF4Se (1700000900)
read 9 APP_Application: as the whole run
read 10 APP_InstanceName: as the whole run
read 11 APP_Application: as read 8 APP_Application
read 12 APP_InstanceName: as read 8 APP_Application
read 13 APP_BackupSetName: as read 8 APP_Application
)"},
        {"the agent page",
         [this] {
             return dispatch("lookupAppTypeProperties", {2, kClient, kSqlServer});
         },
         R"(whole, 23 reads:
answer: legacy, result 1
items type 1008 request 0x3D
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  16006 SqlOverrideGlobalAuth: \x01\x00\x00\x00 (1)
  16003 SqlUseWindowsAuth: \x00\x00\x00\x00 (0)
  16004 SqlUserName: sealed:CORP\\backup
  9376 AutoDiscoverSqlServer: \x00\x00\x00\x00 (0)
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x3D
rows: none
records: none
read 1 APP_JOVName: as the whole run
read 2 APP_jOVType: as the whole run
read 3 APP_JOVProp: as the whole run
read 4 APP_Halvorn: as the whole run
read 5 APP_JOVName: as the whole run
read 6 APP_jOVType: as the whole run
read 7 APP_JOVProp: as the whole run
read 8 LicUsage: as the whole run
read 9 simAllOmbrelRel: as the whole run
read 10 APP_JOVName: the whole run but
  -   16006 SqlOverrideGlobalAuth: \x01\x00\x00\x00 (1)
  +   16006 SqlOverrideGlobalAuth: \x00\x00\x00\x00 (0)
  -   16004 SqlUserName: sealed:CORP\\backup
  +   16004 SqlUserName: sealed:
  + log:
  + error lookupSQL61Properties: Unable to getMSSQLOverrideGlobalAuth, errorcode [23]
  + error lookupSQL61Properties: Unable to getMSSQLUseWindowsAuth, errorcode [524289]
  + error lookupSQL61Properties: Errorcode [524289] returned by getMSSQLUserName.
  + error lookupSQL61Properties: Errorcode [524289] returned by getAutoDiscoverSQLInstances.
  + error lookupSQL61Properties: Errorcode [524289] returned by getManageContentAutomaticallyFlag.
read 11 APP_jOVType: as read 10 APP_JOVName
read 12 APP_JOVProp: as read 10 APP_JOVName
read 13 UMBrowserSessions: the whole run but
  -   16004 SqlUserName: sealed:CORP\\backup
  + log:
  + error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
  + error lookupSQL61Properties: Browser session id [7] has been closed.
read 14 APP_ActivityControl: the whole run but
  -   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  +   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
  + log:
  + error JMActivityCtrl: Reading the activity control of activity [1] failed: [access to APP_ActivityControl.activityType is prohibited]
read 15 APP_ActivityControl: the whole run but
  -   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  +   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
  + log:
  + error JMActivityCtrl: Reading the activity control of activity [2] failed: [access to APP_ActivityControl.activityType is prohibited]
read 16 APP_ActivityControl: the whole run but
  -   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  +   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
  + log:
  + error JMActivityCtrl: Reading the activity control of activity [3] failed: [access to APP_ActivityControl.activityType is prohibited]
read 17 APP_ActivityControl: the whole run but
  -   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  +   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
  + log:
  + error JMActivityCtrl: Reading the activity control of activity [4] failed: [access to APP_ActivityControl.activityType is prohibited]
read 18 APP_ActivityControl: the whole run but
  -   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  +   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
  + log:
  + error JMActivityCtrl: Reading the activity control of activity [5] failed: [access to APP_ActivityControl.activityType is prohibited]
read 19 APP_ActivityControl: the whole run but
  -   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  +   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
  + log:
  + error JMActivityCtrl: Reading the activity control of activity [6] failed: [access to APP_ActivityControl.activityType is prohibited]
read 20 APP_ActivityControl: the whole run but
  -   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  +   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
  + log:
  + error JMActivityCtrl: Reading the activity control of activity [7] failed: [access to APP_ActivityControl.activityType is prohibited]
read 21 APP_ActivityControl: the whole run but
  -   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  +   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
  + log:
  + error JMActivityCtrl: Reading the activity control of activity [8] failed: [access to APP_ActivityControl.activityType is prohibited]
read 22 APP_ActivityControl: the whole run but
  -   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  +   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
  + log:
  + error JMActivityCtrl: Reading the activity control of activity [19] failed: [access to APP_ActivityControl.activityType is prohibited]
read 23 simAllOmbrelRel: as the whole run
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeniedReadsSweep sweep;
        EXPECT_EQ(sweep.everyRead([&] { return answerText(c.page()); }), c.outcome);
    }
}

}  // namespace sql_server_property_pages_test
