// The JVM limits of an index server: read with their stored defaults,
// changed on a scripted client, stored and audited.

#include "catalogue/messages/ReportsSearch.h"
#include "msg/EVGui.h"
#include "platform/services/KZRemoteClientUpdate.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"

#include <string>
#include <vector>

namespace search_server_jvm_test {

namespace Read = EVGui::JVMParamsRespFields;
namespace Edit = EVGui::JVMParamsEditReqFields;

constexpr uint32_t kJvmUpdate = KZRemoteClientUpdate::kUpdateJvmMemory;
const GenericFailure kDone{0, ""};

class SearchServerJvm : public SearchCloudFixture {
protected:
    void SetUp() override {
        SearchCloudFixture::SetUp();
        addCloud("Index", {7});
    }

    // A scripted node7 answering the JVM requests with `answers`.
    void reachNode7(ClientPeer& peer, std::vector<PeerReply> answers) const {
        peer.on(kJvmUpdate, std::move(answers));
        peer.publish("node7", tempDir().file("platform.ini"));
    }

    static XmlAnswer readLimits(long long clientId = 7) {
        EVGui::JVMParamsReq request;
        request.setint64(EVGui::JVMParamsReqFields::clientId, clientId);
        Envelope envelope;
        envelope.console(1);
        return callXml("onMsgFAST", request, envelope);
    }

    static XmlAnswer changeLimits(long long minimum, long long maximum, uint32_t user = 1) {
        EVGui::JVMParamsEditReq request;
        request.setint64(Edit::clientId, 7);
        request.setint64(Edit::minimum, minimum);
        request.setint64(Edit::maximum, maximum);
        Envelope envelope;
        envelope.console(user);
        return callXml("onMsgFAST", request, envelope);
    }

    // Rows 1027 and 1028 as "longVal/stringVal".
    static std::vector<std::string> limitRows() {
        return column(
            "SELECT printf('%d/%s', longVal, ifnull(stringVal, '')) FROM APP_ComponentProp WHERE componentType = 3 "
            "AND componentId = 7 AND propertyTypeId IN (1027, 1028) ORDER BY propertyTypeId");
    }

