#include "halvorn/registration/RegistrationFirewall.h"

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/services/KzFwCtrlClnt.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace registration_firewall_test {

// This server's client 2 (cs1), the remote central server's client 10 (cs2)
// and another client 20; the firewall control service on loopback.
class RegistrationFirewallTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(2, "cs1").host("cs1.lan");
        seedClient(10, "cs2").host("cs2.lan");
        seedClient(20, "web").host("web.lan");
        firewall = std::make_unique<ClientPeer>();
        firewall->publish(KzFwCtrlClnt::kServiceHost, tempDir().file("platform.ini"));
        pushAnswers(0);
    }
    void TearDown() override {
        firewall.reset();
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }
    void pushAnswers(uint32_t status) {
        firewall->on(KzFwCtrlClnt::kPushConfiguration,
                     {ClientPeer::single(KzFwCtrlClnt::kPushConfiguration + 1,
                                         ClientPeer::be32(status) + std::string(1, '\0'))});
    }
    static FirewallParties parties(bool metrics) {
        FirewallParties parties;
        parties.remoteClientId = 10;
        parties.remoteName = "cs2";
        parties.remoteHostName = "cs2.lan";
        parties.localName = "cs1";
        parties.metrics = metrics;
        parties.defaultProxyPort = 8600;
        return parties;
    }
    // Each row of a query, its values joined by commas.
    static std::vector<std::string> lines(const std::string& query) {
        std::vector<std::string> lines;
        for (const DbRow& row : rows(query)) {
            std::string line;
            for (const DbValue& value : row) line += (line.empty() ? "" : ",") + value.asText();
            lines.push_back(line);
        }
        return lines;
    }
    static std::vector<std::string> restrictions() {
        return lines("SELECT clientId, forClientId, restrictionType FROM APP_Firewall ORDER BY clientId, forClientId");
    }
    static std::vector<std::string> mappings() {
        return lines(
            "SELECT tppmType, fromEntityType, fromEntityId, fromPortNumber, toEntityType, toEntityId, "
            "toPortNumber, status, tppmParams FROM APP_FirewallTPPM ORDER BY id");
    }
    size_t pushes() const {
        size_t count = 0;
        for (const PeerMessage& message : firewall->received())
            count += message.messageType == KzFwCtrlClnt::kPushConfiguration;
        return count;
    }

    std::unique_ptr<ClientPeer> firewall;
};

TEST_F(RegistrationFirewallTest, WithoutRulesBetweenTheServersNothingIsCommittedOrPushed) {
    sql("INSERT INTO APP_Firewall (clientId, forClientId, restrictionType, flag) VALUES (2, 20, 2, 0)");
    DBtran tran;
    std::string text;
    ASSERT_EQ(enforceRegistrationFirewall(parties(false), tran, text), 0);
    EXPECT_TRUE(tran.isStarted());  // left for the router stage
    EXPECT_EQ(tran.rollbackTran(), 0);
    EXPECT_EQ(pushes(), 0u);
    EXPECT_EQ(restrictions(), std::vector<std::string>{"2,20,2"});
}

TEST_F(RegistrationFirewallTest, TheRulesBetweenTheServersAreRemovedCommittedAndPushed) {
    sql("INSERT INTO APP_Firewall (clientId, forClientId, restrictionType, flag) VALUES (2, 10, 2, 0), (2, 20, 2, 0)");
    sql("INSERT INTO APP_FirewallTPPM (tppmType, fromEntityType, fromEntityId, fromPortNumber, toEntityType, "
        "toEntityId, toPortNumber, status, tppmParams) VALUES (7, 3, 10, 8600, 3, 2, 1433, 1, ''), "
        "(7, 3, 20, 8600, 3, 2, 1433, 1, '')");
    DBtran tran;
    std::string text;
    ASSERT_EQ(enforceRegistrationFirewall(parties(false), tran, text), 0);
    EXPECT_FALSE(tran.isStarted());
    EXPECT_EQ(restrictions(), std::vector<std::string>{"2,20,2"});
    EXPECT_EQ(mappings(), std::vector<std::string>{"7,3,20,8600,3,2,1433,1,"});
    EXPECT_EQ(lines("SELECT extendedProperties FROM App_FirewallOptions WHERE clientId = 2"),
              std::vector<std::string>{"<?xml version='1.0' encoding='UTF-8'?><App_FirewallExtendedProperties />"});
    EXPECT_EQ(pushes(), 1u);
}

