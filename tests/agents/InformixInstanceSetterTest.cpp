#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Entity.h"
#include "catalogue/messages/Subclient.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/DatabaseInstanceFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace informix_instance_setter_test {

class InformixInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    // The server's own Informix agent, ending every status command with `code`.
    std::unique_ptr<ClientPeer> serverAgent(uint32_t code) {
        auto agent = std::make_unique<ClientPeer>();
        agent->on(
            static_cast<uint32_t>(CKzNetwork::kRemoteExecuteType),
            {ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteReplyType), ClientPeer::be32(code))});
        publish({{"server.lan", agent.get()}});
        return agent;
    }
    static RequestItems ifx(uint32_t operation, const std::string& name = "ifx1") {
        return request(kInformix, operation, 0, name);
    }
    uint64_t createdIfx1() {
        auto agent = serverAgent(0);
        RequestItems items = ifx(1);
        end(items);
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        forgetAuditsAndAlerts();
        return instanceNamed("ifx1");
    }
    static uint64_t defaultSubclient(uint64_t instance) {
        return static_cast<uint64_t>(number("SELECT id FROM APP_Application WHERE instance = " +
                                            std::to_string(instance) + " AND subclientName = 'default'"));
    }
    // The arguments of every status command the agent ran.
    static std::vector<std::string> statusCommands(const ClientPeer& agent) {
        std::vector<std::string> commands;
        for (const PeerMessage& message : agent.received()) {
            const size_t at = message.payload.find("DBSTATUS");
            commands.push_back(
                at == std::string::npos ? "" : message.payload.substr(at, message.payload.find('"', at) - at));
        }
        return commands;
    }
};

// A create makes backup set "default" with "default" and "(command line)",
// applies the items and asks the server's agent for the version too.
TEST_F(InformixInstanceSetterTest, CreatesTheInstanceAndChecksItWithTheVersion) {
    auto agent = serverAgent(0);
    RequestItems items = ifx(1);
    items.text(itemId(Item::InformixDir), "/opt/ifx").u32(itemId(Item::InformixCommandLinePolicy), 7);
    sealedItem(items, Item::InformixUserCredential, "corp\\informix");
    sealedItem(items, Item::InformixPassword, "ifx-secret");
    end(items);
    const LegacyAnswer answer = send(items);

    EXPECT_EQ(answer.reply.status(), 1u) << "the dispatcher's success";
    const uint64_t instance = instanceNamed("ifx1");
    ASSERT_NE(instance, 0u);
    EXPECT_EQ(column("SELECT b.name || ':' || a.subclientName FROM APP_Application a JOIN APP_BackupSetName b "
                     "ON b.id = a.backupSet WHERE a.instance = " +
                     std::to_string(instance) + " ORDER BY a.id"),
              (std::vector<std::string>{"default:default", "default:(command line)"}));
    EXPECT_EQ(statusCommands(*agent),
              (std::vector<std::string>{"DBSTATUS -a 2:" + std::to_string(defaultSubclient(instance)) + " -version"}));
    EXPECT_NE(agent->received().at(0).payload.find("SrvIfxAgent.exe"), std::string::npos);
    EXPECT_EQ(instanceProperty(instance, "Informix Dir"), "/opt/ifx");
    EXPECT_EQ(instanceProperty(instance, "Domain Name"), "corp");
    EXPECT_EQ(instanceProperty(instance, "Informix User Id"), "informix");
    EXPECT_EQ(instanceProperty(instance, "Cmd Policy"), "7");
    EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceProp WHERE attrVal LIKE '%ifx-secret%'"), 0);
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  53000207 [] [/opt/ifx]",
                                    "  53000203 [corp\\informix]",
                                    "  53000202 [0]",
                                }));
}

