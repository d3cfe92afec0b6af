#include "msg/App.h"
#include "platform/net/CKzNetwork.h"
#include "tests/support/VirtualServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace volume_guid_list_test {

constexpr uint32_t kAttach = CKzNetwork::kAttachLibraryType, kAttached = CKzNetwork::kAttachLibraryReplyType,
                   kXml = CKzNetwork::kXmlMessageType;

// gamma (8) is a client whose machine is a scripted server-manager library.
class VolumeGuidListTest : public VirtualServerFixture {
protected:
    void SetUp() override {
        VirtualServerFixture::SetUp();
        machine.publish("gamma.lan", tempDir().file("machines.ini"));
    }
    static std::string request(const std::string& clientId) {
        return "<App_MachineBrowseMountPointInfoReq clientId=\"" + clientId + "\" browsePath=\"/mnt\" />";
    }
    XmlAnswer ask(const std::string& text) {
        Envelope env;
        caller(env);
        return callXmlText("GetVolumeGuidList", text, env);
    }

    ClientPeer machine;
};

// The request goes to the server-manager library as it came (a field no
// definition names too); the client's answer comes back as it is.
TEST_F(VolumeGuidListTest, TheClientsAnswerComesBack) {
    machine.on(kAttach, {ClientPeer::single(kAttached, ClientPeer::be32(0))});
    App::GenericResp reply;
    reply.setint64(App::GenericRespFields::errorCode, 0);
    reply.setstring(App::GenericRespFields::errorMessage, "3 volumes");
    std::string replyXml;
    ASSERT_EQ(reply.serialize(replyXml, true), 0);
    machine.on(kXml, {ClientPeer::single(kXml, replyXml)});

    const XmlAnswer answer = ask(request("8"));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failureAs<App::GenericResp>(), (GenericFailure{0, "3 volumes"}));
    const std::vector<PeerMessage> sent = machine.received();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].payload.find(std::string("sLNSERVERMANAGER\0sLPSERVERMANAGER\0\0\0\0\0", 38)), std::string::npos);
    EXPECT_EQ(sent[1].payload, request("8"));
}

TEST_F(VolumeGuidListTest, FailuresAnswerFalse) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"client 0", request("0")},
        {"client 1", request("1")},
        {"a text that is no request", "<App_GenericResp />"},
        {"a client whose library refuses", request("8")},
        {"a client without an answer", request("8")},
    };
    machine.onEach(kAttach, {{ClientPeer::single(kAttached, ClientPeer::be32(5) + "no library")},
                             {ClientPeer::single(kAttached, ClientPeer::be32(0))}});
    machine.on(kXml, {ClientPeer::hangUp()});
    size_t messages = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(ask(c.text).result, 1) << c.what;
        if (c.text != request("8")) {
            EXPECT_EQ(machine.received().size(), messages) << c.what << ": no traffic";
        }
        messages = machine.received().size();
    }
    EXPECT_EQ(messages, 3u);
}

// A failure is answered as a generic response of its code and text, never
// with the request text.
TEST_F(VolumeGuidListTest, FailuresAnswerTheirCodeAndText) {
    const struct {
        const char* what;
        std::string text;
        GenericFailure answer;
    } cases[] = {
        {"client 0", request("0"), {1, "Invalid client id [0] received"}},
        {"a text that is no request", "<App_GenericResp />", {0xB0002, "XML Message unserilization failed"}},
        {"a client whose library refuses", request("8"), {1, "Failed to connect to client name=gamma.lan*gamma*0*0"}},
    };
    machine.on(kAttach, {ClientPeer::single(kAttached, ClientPeer::be32(5) + "no library")});
    for (const auto& c : cases) {
        const XmlAnswer answer = ask(c.text);
        EXPECT_EQ(answer.failureAs<App::GenericResp>(), c.answer) << c.what;
    }
}

}  // namespace volume_guid_list_test
