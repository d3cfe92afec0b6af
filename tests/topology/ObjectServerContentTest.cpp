// The content of an object-server subclient: a change reaches the object
// server's first member server (a scripted peer) and is stored only when it
// accepts; otherwise the subclient's site mappings are pruned back to the
// content it keeps.

#include "framework/RequestPairState.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/MessageInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "tests/topology/EachReadDenied.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace object_server_content_test {

// The member server's 30 s become a fraction of a second.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

namespace Sub = KzEntities::SubClientEntityFields;
namespace Site = Jov::ObjServerContentFields;

// The user decides the outcome: the first two have their changes accepted and may read the
// content, while 16 is refused both.
constexpr uint32_t kAdmin = 1, kAlice = 10, kNobody = 16;
// The SQL in this file spells out 41 and 5 as literals, so a change here has to be made there too.
constexpr unsigned long kObjectServer = 5, kSubclient = 41;
// Answered when the member server refuses, stays silent, cannot be reached or would be sent too
// much.
const std::string kSaveFailed = "Failed to save site information, please try again.";
// The set answers this when the subclient cannot be resolved, the mappings cannot be stored or the
// commit fails. The get uses the same text for a subclient it cannot find.
const std::string kMappingsFailed = "Failed to save user and user group mappings for the sites";

// Users are stored with principalKind 1 and groups with 2, so a site with user bob and group staff
// gives the mapping lines "bob 1" and "staff 2" after its URL.
struct SiteSpec {
    std::string url;
    std::vector<std::string> users, groups;
};

// The ids and the default name match the subclient seeded in SetUp. Passing another name keeps id
// 41 but makes the subclient unknown to the handler, which is how the test gets a failure before
// anything is sent.
Jov::ObjServerSetContentReq contentRequest(const std::vector<SiteSpec>& sites, const std::string& name = "sites") {
    KzEntities::SubClientEntity entity;
    entity.setint64(Sub::clientId, kObjectServer);
    entity.setint64(Sub::appTypeId, 131);
    entity.setint64(Sub::instanceId, 1);
    entity.setint64(Sub::backupSetId, 30);
    entity.setint64(Sub::subclientId, kSubclient);
    entity.setstring(Sub::subclientName, name);
    std::vector<Jov::ObjServerContent> content;
    for (const SiteSpec& spec : sites) {
        // The reference is good only until the next emplace_back, which may move the elements, so
        // it is not kept beyond one round.
        Jov::ObjServerContent& site = content.emplace_back();
        site.setstring(Site::siteUrl, spec.url);
        // Both lists are set even when empty. An empty one still shows in the text, as
        // userGroups="" in the expected rows of EachReadDeniedInTurn.
        site.setliststring(Site::users, spec.users);
        site.setliststring(Site::userGroups, spec.groups);
    }
    Jov::ObjServerSetContentReq request;
    request.setObjectAccessor(Jov::ObjServerSetContentReqFields::subclient, entity);
    request.setlistobject(Jov::ObjServerSetContentReqFields::content, content);
    return request;
}

std::string textOf(const FkMessageBase& message) {
    std::string text;
    // With true this gives the text the member server is sent. An accepted change is stored in the
    // form that false gives, so the two are compared separately.
    EXPECT_EQ(message.serialize(text, true), 0);
    return text;
}

// The member server's answer: its generic response in two 9002 pieces.
PeerReply memberAnswer(long code, const std::string& text = "") {
    // Here code 1 means accepted and 0 refused, the reverse of the answer to the caller, where 0
    // is success.
    const std::string xml = encodeGenericResponse(KZGui::GenericResp(), code, text);
    // The text is cut after ten characters with a foreign item in between, so the reader has to
    // join the 9002 items in order and skip the others to get XML it can parse.
    return ClientPeer::chunk(9, 16038, {{9002, xml.substr(0, 10)}, {15, "ignored"}, {9002, xml.substr(10)}});
}

