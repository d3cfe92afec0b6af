/*
 * Checks two browse handlers: one lists the Oracle instances of a replication agent, the other the
 * real clients behind a pseudo client. The fixture stores two agents on client 5; each test then
 * fills an Envelope, calls the handler by name and compares the reply, in order, with expected
 * text. Sealed items are opened with the same console socket that the request carried. The last
 * test repeats the client lookup with its database reads denied one at a time.
 */
#include "catalogue/items/Common.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/net/CBaseSecureSocket.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pseudo_client_lists_test {

// Sent as a raw record, so the field order and the 32-bit widths are the message layout;
// replicationInstances fills it by position.
struct MsgGetReplicationInstances {
    uint32_t requestValue[2];
    uint32_t halvornId, clientId, appType, agentTypeFilter;
};

constexpr uint32_t kAlpha = 5, kDeviceDetectionAgent = 47, kReplicationAgent = 52;

// Replication agents on client alpha: 47 with Oracle instances "ORCL" (agent
// type 2) and "TEST" (none), 52 with none.
class PseudoClientListsTest : public BrowseFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the inserts and seeds below need its database.
        BrowseFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (47, 'Replication', 'Replication'), "
            "(52, 'Replication', 'Replication'), (103, 'DB2 MultiNode', 'DB2 MultiNode')");
        seedAgent(5, 47);
        seedAgent(5, 52);
        ApplicationTypeReplication agent(kAlpha, kDeviceDetectionAgent);
        // The values stored for ORCL here come back item by item in orcl(), so a change to one
        // needs the same change there. A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_EQ(agent.setOracleUser("ORCL", "scott"), 0);
        ASSERT_EQ(agent.setOracleHome("ORCL", "/u01/app/oracle"), 0);
        ASSERT_EQ(agent.setOracleSQLConnect("ORCL", "scott@orcl"), 0);
        ASSERT_EQ(agent.setOracleSQLConnectSvc("ORCL", "orcl.lan"), 0);
        ASSERT_EQ(agent.setOracleTNSAdmin("ORCL", "/u01/tns"), 0);
        ASSERT_EQ(agent.setOracleVersion("ORCL", "19c"), 0);
        ASSERT_EQ(agent.setOracleStatus("ORCL", 1), 0);
        ASSERT_EQ(agent.setOracleAgentType("ORCL", 2), 0);
        // TEST gets a home and nothing else, so its other items come back blank or 0, as test()
        // expects, and its agent type stays unset for the filter cases.
        ASSERT_EQ(agent.setOracleHome("TEST", "/u02/oracle"), 0);
        // A user without a domain: the two account items stay out of the reply until a test stores
        // the domain too.
        ASSERT_EQ(agent.setDeviceDetectionUser("detector"), 0);
        ASSERT_EQ(agent.update(), 0);
    }

    LegacyAnswer replicationInstances(uint32_t appType, uint32_t filter, uint32_t session = kOpenSession,
                                      uint32_t user = kAdmin) {
        Envelope env;
        env->userId = user;
        env->browserSessionId = session;
        env->secureSocket = &console;
        // The empty braces zero requestValue; the 2 lands in halvornId.
        env.record(MsgGetReplicationInstances{{}, 2, kAlpha, appType, filter});
        return callLegacy("onMsgGetReplicationInstances", env);
    }
    // The reply's items: the id, and the text (unsealed for sealed items).
    std::vector<std::string> itemsOf(const LegacyAnswer& answer) const {
        std::vector<std::string> out;
        for (const ReplyItem& item : answer.reply.items()) {
            std::string text = item.data;
            if (item.id == itemId(Item::OracleUserCredential) || item.id == itemId(Item::SqlConnectCredential) ||
                item.id == itemId(Item::DeviceDetectionUser)) {
                std::vector<unsigned char> plain;
                // An item that does not open with this socket becomes a text that matches no
                // expected entry, so the comparison fails and shows which id it was.
                text = console.DecryptData(item.data.data(), static_cast<unsigned>(item.data.size()), plain)
                           ? "sealed:" + std::string(plain.begin(), plain.end())
                           : "<not sealed for the console>";
            } else if (item.id == itemId(Item::End)) {
                // The end item carries a number instead of text, and the number repeats the id,
                // hence 2052=2052.
                text = std::to_string(item.u32());
            }
            out.push_back(std::to_string(item.id) + "=" + text);
        }
        return out;
    }

    // Shared by replicationInstances, which hands it to the handler, and itemsOf, which decrypts
    // with it. With two different sockets the sealed items could not be compared.
    CBaseSecureSocket console;
};