// The agent's return code decides: up to 100 passes, above it answers 8.
TEST_F(InformixInstanceSetterTest, StatusCommandCodesAndTransport) {
    const uint64_t instance = createdIfx1();
    struct Case {
        const char* name;
        int code;  // -1: no agent reachable
        uint32_t status;
        std::string text;
    };
    const Case cases[] = {
        {"100 passes", 100, 1, ""},
        {"101 answers 8", 101, 8, textOf(Msg::InstanceNotChecked, {"ifx1", textOf(101)})},
        {"no agent", -1, 0, textOf(Msg::ServerAgentNotCheckInstance)},
    };
    const auto storeVersion = [&] {
        sql("DELETE FROM APP_InstanceProp WHERE attrName = 'Informix Version'");
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, 'Informix "
            "Version', '9', 1)",
            {static_cast<long long>(instance)});
    };
    storeVersion();  // a known version: no version wanted from the agent
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ClientPeer> agent;
        if (c.code >= 0)
            agent = serverAgent(static_cast<uint32_t>(c.code));
        else
            publish({});
        RequestItems items = ifx(3);
        items.text(itemId(Item::InformixVersion), "14.10");
        end(items);
        const LegacyAnswer answer = send(items);
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        EXPECT_EQ(instanceProperty(instance, "Informix Version"), "14.10") << "applied before the check, kept";
        if (agent) {
            EXPECT_EQ(statusCommands(*agent),
                      (std::vector<std::string>{"DBSTATUS -a 2:" + std::to_string(defaultSubclient(instance))}));
        }
        storeVersion();
    }
}

// The user item splits at the first backslash, else at the first slash.
TEST_F(InformixInstanceSetterTest, ModifySplitsTheUserAndFindsTheInstanceByName) {
    const uint64_t instance = createdIfx1();
    struct Case {
        const char* user;
        const char* domain;
        const char* name;
    };
    const Case cases[] = {{"dom\\ifx", "dom", "ifx"}, {"ifx", "", "ifx"}, {"a/b\\c", "a/b", "c"}, {"x/y", "x", "y"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        auto agent = serverAgent(0);
        const uint32_t header[5] = {2, kClient, kInformix, 12345, 0};  // an id the setter ignores
        RequestItems items;
        items.u32(itemId(Item::PropertyRequest), PropertyChange::InstanceProperties)
            .add(itemId(Item::InstanceHeader), header, sizeof header)
            .u32(itemId(Item::Operation), 3)
            .text(itemId(Item::SubclientInstanceName), "ifx1");
        sealedItem(items, Item::InformixUserCredential, c.user);
        end(items);
        EXPECT_EQ(send(items).reply.status(), 1u);
        EXPECT_EQ(instanceProperty(instance, "Domain Name"), c.domain);
        EXPECT_EQ(instanceProperty(instance, "Informix User Id"), c.name);
    }

    forgetAuditsAndAlerts();
    auto agent = serverAgent(0);
    RequestItems policy = ifx(3);
    policy.u32(itemId(Item::InformixLogPolicy), 3);
    end(policy);
    EXPECT_EQ(send(policy).reply.status(), 1u);
    EXPECT_EQ(instanceProperty(instance, "Log Policy"), "3");
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{}) << "a policy item records nothing";

    RequestItems directory = ifx(3);
    directory.text(itemId(Item::InformixDir), "/opt/ifx2");
    end(directory);
    EXPECT_EQ(send(directory).reply.status(), 1u);
    EXPECT_EQ(statusCommands(*agent).back(),
              "DBSTATUS -a 2:" + std::to_string(defaultSubclient(instance)) + " -version");
}