// A 16038 chunk as the host hands it over on the socket path.
void fillReply(MessageInfo& info, const std::vector<PeerItem>& items) {
    // The header is 16 bytes: eight left at zero, then the inner type and the item count. An item
    // follows as id, length and data, so a single item holding "late" makes 16 + 4 + 4 + 4 = 28
    // bytes.
    std::string body(16, '\0');
    const uint32_t inner = 16038, count = static_cast<uint32_t>(items.size());
    std::memcpy(&body[8], &inner, 4);
    std::memcpy(&body[12], &count, 4);
    for (const PeerItem& item : items)
        body += ClientPeer::le32(item.id) + ClientPeer::le32(static_cast<uint32_t>(item.data.size())) + item.data;
    std::memcpy(info.body, body.data(), body.size());
    info.bodyLength = static_cast<uint32_t>(body.size());
}

// Client 5 is the object server and client 6 its only member server, played by the scripted peer.
class ObjectServerContent : public RightsFixture {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        RightsFixture::SetUp();
        // Release 16 is reached through a session.
        seedClient(5, "objserver").host("objserver.lan").release(16);
        seedClient(6, "member").host("member.lan").release(16);
        // The property value '6' is the id of the member client. This row is what leads a change
        // for client 5 to the peer.
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(5, 'Object Server Member Servers', 2, '6', 1, 0)");
        seedSubclient(5, 131, 1, 30, "sites").id(41);
        // Needs the base SetUp to have run, as the settings file lies in the fixture's temporary
        // directory. The name must equal the host given to client 6.
        member.publish("member.lan", tempDir().file("platform.ini"));
    }
    void TearDown() override {
        // The settings file is a static setting that would outlive the fixture, so it is reset
        // before the base class tears down.
        KZPlatformInfo::setSettingsFile("");
        RightsFixture::TearDown();
    }

    // Builds a new envelope for each call, so the user of one case does not carry over into the
    // next.
    XmlAnswer set(const FkMessageBase& request, uint32_t user = kAdmin) {
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgObjServerSetContentReq", request, envelope);
    }
    XmlAnswer get(const KzEntities::SubClientEntity& entity, uint32_t user = kAdmin) {
        EVGui::ObjServerGetContentReq request;
        request.setObjectAccessor(EVGui::ObjServerGetContentReqFields::subclient, entity);
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgObjServerGetContentReq", request, envelope);
    }
    // Sets the id alone, which is enough for a get; a set names the whole path down to the
    // subclient.
    static KzEntities::SubClientEntity subclient(long long id) {
        KzEntities::SubClientEntity entity;
        entity.setint64(Sub::subclientId, id);
        return entity;
    }
    static std::string storedSiteInfo() {
        std::string text;
        // Reads through the entity class and not by SQL because a replaced value stays in the
        // property table as a closed row, and only the current one is wanted.
        EXPECT_EQ(Subclient(kSubclient).getObjServerSiteInfo(text), 0);
        return text;
    }
    // The subclient's mappings as "site principal kind", in order.
    static std::vector<std::string> mappings() {
        // The leading colons are needed: the variable being declared is also called rows and hides
        // the function inside its own initializer.
        std::vector<DbRow> rows = ::rows(
            "SELECT siteUrl || ' ' || principal || ' ' || principalKind FROM APP_ObjServerSiteMapping "
            "WHERE subclientId = 41 ORDER BY siteUrl, principalKind, principal");
        std::vector<std::string> lines;
        for (const DbRow& row : rows) lines.push_back(row[0].asText());
        return lines;
    }

    ClientPeer member;
};

// A site of `length` bytes more than the shortest URL, mapped to carol.
Jov::ObjServerSetContentReq paddedRequest(size_t length) {
    // An x needs no escaping, so one more letter makes the serialized request exactly one byte
    // longer. The size limit case counts on this.
    return contentRequest({{"https://" + std::string(length, 'x'), {"carol"}, {}}});
}

