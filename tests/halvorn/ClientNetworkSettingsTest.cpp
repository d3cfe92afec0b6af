// The client network settings request: the rights decision and its alert.

#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"

#include <optional>
#include <string>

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
    long long alerts() { return number("SELECT COUNT(*) FROM EvAlerts WHERE alertId = 3020 AND condition = 12"); }
};

TEST_F(ClientNetworkSettings, TheDecisionIsTheAnswer) {
    struct Case {
        const char* what;
        uint32_t user;
        std::optional<long long> client;
        long result;
        long long alerts;
    };
    const Case cases[] = {
        {"the administrator, no client entity (client 0)", kAdmin, std::nullopt, 0, 0},
        {"a user on the client she manages", kAlice, 5, 0, 0},
        {"a user on another client", kAlice, 6, 1, 1},
        {"a user without a client entity", kAlice, std::nullopt, 1, 2},
    };
    for (const Case& c : cases) {
        const XmlAnswer answer = ask(c.user, c.client);
        EXPECT_EQ(answer.result, c.result) << c.what;
        const GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, c.result) << c.what;
        EXPECT_EQ(failure.second.empty(), c.result == 0) << c.what << ": " << failure.second;
        EXPECT_EQ(alerts(), c.alerts) << c.what;
    }
}

TEST_F(ClientNetworkSettings, ARequestThatDoesNotDecodeRaisesNoAlert) {
    Envelope env;
    env->userId = kAlice;
    const XmlAnswer answer = callXmlText("onMsgNetworkSettingsForClient", "<broken", env);
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "XML Message unserialization failed."}));
    EXPECT_EQ(alerts(), 0);
}

}  // namespace client_network_settings_test
