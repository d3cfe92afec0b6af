// The node test of the search engines: a stored node's service URL fetched
// through the HTTP client library, any other URL refused unfetched.

#include "msg/EVGui.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/MetricsServerPeer.h"
#include "tests/support/PeerCertificate.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace search_node_service_test {

namespace Resp = EVGui::GetFastTestServiceRespFields;

// Asks onMsgFAST to test a URL and compares the answer, the log and what a loopback peer received.
// SetUp writes the settings that name the client library's folder, builds a cloud of nodes 7 and
// 8, and stores the peer's host and port on node 7; tests then change one of these and probe. A
// URL has to match a node's stored host and port before it is fetched, so tests of later failures
// first store the address they use. The peer's received list tells a refusal before the fetch from
// a failure during it.
class SearchNodeService : public SearchCloudFixture {
protected:
    void SetUp() override {
        SearchCloudFixture::SetUp();
        libraries(libraryFolder());
        cloudId = addCloud("Search", {7, 8});
        store(7, "FAST_hostname", "127.0.0.1");
        store(7, "FAST_baseport", std::to_string(node.port()));
        node.on("/solr/admin/ping", {200, "<response><str name=\"status\">OK</str></response>"});
    }
    void TearDown() override {
        // The variable and the settings path belong to the whole process, so without these two
        // lines they would carry over into the next test.
        unsetenv("SSL_CERT_FILE");
        KZPlatformInfo::setSettingsFile("");
        SearchCloudFixture::TearDown();
    }

    // The test program sits in tests/ of the build, the libraries in lib/.
    static std::string libraryFolder() {
        // The link resolves to the running program, and each parent_path drops one level:
        // build/tests/program becomes build/tests, then build, to which lib is added.
        return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib").string();
    }
    // The settings: the library folder, then `more`.
    void libraries(const std::string& folder, const std::string& more = "") {
        std::ofstream file(tempDir().file("platform.ini"));
        file << "[Base]\ndLIBDIR = " << folder << "\n" << more;
        // Closing flushes the buffered text, so the file is complete before it is named as the
        // settings. Each call truncates the file, so a second call replaces the earlier folder and
        // sections rather than adding to them.
        file.close();
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
    }
    static void store(unsigned long clientId, const std::string& name, const std::string& value) {
        // A failed ASSERT leaves only this helper; the calling test runs on with the property
        // missing.
        ASSERT_EQ(ClientProperties(clientId).setProperties(EntityAccess::single(name, value)), 0) << name;
    }

    static XmlAnswer probe(const std::string& url) {
        EVGui::GetFastTestServiceReq request;
        request.setstring(EVGui::GetFastTestServiceReqFields::url, url);
        Envelope envelope;
        envelope.console(1);
        return callXml("onMsgFAST", request, envelope);
    }
    static GenericFailure unreachable(const std::string& url) {
        // The URL is repeated letter for letter, which lets tests compare the whole failure
        // instead of a part of it.
        return {1, "Search Engine node with URL [" + url + "] is not reachable."};
    }
    std::string site(const std::string& path) const { return node.site(path); }

    MetricsServerPeer node;
    long long cloudId = 0;
};

TEST_F(SearchNodeService, ANodesUrlAnswersWhatItServed) {
    EvLogCapture log;
    XmlAnswer answer = probe(site("/solr/admin/ping"));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.decode<EVGui::GetFastTestServiceResp>().getstring(Resp::text),
              "<response><str name=\"status\">OK</str></response>");
    ASSERT_EQ(node.received().size(), 1u);
    EXPECT_EQ(node.received()[0].method, "GET");
    EXPECT_TRUE(log.contains("KZCurlWrapper library is loaded successfully."));
    EXPECT_TRUE(log.contains("Using Http module to check for the URL[" + site("/solr/admin/ping") + "]"));
}

TEST_F(SearchNodeService, TheLettersHttpsAnywhereChooseTheHttpsEntry) {
    // The scheme is plain http and only the path holds the letters. The peer still answers "pong",
    // so the Https entry also fetches a plain URL.
    node.on("/https/ping", {200, "pong"});
    EvLogCapture log;
    XmlAnswer answer = probe(site("/https/ping"));
    EXPECT_EQ(answer.decode<EVGui::GetFastTestServiceResp>().getstring(Resp::text), "pong");
    EXPECT_TRUE(log.contains("Using Https module to check for the URL[" + site("/https/ping") + "]"));
}

TEST_F(SearchNodeService, AnEmptyUrlAnswersAnEmptyText) {
    XmlAnswer answer = probe("");
    EXPECT_EQ(answer.result, 0);
    auto response = answer.decode<EVGui::GetFastTestServiceResp>();
    // A field left unset and one set to an empty string both count as the empty text.
    EXPECT_EQ(response.isSet(Resp::text) ? response.getstring(Resp::text) : "", "");
    EXPECT_TRUE(node.received().empty());
}

