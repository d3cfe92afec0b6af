/*
 * Sends the console's requests for spare groups, review sets and web servers to their handlers as
 * XML text, against a database seeded by each case. The string passed to call holds the request
 * before and the reply after; it is then decoded as the list's own response or, through failure,
 * as a generic code and text. The envelope carries the calling user, which decides the review sets
 * that are listed. The message layer's hooks are not tied to a fixture, so a case that turns one
 * on turns it off again right after the call.
 */
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/crypto/Kzc.h"
#include "platform/db/DbConnection.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

namespace console_lists_test {

class ConsoleLists : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        envelope->setRequestValue(MessageInfo::makeRequestValue(0, 77));
        // User 1 is the default caller; the review set cases overwrite it for each user they ask
        // as.
        envelope->userId = 1;
    }
    void runScript(const std::string& script) {
        // The script runs on a connection of its own to the same database, which goes out of scope
        // before the handler is called.
        DbConnection connection(dbPath(), false);
        ASSERT_EQ(connection.execScript(script), 0) << connection.errorText();
    }
    std::string spareGroupRequest(bool withLibraryId, int64_t libraryId) {
        EVGui::GetSpareGroupListReq request;
        KzEntities::LibraryEntity* library = request.getObjectAccessor<KzEntities::LibraryEntity>(true, 1, 1);
        // Without the id the request still decodes but names no library, and libraryId is ignored.
        if (withLibraryId) library->setint64(libraryId, 0, 0);
        std::string xml;
        EXPECT_EQ(request.serialize(xml, false), 0);
        return xml;
    }
    // Runs handler `name` on the request text `xml`, which takes the answer.
    void call(const char* name, std::string& xml) { xml = callXmlText(name, xml, envelope).xml; }
    // call keeps only the reply's text, so the result is filled in as 0 and just the code and text
    // inside the XML count.
    static GenericFailure failure(const std::string& xml) { return XmlAnswer{0, xml}.failure(); }

    Envelope envelope;
};

TEST_F(ConsoleLists, SpareGroupsOfOneLibrary) {
    // Group 13 belongs to library 5 and must not be listed. The doubled quotes are SQL escapes:
    // the stored name is Tape library 'A', whose quotes must also survive the XML.
    runScript(
        "INSERT INTO MMLibrary VALUES (4, 'Tape library ''A'''), (5, 'other');"
        "INSERT INTO MMSpareGroup VALUES (11, 'Default', 4), (12, 'Scratch', 4), (13, 'elsewhere', 5);");
    std::string xml = spareGroupRequest(true, 4);
    call("onMsgGetSpareGroupList", xml);
    EVGui::GetSpareGroupListResp response;
    ASSERT_EQ(response.unserialize(xml), 0) << xml;
    auto* groups = response.getlistobject<KzEntities::SpareMediaGroupEntity>(2, 2, 0, 0, false);
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->size(), 2u);
    EXPECT_EQ((*groups)[0].getint64(0, 0), 11);
    EXPECT_EQ((*groups)[0].getstring(1, 1), "Default");
    EXPECT_EQ((*groups)[1].getint64(0, 0), 12);
    EXPECT_EQ((*groups)[1].getstring(1, 1), "Scratch");
    // Each group repeats the id and name of its library, so the reply can be shown without a
    // second lookup.
    for (const auto& group : *groups) {
        EXPECT_EQ(group.getint64(3, 6), 4);
        EXPECT_EQ(group.getstring(4, 7), "Tape library 'A'");
    }
}

TEST_F(ConsoleLists, LibraryWithoutSpareGroupsAnswersNoList) {
    runScript("INSERT INTO MMLibrary VALUES (4, 'empty');");
    std::string xml = spareGroupRequest(true, 4);
    call("onMsgGetSpareGroupList", xml);
    EVGui::GetSpareGroupListResp response;
    ASSERT_EQ(response.unserialize(xml), 0) << xml;
    // No rows leave the field unset, and the answer is still a list response rather than a
    // failure. The review set list differs: it is set even when empty.
    EXPECT_FALSE(response.isSet(2));
}

