// The client property page, with the job-results user sealed for the
// console's connection.

#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"

#include "catalogue/items/Browse.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/settings/KZGlobalParam.h"

#include <map>

namespace client_page_test {

using Ids = std::vector<uint32_t>;

// Client 5 (alpha) carries most of the seeded properties and client 6 (beta) names it as its
// physical client, so the page of either has something to say about the other. page() sends the
// fixture's socket along, and the same socket opens the sealed user again.
class ClientPage : public BrowseFixture {
protected:
    // The base SetUp runs first, since the rows below go into the database it prepares. The time
    // zone takes two rows: the client stores the id 7, and SchedTimeZone holds the text that the
    // page sends for it.
    void SetUp() override {
        BrowseFixture::SetUp();
        clientProperty(5, "Job Results Dir Username", "DOMAIN\\jobs");
        clientProperty(5, "timezone id", "7");
        sql("INSERT INTO SchedTimeZone (TimeZoneID, TimeZoneName) VALUES (7, '(UTC-05:00):-300:Eastern')");
        clientProperty(5, "Patch Location flag", "2");
        clientProperty(6, "Physical Client Id", "5");
        clientProperty(5, "Proxy For Exchange", "6");
        sql("INSERT INTO UMUsers (id, login, enabled) VALUES (20, 'a', 1), (21, 'b', 1), (22, 'c', 0)");
        sql("INSERT INTO UMUserandGroupEntityAssociation (userId, entityType, objectId) VALUES "
            "(20, 2009, 5), (21, 2009, 5), (22, 2009, 5), (20, 2009, 6)");
    }

    // Asks for the page as the given user and puts the fixture's socket on the message, which the
    // page needs to seal the job-results user.
    Reply page(uint32_t client, uint32_t user = kAdmin) {
        return request("onMsgGetClientProperties", {0, client}, user, kOpenSession, kEntriesOnly,
                       [this](MessageInfo& info) { info.secureSocket = &m_secure; });
    }

    // Has to be the very socket given to the request: a second CBaseSecureSocket cannot open what
    // this one sealed.
    CBaseSecureSocket m_secure;
};

TEST_F(ClientPage, SendsTheItemsOfTheClient) {
    Reply reply = page(5);
    EXPECT_EQ(lastResult, 0);
    // The ids are compared in order, so an item that moves, doubles or drops out fails here.
    EXPECT_EQ(ids(reply),
              (Ids{2010,  9088,  9084,  9085,  9083,  8504, 8505,  2370,  9031,  7164, 7168,  7172,  7173,
                   15944, 11790, 7659,  2607,  9193,  9194, 15940, 15922, 15907, 9349, 15400, 8059,  15915,
                   9235,  9249,  16008, 16009, 15908, 7975, 7976,  7978,  15272, 9002, 10237, 16030, 9522}));
    // record() splits an item into its leading four-byte number and the text after it: the bytes
    // 05 00 00 00 followed by alpha.lan give the pair 5 and alpha.lan.
    EXPECT_EQ(record(reply.item(2010)), std::make_pair(5u, std::string("alpha.lan")));
    EXPECT_EQ(record(reply.item(9083)).second, "(UTC-05:00):-300:Eastern");
    EXPECT_EQ(record(reply.item(8504)).second, "Cache Low Water Mark");
    EXPECT_EQ(reply.item(7168).u32(), 0u);  // a flag of 2 is not 1
    EXPECT_EQ(reply.item(2607).u32(), 500u);
    EXPECT_EQ(reply.item(15944).data.size(), 8u);
    // Three four-byte numbers: the retry flag, frequency and count, which are 1, 30 and 40 when
    // nothing is stored.
    EXPECT_EQ(reply.item(15915).data.size(), 12u);
    // This link is stored on client 6, whose physical client id is 5, and is found from there. The
    // next item comes from the Exchange proxy stored on client 5 itself.
    EXPECT_EQ(record(reply.item(9235)), std::make_pair(6u, std::string("beta")));
    EXPECT_EQ(record(reply.item(9249)), std::make_pair(6u, std::string("beta")));
    // User 22 is tied to the client too but is disabled, so c is not named. A comma follows each
    // name, the last one as well.
    EXPECT_EQ(reply.item(16030).data, "a,b,");
    EXPECT_EQ(reply.item(15272).data.size(), 4u);
    const std::string& xml = reply.item(9002).data;
    EXPECT_NE(xml.find("EVGui_GenericXMLClientProperty"), std::string::npos) << xml;
    EXPECT_NE(xml.find("rmsProperties"), std::string::npos) << xml;  // operating system 1

    const std::string& sealed = reply.item(15940).data;
    EXPECT_EQ(sealed.find("jobs"), std::string::npos);
    std::vector<unsigned char> opened;
    ASSERT_TRUE(m_secure.DecryptData(sealed.data(), static_cast<unsigned>(sealed.size()), opened));
    EXPECT_EQ(std::string(opened.begin(), opened.end()), "DOMAIN\\jobs");
}

// The stored link read from its other end: client 6 holds the physical client id 5, so its page
// names alpha where the page of 5 names beta.
TEST_F(ClientPage, VirtualClientNamesItsPhysicalNode) {
    clientProperty(6, "Virtual Client", "1");
    Reply reply = page(6);
    EXPECT_EQ(record(reply.item(9235)), std::make_pair(5u, std::string("alpha")));
    EXPECT_EQ(reply.item(16030).data, "a,");
    const std::string& xml = reply.item(9002).data;
    EXPECT_EQ(xml.find("rmsProperties"), std::string::npos) << xml;  // not operating system 1
}

// Turns the link of SetUp round, so that 5 names 6 as its physical and active node while 6 names
// none. The page then sends the node as 9236 and leaves 9235 out.
TEST_F(ClientPage, PhysicalNodeWithoutAssociation) {
    clientProperty(5, "Physical Client Id", "6");
    clientProperty(5, "Active Physical Node", "6");
    clientProperty(6, "Physical Client Id", "0");
    Reply reply = page(5);
    Ids sent = ids(reply);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 9235u), 0);
    EXPECT_EQ(record(reply.item(9236)), std::make_pair(6u, std::string("beta")));
}

