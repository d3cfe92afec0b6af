// The configuration of an index server's search server through onMsgFAST:
// a release-15 client's file fetched from a scripted client, stored, edited,
// pushed and audited; a release-16 client's extraction settings read from
// its additional settings and written back in key order.

#include "catalogue/messages/ReportsSearch.h"
#include "msg/EVGui.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"
#include "reports/search/ReportsSearchHandlers.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace search_server_configuration_test {

namespace Answer = EVGui::SolrConfigXMLRespFields;
namespace Edit = EVGui::SolrConfigEditedXMLReqFields;
namespace Settings = EVGui::SearchSettingsFields;

// Sends read and edit requests through onMsgFAST and checks the answer, the stored rows, the
// client's received messages and the audit, event and alert records. A first read takes its data
// from the client (release 15) or from APP_AdvanceSettings (release 16) and stores a current and a
// default row; later reads answer from the stored row. An edit needs that row: it is checked,
// pushed to the client and only then stored, with audits of what changed. Tests that edit
// therefore read first, and forgetRecords separates the records of that preparation from those
// under test.
constexpr uint32_t kAttach = CKzNetwork::kAttachLibraryType, kAttached = CKzNetwork::kAttachLibraryReplyType;
constexpr uint32_t kFetch = CKzNetwork::kFileTransferType, kFetched = CKzNetwork::kFileTransferReplyType;
constexpr uint32_t kPush = CKzNetwork::kFilePushType, kPushed = CKzNetwork::kFilePushReplyType;
// The time-out of 600 is the old value that the audit test expects to see replaced.
const std::string kFile = "<config><int name=\"stellentTimeOut\">600</int><bool name=\"x\">true</bool></config>";

class SearchServerConfiguration : public SearchCloudFixture {
protected:
    void SetUp() override {
        SearchCloudFixture::SetUp();
        addCloud("Index", {7, 8});
        // The release decides which of the two forms a client uses: 7 has a file, 8 and 9 have
        // settings. Client 9 stays outside the cloud and can still be read.
        sql("UPDATE APP_Client SET releaseId = 15 WHERE id = 7");
        sql("UPDATE APP_Client SET releaseId = 16 WHERE id IN (8, 9)");
        std::filesystem::create_directory(tempDir().file("server-temp"));
    }

    // The client `host` played by `peer`: it serves `file` and takes pushed ones with `pushStatus`.
    void reach(ClientPeer& peer, const std::string& host, const std::string& file = kFile,
               uint32_t pushStatus = 0) const {
        // The replies are registered before the peer is published under its host. A status of 0
        // means the step was accepted; a non-zero pushStatus lets attach and fetch succeed and
        // refuses only the pushed file.
        peer.on(kAttach, {ClientPeer::single(kAttached, ClientPeer::be32(0))});
        peer.on(kFetch, {ClientPeer::single(kFetched, ClientPeer::be32(0) + file)});
        peer.on(kPush, {ClientPeer::single(kPushed, ClientPeer::be32(pushStatus))});
        peer.publish(host, tempDir().file("platform.ini"));
        KZPlatformInfo().setString("Base", "sTempDirectory", tempDir().file("server-temp"));
    }

    static XmlAnswer read(long long clientId, bool defaults = false) {
        EVGui::SolrConfigXMLReq request;
        request.setint64(EVGui::SolrConfigXMLReqFields::clientId, clientId);
        // With the flag set the request asks for the default copy, otherwise for the current one.
        request.setint64(EVGui::SolrConfigXMLReqFields::defaultConfig, defaults ? 1 : 0);
        Envelope envelope;
        envelope.console(1);
        return callXml("onMsgFAST", request, envelope);
    }

    static XmlAnswer write(const EVGui::SolrConfigEditedXMLReq& request, uint32_t user = 1) {
        Envelope envelope;
        envelope.console(user);
        return callXml("onMsgFAST", request, envelope);
    }

    // Always addresses client 7, the release-15 client, whose configuration travels as the text of
    // one file.
    static EVGui::SolrConfigEditedXMLReq fileEdit(const std::string& text) {
        EVGui::SolrConfigEditedXMLReq request;
        request.setint64(Edit::clientId, 7);
        request.setstring(Edit::configFile, text);
        return request;
    }

