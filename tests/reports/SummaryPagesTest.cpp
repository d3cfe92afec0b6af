// The console's summary pages and the HTML summary, through the host's
// handler table on a small Halvorn:
//   user 1 admin: the administrator; user 10 vera: a role on client web (3) only
//   clients cs (2), web (3), "db <&>" (4); client group servers (5) of db
//   library 7 "tapes" with spare groups 70 (two tracked media) and 71;
//   library 8 "disks" with spare group 80

#include "msg/EVGui.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace summary_pages_test {

namespace Q = EVGui::GetSummaryPageReqFields;

// Leads the expected text of the summary pages. The HTML summary is compared through its decoded
// response and does not use it.
constexpr char kDeclaration[] = "<?xml version='1.0' encoding='utf-8' ?>";
// These ids must match the users seeded in SetUp. A call made as kAdmin sees the three clients,
// one made as kVera sees client 3 alone.
constexpr uint32_t kAdmin = 1;
constexpr uint32_t kVera = 10;

// Two entry points share the data: page() builds a typed request for the console's pages,
// summary() sends raw text to the HTML summary. Tests that make a table unreadable rename it
// around a single call and put it back before checking.
class SummaryPages : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Vera", "vera");
        // The one role in the data, which the security page counts as roles 1.
        sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Client Admin', '0,2')");
        // Ties vera to client 3 alone. Her client list and client computers must shrink to that
        // client, and hiding this table must make them fail.
        sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, 3)");
        seedClient(2, "cs").host("cs.lan");
        seedClient(3, "web").host("web.lan");
        // The name holds the characters that need escaping. The XML pages are expected to leave
        // ">" as it is, the HTML summary to write it as an entity.
        seedClient(4, "db <&>").host("db.lan");
        seedClientGroup(5, "servers");
        // Client 4 is the single member of group 5, so a page that ignored the group would list
        // three clients instead of one.
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (5, 4)");
        sql("INSERT INTO MMLibrary (LibraryId, AliasName) VALUES (7, 'tapes'), (8, 'disks')");
        // Group 71 stays without media, so that a group with nothing in it must be listed with a
        // count of 0 rather than vanish.
        sql("INSERT INTO MMSpareGroup (SpareGroupId, SpareGroupName, LibraryId) VALUES (70, 'default', 7), "
            "(71, 'cleaning', 7), (80, 'scratch', 8)");
        // Both media lie in group 70, which gives its count of 2. Their order by id is also the
        // order expected on the tracked media page.
        sql("INSERT INTO MMTrackedMedia (MediaId, BarCode, LibraryId, SpareGroupId, Location, Since) VALUES "
            "(900, 'A00001', 7, 70, 'vault', 1700000000), (901, 'A00002', 7, 70, 'in transit', 1700000100)");
    }

    // The inputs default to 0, which the pages that use them take as no restriction. Both are set
    // in each request, whether or not the page type reads them.
    static XmlAnswer page(long long type, uint32_t user = kAdmin, long long clientGroup = 0, long long library = 0) {
        EVGui::GetSummaryPageReq request;
        request.setint64(Q::pageType, type);
        request.setint64(Q::clientGroup, clientGroup);
        request.setint64(Q::library, library);
        Envelope envelope;
        envelope.console(user);
        return callXml("onMsgGetSummaryPages", request, envelope);
    }
    // Takes the text unparsed, so that requests which are not XML can be sent too. No console user
    // is set on the envelope.
    static XmlAnswer summary(const std::string& request) {
        Envelope envelope;
        return callXmlText("getSummaryInfo", request, envelope);
    }
};

