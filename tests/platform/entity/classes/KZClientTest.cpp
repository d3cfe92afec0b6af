#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "tests/support/BrowseFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace kz_client_test {

class KZClientTest : public BrowseFixture {
protected:
    static std::string field(const std::string& name, unsigned long clientId) {
        return queryText("SELECT " + name + " FROM APP_Client WHERE id = ?1", {clientId});
    }
};

TEST_F(KZClientTest, FindsAClientByNameOrHostName) {
    struct Case {
        std::string name;
        bool byHostName;
        unsigned long id;
    };
    const Case cases[] = {{"alpha", false, 5}, {"alpha.lan", true, 5}, {"alpha.lan", false, 0},
                          {"alpha", true, 0},  {"beta.lan", true, 6},  {"", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KZClient client(c.name, c.byHostName, 0);
        unsigned long id = 99;
        client.getClientId(id);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(client.lookup() == kEntityOk, c.id != 0);
    }
}

TEST_F(KZClientTest, NamesAreStagedUntilUpdate) {
    KZClient client(2, 5);
    ASSERT_EQ(client.setName("gamma"), kEntityOk);
    ASSERT_EQ(client.setNetworkHostname("gamma.lan"), kEntityOk);
    ASSERT_EQ(client.setOQHostname("server.lan"), kEntityOk);
    ASSERT_EQ(client.setClientDescription("renamed"), kEntityOk);
    EXPECT_EQ(field("name", 5), "alpha") << "nothing written before update";
    ASSERT_EQ(client.update(), kEntityOk);
    EXPECT_EQ(field("name", 5), "gamma");
    EXPECT_EQ(field("net_hostname", 5), "gamma.lan");
    EXPECT_EQ(field("oqHostName", 5), "server.lan");
    EXPECT_EQ(field("clientDescription", 5), "renamed");
    std::string name;
    ASSERT_EQ(client.getName(name), kEntityOk);
    EXPECT_EQ(name, "gamma");
    EXPECT_EQ(field("name", 6), "beta") << "the other client keeps its names";

    KZClient fresh(5);
    ASSERT_EQ(fresh.setClientDescription("again"), kEntityOk);
    ASSERT_EQ(fresh.update(), kEntityOk);
    EXPECT_EQ(field("name", 5), "gamma") << "an unstaged name stays as stored";
    EXPECT_EQ(field("clientDescription", 5), "again");
}

TEST_F(KZClientTest, AnUpdateGoesWithItsTransactionAndAMissingClientStagesNothing) {
    {
        DBtran tran;
        ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
        KZClient client(5);
        ASSERT_EQ(client.setName("gamma", &tran), kEntityOk);
        ASSERT_EQ(client.update(&tran), kEntityOk);
        ASSERT_EQ(tran.rollbackTran(), 0);
    }
    EXPECT_EQ(field("name", 5), "alpha");

    KZClient missing(77);
    EXPECT_EQ(missing.setName("ghost"), kEntityNotFound);
    EXPECT_EQ(missing.update(), kEntityNotFound);
}

// The client's deletion marks become history on update; a client without
// them is left as it is.
TEST_F(KZClientTest, UndeletedEndsTheDeletionMarksOnUpdate) {
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, attrType, created, modified) VALUES "
        "(5, 'Deleted', '1', 7, 1, 0), (5, 'Deleted Platform:4', '1', 7, 1, 0), (6, 'Deleted', '1', 7, 1, 0)");
    for (unsigned long id : {5UL, 7UL}) {
        SCOPED_TRACE(id);
        KZClient client(id);
        EXPECT_EQ(client.setUndeleted(), kEntityOk);
        EXPECT_EQ(client.update(), id == 5 ? kEntityOk : kEntityNotFound);
    }
    EXPECT_EQ(number("SELECT count(*) FROM APP_ClientProp WHERE attrName LIKE 'Deleted%' AND modified = 0 AND "
                     "componentNameId = 5"),
              0);
    EXPECT_EQ(number("SELECT count(*) FROM APP_ClientProp WHERE attrName = 'Deleted' AND modified = 0 AND "
                     "componentNameId = 6"),
              1);
}

// Every mark staged is written by update, not only the last one.
TEST_F(KZClientTest, StagedMarksAreAllWrittenOnUpdate) {
    KZClient client(5UL);
    EXPECT_EQ(client.setDAGClient(), kEntityOk);
    EXPECT_EQ(client.setDummyClientForFirewallSet(), kEntityOk);
    EXPECT_EQ(client.update(), kEntityOk);
    for (const char* mark : {"DAG Client", "Dummy Client For Firewall Set"})
        EXPECT_EQ(number("SELECT count(*) FROM APP_ClientProp WHERE componentNameId = 5 AND attrName = ?1 AND "
                         "modified = 0 AND attrVal = '1'",
                         {std::string(mark)}),
                  1)
            << mark;
    bool dummy = false;
    EXPECT_EQ(KZClient(5UL).isDummyClientForFirewallSet(dummy), kEntityOk);
    EXPECT_TRUE(dummy);
}

// An agent's row is made once: one that exists counts as created.
TEST_F(KZClientTest, AClientsAgentIsCreatedOnce) {
    const long long before = number("SELECT count(*) FROM APP_JOVName");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(KZApplicationType(5, 33).create(), kEntityOk);
        EXPECT_EQ(KZApplicationType(6, 29).create(), kEntityOk);
    }
    EXPECT_EQ(number("SELECT count(*) FROM APP_JOVName"), before + 1);
    EXPECT_EQ(number("SELECT count(*) FROM APP_JOVName WHERE clientId = 6 AND appTypeId = 29"), 1);
}

}  // namespace kz_client_test