    // A release-16 edit: preview, thumbnails, time-out, stream limit.
    static EVGui::SolrConfigEditedXMLReq settingsEdit(int preview, int thumbnails, int timeOut, int limit) {
        EVGui::SolrConfigEditedXMLReq request;
        request.setint64(Edit::clientId, 8);
        // The accessor works on the object inside the request, so the values set through it are
        // part of what is returned.
        auto* settings = request.getObjectAccessor<EVGui::SearchSettings>(true, Edit::searchSettings);
        settings->setint64(Settings::ifImgPreivewForPPT, preview);
        settings->setint64(Settings::ifGenerateThumbNailImage, thumbnails);
        settings->setint64(Settings::stellentTimeOut, timeOut);
        settings->setint64(Settings::singleStreamSizeLimit, limit);
        return request;
    }

    static std::vector<std::string> storedRows(long long clientId) {
        // Each row becomes its property type, a space and the stored text, ordered by type, so the
        // current copy (1025 or 1036) comes before the default one (1026 or 1037).
        return column(
            "SELECT printf('%d %s', propertyTypeId, stringVal) FROM APP_ComponentProp WHERE componentType = 3 AND "
            "componentId = ?1 ORDER BY propertyTypeId",
            {clientId});
    }

    static std::vector<std::string> settingsRows() {
        // Ordering by id shows the sequence in which the rows were inserted, which is what the
        // expectation on key order relies on.
        return column(
            "SELECT printf('%s=%s %d %s %s', keyName, value, entityType, relativePath, type) FROM "
            "APP_AdvanceSettings WHERE entityId = 8 ORDER BY id");
    }

    static std::string pushedFile(const ClientPeer& peer) {
        // Returns the first push only. A test that pushes twice to one peer has to use count for
        // the second.
        for (const PeerMessage& message : peer.received())
            if (message.messageType == kPush) return message.payload;
        return "<not pushed>";
    }

    static size_t count(const ClientPeer& peer, uint32_t type) {
        size_t n = 0;
        for (const PeerMessage& message : peer.received()) n += message.messageType == type;
        return n;
    }
};

TEST_F(SearchServerConfiguration, AFileIsFetchedOnceStoredAsCurrentAndDefaultThenEditedPushedAndAudited) {
    ClientPeer peer;
    reach(peer, "node7");
    // Both rounds have to answer the same text, yet the peer sees a single fetch: the second round
    // is answered from the stored row.
    for (int round = 0; round < 2; ++round) {
        const XmlAnswer answer = read(7);
        ASSERT_EQ(answer.result, 0) << answer.xml;
        EXPECT_EQ(answer.decode<EVGui::SolrConfigXMLResp>().getstring(Answer::configFile), kFile);
    }
    EXPECT_EQ(count(peer, kFetch), 1u);
    EXPECT_EQ(storedRows(7), (std::vector<std::string>{"1025 " + kFile, "1026 " + kFile}));

    std::string edited = kFile;
    // Changes one value and keeps the rest of the file, so the audit can show exactly one change.
    edited.replace(edited.find("600"), 3, "900");
    const XmlAnswer answer = write(fileEdit(edited));
    ASSERT_EQ(answer.result, 0) << answer.xml;
    EXPECT_EQ(answer.decode<EVGui::SolrConfigEditedXMLResp>().getstring(EVGui::SolrConfigEditedXMLRespFields::status),
              "Successful");
    EXPECT_EQ(pushedFile(peer), std::string("solrconfig.xml") + '\0' + edited);
    // Only the current row takes the edit; the default row keeps the file as it was first fetched.
    EXPECT_EQ(storedRows(7), (std::vector<std::string>{"1025 " + edited, "1026 " + kFile}));
    // The host is audited first, then the change. The old value comes from the row stored before
    // the edit and the new one from the edited text.
    EXPECT_EQ(audits(),
              (std::vector<std::string>{"54000160 550000DF: Search engine [node7]",
                                        "54000160 55000391: Extraction time-out changed from [600] to [900]"}));
    // The working folders are gone with their requests.
    EXPECT_TRUE(std::filesystem::is_empty(tempDir().file("server-temp")));
}

