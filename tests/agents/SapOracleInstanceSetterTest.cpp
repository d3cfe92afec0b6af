#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/OracleInstances.h"
#include "catalogue/items/SubclientDataPaths.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/classes/SubclientDataPaths.h"
#include "platform/event/EvEvent.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sap_oracle_instance_setter_test {

// Clients: alpha (5, release 16) runs its own Oracle agent; beta (6,
// release 15) is checked by the server's agent; gamma (7) runs a system
// whose clients are not checked (64).
class SapOracleInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    static constexpr uint32_t kSap = 61, kBeta = 6, kGamma = 7;

    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (61, 'SAP for Oracle', 'SAP for Oracle')");
        seedClient(7, "gamma").host("gamma.lan").os(64);
        sql("INSERT INTO SimOperatingSystem (id, name) VALUES (64, 'Linux x64'), (2, 'Solaris')");
        sql("UPDATE APP_Client SET simOperatingSystemId = 2 WHERE id IN (5, 6)");
        seedAgent(5, 61);
        seedAgent(6, 61);
        seedAgent(7, 61);
    }

    std::unique_ptr<ClientPeer> agent(int32_t code) { return statusAgent(code, {"alpha.lan", "server.lan"}); }
    static RequestItems sap(uint32_t operation, const std::string& name = "sap1", uint32_t client = kClient) {
        return request(kSap, operation, 0, name, client);
    }
    // The instance "sap1" on alpha, created against an agent answering 92.
    uint64_t createdSap1() {
        auto peer = agent(92);
        RequestItems items = sap(1);
        end(items);
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        forgetAuditsAndAlerts();
        return instanceNamed("sap1");
    }
    static void setSubclientProperty(uint64_t subclient, const std::string& name, const std::string& value) {
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(?1, ?2, 1, ?3, 0, 0)",
            {static_cast<long long>(subclient), name, value});
    }
    // The status commands the agent ran.
    static std::vector<std::string> statusCommands(const ClientPeer& peer) {
        std::vector<std::string> commands;
        for (const std::string& command : oracleStatusCommands(peer))
            if (!command.empty()) commands.push_back(command);
        return commands;
    }
    static const char* const kCommandLine;
    static const char* const kLogCommandLine;
};

const char* const SapOracleInstanceSetterTest::kCommandLine = "(command line)";
const char* const SapOracleInstanceSetterTest::kLogCommandLine = "(Logcommand line)";

// A create makes three subclients in "default", the default one on backup
// device 1 and the two command-line ones marked; the client's own agent is
// asked with the version (and the preview); 92 passes without an answer.
TEST_F(SapOracleInstanceSetterTest, CreatesTheInstanceWithItsThreeSubclients) {
    auto peer = agent(92);
    RequestItems items = sap(1);
    items.u32(itemId(Item::OracleStatusPreview), 1)
        .text(itemId(Item::SapExeFolder), "/usr/sap/exe")
        .text(itemId(Item::SapDataHome), "/oracle/SID");
    end(items);
    const LegacyAnswer answer = send(items);

    ASSERT_EQ(answer.reply.frames.size(), 1u);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    const uint64_t instance = instanceNamed("sap1");
    ASSERT_NE(instance, 0u);
    EXPECT_EQ(subclientsOf(instance),
              (std::vector<std::string>{"default:default", "default:(command line)", "default:(Logcommand line)"}));
    const uint64_t defaultSubclient = subclientNamed(instance, "default");
    EXPECT_EQ(subclientProperty(defaultSubclient, "BackupDevice"), "1");
    EXPECT_EQ(subclientProperty(subclientNamed(instance, kCommandLine), "CommandLineSubclient"), "1");
    EXPECT_EQ(subclientProperty(subclientNamed(instance, kLogCommandLine), "LogCommandLineSubclient"), "1");
    EXPECT_EQ(statusCommands(*peer), std::vector<std::string>{"ClOraAgent DBSTATUS -a 2:" +
                                                              std::to_string(defaultSubclient) + " -version -preview"});
    EXPECT_EQ(instanceProperty(instance, "SAP Exe Folder"), "/usr/sap/exe");
    EXPECT_EQ(instanceProperty(instance, "SAP Data Home"), "/oracle/SID");
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  53000216 [] [/usr/sap/exe]",
                                    "  5300020A [] [/oracle/SID]",
                                }));
}