// A client the user may not see and one that does not exist are answered alike: no items, and the
// same log line with the id asked for. A failure to seal is milder and costs a single item.
TEST_F(ClientPage, HiddenMissingAndUnsealedClients) {
    EvLogCapture capture;
    Reply hidden = page(6, kAlice);
    EXPECT_TRUE(hidden.items().empty());
    EXPECT_EQ(lastResult, 0);
    EXPECT_TRUE(capture.contains("no row found for client [6]"));

    Reply missing = page(77);
    EXPECT_TRUE(missing.items().empty());
    EXPECT_TRUE(capture.contains("no row found for client [77]"));

    // Drops the lines of the two requests above, so that the check at the end reads the log of the
    // unsealed request alone.
    capture.clear();
    // No socket is set on this request, so the encryption fails. Only the item of the job-results
    // user is lost: 15922, which follows it on the page, is still sent.
    Reply unsealed = request("onMsgGetClientProperties", {0, 5});
    Ids sent = ids(unsealed);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 15940u), 0);
    EXPECT_NE(std::count(sent.begin(), sent.end(), 15922u), 0);
    EXPECT_TRUE(capture.contains("Failed to EncryptData for username"));
    // The failure has to be logged without the name that could not be sealed, or the log would
    // give away what the item holds back.
    for (const EvLogLine& line : capture.lines()) EXPECT_EQ(line.text.find("jobs"), std::string::npos);
}

// The throttling block counts every agent of the Oracle family, agent type 2 too.
TEST_F(ClientPage, ThrottlingForEveryOracleAgent) {
    // The global switch has to be on. Client 5 has its Oracle agent from the start, yet its page
    // says throttleEnabled="0" in the tests that leave the switch unset.
    ASSERT_EQ(KZGlobalParam().set("ThrottleJobs", "1"), 0);
    seedAgent(6, 2);
    const std::string xml = page(6).item(9002).data;
    EXPECT_NE(xml.find("throttleEnabled=\"1\""), std::string::npos) << xml;
    const std::string rac = page(5).item(9002).data;  // alpha runs Oracle RAC (80)
    EXPECT_NE(rac.find("throttleEnabled=\"1\""), std::string::npos) << rac;
}

