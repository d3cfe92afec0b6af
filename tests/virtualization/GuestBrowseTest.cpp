#include "catalogue/messages/Common.h"
#include "msg/KZGui.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "tests/support/AccessNodesFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/EachReadDenied.h"
#include "tests/virtualization/FrameFailures.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace guest_browse_test {

constexpr uint32_t kXml = CKzNetwork::kXmlMessageType;
constexpr unsigned long kNoAnswer = Msg::DiscoveryFailed;

namespace B = App::VirtualMachineBrowseReqFields;

// Instance 31 of alpha (5, release 16); gamma (8) and delta (9) are access
// nodes whose machines are scripted peers, beta (6, release 14) has no machine.
class GuestBrowseTest : public AccessNodesFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    static App::MemberServers nodeAnswer(size_t servers) {
        App::MemberServers answer;
        answer.setlistobject(App::MemberServersFields::servers, std::vector<App::MemberServer>(servers));
        return answer;
    }
    static KZGui::GenericResp nodeError() {
        KZGui::GenericResp error;
        error.setint64(KZGui::GenericRespFields::errorCode, 5);
        error.setstring(KZGui::GenericRespFields::errorMessage, "the guest is powered off");
        return error;
    }
    static std::string noAnswerText() { return EvEvent().evPrintf(kNoAnswer); }
    // The XML requests a node received.
    static std::vector<std::string> requests(const ClientPeer& node) {
        std::vector<std::string> xml;
        for (const PeerMessage& message : node.received())
            if (message.messageType == kXml) xml.push_back(message.payload);
        return xml;
    }

    static App::VirtualMachineBrowseReq browse(unsigned long virtualizationClient, unsigned long named) {
        App::VirtualMachineBrowseReq request;
        if (named)
            request.getObjectAccessor(true, B::proxyClient)->setint64(KzEntities::ClientEntityFields::clientId, named);
        request.setint64(B::virtualizationClientId, static_cast<int64_t>(virtualizationClient));
        request.getObjectAccessor(true, B::instance)->setint64(KzEntities::InstanceEntityFields::instanceId, kVCenter);
        return request;
    }
    static EVGui::DiscoverVMDetailsReq details(unsigned long proxy) {
        EVGui::DiscoverVMDetailsReq request;
        request.getObjectAccessor(true, EVGui::DiscoverVMDetailsReqFields::instance)
            ->setint64(KzEntities::InstanceEntityFields::instanceId, kVCenter);
        if (proxy) request.setint64(EVGui::DiscoverVMDetailsReqFields::proxyClientId, static_cast<int64_t>(proxy));
        return request;
    }
    static EVGui::DiscoverVMDiskReq disks(unsigned long proxy) {
        EVGui::DiscoverVMDiskReq request;
        request.setint64(EVGui::DiscoverVMDiskReqFields::proxyClientId, static_cast<int64_t>(proxy));
        return request;
    }
    static XmlAnswer ask(const FkMessageBase& request, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        return callXml("onMsgVirtualServer", request, env);
    }
    static void instanceType(int type) {
        InstanceTypeVirtualServer instance(kVCenter);
        ASSERT_EQ(instance.setProperty(
                      ApplProperty("Virtual Server Instance Type", ApplProperty::kNumber, std::to_string(type), 0)),
                  0);
    }
};

// The browse goes to the named node only, carrying the instance type (0 when
// the instance has none); the node's answer is the reply as it came.
TEST_F(GuestBrowseTest, ABrowseNamingANodeTriesOnlyItWithTheInstanceType) {
    memberServers({9, 8});
    answersEveryRequest(gamma, nodeAnswer(2));
    answersEveryRequest(delta, nodeAnswer(1));
    struct Case {
        const char* name;
        int type;
        int64_t forwardedType;
    };
    const Case cases[] = {{"no type stored", -1, 0}, {"vCenter", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.type >= 0) instanceType(c.type);
        XmlAnswer answer = ask(browse(5, 8));
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, reply(nodeAnswer(2)));
        App::VirtualMachineBrowseReq forwarded;
        ASSERT_EQ(forwarded.unserialize(requests(gamma).back()), 0);
        EXPECT_EQ(forwarded.getint64(B::instanceType), c.forwardedType);
        EXPECT_EQ(forwarded.getint64(B::virtualizationClientId), 5);
    }
    EXPECT_TRUE(requests(delta).empty());
}

