#include "halvorn/registration/CertificateExchange.h"

#include "halvorn/registration/RemoteHandshake.h"
#include "msg/Farvik2.h"
#include "platform/db/DbSql.h"
#include "platform/entity/stores/TemporaryCertificates.h"
#include "platform/net/CKzNetwork.h"
#include "platform/services/IHJSGenericMessage.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/registration/RemoteHandlerPeer.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace certificate_exchange_test {

const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

// What the remote side answers: its "iRet", "sCert" and "iFWRet" when given.
struct Answer {
    std::optional<long long> result;
    std::string certificate{};
    std::optional<long long> firewall{};
};

std::string wire(const Answer& answer) {
    IHJSGenericMessage message;
    message.setint64(Farvik2::IHJFGenericMessageFields::operation, 25);
    if (answer.result) message.addIntegerArg("iRet", *answer.result);
    message.addStringArg("sRet", answer.result && *answer.result > 1 ? "remote store full" : "");
    message.addStringArg("sCert", answer.certificate);
    if (answer.firewall) message.addIntegerArg("iFWRet", *answer.firewall);
    return remote_handler_peer::wire(message);
}

// This server (client 2, cs1) and the remote central server's client 10
// (cs2, reached at cs2.lan through `remote`); client 11 stands for the
// remote side, whose certificate for this server the tests make here.
class CertificateExchangeTest : public ServerDbTest {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        ServerDbTest::SetUp();
        Farvik2::RegisterSubsystem();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(2, "cs1").host("cs1.lan").guid("C1");
        seedClient(10, "cs2").host("cs2.lan").guid("C2");
        seedClient(11, "remote-side");
        seedHalvorn(2, "home").number(1).client(2).guid("AB");
        remote_handler_peer::reachAsCs2(remote, tempDir().file("platform.ini"));
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }
    static std::string remoteCertificate() {
        std::string bundle;
        bool valid = false;
        int number = 0;
        EXPECT_TRUE(
            ODSClient_HJMManager::CreateTemporaryCertificateForClient(11, nullptr, bundle, valid, nullptr, number));
        return bundle;
    }
    int exchange(bool metrics = false) {
        RemoteHalvornTarget target;
        target.hostName = "cs2.lan";
        target.clientName = "cs2";
        RemoteHandshake handshake(target);
        return exchangeCertificates(handshake, {10, metrics, 8403, "C1"});
    }
    static long long certificates(int client) {
        return number("SELECT COUNT(*) FROM APP_Certificate WHERE clientId = ?1", {client});
    }

    ClientPeer remote;
};

TEST_F(CertificateExchangeTest, EachSideTakesTheOthersCertificate) {
    const std::string given = remoteCertificate();
    struct Case {
        const char* name;
        Answer answer;
        bool metrics;
        bool clientHoldsOne;
        int status;
        long long applied;
    };
    const long long now = static_cast<long long>(std::time(nullptr));
    const std::vector<Case> cases = {
        {"certificates both ways", {0, given}, false, false, 0, 1},
        {"the remote side holds one for this server", {1, ""}, false, false, 0, 0},
        {"this server's client of the remote side holds one", {0, ""}, false, true, 0, 0},
        {"no certificate back", {0, ""}, false, false, -1, 0},
        {"a certificate that is none", {0, "Certificate string"}, false, false, -1, 0},
        {"no result", {std::nullopt, given}, false, false, -1, 0},
        {"a remote failure", {7, ""}, false, false, 7, 0},
        {"a result that is 0 only when cut", {0x100000000LL, given}, false, false, -1, 0},
        {"a result that is 1 only when cut", {0x100000001LL, ""}, false, false, -1, 0},
        {"metrics with the remote firewall stored", {0, given, 0}, true, false, 0, 1},
        {"metrics without the remote firewall's result", {0, given}, true, false, -1, 1},
        {"metrics with the remote firewall refused", {0, given, 3}, true, false, -1, 1},
        {"metrics with a firewall result that is 0 only when cut", {0, given, 0x100000000LL}, true, false, -1, 1},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM APP_Certificate WHERE clientId IN (2, 10)");
        if (c.clientHoldsOne)
            sql("INSERT INTO APP_Certificate (clientId, validFrom, validTo, status) VALUES (10, 0, ?1, 0)",
                {now + 3600});
        remote.on(CKzNetwork::kXmlMessageType, {ClientPeer::single(CKzNetwork::kXmlMessageType, wire(c.answer))});
        EXPECT_EQ(exchange(c.metrics), c.status) << c.name;
        EXPECT_EQ(certificates(10), 1) << c.name;  // made, or the one it held
        EXPECT_EQ(certificates(2), c.applied) << c.name;
    }
}

TEST_F(CertificateExchangeTest, TheRequestOffersTheCertificateAndTheRegistrationsFacts) {
    remote.on(CKzNetwork::kXmlMessageType,
              {ClientPeer::single(CKzNetwork::kXmlMessageType, wire({0, remoteCertificate(), 0}))});
    ASSERT_EQ(exchange(true), 0);
    IHJSGenericMessage sent = remote_handler_peer::lastReceived(remote);
    EXPECT_EQ(sent.getint64(Farvik2::IHJFGenericMessageFields::operation), 25);
    EXPECT_EQ(sent.getStringArg("sCert").rfind("-----BEGIN CERTIFICATE-----", 0), 0u);
    EXPECT_EQ(sent.getIntegerArg("iDefaultProxyPort"), 8403);
    EXPECT_EQ(sent.getIntegerArg("bMetricsReg"), 1);
    EXPECT_EQ(sent.getStringArg("sGUID"), "C1");
}

TEST_F(CertificateExchangeTest, ARemoteSideThatDoesNotAnswerEndsWithTheConnectionsError) {
    remote.on(CKzNetwork::kXmlMessageType,
              {ClientPeer::single(CKzNetwork::kXmlMessageType, "<Farvik2_Fk2ErrorResp/>")});
    EXPECT_EQ(exchange(), -1);  // a reply that is no generic message
    remote.on(CKzNetwork::kXmlMessageType, {ClientPeer::hangUp()});
    EXPECT_GT(exchange(), 0);  // the session closed: the receive's error number
    KZPlatformInfo::setSettingsFile("");
    EXPECT_GT(exchange(), 0);  // no endpoint: the attach's
}

}  // namespace certificate_exchange_test
