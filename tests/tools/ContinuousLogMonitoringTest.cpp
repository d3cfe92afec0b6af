// The continuous log-monitoring request: the status the database answers for
// the calling user, and the state change handed to a scripted log-monitoring
// service on loopback, refused without the manage right on every entity.

#include "catalogue/messages/Common.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/LogMonitoring.h"
#include "platform/entity/services/LogMonitoringSync.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace continuous_log_monitoring_test {

namespace Request = LogMonitoring::CLMStateRequestFields;

KzEntities::GenericEntity clientEntity(long long clientId) {
    KzEntities::GenericEntity entity;
    entity.setint64(KzEntities::GenericEntityFields::clientId, clientId);
    return entity;
}

std::string stateRequest(std::optional<long long> type, std::optional<long long> state,
                         const std::vector<KzEntities::GenericEntity>& entities, long long headerUser = 0) {
    LogMonitoring::CLMStateRequest request;
    if (type) request.setint64(Request::requestType, *type);
    if (state) request.setint64(Request::state, *state);
    if (!entities.empty()) request.setlistobject(Request::entities, entities);
    if (headerUser)
        request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, Request::header)
            ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, headerUser);
    std::string text;
    EXPECT_EQ(request.serialize(text), 0);
    return text;
}

// BrowseFixture's clients alpha (5) and beta (6): alice manages alpha only.
// Policies 1 (continuous) and 2; alpha monitored (6), beta not (3).
class ContinuousLogMonitoring : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        sql("INSERT INTO LMPolicy (id, name, type) VALUES (1, 'syslog', 1), (2, 'nightly', 2)");
        sql("INSERT INTO LMContinuousState (clientId, state, modified) VALUES (5, 6, 100), (6, 3, 200)");
        publish(peer);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        BrowseFixture::TearDown();
    }
    XmlAnswer call(const std::string& text, uint32_t user) {
        envelope.console(user, kOpenSession);
        return callXmlText("handleContinuousLMSMsg", text, envelope);
    }
    // Makes `service` the log-monitoring service.
    void publish(const ClientPeer& service) {
        std::ofstream(tempDir().file("platform.ini"))
            << "[ClientMachines]\n"
            << LogMonitoringService::kServiceHost << " = 127.0.0.1:" << service.port() << "\n";
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
    }
    // The states `service` was sent.
    static std::vector<uint64_t> sentStates(const ClientPeer& service) {
        std::vector<uint64_t> states;
        for (const PeerMessage& message : service.received()) {
            uint64_t state = 0;
            for (size_t b = 0; b < 8; ++b) state = state << 8 | static_cast<unsigned char>(message.payload[b]);
            states.push_back(state);
        }
        return states;
    }
    static PeerReply accepted(uint32_t status, const std::string& text = "") {
        return ClientPeer::single(static_cast<uint32_t>(LogMonitoringService::kStateChange) + 1,
                                  ClientPeer::be32(status) + text + std::string(1, '\0'));
    }

    ClientPeer peer;
    Envelope envelope;
};