TEST_F(SearchNodeService, UrlsOfNoStoredNodeAreRefusedUnfetched) {
    const std::string port = std::to_string(node.port());
    // Each entry departs from the stored node in one respect: port, host, missing port, scheme, a
    // local file, a user name, or no scheme at all. The first takes the next port, 40001 for
    // 40000, and falls back to 1 at 65535 because 65536 is no port.
    const std::vector<std::string> urls = {
        "http://127.0.0.1:" + std::to_string(node.port() == 65535 ? 1 : node.port() + 1) + "/solr/admin/ping",
        "http://127.0.0.2:" + port + "/solr/admin/ping",
        "http://127.0.0.1/solr/admin/ping",
        "ftp://127.0.0.1:" + port + "/solr/admin/ping",
        "file:///etc/passwd",
        "http://user@127.0.0.1:" + port + "/solr/admin/ping",
        "127.0.0.1:" + port + "/solr/admin/ping",
    };
    for (const std::string& url : urls) EXPECT_EQ(probe(url).failure(), unreachable(url)) << url;
    EXPECT_TRUE(node.received().empty());
    // A server on the node's host at a port no node names is not asked.
    MetricsServerPeer stranger;
    // This peer is listening and would answer with 200, so its empty received list shows that the
    // stored nodes decide, not whether the URL can be reached.
    stranger.on("/solr/admin/ping", {200, "<response><str name=\"status\">OK</str></response>"});
    EXPECT_EQ(probe(stranger.site("/solr/admin/ping")).failure(), unreachable(stranger.site("/solr/admin/ping")));
    EXPECT_TRUE(stranger.received().empty());

    ContentIndexEngine engine(static_cast<unsigned long long>(cloudId));
    std::string error;
    // The test leaves node 7's host and port properties alone and only takes the client out of the
    // cloud. The URL that the first test fetched is then refused, so membership counts as well as
    // the address.
    ASSERT_EQ(engine.delCloudClient(7, error, nullptr), 0) << error;
    EXPECT_EQ(probe(site("/solr/admin/ping")).failure(), unreachable(site("/solr/admin/ping")));
    EXPECT_TRUE(node.received().empty());
}

