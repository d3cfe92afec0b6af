// Dummy clients: created with their mark in one write, refused to a caller
// who may not manage the Halvorn (status reply, answer and alert), and
// answered code 1 with the catalogue's text for every bad request.

#include "catalogue/messages/Tools.h"
#include "msg/App.h"
#include "msg/KZInstallManager.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace dummy_clients_test {

constexpr const char* kHandler = "onCreateDummyClient";
constexpr uint32_t kOpenSession = 7, kClosedSession = 8;

// A request of a name, and an optional host name and family; no composition
// at all when `composed` is false.
KZInstallManager::CreateDummyClientReq dummyClient(const std::string& name, std::optional<std::string> host,
                                                   std::optional<std::string> family, bool composed = true) {
    KZInstallManager::CreateDummyClientReq request;
    if (!composed) return request;
    KzEntities::ClientEntity identity;
    identity.setstring(KzEntities::ClientEntityFields::clientName, name);
    if (host) identity.setstring(KzEntities::ClientEntityFields::hostName, *host);
    App::Client client;
    client.setObjectAccessor(App::ClientFields::clientEntity, identity);
    if (family) {
        App::Record18 platform;
        platform.setstring(App::Record18Fields::osType, *family);
        client.setObjectAccessor(App::ClientFields::platform, platform);
    }
    App::ClientInfo information;
    information.setObjectAccessor(App::ClientInfoFields::client, client);
    KZInstallManager::ClientsComposition composition;
    composition.setObjectAccessor(KZInstallManager::ClientsCompositionFields::clientInfo, information);
    request.setObjectAccessor(KZInstallManager::CreateDummyClientReqFields::composition, composition);
    return request;
}

class DummyClients : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        seedSession(7, 1);
        seedSession(8, 1).closed();
        seedSession(9, 10);
    }

    static StreamedAnswer send(const KZInstallManager::CreateDummyClientReq& request, uint32_t user = 1,
                               uint32_t session = kOpenSession) {
        Envelope envelope;
        envelope.console(user, session);
        StreamedAnswer answer = callStreamed(kHandler, request, envelope);
        EXPECT_EQ(answer.answer.result, 0) << "the handler always returns 0";
        return answer;
    }
    static std::string text(unsigned long messageId, const std::string& argument = std::string()) {
        EvEvent event;
        if (messageId == Msg::DummyClientCreationFailed) event << argument;
        return event.evPrintf(messageId);
    }
    // Each client as "name|host name|marked".
    static std::vector<std::string> clients() {
        return column(
            "SELECT c.name || '|' || c.net_hostname || '|' || EXISTS (SELECT 1 FROM APP_ClientProp p WHERE "
            "p.componentNameId = c.id AND p.attrName = 'Dummy Client For Firewall Set' AND p.modified = 0 AND "
            "p.attrVal = '1') FROM APP_Client c ORDER BY c.id");
    }
};

TEST_F(DummyClients, RequestsAndWhatTheyCreate) {
    struct Case {
        const char* name;
        KZInstallManager::CreateDummyClientReq request;
        GenericFailure answer;
        std::vector<std::string> clients;
    };
    const Case cases[] = {
        {"windows with a host name", dummyClient("w1", "w1.example", "WINDOWS"), {0, ""}, {"w1|w1.example|1"}},
        {"unix without a host name takes the name", dummyClient("u1", std::nullopt, "UNIX"), {0, ""}, {"u1|u1|1"}},
        {"a family in lower case is no family",
         dummyClient("w2", "w2", "windows"),
         {1, text(Msg::DummyClientArgumentsInvalid)},
         {}},
        {"mixed case", dummyClient("w3", "w3", "Unix"), {1, text(Msg::DummyClientArgumentsInvalid)}, {}},
        {"no family", dummyClient("w4", "w4", std::nullopt), {1, text(Msg::DummyClientArgumentsInvalid)}, {}},
        {"no name", dummyClient("", "h", "WINDOWS"), {1, text(Msg::DummyClientArgumentsInvalid)}, {}},
        {"no composition",
         dummyClient("", std::nullopt, std::nullopt, false),
         {1, text(Msg::DummyClientCreationFailed, "")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_ClientProp");
        sql("DELETE FROM APP_Client");
        const StreamedAnswer answer = send(c.request);
        EXPECT_EQ(answer.answer.failure(), c.answer);
        EXPECT_FALSE(answer.reply.hasStatus());
        EXPECT_EQ(clients(), c.clients);
    }
}

TEST_F(DummyClients, ASecondClientOfOneNameIsRefusedNamingIt) {
    EXPECT_EQ(send(dummyClient("dup", "dup", "WINDOWS")).answer.failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(send(dummyClient("dup", "other", "UNIX")).answer.failure(),
              (GenericFailure{1, text(Msg::DummyClientCreationFailed, "dup")}));
    EXPECT_EQ(clients(), std::vector<std::string>{"dup|dup|1"});
}

// A refused caller gets the failure status on its socket as well as the
// answer, and an alert is raised; a closed session is answered code 1
// without a text, and nothing is asked.
TEST_F(DummyClients, RefusedCallersAndClosedSessions) {
    const StreamedAnswer refused = send(dummyClient("r1", "r1", "WINDOWS"), 10, 9);
    ASSERT_TRUE(refused.reply.hasStatus());
    EXPECT_EQ(refused.reply.status(), 0u);
    EXPECT_FALSE(refused.reply.statusText().empty());
    EXPECT_EQ(refused.answer.failure(), (GenericFailure{1, refused.reply.statusText()}));
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 0 condition 12 user 10 comment [User [alice] does not have the right to "
                                    "[Administrative Management] on [Halvorn [2]]]",
                                }));

    forgetRecords();
    EvLogCapture capture;
    const StreamedAnswer closed = send(dummyClient("r2", "r2", "WINDOWS"), 1, kClosedSession);
    EXPECT_TRUE(capture.contains("Browser session id [8] has been closed."));
    for (const EvLogLine& line : capture.lines()) EXPECT_FALSE(line.text.empty()) << "a line without a text";
    EXPECT_FALSE(closed.reply.hasStatus());
    EXPECT_EQ(closed.answer.failure(), (GenericFailure{1, ""}));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_TRUE(clients().empty());
}

// The client and its mark are one write: a mark that cannot be stored takes
// the client with it.
TEST_F(DummyClients, AFailedMarkRollsTheClientBack) {
    {
        FailingWrite fault("APP_ClientProp", 1);
        EXPECT_EQ(send(dummyClient("m1", "m1", "UNIX")).answer.failure(),
                  (GenericFailure{1, text(Msg::DummyClientCreationFailed, "m1")}));
    }
    EXPECT_TRUE(clients().empty());
    RequestFaults faults([] { return send(dummyClient("m2", "m2", "UNIX")).answer.failure().first != 0; });
    const RequestRun whole = expectWholeOrNothing(faults);
    EXPECT_EQ(whole.changes.addedTo("APP_Client").size(), 1u);
    EXPECT_EQ(whole.changes.addedTo("APP_ClientProp").size(), 1u);
}

}  // namespace dummy_clients_test