// Types 0 to 4 are the pages there are. The rows that give both inputs show which one a page
// reads, and the client list ignores both.
TEST_F(SummaryPages, EachPageTypeAnswersItsProceduresDocumentWithItsInputs) {
    struct Case {
        const char* what;
        long long type;
        uint32_t user;
        // In the media groups row the client group is 8 and the library 7. Both are valid library
        // ids, so reading the wrong input would answer "disks" instead of "tapes".
        long long clientGroup, library;
        std::string document;
    };
    const std::vector<Case> cases = {
        {"security", 0, kAdmin, 0, 0,
         "<SummaryPage page=\"Security\"><Security user=\"admin\" users=\"2\" enabledUsers=\"2\" userGroups=\"0\" "
         "roles=\"1\"/></SummaryPage>"},
        {"the client list, every client for the administrator", 1, kAdmin, 5, 7,
         "<SummaryPage page=\"ClientList\"><ClientList halvornId=\"2\" clients=\"3\">"
         "<Client id=\"2\" name=\"cs\" displayName=\"\" hostName=\"cs.lan\" operatingSystem=\"\" release=\"\"/>"
         "<Client id=\"3\" name=\"web\" displayName=\"\" hostName=\"web.lan\" operatingSystem=\"\" release=\"\"/>"
         "<Client id=\"4\" name=\"db &lt;&amp;>\" displayName=\"\" hostName=\"db.lan\" operatingSystem=\"\" "
         "release=\"\"/></ClientList></SummaryPage>"},
        {"the client list, the caller's clients only", 1, kVera, 0, 0,
         "<SummaryPage page=\"ClientList\"><ClientList halvornId=\"2\" clients=\"1\">"
         "<Client id=\"3\" name=\"web\" displayName=\"\" hostName=\"web.lan\" operatingSystem=\"\" release=\"\"/>"
         "</ClientList></SummaryPage>"},
        {"media groups of the library the request names, last input", 2, kAdmin, 8, 7,
         "<SummaryPage page=\"MediaGroupsByLibrary\"><MediaGroupsByLibrary libraryId=\"7\">"
         "<Library id=\"7\" name=\"tapes\"><SpareGroup id=\"70\" name=\"default\" media=\"2\"/>"
         "<SpareGroup id=\"71\" name=\"cleaning\" media=\"0\"/></Library></MediaGroupsByLibrary></SummaryPage>"},
        {"media groups of every library", 2, kAdmin, 0, 0,
         "<SummaryPage page=\"MediaGroupsByLibrary\"><MediaGroupsByLibrary libraryId=\"0\">"
         "<Library id=\"7\" name=\"tapes\"><SpareGroup id=\"70\" name=\"default\" media=\"2\"/>"
         "<SpareGroup id=\"71\" name=\"cleaning\" media=\"0\"/></Library><Library id=\"8\" name=\"disks\">"
         "<SpareGroup id=\"80\" name=\"scratch\" media=\"0\"/></Library></MediaGroupsByLibrary></SummaryPage>"},
        {"tracked media", 3, kAdmin, 0, 0,
         "<SummaryPage page=\"TrackedMedia\"><TrackedMedia media=\"2\"><Media id=\"900\" barCode=\"A00001\" "
         "libraryId=\"7\" library=\"tapes\" location=\"vault\" since=\"1700000000\"/><Media id=\"901\" "
         "barCode=\"A00002\" libraryId=\"7\" library=\"tapes\" location=\"in transit\" since=\"1700000100\"/>"
         "</TrackedMedia></SummaryPage>"},
        {"client computers of the group the request names, first input", 4, kAdmin, 5, 7,
         "<SummaryPage page=\"ClientComputers\"><ClientComputers clientGroupId=\"5\" name=\"servers\" clients=\"1\">"
         "<Client id=\"4\" name=\"db &lt;&amp;>\" displayName=\"\" hostName=\"db.lan\" operatingSystem=\"\" "
         "release=\"\"/></ClientComputers></SummaryPage>"},
        {"client computers the caller sees", 4, kVera, 0, 0,
         "<SummaryPage page=\"ClientComputers\"><ClientComputers clientGroupId=\"0\" name=\"\" clients=\"1\">"
         "<Client id=\"3\" name=\"web\" displayName=\"\" hostName=\"web.lan\" operatingSystem=\"\" release=\"\"/>"
         "</ClientComputers></SummaryPage>"},
    };
    for (const Case& c : cases) {
        const XmlAnswer answer = page(c.type, c.user, c.clientGroup, c.library);
        EXPECT_EQ(answer.result, 0) << c.what;
        // The same declaration precedes each page, so the cases leave it out.
        EXPECT_EQ(answer.xml, kDeclaration + c.document) << c.what;
    }
}