// A throttling value that cannot be read is logged under its getter and
// sent as 0; one that is not stored is 0 without a line.
TEST_F(ClientPage, ThrottlingValuesThatCannotBeRead) {
    ASSERT_EQ(KZGlobalParam().set("ThrottleJobs", "1"), 0);
    seedAgent(6, 2);
    // Two values that can be read and two that cannot: "lots" is no number and "maybe" no flag.
    // Each unreadable one has to become 0 without disturbing its neighbours.
    clientProperty(6, "Limit Running Jobs", "1");
    clientProperty(6, "Throttle Data Threshold", "lots");
    clientProperty(6, "Throttle Log Threshold", "7");
    clientProperty(6, "Exclude Immediate Jobs For Throttle", "maybe");
    EvLogCapture capture;
    const std::string xml = page(6).item(9002).data;
    for (const char* sent :
         {"limitRunningJobs=\"1\"", "dataThreshold=\"0\"", "logThreshold=\"7\"", "excludeImmediateJobs=\"0\""})
        EXPECT_NE(xml.find(sent), std::string::npos) << sent << " in " << xml;
    const struct {
        const char* getter;
        bool logged;
    } reads[] = {{"isLimitRunningJobs", false},
                 {"getThrottleDataThreshold", true},
                 {"getThrottleLogThreshold", false},
                 {"isExcludeImmediateJobsForThrottle", true}};
    // Compares for equality, so a getter that could read its value must also have left no error
    // line.
    for (const auto& read : reads)
        EXPECT_EQ(capture.contains(std::string("Error : ") + read.getter + " failed with error code ["), read.logged)
            << read.getter;
}

// The search addresses come with the search portal (package 255), numbered
// 0 to 2; the SharePoint RBS store client is named, or sent with an empty
// name when no such client exists.
TEST_F(ClientPage, SearchAddressesAndTheRbsStoreClient) {
    // Gathers every item of one id, since 7940 is sent several times on a page and a lookup of a
    // single item could not show the count.
    const auto records = [](const Reply& reply, uint32_t id) {
        std::vector<std::pair<uint32_t, std::string>> found;
        for (const ReplyItem& item : reply.items())
            if (item.id == id) found.push_back(record(item));
        return found;
    };
    EXPECT_TRUE(records(page(5), 7940).empty());
    EXPECT_TRUE(records(page(5), 16094).empty());

    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (5, 255, 1)");
    clientProperty(5, "SharePoint RBS Client Id", "6");
    Reply reply = page(5);
    const auto addresses = records(reply, 7940);
    ASSERT_EQ(addresses.size(), 3u);
    // Checks the numbering only; the text of the addresses is not compared.
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(addresses[i].first, i);
    EXPECT_EQ(records(reply, 16094), (std::vector<std::pair<uint32_t, std::string>>{{6u, "beta"}}));

    sql("UPDATE APP_ClientProp SET attrVal = '77' WHERE attrName = 'SharePoint RBS Client Id'");
    EXPECT_EQ(records(page(5), 16094), (std::vector<std::pair<uint32_t, std::string>>{{77u, ""}}));

    EvLogCapture capture;
    // A value that is no number is a different case from an unknown id. With 77 the item goes out
    // with an empty name; with 'seven' there is no id to send, so the item is left out and the
    // failure logged.
    sql("UPDATE APP_ClientProp SET attrVal = 'seven' WHERE attrName = 'SharePoint RBS Client Id'");
    EXPECT_TRUE(records(page(5), 16094).empty());
    EXPECT_TRUE(capture.contains("returned from getSharepointRBSClientId"));
}

// The clients a client names by id travel with their names; an id without a client with an empty one.
TEST_F(ClientPage, ClientsNamedByIdCarryTheirNames) {
    struct Case {
        const char* property;
        const char* value;
        ItemId item;
        std::pair<uint32_t, std::string> record;
    } cases[] = {
        {"Proxy Content Indexing", "6", Item::ContentProxy, {6, "beta"}},
        {"Proxy Filesystem Client Id", "6", Item::ProxyFsClient, {6, "beta"}},
        {"Web Server for Search", "6", Item::WebServerForSearch, {6, "beta"}},
        {"Global Zone Host", "6", Item::GlobalZoneHost, {6, "beta"}},
        {"Proxy Content Indexing", "77", Item::ContentProxy, {77, ""}},
    };
    for (const Case& c : cases) {
        // Removes what an earlier case stored, as the first and the last case use the same
        // property. The column componentNameId holds the client's id here.
        sql("DELETE FROM APP_ClientProp WHERE componentNameId = 5 AND attrName = ?1", {c.property});
        clientProperty(5, c.property, c.value);
        EXPECT_EQ(record(page(5).item(itemId(c.item))), c.record) << c.property << " " << c.value;
    }
}

