#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"
#include "platform/services/InstallManagerService.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace client_reconfiguration_test {

namespace Req = TMMsg::ClientReconfigurationReqFields;

constexpr uint32_t kAdmin = 1, kBob = 11;

// Deconfigured clients: alpha (a real machine, agents 33 and 29), the dummy
// client ghost (no operating system, agent 33) and the NAS filer (agent 13);
// their agents, and alpha's archive flag, as the deconfiguration left them.
class ClientReconfiguration : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(11, "Bob", "bob");
        seedClient(2, "server").host("cs.example").os(1);
        seedClient(5, "alpha").host("alpha.example").os(7);
        seedClient(6, "ghost").host("ghost.example");
        seedClient(7, "filer").host("filer.example").os(7);
        seedAgent(5, 33).id(50);
        seedAgent(5, 29).id(51);
        seedAgent(6, 33).id(60);
        seedAgent(7, 13).id(70);
        sql("INSERT INTO APP_jOVType (type, displayName) VALUES (33, 'File System'), (29, 'Linux File System')");
        sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrVal, modified) VALUES (50, 'Deleted', '1', 0), "
            "(51, 'Deleted', '1', 0), (60, 'Deleted', '1', 0), (70, 'Deleted', '1', 0), (50, 'Enable Archive', '0', "
            "0)");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Deleted', '1', 0), "
            "(6, 'Deleted', '1', 0), (7, 'Deleted', '1', 0), (7, 'NAS Client', '1', 0)");
        sql("INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (33, 7, 1)");
        peer = std::make_unique<ClientPeer>();
        peer->publish(InstallManagerService::kServiceHost, tempDir().file("platform.ini"));
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }
    // The agents and clients still marked deleted, and the archive flag.
    static std::vector<std::string> state() {
        std::vector<std::string> out = column(
            "SELECT 'agent ' || componentNameId FROM APP_JOVProp WHERE attrName = 'Deleted' AND modified = 0 AND "
            "attrVal <> '0' ORDER BY componentNameId");
        for (const std::string& row : column("SELECT 'client ' || componentNameId FROM APP_ClientProp WHERE attrName "
                                             "= 'Deleted' AND modified = 0 ORDER BY componentNameId"))
            out.push_back(row);
        for (const std::string& row : column("SELECT 'archive ' || attrVal FROM APP_JOVProp WHERE attrName = 'Enable "
                                             "Archive' AND modified = 0"))
            out.push_back(row);
        return out;
    }

    std::unique_ptr<ClientPeer> peer;
};

// The client by its id, or by its name when the id is 0.
TMMsg::ClientReconfigurationReq reconfigurationOf(int64_t clientId, const std::vector<int64_t>& agents,
                                                  const std::string& clientName = "") {
    TMMsg::ClientReconfigurationReq request;
    if (clientId || !clientName.empty()) {
        auto* client = request.getObjectAccessor<KzEntities::ClientEntity>(true, Req::client);
        client->setint64(KzEntities::ClientEntityFields::clientId, clientId);
        if (!clientName.empty()) client->setstring(KzEntities::ClientEntityFields::clientName, clientName);
    }
    if (!agents.empty()) {
        std::vector<KzEntities::JOVEntity> list(agents.size());
        for (size_t i = 0; i < agents.size(); ++i) list[i].setint64(KzEntities::JOVEntityFields::appTypeId, agents[i]);
        request.setlistobject(Req::agents, list);
    }
    return request;
}

PeerReply status(unsigned long type, uint32_t value) {
    return ClientPeer::single(static_cast<uint32_t>(type) + 1, ClientPeer::be32(value));
}

