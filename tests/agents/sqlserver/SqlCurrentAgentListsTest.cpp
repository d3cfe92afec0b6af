// The current SQL Server agent's unconfigured databases (by release, for a
// three-part name and for a cloud client through its proxy), a database's
// file groups and files, and the unconfigured servers, against scripted
// agents on alpha and its proxies.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlAgentListRecords.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/net/ClientStatusExchange.h"
#include "tests/support/Seeds.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WantedItem.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace sql_current_agent_lists_test {

using Want = WantedItem;

// Runs the list handlers against a seeded database and a scripted agent, and checks both ends: the
// items, result and end mark of the reply, and the request bytes that reached the agent. One
// helper family builds what the agent says (databasesAnswer, serversAnswer) and another builds
// what the handler should make of it (record15260, record15273, listedServer), often from the same
// values. Each test first writes the client's release, properties and packages, then publishes a
// peer under the host expected to be asked, and only then calls. The peer is published by raw
// pointer, so the test has to hold it until its checks are done.
class SqlCurrentAgentListsTest : public SqlServerFixture {
protected:
    // Clients 7 and 8 are seeded in SetUp. No test here gives 6 the package, so it serves as the
    // proxy that has to be passed over.
    static constexpr uint32_t kProxyA = 6, kProxyB = 7, kProxyC = 8;

    // The base SetUp and seedPages come first because the version property at the end is written
    // to kPageInstance, which is not created here.
    void SetUp() override {
        SqlServerFixture::SetUp();
        seedPages();
        seedClient(7, "gamma").host("gamma.lan").release(16);
        seedClient(8, "delta").host("delta.lan").release(16);
        // SQLPROD is configured for alpha once it has a version.
        ASSERT_EQ(Instance(kPageInstance).setProperty(ApplProperty("MSSQL Version", ApplProperty::kText, "15.0", 0)),
                  0);
    }

    // Takes the four bytes as they lie in memory, so 5 becomes 05 00 00 00 on a little-endian
    // machine. Expected reply items use this form, while the agent's answers are built with be32;
    // the two must not be mixed.
    static std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
    // Item 2052 with a zero word. It follows each database or server record, so it can occur many
    // times in one stream and is not the end of the reply, which is checked apart through ended().
    static Want end() { return {2052, u32(0)}; }
    // Item 2051 holds the word 1 and then the message without a closing NUL, so a whole-item
    // comparison also fixes the length of the text.
    static Want failure(const std::string& text) { return {2051, u32(1) + text}; }
    // Keeps the order of the reply, so comparing the result with a wanted list also checks that
    // nothing extra was sent between the records.
    static std::vector<Want> itemsOf(const LegacyAnswer& answer) {
        std::vector<Want> out;
        for (const ReplyItem& item : answer.reply.items()) out.push_back({item.id, item.data});
        return out;
    }

    // The same entry feeds the agent's answer and the expected record. The model counts only for
    // the forms that carry one; record15260 leaves it out.
    struct Database {
        std::string name;
        uint32_t number;
        uint64_t id;
        uint32_t model;
    };
    // The agent's answer of a database list: status 0 (or `status` alone),
    // the count and the entries, with recovery models for the later forms.
    static PeerReply databasesAnswer(unsigned long type, const std::vector<Database>& databases, bool models,
                                     uint32_t status = 0) {
        // A status other than 0 is the whole body: status 7 gives four bytes, with neither a count
        // nor entries after them.
        std::string body = ClientPeer::be32(status);
        if (status == 0) {
            body += ClientPeer::be32(static_cast<uint32_t>(databases.size()));
            for (const Database& d : databases) {
                // On the wire the name comes first, then the number, then the id in 64 bits. The
                // records sent on to the caller hold the id before the number and the name last.
                body += lengthText(d.name) + ClientPeer::be32(d.number) + be64(d.id);
                if (models) body += ClientPeer::be32(d.model);
            }
        }
        // The answer's message type is the request's type plus one.
        return ClientPeer::single(static_cast<uint32_t>(type + 1), body);
    }
    // Scripts one answer for each message type. The caller owns the peer, and has to keep it in a
    // variable because publish is given only the plain pointer.
    static std::unique_ptr<ClientPeer> agentOn(std::initializer_list<std::pair<unsigned long, PeerReply>> answers) {
        auto peer = std::make_unique<ClientPeer>();
        for (const auto& answer : answers) peer->on(static_cast<uint32_t>(answer.first), {answer.second});
        return peer;
    }
    // Two databases, the first with an id above 32 bits.
    const std::vector<Database> kSales = {{"Sales", 3, 0x100000005ull, 1}, {"hr", 0, 6, 3}};