// Item 4012 moves the log policy of every subclient in one transaction; a
// backup running on one of them refuses the move, and none moves.
TEST_F(InformixInstanceSetterTest, LogPolicyIsRefusedWhileABackupRuns) {
    const uint64_t instance = createdIfx1();
    const std::string logPolicies =
        "SELECT logArchGrpID FROM APP_Application WHERE instance = " + std::to_string(instance) + " ORDER BY id";
    struct Case {
        const char* name;
        bool running;
        uint32_t status;
        std::string text;
        std::vector<std::string> policies;
    };
    const Case cases[] = {
        {"a backup runs", true, 0, textOf(Msg::StoragePolicyBackupsRunning), {"0", "0"}},
        {"no backup runs", false, 1, "", {"3", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM JMJobStats");
        sql("DELETE FROM JMJobInfo");
        if (c.running) {
            sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (70, 2)");
            sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (70, 2, ?1)",
                {static_cast<long long>(defaultSubclient(instance))});
        }
        auto agent = serverAgent(0);
        RequestItems items = ifx(3);
        items.u32(itemId(Item::Db2ArchiveGroup), 3);
        end(items);
        const LegacyAnswer answer = send(items);
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        EXPECT_EQ(column(logPolicies), c.policies);
    }
}

// A delete removes every subclient, so the name is free again; an unknown
// name is answered by the dispatcher.
TEST_F(InformixInstanceSetterTest, DeleteRemovesTheInstanceAndACreateReusesTheName) {
    const uint64_t instance = createdIfx1();
    const LegacyAnswer removed = send(ifx(2));
    EXPECT_EQ(removed.reply.status(), 1u);
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE instance = " + std::to_string(instance)), 0);

    const LegacyAnswer unknown = send(ifx(2, "nothing"));
    EXPECT_EQ(unknown.reply.status(), 0u);
    EXPECT_EQ(unknown.reply.statusText(), textOf(Msg::InstancePropertiesNotSet));

    auto agent = serverAgent(0);
    RequestItems again = ifx(1);
    end(again);
    EXPECT_EQ(send(again).reply.status(), 1u);
    EXPECT_NE(instanceNamed("ifx1"), 0u);
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application a JOIN APP_InstanceName i ON i.id = a.instance WHERE "
                     "i.name = 'ifx1'"),
              2);
}

// A removal the database refuses stops the delete: it is answered as a
// failure, the subclients removed before it stay removed, and the refused
// subclient keeps its rows.
TEST_F(InformixInstanceSetterTest, DeleteStopsAtARefusedRemovalAndKeepsTheRefusedSubclient) {
    const uint64_t instance = createdIfx1();
    const uint64_t kept = defaultSubclient(instance);
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(?1, 'Kept', 1, 'yes', 0, 0)",
        {static_cast<long long>(kept)});
    const long long keptProperties =
        number("SELECT count(*) FROM APP_SubClientProp WHERE componentNameId = ?1", {static_cast<long long>(kept)});
    sql("CREATE TRIGGER refuseRemoval BEFORE DELETE ON APP_Application WHEN old.id = " + std::to_string(kept) +
        " BEGIN SELECT RAISE(ABORT, 'refused'); END");

    const LegacyAnswer removed = send(ifx(2));
    ASSERT_EQ(removed.reply.frames.size(), 1u);
    EXPECT_EQ(removed.reply.status(), 0u);
    EXPECT_EQ(removed.reply.statusText(), textOf(Msg::InstancePropertiesNotSet));
    EXPECT_EQ(column("SELECT subclientName FROM APP_Application WHERE instance = " + std::to_string(instance)),
              std::vector<std::string>{"default"})
        << "the last listed subclient went first";
    EXPECT_EQ(
        number("SELECT count(*) FROM APP_SubClientProp WHERE componentNameId = ?1", {static_cast<long long>(kept)}),
        keptProperties);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// The stored maximum of subclients refuses the instance's default subclient
// or its command-line subclient; either way the create leaves nothing.
TEST_F(InformixInstanceSetterTest, CreateBeyondTheSubclientMaximumLeavesNothing) {
    struct Case {
        const char* name;
        long long room;  // subclients the maximum leaves
    };
    const Case cases[] = {{"no room for the default subclient", 0}, {"no room for the command line", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* const count = "SELECT count(*) FROM APP_Application WHERE subclientStatus & 4 = 0";
        const long long subclients = number(count);
        ASSERT_EQ(KZGlobalParam().setMaximumSubclients(static_cast<unsigned long long>(subclients + c.room)), 0);
        auto agent = serverAgent(0);
        RequestItems items = ifx(1);
        items.text(itemId(Item::InformixDir), "/opt/ifx");
        end(items);
        const LegacyAnswer answer = send(items);
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), textOf(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR));
        EXPECT_EQ(instanceNamed("ifx1"), 0u);
        EXPECT_EQ(number(count), subclients);
        EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceProp WHERE attrVal = '/opt/ifx'"), 0);
        EXPECT_TRUE(agent->received().empty());
    }
}

}  // namespace informix_instance_setter_test