// Reconfiguration brings agents and client back in one transaction; the
// install manager is asked only for real clients and is the one to restore
// packaged agents; a refusal anywhere leaves everything as it was.
TEST_F(ClientReconfiguration, BringsClientsBackIntoService) {
    const std::vector<std::string> before = state();
    const std::string done = EvEvent().evPrintf(Msg::ClientReconfigured);
    struct Case {
        const char* name;
        TMMsg::ClientReconfigurationReq request;
        uint32_t user;
        uint32_t exchangeAgents, reconfigure;  // the install manager's answers
        int64_t code;
        std::string text;  // "*": any
        std::vector<std::string> after;
        std::vector<uint32_t> asked;  // of the install manager
        std::vector<std::string> workItems;
    };
    const Case cases[] = {
        {"nothing named", reconfigurationOf(0, {}), kAdmin, 0, 0, 0, done, before, {}, {}},
        {"a dummy client",
         reconfigurationOf(6, {}),
         kAdmin,
         0,
         0,
         0,
         done,
         {"agent 50", "agent 51", "agent 70", "client 5", "client 7", "archive 0"},
         {},
         {"6"}},
        {"a dummy client named by its name",
         reconfigurationOf(0, {}, "ghost"),
         kAdmin,
         0,
         0,
         0,
         done,
         {"agent 50", "agent 51", "agent 70", "client 5", "client 7", "archive 0"},
         {},
         {"6"}},
        {"all agents of a real client, packaged by the install manager",
         reconfigurationOf(5, {}),
         kAdmin,
         0,
         0,
         0,
         done,
         {"agent 50", "agent 60", "agent 70", "client 6", "client 7", "archive 1"},
         {InstallManagerService::kReconfigureExchangeAgents, InstallManagerService::kReconfigureClient},
         {"5"}},
        {"a named agent the install manager leaves to the database",
         reconfigurationOf(5, {33}),
         kAdmin,
         0,
         Msg::NoPackageToReconfigure,
         0,
         done,
         {"agent 51", "agent 60", "agent 70", "client 6", "client 7", "archive 1"},
         {InstallManagerService::kReconfigureClient},
         {"5"}},
        {"the install manager refuses",
         reconfigurationOf(5, {}),
         kAdmin,
         5,
         0,
         Msg::ClientNotReconfigured,
         "*",
         before,
         {InstallManagerService::kReconfigureExchangeAgents},
         {}},
        {"a NAS client without NDMP host",
         reconfigurationOf(7, {}),
         kAdmin,
         0,
         0,
         1,
         EvEvent().evPrintf(Msg::NasClientLacksNdmpHost),
         {"agent 50", "agent 51", "agent 60", "client 5", "client 6", "archive 0"},
         {},
         {"7"}},
        {"no right", reconfigurationOf(5, {}), kBob, 0, 0, Msg::ClientNotReconfigured, "*", before, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer->on(static_cast<uint32_t>(InstallManagerService::kReconfigureExchangeAgents),
                 {status(InstallManagerService::kReconfigureExchangeAgents, c.exchangeAgents)});
        peer->on(static_cast<uint32_t>(InstallManagerService::kReconfigureClient),
                 {status(InstallManagerService::kReconfigureClient, c.reconfigure)});
        Envelope env;
        env->userId = c.user;
        const XmlAnswer answer = callXml("onMsgReconfigureClient", c.request, env);
        EXPECT_EQ(answer.result, 0);
        const auto response = answer.decode<TMMsg::GenericResp>();
        EXPECT_EQ(response.getint64(TMMsg::GenericRespFields::errorCode), c.code) << answer.xml;
        if (c.text != "*") {
            EXPECT_EQ(response.getstring(TMMsg::GenericRespFields::errorText), c.text);
        }
        EXPECT_EQ(state(), c.after);
        std::vector<uint32_t> asked;
        for (const PeerMessage& message : peer->received()) asked.push_back(message.messageType);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(column("SELECT clientId FROM APP_WorkQueue WHERE token = 4"), c.workItems);
        sql("DELETE FROM APP_JOVProp");
        sql("DELETE FROM APP_ClientProp WHERE attrName = 'Deleted'");
        sql("DELETE FROM APP_WorkQueue");
        sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrVal, modified) VALUES (50, 'Deleted', '1', 0), "
            "(51, 'Deleted', '1', 0), (60, 'Deleted', '1', 0), (70, 'Deleted', '1', 0), (50, 'Enable Archive', '0', "
            "0)");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Deleted', '1', 0), "
            "(6, 'Deleted', '1', 0), (7, 'Deleted', '1', 0)");
        peer = std::make_unique<ClientPeer>();
        peer->publish(InstallManagerService::kServiceHost, tempDir().file("platform.ini"));
    }
}

// The client-update work item is one of the reconfiguration's rows: one that
// cannot be queued fails it and leaves every mark, and no audit, behind.
TEST_F(ClientReconfiguration, AWorkItemThatCannotBeQueuedLeavesTheClientDeconfigured) {
    sql("CREATE TRIGGER keep BEFORE INSERT ON APP_WorkQueue BEGIN SELECT RAISE(ABORT, 'kept'); END");
    Envelope env;
    env->userId = kAdmin;
    XmlAnswer answer;
    const RowChanges changes =
        changesBy([&] { answer = callXml("onMsgReconfigureClient", reconfigurationOf(6, {}), env); });
    const auto response = answer.decode<TMMsg::GenericResp>();
    EXPECT_EQ(response.getint64(TMMsg::GenericRespFields::errorCode), Msg::ClientNotReconfigured) << answer.xml;
    EXPECT_EQ(response.getstring(TMMsg::GenericRespFields::errorText), EvEvent().evPrintf(Msg::ClientNotReconfigured));
    EXPECT_TRUE(changes.empty()) << changes.describe();
}

}  // namespace client_reconfiguration_test
