// The sites of an object server against a scripted member server: a change
// is pushed first and stored only once the member server answered done; a
// failing database step pushes the inverse change; one change per site URL
// at a time.

#include "catalogue/messages/Topology.h"
#include "framework/RequestPairState.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/MessageInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WellFormedXml.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace object_server_sites_test {

// The member server's 30 s become a fraction of a second.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

namespace Op = Jov::PerformSiteOperationReqFields;
namespace Site = Jov::SiteInfoFields;
namespace Props = Jov::SitePropertiesFields;
namespace Answer = Jov::SiteInfoUpdateRespFields;

// Users as the fixture knows them. Changes sent as kAdmin or kAlice are carried out, while kNobody
// is turned away with -1 before anything is pushed.
constexpr uint32_t kAdmin = 1, kAlice = 10, kNobody = 16;
// Client ids. 5 has both the object server mark and a member server list, 6 is the member server
// that list names, 7 has the mark but no list, and 8 has the list but its mark is off.
constexpr unsigned long kObjectServer = 5, kMember = 6, kBareServer = 7, kFormerServer = 8;
// The operation numbers as they travel in the request. pushedSince() prints them as the first word
// of a line, so "3 new" reads as a deletion of the site named new.
constexpr long long kAdd = 1, kModify = 2, kDelete = 3;

// A failed serialize is reported as a test failure but does not stop the caller, which goes on
// with whatever text was written so far.
std::string textOf(const FkMessageBase& message) {
    std::string text;
    EXPECT_EQ(message.serialize(text, true), 0);
    return text;
}

// Builds the request from the inside out: properties into the site, the site into the request. A
// siteId of 0 means the site has no id yet, and the attribute is then not set at all. The
// subclient is fixed at 41, the one SetUp() seeds, which is why the expected rows contain 41.
Jov::PerformSiteOperationReq change(long long operation, const std::string& url, const std::string& name,
                                    long long siteId = 0, unsigned long objectServer = kObjectServer) {
    Jov::SiteProperties properties;
    properties.setint64(Props::subclientId, 41);
    if (siteId != 0) properties.setint64(Props::siteId, siteId);
    Jov::SiteInfo site;
    site.setstring(Site::url, url);
    site.setstring(Site::name, name);
    site.setObjectAccessor(Site::properties, properties);
    Jov::PerformSiteOperationReq request;
    request.setObjectAccessor(Op::site, site);
    request.setint64(Op::objectServerId, static_cast<long long>(objectServer));
    request.setint64(Op::operation, operation);
    return request;
}

// A result of 1 accepts the change and 0 refuses it. With an empty text errorText is not set,
// which is how the case of a refusal without a text comes about.
std::string answerText(const std::string& url, long long result, const std::string& text = "") {
    Jov::SiteInfoUpdateResp answer;
    answer.setstring(Answer::url, url);
    answer.setint64(Answer::result, result);
    if (!text.empty()) answer.setstring(Answer::errorText, text);
    return textOf(answer);
}

// The member server's answer, split over two 9002 items, then the last chunk.
std::vector<PeerReply> memberAnswer(const std::string& url, long long result, const std::string& text = "",
                                    int delayMs = 0) {
    // The cut after 12 characters falls inside the XML, so the receiver gets the right text only
    // if it joins both 9002 items in order and skips the item 15 between them.
    const std::string xml = answerText(url, result, text);
    PeerReply first = ClientPeer::chunk(9, 16048, {{9002, xml.substr(0, 12)}, {15, "ignored"}, {9002, xml.substr(12)}});
    // The delay is set on the first chunk only; the closing chunk has none of its own.
    first.delayMs = delayMs;
    return {first, ClientPeer::chunk(8, 16048, {})};
}

// A 16048 chunk as the host hands it over on the socket route.
void fillReply(MessageInfo& info, const std::string& xml) {
    // The header is 16 zeroed bytes, of which bytes 8 to 11 take the message number 16048 and
    // bytes 12 to 15 the item count 1. One item follows: its key 9002, the length of the text,
    // then the text. A text of 100 bytes thus gives a bodyLength of 16 + 4 + 4 + 100 = 124.
    std::string body(16, '\0');
    const uint32_t inner = 16048, count = 1;
    std::memcpy(&body[8], &inner, 4);
    std::memcpy(&body[12], &count, 4);
    body += ClientPeer::le32(9002) + ClientPeer::le32(static_cast<uint32_t>(xml.size())) + xml;
    std::memcpy(info.body, body.data(), body.size());
    info.bodyLength = static_cast<uint32_t>(body.size());
}

