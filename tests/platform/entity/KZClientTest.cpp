#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/KZClient.h"
#include "tests/support/BrowseFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace kz_client_test {

class KZClientTest : public BrowseFixture {
protected:
    static std::string column(const std::string& name, unsigned long clientId) {
        std::vector<DbRow> rows;
        std::string error;
        EXPECT_EQ(dbQuery(nullptr, "SELECT " + name + " FROM APP_Client WHERE id = ?1", {clientId}, &rows, &error), 0)
            << error;
        return rows.empty() ? "<none>" : rows[0][0].asText();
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
    EXPECT_EQ(column("name", 5), "alpha") << "nothing written before update";
    ASSERT_EQ(client.update(), kEntityOk);
    EXPECT_EQ(column("name", 5), "gamma");
    EXPECT_EQ(column("net_hostname", 5), "gamma.lan");
    EXPECT_EQ(column("oqHostName", 5), "server.lan");
    EXPECT_EQ(column("clientDescription", 5), "renamed");
    std::string name;
    ASSERT_EQ(client.getName(name), kEntityOk);
    EXPECT_EQ(name, "gamma");
    EXPECT_EQ(column("name", 6), "beta") << "the other client keeps its names";

    KZClient fresh(5);
    ASSERT_EQ(fresh.setClientDescription("again"), kEntityOk);
    ASSERT_EQ(fresh.update(), kEntityOk);
    EXPECT_EQ(column("name", 5), "gamma") << "an unstaged name stays as stored";
    EXPECT_EQ(column("clientDescription", 5), "again");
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
    EXPECT_EQ(column("name", 5), "alpha");

    KZClient missing(77);
    EXPECT_EQ(missing.setName("ghost"), kEntityNotFound);
    EXPECT_EQ(missing.update(), kEntityNotFound);
}

}  // namespace kz_client_test