// The status is the database's for the envelope's user, whatever user the
// header names; the continuous policies' processing is started.
TEST_F(ContinuousLogMonitoring, StatusOfTheCallersEntities) {
    const std::string alpha = "<entityStatus clientId=\"5\" state=\"6\" modified=\"100\"/>";
    const std::string beta = "<entityStatus clientId=\"6\" state=\"3\" modified=\"200\"/>";
    const std::string head = "<?xml version='1.0' encoding='utf-8' ?><LogMonitoring_CLMStatusResponse>";
    const struct {
        const char* name;
        uint32_t user;
        std::vector<KzEntities::GenericEntity> entities;
        std::string xml;
    } cases[] = {
        {"every recorded entity, for the administrator",
         kAdmin,
         {},
         head + alpha + beta + "</LogMonitoring_CLMStatusResponse>"},
        {"what alice sees, though the header names the administrator",
         kAlice,
         {},
         head + alpha + "</LogMonitoring_CLMStatusResponse>"},
        {"listed entities, one not recorded",
         kAdmin,
         {clientEntity(6), clientEntity(5), clientEntity(9)},
         head + beta + alpha +
             "<entityStatus clientId=\"9\" state=\"0\" modified=\"0\"/></LogMonitoring_CLMStatusResponse>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = call(stateRequest(1, std::nullopt, c.entities, kAdmin), c.user);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, c.xml);
    }
    EXPECT_GT(number("SELECT indexTime FROM LMPolicy WHERE id = 1"), 0);
    EXPECT_EQ(number("SELECT indexTime FROM LMPolicy WHERE id = 2"), 0);
    EXPECT_TRUE(sentStates(peer).empty());
}

// A state change is sent as 6 or else 3 and recorded once the service
// accepted it; every failure answers the generic reply of its code.
TEST_F(ContinuousLogMonitoring, StateChange) {
    const struct {
        const char* name;
        uint32_t user;
        std::string request;
        std::vector<PeerReply> answers;
        GenericFailure reply;
        std::vector<uint64_t> sent;
        long long alphaState, betaState;
    } cases[] = {
        {"state 5 is sent as 3",
         kAdmin,
         stateRequest(2, 5, {clientEntity(5), clientEntity(6)}),
         {accepted(0)},
         {0, ""},
         {3},
         3,
         3},
        {"state 6", kAlice, stateRequest(2, 6, {clientEntity(5)}), {accepted(0)}, {0, ""}, {6}, 6, 3},
        {"an entity the caller may not manage",
         kAlice,
         stateRequest(2, 6, {clientEntity(5), clientEntity(6)}),
         {accepted(0)},
         {1, "*"},
         {},
         6,
         3},
        {"the service refuses",
         kAdmin,
         stateRequest(2, 3, {clientEntity(5)}),
         {accepted(4, "busy")},
         {4, "busy"},
         {3},
         6,
         3},
        {"no state", kAdmin, stateRequest(2, std::nullopt, {clientEntity(5)}), {}, {1, ""}, {}, 6, 3},
        {"no entities", kAdmin, stateRequest(2, 6, {}), {}, {1, ""}, {}, 6, 3},
        {"request type 3", kAdmin, stateRequest(3, 6, {clientEntity(5)}), {}, {1, ""}, {}, 6, 3},
        {"no request type", kAdmin, stateRequest(std::nullopt, 6, {clientEntity(5)}), {}, {1, ""}, {}, 6, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE LMContinuousState SET state = CASE clientId WHEN 5 THEN 6 ELSE 3 END");
        ClientPeer fresh;
        publish(fresh);
        fresh.on(static_cast<uint32_t>(LogMonitoringService::kStateChange), c.answers);
        const XmlAnswer answer = call(c.request, c.user);
        EXPECT_EQ(answer.result, 0);
        const GenericFailure reply = answer.failureAs<KZGui::GenericResp>();
        EXPECT_EQ(reply.first, c.reply.first);
        if (c.reply.second == "*")
            EXPECT_FALSE(reply.second.empty());
        else
            EXPECT_EQ(reply.second, c.reply.second);
        EXPECT_EQ(sentStates(fresh), c.sent);
        EXPECT_EQ(number("SELECT state FROM LMContinuousState WHERE clientId = 5"), c.alphaState);
        EXPECT_EQ(number("SELECT state FROM LMContinuousState WHERE clientId = 6"), c.betaState);
    }
}

TEST_F(ContinuousLogMonitoring, FailuresAnswerTheGenericReply) {
    EvLogCapture log;
    const XmlAnswer undecodable = call("<LogMonitoring_CLMStateRequest", kAdmin);
    EXPECT_EQ(undecodable.result, 0);
    EXPECT_EQ(undecodable.failureAs<KZGui::GenericResp>(), (GenericFailure{FkError::MalformedXml, ""}));
    size_t decodeLines = 0;
    for (const EvLogLine& line : log.lines())
        if (line.text == "XML unserialization failed") {
            ++decodeLines;
            EXPECT_EQ(line.level, EvDebug::kUnlevelled);
        }
    EXPECT_EQ(decodeLines, 1u);

    // Without the message layer's start the request still decodes.
    const std::string typeThree = stateRequest(3, 6, {clientEntity(5)});
    FkMessageTestHooks::failInitialize(true);
    const XmlAnswer unstarted = call(typeThree, kAdmin);
    FkMessageTestHooks::failInitialize(false);
    EXPECT_EQ(unstarted.result, 0);
    EXPECT_EQ(unstarted.failureAs<KZGui::GenericResp>(), (GenericFailure{1, ""}));

    // A reply that cannot be encoded leaves no text and returns the code.
    FkMessageTestHooks::failSerialize(true);
    const XmlAnswer unencoded = call(typeThree, kAdmin);
    FkMessageTestHooks::failSerialize(false);
    EXPECT_EQ(unencoded.result, 1);
    EXPECT_EQ(unencoded.xml, "");

    KZPlatformInfo::setSettingsFile("");
    const XmlAnswer unreached = call(stateRequest(2, 6, {clientEntity(5)}), kAdmin);
    EXPECT_EQ(unreached.result, 0);
    const GenericFailure failure = unreached.failureAs<KZGui::GenericResp>();
    EXPECT_EQ(failure.first, Msg::GUIMSG_GENERIC_FAILURE);
    EXPECT_NE(failure.second.find("LogMonitoring service was not reached"), std::string::npos) << failure.second;
    EXPECT_EQ(number("SELECT state FROM LMContinuousState WHERE clientId = 5"), 6);
}

}  // namespace continuous_log_monitoring_test
