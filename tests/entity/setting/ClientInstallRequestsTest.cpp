#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "msg/App.h"
#include "msg/KZInstallManager.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/event/EvEvent.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/services/InstallManagerService.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace client_install_requests_test {

constexpr uint32_t kAdmin = 1, kBob = 11;

std::string be64(uint64_t value) { return ClientPeer::be32(value >> 32) + ClientPeer::be32(value & 0xFFFFFFFFu); }

// The install manager and the readiness checker, on one scripted peer.
class ClientInstallRequests : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(11, "Bob", "bob");
        seedClient(2, "server").host("cs.corp.example");
        seedClient(5, "alpha").host("alpha.corp.example");
    }
    // A peer of its own for each case, published under both service names.
    void freshPeer() {
        peer = std::make_unique<ClientPeer>();
        const std::string settings = tempDir().file("platform.ini");
        std::ofstream(settings) << "[ClientMachines]\nInstallManager = 127.0.0.1:" << peer->port()
                                << "\nReadinessChecker = 127.0.0.1:" << peer->port() << "\n";
        KZPlatformInfo::setSettingsFile(settings);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }
    // The service answers `status`, then `text`.
    void answer(unsigned long type, uint32_t status, const std::string& text = "") {
        peer->on(static_cast<uint32_t>(type),
                 {ClientPeer::single(static_cast<uint32_t>(type) + 1, ClientPeer::be32(status) + text)});
    }
    // A fresh service that answers `type` with `status` (and `text`), or with
    // `status` negative no service in the settings.
    void serviceAnswers(unsigned long type, int status, const std::string& text = "") {
        freshPeer();
        if (status < 0)
            KZPlatformInfo::setSettingsFile("");
        else
            answer(type, static_cast<uint32_t>(status), text);
    }
    std::vector<std::string> payloads() const {
        std::vector<std::string> out;
        for (const PeerMessage& message : peer->received()) out.push_back(message.payload);
        return out;
    }

    std::unique_ptr<ClientPeer> peer;
};

std::string upgradeOf(int64_t clientId, const std::string& name) {
    TMMsg::UpgradeClientReq request;
    auto* client = request.getObjectAccessor<KzEntities::ClientEntity>(true, TMMsg::UpgradeClientReqFields::client);
    if (clientId) client->setint64(KzEntities::ClientEntityFields::clientId, clientId);
    if (!name.empty()) client->setstring(KzEntities::ClientEntityFields::clientName, name);
    std::string text;
    EXPECT_EQ(request.serialize(text, false), 0);
    return text;
}

// The upgrade answers 0 with the started message, and one code for every
// failure: the rights refusal's text, a missing client, a refusing or
// missing install manager.
TEST_F(ClientInstallRequests, UpgradesThroughTheInstallManager) {
    const auto message = [](unsigned long id, const char* name) {
        EvEvent event;
        event << name;
        return event.evPrintf(id);
    };
    const std::string upgradeAlpha = be64(kAdmin) + be64(0) + be64(0) + be64(5);
    struct Case {
        const char* name;
        std::string request;
        uint32_t user;
        int serviceStatus;  // -1: no service
        int64_t code;
        std::string text;  // "": the security refusal
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"by name",
         upgradeOf(0, "alpha"),
         kAdmin,
         0,
         0,
         "The upgrade of the client [alpha] has started.",
         {upgradeAlpha}},
        {"by id", upgradeOf(5, ""), kAdmin, 0, 0, message(Msg::ClientUpgradeStarted, "alpha"), {upgradeAlpha}},
        {"refused by the service",
         upgradeOf(5, ""),
         kAdmin,
         7,
         Msg::ClientNotUpgraded,
         message(Msg::ClientNotUpgraded, "alpha"),
         {upgradeAlpha}},
        {"no install manager",
         upgradeOf(5, ""),
         kAdmin,
         -1,
         Msg::ClientNotUpgraded,
         message(Msg::ClientNotUpgraded, "alpha"),
         {}},
        {"an unknown client",
         upgradeOf(0, "nobody"),
         kAdmin,
         0,
         Msg::ClientNotUpgraded,
         message(Msg::ClientNotUpgraded, ""),
         {}},
        {"no right", upgradeOf(5, ""), kBob, 0, Msg::ClientNotUpgraded, "", {}},
        {"a broken request",
         "<TMMsg_UpgradeClientReq",
         kAdmin,
         0,
         Msg::ClientNotUpgraded,
         message(Msg::ClientNotUpgraded, ""),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serviceAnswers(InstallManagerService::kUpgradeClient, c.serviceStatus);
        Envelope env;
        env->userId = c.user;
        const XmlAnswer reply = callXmlText("onMsgUpgradeClient", c.request, env);
        EXPECT_EQ(reply.result, 0);
        const auto response = reply.decode<TMMsg::GenericResp>();
        EXPECT_EQ(response.getint64(TMMsg::GenericRespFields::errorCode), c.code);
        if (c.text.empty()) {
            EXPECT_NE(response.getstring(TMMsg::GenericRespFields::errorText).find("[bob]"), std::string::npos)
                << reply.xml;
        } else {
            EXPECT_EQ(response.getstring(TMMsg::GenericRespFields::errorText), c.text);
        }
        EXPECT_EQ(payloads(), c.sent);
    }
}

