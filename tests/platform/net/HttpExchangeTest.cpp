// HTTP requests to a web site: which sites are taken, and requests and
// answers against a scripted server on loopback, the answers in the forms
// real servers send.

#include "platform/net/HttpExchange.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/MetricsServerPeer.h"
#include "tests/support/PeerCertificate.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <string>

namespace http_exchange_test {

TEST(HttpExchange, TakesHttpSitesOnly) {
    struct Case {
        const char* url;
        bool taken;
        const char* host;
        uint16_t port;
        const char* path;
    };
    for (const Case& c :
         {Case{"http://127.0.0.1:8080/metrics/upload", true, "127.0.0.1", 8080, "/metrics/upload"},
          Case{"HTTP://metrics.example", true, "metrics.example", 80, "/"},
          Case{"https://metrics.example/upload", false, "", 0, ""}, Case{"ftp://metrics.example/", false, "", 0, ""},
          Case{"http://metrics.example:http/", false, "", 0, ""},
          Case{"http://metrics.example:70000/", false, "", 0, ""}, Case{"http:///upload", false, "", 0, ""},
          Case{"http://a/b c", false, "", 0, ""}, Case{"http://user@a/", false, "", 0, ""},
          Case{"http://[::1]/x", true, "::1", 80, "/x"}, Case{"http://[::1]:8080", true, "::1", 8080, "/"},
          Case{"http://[::1/", false, "", 0, ""}, Case{"http://[::1]x/", false, "", 0, ""},
          Case{"http://a:81/p?q=1#part", true, "a", 81, "/p?q=1"}, Case{"http://a?q", true, "a", 80, "/?q"},
          Case{"http://a#part", true, "a", 80, "/"}}) {
        SCOPED_TRACE(c.url);
        HttpSite site;
        std::string error;
        ASSERT_EQ(parseHttpSite(c.url, site, error), c.taken) << error;
        if (!c.taken) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(site.host, c.host);
        EXPECT_EQ(site.port, c.port);
        EXPECT_EQ(site.path, c.path);
    }
}

// Any status counts as an answer: httpExchange() returns true for the 500 and for the 404 of a
// path the server was not given, and the caller has to look at the status.
TEST(HttpExchange, SendsTheBodyAndReadsTheAnswer) {
    MetricsServerPeer server;
    server.on("/script", {200, "collect clients\n"});
    server.on("/upload", {500, "busy"});
    struct Case {
        const char* method;
        const char* path;
        const char* body;
        int status;
        const char* answer;
    };
    for (const Case& c :
         {Case{"GET", "/script", "", 200, "collect clients\n"},
          Case{"POST", "/upload", "<OstrandSurvey />", 500, "busy"}, Case{"GET", "/missing", "", 404, ""}}) {
        SCOPED_TRACE(c.path);
        HttpSite site;
        std::string error;
        ASSERT_TRUE(parseHttpSite(server.site(c.path), site, error));
        HttpAnswer answer;
        ASSERT_TRUE(httpExchange(site, c.method, c.body, "application/xml", answer, error)) << error;
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.answer);
        // The cases share one server, so its last request is the one of this case.
        const MetricsServerRequest sent = server.received().back();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.body, c.body);
    }
}

TEST(HttpExchange, FailsWhenNoSiteAnswers) {
    HttpSite site;
    std::string error;
    {
        // The server lives only to the end of this block. The site keeps its address and port,
        // where nothing listens any more when the request is made.
        MetricsServerPeer closed;
        ASSERT_TRUE(parseHttpSite(closed.site("/script"), site, error));
    }
    HttpAnswer answer;
    EXPECT_FALSE(httpExchange(site, "GET", "", "application/xml", answer, error));
    EXPECT_FALSE(error.empty());
    // The top-level name "example" is reserved, so the lookup itself fails, before any connection
    // is tried.
    site.host = "no-such-host.example";
    EXPECT_FALSE(httpExchange(site, "GET", "", "application/xml", answer, error));
    EXPECT_NE(error.find("no address"), std::string::npos) << error;
}

// Parses `url` and makes the request in one step. A refused URL skips the exchange, leaving
// `answered` false, the reason in `error` and the answer as constructed. It uses parseWebSite(),
// since parseHttpSite() refuses the https sites that the TLS tests need.
HttpAnswer exchange(const std::string& url, const HttpRequest& request, bool& answered, std::string& error) {
    HttpSite site;
    HttpAnswer answer;
    answered = parseWebSite(url, site, error) && httpExchange(site, request, answer, error);
    return answer;
}

