/*
 * Sends inventory browses, inventory previews and image browses to the virtualization handlers and
 * checks the answers together with what three scripted peers received. In most tests the path is
 * the same: choose the member servers, build a request, pass it to ask, then look at the answer
 * and at the peers' messages. ask also leaves the whole outcome in lastOutcome, so a test has to
 * read it before its next ask. A relayed request is answered from a second thread in this process,
 * because ask blocks until the reply is handed to its handler or the wait runs out. The peers keep
 * their messages for the whole test, so looped cases compare differences or running totals.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Virtualization.h"
#include "msg/KZGui.h"
#include "msg/VirtualServer.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/FrameFailures.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/AccessNodeState.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace inventory_browse_test {

// The whole outcome of the last request: its answer, changed rows and records.
std::string lastOutcome;

// kXmlText differs in kind from the other three: it is the type of an item inside a reply, while
// the others are types of whole messages that a peer receives or sends.
constexpr uint32_t kAttach = CKzNetwork::kAttachLibraryType, kAttached = CKzNetwork::kAttachLibraryReplyType,
                   kXml = CKzNetwork::kXmlMessageType, kXmlText = 9002;
// The message types under which the relay peer receives a browse and a preview.
constexpr uint32_t kBrowseBlock = 15630, kPreviewBlock = 15632;
// Expected texts are formatted from these codes where possible. The outcomes written out whole
// repeat the wording of kNoAnswer literally, so a change of that message has to be made there too.
constexpr unsigned long kNoAnswer = Msg::DiscoveryFailed, kNoMemberServers = Msg::NoAccessNodesForDiscovery;

namespace B = EVGui::GetBrowseInventoryReqFields;
namespace A = EVGui::AppIdFields;

// Instance 31 of alpha (release 16). beta (6, release 14) is reached through
// its event manager (the relay peer); gamma (8) and delta (9) through their
// remote libraries.
class InventoryBrowseTest : public VirtualServerFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    // Delta answers from the start, while gamma is left without a script, so a test that needs
    // gamma decides itself how it answers or fails.
    void SetUp() override {
        VirtualServerFixture::SetUp();
        KZGui::RegisterSubsystem();
        VirtualServer::RegisterSubsystem();
        nodeMachines({{"beta.lan", &relay}, {"gamma.lan", &gamma}, {"delta.lan", &delta}});
        answersEveryRequest(delta, inventory());
    }

    // Holds one server with no field set, which the XML shows as a single empty servers element.
    static App::MemberServers inventory() {
        App::MemberServers answer;
        answer.setlistobject(App::MemberServersFields::servers, std::vector<App::MemberServer>(1));
        return answer;
    }
    // Counts over everything the node has received in this test, each match adding 1. A caller
    // that loops has to subtract a count taken earlier.
    static size_t asked(const ClientPeer& node, uint32_t type) {
        size_t count = 0;
        for (const PeerMessage& message : node.received()) count += message.messageType == type;
        return count;
    }
    // Fills the identity in place: the accessor yields the object inside the request, so what is
    // set through id is part of the request itself. With backupSet 0 both the backup set and the
    // subclient stay unset, which is not the same as sending a zero.
    static void appId(FkMessageBase& request, const FkField& field, unsigned long backupSet = 0) {
        auto* id = request.getObjectAccessor<EVGui::AppId>(true, field);
        id->setint64(A::clientId, 5);
        id->setint64(A::appType, 106);
        id->setint64(A::instanceId, kVCenter);
        if (backupSet) id->setint64(A::backupSetId, static_cast<int64_t>(backupSet));
        if (backupSet) id->setint64(A::subclientId, 61);
    }
    // With named 0 the proxy field is left out and the handler chooses among the member servers;
    // another value names the one node to ask.
    static EVGui::GetBrowseInventoryReq browse(unsigned long named = 0, const std::string& text = "datacenter/dc1") {
        EVGui::GetBrowseInventoryReq request;
        appId(request, B::appId);
        request.setstring(B::browseText, text);
        if (named) request.setint64(B::proxyClientId, static_cast<int64_t>(named));
        return request;
    }
    // Takes the two snapshots directly around the call, so the changes in lastOutcome are those of
    // this request alone. The caller kind travels in messageType, the field by which the preview
    // decides on its audit.
    static XmlAnswer ask(const FkMessageBase& request, uint32_t user = kAdmin, uint32_t callerKind = 0) {
        Envelope env;
        caller(env, user);
        env->messageType = callerKind;
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgVirtualServer", request, env);
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return answer;
    }
    // Answers the `count`-th relayed block through `handler` in this process.
    std::thread relayReply(void (VirtualizationHandlers::*handler)(MessageInfo*), const std::string& text,
                           size_t count = 1) {
        // The arguments are captured by value because the thread outlives this call, but the
        // fixture only by pointer. The caller has to join the thread before the test can return,
        // also ahead of an ASSERT: destroying a thread that is still joinable ends the process.
        return std::thread([this, handler, text, count] {
            // Waits for a total, not for a new message, so a test that relays several requests
            // passes 1, 2, 3 and so on. Replying before the block has gone out could find no
            // requester waiting, and such a reply is dropped.
            relay.receivedAtLeast(count);
            Envelope answer;
            RequestItems().add(kXmlText, text.data(), static_cast<uint32_t>(text.size())).writeTo(answer.info());
            (VirtualizationHandlers::of(WholeApp().app()).*handler)(&answer.info());
        });
    }
    // Copies the bytes because an offset into a string need not be aligned for a uint32_t. The
    // value is read in this machine's byte order, and the caller has to make sure that the four
    // bytes from `at` lie inside the block.
    static uint32_t word(const std::string& block, size_t at) {
        uint32_t value = 0;
        std::memcpy(&value, block.data() + at, 4);
        return value;
    }

    // googletest builds a new fixture object for each test, so the peers start out with nothing
    // received.
    ClientPeer relay, gamma, delta;
};

// The relay block carries the node, the instance, the default backup set and
// the browse text; the relayed answer is the reply.
TEST_F(InventoryBrowseTest, ABrowseOverTheRelayCarriesItsBlock) {
    // Both nodes could serve the browse. Beta (6) comes first and answers, so delta must not be
    // asked at all, which the last check of this test shows.
    memberServers({6, 9});
    std::thread replier =
        relayReply(&VirtualizationHandlers::onMsgBrowseInventoryForVirtualServerClient, "<Inventory />");
    // The reply thread has to be started before this call, which does not return while the reply
    // is outstanding and its wait still runs.
    XmlAnswer answer = ask(browse());
    // The error line is part of the expected outcome although the browse succeeds. The process id
    // in the memory's name is replaced by a fixed word, so the text is the same in each run.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<Inventory />
rows: none
records: none
log:
error onMsgBrowseInventoryForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_75184668_7E3F_4C61_AF78_6D017E1D6692_appmgr-test-<pid>]
)");
    replier.join();
    EXPECT_EQ(answer.xml, "<Inventory />");
    const std::vector<PeerMessage> sent = relay.received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].messageType, kBrowseBlock);
    // The reads below use fixed offsets, hence an ASSERT. The browse text starts at offset 20, and
    // with its limit of 1024 bytes it ends at 1044 at the latest, which leaves room for the
    // terminating zero within 1048.
    ASSERT_EQ(sent[0].payload.size(), 1048u);
    EXPECT_EQ(word(sent[0].payload, 8), 6u);
    EXPECT_EQ(word(sent[0].payload, 12), kVCenter);
    // The request names no backup set, so 41 was not copied from it: the handler has looked up the
    // instance's default.
    EXPECT_EQ(word(sent[0].payload, 16), 41u);
    EXPECT_EQ(std::string(sent[0].payload.c_str() + 20), "datacenter/dc1");
    EXPECT_EQ(asked(delta, kXml), 0u);
}

// The node choice: a named node only (both passes), else the member servers
// in turn; failures answer the last error text, or 0x2300050D.
TEST_F(InventoryBrowseTest, TheBrowseTriesItsNodesInTwoPasses) {
    // Gamma answers the attach with a 5 and a text, which the browse takes as not attached. It
    // therefore gets no further than kAttach, and the cases below count its attaches rather than
    // its kXml messages.
    gamma.on(kAttach, {ClientPeer::single(kAttached, ClientPeer::be32(5) + "no library")});
    EvEvent event;
    event << "gamma.lan*gamma*0*0";
    const std::string attachError = event.evPrintf(Msg::AccessNodeNotAttached);
    // deltaAsked also selects the expected answer: when it is not 0, delta's inventory has to come
    // back. Otherwise the failure is compared with text, and where text is empty only the code 1
    // is checked.
    struct Case {
        const char* name;
        std::vector<long> members;
        unsigned long named;
        std::string text;
        uint32_t user;
        size_t gammaAttaches, deltaAsked;
    };
    // A named node that fails is asked once in each pass, which makes 2 attaches, and member 9
    // does not stand in for it. With members 8 and 9 gamma sees 1 attach, because delta answers
    // within the first pass and no second one starts. The refused user is turned away before a
    // node is contacted, so both counts stay 0.
    const Case cases[] = {
        {"named node fails in both passes", {9}, 8, attachError, kAdmin, 2, 0},
        {"members: gamma fails, delta answers", {8, 9}, 0, "", kAdmin, 1, 1},
        {"no member servers", {}, 0, EvEvent().evPrintf(kNoMemberServers), kAdmin, 0, 0},
        {"a text too long for the relay", {6}, 0, "The inventory browse text is longer than 1024 bytes.", kAdmin, 0, 0},
        {"refused", {9}, 0, "", kAlice, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memberServers(c.members);
        // The peers keep the messages of earlier cases, so each case is judged by the difference
        // from these counts.
        const size_t gammaBefore = asked(gamma, kAttach), deltaBefore = asked(delta, kXml);
        // Only the case whose single member is 6 gets the long text: 1025 characters, one more
        // than the relay takes.
        XmlAnswer answer =
            ask(browse(c.named, c.members == std::vector<long>{6} ? std::string(1025, 'x') : "dc"), c.user);
        if (c.deltaAsked)
            EXPECT_EQ(answer.xml, reply(inventory()));
        else if (!c.text.empty())
            EXPECT_EQ(answer.failure(), (GenericFailure{1, c.text}));
        else
            EXPECT_EQ(answer.failure().first, 1);
        EXPECT_EQ(asked(gamma, kAttach) - gammaBefore, c.gammaAttaches);
        EXPECT_EQ(asked(delta, kXml) - deltaBefore, c.deltaAsked);
    }
    // Beta is a member in the long-text case only, so an empty relay shows that the length is
    // checked before a block is sent.
    EXPECT_TRUE(relay.received().empty());
}

// A node that fails in place of its answer over its remote library is asked
// in both passes and the browse fails with 0x2300050D; a later member's
// answer is the reply.
TEST_F(InventoryBrowseTest, ANodeThatFailsInPlaceOfItsAnswerIsNoAnswer) {
    // The general answer is scripted first and the failure is then set for kXml alone, so gamma is
    // still reached and fails at the point where its inventory is due.
    answersEveryRequest(gamma, inventory());
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed}) {
        SCOPED_TRACE(describe(failure));
        AccessNode::setManualDiscoverError("");
        gamma.fail(kXml, failure);
        memberServers({8});
        const size_t before = asked(gamma, kXml), deltaBefore = asked(delta, kXml);
        EXPECT_EQ(ask(browse()).failure(), (GenericFailure{1, EvEvent().evPrintf(kNoAnswer)}));
        // Gamma is the only member here, so both passes end at it: 2 requests.
        EXPECT_EQ(asked(gamma, kXml) - before, 2u);
        memberServers({8, 9});
        EXPECT_EQ(ask(browse()).xml, reply(inventory()));
        // deltaBefore was taken ahead of both browses. The first has no delta among its members,
        // and in the second delta answers in the first pass, so the whole case adds 1.
        EXPECT_EQ(asked(delta, kXml) - deltaBefore, 1u);
    }
}

// The error text an earlier request left is not a later request's answer:
// a browse and a preview that no node answers fail with 0x2300050D.
TEST_F(InventoryBrowseTest, AnEarlierRequestsErrorIsNotTheAnswer) {
    answersEveryRequest(gamma, inventory());
    gamma.fail(kXml, PeerFailure::HangUp);
    memberServers({8});
    EVGui::PreviewInventoryReq preview;
    appId(preview, EVGui::PreviewInventoryReqFields::appId, 41);
    // Called only for its effect of putting an empty content object into the preview; the returned
    // pointer is not needed.
    preview.getObjectAccessor<VirtualServer::VMSubClientEntity>(true, EVGui::PreviewInventoryReqFields::content);
    const EVGui::GetBrowseInventoryReq inventoryBrowse = browse();
    // The pairs hold plain pointers, so both requests have to be locals that outlive the loop. The
    // result of browse() used directly would be gone after this statement.
    const std::pair<const char*, const FkMessageBase*> requests[] = {{"browse", &inventoryBrowse},
                                                                     {"preview", &preview}};
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        // Set anew before each request, so the preview's case does not depend on what the browse
        // left behind. A handler that took this text over would answer it in place of the
        // kNoAnswer text.
        AccessNode::setManualDiscoverError("The browse text is longer than 32768 bytes.");
        EXPECT_EQ(ask(*request).failure(), (GenericFailure{1, EvEvent().evPrintf(kNoAnswer)}));
    }
}

// An instance whose client is below release 15 is browsed and previewed
// through that client's own event manager, whatever its member servers: the
// relayed answer is the reply, a relay that fails answers 0x2300050D.
TEST_F(InventoryBrowseTest, AnOlderClientsInstanceIsAskedThroughThatClient) {
    // Client 5 is the one that appId writes into the requests. At release 14 it falls below the
    // limit of 15.
    sql("UPDATE APP_Client SET releaseId = 14 WHERE id = 5");
    // The relay peer now plays alpha, the instance's own client. Delta stays a member that would
    // answer, so its count of 0 at the end shows that the member servers were passed over.
    nodeMachines({{"alpha.lan", &relay}, {"gamma.lan", &gamma}, {"delta.lan", &delta}});
    memberServers({9});
    EVGui::PreviewInventoryReq preview;
    appId(preview, EVGui::PreviewInventoryReqFields::appId, 41);
    preview.getObjectAccessor<VirtualServer::VMSubClientEntity>(true, EVGui::PreviewInventoryReqFields::content);
    const EVGui::GetBrowseInventoryReq inventoryBrowse = browse();
    using Replier = void (VirtualizationHandlers::*)(MessageInfo*);
    // A null replier marks a case in which the relay hangs up. outcome is the text of lastOutcome
    // with one more line, the node read from the relayed block.
    struct Case {
        const char* name;
        const FkMessageBase* request;
        Replier replier;
        uint32_t block;
        const char* outcome;
    };
    // The node is 5 in each case, the instance's client and not member 9. The preview logs one
    // line more than the browse, whether it is answered or not.
    const Case cases[] = {
        {"browse answered", &inventoryBrowse, &VirtualizationHandlers::onMsgBrowseInventoryForVirtualServerClient,
         kBrowseBlock, R"o(answer: xml, result 0
<Answer />
rows: none
records: none
log:
error onMsgBrowseInventoryForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_75184668_7E3F_4C61_AF78_6D017E1D6692_appmgr-test-<pid>]
node 5
)o"},
        {"browse, the relay hangs up", &inventoryBrowse, nullptr, kBrowseBlock, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
rows: none
records: none
log:
error onMsgBrowseInventoryForVirtualServerClient: exceeded timeout waiting for response
node 5
)o"},
        {"preview answered", &preview, &VirtualizationHandlers::onMsgPreviewInventoryForVirtualServerClient,
         kPreviewBlock, R"o(answer: xml, result 0
<Answer />
rows: none
records: none
log:
error onMsgPreviewInventoryForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_B127DD53_417A_433A_97A4_F5A5F2E4624F_appmgr-test-<pid>]
error previewInventory: sending xml data to gui
node 5
)o"},
        {"preview, the relay hangs up", &preview, nullptr, kPreviewBlock, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
rows: none
records: none
log:
error onMsgPreviewInventoryForVirtualServerClient: exceeded timeout waiting for response
error previewInventory: sending xml error to gui
node 5
)o"},
    };
    // Runs over all cases because the relay keeps its messages: the answered preview is the third
    // case, so its replier waits for 3 blocks.
    size_t relayed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays without a thread in the cases that hang up, which is why the join below asks
        // joinable first.
        std::thread replier;
        // The reply that does not come is waited for a thousandth of its time.
        std::optional<scaled_waits::ScaledWaits> shortWait;
        if (c.replier) {
            replier = relayReply(c.replier, "<Answer />", ++relayed);
        } else {
            // The failure stays set for its message type, so the answered case of each type has to
            // stand before the one that hangs up.
            relay.fail(c.block, PeerFailure::HangUp);
            // The optional is local to the loop body, so the shorter scale ends with this case and
            // no answered case has to reply within it.
            shortWait.emplace(0.001);
            ++relayed;
        }
        ask(*c.request);
        if (replier.joinable()) replier.join();
        const std::vector<PeerMessage> sent = relay.received();
        ASSERT_EQ(sent.size(), relayed);
        EXPECT_EQ(sent.back().messageType, c.block);
        EXPECT_EQ(lastOutcome + "node " + std::to_string(word(sent.back().payload, 8)) + "\n", c.outcome);
    }
    EXPECT_EQ(asked(delta, kXml), 0u);
}

// A relay whose event manager cannot be reached stops waiting: a reply that
// comes afterwards is handed to the server's other processes, not taken as
// a later browse's answer.
TEST_F(InventoryBrowseTest, AReplyAfterItsRelayGaveUpIsNotCollected) {
    // alpha.lan is not among the machines of SetUp, so the relay to client 5 finds no event
    // manager until the test adds one further down.
    sql("UPDATE APP_Client SET releaseId = 14 WHERE id = 5");
    EXPECT_EQ(ask(browse()).failure(), (GenericFailure{1, EvEvent().evPrintf(kNoAnswer)}));
    // Taken after the failed browse, so that browse's own log line stays out of the comparison.
    const RowSnapshot before = RowSnapshot::take();
    Envelope late;
    const std::string stray = "<Stray />";
    RequestItems().add(kXmlText, stray.data(), static_cast<uint32_t>(stray.size())).writeTo(late.info());
    // Hands the reply straight to the handler while no browse is waiting, which is the position of
    // a reply that comes too late.
    VirtualizationHandlers::of(WholeApp().app()).onMsgBrowseInventoryForVirtualServerClient(&late.info());
    EXPECT_EQ(outcomeText("late reply\n", before.changesTo(RowSnapshot::take())), R"o(late reply
rows: none
records: none
log:
error onMsgBrowseInventoryForVirtualServerClient: No requester waits for [Interop_resp_D4B7836C_6B83_4414_93BD_BFD937927056_appmgr-test-<pid>]: the reply is dropped.
)o");
    // The browse that failed never reached the relay, so the next block is its first and the
    // default count of relayReply fits. Had the stray text been kept, it would come back here in
    // place of the new reply.
    nodeMachines({{"alpha.lan", &relay}});
    std::thread replier =
        relayReply(&VirtualizationHandlers::onMsgBrowseInventoryForVirtualServerClient, "<Inventory />");
    EXPECT_EQ(ask(browse()).xml, "<Inventory />");
    replier.join();
}

// An Oracle cloud instance is browsed through its proxy servers, not its access nodes.
TEST_F(InventoryBrowseTest, ACloudDatabaseInstanceIsBrowsedThroughItsProxyServers) {
    // Gamma is the access node and delta the proxy server, so the peer that is asked tells which
    // of the two lists was used.
    memberServers({8});
    KzEntities::ClientEntity proxy;
    proxy.setint64(KzEntities::ClientEntityFields::clientId, 9);
    App::GeneralCloudProperties cloud;
    cloud.setlistobject(App::GeneralCloudPropertiesFields::proxyServers, std::vector<KzEntities::ClientEntity>{proxy});
    Instance instance(kVCenter);
    // The proxy list is stored as a serialized message in a text property. If storing fails the
    // test stops here, since the browse would then say nothing about proxy servers.
    ASSERT_EQ(instance.setProperty(ApplProperty("Proxy Servers", ApplProperty::kText, wire(cloud), 0)), 0);
    ASSERT_EQ(instance.setProperty(ApplProperty("Cloud Apps Instance Type", ApplProperty::kNumber, "19", 0)), 0);
    XmlAnswer answer = ask(browse());
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_MemberServers>
  <servers />
</App_MemberServers>
rows: none
records: none
)");
    EXPECT_EQ(answer.xml, reply(inventory()));
    // at(0) throws when delta received nothing, which googletest reports as a failed test, where
    // an index would read past the end.
    EXPECT_NE(delta.received().at(0).payload.find("sLPOCIDBBROWSE"), std::string::npos);
    EXPECT_EQ(asked(gamma, kAttach), 0u);
}

// The preview relays its content; the audit is written for caller kinds 5
// and 11 to 15 when the request asks for it.
TEST_F(InventoryBrowseTest, ThePreviewIsAuditedForConsoleCallers) {
    memberServers({6});
    struct Case {
        uint32_t callerKind;
        bool audited;
    };
    size_t relayed = 0;
    // Kind 4 runs after an audited kind, so audit rows left over from the case before would show
    // up in its list, which has to be empty. 13 stands for the range from 11 to 15.
    for (const Case& c : {Case{5, true}, Case{4, false}, Case{13, true}}) {
        SCOPED_TRACE(c.callerKind);
        sql("DELETE FROM EvGuiAuditParams");
        sql("DELETE FROM EvGuiAudits");
        EVGui::PreviewInventoryReq request;
        appId(request, EVGui::PreviewInventoryReqFields::appId, 41);
        request.getObjectAccessor<VirtualServer::VMSubClientEntity>(true, EVGui::PreviewInventoryReqFields::content);
        // Set in each case, so the caller kind alone makes the difference between an audit and
        // none.
        request.setint64(EVGui::PreviewInventoryReqFields::auditFlag, 1);
        std::thread replier =
            relayReply(&VirtualizationHandlers::onMsgPreviewInventoryForVirtualServerClient, "<Preview />", ++relayed);
        XmlAnswer answer = ask(request, kAdmin, c.callerKind);
        replier.join();
        EXPECT_EQ(answer.xml, "<Preview />");
        const PeerMessage sent = relay.received().back();
        EXPECT_EQ(sent.messageType, kPreviewBlock);
        EXPECT_EQ(sent.payload.size(), 32792u);
        // The node has the same place in the preview's block as in the browse's, although the
        // blocks differ in length.
        EXPECT_EQ(word(sent.payload, 8), 6u);
        const std::vector<std::string> names = {"550000CA", "550000CE", "550000CF", "550000D0", "550000D3"};
        EXPECT_EQ(auditedIds(), c.audited ? names : std::vector<std::string>());
    }
}

// The image browse asks only the named node, from release 16.
TEST_F(InventoryBrowseTest, TheImageBrowseAsksOnlyTheNamedNode) {
    // Delta is a member in each case, yet the case without a named node does not fall back on it,
    // unlike the inventory browse.
    memberServers({9});
    struct Case {
        const char* name;
        unsigned long proxy;
        bool answered;
    };
    // Gamma (8) is turned down for its release before it is contacted, so it must have received
    // not even an attach.
    const Case cases[] = {{"no node named", 0, false}, {"release 15", 8, false}, {"delta", 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EVGui::GetBrowseImagesReq request;
        appId(request, EVGui::GetBrowseImagesReqFields::appId);
        if (c.proxy) request.setint64(EVGui::GetBrowseImagesReqFields::proxyClientId, static_cast<int64_t>(c.proxy));
        XmlAnswer answer = ask(request);
        if (c.answered)
            EXPECT_EQ(answer.xml, reply(inventory()));
        else
            EXPECT_EQ(answer.failure(), (GenericFailure{1, EvEvent().evPrintf(kNoAnswer)}));
    }
    // One message over all three cases, that of the case naming delta.
    EXPECT_EQ(asked(delta, kXml), 1u);
    EXPECT_TRUE(gamma.received().empty());
}

// The handlers called as the router calls them return the answer's code: 0
// with a node's reply, 1 with the failure answer.
TEST_F(InventoryBrowseTest, EachHandlerReturnsTheAnswersCode) {
    using Handler = long (VirtualizationHandlers::*)(MessageInfo*, std::string&);
    const auto images = [](unsigned long proxy) {
        EVGui::GetBrowseImagesReq request;
        appId(request, EVGui::GetBrowseImagesReqFields::appId);
        if (proxy) request.setint64(EVGui::GetBrowseImagesReqFields::proxyClientId, static_cast<int64_t>(proxy));
        return wire(request);
    };
    struct Case {
        const char* name;
        Handler handler;
        std::string request;
        std::vector<long> members;
        long result;
    };
    // The last case has a member that would answer, so its 1 comes from the missing name alone.
    // These codes show only in a direct call: through onMsgVirtualServer a failure answer still
    // comes with result 0, as the older client's outcomes show.
    const Case cases[] = {
        {"a browse a node answers", &VirtualizationHandlers::getBrowseInventory, wire(browse(9)), {9}, 0},
        {"a browse of an instance without nodes", &VirtualizationHandlers::getBrowseInventory, wire(browse()), {}, 1},
        {"images the named node answers", &VirtualizationHandlers::getBrowseImages, images(9), {9}, 0},
        {"images without a named node", &VirtualizationHandlers::getBrowseImages, images(0), {9}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memberServers(c.members);
        Envelope env;
        caller(env, kAdmin);
        // The handler reads the request from this string and writes its answer into it, so it
        // needs a copy that can be changed.
        std::string xml = c.request;
        EXPECT_EQ((VirtualizationHandlers::of(WholeApp().app()).*c.handler)(&env.info(), xml), c.result) << xml;
    }
}

// The three handlers when the message layer cannot start and when the
// request does not decode: each answers its failure, no node asked, and
// logs the frame's line.
TEST_F(InventoryBrowseTest, EachHandlersFrameFailuresAnswerWhole) {
    using Handler = long (VirtualizationHandlers::*)(MessageInfo*, std::string&);
    using frame_failures::Fault;
    EVGui::PreviewInventoryReq preview;
    appId(preview, EVGui::PreviewInventoryReqFields::appId, 41);
    EVGui::GetBrowseImagesReq images;
    appId(images, EVGui::GetBrowseImagesReqFields::appId);
    // The browse and the image request both name delta, so silent peers at the end show that the
    // handlers stopped at the failure.
    images.setint64(EVGui::GetBrowseImagesReqFields::proxyClientId, 9);
    struct Case {
        const char* name;
        Handler handler;
        std::string request;  // as it comes
        Fault fault;
        const char* outcome;
    };
    // The failure texts are alike for the three handlers; only the log line tells which one
    // answered. The requests that do not decode break off inside their opening tag.
    const Case cases[] = {
        {"the browse, no message layer", &VirtualizationHandlers::getBrowseInventory, wire(browse(9)),
         Fault::Initialize, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error getBrowseInventory: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"the browse, a request that does not decode", &VirtualizationHandlers::getBrowseInventory,
         "<EVGui_GetBrowseInventoryReq", Fault::Decode, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error getBrowseInventory: Error [32514] returned from unserialize.
)"},
        {"the preview, no message layer", &VirtualizationHandlers::previewInventory, wire(preview), Fault::Initialize,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error previewInventory: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"the preview, a request that does not decode", &VirtualizationHandlers::previewInventory,
         "<EVGui_PreviewInventoryReq", Fault::Decode, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error previewInventory: Error [32514] returned from unserialize.
)"},
        {"the images, no message layer", &VirtualizationHandlers::getBrowseImages, wire(images), Fault::Initialize,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error getBrowseImages: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"the images, a request that does not decode", &VirtualizationHandlers::getBrowseImages,
         "<EVGui_GetBrowseImagesReq", Fault::Decode, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error getBrowseImages: Error [32514] returned from unserialize.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope env;
        caller(env);
        // The call is passed as a lambda so that it runs inside outcomeUnder, where the case's
        // failure applies.
        EXPECT_EQ(frame_failures::outcomeUnder(c.fault, c.request,
                                               [&](std::string& xml) {
                                                   return (VirtualizationHandlers::of(WholeApp().app()).*c.handler)(
                                                       &env.info(), xml);
                                               }),
                  c.outcome);
    }
    // One check after the loop is enough, because a message from an earlier case would still be in
    // the list.
    for (const ClientPeer* node : {&relay, &gamma, &delta}) EXPECT_TRUE(node->received().empty());
}

}  // namespace inventory_browse_test
