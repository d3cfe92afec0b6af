#include "halvorn/registration/RemoteHandshake.h"

#include "msg/Farvik2.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace remote_handshake_test {

// Attachments wait 120 s and replies 7200 s: scaled to 1.2 s and 72 s.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

constexpr uint32_t kAttachPort = CKzNetwork::kAttachPortType, kAttachLibrary = CKzNetwork::kAttachLibraryType;

PeerReply portAttached(uint32_t version, uint32_t servicePack) {
    return ClientPeer::single(CKzNetwork::kAttachPortReplyType,
                              ClientPeer::be32(0) + ClientPeer::be32(version) + ClientPeer::be32(servicePack));
}

std::string wire(const FkMessageBase& message) {
    std::string xml;
    EXPECT_EQ(message.serialize(xml, true), 0);
    return xml;
}

Farvik2::Fk2GetRemoteHJInfoResp infoReply(int code, const std::string& instance = "") {
    Farvik2::Fk2GetRemoteHJInfoResp reply;
    reply.setint64(Farvik2::Fk2GetRemoteHJInfoRespFields::errorCode, code);
    auto* info =
        reply.getObjectAccessor<Farvik2::Fk2OQClientInfo>(true, Farvik2::Fk2GetRemoteHJInfoRespFields::clientInfo);
    info->setstring(Farvik2::Fk2OQClientInfoFields::clientCaptureXml, "<OstrandClientData/>");
    info->setstring(Farvik2::Fk2OQClientInfoFields::guid, "5E3A0C6B-0000-4000-8000-00000000CC02");
    info->setstring(Farvik2::Fk2OQClientInfoFields::sqlAccessInfo, "3:stored-access");
    info->setstring(Farvik2::Fk2OQClientInfoFields::sqlInstance, instance);
    info->setstring(Farvik2::Fk2OQClientInfoFields::registrationType, "3");
    return reply;
}

// The remote central server cs2 (host cs2.lan, addresses 10.0.0.7 and
// 10.0.0.8) is `direct`, its firewall route `firewall`; this server is
// 10.0.0.1 and calls itself cs1.
class RemoteHandshakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        Farvik2::RegisterSubsystem();
        settings("127.0.0.1:" + std::to_string(direct.port()) + ", 127.0.0.1:" + std::to_string(firewall.port()));
    }
    void TearDown() override { KZPlatformInfo::setSettingsFile(""); }

    void settings(const std::string& endpoints, const std::string& ownAddress = "10.0.0.1") {
        const std::string file = dir.file("platform.ini");
        std::ofstream out(file);
        out << "[Base]\nsIPAddress = " << ownAddress << "\nsClientName = cs1\nnPlatformType = 1\n"
            << "[HostNames]\ncs2.lan = 10.0.0.7, 10.0.0.8\n[ClientMachines]\ncs2.lan = " << endpoints << "\n";
        out.close();
        KZPlatformInfo::setSettingsFile(file);
    }
    static RemoteHalvornTarget target() {
        RemoteHalvornTarget target;
        target.hostName = "cs2.lan";
        target.clientName = "cs2";
        target.userName = "admin";
        target.storedPassword = "3:stored-password";
        return target;
    }
    // `peer` answers the probe with `version` and the library attach and the
    // request with `reply`.
    static void script(ClientPeer& peer, uint32_t version, const FkMessageBase& reply, uint32_t servicePack = 30) {
        peer.on(kAttachPort, {portAttached(version, servicePack)});
        peer.on(kAttachLibrary, {ClientPeer::single(CKzNetwork::kAttachLibraryReplyType, ClientPeer::be32(0))});
        peer.on(CKzNetwork::kXmlMessageType, {ClientPeer::single(CKzNetwork::kXmlMessageType, wire(reply))});
    }
    // The request the peer received.
    static Farvik2::Fk2GetRemoteHJInfoReq sentRequest(const ClientPeer& peer) {
        Farvik2::Fk2GetRemoteHJInfoReq request;
        for (const PeerMessage& message : peer.received())
            if (message.messageType == CKzNetwork::kXmlMessageType) {
                EXPECT_EQ(request.unserialize(message.payload), 0) << message.payload;
            }
        return request;
    }

    TempDir dir;
    ClientPeer direct, firewall;
};

