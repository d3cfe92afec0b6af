// The server-group lists: the legacy reply of groups with their members and
// descriptions, the XML lists of groups and of clients by agent type, in the
// caller's view.

#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "platform/log/EvDebug.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"
#include "topology/TopologyHandlers.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace server_group_lists_test {

constexpr long kUnserializeFailed = 0xB0002;

constexpr uint32_t kEntry = 2572, kFlags = 7460, kMember = 2574, kDescription = 2573, kEnd = 2052;

struct ListRecord {
    uint32_t requestValue[2];
    uint32_t halvornId, entityLevel, operationCode;
};

// Items as "id:number[,number]" (text items as "id:'text'").
std::vector<std::string> shown(const Reply& reply) {
    std::vector<std::string> items;
    for (const ReplyItem& item : reply.items()) {
        std::string line = std::to_string(item.id) + ":";
        if (item.id == kDescription) {
            line += "'" + item.data + "'";
        } else {
            for (size_t at = 0; at + 4 <= item.data.size() && (item.id != kEntry || at == 0); at += 4) {
                uint32_t value = 0;
                std::memcpy(&value, item.data.data() + at, 4);
                line += (at ? "," : "") + std::to_string(value);
            }
            if (item.id == kEntry) line += "'" + item.data.substr(4) + "'";
        }
        items.push_back(line);
    }
    return items;
}

class ServerGroupLists : public ClientGroupFixture {
protected:
    void SetUp() override {
        ClientGroupFixture::SetUp();
        sql("UPDATE APP_ClientGroup SET description = 'the web tier' WHERE id = 20");
        // erin's group role is on group 20.
        sql("UPDATE UMRoleAssociations SET clientGroupId = 20 WHERE userId = 14 AND clientGroupId = 9");
    }
    // Three hundred groups beside the fixture's, in no order of their ids:
    // names that differ in case only or not at all, or need escaping,
    // descriptions unset, empty or long, flags, none to five members, erin's
    // group role on every third. With `edges` also a name past the legacy
    // record's field (cut inside a two-byte character), flags past 32 bits,
    // and on every ninth group a role without the group rights instead.
    static void seedVariedGroups(bool edges) {
        const std::string odd = "a & b <c> \"d\" 'e' \xc3\xa9 \t\x01 end";
        for (int i = 0; i < 300; ++i) {
            const long long group = (i * 7919) % 100003 + 100;
            const std::string names[] = {"Group " + std::to_string(i % 40), "group " + std::to_string(i % 40), odd,
                                         "GROUP " + std::to_string(i % 40), "shared"};
            const DbValue descriptions[] = {DbValue(), DbValue(""), DbValue(odd), DbValue(std::string(i * 3, 'd'))};
            const std::string name = edges && i == 17 ? std::string(2042, 'n') + "\xc3\xa9" : names[i % 5];
            const long long flags = edges && i == 29 ? 5000000007LL : i % 3 ? i * 1000003LL : 0;
            sql("INSERT INTO APP_ClientGroup (id, name, description, flag) VALUES (?1, ?2, ?3, ?4)",
                {group, name, descriptions[i % 4], flags});
            for (int member = 0; member < i % 6; ++member)
                sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (?1, ?2)",
                    {group, (i * 37 + member * 11) % 1001});
            if (i % 3 == 0)
                sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId) VALUES "
                    "(14, 0, ?2, 2, ?1)",
                    {group, edges && i % 9 == 0 ? 1 : 6});
        }
    }
    static LegacyAnswer list(uint32_t user, uint32_t session, uint32_t messageType = 0, uint32_t halvorn = 0) {
        Envelope env;
        env.record(ListRecord{{0, 0}, halvorn, 0, 0});
        env->userId = user;
        env->browserSessionId = session;
        env->messageType = messageType;
        LegacyAnswer answer = callLegacy("onMsgGetServerGroups", env);
        uint32_t written = 0;
        std::memcpy(&written, env->body + 8, 4);
        EXPECT_EQ(written, halvorn == 0 || halvorn == 9999 ? 2u : halvorn);
        return answer;
    }
};