// Names stored with what XML cannot hold (control characters, bytes that are
// not UTF-8) are answered with U+FFFD in their place, in well-formed pages.
TEST_F(SummaryPages, NamesXmlCannotHoldAreAnsweredWithTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // The control character is written in octal because "\x01b" would be read as the single byte
    // 0x1B. In the display name the lone 0xC3 is replaced, while the three bytes after the
    // parenthesis are a valid euro sign and must stay.
    sql("UPDATE APP_Client SET name = ?1, displayName = ?2 WHERE id = 3",
        {std::string("we\001b"), std::string("Web \xC3(\xE2\x82\xAC")});
    // Two bad bytes in a row, a control character and 0xFF, must give two replacement characters
    // and not one for the pair.
    sql("UPDATE MMLibrary SET AliasName = ?1 WHERE LibraryId = 7", {std::string("tapes\x1F\xFF")});
    // The vertical tab is a control character that XML 1.0 excludes, unlike the ordinary tab.
    sql("UPDATE MMTrackedMedia SET Location = ?1 WHERE MediaId = 901", {std::string("in\x0Btransit")});
    struct Case {
        long long type;
        uint32_t user;
        // Given for the media groups page, to keep the answer to library 7.
        long long library;
        std::string document;
    };
    const std::vector<Case> cases = {
        {1, kVera, 0,
         "<SummaryPage page=\"ClientList\"><ClientList halvornId=\"2\" clients=\"1\"><Client id=\"3\" name=\"we" + r +
             "b\" displayName=\"Web " + r +
             "(\xE2\x82\xAC\" hostName=\"web.lan\" operatingSystem=\"\" release=\"\"/></ClientList></SummaryPage>"},
        {2, kAdmin, 7,
         "<SummaryPage page=\"MediaGroupsByLibrary\"><MediaGroupsByLibrary libraryId=\"7\"><Library id=\"7\" "
         "name=\"tapes" +
             r + r +
             "\"><SpareGroup id=\"70\" name=\"default\" media=\"2\"/><SpareGroup id=\"71\" name=\"cleaning\" "
             "media=\"0\"/></Library></MediaGroupsByLibrary></SummaryPage>"},
        {3, kAdmin, 0,
         "<SummaryPage page=\"TrackedMedia\"><TrackedMedia media=\"2\"><Media id=\"900\" barCode=\"A00001\" "
         "libraryId=\"7\" library=\"tapes" +
             r + r +
             "\" location=\"vault\" since=\"1700000000\"/><Media id=\"901\" barCode=\"A00002\" libraryId=\"7\" "
             "library=\"tapes" +
             r + r + "\" location=\"in" + r + "transit\" since=\"1700000100\"/></TrackedMedia></SummaryPage>"},
    };
    for (const Case& c : cases) {
        const XmlAnswer answer = page(c.type, c.user, 0, c.library);
        EXPECT_EQ(answer.result, 0) << c.type;
        EXPECT_EQ(answer.xml, kDeclaration + c.document) << c.type;
        // Checks the answer itself, whatever the expected string holds.
        EXPECT_EQ(xmlFault(answer.xml), "") << answer.xml;
    }
}