TEST_F(RegistrationFirewallTest, AMetricsRegistrationRestrictsBothServersToTheSqlServerMapping) {
    struct Case {
        const char* name;
        const char* existing;
        const char* rows;               // every row the stage changed
        const char* mapping = nullptr;  // a mapping row of the remote server kept from before
    };
    for (
        const Case& c : std::vector<Case>{
            {"no rules yet", nullptr,
             R"(+ APP_Firewall id=1 clientId=2 clientGroupId=0 forClientId=10 forClientGroupId=0 restrictionType=1 flag=0
+ APP_Firewall id=2 clientId=10 clientGroupId=0 forClientId=2 forClientGroupId=0 restrictionType=1 flag=0
+ APP_FirewallTPPM id=1 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=8600 toEntityType=3 toEntityId=2 toPortNumber=1433 status=1 tppmParams=
+ App_FirewallOptions id=1 clientId=2 clientGroupId=0 isDMZ=0 tunnelconnectionPort=8403 keepAliveSeconds=600 tunnelInitSeconds=30 foreceSSL=0 lockDown=0 bindOpenPortsOnly=0 isRoamingClient=0 extendedProperties=<?xml version='1.0' encoding='UTF-8'?><App_FirewallExtendedProperties /> flag=0
+ App_FirewallOptions id=2 clientId=10 clientGroupId=0 isDMZ=0 tunnelconnectionPort=8403 keepAliveSeconds=600 tunnelInitSeconds=30 foreceSSL=0 lockDown=1 bindOpenPortsOnly=0 isRoamingClient=0 extendedProperties=<?xml version='1.0' encoding='UTF-8'?><App_FirewallExtendedProperties /> flag=0
)"},
            {"a restriction of the remote server replaced", "(2, 10, 1, 0)",
             R"(- APP_Firewall id=3 clientId=2 clientGroupId=0 forClientId=10 forClientGroupId=0 restrictionType=1 flag=0
+ APP_Firewall id=4 clientId=2 clientGroupId=0 forClientId=10 forClientGroupId=0 restrictionType=1 flag=0
+ APP_Firewall id=5 clientId=10 clientGroupId=0 forClientId=2 forClientGroupId=0 restrictionType=1 flag=0
+ APP_FirewallTPPM id=2 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=8600 toEntityType=3 toEntityId=2 toPortNumber=1433 status=1 tppmParams=
+ App_FirewallOptions id=3 clientId=2 clientGroupId=0 isDMZ=0 tunnelconnectionPort=8403 keepAliveSeconds=600 tunnelInitSeconds=30 foreceSSL=0 lockDown=0 bindOpenPortsOnly=0 isRoamingClient=0 extendedProperties=<?xml version='1.0' encoding='UTF-8'?><App_FirewallExtendedProperties /> flag=0
+ App_FirewallOptions id=4 clientId=10 clientGroupId=0 isDMZ=0 tunnelconnectionPort=8403 keepAliveSeconds=600 tunnelInitSeconds=30 foreceSSL=0 lockDown=1 bindOpenPortsOnly=0 isRoamingClient=0 extendedProperties=<?xml version='1.0' encoding='UTF-8'?><App_FirewallExtendedProperties /> flag=0
)"},
            {"an earlier mapping of the remote server replaced", nullptr,
             R"(+ APP_Firewall id=6 clientId=2 clientGroupId=0 forClientId=10 forClientGroupId=0 restrictionType=1 flag=0
+ APP_Firewall id=7 clientId=10 clientGroupId=0 forClientId=2 forClientGroupId=0 restrictionType=1 flag=0
- APP_FirewallTPPM id=3 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=8500 toEntityType=3 toEntityId=2 toPortNumber=1433 status=1 tppmParams=
+ APP_FirewallTPPM id=4 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=8600 toEntityType=3 toEntityId=2 toPortNumber=1433 status=1 tppmParams=
+ App_FirewallOptions id=5 clientId=2 clientGroupId=0 isDMZ=0 tunnelconnectionPort=8403 keepAliveSeconds=600 tunnelInitSeconds=30 foreceSSL=0 lockDown=0 bindOpenPortsOnly=0 isRoamingClient=0 extendedProperties=<?xml version='1.0' encoding='UTF-8'?><App_FirewallExtendedProperties /> flag=0
+ App_FirewallOptions id=6 clientId=10 clientGroupId=0 isDMZ=0 tunnelconnectionPort=8403 keepAliveSeconds=600 tunnelInitSeconds=30 foreceSSL=0 lockDown=1 bindOpenPortsOnly=0 isRoamingClient=0 extendedProperties=<?xml version='1.0' encoding='UTF-8'?><App_FirewallExtendedProperties /> flag=0
)",
             "(7, 3, 10, 8500, 3, 2, 1433, 1, '')"}}) {
        sql("DELETE FROM APP_Firewall");
        sql("DELETE FROM App_FirewallOptions");
        sql("DELETE FROM APP_FirewallTPPM");
        if (c.existing)
            sql(std::string("INSERT INTO APP_Firewall (clientId, forClientId, restrictionType, flag) VALUES ") +
                c.existing);
        if (c.mapping)
            sql(std::string("INSERT INTO APP_FirewallTPPM (tppmType, fromEntityType, fromEntityId, fromPortNumber, "
                            "toEntityType, toEntityId, toPortNumber, status, tppmParams) VALUES ") +
                c.mapping);
        const RowSnapshot before = RowSnapshot::take();
        DBtran tran;
        std::string text;
        ASSERT_EQ(enforceRegistrationFirewall(parties(true), tran, text), 0) << c.name;
        EXPECT_EQ(withStableNames(changedRowsText(before.changesTo(RowSnapshot::take()))), c.rows) << c.name;
        EXPECT_EQ(restrictions(), (std::vector<std::string>{"2,10,1", "10,2,1"})) << c.name;
        EXPECT_EQ(lines("SELECT clientId, isDMZ, tunnelconnectionPort, keepAliveSeconds, tunnelInitSeconds, foreceSSL, "
                        "lockDown, bindOpenPortsOnly, isRoamingClient FROM App_FirewallOptions ORDER BY clientId"),
                  (std::vector<std::string>{"2,0,8403,600,30,0,0,0,0", "10,0,8403,600,30,0,1,0,0"}))
            << c.name;
        EXPECT_EQ(mappings(), std::vector<std::string>{"7,3,10,8600,3,2,1433,1,"}) << c.name;
    }
    EXPECT_EQ(pushes(), 3u) << "one push a case";
}