// Each case starts from the same stored content and mappings, sends one change, and then checks
// the answer, the log, what the peer received and what is stored. Refused changes must leave the
// old content in place.
TEST_F(ObjectServerContent, AChangeIsStoredOnlyWhenTheMemberServerAcceptsIt) {
    const Jov::ObjServerSetContentReq kept = contentRequest({{"https://a.example/", {"alice"}, {"editors"}}});
    // Carol is listed twice for the second site but only one row is expected, so duplicates are
    // stored once.
    const Jov::ObjServerSetContentReq wanted =
        contentRequest({{"https://a.example/", {"bob"}, {}}, {"https://b.example/", {"carol", "carol"}, {"readers"}}});
    const std::vector<std::string> wantedRows = {"https://a.example/ bob 1", "https://b.example/ carol 1",
                                                 "https://b.example/ readers 2"};
    // The longest content a member server takes: 4,104 bytes.
    const size_t fill = 4104 - textOf(paddedRequest(0)).size();
    // The answer is followed by an empty chunk, as in the refused case; the case without an answer
    // hangs up instead.
    const std::vector<PeerReply> accepting = {memberAnswer(1), ClientPeer::chunk(8, 16038, {})};
    struct Case {
        const char* what;
        Jov::ObjServerSetContentReq request;
        std::vector<PeerReply> answer;
        uint32_t user;
        // Accepted: the mappings stored; refused: the failure's text.
        std::vector<std::string> rows;
        std::string failure;
        // The mappings are pruned only in the cases where the request went out and was not
        // accepted. The request over the size limit gets the same failure text but is neither sent
        // nor followed by pruning.
        bool sent, pruned;
        const char* logged;
        bool commitFails = false;
    };
    // A fill of 4104 minus the size of the shortest request gives exactly 4,104 bytes, which is
    // accepted. One letter more gives 4,105, which is refused before the peer hears of it.
    const Case cases[] = {
        {"accepted", wanted, accepting, kAlice, wantedRows, "", true, false, "received response = [<KZGui_GenericResp"},
        {"4,104 bytes",
         paddedRequest(fill),
         accepting,
         kAdmin,
         {"https://" + std::string(fill, 'x') + " carol 1"},
         "",
         true,
         false,
         "done send - waiting for response"},
        {"refused",
         wanted,
         {memberAnswer(0, "site is locked"), ClientPeer::chunk(8, 16038, {})},
         kAdmin,
         {},
         kSaveFailed,
         true,
         true,
         "Site save failed on client side, error = [site is locked]"},
        {"an answer without text",
         wanted,
         {ClientPeer::chunk(9, 16038, {{15, "x"}}), ClientPeer::chunk(8, 16038, {})},
         kAdmin,
         {},
         kSaveFailed,
         true,
         true,
         "Site save failed on client side, error = []"},
        {"no answer",
         wanted,
         {ClientPeer::hangUp()},
         kAdmin,
         {},
         kSaveFailed,
         true,
         true,
         "exceeded timeout waiting for response"},
        {"an unknown subclient",
         contentRequest({{"https://b.example/", {"carol"}, {}}}, "other"),
         accepting,
         kAdmin,
         {},
         kMappingsFailed,
         false,
         false,
         "Failed to get ApplicationId"},
        {"no right on the subclient", wanted, accepting, kNobody, {}, "", false, false, "Agent Management"},
        // Accepted, but the mappings fail: the site information is not kept either.
        {"a site without its URL",
         contentRequest({{"", {"carol"}, {}}}),
         accepting,
         kAdmin,
         {},
         kMappingsFailed,
         true,
         false,
         "Failed to set the object server content. Error [a site of the content has no URL]"},
        {"over 4,104 bytes",
         paddedRequest(fill + 1),
         accepting,
         kAdmin,
         {},
         kSaveFailed,
         false,
         false,
         "bytes is over the [4104] bytes"},
        // Accepted and stored, but not committed: neither the site information nor the mappings stay.
        {"the commit fails", wanted, accepting, kAdmin, {}, kMappingsFailed, true, false, "commit failed: ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written through the entity class, so the starting content does not depend on the handler
        // under test.
        ASSERT_EQ(Subclient(kSubclient).setObjServerSiteInfo(textOf(kept)), 0);
        sql("DELETE FROM APP_ObjServerSiteMapping");
        // The kept content has only a.example. The A.example row must survive pruning, which shows
        // that URLs are matched without regard to case, and stale.example is the row that pruning
        // has to remove.
        sql("INSERT INTO APP_ObjServerSiteMapping (subclientId, siteUrl, principal, principalKind) VALUES "
            "(41, 'https://a.example/', 'alice', 1), (41, 'https://A.example/', 'editors', 2), "
            "(41, 'https://stale.example/', 'dave', 1)");
        member.on(16037, c.answer);
        // The peer keeps its messages across cases, so only the growth since this point counts.
        const size_t before = member.received().size();
        EvLogCapture log;
        std::optional<FailingCommit> failing;
        // Created for the one case that needs it, and after the starting rows are in place, so
        // that only the handler's own commit fails.
        if (c.commitFails) failing.emplace();
        XmlAnswer answer = set(c.request, c.user);
        // Ended before the checks and the next round, which have to write their starting rows
        // again.
        failing.reset();
        EXPECT_EQ(answer.result, 0);
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        EXPECT_EQ(member.received().size(), before + (c.sent ? 1 : 0));
        // The expected rows also mark the case as accepted, so an accepted case has to list at
        // least one.
        if (!c.rows.empty()) {
            EXPECT_EQ(answer.failure(), (GenericFailure{0, ""}));
            std::string received;
            ASSERT_EQ(c.request.serialize(received, false), 0);
            EXPECT_EQ(storedSiteInfo(), received);
            EXPECT_EQ(mappings(), c.rows);
            // The member server got the request with the resolved subclient, without a terminator.
            EXPECT_EQ(member.received().back().payload, textOf(c.request));
            continue;
        }
        const GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, 1);
        // The case without a right on the subclient leaves the text empty, so there only the code
        // and the log line are checked.
        if (!c.failure.empty()) {
            EXPECT_EQ(failure.second, c.failure);
        }
        EXPECT_EQ(storedSiteInfo(), textOf(kept));
        std::vector<std::string> rows = {"https://A.example/ editors 2", "https://a.example/ alice 1"};
        if (!c.pruned) rows.push_back("https://stale.example/ dave 1");
        std::vector<std::string> stored = mappings();
        // Sorting both sides by the same rule takes out the order mappings() returns, which
        // depends on how the database compares upper and lower case in URLs.
        std::sort(rows.begin(), rows.end());
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(stored, rows);
    }
}

