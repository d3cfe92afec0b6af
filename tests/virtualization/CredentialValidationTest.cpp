#include "catalogue/messages/Common.h"
#include "catalogue/messages/Virtualization.h"
#include "msg/KZGui.h"
#include "platform/event/EvEvent.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/net/CKzNetwork.h"
#include "tests/support/AccessNodesFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace credential_validation_test {

namespace R = App::ValidateVSCredentialsReqFields;
namespace C = KzEntities::ClientEntityFields;

// Gamma (8) and delta (9) are access nodes whose remote libraries are scripted peers.
class CredentialValidationTest : public AccessNodesFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    // A node's own answer: its code and text.
    static KZGui::GenericResp nodeAnswer(int code) {
        KZGui::GenericResp answer;
        answer.setint64(KZGui::GenericRespFields::errorCode, code);
        answer.setstring(KZGui::GenericRespFields::errorMessage, code ? "login refused" : "valid");
        return answer;
    }
    struct Node {
        long id = -1;  // -1: none
        const char* name = nullptr;
    };
    static App::ValidateVSCredentialsReq request(Node node, const char* host, int64_t instance = -1) {
        App::ValidateVSCredentialsReq r;
        if (node.id >= 0 || node.name) {
            FkMessageBase* entity = r.getObjectAccessor(true, R::accessNode);
            if (node.id >= 0) entity->setint64(C::clientId, node.id);
            if (node.name) entity->setstring(C::clientName, node.name);
        }
        if (host) r.setstring(R::hostName, host);
        if (instance >= 0) r.setint64(R::instanceId, instance);
        return r;
    }
    static XmlAnswer ask(const FkMessageBase& r, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        return callXml("onMsgVirtualServer", r, env);
    }
    static size_t asked(const ClientPeer& node) {
        size_t count = 0;
        for (const PeerMessage& message : node.received()) count += message.messageType == CKzNetwork::kXmlMessageType;
        return count;
    }
};

TEST_F(CredentialValidationTest, TheNamedNodeAnswers) {
    answersEveryRequest(delta, nodeAnswer(0));
    struct Case {
        const char* what;
        Node node;
    };
    const Case cases[] = {
        {"by number", {9, nullptr}}, {"by name", {-1, "delta"}}, {"number before name", {9, "gamma"}}};
    for (const Case& c : cases) {
        XmlAnswer answer = ask(request(c.node, "vc.lan"));
        EXPECT_EQ(answer.result, 0) << c.what << answer.xml;
        EXPECT_EQ(answer.xml, reply(nodeAnswer(0))) << c.what;
    }
    EXPECT_EQ(asked(delta), 3u);
    EXPECT_EQ(asked(gamma), 0u);
}

// The instance path asks every node of the instance, the named one ignored;
// the last node that answered gives the answer.
TEST_F(CredentialValidationTest, EveryNodeOfTheInstanceIsAskedAndTheLastAnswerWins) {
    memberServers({8, 9});
    answersEveryRequest(gamma, nodeAnswer(7));
    answersEveryRequest(delta, nodeAnswer(0));
    XmlAnswer answer = ask(request({6, nullptr}, nullptr, static_cast<int64_t>(kVCenter)));
    EXPECT_EQ(answer.result, 0) << answer.xml;
    EXPECT_EQ(answer.xml, reply(nodeAnswer(0)));
    EXPECT_EQ(asked(gamma), 1u);
    EXPECT_EQ(asked(delta), 1u);

    // Only the first answers.
    memberServers({8, 6});
    XmlAnswer first = ask(request({}, nullptr, static_cast<int64_t>(kVCenter)));
    EXPECT_EQ(first.result, 0);
    EXPECT_EQ(first.xml, reply(nodeAnswer(7)));
}

TEST_F(CredentialValidationTest, FailuresAnswerTheirCodes) {
    struct Case {
        const char* what;
        App::ValidateVSCredentialsReq request;
        long code;
        unsigned long message;
        bool layerFails = false;
    };
    const Case cases[] = {
        {"a message layer that cannot start", request({9, nullptr}, "vc.lan"), 101,
         Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR, true},
        {"no host", request({9, nullptr}, nullptr), 103, Msg::NoAccessNodeOrHost},
        {"no node", request({}, "vc.lan"), 103, Msg::NoAccessNodeOrHost},
        {"a node without number or name",
         [] {
             App::ValidateVSCredentialsReq r = request({}, "vc.lan");
             r.getObjectAccessor(true, R::accessNode)->setstring(C::hostName, "x");
             return r;
         }(),
         104, Msg::NoAccessNodeOrHost},
        {"an unknown name", request({-1, "nobody"}, "vc.lan"), 105, Msg::CredentialsNotValidated},
        {"a node that does not answer", request({6, nullptr}, "vc.lan"), 105, Msg::CredentialsNotValidated},
        {"an instance without nodes", request({}, nullptr, static_cast<int64_t>(kVCenter)), 105,
         Msg::CredentialsNotValidated},
    };
    for (const Case& c : cases) {
        // The router answers; the handler's code is the answer's.
        FkMessageTestHooks::failInitialize(c.layerFails);
        XmlAnswer answer = ask(c.request);
        FkMessageTestHooks::failInitialize(false);
        EXPECT_EQ(answer.failure().first, c.code) << c.what;
        EXPECT_EQ(answer.failure().second, EvEvent().evPrintf(c.message)) << c.what;
    }
}