TEST_F(SearchServerConfiguration, TheMultilingualEngineFileIsAskedWhereItsPackageIsInstalled) {
    // The package row has to be there before the first read, because the file name for both the
    // fetch and the push depends on it.
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (7, 260, 1)");
    ClientPeer peer;
    reach(peer, "node7");
    ASSERT_EQ(read(7).result, 0);
    for (const PeerMessage& message : peer.received())
        if (message.messageType == 0x09000309) {
            // The name stands at the start of a fixed-size payload padded with zeros, so it is
            // compared as a C string that ends at the first null byte.
            EXPECT_STREQ(message.payload.c_str(), "solrconfig_43.xml");
        }
    ASSERT_EQ(write(fileEdit("new")).result, 0);
    EXPECT_EQ(pushedFile(peer), std::string("solrconfig_43.xml") + '\0' + "new");
}

TEST_F(SearchServerConfiguration, ReleaseSixteenSettingsAreReadFromTheTableAndWrittenInKeyOrder) {
    // The rows are chosen to differ from their plain meaning: 'true' reads as 1 but 'TRUE' as 0,
    // '30s' as 30, the absent size limit as 0, and the key outside solr.extract is passed over.
    sql("INSERT INTO APP_AdvanceSettings (entityId, entityType, keyName, relativePath, type, value, enabled) VALUES "
        "(8, 3, 'solr.extract.ifGenerateThumbNailImage', 'p', 'STRING', 'true', 1), "
        "(8, 3, 'solr.extract.ifImgPreivewForPPT', 'p', 'STRING', 'TRUE', 1), "
        "(8, 3, 'solr.extract.stellentTimeOut', 'p', 'STRING', '30s', 1), "
        "(8, 3, 'solr.other', 'p', 'STRING', '7', 1)");
    ClientPeer peer;
    reach(peer, "node8");
    const XmlAnswer first = read(8);
    ASSERT_EQ(first.result, 0) << first.xml;
    auto response = first.decode<EVGui::SolrConfigXMLResp>();
    auto* settings = response.getObjectAccessor<EVGui::SearchSettings>(true, Answer::searchSettings);
    EXPECT_EQ(settings->getint64(Settings::ifGenerateThumbNailImage), 1);
    EXPECT_EQ(settings->getint64(Settings::ifImgPreivewForPPT), 0);
    EXPECT_EQ(settings->getint64(Settings::stellentTimeOut), 30);
    EXPECT_EQ(settings->getint64(Settings::singleStreamSizeLimit), 0);
    // Both stored rows hold the answer's XML word for word, under type numbers other than those of
    // a release-15 file.
    EXPECT_EQ(storedRows(8), (std::vector<std::string>{"1036 " + first.xml, "1037 " + first.xml}));
    // The read is served from the database alone; the client is first contacted by the edit.
    EXPECT_TRUE(peer.received().empty());

    // Clears the inserted rows so that those found after the write all come from it. The old
    // values in the audits still appear, because they are taken from the stored row and not from
    // this table.
    sql("DELETE FROM APP_AdvanceSettings");
    const XmlAnswer written = write(settingsEdit(1, 0, 600, 4096));
    ASSERT_EQ(written.result, 0) << written.xml;
    // The push carries the settings as attributes in a file named solrRegistryConfig.xml, instead
    // of the solrconfig.xml of release 15.
    EXPECT_NE(pushedFile(peer).find("solrRegistryConfig.xml"), std::string::npos);
    EXPECT_NE(pushedFile(peer).find("stellentTimeOut=\"600\""), std::string::npos);
    // The part in square brackets is stored as it stands; no client name is put in its place.
    const std::string path = " 3 Machines\\[CLIENT_NAME]\\SearchServer\\Config STRING";
    EXPECT_EQ(settingsRows(),
              (std::vector<std::string>{
                  "solr.extract.ifGenerateThumbNailImage=false" + path, "solr.extract.ifImgPreivewForPPT=true" + path,
                  "solr.extract.singleStreamSizeLimit=4096" + path, "solr.extract.stellentTimeOut=600" + path}));
    // The audits follow an order of their own, not the key order of the rows. The size limit was
    // missing from the stored XML, so its old value is shown as empty and not as the 0 that the
    // read reported.
    EXPECT_EQ(audits(), (std::vector<std::string>{
                            "54000160 550000DF: Search engine [node8]",
                            "54000160 55000391: Extraction time-out changed from [30] to [600]",
                            "54000160 5500056C: Thumbnail generation changed from [1] to [0]",
                            "54000160 550003B2: Presentation image preview changed from [0] to [1]",
                            "54000160 55000394: Single-stream size limit changed from [] to [4096]",
                        }));

    // The same values again: everything written, only the host audited.
    sql("DELETE FROM EvGuiAudits");
    // An edit without a difference is not skipped: the file is pushed a second time. Only the
    // lines about changed values are left out.
    ASSERT_EQ(write(settingsEdit(1, 0, 600, 4096)).result, 0);
    EXPECT_EQ(count(peer, kPush), 2u);
    EXPECT_EQ(audits(), (std::vector<std::string>{"54000160 550000DF: Search engine [node8]"}));
    // The stored row answers the current read from now on.
    auto stored = read(8).decode<EVGui::SolrConfigXMLResp>();
    EXPECT_EQ(stored.getObjectAccessor<EVGui::SearchSettings>(true, Answer::searchSettings)
                  ->getint64(Settings::singleStreamSizeLimit),
              4096);
}