// Takes the expected text from the message catalogue through evPrintf, so a reworded message needs
// no change in the tests that compare by number.
GenericFailure failureOf(long status, unsigned long message) { return {status, EvEvent().evPrintf(message)}; }

// Tests script the member server with member.on(), send a request through call(), and then compare
// two records: what the member server received, by pushedSince(), and what the database holds, by
// sites(). Checking both is what shows that a change was pushed but not stored, or pushed and
// taken back.
class ObjectServerSites : public RightsFixture {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        RightsFixture::SetUp();
        // Release 16 is reached through a session.
        seedClient(5, "objserver").host("objserver.lan").release(16);
        // The host name has to be the one published for the scripted peer at the end of this
        // method, otherwise pushes to client 6 do not end at the peer.
        seedClient(6, "member").host("member.lan").release(16);
        seedClient(7, "bare").host("bare.lan").release(16);
        // The value '6' is the client id of the member server. Client 7 gets the mark without a
        // member server list, which the case of a missing member server depends on.
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(5, 'Object Server Member Servers', 2, '6', 1, 0), (5, 'Object Server Client', 2, '1', 1, 0), "
            "(7, 'Object Server Client', 2, '1', 1, 0)");
        // Agent 50 belongs to client 5 and shows up as jovId in the expected site rows. Agent 51
        // belongs to client 7, and a site stored under it counts as foreign to client 5.
        seedAgent(5, 131).id(50);
        seedAgent(7, 124).id(51);
        seedSubclient(5, 131, 1, 30, "sites").id(41);
        // Gives each user a guid that can be foretold from the login: admin becomes guid-admin.
        // The stored properties and the size calculation for the oversized push rely on this form.
        sql("UPDATE UMUsers SET userGuid = 'guid-' || login");
        member.publish("member.lan", tempDir().file("platform.ini"));
    }
    // The settings file is set through a static call and so outlives the fixture object. It is
    // reset before the base class tears down, so that the next test does not inherit it.
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        RightsFixture::TearDown();
    }

    // The user travels in the envelope and not in the request text, so the same request can be
    // sent under different users to test the rights check.
    XmlAnswer call(const char* handler, const std::string& request, uint32_t user = kAdmin) {
        Envelope envelope;
        envelope->userId = user;
        return callXmlText(handler, request, envelope);
    }
    XmlAnswer call(const char* handler, const FkMessageBase& request, uint32_t user = kAdmin) {
        return call(handler, textOf(request), user);
    }
    // A site stored as an accepted add of it leaves it; its id.
    long long storedSite(const std::string& url, const std::string& name) {
        // The site goes through the real add handler, so its properties column holds exactly what
        // an accepted add writes. The push counts in member.received(), so a test that counts
        // later pushes has to take its starting size after this call.
        member.on(16047, memberAnswer(url, 1));
        EXPECT_EQ(call("onPerformSiteOperationReq", change(kAdd, url, name)).failure(), (GenericFailure{0, ""}));
        // The expectation above does not end the test when the add fails, so callers assert that
        // the returned id is not 0 before they build on it.
        return number("SELECT id FROM App_Sites WHERE url = ?1", {url});
    }
    // The sites as "name url subclient agent".
    static std::vector<std::string> sites() {
        // The leading :: is needed because the new variable rows is already in scope in its own
        // initializer and would hide the function of that name. Ordering by id lists the sites in
        // the order they were stored, which the expected lists follow.
        std::vector<DbRow> rows =
            ::rows("SELECT name || ' ' || url || ' ' || subClientId || ' ' || jovId FROM App_Sites ORDER BY id");
        std::vector<std::string> lines;
        for (const DbRow& row : rows) lines.push_back(row[0].asText());
        return lines;
    }
    // The operations of the pushes received since `before`, with their site names.
    std::vector<std::string> pushedSince(size_t before) const {
        // `before` is the size of the received list at an earlier moment and serves as the index
        // of the first new message. Passing 0 gives the pushes since the start of the test.
        std::vector<std::string> pushed;
        const std::vector<PeerMessage> received = member.received();
        for (size_t i = before; i < received.size(); ++i) {
            EXPECT_EQ(received[i].messageType, 16047u);
            Jov::PerformSiteOperationReq request;
            // The payload is decoded with the same message class the request was built from, and a
            // text that does not parse is printed in full with the failure.
            EXPECT_EQ(request.unserialize(received[i].payload), 0) << received[i].payload;
            auto* site = request.getObjectAccessor<Jov::SiteInfo>(true, Op::site);
            pushed.push_back(std::to_string(request.getint64(Op::operation)) + " " + site->getstring(Site::name));
        }
        return pushed;
    }

    // GoogleTest creates a new fixture object for each test, so the list of received messages
    // begins empty in every test.
    ClientPeer member;
};