    // The expected record of an agent without recovery models: id at 0, number at 4, zeros from 8
    // to 15 and the name at 16, zero-filled to 1296 bytes.
    static std::string record15260(const Database& d) {
        std::string bytes(1296, '\0');
        // The record has room for the low 32 bits only: the id 0x100000005 of Sales becomes 5.
        // That is what its id above 32 bits is there to show.
        const uint32_t id = static_cast<uint32_t>(d.id);
        std::memcpy(&bytes[0], &id, 4);
        std::memcpy(&bytes[4], &d.number, 4);
        // Replaces as many bytes as the name has, so the size stays 1296. This holds for names up
        // to 1280 bytes; a longer one would make the string grow.
        bytes.replace(16, d.name.size(), d.name);
        return bytes;
    }
    // Four bytes longer than record15260: the recovery model takes offset 16 and moves the name to
    // 20, which makes 1300 bytes with the same 1280 bytes behind it.
    static std::string record15273(const Database& d) {
        std::string bytes(1300, '\0');
        const uint32_t id = static_cast<uint32_t>(d.id);
        std::memcpy(&bytes[0], &id, 4);
        std::memcpy(&bytes[4], &d.number, 4);
        std::memcpy(&bytes[16], &d.model, 4);
        bytes.replace(20, d.name.size(), d.name);
        return bytes;
    }

    // Overwrites the stored release, so each case of a loop can set its own without undoing the
    // last one.
    static void release(uint32_t client, uint32_t value) {
        sql("UPDATE APP_Client SET releaseId = " + std::to_string(value) + " WHERE id = " + std::to_string(client));
    }
    // The client's hypervisor type and its proxies, or `text` as its proxy text.
    static void cloudClient(int hypervisor, const std::vector<uint32_t>& proxies, const char* text = nullptr) {
        // ASSERT macros need a function returning void, so a failure here is reported to gtest and
        // not handed back. It leaves this helper only; the calling test goes on.
        ASSERT_EQ(ClientProperties(kClient).setProperty(
                      ApplProperty("Cloud Hypervisor Type", ApplProperty::kNumber, std::to_string(hypervisor), 0)),
                  0);
        // A given text wins over the list of proxies and is stored as it stands, which lets a case
        // store text that cannot be parsed.
        if (text) return proxyText(text);
        // Without text and proxies no proxy property is written at all. That differs from storing
        // "<App_MemberServers />", a property that is present but names no member.
        if (proxies.empty()) return;
        App::MemberServers servers;
        auto* list = servers.getlistobject<App::MemberServer>(App::MemberServersFields::servers, true);
        for (uint32_t id : proxies) {
            App::MemberServer member;
            member.getObjectAccessor<KzEntities::GenericEntity>(true, App::MemberServerFields::entity)
                ->setint64(KzEntities::GenericEntityFields::clientId, id);
            list->push_back(member);
        }
        std::string written;
        ASSERT_EQ(servers.serialize(written, true), 0);
        proxyText(written);
    }
    // The proxy text belongs to the pair of client and SQL Server application, while the
    // hypervisor type above is a property of the client itself.
    static void proxyText(const std::string& text) {
        ApplicationTypeMSSQL agent(kClient, kSqlServer);
        ASSERT_EQ(agent.setProperty(ApplProperty("Cloud Proxy Servers", ApplProperty::kText, text, 0)), 0);
    }
    // Gives a client the active package row by which a proxy is chosen. Rows stay for the rest of
    // the test, across all cases of a loop.
    static void sqlPackage(uint32_t client) {
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (" + std::to_string(client) +
            ", 353, 1)");
    }