// A node that closes the session or answers no frame in place of its answer
// has not validated the credentials.
TEST_F(CredentialValidationTest, ANodeThatFailsInPlaceOfItsAnswerValidatesNothing) {
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed}) {
        answersEveryRequest(delta, nodeAnswer(0));
        delta.fail(CKzNetwork::kXmlMessageType, failure);
        const XmlAnswer answer = ask(request({9, nullptr}, "vc.lan"));
        EXPECT_EQ(answer.failure(), (GenericFailure{105, EvEvent().evPrintf(Msg::CredentialsNotValidated)}))
            << describe(failure);
    }
    EXPECT_EQ(asked(delta), 2u);
}

// A message layer that cannot start answers 101 and the request is not decoded; a request that
// does not decode answers 102; each after its line, and no access node is asked.
TEST_F(CredentialValidationTest, TheMessageLayerAndTheDecodeAnswerTheirOwnCodes) {
    constexpr unsigned long kValidateType = 0x1ed88555;
    struct Case {
        bool layerFails;
        long code;
        unsigned long message;
        const char* lineEnd;  // of the first error line, "Error [code] ..."
    };
    const Case cases[] = {
        {true, 101, Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR, "] returned from FkMessageBase::Initialize."},
        {false, 102, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR, "] returned from unserialize."},
    };
    answersEveryRequest(delta, nodeAnswer(0));
    for (const Case& c : cases) {
        Envelope env;
        caller(env, kAdmin);
        EvLogCapture log;
        FkMessageTestHooks::failInitialize(c.layerFails);
        const XmlAnswer answer =
            callXmlText("onMsgVirtualServer", "<App_ValidateVSCredentialsReq", env, {kValidateType});
        FkMessageTestHooks::failInitialize(false);
        EXPECT_EQ(answer.failure(), std::make_pair(c.code, EvEvent().evPrintf(c.message))) << c.code;
        std::vector<std::string> errors;
        for (const EvLogLine& line : log.lines())
            if (line.level == 1 && line.tag == "ValidateVSCredentials") errors.push_back(line.text);
        ASSERT_FALSE(errors.empty()) << c.code;
        const std::string& first = errors.front();
        EXPECT_EQ(first.rfind("Error [", 0), 0u) << first;
        EXPECT_TRUE(first.size() > std::strlen(c.lineEnd) &&
                    first.compare(first.size() - std::strlen(c.lineEnd), std::string::npos, c.lineEnd) == 0)
            << first;
    }
    EXPECT_EQ(asked(delta), 0u);
}

// The caller must manage the access node's client, or the named instance.
TEST_F(CredentialValidationTest, ACallerWithoutTheRightIsRefusedBeforeAnyNodeIsAsked) {
    memberServers({9});
    answersEveryRequest(delta, nodeAnswer(0));
    const struct {
        int64_t instance;
        const char* outcome;
    } cases[] = {
        {-1, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="User [alice] does not have the right to [Agent Management] on [Client [9]]" />
rows: none
records: none
log:
error ValidateVSCredentials: User [10] may not validate credentials: User [alice] does not have the right to [Agent Management] on [Client [9]]
error ValidateVSCredentials: User [alice] does not have the right to [Agent Management] on [Client [9]]
)o"},
        {static_cast<int64_t>(kVCenter), R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31]]" />
rows: none
records: none
log:
error ValidateVSCredentials: User [10] may not validate credentials: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31]]
error ValidateVSCredentials: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31]]
)o"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instance);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = ask(request({9, nullptr}, "vc.lan", c.instance), kAlice);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
    EXPECT_EQ(asked(delta), 0u);
}

