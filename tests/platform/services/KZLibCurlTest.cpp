// The web-service client: its sites reached through the site map over HTTP
// and HTTPS, and its verify-peer, redirect and callback arguments.

#include "platform/services/KZLibCurl.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/MetricsServerPeer.h"
#include "tests/support/PeerCertificate.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <string>

namespace kz_lib_curl_test {

constexpr char kJson[] = "Content-Type: application/json; charset=UTF-8";

class KZLibCurlTest : public ::testing::Test {
protected:
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        unsetenv("SSL_CERT_FILE");
    }
    // The site portal.example:8443 reached at `peer`.
    void mapPortalTo(const MetricsServerPeer& peer) {
        std::ofstream(dir.file("platform.ini"))
            << "[WebSites]\nportal.example:8443 = 127.0.0.1:" << peer.port() << "\n";
        KZPlatformInfo::setSettingsFile(dir.file("platform.ini"));
    }
    void trust(const PeerCertificate& certificate) {
        setenv("SSL_CERT_FILE", certificate.writeTo(dir.file("trusted.pem")).c_str(), 1);
    }
    static std::string response(KZLibCurl& curl) {
        size_t length = 0;
        const char* text = curl.GetHttpResponse(&length, false);
        return text ? std::string(text, length) : "(none)";
    }
    TempDir dir;
};

TEST_F(KZLibCurlTest, ReachesAnHttpsSiteThroughTheSiteMapUnderItsOwnName) {
    const PeerCertificate certificate("DNS:portal.example");
    trust(certificate);
    MetricsServerPeer portal(&certificate);
    portal.on("/api/user", {201, R"({"id":7})"});
    mapPortalTo(portal);
    KZLibCurl curl;
    ASSERT_TRUE(curl.KZLibCurlInit(kJson, true, true, nullptr));
    const std::string body = R"({"name":"ann"})";
    ASSERT_TRUE(curl.KZLibCurlSendHttpReq(KZLibCurl::kPost, "https://portal.example:8443/api/user", body.c_str(),
                                          body.size(), false, nullptr))
        << curl.lastError();
    EXPECT_EQ(response(curl), R"({"id":7})");
    EXPECT_EQ(curl.GetHttpErrorCode(), 201);
    ASSERT_EQ(portal.received().size(), 1u);
    EXPECT_EQ(portal.received()[0].serverName, "portal.example");
    EXPECT_NE(portal.received()[0].head.find("\r\nHost: portal.example:8443\r\n"), std::string::npos);
}

TEST_F(KZLibCurlTest, VerifyPeerDecidesOnAnUntrustedChainOnly) {
    const PeerCertificate certificate("DNS:portal.example"), otherName("DNS:other.example"), trusted;
    trust(trusted);
    struct Case {
        const char* label;
        const PeerCertificate& presented;
        bool verifyPeer;
        bool sent;
    };
    for (const Case& c : {Case{"untrusted, checked", certificate, true, false},
                          Case{"untrusted, not checked", certificate, false, true},
                          Case{"another host's, not checked", otherName, false, false}}) {
        SCOPED_TRACE(c.label);
        MetricsServerPeer portal(&c.presented);
        portal.on("/api/user", {200, "ok"});
        mapPortalTo(portal);
        KZLibCurl curl;
        ASSERT_TRUE(curl.KZLibCurlInit(kJson, c.verifyPeer, false, nullptr));
        EXPECT_EQ(
            curl.KZLibCurlSendHttpReq(KZLibCurl::kPut, "https://portal.example:8443/api/user", "{}", 2, false, nullptr),
            c.sent)
            << curl.lastError();
        EXPECT_EQ(portal.received().size(), c.sent ? 1u : 0u);
    }
}

TEST_F(KZLibCurlTest, FollowsRedirectsOnlyWhenAsked) {
    MetricsServerPeer portal;
    portal.on("/old", MetricsServerReply::sent("HTTP/1.1 307 Moved\r\nLocation: /new\r\nContent-Length: 0\r\n\r\n"));
    portal.on("/new", {200, "moved here"});
    mapPortalTo(portal);
    for (const bool follow : {true, false}) {
        SCOPED_TRACE(follow ? "followed" : "not followed");
        KZLibCurl curl;
        ASSERT_TRUE(curl.KZLibCurlInit(kJson, true, follow, nullptr));
        EXPECT_EQ(
            curl.KZLibCurlSendHttpReq(KZLibCurl::kDelete, "http://portal.example:8443/old", nullptr, 0, false, nullptr),
            follow)
            << curl.lastError();
        EXPECT_EQ(curl.GetHttpErrorCode(), follow ? 200 : 307);
        EXPECT_EQ(response(curl), follow ? "moved here" : "");
    }
}

size_t collect(char* data, size_t size, size_t count, void* context) {
    static_cast<std::string*>(context)->append(data, size * count);
    return size * count;
}

size_t refuse(char*, size_t, size_t, void*) { return 0; }

TEST_F(KZLibCurlTest, TheCallbackTakesTheAnswerWithTheRequestsContext) {
    MetricsServerPeer portal;
    portal.on("/api/user", {200, std::string(50000, 'x')});
    mapPortalTo(portal);
    KZLibCurl curl;
    ASSERT_TRUE(curl.KZLibCurlInit(kJson, true, true, collect));
    std::string collected;
    ASSERT_TRUE(
        curl.KZLibCurlSendHttpReq(KZLibCurl::kPost, "http://portal.example:8443/api/user", "{}", 2, false, &collected))
        << curl.lastError();
    EXPECT_EQ(collected, std::string(50000, 'x'));
    EXPECT_EQ(response(curl), "(none)");

    KZLibCurl refusing;
    ASSERT_TRUE(refusing.KZLibCurlInit(kJson, true, true, refuse));
    EXPECT_FALSE(refusing.KZLibCurlSendHttpReq(KZLibCurl::kPost, "http://portal.example:8443/api/user", "{}", 2, false,
                                               nullptr));
}

}  // namespace kz_lib_curl_test