// Runs one table of changes through the handler. Each row states what the member server answers,
// what it must have been sent, and which sites must remain, so a refusal before the push, a
// refusal by the member server and a refusal by the procedure can be told apart.
TEST_F(ObjectServerSites, AChangeIsStoredOnlyOnceTheMemberServerDidIt) {
    const long long kept = storedSite("https://kept.example/", "kept");
    ASSERT_NE(kept, 0);
    const std::string url = "https://new.example/";
    // The number of x characters that brings the text to 4104 together with the request without a
    // name and the ten characters of guid-admin. The guid is counted because it is added to the
    // push and is not in the request built here.
    const size_t fill = 4104 - textOf(change(kAdd, url, "")).size() - std::string("guid-admin").size();
    // `result` is what the handler returns and `failure` is the code and text inside the answer.
    // They can differ: when the procedure refuses a change that the member server accepted, result
    // is 0 while failure carries 1 and the procedure's text.
    struct Case {
        const char* what;
        Jov::PerformSiteOperationReq request;
        std::vector<PeerReply> answer;
        uint32_t user;
        long result;
        GenericFailure failure;
        std::vector<std::string> pushed, rows;
    };
    const std::vector<std::string> keptRow = {"kept https://kept.example/ 41 50"};
    // Client 8 was an object server: its mark is stored and off, its member server kept.
    seedClient(kFormerServer, "former").host("former.lan").release(16);
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(8, 'Object Server Client', 2, '0', 1, 0), (8, 'Object Server Member Servers', 2, '6', 1, 0)");
    // In the rows that expect no push the member server is scripted to accept all the same, so
    // only the handler's own checks can have held the change back. An empty answer list stands for
    // silence, and an answer about another URL has to end the same way, with code 6. Codes 1 and 4
    // share one text here, so the number alone tells a missing member server from a push that is
    // too large.
    const Case cases[] = {
        {"an add done",
         change(kAdd, url, "new"),
         memberAnswer(url, 1),
         kAlice,
         0,
         {0, ""},
         {"1 new"},
         {"kept https://kept.example/ 41 50", "new https://new.example/ 41 50"}},
        {"a change done",
         change(kModify, "https://kept.example/", "renamed", kept),
         memberAnswer("https://kept.example/", 1),
         kAdmin,
         0,
         {0, ""},
         {"2 renamed"},
         {"renamed https://kept.example/ 41 50"}},
        {"refused with a text",
         change(kAdd, url, "new"),
         memberAnswer(url, 0, "site is locked"),
         kAdmin,
         1,
         {1, "site is locked"},
         {"1 new"},
         keptRow},
        {"refused without a text",
         change(kAdd, url, "new"),
         memberAnswer(url, 0),
         kAdmin,
         1,
         failureOf(1, Msg::SiteOperationFailedOnMemberServer),
         {"1 new"},
         keptRow},
        {"no answer in time",
         change(kAdd, url, "new"),
         {},
         kAdmin,
         6,
         failureOf(6, Msg::SiteMemberServerTimedOut),
         {"1 new"},
         keptRow},
        {"an answer about another site",
         change(kAdd, url, "new"),
         memberAnswer("https://other.example/", 1),
         kAdmin,
         6,
         failureOf(6, Msg::SiteMemberServerTimedOut),
         {"1 new"},
         keptRow},
        {"a URL the object server serves: the add is pushed back",
         change(kAdd, "https://kept.example/", "again"),
         memberAnswer("https://kept.example/", 1),
         kAdmin,
         0,
         {1, "The object server serves the site https://kept.example/ already."},
         {"1 again", "3 again"},
         keptRow},
        {"an unknown site: nothing to push back",
         change(kModify, url, "ghost", 999),
         memberAnswer(url, 1),
         kAdmin,
         0,
         {1, "The site 999 does not exist."},
         {"2 ghost"},
         keptRow},
        {"an operation of no meaning: stored nowhere, pushed back never",
         change(9, url, "odd"),
         memberAnswer(url, 1),
         kAdmin,
         0,
         {1, "The site operation 9 is not known."},
         {"9 odd"},
         keptRow},
        {"no right on the object server",
         change(kAdd, url, "new"),
         memberAnswer(url, 1),
         kNobody,
         -1,
         {-1, ""},
         {},
         keptRow},
        {"no member server",
         change(kAdd, url, "new", 0, kBareServer),
         memberAnswer(url, 1),
         kAdmin,
         1,
         failureOf(1, Msg::SiteMemberServerNotReached),
         {},
         keptRow},
        {"a client that is no object server",
         change(kAdd, url, "new", 0, kMember),
         memberAnswer(url, 1),
         kAdmin,
         1,
         failureOf(1, Msg::SiteMemberServerNotReached),
         {},
         keptRow},
        {"a client whose object server mark is off",
         change(kAdd, url, "new", 0, kFormerServer),
         memberAnswer(url, 1),
         kAdmin,
         1,
         failureOf(1, Msg::SiteMemberServerNotReached),
         {},
         keptRow},
        {"4,104 bytes do not fit the push",
         change(kAdd, url, std::string(fill, 'x')),
         memberAnswer(url, 1),
         kAdmin,
         4,
         failureOf(4, Msg::SiteMemberServerNotReached),
         {},
         keptRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from the one kept site. The accepted add leaves a second row behind and
        // the accepted change renames the kept one, so both are undone here and the order of the
        // rows does not matter.
        sql("DELETE FROM App_Sites WHERE id <> ?1", {kept});
        sql("UPDATE App_Sites SET name = 'kept' WHERE id = ?1", {kept});
        member.on(16047, c.answer);
        // Taken after the setup and right before the call, so that only pushes caused by this row
        // are compared.
        const size_t before = member.received().size();
        EvLogCapture log;
        XmlAnswer answer = call("onPerformSiteOperationReq", c.request, c.user);
        EXPECT_EQ(answer.result, c.result);
        // A nonzero code with an empty text means that the row does not fix the wording, and only
        // the code is compared. For {0, ""} the full comparison applies, so a success has to come
        // with an empty text.
        if (c.failure.second.empty() && c.failure.first != 0)
            EXPECT_EQ(answer.failure().first, c.failure.first);
        else
            EXPECT_EQ(answer.failure(), c.failure) << answer.xml;
        EXPECT_EQ(pushedSince(before), c.pushed);
        EXPECT_EQ(sites(), c.rows);
        // The map holds the changes that wait for an answer. It must be empty after every outcome,
        // including the timeout and the refusals before the push.
        EXPECT_TRUE(siteMgmtMap.empty());
        // An error answer is logged as it goes.
        EXPECT_EQ(log.contains("Sending Error to GUI [" + answer.xml + "]"), c.result != 0);
    }
    // A change of another object server's site, pushed to this one's member
    // server, is refused by the procedure; the stored site is pushed back to
    // its own object server, which has no member server.
    {
        // Agent 51 belongs to client 7, while the change below names object server 5, so the
        // procedure finds the site but does not accept it as one of client 5.
        sql("INSERT INTO App_Sites (id, name, url, properties, subClientId, jovId) VALUES "
            "(900, 'foreign', 'https://foreign.example/', '', 0, 51)");
        member.on(16047, memberAnswer("https://foreign.example/", 1));
        const size_t before = member.received().size();
        XmlAnswer answer =
            call("onPerformSiteOperationReq", change(kModify, "https://foreign.example/", "taken", 900), kAlice);
        EXPECT_EQ(answer.failure(), (GenericFailure{1, "The site 900 is not a site of this object server."}));
        // Only the original push arrives here. An inverse sent to the wrong member server would
        // appear as a second entry, such as "2 foreign".
        EXPECT_EQ(pushedSince(before), std::vector<std::string>{"2 taken"});
        EXPECT_EQ(queryText("SELECT name FROM App_Sites WHERE id = 900", {}), "foreign");
        sql("DELETE FROM App_Sites WHERE id = 900");
    }
    // The pushed change carries the caller's user and is what the procedure stored.
    const std::string stored = queryText("SELECT properties FROM App_Sites WHERE id = ?1", {kept});
    // The request built by change() names no user, so a guid found in the stored text was added by
    // the handler from the envelope's user.
    EXPECT_NE(stored.find("guid-admin"), std::string::npos) << stored;
    // The push is sent as plain text with no zero byte in it or at its end.
    EXPECT_EQ(member.received().back().payload.find('\0'), std::string::npos);
}

// The member server accepts and the database then fails, so the two sides would disagree unless
// the handler takes the push back. The inverse of an add is a deletion under the same name, that
// of a change is a change back to the stored values, and that of a deletion is an add of the
// stored site.
TEST_F(ObjectServerSites, AFailedDatabaseStepPushesTheInverseChange) {
    const long long kept = storedSite("https://kept.example/", "kept");
    ASSERT_NE(kept, 0);
    struct Case {
        const char* what;
        const char* handler;
        std::string request;
        std::string url;
        std::vector<std::string> pushed;
        // The database is held by another process (no transaction), else a write of App_Sites fails.
        bool heldLock = false;
    };
    // The request names the site by id only. The name in the expected push "3 kept" therefore has
    // to come from the stored row, read before the push.
    Jov::PerformSiteDeleteReq removal;
    removal.setint64(Jov::PerformSiteDeleteReqFields::siteId, kept);
    const Case cases[] = {
        {"an add, deleted again",
         "onPerformSiteOperationReq",
         textOf(change(kAdd, "https://new.example/", "new")),
         "https://new.example/",
         {"1 new", "3 new"}},
        {"a change, the stored site again",
         "onPerformSiteOperationReq",
         textOf(change(kModify, "https://kept.example/", "renamed", kept)),
         "https://kept.example/",
         {"2 renamed", "2 kept"}},
        {"a deletion, added again",
         "onPerformSiteDeleteReq",
         textOf(removal),
         "https://kept.example/",
         {"3 kept", "1 kept"}},
        {"no transaction after the push: the add is deleted again",
         "onPerformSiteOperationReq",
         textOf(change(kAdd, "https://new.example/", "new")),
         "https://new.example/",
         {"1 new", "3 new"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        member.on(16047, memberAnswer(c.url, 1));
        const size_t before = member.received().size();
        XmlAnswer answer;
        {
            // At most one of the two is created per row. The inner block ends both right after the
            // call, so that the lock or the failing write is gone before sites() reads the table.
            std::unique_ptr<HeldDatabaseLock> held;
            std::unique_ptr<FailingWrite> fault;
            if (c.heldLock)
                held = std::make_unique<HeldDatabaseLock>(dbPath());
            else
                fault = std::make_unique<FailingWrite>("App_Sites", 1);
            answer = call(c.handler, c.request);
        }
        // A failed database step shows in the handler's result as well as in the answer, unlike a
        // refusal by the procedure, which leaves the result at 0.
        EXPECT_NE(answer.result, 0);
        EXPECT_NE(answer.failure().first, 0);
        EXPECT_EQ(pushedSince(before), c.pushed);
        EXPECT_EQ(sites(), (std::vector<std::string>{"kept https://kept.example/ 41 50"}));
    }
}

// An add and a deletion, whole, with each of their reads denied in turn; the
// member server accepts each push.
TEST_F(ObjectServerSites, EachReadDeniedInTurn) {
    const long long kept = storedSite("https://kept.example/", "kept");
    ASSERT_NE(kept, 0);
    Jov::PerformSiteDeleteReq removal;
    removal.setint64(Jov::PerformSiteDeleteReqFields::siteId, kept);
    // Returns a closure that is run after this call has ended, so handler and request are captured
    // by copy; a captured reference to the request could point to a string that no longer exists.
    const auto sent = [this](const char* handler, const std::string& request) {
        return [this, handler, request] {
            const XmlAnswer answer = call(handler, request);
            return xmlAnswerText(answer.result, answer.xml);
        };
    };
    const auto accepts = [this](const std::string& url) {
        return [this, url] { member.on(16047, memberAnswer(url, 1)); };
    };
    const std::string added = textOf(change(kAdd, "https://new.example/", "new"));
    // The second pair of parentheses runs the closure at once, so the member server is ready
    // before the first run. The same closure is also handed to expectEachReadDenied as its last
    // argument.
    accepts("https://new.example/")();
    // The new site gets id 2 because the kept one has 1. The properties column holds the whole
    // pushed request, including the caller's guid.
    const std::string kAdd1 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
+ App_Sites id=2 name=new url=https://new.example/ properties=<Jov_PerformSiteOperationReq objectServerId="5" operation="1"><site url="https://new.example/" name="new"><properties subclientId="41" userGuid="guid-admin" /></site></Jov_PerformSiteOperationReq> subClientId=41 jovId=50 created=<time> modified=<time>
records: none
)";
    const std::string kAdd2 = R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The member server of the object server could not be reached." />
rows: none
records: none
)";
    // Each entry gives the first and last number of a range of reads and the outcome they share.
    // The ranges run from 0 to 13 without a gap, and 0 is the run that succeeds. An additional or
    // dropped read on the way shifts all later numbers. Reads 8 and 9 do not change the outcome
    // when denied. Every other denial ends in an error with no row stored, even those from 10 on,
    // where the change was already on its way to the member server.
    each_read_denied::expectEachReadDenied("an add", sent("onPerformSiteOperationReq", added),
                                           {{0, 0, kAdd1},
                                            {1, 1, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="access to UMUsers.id is prohibited" />
rows: none
records: none
)"},
                                            {2, 4, kAdd2},
                                            {5, 5, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)"},
                                            {6, 7, kAdd2},
                                            {8, 9, kAdd1},
                                            {10, 10, R"(answer: xml, result 6
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="6" errorMessage="The member server of the object server did not answer in time." />
rows: none
records: none
)"},
                                            {11, 11, R"(answer: xml, result 3
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="3" errorMessage="The member server of the object server could not be reached." />
rows: none
records: none
)"},
                                            {12, 12, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="access to APP_JOVName.id is prohibited" />
rows: none
records: none
)"},
                                            {13, 13, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="access to App_Sites.jovId is prohibited" />
rows: none
records: none
)"}},
                                           accepts("https://new.example/"));
    accepts("https://kept.example/")();
    // The leading minus marks a row that is gone after the run, where the add shows a plus for a
    // new one.
    const std::string kDeletion1 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
- App_Sites id=1 name=kept url=https://kept.example/ properties=<Jov_PerformSiteOperationReq objectServerId="5" operation="1"><site url="https://kept.example/" name="kept"><properties subclientId="41" userGuid="guid-admin" /></site></Jov_PerformSiteOperationReq> subClientId=41 jovId=50 created=<time> modified=<time>
records: none
)";
    // Expected for both the first and the last denied read. A deletion reads the site before the
    // push, to know what to push, and again when it removes the row.
    const std::string kDeletion2 = R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="access to App_Sites.id is prohibited" />
rows: none
records: none
)";
    const std::string kDeletion3 = R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The member server of the object server could not be reached." />
rows: none
records: none
)";
    // The numbers run from 0 to 12 here. From 2 to 11 the outcomes are those of the add, since the
    // rights check, the search for the member server and the push are passed in the same order.
    each_read_denied::expectEachReadDenied("a deletion", sent("onPerformSiteDeleteReq", textOf(removal)),
                                           {{0, 0, kDeletion1},
                                            {1, 1, kDeletion2},
                                            {2, 4, kDeletion3},
                                            {5, 5, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)"},
                                            {6, 7, kDeletion3},
                                            {8, 9, kDeletion1},
                                            {10, 10, R"(answer: xml, result 6
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="6" errorMessage="The member server of the object server did not answer in time." />
rows: none
records: none
)"},
                                            {11, 11, R"(answer: xml, result 3
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="3" errorMessage="The member server of the object server could not be reached." />
rows: none
records: none
)"},
                                            {12, 12, kDeletion2}},
                                           accepts("https://kept.example/"));
}