// The handler called as the router calls it: each road's result is the
// code it answers, and its whole outcome (the answer, no row, its lines).
TEST_F(CredentialValidationTest, EachRoadReturnsItsCodeWithItsWholeOutcome) {
    const auto text = [](const App::ValidateVSCredentialsReq& r) {
        std::string xml;
        EXPECT_EQ(r.serialize(xml, false), 0);
        return xml;
    };
    const App::ValidateVSCredentialsReq noNumberOrName = [] {
        App::ValidateVSCredentialsReq r = request({}, "vc.lan");
        r.getObjectAccessor(true, R::accessNode)->setstring(C::hostName, "x");
        return r;
    }();
    struct Case {
        const char* name;
        std::function<void()> world;
        std::string request;
        long result;
        const char* outcome;
    };
    const Case cases[] = {
        {"the named node answers", [this] { answersEveryRequest(delta, nodeAnswer(0)); },
         text(request({9, nullptr}, "vc.lan")), 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="valid" />
rows: none
records: none
)"},
        {"the instance's nodes: the last answer wins",
         [this] {
             memberServers({8, 9});
             answersEveryRequest(gamma, nodeAnswer(7));
             answersEveryRequest(delta, nodeAnswer(0));
         },
         text(request({6, nullptr}, nullptr, static_cast<int64_t>(kVCenter))), 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="valid" />
rows: none
records: none
)"},
        {"no node of the instance answers", [] { memberServers({6}); },
         text(request({9, nullptr}, nullptr, static_cast<int64_t>(kVCenter))), 105, R"(answer: xml, result 105
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="105" errorMessage="The credentials could not be validated: no access node answered." />
rows: none
records: none
log:
error AttemptSessionAttach: Failed to attach to host []. Error [0x80070057 client machine 'beta.lan' has no entry in the client directory [Connect at CKzNetwork:110]]
error ValidateVSCredentialsForInstance: Failed to Validate using proxy clientId[6].
error ValidateVSCredentialsForInstance: Failed to validate VS credentials for instance[31].
error ValidateVSCredentials: Failed to validate VS credentials.
error ValidateVSCredentials: The credentials could not be validated: no access node answered.
)"},
        {"an instance without nodes", [] { memberServers({}); },
         text(request({9, nullptr}, nullptr, static_cast<int64_t>(kVCenter))), 105, R"(answer: xml, result 105
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="105" errorMessage="The credentials could not be validated: no access node answered." />
rows: none
records: none
log:
error getPhysicalClientIds: Error : Failed to get member servers as proc APPGetVSMemberServers returned empty result.
error ValidateVSCredentialsForInstance: No Physical clients associated with the Pseudo instance:[31]
error ValidateVSCredentials: Failed to validate VS credentials.
error ValidateVSCredentials: The credentials could not be validated: no access node answered.
)"},
        {"no host", [] {}, text(request({9, nullptr}, nullptr)), 103, R"(answer: xml, result 103
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="103" errorMessage="The request names no access node or no hypervisor host." />
rows: none
records: none
log:
error ValidateVSCredentials: Insufficient input parameters.
error ValidateVSCredentials: The request names no access node or no hypervisor host.
)"},
        {"no node", [] {}, text(request({}, "vc.lan")), 103, R"(answer: xml, result 103
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="103" errorMessage="The request names no access node or no hypervisor host." />
rows: none
records: none
log:
error ValidateVSCredentials: Insufficient input parameters.
error ValidateVSCredentials: The request names no access node or no hypervisor host.
)"},
        {"a node without number or name", [] {}, text(noNumberOrName), 104, R"(answer: xml, result 104
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="104" errorMessage="The request names no access node or no hypervisor host." />
rows: none
records: none
log:
error ValidateVSCredentials: Insufficient input parameters. Proxy client id and name are not specified.
error ValidateVSCredentials: The request names no access node or no hypervisor host.
)"},
        {"an unknown name", [] {}, text(request({-1, "nobody"}, "vc.lan")), 105, R"(answer: xml, result 105
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="105" errorMessage="The credentials could not be validated: no access node answered." />
rows: none
records: none
log:
error ValidateVSCredentials: Failed to validate VS credentials.
error ValidateVSCredentials: The credentials could not be validated: no access node answered.
)"},
        {"the node hangs up in place of its answer",
         [this] {
             answersEveryRequest(delta, nodeAnswer(0));
             delta.fail(CKzNetwork::kXmlMessageType, PeerFailure::HangUp);
         },
         text(request({9, nullptr}, "vc.lan")), 105, R"(answer: xml, result 105
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="105" errorMessage="The credentials could not be validated: no access node answered." />
rows: none
records: none
log:
error ValidateVSCredentialsWorker: Failed to receive message from host [delta.lan*delta*0*0] Error [0x80072746 the client machine closed the session [ReceiveXDRMessage at CKzNetwork:110]]
error ValidateVSCredentials: Failed to validate VS credentials.
error ValidateVSCredentials: The credentials could not be validated: no access node answered.
)"},
        {"a request that does not decode", [] {}, "<App_ValidateVSCredentialsReq", 102, R"(answer: xml, result 102
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="102" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error ValidateVSCredentials: Error [32514] returned from unserialize.
error ValidateVSCredentials: XML Message unserialization failed.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.world();
        Envelope env;
        caller(env, kAdmin);
        std::string xml = c.request;
        const RowSnapshot before = RowSnapshot::take();
        const long result = VirtualizationHandlers::of(WholeApp().app()).ValidateVSCredentials(&env.info(), xml);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(outcomeText(xmlAnswerText(result, xml), before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

}  // namespace credential_validation_test