std::vector<std::string> orcl() {
    return {"4006=ORCL",
            "10012=sealed:scott",
            "10011=/u01/app/oracle",
            "10040=sealed:scott@orcl",
            "10042=orcl.lan",
            "10013=/u01/tns",
            "10010=19c",
            "10601=1",
            "2052=2052"};
}
// "sealed:" with nothing after it is an item that was sealed and opened to no bytes, unlike
// 10042=, which is a plain item with empty text.
std::vector<std::string> test() {
    return {"4006=TEST", "10012=sealed:", "10011=/u02/oracle", "10040=sealed:", "10042=",
            "10013=",    "10010=",        "10601=0",           "2052=2052"};
}
// The left list is taken by value, so appending to it leaves the caller's list alone.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The agent-type filter keeps an instance without agent type and one of the
// filter's type; an agent without instances answers its reply code alone;
// without a device-detection domain no account goes.
TEST_F(PseudoClientListsTest, ReplicationInstancesFollowTheFilter) {
    // Filter 2 keeps ORCL, whose type is 2, and TEST, which has none. Filter 0 drops ORCL, as 2 is
    // not 0, and still keeps TEST.
    struct Case {
        const char* what;
        uint32_t appType, filter;
        std::vector<std::string> items;
    } cases[] = {
        {"filter 2", kDeviceDetectionAgent, 2, orcl() + test()},
        {"filter 0", kDeviceDetectionAgent, 0, test()},
        {"no instances", kReplicationAgent, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LegacyAnswer answer = replicationInstances(c.appType, c.filter);
        EXPECT_EQ(answer.result, 1);
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_EQ(itemsOf(answer), c.items);
    }
    // Stored after the loop, whose expected lists hold no account items. Once the domain is there,
    // user and domain follow the last instance.
    ApplicationTypeReplication agent(kAlpha, kDeviceDetectionAgent);
    ASSERT_EQ(agent.setDeviceDetectionDomain("CORP"), 0);
    ASSERT_EQ(agent.update(), 0);
    const std::vector<std::string> account{"11743=sealed:detector", "11745=CORP"};
    EXPECT_EQ(itemsOf(replicationInstances(kDeviceDetectionAgent, 0)), test() + account);
}

// A closed browser session ends the reply before the first sealed item; a
// caller who may not manage the agent gets a failure and no instance.
TEST_F(PseudoClientListsTest, ReplicationInstancesStopForClosedSessionsAndRefusals) {
    // ORCL's name goes out, then the reply stops before 10012, so a single item is left and no end
    // item.
    LegacyAnswer closed = replicationInstances(kDeviceDetectionAgent, 2, kClosedSession);
    EXPECT_EQ(closed.result, 0);
    EXPECT_EQ(itemsOf(closed), (std::vector<std::string>{"4006=ORCL"}));
    // User 11 takes the place of kAdmin. hasStatus is checked as well, so a reply without a status
    // cannot pass for a failure.
    LegacyAnswer refused = replicationInstances(kDeviceDetectionAgent, 2, kOpenSession, 11);
    EXPECT_TRUE(refused.reply.hasStatus());
    EXPECT_EQ(refused.reply.status(), 0u);
    EXPECT_TRUE(refused.reply.items().empty());
}

// The real clients of a RAC instance (its nodes) and of a Db2 instance (its
// partition text), with their names; other types answer an empty list.
TEST_F(PseudoClientListsTest, PseudoClientsListTheirRealClients) {
    // Client 6 is stored before client 5, and the expected list keeps that order, so the nodes are
    // not sorted by client id.
    sql("INSERT INTO APP_OracleRacInstance (instaceId, clientId, name) VALUES (11, 6, 'rac1'), (11, 5, 'rac2')");
    seedInstance(60, "db2multi");
    seedInstance(61, "empty");
    // The Db2 lookup needs the instance's subclient row too: with APP_Application denied, the last
    // test gets an empty list.
    seedSubclient(5, 103, 60, 21, "default");
    seedSubclient(5, 103, 61, 21, "default");
    DB2Instance db2(60);
    // Pairs split by spaces, the second number being the client: 0,5 1,6 2,5 gives 5, 6, 5. A
    // client with two partitions is listed twice.
    ASSERT_EQ(db2.setPartitionClients("0,5 1,6 2,5"), 0);
    struct Case {
        const char* what;
        uint32_t appType, instance;
        std::vector<std::string> clients;
    } cases[] = {
        {"RAC nodes", 80, 11, {"6 beta", "5 alpha"}},
        {"three Db2 entries", 103, 60, {"5 alpha", "6 beta", "5 alpha"}},
        {"an empty Db2 text", 103, 61, {}},
        {"another type", 22, 11, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EVGui::OmbrelClientsForPseudoClientReq request;
        request.setint64(EVGui::OmbrelClientsForPseudoClientReqFields::appType, c.appType);
        request.setint64(EVGui::OmbrelClientsForPseudoClientReqFields::instanceId, c.instance);
        Envelope env;
        env->userId = kAdmin;
        const XmlAnswer answer = callXml("onMsgGetOmbrelClientsForPseudoClient", request, env);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<EVGui::OmbrelClientsForPseudoClientResp>();
        std::vector<std::string> clients;
        // A null list leaves clients empty, which is what the two empty cases expect.
        if (auto* list =
                response.getlistobject<EVGui::Clients>(EVGui::OmbrelClientsForPseudoClientRespFields::clients, false))
            for (const EVGui::Clients& client : *list)
                clients.push_back(std::to_string(client.getint64(EVGui::ClientsFields::clientId)) + " " +
                                  client.getstring(EVGui::ClientsFields::clientName));
        EXPECT_EQ(clients, c.clients);
    }
}

// The real clients of a RAC instance and of a Db2 instance, each with its
// reads denied in turn: what each answers when a read fails.
TEST_F(PseudoClientListsTest, EachReadDeniedInTurn) {
    sql("INSERT INTO APP_OracleRacInstance (instaceId, clientId, name) VALUES (11, 6, 'rac1'), (11, 5, 'rac2')");
    seedInstance(60, "db2multi");
    seedSubclient(5, 103, 60, 21, "default");
    DB2Instance db2(60);
    ASSERT_EQ(db2.setPartitionClients("0,5 1,6 2,5"), 0);
    struct Case {
        const char* what;
        uint32_t appType, instance;
        const char* outcome;
    };
    // Each text gives the undisturbed run, then an entry for each denied read: in full, as a
    // difference from the whole run, or as equal to an earlier read. A failure before the clients
    // are known empties the list but keeps result 0, and for Db2 also logs an error. A failed
    // APP_Client read blanks that one name and keeps the client.
    const Case cases[] = {
        {"RAC nodes", 80, 11, R"(whole, 3 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_OmbrelClientsForPseudoClientResp>
  <clients clientId="6" clientName="beta" />
  <clients clientId="5" clientName="alpha" />
</EVGui_OmbrelClientsForPseudoClientResp>
rows: none
records: none
read 1 APP_OracleRacInstance:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_OmbrelClientsForPseudoClientResp clients="" />
rows: none
records: none
read 2 APP_Client: the whole run but
  -   <clients clientId="6" clientName="beta" />
  +   <clients clientId="6" clientName="" />
read 3 APP_Client: the whole run but
  -   <clients clientId="5" clientName="alpha" />
  +   <clients clientId="5" clientName="" />
)"},
        {"Db2 partitions", 103, 60, R"(whole, 6 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_OmbrelClientsForPseudoClientResp>
  <clients clientId="5" clientName="alpha" />
  <clients clientId="6" clientName="beta" />
  <clients clientId="5" clientName="alpha" />
</EVGui_OmbrelClientsForPseudoClientResp>
rows: none
records: none
read 1 APP_InstanceName:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_OmbrelClientsForPseudoClientResp clients="" />
rows: none
records: none
log:
error onMsgGetOmbrelClientsForPseudoClient: Error [-1] returned from getPartitionClients.
read 2 APP_Application: as read 1 APP_InstanceName
read 3 APP_InstanceProp: as read 1 APP_InstanceName
read 4 APP_Client: the whole run but
  -   <clients clientId="5" clientName="alpha" />
  +   <clients clientId="5" clientName="" />
read 5 APP_Client: the whole run but
  -   <clients clientId="6" clientName="beta" />
  +   <clients clientId="6" clientName="" />
read 6 APP_Client: the whole run but
  -   <clients clientId="5" clientName="alpha" />
  +   <clients clientId="5" clientName="" />
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EVGui::OmbrelClientsForPseudoClientReq request;
        request.setint64(EVGui::OmbrelClientsForPseudoClientReqFields::appType, c.appType);
        request.setint64(EVGui::OmbrelClientsForPseudoClientReqFields::instanceId, c.instance);
        DeniedReadsSweep sweep;
        // The sweep calls this again for each denied read, so every run builds its own Envelope;
        // the request is only read and can be shared.
        EXPECT_EQ(sweep.everyRead([&] {
            Envelope env;
            env->userId = kAdmin;
            const XmlAnswer answer = callXml("onMsgGetOmbrelClientsForPseudoClient", request, env);
            return xmlAnswerText(answer.result, answer.xml);
        }),
                  c.outcome);
    }
}

}  // namespace pseudo_client_lists_test