// The handler then reports success, result 0, and the caller finds its own request as the text. A
// client therefore cannot rely on the result alone to know that it received a page.
TEST_F(SummaryPages, WithoutAPageTheRequestTextStays) {
    struct Case {
        const char* what;
        long long type, clientGroup;
    };
    // The first two types lie just outside the range 0 to 4. The third is a valid type whose
    // procedure finds nothing, and it has to end the same way.
    for (const Case& c : std::vector<Case>{{"a type above 4", 5, 0},
                                           {"a negative type", -1, 0},
                                           {"an empty document: a group that does not exist", 4, 99}}) {
        EVGui::GetSummaryPageReq request;
        request.setint64(Q::pageType, c.type);
        request.setint64(Q::clientGroup, c.clientGroup);
        std::string text;
        // The test needs the exact text to compare with, so it serializes the request itself
        // instead of going through page(). If that failed there would be nothing to compare, hence
        // the assertion.
        ASSERT_EQ(request.serialize(text), 0);
        Envelope envelope;
        envelope.console(kAdmin);
        const XmlAnswer answer = callXmlText("onMsgGetSummaryPages", text, envelope);
        EXPECT_EQ(answer.result, 0) << c.what;
        EXPECT_EQ(answer.xml, text) << c.what;
    }
}

// A table the page reads made unreadable for the call; the caller's rights
// that cannot be read fail a client list, never shorten it.
TEST_F(SummaryPages, AFailingProcedureAnswersCodeOneWithItsPagesText) {
    struct Case {
        long long type;
        uint32_t user;
        const char* table;
        // Code and text. The library and media pages fail with an empty text, the others with
        // "Internal error.", so the text is no reliable sign of failure; the code is.
        GenericFailure answer;
    };
    const std::vector<Case> cases = {
        {0, kAdmin, "UMRoles", {1, "Internal error."}},
        {1, kAdmin, "simAllOmbrelRel", {1, "Internal error."}},
        {1, kVera, "UMRoleAssociations", {1, "Internal error."}},
        {2, kAdmin, "MMSpareGroup", {1, ""}},
        {3, kAdmin, "MMTrackedMedia", {1, ""}},
        {4, kAdmin, "simAllOmbrelRel", {1, "Internal error."}},
        {4, kVera, "UMRoleAssociations", {1, "Internal error."}},
    };
    for (const Case& c : cases) {
        sql(std::string("ALTER TABLE ") + c.table + " RENAME TO away");
        const XmlAnswer answer = page(c.type, c.user);
        // Put back before the expectations, so that the next case finds the table whatever this
        // one answered.
        sql(std::string("ALTER TABLE away RENAME TO ") + c.table);
        EXPECT_EQ(answer.result, 1) << c.type << " " << c.table;
        EXPECT_EQ(answer.failure(), c.answer) << c.type << " " << c.table;
    }
}

// Runs the same handler with the failure at two successive steps, starting the message layer and
// decoding the request. Each step has its own text for the console and its own log line.
TEST_F(SummaryPages, TheMessageLayersFailuresAnswerTheConsolesTexts) {
    struct Case {
        // True makes Initialize fail, false lets it pass so that unserialize is the step that
        // fails.
        bool failInitialize;
        const char* line;
        GenericFailure answer;
    };
    const std::vector<Case> cases = {
        {true,
         "returned from FkMessageBase::Initialize.",
         {1, "Failed to initialize Browse request. Please check VoVizU.log for more information."}},
        {false, "returned from unserialize.", {1, "XML Message unserialization failed."}},
    };
    for (const Case& c : cases) {
        Envelope envelope;
        envelope.console(kAdmin);
        const MessageLayerFailure failure =
            callWithMessageLayerFailure("onMsgGetSummaryPages", envelope, c.failInitialize);
        EXPECT_EQ(failure.answer.result, 1) << c.line;
        EXPECT_EQ(failure.answer.failure(), c.answer) << c.line;
        // The log is checked as well, because the console's text does not say which call failed.
        EXPECT_TRUE(failure.logged("Error [", c.line)) << c.line;
    }
}

