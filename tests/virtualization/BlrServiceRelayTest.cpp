#include "catalogue/messages/AgentsSqlserver.h"
#include "catalogue/messages/Virtualization.h"
#include "msg/BlockReplication.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace blr_service_relay_test {

constexpr unsigned long kVmOperation = 0x75aaf83e, kVmScale = 0x75010e81;
constexpr uint32_t kAttach = CKzNetwork::kAttachServiceType, kXml = CKzNetwork::kXmlMessageType;

namespace Op = BlockReplication::BLRVMOpRespFields;
namespace Scale = BlockReplication::GetVMScaleRespFields;

// An answer's code and its two texts.
struct RelayAnswer {
    int64_t code;
    std::string text, sameText;
    bool operator==(const RelayAnswer& other) const {
        return code == other.code && text == other.text && sameText == other.sameText;
    }
};

class BlrServiceRelayTest : public VirtualServerFixture {
    // Every network wait of these tests runs at a hundredth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.01};

protected:
    void SetUp() override {
        VirtualServerFixture::SetUp();
        BlockReplication::RegisterSubsystem();
        service.publish("alpha.lan", tempDir().file("service.ini"));
    }
    // The service on alpha attaches (status `attach`) and answers every request with `answer`.
    void serviceAnswers(const FkMessageBase& answer, uint32_t attach = 0) {
        service.on(kAttach, {ClientPeer::single(CKzNetwork::kAttachServiceReplyType, ClientPeer::be32(attach))});
        service.on(kXml, {ClientPeer::single(kXml, wire(answer))});
    }
    static BlockReplication::BLRVMOpReq vmOperation(int64_t clientId) {
        BlockReplication::BLRVMOpReq request;
        if (clientId >= 0) request.setint64(BlockReplication::BLRVMOpReqFields::clientId, clientId);
        return request;
    }
    XmlAnswer relay(const FkMessageBase& request, unsigned long type = kVmOperation, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        return callXml("onMsgVirtualServer", request, env, {type});
    }
    static RelayAnswer vmAnswer(const XmlAnswer& answer) {
        const auto response = answer.decode<BlockReplication::BLRVMOpResp>();
        return {response.getint64(Op::errorCode), response.getstring(Op::errorMessage),
                response.getstring(Op::errorText)};
    }
    // An answer as the relay writes it: with the XML declaration.
    static std::string answerText(const FkMessageBase& answer) {
        std::string xml;
        EXPECT_EQ(answer.serialize(xml, false), 0);
        return xml;
    }
    static RelayAnswer failed(unsigned long messageId) {
        const std::string text = EvEvent().evPrintf(messageId);
        return {-1, text, text};
    }

    ClientPeer service;
};

TEST_F(BlrServiceRelayTest, FailuresAnswerInTheRequestsAnswerClass) {
    const struct {
        const char* name;
        int64_t clientId;
        std::vector<PeerReply> attach;
        std::vector<PeerReply> answer;
        RelayAnswer expected;
    } cases[] = {
        {"no client id: never connects", -1, {}, {}, failed(Msg::ReplicationRequestNotRead)},
        {"a client without a directory entry", 9, {}, {}, failed(Msg::ReplicationServiceClientNotReached)},
        {"a service that refuses the attach",
         5,
         {ClientPeer::single(CKzNetwork::kAttachServiceReplyType, ClientPeer::be32(2) + "no such service")},
         {},
         failed(Msg::ReplicationServiceClientNotReached)},
        {"a service that hangs up on the request",
         5,
         {ClientPeer::single(CKzNetwork::kAttachServiceReplyType, ClientPeer::be32(0))},
         {ClientPeer::hangUp()},
         failed(Msg::ReplicationRequestNotExchanged)},
    };
    for (const auto& c : cases) {
        service.on(kAttach, c.attach);
        service.on(kXml, c.answer);
        const size_t before = service.received().size();
        EXPECT_EQ(vmAnswer(relay(vmOperation(c.clientId))), c.expected) << c.name;
        if (c.clientId < 0) {
            EXPECT_EQ(service.received().size(), before) << c.name;
        }
    }
    Envelope env;
    caller(env);
    std::string xml = "<BlockReplication_BLRVMOpReq clientId=";
    EvLogCapture log;
    EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).SendBlrVmOpReq(&env.info(), xml), -1);
    EXPECT_EQ(vmAnswer(XmlAnswer{0, xml}), failed(Msg::ReplicationRequestNotRead)) << "a request that does not decode";
    // Its one line is the relay's; the frame's decode logs none.
    EXPECT_TRUE(log.contains("Couldn't deserialize BLR operation request [<BlockReplication_BLRVMOpReq clientId=]"));
    for (const EvLogLine& line : log.lines()) EXPECT_NE(line.text, "") << line.tag;
    EXPECT_EQ(failed(Msg::ReplicationRequestNotRead).text, "The replication request could not be read.");
}

TEST_F(BlrServiceRelayTest, ACallerWhoMayNotManageTheClientIsRefusedBeforeAnyTraffic) {
    serviceAnswers(BlockReplication::BLRVMOpResp());
    const RelayAnswer refused = vmAnswer(relay(vmOperation(5), kVmOperation, kAlice));
    EXPECT_EQ(refused.code, -1);
    EXPECT_NE(refused.text, "");
    EXPECT_EQ(refused.sameText, refused.text);
    EXPECT_TRUE(service.received().empty());
}

TEST_F(BlrServiceRelayTest, TheServicesAnswerIsPassedThroughEvenWhenItReportsAFailure) {
    BlockReplication::BLRVMOpResp busy;
    busy.setint64(Op::errorCode, 5);
    busy.setstring(Op::errorMessage, "VM busy");
    serviceAnswers(busy);
    Envelope env;
    caller(env);
    std::string xml = wire(vmOperation(5));
    EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).SendBlrVmOpReq(&env.info(), xml), 0);
    EXPECT_EQ(vmAnswer(XmlAnswer{0, xml}), (RelayAnswer{5, "VM busy", ""}));
    EXPECT_EQ(xml, answerText(busy)) << "serialised again, not a generic response";
    std::vector<PeerMessage> received = service.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NE(received[0].payload.find(std::string("blr_gui_msgs_client") + '\0'), std::string::npos);
    EXPECT_NE(received[1].payload.find("clientId=\"5\""), std::string::npos) << "the request as it came";

    BlockReplication::GetVMScaleResp scale;
    scale.setint64(Scale::errorCode, 0);
    serviceAnswers(scale);
    BlockReplication::GetVMScaleReq scaleRequest;
    scaleRequest.setint64(BlockReplication::GetVMScaleReqFields::clientId, 5);
    EXPECT_EQ(relay(scaleRequest, kVmScale).xml, answerText(scale));
    const auto failure = relay(BlockReplication::GetVMScaleReq(), kVmScale).decode<BlockReplication::GetVMScaleResp>();
    EXPECT_EQ((RelayAnswer{failure.getint64(Scale::errorCode), failure.getstring(Scale::errorMessage),
                           failure.getstring(Scale::errorText)}),
              failed(Msg::ReplicationRequestNotRead))
        << "the scale request's answer class";
}

}  // namespace blr_service_relay_test