    // The texts of the JVM requests the client received, after the client id.
    static std::vector<std::string> pushed(const ClientPeer& peer) {
        std::vector<std::string> texts;
        for (const PeerMessage& message : peer.received()) {
            if (message.messageType != kJvmUpdate || message.payload.size() < 4) continue;
            std::string text;
            for (char c : message.payload.substr(4))
                if (c == '\0')
                    texts.push_back(text), text.clear();
                else
                    text += c;
        }
        return texts;
    }
};

TEST_F(SearchServerJvm, TheFirstReadStoresTheDefaultsAndAStoredZeroLeavesItsFieldUnset) {
    for (int read = 0; read < 2; ++read) {
        const XmlAnswer answer = readLimits();
        EXPECT_EQ(answer.result, 0);
        const auto limits = answer.decode<EVGui::JVMParamsResp>();
        EXPECT_EQ(limits.getint64(Read::minimum), 512);
        EXPECT_EQ(limits.getint64(Read::maximum), 2048);
    }
    EXPECT_EQ(limitRows(), (std::vector<std::string>{"2048/", "512/"}));
    sql("UPDATE APP_ComponentProp SET longVal = 0 WHERE propertyTypeId IN (1027, 1028)");
    const XmlAnswer zeros = readLimits();
    EXPECT_EQ(zeros.xml.find("minimum"), std::string::npos) << zeros.xml;
    std::string empty;
    ASSERT_EQ(EVGui::JVMParamsResp().serialize(empty, false), 0);
    EXPECT_EQ(zeros.xml, empty);
}

TEST_F(SearchServerJvm, AChangeReachesTheClientThenTheRowsThenTheAudit) {
    const PeerReply taken = ClientPeer::single(kJvmUpdate + 1, ClientPeer::be32(0));
    const PeerReply refused = ClientPeer::single(kJvmUpdate + 1, ClientPeer::be32(7));
    const std::string refusedText =
        "Failed to update JVM memory due to communication failure or velquist services may be not running on the "
        "client.";
    struct Case {
        const char* name;
        long long minimum, maximum;
        std::vector<PeerReply> answers;
        GenericFailure failure;
        std::vector<std::string> rows, pushed, audits, events;
    };
    const Case cases[] = {
        {"only the minimum",
         1024,
         2048,
         {taken},
         kDone,
         {"2048/", "1024/"},
         {"node7", "JvmMx", "2048", "JvmMs", "1024"},
         {"5400015F 550000DF: Search engine [node7]",
          "5400015F 5500038E: JVM minimum memory changed from [512] to [1024]"},
         {}},
        {"a maximum of 0 reaches the client, its row keeps the number",
         512,
         0,
         {taken},
         kDone,
         {"2048/", "512/"},
         {"node7", "JvmMx", "0", "JvmMs", "512"},
         {"5400015F 550000DF: Search engine [node7]",
          "5400015F 5500038D: JVM maximum memory changed from [2048] to [0]"},
         {}},
        {"the stored values",
         512,
         2048,
         {taken},
         {1, "New JVM params are same as previous JVM Params"},
         {"2048/", "512/"},
         {},
         {},
         {}},
        {"a client that refuses",
         256,
         4096,
         {refused},
         {1, refusedText},
         {"2048/", "512/"},
         {"node7", "JvmMx", "4096", "JvmMs", "256"},
         {},
         {"3 230007AE 0 0 Failed to update JVM memory in the registry for client [node7] due to communication failure "
          "or services may be not running on the client."}},
        {"a client that hangs up",
         256,
         4096,
         {ClientPeer::hangUp()},
         {1, refusedText},
         {"2048/", "512/"},
         {"node7", "JvmMx", "4096", "JvmMs", "256"},
         {},
         {"3 230007AE 0 0 Failed to update JVM memory in the registry for client [node7] due to communication failure "
          "or services may be not running on the client."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_ComponentProp WHERE componentType = 3");
        forgetRecords();
        ClientPeer client;
        reachNode7(client, c.answers);
        readLimits();
        const XmlAnswer answer = changeLimits(c.minimum, c.maximum);
        if (c.failure == kDone) {
            EXPECT_EQ(answer.result, 0);
            EXPECT_EQ(answer.decode<EVGui::JVMParamsEditResp>().getstring(EVGui::JVMParamsEditRespFields::status),
                      "successful");
        } else {
            EXPECT_EQ(answer.failure(), c.failure);
        }
        EXPECT_EQ(limitRows(), c.rows);
        EXPECT_EQ(pushed(client), c.pushed);
        EXPECT_EQ(audits(), c.audits);
        EXPECT_EQ(recordedEvents(), c.events);
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
}

// A caller without the right: refused, its alert whole with its comment.
TEST_F(SearchServerJvm, ARefusedChangeIsAnsweredWithItsAlertWhole) {
    readLimits();
    forgetRecords();
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer answer = changeLimits(256, 4096, 10);
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]" />
rows: none
records:
alert alertId=1020 condition=12 halvornId=2 whomId=10 comments=Permission denied for [Content Indexing Server]: User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Content Indexing Server
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]
log:
error setSearchServerJVMParams: User [admin] does not have [Manager Application] permissions for Rarazize
error EvAlertEx: Alert [1020] condition [12] client [0] agent [0] user [10] [Permission denied for [Content Indexing Server]: User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]]
error setSearchServerJVMParams: User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]
)");
}

TEST_F(SearchServerJvm, AChangeIsRefusedBeforeAnyReadWhileAJobRunsAndWithoutRights) {
    ClientPeer peer;
    reachNode7(peer, {ClientPeer::single(kJvmUpdate + 1, ClientPeer::be32(0))});
    EXPECT_EQ(changeLimits(256, 4096).failure(),
              (GenericFailure{1, "Failed to get values for JVM Max memory from the db"}));
    readLimits();
    forgetRecords();
    EXPECT_EQ(changeLimits(256, 4096, 10).failure().first, 1);
    EXPECT_EQ(recordedAlerts(), deniedAlert("53000118", "Content Indexing Server"));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    sql("INSERT INTO archGroupContentIndexCloud (archGroupId, cloudId) SELECT 5, id FROM APP_ComponentProp WHERE "
        "componentType = 1");
    sql("UPDATE APP_Client SET origHJId = 2");
    sql("INSERT INTO JMJobInfo (jobId, opType, halvornId) VALUES (1, 53, 2)");
    sql("INSERT INTO JMAdminJobStatsTable (jobId, opType, archGrpID, halvornId) VALUES (1, 53, 5, 2)");
    EXPECT_EQ(changeLimits(256, 4096).failure(),
              (GenericFailure{1, "Content Indexing job is running. Cannot update JVM Memory ."}));
    EXPECT_EQ(limitRows(), (std::vector<std::string>{"2048/", "512/"}));
    EXPECT_TRUE(peer.received().empty());
    EXPECT_TRUE(audits().empty());
}

}  // namespace search_server_jvm_test