TEST_F(RemoteHandshakeTest, ThePushingRegistrationOffersItsCaptureAndTakesTheRemoteOne) {
    script(direct, 0x1003, infoReply(0, "cs2host/INSTANCE1"));
    RemoteHandshake handshake(target());
    std::string text;
    ASSERT_EQ(handshake.probe(text), 0) << text;
    EXPECT_TRUE(handshake.type().pull);
    EXPECT_TRUE(handshake.type().push);
    EXPECT_FALSE(handshake.type().v9Messaging);
    EXPECT_EQ(handshake.type().targetReleaseId, -1);
    OstrandClientInfo remote;
    ASSERT_EQ(
        handshake.exchange({"<OstrandClientData local=\"1\"/>", "LOCALINST", "3:local-access", "", ""}, remote, text),
        0);
    EXPECT_EQ(remote.capture, "<OstrandClientData/>");
    EXPECT_EQ(remote.sqlInstance, "INSTANCE1");
    EXPECT_EQ(remote.sqlAccess, "3:stored-access");
    EXPECT_EQ(remote.guid, "5E3A0C6B-0000-4000-8000-00000000CC02");
    EXPECT_EQ(remote.registrationType, "3");

    const std::vector<PeerMessage> received = direct.received();
    ASSERT_GE(received.size(), 3u);
    EXPECT_EQ(received[0].payload.substr(0, 4), std::string("cs1\0", 4));
    EXPECT_EQ(received[1].messageType, kAttachLibrary);
    EXPECT_NE(received[1].payload.find(std::string("sLNFk2CLIENT\0sLNFk2CLIENTHANDLER\0", 33)), std::string::npos);
    Farvik2::Fk2GetRemoteHJInfoReq request = sentRequest(direct);
    EXPECT_EQ(request.getstringByRef(Farvik2::Fk2GetRemoteHJInfoReqFields::userName), "admin");
    EXPECT_EQ(request.getstringByRef(Farvik2::Fk2GetRemoteHJInfoReqFields::password), "3:stored-password");
    auto* offered =
        request.getObjectAccessor<Farvik2::Fk2OQClientInfo>(false, Farvik2::Fk2GetRemoteHJInfoReqFields::clientInfo);
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->getstringByRef(Farvik2::Fk2OQClientInfoFields::sqlInstance), "LOCALINST");
    EXPECT_EQ(offered->getstringByRef(Farvik2::Fk2OQClientInfoFields::sqlAccessInfo), "3:local-access");
    EXPECT_EQ(offered->getstringByRef(Farvik2::Fk2OQClientInfoFields::registrationType), "3");
    EXPECT_FALSE(offered->isSet(Farvik2::Fk2OQClientInfoFields::defaultProxyPort));
}

TEST_F(RemoteHandshakeTest, TheRegistrationTypeFollowsTheRemoteProtocolVersion) {
    struct Case {
        uint32_t version;
        int status;
        bool push, v9;
        int targetRelease;
    };
    for (const Case& c : std::vector<Case>{{0x1000, 1009, false, false, -1},
                                           {0x1001, 0, false, true, -1},
                                           {0x1002, 0, true, false, 15},
                                           {0x1004, 0, true, false, -1}}) {
        ClientPeer peer;
        peer.on(kAttachPort, {portAttached(c.version, 30)});
        settings("127.0.0.1:" + std::to_string(peer.port()));
        RemoteHandshake handshake(target());
        std::string text;
        EXPECT_EQ(handshake.probe(text), c.status) << std::hex << c.version;
        if (c.status) {
            EXPECT_EQ(text,
                      "Error: Version of foreign halvorn cs2.lan*cs2*8400 is not acceptable for Halvorn "
                      "Registration.");
            continue;
        }
        EXPECT_EQ(handshake.type().push, c.push);
        EXPECT_EQ(handshake.type().v9Messaging, c.v9);
        EXPECT_EQ(handshake.type().targetReleaseId, c.targetRelease);
    }
}