// The three handlers called as the router calls them: the browse and the
// details return 0 with a node's answer and 1 with the failure, the disks 0
// whenever an answer is written; each with its whole outcome.
TEST_F(GuestBrowseTest, EachHandlerReturnsItsResultWithItsWholeOutcome) {
    using Handler = long (VirtualizationHandlers::*)(MessageInfo*, std::string&);
    struct Case {
        const char* name;
        Handler handler;
        std::string request;
        std::vector<long> members;
        const char* outcome;
    };
    const Case cases[] = {
        {"a browse a proxy answers",
         &VirtualizationHandlers::browseGuestVirtualMachine,
         wire(browse(5, 0)),
         {6, 8},
         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_MemberServers>
  <servers />
</App_MemberServers>
rows: none
records: none
log:
error browseGuestVirtualMachine: Error [524289] returned from getInstanceType.
error AttemptSessionAttach: Failed to attach to host []. Error [0x80070057 client machine 'beta.lan' has no entry in the client directory [Connect at CKzNetwork:110]]
error browseGuestVirtualMachine: VirtualMachineBrowse on Physical client:[6] failed.
error browseGuestVirtualMachine: sending xml data to gui
)o"},
        {"a browse no proxy answers",
         &VirtualizationHandlers::browseGuestVirtualMachine,
         wire(browse(5, 0)),
         {6},
         R"o(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
rows: none
records: none
log:
error browseGuestVirtualMachine: Error [524289] returned from getInstanceType.
error AttemptSessionAttach: Failed to attach to host []. Error [0x80070057 client machine 'beta.lan' has no entry in the client directory [Connect at CKzNetwork:110]]
error browseGuestVirtualMachine: VirtualMachineBrowse on Physical client:[6] failed.
error browseGuestVirtualMachine: sending xml error to gui
)o"},
        {"a browse of an older client",
         &VirtualizationHandlers::browseGuestVirtualMachine,
         wire(browse(6, 8)),
         {8},
         R"o(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
rows: none
records: none
log:
error browseGuestVirtualMachine: Error [524289] returned from getInstanceType.
error browseGuestVirtualMachine: Client version too low:[6]
error browseGuestVirtualMachine: sending xml error to gui
)o"},
        {"details a proxy answers",
         &VirtualizationHandlers::getVirtualMachineDetails,
         wire(details(0)),
         {6, 8},
         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_MemberServers>
  <servers />
</App_MemberServers>
rows: none
records: none
log:
error AttemptSessionAttach: Failed to attach to host []. Error [0x80070057 client machine 'beta.lan' has no entry in the client directory [Connect at CKzNetwork:110]]
error getVirtualMachineDetails: GetVirtualMachineDetails on Physical client:[6] failed.
error getVirtualMachineDetails: sending xml data to gui
)o"},
        {"details of an instance without proxies",
         &VirtualizationHandlers::getVirtualMachineDetails,
         wire(details(0)),
         {},
         R"o(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
rows: none
records: none
log:
error getPhysicalClientIds: Error : Failed to get member servers as proc APPGetVSMemberServers returned empty result.
error getVirtualMachineDetails: No Physical clients associated with the instance:[31]
error getVirtualMachineDetails: sending xml error to gui
)o"},
        {"disks the proxy answers",
         &VirtualizationHandlers::getVirtualMachineDisks,
         wire(disks(8)),
         {},
         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_MemberServers>
  <servers />
</App_MemberServers>
rows: none
records: none
log:
error getVirtualMachineDisks: sending xml data to gui
)o"},
        {"disks without a proxy",
         &VirtualizationHandlers::getVirtualMachineDisks,
         wire(disks(0)),
         {},
         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
rows: none
records: none
log:
error getVirtualMachineDisks: Proxy client id is not set in request
error getVirtualMachineDisks: sending xml error to gui
)o"},
    };
    answersEveryRequest(gamma, nodeAnswer(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memberServers(c.members);
        Envelope env;
        caller(env, kAdmin);
        std::string xml = c.request;
        const RowSnapshot before = RowSnapshot::take();
        const long result = (VirtualizationHandlers::of(WholeApp().app()).*c.handler)(&env.info(), xml);
        EXPECT_EQ(outcomeText(xmlAnswerText(result, xml), before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

// Without a named node, the instance's proxies in their order until one
// answers; a node's own error answer is an answer. Browse and details alike.
TEST_F(GuestBrowseTest, TheProxiesAreTriedInTurnAndTheFirstAnswerIsTheReply) {
    memberServers({6, 8, 9});
    answersEveryRequest(gamma, nodeError());
    answersEveryRequest(delta, nodeAnswer(1));
    const App::VirtualMachineBrowseReq browsed = browse(5, 0);
    const EVGui::DiscoverVMDetailsReq detailed = details(0);
    const std::pair<const char*, const FkMessageBase*> asks[] = {{"browse", &browsed}, {"details", &detailed}};
    for (const auto& [name, request] : asks) {
        SCOPED_TRACE(name);
        EvLogCapture log;
        XmlAnswer answer = ask(*request);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, reply(nodeError()));
        EXPECT_TRUE(log.contains("on Physical client:[6] failed."));
        EXPECT_TRUE(log.contains("on Physical client:[8] Succeeded."));
    }
    EXPECT_EQ(requests(gamma).back(), wire(detailed));
    EXPECT_TRUE(requests(delta).empty());

    // The details request naming delta asks it alone.
    XmlAnswer named = ask(details(9));
    EXPECT_EQ(named.xml, reply(nodeAnswer(1)));
    EXPECT_EQ(requests(gamma).size(), 2u);
}

// The browse, the details and the disks asked of the instance's proxies, each
// with each of its reads denied in turn; every node answers, so that no run
// waits on one.
TEST_F(GuestBrowseTest, EachDeniedReadAnswersItsOutcomeWhole) {
    memberServers({8, 9});
    instanceType(1);
    answersEveryRequest(gamma, nodeAnswer(2));
    answersEveryRequest(delta, nodeAnswer(1));
    const App::VirtualMachineBrowseReq browsed = browse(5, 0);
    const EVGui::DiscoverVMDetailsReq detailed = details(0);
    const EVGui::DiscoverVMDiskReq disk = disks(9);
    struct Case {
        const char* name;
        const FkMessageBase& request;
        std::vector<const char*> outcomes;  // each once
        std::vector<int> each;              // the nth read's outcome
    };
    const Case cases[] = {
        {"browse",
         browsed,
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_MemberServers>
  <servers />
  <servers />
</App_MemberServers>
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_MemberServers>
  <servers />
</App_MemberServers>
rows: none
records: none
)"},
         {0, 0, 0, 1, 1, 2, 0, 0}},
        {"details",
         detailed,
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_MemberServers>
  <servers />
  <servers />
</App_MemberServers>
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_MemberServers>
  <servers />
</App_MemberServers>
rows: none
records: none
)"},
         {0, 1, 2, 0}},
        {"disks",
         disk,
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_MemberServers>
  <servers />
</App_MemberServers>
rows: none
records: none
)"},
         {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        each_read_denied::expectOutcomes(each_read_denied::eachReadDenied([&] {
                                             const XmlAnswer answer = ask(c.request);
                                             return xmlAnswerText(answer.result, answer.xml);
                                         }),
                                         c.outcomes, c.each);
    }
}

// Failures answer code 1: no node answering, no proxies, a virtualization
// client below release 15, a caller without the browse right (no node asked).
TEST_F(GuestBrowseTest, FailuresAnswerCodeOneWithTheDiscoveryText) {
    answersEveryRequest(gamma, nodeAnswer(1));
    struct Case {
        const char* name;
        std::vector<long> members;
        const FkMessageBase* request;
        uint32_t user;
        bool refusal;
    };
    const App::VirtualMachineBrowseReq oldClient = browse(6, 8), fine = browse(5, 0), failingNode = browse(5, 6);
    const EVGui::DiscoverVMDetailsReq detailsOf = details(0);
    const Case cases[] = {
        {"the only node fails", {}, &failingNode, kAdmin, false},
        {"browse without proxies", {}, &fine, kAdmin, false},
        {"details without proxies", {}, &detailsOf, kAdmin, false},
        {"release 14", {8}, &oldClient, kAdmin, false},
        {"browse refused", {8}, &fine, kAlice, true},
        {"details refused", {8}, &detailsOf, kAlice, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memberServers(c.members);
        XmlAnswer answer = ask(*c.request, c.user);
        const GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, 1);
        if (c.refusal)
            EXPECT_NE(failure.second, noAnswerText());
        else
            EXPECT_EQ(failure.second, noAnswerText());
    }
    EXPECT_TRUE(requests(gamma).empty());
}

// A node that refuses the attach or fails in place of its answer is no
// answer: the next proxy is asked, and a request naming it fails with the
// discovery text (the disk request with code 1 in status 0).
TEST_F(GuestBrowseTest, ANodeThatRefusesOrFailsIsNoAnswer) {
    memberServers({8, 9});
    answersEveryRequest(delta, nodeAnswer(1));
    const App::VirtualMachineBrowseReq browsed = browse(5, 0);
    const EVGui::DiscoverVMDetailsReq detailed = details(0);
    for (const NodeTrouble& trouble : nodeTroubles()) {
        SCOPED_TRACE(trouble.name);
        troubles(gamma, trouble, nodeAnswer(2));
        for (const FkMessageBase* request :
             {static_cast<const FkMessageBase*>(&browsed), static_cast<const FkMessageBase*>(&detailed)}) {
            const XmlAnswer answer = ask(*request);
            EXPECT_EQ(answer.result, 0);
            EXPECT_EQ(answer.xml, reply(nodeAnswer(1)));
        }
        EXPECT_EQ(ask(browse(5, 8)).failure(), (GenericFailure{1, noAnswerText()}));
        EXPECT_EQ(ask(details(8)).failure(), (GenericFailure{1, noAnswerText()}));
        Envelope env;
        caller(env);
        XmlAnswer disk{0, wire(disks(8))};
        disk.result = VirtualizationHandlers::of(WholeApp().app()).getVirtualMachineDisks(&env.info(), disk.xml);
        EXPECT_EQ(disk.result, 0);
        EXPECT_EQ(disk.failure().first, 1);
    }
    EXPECT_EQ(requests(delta).size(), 6u);
}

// The disk request asks its proxy alone and answers status 0 whatever came:
// the node's answer, or code 1 (proxy 0, a failing node). A console caller
// through the router needs to manage the proxy; a caller in the server (its
// own envelope) reaches the handler unchecked.
TEST_F(GuestBrowseTest, TheDiskRequestAsksItsProxyAndAlwaysAnswersStatusZero) {
    EVGui::VirtualGuestHostList hosts;
    answersEveryRequest(gamma, hosts);
    struct Case {
        const char* name;
        unsigned long proxy;
        uint32_t user;
        bool routed;
        bool answered;
        const char* failure;  // the whole answer when not answered
    };
    const Case cases[] = {
        {"answered", 8, kAdmin, false, true, ""},
        {"no proxy", 0, kAdmin, false, false, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
)o"},
        {"no machine", 6, kAdmin, false, false, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
)o"},
        {"routed", 8, kAdmin, true, true, ""},
        {"routed and refused", 8, kAlice, true, false, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="User [alice] does not have the right to [Agent Management] on [Client [8]]" />
)o"},
        {"in the server", 8, kAlice, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope env;
        caller(env, c.user);
        XmlAnswer answer;
        if (c.routed) {
            answer = callXml("onMsgVirtualServer", disks(c.proxy), env);
        } else {
            answer.xml = wire(disks(c.proxy));
            answer.result =
                VirtualizationHandlers::of(WholeApp().app()).getVirtualMachineDisks(&env.info(), answer.xml);
            EXPECT_EQ(answer.result, 0);
        }
        if (c.answered)
            EXPECT_EQ(answer.xml, reply(hosts));
        else
            EXPECT_EQ(xmlAnswerText(answer.result, answer.xml), c.failure);
    }
    EXPECT_EQ(requests(gamma), std::vector<std::string>(3, wire(disks(8))));
}

// The three handlers when the message layer cannot start and when the
// request does not decode: each answers its failure, no node asked, and
// logs the frame's line.
TEST_F(GuestBrowseTest, EachHandlersFrameFailuresAnswerWhole) {
    using Handler = long (VirtualizationHandlers::*)(MessageInfo*, std::string&);
    using frame_failures::Fault;
    struct Case {
        const char* name;
        Handler handler;
        std::string request;  // as it comes
        Fault fault;
        const char* outcome;
    };
    const Case cases[] = {
        {"the guest browse, no message layer", &VirtualizationHandlers::browseGuestVirtualMachine, wire(browse(5, 9)),
         Fault::Initialize, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error browseGuestVirtualMachine: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"the guest browse, a request that does not decode", &VirtualizationHandlers::browseGuestVirtualMachine,
         "<App_VirtualMachineBrowseReq", Fault::Decode, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error browseGuestVirtualMachine: Error [32514] returned from unserialize.
)"},
        {"the disks, no message layer", &VirtualizationHandlers::getVirtualMachineDisks, wire(disks(9)),
         Fault::Initialize, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error getVirtualMachineDisks: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"the disks, a request that does not decode", &VirtualizationHandlers::getVirtualMachineDisks,
         "<EVGui_DiscoverVMDiskReq", Fault::Decode, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error getVirtualMachineDisks: Error [32514] returned from unserialize.
)"},
        {"the details, no message layer", &VirtualizationHandlers::getVirtualMachineDetails, wire(details(9)),
         Fault::Initialize, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error getVirtualMachineDetails: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"the details, a request that does not decode", &VirtualizationHandlers::getVirtualMachineDetails,
         "<EVGui_DiscoverVMDetailsReq", Fault::Decode, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error getVirtualMachineDetails: Error [32514] returned from unserialize.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope env;
        caller(env);
        EXPECT_EQ(frame_failures::outcomeUnder(c.fault, c.request,
                                               [&](std::string& xml) {
                                                   return (VirtualizationHandlers::of(WholeApp().app()).*c.handler)(
                                                       &env.info(), xml);
                                               }),
                  c.outcome);
    }
    for (const ClientPeer* node : {&gamma, &delta}) EXPECT_TRUE(node->received().empty());
}

}  // namespace guest_browse_test