// The answers of servers in the wild: each in the form the peer sends it
// and what the request makes of it.
TEST(HttpExchange, ReadsTheAnswersRealServersSend) {
    using Ending = MetricsServerReply::Ending;
    struct Case {
        const char* label;
        MetricsServerReply reply;
        bool followRedirects;
        bool answered;
        int status;
        const char* body;
    };
    // Two chunks of 5 and 7 bytes, "hello" and ", world", then the chunk of size 0 that ends the
    // body.
    const std::string chunked =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n7\r\n, world\r\n0\r\n\r\n";
    // The answer kept open can end only by its Content-Length, as the server does not close. The
    // redirect that is followed has a body of its own, "moved", which must not show up in the
    // answer. Taking 12 characters off `chunked` removes "world", its line end and the last chunk,
    // so the second chunk holds 2 of its 7 bytes. Where no answer is expected, status and body are
    // not compared.
    const Case cases[] = {
        {"chunked", MetricsServerReply::sent(chunked), false, true, 200, "hello, world"},
        {"100 Continue first",
         MetricsServerReply::sent("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 4\r\n\r\ndone"),
         false, true, 201, "done"},
        {"bare line feeds", MetricsServerReply::sent("HTTP/1.1 200 OK\nContent-Length: 2\n\nok"), false, true, 200,
         "ok"},
        {"kept open after its length",
         MetricsServerReply::sent("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nopen", Ending::KeepOpen), false, true,
         200, "open"},
        {"a redirect not followed",
         MetricsServerReply::sent("HTTP/1.1 301 Moved\r\nLocation: /target\r\nContent-Length: 0\r\n\r\n"), false, true,
         301, ""},
        {"a redirect followed",
         MetricsServerReply::sent("HTTP/1.1 302 Found\r\nLocation: /target\r\nContent-Length: 5\r\n\r\nmoved"), true,
         true, 200, "arrived"},
        {"cut short of its length", MetricsServerReply::sent("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf"),
         false, false, 0, ""},
        {"chunks cut short", MetricsServerReply::sent(chunked.substr(0, chunked.size() - 12)), false, false, 0, ""},
        {"not HTTP", MetricsServerReply::sent("SSH-2.0-OpenSSH\r\n"), false, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MetricsServerPeer server;
        server.on("/page", c.reply);
        // The target is there in each case, so a 301 handed back shows that the redirect was left
        // alone and not that following it failed.
        server.on("/target", {200, "arrived"});
        HttpRequest request;
        request.method = "POST";
        request.body = "<report/>";
        request.followRedirects = c.followRedirects;
        bool answered = false;
        std::string error;
        const HttpAnswer answer = exchange(server.site("/page"), request, answered, error);
        ASSERT_EQ(answered, c.answered) << error;
        if (!c.answered) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.body);
    }
}

TEST(HttpExchange, FollowsRedirectsAsBrowsersDo) {
    struct Case {
        int status;
        const char* method;
        const char* followedWith;  // the method of the second request
        const char* bodyThen;
    };
    // A POST becomes a GET without its body on 301 and 302, and so does a PUT on 303. 307 and 308
    // repeat method and body unchanged. A DELETE on 302 keeps both too, so the change on that
    // status is not made for every method.
    for (const Case& c : {Case{301, "POST", "GET", ""}, Case{302, "POST", "GET", ""}, Case{303, "PUT", "GET", ""},
                          Case{307, "POST", "POST", "<report/>"}, Case{308, "PUT", "PUT", "<report/>"},
                          Case{302, "DELETE", "DELETE", "<report/>"}}) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.method);
        MetricsServerPeer server;
        // The Location is a whole URL here, while the other tests send a bare path; both forms
        // have to lead to the target.
        server.on("/page", MetricsServerReply::sent("HTTP/1.1 " + std::to_string(c.status) + " Moved\r\nLocation: " +
                                                    server.site("/target") + "\r\nContent-Length: 0\r\n\r\n"));
        server.on("/target", {200, "arrived"});
        HttpRequest request;
        request.method = c.method;
        request.body = "<report/>";
        request.followRedirects = true;
        bool answered = false;
        std::string error;
        const HttpAnswer answer = exchange(server.site("/page"), request, answered, error);
        ASSERT_TRUE(answered) << error;
        EXPECT_EQ(answer.body, "arrived");
        const std::vector<MetricsServerRequest> sent = server.received();
        // This has to stop the test on failure, as the lines below index the second request.
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].method, c.followedWith);
        EXPECT_EQ(sent[1].body, c.bodyThen);
    }
}