// A v9-style remote side is asked through a second port attach, pull only;
// a metrics registration offers its default proxy port.
TEST_F(RemoteHandshakeTest, AV9RemoteSideIsAskedThroughThePortAttach) {
    script(direct, 0x1001, infoReply(0));
    RemoteHalvornTarget metrics = target();
    metrics.metrics = true;
    metrics.defaultProxyPort = 1433;
    RemoteHandshake handshake(metrics);
    std::string text;
    ASSERT_EQ(handshake.probe(text), 0);
    OstrandClientInfo remote;
    ASSERT_EQ(handshake.exchange({}, remote, text), 0);
    size_t portAttaches = 0;
    for (const PeerMessage& message : direct.received()) {
        EXPECT_NE(message.messageType, kAttachLibrary);
        portAttaches += message.messageType == kAttachPort;
    }
    EXPECT_EQ(portAttaches, 2u);
    Farvik2::Fk2GetRemoteHJInfoReq request = sentRequest(direct);
    auto* offered =
        request.getObjectAccessor<Farvik2::Fk2OQClientInfo>(false, Farvik2::Fk2GetRemoteHJInfoReqFields::clientInfo);
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->getstringByRef(Farvik2::Fk2OQClientInfoFields::registrationType), "1");
    EXPECT_EQ(offered->getstringByRef(Farvik2::Fk2OQClientInfoFields::defaultProxyPort), "1433");
    EXPECT_EQ(offered->getstringByRef(Farvik2::Fk2OQClientInfoFields::clientCaptureXml), "");
}

TEST_F(RemoteHandshakeTest, TheServicePackGatesHoldOnlyForAServiceHalvorn) {
    struct Case {
        bool service, identity;
        uint32_t level;
        int status;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{
             {false, false, 3, 0, ""},
             {true, false, 15, 1013,
              "The remote Halvorn runs service pack [15]; this registration needs service pack [16] or later."},
             {true, false, 16, 0, ""},
             {true, true, 20, 1013,
              "The remote Halvorn runs service pack [20]; this registration needs service pack [21] or later."},
             {true, true, 21, 0, ""}}) {
        ClientPeer peer;
        peer.on(kAttachPort, {portAttached(0x1003, c.level)});
        settings("127.0.0.1:" + std::to_string(peer.port()));
        RemoteHalvornTarget gated = target();
        gated.serviceHalvorn = c.service;
        gated.identityProvider = c.identity;
        RemoteHandshake handshake(gated);
        std::string text;
        EXPECT_EQ(handshake.probe(text), c.status) << c.level;
        EXPECT_EQ(text, c.text) << c.level;
    }
}

TEST_F(RemoteHandshakeTest, AnAddressOfThisServerRefusesTheRegistration) {
    settings("127.0.0.1:" + std::to_string(direct.port()), "10.0.0.8");
    RemoteHandshake handshake(target());
    std::string text;
    EXPECT_EQ(handshake.probe(text), 1008);
    EXPECT_EQ(text, "Halvorn can not be registered to itself.");
    EXPECT_TRUE(direct.received().empty());
}

// After a failed direct attach every later connection takes the firewall route.
TEST_F(RemoteHandshakeTest, AFailedDirectAttachGoesThroughTheFirewallFromThenOn) {
    uint16_t closedPort = 0;
    {
        ClientPeer gone;
        closedPort = gone.port();
    }
    settings("127.0.0.1:" + std::to_string(closedPort) + ", 127.0.0.1:" + std::to_string(firewall.port()));
    script(firewall, 0x1003, infoReply(0));
    RemoteHandshake handshake(target());
    std::string text;
    ASSERT_EQ(handshake.probe(text), 0) << text;
    OstrandClientInfo remote;
    ASSERT_EQ(handshake.exchange({}, remote, text), 0);
    EXPECT_EQ(remote.capture, "<OstrandClientData/>");
    EXPECT_EQ(firewall.received().size(), 3u);
}