// The agent's code: 91 to 95 pass; 90 and 96 answer 4444 once, keeping
// the instance; an unreachable agent fails unanswered with 0x2300098C.
TEST_F(SapOracleInstanceSetterTest, StatusCodesKeepTheInstance) {
    struct Case {
        const char* name;
        int32_t code;
        uint32_t status;
        std::string text;
    };
    const Case cases[] = {
        {"sap90", 90, 4444, textOf(Msg::OracleDatabaseNotReached, {"sap90"})},
        {"sap95", 95, 1, ""},
        {"sap96", 96, 4444, textOf(Msg::OracleDatabaseNotReached, {"sap96"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = agent(c.code);
        RequestItems items = sap(1, c.name);
        items.text(itemId(Item::TnsAdmin), "/tns");
        end(items);
        const LegacyAnswer answer = send(items);
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        EXPECT_EQ(answer.reply.status(), c.status);
        if (!c.text.empty()) {
            EXPECT_EQ(answer.reply.statusText(), c.text);
        }
        const uint64_t instance = instanceNamed(c.name);
        EXPECT_EQ(subclientsOf(instance).size(), 3u);
        EXPECT_EQ(instanceProperty(instance, "TNS Admin"), "/tns");
    }
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "5400011A user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (SAP for Oracle)",
                                    "  550000CF 0 0 0x550000CF (sap90)",
                                    "  5300021F 0 0 TNS admin folder changed from [] to [/tns]",
                                    "5400011A user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (SAP for Oracle)",
                                    "  550000CF 0 0 0x550000CF (sap95)",
                                    "  5300021F 0 0 TNS admin folder changed from [] to [/tns]",
                                    "5400011A user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (SAP for Oracle)",
                                    "  550000CF 0 0 0x550000CF (sap96)",
                                    "  5300021F 0 0 TNS admin folder changed from [] to [/tns]",
                                }))
        << "each create audits its three names and its change";

    publish({});
    RequestItems items = sap(1, "unreachable");
    end(items);
    const LegacyAnswer answer = send(items);
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(), textOf(Msg::ServerAgentNotCheckInstance));
}

// Which creates and modifies run the status command: a client of system 64
// none; a modify none, whatever it changes; an older client the server's
// agent with number 1.
TEST_F(SapOracleInstanceSetterTest, WhoIsChecked) {
    auto peer = agent(92);
    RequestItems unchecked = sap(1, "sap64", kGamma);
    end(unchecked);
    EXPECT_EQ(send(unchecked).reply.status(), 1u);
    EXPECT_NE(instanceNamed("sap64"), 0u);
    EXPECT_TRUE(statusCommands(*peer).empty());

    const uint64_t instance = createdSap1();
    auto modifyPeer = agent(96);
    RequestItems modify = sap(3);
    modify.text(itemId(Item::TnsAdmin), "/tns-new");
    end(modify);
    const LegacyAnswer modified = send(modify);
    EXPECT_EQ(modified.reply.status(), 1u) << modified.reply.statusText();
    EXPECT_TRUE(statusCommands(*modifyPeer).empty());
    EXPECT_EQ(instanceProperty(instance, "TNS Admin"), "/tns-new");
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300021F [] [/tns-new]",
                                }));

    auto serverPeer = agent(93);
    RequestItems older = sap(1, "sap-old", kBeta);
    older.u32(itemId(Item::OracleStatusPreview), 1);
    end(older);
    EXPECT_EQ(send(older).reply.status(), 1u);
    const uint64_t oldInstance = instanceNamed("sap-old");
    ASSERT_EQ(serverPeer->received().size(), 1u);
    EXPECT_EQ(statusCommands(*serverPeer),
              std::vector<std::string>{"SrvOraAgent.exe DBSTATUS -a 2:" +
                                       std::to_string(subclientNamed(oldInstance, "default")) + " -version -preview"});
}