App::CheckClientReadinessReq readinessOf(int64_t all, const std::vector<int64_t>& clients,
                                         const std::vector<int64_t>& groups) {
    App::CheckClientReadinessReq request;
    namespace Req = App::CheckClientReadinessReqFields;
    if (all >= 0) request.setint64(Req::allClients, all);
    if (!clients.empty()) {
        std::vector<KzEntities::ClientEntity> list(clients.size());
        for (size_t i = 0; i < clients.size(); ++i)
            if (clients[i]) list[i].setint64(KzEntities::ClientEntityFields::clientId, clients[i]);
        request.setlistobject(Req::clients, list);
    }
    if (!groups.empty()) {
        std::vector<KzEntities::ClientGroupEntity> list(groups.size());
        for (size_t i = 0; i < groups.size(); ++i)
            if (groups[i]) list[i].setint64(KzEntities::ClientGroupEntityFields::clientGroupId, groups[i]);
        request.setlistobject(Req::clientGroups, list);
    }
    return request;
}

// The job option the readiness checker receives for a selection.
std::string jobOptionOf(int64_t all, const std::vector<int64_t>& clients, const std::vector<int64_t>& groups) {
    TMMsg::ReportOption report;
    auto* selection = report.getObjectAccessor<TMMsg::Record128>(true, TMMsg::ReportOptionFields::selection);
    const App::CheckClientReadinessReq request = readinessOf(-1, clients, groups);
    if (all) {
        selection->setint64(TMMsg::Record128Fields::allClients, 1);
    } else {
        if (const auto* list =
                const_cast<App::CheckClientReadinessReq&>(request).getlistobject<KzEntities::ClientEntity>(
                    App::CheckClientReadinessReqFields::clients, false))
            selection->setlistobject(TMMsg::Record128Fields::clients, *list);
        if (const auto* list =
                const_cast<App::CheckClientReadinessReq&>(request).getlistobject<KzEntities::ClientGroupEntity>(
                    App::CheckClientReadinessReqFields::clientGroups, false))
            selection->setlistobject(TMMsg::Record128Fields::clientGroups, *list);
    }
    TMMsg::JobOption job;
    job.getObjectAccessor<TMMsg::Record375>(true, TMMsg::JobOptionFields::record)
        ->setObjectAccessor(TMMsg::Record375Fields::reportOption, report);
    std::string text;
    EXPECT_EQ(job.serialize(text, false), 0);
    return be64(kAdmin) + text + std::string(1, '\0');
}

