// The custom install package: the custom-package tool run with the clients'
// names and host names and the port, the package marked ready only when the
// tool succeeded; the request's checks, a refused caller, a missing or
// failing tool and a failing store.

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/InstallationHome.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"
#include "tools/CommandLineProcess.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace custom_package_test {

using Arguments = std::vector<std::string>;
namespace Fields = App::UpdateCustomePackageReqFields;
namespace Client = KzEntities::ClientEntityFields;

constexpr long kRejected = Msg::GUIMSG_XMLERROR;
const char* const kTool = "UpdateCustomPackage.exe";

struct ClientField {
    std::optional<int64_t> id;
    std::string name;
};

// The central server is client 2 "cs" (cs.lan), the proxy client 7 "proxy"
// (proxy.lan); the custom-package tool is the build's stand-in.
class CustomPackage : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        previousRound = setCommandLineWaitRound(std::chrono::milliseconds(20));
        seedClient(2, "cs").host("cs.lan");
        seedClient(7, "proxy").host("proxy.lan");
        envelope.console(1);
    }
    void TearDown() override {
        setCommandLineWaitRound(previousRound);
        std::ifstream pidFile(tempDir().file("pid"));
        if (pid_t pid = 0; pidFile >> pid) kill(pid, SIGKILL);
        RightsFixture::TearDown();
    }

    static App::UpdateCustomePackageReq request(const ClientField& server, const ClientField& proxy,
                                                std::optional<int64_t> port) {
        App::UpdateCustomePackageReq request;
        for (const auto& [field, client] :
             {std::pair{Fields::oqClient, server}, std::pair{Fields::proxyClient, proxy}}) {
            if (!client.id && client.name.empty()) continue;
            KzEntities::ClientEntity entity;
            if (client.id) entity.setint64(Client::clientId, *client.id);
            if (!client.name.empty()) entity.setstring(Client::clientName, client.name);
            request.setObjectAccessor(field, entity);
        }
        if (port) request.setint64(Fields::fwPort, *port);
        return request;
    }
    static App::UpdateCustomePackageReq complete() { return request({2, "cs"}, {7, "proxy"}, 8403); }

    static std::string packageReady() {
        std::string ready = "never stored";
        KZGlobalParam().get(TOVRA_PACKAGE_IS_READY, ready);
        return ready;
    }

    InstallationHome home{tempDir()};
    Envelope envelope;
    std::chrono::milliseconds previousRound{};
};

TEST_F(CustomPackage, TheToolRunsWithTheClientsAndThePortAndThePackageIsReady) {
    home.install(kTool);
    const XmlAnswer answer = callXml("onMsgUpdateCustomePackage", complete(), envelope);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(home.runs(kTool),
              (std::vector<Arguments>{{"--packageFile=..\\Packages\\WinX64_Install.exe", "--oqClientName=cs",
                                       "--oqClientHostName=cs.lan", "--proxyClientName=proxy",
                                       "--proxyClientHostName=proxy.lan", "--fwPortNumber=8403"}}));
    EXPECT_EQ(packageReady(), "1");
}

// A name with quotes and blanks reaches the tool as one argument.
TEST_F(CustomPackage, ANameStaysOneArgument) {
    home.install(kTool);
    sql("UPDATE APP_Client SET name = 'my \"cs\" box' WHERE id = 2");
    const XmlAnswer answer =
        callXml("onMsgUpdateCustomePackage", request({2, "my \"cs\" box"}, {7, "proxy"}, 1), envelope);
    EXPECT_EQ(answer.failure(), (GenericFailure{0, ""}));
    const auto runs = home.runs(kTool);
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].size(), 6u);
    EXPECT_EQ(runs[0][1], "--oqClientName=my \"cs\" box");
}

TEST_F(CustomPackage, FailuresLeaveThePackageNotReady) {
    const std::string tool = home.folder() + "/" + kTool;
    struct Case {
        const char* name;
        std::function<void()> prepare;
        App::UpdateCustomePackageReq request;
        long result;
        GenericFailure answer;
    };
    const Case cases[] = {
        {"no central-server client id",
         [] {},
         request({std::nullopt, "cs"}, {7, "proxy"}, 1),
         kRejected,
         {kRejected, "Client name is invalid, please give correct client name"}},
        {"no central-server client",
         [] {},
         request({}, {7, "proxy"}, 1),
         kRejected,
         {kRejected, "Client name is invalid, please give correct client name"}},
        {"no proxy client name",
         [] {},
         request({2, "cs"}, {7, ""}, 1),
         kRejected,
         {kRejected, "Proxy client name is invalid, please give correct proxy client name"}},
        {"no port",
         [] {},
         request({2, "cs"}, {7, "proxy"}, std::nullopt),
         kRejected,
         {kRejected, "fwPort is not available, please give fwPort in input xml."}},
        {"arguments longer than their area",
         [&] {
             home.install(kTool);
             // Names and host names as long as their columns hold.
             sql("UPDATE APP_Client SET net_hostname = ?1 WHERE id IN (2, 7)", {std::string(510, 'h')});
         },
         request({2, std::string(510, 'x')}, {7, std::string(510, 'y')}, 1),
         1,
         {1, argumentsTooLong(kTool)}},
        {"no tool", [] {}, complete(), 1, {1, "cannot start " + tool + ": No such file or directory"}},
        {"a tool that fails",
         [&] { home.script(kTool, "exit 4"); },
         complete(),
         1,
         {1, "The process [" + tool + "] ended with exit code [4]."}},
        {"a tool that does not end in its 60 rounds",
         [&] { home.script(kTool, "echo $$ > '" + tempDir().file("pid") + "'\nexec sleep 30"); },
         complete(),
         1,
         {1, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(tool);
        c.prepare();
        const XmlAnswer answer = callXml("onMsgUpdateCustomePackage", c.request, envelope);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(answer.failure(), c.answer);
        EXPECT_EQ(packageReady(), "never stored");
    }
}

TEST_F(CustomPackage, RefusedAndUndecodableRequestsStartNothing) {
    home.install(kTool);
    envelope.console(10);
    const XmlAnswer refused = callXml("onMsgUpdateCustomePackage", complete(), envelope);
    EXPECT_EQ(refused.result, -1);
    EXPECT_EQ(refused.failure().first, -1);
    EXPECT_FALSE(refused.failure().second.empty());

    envelope.console(1);
    const XmlAnswer undecodable = callXmlText("onMsgUpdateCustomePackage", "<App_UpdateCustomePackageReq", envelope);
    EXPECT_EQ(undecodable.result, kRejected);
    EXPECT_EQ(undecodable.failure(),
              (GenericFailure{kRejected, "Client name is invalid, please give correct client name"}));
    EXPECT_TRUE(home.runs(kTool).empty());
    EXPECT_EQ(packageReady(), "never stored");
}

// The tool ran, but the mark cannot be stored: the request is not answered
// as a success.
TEST_F(CustomPackage, AMarkThatCannotBeStoredIsAFailure) {
    home.install(kTool);
    FailingWrite fault("QZGlobalParam", 1);
    const XmlAnswer answer = callXml("onMsgUpdateCustomePackage", complete(), envelope);
    EXPECT_NE(answer.result, 0);
    EXPECT_EQ(answer.failure().first, answer.result);
    EXPECT_NE(answer.failure().second.find("TOVRAPackageIsReady"), std::string::npos) << answer.failure().second;
    EXPECT_EQ(home.runs(kTool).size(), 1u);
}

}  // namespace custom_package_test
