// The restore destination rule of the current SQL Server agent with the
// version setting absent, 1 and 0, and the unconfigured instances a client's
// SQL Server agent reports.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "platform/base/AppIdItem.h"
#include "platform/services/DatabaseAgentRecords.h"
#include "tests/support/Envelope.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <list>
#include <string>

namespace sql_restore_destinations_test {

// Checks two answers of AgentsSqlserverHandlers: whether an instance is offered as a restore
// destination, and which instances found on a client are not configured yet. The rule test passes
// flags, major versions and ids straight to displayDestinationSQLServers and varies the settings
// file that versionSetting writes. The instance tests publish a loopback ClientPeer under the
// client's host name, let lookUpAllSqlServersFromClient ask it, and compare the lists in
// SQLServerInfo_t or the reply sent to the caller. The settings file or the peer has to be in
// place before the handler is called.
class SqlRestoreDestinationsTest : public SqlServerFixture {
protected:
    // The local settings with "Kzd" holding `setting` (empty: absent).
    void versionSetting(const std::string& setting) {
        // The stream truncates the file when it opens, so a [Kzd] section of an earlier case does
        // not linger. It is closed before the path is handed over, so the text is written out by
        // the time the settings are read.
        const std::string file = tempDir().file("platform.ini");
        std::ofstream out(file);
        out << "[Base]\nsHostName = server\n";
        if (!setting.empty()) out << "[Kzd]\nbDoNotCheckSqlVersion = " << setting << "\n";
        out.close();
        KZPlatformInfo::setSettingsFile(file);
    }
    // The agent's answer of an instance list: status 0, then each instance.
    static PeerReply serverList(const std::vector<std::array<std::string, 3>>& servers) {
        // The instance count precedes the texts. Each instance then adds three length-prefixed
        // texts: name, version and server type.
        std::string body = ClientPeer::be32(0) + ClientPeer::be32(static_cast<uint32_t>(servers.size()));
        for (const auto& server : servers)
            for (const std::string& text : server) body += lengthText(text);
        // The answer's message type is the request's type plus one.
        return ClientPeer::single(static_cast<uint32_t>(CSQLServerDll::kServerList + 1), body);
    }
};

TEST_F(SqlRestoreDestinationsTest, DestinationRuleByFlagsVersionsAndSetting) {
    struct Case {
        const char* name;
        std::string setting;
        int flags, sourceMajor, destinationMajor, destinationInstance;
        bool hostsServerDatabase, azure, offered;
    };
    // With flags 0, major 15 onto 14 is refused unless the setting is 1 or the destination is
    // Azure, while 14 onto 15 is offered. Flags 1 and 2 both refuse 14 onto 15; flags 4 behaves
    // like 0. Flags 1 with equal majors is offered, except onto the source's own instance when it
    // hosts the server database.
    const Case cases[] = {
        {"an older destination, setting absent", "", 0, 15, 14, 7, false, false, false},
        {"an older destination, comparison off", "1", 0, 15, 14, 7, false, false, true},
        {"an older destination, setting 0", "0", 0, 15, 14, 7, false, false, false},
        {"an older Azure destination: the setting is not read", "", 0, 15, 14, 7, false, true, true},
        {"system databases onto the server database's instance", "", 1, 15, 15, 31, true, false, false},
        {"the same, no destination instance", "", 1, 15, 15, 0, true, false, true},
        {"same-version restore onto a newer major", "", 2, 14, 15, 7, false, false, false},
        {"unflagged restore onto a newer major", "", 0, 14, 15, 7, false, false, true},
        {"flag 4 is no mask bit", "", 4, 14, 15, 7, false, false, true},
        {"system restore onto a newer major", "", 1, 14, 15, 7, false, false, false},
        {"system restore, equal majors", "", 1, 15, 15, 7, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        versionSetting(c.setting);
        AppIdItem source;
        // Matches the destination instance 31 in the table, which is what makes the system
        // database case a restore onto its own instance; 7 and 0 differ from it.
        source.instanceId = 31;
        WholeApp whole;
        AgentsSqlserverHandlers& manager = AgentsSqlserverHandlers::of(whole.app());
        EXPECT_EQ(manager.displayDestinationSQLServers(c.flags, 1, 2, c.sourceMajor, c.destinationMajor,
                                                       c.destinationInstance, source, c.hostsServerDatabase, c.azure),
                  c.offered);
    }
}

// A configured instance is left out; a version without "." adds its name
// but no version.
TEST_F(SqlRestoreDestinationsTest, UnconfiguredInstancesOfTheClient) {
    seedInstance(95, "SQLPROD");
    seedSubclient(5, 81, 95, 0, "default");
    Instance(95).setProperty(ApplProperty("MSSQL Version", ApplProperty::kText, "15.0", 0));
    auto peer = std::make_unique<ClientPeer>();
    peer->on(static_cast<uint32_t>(CSQLServerDll::kServerList),
             {serverList({{"SQLPROD", "15.0.2000", "DataBase Engine"},
                          {"SQLTEST", "14.0.1", "DataBase Engine"},
                          {"SQLOLD", "13", "Analysis Services"}})});
    // The peer is passed as a raw pointer, so the unique_ptr has to keep it alive until the lookup
    // is done.
    publish({{"alpha.lan", peer.get()}});
    SQLServerInfo_t out;
    WholeApp whole;
    AgentsSqlserverHandlers& manager = AgentsSqlserverHandlers::of(whole.app());
    EXPECT_TRUE(manager.lookUpAllSqlServersFromClient(out, 2, kClient));
    EXPECT_EQ(out.serverNames, (std::list<std::string>{"SQLTEST", "SQLOLD"}));
    // "14.0.1" is cut at its first dot to "14"; "13" has no dot and adds nothing. The two lists
    // can therefore differ in length, and positions in them do not pair up.
    EXPECT_EQ(out.list2, (std::list<std::string>{"14"}));
    ASSERT_EQ(peer->received().size(), 1u);
    EXPECT_NE(peer->received()[0].payload.find("alpha.lan"), std::string::npos) << "the client's host name";
}

// A client whose agent cannot list its instances: the caller's reply
// carries the status item (1, then the error), and no instance is listed.
TEST_F(SqlRestoreDestinationsTest, AListTheClientCannotGiveIsAStatusItem) {
    struct Case {
        const char* name;
        std::vector<PeerReply> replies;
        const char* answer;
    };
    const Case cases[] = {
        {"the client hangs up", {ClientPeer::hangUp()}, R"(answer: legacy, result 0
items type 1136
  2051 Status: \x01\x00\x00\x00The SQL Server agent of client [alpha.lan] was not reached: the client machine closed the session
end type 1136
)"},
        {"the agent answers a failure",
         {ClientPeer::single(static_cast<uint32_t>(CSQLServerDll::kServerList + 1),
                             ClientPeer::be32(5) + lengthText("no instances"))},
         R"(answer: legacy, result 0
items type 1136
  2051 Status: \x01\x00\x00\x00The SQL Server agent could not list the instances of [alpha.lan]: status 5
end type 1136
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = std::make_unique<ClientPeer>();
        peer->on(static_cast<uint32_t>(CSQLServerDll::kServerList), c.replies);
        publish({{"alpha.lan", peer.get()}});
        SQLServerInfo_t out;
        bool listed = false;
        Envelope env;
        const Reply reply = env.run([&](MessageInfo* info) {
            WholeApp whole;
            AgentsSqlserverHandlers& manager = AgentsSqlserverHandlers::of(whole.app());
            // The lookup runs between begin and end on the envelope's socket, which is how its
            // status item reaches the captured reply.
            manager.begin(1136, 0, &info->socket, true);
            listed = manager.lookUpAllSqlServersFromClient(out, 2, kClient);
            manager.end(0);
        });
        // The lookup returns true here as well, so the failure shows in the status item and the
        // empty lists, not in the return value.
        EXPECT_TRUE(listed);
        EXPECT_TRUE(out.serverNames.empty());
        EXPECT_TRUE(out.list2.empty());
        EXPECT_EQ(legacyAnswerText(0, reply), c.answer);
    }
}

}  // namespace sql_restore_destinations_test