// The update agent of the client's software cache, then the agents offered:
// not deleted, of a release not below the client's (16 here), never one of
// release 13 to a client of release 12.
TEST_F(ClientPage, UpdateAgentsOfferedByRelease) {
    // The agents get the ids 1 to 5 and their clients 30 to 34, so a mix-up of the two would show
    // in the records. Release 17 would suit client 5, but its agent is marked deleted.
    seedClient(30, "ua-twelve").release(12);
    seedClient(31, "ua-thirteen").release(13);
    seedClient(32, "ua-sixteen").release(16);
    seedClient(33, "ua-gone").release(17);
    seedClient(34, "ua-fifteen").release(15);
    sql("INSERT INTO PatchUpdateAgentInfo (id, clientId, isDeleted) VALUES (1, 30, 0), (2, 31, 0), (3, 32, 0), "
        "(4, 33, 1), (5, 34, 0)");
    const auto agents = [this](uint32_t client) {
        Reply reply = page(client);
        std::vector<std::pair<uint32_t, std::string>> offered;
        for (const ReplyItem& item : reply.items())
            if (item.id == 8060) offered.push_back(record(item));
        return std::make_pair(record(reply.item(8059)), offered);
    };
    using Offered = std::vector<std::pair<uint32_t, std::string>>;
    // Nothing is stored for the software cache yet, so its record is 0 with no name. Of the five
    // agents only 3 passes: 1, 2 and 5 are of releases below 16, and 4 is deleted.
    EXPECT_EQ(agents(5), std::make_pair(std::make_pair(0u, std::string()), Offered{{3, "ua-sixteen"}}));

    clientProperty(5, "UPDATE CACHE AGENT ID", "3");
    EXPECT_EQ(agents(5).first, std::make_pair(3u, std::string("ua-sixteen")));

    // Lowering client 5 to release 12 lets 12, 15 and 16 through. Release 13 is not below 12
    // either, but it is the exception, so agent 2 stays out. The offers come in the order of the
    // agent ids, not of the releases.
    sql("UPDATE APP_Client SET releaseId = 12 WHERE id = 5");
    EXPECT_EQ(agents(5).second, (Offered{{1, "ua-twelve"}, {3, "ua-sixteen"}, {5, "ua-fifteen"}}));

    EvLogCapture capture;
    clientProperty(5, "UPDATE CACHE AGENT ID", "9");  // an agent without its row
    // An agent id without a row is sent as if none were stored, not as 9 with an empty name.
    EXPECT_EQ(agents(5).first, std::make_pair(0u, std::string()));
    EXPECT_TRUE(capture.contains("Unable to retrieve UA ID for clientId=5"));
}

// The read of the offered agents' clients failing: the failure is logged and
// no agent is offered (none can be shown to run a suitable release); the
// rest of the page as it is.
TEST_F(ClientPage, TheOfferedAgentsClientsThatCannotBeRead) {
    seedClient(32, "ua-sixteen").release(16);
    sql("INSERT INTO PatchUpdateAgentInfo (id, clientId, isDeleted) VALUES (3, 32, 0)");
    // Opens the sealed user before the texts are compared, so that two runs differ by what the
    // denied read changed and not by the sealed bytes.
    const AnswerText answer = [this] {
        const Reply reply = page(5);
        return legacyAnswerText(lastResult, withSealedOpened(reply, m_secure));
    };
    WorldCopies world;
    // Run 0 denies nothing: it gives the outcome to compare with and the number of reads to try.
    const DeniedRun whole = world.run(0, answer, outcomeText);
    std::string changed;
    // Denies one read after another until the wanted message turns up, so the test does not depend
    // on which read it is. If no read brings it, changed stays empty and the comparison below
    // fails.
    for (int nth = 1; nth <= whole.reads && changed.empty(); ++nth) {
        const DeniedRun denied = world.run(nth, answer, outcomeText);
        if (denied.outcome.find("Could not read the clients of the update agents") != std::string::npos)
            changed = linesChanged(whole.outcome, denied.outcome);
    }
    EXPECT_EQ(changed, R"(-   8060 OfferedUpdateAgent: \x03\x00\x00\x00ua-sixteen
+ log:
+ error lookupClientProperties: Could not read the clients of the update agents. access to APP_Client.id is prohibited
)");
}