// A create whose "(Logcommand line)" cannot be made leaves the rest and
// fails with 0x230000F1; a delete removes the three subclients, last first,
// without an alert or an audit.
TEST_F(SapOracleInstanceSetterTest, CreateFailureAndDelete) {
    sql("CREATE TRIGGER refuse_log BEFORE INSERT ON APP_Application WHEN NEW.subclientName = '(Logcommand line)' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto peer = agent(92);
    RequestItems items = sap(1);
    end(items);
    const LegacyAnswer failed = send(items);
    ASSERT_EQ(failed.reply.frames.size(), 1u);
    EXPECT_EQ(failed.reply.status(), 0u);
    EXPECT_EQ(failed.reply.statusText(), textOf(Msg::InstanceNotCreated));
    const uint64_t instance = instanceNamed("sap1");
    EXPECT_EQ(subclientsOf(instance), (std::vector<std::string>{"default:default", "default:(command line)"}));
    EXPECT_TRUE(peer->received().empty());
}

// A delete removes the three subclients, the last listed first, without an
// alert or an audit.
TEST_F(SapOracleInstanceSetterTest, DeleteRemovesTheLastFirst) {
    const uint64_t instance = createdSap1();
    sql("CREATE TABLE removed (id INTEGER)");
    sql("CREATE TRIGGER removal_order BEFORE DELETE ON APP_Application BEGIN INSERT INTO removed VALUES (OLD.id); "
        "END");
    const std::vector<std::string> lastFirst =
        column("SELECT id FROM APP_Application WHERE instance = " + std::to_string(instance) + " ORDER BY id DESC");
    ASSERT_EQ(lastFirst.size(), 3u);
    const LegacyAnswer removed = send(sap(2));
    ASSERT_EQ(removed.reply.frames.size(), 1u);
    EXPECT_EQ(removed.reply.status(), 1u) << removed.reply.statusText();
    EXPECT_EQ(column("SELECT id FROM removed ORDER BY rowid"), lastFirst);
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// The SAP items: the Oracle user split without a record, the option bits
// of SAP, the snapshot settings, the log policy recorded after every commit
// and the archive configuration of both command-line subclients.
TEST_F(SapOracleInstanceSetterTest, SapItems) {
    const uint64_t instance = createdSap1();
    const uint64_t defaultSubclient = subclientNamed(instance, "default");
    const uint64_t commandLine = subclientNamed(instance, kCommandLine);
    const uint64_t logCommandLine = subclientNamed(instance, kLogCommandLine);
    setSubclientProperty(commandLine, "FailOverToSPdataPaths:1", "1");
    setSubclientProperty(logCommandLine, "FailOverToSPdataPaths:1", "1");
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, "
        "'UseMultipleStreamsWithinDriveForSnapBkup', '1', 1)",
        {static_cast<long long>(instance)});
    expectModifies([] { return sap(3); },
                   {
                       {"10012 splits the domain",
                        [&](RequestItems& r) { sealedItem(r, Item::OracleUserCredential, "dom\\orasid"); },
                        {},
                        [&] {
                            EXPECT_EQ(instanceProperty(instance, "Domain Name"), "dom");
                            EXPECT_EQ(instanceProperty(instance, "Oracle User"), "orasid");
                        }},
                       {"10046 = 5",
                        [](RequestItems& r) { r.u32(itemId(Item::OracleOptionFlags), 5); },
                        {
                            "alert 3021 condition 7 user 1",
                            "  53000217 [0]",
                            "  53000343 [0]",
                            "  5300020E [0]",
                            "  5300020D [0]",
                            "  5300020D [0]",
                        },
                        [&] {
                            EXPECT_EQ(instanceProperty(instance, "Use Catalog Connect"), "1");
                            EXPECT_EQ(subclientProperty(defaultSubclient, "FailOverToSPdataPaths:1"), "1");
                            EXPECT_EQ(subclientProperty(commandLine, "FailOverToSPdataPaths:1"), "0");
                            EXPECT_EQ(subclientProperty(logCommandLine, "FailOverToSPdataPaths:1"), "0");
                        }},
                       {"15907 unchanged is recorded",
                        [](RequestItems& r) { r.u32(itemId(Item::SnapBackupsEnabled), 0); },
                        {
                            "alert 3021 condition 7 user 1",
                            "  5300022F [0]",
                        },
                        [] {}},
                       {"16011 and 22010",
                        [](RequestItems& r) {
                            r.u32(itemId(Item::UseRmanForTapeMovement), 1).u32(itemId(Item::MaxSnapStreams), 4);
                        },
                        {
                            "alert 3021 condition 7 user 1",
                            "  53000344 [0] [4]",
                        },
                        [&] {
                            EXPECT_EQ(instanceProperty(instance, "UseRMANForTapeMovement"), "1");
                            EXPECT_EQ(instanceProperty(instance, "MaxNumberOfStreamsForSnapBkup"), "4");
                        }},
                       {"4012 changed",
                        [](RequestItems& r) { r.u32(itemId(Item::Db2ArchiveGroup), 3); },
                        {
                            "alert 3021 condition 7 user 1",
                            "  530001FB [Gold Policy]",
                        },
                        [] {}},
                       {"4012 unchanged is recorded",
                        [](RequestItems& r) { r.u32(itemId(Item::Db2ArchiveGroup), 3); },
                        {
                            "alert 3021 condition 7 user 1",
                            "  530001FB [Gold Policy]",
                        },
                        [] {}},
                       {"4102 alone writes 0 and -1",
                        [](RequestItems& r) { r.u32(itemId(Item::CompressionLocation), 2); },
                        {
                            "alert 3021 condition 7 user 1",
                            "  530002F8 [Client] [Storage Policy]",
                            "  530002FB [0] [-1]",
                            "  530002F8 [Client] [Storage Policy]",
                            "  530002FB [0] [-1]",
                        },
                        [&] {
                            for (uint64_t subclient : {commandLine, logCommandLine})
                                EXPECT_EQ(
                                    column("SELECT compressionLocation || ',' || value || ',' || networkThrottle FROM "
                                           "APP_ArchConfig WHERE appId = " +
                                           std::to_string(subclient)),
                                    std::vector<std::string>{"2,0,-1"});
                        }},
                       {"15947 = 7 names message 1",
                        [](RequestItems& r) { r.u32(itemId(Item::SingleInstancing), 7); },
                        {
                            "alert 3021 condition 7 user 1",
                            "  53000302 [No single instancing] [0x00000001]",
                        },
                        [] {}},
                   });
}

// Item 9299 whose instance setter fails sets neither command-line subclient
// and records nothing; the walk goes on.
TEST_F(SapOracleInstanceSetterTest, SnapEngineWithAFailingInstanceSetter) {
    const uint64_t instance = createdSap1();
    sql("CREATE TRIGGER refuse_engine BEFORE INSERT ON APP_InstanceProp WHEN NEW.attrName = 'SnapEngine' BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");
    RequestItems items = sap(3);
    items.u32(itemId(Item::SnapEngine), 3).text(itemId(Item::TnsAdmin), "/after");
    end(items);
    EXPECT_EQ(send(items).reply.status(), 1u);
    EXPECT_EQ(subclientProperty(subclientNamed(instance, kCommandLine), "SnapEngine"), "");
    EXPECT_EQ(subclientProperty(subclientNamed(instance, kLogCommandLine), "SnapEngine"), "");
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300021F [] [/after]",
                                }));
}

// Data paths of kind 2 go to both command-line subclients as kind 1.
TEST_F(SapOracleInstanceSetterTest, CommandLineDataPathsOnBoth) {
    const uint64_t instance = createdSap1();
    AppToDataPathItem path;
    path.dataPathId = 77;
    path.kind = 2;
    RequestItems items = sap(3);
    items.add(itemId(Item::SubclientDataPath), &path, sizeof path);
    end(items);
    EXPECT_EQ(send(items).reply.status(), 1u);
    EXPECT_EQ(column("SELECT subclientId || ':' || kind FROM APP_SubclientDataPath WHERE dataPathId = 77 "
                     "ORDER BY subclientId"),
              (std::vector<std::string>{std::to_string(subclientNamed(instance, kCommandLine)) + ":1",
                                        std::to_string(subclientNamed(instance, kLogCommandLine)) + ":1"}));
}

}  // namespace sap_oracle_instance_setter_test
