// Pseudo clients: the client with its kind, its software rows, its agent,
// default backup set and subclient, and what some kinds add.

#include "catalogue/messages/Common.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pseudo_clients_test {

class PseudoClientsTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO APP_jOVType (type, name) VALUES (53, 'DAG'), (80, 'Oracle RAC'), (103, 'DB2 MultiNode'), "
            "(124, 'Object Server'), (131, 'Object Store')");
    }
    static std::string clientProperty(long long client, const char* name) {
        std::vector<DbRow> rows =
            ::rows("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0",
                   {client, name});
        return rows.empty() ? std::string() : rows[0][0].asText();
    }
};

TEST_F(PseudoClientsTest, EachKindGetsItsClientSoftwareAndDefaultEntities) {
    struct Case {
        const char* name;
        unsigned long appType;
        const char* kind;
        long long os, softwareRows, subclients;
    };
    const Case cases[] = {
        {"dag1", 53, "DAG Client", 0, 2, 1},
        {"rac1", 80, "RAC Client", 56, 2, 1},
        {"dpf1", 103, "DPF Client", 84, 1, 2},  // and the dummy instance's subclient
        {"objects", 124, "Object Server Client", 3, 0, 1},
        {"store", 131, "Object Server Client", 3, 0, 2},  // and the data-store subclient
    };
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned long long client = 0, backupSet = 0, subclient = 0;
        ASSERT_TRUE(manager.createPseudoClient(2, c.name, "inst", client, backupSet, subclient, c.appType, nullptr,
                                               false, nullptr));
        const long long id = static_cast<long long>(client);
        EXPECT_EQ(number("SELECT simOperatingSystemId FROM APP_Client WHERE id = ?1 AND name = ?2 AND "
                         "net_hostname = ?2",
                         {id, c.name}),
                  c.os);
        EXPECT_EQ(clientProperty(id, c.kind), "1");
        EXPECT_EQ(clientProperty(id, "Ombrel Build"), "BUILD80");
        EXPECT_EQ(number("SELECT COUNT(*) FROM simClientApps WHERE clientId = ?1", {id}), c.softwareRows);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = ?2", {id, c.appType}),
                  1);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE clientId = ?1", {id}), c.subclients);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application A JOIN APP_BackupSetName B ON B.id = A.backupSet "
                         "WHERE A.id = ?1 AND A.subclientName = 'default' AND B.name = 'defaultBackupSet' AND "
                         "B.id = ?2",
                         {static_cast<long long>(subclient), static_cast<long long>(backupSet)}),
                  1);
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application A JOIN APP_InstanceName I ON I.id = A.instance WHERE "
                     "I.name = 'defaultDummyInstanceForOracle'"),
              1);
    const long long dataStore =
        number("SELECT id FROM APP_Application WHERE subclientName LIKE 'Data_Store_default_%'");
    EXPECT_GT(dataStore, 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp WHERE componentNameId = ?1 AND modified = 0 AND "
                     "((attrName = 'ObjServerDataStoreSubclient' AND attrVal = '1') OR (attrName = 'Parent Subclient "
                     "Id' AND attrVal = (SELECT CAST(id AS TEXT) FROM APP_Application WHERE clientId = (SELECT "
                     "clientId FROM APP_Application WHERE id = ?1) AND subclientName = 'default')))",
                     {dataStore}),
              2);
}

TEST_F(PseudoClientsTest, AClientNameInUseFailsAndLeavesNothing) {
    seedClient(5, "alpha");
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    EvMessageContainer messages;
    unsigned long long client = 0, backupSet = 0, subclient = 0;
    EXPECT_FALSE(
        manager.createPseudoClient(2, "alpha", "inst", client, backupSet, subclient, 80, &messages, false, nullptr));
    EXPECT_EQ(messages.GetMessageID(), Msg::ClientNameExists);
    EXPECT_FALSE(
        manager.createPseudoClient(2, "gamma", "inst", client, backupSet, subclient, 33, &messages, false, nullptr))
        << "no pseudo client of that type";
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client"), 1) << "the failed creation left no rows";
}

// At the server's subclient limit the default entities cannot be made: the handler keeps the
// message for its answer and no row stays.
TEST_F(PseudoClientsTest, AtTheSubclientLimitNothingIsCreated) {
    ASSERT_EQ(KZGlobalParam().setMaximumSubclients(0), 0);
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    unsigned long long client = 0, backupSet = 0, subclient = 0;
    EXPECT_FALSE(
        manager.createPseudoClient(2, "rac1", "inst", client, backupSet, subclient, 80, nullptr, false, nullptr));
    EXPECT_EQ(manager.m_errorMessageId, Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application"), 0);
}

TEST_F(PseudoClientsTest, ALateFailureTakesBackEveryRowOfItsOwnTransaction) {
    sql("CREATE TRIGGER refuse_build BEFORE INSERT ON APP_ClientProp WHEN NEW.attrName = 'Ombrel Build' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    unsigned long long client = 0, backupSet = 0, subclient = 0;
    EvLogCapture log;
    EXPECT_FALSE(
        manager.createPseudoClient(2, "rac2", "inst", client, backupSet, subclient, 80, nullptr, false, nullptr));
    EXPECT_FALSE(log.contains("own transaction left open")) << "rolled back where it failed";
    for (const char* table : {"APP_Client", "APP_ClientProp", "APP_Application", "simClientApps", "APP_JOVName"})
        EXPECT_EQ(number(std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
}

// Its own transaction that cannot start leaves the steps to autocommit, and they go on (under a
// held lock to the client's write, which fails); one that cannot commit fails the creation. No row
// stays.
TEST_F(PseudoClientsTest, AnOwnTransactionThatCannotStartOrCommitLeavesNothing) {
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    const std::pair<WriteFault, std::vector<const char*>> cases[] = {
        {WriteFault::heldLock(),
         {"Failed to start database transaction when creating pseudo client rac3. Proceeding with install anyway...",
          "updating client data"}},
        {WriteFault::refusedCommit(), {"Commit of pseudo client rac3 failed ["}},
    };
    for (const auto& [fault, lines] : cases) {
        SCOPED_TRACE(fault.name);
        unsigned long long client = 0, backupSet = 0, subclient = 0;
        EvLogCapture log;
        EXPECT_FALSE(underFault(fault, dbPath(), [&] {
            return manager.createPseudoClient(2, "rac3", "inst", client, backupSet, subclient, 80, nullptr, false,
                                              nullptr);
        }));
        for (const char* line : lines) EXPECT_TRUE(log.contains(line)) << line;
        for (const char* table : {"APP_Client", "APP_ClientProp", "APP_Application", "simClientApps", "APP_JOVName"})
            EXPECT_EQ(number(std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
    }
}

TEST_F(PseudoClientsTest, APureScaleDb2ClientIsMarked) {
    WholeApp whole;
    EntityCommitHandlers& manager = EntityCommitHandlers::of(whole.app());
    unsigned long long client = 0, backupSet = 0, subclient = 0;
    ASSERT_TRUE(
        manager.createPseudoClient(2, "pure", "db2inst", client, backupSet, subclient, 103, nullptr, true, nullptr));
    EXPECT_EQ(clientProperty(static_cast<long long>(client), "DB2 Purescale Client"), "1");
}

}  // namespace pseudo_clients_test