TEST_F(ConsoleLists, SpareGroupFailuresAnswerCodeOneWithTheirText) {
    struct Case {
        const char* what;
        std::string request;
        const char* text;
        bool failInitialize;
    } cases[] = {
        {"no library id", spareGroupRequest(false, 0), "OPERATION FAILED: Please check logs for more details.", false},
        {"undecodable", "<EVGui_Nothing/>", "XML Message unserialization failed.", false},
        {"message layer", spareGroupRequest(true, 4),
         "Failed to initialize Browse request. Please check VoVizU.log for more information.", true},
    };
    for (const Case& c : cases) {
        std::string xml = c.request;
        // The hook is on for this one call only; the requests were all built before the loop, and
        // the reply is decoded after it is off again.
        FkMessageTestHooks::failInitialize(c.failInitialize);
        call("onMsgGetSpareGroupList", xml);
        FkMessageTestHooks::failInitialize(false);
        auto [code, text] = failure(xml);
        EXPECT_EQ(code, 1) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

TEST_F(ConsoleLists, SpareGroupDatabaseErrorDropsTheRows) {
    // The request decodes and names a library, so the failure comes from the query itself. It is
    // answered with the same text as a request without a library id.
    runScript("DROP TABLE MMSpareGroup;");
    std::string xml = spareGroupRequest(true, 4);
    call("onMsgGetSpareGroupList", xml);
    auto [code, text] = failure(xml);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(text, "OPERATION FAILED: Please check logs for more details.");
}

TEST_F(ConsoleLists, AnswerThatCannotBeEncodedIsEmpty) {
    std::string xml = spareGroupRequest(true, 4);
    // Decoding the request here first shows that it is valid, so the empty answer below is due to
    // the encoding and not to a bad request.
    FkMessageBase::Initialize();
    EVGui::GetSpareGroupListReq decoded;
    ASSERT_EQ(decoded.unserialize(xml), 0);
    FkMessageTestHooks::failSerialize(true);
    call("onMsgGetSpareGroupList", xml);
    FkMessageTestHooks::failSerialize(false);
    // Not even a generic failure with a code comes back, just an empty text.
    EXPECT_TRUE(xml.empty());
}

// Holds the three fields that the cases compare, so that whole lists can be compared at once,
// order included.
struct ReviewSet {
    int64_t id;
    std::string name, description;
    bool operator==(const ReviewSet& o) const { return id == o.id && name == o.name && description == o.description; }
};

// Returns the sets in the order of the reply. An unset list and an empty one both give an empty
// vector, so listSet tells them apart.
std::vector<ReviewSet> reviewSets(const std::string& xml, bool* listSet) {
    TMMsg::GetQr8ContainersResp response;
    EXPECT_EQ(response.unserialize(xml), 0) << xml;
    *listSet = response.isSet(1);
    std::vector<ReviewSet> sets;
    // The accessor can give null when there is no list, which the loop's condition checks before
    // asking for the size.
    auto* list = response.getlistobject<KzEntities::ReviewSetEntity>(1, 1, 0, 0, false);
    for (size_t i = 0; list && i < list->size(); ++i)
        sets.push_back({(*list)[i].getint64(0, 0), (*list)[i].getstring(1, 1), (*list)[i].getstring(2, 5)});
    return sets;
}

TEST_F(ConsoleLists, ReviewSetsAreNamedAfterTheirOwner) {
    // The listed name is the owner's login, a backslash and the set's name. Owner 99 has no user
    // row, so its login is empty and Orphan is listed as \Orphan.
    runScript(
        "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), (7, 'Ann', 'ann', 1);"
        "INSERT INTO Qr8Container VALUES (30, 7, 'Legal', 'case 1'), (31, 1, 'Audit', ''), (32, 99, 'Orphan', 'x');");
    // User 1 sees the sets of all owners, user 7 only its own, and user 8, who has none, gets an
    // empty list and no failure.
    struct Case {
        uint32_t user;
        std::vector<ReviewSet> expected;
    } cases[] = {
        {1, {{30, "ann\\Legal", "case 1"}, {31, "admin\\Audit", ""}, {32, "\\Orphan", "x"}}},
        {7, {{30, "ann\\Legal", "case 1"}}},
        {8, {}},
    };
    for (const Case& c : cases) {
        envelope->userId = c.user;
        std::string xml = "not even XML: the request is not read";
        call("onMsgGetReviewSetList", xml);
        bool listSet = false;
        EXPECT_EQ(reviewSets(xml, &listSet), c.expected) << c.user;
        EXPECT_TRUE(listSet) << "the list is set also when it is empty";
    }
}

// Three hundred review sets of eight owners, one of them gone: logins and
// names that need escaping, one login longer than its field (kept to the last
// whole character within it). The reply's text is the one the list answered
// when it read each set's owner on its own (its digest), for the
// administrator and for an owner who sees only its own sets.
TEST_F(ConsoleLists, ASeededReviewSetListNamesEachSetAfterItsOwner) {
    std::string longLogin = "long";
    // Each added character takes two bytes in UTF-8, so the login has 4 + 1200 = 1204 bytes and a
    // cut at a byte limit can fall inside a character.
    for (int i = 0; i < 600; ++i) longLogin += "\u00e9";
    seedUser(1, "Administrator", "admin");
    // Users 10 to 16 are seven owners; 99, the eighth, is never inserted. User 13 gets the long
    // login, the others one with characters that XML must escape.
    for (int user = 10; user < 17; ++user)
        sql("INSERT INTO UMUsers (id, name, login, enabled) VALUES (?1, ?2, ?3, 1)",
            {user, "user" + std::to_string(user),
             user == 13 ? longLogin : "dom\\u<" + std::to_string(user) + "> & \"q\""});
    // Ids fall from 5000 to 2907 as i grows, so insertion order is the reverse of id order. Every
    // ninth set goes to the missing owner 99, every fourth has an empty description.
    for (int i = 0; i < 300; ++i)
        sql("INSERT INTO Qr8Container (containerId, userId, containerName, description) "
            "VALUES (?1, ?2, ?3, ?4)",
            {5000 - 7 * i, i % 9 == 0 ? 99 : 10 + i % 7, "set " + std::to_string(i) + " <&>",
             i % 4 == 0 ? std::string() : "about 'set' " + std::to_string(i)});
    struct Case {
        uint32_t user;
        // User 12 owns the sets where i % 7 is 2, which are 43 of the 300. Five of them (9, 72,
        // 135, 198, 261) are divisible by 9 and go to owner 99 instead, which leaves 38.
        size_t sets;
        const char* digest;
    } cases[] = {{1, 300, "056d50b6c2bf402182351515f8ed6b7c0598bb552442ac56c66d9d70921797d7"},
                 {12, 38, "8724e29eaa790cdd5b5bcf35806a12bb6ed07f39234d3aeab48d3cf6f8dd2300"}};
    for (const Case& c : cases) {
        envelope->userId = c.user;
        std::string xml;
        call("onMsgGetReviewSetList", xml);
        bool listSet = false;
        const std::vector<ReviewSet> sets = reviewSets(xml, &listSet);
        EXPECT_EQ(sets.size(), c.sets);
        // The digest covers the whole reply, so a change in order, escaping, attribute layout or
        // the cut of the long login fails here even when the count is right.
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(xml)), c.digest) << "user " << c.user << " " << sets.size();
    }
}