    // The version is text here, as the agent sends it; listedServer takes the three numbers the
    // handler should read from it.
    struct ListedServer {
        std::string name, version, type;
    };
    // Status 0, the count, then three length-prefixed texts for each server. There is no status
    // parameter: the test of a failing list builds its short body by hand.
    static PeerReply serversAnswer(const std::vector<ListedServer>& servers) {
        std::string body = ClientPeer::be32(0) + ClientPeer::be32(static_cast<uint32_t>(servers.size()));
        for (const ListedServer& server : servers)
            body += lengthText(server.name) + lengthText(server.version) + lengthText(server.type);
        return ClientPeer::single(static_cast<uint32_t>(CSQLServerDll::kServerList + 1), body);
    }
    // The items of one listed server: name, version, type and 2052.
    static std::vector<Want> listedServer(const std::string& name, uint32_t major, uint32_t minor, uint32_t build,
                                          const std::string& type) {
        // Three 32-bit words in host order make a version item of 12 bytes. A fourth part of the
        // agent's version has no place in it: "15.0.2000.5" is expected as 15, 0, 2000.
        const uint32_t words[3] = {major, minor, build};
        return {
            {6028, name}, {6000, std::string(reinterpret_cast<const char*>(words), sizeof words)}, {6602, type}, end()};
    }
    // The request names the client but no host or proxy; which machine is asked follows from what
    // the database holds about kClient.
    static LegacyAnswer unconfiguredServers(uint32_t halvorn, uint32_t listConfigured) {
        Envelope env;
        env.record(sql_lists::MsgSqlClientServers{{}, 0, halvorn, kClient, listConfigured});
        return callLegacy("onMsgGetSQL61UnConfiguredServers", env);
    }
    static std::vector<Want> joined(std::initializer_list<std::vector<Want>> parts) {
        std::vector<Want> all;
        for (const std::vector<Want>& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    // Sends the fixed record with the instance name behind it. The record has to be in the body
    // first, because the name is copied to where the record ends.
    static LegacyAnswer databases(uint32_t instance, const std::string& name = "", uint32_t client = kClient) {
        Envelope env;
        env->setRequestValue(MessageInfo::makeRequestValue(0, 52));
        env.record(sql_lists::MsgSqlInstanceDatabases{{}, 0, 9999, client, 0, instance});
        // Copies the name with its NUL, so an empty name still adds one byte. The length is raised
        // only afterwards, as it is the offset of this copy.
        std::memcpy(env->body + env->bodyLength, name.c_str(), name.size() + 1);
        env->bodyLength += static_cast<uint32_t>(name.size() + 1);
        return callLegacy("onMsgGetSQL61UnConfiguredDatabases", env);
    }
};

// The list call and its records by release; a three-part name asks its
// parts first and the later call with the first part.
TEST_F(SqlCurrentAgentListsTest, DatabasesByRelease) {
    // The separator stands as a char of its own: within one literal, \x12 followed by the c of
    // "config" would be read as a longer hex escape. Starting from a std::string makes each + a
    // concatenation.
    const std::string threeParts = std::string("SPFARM") + '\x12' + "web" + '\x12' + "config";
    const std::vector<Database> farm = {{"WSS_Content", 1, 40, 2}};
    // Releases 15 and 16 sit on either side of the change to kDatabaseList11 and record 15273.
    // With three parts, release 12 puts the farm's entry before the listed databases; release 16
    // asks for the parts too, but its reply holds the listed databases only.
    const struct {
        const char* name;
        uint32_t release, instance;
        std::string requestName;
        unsigned long listType;
        std::string listedName;
        bool asksParts;
        std::vector<Want> items;
    } cases[] = {
        {"release 9",
         9,
         kPageInstance,
         "",
         CSQLServerDll::kDatabaseList,
         "SQLPROD",
         false,
         {{15260, record15260(kSales[0])}, end(), {15260, record15260(kSales[1])}, end()}},
        {"release 15, the last without recovery models",
         15,
         kPageInstance,
         "",
         CSQLServerDll::kDatabaseList,
         "SQLPROD",
         false,
         {{15260, record15260(kSales[0])}, end(), {15260, record15260(kSales[1])}, end()}},
        {"release 16",
         16,
         kPageInstance,
         "",
         CSQLServerDll::kDatabaseList11,
         "SQLPROD",
         false,
         {{15273, record15273(kSales[0])}, end(), {15273, record15273(kSales[1])}, end()}},
        {"release 12, three parts in one record",
         12,
         0,
         threeParts,
         CSQLServerDll::kDatabaseList,
         "SPFARM",
         true,
         {{15260, record15260(farm[0])},
          end(),
          {15260, record15260(kSales[0])},
          end(),
          {15260, record15260(kSales[1])},
          end()}},
        {"release 16, three parts not sent",
         16,
         0,
         threeParts,
         CSQLServerDll::kDatabaseList11,
         "SPFARM",
         true,
         {{15273, record15273(kSales[0])}, end(), {15273, record15273(kSales[1])}, end()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        release(kClient, c.release);
        // The scripted answer has to match the call: only kDatabaseList11 entries carry a model
        // here, and a wrong flag would shift everything after the first entry.
        const bool models = c.listType == CSQLServerDll::kDatabaseList11;
        // The parts call is scripted in each case, even where it should not be sent, so the count
        // of received messages alone decides whether it was.
        auto peer =
            agentOn({{CSQLServerDll::kSpDatabaseList, databasesAnswer(CSQLServerDll::kSpDatabaseList, farm, false)},
                     {c.listType, databasesAnswer(c.listType, kSales, models)}});
        publish({{"alpha.lan", peer.get()}});
        const LegacyAnswer answer = databases(c.instance, c.requestName);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(itemsOf(answer), c.items);
        EXPECT_TRUE(answer.reply.ended());
        std::vector<PeerMessage> sent = peer->received();
        // An ASSERT, because front() and back() below need at least one message.
        ASSERT_EQ(sent.size(), c.asksParts ? 2u : 1u);
        if (c.asksParts) {
            // The parts call carries no numbers, just the three names split from the request.
            EXPECT_EQ(sent.front().payload, ClientStatusExchange::requestOf({}, {"SPFARM", "web", "config"}));
        }
        EXPECT_EQ(sent.back().messageType, c.listType);
        // With an instance number the list call names the server type as well; a request by name
        // has instance 0 and sends an empty type.
        const std::string serverType = c.instance ? "DataBase Engine" : "";
        EXPECT_EQ(sent.back().payload, ClientStatusExchange::requestOf({c.instance}, {c.listedName, serverType}));
    }
}

// A cloud client asks its proxy: the first member with the SQL Server
// package (the next not looked at), or the client itself without one.
TEST_F(SqlCurrentAgentListsTest, CloudClientThroughItsProxy) {
    // Both rows outlast the loop. In the case with members 6, 7 and 8 the first match is therefore
    // 7, and 8 would match too if the search went on.
    sqlPackage(kProxyB);
    sqlPackage(kProxyC);
    const struct {
        const char* name;
        int hypervisor;
        std::vector<uint32_t> proxies;
        const char* askedHost;
        const char* notLookedAt;
        const char* text;
    } cases[] = {
        {"no proxies", 401, {}, "alpha.lan", nullptr, nullptr},
        {"second of three has the package",
         301,
         {kProxyA, kProxyB, kProxyC},
         "gamma.lan",
         "Found proxy id [8]",
         nullptr},
        {"none has it", 402, {kProxyA}, "alpha.lan", nullptr, nullptr},
        {"unreadable text", 401, {}, "alpha.lan", nullptr, "<App_MemberServers"},
        {"no members", 401, {}, "alpha.lan", nullptr, "<App_MemberServers />"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so this table is emptied before cloudClient writes the
        // properties of the next case.
        sql("DELETE FROM APP_JOVProp");
        cloudClient(c.hypervisor, c.proxies, c.text);
        // The call for proxies is expected even when the client itself is asked: the cases on
        // alpha.lan get kDatabaseListOnProxy too.
        auto proxy = agentOn({{CSQLServerDll::kDatabaseListOnProxy,
                               databasesAnswer(CSQLServerDll::kDatabaseListOnProxy, kSales, true)}});
        // Only the expected host has a peer, so a request sent to any other host would leave this
        // one without a message and fail the count below.
        publish({{c.askedHost, proxy.get()}});
        // Has to exist before the call so that the call's log lines are captured.
        EvLogCapture log;
        const LegacyAnswer answer = databases(kPageInstance);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(itemsOf(answer),
                  (std::vector<Want>{{15273, record15273(kSales[0])}, end(), {15273, record15273(kSales[1])}, end()}));
        ASSERT_EQ(proxy->received().size(), 1u);
        // The client's number comes before the instance, since the proxy answers for another
        // machine. The direct list call sends the instance number alone.
        EXPECT_EQ(proxy->received()[0].payload,
                  ClientStatusExchange::requestOf({kClient, kPageInstance}, {"SQLPROD", "DataBase Engine"}));
        // Set for the three-member case only. Client 8 has the package as well, so the missing log
        // line shows that the search stopped at 7.
        if (c.notLookedAt) {
            EXPECT_FALSE(log.contains(c.notLookedAt));
        }
    }
}

// A failed list is told inside the stream; a client whose release or
// hypervisor cannot be settled gets an ended stream without items.
TEST_F(SqlCurrentAgentListsTest, DatabaseListFailures) {
    const std::string refused = "The SQL Server agent of client [5] could not list the databases: status 7";
    // A refusal by the agent still gives result 0, with the error as an item. Result 1 with no
    // items at all is the outcome when the release is 0 or belongs to the unknown client 77.
    const struct {
        const char* name;
        uint32_t client, release;
        std::vector<Want> items;
        long result;
    } cases[] = {
        {"list refused", kClient, 16, {failure(refused), end()}, 0},
        {"release 0", kClient, 0, {}, 1},
        {"release not readable", 77, 16, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written to kClient in each case, also in the one that asks for client 77, whose release
        // stays unreadable.
        release(kClient, c.release);
        auto peer =
            agentOn({{CSQLServerDll::kDatabaseList11, databasesAnswer(CSQLServerDll::kDatabaseList11, {}, true, 7)}});
        // Published for the cases that never list as well, so their empty replies cannot come from
        // an agent out of reach.
        publish({{"alpha.lan", peer.get()}});
        const LegacyAnswer answer = databases(kPageInstance, "", c.client);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(itemsOf(answer), c.items);
        EXPECT_TRUE(answer.reply.ended());
    }
}

// parseInstanceName splits in place: its first argument is the whole name on entry and the first
// part on return. Missing parts and empty parts both come back as empty strings.
TEST_F(SqlCurrentAgentListsTest, InstanceNameParts) {
    const struct {
        std::string name, first, second, third;
    } cases[] = {
        {std::string("a") + '\x12' + "b" + '\x12' + "c", "a", "b", "c"},
        {std::string("a") + '\x12' + "b", "a", "b", ""},
        {std::string("a") + '\x12' + '\x12', "a", "", ""},
        {"plain", "plain", "", ""},
    };
    WholeApp whole;
    AgentsSqlserverHandlers& manager = AgentsSqlserverHandlers::of(whole.app());
    for (const auto& c : cases) {
        // The second and third part start out filled, so a name without them passes only if the
        // call clears them: "plain" has to turn "x" and "y" into empty strings.
        std::string name = c.name, second = "x", third = "y";
        manager.parseInstanceName(name, second, third);
        EXPECT_EQ(name, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(third, c.third);
    }
}

// Each group with its files, no 2052 between them; the result counts the
// groups. The unconfigured file groups are always an empty stream.
TEST_F(SqlCurrentAgentListsTest, FileGroupsAndFiles) {
    // Two groups of three files, so that a result counting groups (2) differs from one counting
    // files (6) or items (8).
    auto agent = fileGroupAgent(
        fileGroupsAnswer({{1, "PRIMARY", {{11, "C:\\a.mdf", "a"}, {12, "C:\\b.ndf", "b"}, {13, "C:\\c.ndf", "c"}}},
                          {2, "DATA", {{21, "D:\\d.ndf", "d"}, {22, "D:\\e.ndf", "e"}, {23, "D:\\f.ndf", "f"}}}}));
    Envelope env;
    env.record(sql_lists::MsgSqlDatabaseIds{{}, 0, 0, kClient, kSqlServer, kPageInstance, 7});
    // Five letters and the NUL make the 6 bytes that the length then grows by.
    std::memcpy(env->body + env->bodyLength, "Sales", 6);
    env->bodyLength += 6;
    const LegacyAnswer answer = callLegacy("onMsgGetSQL61DatabaseFileFileGroups", env);
    EXPECT_EQ(answer.result, 2);
    std::vector<uint32_t> ids;
    for (const ReplyItem& item : answer.reply.items()) ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{15265, 15264, 15264, 15264, 15265, 15264, 15264, 15264}));
    const ReplyItem& group = answer.reply.item(15265);
    // Eight bytes of numbers and 1280 for the name. The ASSERT also keeps the substr calls below
    // in range, as substr throws when it starts past the end.
    ASSERT_EQ(group.data.size(), 1288u);
    EXPECT_EQ(group.data.substr(0, 8), u32(1) + u32(0));
    // c_str() stops the text at the first NUL, which drops the zero fill before the comparison.
    EXPECT_EQ(group.data.substr(8).c_str(), std::string("PRIMARY"));
    const ReplyItem& file = answer.reply.item(15264);
    // 20 bytes of numbers, 1024 for the path and 1280 for the name: the name starts at 20 + 1024 =
    // 1044 and ends at 2324.
    ASSERT_EQ(file.data.size(), 2324u);
    // The test gives only the number 11 for this file; 111, 211 and 311 come from the answer that
    // fileGroupsAnswer builds.
    EXPECT_EQ(file.data.substr(0, 20), u32(11) + u32(111) + u32(211) + u32(311) + u32(0));
    EXPECT_EQ(file.data.substr(20).c_str(), std::string("C:\\a.mdf"));
    EXPECT_EQ(file.data.substr(1044).c_str(), std::string("a"));
    ASSERT_EQ(agent->received().size(), 1u);
    // The instance name SQLPROD is not in the request, which has only its number, so the handler
    // has to look it up before asking the agent.
    EXPECT_EQ(agent->received()[0].payload, ClientStatusExchange::requestOf({kPageInstance, 7}, {"SQLPROD", "Sales"}));

    Envelope empty;
    empty.record(sql_lists::MsgSqlDatabaseIds{{}, 0, 0, kClient, kSqlServer, kPageInstance, 7});
    const LegacyAnswer none = callLegacy("onMsgGetSQL61UnConfiguredFileGroups", empty);
    EXPECT_EQ(none.result, 0);
    EXPECT_TRUE(none.reply.items().empty());
    EXPECT_TRUE(none.reply.ended());
}

// Display names, versions and types by release; the switch 0 leaves out the
// instances configured for the client.
TEST_F(SqlCurrentAgentListsTest, UnconfiguredServers) {
    // Versions of uneven shape: "11" without dots is expected as build 11 (0, 0, 11), "0" as three
    // zeros, and "13.1.4001(SP1)" as 13, 1, 4001 with the suffix dropped.
    const std::vector<ListedServer> listed = {{"INST", "15.0.2000.5", "Analysis Services"},
                                              {"SQLPROD", "11", "DataBase Engine"},
                                              {"NEW", "0", "DataBase Engine"},
                                              {"LAST", "13.1.4001(SP1)", ""}};
    // Release 16 adds the type to the name of INST, but not to a database engine or an empty type;
    // release 12 shows bare names and empty types. The result counts the servers sent, 3 without
    // the configured SQLPROD and 4 with it.
    const struct {
        const char* name;
        uint32_t release, listConfigured;
        std::vector<Want> items;
        long result;
    } cases[] = {
        {"release 16, configured left out", 16, 0,
         joined({listedServer("INST(Analysis Services)", 15, 0, 2000, "Analysis Services"),
                 listedServer("NEW", 0, 0, 0, "DataBase Engine"), listedServer("LAST", 13, 1, 4001, "")}),
         3},
        {"release 12, configured listed", 12, 1,
         joined({listedServer("INST", 15, 0, 2000, ""), listedServer("SQLPROD", 0, 0, 11, ""),
                 listedServer("NEW", 0, 0, 0, ""), listedServer("LAST", 13, 1, 4001, "")}),
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        release(kClient, c.release);
        auto peer = agentOn({{CSQLServerDll::kServerList, serversAnswer(listed)}});
        publish({{"alpha.lan", peer.get()}});
        const LegacyAnswer answer = unconfiguredServers(0, c.listConfigured);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(itemsOf(answer), c.items);
        EXPECT_TRUE(answer.reply.ended());
        ASSERT_EQ(peer->received().size(), 1u);
        EXPECT_EQ(peer->received()[0].payload, ClientStatusExchange::requestOf({}, {"alpha.lan"}));
    }
}

// A special client is asked through its proxy's agent with its own host
// name; an empty proxy text asks it directly; proxies without the package
// stop the request.
TEST_F(SqlCurrentAgentListsTest, UnconfiguredServersOfASpecialClient) {
    // Client 5 is kClient. The flag stays set for all cases, and only proxy 7 gets the package.
    sql("UPDATE APP_Client SET specialClientFlags = 4 WHERE id = 5");
    sqlPackage(kProxyB);
    // A null askedHost means that nobody may be asked. Unlike the database list, which falls back
    // to the client itself, a proxy text that yields no usable proxy ends with result 0 here.
    const struct {
        const char* name;
        std::vector<uint32_t> proxies;
        const char* askedHost;
        long result;
        const char* text;
    } cases[] = {
        {"proxy with the package", {kProxyA, kProxyB}, "gamma.lan", 1, nullptr},
        {"no proxy text", {}, "alpha.lan", 1, nullptr},
        {"no proxy with the package", {kProxyA}, nullptr, 0, nullptr},
        {"unreadable text", {}, nullptr, 0, "<App_MemberServers"},
        {"no members", {}, nullptr, 0, "<App_MemberServers />"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_JOVProp");
        // The hypervisor type is 0 in each case, so it is the special flag that leads to the
        // proxy.
        cloudClient(0, c.proxies, c.text);
        auto peer = agentOn({{CSQLServerDll::kServerList, serversAnswer({{"NEW", "16.0.1000", "DataBase Engine"}})}});
        // Where nobody may be asked the peer still stands on alpha.lan, so an unwanted request to
        // the client would show up in received().
        publish({{c.askedHost ? c.askedHost : "alpha.lan", peer.get()}});
        const LegacyAnswer answer = unconfiguredServers(2, 1);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_TRUE(answer.reply.ended());
        if (!c.askedHost) {
            EXPECT_TRUE(answer.reply.items().empty());
            EXPECT_TRUE(peer->received().empty());
            continue;
        }
        EXPECT_EQ(answer.reply.item(6028).data, "NEW");
        ASSERT_EQ(peer->received().size(), 1u);
        // The payload names the client's host even when gamma.lan receives it, so the proxy's
        // agent knows whose instances to list.
        EXPECT_EQ(peer->received()[0].payload, ClientStatusExchange::requestOf({}, {"alpha.lan"}));
    }
}

// A failed list is told in the stream, and what it delivered follows.
TEST_F(SqlCurrentAgentListsTest, UnconfiguredServersListFails) {
    // The body is status 9 alone, so no server was delivered: the result is 0 and just the failure
    // and its 2052 follow.
    auto peer =
        agentOn({{CSQLServerDll::kServerList,
                  ClientPeer::single(static_cast<uint32_t>(CSQLServerDll::kServerList + 1), ClientPeer::be32(9))}});
    publish({{"alpha.lan", peer.get()}});
    const LegacyAnswer answer = unconfiguredServers(2, 1);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(itemsOf(answer),
              (std::vector<Want>{failure("The SQL Server agent could not list the instances of [alpha.lan]: status 9"),
                                 end()}));
}

// A name longer than its field is cut to it with its NUL.
TEST_F(SqlCurrentAgentListsTest, LongDatabaseNameCutToItsField) {
    // Longer than the 1280 bytes from offset 20 to the record's end, so an uncut copy could not
    // fit.
    const std::string longName(2000, 'n');
    auto peer = agentOn({{CSQLServerDll::kDatabaseList11,
                          databasesAnswer(CSQLServerDll::kDatabaseList11, {{longName, 1, 2, 3}}, true)}});
    publish({{"alpha.lan", peer.get()}});
    const LegacyAnswer answer = databases(kPageInstance);
    const std::string& record = answer.reply.item(15273).data;
    ASSERT_EQ(record.size(), 1300u);
    // 1023 characters are kept. The rest, from 20 + 1023 = 1043 up to 1300, is 257 zero bytes, the
    // first of them the closing NUL.
    EXPECT_EQ(record.substr(20, 1023), longName.substr(0, 1023));
    EXPECT_EQ(record.substr(1043), std::string(257, '\0'));
}

}  // namespace sql_current_agent_lists_test
