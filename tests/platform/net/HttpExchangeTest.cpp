// HTTP requests to a metrics web site: which sites are taken, and one request
// and answer against a scripted server on loopback.

#include "platform/net/HttpExchange.h"
#include "tests/support/MetricsServerPeer.h"

#include <gtest/gtest.h>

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
          Case{"http://a/b c", false, "", 0, ""}, Case{"http://user@a/", false, "", 0, ""}}) {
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
        const MetricsServerRequest sent = server.received().back();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.body, c.body);
    }
}

TEST(HttpExchange, FailsWhenNoSiteAnswers) {
    HttpSite site;
    std::string error;
    {
        MetricsServerPeer closed;
        ASSERT_TRUE(parseHttpSite(closed.site("/script"), site, error));
    }
    HttpAnswer answer;
    EXPECT_FALSE(httpExchange(site, "GET", "", "application/xml", answer, error));
    EXPECT_FALSE(error.empty());
    site.host = "no-such-host.example";
    EXPECT_FALSE(httpExchange(site, "GET", "", "application/xml", answer, error));
    EXPECT_NE(error.find("no address"), std::string::npos) << error;
}

}  // namespace http_exchange_test