TEST_F(ServerGroupLists, TheLegacyListStreamsEachGroupAndClosesWithTheLastNumber) {
    const std::vector<std::string> everyGroup = {
        "2572:23'Empty'",
        "7460:0",
        "2573:''",
        "2052:23",
        "2572:22'Plan group'",
        "7460:1",
        "2573:''",
        "2052:22",
        "2572:20'Web servers'",
        "7460:0",
        "2574:20,3",
        "2574:20,4",
        "2573:'the web tier'",
        "2052:20",
        "2572:21'Windows'",
        "7460:1",
        "2574:21,5",
        "2573:''",
        "2052:21",
        "2052:21",
    };
    struct Case {
        const char* name;
        uint32_t user, session, messageType, halvorn;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"the administrator sees every group", 1, kOpenSession, 0, 0, everyGroup},
        {"the number 9999 becomes 2", 1, kOpenSession, 0, 9999, everyGroup},
        {"a closed session gets an empty reply", 1, kClosedSession, 0, 2, {}},
        {"message type 16 skips the session check", 1, kClosedSession, 16, 2, everyGroup},
        {"a role user sees its group",
         14,
         kOpenSession,
         16,
         2,
         {"2572:20'Web servers'", "7460:0", "2574:20,3", "2574:20,4", "2573:'the web tier'", "2052:20", "2052:20"}},
        {"a user without rights sees nothing", 16, kOpenSession, 16, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegacyAnswer answer = list(c.user, c.session, c.messageType, c.halvorn);
        EXPECT_EQ(answer.result, 0);
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_EQ(shown(answer.reply), c.items);
    }
}

TEST_F(ServerGroupLists, OneGroupsMembersGoIntoTheCallersReply) {
    sql("UPDATE APP_ClientGroup SET description = ?1 WHERE id = 20", {std::string(2046, 'd') + "\xc3\xa9"});
    Envelope env;
    Reply reply = env.run([](MessageInfo* info) {
        WholeApp whole;
        TopologyHandlers& manager = TopologyHandlers::of(whole.app());
        manager.begin(1136, 0, &info->socket, true);
        EXPECT_EQ(manager.lookupAllClientsInGroup(2, 20), 0);
        EXPECT_EQ(manager.lookupAllClientsInGroup(2, 23), 0);
        EXPECT_EQ(manager.lookupAllClientsInGroup(2, 99), -1);
        manager.end(0);
    });
    EXPECT_EQ(shown(reply),
              (std::vector<std::string>{"2574:20,3", "2574:20,4", "2573:'" + std::string(2046, 'd') + "'", "2573:''"}));
}