// A readiness check starts with the selection as a report's job option; a
// flag for all clients drops the lists; a selection without ids, a
// refusing checker, a missing right and a failing message layer answer
// their codes and start nothing.
TEST_F(ClientInstallRequests, StartsAReadinessCheckOfTheSelection) {
    EvEvent event;
    const std::string invalid = "XML error: please refer to logs for more details.";
    struct Case {
        const char* name;
        App::CheckClientReadinessReq request;
        uint32_t user;
        uint32_t job;  // the checker's answer; 0 not started
        int64_t code;
        std::string text;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"clients and groups", readinessOf(0, {5, 6}, {3}), kAdmin, 12, 0, "", {jobOptionOf(0, {5, 6}, {3})}},
        {"all clients", readinessOf(1, {5}, {3}), kAdmin, 12, 0, "", {jobOptionOf(1, {}, {})}},
        {"no selection", readinessOf(0, {}, {}), kAdmin, 12, 0x30001, invalid, {}},
        {"a client without id", readinessOf(0, {0, 5}, {}), kAdmin, 12, 0x30001, invalid, {}},
        {"a group without id", readinessOf(0, {5}, {0}), kAdmin, 12, 0x30001, invalid, {}},
        {"not started",
         readinessOf(0, {5}, {}),
         kAdmin,
         0,
         Msg::ReadinessCheckNotStarted,
         event.evPrintf(Msg::ReadinessCheckNotStarted),
         {jobOptionOf(0, {5}, {})}},
        {"no right", readinessOf(1, {}, {}), kBob, 12, -1, "*", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPeer();
        answer(InstallManagerService::kStartReadinessCheck, c.job);
        Envelope env;
        env->userId = c.user;
        const XmlAnswer reply = callXml("onMsgClientHJRReq", c.request, env);
        EXPECT_EQ(reply.result, 0);
        auto response = reply.decode<App::CheckClientReadinessResp>();
        const auto* generic =
            response.getObjectAccessor<App::GenericResp>(false, App::CheckClientReadinessRespFields::response);
        ASSERT_NE(generic, nullptr);
        EXPECT_EQ(generic->getint64(App::GenericRespFields::errorCode), c.code);
        if (c.text != "*") {
            EXPECT_EQ(generic->getstring(App::GenericRespFields::errorMessage), c.text);
        }
        EXPECT_EQ(payloads(), c.sent);
    }
    FkMessageTestHooks::failInitialize(true);
    Envelope env;
    env->userId = kAdmin;
    const XmlAnswer reply = callXml("onMsgClientHJRReq", readinessOf(1, {}, {}), env);
    FkMessageTestHooks::failInitialize(false);
    auto response = reply.decode<App::CheckClientReadinessResp>();
    const auto* generic =
        response.getObjectAccessor<App::GenericResp>(false, App::CheckClientReadinessRespFields::response);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->getint64(App::GenericRespFields::errorCode), 1);
    EXPECT_EQ(generic->getstring(App::GenericRespFields::errorMessage),
              event.evPrintf(Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR));

    // An answer that cannot be encoded leaves the text empty and returns the encoder's status.
    std::string all;
    ASSERT_EQ(readinessOf(1, {}, {}).serialize(all, false), 0);
    FkMessageTestHooks::failSerialize(true);
    const XmlAnswer unencoded = callXmlText("onMsgClientHJRReq", all, env);
    FkMessageTestHooks::failSerialize(false);
    EXPECT_EQ(unencoded.result, FkError::SerializeFailed);
    EXPECT_EQ(unencoded.xml, "");
}

std::string setupMessage(const std::string& hostName, bool withSetup) {
    TMMsg::ProcessClientSetupMsg message;
    if (withSetup) {
        auto* setup =
            message.getObjectAccessor<KZInstallManager::ClientSetup>(true, TMMsg::ProcessClientSetupMsgFields::setup);
        setup->setint64(KZInstallManager::ClientSetupFields::localeId, 3);
        if (!hostName.empty())
            setup
                ->getObjectAccessor<KZInstallManager::OQClientInfo>(true,
                                                                    KZInstallManager::ClientSetupFields::oqClientInfo)
                ->getObjectAccessor<KzEntities::ClientEntity>(true, KZInstallManager::OQClientInfoFields::client)
                ->setstring(KzEntities::ClientEntityFields::hostName, hostName);
    }
    std::string text;
    EXPECT_EQ(message.serialize(text, false), 0);
    return text;
}

std::string setupSent(const std::string& hostName) {
    KZInstallManager::ClientSetup setup;
    setup.setint64(KZInstallManager::ClientSetupFields::localeId, 3);
    setup.getObjectAccessor<KZInstallManager::OQClientInfo>(true, KZInstallManager::ClientSetupFields::oqClientInfo)
        ->getObjectAccessor<KzEntities::ClientEntity>(true, KZInstallManager::OQClientInfoFields::client)
        ->setstring(KzEntities::ClientEntityFields::hostName, hostName);
    std::string text;
    EXPECT_EQ(setup.serialize(text, false), 0);
    return text + std::string(1, '\0');
}