// With the content-indexing web service installed (package 252) the page
// names its host and search address; an object-server client names the host
// of its first member server, or logs why it cannot.
TEST_F(ClientPage, WebServiceAndObjectServerHosts) {
    // Requests a new page at each call, so it shows the rows as they stand at that moment.
    const auto texts = [this](uint32_t id) {
        std::vector<std::string> found;
        for (const ReplyItem& item : page(5).items())
            if (item.id == id) found.push_back(item.data);
        return found;
    };
    EXPECT_TRUE(texts(16024).empty());
    EXPECT_TRUE(texts(16052).empty());

    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (5, 252, 1)");
    clientProperty(5, "Qr8 Web Service Client Id", "6");
    clientProperty(5, "Qr8 Web Service Web Site Port", "81");
    clientProperty(5, "Qr8 Web Service Search Alias", "search");
    EXPECT_EQ(texts(16024), (std::vector<std::string>{"beta.lan"}));
    // Put together from three settings: the host of client 6, the port 81 and the alias "search".
    EXPECT_EQ(texts(16025), (std::vector<std::string>{"http://beta.lan:81/search"}));

    clientProperty(5, "Object Server Client", "1");
    EvLogCapture capture;
    EXPECT_TRUE(texts(16052).empty());
    EXPECT_TRUE(capture.contains("getObjServerMemberServers failed for client id [5]"));
    // The members are stored as client ids, one to a line. The first one counts: 6 gives beta.lan,
    // and nothing is sent for 5.
    clientProperty(5, "Object Server Member Servers", "6\n5");
    EXPECT_EQ(texts(16052), (std::vector<std::string>{"beta.lan"}));
}

// Every setting the page sends stored with a value other than its preset:
// each item carries its own.
TEST_F(ClientPage, EveryStoredSettingIsSent) {
    // The rows are recorded before the page is requested, so that the outcome can tell whether the
    // request changed any.
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = page(5);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    const std::string plain = outcome();
    // A value equal to the preset would leave no trace in the comparison. So the retry flag,
    // preset to 1, is stored as 0, and the patch location flag, sent as 0 for the 2 of SetUp, is
    // stored as 1.
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{
             {"DataPipeInterface", "eth1"},
             {"DiskFullPercent", "35"},
             {"AgingDays", "12"},
             {"JobResultsThresholdMB", "900"},
             {"Patch Local Location", "/patches"},
             {"Patch Location flag", "1"},
             {"Alt Cache Partition", "/alt"},
             {"Centera Resource File", "/centera.pea"},
             {"Content Indexing Enabled", "1"},
             {"FLR Log Filepath", "/flr"},
             {"NW Err Retry Flag", "0"},
             {"NW Err Retry Frequency", "5"},
             {"NW Err Retry Count", "3"},
             {"Snap Backups Enabled", "1"},
             {"Collect Delegate Information", "1"},
             {"Do not Single Instance Email Messages", "1"},
             {"Exchange Mining Tool Path", "/mining"},
             {"SharePoint Web Service URL", "http://sp"},
             {"SharePoint Web Service User Name", "spuser"},
             {"SharePoint Online Content Indexing Enabled", "1"},
             {"SQL Special Subclient Type", "4"},
             {"Decrypt RMS Document For CI", "1"},
             {"RMS Document Decrypt User Name", "rmsuser"},
             {"RMS SMTP Address", "rms@lan"},
             {"DeDup Enabled", "1"},
             {"Buffer Cache Size", "64"},
             {"Client Side Signature Cache", "1"},
             {"Max Cache DB Size", "2048"},
             {"Intelligent Block Alignment", "1"},
             {"Client Archived", "1"},
         })
        clientProperty(5, name, value);
    // In this text a run of removed lines shows its first line and counts the rest, while added
    // lines stand in full. An item of exactly four bytes is also shown as a little-endian number,
    // even when it is text: /alt is 2F 61 6C 74, hence 1953259823. The low water mark of 35 shows
    // as #, the character with that code.
    EXPECT_EQ(linesChanged(plain, outcome()), R"(-   8504 CacheLowWaterMark: \x14\x00\x00\x00Cache Low Water Mark
- (5 more)
+   8504 CacheLowWaterMark: #\x00\x00\x00Cache Low Water Mark
+   8505 CacheAgingThreshold: \x0C\x00\x00\x00Cache Aging Threshold
+   2370 NetworkInterface: \x00\x00\x00\x00eth1
+   9031 CenteraResourceFile: \x00\x00\x00\x00/centera.pea
+   7164 PatchLocation: /patches
+   7168 PatchLocationFlag: \x01\x00\x00\x00 (1)
-   11790 AltCachePartition: 
+   11790 AltCachePartition: /alt (1953259823)
-   2607 JobResultsThreshold: \xF4\x01\x00\x00 (500)
+   2607 JobResultsThreshold: \x84\x03\x00\x00 (900)
-   15922 ContentIndexingEnabled: \x00\x00\x00\x00 (0)
- (1 more)
+   15922 ContentIndexingEnabled: \x01\x00\x00\x00 (1)
+   15907 SnapBackupsEnabled: \x01\x00\x00\x00 (1)
-   15400 CdrLogLocation: 
+   15400 CdrLogLocation: /flr (1919706671)
-   15915 NetworkErrorRetry: \x01\x00\x00\x00\x1E\x00\x00\x00(\x00\x00\x00
+   15915 NetworkErrorRetry: \x00\x00\x00\x00\x05\x00\x00\x00\x03\x00\x00\x00
-   16008 CollectDelegateInfo: \x00\x00\x00\x00 (0)
- (7 more)
+   16008 CollectDelegateInfo: \x01\x00\x00\x00 (1)
+   16009 NoSingleInstance: \x01\x00\x00\x00 (1)
+   15908 ExchangeMiningToolPath: /mining
+   7975 SharePointWebServiceUrl: http://sp
+   7976 SharePointWebServiceUser: spuser
+   7978 SharePointOnlineContentIndexing: \x01\x00\x00\x00 (1)
+   15272 SqlSpecialSubclientType: \x04\x00\x00\x00 (4)
+   9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><EVGui_GenericXMLClientProperty><rmsProperties smtpAddress="rms@lan" decryptDocumentsForCI="1"><decryptUser userName="rmsuser" /></rmsProperties><deDupProperty enableDeDuplication="1" bufferCacheSize="64" clientSideSignatureCache="1" maxCacheDBSize="2048" intelligentBlockAlignment="1" /><throttleJobOption throttleEnabled="0" /></EVGui_GenericXMLClientProperty>
-   9522 ClientArchived: \x00\x00\x00\x00 (0)
+   9522 ClientArchived: \x01\x00\x00\x00 (1)
)");
}