TEST(HttpExchange, GivesUpARedirectLoop) {
    MetricsServerPeer server;
    server.on("/page", MetricsServerReply::sent("HTTP/1.1 302 Found\r\nLocation: /page\r\nContent-Length: 0\r\n\r\n"));
    HttpRequest request;
    request.followRedirects = true;
    // Starts as the opposite of what is expected, so the check below cannot pass on a value that
    // was never set.
    bool answered = true;
    std::string error;
    exchange(server.site("/page"), request, answered, error);
    EXPECT_FALSE(answered);
    EXPECT_NE(error.find("redirected"), std::string::npos) << error;
    // The first request and five followed redirects make six; the sixth answer is a redirect again
    // and ends the exchange with an error.
    EXPECT_EQ(server.received().size(), 6u);
}

// One limit for the whole request: a server that answers a byte at a time
// never lets a read wait long, and is given up all the same.
TEST(HttpExchange, GivesUpASlowDripWithinTheRequestsTime) {
    MetricsServerPeer server;
    MetricsServerReply drip =
        MetricsServerReply::sent("HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n" + std::string(500, 'x'));
    // At 20 ms a byte, the 500 bytes of the body alone would take about 10 seconds, against the
    // 300 ms the request has.
    drip.dripMs = 20;
    server.on("/page", drip);
    HttpRequest request;
    request.timeoutMs = 300;
    bool answered = true;
    std::string error;
    exchange(server.site("/page"), request, answered, error);
    EXPECT_FALSE(answered);
    EXPECT_EQ(error, "the site did not answer in time");
}

TEST(HttpExchange, RefusesAnAnswerPastItsCapOrItsReader) {
    MetricsServerPeer server;
    server.on("/page", {200, std::string(1000, 'x')});
    // The server's answer is the same in both rounds. One round sets a cap one byte below its 1000
    // bytes, the other a sink that returns false and thereby ends the exchange.
    for (const bool capped : {true, false}) {
        SCOPED_TRACE(capped ? "capped" : "refused by the reader");
        HttpRequest request;
        if (capped)
            request.maxAnswerBytes = 999;
        else
            request.sink = [](const char*, size_t) { return false; };
        bool answered = true;
        std::string error;
        exchange(server.site("/page"), request, answered, error);
        EXPECT_FALSE(answered);
        if (capped) {
            EXPECT_EQ(error, "the answer is too long");
        }
    }
    // The cap is inclusive: a body of exactly 1000 bytes passes a cap of 1000.
    HttpRequest atTheCap;
    atTheCap.maxAnswerBytes = 1000;
    bool whole = false;
    std::string why;
    EXPECT_EQ(exchange(server.site("/page"), atTheCap, whole, why).body, std::string(1000, 'x'));
    EXPECT_TRUE(whole) << why;
    HttpRequest streamed;
    std::string pieces;
    // The comma makes the lambda append the piece and then return true, which asks for more. With
    // a sink set, the body goes there and the answer's own body stays empty.
    streamed.sink = [&](const char* data, size_t size) { return pieces.append(data, size), true; };
    bool answered = false;
    std::string error;
    EXPECT_TRUE(exchange(server.site("/page"), streamed, answered, error).body.empty());
    EXPECT_TRUE(answered) << error;
    EXPECT_EQ(pieces, std::string(1000, 'x'));
}

// The settings file and SSL_CERT_FILE belong to the whole process, not to one request. TearDown()
// resets both so that a later test does not run with this one's names or trusted certificates.
class HttpExchangeSettings : public ::testing::Test {
protected:
    void settings(const std::string& text) {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before its name is handed to KZPlatformInfo.
        std::ofstream(dir.file("platform.ini")) << text;
        KZPlatformInfo::setSettingsFile(dir.file("platform.ini"));
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        unsetenv("SSL_CERT_FILE");
    }
    TempDir dir;
};