TEST_F(RemoteHandshakeTest, AnUnreachableRemoteSideEndsWith1013) {
    struct Case {
        const char* name;
        std::string endpoints;
        std::string host;
        std::string text;
    };
    ClientPeer silent;
    for (const Case& c : std::vector<Case>{
             {"no entry", "", "cs2.lan", "Failed to reach remote Halvorn"},
             {"silent peer", "127.0.0.1:" + std::to_string(silent.port()), "cs2.lan", "Failed to reach remote Halvorn"},
             {"unresolved", "127.0.0.1:1", "nowhere.lan", "Failed to reach remote halvorn."}}) {
        settings(c.endpoints);
        RemoteHalvornTarget unreachable = target();
        unreachable.hostName = c.host;
        RemoteHandshake handshake(unreachable);
        std::string text;
        EXPECT_EQ(handshake.probe(text), 1013) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST_F(RemoteHandshakeTest, TheRemoteAnswerGivesTheStatusAndText) {
    Farvik2::Fk2ErrorResp errorReply;
    errorReply.setstring(Farvik2::Fk2ErrorRespFields::errorText, "no such user");
    Farvik2::Fk2OQClientInfo otherClass;
    struct Case {
        const FkMessageBase* reply;
        int status;
        std::string text;
    };
    const Farvik2::Fk2GetRemoteHJInfoResp rejected = infoReply(1007), noRights = infoReply(1010),
                                          failed = infoReply(42);
    for (const Case& c :
         std::vector<Case>{{&rejected, 1007, "Failed to authenticate remote halvorn. Invalid user name and password."},
                           {&noRights, 1010, "User [admin] may not administer every client group of this topology."},
                           {&failed, 42, "Halvorn registration failed, Check logs for more details."},
                           {&errorReply, -1, "Halvorn registration failed, Check logs for more details."},
                           {&otherClass, 0, ""}}) {
        ClientPeer peer;
        script(peer, 0x1003, *c.reply);
        settings("127.0.0.1:" + std::to_string(peer.port()));
        RemoteHandshake handshake(target());
        std::string text;
        ASSERT_EQ(handshake.probe(text), 0);
        OstrandClientInfo remote;
        const int status = handshake.exchange({}, remote, text);
        EXPECT_EQ(status, c.status);
        if (status) RemoteHandshake::finishText(status, "admin", text);
        EXPECT_EQ(text, c.text) << c.status;
        EXPECT_EQ(remote.capture, "");
    }
}

// A remote side that fails in place of its probe answer, its library attach
// or its answer to the request (closing or sending no frame; a silent answer
// is waited for 72 s) ends with 1013 and nothing taken.
TEST_F(RemoteHandshakeTest, ARemoteSideThatFailsInPlaceOfAnAnswerEndsWith1013) {
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed})
        for (uint32_t step : {kAttachPort, kAttachLibrary, static_cast<uint32_t>(CKzNetwork::kXmlMessageType)}) {
            SCOPED_TRACE(std::string(describe(failure)) + " at message type " + std::to_string(step));
            ClientPeer peer;
            script(peer, 0x1003, infoReply(0, "INST"));
            peer.fail(step, failure);
            settings("127.0.0.1:" + std::to_string(peer.port()));
            RemoteHandshake handshake(target());
            std::string text;
            if (step == kAttachPort) {
                EXPECT_EQ(handshake.probe(text), 1013);
                EXPECT_EQ(text, "Failed to reach remote Halvorn");
                continue;
            }
            ASSERT_EQ(handshake.probe(text), 0) << text;
            OstrandClientInfo remote;
            const int status = handshake.exchange({}, remote, text);
            EXPECT_EQ(status, 1013);
            RemoteHandshake::finishText(status, "admin", text);
            EXPECT_EQ(text, "Halvorn registration failed, Check logs for more details.");
            EXPECT_EQ(remote.capture, "");
            EXPECT_EQ(remote.sqlInstance, "");
        }
}

// The stored password and the access travel, but neither reaches the log.
TEST_F(RemoteHandshakeTest, NeitherPasswordNorAccessIsLogged) {
    script(direct, 0x1003, infoReply(0, "INST"));
    const std::string path = dir.file("handshake.log");
    const int level = EvDebug::level();
    EvDebug::configure(path, 10);
    RemoteHandshake handshake(target());
    std::string text;
    ASSERT_EQ(handshake.probe(text), 0);
    OstrandClientInfo remote;
    EXPECT_EQ(handshake.exchange({"", "LOCALINST", "3:local-access", "", ""}, remote, text), 0);
    EvDebug::flush();
    EvDebug::configure("log/EvAppMgr.log", level);
    const std::string log = readFile(path);
    EXPECT_NE(log.find("Halvorn registration type"), std::string::npos);
    for (const char* secret : {"stored-password", "stored-access", "local-access"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

}  // namespace remote_handshake_test