// The setup names the central server's host, from its own client when the
// setup names none; the reply is the service's setup, or one carrying the
// result and its text.
TEST_F(ClientInstallRequests, ProcessesAClientSetupOnTheServer) {
    KZInstallManager::ClientSetup handedBack;
    handedBack.setint64(KZInstallManager::ClientSetupFields::localeId, 42);
    std::string handedBackText;
    ASSERT_EQ(handedBack.serialize(handedBackText, false), 0);
    struct Case {
        const char* name;
        std::string request;
        int serviceStatus;     // -1: no service
        std::string answered;  // the service's text
        long result;
        int64_t localeId;  // of the reply
        std::string errorText;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"a setup without host", setupMessage("", true), 0, "", 0, 0, "", {setupSent("cs.corp.example")}},
        {"a setup with its host",
         setupMessage("other.example", true),
         0,
         handedBackText,
         0,
         42,
         "",
         {setupSent("other.example")}},
        {"refused", setupMessage("", true), 9, "", 9, 0, "", {setupSent("cs.corp.example")}},
        {"no service", setupMessage("", true), -1, "", Msg::AgentPropertiesNotSet, 0, "", {}},
        {"no setup",
         setupMessage("", false),
         0,
         "",
         Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR,
         0,
         "Client info is missing from the input XML",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serviceAnswers(InstallManagerService::kProcessClientSetup, c.serviceStatus, c.answered);
        std::string xml = c.request;
        EXPECT_EQ(EntitySettingHandlers::of(WholeApp().app()).onMsgProcessClientSetup(xml), c.result);
        EXPECT_NE(xml.rfind("<?xml", 0), 0u) << "the reply goes without its declaration: " << xml;
        KZInstallManager::ClientSetup reply;
        ASSERT_EQ(reply.unserialize(xml), 0) << xml;
        EXPECT_EQ(reply.getint64(KZInstallManager::ClientSetupFields::localeId), c.localeId);
        if (c.localeId == 0) {
            const auto* error = reply.getObjectAccessor<KZInstallManager::SIMError>(
                false, KZInstallManager::ClientSetupFields::simError);
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->getint64(KZInstallManager::SIMErrorFields::errorCode), c.result);
            EXPECT_EQ(error->getstring(KZInstallManager::SIMErrorFields::errorText), c.errorText);
        }
        EXPECT_EQ(payloads(), c.sent);
    }
}

std::string reRegistrationOf(int64_t clientId, int64_t serverId) {
    App::ReRegisterClientReq request;
    if (clientId) request.setint64(App::ReRegisterClientReqFields::clientId, clientId);
    if (serverId) request.setint64(App::ReRegisterClientReqFields::newOqId, serverId);
    std::string text;
    EXPECT_EQ(request.serialize(text, false), 0);
    return text;
}

// Re-registration checks the request, then the user (0 before any rights
// check), then the right, and passes the service's result and text on.
TEST_F(ClientInstallRequests, ReRegistersAClientWithAnotherServer) {
    const std::string request = reRegistrationOf(5, 3);
    struct Case {
        const char* name;
        std::string request;
        unsigned long user;
        int64_t code;
        std::string text;
        size_t sent;
    };
    const Case cases[] = {
        {"registered", request, kAdmin, 0, "", 1},
        {"refused by the service", request, kAdmin, 4, "the new server is not reachable", 1},
        {"no new server", reRegistrationOf(5, 0), kAdmin, -1, "New OQ info is missing from the input XML", 0},
        {"no client", reRegistrationOf(0, 3), kAdmin, -1, "Invalid input: no client is provided", 0},
        {"no user", request, 0, -1, "Invalid input: no user is provided", 0},
        {"no right", request, kBob, -1, "user [11] doesn't have admin capability", 0},
        {"a broken request", "<App_ReRegisterClientReq", kAdmin, -2, "Failed to unserialize XML string", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPeer();
        answer(InstallManagerService::kRegisterClientToNewServer, c.code == 4 ? 4 : 0, c.code == 4 ? c.text : "");
        std::string xml = c.request;
        EXPECT_EQ(EntitySettingHandlers::of(WholeApp().app()).onMsgReRegisterClient(c.user, 77, xml), 0);
        App::GenericEntityResponse response;
        ASSERT_EQ(response.unserialize(xml), 0) << xml;
        if (c.code != -2) {
            EXPECT_EQ(response.getint64(App::GenericEntityResponseFields::errorCode), c.code);
        }
        EXPECT_EQ(response.getstring(App::GenericEntityResponseFields::errorString), c.text);
        const std::vector<std::string> sent = payloads();
        ASSERT_EQ(sent.size(), c.sent);
        if (c.sent) {
            EXPECT_EQ(sent.front(), be64(kAdmin) + be64(77) + be64(5) + be64(3) + request + std::string(1, '\0'));
        }
    }
}

}  // namespace client_install_requests_test
