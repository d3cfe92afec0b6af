#include "catalogue/items/SubclientEdit.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>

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
    for (auto [name, value] : {std::pair{"Default Command Line SP", "3"},
                               {"Default Command Line SC Network Agents", "4"},
                               {"Default Command Line SC Software Compression", "2"},
                               {"Default Command Line SC Encryption Flag", "1"},
                               {"Domain Name", "db2admin"}})
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) "
            "VALUES (?1, ?2, 7, ?3, 0)",
            {kDb2Instance, name, value});
    RequestItems items = addBackupSet(kDb2, kDb2Instance, "SAMPLE", "default");
    items.u32(itemId(Item::SubclientId), 0);
    ASSERT_TRUE(edited(send(items)));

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

TEST_F(SubclientAgentDefaultsTest, AnEditClearsTheSubclientsMarksOnItsInstancesObjects) {
    const long long commandLine = idOf("(command line)", kOracle);
    sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (1, 0, ?1, ?2, 5), "
        "(2, 1, ?1, ?2, 1), (3, 0, 99, ?2, 5), (4, 0, ?1, 777, 5)",
        {kOracleInstance, commandLine});
    RequestItems items = agentItems(3, kOracle, kOracleInstance);
    items.u32(itemId(Item::SubclientBackupSet), kOracleSet)
        .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
        .u32(itemId(Item::SubclientId), static_cast<uint32_t>(commandLine));
    EXPECT_TRUE(edited(send(items)));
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
    ASSERT_TRUE(edited(send(items)));
    EXPECT_EQ(property(static_cast<uint32_t>(idOf("alice", kPolicy)), "User Centric Subclient"), "1");
}

}  // namespace subclient_agent_defaults_test