// A set whose name or description is not UTF-8 is listed with U+FFFD for
// those bytes, as reading the procedure's answer from its text does; a
// caller who does not see it gets its own sets.
TEST_F(ConsoleLists, AReviewSetNotUtf8IsListedAsItsTextReadsBack) {
    // The casts store raw bytes as text. C3 opens a two-byte character but 28 is a plain
    // parenthesis, so only C3 is replaced and the parenthesis stays; FF cannot occur in UTF-8 at
    // all.
    runScript(
        "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), (7, 'Ann', 'ann', 1);"
        "INSERT INTO Qr8Container VALUES (30, 7, 'Legal', 'case 1'), (31, 1, CAST(X'C328' AS TEXT), ''), "
        "(32, 1, 'Audit', CAST(X'FF' AS TEXT));");
    const struct {
        uint32_t user;
        std::vector<ReviewSet> expected;
    } cases[] = {
        {1, {{30, "ann\\Legal", "case 1"}, {31, "admin\\\xEF\xBF\xBD(", ""}, {32, "admin\\Audit", "\xEF\xBF\xBD"}}},
        {7, {{30, "ann\\Legal", "case 1"}}}};
    for (const auto& c : cases) {
        envelope->userId = c.user;
        std::string xml;
        call("onMsgGetReviewSetList", xml);
        bool listSet = false;
        EXPECT_EQ(reviewSets(xml, &listSet), c.expected) << c.user;
        EXPECT_TRUE(listSet) << c.user;
    }
}