TEST_F(ObjectServerContent, OnTheSocketPathTheHostHandsTheAnswerOver) {
    // Release 10 moves the member server off the session path used by release 16. Its answer then
    // arrives through a separate handler, OnMsgRetObjServerSubclientChanged, which this test has
    // to call itself.
    sql("UPDATE APP_Client SET releaseId = 10 WHERE id = 6");
    const Jov::ObjServerSetContentReq request = contentRequest({{"https://a.example/", {"bob"}, {"staff"}}});
    // A second thread is needed because set() blocks until the answer is handed over.
    std::thread host([&] {
        // Waits for the request to arrive first. An answer handed over before a change is waiting
        // would be dropped, as the late one below is.
        const std::vector<PeerMessage> received = member.receivedAtLeast(1);
        // A failed ASSERT leaves only the lambda, so the main thread would then run into its
        // timeout and be refused.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].messageType, 16037u);
        MessageInfo reply;
        fillReply(reply, {{9002, encodeGenericResponse(KZGui::GenericResp(), 1, "")}});
        TopologyHandlers::of(WholeApp().app()).OnMsgRetObjServerSubclientChanged(&reply);
    });
    XmlAnswer answer = set(request);
    // Joined before the checks so that no handler call is still running when the rows are read.
    host.join();
    EXPECT_EQ(answer.failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(mappings(), (std::vector<std::string>{"https://a.example/ bob 1", "https://a.example/ staff 2"}));

    // A late answer finds no change waiting and is dropped.
    MessageInfo late;
    fillReply(late, {{9002, "late"}});
    TopologyHandlers::of(WholeApp().app()).OnMsgRetObjServerSubclientChanged(&late);
    // Stays empty because the late text was not kept; otherwise the next change could take it for
    // its own answer.
    EXPECT_TRUE(milvaneSiteResponseXml.empty());

    // Silence, then a member server that cannot be reached: refused, nothing stored.
    const std::string stored = storedSiteInfo();
    // With member.lan the peer gets the request but nobody hands over an answer, so the wait runs
    // out. With nowhere.lan the connection itself fails. The caller sees the same failure, and
    // only the log tells them apart.
    for (const char* host : {"member.lan", "nowhere.lan"}) {
        SCOPED_TRACE(host);
        sql("UPDATE APP_Client SET net_hostname = ?1 WHERE id = 6", {std::string(host)});
        EvLogCapture log;
        answer = set(contentRequest({{"https://other.example/", {"carol"}, {}}}));
        EXPECT_EQ(answer.failure(), (GenericFailure{1, kSaveFailed}));
        EXPECT_TRUE(log.contains(host == std::string("member.lan") ? "exceeded timeout waiting for response"
                                                                   : "Failed to setup connection to [nowhere.lan]"));
        EXPECT_EQ(storedSiteInfo(), stored);
        // The mappings match the stored content, so whatever pruning follows a refusal finds
        // nothing to remove.
        EXPECT_EQ(mappings(), (std::vector<std::string>{"https://a.example/ bob 1", "https://a.example/ staff 2"}));
    }
}

TEST_F(ObjectServerContent, TheGetAnswersTheStoredContentOfASubclientInView) {
    auto sitesOf = [](const XmlAnswer& answer) {
        auto response = answer.decode<Jov::ObjServerGetContentResp>();
        std::string text;
        if (auto* sites =
                response.getlistobject<Jov::ObjServerContent>(Jov::ObjServerGetContentRespFields::content, false))
            for (Jov::ObjServerContent& site : *sites) {
                text += site.getstring(Site::siteUrl) + ":";
                for (const FkField& field : {Site::users, Site::userGroups})
                    if (auto* names = site.getliststring(field, false))
                        for (const std::string& name : *names) text += " " + name;
                text += ";";
            }
        return text;
    };
    XmlAnswer answer = get(subclient(kSubclient));
    EXPECT_EQ(answer.result, 0);
    // A subclient without stored content is a success with no sites, not a failure.
    EXPECT_EQ(sitesOf(answer), "");  // nothing stored yet

    member.on(16037, {memberAnswer(1), ClientPeer::chunk(8, 16038, {})});
    ASSERT_EQ(
        set(contentRequest({{"https://a.example/", {"bob"}, {"staff"}}, {"https://b.example/", {}, {}}})).failure(),
        (GenericFailure{0, ""}));
    EXPECT_EQ(sitesOf(get(subclient(kSubclient), kAlice)), "https://a.example/: bob staff;https://b.example/:;");

    struct Case {
        const char* what;
        KzEntities::SubClientEntity entity;
        uint32_t user;
        GenericFailure failure;
    };
    // An entity without an id and an id that does not exist get the same failure, while a
    // subclient the user may not see gets a security error.
    const Case cases[] = {
        {"no subclient id", KzEntities::SubClientEntity(), kAdmin, {1, kMappingsFailed}},
        {"an unknown subclient", subclient(99), kAdmin, {1, kMappingsFailed}},
        {"a subclient out of view",
         subclient(kSubclient),
         kNobody,
         {1, "Security error: please refer to logs for more details."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(get(c.entity, c.user).failure(), c.failure);
    }
    // Stored past the handler, since a set stores only text it has serialized itself. The get has
    // to report the parse failure and not pass the content off as empty.
    ASSERT_EQ(Subclient(kSubclient).setObjServerSiteInfo("<broken"), 0);
    EXPECT_EQ(get(subclient(kSubclient)).failure(), (GenericFailure{1, "XML Message unserialization failed."}));
}

// A change the member server accepts and a get of the stored content, with
// each of their reads denied in turn.
TEST_F(ObjectServerContent, EachReadDeniedInTurn) {
    // The site information keeps its history: the old row id 1 stays and gets a modified time, and
    // the new value goes into row id 2 with modified 0. The mappings have no history, so alice is
    // deleted and three new rows are added.
    const std::string kOutcome1 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
- APP_ObjServerSiteMapping id=1 subclientId=41 siteUrl=https://a.example/ principal=alice principalKind=1 created=<time>
+ APP_ObjServerSiteMapping id=2 subclientId=41 siteUrl=https://a.example/ principal=bob principalKind=1 created=<time>
+ APP_ObjServerSiteMapping id=3 subclientId=41 siteUrl=https://a.example/ principal=staff principalKind=2 created=<time>
+ APP_ObjServerSiteMapping id=4 subclientId=41 siteUrl=https://b.example/ principal=carol principalKind=1 created=<time>
- APP_SubClientProp id=1 componentNameId=41 attrName=ObjServer Site Info attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><Jov_ObjServerSetContentReq><subclient subclientId="41" subclientName="sites" backupSetId="30" instanceId="1" appTypeId="131" clientId="5" /><content siteUrl="https://a.example/" userGroups=""><users>alice</users></content></Jov_ObjServerSetContentReq> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=41 attrName=ObjServer Site Info attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><Jov_ObjServerSetContentReq><subclient subclientId="41" subclientName="sites" backupSetId="30" instanceId="1" appTypeId="131" clientId="5" /><content siteUrl="https://a.example/" userGroups=""><users>alice</users></content></Jov_ObjServerSetContentReq> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=41 attrName=ObjServer Site Info attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><Jov_ObjServerSetContentReq><subclient subclientId="41" subclientName="sites" backupSetId="30" instanceId="1" appTypeId="131" clientId="5" /><content siteUrl="https://a.example/"><users>bob</users><userGroups>staff</userGroups></content><content siteUrl="https://b.example/" userGroups=""><users>carol</users></content></Jov_ObjServerSetContentReq> created=<time> modified=0 hjpId=0
records: none
)";
    const std::string kOutcome2 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to save user and user group mappings for the sites" />
rows: none
records: none
)";
    const std::string kOutcome3 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to save site information, please try again." />
rows: none
records: none
)";
    member.on(16037, {memberAnswer(1), ClientPeer::chunk(8, 16038, {})});
    const Jov::ObjServerSetContentReq change =
        contentRequest({{"https://a.example/", {"bob"}, {"staff"}}, {"https://b.example/", {"carol"}, {}}});
    // Gives the change an old mapping to delete and an old value to close. The get at the end
    // still expects alice, so the runs of the change must leave nothing behind.
    ASSERT_EQ(set(contentRequest({{"https://a.example/", {"alice"}, {}}})).failure(), (GenericFailure{0, ""}));
    // Hides the function of the same name inside this test, because here the text of an answer is
    // wanted and not that of a message.
    const auto textOf = [](const XmlAnswer& answer) { return xmlAnswerText(answer.result, answer.xml); };
    // The numbers follow the order in which the handler reads, so a read added or moved in the
    // handler shifts the spans. Denying read 5 makes no difference to the result; denying another
    // read fails the change and leaves the rows as they were.
    each_read_denied::expectEachReadDenied("a change", [&] { return textOf(set(change)); },
                                           {{0, 0, kOutcome1},
                                            {1, 1, kOutcome2},
                                            {2, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)"},
                                            {3, 4, kOutcome3},
                                            {5, 5, kOutcome1},
                                            {6, 7, kOutcome3},
                                            {8, 8, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The site information of the subclient could not be stored." />
rows: none
records: none
)"},
                                            {9, 9, kOutcome2}});
    // Denied reads 1, 2, 4 and 5 look like a subclient that cannot be found, and read 3 like one
    // out of view. In none of them does the get answer with an empty list.
    each_read_denied::expectEachReadDenied("a get", [&] { return textOf(get(subclient(kSubclient))); },
                                           {{0, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_ObjServerGetContentResp>
  <content siteUrl="https://a.example/" userGroups="">
    <users>alice</users>
  </content>
</Jov_ObjServerGetContentResp>
rows: none
records: none
)"},
                                            {1, 2, kOutcome2},
                                            {3, 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Security error: please refer to logs for more details." />
rows: none
records: none
)"},
                                            {4, 5, kOutcome2}});
}

}  // namespace object_server_content_test