TEST_F(SearchServerConfiguration, AReleaseSixteenDefaultWithoutItsRowIsEmpty) {
    ClientPeer peer;
    reach(peer, "node9");
    // Asking for the default copy does not start the first read: the answer is an empty response
    // and no row is stored, unlike a read of the current copy for the same client.
    const XmlAnswer answer = read(9, true);
    EXPECT_EQ(answer.result, 0);
    std::string empty;
    ASSERT_EQ(EVGui::SolrConfigXMLResp().serialize(empty, false), 0);
    EXPECT_EQ(answer.xml, empty);
    EXPECT_TRUE(storedRows(9).empty());
}

TEST_F(SearchServerConfiguration, ASettingsValueReadsAsItsFlagOrItsLeadingNumberIn32Bits) {
    struct Case {
        const char* key;
        const char* value;
        const FkField* field;
        long long read;
    };
    // A flag is 1 only for the exact text true. A number is read up to the first other character,
    // after leading blanks, and text without digits gives 0. Values beyond 32 bits stop at the
    // limit instead of wrapping: 4294967326 is 2^32 + 30 and would wrap to 30, but reads as
    // 2147483647, and its negative as -2147483648.
    const Case cases[] = {
        {"solr.extract.ifGenerateThumbNailImage", "true", &Settings::ifGenerateThumbNailImage, 1},
        {"solr.extract.ifImgPreivewForPPT", "TRUE", &Settings::ifImgPreivewForPPT, 0},
        {"solr.extract.stellentTimeOut", "30s", &Settings::stellentTimeOut, 30},
        {"solr.extract.stellentTimeOut", "  -12", &Settings::stellentTimeOut, -12},
        {"solr.extract.singleStreamSizeLimit", "none", &Settings::singleStreamSizeLimit, 0},
        {"solr.extract.singleStreamSizeLimit", "4294967326", &Settings::singleStreamSizeLimit, 2147483647},
        {"solr.extract.singleStreamSizeLimit", "-4294967326", &Settings::singleStreamSizeLimit, -2147483648LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        sql("DELETE FROM APP_AdvanceSettings");
        // The stored copies have to go as well as the settings, or the next read would answer from
        // the row of the previous case and not look at the new value.
        sql("DELETE FROM APP_ComponentProp WHERE componentType = 3");
        sql("INSERT INTO APP_AdvanceSettings (entityId, entityType, keyName, relativePath, type, value, enabled) "
            "VALUES (8, 3, ?1, 'p', 'STRING', ?2, 1)",
            {c.key, c.value});
        const XmlAnswer answer = read(8);
        ASSERT_EQ(answer.result, 0) << answer.xml;
        auto response = answer.decode<EVGui::SolrConfigXMLResp>();
        EXPECT_EQ(response.getObjectAccessor<EVGui::SearchSettings>(true, Answer::searchSettings)->getint64(*c.field),
                  c.read);
    }
}

TEST_F(SearchServerConfiguration, AReleaseSixteenClientWithoutSettingsRowsStoresTheEmptyResponse) {
    const XmlAnswer answer = read(9);
    EXPECT_EQ(answer.result, 0);
    std::string empty;
    ASSERT_EQ(EVGui::SolrConfigXMLResp().serialize(empty, false), 0);
    EXPECT_EQ(answer.xml, empty);
    // Finding no settings is not a failure: the empty response is stored as both copies, like any
    // other first read.
    EXPECT_EQ(storedRows(9), (std::vector<std::string>{"1036 " + empty, "1037 " + empty}));
}

// The read stores what it found; a disabled caller is refused before it
// reads: nothing stored, no record written.
TEST_F(SearchServerConfiguration, ADisabledCallersReadIsRefusedAndStoresNothing) {
    sql("UPDATE UMUsers SET enabled = 0 WHERE id = 1");
    // Taken after the user is disabled, so that this update does not count as a change made by the
    // read. The same client's read by an enabled user would have added two rows.
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer answer = read(9);
    // The call itself returns 0 and the refusal is carried in the answer, so both have to be
    // checked.
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "User [admin] is disabled"}));
    const RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_TRUE(changes.empty()) << changes.describe();
}

