// The current SQL Server agent's entry points without work of their own, and
// the cloud credential check on an access node's scripted agent.

#include "agents/sqlserver/SqlAgentListRecords.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/net/ClientStatusExchange.h"
#include "tests/support/SqlServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sql_current_agent_requests_test {

// Covers two kinds of request: legacy entries that pass on to the older agent or do nothing, and
// the XML check of cloud credentials, which asks the agent on an access node. The credential cases
// vary one thing at a time (how the node is named, the agent's status, the caller, the message
// layer) and compare the result code, the failure text and whether the agent was asked.
class SqlCurrentAgentRequestsTest : public SqlServerFixture {
protected:
    static constexpr uint32_t kBob = 11;

    // Calls as kAdmin with an open session, so that rights do not decide the outcome of these
    // entries.
    static LegacyAnswer legacy(const std::string& handler, const sql_lists::MsgSqlServers& record) {
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = kOpenSession;
        env->setRequestValue(MessageInfo::makeRequestValue(0, 81));
        env.record(record);
        return callLegacy(handler, env);
    }

    // The request naming the access node by number (`id` >= 0) and/or name.
    static App::ValidateSQLCloudCredentialsReq cloudRequest(bool withNode, int64_t id, const std::string& name) {
        // Tells apart a request without a node, a node left empty and a node with a number: -1
        // leaves the number unset, while 0 is written as a real value.
        App::ValidateSQLCloudCredentialsReq request;
        if (!withNode) return request;
        auto* node = request.getObjectAccessor<KzEntities::ClientEntity>(
            true, App::ValidateSQLCloudCredentialsReqFields::accessNode);
        if (id >= 0) node->setint64(KzEntities::ClientEntityFields::clientId, id);
        if (!name.empty()) node->setstring(KzEntities::ClientEntityFields::clientName, name);
        return request;
    }
    // The answer says valid whatever the status is, so a refusal with status 1 has to come from
    // the status and not from the XML.
    std::unique_ptr<ClientPeer> accessNode(uint32_t status) {
        return xmlAgent(CSQLServerDll::kValidateCloudCredentials, status, "<Valid result=\"1\"/>");
    }
};

// The server list of the current agent is the older agent's; the entries
// without work return their results and send nothing.
TEST_F(SqlCurrentAgentRequestsTest, EntriesWithoutWorkOfTheirOwn) {
    seedOlderAgent();
    const LegacyAnswer servers = legacy("onMsgGetSQL61Servers", {{}, 0, 9999, kOlder, 0});
    EXPECT_EQ(servers.result, 1);
    // Skips the four bytes in front of the name.
    EXPECT_EQ(servers.reply.item(6017).data.substr(4), "SQLOLD");
    EXPECT_TRUE(servers.reply.ended());

    const struct {
        const char* handler;
        long result;
    } idle[] = {
        {"onMsgGetSQL61RestoreOptions", 1}, {"onMsgGetSQL61DatabaseContents", 0}, {"onMsgGetSQL61DatabaseLogMarks", 1}};
    for (const auto& entry : idle) {
        SCOPED_TRACE(entry.handler);
        const LegacyAnswer answer = legacy(entry.handler, {{}, 0, 2, kOlder, 0});
        EXPECT_EQ(answer.result, entry.result);
        EXPECT_TRUE(answer.reply.items().empty());
        EXPECT_FALSE(answer.reply.ended());
    }
}

// By number (0 too, without a name lookup) or by name; each failure answers
// its code with its message's text.
TEST_F(SqlCurrentAgentRequestsTest, CloudCredentialsOnTheAccessNode) {
    const std::string notGiven = "The access node of the request is not given.";
    const std::string notValid = "The SQL cloud credentials could not be validated.";
    // In the case "number 0 set" the name alpha would lead to a working agent, yet 105 is
    // expected: a number that is set wins over the name, even when it is 0.
    const struct {
        const char* name;
        App::ValidateSQLCloudCredentialsReq request;
        uint32_t agentStatus;
        uint32_t user;
        long code;
        std::string text;
        bool layerFails = false;
    } cases[] = {
        {"by number", cloudRequest(true, kClient, ""), 0, kAdmin, 0, ""},
        {"by name", cloudRequest(true, -1, "alpha"), 0, kAdmin, 0, ""},
        {"number 0 set", cloudRequest(true, 0, "alpha"), 0, kAdmin, 105, notValid},
        {"no access node", cloudRequest(false, -1, ""), 0, kAdmin, 103, notGiven},
        {"neither number nor name", cloudRequest(true, -1, ""), 0, kAdmin, 104, notGiven},
        {"credentials refused", cloudRequest(true, kClient, ""), 1, kAdmin, 105, notValid},
        {"caller may not browse the node", cloudRequest(true, kClient, ""), 0, kBob, 106, ""},
        {"a message layer that cannot start", cloudRequest(true, kClient, ""), 0, kAdmin, 101,
         "Failed to initialize Browse request. Please check VoVizU.log for more information.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = accessNode(c.agentStatus);
        Envelope env;
        env->userId = c.user;
        FkMessageTestHooks::failInitialize(c.layerFails);
        const XmlAnswer answer = callXml("onMsgValidateSQLCloudCredentials", c.request, env);
        // Switched off right after the call, before any check or the continue below, so that the
        // failure cannot carry over into the next case.
        FkMessageTestHooks::failInitialize(false);
        EXPECT_EQ(answer.result, c.code);
        if (c.code == 0) {
            EXPECT_EQ(answer.xml, "<Valid result=\"1\"/>");
            std::string sent;
            c.request.serialize(sent, false);
            ASSERT_EQ(peer->received().size(), 1u);
            // The agent gets an empty parameter block, then the request serialized again and
            // closed with a NUL.
            EXPECT_EQ(peer->received()[0].payload, ClientStatusExchange::requestOf({}, {}) + sent + '\0');
            continue;
        }
        const GenericFailure failure = answer.failureAs<KZGui::GenericResp>();
        EXPECT_EQ(failure.first, c.code);
        if (!c.text.empty()) {
            EXPECT_EQ(failure.second, c.text);
        }
        // A caller without rights and a message layer that fails both stop the request before
        // anything is sent to the node.
        if (c.code == 106 || c.layerFails) {
            EXPECT_TRUE(peer->received().empty());
        }
    }
    Envelope env;
    // Text that does not parse fails with 102, before the access node is looked at.
    const XmlAnswer broken = callXmlText("onMsgValidateSQLCloudCredentials", "<not a request", env);
    EXPECT_EQ(broken.result, 102);
    EXPECT_EQ(broken.failureAs<KZGui::GenericResp>(), (GenericFailure{102, "The request could not be decoded."}));
}

}  // namespace sql_current_agent_requests_test
