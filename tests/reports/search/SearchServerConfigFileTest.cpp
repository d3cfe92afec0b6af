// The search server's configuration files: fetched from a scripted client
// (or copied locally for the server's own client), pushed to it, and read or
// written in a request's working folder.

#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KZPlatformInfo.h"
#include "reports/search/ReportsSearchHandlers.h"
#include "reports/search/SolrWorkingFolder.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/WholeApp.h"

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace search_server_config_file_test {

// Runs the handlers' file operations directly, without a request message, against a scripted
// client that records each message it gets. A fetch or push first has the client attach a library
// and then moves the file; a fetch for client 2 copies an installed file and sends nothing. Files
// pass through a SolrWorkingFolder, where SolrConfigFileContent reads and writes them. Each test
// calls reach before it makes such a folder, because reach sets the directory the folders are
// created in.
constexpr uint32_t kAskForFile = 0x09000309;
constexpr uint32_t kAttach = CKzNetwork::kAttachLibraryType, kAttached = CKzNetwork::kAttachLibraryReplyType;
constexpr uint32_t kFetch = CKzNetwork::kFileTransferType, kFetched = CKzNetwork::kFileTransferReplyType;
constexpr uint32_t kPush = CKzNetwork::kFilePushType, kPushed = CKzNetwork::kFilePushReplyType;

class SearchServerConfigFile : public SearchCloudFixture {
protected:
    void SetUp() override {
        SearchCloudFixture::SetUp();
        std::filesystem::create_directory(tempDir().file("server-temp"));
    }

    // node7 played by `peer`, the server's temporary directory in the test's folder.
    void reach(ClientPeer& peer) const {
        peer.publish("node7", tempDir().file("platform.ini"));
        KZPlatformInfo().setString("Base", "sTempDirectory", tempDir().file("server-temp"));
    }

    // Keeps the order of arrival, so comparing the whole list checks the sequence and also that
    // nothing else was sent.
    static std::vector<uint32_t> typesOf(const ClientPeer& peer) {
        std::vector<uint32_t> types;
        for (const PeerMessage& message : peer.received()) types.push_back(message.messageType);
        return types;
    }

    static std::string payloadOf(const ClientPeer& peer, uint32_t type) {
        for (const PeerMessage& message : peer.received())
            if (message.messageType == type) return message.payload;
        // A visible marker keeps a message that was not sent apart from one sent with an empty
        // payload.
        return "<not sent>";
    }

    WholeApp whole;

    // Refers into `whole`, so it has to be declared after it: members are constructed in the order
    // of their declaration.
    ReportsSearchHandlers& app = ReportsSearchHandlers::of(whole.app());
};

TEST_F(SearchServerConfigFile, AFetchAsksTheClientInTheRequestLayoutAndLandsTheFileInTheFolder) {
    ClientPeer peer;
    peer.on(kAttach, {ClientPeer::single(kAttached, ClientPeer::be32(0))});
    // The reply begins with a four-byte status, where 0 means served, and the file's bytes follow
    // it. The status must not end up in the stored file.
    peer.on(kFetch, {ClientPeer::single(kFetched, ClientPeer::be32(0) + "<config a='1'/>")});
    reach(peer);
    SolrWorkingFolder folder;
    ASSERT_FALSE(folder.path().empty());
    ASSERT_TRUE(app.getSolrConfigFile(7, "solrconfig.xml", folder.path()));
    EXPECT_EQ(readFile(folder.path() + "/solrconfig.xml"), "<config a='1'/>");
    // The ask for the file stands between the attach and the fetch and has no scripted reply, so
    // the fetch does not depend on one.
    EXPECT_EQ(typesOf(peer), (std::vector<uint32_t>{kAttach, kAskForFile, kFetch}));
    const std::string attach = payloadOf(peer, kAttach);
    // The length is given because the text holds null bytes, at which a plain literal would end:
    // two strings of 18 characters with their terminators make 38.
    EXPECT_NE(attach.find(std::string("sLNKZINSTALLCLIENT\0sLPKZINSTALLCLIENT\0", 38)), std::string::npos);

    const std::string asked = payloadOf(peer, kAskForFile);
    ASSERT_EQ(asked.size(), 3120u);
    // The request has a fixed size of 3120 bytes. The name starts at 0 and three 32-bit flags fill
    // bytes 2056 to 2067 in the machine's own byte order; everything else has to be zero, so
    // leftover bytes in the buffer would fail the comparison.
    std::string expected(3120, '\0');
    std::memcpy(expected.data(), "solrconfig.xml", 14);
    const int32_t flags[] = {1, 0, 1};
    std::memcpy(expected.data() + 2056, flags, sizeof flags);
    EXPECT_EQ(asked, expected);
}

TEST_F(SearchServerConfigFile, AFetchOrPushThatTheClientDoesNotServeFails) {
    struct Case {
        const char* name;
        unsigned long clientId;
        std::vector<PeerReply> attach, fetch, push;
    };
    const PeerReply attached = ClientPeer::single(kAttached, ClientPeer::be32(0));
    // Each case fails at one stage for both directions. An empty reply list marks a stage that is
    // not expected to be reached, as when the library is refused or the client has no known host.
    const Case cases[] = {
        {"the library refused", 7, {ClientPeer::single(kAttached, ClientPeer::be32(5) + "no library")}, {}, {}},
        {"the file refused",
         7,
         {attached},
         {ClientPeer::single(kFetched, ClientPeer::be32(2))},
         {ClientPeer::single(kPushed, ClientPeer::be32(3))}},
        {"the session closed", 7, {attached}, {ClientPeer::hangUp()}, {ClientPeer::hangUp()}},
        {"a client the directory does not name", 8, {attached}, {}, {}},
        {"no such client", 99, {attached}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientPeer peer;
        peer.on(kAttach, c.attach);
        peer.on(kFetch, c.fetch);
        peer.on(kPush, c.push);
        reach(peer);
        SolrWorkingFolder folder;
        // The file to push exists, so the push can fail only because of the client, not for want
        // of a local file.
        std::ofstream(folder.path() + "/solrconfig.xml") << "local";
        EXPECT_FALSE(app.getSolrConfigFile(c.clientId, "solrconfig.xml", folder.path()));
        EXPECT_FALSE(app.updateSolrConfigFileOnClient(c.clientId, "solrconfig.xml", folder.path()));
    }
}

TEST_F(SearchServerConfigFile, APushHandsTheFolderFileToTheClientTheServerOwnClientIncluded) {
    for (unsigned long clientId : {7ul, 2ul}) {
        SCOPED_TRACE(clientId);
        // Client 2 is given the host that the peer plays, so its push has to travel over the
        // network too, although its fetch is a local copy. OR IGNORE keeps the second round from
        // failing on a row that is already there.
        sql("INSERT OR IGNORE INTO APP_Client (id, name, net_hostname) VALUES (2, 'server', 'node7')");
        ClientPeer peer;
        peer.on(kAttach, {ClientPeer::single(kAttached, ClientPeer::be32(0))});
        peer.on(kPush, {ClientPeer::single(kPushed, ClientPeer::be32(0))});
        reach(peer);
        SolrWorkingFolder folder;
        std::string content = "<config b='2'/>";
        ASSERT_EQ(app.SolrConfigFileContent(content, "w", "solrRegistryConfig.xml", folder.path()), 1);
        ASSERT_TRUE(app.updateSolrConfigFileOnClient(clientId, "solrRegistryConfig.xml", folder.path()));
        EXPECT_EQ(typesOf(peer), (std::vector<uint32_t>{kAttach, kPush}));
        // The payload is the file name, a null byte and the content with no status in front: 22 +
        // 1 + 15 = 38 bytes.
        EXPECT_EQ(payloadOf(peer, kPush), std::string("solrRegistryConfig.xml\0<config b='2'/>", 38));
    }
}

TEST_F(SearchServerConfigFile, TheServerOwnClientCopiesItsInstalledFile) {
    const std::string machine = KZPlatformInfo().getPhysicalMachine();
    const std::string install = tempDir().file("install"), multilingual = tempDir().file("multilingual");
    // Each file's content starts with its own directory, so the copied text shows which of the two
    // installations it came from.
    for (const std::string& dir : {install, multilingual}) {
        std::filesystem::create_directories(dir + "/solr/conf");
        std::ofstream(dir + "/solr/conf/solrconfig.xml") << dir << " plain";
        std::ofstream(dir + "/solr/conf/solrconfig_43.xml") << dir << " 43";
    }
    struct Case {
        const char* name;
        std::string searchServer, multiLingual, fileName;
        bool fetched;
        std::string content;
    };
    // The file name picks the installation: solrconfig_43.xml comes from the multilingual
    // directory, solrconfig.xml from the search server's. In the long case, 1010 characters plus
    // the 25 of "/solr/conf/solrconfig.xml" make a path of 1035. Both lengths have to end in a
    // plain failure, without a shortened name being used.
    const Case cases[] = {
        {"the search server's file", install, multilingual, "solrconfig.xml", true, install + " plain"},
        {"the multilingual engine's file", install, multilingual, "solrconfig_43.xml", true, multilingual + " 43"},
        {"no install directory", "", multilingual, "solrconfig.xml", false, ""},
        {"an install directory too long for the path", std::string(1010, 'd'), "", "solrconfig.xml", false, ""},
        {"a name too long for the request", install, "", std::string(1024, 'n'), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientPeer unused;
        reach(unused);
        KZPlatformInfo settings;
        if (!c.searchServer.empty())
            settings.setString(("Machines\\" + machine + "\\SearchServer").c_str(), "sInstallDir", c.searchServer);
        if (!c.multiLingual.empty())
            settings.setString(("Machines\\" + machine + "\\MultiLingualSearchEngine").c_str(), "sInstallDir",
                               c.multiLingual);
        SolrWorkingFolder folder;
        EXPECT_EQ(app.getSolrConfigFile(2, c.fileName, folder.path()), c.fetched);
        std::string content;
        // A file that was not copied reads as empty with result 1, so the failing cases also check
        // that nothing was left in the folder.
        EXPECT_EQ(app.SolrConfigFileContent(
                      content, "r", "solrconfig_43.xml" == c.fileName ? c.fileName : "solrconfig.xml", folder.path()),
                  1);
        EXPECT_EQ(content, c.content);
        EXPECT_TRUE(unused.received().empty());
    }
}

TEST_F(SearchServerConfigFile, AFocusThatCannotBeSetEndsTheLocalCopyWithoutTheFinalLine) {
    ClientPeer unused;
    reach(unused);
    SolrWorkingFolder folder;
    const std::string focus = KZPI_Focus::getFocus();
    EvLogCapture log;
    KZPI_Focus::setFocus("");
    const bool fetched = app.getSolrConfigFile(2, "solrconfig.xml", folder.path());
    // The focus is process-wide, so it is put back before the checks and before anything else
    // needs it.
    KZPI_Focus::setFocus(focus.c_str());
    EXPECT_FALSE(fetched);
    // The two log texts differ in their first letter and in the file name: the opening line was
    // written, the closing one was not.
    EXPECT_TRUE(log.contains("Get Solr Configuration XML [solrconfig.xml] from client: 2"));
    EXPECT_FALSE(log.contains("get Solr Configuration XML from client: "));
}

TEST_F(SearchServerConfigFile, AClientWithoutHostIsLoggedByItsIdInEachOperationsForm) {
    ClientPeer unused;
    reach(unused);
    SolrWorkingFolder folder;
    EvLogCapture log;
    EXPECT_FALSE(app.getSolrConfigFile(ULONG_MAX, "solrconfig.xml", folder.path()));
    EXPECT_FALSE(app.updateSolrConfigFileOnClient(ULONG_MAX, "solrconfig.xml", folder.path()));
    // The same id appears in two forms, unsigned after a fetch and signed after a push: with 64
    // bits, ULONG_MAX is 18446744073709551615 or -1.
    EXPECT_TRUE(log.contains("Failed to get Network mangled Hostname for client: 18446744073709551615"));
    EXPECT_TRUE(log.contains("Failed to get Network mangled Hostname for clientId [-1]"));
    EXPECT_TRUE(unused.received().empty());
}

TEST_F(SearchServerConfigFile, OnlyModeWWritesAndAMissingFileReadsAsEmpty) {
    ClientPeer unused;
    reach(unused);
    SolrWorkingFolder folder;
    std::string content = "kept";
    EXPECT_EQ(app.SolrConfigFileContent(content, "r", "solrconfig.xml", folder.path()), 1);
    // The old content must not survive the read of a missing file, or a caller would take it for
    // the file's text.
    EXPECT_EQ(content, "");
    content = "";
    EXPECT_EQ(app.SolrConfigFileContent(content, "w", "solrconfig.xml", folder.path()), 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/solrconfig.xml"));
    EXPECT_EQ(std::filesystem::file_size(folder.path() + "/solrconfig.xml"), 0u);
    content = "not written";
    // The capital letter is not the write mode, so the call reads the empty file from the step
    // before and replaces "not written" with nothing.
    EXPECT_EQ(app.SolrConfigFileContent(content, "W", "solrconfig.xml", folder.path()), 1);
    EXPECT_EQ(content, "");
    content = "x";
    // Writing does not create the missing folder; it reports 0.
    EXPECT_EQ(app.SolrConfigFileContent(content, "w", "solrconfig.xml", folder.path() + "/gone"), 0);
    // Without a working folder nothing is read, written or fetched.
    EXPECT_EQ(app.SolrConfigFileContent(content, "w", "solrconfig.xml", ""), 0);
    EXPECT_EQ(app.SolrConfigFileContent(content, "r", "solrconfig.xml", ""), 0);
    // Client 2 stands for the local copy and client 7 for the network push, so both ways are
    // stopped by the empty folder.
    EXPECT_FALSE(app.getSolrConfigFile(2, "solrconfig.xml", ""));
    EXPECT_FALSE(app.updateSolrConfigFileOnClient(7, "solrconfig.xml", ""));
    EXPECT_TRUE(unused.received().empty());
}

TEST_F(SearchServerConfigFile, EachRequestHasAFolderOfItsOwnRemovedAtTheEnd) {
    ClientPeer unused;
    reach(unused);
    std::string first;
    {
        SolrWorkingFolder one, two;
        ASSERT_FALSE(one.path().empty());
        EXPECT_NE(one.path(), two.path());
        EXPECT_EQ(std::filesystem::path(one.path()).parent_path(), tempDir().path() / "server-temp");
        std::string content = "one";
        ASSERT_EQ(app.SolrConfigFileContent(content, "w", "solrconfig.xml", one.path()), 1);
        ASSERT_EQ(app.SolrConfigFileContent(content, "r", "solrconfig.xml", two.path()), 1);
        EXPECT_EQ(content, "");
        // The path is copied because `one` and its folder are gone after the closing brace.
        first = one.path();
    }
    EXPECT_FALSE(std::filesystem::exists(first));
}

}  // namespace search_server_config_file_test
