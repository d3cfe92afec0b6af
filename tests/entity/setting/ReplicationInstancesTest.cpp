#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "platform/event/EvEvent.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/entity/setting/ErrorLines.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace replication_instances_test {

constexpr uint32_t kFileReplicationTarget = 107, kUnixReplication = 50;

std::string textOf(unsigned long messageId, std::vector<std::string> arguments = {}) {
    EvEvent event;
    for (const std::string& argument : arguments) event << argument.c_str();
    return event.evPrintf(messageId);
}

class ReplicationInstancesTest : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        seedAgent(5, 107);
        seedAgent(5, 50);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        BrowseFixture::TearDown();
    }

    // A client peer for alpha that ends the tool with `code`.
    std::unique_ptr<ClientPeer> peerExiting(uint32_t code) {
        auto peer = std::make_unique<ClientPeer>();
        peer->on(CKzNetwork::kRemoteExecuteType,
                 {ClientPeer::single(CKzNetwork::kRemoteExecuteReplyType, ClientPeer::be32(code))});
        peer->publish("alpha.lan", tempDir().file("platform.ini"));
        return peer;
    }
    static RequestItems request(uint32_t appType, const std::string& instance, uint32_t operation = 3) {
        const uint32_t header[5] = {0, 5, appType, 0, 0};
        RequestItems items;
        items.u32(itemId(Item::Operation), operation).add(itemId(Item::InstanceHeader), header, sizeof header);
        if (!instance.empty()) items.text(itemId(Item::SubclientInstanceName), instance);
        return items;
    }
    static LegacyAnswer send(const RequestItems& items) {
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = kOpenSession;
        items.writeTo(env.info());
        return callLegacy("onMsgSetReplicationInstances", env);
    }
    static std::string agentProperty(uint32_t appType, const std::string& name) {
        const std::vector<std::string> values = column(
            "SELECT p.attrVal FROM APP_JOVProp p JOIN APP_JOVName j ON j.id = p.componentNameId WHERE j.clientId = 5 "
            "AND j.appTypeId = " +
            std::to_string(appType) + " AND p.attrName = '" + name + "' AND p.modified = 0");
        return values.empty() ? std::string() : values[0];
    }
};

// The settings are stored, then the tool runs and its exit code decides.
TEST_F(ReplicationInstancesTest, RunsTheSnapshotToolAndAnswersItsExitCode) {
    struct Case {
        const char* name;
        int exitCode;  // -1: no client peer
        long result;
        unsigned long status;
        std::string text;
    };
    const Case cases[] = {
        {"the tool succeeds", 0, 1, 1, ""},
        {"a failure of the tool", 5, 0, 4444, textOf(Msg::Db2InstanceNotReached, {"orcl"})},
        {"a client's own failure code", 101, 0, 4444, textOf(Msg::InstanceNotChecked, {"orcl", textOf(0x12000002)})},
        {"no client peer", -1, 0, 0, textOf(Msg::ReplicationToolNotRun)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ClientPeer> peer;
        if (c.exitCode >= 0)
            peer = peerExiting(static_cast<uint32_t>(c.exitCode));
        else
            KZPlatformInfo::setSettingsFile(tempDir().file("empty.ini"));
        RequestItems items = request(kFileReplicationTarget, "orcl");
        items.text(itemId(Item::OracleHome), "/u01/oracle")
            .u32(itemId(Item::End), 0)
            .text(itemId(Item::TnsAdmin), "/u01/tns");
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(answer.result, c.result);
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        EXPECT_EQ(agentProperty(kFileReplicationTarget, "OracleHome:orcl"), "/u01/oracle") << "stored before the tool";
        EXPECT_EQ(agentProperty(kFileReplicationTarget, "OracleTNSAdmin:orcl"), c.exitCode == 0 ? "/u01/tns" : "")
            << "after the tool only when it succeeded";
        if (peer) {
            const std::vector<PeerMessage> runs = peer->received();
            ASSERT_EQ(runs.size(), 1u);
            EXPECT_NE(runs[0].payload.find("FLRSnapTool.exe"), std::string::npos);
            EXPECT_NE(runs[0].payload.find("-k orcl"), std::string::npos);
        }
        sql("DELETE FROM APP_JOVProp");
    }
}

TEST_F(ReplicationInstancesTest, RefusesUnsafeNamesAndRemovesOracleSettings) {
    auto peer = peerExiting(0);
    const LegacyAnswer unsafe = send(request(kUnixReplication, "orcl\" ; &").u32(itemId(Item::End), 0));
    EXPECT_EQ(unsafe.reply.status(), 0u);
    EXPECT_TRUE(peer->received().empty()) << "no tool runs";

    RequestItems noHeader;
    noHeader.text(itemId(Item::SubclientInstanceName), "orcl");
    EXPECT_EQ(send(noHeader).reply.statusText(), "The replication instance request names no agent.");

    EXPECT_EQ(
        send(request(kUnixReplication, "orcl").text(itemId(Item::OracleHome), "/o").u32(itemId(Item::End), 0)).result,
        1);
    EXPECT_NE(peer->received().at(0).payload.find("KZSnapTool.exe"), std::string::npos);
    EXPECT_EQ(agentProperty(kUnixReplication, "OracleHome:orcl"), "/o");
    const LegacyAnswer removed = send(request(kUnixReplication, "orcl", 2).text(itemId(Item::OracleHome), "/x"));
    EXPECT_EQ(removed.result, 1);
    EXPECT_EQ(agentProperty(kUnixReplication, "OracleHome:orcl"), "");
    EXPECT_EQ(peer->received().size(), 1u);
}

// An item that does not fit the walk's buffer of 4,104 bytes refuses the
// whole request: one failure, nothing stored, no tool run.
TEST_F(ReplicationInstancesTest, AnItemThatDoesNotFitRefusesTheWholeRequest) {
    auto peer = peerExiting(0);
    const std::string overLong(5000, 't');
    RequestItems items = request(kFileReplicationTarget, "orcl");
    items.text(itemId(Item::OracleHome), "/u01/oracle")
        .u32(itemId(Item::End), 0)
        .add(itemId(Item::TnsAdmin), overLong.data(), static_cast<uint32_t>(overLong.size()));
    const LegacyAnswer answer = send(items);
    EXPECT_EQ(answer.result, 0);
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(),
              "Item [" + std::to_string(itemId(Item::TnsAdmin)) +
                  "] of [5000] bytes is refused: it does not fit the request's item buffer of [4104] bytes");
    EXPECT_EQ(agentProperty(kFileReplicationTarget, "OracleHome:orcl"), "");
    EXPECT_TRUE(peer->received().empty());
}

