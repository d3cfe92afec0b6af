#include "catalogue/messages/EntityDeletion.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/reports/mail/ProgramRuns.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace azure_module_install_test {

constexpr uint32_t kBob = 11;  // no rights

class AzureModuleInstallTest : public BrowseFixture {
protected:
    void TearDown() override {
        m_peer.reset();
        KZPlatformInfo::setSettingsFile("");
        BrowseFixture::TearDown();
    }

    // alpha's machine, whose program ends with `code`.
    void programExits(uint32_t code) {
        m_peer = std::make_unique<ClientPeer>();
        m_peer->on(CKzNetwork::kRemoteExecuteType,
                   {ClientPeer::single(CKzNetwork::kRemoteExecuteReplyType, ClientPeer::be32(code))});
        m_peer->publish("alpha.lan", tempDir().file("platform.ini"));
    }

    std::vector<std::string> runs() const { return m_peer ? programRuns(*m_peer) : std::vector<std::string>(); }

    static App::InstallAzureAdPsModuleReq request(std::optional<std::pair<long, std::string>> client) {
        App::InstallAzureAdPsModuleReq req;
        if (client) {
            auto* entity =
                req.getObjectAccessor<KzEntities::ClientEntity>(true, App::InstallAzureAdPsModuleReqFields::client);
            if (client->first) entity->setint64(KzEntities::ClientEntityFields::clientId, client->first);
            if (!client->second.empty()) entity->setstring(KzEntities::ClientEntityFields::clientName, client->second);
        }
        return req;
    }

    static XmlAnswer install(const App::InstallAzureAdPsModuleReq& req, uint32_t user = kAdmin) {
        Envelope env;
        env.console(user, kOpenSession);
        return callXml("installAzureAdModuleOnRemoteClient", req, env);
    }

    std::unique_ptr<ClientPeer> m_peer;
};

TEST_F(AzureModuleInstallTest, TheProgramRunsOnTheClientTheRequestNames) {
    struct Case {
        const char* name;
        std::optional<std::pair<long, std::string>> client;
        uint32_t programCode;
        GenericFailure answer;
        size_t runs;
    };
    const Case cases[] = {
        {"by id", std::make_pair(5L, std::string()), 0, {0, ""}, 1},
        {"by id before the name", std::make_pair(5L, std::string("beta")), 0, {0, ""}, 1},
        {"by name with id 0", std::make_pair(0L, std::string("alpha")), 0, {0, ""}, 1},
        {"the program's own code",
         std::make_pair(5L, std::string()),
         Msg::GUIMSG_DELETE_APPTYPE,
         {Msg::GUIMSG_DELETE_APPTYPE, ""},
         1},
        {"no client entity", std::nullopt, 0, {1, ""}, 0},
        {"neither id nor name", std::make_pair(0L, std::string()), 0, {1, ""}, 0},
        {"an unknown name", std::make_pair(0L, std::string("nobody")), 0, {1, ""}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        programExits(c.programCode);
        const XmlAnswer answer = install(request(c.client));
        EXPECT_EQ(answer.failure(), c.answer) << answer.xml;
        const std::vector<std::string> seen = runs();
        ASSERT_EQ(seen.size(), c.runs);
        if (c.runs) {
            EXPECT_EQ(seen[0], "KzAzureAccountGenerator.exe -o InstallAzureModule");
        }
    }
}

TEST_F(AzureModuleInstallTest, AClientWithoutHostNameRunsNothing) {
    programExits(0);
    sql("UPDATE APP_Client SET net_hostname = '' WHERE id = 5");
    EXPECT_EQ(install(request(std::make_pair(5L, std::string()))).failure(), (GenericFailure{1, ""}));
    EXPECT_TRUE(runs().empty());
}

TEST_F(AzureModuleInstallTest, AMachineThatCannotBeReachedAnswersOne) {
    KZPlatformInfo::setSettingsFile(tempDir().file("empty.ini"));
    EXPECT_EQ(install(request(std::make_pair(5L, std::string()))).failure(), (GenericFailure{1, ""}));
}

TEST_F(AzureModuleInstallTest, TheCallerNeedsTheClientsManagement) {
    programExits(0);
    const XmlAnswer answer = install(request(std::make_pair(5L, std::string())), kBob);
    EXPECT_EQ(answer.failure().first, -1) << answer.xml;
    EXPECT_TRUE(runs().empty());
}

TEST_F(AzureModuleInstallTest, AnUndecodableRequestAnswersTheDecodersCode) {
    Envelope env;
    env.console(kAdmin, kOpenSession);
    const XmlAnswer answer = callXmlText("installAzureAdModuleOnRemoteClient", "<App_Other />", env);
    EXPECT_NE(answer.failure().first, 0);
    EXPECT_EQ(answer.failure().second, "");
}

}  // namespace azure_module_install_test