TEST_F(ServerGroupLists, TheXmlListHandsTheGroupNumbersToTheProcedure) {
    struct Case {
        const char* name;
        std::vector<int64_t> groupIds;
        uint32_t user;
        std::vector<int64_t> listed;
    };
    const Case cases[] = {
        {"no fields: every group in view", {}, 1, {23, 22, 20, 21}},
        {"5,12,7 style numbers", {22, 20, 7}, 1, {22, 20}},
        {"a single number", {21}, 1, {21}},
        {"a role user", {}, 14, {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App::GetServerListReq request;
        if (!c.groupIds.empty()) request.setlistint64(App::GetServerListReqFields::groupIds, c.groupIds);
        Envelope env;
        env->userId = c.user;
        env->browserSessionId = kOpenSession;
        XmlAnswer answer = callXml("onMsgGetServerGroups", request, env);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml.rfind("<?xml version='1.0' encoding='utf-8' ?>", 0), 0u) << answer.xml;
        App::GetServerListResp response = answer.decode<App::GetServerListResp>();
        std::vector<int64_t> listed;
        for (const App::ServerGroup& group :
             *response.getlistobject<App::ServerGroup>(App::GetServerListRespFields::groups, true))
            listed.push_back(group.getint64(App::ServerGroupFields::id));
        EXPECT_EQ(listed, c.listed);
    }
}

// The inputs the XML list runs AppGetServerList with (the database's body
// here answers an empty list): a request without fields 3 to 6 hands over a
// mask of 0, selector 1 and no group numbers; a selector that is set, 0
// included, goes over as it is.
TEST_F(ServerGroupLists, TheXmlListHandsItsSelectorToTheProcedure) {
    std::vector<std::string> inputs;
    const ReplacedProcedure recording("AppGetServerList", [&](ProcedureCall& call, std::string* error) {
        for (const DbValue& value : call.args()) inputs.push_back(value.isNull() ? "NULL" : value.asText());
        return call.answerXml(App::GetServerListResp(), "AppGetServerList", error);
    });
    const struct {
        const char* what;
        std::optional<int64_t> selector;
        std::vector<int64_t> groupIds;
        std::vector<std::string> inputs;  // mask, locale, user, 0, selector, '', 0, group numbers
    } cases[] = {
        {"no fields", std::nullopt, {}, {"0", "0", "1", "0", "1", "", "0", ""}},
        {"selector 30 and two groups", 30, {22, 20}, {"0", "0", "1", "0", "30", "", "0", "22,20"}},
        {"selector 0", 0, {}, {"0", "0", "1", "0", "0", "", "0", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        App::GetServerListReq request;
        if (c.selector) request.setint64(App::GetServerListReqFields::selector, *c.selector);
        if (!c.groupIds.empty()) request.setlistint64(App::GetServerListReqFields::groupIds, c.groupIds);
        Envelope env;
        env->userId = 1;
        env->browserSessionId = kOpenSession;
        inputs.clear();
        XmlAnswer answer;
        const RowChanges changes = changesBy([&] { answer = callXml("onMsgGetServerGroups", request, env); });
        EXPECT_EQ(inputs, c.inputs);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, "<?xml version='1.0' encoding='utf-8' ?><App_GetServerListResp />");
        EXPECT_TRUE(changes.empty()) << changes.describe();
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
}

// Type 16 spares the session check of the group list only.
TEST_F(ServerGroupLists, TheClientsByAgentTypeAlwaysCheckTheSession) {
    struct Case {
        const char* name;
        uint32_t session, messageType;
        long groupsResult, clientsResult;
    };
    const Case cases[] = {{"open", kOpenSession, 0, 0, 0},
                          {"closed, type 16", kClosedSession, 16, 0, -1},
                          {"closed", kClosedSession, 0, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope env;
        env->userId = 1;
        env->browserSessionId = c.session;
        env->messageType = c.messageType;
        EXPECT_EQ(callXml("onMsgGetServerGroups", App::GetServerListReq(), env).result, c.groupsResult);
        XmlAnswer clients = callXml("onMsgGetClientsListPerAgentType", EVGui::GetClientsListPerAgentTypeReq(), env);
        EXPECT_EQ(clients.result, c.clientsResult);
        if (c.clientsResult != 0) continue;
        auto response = clients.decode<EVGui::GetClientsListPerAgentTypeResp>();
        std::vector<std::string> agents;
        for (EVGui::AgentTypeClients& type : *response.getlistobject<EVGui::AgentTypeClients>(
                 EVGui::GetClientsListPerAgentTypeRespFields::agentTypes, true))
            for (const KzEntities::ClientEntity& client :
                 *type.getlistobject<KzEntities::ClientEntity>(EVGui::AgentTypeClientsFields::clients, true))
                agents.push_back(type.getstring(EVGui::AgentTypeClientsFields::appTypeName) + ":" +
                                 client.getstring(KzEntities::ClientEntityFields::clientName));
        EXPECT_EQ(agents, (std::vector<std::string>{"Oracle:web01", "Linux File System:web01",
                                                    "Linux File System:web02", "SQL Server:db01"}));
    }
}

// Three hundred groups beside the fixture's (seedVariedGroups): the reply's
// text is the one the list answered when the body held every row and made
// each group a message with its members (its digest), for the administrator
// and for erin, with the control character XML cannot hold written as
// U+FFFD; with both tables gone it names the groups' table, which it reads
// first.
TEST_F(ServerGroupLists, ASeededXmlListAnswersEveryGroupInViewWithItsMembers) {
    seedVariedGroups(false);
    const struct {
        uint32_t user;
        size_t groups;
        const char* digest;
    } cases[] = {{1, 304, "05370983bd899a7456b87aebc0526d7784e2da7385116ffbfbbf434ae2bd3899"},
                 {14, 101, "1b57f1b924233a8851c6787d1efb5541709b056cba837e2b4381ebe4aa1f03f9"}};
    for (const auto& c : cases) {
        Envelope env;
        env->userId = c.user;
        env->browserSessionId = kOpenSession;
        XmlAnswer answer = callXml("onMsgGetServerGroups", App::GetServerListReq(), env);
        EXPECT_EQ(answer.result, 0);
        App::GetServerListResp response = answer.decode<App::GetServerListResp>();
        const auto* groups = response.getlistobject<App::ServerGroup>(App::GetServerListRespFields::groups, false);
        EXPECT_EQ(groups ? groups->size() : 0u, c.groups) << c.user;
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest) << c.user << " " << answer.xml.size();
    }
    sql("DROP TABLE APP_ClientGroupAssoc");
    sql("DROP TABLE APP_ClientGroup");
    Envelope env;
    env->userId = 1;
    env->browserSessionId = kOpenSession;
    XmlAnswer failed = callXml("onMsgGetServerGroups", App::GetServerListReq(), env);
    EXPECT_EQ(failed.result, -1);
    EXPECT_EQ(failed.failureAs<App::GenericResp>(), (GenericFailure{-1, "no such table: APP_ClientGroup"}));
}

// Three hundred groups beside the fixture's, with their edges
// (seedVariedGroups): the legacy list and the lookup answer the items they
// answered when they decoded the procedure's text (their digest), for the
// administrator and for erin, with no capability asked and with one that
// only some of her roles hold; where its line of level 7 is kept, the list
// logs the text the XML list answers; a failed read of her roles sends no
// items; with the members' table gone each sends no items and fails.
TEST_F(ServerGroupLists, ASeededLegacyListAnswersEveryGroupInViewWithItsMembers) {
    seedVariedGroups(true);
    // The items, each as its number and its bytes in hex.
    const auto itemsOf = [](const LegacyAnswer& answer, size_t* groups) {
        std::string items;
        *groups = 0;
        for (const ReplyItem& item : answer.reply.items()) {
            items += std::to_string(item.id) + ":" + Kzc::bin2hex(item.data) + "\n";
            *groups += item.id == kEntry;
        }
        return items;
    };
    const struct {
        const char* handler;
        uint32_t user;
        uint32_t entityLevel, operationCode;
        size_t groups;
        const char* digest;
    } cases[] = {
        {"onMsgGetServerGroups", 1, 0, 0, 304, "520d4d3ef44d91357716744dd114d16a1b8a6b66e491e256c6d0d1588f42f046"},
        {"onMsgGetServerGroups", 14, 0, 0, 101, "9090344bda8792554737ab1aa0c1ed110389bf3a7dbbe260bac5b005e6a645c0"},
        {"onMsgGetServerGroups", 14, 0, 15, 67, "96151bbed83f35a512893709887463af3a0f15717c42830dc56d6cd6d1fe55c0"},
        {"lookupServerGroups", 1, 0, 0, 304, "520d4d3ef44d91357716744dd114d16a1b8a6b66e491e256c6d0d1588f42f046"},
        {"lookupServerGroups", 14, 0, 0, 101, "9090344bda8792554737ab1aa0c1ed110389bf3a7dbbe260bac5b005e6a645c0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " " + std::to_string(c.user));
        Envelope env;
        env.record(ListRecord{{0, 0}, 2, c.entityLevel, c.operationCode});
        env->userId = c.user;
        env->browserSessionId = kOpenSession;
        const bool lookup = std::string(c.handler) == "lookupServerGroups";
        const LegacyAnswer answer =
            lookup ? callLegacy(c.handler, env, {2, c.entityLevel, c.operationCode}) : callLegacy(c.handler, env);
        EXPECT_EQ(answer.result, 0);
        size_t groups = 0;
        const std::string items = itemsOf(answer, &groups);
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(items)), c.digest) << items.size();
    }
    // Where its line of level 7 is kept, the list logs the procedure's text
    // as the XML list answers it.
    {
        Envelope xmlEnv;
        xmlEnv->userId = 14;
        xmlEnv->browserSessionId = kOpenSession;
        const XmlAnswer answer = callXml("onMsgGetServerGroups", App::GetServerListReq(), xmlEnv);
        Envelope env;
        env.record(ListRecord{{0, 0}, 2, 0, 0});
        env->userId = 14;
        env->browserSessionId = kOpenSession;
        EvLogCapture log;
        EXPECT_EQ(callLegacy("onMsgGetServerGroups", env).result, 0);
        std::vector<std::string> logged;
        for (const EvLogLine& line : log.lines())
            if (line.level == 7 && line.text.rfind("XML string", 0) == 0) logged.push_back(line.text);
        EXPECT_EQ(logged, std::vector<std::string>{"XML string for serverListResp object: [" + answer.xml + "]."});
    }
    // Erin's roles, read once the groups are read, fail: the XML list answers
    // the failure, the legacy one sends no items.
    {
        const FailingRead broken("UMRoleAssociations", 0);
        Envelope xmlEnv;
        xmlEnv->userId = 14;
        xmlEnv->browserSessionId = kOpenSession;
        const XmlAnswer answer = callXml("onMsgGetServerGroups", App::GetServerListReq(), xmlEnv);
        EXPECT_EQ(answer.result, -1);
        EXPECT_EQ(answer.failureAs<App::GenericResp>(), (GenericFailure{-1, "integer overflow"}));
        Envelope env;
        env.record(ListRecord{{0, 0}, 2, 0, 0});
        env->userId = 14;
        env->browserSessionId = kOpenSession;
        const LegacyAnswer legacy = callLegacy("onMsgGetServerGroups", env);
        EXPECT_EQ(legacy.result, 0);
        EXPECT_TRUE(legacy.reply.ended());
        EXPECT_TRUE(legacy.reply.items().empty());
    }
    sql("DROP TABLE APP_ClientGroupAssoc");
    for (const char* handler : {"onMsgGetServerGroups", "lookupServerGroups"}) {
        Envelope env;
        env.record(ListRecord{{0, 0}, 2, 0, 0});
        env->userId = 1;
        env->browserSessionId = kOpenSession;
        const LegacyAnswer failed = std::string(handler) == "lookupServerGroups" ? callLegacy(handler, env, {2, 0, 0})
                                                                                 : callLegacy(handler, env);
        EXPECT_EQ(failed.result, std::string(handler) == "lookupServerGroups" ? -1 : 0) << handler;
        EXPECT_TRUE(failed.reply.items().empty()) << handler;
    }
}

// A request that does not decode answers 0xB0002 in the generic response of
// its set, and returns it.
TEST_F(ServerGroupLists, AnUndecodableXmlListAnswersItsSetsGenericFailure) {
    Envelope env;
    env->userId = 1;
    env->browserSessionId = kOpenSession;
    const GenericFailure expected{kUnserializeFailed, "XML Message unserilization failed"};
    XmlAnswer groups = callXmlText("onMsgGetServerGroups", "<<not xml", env);
    EXPECT_EQ(groups.result, kUnserializeFailed);
    EXPECT_EQ(groups.failureAs<App::GenericResp>(), expected);
    XmlAnswer clients = callXmlText("onMsgGetClientsListPerAgentType", "<<not xml", env);
    EXPECT_EQ(clients.result, kUnserializeFailed);
    EXPECT_EQ(clients.failureAs<EVGui::GenericResp>(), expected);
}

}  // namespace server_group_lists_test