// Reads a site back, tries an id that does not exist, then deletes the site first without and then
// with the right to do so.
TEST_F(ObjectServerSites, TheDeletionAndTheDetailsOfAStoredSite) {
    const long long kept = storedSite("https://kept.example/", "kept");
    ASSERT_NE(kept, 0);
    Jov::GetSiteDetailsReq details;
    details.setint64(Jov::GetSiteDetailsReqFields::siteId, kept);
    XmlAnswer answer = call("onGetSiteDetailsReq", details);
    ASSERT_EQ(answer.result, 0) << answer.xml;
    auto site = answer.decode<Jov::SiteInfo>();
    auto* properties = site.getObjectAccessor<Jov::SiteProperties>(true, Site::properties);
    EXPECT_EQ(site.getstring(Site::name), "kept");
    // The properties text stored by an add holds neither id nor creation time, so the handler has
    // to fill both in from the columns of the row.
    EXPECT_EQ(properties->getint64(Props::siteId), kept);
    EXPECT_EQ(properties->getint64(Props::created), number("SELECT created FROM App_Sites WHERE id = ?1", {kept}));
    EXPECT_EQ(properties->getstring(Props::userGuid), "guid-admin");

    Jov::PerformSiteDeleteReq unknown;
    unknown.setint64(Jov::PerformSiteDeleteReqFields::siteId, 999);
    details.setint64(Jov::GetSiteDetailsReqFields::siteId, 999);
    const size_t before = member.received().size();
    // Both handlers must answer 100 for the id 999. The log check covers the early way out: a
    // handler that finds no row still has to end the transaction it began for the read.
    for (const auto& [handler, request] :
         {std::pair{"onPerformSiteDeleteReq", textOf(unknown)}, std::pair{"onGetSiteDetailsReq", textOf(details)}}) {
        SCOPED_TRACE(handler);
        const EvLogCapture log;
        answer = call(handler, request);
        EXPECT_EQ(answer.result, 100);
        EXPECT_EQ(answer.failure().first, 100);
        EXPECT_FALSE(log.contains("own transaction left open")) << "the read ends its transaction itself";
    }
    // An unknown site is noticed before the push, so the member server hears nothing of it.
    EXPECT_EQ(member.received().size(), before);

    Jov::PerformSiteDeleteReq removal;
    removal.setint64(Jov::PerformSiteDeleteReqFields::siteId, kept);
    // The rights check also comes before the push, which the unchanged count below confirms.
    EXPECT_EQ(call("onPerformSiteDeleteReq", removal, kNobody).result, -1);
    EXPECT_EQ(member.received().size(), before);
    member.on(16047, memberAnswer("https://kept.example/", 1));
    answer = call("onPerformSiteDeleteReq", removal);
    EXPECT_EQ(answer.failure(), (GenericFailure{0, ""}));
    // `before` still holds from the top of the test, because none of the refused requests in
    // between led to a push.
    EXPECT_EQ(pushedSince(before), (std::vector<std::string>{"3 kept"}));
    EXPECT_TRUE(sites().empty());
}

