// The client network settings request: the rights decision and its alert.

#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace client_network_settings_test {

constexpr uint32_t kAdmin = 1, kAlice = 10;

class ClientNetworkSettings : public RightsFixture {
protected:
    XmlAnswer ask(uint32_t user, std::optional<long long> client) {
        TMMsg::NetworkSettingsForClientReq request;
        if (client)
            request.getObjectAccessor<KzEntities::ClientEntity>(true, TMMsg::NetworkSettingsForClientReqFields::client)
                ->setint64(KzEntities::ClientEntityFields::clientId, *client);
        Envelope env;
        env->userId = user;
        return callXml("onMsgNetworkSettingsForClient", request, env);
    }
};

TEST_F(ClientNetworkSettings, TheDecisionIsTheAnswer) {
    struct Case {
        const char* what;
        uint32_t user;
        std::optional<long long> client;
        long result;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"the administrator, no client entity (client 0)", kAdmin, std::nullopt, 0, {}},
        {"a user on the client she manages", kAlice, 5, 0, {}},
        {"a user on another client",
         kAlice,
         6,
         1,
         {"alert 3020 condition 12 user 10 halvorn 2",
          "  0 [User [alice] does not have the right to [Agent Management] on [Client [6]]]"}},
        {"a user without a client entity",
         kAlice,
         std::nullopt,
         1,
         {"alert 3020 condition 12 user 10 halvorn 2",
          "  0 [User [alice] does not have the right to [Agent Management] on [Halvorn [2]]]"}},
    };
    for (const Case& c : cases) {
        forgetRecords();
        const XmlAnswer answer = ask(c.user, c.client);
        EXPECT_EQ(answer.result, c.result) << c.what;
        const GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, c.result) << c.what;
        EXPECT_EQ(failure.second.empty(), c.result == 0) << c.what << ": " << failure.second;
        EXPECT_EQ(recordedAlerts(), c.alerts) << c.what;
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{}) << c.what;
    }
}

TEST_F(ClientNetworkSettings, ARequestThatDoesNotDecodeRaisesNoAlert) {
    Envelope env;
    env->userId = kAlice;
    const XmlAnswer answer = callXmlText("onMsgNetworkSettingsForClient", "<broken", env);
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "XML Message unserialization failed."}));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

}  // namespace client_network_settings_test