// A procedure that answers its document as a text (a body of another form)
// is read from that text: its sets are listed, each named after its owner;
// a text that does not decode lists none.
TEST_F(ConsoleLists, AReviewSetListAnsweredAsATextIsReadFromIt) {
    // Only set 30 is stored, under another name than the replaced procedure answers. The expected
    // Held shows that the name comes from the text, while the owner is looked up in the table; set
    // 31 has no row there and so gets an empty login.
    runScript(
        "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), (7, 'Ann', 'ann', 1);"
        "INSERT INTO Qr8Container VALUES (30, 7, 'Legal', 'case 1');");
    const struct {
        std::string text;
        std::vector<ReviewSet> expected;
    } cases[] = {
        {"<Qr8ContentIndexing_GetContainersResp><containers containerId=\"30\" description=\"a &amp; b\" "
         "containerName=\"Held\" /><containers containerId=\"31\" containerName=\"None\" "
         "/></Qr8ContentIndexing_GetContainersResp>",
         {{30, "ann\\Held", "a & b"}, {31, "\\None", ""}}},
        {"<not a document", {}},
    };
    for (const auto& c : cases) {
        // The replacement lasts for one pass of the loop. The lambda refers to c, which lives at
        // least as long.
        ReplacedProcedure text("Qr8GetContainerList", [&](ProcedureCall& procedure, std::string*) {
            // The answer is a single row with a single text column that holds the whole document.
            procedure.result.push_back({DbValue(c.text)});
            return 0;
        });
        std::string xml;
        call("onMsgGetReviewSetList", xml);
        bool listSet = false;
        EXPECT_EQ(reviewSets(xml, &listSet), c.expected) << c.text;
        EXPECT_TRUE(listSet);
    }
}

TEST_F(ConsoleLists, ReviewSetProcedureFailureAnswersCodeOneWithoutText) {
    runScript("DROP TABLE Qr8Container;");
    // An empty request is enough, since this handler does not read it; the failure comes from the
    // dropped table.
    std::string xml;
    call("onMsgGetReviewSetList", xml);
    auto [code, text] = failure(xml);
    EXPECT_EQ(code, 1);
    // Unlike the spare group list, this one gives no text with its code.
    EXPECT_EQ(text, "");
}

TEST_F(ConsoleLists, WebServersAreTheClientsWithTheWebServerPackage) {
    // Package 252 counts when its row says Install or Package Sync. Client 2 is left out: its row
    // for 252 says Uninstall, and its installed package is another one.
    runScript(
        "INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'cs', 'cs.example'), (5, 'web1', 'web1.example'),"
        " (6, 'web2', 'web2.example');"
        "INSERT INTO simInstalledPackages (ClientId, simPackageID, OpType) VALUES"
        " (5, 252, 'Install'), (6, 252, 'Package Sync'), (2, 252, 'Uninstall'), (2, 51, 'Install');");
    std::string xml;
    EVGui::GetWebServerListReq().serialize(xml);
    call("onMsgGetWebServerList", xml);
    EVGui::GetWebServerListResp response;
    ASSERT_EQ(response.unserialize(xml), 0) << xml;
    auto* servers =
        response.getlistobject<KzEntities::WebServerEntity>(EVGui::GetWebServerListRespFields::webServerList, false);
    ASSERT_NE(servers, nullptr);
    ASSERT_EQ(servers->size(), 2u);
    namespace Fields = KzEntities::WebServerEntityFields;
    EXPECT_EQ((*servers)[0].getint64(Fields::clientId), 5);
    EXPECT_EQ((*servers)[0].getstring(Fields::hostName), "web1.example");
    // The host name, the client's name and two zeros joined by asterisks, here from web1.example
    // and web1.
    EXPECT_EQ((*servers)[0].getstring(Fields::mangledHostName), "web1.example*web1*0*0");
    EXPECT_EQ((*servers)[1].getint64(Fields::clientId), 6);
}

TEST_F(ConsoleLists, WebServerListWithoutRowsOrWithABadRequest) {
    std::string xml;
    EVGui::GetWebServerListReq().serialize(xml);
    call("onMsgGetWebServerList", xml);
    EVGui::GetWebServerListResp response;
    ASSERT_EQ(response.unserialize(xml), 0) << xml;
    // No installed package is a normal answer with the list unset, not a failure.
    EXPECT_FALSE(response.isSet(EVGui::GetWebServerListRespFields::webServerList));

    // The text has to be set anew, because the call above replaced it with its reply. This is
    // well-formed XML, but the request of another handler.
    xml = "<EVGui_GetSpareGroupListReq/>";
    call("onMsgGetWebServerList", xml);
    EXPECT_EQ(failure(xml).first, 1);
}

TEST_F(ConsoleLists, WebServerDatabaseErrorAnswersTheLookupFailure) {
    runScript("DROP TABLE simInstalledPackages;");
    std::string xml;
    EVGui::GetWebServerListReq().serialize(xml);
    // The capture has to exist before the call to see what the handler logs.
    EvLogCapture capture;
    call("onMsgGetWebServerList", xml);
    EXPECT_EQ(failure(xml).first, 1);
    // The logged text names LicUsage although the table dropped here is simInstalledPackages. The
    // match stops at the bracket, so what follows it is left open.
    EXPECT_TRUE(capture.contains("Error in fetching info from table LicUsage ["));
}

}  // namespace console_lists_test