// Two adds for one URL overlap: the first waits for its member server while the second is sent,
// and the second has to be refused at once instead of waiting its turn.
TEST_F(ObjectServerSites, OneChangePerSiteAtATime) {
    const std::string url = "https://busy.example/";
    // The answer comes after 200 ms. That is long enough for the second change to arrive
    // meanwhile, and short enough for the first to succeed, as the 30 s limit scaled by 0.01 is
    // 300 ms.
    member.on(16047, memberAnswer(url, 1, "", 200));
    XmlAnswer first;
    std::thread slow([&] { first = call("onPerformSiteOperationReq", change(kAdd, url, "first")); });
    // Waits until the first push has arrived, which shows that the first change has taken the URL.
    // Without this the second call could win the race and the roles would be swapped.
    ASSERT_EQ(member.receivedAtLeast(1).size(), 1u);
    XmlAnswer second = call("onPerformSiteOperationReq", change(kAdd, url, "second"));
    // `first` is written by the other thread and may be read only after the join.
    slow.join();
    EXPECT_EQ(second.result, 2);
    EXPECT_EQ(second.failure(), failureOf(2, Msg::SiteChangeInProgress));
    EXPECT_EQ(first.failure(), (GenericFailure{0, ""}));
    // The refused change never reached the member server, so no inverse was needed for it either.
    EXPECT_EQ(pushedSince(0), (std::vector<std::string>{"1 first"}));
    EXPECT_EQ(sites(), (std::vector<std::string>{"first https://busy.example/ 41 50"}));
}