// The sealed settings, sent on the console's sealed connection: the Oracle
// user and connect user as their text, the passwords in their stored form,
// the device-detection account of the agent; a value that does not open is
// logged and left out, the others stored.
TEST_F(ReplicationInstancesTest, SealedSettingsAreStoredOpenedOrInTheirStoredForm) {
    setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
    auto peer = peerExiting(0);
    SealedConsole console;
    const auto sealed = [&](RequestItems items, ItemId id, const std::string& clear) {
        return console.addSealed(items, id, console.seal(clear));
    };
    const auto plain = [](RequestItems items, ItemId id) { return items.add(itemId(id), "not sealed", 10); };
    struct Case {
        const char* name;
        RequestItems items;
        const char* outcome;
        const char* logged;
    };
    const Case cases[] = {
        {"the instance's accounts",
         sealed(sealed(sealed(request(kUnixReplication, "orcl"), Item::OracleUserCredential, "oracle"),
                       Item::SqlConnectCredential, "sys"),
                Item::OracleSqlConnectPassword, "sys-secret")
             .u32(itemId(Item::End), 0),
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=6 attrName=OracleSQLConnect:orcl attrType=1 attrVal=sys created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=6 attrName=OracleSQLConnectPwd:orcl attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=6 attrName=OracleUser:orcl attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
records: none
)",
         R"()"},
        {"the agent's device-detection account",
         sealed(sealed(request(kUnixReplication, ""), Item::DeviceDetectionUser, "detector"),
                Item::DeviceDetectionPassword, "detect-secret")
             .u32(itemId(Item::End), 0),
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=4 componentNameId=6 attrName=DeviceDetectionPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=6 attrName=DeviceDetectionUser attrType=1 attrVal=detector created=<time> modified=0 hjpId=0
records: none
)",
         R"()"},
        {"values that do not open",
         plain(plain(request(kUnixReplication, "orcl"), Item::OracleUserCredential), Item::AgentUserPassword)
             .text(itemId(Item::TnsAdmin), "/tns")
             .u32(itemId(Item::End), 0),
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=6 componentNameId=6 attrName=OracleTNSAdmin:orcl attrType=1 attrVal=/tns created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetReplicationInstances: failed to decrypt user name
error EvAppMgr::onMsgSetReplicationInstances: failed to decrypt er password
)",
         R"(error EvAppMgr::onMsgSetReplicationInstances: failed to decrypt user name
error EvAppMgr::onMsgSetReplicationInstances: failed to decrypt er password
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const EvLogCapture capture;
        const LegacyAnswer answer = console.send("onMsgSetReplicationInstances", c.items, kAdmin, kOpenSession);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_EQ(errorLines(capture), c.logged);
        forgetRecords();
    }
    unsetenv("KZ_KEY_DIR");
}

}  // namespace replication_instances_test