// Settings of the client that cannot be used: each is logged and leaves its
// item out, the rest of the page as it is.
TEST_F(ClientPage, SettingsThatCannotBeUsedAreLogged) {
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = page(5);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    // One plain page serves both cases, because each case takes its properties away again after
    // its comparison.
    const std::string plain = outcome();
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> properties;
        const char* changed;
    } cases[] = {
        {"an object-server flag that is no flag", {{"Object Server Client", "maybe"}}, R"(+ log:
+ error lookupClientProperties: isObjectServerClient failed for client id [5]
)"},
        {"an object server whose first member has no client",
         {{"Object Server Client", "1"}, {"Object Server Member Servers", "77\n6"}},
         R"(+ log:
+ error lookupClientProperties: While retrieving memberserver getNetworkHostname failed for client id [5]
)"},
    };
    for (const auto& c : cases) {
        for (const auto& [name, value] : c.properties) clientProperty(5, name, value);
        // Both cases add a log line and nothing else, as the plain page of a client that is no
        // object server has no host item to lose. In the second case member 77 has no client, and
        // the page does not fall back on member 6.
        EXPECT_EQ(linesChanged(plain, outcome()), c.changed) << c.what;
        for (const auto& [name, value] : c.properties)
            sql("DELETE FROM APP_ClientProp WHERE componentNameId = 5 AND attrName = ?1", {name});
    }
}