TEST_F(RegistrationFirewallTest, FailuresEndTheStage) {
    sql("INSERT INTO APP_Firewall (clientId, forClientId, restrictionType, flag) VALUES (2, 10, 2, 0)");
    DBtran refused;
    std::string text;
    EXPECT_EQ(enforceRegistrationFirewall(parties(true), refused, text), -1);  // another kind of incoming route
    EXPECT_NE(text.find("incoming route"), std::string::npos) << text;
    EXPECT_EQ(refused.rollbackTran(), 0);
    EXPECT_EQ(restrictions(), std::vector<std::string>{"2,10,2"});

    {
        const FailingCommit failing;
        DBtran uncommitted;
        text.clear();
        EXPECT_NE(enforceRegistrationFirewall(parties(false), uncommitted, text), 0) << "a refused commit";
    }
    EXPECT_EQ(restrictions(), std::vector<std::string>{"2,10,2"});
    EXPECT_EQ(pushes(), 0u) << "nothing committed, nothing pushed";

    {
        DBtran started;
        ASSERT_EQ(started.startTran(), 0);
        text.clear();
        EXPECT_EQ(enforceRegistrationFirewall(parties(false), started, text), -1) << "a transaction not begun";
        EXPECT_EQ(text, "");
        EXPECT_EQ(started.rollbackTran(), 0);
    }
    EXPECT_EQ(restrictions(), std::vector<std::string>{"2,10,2"});
    EXPECT_EQ(pushes(), 0u);

    pushAnswers(7);
    DBtran unpushed;
    text.clear();
    EXPECT_EQ(enforceRegistrationFirewall(parties(false), unpushed, text), -1);  // committed, not pushed
    EXPECT_TRUE(restrictions().empty());
    EXPECT_EQ(pushes(), 1u);
}

// A metrics registration with the first write of each of its tables failing
// ends the stage with nothing kept once its transaction ended, and nothing
// pushed: the stage's result and text, and the rows left.
TEST_F(RegistrationFirewallTest, AMetricsRegistrationWhoseWriteFailsEndsTheStage) {
    std::string got;
    for (const char* table : {"APP_Firewall", "App_FirewallOptions", "APP_FirewallTPPM"}) {
        sql("DELETE FROM APP_Firewall");
        sql("DELETE FROM App_FirewallOptions");
        sql("DELETE FROM APP_FirewallTPPM");
        sql("INSERT INTO APP_FirewallTPPM (tppmType, fromEntityType, fromEntityId, fromPortNumber, toEntityType, "
            "toEntityId, toPortNumber, status, tppmParams) VALUES (7, 3, 10, 8600, 3, 2, 1433, 1, '')");
        const RowSnapshot before = RowSnapshot::take();
        DBtran tran;
        std::string text;
        int result = 0;
        {
            const FailingWrite fault(table, 1);
            result = enforceRegistrationFirewall(parties(true), tran, text);
            if (tran.isStarted()) tran.rollbackTran();
        }
        got += std::string(table) + ": result " + std::to_string(result) + ", " + text + "\n" +
               withStableNames(changedRowsText(before.changesTo(RowSnapshot::take())));
    }
    EXPECT_EQ(got, R"(APP_Firewall: result -1, 
App_FirewallOptions: result -1, 
APP_FirewallTPPM: result -1, 
)");
    EXPECT_EQ(pushes(), 0u);
}

}  // namespace registration_firewall_test