// The stray answer accepts the change and the one on the session refuses it. The two differ on
// purpose: if the stray one were taken, the call would succeed and the site would be stored.
TEST_F(ObjectServerSites, APushThroughItsSessionTakesOnlyTheAnswerReadOnIt) {
    const std::string url = "https://session.example/";
    // While the member server works, an answer for the URL arrives by another way.
    member.whenReceived(16047, [&] {
        MessageInfo stray;
        fillReply(stray, answerText(url, 1));
        TopologyHandlers::of(WholeApp().app()).OnMsgRespSiteInfoChanged(&stray);
    });
    // This is the answer on the session and the one that has to decide the outcome.
    member.on(16047, memberAnswer(url, 0, "site is locked"));
    EvLogCapture log;
    XmlAnswer answer = call("onPerformSiteOperationReq", change(kAdd, url, "session"));
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "site is locked"}));
    EXPECT_TRUE(log.contains("No change of site [https://session.example/] waits for this answer: dropped"));
    EXPECT_TRUE(sites().empty());
}

TEST_F(ObjectServerSites, OnTheSocketRouteTheHostHandsTheAnswerOver) {
    // Lowering the release from 16 to 10 moves client 6 off the session route. The push then goes
    // out without a reply being read on the same connection, and the answer has to come in through
    // OnMsgRespSiteInfoChanged.
    sql("UPDATE APP_Client SET releaseId = 10 WHERE id = 6");
    const std::string url = "https://direct.example/";
    // The call below blocks until its answer is there, so the answer has to be handed over from a
    // second thread.
    std::thread host([&] {
        // The answer may be handed over only once the push was received. Before that no change
        // might be waiting for the URL, and the answer would be dropped.
        ASSERT_EQ(member.receivedAtLeast(1).size(), 1u);
        MessageInfo reply;
        fillReply(reply, answerText(url, 1));
        TopologyHandlers::of(WholeApp().app()).OnMsgRespSiteInfoChanged(&reply);
    });
    XmlAnswer answer = call("onPerformSiteOperationReq", change(kAdd, url, "direct"));
    host.join();
    EXPECT_EQ(answer.failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(sites(), (std::vector<std::string>{"direct https://direct.example/ 41 50"}));

    // Silence: the change fails; the answer that comes late finds no change waiting.
    answer = call("onPerformSiteOperationReq", change(kAdd, "https://late.example/", "late"));
    // No thread hands over an answer this time, so the call runs into the scaled time limit and
    // reports code 6.
    EXPECT_EQ(answer.failure(), failureOf(6, Msg::SiteMemberServerTimedOut));
    MessageInfo late;
    fillReply(late, answerText("https://late.example/", 1));
    EvLogCapture log;
    TopologyHandlers::of(WholeApp().app()).OnMsgRespSiteInfoChanged(&late);
    EXPECT_TRUE(log.contains("No change of site [https://late.example/] waits for this answer: dropped"));
    // The timeout itself has to remove the waiting entry, and the late answer must not create a
    // new one.
    EXPECT_TRUE(siteMgmtMap.empty());
    // Only the site from the first half is stored; the late acceptance does not bring back a
    // change that was already reported as failed.
    EXPECT_EQ(sites().size(), 1u);

    // A member server that cannot be reached.
    sql("UPDATE APP_Client SET net_hostname = 'nowhere.lan' WHERE id = 6");
    // A member server that is configured but cannot be connected to gives code 3, where a missing
    // one gives 1, with the same text in both cases.
    answer = call("onPerformSiteOperationReq", change(kAdd, "https://nowhere.example/", "n"));
    EXPECT_EQ(answer.failure(), failureOf(3, Msg::SiteMemberServerNotReached));
}

// The element names in the requests are arbitrary, which shows that the name does not matter and
// that the clientId attribute selects the object server.
TEST_F(ObjectServerSites, TheAssociationRequestReachesItsProcedureAsItCame) {
    ASSERT_NE(storedSite("https://kept.example/", "kept"), 0);
    struct Case {
        const char* what;
        std::string request;
        long result;
        std::string answer;
    };
    // Client 7 has no sites and gets an empty element as a success, not an error. The text that is
    // no XML element is refused with 9400.
    const Case cases[] = {
        {"the object server's sites", "<AnyRequest clientId=\"5\"/>", 0,
         "<SiteSubClientAssociations clientId=\"5\"><Site id=\"1\" name=\"kept\" url=\"https://kept.example/\" "
         "subclientId=\"41\" subclientName=\"sites\"/></SiteSubClientAssociations>"},
        {"another object server", "<Jov_Whatever clientId=\"7\" />", 0, "<SiteSubClientAssociations clientId=\"7\"/>"},
        {"a text that is no element", "not xml", 9400, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XmlAnswer answer = call("onGetSiteSubClientAssocReq", c.request);
        EXPECT_EQ(answer.result, c.result);
        // A success is compared to the letter. For a refusal the row gives only the code, and its
        // answer text stays unused.
        if (c.result == 0)
            EXPECT_EQ(answer.xml, c.answer);
        else
            EXPECT_EQ(answer.failure().first, c.result);
    }
}

// A site's and a subclient's names stored with what XML cannot hold (control
// characters, bytes that are not UTF-8) are listed with U+FFFD in their
// place, well-formed.
TEST_F(ObjectServerSites, NamesXmlCannotHoldAreListedWithTheReplacementCharacter) {
    ASSERT_NE(storedSite("https://kept.example/", "kept"), 0);
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // No WHERE is needed, as only one site is stored. The byte C3 opens a two-byte UTF-8 sequence,
    // but the parenthesis after it cannot continue one, so just C3 is replaced and the parenthesis
    // stays. 7F is a character XML 1.0 allows, so it has to come through unchanged.
    sql("UPDATE App_Sites SET name = ?1, url = ?2",
        {std::string("ke\x01pt\xC3("), std::string("https://k\x7F.example/")});
    // FF occurs nowhere in valid UTF-8 and 1F is a control character XML 1.0 forbids, so each
    // becomes one replacement character: one inside the name and one at its end.
    sql("UPDATE APP_Application SET subclientName = ?1 WHERE id = 41", {std::string("si\xFFtes\x1F")});
    XmlAnswer answer = call("onGetSiteSubClientAssocReq", "<AnyRequest clientId=\"5\"/>");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml, "<SiteSubClientAssociations clientId=\"5\"><Site id=\"1\" name=\"ke" + r + "pt" + r +
                              "(\" url=\"https://k\x7F.example/\" subclientId=\"41\" subclientName=\"si" + r + "tes" +
                              r + "\"/></SiteSubClientAssociations>");
    // The comparison above fixes the bytes, and this check shows separately that an XML reader
    // accepts them.
    EXPECT_EQ(xmlFault(answer.xml), "") << answer.xml;
}

}  // namespace object_server_sites_test