// Names go through [HostNames], sites through the site map, never DNS; the
// request still names the site it asked for.
TEST_F(HttpExchangeSettings, ReachesNamesThroughTheLocalMaps) {
    MetricsServerPeer server;
    server.on("/page", {200, "mapped"});
    // The port is known only once the server runs, so the settings have to be written after it is
    // started.
    const std::string port = std::to_string(server.port());
    // A [HostNames] entry replaces the name alone and the port of the URL stays. A [Sites] entry
    // replaces host and port together, so port 8443 leads to the server's own port.
    settings("[HostNames]\nmetrics.example = 127.0.0.1\n[Sites]\nportal.example:8443 = 127.0.0.1:" + port + "\n");
    struct Case {
        std::string url;
        const char* siteMap;
        bool answered;
        const char* hostHeader;
    };
    // The last case asks for the same site as the second but names no site map, so the [Sites]
    // entry is not used and the request fails.
    for (const Case& c : {Case{"http://metrics.example:" + port + "/page", nullptr, true, "metrics.example:"},
                          Case{"http://portal.example:8443/page", "Sites", true, "portal.example:8443"},
                          Case{"http://portal.example:8443/page", nullptr, false, ""}}) {
        SCOPED_TRACE(c.url);
        HttpRequest request;
        request.siteMap = c.siteMap;
        bool answered = false;
        std::string error;
        const HttpAnswer answer = exchange(c.url, request, answered, error);
        ASSERT_EQ(answered, c.answered) << error;
        if (!c.answered) continue;
        EXPECT_EQ(answer.body, "mapped");
        // The Host header keeps the name from the URL, not 127.0.0.1. For the first case only the
        // part up to the colon is compared, since the port differs from run to run.
        EXPECT_NE(server.received().back().head.find(std::string("Host: ") + c.hostHeader), std::string::npos)
            << server.received().back().head;
    }
}

// Over TLS an answer without a length ends only with the server's closing
// alert: a connection cut before it loses the rest of the answer.
TEST_F(HttpExchangeSettings, RefusesATlsAnswerCutShort) {
    const PeerCertificate certificate;
    // OpenSSL takes its default trusted certificates from the file this variable names, so the
    // server's own certificate is trusted here. It is set before any request is made.
    setenv("SSL_CERT_FILE", certificate.writeTo(dir.file("trusted.pem")).c_str(), 1);
    using Ending = MetricsServerReply::Ending;
    // With neither a Content-Length nor chunks, nothing in the answer tells the client how much
    // text is still to come.
    const std::string unsized = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nthe whole text";
    struct Case {
        const char* label;
        Ending ending;
        bool answered;
    };
    for (const Case& c : {Case{"closed with the alert", Ending::Close, true}, Case{"cut", Ending::Cut, false}}) {
        SCOPED_TRACE(c.label);
        MetricsServerPeer server(&certificate);
        server.on("/page", MetricsServerReply::sent(unsized, c.ending));
        bool answered = false;
        std::string error;
        const HttpAnswer answer = exchange(server.site("/page"), HttpRequest(), answered, error);
        ASSERT_EQ(answered, c.answered) << error;
        if (c.answered) {
            EXPECT_EQ(answer.body, "the whole text");
        }
    }
}

TEST_F(HttpExchangeSettings, ChecksTheCertificateUnlessTheChainIsWaived) {
    const PeerCertificate certificate, stranger, otherHost("IP:127.0.0.2");
    setenv("SSL_CERT_FILE", certificate.writeTo(dir.file("trusted.pem")).c_str(), 1);
    struct Case {
        const char* label;
        // The cases and the server refer to the certificates without owning them, so these are
        // declared first and outlive both.
        const PeerCertificate& presented;
        bool verifyPeer;
        bool answered;
    };
    // Switching verifyPeer off waives the chain only. The untrusted certificate is then accepted,
    // but one made out to another host still ends the exchange.
    for (const Case& c : {Case{"trusted", certificate, true, true}, Case{"untrusted", stranger, true, false},
                          Case{"untrusted, chain waived", stranger, false, true},
                          Case{"another host, chain waived", otherHost, false, false}}) {
        SCOPED_TRACE(c.label);
        MetricsServerPeer server(&c.presented);
        server.on("/page", {200, "secure"});
        HttpRequest request;
        request.verifyPeer = c.verifyPeer;
        bool answered = false;
        std::string error;
        exchange(server.site("/page"), request, answered, error);
        EXPECT_EQ(answered, c.answered) << error;
    }
}

}  // namespace http_exchange_test