TEST_F(SummaryPages, TheSummaryIsAnHtmlPageOfTheRequestWithItsEntitiesNamed) {
    // Must exist before the call, as it collects the lines logged while it lives.
    EvLogCapture log;
    // Attributes become table rows and text becomes a paragraph. Client 4 gains a clientName row
    // from the database; client 99 does not exist and keeps its id alone. The title is decoded
    // from the request and escaped again for HTML.
    const XmlAnswer answer = summary(
        "<TMMsg_SummaryReq title=\"&lt;b&gt;\"><entity clientId=\"4\"/><entity clientId=\"99\"/>"
        "<note>a &amp; b</note></TMMsg_SummaryReq>");
    EXPECT_EQ(answer.result, 0);
    // A successful summary uses the same response as a failure: code 0, with the page in the place
    // of the error text.
    EXPECT_EQ(answer.failure(),
              (GenericFailure{0,
                              "<HTML><DIV><H3>TMMsg_SummaryReq</H3><TABLE><TR><TH>title</TH><TD>&lt;b&gt;</TD>"
                              "</TR></TABLE><DIV><H3>entity</H3><TABLE><TR><TH>clientId</TH><TD>4</TD></TR>"
                              "<TR><TH>clientName</TH><TD>db &lt;&amp;&gt;</TD></TR></TABLE></DIV>"
                              "<DIV><H3>entity</H3><TABLE><TR><TH>clientId</TH><TD>99</TD></TR></TABLE></DIV>"
                              "<DIV><H3>note</H3><P>a &amp; b</P></DIV></DIV></HTML>"}));
    const std::vector<EvLogLine> lines = log.lines();
    // Looks for one line at level 7 that holds the complete answer. Other lines may be logged
    // around it.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const EvLogLine& line) {
        return line.level == 7 && line.text == "XML Gui Output = " + answer.xml;
    }));
}

// Names that cannot be read leave the request as it came, rendered all the same.
TEST_F(SummaryPages, TheRequestIsRenderedWithoutNamesWhenTheyCannotBeRead) {
    // Hides the table the client names come from. The row for clientId must remain, and just the
    // clientName row is missing.
    sql("ALTER TABLE APP_Client RENAME TO away");
    const XmlAnswer answer = summary("<TMMsg_SummaryReq><entity clientId=\"4\"/></TMMsg_SummaryReq>");
    sql("ALTER TABLE away RENAME TO APP_Client");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failure(), (GenericFailure{0,
                                                "<HTML><DIV><H3>TMMsg_SummaryReq</H3><DIV><H3>entity</H3><TABLE>"
                                                "<TR><TH>clientId</TH><TD>4</TD></TR></TABLE></DIV></DIV></HTML>"}));
}

// A request nested far deeper than any summary is rendered whole.
TEST_F(SummaryPages, ADeeplyNestedRequestIsRendered) {
    // Deep enough that a renderer calling itself once per level would risk running out of stack.
    constexpr int kDepth = 100000;
    // The local string hides the fixture's page() helper within this test.
    std::string request, page = "<HTML>";
    // Builds request and expected page in step. An element without attributes is expected to have
    // no table, so each level adds just a heading.
    for (int i = 0; i < kDepth; ++i) request += "<e>", page += "<DIV><H3>e</H3>";
    for (int i = 0; i < kDepth; ++i) request += "</e>", page += "</DIV>";
    const XmlAnswer answer = summary(request);
    EXPECT_EQ(answer.result, 0);
    // Comparing the full text shows that no level was cut off and that the closing tags balance.
    EXPECT_EQ(answer.failure(), (GenericFailure{0, page + "</HTML>"}));
}

TEST_F(SummaryPages, ARequestTheRendererCannotReadAnswersItsStatus) {
    // An empty text, one that is no XML, and an element that is not closed.
    for (const std::string request : {"", "not a document", "<open>"}) {
        const XmlAnswer answer = summary(request);
        // The status appears twice, as the handler's result and as the code in the response, and
        // the two must agree.
        EXPECT_EQ(answer.result, 0xA0000) << request;
        EXPECT_EQ(answer.failure(), (GenericFailure{0xA0000, "The summary could not be rendered."})) << request;
    }
}

}  // namespace summary_pages_test