TEST_F(SearchNodeService, AChunkedAnswerIsReadWhole) {
    // Each chunk is preceded by its length in hexadecimal: 3 for "pon", 1 for "g", and 0 to end
    // the body. The text has to come out as "pong", without the lengths.
    node.on("/chunked", MetricsServerReply::sent("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                 "3\r\npon\r\n1\r\ng\r\n0\r\n\r\n"));
    XmlAnswer answer = probe(site("/chunked"));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.decode<EVGui::GetFastTestServiceResp>().getstring(Resp::text), "pong");
}

TEST_F(SearchNodeService, ANodeThatDoesNotServeTheUrlIsUnreachable) {
    node.on("/broken", {500, "failed"});
    // The redirect leads to the ping path, which this same peer serves with 200. Following it
    // would succeed, so the expected failure shows that it is not followed.
    node.on("/moved", MetricsServerReply::sent("HTTP/1.1 302 Found\r\nLocation: /solr/admin/ping\r\n"
                                               "Content-Length: 0\r\n\r\n"));
    // The body is 1048577 bytes, one more than 1 MiB, and is refused although its status is 200.
    node.on("/large", {200, std::string((1u << 20) + 1, 'x')});
    // node 8 at a port nothing listens on
    int listener = -1, stop[2] = {-1, -1};
    // Listening first yields a real port number, and closing the listener leaves that port
    // unanswered. Node 8 has to name it, or the URL would be refused before a connection was tried
    // and the log line about the HTTP response would not be reached.
    const std::string closedPort = std::to_string(listenOnLoopback(listener, stop, "closed"));
    closeLoopback(listener, stop);
    store(8, "FAST_hostname", "127.0.0.1");
    store(8, "FAST_baseport", closedPort);
    for (const std::string& url :
         {site("/broken"), site("/missing"), site("/large"), site("/moved"), "http://127.0.0.1:" + closedPort + "/ping",
          "https://127.0.0.1:" + closedPort + "/solr/admin/ping"}) {
        EvLogCapture log;
        EXPECT_EQ(probe(url).failure(), unreachable(url)) << url;
        EXPECT_TRUE(log.contains("Error receiving HTTP response from URL: " + url + ".")) << url;
        EXPECT_TRUE(log.contains("Failed to check the service status.Service URL[" + url + "] is not reachable."));
    }
}

TEST_F(SearchNodeService, AMissingClientLibraryIsUnreachable) {
    // Replaces the folder set in SetUp with one that holds no client library, so loading fails
    // although the URL matches node 7 and the peer is ready.
    libraries(tempDir().path().string());
    EvLogCapture log;
    EXPECT_EQ(probe(site("/solr/admin/ping")).failure(), unreachable(site("/solr/admin/ping")));
    EXPECT_TRUE(log.contains("Failed to load library: [libKzCurlWrapper.so]"));
    EXPECT_TRUE(node.received().empty());
}

TEST_F(SearchNodeService, AClientLibraryWithoutTheEntryIsUnreachable) {
    // a library of the build that is no HTTP client, under the client library's name
    std::filesystem::create_symlink(std::filesystem::path(libraryFolder()) / "libKZBZConfigAPI.so",
                                    tempDir().file("libKzCurlWrapper.so"));
    libraries(tempDir().path().string());
    const std::string https = "https://127.0.0.1:" + std::to_string(node.port()) + "/solr/admin/ping";
    // The library loads under the expected name, so the log still reports success; the failure
    // comes one step later, when the entry is looked up. The scheme decides which entry the log
    // names.
    for (const auto& [url, entry] : {std::pair{site("/solr/admin/ping"), "HttpGet"}, {https, "HttpsGet"}}) {
        EvLogCapture log;
        EXPECT_EQ(probe(url).failure(), unreachable(url)) << url;
        EXPECT_TRUE(log.contains(std::string("Failed to get address of function: ") + entry + "().")) << url;
        EXPECT_TRUE(log.contains("KZCurlWrapper library is loaded successfully.")) << url;
    }
    EXPECT_TRUE(node.received().empty());
}

TEST_F(SearchNodeService, AnHttpsNodeAnswersOnlyWithATrustedCertificateForItsHost) {
    // The host name has to resolve to the loopback address without a name server. The library
    // folder is given again because the settings file is rewritten whole.
    libraries(libraryFolder(), "[HostNames]\nnode8.example = 127.0.0.1\n");
    struct Case {
        const char* subject;  // of the node's certificate
        bool trusted;         // SSL_CERT_FILE holds it, else another one
        const char* host;     // of the node's URL
        bool answers;
    };
    // An answer needs both conditions: the bundle holds the node's certificate, and the
    // certificate covers the host exactly as the URL writes it. A certificate for the name does
    // not serve the numeric address, although both lead to the same peer.
    const std::vector<Case> cases = {
        {"IP:127.0.0.1", true, "127.0.0.1", true},           {"DNS:node8.example", true, "node8.example", true},
        {"IP:127.0.0.1", false, "127.0.0.1", false},         {"IP:127.0.0.2", true, "127.0.0.1", false},
        {"DNS:other.example", true, "node8.example", false}, {"DNS:node8.example", true, "127.0.0.1", false},
    };
    // Gives the failing case a valid bundle with another certificate in it, so the refusal is not
    // caused by a missing or unreadable file.
    const PeerCertificate stranger;
    for (const Case& c : cases) {
        const PeerCertificate certificate(c.subject);
        const std::string trustFile = tempDir().file("trusted.pem");
        setenv("SSL_CERT_FILE", (c.trusted ? certificate : stranger).writeTo(trustFile).c_str(), 1);
        MetricsServerPeer secure(&certificate);
        secure.on("/solr/admin/ping", {200, "secure pong"});
        // Node 8 follows the peer of each round, whose port is known only once it has been
        // constructed.
        store(8, "FAST_hostname", c.host);
        store(8, "FAST_baseport", std::to_string(secure.port()));
        const std::string url =
            std::string("https://") + c.host + ":" + std::to_string(secure.port()) + "/solr/admin/ping";
        const std::string label = std::string(c.subject) + (c.trusted ? " trusted, " : " untrusted, ") + url;
        XmlAnswer answer = probe(url);
        if (c.answers) {
            EXPECT_EQ(answer.result, 0) << label;
            EXPECT_EQ(answer.decode<EVGui::GetFastTestServiceResp>().getstring(Resp::text), "secure pong") << label;
            ASSERT_EQ(secure.received().size(), 1u) << label;
            // a name goes in the handshake, a numeric address does not
            EXPECT_EQ(secure.received()[0].serverName, std::string(c.host) == "127.0.0.1" ? "" : c.host) << label;
        } else {
            EXPECT_EQ(answer.failure(), unreachable(url)) << label;
            // The certificate is judged during the handshake, so no request may have reached the
            // peer.
            EXPECT_TRUE(secure.received().empty()) << label;
        }
    }
}

// Without a length, an answer over TLS ends with the node's closing alert;
// one cut before it is not taken as the whole answer.
TEST_F(SearchNodeService, AnHttpsAnswerCutShortIsUnreachable) {
    const PeerCertificate certificate;
    setenv("SSL_CERT_FILE", certificate.writeTo(tempDir().file("trusted.pem")).c_str(), 1);
    MetricsServerPeer secure(&certificate);
    secure.on("/solr/admin/ping", MetricsServerReply::sent("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhalf of",
                                                           MetricsServerReply::Ending::Cut));
    store(8, "FAST_hostname", "127.0.0.1");
    store(8, "FAST_baseport", std::to_string(secure.port()));
    const std::string url = secure.site("/solr/admin/ping");
    EXPECT_EQ(probe(url).failure(), unreachable(url));
    // The request did arrive, so the failure lies in reading the answer and not in matching the
    // node or in the handshake.
    EXPECT_EQ(secure.received().size(), 1u);
}

}  // namespace search_node_service_test
