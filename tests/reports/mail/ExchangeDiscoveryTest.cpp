/*
 * Drives the handler that sets email policy associations, and the exchange discovery behind it,
 * against a seeded database and a scripted peer that stands in for the discover tool. A request is
 * built from a small set of switches, sent through a console session, and judged by its reply, the
 * rows left in APP_EmailPolicyAssoc, the log and how often the tool was attached. The peer's list
 * of received messages grows for the whole of a test, so run counts are mostly taken as
 * differences. The later tests make tables or single reads fail and compare the complete outcome
 * as text, which ties them to row numbers and to the order of the handler's reads.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/ReportsMail.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/net/CKzNetwork.h"
#include "platform/thread/KzThread.h"
#include "reports/mail/ReportsMailHandlers.h"
#include "tests/reports/mail/MailboxFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace exchange_discovery_test {

// The message types of one tool run: the request to start a program on the member server, the
// reply that carries its status, and the XML message in which the program's own answer arrives.
constexpr uint32_t kAttach = CKzNetwork::kAttachType, kAttached = CKzNetwork::kAttachReplyType,
                   kXml = CKzNetwork::kXmlMessageType;

// The pseudo client's mailbox backup set 70 holds user mailboxes; its member
// server node-b (22) plays the discover tool, which finds two users.
class ExchangeDiscoveryTest : public MailboxFixture {
protected:
    // The base fixture goes first, because the statements, member servers and peers below are set
    // on what it prepares.
    void SetUp() override {
        MailboxFixture::SetUp();
        sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(70, 'UserMailBoxes', 7, '1', 1, 0)");
        memberServers({kNodeA, kNodeB});
        // Of the two member servers only node-b answers. node-a stays a candidate, so a discovery
        // tries it first, logs the failed attach and then settles on node-b, as the expected logs
        // further down show.
        reachable({"node-b.lan"});
        // The tool's answer is built from the message classes and serialized, so it has the form
        // the handler decodes. It names two users by GUID at 100 percent; the two rows that a
        // successful discovery stores in the tests below come from here.
        Jov::EmailDiscoverResp found;
        std::vector<Jov::UserMailBoxInfo> users(2);
        users[0]
            .getObjectAccessor<KzEntities::UserEntity>(true, Jov::UserMailBoxInfoFields::user)
            ->setstring(KzEntities::UserEntityFields::userGUID, "{found-1}");
        users[1]
            .getObjectAccessor<KzEntities::UserEntity>(true, Jov::UserMailBoxInfoFields::user)
            ->setstring(KzEntities::UserEntityFields::userGUID, "{found-2}");
        found.getObjectAccessor<Jov::EmailDiscoverInfo>(true, Jov::EmailDiscoverRespFields::info)
            ->setlistobject(Jov::EmailDiscoverInfoFields::users, users);
        found.setint64(Jov::EmailDiscoverRespFields::percent, 100);
        std::string xml;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // half-built tool answer.
        ASSERT_EQ(found.serialize(xml, true), 0);
        // One attach request gets two messages back: the attach reply, whose four big-endian bytes
        // hold status 0 for a started program, and then the XML answer. A status other than 0
        // stands for a refusal, as the test of the refused tool uses it.
        peer("node-b.lan")
            .on(kAttach, {ClientPeer::single(kAttached, ClientPeer::be32(0)), ClientPeer::single(kXml, xml)});
    }
    // The thread switch is static and would outlast the test that turned it on, so it is cleared
    // here for the tests that follow. Started threads are waited for before the base teardown,
    // since a background discovery may still be working on the fixture's data.
    void TearDown() override {
        KzThread::failCreateThread(false);
        KzThread::waitForStartedThreads();
        MailboxFixture::TearDown();
    }
    // The switches of one request. Several tests fill this by position, as in {kDefaultSubclient,
    // 2, true, false, false, false, {}}, so a new field belongs at the end, and swapping two of
    // the bool fields would still compile while changing what those tests send. The defaults give
    // a plain type 1 request with discover info but no users.
    struct Set {
        unsigned long subclientId = kDefaultSubclient;
        long type = 1;
        bool withInfo = true;
        bool storeFirst = false;
        bool automatic = false;
        bool onThread = false;
        std::vector<std::string> guids;
    };
    // Builds the request from the switches. The client is fixed to the pseudo client and the
    // application type to 137; a test that needs another client changes the finished request.
    // Passing true to getObjectAccessor creates the nested object, so what a switch leaves out is
    // absent from the message and not merely empty.
    static Jov::SetEmailPolicyAssociationReq setRequest(const Set& s) {
        Jov::EmailPolicyAssociation policy;
        auto* entity =
            policy.getObjectAccessor<KzEntities::SubClientEntity>(true, Jov::EmailPolicyAssociationFields::subclient);
        entity->setint64(KzEntities::SubClientEntityFields::subclientId, s.subclientId);
        entity->setint64(KzEntities::SubClientEntityFields::clientId, kPseudo);
        entity->setint64(KzEntities::SubClientEntityFields::appTypeId, 137);
        // Without the info object neither the type nor the users reach the request, so s.type and
        // s.guids have no effect when withInfo is false.
        if (s.withInfo) {
            auto* info =
                policy.getObjectAccessor<Jov::EmailDiscoverInfo>(true, Jov::EmailPolicyAssociationFields::discoverInfo);
            info->setint64(Jov::EmailDiscoverInfoFields::discoverType, s.type);
            std::vector<Jov::UserMailBoxInfo> users(s.guids.size());
            for (size_t i = 0; i < s.guids.size(); ++i)
                users[i]
                    .getObjectAccessor<KzEntities::UserEntity>(true, Jov::UserMailBoxInfoFields::user)
                    ->setstring(KzEntities::UserEntityFields::userGUID, s.guids[i]);
            // The users list is set only when there is a GUID to send; a discovery request
            // normally goes out without one and leaves the users to the tool.
            if (!users.empty()) info->setlistobject(Jov::EmailDiscoverInfoFields::users, users);
            // Type 9 carries its work as PST tasks and not as users, so it gets one task of its
            // own. The PST test expects a single row of kind 4 from it.
            if (s.type == 9)
                info->setliststring({"a.pst"}, Jov::EmailDiscoverInfoFields::pstTasks.pos,
                                    Jov::EmailDiscoverInfoFields::pstTasks.num);
        }
        if (s.storeFirst) policy.setint64(Jov::EmailPolicyAssociationFields::storeFirst, 1);
        if (s.automatic)
            policy.getObjectAccessor<Jov::Record329>(true, Jov::EmailPolicyAssociationFields::autoDiscovery)
                ->setint64(Jov::Record329Fields::enabled, 1);
        Jov::SetEmailPolicyAssociationReq request;
        request.setObjectAccessor(Jov::SetEmailPolicyAssociationReqFields::association, policy);
        // This switch sits on the request itself, whereas storeFirst and autoDiscovery belong to
        // the association inside it.
        if (s.onThread) request.setint64(Jov::SetEmailPolicyAssociationReqFields::onThread, 1);
        return request;
    }
    // Sends the request through the registered handler by its name, with an envelope for the given
    // user's open console session. The user decides the rights check, so a test of a refusal
    // passes another one than the administrator.
    static XmlAnswer set(const Set& s, uint32_t user = kAdmin) {
        Envelope envelope;
        envelope.console(user, kOpenSession);
        return callXml("onMsgSetEmailPolicyConfigurationRequest", setRequest(s), envelope);
    }
    // Reduces a reply to its code and text. A reply without a response element yields {-999,
    // "none"}, which keeps it apart from an explicit success: <Jov_EmailAssociationsResp /> gives
    // {-999, "none"}, while a response with errorCode 0 gives {0, ""}. The tests rely on this,
    // because a discovery answers in the first way and a plain store in the second.
    static GenericFailure statusOf(const XmlAnswer& answer) {
        auto reply = answer.decode<Jov::EmailAssociationsResp>();
        auto* status = reply.getObjectAccessor<Jov::GenericResp>(false, Jov::EmailAssociationsRespFields::response);
        if (!status) return {-999, "none"};
        std::string text;
        const long code = genericResponseCode(*status, &text);
        return {code, text};
    }
    static std::vector<std::string> stored(long type) {
        std::vector<std::string> keys;
        const long long count = number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc WHERE discoverType = ?1", {type});
        for (long long i = 0; i < count; ++i)
            keys.push_back(
                std::to_string(number("SELECT kind FROM APP_EmailPolicyAssoc WHERE discoverType = ?1 "
                                      "ORDER BY id LIMIT 1 OFFSET ?2",
                                      {type, i})));
        return keys;
    }
    // Counts the attach requests node-b has received since the test began, whatever reply they
    // got, so a refused start counts as a run too. Other message types are passed over. The count
    // never goes back within a test; loops therefore note it before a request and compare the
    // difference.
    size_t toolRuns() {
        size_t runs = 0;
        for (const PeerMessage& message : peer("node-b.lan").received()) runs += message.messageType == kAttach;
        return runs;
    }
};

// What the switches decide: stored at once, discovered first, or both.
TEST_F(ExchangeDiscoveryTest, TheSwitchesDecideBetweenStoreAndDiscovery) {
    struct Case {
        const char* name;
        Set request;
        GenericFailure status;
        size_t runs;
        long long stored;
    };
    // A type 2 request replies with a status only when it also stores first: without that switch
    // the reply has no response element, with it the status is 0. In that last case {typed} is
    // sent and two users are found, yet the total expected is 2 rows, not 3, so the typed entry
    // does not stay beside the discovered ones.
    const Case cases[] = {
        {"plain type 1", {kDefaultSubclient, 1, true, false, false, false, {"{typed}"}}, {0, ""}, 0, 1},
        {"no discover info", {kDefaultSubclient, 1, false, false, false, false, {}}, {0, ""}, 0, 0},
        {"type 2 discovered", {kDefaultSubclient, 2, true, false, false, false, {}}, {-999, "none"}, 1, 2},
        {"type 2 store first", {kDefaultSubclient, 2, true, true, false, false, {"{typed}"}}, {0, ""}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row counts below are totals, so the rows of the case before have to go first. The
        // tool's count cannot be cleared and is taken as a difference instead.
        sql("DELETE FROM APP_EmailPolicyAssoc");
        const size_t before = toolRuns();
        const XmlAnswer answer = set(c.request);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(statusOf(answer), c.status);
        EXPECT_EQ(toolRuns() - before, c.runs);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc"), c.stored);
    }
    // Looks at what the last case left in the table, so this check depends on a type 2 case that
    // discovers standing at the end of the list.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc WHERE discoverType = 2 AND entryKey = '{found-1}'"), 1);
}

// A discover tool that the proxy refuses to start, or that fails in place of
// its answer: the reply is the empty success of a discovery (its outcome
// reaches only the log), and nothing is stored.
TEST_F(ExchangeDiscoveryTest, ARefusedOrFailingDiscoverToolStoresNothing) {
    struct Case {
        std::string name;
        std::vector<PeerReply> replies;
    };
    // The refused start is a single attach reply with status 5 followed by the reason as text; no
    // XML message comes after it.
    std::vector<Case> cases = {{"refused", {ClientPeer::single(kAttached, ClientPeer::be32(5) + "no such program")}}};
    // In these cases the program does start, with status 0, and the failure comes where its XML
    // answer would be. Both stages of a run are thus covered: the start and the answer.
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed}) {
        std::vector<PeerReply> replies = {ClientPeer::single(kAttached, ClientPeer::be32(0))};
        for (PeerReply& reply : ClientPeer::failing(failure)) replies.push_back(reply);
        cases.push_back({describe(failure), replies});
    }
    Set discovered;
    discovered.type = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the place of the successful answer scripted in SetUp, which would otherwise store
        // two rows.
        peer("node-b.lan").on(kAttach, c.replies);
        const size_t before = toolRuns();
        EXPECT_EQ(statusOf(set(discovered)), (GenericFailure{-999, "none"}));
        // The attach request was sent even where it was refused, hence one run. More than one
        // would mean that the handler tries again after a failure.
        EXPECT_EQ(toolRuns() - before, 1u);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc"), 0);
    }
}

// A request without association answers an empty reply; type 9 goes to the
// PST worker; another user may not write the subclient's associations.
TEST_F(ExchangeDiscoveryTest, EmptyPstAndRefusedRequests) {
    Envelope envelope;
    envelope.console(kAdmin, kOpenSession);
    // Sent with callXml directly, because the request builder always puts an association into the
    // request.
    const XmlAnswer empty =
        callXml("onMsgSetEmailPolicyConfigurationRequest", Jov::SetEmailPolicyAssociationReq(), envelope);
    EXPECT_EQ(statusOf(empty), (GenericFailure{-999, "none"}));

    Set pst;
    pst.type = 9;
    EXPECT_EQ(statusOf(set(pst)), (GenericFailure{0, ""}));
    // The row comes from the one PST task in the request. Its kind is 4, where the user entries in
    // the expected rows below have kind 1.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc WHERE discoverType = 9 AND kind = 4"), 1);

    // A default Set is a plain type 1 store, so nothing but the user differs from a request the
    // administrator may send. The refusal has to bring a text as well as code 1.
    const GenericFailure refused = statusOf(set(Set{}, kAlice));
    EXPECT_EQ(refused.first, 1);
    EXPECT_FALSE(refused.second.empty());
    // Only type 1 is counted, since the PST row stored above is still in the table.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc WHERE discoverType = 1"), 0);
    // Covers the three requests together: neither the empty one, nor the PST one, nor the refused
    // one may reach the discover tool.
    EXPECT_EQ(toolRuns(), 0u);
}

// The discovery reads the client the request names: a user who manages the
// subclient but not that other client is refused before anything runs.
TEST_F(ExchangeDiscoveryTest, ADiscoveryOfAnotherClientNeedsItsManagement) {
    // The role is granted on client 20, the pseudo client, and on no other. That is enough for the
    // first request below and is what the second one lacks.
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (9, 'agents', '2')");
    sql("INSERT INTO UMRoleAssociations (roleId, userId, halvornId, clientId) VALUES (9, 10, 2, 20)");
    Set own;
    own.type = 2;
    // The accepted request comes first, to show that the role really permits a discovery. Without
    // it the refusal below could just as well come from a user with no rights at all.
    EXPECT_EQ(statusOf(set(own, kAlice)), (GenericFailure{-999, "none"}));
    EXPECT_EQ(toolRuns(), 1u);

    // The same request again with only the client id changed to node-b; the subclient is still the
    // one this user manages. The objects exist already, so they are looked up with false, and the
    // refusal can be due to nothing but the client.
    Jov::SetEmailPolicyAssociationReq other = setRequest(own);
    other.getObjectAccessor<Jov::EmailPolicyAssociation>(false, Jov::SetEmailPolicyAssociationReqFields::association)
        ->getObjectAccessor<KzEntities::SubClientEntity>(false, Jov::EmailPolicyAssociationFields::subclient)
        ->setint64(KzEntities::SubClientEntityFields::clientId, kNodeB);
    Envelope envelope;
    envelope.console(kAlice, kOpenSession);
    const GenericFailure refused = statusOf(callXml("onMsgSetEmailPolicyConfigurationRequest", other, envelope));
    EXPECT_EQ(refused.first, 1);
    EXPECT_FALSE(refused.second.empty());
    // Still the one run of the accepted request, so the refusal came before any attach.
    EXPECT_EQ(toolRuns(), 1u);
}

// A request that does not decode is answered with the decoder's code and
// the text of the decode failure; nothing is stored or discovered.
TEST_F(ExchangeDiscoveryTest, ARequestThatDoesNotDecodeAnswersTheDecodersCode) {
    // The text breaks off inside a start tag, so it is not well-formed XML.
    const std::string broken = "<Jov_SetEmailPolicyAssociationReq><association";
    Jov::SetEmailPolicyAssociationReq probe;
    // The expected code is taken from the decoder itself and not written down as a number. It must
    // not be 0, or the comparison below would accept a reply that reports success.
    const int decoderCode = XMLDecoder().unSerialize(probe, broken, nullptr);
    ASSERT_NE(decoderCode, 0);
    Envelope envelope;
    envelope.console(kAdmin, kOpenSession);
    // Capturing starts after the probe above, so the line looked for below is written while the
    // handler runs.
    EvLogCapture log;
    const XmlAnswer answer = callXmlText("onMsgSetEmailPolicyConfigurationRequest", broken, envelope);
    // The call itself succeeds; the failure is carried by the code and text inside the reply.
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(statusOf(answer), (GenericFailure{decoderCode, EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR)}));
    EXPECT_TRUE(log.contains("return from Jov::SetEmailPolicyAssociationReq::unserialize."));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc"), 0);
    EXPECT_EQ(toolRuns(), 0u);
}

// On a thread the handler answers at once and the thread stores what it
// found; a thread that cannot start changes nothing in the reply.
TEST_F(ExchangeDiscoveryTest, ABackgroundDiscoveryStoresItsResult) {
    Set background;
    background.type = 2;
    background.onThread = true;
    // This reply is the same as that of a discovery done in place, so it says nothing about
    // whether the thread has finished.
    EXPECT_EQ(statusOf(set(background)), (GenericFailure{-999, "none"}));
    // The rows are written by the thread, so counting them before it ends would race with it.
    KzThread::waitForStartedThreads();
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc WHERE discoverType = 2"), 2);

    sql("DELETE FROM APP_EmailPolicyAssoc");
    // The switch stays on until TearDown clears it. The request after it shows that the handler
    // does not fall back to discovering in place: the reply is unchanged, the failure is only
    // logged, and no row appears.
    KzThread::failCreateThread(true);
    EvLogCapture log;
    EXPECT_EQ(statusOf(set(background)), (GenericFailure{-999, "none"}));
    EXPECT_TRUE(log.contains("Failed to Create Thread for exchange trindle discovery"));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EmailPolicyAssoc"), 0);
}

// What the discovery resolves before the proxy runs anything.
TEST_F(ExchangeDiscoveryTest, TheDiscoveryResolvesItsTargetFirst) {
    // The code is read from the answer's XML and the returned value from the call, and they can
    // differ: of these cases only the one with two instances returns something other than 0. A
    // null text leaves the message to the whole-outcome comparison, and withEntity false sends a
    // request with no subclient entity at all.
    struct Case {
        const char* name;
        std::vector<std::string> seed;
        unsigned long clientId;
        unsigned long appType;
        long code;
        long returned;        // the instance and backup-set lookup returns its own status
        const char* outcome;  // the answer's text with the rows and records of the run
        const char* text = nullptr;
        bool withEntity = true;
    };
    // The expected logs show the order of the checks. A request without an entity, with client 1
    // or with an application type that is not accepted ends before a member server is tried. Two
    // instances or no default subclient are noticed only after node-b has been picked, so their
    // logs begin with the failed attach to node-a. Moving a check in the discovery changes these
    // logs even where the error code stays the same.
    const Case cases[] = {
        {"no member server reachable",
         {"DELETE FROM APP_JOVName WHERE clientId = 22"},
         kPseudo,
         137,
         static_cast<long>(Msg::NoProxyReachable),
         0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587206029" errorMessage="Failed to begin discovery. Could not connect to any of the given proxies." />
rows: none
records: none
log:
error AttemptSessionAttach: Cannot reach client [21] at [node-a.lan*node-a*0*0]: 0x80070057 client machine 'node-a.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error getPhysicalClientForO365: AttemptSessionAttach to client id  [21/node-a] failed
error getPhysicalClientForO365: No proxy member servers found
error discoverExchange: Failed to get member server for exchange mailbox discovery for pseudoclient 20
error discoverExchange: Failed to begin discovery. Could not connect to any of the given proxies.
)"},
        {"client 1", {}, 1, 137, static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR), 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587203666" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error discoverExchange: Could not get client information from request
error discoverExchange: XML Message unserialization failed.
)"},
        {"no entity",
         {},
         kPseudo,
         137,
         static_cast<long>(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR),
         0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587203666" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error discoverExchange: Missing entity information
error discoverExchange: XML Message unserialization failed.
)",
         nullptr,
         false},
        {"two instances",
         {"INSERT INTO APP_InstanceName (id, name) VALUES (61, 'second')",
          "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES (82, 20, "
          "137, 61, 70, 'other')"},
         kPseudo,
         137,
         static_cast<long>(Msg::DiscoveryNotBegun),
         static_cast<long>(Msg::DiscoveryNotBegun),
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587203225" errorMessage="Failed to begin discovery process.  Please see onMsgGetNewFound in VoVizU.log for details." />
rows: none
records: none
log:
error AttemptSessionAttach: Cannot reach client [21] at [node-a.lan*node-a*0*0]: 0x80070057 client machine 'node-a.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error getPhysicalClientForO365: AttemptSessionAttach to client id  [21/node-a] failed
error getPhysicalClientForO365: Using client [22/node-b] for discovery
error getExchangeUserOrJournalBackupset: More than one instance found [2]
error getExchangeUserOrJournalBackupset: Failed to begin discovery process.  Please see onMsgGetNewFound in VoVizU.log for details.
)"},
        {"no default subclient",
         {"UPDATE APP_Application SET subclientStatus = 0"},
         kPseudo,
         137,
         static_cast<long>(Msg::DiscoveryNotBegun),
         0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587203225" errorMessage="Failed to begin discovery process.  Please see onMsgGetNewFound in VoVizU.log for details." />
rows: none
records: none
log:
error AttemptSessionAttach: Cannot reach client [21] at [node-a.lan*node-a*0*0]: 0x80070057 client machine 'node-a.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error getPhysicalClientForO365: AttemptSessionAttach to client id  [21/node-a] failed
error getPhysicalClientForO365: Using client [22/node-b] for discovery
error discoverExchange: Failed to find default subclient for: halvorn=2 client=20 appType=137 instance=60 backupSet=70
error discoverExchange: Failed to begin discovery process.  Please see onMsgGetNewFound in VoVizU.log for details.
)"},
        {"type not accepted",
         {"UPDATE APP_Application SET appTypeId = 106", "UPDATE APP_JOVName SET appTypeId = 106 WHERE clientId = 20"},
         kPseudo,
         106,
         static_cast<long>(Msg::ApplicationTypeNotSupported),
         0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587204410" errorMessage="Morvane Specified not supported" />
rows: none
records: none
log:
error discoverExchange: Specified apptypeId [106] is not supported
error discoverExchange: Morvane Specified not supported
)",
         "Morvane Specified not supported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes the seeded rows, so it runs inside its own savepoint. The checks in
        // the loop are EXPECT and not ASSERT, which lets a failing case still reach the rollback
        // and leave the next one a clean start.
        sql("SAVEPOINT discovery_case");
        for (const std::string& statement : c.seed) sql(statement);
        Jov::EmailDiscoverReq request;
        if (c.withEntity) {
            auto* entity =
                request.getObjectAccessor<KzEntities::SubClientEntity>(true, Jov::EmailDiscoverReqFields::subclient);
            entity->setint64(KzEntities::SubClientEntityFields::clientId, c.clientId);
            entity->setint64(KzEntities::SubClientEntityFields::appTypeId, c.appType);
        }
        std::string xml;
        const size_t before = toolRuns();
        // Taken after the seed statements, so the changes reported are those of the discovery and
        // not of the set-up.
        const RowSnapshot rows = RowSnapshot::take();
        WholeApp whole;
        ReportsMailHandlers& manager = ReportsMailHandlers::of(whole.app());
        // Called directly and not through the association handler, whose reply does not show how a
        // discovery ended. Here the discovery's own XML answer can be read.
        EXPECT_EQ(manager.discoverExchange(request, xml, false), c.returned);
        // The 0 is put in by hand to reuse the answer's formatting, so "result 0" in the expected
        // texts is not what the call returned; that value is compared on its own above.
        XmlAnswer answer{0, xml};
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), rows.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_EQ(answer.failure().first, c.code);
        if (c.text) {
            EXPECT_EQ(answer.failure().second, c.text);
        }
        // Holds also for the cases in which node-b was chosen: checking that a member server can
        // be reached does not count as a tool run.
        EXPECT_EQ(toolRuns(), before);
        sql("ROLLBACK TO discovery_case");
        // ROLLBACK TO undoes the changes but leaves the savepoint open; only RELEASE ends it, and
        // without that the savepoints would pile up from case to case.
        sql("RELEASE discovery_case");
    }
}

// A discovery and a plain store whole, then with a table that each reads
// unreadable: the answer, the rows changed and the records of each.
TEST_F(ExchangeDiscoveryTest, ADiscoveryAndAStoreWholeAndWithATableUnreadable) {
    const Set discovered{kDefaultSubclient, 2, true, false, false, false, {}};
    const Set typed{kDefaultSubclient, 1, true, false, false, false, {"{typed}"}};
    // The request is held by reference to one of the two constants above, which outlive the cases.
    // A null unreadable means that no table fails.
    struct Case {
        const char* name;
        const Set& request;
        const char* unreadable;
        const char* outcome;
    };
    // The row numbers run on from case to case, because deleting the rows does not restart them:
    // the discovery takes 1 and 2, the store 3, and the next case that stores anything takes 4 and
    // 5. Adding, removing or moving a case that stores shifts the ids expected after it. The same
    // unreadable table can also show differently: without the stored associations a store answers
    // -1, while a discovery still answers with the empty reply.
    const Case cases[] = {
        {"a discovery", discovered, nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp />
rows:
+ APP_EmailPolicyAssoc id=1 subclientId=80 discoverType=2 kind=1 entryKey={found-1} entry=<Jov_EmailAssociation><user autoDiscovery="0"><user userGUID="{found-1}" /></user></Jov_EmailAssociation>
+ APP_EmailPolicyAssoc id=2 subclientId=80 discoverType=2 kind=1 entryKey={found-2} entry=<Jov_EmailAssociation><user autoDiscovery="0"><user userGUID="{found-2}" /></user></Jov_EmailAssociation>
records: none
)"},
        {"a store", typed, nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="0" />
</Jov_EmailAssociationsResp>
rows:
+ APP_EmailPolicyAssoc id=3 subclientId=80 discoverType=1 kind=1 entryKey={typed} entry=<Jov_EmailAssociation><user><user userGUID="{typed}" /></user></Jov_EmailAssociation>
records: none
)"},
        {"a discovery without the instances' properties", discovered, "APP_InstanceProp", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp />
rows: none
records: none
)"},
        {"a discovery without the agents", discovered, "APP_JOVName", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp />
rows: none
records: none
)"},
        {"a discovery without the backup sets", discovered, "APP_BackupSetName", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="1" />
</Jov_EmailAssociationsResp>
rows: none
records: none
)"},
        {"a discovery without the backup sets' properties", discovered, "APP_BackupSetProp", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp />
rows:
+ APP_EmailPolicyAssoc id=4 subclientId=80 discoverType=2 kind=1 entryKey={found-1} entry=<Jov_EmailAssociation><user autoDiscovery="0"><user userGUID="{found-1}" /></user></Jov_EmailAssociation>
+ APP_EmailPolicyAssoc id=5 subclientId=80 discoverType=2 kind=1 entryKey={found-2} entry=<Jov_EmailAssociation><user autoDiscovery="0"><user userGUID="{found-2}" /></user></Jov_EmailAssociation>
records: none
)"},
        {"a discovery without the subclients' properties", discovered, "APP_SubClientProp", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp />
rows: none
records: none
)"},
        {"a discovery without the stored associations", discovered, "APP_EmailPolicyAssoc", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp />
rows: none
records: none
)"},
        {"a discovery without the clients", discovered, "APP_Client", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp />
rows: none
records: none
)"},
        {"a store without the subclients", typed, "APP_Application", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="1" />
</Jov_EmailAssociationsResp>
rows: none
records: none
)"},
        {"a store without the stored associations", typed, "APP_EmailPolicyAssoc", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="-1" />
</Jov_EmailAssociationsResp>
rows: none
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_EmailPolicyAssoc");
        // Clears the records of earlier cases, so that the outcome lists only what this request
        // adds.
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer;
        {
            // The table is unreadable only within this block. The second snapshot reads the tables
            // itself and must come after the fault has been lifted; the optional lets the cases
            // without a fault take the same path.
            std::optional<FailingRead> broken;
            if (c.unreadable) broken.emplace(c.unreadable, FailingRead::kNoTable);
            answer = set(c.request);
        }
        // The log text is left out here, so these expectations do not depend on the wording of log
        // lines, unlike those of the test before.
        const std::string got =
            outcomeWithoutLogText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        EXPECT_EQ(got, c.outcome);
    }
}

// A discovery and a store with each of their reads failing in turn: each
// outcome named once, with the reads that give it.
TEST_F(ExchangeDiscoveryTest, EachReadOfADiscoveryOrAStoreFailingIsAnsweredWhole) {
    const Set discovered{kDefaultSubclient, 2, true, false, false, false, {}};
    const Set typed{kDefaultSubclient, 1, true, false, false, false, {"{typed}"}};
    using Outcomes = std::vector<std::pair<std::string, std::vector<int>>>;
    // Outcomes pairs each distinct outcome with the numbers of the reads that lead to it, counted
    // from 1 in the order the request makes them. A change that adds, drops or reorders a read in
    // the handler moves these numbers even if the behaviour is otherwise the same.
    struct Case {
        const char* name;
        const Set& request;
        Outcomes outcomes;
    };
    // The groups stand in the order in which a run first produces them, since the comparison at
    // the end respects order. For the discovery that is read 1, then 3, then 5, then 6. Together
    // its groups hold the numbers 1 to 36 once each; the store makes 6 reads.
    const Case cases[] = {
        {"a discovery",
         discovered,
         {
             {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp />
rows:
+ APP_EmailPolicyAssoc id=1 subclientId=80 discoverType=2 kind=1 entryKey={found-1} entry=<Jov_EmailAssociation><user autoDiscovery="0"><user userGUID="{found-1}" /></user></Jov_EmailAssociation>
+ APP_EmailPolicyAssoc id=2 subclientId=80 discoverType=2 kind=1 entryKey={found-2} entry=<Jov_EmailAssociation><user autoDiscovery="0"><user userGUID="{found-2}" /></user></Jov_EmailAssociation>
records: none
)",
              {1, 2, 7, 9, 10, 11, 17, 18, 19, 20, 23, 24, 28, 29, 32, 33, 34}},
             {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="1" />
</Jov_EmailAssociationsResp>
rows: none
records: none
)",
              {3, 4}},
             {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
</Jov_EmailAssociationsResp>
rows: none
records: none
)",
              {5}},
             {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp />
rows: none
records: none
)",
              {6, 8, 12, 13, 14, 15, 16, 21, 22, 25, 26, 27, 30, 31, 35, 36}},
         }},
        {"a store",
         typed,
         {
             {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="0" />
</Jov_EmailAssociationsResp>
rows:
+ APP_EmailPolicyAssoc id=1 subclientId=80 discoverType=1 kind=1 entryKey={typed} entry=<Jov_EmailAssociation><user><user userGUID="{typed}" /></user></Jov_EmailAssociation>
records: none
)",
              {1, 2}},
             {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="1" />
</Jov_EmailAssociationsResp>
rows: none
records: none
)",
              {3, 4}},
             {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
</Jov_EmailAssociationsResp>
rows: none
records: none
)",
              {5}},
             {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="-1" />
</Jov_EmailAssociationsResp>
rows: none
records: none
)",
              {6}},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int reads = 0;
        {
            sql("DELETE FROM APP_EmailPolicyAssoc");
            // Reads are numbered from 1, so 0 denies none and the object merely counts them. That
            // number sets how many runs the loop below makes.
            const DeniedRead counted(0);
            set(c.request);
            reads = counted.reads();
        }
        Outcomes outcomes;
        for (int n = 1; n <= reads; ++n) {
            // The table as it was, its row numbers too, so that runs that store alike read alike.
            sql("DELETE FROM APP_EmailPolicyAssoc");
            sql("DELETE FROM sqlite_sequence WHERE name = 'APP_EmailPolicyAssoc'");
            forgetRecords();
            const RowSnapshot before = RowSnapshot::take();
            XmlAnswer answer;
            {
                // Lives only for the request, so the snapshot that follows is not itself denied a
                // read.
                const DeniedRead denied(n);
                answer = set(c.request);
            }
            const std::string got =
                outcomeWithoutLogText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
            // Outcomes are grouped by their full text; a run whose text is new opens a group at
            // the end, and otherwise its number joins the existing group. Both the groups and the
            // numbers in them therefore come out in ascending order of the reads.
            auto same = std::find_if(outcomes.begin(), outcomes.end(), [&](const auto& o) { return o.first == got; });
            if (same == outcomes.end())
                outcomes.push_back({got, {n}});
            else
                same->second.push_back(n);
        }
        EXPECT_EQ(outcomes, c.outcomes);
    }
}

// A type 2 association discovered in place, with each of its reads denied in
// turn: the whole outcome of each run, with the discover tool's runs.
TEST_F(ExchangeDiscoveryTest, ADiscoveryWithEachReadDenied) {
    Set discovered;
    discovered.type = 2;
    // One run as text, with the number of tool runs added to the answer. This separates outcomes
    // that otherwise read alike: with read 35 or read 36 denied the reply is empty and no row is
    // stored, but the tool ran only in the second case.
    const AnswerText request = [&] {
        const size_t before = toolRuns();
        const XmlAnswer answer = set(discovered);
        return xmlAnswerText(answer.result, answer.xml) + "tool runs: " + std::to_string(toolRuns() - before) + "\n";
    };
    // Discovered and stored; the reads whose failure reads as none.
    const std::string kStored = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp />
tool runs: 1
rows:
+ APP_EmailPolicyAssoc id=1 subclientId=80 discoverType=2 kind=1 entryKey={found-1} entry=<Jov_EmailAssociation><user autoDiscovery="0"><user userGUID="{found-1}" /></user></Jov_EmailAssociation>
+ APP_EmailPolicyAssoc id=2 subclientId=80 discoverType=2 kind=1 entryKey={found-2} entry=<Jov_EmailAssociation><user autoDiscovery="0"><user userGUID="{found-2}" /></user></Jov_EmailAssociation>
records: none
)";
    // The subclient's place unreadable: refused.
    const std::string kPlaceUnread = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="1" />
</Jov_EmailAssociationsResp>
tool runs: 0
rows: none
records: none
)";
    // The rights unreadable.
    const std::string kRightsUnread = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp>
  <response errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
</Jov_EmailAssociationsResp>
tool runs: 0
rows: none
records: none
)";
    // A read of the discovery failing: the discovery ends before the tool runs, its outcome in the log
    // only; the answer is the empty success of a discovery.
    const std::string kNotDiscovered = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp />
tool runs: 0
rows: none
records: none
)";
    // The store after the discovery failing: the tool ran, nothing is stored.
    const std::string kNotStored = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailAssociationsResp />
tool runs: 1
rows: none
records: none
)";
    WorldCopies world;
    // The run with no read denied gives both the outcome to compare with and the number of reads
    // to go through.
    const DeniedRun whole = world.run(0, request);
    std::map<int, std::string> got;
    for (int nth = 1; nth <= whole.reads; ++nth) got[nth] = world.run(nth, request).outcome;
    // Turns the groups into a map from read number to outcome, where 0 stands for the run without
    // a denial. The reads grouped with 0 are those whose failure changes nothing in the outcome.
    // Read 36 is the one that comes after the tool has answered, so only its denial loses users
    // that were already found.
    const std::map<int, std::string> expected =
        byRead({{{0, 1, 2, 7, 9, 10, 11, 17, 18, 19, 20, 23, 24, 28, 29, 32, 33, 34}, kStored},
                {{3, 4}, kPlaceUnread},
                {{5}, kRightsUnread},
                {{6, 8, 12, 13, 14, 15, 16, 21, 22, 25, 26, 27, 30, 31, 35}, kNotDiscovered},
                {{36}, kNotStored}});
    EXPECT_EQ(whole.outcome, expected.at(0));
    // The map holds 37 entries, 0 to 36, so 36 reads are expected. This also catches a handler
    // that makes fewer reads, which the loop below would not notice, as it visits only the reads
    // that took place.
    EXPECT_EQ(whole.reads, static_cast<int>(expected.size()) - 1);
    for (const auto& [nth, outcome] : got) {
        // A read beyond the expected ones would make at() throw and end the test. It is reported
        // with its whole outcome instead, so that it can be put into the right group.
        if (expected.count(nth)) {
            EXPECT_EQ(outcome, expected.at(nth)) << "read " << nth << " denied";
        } else {
            ADD_FAILURE() << "read " << nth << " denied:\n" << outcome;
        }
    }
}

}  // namespace exchange_discovery_test