// The page of a physical client and of a virtual one, whole, each read
// failing in turn: the page stops where a read it needs fails, sends an item
// whose read failed as not read, and never changes a row.
TEST_F(ClientPage, EachReadFailingInTurn) {
    // The keys of expected are positions in the order in which the page reads, so adding, dropping
    // or moving a read shifts the numbers behind it. Reads with the same effect share one text,
    // and an empty text means that page and log came out unchanged, as for reads 8 to 10 of client
    // 5. The page of client 5 takes 23 reads, that of client 6 takes 21.
    struct Case {
        const char* what;
        uint32_t client;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"a physical client", 5,
         byRead(
             {{{0}, R"(answer: legacy, result 0
items type 1007 request 0x29
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  9088 OqHostName: \x05\x00\x00\x00 (5)
  9084 ClockSkew: \x00\x00\x00\x00 (0)
  9085 InstallDir: \x05\x00\x00\x00 (5)
  9083 TimeZone: \x05\x00\x00\x00(UTC-05:00):-300:Eastern
  8504 CacheLowWaterMark: \x14\x00\x00\x00Cache Low Water Mark
  8505 CacheAgingThreshold: \x1E\x00\x00\x00Cache Aging Threshold
  2370 NetworkInterface: \x00\x00\x00\x00 (0)
  9031 CenteraResourceFile: \x00\x00\x00\x00 (0)
  7164 PatchLocation: 
  7168 PatchLocationFlag: \x00\x00\x00\x00 (0)
  7172 RestoreAccess: \x00\x00\x00\x00 (0)
  7173 DrToolAccess: \x00\x00\x00\x00 (0)
  15944 CipherSettings: \x02\x00\x00\x00\x80\x00\x00\x00
  11790 AltCachePartition: 
  7659 JobResultsDir: 
  2607 JobResultsThreshold: \xF4\x01\x00\x00 (500)
  9193 KzdPort: \x00\x00\x00\x00 (0)
  9194 EvmgrcPort: \x00\x00\x00\x00 (0)
  15940 JobResultsUser: sealed(DOMAIN\\jobs)
  15922 ContentIndexingEnabled: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9349 SnapBackupsBzInstalled: \x00\x00\x00\x00 (0)
  15400 CdrLogLocation: 
  8059 UpdateAgent: \x00\x00\x00\x00 (0)
  15915 NetworkErrorRetry: \x01\x00\x00\x00\x1E\x00\x00\x00(\x00\x00\x00
  9235 AssociatedClient: \x06\x00\x00\x00beta
  9249 ProxyForExchange: \x06\x00\x00\x00beta
  16008 CollectDelegateInfo: \x00\x00\x00\x00 (0)
  16009 NoSingleInstance: \x00\x00\x00\x00 (0)
  15908 ExchangeMiningToolPath: 
  7975 SharePointWebServiceUrl: 
  7976 SharePointWebServiceUser: 
  7978 SharePointOnlineContentIndexing: \x00\x00\x00\x00 (0)
  15272 SqlSpecialSubclientType: \x00\x00\x00\x00 (0)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><EVGui_GenericXMLClientProperty><rmsProperties smtpAddress="" decryptDocumentsForCI="0"><decryptUser userName="" /></rmsProperties><deDupProperty enableDeDuplication="0" bufferCacheSize="0" clientSideSignatureCache="0" maxCacheDBSize="0" intelligentBlockAlignment="0" /><throttleJobOption throttleEnabled="0" /></EVGui_GenericXMLClientProperty>
  10237 ArchiverEnabled: \x00\x00\x00\x00 (0)
  16030 Owners: a,b, (744631393)
  9522 ClientArchived: \x00\x00\x00\x00 (0)
end type 1007 request 0x29
rows: none
records: none
)"},
              {{1}, R"(- items type 1007 request 0x29
- (39 more)
)"},
              {{2}, R"(- items type 1007 request 0x29
- (40 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
              {{3, 4, 5, 6}, R"(- answer: legacy, result 0
- (40 more)
+ answer: legacy, result -1
)"},
              {{7}, R"(-   15940 JobResultsUser: sealed(DOMAIN\\jobs)
- (19 more)
)"},
              {{8, 9, 10, 12, 14, 15, 16, 17, 18, 20, 21, 22}, R"()"},
              {{11}, R"(-   9235 AssociatedClient: \x06\x00\x00\x00beta
)"},
              {{13}, R"(-   9249 ProxyForExchange: \x06\x00\x00\x00beta
+   9249 ProxyForExchange: \x06\x00\x00\x00 (6)
)"},
              {{19},
               R"(-   9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><EVGui_GenericXMLClientProperty><rmsProperties smtpAddress="" decryptDocumentsForCI="0"><decryptUser userName="" /></rmsProperties><deDupProperty enableDeDuplication="0" bufferCacheSize="0" clientSideSignatureCache="0" maxCacheDBSize="0" intelligentBlockAlignment="0" /><throttleJobOption throttleEnabled="0" /></EVGui_GenericXMLClientProperty>
+   9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><EVGui_GenericXMLClientProperty><deDupProperty enableDeDuplication="0" bufferCacheSize="0" clientSideSignatureCache="0" maxCacheDBSize="0" intelligentBlockAlignment="0" /><throttleJobOption throttleEnabled="0" /></EVGui_GenericXMLClientProperty>
)"},
              {{23}, R"(-   16030 Owners: a,b, (744631393)
+   16030 Owners: 
)"}})},
        {"a virtual client", 6,
         byRead({{{0}, R"(answer: legacy, result 0
items type 1007 request 0x29
  2010 ClientHostName: \x06\x00\x00\x00beta.lan
  9088 OqHostName: \x06\x00\x00\x00 (6)
  9084 ClockSkew: \x00\x00\x00\x00 (0)
  9085 InstallDir: \x06\x00\x00\x00 (6)
  9083 TimeZone: \x06\x00\x00\x00 (6)
  8504 CacheLowWaterMark: \x14\x00\x00\x00Cache Low Water Mark
  8505 CacheAgingThreshold: \x1E\x00\x00\x00Cache Aging Threshold
  2370 NetworkInterface: \x00\x00\x00\x00 (0)
  9031 CenteraResourceFile: \x00\x00\x00\x00 (0)
  7164 PatchLocation: 
  7168 PatchLocationFlag: \x00\x00\x00\x00 (0)
  7172 RestoreAccess: \x00\x00\x00\x00 (0)
  7173 DrToolAccess: \x00\x00\x00\x00 (0)
  15944 CipherSettings: \x02\x00\x00\x00\x80\x00\x00\x00
  11790 AltCachePartition: 
  7659 JobResultsDir: 
  2607 JobResultsThreshold: \xF4\x01\x00\x00 (500)
  9193 KzdPort: \x00\x00\x00\x00 (0)
  9194 EvmgrcPort: \x00\x00\x00\x00 (0)
  15940 JobResultsUser: sealed()
  15922 ContentIndexingEnabled: \x00\x00\x00\x00 (0)
  15907 SnapBackupsEnabled: \x00\x00\x00\x00 (0)
  9349 SnapBackupsBzInstalled: \x00\x00\x00\x00 (0)
  15400 CdrLogLocation: 
  8059 UpdateAgent: \x00\x00\x00\x00 (0)
  15915 NetworkErrorRetry: \x01\x00\x00\x00\x1E\x00\x00\x00(\x00\x00\x00
  16008 CollectDelegateInfo: \x00\x00\x00\x00 (0)
  16009 NoSingleInstance: \x00\x00\x00\x00 (0)
  15908 ExchangeMiningToolPath: 
  7975 SharePointWebServiceUrl: 
  7976 SharePointWebServiceUser: 
  7978 SharePointOnlineContentIndexing: \x00\x00\x00\x00 (0)
  15272 SqlSpecialSubclientType: \x00\x00\x00\x00 (0)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><EVGui_GenericXMLClientProperty><deDupProperty enableDeDuplication="0" bufferCacheSize="0" clientSideSignatureCache="0" maxCacheDBSize="0" intelligentBlockAlignment="0" /><throttleJobOption throttleEnabled="0" /></EVGui_GenericXMLClientProperty>
  10237 ArchiverEnabled: \x00\x00\x00\x00 (0)
  16030 Owners: a,
  9522 ClientArchived: \x00\x00\x00\x00 (0)
end type 1007 request 0x29
rows: none
records: none
)"},
                 {{1}, R"(- items type 1007 request 0x29
- (37 more)
)"},
                 {{2}, R"(- items type 1007 request 0x29
- (38 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"},
                 {{3, 4, 5}, R"(- answer: legacy, result 0
- (38 more)
+ answer: legacy, result -1
)"},
                 {{6}, R"(-   15940 JobResultsUser: sealed()
- (17 more)
)"},
                 {{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, R"()"},
                 {{21}, R"(-   16030 Owners: a,
+   16030 Owners: 
)"}})},
    };
    // For client 5, read 1 leaves a page without items but with result 0, read 2 answers with a
    // status, and reads 3 to 6 end in result -1. Read 7 cuts the page at 15940: that item and the
    // 19 behind it are gone, the ones before it stay. Later failures touch one item at a time:
    // read 11 loses 9235, read 13 keeps the id 6 of 9249 but not its name, read 19 drops the
    // rmsProperties block, and read 23 empties the owners.
    for (const Case& c : cases)
        EXPECT_EQ(readsDeniedInTurn([&] { return page(c.client); }, lastResult, m_secure), c.expected) << c.what;
}

}  // namespace client_page_test