TEST_F(SearchServerConfiguration, ASettingsTableThatCannotBeReadFailsTheReadAndStoresNothing) {
    // Without the table the query fails, which has to be told apart from a query that finds no
    // rows: that one is stored as an empty response, this one stores nothing.
    sql("DROP TABLE APP_AdvanceSettings");
    const GenericFailure failure = read(8).failure();
    EXPECT_EQ(failure.first, 1);
    // A result of 0 from rfind means the text begins with the prefix. The database's own wording
    // follows it, so only the table name is looked for there.
    EXPECT_EQ(failure.second.rfind("Failed to get search engine configuration info. Error [", 0), 0u) << failure.second;
    EXPECT_NE(failure.second.find("APP_AdvanceSettings"), std::string::npos) << failure.second;
    EXPECT_TRUE(storedRows(8).empty());
}

TEST_F(SearchServerConfiguration, AFailedWriteAnswersItsTextAndKeepsTheStoredRow) {
    struct Case {
        const char* name;
        bool readFirst;
        uint32_t pushStatus, user;
        bool jobRunning;
        GenericFailure failure;
        std::vector<std::string> events;
    };
    // The cases stop the edit at successive points: no stored row to compare with, a job in the
    // way, and a client that answers the push with status 5. Only the last writes an event,
    // because only there was the client asked.
    const Case cases[] = {
        {"a write before any read",
         false,
         0,
         1,
         false,
         {1, "Failed to get search engine node configuration from the db."},
         {}},
        {"a job running",
         true,
         0,
         1,
         true,
         {1, "Content Indexing job is running. Cannot update search engine node configuration."},
         {}},
        {"a client that refuses the file",
         true,
         5,
         1,
         false,
         {1, "Failed to update search engine node configuration."},
         {"3 230007AD 0 0 Failed to update configuration file [solrconfig.xml] on client [node7] due to communication "
          "failure or services may be not running on the client."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the rows and jobs of the case before, or its stored copy would let a write
        // without a read go through.
        sql("DELETE FROM APP_ComponentProp WHERE componentType = 3");
        sql("DELETE FROM JMJobInfo");
        ClientPeer peer;
        reach(peer, "node7", kFile, c.pushStatus);
        if (c.readFirst) {
            ASSERT_EQ(read(7).result, 0);
        }
        if (c.jobRunning) {
            // The job blocks the edit only through a chain of rows: group 5 is linked to the
            // stored clouds, job 1 carries group 5, and its halvornId of 2 matches the origHJId
            // set on the clients.
            sql("INSERT OR IGNORE INTO archGroupContentIndexCloud (archGroupId, cloudId) SELECT 5, id FROM "
                "APP_ComponentProp WHERE componentType = 1");
            sql("UPDATE APP_Client SET origHJId = 2");
            sql("INSERT INTO JMJobInfo (jobId, opType, halvornId) VALUES (1, 53, 2)");
            sql("INSERT OR IGNORE INTO JMAdminJobStatsTable (jobId, opType, archGrpID, halvornId) VALUES (1, 53, 5, "
                "2)");
        }
        // Comes after the preparing read, so the lists compared below hold what the write recorded
        // and nothing earlier.
        forgetRecords();
        EXPECT_EQ(write(fileEdit("changed"), c.user).failure(), c.failure);
        // The rows are unchanged even after the refused push, so the new text is stored only once
        // the client has accepted it.
        EXPECT_EQ(storedRows(7), c.readFirst ? (std::vector<std::string>{"1025 " + kFile, "1026 " + kFile})
                                             : std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), c.events);
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
}

TEST_F(SearchServerConfiguration, AWriteWithoutTheManageRightIsRefusedUnread) {
    ClientPeer peer;
    reach(peer, "node7");
    // Read as user 1 so that a stored row exists. The edit by user 10 is then refused for the
    // missing right and not for a missing configuration.
    ASSERT_EQ(read(7).result, 0);
    forgetRecords();
    EXPECT_EQ(write(fileEdit("changed"), 10).failure().first, 1);
    EXPECT_EQ(recordedAlerts(), deniedAlert("53000118", "Content Indexing Server"));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    // The refusal comes before any contact with the client; the earlier read had already shown
    // that it can be reached.
    EXPECT_EQ(count(peer, kPush), 0u);
}

TEST_F(SearchServerConfiguration, AValueIsFoundInAFileOrInAMessage) {
    WholeApp whole;
    ReportsSearchHandlers& app = ReportsSearchHandlers::of(whole.app());
    struct Case {
        const char* text;
        const char* name;
        unsigned long release;
        std::string value;
    };
    // Release 15 looks for an element whose name attribute matches and returns its text; release
    // 16 looks for an attribute of that name and returns its value. A name that is absent gives an
    // empty string, and so does a value whose closing tag or quote is missing, so half a value is
    // not returned.
    const Case cases[] = {
        {"<config><int name=\"stellentTimeOut\">600</int></config>", "stellentTimeOut", 15, "600"},
        {"<EVGui_SearchSettings stellentTimeOut=\"600\" />", "stellentTimeOut", 16, "600"},
        {"<config><int name=\"stellentTimeOut\">600</int></config>", "singleStreamSizeLimit", 15, ""},
        {"<EVGui_SearchSettings stellentTimeOut=\"600\" />", "singleStreamSizeLimit", 16, ""},
        {"<EVGui_SearchSettings stellentTimeOut=\"600 />", "stellentTimeOut", 16, ""},
        {"<int name=\"stellentTimeOut\">600", "stellentTimeOut", 15, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(app.getValueFromConfigXML(c.text, c.name, c.release), c.value);
    }
}

// A row that cannot be stored: the first read's current or default copy, and
// the edited file's row after the client took it; the answer, the rows and
// the records of each, whole.
TEST_F(SearchServerConfiguration, ARowThatCannotBeStoredIsAnsweredWhole) {
    struct Case {
        const char* name;
        bool readFirst;  // the rows stored before the run
        std::function<XmlAnswer()> run;
        // Counts the writes to the table from the start of the run: 1 hits the current copy of a
        // first read and 2 the default copy. An edit writes one row, so it uses 1.
        int failingWrite;  // of APP_ComponentProp
        const char* outcome;
    };
    // The two copies are stored one after the other, and a failure on the second leaves the first
    // in place, as the added row of type 1025 shows. The failed edit changes no row, although the
    // client has already taken the file. The id in the expected text depends on the rows stored
    // during SetUp, so another row there would shift it.
    const Case cases[] = {
        {"the current copy of a first read", false, [] { return read(7); }, 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to insert search engine node current configuration into the db." />
rows: none
records: none
)"},
        {"the default copy of a first read", false, [] { return read(7); }, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to insert search engine node default configuration into the db." />
rows:
+ APP_ComponentProp id=6 componentType=3 componentId=7 propertyTypeId=1025 dataType=1 longVal=0 longlongVal=0 stringVal=<config><int name="stellentTimeOut">600</int><bool name="x">true</bool></config> created=0 modified=0
records: none
)"},
        {"the edited file's row", true, [] { return write(fileEdit("changed")); }, 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to update search engine node configuration into the db." />
rows: none
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_ComponentProp WHERE componentType = 3");
        ClientPeer peer;
        reach(peer, "node7", kFile, 0);
        if (c.readFirst) {
            ASSERT_EQ(read(7).result, 0);
        }
        forgetRecords();
        // The snapshot follows the preparation, so the differences reported belong to the run
        // alone.
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer;
        {
            // The fault lasts only for this block. It has to be lifted before the next round,
            // whose preparing read writes to the same table, and the answer is declared outside so
            // that it outlives the block.
            const FailingWrite fault("APP_ComponentProp", c.failingWrite);
            answer = c.run();
        }
        const std::string got =
            outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        // The whole text is compared, line breaks included, so an unexpected extra row or record
        // fails the case as well.
        EXPECT_EQ(got, c.outcome);
    }
}

}  // namespace search_server_configuration_test
